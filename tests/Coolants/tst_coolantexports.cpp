// What the host program reaches of the coolant database in the built shared
// library: the classes it uses are exported, the helpers behind them are not.

#include <QCoreApplication>
#include <QLibrary>
#include <QtTest>

class TestCoolantExports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void symbols_data();
    void symbols();

private:
    QString m_sLibrary;
};

void TestCoolantExports::initTestCase()
{
    // The tests are built in tests/<name>/, the library in bin/.
    m_sLibrary = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin/libOstrelDatabase.so");
    QVERIFY2(QFile::exists(m_sLibrary), qPrintable(m_sLibrary));
}

void TestCoolantExports::symbols_data()
{
    QTest::addColumn<QByteArray>("symbol");
    QTest::addColumn<bool>("exported");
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

void TestCoolantExports::symbols()
{
    QFETCH(QByteArray, symbol);
    QFETCH(bool, exported);
    QLibrary library(m_sLibrary);
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    QCOMPARE(library.resolve(symbol.constData()) != nullptr, exported);
}

QTEST_GUILESS_MAIN(TestCoolantExports)
#include "tst_coolantexports.moc"
