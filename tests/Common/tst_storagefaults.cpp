// What the databases do when their file misbehaves: nothing stored is lost,
// and the user is told what happened, with the file and the likely cause.

#include "Coolants/CoolantDatabase.h"
#include "DevicesDIN/DeviceDINDatabase.h"
#include "Kms/KmsDatabase.h"
#include "Materials/MaterialDatabase.h"
#include "Pipes/PipeDatabase.h"
#include "Common/TableStorage.h"
#include "DialogAnswerer.h"
#include "FileFaults.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <csignal>
#include <functional>
#include <memory>

#include <sys/resource.h>

using OstrelInterfaces::IOstrelCommonDatabase;

namespace
{
// One database as the fault scenarios drive it.
struct SSubject
{
    // Runs five table-backed databases (pipes, coolants, materials, DIN devices, local resistance)
    // through storage faults and checks that stored rows survive and that the user gets a
    // four-line message. Each SSubject bundles a table, its columns, the editor dialog class and
    // lambdas that create, fill, count and save one database through IOstrelCommonDatabase, so
    // every data-driven slot runs the same scenario on each subject. A scenario stores rows,
    // snapshots them as text, injects a fault (a foreign lock, a damaged page, a read-only
    // connection, page or file-size limits, or a full tmpfs), answers the dialogs with
    // CDialogAnswerer, then compares. init and cleanup wrap every row in a message handler that
    // collects debug lines. When an environment variable is set, the same binary runs instead as a
    // child process that does one large save for the parent to kill.
    QString sTable;
    // Stored reads these columns in this order, so they fix the shape of every compared text row.
    QStringList lstColumns;
    // The class name CDialogAnswerer matches to recognise this subject's modal editor.
    const char* pszEditor;
    // Returns a new object; every caller takes ownership through a unique_ptr.
    std::function<IOstrelCommonDatabase*()> create;
    std::function<void(IOstrelCommonDatabase&, int, int)> fill;  // adds records nFirst .. nFirst + n - 1
    std::function<int(const IOstrelCommonDatabase&)> count;     // records in memory
    // Returns false when the write fails, with the reason then given by
    // OstrelCommonDatabase::LastStorageError.
    std::function<bool(const IOstrelCommonDatabase&)> save;
};

// The static_casts in these lambdas hold only for an object made by the same subject's create;
// mixing subjects would cast to the wrong type.
SSubject Pipes()
{
    using namespace OstrelPipeDatabase;
    return { QStringLiteral("PIPES"),
             { QStringLiteral("SortID"), QStringLiteral("PipeType"), QStringLiteral("D_outside"),
               QStringLiteral("d_inside"), QStringLiteral("Roughness"), QStringLiteral("Lamda") },
             "OstrelPipeDatabase::CPipeRedactorDialog",
             [] { return new CPipeDatabase(); },
             [](IOstrelCommonDatabase& db, int nFirst, int n) {
                 // Record i gets the name "Труба i" and the value 20 + i, so no two records are
                 // alike, e.g. i = 3 gives 23.
                 for (int i = nFirst; i < nFirst + n; ++i)
                     static_cast<CPipeDatabase&>(db).InsertPipe(
                         CPipe(QStringLiteral("Труба %1").arg(i), QString::number(20 + i), QStringLiteral("16"),
                               QStringLiteral("0.01"), QStringLiteral("58")));
             },
             [](const IOstrelCommonDatabase& db) {
                 return int(static_cast<const CPipeDatabase&>(db).GetPipes().size());
             },
             [](const IOstrelCommonDatabase& db) {
                 return static_cast<const CPipeDatabase&>(db).SaveDataToDataBase();
             } };
}

SSubject Coolants()
{
    using namespace OstrelCoolantDatabase;
    return { QStringLiteral("COOLANTS"),
             { QStringLiteral("SortID"), QStringLiteral("Name"), QStringLiteral("T"), QStringLiteral("C"),
               QStringLiteral("RO"), QStringLiteral("VZK") },
             "OstrelCoolantDatabase::CCoolantRedactorDialog",
             [] { return new CCoolantDatabase(); },
             [](IOstrelCommonDatabase& db, int nFirst, int n) {
                 for (int i = nFirst; i < nFirst + n; ++i) {
                     // The name is zero-padded to five digits, e.g. i = 42 gives "00042", so
                     // string order matches number order for every i below 100000, which covers
                     // kLargeRows.
                     CCoolant coolant(QStringLiteral("Теплоноситель %1").arg(i, 5, 10, QLatin1Char('0')));
                     coolant.InsertCoolantParams(CCoolantParams(20, 4183.5, 998.2, 1.004));
                     // Each coolant carries two parameter sets, and the 90-degree viscosity
                     // depends on i so that records differ.
                     coolant.InsertCoolantParams(CCoolantParams(90, 4205, 965.3, 0.326 + i));
                     static_cast<CCoolantDatabase&>(db).InsertCoolant(coolant);
                 }
             },
             [](const IOstrelCommonDatabase& db) {
                 return int(static_cast<const CCoolantDatabase&>(db).GetCoolants().size());
             },
             [](const IOstrelCommonDatabase& db) {
                 return static_cast<const CCoolantDatabase&>(db).SaveDataToDataBase();
             } };
}

SSubject DevicesDIN()
{
    using namespace OstrelDeviceDINDatabase;
    return { QStringLiteral("DEVICES_DIN"),
             { QStringLiteral("SortID"), QStringLiteral("Type"), QStringLiteral("Pressure"),
               QStringLiteral("ExpenditureCold"), QStringLiteral("ExpenditureHot") },
             "OstrelDeviceDINDatabase::CDINRedactorDialog",
             [] { return new CDeviceDINDatabase(); },
             [](IOstrelCommonDatabase& db, int nFirst, int n) {
                 for (int i = nFirst; i < nFirst + n; ++i)
                     static_cast<CDeviceDINDatabase&>(db).InsertDeviceDIN(
                         CDeviceDIN(QStringLiteral("Прибор %1").arg(i), QStringLiteral("0.07"),
                                    QStringLiteral("0.07"), QString::number(100 + i)));
             },
             [](const IOstrelCommonDatabase& db) {
                 return int(static_cast<const CDeviceDINDatabase&>(db).GetDeviceDINs().size());
             },
             [](const IOstrelCommonDatabase& db) {
                 return static_cast<const CDeviceDINDatabase&>(db).SaveDataToDataBase();
             } };
}

SSubject Kms()
{
    using namespace OstrelKmsDatabase;
    return { QStringLiteral("KMS"),
             { QStringLiteral("SortID"), QStringLiteral("CategoryName"), QStringLiteral("DevicesHeating"),
               QStringLiteral("Number_Mark"), QStringLiteral("DUP"), QStringLiteral("KMS"),
               QStringLiteral("DevicesHeatingImage"), QStringLiteral("Image"), QStringLiteral("Comment") },
             "OstrelKmsDatabase::CKMSRedactorDialog",
             [] { return new CKmsDatabase(); },
             [](IOstrelCommonDatabase& db, int nFirst, int n) {
                 // Each category with one device, one mark and one row.
                 for (int i = nFirst; i < nFirst + n; ++i) {
                     // One mark with one CDup and short fixed byte arrays, so the binary columns
                     // also go through every save and read.
                     const CDevicesHeatingSubName mark(
                         QStringLiteral("М-%1").arg(i),
                         { CDup(QStringLiteral("15"), 0.5 + i, QByteArray("BM\x01\x02", 4), QStringLiteral("к")) },
                         QByteArray("BM\x03", 3));
                     static_cast<CKmsDatabase&>(db).InsertDevices(
                         CDevices(QStringLiteral("Категория %1").arg(i),
                                  { CDevicesHeating(QStringLiteral("Прибор %1").arg(i), { mark }) }));
                 }
             },
             [](const IOstrelCommonDatabase& db) {
                 // One category is added per i, so counting categories counts records.
                 return int(static_cast<const CKmsDatabase&>(db).GetDevices().size());
             },
             [](const IOstrelCommonDatabase& db) {
                 return static_cast<const CKmsDatabase&>(db).SaveDataToDataBase();
             } };
}

SSubject Materials()
{
    using namespace OstrelMaterialDatabase;
    return { QStringLiteral("MATERIALS"),
             { QStringLiteral("SortID"), QStringLiteral("MaterialGroup"), QStringLiteral("MaterialName"),
               QStringLiteral("K1"), QStringLiteral("K2") },
             "OstrelMaterialDatabase::CMaterialRedactorDialog",
             [] { return new CMaterialDatabase(); },
             [](IOstrelCommonDatabase& db, int nFirst, int n) {
                 // All n materials go into a single new group named after nFirst, so fill(db,
                 // kRows, 4 * kRows) adds one group of 4000 materials.
                 CMaterialGroup group(QStringLiteral("Группа %1").arg(nFirst));
                 for (int i = nFirst; i < nFirst + n; ++i)
                     group.InsertMaterial(CMaterial(QStringLiteral("Материал %1").arg(i), QString::number(1000 + i),
                                                    QStringLiteral("0.81")));
                 static_cast<CMaterialDatabase&>(db).InsertMaterialGroup(group);
             },
             [](const IOstrelCommonDatabase& db) {
                 // Materials, not groups, are summed, because a single fill makes only one group.
                 int nCount = 0;
                 for (const CMaterialGroup& group : static_cast<const CMaterialDatabase&>(db).GetMaterialsGroups())
                     nCount += int(group.GetMaterials().size());
                 return nCount;
             },
             [](const IOstrelCommonDatabase& db) {
                 return static_cast<const CMaterialDatabase&>(db).SaveDataToDataBase();
             } };
}

// Records stored before a read fault; the save-fault test stores kRows / 4 = 250 and then adds 4 *
// kRows = 4000.
const int kRows = 1000;
// A save that takes long enough to be killed in the middle.
const int kLargeRows = 100000;
// Title expected on every error box from the editor path.
const QString kEditorTitle = QStringLiteral("Редактор базы данных");

// Each name becomes the prefix of a row name, so every fault runs once per subject.
void AddSubjects(const std::function<void(const QByteArray&, const SSubject&)>& addRow)
{
    addRow("pipes", Pipes());
    addRow("coolants", Coolants());
    addRow("materials", Materials());
    addRow("DIN devices", DevicesDIN());
    addRow("local resistance", Kms());
}

// The stored table, as text, to compare before and after.
QList<QStringList> Stored(const CTestDatabase& file, const SSubject& subject)
{
    // Comparisons use whole-list equality, so any changed, lost or reordered row fails them.
    return file.TextRows(subject.sTable, subject.lstColumns);
}

// The lines of a storage message: what failed, the file, the likely cause,
// SQLite's text.
void CheckError(const QString& sError, const QString& sWhat, const QString& sCause)
{
    // Exactly four lines are required; a fifth line or a missing cause fails the size check.
    const QStringList lstLines = sError.split(QLatin1Char('\n'));
    QCOMPARE(lstLines.size(), 4);
    QCOMPARE(lstLines[0], sWhat);
    // The path must be the one OstrelCommonDatabase::StorageFilePath reports, including when the
    // full-disk case has moved the file onto the tmpfs.
    QCOMPARE(lstLines[1], QStringLiteral("Файл: ") + OstrelCommonDatabase::StorageFilePath());
    QCOMPARE(lstLines[2], QStringLiteral("Вероятная причина: %1.").arg(sCause));
    // SQLite's own wording varies, so only the prefix is checked and the line is printed on
    // failure.
    QVERIFY2(lstLines[3].startsWith(QStringLiteral("Ошибка SQLite: ")), qPrintable(lstLines[3]));
}

void CheckReadError(const QString& sError, const SSubject& subject, const QString& sCause)
{
    // A read error names the table, e.g. "... таблицу PIPES.".
    CheckError(sError, QStringLiteral("Не удалось прочитать таблицу %1.").arg(subject.sTable), sCause);
}

QString IntegrityCheck()
{
    QSqlQuery query;
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next())
        return query.lastError().text();
    return query.value(0).toString();
}

QByteArray FileBytes(const QString& sPath)
{
    QFile file(sPath);
    // An unopenable file yields an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Debug lines written while a test runs.
QStringList g_lstDebug;
// Kept so messages still reach the earlier handler and so cleanup can put it back.
QtMessageHandler g_previousHandler = nullptr;

void RecordMessage(QtMsgType type, const QMessageLogContext& context, const QString& sMessage)
{
    // Every message type is recorded, then forwarded unchanged.
    g_lstDebug.append(sMessage);
    if (g_previousHandler)
        g_previousHandler(type, context, sMessage);
}

// A small file system of its own for the database file, to fill up.
class CSmallFileSystem
{
public:
    // Mounts a 1 MiB tmpfs at sDir, which needs mount rights; on failure it keeps stderr plus
    // QProcess's error string so the caller can skip with the reason.
    explicit CSmallFileSystem(const QString& sDir)
        : m_sDir(sDir)
    {
        QDir().mkpath(m_sDir);
        QProcess mount;
        mount.start(QStringLiteral("mount"), { QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                               QStringLiteral("-o"), QStringLiteral("size=1m"),
                                               QStringLiteral("tmpfs"), m_sDir });
        // Counts as mounted only if mount finished within 10 s, exited normally and returned 0.
        m_bMounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit
            && mount.exitCode() == 0;
        if (!m_bMounted)
            m_sError = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed() + mount.errorString();
    }
    ~CSmallFileSystem()
    {
        // Nothing to unmount if the mount failed.
        if (!m_bMounted)
            return;
        // Nothing may hold the file when it goes.
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
        // Waits for umount; its result is not checked.
        QProcess::execute(QStringLiteral("umount"), { m_sDir });
    }
    bool Mounted() const { return m_bMounted; }
    const QString& Error() const { return m_sError; }
    const QString& Dir() const { return m_sDir; }

    // Fills the file system up to a few pages.
    bool Fill()
    {
        // Writes 4 KiB chunks until a write comes up short or a flush fails, which on tmpfs means
        // the space is used up.
        QFile filler(m_sDir + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray chunk(4096, 'f');
        // The condition does all the work; the body is empty.
        while (filler.write(chunk) == chunk.size() && filler.flush()) {
        }
        // After closing, the file is shrunk by three 4 KiB pages, e.g. from 1040384 to 1028096
        // bytes, and qMax keeps the size from going below zero.
        filler.close();
        // Leave a little room, so that the save starts and fails on the way.
        return filler.resize(qMax<qint64>(0, filler.size() - 3 * 4096));
    }
    // Removing the filler returns its space, so the next save has room.
    void Empty() { QFile::remove(m_sDir + QStringLiteral("/filler")); }

private:
    QString m_sDir;
    QString m_sError;
    // Stays false when mounting failed, so the destructor then does nothing.
    bool m_bMounted = false;
};
} // namespace

// Lets SSubject be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(SSubject)

class TestStorageFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void failedReadNeverCostsStoredRows_data();
    void failedReadNeverCostsStoredRows();
    void failedSaveKeepsStoredRows_data();
    void failedSaveKeepsStoredRows();
    void temperatureOutOfRangeDropsTheRow();
    void killedSaveLeavesOldOrNewTable_data();
    void killedSaveLeavesOldOrNewTable();
};

// Runs before each data row, so every row collects its own debug lines.
void TestStorageFaults::init()
{
    g_lstDebug.clear();
    // Keeps the handler that was active so it can be chained and restored.
    g_previousHandler = qInstallMessageHandler(RecordMessage);
}

void TestStorageFaults::cleanup()
{
    // Restored before checking so that handlers do not pile up from one row to the next.
    qInstallMessageHandler(g_previousHandler);
    // SQLite rolled back by itself where it had to; no second, failing
    // rollback was attempted.
    for (const QString& sLine : g_lstDebug)
        QVERIFY2(!sLine.contains(QStringLiteral("Rollback failed")), qPrintable(sLine));
}

// Three faults for each of the five subjects, fifteen rows in all.
void TestStorageFaults::failedReadNeverCostsStoredRows_data()
{
    QTest::addColumn<SSubject>("subject");
    QTest::addColumn<QString>("fault");
    AddSubjects([](const QByteArray& name, const SSubject& subject) {
        // The lock is released after the refused save and before ShowContent, so the editor's
        // fresh read succeeds.
        QTest::newRow(name + ", locked, lock gone when the editor opens") << subject << "locked, gone";
        QTest::newRow(name + ", locked, still locked when the editor opens") << subject << "locked";
        QTest::newRow(name + ", damaged page") << subject << "damaged";
    });
}

// LoadData meets a fault, then the user opens the editor and accepts it as
// it is.
void TestStorageFaults::failedReadNeverCostsStoredRows()
{
    QFETCH(SSubject, subject);
    QFETCH(QString, fault);

    CTestDatabase file;
    // A 50 ms busy timeout makes a locked file fail quickly instead of waiting.
    QVERIFY(FileFaults::Reopen(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50")));
    {
        std::unique_ptr<IOstrelCommonDatabase> pWriter(subject.create());
        subject.fill(*pWriter, 0, kRows);
        QVERIFY(subject.save(*pWriter));
    }
    const QList<QStringList> before = Stored(file, subject);
    // At least kRows rows, since one record may take more than one row.
    QVERIFY(before.size() >= kRows);

    const bool bDamaged = fault == QLatin1String("damaged");
    const QString sCause = bDamaged ? QStringLiteral("файл базы данных повреждён или не является базой данных")
                                    : QStringLiteral("база данных занята другой программой");
    std::unique_ptr<FileFaults::CForeignLock> pLock;
    if (bDamaged) {
        // Overwrites one page, at an index computed from FileFaults::PageCount, so the read fails
        // with the corruption cause.
        QVERIFY(FileFaults::OverwritePage(file.FilePath(), -FileFaults::PageCount() / 4));
    } else {
        pLock.reset(new FileFaults::CForeignLock(file.FilePath()));
        QVERIFY(pLock->Held());
    }
    // Snapshot of the damaged file, to prove later that nothing wrote to it.
    const QByteArray damaged = FileBytes(file.FilePath());

    std::unique_ptr<IOstrelCommonDatabase> pDb(subject.create());
    pDb->LoadData();
    // A failed read leaves memory empty, not partly loaded.
    QCOMPARE(subject.count(*pDb), 0);

    // While the failed read stands, nothing may be written from memory.
    QVERIFY(!subject.save(*pDb));
    // The refused save reports the read error, with the table and the cause.
    CheckReadError(OstrelCommonDatabase::LastStorageError(), subject, sCause);
    if (fault == QLatin1String("locked, gone"))
        pLock->Release();

    // Only when the lock is gone does ShowContent read again and open the editor; otherwise a
    // message box is expected instead.
    const bool bOpens = fault == QLatin1String("locked, gone");
    CDialogAnswerer answerer;
    if (bOpens) {
        answerer.Modal(subject.pszEditor, [](QWidget* pEditor) {
            // findChild returns null if the button's object name changes, and this click would
            // then crash.
            pEditor->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
        });
    } else {
        answerer.Message(QMessageBox::Ok);
    }
    pDb->ShowContent();
    // Every queued answer was used and exactly one dialog appeared.
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().size(), 1);
    // The foreign lock goes before Stored reads the file.
    pLock.reset();

    if (bOpens) {
        // The editor opened on the records read again; accepting them
        // rewrote the same rows.
        QCOMPARE(subject.count(*pDb), kRows);
        // Accepting the unchanged editor wrote back exactly the rows that were there.
        QCOMPARE(Stored(file, subject), before);
    } else {
        // Told, and no editor.
        const SDialogSeen& box = answerer.Seen()[0];
        QCOMPARE(box.sClass, QStringLiteral("QMessageBox"));
        QCOMPARE(box.sTitle, kEditorTitle);
        QCOMPARE(box.icon, QMessageBox::Critical);
        const QString sFirst = QStringLiteral("Не удалось прочитать базу данных \"%1\", поэтому редактор не открыт: "
                                              "сохранённые данные не изменены.\n").arg(pDb->GetName());
        QVERIFY2(box.sText.startsWith(sFirst), qPrintable(box.sText));
        // After the fixed first line, the rest of the box is the same four-line read error.
        CheckReadError(box.sText.mid(sFirst.size()), subject, sCause);
        QCOMPARE(subject.count(*pDb), 0);
    }
    if (bDamaged) {
        // Not a byte of the file was written.
        QCOMPARE(FileBytes(file.FilePath()), damaged);
        // A damaged file would fail any further read, so this case ends here.
        return;
    }
    QCOMPARE(Stored(file, subject), before);

    // A later good read clears the failure.
    pDb->LoadData();
    QCOMPARE(subject.count(*pDb), kRows);
    QVERIFY(subject.save(*pDb));
    QCOMPARE(Stored(file, subject), before);
}

void TestStorageFaults::failedSaveKeepsStoredRows_data()
{
    QTest::addColumn<SSubject>("subject");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("sCause");
    AddSubjects([](const QByteArray& name, const SSubject& subject) {
        // Each fault is paired with the cause line the message must name.
        QTest::newRow(name + ", read-only file") << subject << "read-only" << "нет прав на запись";
        QTest::newRow(name + ", locked by another program") << subject << "locked"
                                                            << "база данных занята другой программой";
        QTest::newRow(name + ", database at its page limit") << subject << "page limit" << "диск заполнен";
        QTest::newRow(name + ", full disk") << subject << "full disk" << "диск заполнен";
        QTest::newRow(name + ", write error at the file size limit") << subject << "size limit"
                                                                    << "ошибка чтения или записи диска";
    });
}

// The editor accepted with more records than the stored table, and the save
// meets a fault.
void TestStorageFaults::failedSaveKeepsStoredRows()
{
    QFETCH(SSubject, subject);
    QFETCH(QString, fault);
    QFETCH(QString, sCause);

    CTestDatabase file;
    std::unique_ptr<CSmallFileSystem> pSmall;
    if (fault == QLatin1String("full disk")) {
        // The default connection's file moves onto a 1 MiB tmpfs inside the test directory;
        // without mount rights the row is skipped.
        pSmall.reset(new CSmallFileSystem(QFileInfo(file.FilePath()).absolutePath() + QStringLiteral("/small")));
        if (!pSmall->Mounted())
            QSKIP(qPrintable(QStringLiteral("no small file system to fill here: ") + pSmall->Error()));
        QSqlDatabase db = file.Db();
        db.close();
        db.setDatabaseName(pSmall->Dir() + QStringLiteral("/full.sqlite"));
        QVERIFY(db.open());
    }
    const QString sOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=50");
    QVERIFY(FileFaults::Reopen(sOptions));
    {
        std::unique_ptr<IOstrelCommonDatabase> pWriter(subject.create());
        // 250 records are stored; the 4000 added later make the save need many new pages.
        subject.fill(*pWriter, 0, kRows / 4);
        QVERIFY(subject.save(*pWriter));
    }
    const QList<QStringList> before = Stored(file, subject);

    std::unique_ptr<IOstrelCommonDatabase> pDb(subject.create());
    pDb->LoadData();
    QCOMPARE(subject.count(*pDb), kRows / 4);
    // Starting at kRows keeps the new records from repeating records 0 to 249.
    subject.fill(*pDb, kRows, 4 * kRows);

    std::unique_ptr<FileFaults::CForeignLock> pLock;
    rlimit oldLimit = {};
    if (fault == QLatin1String("read-only")) {
        // Root may write any file: the connection itself is made read-only.
        QVERIFY(FileFaults::Reopen(sOptions + QStringLiteral(";QSQLITE_OPEN_READONLY")));
    } else if (fault == QLatin1String("locked")) {
        pLock.reset(new FileFaults::CForeignLock(OstrelCommonDatabase::StorageFilePath()));
        QVERIFY(pLock->Held());
    } else if (fault == QLatin1String("page limit")) {
        // Allows only four pages beyond the current count, so the save runs out of pages part way
        // through.
        QVERIFY(QSqlQuery().exec(QStringLiteral("PRAGMA max_page_count = %1").arg(FileFaults::PageCount() + 4)));
    } else if (fault == QLatin1String("full disk")) {
        QVERIFY(pSmall->Fill());
    } else if (fault == QLatin1String("size limit")) {
        QVERIFY(getrlimit(RLIMIT_FSIZE, &oldLimit) == 0);
        // Ignoring SIGXFSZ turns an oversized write into a write error instead of ending the
        // process.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit = oldLimit;
        // The limit is the current file size plus eight 4 KiB pages, i.e. 32 KiB of room.
        limit.rlim_cur = rlim_t(QFileInfo(OstrelCommonDatabase::StorageFilePath()).size() + 8 * 4096);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    }

    CDialogAnswerer answerer;
    // The editor is accepted first, then the error box that the failing save raises is
    // acknowledged.
    answerer.Modal(subject.pszEditor, [](QWidget* pEditor) {
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
    });
    answerer.Message(QMessageBox::Ok);
    // The fault is removed only after ShowContent returns, so both the save and its message happen
    // while it is active.
    pDb->ShowContent();

    // The fault goes away.
    if (fault == QLatin1String("size limit"))
        QVERIFY(setrlimit(RLIMIT_FSIZE, &oldLimit) == 0);
    else if (fault == QLatin1String("full disk"))
        pSmall->Empty();
    else if (fault == QLatin1String("page limit"))
        QVERIFY(QSqlQuery().exec(QStringLiteral("PRAGMA max_page_count = 1073741823")));
    else if (fault == QLatin1String("read-only"))
        QVERIFY(FileFaults::Reopen(sOptions));
    // Releasing the lock lets the retry write.
    pLock.reset();

    QCOMPARE(answerer.Pending(), 0);
    // Two dialogs: the editor, then the error box at index 1.
    QCOMPARE(answerer.Seen().size(), 2);
    const SDialogSeen& box = answerer.Seen()[1];
    QCOMPARE(box.sTitle, kEditorTitle);
    QCOMPARE(box.icon, QMessageBox::Critical);
    const QString sFirst = QStringLiteral("Не удалось записать изменения в файл базы данных.\n");
    QVERIFY2(box.sText.startsWith(sFirst), qPrintable(box.sText));
    CheckError(box.sText.mid(sFirst.size()), QStringLiteral("Не удалось записать таблицу %1.").arg(subject.sTable),
               sCause);

    // Nothing stored was lost; the accepted records wait in memory for the
    // next save, which now goes through.
    QCOMPARE(Stored(file, subject), before);
    // The failed save left no damage in the file.
    QCOMPARE(IntegrityCheck(), QStringLiteral("ok"));
    // All 250 + 4000 = 4250 records remain in memory.
    QCOMPARE(subject.count(*pDb), kRows / 4 + 4 * kRows);
    QVERIFY(subject.save(*pDb));
    // A fresh object reads the file, proving the retry stored all 4250.
    std::unique_ptr<IOstrelCommonDatabase> pCheck(subject.create());
    pCheck->LoadData();
    QCOMPARE(subject.count(*pCheck), kRows / 4 + 4 * kRows);
}

// Builds COOLANTS by hand: one row holding only a name and three rows holding only parameters,
// which the loader has to cope with.
void TestStorageFaults::temperatureOutOfRangeDropsTheRow()
{
    CTestDatabase file;
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE COOLANTS (SortID integer PRIMARY KEY, Name varchar, T varchar, "
                                     "C varchar, RO varchar, VZK varchar)")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO COOLANTS (Name) VALUES ('Вода')")));
    // 4294967306 is 2^32 + 10, so a 32-bit conversion would give 10; this row must be dropped.
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('4294967306', '1', '2', '3')")));
    // "nan" and "inf" are not finite, and 1e400 overflows a double; the loader has to turn all
    // three into 0.
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('10', 'nan', '1e400', 'inf')")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('20', '4183', '998', '1.004')")));

    OstrelCoolantDatabase::CCoolantDatabase db;
    db.LoadData();
    // The drop is reported through a debug message, which RecordMessage captured.
    QVERIFY(g_lstDebug.join(QLatin1Char('\n')).contains(QStringLiteral("temperature out of range, row dropped")));
    QCOMPARE(db.GetCoolants().size(), size_t(1));
    const OstrelCoolantDatabase::TCoolantParams& params = db.GetCoolants().begin()->GetCoolantParams();
    // The wrapped temperature 10 is not taken from the dropped row; the
    // values that are no finite numbers read as 0.
    QCOMPARE(params.size(), size_t(2));
    // The first parameter set is the 10-degree one and the last the 20-degree one.
    const OstrelCoolantDatabase::CCoolantParams& ten = *params.begin();
    QCOMPARE(ten.GetTemp(), 10);
    QCOMPARE(ten.GetC(), 0.0);
    QCOMPARE(ten.GetRo(), 0.0);
    QCOMPARE(ten.GetViscosity(), 0.0);
    QCOMPARE(params.rbegin()->GetTemp(), 20);
}

// Five delays for each of two subjects; the child handles only pipes and coolants.
void TestStorageFaults::killedSaveLeavesOldOrNewTable_data()
{
    QTest::addColumn<SSubject>("subject");
    QTest::addColumn<int>("nDelay");   // ms after the save began
    // -1: not killed; the save completes.
    for (int nDelay : { -1, 0, 40, 150, 400 }) {
        QTest::addRow("pipes, killed after %d ms", nDelay) << Pipes() << nDelay;
        QTest::addRow("coolants, killed after %d ms", nDelay) << Coolants() << nDelay;
    }
}

// A program killed (kill -9) in the middle of a large save: the table is
// the old content or the complete new one, and the file is sound.
void TestStorageFaults::killedSaveLeavesOldOrNewTable()
{
    QFETCH(SSubject, subject);
    QFETCH(int, nDelay);

    CTestDatabase file;
    {
        std::unique_ptr<IOstrelCommonDatabase> pWriter(subject.create());
        subject.fill(*pWriter, 0, kRows);
        QVERIFY(subject.save(*pWriter));
    }
    const QList<QStringList> before = Stored(file, subject);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Tells the child which table and which file, as "table|path".
    environment.insert(QStringLiteral("OSTREL_SAVE_CHILD"), subject.sTable + QLatin1Char('|') + file.FilePath());
    child.setProcessEnvironment(environment);
    // Starts this same executable, whose main sees the variable and runs the child.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());
    // The child prints "saving" after filling memory, so the delay counts from the start of the
    // save itself.
    while (!child.readAllStandardOutput().contains("saving"))
        QVERIFY2(child.waitForReadyRead(30000), "the child did not start its save");
    if (nDelay >= 0) {
        QThread::msleep(ulong(nDelay));
        // On Unix this sends SIGKILL, so the child gets no chance to clean up.
        child.kill();
    }
    // Waits in every case; with -1 the child runs to the end.
    QVERIFY(child.waitForFinished(60000));

    QCOMPARE(IntegrityCheck(), QStringLiteral("ok"));
    const QList<QStringList> now = Stored(file, subject);
    // When killed, the old table is an accepted outcome.
    if (nDelay >= 0 && now == before)
        return;
    // Otherwise the complete new table: the same records first, then the
    // rest, every one of them.
    QCOMPARE(now.size(), before.size() / kRows * kLargeRows);
    // Both fills started at record 0, so the new table begins with the old rows.
    QCOMPARE(now.mid(0, before.size()), before);
    std::unique_ptr<IOstrelCommonDatabase> pDb(subject.create());
    pDb->LoadData();
    QCOMPARE(subject.count(*pDb), kLargeRows);
}

// Opens its own default connection to the file; exit code 2 means it could not open, 1 that the
// save failed, 0 that it saved.
int RunSaveChild(int argc, char** argv, const QString& sWhat)
{
    // Saves kLargeRows records of one database into the given file and
    // says when the save begins; the parent kills it somewhere in there.
    QApplication app(argc, argv);
    const QString sTable = sWhat.section(QLatin1Char('|'), 0, 0);
    const QString sFile = sWhat.section(QLatin1Char('|'), 1);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(sFile);
    if (!db.open())
        return 2;
    // Every table other than PIPES gives the coolants subject.
    SSubject subject = sTable == QLatin1String("PIPES") ? Pipes() : Coolants();
    std::unique_ptr<IOstrelCommonDatabase> pDb(subject.create());
    subject.fill(*pDb, 0, kLargeRows);
    fputs("saving\n", stdout);
    // Flushing makes the line reach the parent at once, because stdout to a pipe is buffered.
    fflush(stdout);
    const bool bSaved = subject.save(*pDb);
    fputs(bSaved ? "saved\n" : "failed\n", stdout);
    return bSaved ? 0 : 1;
}

int main(int argc, char** argv)
{
    // With the variable set, the process becomes the save child and no tests run.
    const QString sChild = qEnvironmentVariable("OSTREL_SAVE_CHILD");
    if (!sChild.isEmpty())
        return RunSaveChild(argc, argv, sChild);
    QApplication app(argc, argv);
    // Otherwise all slots of TestStorageFaults run with the given command-line arguments.
    TestStorageFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storagefaults.moc"
