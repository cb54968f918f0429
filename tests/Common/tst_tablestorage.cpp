#include "Common/TableStorage.h"
#include "TestDatabase.h"

#include <QtTest>

using OstrelCommonDatabase::CTableReader;
using OstrelCommonDatabase::CTableWriter;

namespace
{
const QString kCreate = QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY, Name varchar, Value varchar)");
const QString kInsert = QStringLiteral("INSERT INTO %1 (Name, Value) VALUES(:Name, :Value)");
const QString kInsertGroup = QStringLiteral("INSERT INTO %1 (Name) VALUES(:Name)");
}

class TestTableStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesRowKindsInOrder();
    void readerFindsColumnsByName();
    void failingInsertRollsBackToPreviousContent();
    void failingCreateKeepsTable();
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

QTEST_MAIN(TestTableStorage)
#include "tst_tablestorage.moc"
