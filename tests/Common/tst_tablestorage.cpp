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
    void storedNumbers_data();
    void storedNumbers();
    void storedTexts_data();
    void storedTexts();
    void repeatedTextsReadBack();
    void boundValuesAreStoredAsQtBindsThem_data();
    void boundValuesAreStoredAsQtBindsThem();
    void bindingsAgainstPlaceholders();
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

    // A complete read of another table (a missing one is complete) leaves
    // the failure of T standing: a database of several tables has not
    // read them all.
    {
        CTableReader reader(QStringLiteral("NOPE"), { QStringLiteral("Name") });
        QVERIFY(!reader.Next());
        QVERIFY(state.Take(reader));
        QVERIFY(state.Failed());
        QVERIFY(!state.AllowsSave());
    }
    // The next complete read of T clears it.
    CTableReader reader(QStringLiteral("T"), { QStringLiteral("Name") });
    while (reader.Next()) {
    }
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

void TestTableStorage::storedNumbers_data()
{
    QTest::addColumn<QString>("sStored");   // SQL literal, stored as it is (no column affinity)
    QTest::addColumn<double>("dNumber");
    QTest::addColumn<int>("nInteger");
    QTest::addColumn<bool>("bInRange");

    QTest::newRow("decimal text") << "'2.5'" << 2.5 << 0 << true;
    QTest::newRow("blanks around") << "' 12 '" << 12.0 << 12 << true;
    QTest::newRow("plus sign") << "'+5'" << 5.0 << 5 << true;
    QTest::newRow("minus sign") << "'-7'" << -7.0 << -7 << true;
    QTest::newRow("exponent") << "'1.5e3'" << 1500.0 << 0 << true;
    QTest::newRow("decimal comma") << "'1,5'" << 0.0 << 0 << true;
    QTest::newRow("words") << "'abc'" << 0.0 << 0 << true;
    QTest::newRow("empty text") << "''" << 0.0 << 0 << true;
    QTest::newRow("NULL") << "NULL" << 0.0 << 0 << true;
    QTest::newRow("not a number") << "'nan'" << 0.0 << 0 << true;
    QTest::newRow("infinity") << "'inf'" << 0.0 << 0 << true;
    QTest::newRow("minus infinity") << "'-inf'" << 0.0 << 0 << true;
    QTest::newRow("too large for double") << "'1e400'" << 0.0 << 0 << true;
    QTest::newRow("other alphabet") << "'١٢'" << 0.0 << 0 << true;
    QTest::newRow("smallest int") << "'-2147483648'" << -2147483648.0 << int(-2147483647 - 1) << true;
    QTest::newRow("int + 1 as text") << "'2147483648'" << 2147483648.0 << 0 << false;
    QTest::newRow("wraps to 10 as text") << "'4294967306'" << 4294967306.0 << 0 << false;
    QTest::newRow("wraps to 10 as integer") << "4294967306" << 4294967306.0 << 0 << false;
    QTest::newRow("beyond 64 bits") << "'99999999999999999999999'" << 1e23 << 0 << false;
    QTest::newRow("integer") << "42" << 42.0 << 42 << true;
    QTest::newRow("real") << "12.0" << 12.0 << 12 << true;
    QTest::newRow("real infinity") << "1e999" << 0.0 << 0 << false;
    QTest::newRow("blob of digits") << "x'3132'" << 12.0 << 12 << true;
}

void TestTableStorage::storedNumbers()
{
    QFETCH(QString, sStored);
    QFETCH(double, dNumber);
    QFETCH(int, nInteger);
    QFETCH(bool, bInRange);

    CTestDatabase file;
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE N (V)")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO N VALUES (%1)").arg(sStored)));
    CTableReader reader(QStringLiteral("N"), { QStringLiteral("V") });
    QVERIFY(reader.Next());
    QCOMPARE(reader.Number(0), dNumber);
    bool bRange = !bInRange;
    QCOMPARE(reader.Integer(0, &bRange), nInteger);
    QCOMPARE(bRange, bInRange);
    QCOMPARE(reader.Integer(0), nInteger);
    QVERIFY(!reader.Next());
    QVERIFY(!reader.Failed());
}

void TestTableStorage::storedTexts_data()
{
    QTest::addColumn<QString>("sStored");
    QTest::addColumn<QString>("sText");
    QTest::addColumn<bool>("bNull");

    QTest::newRow("text") << "'abc'" << "abc" << false;
    QTest::newRow("Cyrillic") << "'Труба стальная'" << "Труба стальная" << false;
    QTest::newRow("long Cyrillic") << "'Трубы стальные водогазопроводные лёгкие'"
                                   << "Трубы стальные водогазопроводные лёгкие" << false;
    QTest::newRow("empty") << "''" << "" << false;
    QTest::newRow("NULL") << "NULL" << QString() << true;
    QTest::newRow("integer") << "42" << "42" << false;
    QTest::newRow("real") << "2.5" << "2.5" << false;
    QTest::newRow("blob") << "x'4142'" << "AB" << false;
}

void TestTableStorage::storedTexts()
{
    QFETCH(QString, sStored);
    QFETCH(QString, sText);
    QFETCH(bool, bNull);

    CTestDatabase file;
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE X (Name)")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO X VALUES (%1)").arg(sStored)));
    // Column names are found whatever their case.
    CTableReader reader(QStringLiteral("X"), { QStringLiteral("NAME") });
    QVERIFY(reader.Next());
    QCOMPARE(reader.Text(0), sText);
    QCOMPARE(reader.Text(0).isNull(), bNull);
    QCOMPARE(reader.Value(0).toString(), sText);
    QVERIFY(!reader.Next());
}

void TestTableStorage::repeatedTextsReadBack()
{
    // Many rows over a few hundred short values, in an irregular order:
    // each row reads back its own value.
    CTestDatabase file;
    {
        CTableWriter writer(QStringLiteral("T"), kCreate);
        for (int i = 0; i < 3000; ++i) {
            QVERIFY(writer.Insert(kInsert, { { "Name", QString::number((i * 7919) % 389) },
                                             { "Value", QStringLiteral("ж%1").arg(i % 17) } }));
        }
        QVERIFY(writer.Finish());
    }
    CTableReader reader(QStringLiteral("T"), { QStringLiteral("Name"), QStringLiteral("Value") });
    int i = 0;
    while (reader.Next()) {
        QCOMPARE(reader.Text(0), QString::number((i * 7919) % 389));
        QCOMPARE(reader.Text(1), QStringLiteral("ж%1").arg(i % 17));
        QCOMPARE(reader.Number(0), double((i * 7919) % 389));
        ++i;
    }
    QCOMPARE(i, 3000);
}

void TestTableStorage::boundValuesAreStoredAsQtBindsThem_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("sType");       // in a varchar column
    QTest::addColumn<QString>("sStored");
    QTest::addColumn<QString>("sRawType");    // in a column without affinity

    QTest::newRow("text") << QVariant(QStringLiteral("Сталь")) << "text" << "Сталь" << "text";
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << "text" << "" << "text";
    QTest::newRow("null text") << QVariant(QString()) << "null" << "" << "null";
    QTest::newRow("int") << QVariant(-15) << "text" << "-15" << "integer";
    QTest::newRow("bool") << QVariant(true) << "text" << "1" << "integer";
    QTest::newRow("64-bit") << QVariant(qlonglong(4294967306LL)) << "text" << "4294967306" << "integer";
    QTest::newRow("double") << QVariant(4183.5) << "text" << "4183.5" << "real";
    QTest::newRow("double 0.1") << QVariant(0.1) << "text" << "0.1" << "real";
    QTest::newRow("bytes") << QVariant(QByteArray("\x01\x02", 2)) << "blob" << "\x01\x02" << "blob";
    QTest::newRow("invalid") << QVariant() << "null" << "" << "null";
}

// The rows are the same whichever way the writer reaches SQLite.
void TestTableStorage::boundValuesAreStoredAsQtBindsThem()
{
    QFETCH(QVariant, value);
    QFETCH(QString, sType);
    QFETCH(QString, sStored);
    QFETCH(QString, sRawType);

    CTestDatabase file;
    {
        CTableWriter writer(QStringLiteral("B"),
                            QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY, V varchar, R)"));
        QVERIFY(writer.Insert(QStringLiteral("INSERT INTO %1 (V, R) VALUES(:V, :R)"), { { "V", value }, { "R", value } }));
        QVERIFY(writer.Finish());
    }
    const QList<QVariantList> rows = file.Rows(QStringLiteral("B"),
        { QStringLiteral("typeof(V)"), QStringLiteral("CAST(V AS BLOB)"), QStringLiteral("typeof(R)") });
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0].toString(), sType);
    QCOMPARE(QString::fromUtf8(rows[0][1].toByteArray()), sStored);
    QCOMPARE(rows[0][2].toString(), sRawType);
}

void TestTableStorage::bindingsAgainstPlaceholders()
{
    CTestDatabase file;
    {
        // A placeholder without a value is NULL, also after a row that
        // had one.
        CTableWriter writer(QStringLiteral("T"), kCreate);
        QVERIFY(writer.Insert(kInsert, { { "Name", QStringLiteral("a") }, { "Value", QStringLiteral("1") } }));
        QVERIFY(writer.Insert(kInsert, { { "Name", QStringLiteral("b") } }));
        QVERIFY(writer.Finish());
    }
    const QList<QVariantList> before = file.Rows(QStringLiteral("T"), { QStringLiteral("Name"), QStringLiteral("Value") });
    QCOMPARE(before.size(), 2);
    QCOMPARE(before[0][1].toString(), QStringLiteral("1"));
    QVERIFY(before[1][1].isNull());

    // More values than placeholders fail the save.
    CTableWriter writer(QStringLiteral("T"), kCreate);
    QVERIFY(!writer.Insert(kInsertGroup, { { "Name", QStringLiteral("x") }, { "Value", QStringLiteral("y") } }));
    QVERIFY(!writer.Finish());
    QVERIFY2(writer.LastError().contains(QStringLiteral("Parameter count mismatch")), qPrintable(writer.LastError()));
    QCOMPARE(file.Rows(QStringLiteral("T"), { QStringLiteral("Name"), QStringLiteral("Value") }), before);
}

QTEST_MAIN(TestTableStorage)
#include "tst_tablestorage.moc"
