#include "Common/TableStorage.h"
#include "FileFaults.h"
#include "TestDatabase.h"

#include <QRegularExpression>
#include <QTest>

using OstrelCommonDatabase::CLoadState;
using OstrelCommonDatabase::CStorageTransaction;
using OstrelCommonDatabase::CTableReader;
using OstrelCommonDatabase::CTableWriter;

namespace
{
const QString kCreate = QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY, Name varchar, Value varchar)");
const QString kInsert = QStringLiteral("INSERT INTO %1 (Name, Value) VALUES(:Name, :Value)");
const QString kInsertGroup = QStringLiteral("INSERT INTO %1 (Name) VALUES(:Name)");
const QString kBadInsert = QStringLiteral("INSERT INTO %1 (NoSuchColumn) VALUES(:NoSuchColumn)");
const QStringList kClimateTables = { QStringLiteral("TABLE1"), QStringLiteral("TABLE2"),
                                     QStringLiteral("TABLE3"), QStringLiteral("TABLE5") };

// Fills table T with nRows rows, each long enough that the table spans
// many pages of the file.
void FillTable(int nRows)
{
    CTableWriter writer(QStringLiteral("T"), kCreate);
    const QString sBulk(300, QLatin1Char('v'));
    for (int i = 0; i < nRows; ++i)
        QVERIFY(writer.Insert(kInsert, { { "Name", QString::number(i) }, { "Value", sBulk } }));
    QVERIFY(writer.Finish());
}

QStringList Names(const CTestDatabase& file, const QString& sTable)
{
    QStringList lstNames;
    for (const QVariantList& row : file.Rows(sTable, { QStringLiteral("Name") }))
        lstNames.append(row[0].toString());
    return lstNames;
}
}

class TestTableStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesRowKindsInOrder();
    void readerFindsColumnsByName();
    void failingInsertRollsBackToPreviousContent();
    void failingCreateKeepsTable();
    void readerTellsMissingTableFromFailedRead_data();
    void readerTellsMissingTableFromFailedRead();
    void loadStateRefusesSavesWhileAReadFailed();
    void transactionKeepsEveryTableWhenOneFails_data();
    void transactionKeepsEveryTableWhenOneFails();
    void emptyAndCreateIfMissingMakesMissingTables();
};

void TestTableStorage::writesRowKindsInOrder()
{
    CTestDatabase file;
    CTableWriter writer(QStringLiteral("T"), kCreate);
    QVERIFY(writer.Insert(kInsertGroup, { { "Name", QStringLiteral("Группа") } }));
    QVERIFY(writer.Insert(kInsert, { { "Name", QStringLiteral("a") }, { "Value", 1.5 } }));
    QVERIFY(writer.Insert(kInsert, { { "Name", QStringLiteral("b") }, { "Value", 7 } }));
    QVERIFY(writer.Finish());

    // A group row leaves the other columns NULL; numbers bound to a varchar
    // column come back as SQLite's text of the number.
    const QList<QVariantList> rows = file.Rows(QStringLiteral("T"),
        { QStringLiteral("SortID"), QStringLiteral("Name"), QStringLiteral("Value"),
          QStringLiteral("typeof(Value)") });
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0][1].toString(), QStringLiteral("Группа"));
    QVERIFY(rows[0][2].isNull());
    QCOMPARE(rows[1][2].toString(), QStringLiteral("1.5"));
    QCOMPARE(rows[2][3].toString(), QStringLiteral("text"));
    QCOMPARE(rows[2][0].toInt(), 3);
}

void TestTableStorage::readerFindsColumnsByName()
{
    CTestDatabase file;
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE T (B varchar, A varchar)")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO T VALUES ('b', '2.5')")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO T VALUES ('x', 'abc')")));

    CTableReader reader(QStringLiteral("T"), { QStringLiteral("A"), QStringLiteral("Missing"), QStringLiteral("B") });
    QVERIFY(reader.Next());
    QCOMPARE(reader.Number(0), 2.5);
    QCOMPARE(reader.Text(1), QString());
    QCOMPARE(reader.Integer(1), 0);
    QCOMPARE(reader.Text(2), QStringLiteral("b"));
    QVERIFY(reader.Next());
    QCOMPARE(reader.Number(0), 0.0);   // text that is no number
    QVERIFY(!reader.Next());

    CTableReader missing(QStringLiteral("NOPE"), { QStringLiteral("A") });
    QVERIFY(!missing.Next());
}

void TestTableStorage::failingInsertRollsBackToPreviousContent()
{
    CTestDatabase file;
    {
        CTableWriter writer(QStringLiteral("T"), kCreate);
        QVERIFY(writer.Insert(kInsert, { { "Name", QStringLiteral("old") }, { "Value", QStringLiteral("1") } }));
        QVERIFY(writer.Finish());
    }
    const QList<QVariantList> before = file.Rows(QStringLiteral("T"), { QStringLiteral("Name"), QStringLiteral("Value") });

    CTableWriter writer(QStringLiteral("T"), kCreate);
    QVERIFY(writer.Insert(kInsert, { { "Name", QStringLiteral("new 1") }, { "Value", QStringLiteral("1") } }));
    QVERIFY(writer.Insert(kInsert, { { "Name", QStringLiteral("new 2") }, { "Value", QStringLiteral("2") } }));
    // The third row's statement cannot be prepared: the save fails half-way.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("ERROR saving table.*NoSuchColumn")));
    QVERIFY(!writer.Insert(QStringLiteral("INSERT INTO %1 (NoSuchColumn) VALUES(:NoSuchColumn)"),
                           { { "NoSuchColumn", 1 } }));
    QVERIFY(writer.Failed());
    QVERIFY(!writer.Insert(kInsert, { { "Name", QStringLiteral("new 3") }, { "Value", QStringLiteral("3") } }));
    QVERIFY(!writer.Finish());
    QVERIFY(writer.LastError().contains(QStringLiteral("NoSuchColumn")));

    QCOMPARE(file.Rows(QStringLiteral("T"), { QStringLiteral("Name"), QStringLiteral("Value") }), before);
}

void TestTableStorage::failingCreateKeepsTable()
{
    CTestDatabase file;
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE T (Name varchar)")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO T VALUES ('kept')")));
    {
        CTableWriter writer(QStringLiteral("T"), QStringLiteral("CREATE TABLE %1 (broken syntax here"));
        QVERIFY(writer.Failed());
        QVERIFY(!writer.Finish());
    }
    QCOMPARE(file.Rows(QStringLiteral("T"), { QStringLiteral("Name") }, QString()),
             QList<QVariantList>({ { QStringLiteral("kept") } }));
}

void TestTableStorage::readerTellsMissingTableFromFailedRead_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("nMinRows");
    QTest::addColumn<int>("nMaxRows");
    QTest::addColumn<QString>("sCause");   // empty: the read is complete

    QTest::newRow("missing table") << "missing" << 0 << 0 << QString();
    QTest::newRow("empty table") << "empty" << 0 << 0 << QString();
    QTest::newRow("whole table") << "none" << 1000 << 1000 << QString();
    QTest::newRow("locked by another program") << "locked" << 0 << 0
        << QStringLiteral("Вероятная причина: база данных занята другой программой.");
    // The read starts well and stops at the damaged page.
    QTest::newRow("damaged page") << "damaged" << 1 << 999
        << QStringLiteral("Вероятная причина: файл базы данных повреждён или не является базой данных.");
    QTest::newRow("not a database") << "header" << 0 << 0
        << QStringLiteral("Вероятная причина: файл базы данных повреждён или не является базой данных.");
}

void TestTableStorage::readerTellsMissingTableFromFailedRead()
{
    QFETCH(QString, fault);
    QFETCH(int, nMinRows);
    QFETCH(int, nMaxRows);
    QFETCH(QString, sCause);

    CTestDatabase file;
    QVERIFY(FileFaults::Reopen(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50")));
    if (fault == QLatin1String("empty"))
        FillTable(0);
    else if (fault != QLatin1String("missing"))
        FillTable(1000);

    std::unique_ptr<FileFaults::CForeignLock> pLock;
    if (fault == QLatin1String("locked")) {
        pLock.reset(new FileFaults::CForeignLock(file.FilePath()));
        QVERIFY(pLock->Held());
    } else if (fault == QLatin1String("damaged")) {
        QVERIFY(FileFaults::OverwritePage(file.FilePath(), -FileFaults::PageCount() / 4));
    } else if (fault == QLatin1String("header")) {
        QVERIFY(FileFaults::OverwritePage(file.FilePath(), 0, 'x'));
    }

    CTableReader reader(QStringLiteral("T"), { QStringLiteral("Name"), QStringLiteral("Value") });
    int nRows = 0;
    while (reader.Next()) {
        QCOMPARE(reader.Text(0), QString::number(nRows));
        ++nRows;
    }
    QVERIFY2(nRows >= nMinRows && nRows <= nMaxRows, qPrintable(QString::number(nRows)));
    QVERIFY(!reader.Next());
    QCOMPARE(reader.Failed(), !sCause.isEmpty());
    if (sCause.isEmpty()) {
        QCOMPARE(reader.Error(), QString());
        return;
    }
    const QStringList lstLines = reader.Error().split(QLatin1Char('\n'));
    QCOMPARE(lstLines.size(), 4);
    QCOMPARE(lstLines[0], QStringLiteral("Не удалось прочитать таблицу T."));
    QCOMPARE(lstLines[1], QStringLiteral("Файл: ") + file.FilePath());
    QCOMPARE(lstLines[2], sCause);
    QVERIFY2(lstLines[3].startsWith(QStringLiteral("Ошибка SQLite: ")), qPrintable(lstLines[3]));
}

void TestTableStorage::loadStateRefusesSavesWhileAReadFailed()
{
    CTestDatabase file;
    QVERIFY(FileFaults::Reopen(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50")));
    FillTable(3);
    CLoadState state;
    QVERIFY(!state.Failed());
    QVERIFY(state.AllowsSave());
    {
        FileFaults::CForeignLock lock(file.FilePath());
        CTableReader reader(QStringLiteral("T"), { QStringLiteral("Name") });
        QVERIFY(!reader.Next());
        QVERIFY(!state.Take(reader));
    }
    QVERIFY(state.Failed());
    QVERIFY(state.Error().startsWith(QStringLiteral("Не удалось прочитать таблицу T.")));
    QVERIFY(!state.AllowsSave());
    QCOMPARE(OstrelCommonDatabase::LastStorageError(), state.Error());

    // A later complete read clears the failure; a missing table is complete.
    CTableReader reader(QStringLiteral("NOPE"), { QStringLiteral("Name") });
    QVERIFY(!reader.Next());
    QVERIFY(state.Take(reader));
    QVERIFY(!state.Failed());
    QCOMPARE(state.Error(), QString());
    QVERIFY(state.AllowsSave());
}

void TestTableStorage::transactionKeepsEveryTableWhenOneFails_data()
{
    QTest::addColumn<int>("nFailing");   // index of the table whose insert fails; -1: none
    QTest::addColumn<int>("mode");
    for (int mode : { CTableWriter::eDropAndCreate, CTableWriter::eEmptyAndCreateIfMissing }) {
        const char* pszMode = mode == CTableWriter::eDropAndCreate ? "drop" : "empty";
        for (int nFailing = -1; nFailing < 4; ++nFailing) {
            QTest::addRow("%s, failing table %d", pszMode, nFailing) << nFailing << mode;
        }
    }
}

void TestTableStorage::transactionKeepsEveryTableWhenOneFails()
{
    QFETCH(int, nFailing);
    QFETCH(int, mode);

    CTestDatabase file;
    for (const QString& sTable : kClimateTables) {
        CTableWriter writer(sTable, kCreate);
        QVERIFY(writer.Insert(kInsert, { { "Name", sTable + QStringLiteral(" old 1") }, { "Value", 1 } }));
        QVERIFY(writer.Insert(kInsert, { { "Name", sTable + QStringLiteral(" old 2") }, { "Value", 2 } }));
        QVERIFY(writer.Finish());
    }

    {
        CStorageTransaction transaction;
        for (int i = 0; i < kClimateTables.size(); ++i) {
            CTableWriter writer(transaction, kClimateTables[i], kCreate, CTableWriter::EMode(mode));
            const bool bEarlierFailed = nFailing >= 0 && i > nFailing;
            QCOMPARE(writer.Failed(), bEarlierFailed);
            QCOMPARE(writer.Insert(kInsert, { { "Name", kClimateTables[i] + QStringLiteral(" new") },
                                              { "Value", 3 } }),
                     !bEarlierFailed);
            if (i == nFailing)
                QVERIFY(!writer.Insert(kBadInsert, { { "NoSuchColumn", 1 } }));
            QCOMPARE(writer.Finish(), nFailing < 0 || i < nFailing);
        }
        QCOMPARE(transaction.Commit(), nFailing < 0);
        QCOMPARE(transaction.Failed(), nFailing >= 0);
        if (nFailing >= 0) {
            QVERIFY2(transaction.Error().startsWith(QStringLiteral("Не удалось записать таблицу %1.")
                                                        .arg(kClimateTables[nFailing])),
                     qPrintable(transaction.Error()));
            QVERIFY(transaction.Error().contains(QStringLiteral("NoSuchColumn")));
            QCOMPARE(OstrelCommonDatabase::LastStorageError(), transaction.Error());
        }
    }

    for (const QString& sTable : kClimateTables) {
        const QStringList lstExpected = nFailing >= 0
            ? QStringList{ sTable + QStringLiteral(" old 1"), sTable + QStringLiteral(" old 2") }
            : QStringList{ sTable + QStringLiteral(" new") };
        QCOMPARE(Names(file, sTable), lstExpected);
    }
}

void TestTableStorage::emptyAndCreateIfMissingMakesMissingTables()
{
    CTestDatabase file;
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE TABLE2 (Name varchar, Value varchar, Extra varchar)")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO TABLE2 VALUES ('old', '1', 'x')")));
    {
        CStorageTransaction transaction;
        for (const QString& sTable : kClimateTables) {
            CTableWriter writer(transaction, sTable, kCreate, CTableWriter::eEmptyAndCreateIfMissing);
            QVERIFY(writer.Insert(kInsert, { { "Name", sTable }, { "Value", QStringLiteral("v") } }));
        }
        QVERIFY(transaction.Commit());
    }
    // The missing tables were made; the existing one was emptied, not
    // dropped: it keeps its own columns.
    for (const QString& sTable : kClimateTables)
        QCOMPARE(file.Rows(sTable, { QStringLiteral("Name") }, QString()), QList<QVariantList>({ { sTable } }));
    QVERIFY(file.Db().record(QStringLiteral("TABLE2")).contains(QStringLiteral("Extra")));
}

QTEST_MAIN(TestTableStorage)
#include "tst_tablestorage.moc"
