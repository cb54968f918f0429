// The material editor as a user drives it: its form and texts, both levels,
// the density row, and what OK and Cancel leave in the table "MATERIALS".

#include "Materials/MaterialDatabase.h"
#include "Materials/MaterialRedactorDialog.h"
#include "DialogAnswerer.h"
#include "GroupedChecks.h"
#include "MaterialLines.h"
#include "TestDatabase.h"
#include "WidgetDriver.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

using namespace OstrelMaterialDatabase;
using namespace WidgetDriver;

namespace
{
const QString kCaption = QStringLiteral("Редактор базы данных");
const char* const kEditorClass = "OstrelMaterialDatabase::CMaterialRedactorDialog";

// Per level: add title, rename title, name taken, not found, deletion question.
const QStringList kGroupTexts = { QStringLiteral("Добавление новой группы материалов"),
                                  QStringLiteral("Изменение группы материалов"),
                                  QStringLiteral("Группа материалов с таким названием уже существует!"),
                                  QStringLiteral("Не удалось найти группу материалов %1!"),
                                  QStringLiteral("Подтверждаете удаление группы материалов «%1» вместе с её материалами?") };
const QStringList kMaterialTexts = { QStringLiteral("Добавление нового материала"),
                                     QStringLiteral("Изменение материала"),
                                     QStringLiteral("Материал с таким названием уже существует!"),
                                     QStringLiteral("Не удалось найти материал %1!"),
                                     QStringLiteral("Подтверждаете удаление материала «%1»?") };
enum { eAddTitle, eRenameTitle, eTaken, eNotFound, eQuestion };

CMaterialGroup Group(const QString& sName, const TMaterials& vMaterials)
{
    CMaterialGroup group(sName);
    group.SetMaterialGroups(vMaterials);
    return group;
}

TMaterialGroups Catalogue()
{
    return { Group(QStringLiteral("Кирпичи"),
                   { CMaterial(QStringLiteral("Кирпич 1800"), QStringLiteral("1800"), QStringLiteral("0.81")),
                     CMaterial(QStringLiteral("Кирпич 1600"), QStringLiteral("1600"), QStringLiteral("0.7")),
                     CMaterial(QStringLiteral("Клинкер"), QString(), QStringLiteral("1.16")) }),
             Group(QStringLiteral("Утеплители"),
                   { CMaterial(QStringLiteral("Минвата 50"), QStringLiteral("50"), QStringLiteral("0.045")) }),
             CMaterialGroup(QStringLiteral("Пустая")) };
}

// An editor opened on some groups, with its widgets at hand.
struct SEditor
{
    explicit SEditor(const TMaterialGroups& vGroups)
    {
        dialog.SetData(vGroups);
        dialog.show();
        for (int i = 1; i <= 2; ++i) {
            vCombos.append(dialog.findChild<QComboBox*>(QStringLiteral("m_pComboBox%1").arg(i)));
            vAdd.append(dialog.findChild<QPushButton*>(QStringLiteral("m_pAdd%1").arg(i)));
            vDel.append(dialog.findChild<QPushButton*>(QStringLiteral("m_pDel%1").arg(i)));
            vMod.append(dialog.findChild<QPushButton*>(QStringLiteral("m_pMod%1").arg(i)));
        }
        pTable = dialog.findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
    }
    QList<QStringList> Table() const { return TableTexts(pTable); }

    CMaterialRedactorDialog dialog;
    QVector<QComboBox*> vCombos;
    QVector<QPushButton*> vAdd;
    QVector<QPushButton*> vDel;
    QVector<QPushButton*> vMod;
    QTableWidget* pTable;
};

// Opens the database's editor, lets pAct work in it, and presses OK.
void EditAndAccept(CMaterialDatabase& db, const std::function<void(QWidget*)>& act)
{
    CDialogAnswerer answerer;
    answerer.Modal(kEditorClass, [&act](QWidget* pEditor) {
        act(pEditor);
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
    });
    db.ShowContent();
    QCOMPARE(answerer.Pending(), 0);
}

void PickAndTypeDensity(QWidget* pEditor, const QString& sMaterial, const QString& sDensity)
{
    QComboBox* pMaterials = pEditor->findChild<QComboBox*>(QStringLiteral("m_pComboBox2"));
    pMaterials->setCurrentIndex(pMaterials->findText(sMaterial));
    QCOMPARE(pMaterials->currentText(), sMaterial);
    QTableWidget* pTable = pEditor->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
    if (sDensity.isEmpty())
        pTable->item(0, 0)->setText(sDensity);   // the cell emptied
    else
        TypeIntoCell(pTable, 0, 0, sDensity);
}
} // namespace

class TestMaterialRedactor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form();
    void showsGroupsAndMaterials();
    void emptyCatalogueShowsNothing();
    void addAtEachLevel_data();
    void addAtEachLevel();
    void refusals_data();
    void refusals();
    void deleteAtEachLevel_data();
    void deleteAtEachLevel();
    void densityAndLambdaAreStored();
    void densityEditMovesTheNumberAtTheEnd_data();
    void densityEditMovesTheNumberAtTheEnd();
    void densityEditKeepsOneNumberOverSaves_data();
    void densityEditKeepsOneNumberOverSaves();
    void typedNamesComeBackFromReload();
    void newMaterialGetsDensityOnNextLoad();
    void cancelChangesNothing();
};

void TestMaterialRedactor::form()
{
    SEditor e{ TMaterialGroups() };
    QCOMPARE(e.dialog.objectName(), QStringLiteral("CMaterialRedactorDialog"));
    QCOMPARE(e.dialog.windowTitle(), QStringLiteral("Диалоговое окно редактирования базы %1"));
    QCOMPARE(e.dialog.size(), QSize(816, 407));
    QCOMPARE(e.dialog.font().pointSize(), 8);
    QCOMPARE(e.dialog.findChild<QLabel*>(QStringLiteral("m_pLabelCombo1"))->text(), QStringLiteral("Группа"));
    QCOMPARE(e.dialog.findChild<QLabel*>(QStringLiteral("m_pLabelCombo2"))->text(), QStringLiteral("Материал"));
    QCOMPARE(HeaderTexts(e.pTable), QStringList({ QStringLiteral("Плотность, кг/м³"),
                                                  QStringLiteral("Теплопроводность λ, Вт/(м·K)") }));
    QCOMPARE(e.pTable->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(e.pTable->selectionBehavior(), QAbstractItemView::SelectRows);

    QGridLayout* pGrid = e.dialog.findChild<QGridLayout*>(QStringLiteral("gridLayout_2"));
    QCOMPARE(pGrid->columnStretch(0), 1);
    QCOMPARE(pGrid->columnStretch(1), 5);
    for (int nLevel = 0; nLevel < 2; ++nLevel) {
        QCOMPARE(pGrid->itemAtPosition(nLevel, 1)->widget(), static_cast<QWidget*>(e.vCombos[nLevel]));
        QCOMPARE(pGrid->itemAtPosition(nLevel, 2)->widget(), static_cast<QWidget*>(e.vAdd[nLevel]));
        QCOMPARE(pGrid->itemAtPosition(nLevel, 3)->widget(), static_cast<QWidget*>(e.vDel[nLevel]));
        QCOMPARE(pGrid->itemAtPosition(nLevel, 4)->widget(), static_cast<QWidget*>(e.vMod[nLevel]));
        QCOMPARE(e.vAdd[nLevel]->text(), QStringLiteral("Добавить"));
        QCOMPARE(e.vDel[nLevel]->text(), QStringLiteral("Удалить"));
        QCOMPARE(e.vMod[nLevel]->text(), QStringLiteral("Изменить"));
        for (QPushButton* pButton : { e.vAdd[nLevel], e.vDel[nLevel], e.vMod[nLevel] })
            QVERIFY(!pButton->icon().pixmap(16, 16).isNull());
    }
    // Enter in the table or a combo box presses no button.
    for (QPushButton* pButton : e.dialog.findChildren<QPushButton*>())
        QVERIFY2(!pButton->autoDefault() && !pButton->isDefault(), qPrintable(pButton->objectName()));
    QCOMPARE(e.dialog.findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->text(), QStringLiteral("Принять"));
    QCOMPARE(e.dialog.findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->text(), QStringLiteral("Отменить"));

    // Centred on the screen, from its origin.
    CMaterialRedactorDialog fresh;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(fresh.pos(), QPoint((available.width() - 816) / 2, (available.height() - 407) / 2));
}

void TestMaterialRedactor::showsGroupsAndMaterials()
{
    SEditor e(Catalogue());
    QCOMPARE(ComboTexts(e.vCombos[0]), QStringList({ QStringLiteral("Кирпичи"), QStringLiteral("Утеплители"),
                                                     QStringLiteral("Пустая") }));
    QCOMPARE(ComboTexts(e.vCombos[1]), QStringList({ QStringLiteral("Кирпич 1800"), QStringLiteral("Кирпич 1600"),
                                                     QStringLiteral("Клинкер") }));
    QCOMPARE(e.Table(), QList<QStringList>({ { QStringLiteral("1800"), QStringLiteral("0.81") } }));
    e.vCombos[1]->setCurrentIndex(2);
    QCOMPARE(e.Table(), QList<QStringList>({ { QString(), QStringLiteral("1.16") } }));
    Grab(&e.dialog, QStringLiteral("material-editor"));

    e.vCombos[0]->setCurrentIndex(1);
    QCOMPARE(ComboTexts(e.vCombos[1]), QStringList({ QStringLiteral("Минвата 50") }));
    QCOMPARE(e.Table(), QList<QStringList>({ { QStringLiteral("50"), QStringLiteral("0.045") } }));
    e.vCombos[0]->setCurrentIndex(2);
    QCOMPARE(e.vCombos[1]->count(), 0);
    QCOMPARE(e.pTable->rowCount(), 0);
}

void TestMaterialRedactor::emptyCatalogueShowsNothing()
{
    CDialogAnswerer answerer;
    SEditor e{ TMaterialGroups() };
    QTest::qWait(30);
    QCOMPARE(answerer.Seen().size(), 0);
    QCOMPARE(e.vCombos[0]->count(), 0);
    QCOMPARE(e.vCombos[1]->count(), 0);
    QCOMPARE(e.pTable->rowCount(), 0);
    Grab(&e.dialog, QStringLiteral("material-editor-empty"));
}

void TestMaterialRedactor::addAtEachLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("group") << 0 << (Lines(Catalogue()) << QStringLiteral("кирпичи"));
    QStringList lstMaterial = Lines(Catalogue());
    lstMaterial.insert(4, QStringLiteral("Кирпичи/кирпич 1800//"));
    QTest::newRow("material") << 1 << lstMaterial;
}

// A name that differs only in letter case is a new one; the new record is
// picked and shows an empty row (a new group has no materials).
void TestMaterialRedactor::addAtEachLevel()
{
    QFETCH(int, level);
    QFETCH(QStringList, lines);
    SEditor e(Catalogue());
    const QString sName = level == 0 ? QStringLiteral("кирпичи") : QStringLiteral("кирпич 1800");
    CDialogAnswerer answerer;
    answerer.Input(sName);
    e.vAdd[level]->click();

    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].sTitle, (level == 0 ? kGroupTexts : kMaterialTexts)[eAddTitle]);
    QCOMPARE(answerer.Seen()[0].sText, QStringLiteral("Введите имя:"));
    QCOMPARE(answerer.Seen()[0].sValue, QString());
    QCOMPARE(e.vCombos[level]->currentText(), sName);
    QCOMPARE(e.Table(), level == 0 ? QList<QStringList>() : QList<QStringList>({ { QString(), QString() } }));
    QCOMPARE(Lines(e.dialog.GetData()), lines);
}

void TestMaterialRedactor::refusals_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("group added twice") << 0 << false << "Утеплители" << kGroupTexts[eTaken];
    QTest::newRow("group renamed onto another") << 0 << true << "Пустая" << kGroupTexts[eTaken];
    QTest::newRow("group renamed to itself") << 0 << true << "Кирпичи" << QString();
    QTest::newRow("material added twice") << 1 << false << "Клинкер" << kMaterialTexts[eTaken];
    QTest::newRow("material renamed onto another") << 1 << true << "Кирпич 1600" << kMaterialTexts[eTaken];
    QTest::newRow("material given an empty name") << 1 << true << "" << QString();
    // Blanks around a typed name are not part of it.
    QTest::newRow("group added with blanks around") << 0 << false << " Утеплители  " << kGroupTexts[eTaken];
    QTest::newRow("group renamed to itself with a blank") << 0 << true << "Кирпичи " << QString();
    QTest::newRow("material added with a blank") << 1 << false << "Клинкер " << kMaterialTexts[eTaken];
    QTest::newRow("material given only blanks") << 1 << false << "   " << QString();
}

void TestMaterialRedactor::refusals()
{
    QFETCH(int, level);
    QFETCH(bool, rename);
    QFETCH(QString, name);
    QFETCH(QString, message);
    SEditor e(Catalogue());
    CDialogAnswerer answerer;
    answerer.Input(name);
    if (!message.isEmpty())
        answerer.Message(QMessageBox::Ok);
    (rename ? e.vMod : e.vAdd)[level]->click();

    QCOMPARE(answerer.Pending(), 0);
    const QStringList& lstTexts = level == 0 ? kGroupTexts : kMaterialTexts;
    QCOMPARE(answerer.Seen()[0].sTitle, lstTexts[rename ? eRenameTitle : eAddTitle]);
    if (rename)
        QCOMPARE(answerer.Seen()[0].sValue, e.vCombos[level]->currentText());
    QCOMPARE(answerer.Seen().size(), message.isEmpty() ? 1 : 2);
    if (!message.isEmpty())
        CheckEditorInfo(answerer.Seen()[1], message);
    QCOMPARE(Lines(e.dialog.GetData()), Lines(Catalogue()));
}

void TestMaterialRedactor::deleteAtEachLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("shownAfter");   // level's pick after the deletion
    QStringList lstNoBricks = Lines(Catalogue()).mid(4);
    QTest::newRow("group with its materials") << 0 << true << lstNoBricks << "Утеплители";
    QStringList lstNoFirst = Lines(Catalogue());
    lstNoFirst.removeAt(1);
    QTest::newRow("material") << 1 << true << lstNoFirst << "Кирпич 1600";
    QTest::newRow("group, answer No") << 0 << false << Lines(Catalogue()) << "Кирпичи";
}

void TestMaterialRedactor::deleteAtEachLevel()
{
    QFETCH(int, level);
    QFETCH(bool, yes);
    QFETCH(QStringList, lines);
    QFETCH(QString, shownAfter);
    SEditor e(Catalogue());
    CDialogAnswerer answerer;
    answerer.Message(yes ? QMessageBox::Yes : QMessageBox::No);
    const QString sPicked = e.vCombos[level]->currentText();
    e.vDel[level]->click();

    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].sTitle, kCaption);
    QCOMPARE(answerer.Seen()[0].sText, (level == 0 ? kGroupTexts : kMaterialTexts)[eQuestion].arg(sPicked));
    QCOMPARE(answerer.Seen()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(answerer.Seen()[0].defaultButton, QMessageBox::No);
    QCOMPARE(Lines(e.dialog.GetData()), lines);
    QCOMPARE(e.vCombos[level]->currentText(), shownAfter);
}

void TestMaterialRedactor::densityAndLambdaAreStored()
{
    SEditor e(Catalogue());
    e.vCombos[1]->setCurrentIndex(2);
    TypeIntoCell(e.pTable, 0, 0, QStringLiteral("1900"));
    TypeIntoCell(e.pTable, 0, 1, QStringLiteral(" 1,2 "));
    const CMaterial& material = e.dialog.GetData()[0].GetMaterials()[2];
    // Numbers kept as the suite writes them; a name without the old
    // density keeps its name.
    QCOMPARE(QStringList({ material.GetName(), material.GetD(), material.GetL() }),
             QStringList({ QStringLiteral("Клинкер"), QStringLiteral("1900"), QStringLiteral("1.2") }));
    QCOMPARE(e.pTable->item(0, 1)->text(), QStringLiteral("1.2"));

    // λ alone leaves the name as it is.
    e.vCombos[1]->setCurrentIndex(0);
    TypeIntoCell(e.pTable, 0, 1, QStringLiteral("0.8"));
    QCOMPARE(e.dialog.GetData()[0].GetMaterials()[0].GetName(), QStringLiteral("Кирпич 1800"));
    QCOMPARE(e.dialog.GetData()[0].GetMaterials()[0].GetL(), QStringLiteral("0.8"));
}

void TestMaterialRedactor::densityEditMovesTheNumberAtTheEnd_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("new density") << "Кирпич 1800" << "1500"
        << QStringList({ "Кирпич 1500", "Кирпич 1600", "Клинкер" });
    QTest::newRow("density typed with blanks") << "Кирпич 1800" << " 1500 "
        << QStringList({ "Кирпич 1500", "Кирпич 1600", "Клинкер" });
    QTest::newRow("density removed") << "Кирпич 1800" << ""
        << QStringList({ "Кирпич", "Кирпич 1600", "Клинкер" });
    // Another material of the group has that name: the name stays.
    QTest::newRow("name taken") << "Кирпич 1800" << "1600"
        << QStringList({ "Кирпич 1800", "Кирпич 1600", "Клинкер" });
}

void TestMaterialRedactor::densityEditMovesTheNumberAtTheEnd()
{
    QFETCH(QString, material);
    QFETCH(QString, density);
    QFETCH(QStringList, names);
    SEditor e(Catalogue());
    CDialogAnswerer answerer;
    PickAndTypeDensity(&e.dialog, material, density);
    QCOMPARE(ComboTexts(e.vCombos[1]), names);
    QStringList lstData;
    for (const CMaterial& m : e.dialog.GetData()[0].GetMaterials())
        lstData.append(m.GetName());
    QCOMPARE(lstData, names);
    QCOMPARE(e.dialog.GetData()[0].GetMaterials()[0].GetD(), density.trimmed());

    // The renamed material can be edited further without any message.
    TypeIntoCell(e.pTable, 0, 1, QStringLiteral("0.75"));
    QCOMPARE(e.dialog.GetData()[0].GetMaterials()[0].GetL(), QStringLiteral("0.75"));
    QCOMPARE(answerer.Seen().size(), 0);
}

void TestMaterialRedactor::densityEditKeepsOneNumberOverSaves_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("densities");
    QTest::newRow("numbers") << "1800" << QStringList({ "1600", "1500" });
    QTest::newRow("thousands with a blank") << "1 800" << QStringList({ "1 600", "1 500" });
    // A range may stand in the file; what the user types is a number.
    QTest::newRow("ranges") << "1600 - 1800" << QStringList({ "1500", "1400" });
}

// Loaded "Кирпич" with a density, its density changed twice, each time
// saved and loaded: always one density at the end, and the stored name
// stays.
void TestMaterialRedactor::densityEditKeepsOneNumberOverSaves()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, densities);
    CTestDatabase file;
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE MATERIALS (SortID integer PRIMARY KEY, MaterialGroup varchar, "
                                     "MaterialName varchar, K1 varchar, K2 varchar)")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO MATERIALS (MaterialGroup) VALUES ('Кирпичи')")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO MATERIALS (MaterialName, K1, K2) VALUES ('Кирпич', '%1', '0.81')")
                          .arg(stored)));

    for (const QString& sTyped : densities) {
        // Kept as the suite writes numbers, without the blank.
        const QString sDensity = QString(sTyped).remove(QLatin1Char(' '));
        CMaterialDatabase db;
        db.LoadData();
        const QString sLoaded = db.GetMaterialsGroups()[0].GetMaterials()[0].GetName();
        EditAndAccept(db, [&](QWidget* pEditor) { PickAndTypeDensity(pEditor, sLoaded, sTyped); });
        QCOMPARE(file.TextRows(QStringLiteral("MATERIALS"), { QStringLiteral("MaterialName"), QStringLiteral("K1") }),
                 QList<QStringList>({ { QString(), QString() }, { QStringLiteral("Кирпич"), sDensity } }));
        CMaterialDatabase reloaded;
        reloaded.LoadData();
        QCOMPARE(reloaded.GetMaterialsGroups()[0].GetMaterials()[0].GetName(), QStringLiteral("Кирпич ") + sDensity);
    }
}

// Names typed with blanks around them are taken without them, so that the
// editor shows what the next load gives: «Кирпичи » beside «Кирпичи» is
// refused, and a new group and material come back from the file as typed.
void TestMaterialRedactor::typedNamesComeBackFromReload()
{
    CTestDatabase file;
    CMaterialDatabase db;
    for (const CMaterialGroup& group : Catalogue())
        db.InsertMaterialGroup(group);
    EditAndAccept(db, [](QWidget* pEditor) {
        // Each click with its own answers, so that a box that does not come
        // is not waited for by the next one.
        QList<SDialogSeen> lstSeen;
        const auto click = [pEditor, &lstSeen](const char* pszButton, const QString& sTyped, bool bMessage) {
            CDialogAnswerer answerer;
            answerer.Input(sTyped);
            if (bMessage)
                answerer.Message(QMessageBox::Ok);
            pEditor->findChild<QPushButton*>(QString::fromLatin1(pszButton))->click();
            lstSeen = answerer.Seen();
        };
        click("m_pAdd1", QStringLiteral("Кирпичи "), true);
        QCOMPARE(lstSeen.size(), 2);
        CheckEditorInfo(lstSeen[1], kGroupTexts[eTaken]);
        click("m_pAdd1", QStringLiteral("  Блоки\t"), false);
        click("m_pAdd2", QStringLiteral(" Газобетон "), false);
        click("m_pMod2", QStringLiteral("Пеноблок  "), false);
        QCOMPARE(ComboTexts(pEditor->findChild<QComboBox*>(QStringLiteral("m_pComboBox1"))).last(),
                 QStringLiteral("Блоки"));
        QCOMPARE(pEditor->findChild<QComboBox*>(QStringLiteral("m_pComboBox2"))->currentText(),
                 QStringLiteral("Пеноблок"));
    });
    const QStringList lstExpected = Lines(Catalogue()) << QStringLiteral("Блоки") << QStringLiteral("Блоки/Пеноблок//");
    QCOMPARE(Lines(db.GetMaterialsGroups()), lstExpected);
    db.LoadData();
    QCOMPARE(Lines(db.GetMaterialsGroups()), lstExpected);
}

// A material added under one word and given a density keeps the word; the
// next load puts the density after it.
void TestMaterialRedactor::newMaterialGetsDensityOnNextLoad()
{
    CTestDatabase file;
    CMaterialDatabase db;
    EditAndAccept(db, [](QWidget* pEditor) {
        CDialogAnswerer answerer;
        answerer.Input(QStringLiteral("Кирпичи")).Input(QStringLiteral("Кирпич"));
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pAdd1"))->click();
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pAdd2"))->click();
        QCOMPARE(answerer.Seen().size(), 2);
        QTableWidget* pTable = pEditor->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
        TypeIntoCell(pTable, 0, 0, QStringLiteral("1800"));
        TypeIntoCell(pTable, 0, 1, QStringLiteral("0.81"));
        QCOMPARE(pEditor->findChild<QComboBox*>(QStringLiteral("m_pComboBox2"))->currentText(), QStringLiteral("Кирпич"));
    });
    QCOMPARE(Lines(db.GetMaterialsGroups()),
             QStringList({ QStringLiteral("Кирпичи"), QStringLiteral("Кирпичи/Кирпич/1800/0.81") }));
    QCOMPARE(file.TextRows(QStringLiteral("MATERIALS"), { QStringLiteral("MaterialGroup"), QStringLiteral("MaterialName"),
                                                          QStringLiteral("K1"), QStringLiteral("K2") }),
             QList<QStringList>({ { QStringLiteral("Кирпичи"), QString(), QString(), QString() },
                                  { QString(), QStringLiteral("Кирпич"), QStringLiteral("1800"), QStringLiteral("0.81") } }));
    db.LoadData();
    QCOMPARE(db.GetMaterialsGroups()[0].GetMaterials()[0].GetName(), QStringLiteral("Кирпич 1800"));
}

void TestMaterialRedactor::cancelChangesNothing()
{
    CTestDatabase file;
    CMaterialDatabase db;
    for (const CMaterialGroup& group : Catalogue())
        db.InsertMaterialGroup(group);
    QVERIFY(db.SaveDataToDataBase());
    const QList<QStringList> before = file.TextRows(QStringLiteral("MATERIALS"), { QStringLiteral("MaterialName"),
                                                                                   QStringLiteral("K1") });
    CDialogAnswerer answerer;
    QString sTitle;
    answerer.Modal(kEditorClass, [&sTitle](QWidget* pEditor) {
        sTitle = pEditor->windowTitle();
        PickAndTypeDensity(pEditor, QStringLiteral("Кирпич 1800"), QStringLiteral("1700"));
        // Queued, so that the answerer is free to answer the question that follows.
        QTimer::singleShot(0, pEditor->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn")), &QPushButton::click);
    });
    answerer.Message(QMessageBox::Yes);   // "Отменить все изменения?"
    db.ShowContent();
    QCOMPARE(sTitle, QStringLiteral("Диалоговое окно редактирования базы \"Материалы\""));
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().last().sText, QStringLiteral("Отменить все изменения?"));
    QCOMPARE(Lines(db.GetMaterialsGroups()), Lines(Catalogue()));
    QCOMPARE(file.TextRows(QStringLiteral("MATERIALS"), { QStringLiteral("MaterialName"), QStringLiteral("K1") }), before);
}

QTEST_MAIN(TestMaterialRedactor)
#include "tst_materialredactor.moc"
