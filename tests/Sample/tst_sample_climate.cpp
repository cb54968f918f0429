// The climate tables of the sample database: written as the climate
// database writes them, loaded through the library, and holding the values
// of the building-climatology code (СП 131.13330.2012, tables 3.1 and 7.1),
// typed here from the tables as published, not from data/.

#include "Climate/ClimateDatabase.h"
#include "Climate/ClimateDatabaseViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace OstrelClimateDatabase;

namespace
{
const QString kRussia = QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ");

// A copy of the sample in a temporary directory, opened as the default
// connection, as the host uses the sample after «Да» at its first start.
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

const CSettlement* FindSettlement(const CClimateDatabase& database, const QString& sRegion, const QString& sName)
{
    const CCountry* pCountry = database.FindCountry(kRussia);
    const CRegion* pRegion = pCountry ? pCountry->FindRegion(sRegion) : nullptr;
    return pRegion ? pRegion->FindSettlement(sName) : nullptr;
}

// The stored text of one column of a settlement's row.
QString StoredText(const QString& sTable, const QString& sColumn, const QString& sName)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT %1, typeof(%1) FROM %2 WHERE Name = :Name").arg(sColumn, sTable));
    query.bindValue(QStringLiteral(":Name"), sName);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    if (query.value(1).toString() != QLatin1String("text"))
        return QStringLiteral("<%1>").arg(query.value(1).toString());
    return query.value(0).toString();
}
} // namespace

class TestSampleClimate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void tablesAsTheLibraryCreatesThem();
    void headerRowsHoldEmptyTexts();
    void valuesFormattedAsTheLibraryWrites();
    void loadsThroughTheLibrary();
    void coldSeasonAgainstSource_data();
    void coldSeasonAgainstSource();
    void partialPressureAgainstSource_data();
    void partialPressureAgainstSource();
    void viewerShowsTheSample();

private:
    std::unique_ptr<CSampleCopy> m_pSample;
};

void TestSampleClimate::initTestCase()
{
    QVERIFY2(QFileInfo(QStringLiteral(OSTREL_SAMPLE_FILE)).isFile(), OSTREL_SAMPLE_FILE);
}

void TestSampleClimate::init()
{
    m_pSample.reset(new CSampleCopy());
    QVERIFY(m_pSample->Ready());
}

void TestSampleClimate::cleanup()
{
    m_pSample.reset();
}

// The statements the climate database creates its tables with: no SortID,
// every value a varchar(60) text.
void TestSampleClimate::tablesAsTheLibraryCreatesThem()
{
    const QString sMonths = QStringLiteral(
        "(Name varchar(200), Jan varchar(60), Feb varchar(60), Mar varchar(60), Apr varchar(60), May varchar(60), "
        "Jun varchar(60), Jul varchar(60), Aug varchar(60), Sep varchar(60), Oct varchar(60), Nov varchar(60), "
        "Dec varchar(60), Year varchar(60))");
    const QList<QPair<QString, QString>> tables = {
        { QStringLiteral("TABLE1"),
          QStringLiteral("(Name varchar(200), MostColdDay_Supply98 varchar(60), MostColdDay_Supply92 varchar(60), "
                         "MostCold5Days_Supply98 varchar(60), MostCold5Days_Supply92 varchar(60), Supply94 varchar(60), "
                         "AbsoluteCold varchar(60), AverageDayTempAmplitude varchar(60), "
                         "AverageTempPairs_LessEqual0_uiDuration varchar(60), "
                         "AverageTempPairs_LessEqual0_AverageTemp varchar(60), "
                         "AverageTempPairs_LessEqual8_uiDuration varchar(60), "
                         "AverageTempPairs_LessEqual8_AverageTemp varchar(60), "
                         "AverageTempPairs_LessEqual10_uiDuration varchar(60), "
                         "AverageTempPairs_LessEqual10_AverageTemp varchar(60), "
                         "AverageMostColdMonthHumidity varchar(60), AverageMostColdMonthHumidity15 varchar(60), "
                         "Precipitations varchar(60), WindDirection varchar(60), MaxAverageWindSpeed varchar(60), "
                         "AverageWindSpeed8 varchar(60), SnowFallTemperature varchar(60), "
                         "SnowFallIntensity varchar(60), SnowMoveIntensity varchar(60))") },
        { QStringLiteral("TABLE2"),
          QStringLiteral("(Name varchar(200), Pressure varchar(60), Temp95 varchar(60), Temp99 varchar(60), "
                         "MaxAverageTemp varchar(60), AbsoluteMaxTemp varchar(60), AverageDayTempAmplitude varchar(60), "
                         "AverageMostWarmMonthHumidity varchar(60), AverageMostWarmMonthHumidity15 varchar(60), "
                         "Precipitations varchar(60), PrecipitationsMax varchar(60), Direction varchar(60), "
                         "MinAverageWindSpeed varchar(60))") },
        { QStringLiteral("TABLE3"), sMonths },
        { QStringLiteral("TABLE5"), sMonths },
    };
    for (const auto& table : tables) {
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '%1'")
                               .arg(table.first)));
        QVERIFY2(query.next(), qPrintable(table.first));
        QCOMPARE(query.value(0).toString(), QStringLiteral("CREATE TABLE %1 %2").arg(table.first, table.second));
    }
}

// Country and region rows carry empty texts, never NULL; no column of any
// row is NULL, and no settlement row lacks a value the reader counts.
void TestSampleClimate::headerRowsHoldEmptyTexts()
{
    for (const QString& sTable : { QStringLiteral("TABLE1"), QStringLiteral("TABLE2"), QStringLiteral("TABLE3"),
                                   QStringLiteral("TABLE5") }) {
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT * FROM %1").arg(sTable)));
        const QSqlRecord record = query.record();
        while (query.next()) {
            for (int i = 0; i < record.count(); ++i)
                QVERIFY2(!query.value(i).isNull(), qPrintable(sTable + QLatin1Char(' ') + query.value(0).toString()));
        }
    }
    QCOMPARE(StoredText(QStringLiteral("TABLE1"), QStringLiteral("MostCold5Days_Supply92"), kRussia), QString());
    QCOMPARE(StoredText(QStringLiteral("TABLE1"), QStringLiteral("WindDirection"),
                        QStringLiteral("Московская область")), QString());
    QCOMPARE(StoredText(QStringLiteral("TABLE5"), QStringLiteral("Year"), QStringLiteral("Пермский край")),
             QString());
}

// Numbers as the library writes a double (format 'g'): 9.0 of the table is
// stored as "9", -22.0 as "-22". A value the table leaves out (a dash) is
// an empty text, not 0; a column the code has no value for is empty.
void TestSampleClimate::valuesFormattedAsTheLibraryWrites()
{
    const QString sCold = QStringLiteral("TABLE1");
    QCOMPARE(StoredText(sCold, QStringLiteral("AverageDayTempAmplitude"), QStringLiteral("Майкоп")),
             QStringLiteral("9"));
    QCOMPARE(StoredText(sCold, QStringLiteral("AbsoluteCold"), QStringLiteral("Севастополь")),
             QStringLiteral("-22"));
    QCOMPARE(StoredText(sCold, QStringLiteral("Supply94"), QStringLiteral("Севастополь")), QStringLiteral("-0.1"));
    QCOMPARE(StoredText(sCold, QStringLiteral("AverageTempPairs_LessEqual0_uiDuration"), QStringLiteral("Махачкала")),
             QStringLiteral("0"));
    QCOMPARE(StoredText(sCold, QStringLiteral("AverageTempPairs_LessEqual0_AverageTemp"), QStringLiteral("Махачкала")),
             QString());
    QCOMPARE(StoredText(sCold, QStringLiteral("MaxAverageWindSpeed"), QStringLiteral("Севастополь")), QString());
    QCOMPARE(StoredText(sCold, QStringLiteral("WindDirection"), QStringLiteral("Москва")), QStringLiteral("З"));
    QCOMPARE(StoredText(sCold, QStringLiteral("SnowFallIntensity"), QStringLiteral("Москва")), QString());
    // Settlements that no source gives a table for have no row in it.
    QCOMPARE(StoredText(QStringLiteral("TABLE5"), QStringLiteral("Jan"), QStringLiteral("Москва")),
             QStringLiteral("<no row>"));
}

void TestSampleClimate::loadsThroughTheLibrary()
{
    CClimateDatabase database;
    database.LoadData();
    QCOMPARE(int(database.GetCountries().size()), 1);
    const CCountry& russia = database.GetCountries().front();
    QCOMPARE(russia.GetName(), kRussia);
    QVERIFY(!russia.FindRegion(QStringLiteral("Неизвестный регион")));

    int nSettlements = 0;
    for (const CRegion& region : russia.GetRegions()) {
        QVERIFY2(!region.GetSettlements().empty(), qPrintable(region.GetName()));
        for (const CSettlement& settlement : region.GetSettlements()) {
            ++nSettlements;
            // The values a heating design needs first, for every settlement.
            const TColdSeasonParams& cold = settlement.GetColdSeasonParams();
            QVERIFY2(cold.MostCold5Days_Supply92 < -5.0 && cold.MostCold5Days_Supply92 > -60.0,
                     qPrintable(settlement.GetName()));
            QVERIFY2(cold.AverageTempPairs.LessEqual8.uiDuration > 90
                         && cold.AverageTempPairs.LessEqual8.uiDuration <= 365,
                     qPrintable(settlement.GetName()));
            QVERIFY2(cold.AverageTempPairs.LessEqual8.AverageTemp < 8.0, qPrintable(settlement.GetName()));
        }
    }
    QCOMPARE(int(russia.GetRegions().size()), 78);
    QCOMPARE(nSettlements, 81);

    // The federal cities, with the regions the code lists them under.
    QVERIFY(FindSettlement(database, QStringLiteral("Московская область"), QStringLiteral("Москва")));
    QVERIFY(FindSettlement(database, QStringLiteral("Ленинградская область"), QStringLiteral("Санкт-Петербург")));
    QVERIFY(FindSettlement(database, QStringLiteral("Республика Крым"), QStringLiteral("Севастополь")));
}

// СП 131.13330.2012, table 3.1, the row of each settlement: the coldest
// day and five-day period (0.98, 0.92), 0.94, the absolute minimum, the
// amplitude, the three periods (days, °C), humidity (%, at 15 h),
// precipitation (mm), direction, wind speeds (m/s). Тамбов's 0.92 five-day
// temperature and heating period were checked against a second
// publication of the same table.
void TestSampleClimate::coldSeasonAgainstSource_data()
{
    QTest::addColumn<QString>("sRegion");
    QTest::addColumn<QString>("sName");
    QTest::addColumn<QList<double>>("lstValues");   // the 18 numbers of the row, wind direction aside
    QTest::addColumn<unsigned>("uiDirection");

    QTest::newRow("Москва") << QStringLiteral("Московская область") << QStringLiteral("Москва")
        << QList<double>({ -35, -28, -29, -25, -13, -43, 5.4, 135, -5.5, 205, -2.2, 223, -1.3, 83, 82, 225, 2, 2 })
        << unsigned(eWest);
    QTest::newRow("Санкт-Петербург") << QStringLiteral("Ленинградская область") << QStringLiteral("Санкт-Петербург")
        << QList<double>({ -32, -27, -28, -24, -11, -36, 5.3, 131, -4.6, 213, -1.3, 232, -0.4, 86, 84, 202, 3.3, 2.5 })
        << unsigned(eWest);
    QTest::newRow("Новосибирск") << QStringLiteral("Новосибирская область") << QStringLiteral("Новосибирск")
        << QList<double>({ -43, -41, -41, -37, -22, -50, 9, 169, -11.8, 221, -8.1, 238, -6.9, 79, 76, 104, 4.7, 3.7 })
        << unsigned(eSouth);
    QTest::newRow("Якутск") << QStringLiteral("Республика Саха (Якутия)") << QStringLiteral("Якутск")
        << QList<double>({ -57, -55, -54, -52, -46, -64, 6.3, 209, -26, 252, -20.9, 263, -19.6, 76, 72, 47, 1.8, 1.6 })
        << unsigned(eNorth);
    QTest::newRow("Тамбов") << QStringLiteral("Тамбовская область") << QStringLiteral("Тамбов")
        << QList<double>({ -34, -32, -30, -28, -16, -39, 6.7, 140, -7, 201, -3.7, 217, -2.7, 84, 83, 194, 4.7, 4 })
        << unsigned(eSouthEast);
    // The table has no mean temperature for a period of 0 days: read as 0.
    QTest::newRow("Махачкала") << QStringLiteral("Республика Дагестан") << QStringLiteral("Махачкала")
        << QList<double>({ -20, -17, -17, -13, -3, -25, 5.6, 0, 0, 144, 2.7, 164, 3.5, 83, 78, 140, 5.1, 4.2 })
        << unsigned(eNorthWest);
}

void TestSampleClimate::coldSeasonAgainstSource()
{
    QFETCH(QString, sRegion);
    QFETCH(QString, sName);
    QFETCH(QList<double>, lstValues);
    QFETCH(unsigned, uiDirection);

    CClimateDatabase database;
    database.LoadData();
    const CSettlement* pSettlement = FindSettlement(database, sRegion, sName);
    QVERIFY(pSettlement);
    const TColdSeasonParams& p = pSettlement->GetColdSeasonParams();
    const TColdSeasonParams::TPeriods& pairs = p.AverageTempPairs;
    const QList<double> lstStored = {
        p.MostColdDay_Supply98, p.MostColdDay_Supply92, p.MostCold5Days_Supply98, p.MostCold5Days_Supply92,
        p.Supply94, p.AbsoluteCold, p.AverageDayTempAmplitude,
        double(pairs.LessEqual0.uiDuration), pairs.LessEqual0.AverageTemp,
        double(pairs.LessEqual8.uiDuration), pairs.LessEqual8.AverageTemp,
        double(pairs.LessEqual10.uiDuration), pairs.LessEqual10.AverageTemp,
        p.AverageMostColdMonthHumidity, p.AverageMostColdMonthHumidity15, p.Precipitations,
        p.MaxAverageWindSpeed, p.AverageWindSpeed8 };
    QCOMPARE(lstStored, lstValues);
    QCOMPARE(unsigned(p.WindDirection), uiDirection);
    // Snowfall and snowstorm values are not in the table.
    QCOMPARE(p.SnowFallTemperature, 0.0);
    QCOMPARE(p.SnowFallIntensity, 0.0);
    QCOMPARE(p.SnowMoveIntensity, 0.0);
}

// СП 131.13330.2012, table 7.1, hPa, January to December and the year.
void TestSampleClimate::partialPressureAgainstSource_data()
{
    QTest::addColumn<QString>("sRegion");
    QTest::addColumn<QString>("sName");
    QTest::addColumn<QList<double>>("lstValues");

    QTest::newRow("Пермь") << QStringLiteral("Пермский край") << QStringLiteral("Пермь")
        << QList<double>({ 1.9, 2, 3.1, 5.2, 7.6, 11.3, 14, 12.7, 9.3, 5.8, 3.7, 2.4, 6.6 });
    QTest::newRow("Вологда") << QStringLiteral("Вологодская область") << QStringLiteral("Вологда")
        << QList<double>({ 2.4, 2.5, 3.4, 5.6, 8.2, 12, 14.6, 13.8, 9.8, 6.6, 4.5, 3.2, 7.2 });
}

void TestSampleClimate::partialPressureAgainstSource()
{
    QFETCH(QString, sRegion);
    QFETCH(QString, sName);
    QFETCH(QList<double>, lstValues);

    CClimateDatabase database;
    database.LoadData();
    const CSettlement* pSettlement = FindSettlement(database, sRegion, sName);
    QVERIFY(pSettlement);
    const TAverageMonthYearPartialPressure& p = pSettlement->GetAverageMonthYearPartialPressure();
    QCOMPARE(QList<double>({ p.Jan, p.Feb, p.Mar, p.Apr, p.May, p.Jun, p.Jul, p.Aug, p.Sep, p.Oct, p.Nov, p.Dec,
                             p.Year }),
             lstValues);
    // The same settlement as the cold-season row: one settlement, both sets.
    QVERIFY(pSettlement->GetColdSeasonParams().MostCold5Days_Supply92 < 0.0);
}

// After «Да» at the first start the host's climate viewer shows the sample.
void TestSampleClimate::viewerShowsTheSample()
{
    CClimateDatabase database;
    database.LoadData();
    QStringList lstCountries;
    int nRegions = -1;
    QTimer::singleShot(0, [&] {
        const QTreeWidget* pTree = database.Viewer()->findChild<QTreeWidget*>(QStringLiteral("m_pTreeWidget"));
        for (int i = 0; pTree && i < pTree->topLevelItemCount(); ++i)
            lstCountries.append(pTree->topLevelItem(i)->text(0));
        if (pTree && pTree->topLevelItemCount() > 0)
            nRegions = pTree->topLevelItem(0)->childCount();
        database.Viewer()->reject();
    });
    database.ShowContent();
    QCOMPARE(lstCountries, QStringList(kRussia));
    QCOMPARE(nRegions, 78);
}

QTEST_MAIN(TestSampleClimate)
#include "tst_sample_climate.moc"
