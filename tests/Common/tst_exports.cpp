// Loads the built library the way a host program does and checks what it
// exports. The interfaces are declared here as a host declares them, on its
// own side: the library's headers are not used.

#include <QLibrary>
#include <QString>
#include <QtTest>

namespace HostSide
{
class IOstrelInterface
{
public:
    virtual ~IOstrelInterface() {}
    virtual void AddRef() = 0;
    virtual void Release() = 0;
};

class IOstrelCommonDatabase
{
public:
    virtual ~IOstrelCommonDatabase() {}
    virtual void LoadData() = 0;
    virtual int GetType() const = 0;
    virtual const QString& GetName() const = 0;
    virtual void ShowContent() = 0;
};

class CRegistry
{
public:
    virtual ~CRegistry() {}
    virtual void RegisterDatabase(IOstrelCommonDatabase* pDatabase)
    {
        lstTypes.append(pDatabase->GetType());
        lstNames.append(pDatabase->GetName());
    }
    QList<int> lstTypes;
    QStringList lstNames;
};

typedef IOstrelInterface* (*TCreateDatabase)(CRegistry*);
} // namespace HostSide

class TestExports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createDatabaseByPlainName();
    void exportedSymbols_data();
    void exportedSymbols();
};

void TestExports::createDatabaseByPlainName()
{
    QLibrary library(QStringLiteral(OSTREL_LIBRARY_FILE));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    HostSide::TCreateDatabase pCreate =
        reinterpret_cast<HostSide::TCreateDatabase>(library.resolve("CreateDatabase"));
    QVERIFY(pCreate);

    HostSide::CRegistry registry;
    HostSide::IOstrelInterface* pManager = pCreate(&registry);
    QVERIFY(pManager);
    QCOMPARE(registry.lstTypes, QList<int>({ 11, 14, 15, 13, 17 }));
    QCOMPARE(registry.lstNames.first(), QStringLiteral("Трубы"));
    pManager->AddRef();
    pManager->Release();
}

void TestExports::exportedSymbols_data()
{
    QTest::addColumn<QByteArray>("symbol");
    QTest::addColumn<bool>("exported");
    QTest::newRow("CreateDatabase") << QByteArray("CreateDatabase") << true;
    QTest::newRow("CPipeDatabase()") << QByteArray("_ZN18OstrelPipeDatabase13CPipeDatabaseC1Ev") << true;
    QTest::newRow("CPipeDatabase::LoadData") << QByteArray("_ZN18OstrelPipeDatabase13CPipeDatabase8LoadDataEv") << true;
    QTest::newRow("CPipeDatabase::SaveDataToDataBase")
        << QByteArray("_ZNK18OstrelPipeDatabase13CPipeDatabase18SaveDataToDataBaseEv") << true;
    QTest::newRow("CPipe()") << QByteArray("_ZN18OstrelPipeDatabase5CPipeC1Ev") << true;
    QTest::newRow("manager constructor")
        << QByteArray("_ZN20OstrelCommonDatabase28COstrelCommonDatabaseManagerC1EPN16OstrelInterfaces19IOstrelHostRegistryE")
        << false;
    QTest::newRow("manager vtable") << QByteArray("_ZTVN20OstrelCommonDatabase28COstrelCommonDatabaseManagerE") << false;
    QTest::newRow("storage writer")
        << QByteArray("_ZN20OstrelCommonDatabase12CTableWriter6FinishEv") << false;
    QTest::newRow("DIN catalogue: FindDeviceDIN")
        << QByteArray("_ZN23OstrelDeviceDINDatabase18CDeviceDINDatabase13FindDeviceDINERK7QString") << true;
    QTest::newRow("pipe editor") << QByteArray("_ZN18OstrelPipeDatabase19CPipeRedactorDialogC1EP7QWidget") << false;

    // The coolant database and the loop calculation the host uses.
    const QByteArray sLoopArgs =
        "ERKSt3setINS_10TCollectorESt4lessIS2_ESaIS2_EERKiRKNS_14CCoolantParamsERKNS_5TLoopERKdSI_SI_SI_SI_SI_SI_SI_";
    QTest::newRow("CCoolantDatabase()") << QByteArray("_ZN21OstrelCoolantDatabase16CCoolantDatabaseC1Ev") << true;
    QTest::newRow("CCoolantDatabase::LoadData")
        << QByteArray("_ZN21OstrelCoolantDatabase16CCoolantDatabase8LoadDataEv") << true;
    QTest::newRow("CCoolantDatabase::SaveDataToDataBase")
        << QByteArray("_ZNK21OstrelCoolantDatabase16CCoolantDatabase18SaveDataToDataBaseEv") << true;
    QTest::newRow("CCoolantDatabase::DefineCoolantParams")
        << QByteArray("_ZN21OstrelCoolantDatabase16CCoolantDatabase19DefineCoolantParamsERKdRK7QString") << true;
    QTest::newRow("CCoolantDatabase::ShowUserDialog")
        << QByteArray("_ZNK21OstrelCoolantDatabase16CCoolantDatabase14ShowUserDialog") + sLoopArgs << true;
    QTest::newRow("CCoolantDatabase::ReCalculate")
        << QByteArray("_ZNK21OstrelCoolantDatabase16CCoolantDatabase11ReCalculate") + sLoopArgs << true;
    QTest::newRow("CCoolantDatabase::GetUserDialogParams")
        << QByteArray("_ZNK21OstrelCoolantDatabase16CCoolantDatabase19GetUserDialogParamsEv") << true;
    QTest::newRow("CCoolant(name)") << QByteArray("_ZN21OstrelCoolantDatabase8CCoolantC1ERK7QString") << true;
    QTest::newRow("CCoolantParams()") << QByteArray("_ZN21OstrelCoolantDatabase14CCoolantParamsC1Ev") << true;
    QTest::newRow("CLoopsDialog(parent)") << QByteArray("_ZN21OstrelCoolantDatabase12CLoopsDialogC1EP7QWidget") << true;
    QTest::newRow("CLoopsDialog::InitDialog")
        << QByteArray("_ZN21OstrelCoolantDatabase12CLoopsDialog10InitDialog") + sLoopArgs << true;
    QTest::newRow("CLoopsDialog meta-object")
        << QByteArray("_ZN21OstrelCoolantDatabase12CLoopsDialog16staticMetaObjectE") << true;
    QTest::newRow("SaveData of a loop")
        << QByteArray("_ZN21OstrelCoolantDatabase8SaveDataER11QDomElementRKNS_5TLoopE") << true;
    QTest::newRow("LoadData of a loop")
        << QByteArray("_ZN21OstrelCoolantDatabase8LoadDataERK11QDomElementRNS_5TLoopE") << true;
    QTest::newRow("CalculateLoop")
        << QByteArray("_ZN21OstrelCoolantDatabase13CalculateLoopERNS_5TLoopERKNS_11TLoopDesignE") << true;
    QTest::newRow("catalogue lookup helper")
        << QByteArray("_ZN21OstrelCoolantDatabase19DefineCoolantParamsERKSt3setINS_8CCoolantESt4lessIS1_ESaIS1_EERKdRK7QString")
        << false;
}

void TestExports::exportedSymbols()
{
    QFETCH(QByteArray, symbol);
    QFETCH(bool, exported);
    QLibrary library(QStringLiteral(OSTREL_LIBRARY_FILE));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    QCOMPARE(library.resolve(symbol.constData()) != nullptr, exported);
}

QTEST_MAIN(TestExports)
#include "tst_exports.moc"
