// The sample database shipped beside the programs: every table loads
// through its database, with the expected counts and values, and the water
// table agrees with independent handbook values.

#include "Coolants/CoolantDatabase.h"
#include "DevicesDIN/DeviceDINDatabase.h"
#include "Embrasures/EmbrasureDatabase.h"
#include "Materials/MaterialDatabase.h"
#include "Pipes/PipeDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{
const QString g_sWater = QStringLiteral("Вода");

// A copy of the sample (or of another database file) in a temporary
// directory, opened as the default connection, so that the original is
// never written to.
class CSampleCopy
{
public:
    explicit CSampleCopy(const QString& sSource = QStringLiteral(OSTREL_SAMPLE_FILE))
    {
        const QString sPath = m_dir.path() + QStringLiteral("/sample.sqlite");
        m_bCopied = QFile::copy(sSource, sPath)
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

// The data tables of the sample, with embrasures.csv replaced by the given
// text, made into a database by the sample maker in sDir.
struct SMadeSample
{
    int nExitCode = -1;
    QString sErrors;
    QString sFile;
};

SMadeSample MakeSampleWithOpenings(const QString& sDir, const QByteArray& baOpenings)
{
    SMadeSample made;
    const QString sDataDir = sDir + QStringLiteral("/data");
    if (!QDir().mkpath(sDataDir))
        return made;
    const QDir source(QStringLiteral(OSTREL_DATA_DIR));
    for (const QString& sName : source.entryList({ QStringLiteral("*.csv") }, QDir::Files)) {
        if (!QFile::copy(source.filePath(sName), sDataDir + QLatin1Char('/') + sName))
            return made;
    }
    QFile openings(sDataDir + QStringLiteral("/embrasures.csv"));
    if (!openings.remove() || !openings.open(QIODevice::WriteOnly) || openings.write(baOpenings) != baOpenings.size())
        return made;
    openings.close();

    made.sFile = sDir + QStringLiteral("/made.sqlite");
    QProcess maker;
    maker.start(QStringLiteral(OSTREL_MAKE_SAMPLE), { made.sFile, sDataDir });
    if (maker.waitForFinished(60000) && maker.exitStatus() == QProcess::NormalExit)
        made.nExitCode = maker.exitCode();
    made.sErrors = QString::fromUtf8(maker.readAllStandardError());
    return made;
}

// The rows of a table in SortID order, each column as the text stored
// ("NULL" for NULL), so that two states of a table can be compared.
QStringList TableRows(const QString& sTable)
{
    QStringList lstRows;
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY SortID").arg(sTable)))
        return { QStringLiteral("cannot read ") + sTable };
    while (query.next()) {
        QStringList lstColumns;
        for (int i = 0; i < query.record().count(); ++i)
            lstColumns.append(query.value(i).isNull() ? QStringLiteral("NULL")
                                                      : QLatin1Char('"') + query.value(i).toString() + QLatin1Char('"'));
        lstRows.append(lstColumns.join(QLatin1Char('|')));
    }
    return lstRows;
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
    void materialsAgainstTable_data();
    void materialsAgainstTable();
    void openingsStoredAsTheLibraryStoresThem();
    void openingNamePiecesRefused_data();
    void openingNamePiecesRefused();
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
    QCOMPARE(lstTables, QStringList({ QStringLiteral("CONSUMERS"), QStringLiteral("COOLANTS"),
                                      QStringLiteral("DEVICES_DIN"), QStringLiteral("EMBRASURES"),
                                      QStringLiteral("KMS"), QStringLiteral("MATERIALS"),
                                      QStringLiteral("PIPES"), QStringLiteral("TABLE1"),
                                      QStringLiteral("TABLE2"), QStringLiteral("TABLE3"),
                                      QStringLiteral("TABLE5") }));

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
    QCOMPARE(lstCounts, QList<int>({ 7, 9, 6, 4, 11 }));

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
    QVERIFY(pGroup->FindMaterial(QStringLiteral("Газо- и пенобетон, газо- и пеносиликат 1000")));
    QVERIFY(pGroup->FindMaterial(QStringLiteral("Газо- и пенобетон, газо- и пеносиликат 400")));

    // The design table holds three expanded-clay concretes (on expanded-clay,
    // quartz and perlite sand) with different conductivities at the same
    // densities: the bare name cannot say which one a row is.
    for (const CMaterialGroup& group : database.GetMaterialsGroups()) {
        for (const CMaterial& material : group.GetMaterials())
            QVERIFY2(!material.GetName().startsWith(QStringLiteral("Керамзитобетон ")), qPrintable(material.GetName()));
    }
}

// λ for operating conditions Б, typed from the design table (СНиП II-3-79*,
// appendix 3, column λ_Б; the same values in СП 23-101-2004), not from the
// data files.
void TestSample::materialsAgainstTable_data()
{
    QTest::addColumn<QString>("sGroup");
    QTest::addColumn<QString>("sName");
    QTest::addColumn<QString>("sLambdaB");

    QTest::newRow("reinforced concrete") << QStringLiteral("Бетоны и растворы") << QStringLiteral("Железобетон")
                                         << QStringLiteral("2.04");
    QTest::newRow("concrete on gravel") << QStringLiteral("Бетоны и растворы")
                                        << QStringLiteral("Бетон на гравии или щебне из природного камня")
                                        << QStringLiteral("1.86");
    QTest::newRow("clay brick, cement-sand mortar")
        << QStringLiteral("Кладка")
        << QStringLiteral("Кладка из глиняного обыкновенного кирпича на цементно-песчаном растворе")
        << QStringLiteral("0.81");
    QTest::newRow("clay brick, cement-slag mortar")
        << QStringLiteral("Кладка")
        << QStringLiteral("Кладка из глиняного обыкновенного кирпича на цементно-шлаковом растворе")
        << QStringLiteral("0.76");
    QTest::newRow("clay brick, cement-perlite mortar")
        << QStringLiteral("Кладка")
        << QStringLiteral("Кладка из глиняного обыкновенного кирпича на цементно-перлитовом растворе")
        << QStringLiteral("0.70");
    QTest::newRow("silicate brick") << QStringLiteral("Кладка")
                                    << QStringLiteral("Кладка из силикатного кирпича на цементно-песчаном растворе")
                                    << QStringLiteral("0.87");
}

void TestSample::materialsAgainstTable()
{
    QFETCH(QString, sGroup);
    QFETCH(QString, sName);
    QFETCH(QString, sLambdaB);

    using namespace OstrelMaterialDatabase;
    CMaterialDatabase database;
    database.LoadData();
    const CMaterialGroup* pGroup = database.FindMaterialGroup(sGroup);
    QVERIFY(pGroup);
    // The loaded name is the table's name followed by the density.
    QList<const CMaterial*> lstFound;
    for (const CMaterial& material : pGroup->GetMaterials()) {
        if (material.GetName() == sName + QLatin1Char(' ') + material.GetD())
            lstFound.append(&material);
    }
    QCOMPARE(int(lstFound.size()), 1);
    QCOMPARE(lstFound.first()->GetL(), sLambdaB);
}

// The openings table made from a CSV file holds exactly what the opening
// database writes: it loads under the names built from the three pieces,
// and a save by the library leaves every row as it was.
void TestSample::openingsStoredAsTheLibraryStoresThem()
{
    m_pSample.reset();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const SMadeSample made = MakeSampleWithOpenings(dir.path(), QByteArrayLiteral(
        "Typ_perekr,Typ,Material_perepleta,Steklo,D_vozduh1,D_vozduh2,D_vozduh3,K_visoty,K_teploperedachi\n"
        "Окна,,,,,,,,\n"
        ",Окно,Дерево,Двойное,1.5,2.5,3.5,0.02,2.5\n"
        ",Окно,,,,,,,\n"
        "Двери,,,,,,,,\n"
        ",\"Дверь, наружная\",Металл,,,,,,4.65\n"));
    QVERIFY2(made.nExitCode == 0, qPrintable(made.sErrors));
    m_pSample.reset(new CSampleCopy(made.sFile));
    QVERIFY(m_pSample->Ready());

    const QStringList lstStored = TableRows(QStringLiteral("EMBRASURES"));
    QCOMPARE(lstStored, QStringList({
        QStringLiteral("\"1\"|\"Окна\"|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"),
        QStringLiteral("\"2\"|NULL|\"Окно\"|\" Дерево\"|\" Двойное\"|\"1.5\"|\"2.5\"|\"3.5\"|\"0.02\"|\"2.5\""),
        QStringLiteral("\"3\"|NULL|\"Окно\"|\" \"|\" \"|\"\"|\"\"|\"\"|\"\"|\"\""),
        QStringLiteral("\"4\"|\"Двери\"|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"),
        QStringLiteral("\"5\"|NULL|\"Дверь, наружная\"|\" Металл\"|\" \"|\"\"|\"\"|\"\"|\"\"|\"4.65\""),
    }));

    using namespace OstrelEmbrasureDatabase;
    CEmbrasureDatabase database;
    database.LoadData();
    QCOMPARE(int(database.GetEmbrasuresGroups().size()), 2);
    const CEmbrasureGroup* pWindows = database.FindEmbrasureGroup(QStringLiteral("Окна"));
    QVERIFY(pWindows);
    QCOMPARE(int(pWindows->GetEmbrasures().size()), 2);
    const CEmbrasure* pWindow = pWindows->FindEmbrasure(QStringLiteral("Окно: Дерево: Двойное"));
    QVERIFY(pWindow);
    QCOMPARE(pWindow->GetDAir1(), QStringLiteral("1.5"));
    QCOMPARE(pWindow->GetDAir2(), QStringLiteral("2.5"));
    QCOMPARE(pWindow->GetDAir3(), QStringLiteral("3.5"));
    QCOMPARE(pWindow->GetKHeight(), QStringLiteral("0.02"));
    QCOMPARE(pWindow->GetHeatTransfer(), QStringLiteral("2.5"));
    QVERIFY(pWindows->FindEmbrasure(QStringLiteral("Окно: : ")));
    const CEmbrasureGroup* pDoors = database.FindEmbrasureGroup(QStringLiteral("Двери"));
    QVERIFY(pDoors);
    const CEmbrasure* pDoor = pDoors->FindEmbrasure(QStringLiteral("Дверь, наружная: Металл: "));
    QVERIFY(pDoor);
    QCOMPARE(pDoor->GetHeatTransfer(), QStringLiteral("4.65"));
    QCOMPARE(pDoor->GetDAir1(), QString());

    QVERIFY(database.SaveDataToDataBase());
    QCOMPARE(TableRows(QStringLiteral("EMBRASURES")), lstStored);
}

// A piece the opening's name could not hold stops the build at its line.
void TestSample::openingNamePiecesRefused_data()
{
    QTest::addColumn<QByteArray>("baRow");

    QTest::newRow("colon in the type") << QByteArrayLiteral(",Окно: двойное,Дерево,,,,,,2.5");
    QTest::newRow("colon in the material") << QByteArrayLiteral(",Окно,Дерево: сосна,,,,,,2.5");
    QTest::newRow("colon in the glazing") << QByteArrayLiteral(",Окно,Дерево,Двойное: 4-16-4,,,,,2.5");
    QTest::newRow("blank before the material") << QByteArrayLiteral(",Окно, Дерево,,,,,,2.5");
    QTest::newRow("blank after the type") << QByteArrayLiteral(",Окно ,Дерево,,,,,,2.5");
    QTest::newRow("no type") << QByteArrayLiteral(",,Дерево,Двойное,,,,,2.5");
    QTest::newRow("text for a number") << QByteArrayLiteral(",Окно,Дерево,Двойное,,,,,\"2,5\"");
}

void TestSample::openingNamePiecesRefused()
{
    QFETCH(QByteArray, baRow);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const SMadeSample made = MakeSampleWithOpenings(dir.path(),
        QByteArrayLiteral("Typ_perekr,Typ,Material_perepleta,Steklo,D_vozduh1,D_vozduh2,D_vozduh3,K_visoty,"
                          "K_teploperedachi\nОкна,,,,,,,,\n") + baRow + '\n');
    QCOMPARE(made.nExitCode, 1);
    QVERIFY2(made.sErrors.contains(QStringLiteral("embrasures.csv:3")), qPrintable(made.sErrors));
    QVERIFY(!QFileInfo::exists(made.sFile));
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
