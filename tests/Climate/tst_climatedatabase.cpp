#include "Climate/ClimateDatabase.h"
#include "Climate/ClimateStorage.h"
#include "ClimateTestData.h"
#include "Common/TableStorage.h"
#include "TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace OstrelClimateDatabase;
using namespace ClimateTestData;

namespace
{
const QStringList kColdColumns = {
    QStringLiteral("Name"), QStringLiteral("MostColdDay_Supply98"), QStringLiteral("MostColdDay_Supply92"),
    QStringLiteral("MostCold5Days_Supply98"), QStringLiteral("MostCold5Days_Supply92"), QStringLiteral("Supply94"),
    QStringLiteral("AbsoluteCold"), QStringLiteral("AverageDayTempAmplitude"),
    QStringLiteral("AverageTempPairs_LessEqual0_uiDuration"), QStringLiteral("AverageTempPairs_LessEqual0_AverageTemp"),
    QStringLiteral("AverageTempPairs_LessEqual8_uiDuration"), QStringLiteral("AverageTempPairs_LessEqual8_AverageTemp"),
    QStringLiteral("AverageTempPairs_LessEqual10_uiDuration"),
    QStringLiteral("AverageTempPairs_LessEqual10_AverageTemp"), QStringLiteral("AverageMostColdMonthHumidity"),
    QStringLiteral("AverageMostColdMonthHumidity15"), QStringLiteral("Precipitations"),
    QStringLiteral("WindDirection"), QStringLiteral("MaxAverageWindSpeed"), QStringLiteral("AverageWindSpeed8"),
    QStringLiteral("SnowFallTemperature"), QStringLiteral("SnowFallIntensity"), QStringLiteral("SnowMoveIntensity") };
const QStringList kWarmColumns = {
    QStringLiteral("Name"), QStringLiteral("Pressure"), QStringLiteral("Temp95"), QStringLiteral("Temp99"),
    QStringLiteral("MaxAverageTemp"), QStringLiteral("AbsoluteMaxTemp"), QStringLiteral("AverageDayTempAmplitude"),
    QStringLiteral("AverageMostWarmMonthHumidity"), QStringLiteral("AverageMostWarmMonthHumidity15"),
    QStringLiteral("Precipitations"), QStringLiteral("PrecipitationsMax"), QStringLiteral("Direction"),
    QStringLiteral("MinAverageWindSpeed") };
const QStringList kMonthColumns = {
    QStringLiteral("Name"), QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
    QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
    QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec"), QStringLiteral("Year") };

// Rows in the order SQLite keeps them (the tables have no SortID).
QList<QStringList> TableRows(const CTestDatabase& file, const QString& sTable, const QStringList& lstColumns)
{
    QList<QStringList> rows;
    for (const QVariantList& row : file.Rows(sTable, lstColumns, QStringLiteral("rowid"))) {
        QStringList texts;
        for (const QVariant& value : row)
            texts.append(value.toString());
        rows.append(texts);
    }
    return rows;
}

QStringList Header(const QString& sName, int nColumns)
{
    QStringList row(sName);
    for (int i = 1; i < nColumns; ++i)
        row.append(QString());
    return row;
}

QStringList Repeat(const QString& sText, int n)
{
    QStringList lst;
    for (int i = 0; i < n; ++i)
        lst.append(sText);
    return lst;
}

// Rows another program might have written: every table with its own
// columns, all text.
void CreateTables(const CTestDatabase& file)
{
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE TABLE1 (%1)").arg(kColdColumns.join(QStringLiteral(" varchar(60), ")) + QStringLiteral(" varchar(60)"))));
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE TABLE2 (%1)").arg(kWarmColumns.join(QStringLiteral(" varchar(60), ")) + QStringLiteral(" varchar(60)"))));
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE TABLE3 (%1)").arg(kMonthColumns.join(QStringLiteral(" varchar(60), ")) + QStringLiteral(" varchar(60)"))));
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE TABLE5 (%1)").arg(kMonthColumns.join(QStringLiteral(" varchar(60), ")) + QStringLiteral(" varchar(60)"))));
}

// Inserts a row; missing values are empty texts.
void Insert(const CTestDatabase& file, const QString& sTable, int nColumns, const QStringList& lstValues)
{
    QStringList lstQuoted;
    for (int i = 0; i < nColumns; ++i) {
        QString sValue = lstValues.value(i);
        lstQuoted.append(QLatin1Char('\'') + sValue.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''));
    }
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO %1 VALUES(%2)").arg(sTable, lstQuoted.join(QStringLiteral(", ")))));
}

void InsertAll(const CTestDatabase& file, const QStringList& lstRow)
{
    Insert(file, QStringLiteral("TABLE1"), kColdColumns.size(), lstRow);
    Insert(file, QStringLiteral("TABLE2"), kWarmColumns.size(), lstRow);
    Insert(file, QStringLiteral("TABLE3"), kMonthColumns.size(), lstRow);
    Insert(file, QStringLiteral("TABLE5"), kMonthColumns.size(), lstRow);
}

TCountries SampleCountries()
{
    CRegion omsk(QStringLiteral("Омская область"));
    omsk.InsertSettlement(SampleSettlement(QStringLiteral("Омск")));
    omsk.InsertSettlement(CSettlement(QStringLiteral("Тара")));
    CRegion empty(QStringLiteral("Пустая область"));
    CCountry russia(QStringLiteral("РОССИЯ"));
    russia.InsertRegion(omsk);
    russia.InsertRegion(empty);
    CCountry kazakhstan(QStringLiteral("КАЗАХСТАН"));
    CRegion almaty(QStringLiteral("Алматинская обл."));
    almaty.InsertSettlement(CSettlement(QStringLiteral("Алматы")));
    kazakhstan.InsertRegion(almaty);
    return { russia, CCountry(QStringLiteral("БЕЛАРУСЬ")), kazakhstan };
}

bool Write(const TCountries& vCountries, QString* pError = nullptr)
{
    return WriteClimateTables(vCountries, QStringLiteral("TABLE1"), QStringLiteral("TABLE2"),
                              QStringLiteral("TABLE3"), QStringLiteral("TABLE5"), pError);
}

struct SRow
{
    QString sName;
    QString sValues;
    unsigned int uiTable;
};
} // namespace

Q_DECLARE_METATYPE(QList<SRow>)

class TestClimateDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void identity();
    void recordsCompareByName();
    void containersFindInsertDelete();
    void windDirections_data();
    void windDirections();
    void durations_data();
    void durations();
    void fillCountryContainer_data();
    void fillCountryContainer();
    void fillCopiesOnlyThisTablesSet();
    void fillStateBelongsToOneTable();
    void loadFixture();
    void loadStartsEveryTableWithoutCountry();
    void loadReplacesMemory();
    void saveWritesColumnsByName_data();
    void saveWritesColumnsByName();
    void missingTablesLoadEmpty();
    void saveWritesExactRows();
    void saveEmptiesTablesAndCreatesMissingOnes();
    void roundTripKeepsSixDigits();
    void failedSaveChangesNoTable();
    void regionWithoutLowerCaseComesBackAsCountry();
};

void TestClimateDatabase::identity()
{
    CClimateDatabase db;
    QCOMPARE(db.GetType(), 10);
    QCOMPARE(db.GetName(), QStringLiteral("Климатология"));
    QVERIFY(db.GetCountries().empty());
    QVERIFY(db.Viewer());
}

void TestClimateDatabase::recordsCompareByName()
{
    CSettlement a = SampleSettlement(QStringLiteral("А"));
    const CSettlement a2(QStringLiteral("А"));
    const CSettlement b(QStringLiteral("Б"));
    QVERIFY(a == a2 && !(a != a2));
    QVERIFY(a != b && a < b && b > a);
    QVERIFY(CRegion(QStringLiteral("Z")) < CRegion(QStringLiteral("a")));   // code units, case-sensitive
    QVERIFY(CRegion(QStringLiteral("x")) == CRegion(QStringLiteral("x")));
    QVERIFY(CCountry(QStringLiteral("A")) != CCountry(QStringLiteral("a")));
    QVERIFY(CCountry(QStringLiteral("B")) > CCountry(QStringLiteral("A")));

    // A new settlement is all zeros; copies and moves keep every value.
    const CSettlement fresh(QStringLiteral("Новый"));
    QVERIFY(SameValues(fresh.GetColdSeasonParams(), TColdSeasonParams()));
    QCOMPARE(fresh.GetColdSeasonParams().WindDirection, 0u);
    QCOMPARE(fresh.GetWarmSeasonParams().Pressure, 0.0);
    QVERIFY(CSettlement().GetName().isEmpty());
    const CSettlement copy(a);
    QVERIFY(SameValues(copy.GetWarmSeasonParams(), SampleWarmSeason()));
    const CSettlement moved(std::move(a));
    QVERIFY(SameValues(moved.GetAverageMonthYearPartialPressure(), SamplePressure()));
    QVERIFY(SameValues(moved.GetAverageMonthYearTemperature(), SampleTemperature()));
    QVERIFY(SameValues(moved.GetColdSeasonParams(), SampleColdSeason()));
}

void TestClimateDatabase::containersFindInsertDelete()
{
    CClimateDatabase db;
    db.InsertCountry(CCountry(QStringLiteral("A")));
    CCountry second(QStringLiteral("B"));
    second.InsertRegion(CRegion(QStringLiteral("r1")));
    db.InsertCountry(second);
    db.InsertCountry(CCountry(QStringLiteral("A")));   // no duplicate check
    QCOMPARE(Dump(db.GetCountries()), QStringList({ "A", "B", "B/r1", "A" }));
    QCOMPARE(db.FindCountry(QStringLiteral("A")), &db.GetCountries()[0]);
    QVERIFY(!db.FindCountry(QStringLiteral("a")));
    db.DeleteCountry(CCountry(QStringLiteral("A")));
    QCOMPARE(Dump(db.GetCountries()), QStringList({ "B", "B/r1", "A" }));
    db.DeleteCountry(CCountry(QStringLiteral("нет")));
    QCOMPARE(db.GetCountries().size(), size_t(2));

    CRegion region(QStringLiteral("r"));
    region.InsertSettlement(CSettlement(QStringLiteral("s1")));
    region.InsertSettlement(CSettlement(QStringLiteral("s2")));
    region.InsertSettlement(CSettlement(QStringLiteral("s1")));
    QCOMPARE(region.FindSettlement(QStringLiteral("s1")), &region.GetSettlements()[0]);
    region.DeleteSettlement(CSettlement(QStringLiteral("s1")));
    QCOMPARE(region.GetSettlements()[0].GetName(), QStringLiteral("s2"));
    QCOMPARE(region.GetSettlements()[1].GetName(), QStringLiteral("s1"));
    const CRegion& constRegion = region;
    QVERIFY(!constRegion.FindSettlement(QStringLiteral("s3")));

    CCountry country(QStringLiteral("C"));
    country.SetRegions({ CRegion(QStringLiteral("x")), region });
    QCOMPARE(country.FindRegion(QStringLiteral("r"))->GetSettlements().size(), size_t(2));
    country.DeleteRegion(CRegion(QStringLiteral("x")));
    QCOMPARE(country.GetRegions().size(), size_t(1));
    region.SetSettlements(TSettlements());
    QVERIFY(region.GetSettlements().empty());
}

void TestClimateDatabase::windDirections_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned int>("code");
    QTest::addColumn<QString>("shown");
    const QStringList texts = { "С", "СВ", "В", "ЮВ", "Ю", "ЮЗ", "З", "СЗ" };
    for (int i = 0; i < texts.size(); ++i)
        QTest::newRow(qPrintable(texts[i])) << texts[i] << unsigned(i + 1) << texts[i];
    QTest::newRow("empty") << QString() << 0u << QString();
    QTest::newRow("lower case") << QStringLiteral("с") << 0u << QString();
    QTest::newRow("latin C") << QStringLiteral("C") << 0u << QString();
    QTest::newRow("blank around") << QStringLiteral(" С") << 0u << QString();
    QTest::newRow("word") << QStringLiteral("север") << 0u << QString();
}

void TestClimateDatabase::windDirections()
{
    QFETCH(QString, text);
    QFETCH(unsigned int, code);
    QFETCH(QString, shown);
    QCOMPARE(WindDirectionFromText(text), code);
    QCOMPARE(WindDirectionToText(code), shown);
    QVERIFY(WindDirectionToText(9).isEmpty());
    QVERIFY(WindDirectionToText(0xFFFFFFFFu).isEmpty());
}

void TestClimateDatabase::durations_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<unsigned int>("days");
    QTest::newRow("whole") << 31.0 << 31u;
    QTest::newRow("fraction cut") << 12.7 << 12u;
    QTest::newRow("negative is 0") << -3.5 << 0u;
    QTest::newRow("small negative") << -0.5 << 0u;
    QTest::newRow("huge") << 1e20 << 4294967295u;
    QTest::newRow("not a number") << std::nan("") << 0u;
}

void TestClimateDatabase::durations()
{
    QFETCH(double, value);
    QFETCH(unsigned int, days);
    QCOMPARE(DurationFromNumber(value), days);
}

void TestClimateDatabase::fillCountryContainer_data()
{
    QTest::addColumn<QList<SRow>>("rows");
    QTest::addColumn<QStringList>("tree");
    const QString v = QStringLiteral("1");
    QTest::newRow("country, region, settlement")
        << QList<SRow>{ { "РОССИЯ", "", 1 }, { "Омская область", "", 1 }, { "Омск", v, 1 } }
        << QStringList{ "РОССИЯ", "РОССИЯ/Омская область", "РОССИЯ/Омская область/Омск" };
    QTest::newRow("settlement before any region")
        << QList<SRow>{ { "РОССИЯ", "", 1 }, { "Омск", v, 1 }, { "Тара", v, 1 }, { "Регион", "", 1 },
                        { "Исилькуль", v, 1 } }
        << QStringList{ "РОССИЯ", "РОССИЯ/Неизвестный регион", "РОССИЯ/Неизвестный регион/Омск",
                        "РОССИЯ/Неизвестный регион/Тара", "РОССИЯ/Регион", "РОССИЯ/Регион/Исилькуль" };
    QTest::newRow("unknown region joined again")
        << QList<SRow>{ { "A", "", 1 }, { "s1", v, 1 }, { "B", "", 1 }, { "A", "", 1 }, { "s2", v, 1 } }
        << QStringList{ "A", "A/Неизвестный регион", "A/Неизвестный регион/s1", "A/Неизвестный регион/s2", "B" };
    QTest::newRow("settlement before any country dropped")
        << QList<SRow>{ { "Омск", v, 1 }, { "Регион", "", 1 }, { "Тара", v, 1 }, { "РОССИЯ", "", 1 } }
        << QStringList{ "РОССИЯ" };
    QTest::newRow("country with lower case is a region")
        << QList<SRow>{ { "РОССИЯ", "", 1 }, { "Беларусь", "", 1 }, { "Минск", v, 1 } }
        << QStringList{ "РОССИЯ", "РОССИЯ/Беларусь", "РОССИЯ/Беларусь/Минск" };
    QTest::newRow("capitals-only region is a country")
        << QList<SRow>{ { "РОССИЯ", "", 1 }, { "ХМАО", "", 1 }, { "Сургут", v, 1 } }
        << QStringList{ "РОССИЯ", "ХМАО", "ХМАО/Неизвестный регион", "ХМАО/Неизвестный регион/Сургут" };
    QTest::newRow("digits only name is a country")
        << QList<SRow>{ { "123", "", 1 } } << QStringList{ "123" };
    QTest::newRow("empty name with no values is a settlement")
        << QList<SRow>{ { "A", "", 1 }, { "", "", 1 } }
        << QStringList{ "A", "A/Неизвестный регион", "A/Неизвестный регион/" };
    QTest::newRow("repeated names merge")
        << QList<SRow>{ { "A", "", 1 }, { "r", "", 1 }, { "s", v, 1 }, { "A", "", 1 }, { "r", "", 1 },
                        { "s", v, 1 } }
        << QStringList{ "A", "A/r", "A/r/s" };
    QTest::newRow("other table number still files the settlement")
        << QList<SRow>{ { "A", "", 4 }, { "r", "", 4 }, { "s", v, 4 } } << QStringList{ "A", "A/r", "A/r/s" };
}

void TestClimateDatabase::fillCountryContainer()
{
    QFETCH(QList<SRow>, rows);
    QFETCH(QStringList, tree);
    CClimateDatabase db;
    for (const SRow& row : rows)
        db.FillCountryContainer(row.sName, row.sValues, row.uiTable, SampleColdSeason(), SampleWarmSeason(),
                                SampleTemperature(), SamplePressure());
    QCOMPARE(Dump(db.GetCountries()), tree);
}

void TestClimateDatabase::fillCopiesOnlyThisTablesSet()
{
    CClimateDatabase db;
    const TColdSeasonParams cold = SampleColdSeason();
    const TWarmSeasonParams warm = SampleWarmSeason();
    const TAverageMonthYearTemperature temperature = SampleTemperature();
    const TAverageMonthYearPartialPressure pressure = SamplePressure();
    db.FillCountryContainer(QStringLiteral("A"), QString(), 2, cold, warm, temperature, pressure);
    db.FillCountryContainer(QStringLiteral("r"), QString(), 2, cold, warm, temperature, pressure);
    db.FillCountryContainer(QStringLiteral("s"), QStringLiteral("x"), 2, cold, warm, temperature, pressure);
    const CSettlement* pSettlement = db.FindCountry(QStringLiteral("A"))->FindRegion(QStringLiteral("r"))
                                         ->FindSettlement(QStringLiteral("s"));
    QVERIFY(SameValues(pSettlement->GetWarmSeasonParams(), warm));
    QVERIFY(SameValues(pSettlement->GetColdSeasonParams(), TColdSeasonParams()));
    QVERIFY(SameValues(pSettlement->GetAverageMonthYearTemperature(), TAverageMonthYearTemperature()));

    // The next table's rows add their own set and leave the others.
    db.FillCountryContainer(QStringLiteral("A"), QString(), 5, cold, warm, temperature, pressure);
    db.FillCountryContainer(QStringLiteral("r"), QString(), 5, cold, warm, temperature, pressure);
    db.FillCountryContainer(QStringLiteral("s"), QStringLiteral("x"), 5, TColdSeasonParams(), TWarmSeasonParams(),
                            temperature, pressure);
    QCOMPARE(db.GetCountries().size(), size_t(1));
    QVERIFY(SameValues(pSettlement->GetWarmSeasonParams(), warm));
    QVERIFY(SameValues(pSettlement->GetAverageMonthYearPartialPressure(), pressure));
    QVERIFY(SameValues(pSettlement->GetAverageMonthYearTemperature(), TAverageMonthYearTemperature()));
}

void TestClimateDatabase::fillStateBelongsToOneTable()
{
    // A table that starts with a settlement row does not attach it to the
    // last country of the previous table.
    CClimateDatabase db;
    const TColdSeasonParams cold;
    const TWarmSeasonParams warm;
    const TAverageMonthYearTemperature temperature;
    const TAverageMonthYearPartialPressure pressure;
    db.FillCountryContainer(QStringLiteral("A"), QString(), 1, cold, warm, temperature, pressure);
    db.FillCountryContainer(QStringLiteral("r"), QString(), 1, cold, warm, temperature, pressure);
    db.FillCountryContainer(QStringLiteral("s"), QStringLiteral("1"), 1, cold, warm, temperature, pressure);
    db.FillCountryContainer(QStringLiteral("t"), QStringLiteral("1"), 2, cold, warm, temperature, pressure);
    QCOMPARE(Dump(db.GetCountries()), QStringList({ "A", "A/r", "A/r/s" }));

    // Nor does a load start where the previous calls left off.
    CTestDatabase file;
    CreateTables(file);
    InsertAll(file, { QStringLiteral("u"), QStringLiteral("1") });
    db.FillCountryContainer(QStringLiteral("B"), QString(), 1, cold, warm, temperature, pressure);
    db.LoadData();
    QCOMPARE(Dump(db.GetCountries()), QStringList());
    // ... and the load leaves no current country behind it.
    db.FillCountryContainer(QStringLiteral("v"), QStringLiteral("1"), 1, cold, warm, temperature, pressure);
    QCOMPARE(Dump(db.GetCountries()), QStringList());
}

void TestClimateDatabase::loadFixture()
{
    CTestDatabase file;
    CreateTables(file);
    // TABLE1: a country, a settlement before any region, a region, two
    // settlements; one duration of 12.7, one negative, an unknown direction.
    QStringList omsk = Repeat(QStringLiteral("0"), kColdColumns.size());
    omsk[0] = QStringLiteral("Омск");
    omsk[1] = QStringLiteral("-42");
    omsk[8] = QStringLiteral("12.7");
    omsk[9] = QStringLiteral("-11.1");
    omsk[10] = QStringLiteral("-3");
    omsk[17] = QStringLiteral("ЮЗ");
    omsk[21] = QStringLiteral("1e-05");
    QStringList tara = Repeat(QStringLiteral("1"), kColdColumns.size());
    tara[0] = QStringLiteral("Тара");
    tara[17] = QStringLiteral("северо-запад");
    QStringList village = Repeat(QString(), kColdColumns.size());
    village[0] = QStringLiteral("Деревня");
    village[5] = QStringLiteral("abc");   // text that is no number, still a value
    Insert(file, QStringLiteral("TABLE1"), kColdColumns.size(), { QStringLiteral("РОССИЯ") });
    Insert(file, QStringLiteral("TABLE1"), kColdColumns.size(), village);
    Insert(file, QStringLiteral("TABLE1"), kColdColumns.size(), { QStringLiteral("Омская область") });
    Insert(file, QStringLiteral("TABLE1"), kColdColumns.size(), omsk);
    Insert(file, QStringLiteral("TABLE1"), kColdColumns.size(), tara);
    // TABLE2: the same tree, plus a settlement present here only; the
    // direction alone does not make a row a settlement.
    QStringList omskWarm = Repeat(QStringLiteral("0"), kWarmColumns.size());
    omskWarm[0] = QStringLiteral("Омск");
    omskWarm[1] = QStringLiteral("1013.25");
    omskWarm[11] = QStringLiteral("С");
    QStringList onlyHere = Repeat(QStringLiteral("2"), kWarmColumns.size());
    onlyHere[0] = QStringLiteral("Калачинск");
    QStringList directionOnly(QStringLiteral("Южная область"));
    directionOnly.append(Repeat(QString(), 10));
    directionOnly.append(QStringLiteral("С"));
    Insert(file, QStringLiteral("TABLE2"), kWarmColumns.size(), { QStringLiteral("РОССИЯ") });
    Insert(file, QStringLiteral("TABLE2"), kWarmColumns.size(), { QStringLiteral("Омская область") });
    Insert(file, QStringLiteral("TABLE2"), kWarmColumns.size(), omskWarm);
    Insert(file, QStringLiteral("TABLE2"), kWarmColumns.size(), onlyHere);
    Insert(file, QStringLiteral("TABLE2"), kWarmColumns.size(), directionOnly);
    // TABLE3 holds real numbers rather than texts; TABLE5 is missing.
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO TABLE3 (Name) VALUES ('РОССИЯ')")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO TABLE3 (Name) VALUES ('Омская область')")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO TABLE3 (Name, Jan, Year) VALUES ('Омск', -17.5, 1.5)")));
    QVERIFY(file.Exec(QStringLiteral("DROP TABLE TABLE5")));

    CClimateDatabase db;
    db.LoadData();
    QCOMPARE(Dump(db.GetCountries()),
             QStringList({ "РОССИЯ", "РОССИЯ/Неизвестный регион", "РОССИЯ/Неизвестный регион/Деревня",
                           "РОССИЯ/Омская область", "РОССИЯ/Омская область/Омск", "РОССИЯ/Омская область/Тара",
                           "РОССИЯ/Омская область/Калачинск", "РОССИЯ/Южная область" }));
    const CRegion* pRegion = db.FindCountry(QStringLiteral("РОССИЯ"))->FindRegion(QStringLiteral("Омская область"));
    const CSettlement* pOmsk = pRegion->FindSettlement(QStringLiteral("Омск"));
    const TColdSeasonParams& cold = pOmsk->GetColdSeasonParams();
    QCOMPARE(cold.MostColdDay_Supply98, -42.0);
    QCOMPARE(cold.AverageTempPairs.LessEqual0.uiDuration, 12u);
    QCOMPARE(cold.AverageTempPairs.LessEqual0.AverageTemp, -11.1);
    QCOMPARE(cold.AverageTempPairs.LessEqual8.uiDuration, 0u);   // negative in the table
    QCOMPARE(cold.WindDirection, unsigned(eSouthWest));
    QCOMPARE(cold.SnowFallIntensity, 1e-05);
    QCOMPARE(pOmsk->GetWarmSeasonParams().Pressure, 1013.25);
    QCOMPARE(pOmsk->GetWarmSeasonParams().Direction, unsigned(eNorth));
    QCOMPARE(pOmsk->GetAverageMonthYearTemperature().Jan, -17.5);
    QCOMPARE(pOmsk->GetAverageMonthYearTemperature().Year, 1.5);
    QCOMPARE(pOmsk->GetAverageMonthYearTemperature().Feb, 0.0);
    QCOMPARE(pRegion->FindSettlement(QStringLiteral("Тара"))->GetColdSeasonParams().WindDirection, 0u);
    const CSettlement* pOnlyHere = pRegion->FindSettlement(QStringLiteral("Калачинск"));
    QVERIFY(SameValues(pOnlyHere->GetColdSeasonParams(), TColdSeasonParams()));
    QCOMPARE(pOnlyHere->GetWarmSeasonParams().Temp95, 2.0);
    const CSettlement* pVillage = db.FindCountry(QStringLiteral("РОССИЯ"))
                                      ->FindRegion(QStringLiteral("Неизвестный регион"))
                                      ->FindSettlement(QStringLiteral("Деревня"));
    QVERIFY(SameValues(pVillage->GetColdSeasonParams(), TColdSeasonParams()));
}

void TestClimateDatabase::loadStartsEveryTableWithoutCountry()
{
    CTestDatabase file;
    CreateTables(file);
    Insert(file, QStringLiteral("TABLE1"), kColdColumns.size(), { QStringLiteral("РОССИЯ") });
    Insert(file, QStringLiteral("TABLE1"), kColdColumns.size(), { QStringLiteral("Омск"), QStringLiteral("1") });
    // TABLE2 starts with a settlement: it has no country in this table.
    Insert(file, QStringLiteral("TABLE2"), kWarmColumns.size(), { QStringLiteral("Тара"), QStringLiteral("1") });
    Insert(file, QStringLiteral("TABLE2"), kWarmColumns.size(), { QStringLiteral("РОССИЯ") });
    Insert(file, QStringLiteral("TABLE2"), kWarmColumns.size(), { QStringLiteral("Омск"), QStringLiteral("7") });

    CClimateDatabase db;
    db.LoadData();
    db.LoadData();
    QCOMPARE(Dump(db.GetCountries()),
             QStringList({ "РОССИЯ", "РОССИЯ/Неизвестный регион", "РОССИЯ/Неизвестный регион/Омск" }));
    QCOMPARE(db.GetCountries()[0].GetRegions()[0].GetSettlements()[0].GetWarmSeasonParams().Pressure, 7.0);
}

void TestClimateDatabase::loadReplacesMemory()
{
    CTestDatabase file;
    QVERIFY(Write(SampleCountries()));
    CClimateDatabase db;
    db.InsertCountry(CCountry(QStringLiteral("ТОЛЬКО В ПАМЯТИ")));
    db.LoadData();
    db.LoadData();
    QCOMPARE(Dump(db.GetCountries()), Dump(SampleCountries()));

    // Another program deletes Тара from the file: the next read drops it,
    // and the next save does not bring it back.
    QVERIFY(file.Exec(QStringLiteral("DELETE FROM TABLE1 WHERE Name = 'Тара'")));
    QVERIFY(file.Exec(QStringLiteral("DELETE FROM TABLE2 WHERE Name = 'Тара'")));
    QVERIFY(file.Exec(QStringLiteral("DELETE FROM TABLE3 WHERE Name = 'Тара'")));
    QVERIFY(file.Exec(QStringLiteral("DELETE FROM TABLE5 WHERE Name = 'Тара'")));
    db.LoadData();
    QVERIFY(!db.FindCountry(QStringLiteral("РОССИЯ"))->FindRegion(QStringLiteral("Омская область"))
                 ->FindSettlement(QStringLiteral("Тара")));
    QVERIFY(db.SaveDataToDataBase());
    CClimateDatabase reread;
    reread.LoadData();
    QCOMPARE(Dump(reread.GetCountries()).filter(QStringLiteral("Тара")), QStringList());
    QCOMPARE(Dump(reread.GetCountries()).size(), Dump(SampleCountries()).size() - 1);
}

void TestClimateDatabase::saveWritesColumnsByName_data()
{
    // Tables another program made: the same columns in another order, one
    // column more, one column less.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("create");
    QTest::newRow("TABLE3, February before January")
        << "TABLE3"
        << "CREATE TABLE TABLE3 (Name varchar(200), Feb varchar(60), Jan varchar(60), Mar varchar(60), "
           "Apr varchar(60), May varchar(60), Jun varchar(60), Jul varchar(60), Aug varchar(60), Sep varchar(60), "
           "Oct varchar(60), Nov varchar(60), Dec varchar(60), Year varchar(60))";
    QTest::newRow("TABLE5, year first") << "TABLE5"
        << "CREATE TABLE TABLE5 (Year varchar(60), Name varchar(200), Jan varchar(60), Feb varchar(60), "
           "Mar varchar(60), Apr varchar(60), May varchar(60), Jun varchar(60), Jul varchar(60), Aug varchar(60), "
           "Sep varchar(60), Oct varchar(60), Nov varchar(60), Dec varchar(60))";
    QTest::newRow("TABLE2, a column more") << "TABLE2"
        << "CREATE TABLE TABLE2 (Name varchar(200), Pressure varchar(60), Temp95 varchar(60), Temp99 varchar(60), "
           "MaxAverageTemp varchar(60), AbsoluteMaxTemp varchar(60), AverageDayTempAmplitude varchar(60), "
           "AverageMostWarmMonthHumidity varchar(60), AverageMostWarmMonthHumidity15 varchar(60), "
           "Precipitations varchar(60), PrecipitationsMax varchar(60), Direction varchar(60), "
           "MinAverageWindSpeed varchar(60), Remark varchar(60))";
    QTest::newRow("TABLE1, a column more in the middle") << "TABLE1"
        << "CREATE TABLE TABLE1 (Name varchar(200), Source varchar(60), MostColdDay_Supply98 varchar(60), "
           "MostColdDay_Supply92 varchar(60), MostCold5Days_Supply98 varchar(60), MostCold5Days_Supply92 varchar(60), "
           "Supply94 varchar(60), AbsoluteCold varchar(60), AverageDayTempAmplitude varchar(60), "
           "AverageTempPairs_LessEqual0_uiDuration varchar(60), AverageTempPairs_LessEqual0_AverageTemp varchar(60), "
           "AverageTempPairs_LessEqual8_uiDuration varchar(60), AverageTempPairs_LessEqual8_AverageTemp varchar(60), "
           "AverageTempPairs_LessEqual10_uiDuration varchar(60), "
           "AverageTempPairs_LessEqual10_AverageTemp varchar(60), AverageMostColdMonthHumidity varchar(60), "
           "AverageMostColdMonthHumidity15 varchar(60), Precipitations varchar(60), WindDirection varchar(60), "
           "MaxAverageWindSpeed varchar(60), AverageWindSpeed8 varchar(60), SnowFallTemperature varchar(60), "
           "SnowFallIntensity varchar(60), SnowMoveIntensity varchar(60))";
    QTest::newRow("TABLE3, no Year column") << "TABLE3"
        << "CREATE TABLE TABLE3 (Name varchar(200), Jan varchar(60), Feb varchar(60), Mar varchar(60), "
           "Apr varchar(60), May varchar(60), Jun varchar(60), Jul varchar(60), Aug varchar(60), Sep varchar(60), "
           "Oct varchar(60), Nov varchar(60), Dec varchar(60))";
}

void TestClimateDatabase::saveWritesColumnsByName()
{
    QFETCH(QString, table);
    QFETCH(QString, create);
    CTestDatabase file;
    QVERIFY(Write(SampleCountries()));
    // The same rows, in a table of other columns, written by name.
    const QStringList lstColumns = table == QLatin1String("TABLE1")   ? kColdColumns
                                   : table == QLatin1String("TABLE2") ? kWarmColumns
                                                                      : kMonthColumns;
    const QList<QStringList> rows = TableRows(file, table, lstColumns);
    CClimateDatabase standard;
    standard.LoadData();
    const CSettlement expected = *standard.FindCountry(QStringLiteral("РОССИЯ"))
                                      ->FindRegion(QStringLiteral("Омская область"))
                                      ->FindSettlement(QStringLiteral("Омск"));
    QVERIFY(file.Exec(QStringLiteral("DROP TABLE %1").arg(table)));
    QVERIFY(file.Exec(create));
    const QSqlRecord record = file.Db().record(table);
    QStringList lstPresent;
    for (const QString& sColumn : lstColumns) {
        if (record.indexOf(sColumn) >= 0)
            lstPresent.append(sColumn);
    }
    for (const QStringList& row : rows) {
        QStringList lstValues;
        for (const QString& sColumn : lstPresent)
            lstValues.append(QLatin1Char('\'') + row[lstColumns.indexOf(sColumn)] + QLatin1Char('\''));
        QVERIFY(file.Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES(%3)")
                              .arg(table, lstPresent.join(QStringLiteral(", ")), lstValues.join(QStringLiteral(", ")))));
    }

    CClimateDatabase db;
    db.LoadData();
    const CSettlement* pOmsk = db.FindCountry(QStringLiteral("РОССИЯ"))->FindRegion(QStringLiteral("Омская область"))
                                   ->FindSettlement(QStringLiteral("Омск"));
    // What the loader makes of the table (a missing column reads as 0).
    const CSettlement read = *pOmsk;

    // Two unchanged saves: every value stays in its own column.
    for (int i = 0; i < 2; ++i) {
        QVERIFY2(db.SaveDataToDataBase(), qPrintable(OstrelCommonDatabase::LastStorageError()));
        CClimateDatabase reread;
        reread.LoadData();
        QCOMPARE(Dump(reread.GetCountries()), Dump(SampleCountries()));
        const CSettlement* pReread = reread.FindCountry(QStringLiteral("РОССИЯ"))
                                         ->FindRegion(QStringLiteral("Омская область"))
                                         ->FindSettlement(QStringLiteral("Омск"));
        QVERIFY(SameValues(pReread->GetColdSeasonParams(), read.GetColdSeasonParams()));
        QVERIFY(SameValues(pReread->GetWarmSeasonParams(), read.GetWarmSeasonParams()));
        QVERIFY(SameValues(pReread->GetAverageMonthYearTemperature(), read.GetAverageMonthYearTemperature()));
        QVERIFY(SameValues(pReread->GetAverageMonthYearPartialPressure(),
                           read.GetAverageMonthYearPartialPressure()));
    }
    // January and February as the handbook gives them for Omsk.
    QCOMPARE(read.GetAverageMonthYearTemperature().Jan, -17.5);
    QCOMPARE(read.GetAverageMonthYearTemperature().Feb, -16.3);
    if (lstPresent.size() == lstColumns.size()) {
        QVERIFY(SameValues(read.GetColdSeasonParams(), expected.GetColdSeasonParams()));
        QVERIFY(SameValues(read.GetWarmSeasonParams(), expected.GetWarmSeasonParams()));
        QVERIFY(SameValues(read.GetAverageMonthYearTemperature(), expected.GetAverageMonthYearTemperature()));
        QVERIFY(SameValues(read.GetAverageMonthYearPartialPressure(), expected.GetAverageMonthYearPartialPressure()));
    }

    // A column of the table's own is left empty; a missing one was added.
    for (const char* pszColumn : { "Remark", "Source" }) {
        if (record.indexOf(QLatin1String(pszColumn)) < 0)
            continue;
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NOT NULL").arg(table, pszColumn)));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }
    QCOMPARE(file.Db().record(table).count(), qMax(record.count(), lstColumns.size()));
}

void TestClimateDatabase::missingTablesLoadEmpty()
{
    CTestDatabase file;
    CClimateDatabase db;
    db.LoadData();
    QVERIFY(db.GetCountries().empty());
    QVERIFY(!db.LoadState().Failed());
    QVERIFY(db.LoadState().AllowsSave());
}

void TestClimateDatabase::saveWritesExactRows()
{
    CTestDatabase file;
    QVERIFY(Write(SampleCountries()));

    // Column lists exactly as created, no SortID.
    QSqlQuery info;
    QStringList lstColumns;
    QVERIFY(info.exec(QStringLiteral("PRAGMA table_info(TABLE1)")));
    while (info.next())
        lstColumns.append(info.value(1).toString() + QLatin1Char(' ') + info.value(2).toString());
    QCOMPARE(lstColumns.size(), kColdColumns.size());
    QCOMPARE(lstColumns.first(), QStringLiteral("Name varchar(200)"));
    QCOMPARE(lstColumns.last(), QStringLiteral("SnowMoveIntensity varchar(60)"));
    QCOMPARE(file.Db().record(QStringLiteral("TABLE5")).count(), kMonthColumns.size());

    const QStringList omskCold = { "Омск", "-42", "-39.5", "-39", "-37", "-20.5", "-49", "8.3", "167", "-11.1",
                                   "220", "-8.1", "236", "-7", "79", "77", "95", "ЮЗ", "5.1", "3.7", "-12.25",
                                   "1e-05", "0.02" };
    QStringList taraCold = Repeat(QStringLiteral("0"), kColdColumns.size());
    taraCold[0] = QStringLiteral("Тара");
    taraCold[17] = QString();   // no direction: the empty text
    QCOMPARE(TableRows(file, QStringLiteral("TABLE1"), kColdColumns),
             QList<QStringList>({ Header("РОССИЯ", 23), Header("Омская область", 23), omskCold, taraCold,
                                  Header("Пустая область", 23), Header("БЕЛАРУСЬ", 23), Header("КАЗАХСТАН", 23),
                                  Header("Алматинская обл.", 23),
                                  [] { QStringList r = Repeat("0", 23); r[0] = "Алматы"; r[17] = ""; return r; }() }));

    const QStringList omskWarm = { "Омск", "1013.25", "21.6", "25.9", "25.2", "40", "11.5", "69", "53", "316",
                                   "101326", "С", "0.5" };
    const QList<QStringList> warm = TableRows(file, QStringLiteral("TABLE2"), kWarmColumns);
    QCOMPARE(warm.size(), 9);
    QCOMPARE(warm[2], omskWarm);
    QCOMPARE(warm[0], Header("РОССИЯ", 13));
    QCOMPARE(TableRows(file, QStringLiteral("TABLE3"), kMonthColumns)[2],
             QStringList({ "Омск", "-17.5", "-16.3", "-8.8", "3.4", "11.8", "17.6", "19.7", "16.9", "10.8", "2.7",
                           "-7.7", "-14.7", "1.5" }));
    QCOMPARE(TableRows(file, QStringLiteral("TABLE5"), kMonthColumns)[3],
             QStringList({ "Тара", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0" }));

    // Header rows and empty directions hold empty texts, never NULL; every
    // value is stored as text.
    QSqlQuery query;
    QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM TABLE1 WHERE WindDirection IS NULL OR Supply94 IS NULL "
                                      "OR typeof(MostColdDay_Supply98) <> 'text'")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM TABLE2 WHERE Direction IS NULL OR Pressure IS NULL")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 0);
}

void TestClimateDatabase::saveEmptiesTablesAndCreatesMissingOnes()
{
    CTestDatabase file;
    CreateTables(file);
    InsertAll(file, { QStringLiteral("СТАРАЯ") });
    QVERIFY(file.Exec(QStringLiteral("DROP TABLE TABLE3")));
    TCountries countries;
    countries.push_back(CCountry(QStringLiteral("НОВАЯ")));
    QVERIFY(Write(countries));
    for (const char* sTable : { "TABLE1", "TABLE2", "TABLE3", "TABLE5" }) {
        QVERIFY(file.TableExists(sTable));
        QCOMPARE(file.Rows(sTable, { QStringLiteral("Name") }, QString()), QList<QVariantList>({ { "НОВАЯ" } }));
    }
    // An empty database empties the tables.
    QVERIFY(Write(TCountries()));
    QCOMPARE(file.Rows(QStringLiteral("TABLE2"), { QStringLiteral("Name") }, QString()).size(), 0);
}

void TestClimateDatabase::roundTripKeepsSixDigits()
{
    CTestDatabase file;
    TCountries countries = SampleCountries();
    TWarmSeasonParams warm = SampleWarmSeason();
    warm.Pressure = 98066.13;
    CSettlement omsk = SampleSettlement(QStringLiteral("Омск"));
    omsk.SetWarmSeasonParams(warm);
    CRegion region(QStringLiteral("Омская область"));
    region.InsertSettlement(omsk);
    region.InsertSettlement(CSettlement(QStringLiteral("Нули")));
    countries[0].SetRegions({ region });
    QVERIFY(Write(countries));

    CClimateDatabase db;
    db.LoadData();
    QCOMPARE(Dump(db.GetCountries()), Dump(countries));
    const CRegion* pRegion = db.FindCountry(QStringLiteral("РОССИЯ"))->FindRegion(QStringLiteral("Омская область"));
    const CSettlement* pLoaded = pRegion->FindSettlement(QStringLiteral("Омск"));
    QCOMPARE(pLoaded->GetWarmSeasonParams().Pressure, 98066.1);
    QCOMPARE(pLoaded->GetWarmSeasonParams().PrecipitationsMax, 101326.0);
    warm.Pressure = 98066.1;
    warm.PrecipitationsMax = 101326;
    QVERIFY(SameValues(pLoaded->GetWarmSeasonParams(), warm));
    QVERIFY(SameValues(pLoaded->GetColdSeasonParams(), SampleColdSeason()));
    QVERIFY(SameValues(pLoaded->GetAverageMonthYearTemperature(), SampleTemperature()));
    QVERIFY(SameValues(pLoaded->GetAverageMonthYearPartialPressure(), SamplePressure()));
    // All zeros is still a settlement.
    QVERIFY(pRegion->FindSettlement(QStringLiteral("Нули")));
}

void TestClimateDatabase::failedSaveChangesNoTable()
{
    CTestDatabase file;
    QVERIFY(Write(SampleCountries()));
    const QList<QStringList> before = TableRows(file, QStringLiteral("TABLE1"), kColdColumns);
    // The third table refuses one settlement's row.
    QVERIFY(file.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON TABLE3 WHEN NEW.Name = 'Плохой' "
                                     "BEGIN SELECT RAISE(ABORT, 'row refused'); END")));
    TCountries countries = SampleCountries();
    CRegion region(QStringLiteral("Новая область"));
    region.InsertSettlement(CSettlement(QStringLiteral("Плохой")));
    countries[1].InsertRegion(region);
    QString sError;
    QVERIFY(!Write(countries, &sError));
    QVERIFY2(sError.contains(QStringLiteral("row refused")), qPrintable(sError));
    QCOMPARE(TableRows(file, QStringLiteral("TABLE1"), kColdColumns), before);
    QCOMPARE(file.Rows(QStringLiteral("TABLE3"), { QStringLiteral("Name") }, QString()).size(), before.size());
}

void TestClimateDatabase::regionWithoutLowerCaseComesBackAsCountry()
{
    // The stored format itself: why the viewer refuses such region names.
    CTestDatabase file;
    CCountry russia(QStringLiteral("РОССИЯ"));
    CRegion region(QStringLiteral("ЯНАО"));
    region.InsertSettlement(CSettlement(QStringLiteral("Салехард")));
    russia.InsertRegion(region);
    QVERIFY(Write({ russia }));
    CClimateDatabase db;
    db.LoadData();
    QCOMPARE(Dump(db.GetCountries()),
             QStringList({ "РОССИЯ", "ЯНАО", "ЯНАО/Неизвестный регион", "ЯНАО/Неизвестный регион/Салехард" }));
}

QTEST_MAIN(TestClimateDatabase)
#include "tst_climatedatabase.moc"
