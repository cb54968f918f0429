// The consumer norms catalogue: records, loading tables written by other
// programs, the exact rows a save writes.

#include "Common/TableStorage.h"
#include "Consumers/ConsumerDatabase.h"
#include "DialogAnswerer.h"
#include "ConsumerRecords.h"
#include "FileFaults.h"
#include "GroupedChecks.h"
#include "TestDatabase.h"
#include "TestTexts.h"

#include <QRegularExpression>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace OstrelConsumerDatabase;

namespace
{
const QString kTable = QStringLiteral("CONSUMERS");
const QStringList kValueColumns = {
    QStringLiteral("Unit"), QStringLiteral("ExpenseGeneral"), QStringLiteral("ExpenseHour"),
    QStringLiteral("ExpenseDayGeneral"), QStringLiteral("ExpenseHotWaterSupplyDay"),
    QStringLiteral("ExpenseHourGeneral"), QStringLiteral("ExpenseHotWaterSupplyHour"),
    QStringLiteral("ExpenseSecondDeviceGeneral"), QStringLiteral("ExpenseHourDeviceGeneral"),
    QStringLiteral("ExpenseColdWaterSupplySecondDevice"), QStringLiteral("ExpenseColdWaterSupplyHourDevice"),
    QStringLiteral("ExpenseHotWaterSupplySecondDevice"), QStringLiteral("ExpenseHotWaterSupplyHourDevice"),
    QStringLiteral("ExpenseSeparateDevices") };
const QStringList kAllColumns = QStringList({ QStringLiteral("Category"), QStringLiteral("SubCategory") })
                                + kValueColumns;
const QString kNull = NullCell();
const QString kDuplicateLine =
    QStringLiteral("^ERROR loading ConsumerDatabase Consumers\\\\ConsumerDatabaseTypes \\d+$");

// The categories as "category: sub, sub" lines, names in «» so blanks show.
QStringList Outline(const TConsumers& consumers)
{
    return GroupOutline(consumers, &CConsumer::GetSubCategories);
}

// The table's rows as a plain query returns them, NULL marked.
QList<QStringList> StoredRows(const CTestDatabase& file)
{
    return MarkedRows(file, kTable, kAllColumns);
}

QStringList CategoryRow(const QString& sName)
{
    QStringList lstRow = Repeated(kAllColumns.size(), kNull);
    lstRow[0] = sName;
    return lstRow;
}

QStringList SubRow(const QString& sName, const QStringList& lstValues)
{
    return QStringList({ kNull, sName }) + lstValues;
}

TConsumers Sample()
{
    return { CConsumer(QStringLiteral("Жилые дома"),
                       { Sub(QStringLiteral("С ваннами"), Numbered(QStringLiteral("в"))),
                         Sub(QStringLiteral("  С душами  "), { QStringLiteral("1 житель"), QStringLiteral("0,2"),
                                                               QStringLiteral("около 5") }) }),
             CConsumer(QStringLiteral("Без норм")),
             CConsumer(QStringLiteral("Гостиницы"), { CSubCategory(QStringLiteral("Номера")) }) };
}

const QString kCreate = QStringLiteral(
    "CREATE TABLE CONSUMERS (SortID integer PRIMARY KEY, Category varchar, SubCategory varchar, Unit varchar, "
    "ExpenseGeneral varchar, ExpenseHour varchar, ExpenseDayGeneral varchar, ExpenseHotWaterSupplyDay varchar, "
    "ExpenseHourGeneral varchar, ExpenseHotWaterSupplyHour varchar, ExpenseSecondDeviceGeneral varchar, "
    "ExpenseHourDeviceGeneral varchar, ExpenseColdWaterSupplySecondDevice varchar, "
    "ExpenseColdWaterSupplyHourDevice varchar, ExpenseHotWaterSupplySecondDevice varchar, "
    "ExpenseHotWaterSupplyHourDevice varchar, ExpenseSeparateDevices varchar)");
} // namespace

class TestConsumerDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void identityAndNewRecords();
    void recordsCompareByName();
    void findInsertDeleteActOnFirst();
    void saveWritesExactRows();
    void roundTripKeepsTextsAndOrder();
    void emptyListAndMissingTable();
    void loadFixture_data();
    void loadFixture();
    void emptyCategoryNameSurvivesSave();
    void failedSaveKeepsPreviousRows();
    void failedReadKeepsRecordsAndRefusesSave();
};

void TestConsumerDatabase::identityAndNewRecords()
{
    CConsumerDatabase db;
    QCOMPARE(db.GetType(), 15);
    QCOMPARE(db.GetName(), QStringLiteral("Потребители"));
    QVERIFY(db.GetConsumers().empty());

    const CSubCategory empty;
    const CSubCategory named(QStringLiteral("Душевые"));
    QCOMPARE(empty.GetName(), QString());
    QCOMPARE(named.GetName(), QStringLiteral("Душевые"));
    for (const CSubCategory* pSub : { &empty, &named }) {
        QCOMPARE(pSub->GetSubCategoryID(), 0);
        QCOMPARE(Values(*pSub), Repeated(14, QString()));
    }
    CSubCategory withID;
    withID.SetSubCategoryID(7);
    QCOMPARE(withID.GetSubCategoryID(), 7);

    QCOMPARE(CConsumer().GetName(), QString());
    QVERIFY(CConsumer(QStringLiteral("Бани")).GetSubCategories().empty());
    const TSubCategories subs = { CSubCategory(QStringLiteral("a")), CSubCategory(QStringLiteral("b")) };
    QCOMPARE(CConsumer(QStringLiteral("Бани"), subs).GetSubCategories().size(), size_t(2));
}

void TestConsumerDatabase::recordsCompareByName()
{
    const CSubCategory a = Sub(QStringLiteral("A"), { QStringLiteral("1") });
    const CSubCategory a2 = Sub(QStringLiteral("A"), { QStringLiteral("2") });
    const CSubCategory lower(QStringLiteral("a"));
    QVERIFY(a == a2 && !(a != a2));
    QVERIFY(a != lower && a < lower && lower > a);   // code units: 'A' before 'a'

    const CConsumer c(QStringLiteral("Б"), { CSubCategory(QStringLiteral("x")) });
    const CConsumer c2(QStringLiteral("Б"));
    const CConsumer z(QStringLiteral("Я"));
    QVERIFY(c == c2 && !(c != c2));
    QVERIFY(c < z && z > c && c != z);
}

void TestConsumerDatabase::findInsertDeleteActOnFirst()
{
    CConsumer consumer(QStringLiteral("Столовые"));
    QVERIFY(!consumer.FindSubCategory(QStringLiteral("Блюдо")));
    consumer.InsertSubCategory(Sub(QStringLiteral("Блюдо"), { QStringLiteral("первое") }));
    consumer.InsertSubCategory(Sub(QStringLiteral("Блюдо"), { QStringLiteral("второе") }));
    QVERIFY(!consumer.FindSubCategory(QStringLiteral("блюдо")));
    consumer.FindSubCategory(QStringLiteral("Блюдо"))->SetExpenseGeneral(QStringLiteral("12"));
    const CConsumer& constConsumer = consumer;
    QCOMPARE(Values(*constConsumer.FindSubCategory(QStringLiteral("Блюдо"))).mid(0, 2),
             QStringList({ QStringLiteral("первое"), QStringLiteral("12") }));
    consumer.DeleteSubCategory(CSubCategory(QStringLiteral("Блюдо")));
    consumer.DeleteSubCategory(CSubCategory(QStringLiteral("нет такой")));
    QCOMPARE(consumer.GetSubCategories().size(), size_t(1));
    QCOMPARE(consumer.GetSubCategories()[0].GetUnit(), QStringLiteral("второе"));

    CConsumerDatabase db;
    QVERIFY(!db.FindConsumer(QStringLiteral("Столовые")));
    db.InsertConsumer(consumer);
    db.InsertConsumer(CConsumer(QStringLiteral("Столовые")));
    QCOMPARE(db.FindConsumer(QStringLiteral("Столовые"))->GetSubCategories().size(), size_t(1));
    db.DeleteConsumer(CConsumer(QStringLiteral("Столовые")));
    QCOMPARE(db.GetConsumers().size(), size_t(1));
    QVERIFY(static_cast<const CConsumerDatabase&>(db).FindConsumer(QStringLiteral("Столовые"))
                ->GetSubCategories().empty());
}

void TestConsumerDatabase::saveWritesExactRows()
{
    CTestDatabase file;
    CConsumerDatabase db;
    for (const CConsumer& consumer : Sample())
        db.InsertConsumer(consumer);
    QVERIFY(db.SaveDataToDataBase());

    QSqlQuery schema;
    QVERIFY(schema.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'CONSUMERS'")) && schema.next());
    QCOMPARE(schema.value(0).toString(), kCreate);

    // Depth first; the other kind's columns NULL; empty values as empty texts.
    QStringList lstShort = { QStringLiteral("1 житель"), QStringLiteral("0,2"), QStringLiteral("около 5") };
    while (lstShort.size() < 14)
        lstShort.append(QString(QLatin1String("")));
    QCOMPARE(StoredRows(file),
             QList<QStringList>({ CategoryRow(QStringLiteral("Жилые дома")),
                                  SubRow(QStringLiteral("С ваннами"), Numbered(QStringLiteral("в"))),
                                  SubRow(QStringLiteral("  С душами  "), lstShort),
                                  CategoryRow(QStringLiteral("Без норм")),
                                  CategoryRow(QStringLiteral("Гостиницы")),
                                  SubRow(QStringLiteral("Номера"), Repeated(14, QString(QLatin1String("")))) }));
    QCOMPARE(file.Rows(kTable, { QStringLiteral("SortID") }),
             QList<QVariantList>({ { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, { 6 } }));
    for (const QVariantList& row : file.Rows(kTable, { QStringLiteral("SubCategory"), QStringLiteral("Unit") },
                                             QStringLiteral("SortID")))
        QVERIFY(row[0].isNull() || !row[1].isNull());
}

void TestConsumerDatabase::roundTripKeepsTextsAndOrder()
{
    CTestDatabase file;
    CConsumerDatabase db;
    for (const CConsumer& consumer : Sample())
        db.InsertConsumer(consumer);
    db.InsertConsumer(CConsumer(QStringLiteral("  Бани  "), { Sub(QStringLiteral(" Парная "), Numbered(QStringLiteral(" п"))) }));
    QVERIFY(db.SaveDataToDataBase());

    CConsumerDatabase loaded;
    loaded.LoadData();
    loaded.LoadData();
    // Category names lose their blanks; subcategory names and values keep them.
    QCOMPARE(Outline(loaded.GetConsumers()),
             QStringList({ QStringLiteral("«Жилые дома»: «С ваннами», «  С душами  »"),
                           QStringLiteral("«Без норм»: "), QStringLiteral("«Гостиницы»: «Номера»"),
                           QStringLiteral("«Бани»: « Парная »") }));
    const TConsumers& consumers = loaded.GetConsumers();
    QCOMPARE(Values(consumers[0].GetSubCategories()[0]), Numbered(QStringLiteral("в")));
    QCOMPARE(Values(consumers[0].GetSubCategories()[1]).mid(0, 4),
             QStringList({ QStringLiteral("1 житель"), QStringLiteral("0,2"), QStringLiteral("около 5"), QString() }));
    QCOMPARE(Values(consumers[3].GetSubCategories()[0]), Numbered(QStringLiteral(" п")));
    QCOMPARE(consumers[3].GetSubCategories()[0].GetSubCategoryID(), 0);
}

void TestConsumerDatabase::emptyListAndMissingTable()
{
    CTestDatabase file;
    CConsumerDatabase db;
    db.InsertConsumer(CConsumer(QStringLiteral("до загрузки")));
    db.LoadData();   // no table yet
    QVERIFY(db.GetConsumers().empty());

    QVERIFY(db.SaveDataToDataBase());
    QVERIFY(file.TableExists(kTable));
    QCOMPARE(file.Rows(kTable, kAllColumns).size(), 0);
    db.LoadData();
    QVERIFY(db.GetConsumers().empty());
}

// Tables as another program may have written them.
void TestConsumerDatabase::loadFixture_data()
{
    QTest::addColumn<QStringList>("rows");        // "Category|SubCategory|Unit", "~" for NULL
    QTest::addColumn<QStringList>("outline");
    QTest::addColumn<int>("debugLines");

    QTest::newRow("blanks around names")
        << QStringList({ QStringLiteral("  Кафе \t|~|~"), QStringLiteral("~| Обед |порция") })
        << QStringList({ QStringLiteral("«Кафе»: « Обед »") }) << 0;
    QTest::newRow("category of blanks only")
        << QStringList({ QStringLiteral("Бани|~|~"), QStringLiteral("~|Парная|1"), QStringLiteral("   |~|~"),
                         QStringLiteral("~|Душ|2") })
        << QStringList({ QStringLiteral("«Бани»: «Парная»"), QStringLiteral("«»: «Душ»") }) << 0;
    QTest::newRow("repeated category row")
        << QStringList({ QStringLiteral("А|~|~"), QStringLiteral("~|1|~"), QStringLiteral("Б|~|~"),
                         QStringLiteral("~|2|~"), QStringLiteral(" А |~|~"), QStringLiteral("~|3|~") })
        << QStringList({ QStringLiteral("«А»: «1», «3»"), QStringLiteral("«Б»: «2»") }) << 0;
    QTest::newRow("duplicate subcategories")
        << QStringList({ QStringLiteral("А|~|~"), QStringLiteral("~|1|первый"), QStringLiteral("~|1|второй"),
                         QStringLiteral("~|2|~"), QStringLiteral("А|~|~"), QStringLiteral("~|2|~"),
                         QStringLiteral("Б|~|~"), QStringLiteral("~|1|~") })
        << QStringList({ QStringLiteral("«А»: «1», «2»"), QStringLiteral("«Б»: «1»") }) << 2;
    QTest::newRow("subcategories before any category")
        << QStringList({ QStringLiteral("~|сирота|~"), QStringLiteral("|пустая категория|~"),
                         QStringLiteral("А|~|~"), QStringLiteral("~|1|~") })
        << QStringList({ QStringLiteral("«А»: «1»") }) << 0;
    QTest::newRow("row with both columns is a category row")
        << QStringList({ QStringLiteral("А|x|y"), QStringLiteral("~|~|~") })
        << QStringList({ QStringLiteral("«А»: «»") }) << 0;
}

void TestConsumerDatabase::loadFixture()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, outline);
    QFETCH(int, debugLines);
    CTestDatabase file;
    QVERIFY(file.Exec(kCreate));
    for (const QString& sRow : rows) {
        QSqlQuery insert;
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO CONSUMERS (Category, SubCategory, Unit) VALUES (?, ?, ?)")));
        for (const QString& sCell : sRow.split(QLatin1Char('|')))
            insert.addBindValue(sCell == QLatin1String("~") ? QVariant() : QVariant(sCell));
        QVERIFY(insert.exec());
    }
    for (int i = 0; i < debugLines; ++i)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(kDuplicateLine));

    CConsumerDatabase db;
    db.LoadData();
    QCOMPARE(Outline(db.GetConsumers()), outline);
    if (QTest::currentDataTag() == QLatin1String("duplicate subcategories"))
        QCOMPARE(db.GetConsumers()[0].GetSubCategories()[0].GetUnit(), QStringLiteral("первый"));
}

// A category whose name is empty (read from a Category of blanks) is written
// so that it reads back as a category, not as a subcategory of the one above.
void TestConsumerDatabase::emptyCategoryNameSurvivesSave()
{
    CTestDatabase file;
    CConsumerDatabase db;
    db.InsertConsumer(CConsumer(QStringLiteral("Первая"), { CSubCategory(QStringLiteral("1")) }));
    db.InsertConsumer(CConsumer(QString(), { CSubCategory(QStringLiteral("2")) }));
    QVERIFY(db.SaveDataToDataBase());
    QCOMPARE(StoredRows(file)[2][0], QStringLiteral(" "));

    db.LoadData();
    QVERIFY(db.SaveDataToDataBase());
    db.LoadData();
    QCOMPARE(Outline(db.GetConsumers()), QStringList({ QStringLiteral("«Первая»: «1»"), QStringLiteral("«»: «2»") }));
}

// A save that fails half-way leaves the table as it was and says so.
void TestConsumerDatabase::failedSaveKeepsPreviousRows()
{
    CTestDatabase file;
    CConsumerDatabase db;
    for (const CConsumer& consumer : Sample())
        db.InsertConsumer(consumer);
    QVERIFY(db.SaveDataToDataBase());
    const QList<QStringList> before = StoredRows(file);

    CConsumerDatabase bigger;
    TSubCategories subs;
    for (int i = 0; i < 40; ++i)
        subs.push_back(Sub(QStringLiteral("Подкатегория %1").arg(i), { QString(20000, QLatin1Char('x')) }));
    bigger.InsertConsumer(CConsumer(QStringLiteral("Большая"), subs));
    {
        // Room for the new table and a few rows, then "database or disk is full".
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("PRAGMA page_count")) && query.next());
        QVERIFY(query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(query.value(0).toInt() + 8)));
    }

    QVERIFY(!bigger.SaveDataToDataBase());
    QVERIFY(!OstrelCommonDatabase::LastStorageError().isEmpty());
    QCOMPARE(StoredRows(file), before);
}

// A read that does not complete (the file held by another program) leaves
// the records as they were; no save and no editor may overwrite the table
// from them until a read succeeds.
void TestConsumerDatabase::failedReadKeepsRecordsAndRefusesSave()
{
    CTestDatabase file;
    QVERIFY(FileFaults::Reopen(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50")));
    {
        CConsumerDatabase db;
        for (const CConsumer& consumer : Sample())
        db.InsertConsumer(consumer);
        QVERIFY(db.SaveDataToDataBase());
    }
    CConsumerDatabase db;
    CheckFailedReadKeepsRecords(
        file, db, [&db] { return Outline(db.GetConsumers()); }, Outline(Sample()), [&file] { return StoredRows(file); },
        QStringLiteral("CONSUMERS"), QStringLiteral("Потребители"), "OstrelConsumerDatabase::CConsumerRedactorDialog");
}

QTEST_MAIN(TestConsumerDatabase)
#include "tst_consumerdatabase.moc"
