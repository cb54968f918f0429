#include "Pipes/PipeDatabase.h"
#include "Common/TableStorage.h"
#include "TestDatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using OstrelPipeDatabase::CPipe;
using OstrelPipeDatabase::CPipeDatabase;
using OstrelPipeDatabase::TPipes;

namespace
{
const QStringList kColumns = { QStringLiteral("PipeType"), QStringLiteral("D_outside"),
                               QStringLiteral("d_inside"), QStringLiteral("Roughness"),
                               QStringLiteral("Lamda") };

QStringList Fields(const CPipe& pipe)
{
    return { pipe.GetName(), pipe.GetDOutside(), pipe.GetDInside(), pipe.GetRoughness(),
             pipe.GetLamda() };
}

QList<QStringList> Fields(const TPipes& pipes)
{
    QList<QStringList> result;
    for (const CPipe& pipe : pipes)
        result.append(Fields(pipe));
    return result;
}

// Pipes that a round trip must keep letter for letter.
TPipes SamplePipes()
{
    TPipes pipes;
    pipes.push_back(CPipe(QStringLiteral("Сталь ВГП 20"), QStringLiteral("26.8"),
                          QStringLiteral("21.2"), QStringLiteral("0.2"), QStringLiteral("58")));
    pipes.push_back(CPipe(QStringLiteral("  PE-X 16×2  "), QStringLiteral("16,0"),
                          QStringLiteral("около 12"), QString(), QStringLiteral("0.35 ")));
    pipes.push_back(CPipe(QString(), QStringLiteral("abc"), QStringLiteral("1e3"),
                          QStringLiteral("-0"), QStringLiteral("λ")));
    pipes.push_back(CPipe(QStringLiteral("Медь 15"), QStringLiteral("15"), QStringLiteral("13"),
                          QStringLiteral("0.01"), QStringLiteral("390")));
    return pipes;
}
} // namespace

class TestPipeDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void identity();
    void recordComparesByName();
    void saveAndLoadKeepTextsAndOrder();
    void emptyAndMissingTable();
    void unknownAndMissingColumns();
    void loadTwiceDoesNotDouble();
    void findAndDeleteActOnFirstOfDuplicates();
    void failedSaveKeepsPreviousRows_data();
    void failedSaveKeepsPreviousRows();
};

void TestPipeDatabase::identity()
{
    CPipeDatabase db;
    QCOMPARE(db.GetType(), 11);
    QCOMPARE(db.GetName(), QStringLiteral("Трубы"));
    QVERIFY(db.GetPipes().empty());
}

void TestPipeDatabase::recordComparesByName()
{
    const CPipe a(QStringLiteral("A"), QStringLiteral("1"));
    const CPipe a2(QStringLiteral("A"), QStringLiteral("2"));
    const CPipe b(QStringLiteral("B"));
    const CPipe lower(QStringLiteral("a"));
    QVERIFY(a == a2);
    QVERIFY(!(a != a2));
    QVERIFY(a != b);
    QVERIFY(a < b && b > a);
    QVERIFY(a < lower);   // code units: 'A' (65) before 'a' (97)
    const CPipe fromName = QStringLiteral("Имя");
    QCOMPARE(Fields(fromName), QStringList({ QStringLiteral("Имя"), QString(), QString(), QString(), QString() }));
}

void TestPipeDatabase::saveAndLoadKeepTextsAndOrder()
{
    CTestDatabase file;
    CPipeDatabase db;
    for (const CPipe& pipe : SamplePipes())
        db.InsertPipe(pipe);
    QVERIFY(!file.TableExists(QStringLiteral("PIPES")));
    QVERIFY(db.SaveDataToDataBase());

    // Rows in insertion order, numbered by SQLite, texts as bound.
    QCOMPARE(file.TextRows(QStringLiteral("PIPES"), kColumns), Fields(SamplePipes()));
    QCOMPARE(file.Rows(QStringLiteral("PIPES"), { QStringLiteral("SortID") }),
             QList<QVariantList>({ { 1 }, { 2 }, { 3 }, { 4 } }));

    CPipeDatabase loaded;
    loaded.LoadData();
    QCOMPARE(Fields(loaded.GetPipes()), Fields(SamplePipes()));
}

void TestPipeDatabase::emptyAndMissingTable()
{
    CTestDatabase file;
    CPipeDatabase db;
    db.InsertPipe(CPipe(QStringLiteral("x")));
    db.LoadData();   // no table yet
    QVERIFY(db.GetPipes().empty());

    QVERIFY(db.SaveDataToDataBase());
    QVERIFY(file.TableExists(QStringLiteral("PIPES")));
    QCOMPARE(file.Rows(QStringLiteral("PIPES"), kColumns).size(), 0);
    QCOMPARE(file.Db().record(QStringLiteral("PIPES")).count(), 6);

    db.InsertPipe(CPipe(QStringLiteral("y")));
    db.LoadData();
    QVERIFY(db.GetPipes().empty());
}

void TestPipeDatabase::unknownAndMissingColumns()
{
    CTestDatabase file;
    // Columns in another order, one unknown, Lamda missing, a NULL value.
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE PIPES (Extra varchar, Roughness varchar, "
                                     "d_inside varchar, PipeType varchar, D_outside varchar)")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO PIPES VALUES ('e', '0.1', '10', 'Тип 1', '12')")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO PIPES VALUES ('e', NULL, 8, '', 10.5)")));

    CPipeDatabase db;
    db.LoadData();
    QCOMPARE(Fields(db.GetPipes()),
             QList<QStringList>({ { QStringLiteral("Тип 1"), QStringLiteral("12"), QStringLiteral("10"),
                                    QStringLiteral("0.1"), QString() },
                                  { QString(), QStringLiteral("10.5"), QStringLiteral("8"), QString(),
                                    QString() } }));
}

void TestPipeDatabase::loadTwiceDoesNotDouble()
{
    CTestDatabase file;
    CPipeDatabase db;
    db.InsertPipe(CPipe(QStringLiteral("a")));
    db.InsertPipe(CPipe(QStringLiteral("b")));
    QVERIFY(db.SaveDataToDataBase());
    db.LoadData();
    db.LoadData();
    QCOMPARE(db.GetPipes().size(), size_t(2));
}

void TestPipeDatabase::findAndDeleteActOnFirstOfDuplicates()
{
    CPipeDatabase db;
    QVERIFY(db.FindPipe(QStringLiteral("a")) == nullptr);

    db.InsertPipe(CPipe(QStringLiteral("Труба"), QStringLiteral("first")));
    db.InsertPipe(CPipe(QStringLiteral("Другая")));
    db.InsertPipe(CPipe(QStringLiteral("Труба"), QStringLiteral("second")));

    QVERIFY(db.FindPipe(QStringLiteral("труба")) == nullptr);
    QVERIFY(db.FindPipe(QStringLiteral("Труба ")) == nullptr);
    CPipe* pFound = db.FindPipe(QStringLiteral("Труба"));
    QVERIFY(pFound);
    QCOMPARE(pFound->GetDOutside(), QStringLiteral("first"));
    pFound->SetDInside(QStringLiteral("changed"));
    const CPipeDatabase& constDb = db;
    QCOMPARE(constDb.FindPipe(QStringLiteral("Труба"))->GetDInside(), QStringLiteral("changed"));

    db.DeletePipe(CPipe(QStringLiteral("Труба")));
    QCOMPARE(db.GetPipes().size(), size_t(2));
    QCOMPARE(db.FindPipe(QStringLiteral("Труба"))->GetDOutside(), QStringLiteral("second"));
    QCOMPARE(db.GetPipes()[0].GetName(), QStringLiteral("Другая"));

    db.DeletePipe(CPipe(QStringLiteral("Труба")));
    db.DeletePipe(CPipe(QStringLiteral("нет такой")));
    QCOMPARE(db.GetPipes().size(), size_t(1));
    QVERIFY(db.FindPipe(QStringLiteral("Труба")) == nullptr);
}

// The save fails at a different point in each case; every time the table
// must keep exactly its previous rows and the save must say it failed.
void TestPipeDatabase::failedSaveKeepsPreviousRows_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("insert fails half-way (file full)") << QStringLiteral("full");
    QTest::newRow("read-only file") << QStringLiteral("readonly");
    QTest::newRow("locked by another connection") << QStringLiteral("locked");
}

void TestPipeDatabase::failedSaveKeepsPreviousRows()
{
    QFETCH(QString, failure);
    CTestDatabase file;
    CPipeDatabase db;
    db.InsertPipe(CPipe(QStringLiteral("Старая 1"), QStringLiteral("1")));
    db.InsertPipe(CPipe(QStringLiteral("Старая 2"), QStringLiteral("2")));
    QVERIFY(db.SaveDataToDataBase());
    const QList<QVariantList> before = file.Rows(QStringLiteral("PIPES"), kColumns);

    CPipeDatabase bigger;
    const QString sBulk(20000, QLatin1Char('x'));
    for (int i = 0; i < 40; ++i)
        bigger.InsertPipe(CPipe(QStringLiteral("Новая %1").arg(i), sBulk));

    QSqlDatabase other;
    if (failure == QLatin1String("full")) {
        // Room for the new table and a few rows, then "database or disk is full".
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("PRAGMA page_count")) && query.next());
        const int nPages = query.value(0).toInt();
        QVERIFY(query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(nPages + 8)));
    } else if (failure == QLatin1String("readonly")) {
        QSqlDatabase db2 = file.Db();
        db2.close();
        db2.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(db2.open());
    } else {
        QSqlDatabase db2 = file.Db();
        db2.close();
        db2.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
        QVERIFY(db2.open());
        other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(file.FilePath());
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }

    QVERIFY(!bigger.SaveDataToDataBase());
    QVERIFY(!OstrelCommonDatabase::LastStorageError().isEmpty());

    if (other.isValid()) {
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }
    QCOMPARE(file.Rows(QStringLiteral("PIPES"), kColumns), before);

    // The connection is usable again for the next save.
    if (failure == QLatin1String("full"))
        QVERIFY(QSqlQuery().exec(QStringLiteral("PRAGMA max_page_count = 1073741823")));
    if (failure != QLatin1String("readonly")) {
        QVERIFY(bigger.SaveDataToDataBase());
        QCOMPARE(file.Rows(QStringLiteral("PIPES"), kColumns).size(), 40);
    }
}

QTEST_MAIN(TestPipeDatabase)
#include "tst_pipedatabase.moc"
