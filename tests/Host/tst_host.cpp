#include "HostRegistry.h"
#include "HostWindow.h"
#include "WidgetDriver.h"

#include "Common/OstrelCommonDatabaseManager.h"
#include "Coolants/CoolantDatabase.h"
#include "Materials/MaterialDatabase.h"
#include "DialogAnswerer.h"
#include "TestDatabase.h"

#include <QInputDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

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
    void loopCalculation();
    void wallOfLayers();
};

void TestHost::listsLibraryDatabases()
{
    QFile::remove(OstrelCommonDatabase::DatabaseFilePath());
    CHostRegistry registry;
    OstrelInterfaces::IOstrelInterface* pManager = CreateDatabase(&registry);
    pManager->AddRef();
    {
        CHostWindow window(registry);
        window.show();
        QTreeWidget* pList = window.DatabaseList();
        QStringList lstRows;
        for (int i = 0; i < pList->topLevelItemCount(); ++i)
            lstRows.append(pList->topLevelItem(i)->text(0) + QLatin1Char('=') + pList->topLevelItem(i)->text(1));
        QVERIFY2(lstRows.contains(QStringLiteral("Трубы=11")), qPrintable(lstRows.join(QLatin1Char(','))));
        QCOMPARE(lstRows.first(), QStringLiteral("КМС=16"));
        QVERIFY(lstRows.contains(QStringLiteral("Приборы_по_DIN=17")));
        QVERIFY(lstRows.contains(QStringLiteral("Потребители=15")));
        QVERIFY(lstRows.contains(QStringLiteral("Проемы=13")));
        QCOMPARE(lstRows.size(), registry.Databases().size());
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
    answerer.Modal("QInputDialog", [](QWidget* pWidget) {
        QInputDialog* pDialog = static_cast<QInputDialog*>(pWidget);
        pDialog->setDoubleValue(40.0);
        pDialog->accept();
    });
    answerer.Modal("OstrelCoolantDatabase::CLoopsDialog", [](QWidget* pDialog) {
        pDialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    answerer.Message(QMessageBox::Ok);
    window.findChild<QPushButton*>(QStringLiteral("m_pLoopBtn"))->click();

    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(lstItems, QStringList({ QStringLiteral("Вода") }));
    const QString sResult = answerer.Seen().last().sText;
    QVERIFY2(sResult.startsWith(QStringLiteral("Петля рассчитана (Вода при 40 °C).")), qPrintable(sResult));
    // 60 m of loop split in proportion: 9 m in the edge zone at 110 W/m,
    // 51 m and the 4 m of leading sections at 70 W/m.
    QVERIFY2(sResult.contains(QStringLiteral("Тепловая нагрузка: 4840.00 Вт")), qPrintable(sResult));
    QVERIFY2(sResult.contains(QStringLiteral("<Loop ")), qPrintable(sResult));
    QVERIFY(coolants.GetUserDialogParams().LoopPressureLoss > 0.0);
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
    // Catalogue text "0,04" is no number and so below any limit.
    QCOMPARE(lstInsulationDialog, QStringList({ QStringLiteral("Используются только материалы с λ < 0.1"),
                                                QStringLiteral("Минвата 50 (λ = 0,04)") }));

    QStringList lstListed;
    answerer.Modal("QDialog", [&lstListed](QWidget* pDialog) {
        QListWidget* pList = pDialog->findChild<QListWidget*>();
        for (int i = 0; i < pList->count(); ++i)
            lstListed.append(pList->item(i)->text());
        pDialog->close();
    });
    window.findChild<QPushButton*>(QStringLiteral("m_pWallBtn"))->click();
    QCOMPARE(lstListed, QStringList({ QStringLiteral("Кирпичи: Кирпич 1800; δ: 25.00; λ: 0.81"),
                                      QStringLiteral("Утеплители: Минвата 50; δ: 10.00; λ: 0.04") }));

    answerer.Message(QMessageBox::Ok);
    window.findChild<QPushButton*>(QStringLiteral("m_pResistanceBtn"))->click();
    QCOMPARE(answerer.Pending(), 0);
    const QString sResult = answerer.Seen().last().sText;
    // 0.25 / 0.81 + 0.10 / 0.04
    QVERIFY2(sResult.startsWith(QStringLiteral("Термическое сопротивление стены без сопротивлений поверхностей: "
                                               "R = 2.81 м²·К/Вт")), qPrintable(sResult));
    QVERIFY2(sResult.contains(QStringLiteral("LayerMaterial=\"Утеплители: Минвата 50\"")), qPrintable(sResult));

    window.findChild<QPushButton*>(QStringLiteral("m_pNewWallBtn"))->click();
    answerer.Message(QMessageBox::Ok);
    window.findChild<QPushButton*>(QStringLiteral("m_pResistanceBtn"))->click();
    QCOMPARE(answerer.Seen().last().sText, QStringLiteral("В стене пока нет слоёв. Добавьте слой."));
    WidgetDriver::Grab(&window, QStringLiteral("host-with-layers"));
}

QTEST_MAIN(TestHost)
#include "tst_host.moc"
