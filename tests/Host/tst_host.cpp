#include "HostRegistry.h"
#include "HostWindow.h"
#include "WidgetDriver.h"

#include "Common/Connection.h"
#include "Library/OstrelCommonDatabaseManager.h"
#include "Coolants/CoolantDatabase.h"
#include "Materials/MaterialDatabase.h"
#include "DialogAnswerer.h"
#include "TestDatabase.h"

#include "Pipes/PipeDatabase.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

namespace
{
class CFakeDatabase : public OstrelInterfaces::IOstrelCommonDatabase
{
public:
    CFakeDatabase(int nType, const QString& sName) : m_nType(nType), m_sName(sName) {}
    void LoadData() override {}
    int GetType() const override { return m_nType; }
    const QString& GetName() const override { return m_sName; }
    void ShowContent() override { ++nShown; }
    int nShown = 0;
private:
    int m_nType;
    QString m_sName;
};
} // namespace

class TestHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsLibraryDatabases();
    void opensPickedDatabase();
    void countFollowsTheEditor();
    void loopCalculation();
    void loopTemperature_data();
    void loopTemperature();
    void wallOfLayers();
    void countText_data();
    void countText();
    void countsRecordsAndSorts();
    void converterButton();
    void russianStandardButtons();
};

namespace
{
QStringList RowTexts(const QTreeWidgetItem* pItem)
{
    QStringList lst;
    for (int i = 0; i < pItem->columnCount(); ++i)
        lst.append(pItem->text(i));
    return lst;
}
} // namespace

void TestHost::listsLibraryDatabases()
{
    QFile::remove(OstrelCommonDatabase::DatabaseFilePath());
    CHostRegistry registry;
    OstrelInterfaces::IOstrelInterface* pManager = CreateDatabase(&registry);
    pManager->AddRef();
    for (OstrelInterfaces::IOstrelCommonDatabase* pDatabase : registry.Databases())
        pDatabase->LoadData();
    {
        CHostWindow window(registry);
        window.show();
        QTreeWidget* pList = window.DatabaseList();
        QCOMPARE(pList->headerItem()->text(0), QStringLiteral("База данных"));
        QCOMPARE(RowTexts(pList->headerItem()),
                 QStringList({ QStringLiteral("База данных"), QStringLiteral("Содержимое"), QStringLiteral("Код"),
                               QStringLiteral("Записей") }));
        QList<QStringList> lstRows;
        for (int i = 0; i < pList->topLevelItemCount(); ++i)
            lstRows.append(RowTexts(pList->topLevelItem(i)));
        QStringList lstNameIds;
        for (const QStringList& lstRow : lstRows)
            lstNameIds.append(lstRow.value(0) + QLatin1Char('=') + lstRow.value(2));
        QCOMPARE(lstNameIds.first(), QStringLiteral("КМС=16"));
        // Every database the library has today is counted.
        for (const QStringList& lstRow : lstRows)
            QVERIFY2(lstRow.value(3) == QLatin1String("0"), qPrintable(lstRow.join(QLatin1Char('|'))));
        for (const char* pszNameId : { "Трубы=11", "Приборы_по_DIN=17", "Потребители=15", "Материалы=12", "Проемы=13",
                                  "Климатология=10" })
            QVERIFY2(lstNameIds.contains(QString::fromUtf8(pszNameId)), qPrintable(lstNameIds.join(QLatin1Char(','))));
        QCOMPARE(lstRows.size(), registry.Databases().size());
        // Read from an empty file: no records yet.
        QVERIFY(lstRows.contains({ QStringLiteral("Трубы"),
                                   QStringLiteral("Типы труб: диаметры, шероховатость, теплопроводность стенки"),
                                   QStringLiteral("11"), QStringLiteral("0") }));
        QVERIFY(lstRows.contains({ QStringLiteral("Теплоносители"),
                                   QStringLiteral("Теплоносители: теплоёмкость, плотность, вязкость по температуре"),
                                   QStringLiteral("14"), QStringLiteral("0") }));
        QVERIFY(lstRows.contains({ QStringLiteral("Приборы_по_DIN"),
                                   QStringLiteral("Санитарные приборы по DIN: давление, расход воды"),
                                   QStringLiteral("17"), QStringLiteral("0") }));
        WidgetDriver::Grab(&window, QStringLiteral("host"));
    }
    pManager->Release();
    QFile::remove(OstrelCommonDatabase::DatabaseFilePath());
}

void TestHost::opensPickedDatabase()
{
    CFakeDatabase first(11, QStringLiteral("Трубы"));
    CFakeDatabase second(17, QStringLiteral("Приборы_по_DIN"));
    CHostRegistry registry;
    registry.RegisterDatabase(&first);
    registry.RegisterDatabase(&second);
    CHostWindow window(registry);
    window.show();
    QTreeWidget* pList = window.DatabaseList();

    pList->setCurrentItem(pList->topLevelItem(1));
    window.findChild<QPushButton*>(QStringLiteral("m_pOpenBtn"))->click();
    QCOMPARE(second.nShown, 1);
    QCOMPARE(first.nShown, 0);

    const QRect rect = pList->visualItemRect(pList->topLevelItem(0));
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QCOMPARE(first.nShown, 1);
    // A database class the host does not know: no count.
    QCOMPARE(RowTexts(pList->topLevelItem(1)),
             QStringList({ QStringLiteral("Приборы_по_DIN"), QStringLiteral("Санитарные приборы по DIN: давление, расход воды"),
                           QStringLiteral("17"), QString() }));
}

// The count is shown anew after the database's editor was accepted.
void TestHost::countFollowsTheEditor()
{
    using namespace OstrelPipeDatabase;
    CTestDatabase file;
    CPipeDatabase pipes;
    pipes.InsertPipe(CPipe(QStringLiteral("Сталь 15")));
    pipes.InsertPipe(CPipe(QStringLiteral("Медь 18")));
    CHostRegistry registry;
    registry.RegisterDatabase(&pipes);
    CHostWindow window(registry);
    window.show();
    QTreeWidgetItem* pRow = window.DatabaseList()->topLevelItem(0);
    QCOMPARE(pRow->text(3), QStringLiteral("2"));

    CDialogAnswerer answerer;
    answerer.Modal("OstrelPipeDatabase::CPipeRedactorDialog", [](QWidget* pEditor) {
        // Clicked after this answer returns, so that the name can be given.
        QMetaObject::invokeMethod(pEditor->findChild<QPushButton*>(QStringLiteral("m_pAdd1")), "click",
                                  Qt::QueuedConnection);
    });
    answerer.Input(QStringLiteral("PE-X 20"));
    answerer.Modal("OstrelPipeDatabase::CPipeRedactorDialog", [](QWidget* pEditor) {
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
    });
    window.findChild<QPushButton*>(QStringLiteral("m_pOpenBtn"))->click();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(pRow->text(3), QStringLiteral("3"));
}

// The loop entry: coolant and temperature asked, the dialog accepted, the
// calculated record shown.
void TestHost::loopCalculation()
{
    using namespace OstrelCoolantDatabase;
    CTestDatabase file;
    CCoolantDatabase coolants;
    TCoolantParams water;
    water.insert(CCoolantParams(20, 4182.0, 998.0, 1.0));
    water.insert(CCoolantParams(60, 4185.0, 983.0, 0.47));
    coolants.InsertCoolant(CCoolant(QStringLiteral("Вода"), water));
    CHostRegistry registry;
    registry.RegisterDatabase(&coolants);
    CHostWindow window(registry);
    window.show();

    QStringList lstItems;
    CDialogAnswerer answerer;
    answerer.Modal("QInputDialog", [&lstItems](QWidget* pWidget) {
        QInputDialog* pDialog = static_cast<QInputDialog*>(pWidget);
        lstItems = pDialog->comboBoxItems();
        pDialog->setTextValue(QStringLiteral("Вода"));
        pDialog->accept();
    });
    QString sPrompt;
    answerer.Modal("QInputDialog", [&sPrompt](QWidget* pWidget) {
        QInputDialog* pDialog = static_cast<QInputDialog*>(pWidget);
        sPrompt = pDialog->labelText();
        pDialog->setTextValue(QStringLiteral("40"));
        pDialog->accept();
    });
    answerer.Modal("OstrelCoolantDatabase::CLoopsDialog", [](QWidget* pDialog) {
        pDialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    QList<QStringList> lstTable;
    QString sHeading;
    QString sRecord;
    bool bRecordHidden = false;
    answerer.Modal("CLoopResultDialog", [&](QWidget* pDialog) {
        lstTable = WidgetDriver::TableTexts(pDialog->findChild<QTableWidget*>(QStringLiteral("m_pResultTable")));
        sHeading = pDialog->findChild<QLabel*>()->text();
        QPlainTextEdit* pRecord = pDialog->findChild<QPlainTextEdit*>(QStringLiteral("m_pRecordText"));
        bRecordHidden = pRecord->isHidden();
        pDialog->findChild<QPushButton*>(QStringLiteral("m_pDetailsBtn"))->click();
        if (pRecord->isVisible())
            sRecord = pRecord->toPlainText();
        WidgetDriver::Grab(pDialog, QStringLiteral("host-loop-result"));
        pDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    window.findChild<QPushButton*>(QStringLiteral("m_pLoopBtn"))->click();

    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(lstItems, QStringList({ QStringLiteral("Вода") }));
    QCOMPARE(sPrompt, QStringLiteral("Расчётная температура, °C\n(свойства теплоносителя «Вода» заданы от 20 до 60 °C):"));
    QCOMPARE(sHeading, QStringLiteral("Петля рассчитана: Вода при 40 °C."));
    // 60 m of loop split in proportion: 9 m in the edge zone at 110 W/m,
    // 51 m and the 4 m of leading sections at 70 W/m.
    const TLoop& loop = coolants.GetUserDialogParams();
    QVERIFY(loop.LoopPressureLoss > 0.0);
    QCOMPARE(lstTable, QList<QStringList>({
        { QStringLiteral("Суммарная длина петли"), QStringLiteral("64.00"), QStringLiteral("м") },
        { QStringLiteral("Тепловая нагрузка на петлю"), QStringLiteral("4840.00"), QStringLiteral("Вт") },
        // 4840 W / (10 K · 4183.5 J/(kg·K)) = 0.115693… kg/s
        { QStringLiteral("Расход теплоносителя"), QStringLiteral("0.1157"), QStringLiteral("кг/с") },
        { QStringLiteral("Скорость теплоносителя"), QString::number(loop.Velocity, 'f', 2), QStringLiteral("м/с") },
        { QStringLiteral("Потери давления в петле"), QString::number(loop.LoopPressureLoss, 'f', 2),
          QStringLiteral("Па") },
        // The same loss in kPa: Pa / 1000, to the pascal.
        { QStringLiteral("Потери давления в петле"), QString::number(loop.LoopPressureLoss / 1000.0, 'f', 3),
          QStringLiteral("кПа") } }));
    QVERIFY(bRecordHidden);
    QVERIFY2(sRecord.startsWith(QStringLiteral("<Loop ")), qPrintable(sRecord));
}

void TestHost::loopTemperature_data()
{
    QTest::addColumn<QList<int>>("entries");     // temperatures the coolant has data for
    QTest::addColumn<QStringList>("typed");      // answers to the prompt, in turn
    QTest::addColumn<QString>("offered");        // the prompt's default text
    QTest::addColumn<QString>("heading");

    const QString sAt = QStringLiteral("Петля рассчитана: Вода при %1 °C.");
    QTest::newRow("one entry offers its temperature") << QList<int>{ 80 } << QStringList() << QStringLiteral("80")
                                                      << sAt.arg(QStringLiteral("80"));
    QTest::newRow("40 lies in the range") << QList<int>{ 20, 60 } << QStringList() << QStringLiteral("40")
                                          << sAt.arg(QStringLiteral("40"));
    QTest::newRow("range above 40") << QList<int>{ 50, 90 } << QStringList() << QStringLiteral("50")
                                    << sAt.arg(QStringLiteral("50"));
    QTest::newRow("decimal comma") << QList<int>{ 20, 80 } << QStringList{ QStringLiteral("72,5") }
                                   << QStringLiteral("40") << sAt.arg(QStringLiteral("72.5"));
    QTest::newRow("blanks around") << QList<int>{ 20, 80 } << QStringList{ QStringLiteral(" 72,5 ") }
                                   << QStringLiteral("40") << sAt.arg(QStringLiteral("72.5"));
    QTest::newRow("text refused, asked again")
        << QList<int>{ 20, 80 } << QStringList{ QStringLiteral("тепло"), QStringLiteral("55") }
        << QStringLiteral("40") << sAt.arg(QStringLiteral("55"));
}

// The design temperature: the prompt offers one the coolant has data for,
// and what is typed is read by the suite's rule whatever the locale (the
// C locale knows no decimal comma).
void TestHost::loopTemperature()
{
    QFETCH(QList<int>, entries);
    QFETCH(QStringList, typed);
    QFETCH(QString, offered);
    QFETCH(QString, heading);
    using namespace OstrelCoolantDatabase;
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    CTestDatabase file;
    CCoolantDatabase coolants;
    TCoolantParams water;
    for (int nTemp : entries)
        water.insert(CCoolantParams(nTemp, 4190.0, 980.0, 0.5));
    coolants.InsertCoolant(CCoolant(QStringLiteral("Вода"), water));
    CHostRegistry registry;
    registry.RegisterDatabase(&coolants);
    CHostWindow window(registry);
    window.show();

    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("Вода"));
    if (typed.isEmpty()) {
        answerer.Modal("QInputDialog", [](QWidget* pWidget) { static_cast<QInputDialog*>(pWidget)->accept(); });
    } else {
        for (int i = 0; i < typed.size(); ++i) {
            answerer.Input(typed.at(i));
            if (i + 1 < typed.size())
                answerer.Message(QMessageBox::Ok);
        }
    }
    answerer.Modal("OstrelCoolantDatabase::CLoopsDialog", [](QWidget* pDialog) {
        pDialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    QString sHeading;
    answerer.Modal("CLoopResultDialog", [&sHeading](QWidget* pDialog) {
        sHeading = pDialog->findChild<QLabel*>()->text();
        pDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    window.findChild<QPushButton*>(QStringLiteral("m_pLoopBtn"))->click();
    QLocale::setDefault(before);

    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().at(1).sValue, offered);
    QCOMPARE(sHeading, heading);
    if (typed.size() > 1) {
        const SDialogSeen& refusal = answerer.Seen().at(2);
        QCOMPARE(refusal.icon, QMessageBox::Warning);
        QCOMPARE(refusal.sTitle, QStringLiteral("Неверное значение"));
        QCOMPARE(refusal.sText, QStringLiteral("«Расчётная температура, °C»: нужно число, а введено «тепло».\n"
                                               "Значение не принято."));
        // Asked again with the refused text to mend.
        QCOMPARE(answerer.Seen().at(3).sValue, QStringLiteral("тепло"));
    }
}

// The converter is started from beside the host program.
void TestHost::converterButton()
{
    CHostRegistry registry;
    CHostWindow window(registry);
    window.show();
    QPushButton* pButton = window.findChild<QPushButton*>(QStringLiteral("m_pConverterBtn"));
    QCOMPARE(pButton->text(), QStringLiteral("Конвертер величин"));
    const QString sProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/unitconv");
    const QString sMark = sProgram + QStringLiteral(".started");
    QFile::remove(sProgram);
    QFile::remove(sMark);

    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    pButton->click();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().first().sText, QStringLiteral("Конвертер величин не найден: %1").arg(sProgram));
    QCOMPARE(answerer.Seen().first().icon, QMessageBox::Warning);

    // A stand-in that leaves a mark when it runs.
    QFile script(sProgram);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho started > \"$0.started\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    pButton->click();
    QTRY_VERIFY(QFileInfo::exists(sMark));
    QCOMPARE(answerer.Seen().size(), 1);
    QFile::remove(sProgram);
    QFile::remove(sMark);
}

// Qt's own buttons speak Russian in the host.
void TestHost::russianStandardButtons()
{
#if QT_VERSION_MAJOR >= 6
    const QString sFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString sFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    if (!QFileInfo::exists(sFolder + QStringLiteral("/qtbase_ru.qm")))
        QSKIP(qPrintable(QStringLiteral("Qt's Russian translation is not installed in %1 "
                                        "(Debian: qt6-translations-l10n or qttranslations5-l10n)").arg(sFolder)));
    QVERIFY(InstallQtTranslation(*qApp));
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes
                         | QDialogButtonBox::No);
    const auto text = [&box](QDialogButtonBox::StandardButton button) {
        return box.button(button)->text().remove(QLatin1Char('&'));
    };
    QCOMPARE(text(QDialogButtonBox::Cancel), QStringLiteral("Отмена"));
    QCOMPARE(text(QDialogButtonBox::Yes), QStringLiteral("Да"));
    QCOMPARE(text(QDialogButtonBox::No), QStringLiteral("Нет"));
    // The same word in Latin or Cyrillic letters, as the translation has it.
    QVERIFY(QStringList({ QStringLiteral("OK"), QStringLiteral("ОК") }).contains(text(QDialogButtonBox::Ok)));
}

// A wall built from the catalogue: a brick layer, an insulation layer under
// the λ limit, the layer list, and the wall's resistance.
void TestHost::wallOfLayers()
{
    using namespace OstrelMaterialDatabase;
    CMaterialDatabase materials;
    CMaterialGroup bricks(QStringLiteral("Кирпичи"));
    bricks.InsertMaterial(CMaterial(QStringLiteral("Кирпич 1800"), QStringLiteral("1800"), QStringLiteral("0.81")));
    bricks.InsertMaterial(CMaterial(QStringLiteral("Кирпич 1400"), QStringLiteral("1400"), QStringLiteral("0.58")));
    CMaterialGroup insulations(QStringLiteral("Утеплители"));
    insulations.InsertMaterial(CMaterial(QStringLiteral("Пенопласт 25"), QStringLiteral("25"), QStringLiteral("0.1")));
    insulations.InsertMaterial(CMaterial(QStringLiteral("Минвата 50"), QStringLiteral("50"), QStringLiteral("0,04")));
    materials.InsertMaterialGroup(bricks);
    materials.InsertMaterialGroup(insulations);
    CHostRegistry registry;
    registry.RegisterDatabase(&materials);
    CHostWindow window(registry);
    window.show();

    // Picks the material in the group and types the thickness.
    auto pick = [](int nGroup, const QString& sMaterial, const QString& sThickness, QStringList* pSeen) {
        return [=](QWidget* pDialog) {
            pDialog->findChild<QComboBox*>(QStringLiteral("m_pGroupLayerCmb"))->setCurrentIndex(nGroup);
            QComboBox* pMaterials = pDialog->findChild<QComboBox*>(QStringLiteral("m_pLayerCmb"));
            *pSeen = QStringList(pDialog->findChild<QLabel*>(QStringLiteral("m_pLabelComment"))->text());
            for (int i = 0; i < pMaterials->count(); ++i)
                pSeen->append(pMaterials->itemText(i));
            pMaterials->setCurrentIndex(pMaterials->findText(sMaterial, Qt::MatchStartsWith));
            QLineEdit* pThickness = pDialog->findChild<QLineEdit*>(QStringLiteral("m_pThickness"));
            pThickness->selectAll();
            WidgetDriver::TypeText(pThickness, sThickness);
            pDialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        };
    };
    QStringList lstBrickDialog;
    QStringList lstInsulationDialog;
    CDialogAnswerer answerer;
    answerer.Modal("OstrelMaterialDatabase::CLayerDialog", pick(0, QStringLiteral("Кирпич 1800"), QStringLiteral("25"),
                                                                &lstBrickDialog));
    window.findChild<QPushButton*>(QStringLiteral("m_pLayerBtn"))->click();
    answerer.Modal("OstrelMaterialDatabase::CLayerDialog", pick(1, QStringLiteral("Минвата 50"), QStringLiteral("10,0"),
                                                                &lstInsulationDialog));
    window.findChild<QPushButton*>(QStringLiteral("m_pInsulationBtn"))->click();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(lstBrickDialog, QStringList({ QString(), QStringLiteral("Кирпич 1800 (λ = 0.81)"),
                                           QStringLiteral("Кирпич 1400 (λ = 0.58)") }));
    // The catalogue's "0,04" is read as a typed number: 0.04, below the limit.
    QCOMPARE(lstInsulationDialog, QStringList({ QStringLiteral("Используются только материалы с λ < 0.1"),
                                                QStringLiteral("Минвата 50 (λ = 0,04)") }));

    // Each added layer is told in the status bar.
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Добавлен слой «Утеплители: Минвата 50»: δ = 10 см, λ = 0.04 Вт/(м·K). Слоёв в стене: 2."));

    QStringList lstListed;
    answerer.Modal("QDialog", [&lstListed](QWidget* pDialog) {
        QTableWidget* pTable = pDialog->findChild<QTableWidget*>(QStringLiteral("m_pLayersTable"));
        for (int i = 0; i < pTable->rowCount(); ++i)
            lstListed.append(pTable->item(i, 0)->text() + QLatin1Char('|') + pTable->item(i, 1)->text());
        pDialog->close();
    });
    window.findChild<QPushButton*>(QStringLiteral("m_pWallBtn"))->click();
    QCOMPARE(lstListed, QStringList({ QStringLiteral("Кирпичи: Кирпич 1800|0.25"),
                                      QStringLiteral("Утеплители: Минвата 50|0.1") }));

    answerer.Message(QMessageBox::Ok);
    window.findChild<QPushButton*>(QStringLiteral("m_pResistanceBtn"))->click();
    QCOMPARE(answerer.Pending(), 0);
    const QString sResult = answerer.Seen().last().sText;
    // 0.25 / 0.81 + 0.10 / 0.04
    QVERIFY2(sResult.startsWith(QStringLiteral("Термическое сопротивление стены без сопротивлений поверхностей: "
                                               "R = 2.81 м²·К/Вт")), qPrintable(sResult));
    QVERIFY2(sResult.contains(QStringLiteral("LayerMaterial=\"Утеплители: Минвата 50\"")), qPrintable(sResult));

    // A new wall is asked for while the wall has layers; «Нет» keeps them.
    answerer.Message(QMessageBox::No);
    window.findChild<QPushButton*>(QStringLiteral("m_pNewWallBtn"))->click();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().last().sText,
             QStringLiteral("Начать новую стену? Слои текущей стены (2) будут убраны."));
    QVERIFY(answerer.Seen().last().bHasDefaultButton);
    answerer.Message(QMessageBox::Ok);
    window.findChild<QPushButton*>(QStringLiteral("m_pResistanceBtn"))->click();
    QVERIFY(answerer.Seen().last().sText.startsWith(QStringLiteral("Термическое сопротивление стены")));

    answerer.Message(QMessageBox::Yes);
    window.findChild<QPushButton*>(QStringLiteral("m_pNewWallBtn"))->click();
    answerer.Message(QMessageBox::Ok);
    window.findChild<QPushButton*>(QStringLiteral("m_pResistanceBtn"))->click();
    QCOMPARE(answerer.Seen().last().sText, QStringLiteral("В стене пока нет слоёв. Добавьте слой."));
    WidgetDriver::Grab(&window, QStringLiteral("host-with-layers"));
}

void TestHost::countText_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("flat") << 17 << -1 << 11 << QStringLiteral("17");
    QTest::newRow("unknown database") << -1 << -1 << 99 << QString();
    QTest::newRow("no groups") << 0 << 0 << 12 << QStringLiteral("0");
    QTest::newRow("one group") << 4 << 1 << 12 << QStringLiteral("4 в 1 группе");
    QTest::newRow("five groups") << 46 << 5 << 12 << QStringLiteral("46 в 5 группах");
    QTest::newRow("eleven groups") << 50 << 11 << 15 << QStringLiteral("50 в 11 группах");
    QTest::newRow("twenty-one groups") << 90 << 21 << 13 << QStringLiteral("90 в 21 группе");
    QTest::newRow("one country") << 85 << 1 << 10 << QStringLiteral("85 в 1 стране");
    QTest::newRow("three countries") << 120 << 3 << 10 << QStringLiteral("120 в 3 странах");
}

void TestHost::countText()
{
    QFETCH(int, records);
    QFETCH(int, groups);
    QFETCH(int, type);
    QFETCH(QString, text);
    SRecordCount count;
    count.nRecords = records;
    count.nGroups = groups;
    QCOMPARE(RecordCountText(count, type), text);
}

// The list counts materials, not their groups, and sorts by a click on a header.
void TestHost::countsRecordsAndSorts()
{
    using namespace OstrelMaterialDatabase;
    CMaterialDatabase materials;
    CMaterialGroup bricks(QStringLiteral("Кирпичи"));
    bricks.InsertMaterial(CMaterial(QStringLiteral("Кирпич 1800"), QStringLiteral("1800"), QStringLiteral("0.81")));
    bricks.InsertMaterial(CMaterial(QStringLiteral("Кирпич 1400"), QStringLiteral("1400"), QStringLiteral("0.58")));
    CMaterialGroup insulations(QStringLiteral("Утеплители"));
    insulations.InsertMaterial(CMaterial(QStringLiteral("Минвата 50"), QStringLiteral("50"), QStringLiteral("0.04")));
    materials.InsertMaterialGroup(bricks);
    materials.InsertMaterialGroup(insulations);
    OstrelPipeDatabase::CPipeDatabase pipes;
    for (int i = 0; i < 12; ++i)
        pipes.InsertPipe(OstrelPipeDatabase::CPipe(QStringLiteral("Труба %1").arg(i)));
    CHostRegistry registry;
    registry.RegisterDatabase(&pipes);
    registry.RegisterDatabase(&materials);
    CHostWindow window(registry);
    window.show();
    QTreeWidget* pList = window.DatabaseList();

    auto column = [pList](int nColumn) {
        QStringList lst;
        for (int i = 0; i < pList->topLevelItemCount(); ++i)
            lst.append(pList->topLevelItem(i)->text(nColumn));
        return lst;
    };
    // Registration order until the user sorts.
    QCOMPARE(column(0), QStringList({ QStringLiteral("Трубы"), QStringLiteral("Материалы") }));
    QCOMPARE(column(3), QStringList({ QStringLiteral("12"), QStringLiteral("3 в 2 группах") }));

    // The count sorts as a number (3 before 12), not as text, either way round.
    QHeaderView* pHeader = pList->header();
    for (int nClick = 0; nClick < 2; ++nClick) {
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(pHeader->sectionViewportPosition(3) + 5, pHeader->height() / 2));
        QCOMPARE(pList->sortColumn(), 3);
        const QStringList lstSmallFirst = { QStringLiteral("3 в 2 группах"), QStringLiteral("12") };
        const QStringList lstLargeFirst = { QStringLiteral("12"), QStringLiteral("3 в 2 группах") };
        QCOMPARE(column(3), pHeader->sortIndicatorOrder() == Qt::AscendingOrder ? lstSmallFirst : lstLargeFirst);
    }
}

QTEST_MAIN(TestHost)
#include "tst_host.moc"
