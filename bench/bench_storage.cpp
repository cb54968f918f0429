// The library's SaveDataToDataBase and LoadData side by side with the same
// work written directly on SQLite's C API (prepared INSERT in one
// transaction, forward-only SELECT), on the same file, schema and rows.
// Prints, per database and size, the time of each and the ratio
// library / C API. Run: bench/bench_storage [-maxwarmup 0]
//
// "rows" are rows of the table: a coolant with k entries takes k + 1 rows.
#include "Coolants/CoolantDatabase.h"
#include "DevicesDIN/DeviceDINDatabase.h"
#include "Pipes/PipeDatabase.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

using namespace OstrelPipeDatabase;
using namespace OstrelCoolantDatabase;
using namespace OstrelDeviceDINDatabase;

namespace
{
// ---- the plain program's records ------------------------------------------

struct SPlainPipe
{
    std::string sName, sDOutside, sDInside, sRoughness, sLamda;
};

struct SPlainDevice
{
    std::string sName, sPressure, sCold, sHot;
};

struct SPlainEntry
{
    int nTemp;
    double dC, dRo, dViscosity;
};

struct SPlainCoolant
{
    std::string sName;
    std::vector<SPlainEntry> vEntries;
};

// ---- the same rows on both sides -------------------------------------------

QString PipeName(int i) { return QStringLiteral("Труба стальная %1").arg(i, 6, 10, QLatin1Char('0')); }
QString DeviceName(int i) { return QStringLiteral("Умывальник %1").arg(i, 6, 10, QLatin1Char('0')); }
QString CoolantName(int i) { return QStringLiteral("Теплоноситель %1").arg(i, 6, 10, QLatin1Char('0')); }
QString Decimal(int i, int nBase) { return QString::number(nBase + (i % 97) * 0.1, 'f', 1); }
SPlainEntry Entry(int i, int k) { return { 10 * k, 4180.0 + k + i % 7, 998.2 - 0.37 * k, 1.004 - 0.01 * k }; }

std::string Utf8(const QString& s) { return s.toStdString(); }

// ---- the C API side ----------------------------------------------------------

class CPlain
{
public:
    explicit CPlain(const QString& sFile)
    {
        sqlite3_open_v2(sFile.toUtf8().constData(), &m_pDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    ~CPlain() { sqlite3_close(m_pDb); }

    void Exec(const char* pszSql) { sqlite3_exec(m_pDb, pszSql, nullptr, nullptr, nullptr); }
    sqlite3_stmt* Prepare(const char* pszSql)
    {
        sqlite3_stmt* pStmt = nullptr;
        sqlite3_prepare_v2(m_pDb, pszSql, -1, &pStmt, nullptr);
        return pStmt;
    }
    static void Text(sqlite3_stmt* p, int n, const std::string& s)
    {
        sqlite3_bind_text(p, n, s.data(), int(s.size()), SQLITE_STATIC);
    }
    static std::string Text(sqlite3_stmt* p, int n)
    {
        const char* psz = reinterpret_cast<const char*>(sqlite3_column_text(p, n));
        return psz ? std::string(psz, size_t(sqlite3_column_bytes(p, n))) : std::string();
    }
    // Positions of the named columns in the result.
    static std::vector<int> Columns(sqlite3_stmt* p, std::initializer_list<const char*> lstNames)
    {
        std::vector<int> v;
        for (const char* pszName : lstNames) {
            int nFound = -1;
            for (int i = 0; i < sqlite3_column_count(p); ++i)
                if (std::string(sqlite3_column_name(p, i)) == pszName)
                    nFound = i;
            v.push_back(nFound);
        }
        return v;
    }

    void SavePipes(const std::vector<SPlainPipe>& v)
    {
        Exec("BEGIN");
        Exec("DROP TABLE IF EXISTS PIPES");
        Exec("CREATE TABLE PIPES (SortID integer PRIMARY KEY, PipeType varchar, D_outside varchar, "
             "d_inside varchar, Roughness varchar, Lamda varchar)");
        sqlite3_stmt* p = Prepare("INSERT INTO PIPES (PipeType, D_outside, d_inside, Roughness, Lamda) "
                                  "VALUES(?, ?, ?, ?, ?)");
        for (const SPlainPipe& pipe : v) {
            Text(p, 1, pipe.sName);
            Text(p, 2, pipe.sDOutside);
            Text(p, 3, pipe.sDInside);
            Text(p, 4, pipe.sRoughness);
            Text(p, 5, pipe.sLamda);
            sqlite3_step(p);
            sqlite3_reset(p);
        }
        sqlite3_finalize(p);
        Exec("COMMIT");
    }
    std::vector<SPlainPipe> LoadPipes()
    {
        std::vector<SPlainPipe> v;
        sqlite3_stmt* p = Prepare("SELECT * FROM PIPES");
        const std::vector<int> c = Columns(p, { "PipeType", "D_outside", "d_inside", "Roughness", "Lamda" });
        while (sqlite3_step(p) == SQLITE_ROW)
            v.push_back({ Text(p, c[0]), Text(p, c[1]), Text(p, c[2]), Text(p, c[3]), Text(p, c[4]) });
        sqlite3_finalize(p);
        return v;
    }

    void SaveDevices(const std::vector<SPlainDevice>& v)
    {
        Exec("BEGIN");
        Exec("DROP TABLE IF EXISTS DEVICES_DIN");
        Exec("CREATE TABLE DEVICES_DIN (SortID integer PRIMARY KEY, Type varchar, Pressure varchar, "
             "ExpenditureCold varchar, ExpenditureHot varchar)");
        sqlite3_stmt* p = Prepare("INSERT INTO DEVICES_DIN (Type, Pressure, ExpenditureCold, ExpenditureHot) "
                                  "VALUES(?, ?, ?, ?)");
        for (const SPlainDevice& device : v) {
            Text(p, 1, device.sName);
            Text(p, 2, device.sPressure);
            Text(p, 3, device.sCold);
            Text(p, 4, device.sHot);
            sqlite3_step(p);
            sqlite3_reset(p);
        }
        sqlite3_finalize(p);
        Exec("COMMIT");
    }
    std::vector<SPlainDevice> LoadDevices()
    {
        std::vector<SPlainDevice> v;
        sqlite3_stmt* p = Prepare("SELECT * FROM DEVICES_DIN");
        const std::vector<int> c = Columns(p, { "Type", "Pressure", "ExpenditureCold", "ExpenditureHot" });
        while (sqlite3_step(p) == SQLITE_ROW)
            v.push_back({ Text(p, c[0]), Text(p, c[1]), Text(p, c[2]), Text(p, c[3]) });
        sqlite3_finalize(p);
        return v;
    }

    void SaveCoolants(const std::vector<SPlainCoolant>& v)
    {
        Exec("BEGIN");
        Exec("DROP TABLE IF EXISTS COOLANTS");
        Exec("CREATE TABLE COOLANTS (SortID integer PRIMARY KEY, Name varchar, T varchar, C varchar, "
             "RO varchar, VZK varchar)");
        sqlite3_stmt* pName = Prepare("INSERT INTO COOLANTS (Name) VALUES(?)");
        sqlite3_stmt* pEntry = Prepare("INSERT INTO COOLANTS ( T, C, RO, VZK) VALUES(?, ?, ?, ?)");
        for (const SPlainCoolant& coolant : v) {
            Text(pName, 1, coolant.sName);
            sqlite3_step(pName);
            sqlite3_reset(pName);
            for (const SPlainEntry& entry : coolant.vEntries) {
                sqlite3_bind_int(pEntry, 1, entry.nTemp);
                sqlite3_bind_double(pEntry, 2, entry.dC);
                sqlite3_bind_double(pEntry, 3, entry.dRo);
                sqlite3_bind_double(pEntry, 4, entry.dViscosity);
                sqlite3_step(pEntry);
                sqlite3_reset(pEntry);
            }
        }
        sqlite3_finalize(pName);
        sqlite3_finalize(pEntry);
        Exec("COMMIT");
    }
    std::vector<SPlainCoolant> LoadCoolants()
    {
        std::vector<SPlainCoolant> v;
        sqlite3_stmt* p = Prepare("SELECT * FROM COOLANTS");
        const std::vector<int> c = Columns(p, { "Name", "T", "C", "RO", "VZK" });
        while (sqlite3_step(p) == SQLITE_ROW) {
            if (sqlite3_column_bytes(p, c[0]) > 0) {
                v.push_back({ Text(p, c[0]), {} });
            } else if (!v.empty()) {
                v.back().vEntries.push_back({ sqlite3_column_int(p, c[1]), sqlite3_column_double(p, c[2]),
                                              sqlite3_column_double(p, c[3]), sqlite3_column_double(p, c[4]) });
            }
        }
        sqlite3_finalize(p);
        return v;
    }

private:
    sqlite3* m_pDb = nullptr;
};

// ---- measuring ---------------------------------------------------------------

double ThreadCpuMs()
{
    timespec time = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Best of a few runs, in milliseconds: the wall-clock time (which includes
// waiting for the disk) and the processor time of this thread (the work
// itself; on a busy machine the steadier of the two).
struct STime
{
    double dWall = 1e300;
    double dCpu = 1e300;
};

void Measure(STime& best, const std::function<void()>& work)
{
    QElapsedTimer timer;
    const double dCpu = ThreadCpuMs();
    timer.start();
    work();
    best.dWall = std::min(best.dWall, timer.nsecsElapsed() / 1e6);
    best.dCpu = std::min(best.dCpu, ThreadCpuMs() - dCpu);
}

struct SResult
{
    QString sName;
    STime libSave, plainSave, libLoad, plainLoad;

    // The four in turn, run after run, so that a busy moment of the machine
    // does not fall on one side only.
    void Run(int nRuns, const std::function<void()>& libSaveWork, const std::function<void()>& plainSaveWork,
             const std::function<void()>& libLoadWork, const std::function<void()>& plainLoadWork)
    {
        for (int i = 0; i < nRuns; ++i) {
            Measure(libSave, libSaveWork);
            Measure(plainSave, plainSaveWork);
            Measure(libLoad, libLoadWork);
            Measure(plainLoad, plainLoadWork);
        }
    }
};

QList<SResult> g_lstResults;
} // namespace

class BenchStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void cleanupTestCase();
    void libraryAgainstCApi_data();
    void libraryAgainstCApi();

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
};

void BenchStorage::init()
{
    m_pDir.reset(new QTemporaryDir());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(m_pDir->filePath(QStringLiteral("bench.sqlite")));
    QVERIFY(db.open());
}

void BenchStorage::cleanup()
{
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    m_pDir.reset();
}

void BenchStorage::libraryAgainstCApi_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("nEntries");
    QTest::addColumn<int>("nRows");
    QTest::addColumn<bool>("bSync");
    // With the file synced at every commit (SQLite's default) a save mostly
    // waits for the disk; OSTREL_BENCH_NOSYNC=1 leaves the work alone.
    const bool bSync = qEnvironmentVariableIntValue("OSTREL_BENCH_NOSYNC") == 0;
    for (int nRows : { 1000, 10000, 100000 }) {
        QTest::addRow("pipes, %d", nRows) << "pipes" << 0 << nRows << bSync;
        QTest::addRow("coolants x2, %d", nRows) << "coolants" << 2 << nRows << bSync;
        QTest::addRow("coolants x10, %d", nRows) << "coolants" << 10 << nRows << bSync;
        QTest::addRow("DIN devices, %d", nRows) << "din" << 0 << nRows << bSync;
    }
}

void BenchStorage::libraryAgainstCApi()
{
    QFETCH(QString, kind);
    QFETCH(int, nEntries);
    QFETCH(int, nRows);
    QFETCH(bool, bSync);
    const int nRuns = nRows >= 100000 ? 4 : nRows >= 10000 ? 8 : 20;
    const QString sFile = QSqlDatabase::database().databaseName();
    CPlain plain(sFile);
    if (!bSync) {
        plain.Exec("PRAGMA synchronous = OFF");
        QVERIFY(QSqlQuery().exec(QStringLiteral("PRAGMA synchronous = OFF")));
    }
    SResult result;
    result.sName = QString::fromLatin1(QTest::currentDataTag());

    if (kind == QLatin1String("pipes")) {
        CPipeDatabase db;
        std::vector<SPlainPipe> vPlain;
        for (int i = 0; i < nRows; ++i) {
            const CPipe pipe(PipeName(i), Decimal(i, 15), Decimal(i, 12), QStringLiteral("0.2"), Decimal(i, 50));
            db.InsertPipe(pipe);
            vPlain.push_back({ Utf8(pipe.GetName()), Utf8(pipe.GetDOutside()), Utf8(pipe.GetDInside()),
                               Utf8(pipe.GetRoughness()), Utf8(pipe.GetLamda()) });
        }
        CPipeDatabase loaded;
        size_t nLoaded = 0;
        result.Run(nRuns, [&] { QVERIFY(db.SaveDataToDataBase()); },
                   [&] { plain.SavePipes(vPlain); },
                   [&] { loaded.LoadData(); },
                   [&] { nLoaded = plain.LoadPipes().size(); });
        QCOMPARE(loaded.GetPipes().size(), size_t(nRows));
        QCOMPARE(nLoaded, size_t(nRows));
    } else if (kind == QLatin1String("din")) {
        CDeviceDINDatabase db;
        std::vector<SPlainDevice> vPlain;
        for (int i = 0; i < nRows; ++i) {
            const CDeviceDIN device(DeviceName(i), Decimal(i, 0), Decimal(i, 1), Decimal(i, 100));
            db.InsertDeviceDIN(device);
            vPlain.push_back({ Utf8(device.GetName()), Utf8(device.GetPressure()), Utf8(device.GetExpenditureCold()),
                               Utf8(device.GetExpenditureHot()) });
        }
        CDeviceDINDatabase loaded;
        size_t nLoaded = 0;
        result.Run(nRuns, [&] { QVERIFY(db.SaveDataToDataBase()); },
                   [&] { plain.SaveDevices(vPlain); },
                   [&] { loaded.LoadData(); },
                   [&] { nLoaded = plain.LoadDevices().size(); });
        QCOMPARE(loaded.GetDeviceDINs().size(), size_t(nRows));
        QCOMPARE(nLoaded, size_t(nRows));
    } else {
        const int nCoolants = nRows / (nEntries + 1);
        CCoolantDatabase db;
        std::vector<SPlainCoolant> vPlain;
        for (int i = 0; i < nCoolants; ++i) {
            CCoolant coolant(CoolantName(i));
            SPlainCoolant plainCoolant = { Utf8(coolant.GetName()), {} };
            for (int k = 0; k < nEntries; ++k) {
                const SPlainEntry entry = Entry(i, k);
                coolant.InsertCoolantParams(CCoolantParams(entry.nTemp, entry.dC, entry.dRo, entry.dViscosity));
                plainCoolant.vEntries.push_back(entry);
            }
            db.InsertCoolant(coolant);
            vPlain.push_back(plainCoolant);
        }
        CCoolantDatabase loaded;
        size_t nLoaded = 0;
        result.Run(nRuns, [&] { QVERIFY(db.SaveDataToDataBase()); },
                   [&] { plain.SaveCoolants(vPlain); },
                   [&] { loaded.LoadData(); },
                   [&] { nLoaded = plain.LoadCoolants().size(); });
        QCOMPARE(loaded.GetCoolants().size(), size_t(nCoolants));
        QCOMPARE(nLoaded, size_t(nCoolants));
    }
    g_lstResults.append(result);
    qInfo("%-26s save %7.1f / C %7.1f ms (cpu %7.1f / %7.1f)   load %7.1f / C %7.1f ms (cpu %7.1f / %7.1f)",
          qPrintable(result.sName), result.libSave.dWall, result.plainSave.dWall, result.libSave.dCpu,
          result.plainSave.dCpu, result.libLoad.dWall, result.plainLoad.dWall, result.libLoad.dCpu,
          result.plainLoad.dCpu);
}

void BenchStorage::cleanupTestCase()
{
    QTextStream out(stdout);
    out << "\nlibrary / C API, best of several runs: processor time (wall-clock time)\n";
    out << QStringLiteral("%1 %2 %3\n").arg(QStringLiteral("case"), -26).arg(QStringLiteral("save"), 13)
               .arg(QStringLiteral("load"), 13);
    const auto ratio = [](const STime& lib, const STime& plain) {
        return QStringLiteral("%1 (%2)").arg(lib.dCpu / plain.dCpu, 5, 'f', 2).arg(lib.dWall / plain.dWall, 5, 'f', 2);
    };
    for (const SResult& result : g_lstResults) {
        out << QStringLiteral("%1 %2 %3\n").arg(result.sName, -26)
                   .arg(ratio(result.libSave, result.plainSave), 13)
                   .arg(ratio(result.libLoad, result.plainLoad), 13);
    }
}

QTEST_MAIN(BenchStorage)
#include "bench_storage.moc"
