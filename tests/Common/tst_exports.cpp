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
    QVERIFY(!registry.lstTypes.isEmpty());
    QCOMPARE(registry.lstTypes.first(), 11);   // pipes come first for now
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
