// Loading and saving the climate tables: the time per settlement must not
// grow with the size of the catalogue (countries, regions and settlements
// are looked up by name for every row of four tables).

#include "Climate/ClimateDatabaseTypes.h"
#include "Climate/ClimateStorage.h"
#include "Common/LoadState.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <ctime>

using namespace OstrelClimateDatabase;

namespace
{
TCountries Catalogue(int nSettlements, int nRegions)
{
    CCountry country(QStringLiteral("РОССИЯ"));
    std::vector<CRegion> vRegions;
    for (int r = 0; r < nRegions; ++r)
        vRegions.push_back(CRegion(QStringLiteral("Область %1").arg(r)));
    for (int i = 0; i < nSettlements; ++i) {
        CSettlement settlement(QStringLiteral("Пункт %1").arg(i));
        TColdSeasonParams cold;
        cold.MostColdDay_Supply98 = -30 - i % 17;
        cold.AverageTempPairs.LessEqual8.uiDuration = 200 + i % 50;
        cold.WindDirection = 1 + i % 8;
        settlement.SetColdSeasonParams(cold);
        TWarmSeasonParams warm;
        warm.Pressure = 990 + (i % 40) * 0.25;
        settlement.SetWarmSeasonParams(warm);
        vRegions[size_t(i % nRegions)].InsertSettlement(settlement);
    }
    country.SetRegions(vRegions);
    return { country };
}

bool Write(const TCountries& vCountries)
{
    return WriteClimateTables(vCountries, QStringLiteral("TABLE1"), QStringLiteral("TABLE2"),
                              QStringLiteral("TABLE3"), QStringLiteral("TABLE5"), nullptr);
}

size_t Read()
{
    TCountries vCountries;
    OstrelCommonDatabase::CLoadState loadState;
    ReadClimateTables(vCountries, QStringLiteral("TABLE1"), QStringLiteral("TABLE2"), QStringLiteral("TABLE3"),
                      QStringLiteral("TABLE5"), loadState);
    size_t nSettlements = 0;
    for (const CRegion& region : vCountries.front().GetRegions())
        nSettlements += region.GetSettlements().size();
    return nSettlements;
}

// Processor time of this thread, in microseconds: on a busy machine the
// wall clock mostly measures the other programs.
double ThreadMicroseconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// The best of three runs of at least 10,000 settlements in all, in
// microseconds of processor time per settlement.
template <class TRun>
double MicrosecondsPerSettlement(int nSettlements, TRun run)
{
    const int nRepeat = std::max(1, 10000 / nSettlements);
    double dBest = 1e300;
    for (int i = 0; i < 3; ++i) {
        const double dStart = ThreadMicroseconds();
        for (int j = 0; j < nRepeat; ++j)
            run();
        dBest = std::min(dBest, (ThreadMicroseconds() - dStart) / nSettlements / nRepeat);
    }
    return dBest;
}
} // namespace

class BenchClimateLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void load_data();
    void load();
    void save_data();
    void save();
    void timePerSettlement_data();
    void timePerSettlement();

private:
    QTemporaryDir m_dir;
};

void BenchClimateLoad::init()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(m_dir.path() + QStringLiteral("/bench.sqlite"));
    QVERIFY(db.open());
}

void BenchClimateLoad::cleanup()
{
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    QFile::remove(m_dir.path() + QStringLiteral("/bench.sqlite"));
}

void BenchClimateLoad::load_data()
{
    QTest::addColumn<int>("settlements");
    QTest::addColumn<int>("regions");
    QTest::newRow("100 in one region") << 100 << 1;
    QTest::newRow("10000 in one region") << 10000 << 1;
    QTest::newRow("100 over 100 regions") << 100 << 100;
    QTest::newRow("10000 over 100 regions") << 10000 << 100;
}

void BenchClimateLoad::load()
{
    QFETCH(int, settlements);
    QFETCH(int, regions);
    QVERIFY(Write(Catalogue(settlements, regions)));
    size_t nRead = 0;
    QBENCHMARK {
        nRead = Read();
    }
    QCOMPARE(nRead, size_t(settlements));
}

void BenchClimateLoad::save_data()
{
    load_data();
}

void BenchClimateLoad::save()
{
    QFETCH(int, settlements);
    QFETCH(int, regions);
    const TCountries vCountries = Catalogue(settlements, regions);
    bool bOk = false;
    QBENCHMARK {
        bOk = Write(vCountries);
    }
    QVERIFY(bOk);
}

void BenchClimateLoad::timePerSettlement_data()
{
    QTest::addColumn<int>("regions");
    QTest::newRow("one region") << 1;
    QTest::newRow("100 regions") << 100;
}

// The per-settlement times of 100 and 10,000 settlements, side by side.
void BenchClimateLoad::timePerSettlement()
{
    QFETCH(int, regions);
    double dLoad[2] = { 0, 0 };
    double dSave[2] = { 0, 0 };
    const int sizes[2] = { 100, 10000 };
    for (int i = 0; i < 2; ++i) {
        const TCountries vCountries = Catalogue(sizes[i], regions);
        dSave[i] = MicrosecondsPerSettlement(sizes[i], [&] { Write(vCountries); });
        dLoad[i] = MicrosecondsPerSettlement(sizes[i], [&] { Read(); });
    }
    qInfo("%d region(s): load %.1f / %.1f us per settlement (100 / 10000), ratio %.2f; "
          "save %.1f / %.1f us, ratio %.2f",
          regions, dLoad[0], dLoad[1], dLoad[1] / dLoad[0], dSave[0], dSave[1], dSave[1] / dSave[0]);
    QVERIFY2(dLoad[1] < 2 * dLoad[0], "loading is not linear");
    QVERIFY2(dSave[1] < 2 * dSave[0], "saving is not linear");
}

QTEST_MAIN(BenchClimateLoad)
#include "bench_climate_load.moc"
