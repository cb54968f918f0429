// The layer dialog: its form, what it lists and preselects, the λ limit,
// what the user types, and what the host gets back.

#include "Materials/LayerDialog.h"
#include "Materials/MaterialDatabase.h"
#include "DialogAnswerer.h"
#include "WidgetDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace OstrelMaterialDatabase;
using namespace WidgetDriver;

namespace
{
const double kNoLimit = -1.0;

CMaterialGroup Group(const QString& sName, const TMaterials& vMaterials)
{
    CMaterialGroup group(sName);
    group.SetMaterialGroups(vMaterials);
    return group;
}

// A small catalogue as loading leaves it.
void FillCatalogue(CMaterialDatabase& db)
{
    db.InsertMaterialGroup(Group(QStringLiteral("Кирпичи"),
        { CMaterial(QStringLiteral("Кирпич глиняный 1800"), QStringLiteral("1800"), QStringLiteral("0.81")),
          CMaterial(QStringLiteral("Кирпич силикатный 1800"), QStringLiteral("1800"), QStringLiteral("0.87")),
          CMaterial(QStringLiteral("Кирпич (пустотелый) 1400"), QStringLiteral("1400"), QStringLiteral("0.58")) }));
    db.InsertMaterialGroup(Group(QStringLiteral("Утеплители"),
        { CMaterial(QStringLiteral("Минвата 50"), QStringLiteral("50"), QStringLiteral("0.045")),
          CMaterial(QStringLiteral("Пенопласт 25"), QStringLiteral("25"), QStringLiteral("0.1")),
          CMaterial(QStringLiteral("  "), QStringLiteral("1"), QStringLiteral("0.01")),
          CMaterial(QStringLiteral("Пеностекло 200"), QStringLiteral("200"), QStringLiteral("0.09")),
          CMaterial(QStringLiteral("Эковата"), QString(), QStringLiteral("около 0.04")),
          CMaterial(QStringLiteral("Вата 35"), QStringLiteral("35"), QStringLiteral("0,04")) }));
    db.InsertMaterialGroup(CMaterialGroup(QStringLiteral("Пустая")));
}

// The dialog of a database with its widgets at hand.
struct SDialog
{
    explicit SDialog(CMaterialDatabase& db) : SDialog(db.LayerDialog()) {}
    explicit SDialog(QWidget* pWidget)
        : pDialog(static_cast<CLayerDialog*>(pWidget))
        , pGroups(pDialog->findChild<QComboBox*>(QStringLiteral("m_pGroupLayerCmb")))
        , pMaterials(pDialog->findChild<QComboBox*>(QStringLiteral("m_pLayerCmb")))
        , pComment(pDialog->findChild<QLabel*>(QStringLiteral("m_pLabelComment")))
        , pWeight(pDialog->findChild<QLineEdit*>(QStringLiteral("m_pWeight")))
        , pK(pDialog->findChild<QLineEdit*>(QStringLiteral("m_pK")))
        , pThickness(pDialog->findChild<QLineEdit*>(QStringLiteral("m_pThickness")))
        , pOk(pDialog->findChild<QPushButton*>(QStringLiteral("okButton")))
        , pCancel(pDialog->findChild<QPushButton*>(QStringLiteral("cancelButton")))
    {
    }
    // What the user sees: group, materials, picked material, density, λ.
    QStringList Shown() const
    {
        return { pGroups->currentText(), ComboTexts(pMaterials).join(QLatin1Char('|')), pMaterials->currentText(),
                 pWeight->text(), pK->text() };
    }

    CLayerDialog* pDialog;
    QComboBox* pGroups;
    QComboBox* pMaterials;
    QLabel* pComment;
    QLineEdit* pWeight;
    QLineEdit* pK;
    QLineEdit* pThickness;
    QPushButton* pOk;
    QPushButton* pCancel;
};

struct SResult
{
    QString sLayer;
    double dLambda;
    double dThickness;
};

SResult Result(const CMaterialDatabase& db)
{
    SResult result = { QStringLiteral("unset"), -5.0, -5.0 };
    db.GetUserDialogParams(result.sLayer, result.dLambda, result.dThickness);
    return result;
}

const QString kBricks = QStringLiteral("Кирпич глиняный 1800 (λ = 0.81)|Кирпич силикатный 1800 (λ = 0.87)|"
                                       "Кирпич (пустотелый) 1400 (λ = 0.58)");
} // namespace

class TestLayerDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form();
    void preselection_data();
    void preselection();
    void comment_data();
    void comment();
    void userPicksAndTypes_data();
    void userPicksAndTypes();
    void cancelled();
    void thicknessShownWithTwoDecimals();
    void catalogueChangesAreSeen();
    void emptyCatalogue();
    void okRefused_data();
    void okRefused();
    void limitReadsDecimalComma_data();
    void limitReadsDecimalComma();
    void itemTexts_data();
    void itemTexts();
};

void TestLayerDialog::form()
{
    CMaterialDatabase db;
    FillCatalogue(db);
    SDialog d(db);
    QCOMPARE(d.pDialog->objectName(), QStringLiteral("CLayerDialog"));
    QCOMPARE(d.pDialog->windowTitle(), QStringLiteral("Параметры слоя"));
    QCOMPARE(d.pDialog->size(), QSize(620, 221));
    QCOMPARE(d.pDialog->font().pointSize(), 8);
    for (QObject* pWidget : std::initializer_list<QObject*>{ d.pGroups, d.pMaterials, d.pComment, d.pWeight, d.pK,
                                                             d.pThickness, d.pOk, d.pCancel })
        QVERIFY(pWidget);
    const QList<QPair<QString, QString>> labels = {
        { QStringLiteral("label"), QStringLiteral("Плотность, кг/м³:") },
        { QStringLiteral("label_2"), QStringLiteral("Коэффициент теплопроводности слоя, Вт/(м·K):") },
        { QStringLiteral("label_3"), QStringLiteral("Толщина слоя, см:") } };
    for (const auto& label : labels)
        QCOMPARE(d.pDialog->findChild<QLabel*>(label.first)->text(), label.second);
    QCOMPARE(d.pOk->text(), QStringLiteral("Принять"));
    QCOMPARE(d.pCancel->text(), QStringLiteral("Отменить"));
    for (QPushButton* pButton : { d.pOk, d.pCancel }) {
        QVERIFY(!pButton->icon().pixmap(16, 16).isNull());
        QVERIFY(!pButton->isDefault() && !pButton->autoDefault());
    }
    QCOMPARE(d.pComment->text(), QString());
    // The λ limit is a note, in the dialog's own text and colours, not an
    // alarm in large red letters.
    QCOMPARE(d.pComment->font().pointSize(), 8);
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        QCOMPARE(d.pComment->palette().color(group, QPalette::WindowText),
                 d.pDialog->palette().color(group, QPalette::WindowText));
    QVERIFY(d.pComment->palette().color(QPalette::Active, QPalette::WindowText) != QColor(170, 0, 0));
    QVERIFY(d.pComment->wordWrap());
    // The two lists say what they list.
    const QList<QPair<QString, QComboBox*>> lists = { { QStringLiteral("Группа материалов:"), d.pGroups },
                                                      { QStringLiteral("Материал:"), d.pMaterials } };
    const QList<QLabel*> listLabels = { d.pDialog->findChild<QLabel*>(QStringLiteral("m_pGroupLabel")),
                                        d.pDialog->findChild<QLabel*>(QStringLiteral("m_pLayerLabel")) };
    for (int i = 0; i < lists.size(); ++i) {
        QVERIFY(listLabels.at(i));
        QCOMPARE(listLabels.at(i)->text(), lists.at(i).first);
        QCOMPARE(listLabels.at(i)->buddy(), lists.at(i).second);
    }
    QVERIFY(d.pWeight->isReadOnly());
    QCOMPARE(d.pWeight->palette().color(QPalette::Active, QPalette::Base), QColor(211, 211, 211));
    QCOMPARE(d.pWeight->palette().color(QPalette::Disabled, QPalette::Base), QColor(236, 233, 216));
    QVERIFY(!d.pK->isReadOnly() && !d.pThickness->isReadOnly());

    // Pressing Enter in a field does not end the dialog.
    d.pDialog->UpdateData(QStringLiteral("Кирпичи"), QString(), 10.0, kNoLimit);
    CDialogAnswerer answerer;
    bool bStillOpen = false;
    answerer.Modal("OstrelMaterialDatabase::CLayerDialog", [&bStillOpen](QWidget* pWidget) {
        QLineEdit* pK = pWidget->findChild<QLineEdit*>(QStringLiteral("m_pK"));
        pK->setFocus();
        QTest::keyClick(pK, Qt::Key_Return);
        bStillOpen = pWidget->isVisible();
        Grab(pWidget, QStringLiteral("layer-dialog"));
        pWidget->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    QVERIFY(!db.ShowUserDialog(QStringLiteral("Утеплители"), QString(), 10.0, 0.1));
    QVERIFY(bStillOpen);
}

// What is listed and picked for the group, material and limit passed in.
void TestLayerDialog::preselection_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("material");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("group and material") << "Кирпичи" << "Кирпич силикатный 1800" << kNoLimit
        << QStringList({ "Кирпичи", kBricks, "Кирпич силикатный 1800 (λ = 0.87)", "1800", "0.87" });
    QTest::newRow("blanks around the names") << "  Кирпичи " << " Кирпич (пустотелый) 1400  " << kNoLimit
        << QStringList({ "Кирпичи", kBricks, "Кирпич (пустотелый) 1400 (λ = 0.58)", "1400", "0.58" });
    QTest::newRow("unknown group: the first") << "Бетоны" << "Кирпич силикатный 1800" << kNoLimit
        << QStringList({ "Кирпичи", kBricks, "Кирпич силикатный 1800 (λ = 0.87)", "1800", "0.87" });
    QTest::newRow("group in other case: the first") << "кирпичи" << "" << kNoLimit
        << QStringList({ "Кирпичи", kBricks, "Кирпич глиняный 1800 (λ = 0.81)", "1800", "0.81" });
    QTest::newRow("unknown material: the first") << "Утеплители" << "Пенополистирол" << kNoLimit
        << QStringList({ "Утеплители",
                         "Минвата 50 (λ = 0.045)|Пенопласт 25 (λ = 0.1)|Пеностекло 200 (λ = 0.09)|"
                         "Эковата (λ = около 0.04)|Вата 35 (λ = 0,04)",
                         "Минвата 50 (λ = 0.045)", "50", "0.045" });
    // The limit lists λ strictly below it; a λ that is no number reads as 0.
    QTest::newRow("limit 0.1") << "Утеплители" << "Пеностекло 200" << 0.1
        << QStringList({ "Утеплители",
                         "Минвата 50 (λ = 0.045)|Пеностекло 200 (λ = 0.09)|Эковата (λ = около 0.04)|Вата 35 (λ = 0,04)",
                         "Пеностекло 200 (λ = 0.09)", "200", "0.09" });
    QTest::newRow("limit excludes the preselected") << "Утеплители" << "Пенопласт 25" << 0.1
        << QStringList({ "Утеплители",
                         "Минвата 50 (λ = 0.045)|Пеностекло 200 (λ = 0.09)|Эковата (λ = около 0.04)|Вата 35 (λ = 0,04)",
                         "Минвата 50 (λ = 0.045)", "50", "0.045" });
    // Under a limit, a group that lists nothing gives way to the first group
    // that lists a material.
    QTest::newRow("limit the group does not meet") << "Кирпичи" << "Кирпич глиняный 1800" << 0.5
        << QStringList({ "Утеплители",
                         "Минвата 50 (λ = 0.045)|Пенопласт 25 (λ = 0.1)|Пеностекло 200 (λ = 0.09)|"
                         "Эковата (λ = около 0.04)|Вата 35 (λ = 0,04)",
                         "Минвата 50 (λ = 0.045)", "50", "0.045" });
    QTest::newRow("limit, group without materials") << "Пустая" << "" << 0.1
        << QStringList({ "Утеплители",
                         "Минвата 50 (λ = 0.045)|Пеностекло 200 (λ = 0.09)|Эковата (λ = около 0.04)|Вата 35 (λ = 0,04)",
                         "Минвата 50 (λ = 0.045)", "50", "0.045" });
    QTest::newRow("group without materials") << "Пустая" << "" << kNoLimit
        << QStringList({ "Пустая", "", "", "0", "0" });
}

void TestLayerDialog::preselection()
{
    QFETCH(QString, group);
    QFETCH(QString, material);
    QFETCH(double, limit);
    QFETCH(QStringList, shown);
    CMaterialDatabase db;
    FillCatalogue(db);
    SDialog d(db);
    // Another run before leaves nothing behind.
    d.pDialog->UpdateData(QStringLiteral("Утеплители"), QStringLiteral("Вата 35"), 1.0, kNoLimit);
    d.pDialog->UpdateData(group, material, 10.0, limit);
    QCOMPARE(ComboTexts(d.pGroups), QStringList({ QStringLiteral("Кирпичи"), QStringLiteral("Утеплители"),
                                                  QStringLiteral("Пустая") }));
    QCOMPARE(d.Shown(), shown);
}

void TestLayerDialog::comment_data()
{
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("text");
    QTest::newRow("no limit") << kNoLimit << QString();
    QTest::newRow("0.1") << 0.1 << QStringLiteral("Используются только материалы с λ < 0.1");
    QTest::newRow("2") << 2.0 << QStringLiteral("Используются только материалы с λ < 2");
    QTest::newRow("0.045") << 0.045 << QStringLiteral("Используются только материалы с λ < 0.045");
}

void TestLayerDialog::comment()
{
    QFETCH(double, limit);
    QFETCH(QString, text);
    CMaterialDatabase db;
    SDialog d(db);
    d.pDialog->UpdateData(QString(), QString(), 0.0, 0.3);
    d.pDialog->UpdateData(QString(), QString(), 0.0, limit);
    QCOMPARE(d.pComment->text(), text);
}

// The user changes the group and the material, may type λ and the
// thickness, and presses OK.
void TestLayerDialog::userPicksAndTypes_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("material");
    QTest::addColumn<QString>("lambda");       // typed into the λ field; null: left alone
    QTest::addColumn<QString>("thickness");    // the same for the thickness
    QTest::addColumn<QString>("layer");
    QTest::addColumn<double>("lambdaBack");
    QTest::addColumn<double>("thicknessBack");
    QTest::newRow("left alone") << 0 << 1 << QString() << QString()
                                << "Кирпичи: Кирпич силикатный 1800" << 0.87 << 12.35;
    QTest::newRow("typed with a point") << 1 << 2 << "0.05" << "15.5"
                                        << "Утеплители: Пеностекло 200" << 0.05 << 15.5;
    QTest::newRow("typed with a comma and blanks") << 1 << 0 << " 0,042 " << "10,25 "
                                                   << "Утеплители: Минвата 50" << 0.042 << 10.25;
    QTest::newRow("catalogue λ with a comma") << 1 << 4 << QString() << QString()
                                              << "Утеплители: Вата 35" << 0.04 << 12.35;
}

void TestLayerDialog::userPicksAndTypes()
{
    QFETCH(int, group);
    QFETCH(int, material);
    QFETCH(QString, lambda);
    QFETCH(QString, thickness);
    QFETCH(QString, layer);
    QFETCH(double, lambdaBack);
    QFETCH(double, thicknessBack);
    CMaterialDatabase db;
    FillCatalogue(db);

    CDialogAnswerer answerer;
    answerer.Modal("OstrelMaterialDatabase::CLayerDialog", [&](QWidget* pWidget) {
        QComboBox* pGroups = pWidget->findChild<QComboBox*>(QStringLiteral("m_pGroupLayerCmb"));
        QComboBox* pMaterials = pWidget->findChild<QComboBox*>(QStringLiteral("m_pLayerCmb"));
        pGroups->setCurrentIndex(group);
        pMaterials->setCurrentIndex(material);
        for (const auto& field : { qMakePair(QStringLiteral("m_pK"), lambda),
                                   qMakePair(QStringLiteral("m_pThickness"), thickness) }) {
            if (field.second.isNull())
                continue;
            QLineEdit* pEdit = pWidget->findChild<QLineEdit*>(field.first);
            pEdit->selectAll();
            TypeText(pEdit, field.second);
        }
        QTest::mouseClick(pWidget->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    QVERIFY(db.ShowUserDialog(QStringLiteral("Кирпичи"), QStringLiteral("Кирпич глиняный 1800"), 12.346, kNoLimit));
    QCOMPARE(answerer.Pending(), 0);

    const SResult result = Result(db);
    QCOMPARE(result.sLayer, layer);
    QCOMPARE(result.dLambda, lambdaBack);
    QCOMPARE(result.dThickness, thicknessBack);
    // The catalogue keeps its values.
    QCOMPARE(db.FindMaterialGroup(QStringLiteral("Утеплители"))->GetMaterials()[0].GetL(), QStringLiteral("0.045"));
}

void TestLayerDialog::cancelled()
{
    CMaterialDatabase db;
    FillCatalogue(db);
    CDialogAnswerer answerer;
    answerer.Modal("OstrelMaterialDatabase::CLayerDialog", [](QWidget* pWidget) {
        pWidget->findChild<QLineEdit*>(QStringLiteral("m_pK"))->setText(QStringLiteral("0.3"));
        pWidget->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    QVERIFY(db.ShowUserDialog(QStringLiteral("Кирпичи"), QString(), 5.0, kNoLimit));

    // The next run, cancelled, gives nothing back but the thickness passed in.
    for (const char* pszHow : { "cancel", "close" }) {
        answerer.Modal("OstrelMaterialDatabase::CLayerDialog", [pszHow](QWidget* pWidget) {
            pWidget->findChild<QLineEdit*>(QStringLiteral("m_pThickness"))->setText(QStringLiteral("99"));
            if (qstrcmp(pszHow, "cancel") == 0)
                pWidget->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
            else
                pWidget->close();
        });
        QVERIFY(!db.ShowUserDialog(QStringLiteral("Кирпичи"), QString(), 7.5, 0.9));
        const SResult result = Result(db);
        QCOMPARE(result.sLayer, QString(QStringLiteral("")));
        QVERIFY(!result.sLayer.isNull());
        QCOMPARE(result.dLambda, 0.0);
        QCOMPARE(result.dThickness, 7.5);
    }
}

void TestLayerDialog::thicknessShownWithTwoDecimals()
{
    CMaterialDatabase db;
    FillCatalogue(db);
    SDialog d(db);
    d.pDialog->UpdateData(QStringLiteral("Кирпичи"), QString(), 12.346, kNoLimit);
    QCOMPARE(d.pThickness->text(), QStringLiteral("12.35"));
    d.pDialog->UpdateData(QStringLiteral("Кирпичи"), QString(), 3.0, kNoLimit);
    QCOMPARE(d.pThickness->text(), QStringLiteral("3.00"));
}

// The lists are filled from the catalogue at every run.
void TestLayerDialog::catalogueChangesAreSeen()
{
    CMaterialDatabase db;
    FillCatalogue(db);
    SDialog d(db);
    d.pDialog->UpdateData(QStringLiteral("Кирпичи"), QString(), 1.0, kNoLimit);
    db.FindMaterialGroup(QStringLiteral("Кирпичи"))->SetMaterialGroups(
        { CMaterial(QStringLiteral("Клинкер 2000"), QStringLiteral("2000"), QStringLiteral("1.16")) });
    db.InsertMaterialGroup(Group(QStringLiteral(" Бетоны "), { CMaterial(QStringLiteral("Бетон"), QStringLiteral("2400"),
                                                                         QStringLiteral("1.86")) }));
    d.pDialog->UpdateData(QStringLiteral("Кирпичи"), QString(), 1.0, kNoLimit);
    QCOMPARE(d.Shown(), QStringList({ QStringLiteral("Кирпичи"), QStringLiteral("Клинкер 2000 (λ = 1.16)"),
                                      QStringLiteral("Клинкер 2000 (λ = 1.16)"), QStringLiteral("2000"),
                                      QStringLiteral("1.16") }));

    // A group whose name has blanks around it is listed without them; it
    // cannot be looked up by that text, and shows no materials rather than
    // those of the group shown before.
    QCOMPARE(d.pGroups->itemText(3), QStringLiteral("Бетоны"));
    d.pGroups->setCurrentIndex(3);
    QCOMPARE(d.Shown(), QStringList({ QStringLiteral("Бетоны"), QString(), QString(), QStringLiteral("0"),
                                      QStringLiteral("0") }));
}

void TestLayerDialog::emptyCatalogue()
{
    CMaterialDatabase db;
    FillCatalogue(db);
    SDialog d(db);
    d.pDialog->UpdateData(QStringLiteral("Кирпичи"), QString(), 1.0, kNoLimit);
    for (const CMaterialGroup& group : TMaterialGroups(db.GetMaterialsGroups()))
        db.DeleteMaterialGroup(group);

    CDialogAnswerer answerer;
    QStringList lstShown;
    answerer.Modal("OstrelMaterialDatabase::CLayerDialog", [&lstShown](QWidget* pWidget) {
        for (const char* pszName : { "m_pGroupLayerCmb", "m_pLayerCmb" })
            lstShown.append(QString::number(pWidget->findChild<QComboBox*>(QLatin1String(pszName))->count()));
        for (const char* pszName : { "m_pWeight", "m_pK" })
            lstShown.append(pWidget->findChild<QLineEdit*>(QLatin1String(pszName))->text());
        // A layer without a material is refused; the dialog stays open. (Run
        // after this answer, so that the message can be answered too.)
        QTimer::singleShot(0, pWidget, [pWidget, &lstShown] {
            pWidget->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
            lstShown.append(QString::number(pWidget->isVisible()));
            pWidget->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    });
    answerer.Message(QMessageBox::Ok);
    QVERIFY(!db.ShowUserDialog(QStringLiteral("Кирпичи"), QString(), 2.0, kNoLimit));
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(lstShown, QStringList({ QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                     QStringLiteral("1") }));
    QCOMPARE(answerer.Seen().size(), 2);
    QCOMPARE(answerer.Seen()[1].sTitle, QStringLiteral("Параметры слоя"));
    QCOMPARE(answerer.Seen()[1].sText, QStringLiteral("Материал слоя не выбран: в списке нет ни одного материала."));
    const SResult result = Result(db);
    QCOMPARE(result.sLayer, QString());
    QCOMPARE(result.dLambda, 0.0);
    QCOMPARE(result.dThickness, 2.0);
}

// OK with a field that holds no number, a λ not above 0, or an empty
// material list: a message, the dialog stays open, and nothing is taken
// (Cancel then gives nothing back).
void TestLayerDialog::okRefused_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("lambda");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    const QString sLambda = QStringLiteral("Коэффициент теплопроводности слоя, Вт/(м·K)");
    const QString sRefused = QStringLiteral("Неверное значение");
    const QString sNoNumber = QStringLiteral("«%1»: нужно число, а введено «%2».\nЗначение не принято.");
    const QString sDialog = QStringLiteral("Параметры слоя");
    QTest::newRow("λ no number") << "Кирпичи" << "много" << "12" << sRefused << sNoNumber.arg(sLambda, "много");
    QTest::newRow("λ emptied") << "Кирпичи" << "" << "12" << sRefused << sNoNumber.arg(sLambda, "");
    QTest::newRow("thickness no number") << "Кирпичи" << "0.5" << "12 см" << sRefused
                                         << sNoNumber.arg("Толщина слоя, см", "12 см");
    QTest::newRow("λ 0") << "Кирпичи" << "0" << "12" << sDialog
                         << QStringLiteral("«%1»: нужно число больше 0, а введено «0».").arg(sLambda);
    QTest::newRow("λ negative") << "Кирпичи" << "-0,5" << "12" << sDialog
                                << QStringLiteral("«%1»: нужно число больше 0, а введено «-0,5».").arg(sLambda);
    QTest::newRow("group without materials") << "Пустая" << "0.5" << "12" << sDialog
                                             << "Материал слоя не выбран: в списке нет ни одного материала.";
}

void TestLayerDialog::okRefused()
{
    QFETCH(QString, group);
    QFETCH(QString, lambda);
    QFETCH(QString, thickness);
    QFETCH(QString, title);
    QFETCH(QString, message);
    CMaterialDatabase db;
    FillCatalogue(db);
    CDialogAnswerer answerer;
    bool bStillOpen = false;
    answerer.Modal("OstrelMaterialDatabase::CLayerDialog", [&](QWidget* pWidget) {
        QComboBox* pGroups = pWidget->findChild<QComboBox*>(QStringLiteral("m_pGroupLayerCmb"));
        pGroups->setCurrentIndex(pGroups->findText(group));
        for (const auto& field : { qMakePair(QStringLiteral("m_pK"), lambda),
                                   qMakePair(QStringLiteral("m_pThickness"), thickness) }) {
            QLineEdit* pEdit = pWidget->findChild<QLineEdit*>(field.first);
            pEdit->selectAll();
            QTest::keyClick(pEdit, Qt::Key_Delete);
            TypeText(pEdit, field.second);
        }
        QTimer::singleShot(0, pWidget, [pWidget, &bStillOpen] {
            QTest::mouseClick(pWidget->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
            bStillOpen = pWidget->isVisible();
            pWidget->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    });
    answerer.Message(QMessageBox::Ok);
    QVERIFY(!db.ShowUserDialog(QStringLiteral("Кирпичи"), QString(), 7.5, kNoLimit));
    QCOMPARE(answerer.Pending(), 0);
    QVERIFY(bStillOpen);
    QCOMPARE(answerer.Seen().size(), 2);
    QCOMPARE(answerer.Seen()[1].sTitle, title);
    QCOMPARE(answerer.Seen()[1].sText, message);
    QCOMPARE(answerer.Seen()[1].icon, QMessageBox::Warning);
    const SResult result = Result(db);
    QCOMPARE(result.sLayer, QString());
    QCOMPARE(result.dLambda, 0.0);
    QCOMPARE(result.dThickness, 7.5);
}

// The catalogue's λ is read as a typed number under the limit: a λ stored
// with a decimal comma counts as its value, not as 0; OK gives that value.
void TestLayerDialog::limitReadsDecimalComma_data()
{
    QTest::addColumn<double>("limit");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<double>("lambdaBack");
    QTest::newRow("0.5: the light concrete only") << 0.5
        << QStringList({ "Бетоны", "Пенобетон 400 (λ = 0,14)", "Пенобетон 400 (λ = 0,14)", "400", "0,14" }) << 0.14;
    QTest::newRow("0.1: no concrete, the next group") << 0.1
        << QStringList({ "Утеплители", "Вата (λ = 0,04)", "Вата (λ = 0,04)", "35", "0,04" }) << 0.04;
    QTest::newRow("no limit") << kNoLimit
        << QStringList({ "Бетоны", "Бетон 2400 (λ = 1,86)|Пенобетон 400 (λ = 0,14)", "Бетон 2400 (λ = 1,86)", "2400",
                         "1,86" }) << 1.86;
}

void TestLayerDialog::limitReadsDecimalComma()
{
    QFETCH(double, limit);
    QFETCH(QStringList, shown);
    QFETCH(double, lambdaBack);
    CMaterialDatabase db;
    db.InsertMaterialGroup(Group(QStringLiteral("Бетоны"),
        { CMaterial(QStringLiteral("Бетон 2400"), QStringLiteral("2400"), QStringLiteral("1,86")),
          CMaterial(QStringLiteral("Пенобетон 400"), QStringLiteral("400"), QStringLiteral("0,14")) }));
    db.InsertMaterialGroup(Group(QStringLiteral("Утеплители"),
        { CMaterial(QStringLiteral("Вата"), QStringLiteral("35"), QStringLiteral("0,04")) }));
    QStringList lstShown;
    CDialogAnswerer answerer;
    answerer.Modal("OstrelMaterialDatabase::CLayerDialog", [&lstShown](QWidget* pWidget) {
        SDialog d(pWidget);
        lstShown = d.Shown();
        QTest::mouseClick(d.pOk, Qt::LeftButton);
    });
    QVERIFY(db.ShowUserDialog(QStringLiteral("Бетоны"), QString(), 10.0, limit));
    QCOMPARE(lstShown, shown);
    const SResult result = Result(db);
    QCOMPARE(result.sLayer, shown[0] + QStringLiteral(": ") + CLayerDialog::ItemMaterialName(shown[2]));
    QCOMPARE(result.dLambda, lambdaBack);
    QCOMPARE(result.dThickness, 10.0);
}

void TestLayerDialog::itemTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lambda");
    QTest::addColumn<QString>("item");
    QTest::newRow("plain") << "Кирпич 1800" << "0.81" << "Кирпич 1800 (λ = 0.81)";
    QTest::newRow("blanks around the name") << "  Кирпич 1800 " << "0.81" << "Кирпич 1800 (λ = 0.81)";
    QTest::newRow("bracket in the name") << "Кирпич (пустотелый) 1400" << "0.58" << "Кирпич (пустотелый) 1400 (λ = 0.58)";
    QTest::newRow("empty λ") << "Вата" << "" << "Вата (λ = )";
}

void TestLayerDialog::itemTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, lambda);
    QFETCH(QString, item);
    QCOMPARE(CLayerDialog::MaterialItemText(CMaterial(name, QString(), lambda)), item);
    QCOMPARE(CLayerDialog::ItemMaterialName(item), name.trimmed());

    CMaterialDatabase db;
    db.InsertMaterialGroup(Group(QStringLiteral("Г"), { CMaterial(QStringLiteral("Другой"), QString(), QStringLiteral("1")),
                                                        CMaterial(name, QString(), lambda) }));
    SDialog d(db);
    d.pDialog->UpdateData(QStringLiteral("Г"), name, 1.0, kNoLimit);
    QCOMPARE(d.pDialog->FindLayer(d.pMaterials, name.trimmed()), 1);
    QCOMPARE(d.pMaterials->currentIndex(), 1);
    QCOMPARE(d.pDialog->FindLayer(d.pMaterials, QStringLiteral("нет такого")), -1);
    QCOMPARE(CLayerDialog::ItemMaterialName(QStringLiteral("без скобок")), QStringLiteral("без скобок"));
}

QTEST_MAIN(TestLayerDialog)
#include "tst_layerdialog.moc"
