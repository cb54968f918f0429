// The sample database shipped beside the programs: every table loads
// through its database, with the expected counts and values, and the water
// table agrees with independent handbook values.

#include "Coolants/CoolantDatabase.h"
#include "DevicesDIN/DeviceDINDatabase.h"
#include "Materials/MaterialDatabase.h"
#include "Pipes/PipeDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{
const QString g_sWater = QStringLiteral("Вода");

// A copy of the sample in a temporary directory, opened as the default
// connection, so that the shipped file is never written to.
class CSampleCopy
{
public:
    CSampleCopy()
    {
        const QString sPath = m_dir.path() + QStringLiteral("/sample.sqlite");
        m_bCopied = QFile::copy(QStringLiteral(OSTREL_SAMPLE_FILE), sPath)
            && QFile::setPermissions(sPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QLatin1String(QSqlDatabase::defaultConnection));
        db.setDatabaseName(sPath);
        m_bOpen = m_bCopied && db.open();
    }
    ~CSampleCopy()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }
    bool Ready() const { return m_bOpen; }

private:
    QTemporaryDir m_dir;
    bool m_bCopied = false;
    bool m_bOpen = false;
};

double Number(const QString& sText)
{
    bool bOk = false;
    const double dValue = sText.toDouble(&bOk);
    return bOk ? dValue : qQNaN();
}
} // namespace

class TestSample : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void tablesInStoredFormat();
    void pipes();
    void waterTable();
    void waterAgainstHandbook_data();
    void waterAgainstHandbook();
    void waterBetweenWholeDegrees();
    void materials();
    void devices();

private:
    std::unique_ptr<CSampleCopy> m_pSample;
};

void TestSample::initTestCase()
{
    QVERIFY2(QFileInfo(QStringLiteral(OSTREL_SAMPLE_FILE)).isFile(), OSTREL_SAMPLE_FILE);
}

void TestSample::init()
{
    m_pSample.reset(new CSampleCopy());
    QVERIFY(m_pSample->Ready());
}

void TestSample::cleanup()
{
    m_pSample.reset();
}

// The tables as the databases write them: SortID first, varchar columns,
// group rows with only the group column, item rows without it. The climate
// tables (TABLE1 … TABLE5) have no SortID; tst_sample_climate checks them.
void TestSample::tablesInStoredFormat()
{
    QSqlQuery query;
    QVERIFY(query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name")));
    QStringList lstTables;
    while (query.next()) {
        lstTables.append(query.value(0).toString());
        if (query.value(0).toString().startsWith(QStringLiteral("TABLE")))
            continue;
        QVERIFY2(query.value(1).toString().contains(QStringLiteral("(SortID integer PRIMARY KEY, ")),
                 qPrintable(query.value(1).toString()));
    }
    QCOMPARE(lstTables, QStringList({ QStringLiteral("COOLANTS"), QStringLiteral("DEVICES_DIN"),
                                      QStringLiteral("MATERIALS"), QStringLiteral("PIPES"),
                                      QStringLiteral("TABLE1"), QStringLiteral("TABLE2"),
                                      QStringLiteral("TABLE3"), QStringLiteral("TABLE5") }));

    QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM COOLANTS WHERE Name IS NOT NULL "
                                      "AND (T IS NOT NULL OR C IS NOT NULL OR RO IS NOT NULL OR VZK IS NOT NULL)")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM MATERIALS WHERE MaterialGroup IS NOT NULL "
                                      "AND (MaterialName IS NOT NULL OR K1 IS NOT NULL OR K2 IS NOT NULL)")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM MATERIALS WHERE MaterialGroup IS NULL AND MaterialName IS NULL")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    // SortID numbered 1, 2, 3 … in the order written.
    QVERIFY(query.exec(QStringLiteral("SELECT MIN(SortID), MAX(SortID), COUNT(*) FROM COOLANTS")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 1);
    QCOMPARE(query.value(1).toInt(), query.value(2).toInt());
}

void TestSample::pipes()
{
    OstrelPipeDatabase::CPipeDatabase database;
    database.LoadData();
    QCOMPARE(int(database.GetPipes().size()), 17);

    const OstrelPipeDatabase::CPipe* pPipe = database.FindPipe(QStringLiteral("Сталь ВГП обыкновенная Ду20"));
    QVERIFY(pPipe);
    QCOMPARE(pPipe->GetDOutside(), QStringLiteral("26.8"));
    QCOMPARE(pPipe->GetDInside(), QStringLiteral("21.2"));
    QCOMPARE(pPipe->GetRoughness(), QStringLiteral("0.2"));
    QCOMPARE(pPipe->GetLamda(), QStringLiteral("58"));

    // Every pipe: a wall of positive thickness; roughness, where given, a number.
    for (const OstrelPipeDatabase::CPipe& pipe : database.GetPipes()) {
        const double dOutside = Number(pipe.GetDOutside());
        const double dInside = Number(pipe.GetDInside());
        QVERIFY2(dInside > 0.0 && dInside < dOutside, qPrintable(pipe.GetName()));
        QVERIFY2(Number(pipe.GetLamda()) > 0.0, qPrintable(pipe.GetName()));
        QVERIFY2(pipe.GetRoughness().isEmpty() || Number(pipe.GetRoughness()) > 0.0, qPrintable(pipe.GetName()));
    }
}

// Water at every whole degree from 0 to 130 °C, values in the units the
// loop calculation expects.
void TestSample::waterTable()
{
    OstrelCoolantDatabase::CCoolantDatabase database;
    database.LoadData();
    QCOMPARE(int(database.GetCoolants().size()), 1);
    const OstrelCoolantDatabase::CCoolant* pWater = database.FindCoolant(g_sWater);
    QVERIFY(pWater);
    const OstrelCoolantDatabase::TCoolantParams& setParams = pWater->GetCoolantParams();
    QCOMPARE(int(setParams.size()), 131);
    QCOMPARE(pWater->GetMinTemp(), 0);
    QCOMPARE(pWater->GetMaxTemp(), 130);

    int nExpected = 0;
    double dLastViscosity = 1e9;
    for (const OstrelCoolantDatabase::CCoolantParams& params : setParams) {
        QCOMPARE(params.GetTemp(), nExpected++);
        QVERIFY(params.GetC() > 4170.0 && params.GetC() < 4270.0);
        QVERIFY(params.GetRo() > 930.0 && params.GetRo() < 1000.1);
        // Viscosity falls with every degree; density above 4 °C too.
        QVERIFY2(params.GetViscosity() < dLastViscosity, qPrintable(QString::number(params.GetTemp())));
        dLastViscosity = params.GetViscosity();
    }
}

// Handbook values at atmospheric pressure (density, kinematic viscosity,
// heat capacity); at 0.3 MPa water is denser by about 0.1 kg/m³.
void TestSample::waterAgainstHandbook_data()
{
    QTest::addColumn<int>("nTemp");
    QTest::addColumn<double>("dC");
    QTest::addColumn<double>("dRo");
    QTest::addColumn<double>("dViscosity");

    QTest::newRow("0 °C") << 0 << 4219.9 << 999.84 << 1.792;
    QTest::newRow("20 °C") << 20 << 4184.1 << 998.21 << 1.004;
    QTest::newRow("50 °C") << 50 << 4180.6 << 988.03 << 0.553;
    QTest::newRow("80 °C") << 80 << 4196.5 << 971.79 << 0.365;
    QTest::newRow("100 °C") << 100 << 4215.7 << 958.35 << 0.294;
}

void TestSample::waterAgainstHandbook()
{
    QFETCH(int, nTemp);
    QFETCH(double, dC);
    QFETCH(double, dRo);
    QFETCH(double, dViscosity);

    OstrelCoolantDatabase::CCoolantDatabase database;
    database.LoadData();
    const OstrelCoolantDatabase::CCoolant* pWater = database.FindCoolant(g_sWater);
    QVERIFY(pWater);
    const OstrelCoolantDatabase::CCoolantParams* pParams = pWater->FindCoolantParams(nTemp);
    QVERIFY(pParams);
    QVERIFY2(qAbs(pParams->GetRo() - dRo) < 0.15, qPrintable(QString::number(pParams->GetRo(), 'f', 3)));
    QVERIFY2(qAbs(pParams->GetViscosity() - dViscosity) < 0.002,
             qPrintable(QString::number(pParams->GetViscosity(), 'f', 5)));
    QVERIFY2(qAbs(pParams->GetC() - dC) < 3.0, qPrintable(QString::number(pParams->GetC(), 'f', 1)));
}

// The host asks for water at any temperature: between two whole degrees
// the properties lie on the straight line between the two stored rows.
void TestSample::waterBetweenWholeDegrees()
{
    OstrelCoolantDatabase::CCoolantDatabase database;
    database.LoadData();
    const OstrelCoolantDatabase::CCoolant* pWater = database.FindCoolant(g_sWater);
    QVERIFY(pWater);
    const OstrelCoolantDatabase::CCoolantParams* pAt20 = pWater->FindCoolantParams(20);
    const OstrelCoolantDatabase::CCoolantParams* pAt21 = pWater->FindCoolantParams(21);
    QVERIFY(pAt20 && pAt21);

    const OstrelCoolantDatabase::CCoolantParams result = database.DefineCoolantParams(20.5, g_sWater);
    QCOMPARE(result.GetTemp(), 20);
    const struct { const char* pszName; double dValue, dAt20, dAt21; } values[] = {
        { "C", result.GetC(), pAt20->GetC(), pAt21->GetC() },
        { "RO", result.GetRo(), pAt20->GetRo(), pAt21->GetRo() },
        { "VZK", result.GetViscosity(), pAt20->GetViscosity(), pAt21->GetViscosity() },
    };
    for (const auto& value : values) {
        QVERIFY2(value.dValue > qMin(value.dAt20, value.dAt21) && value.dValue < qMax(value.dAt20, value.dAt21),
                 value.pszName);
        QVERIFY2(qAbs(value.dValue - (value.dAt20 + value.dAt21) / 2.0) < 1e-9, value.pszName);
    }
    QVERIFY(qAbs(result.GetRo() - 998.19) < 0.15);
}

void TestSample::materials()
{
    using namespace OstrelMaterialDatabase;
    CMaterialDatabase database;
    database.LoadData();
    QStringList lstGroups;
    QList<int> lstCounts;
    for (const CMaterialGroup& group : database.GetMaterialsGroups()) {
        lstGroups.append(group.GetName());
        lstCounts.append(int(group.GetMaterials().size()));
        for (const CMaterial& material : group.GetMaterials()) {
            // Loading appends the density to the stored name.
            QVERIFY2(material.GetName().endsWith(QLatin1Char(' ') + material.GetD()), qPrintable(material.GetName()));
            QVERIFY2(Number(material.GetD()) > 0.0, qPrintable(material.GetName()));
            QVERIFY2(Number(material.GetL()) > 0.0 && Number(material.GetL()) < 5.0, qPrintable(material.GetName()));
        }
    }
    QCOMPARE(lstGroups, QStringList({ QStringLiteral("Кладка"), QStringLiteral("Бетоны и растворы"),
                                      QStringLiteral("Теплоизоляция"), QStringLiteral("Дерево"),
                                      QStringLiteral("Плиты и листы") }));
    QCOMPARE(lstCounts, QList<int>({ 9, 15, 6, 4, 12 }));

    const CMaterialGroup* pGroup = database.FindMaterialGroup(QStringLiteral("Кладка"));
    QVERIFY(pGroup);
    const CMaterial* pBrick = pGroup->FindMaterial(
        QStringLiteral("Кладка из глиняного обыкновенного кирпича на цементно-песчаном растворе 1800"));
    QVERIFY(pBrick);
    QCOMPARE(pBrick->GetD(), QStringLiteral("1800"));
    QCOMPARE(pBrick->GetL(), QStringLiteral("0.81"));

    // The same material at several densities: one entry per density.
    pGroup = database.FindMaterialGroup(QStringLiteral("Бетоны и растворы"));
    QVERIFY(pGroup);
    const CMaterial* pConcrete = pGroup->FindMaterial(QStringLiteral("Керамзитобетон 1200"));
    QVERIFY(pConcrete);
    QCOMPARE(pConcrete->GetL(), QStringLiteral("0.44"));
}

void TestSample::devices()
{
    OstrelDeviceDINDatabase::CDeviceDINDatabase database;
    database.LoadData();
    QCOMPARE(int(database.GetDeviceDINs().size()), 18);

    const OstrelDeviceDINDatabase::CDeviceDIN* pDevice =
        database.FindDeviceDIN(QStringLiteral("Смеситель для умывальника DN15"));
    QVERIFY(pDevice);
    QCOMPARE(pDevice->GetPressure(), QStringLiteral("100000"));
    QCOMPARE(pDevice->GetExpenditureCold(), QStringLiteral("0.07"));
    QCOMPARE(pDevice->GetExpenditureHot(), QStringLiteral("0.07"));

    // A device on cold water only leaves the hot flow empty.
    pDevice = database.FindDeviceDIN(QStringLiteral("Смывной бачок унитаза DN15"));
    QVERIFY(pDevice);
    QCOMPARE(pDevice->GetExpenditureCold(), QStringLiteral("0.13"));
    QCOMPARE(pDevice->GetExpenditureHot(), QString());

    for (const OstrelDeviceDINDatabase::CDeviceDIN& device : database.GetDeviceDINs()) {
        QVERIFY2(Number(device.GetPressure()) > 0.0, qPrintable(device.GetName()));
        QVERIFY2(Number(device.GetExpenditureCold()) > 0.0, qPrintable(device.GetName()));
        QVERIFY2(device.GetExpenditureHot().isEmpty() || Number(device.GetExpenditureHot()) > 0.0,
                 qPrintable(device.GetName()));
    }
}

QTEST_MAIN(TestSample)
#include "tst_sample.moc"
