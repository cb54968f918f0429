// The consumer norms in the sample: the generator writes the CONSUMERS
// table exactly as the consumer database writes it (the same statement, the
// same two row kinds, empty values as empty texts), refuses rows that do not
// fit the table, and the shipped sample holds the table in that form.

#include "Consumers/ConsumerDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
const QString g_sConsumersHeader = QStringLiteral(
    "Category,SubCategory,Unit,ExpenseGeneral,ExpenseHour,ExpenseDayGeneral,ExpenseHotWaterSupplyDay,"
    "ExpenseHourGeneral,ExpenseHotWaterSupplyHour,ExpenseSecondDeviceGeneral,ExpenseHourDeviceGeneral,"
    "ExpenseColdWaterSupplySecondDevice,ExpenseColdWaterSupplyHourDevice,ExpenseHotWaterSupplySecondDevice,"
    "ExpenseHotWaterSupplyHourDevice,ExpenseSeparateDevices\n");

// Opens a file as the default connection for the time of a test.
class CDefaultConnection
{
public:
    explicit CDefaultConnection(const QString& sPath)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QLatin1String(QSqlDatabase::defaultConnection));
        db.setDatabaseName(sPath);
        m_bOpen = db.open();
    }
    ~CDefaultConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }
    bool IsOpen() const { return m_bOpen; }

private:
    bool m_bOpen = false;
};

// Every row of the table with every column, NULL told from an empty text.
QStringList DumpConsumers()
{
    QStringList lstRows;
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT * FROM CONSUMERS ORDER BY SortID")))
        return { QStringLiteral("no table") };
    while (query.next()) {
        QStringList lstValues;
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i) {
            const QVariant value = query.value(i);
            lstValues.append(record.fieldName(i) + QLatin1Char('=')
                             + (value.isNull() ? QStringLiteral("NULL")
                                               : QLatin1Char('\'') + value.toString() + QLatin1Char('\'')));
        }
        lstRows.append(lstValues.join(QStringLiteral(", ")));
    }
    return lstRows;
}

QString CreateStatement()
{
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'CONSUMERS'"))
        || !query.next())
        return QString();
    return query.value(0).toString();
}

// The data folder copied, with consumers.csv replaced by the given text.
bool PrepareDataDir(const QString& sDir, const QString& sConsumers)
{
    const QDir source(QStringLiteral(OSTREL_DATA_DIR));
    for (const QString& sName : source.entryList({ QStringLiteral("*.csv") }, QDir::Files)) {
        if (!QFile::copy(source.filePath(sName), QDir(sDir).filePath(sName)))
            return false;
    }
    QFile file(QDir(sDir).filePath(QStringLiteral("consumers.csv")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(sConsumers.toUtf8()) > 0;
}

struct SRun
{
    int nExitCode = -1;
    QString sError;
};

SRun RunGenerator(const QString& sOutput, const QString& sDataDir)
{
    QProcess process;
    process.start(QStringLiteral(OSTREL_MAKE_SAMPLE), { sOutput, sDataDir });
    SRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.nExitCode = process.exitCode();
    run.sError = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}
} // namespace

class TestSampleConsumers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void generatorWritesAsTheLibrary();
    void generatorRefusesRow_data();
    void generatorRefusesRow();
    void sampleHoldsTheTable();
};

// A category row, its consumers, a second category: what the generator
// writes loads into the same categories, and the library, saving them back,
// writes the very same statement and rows.
void TestSampleConsumers::generatorWritesAsTheLibrary()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sData = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(sData));
    QVERIFY(PrepareDataDir(sData, g_sConsumersHeader
        + QStringLiteral("Жилые здания,,,,,,,,,,,,,,,\n"
                         ",\"с ваннами, с душами\",1 житель,250,105,300,120,15.6,10,0.3,300,0.2,200,0.2,200,\n"
                         ",без ванн,1 житель,95,,120,,6.5,,0.2,50,0.2,50,,,\n"
                         "Бани,,,,,,,,,,,,,,,\n"
                         ",душевая кабина,1 посетитель,,,,,,,,,,,,,1.5\n")));
    const QString sOutput = dir.filePath(QStringLiteral("sample.sqlite"));
    const SRun run = RunGenerator(sOutput, sData);
    QVERIFY2(run.nExitCode == 0, qPrintable(run.sError));

    CDefaultConnection connection(sOutput);
    QVERIFY(connection.IsOpen());
    const QStringList lstWritten = DumpConsumers();
    const QString sWrittenCreate = CreateStatement();
    QCOMPARE(lstWritten.size(), 5);
    // The two row kinds: a category row holds only Category, a consumer row
    // everything but Category.
    QVERIFY2(lstWritten.at(0).startsWith(QStringLiteral("SortID='1', Category='Жилые здания', SubCategory=NULL, "
                                                        "Unit=NULL, ExpenseGeneral=NULL")),
             qPrintable(lstWritten.at(0)));
    QVERIFY2(lstWritten.at(2).startsWith(QStringLiteral("SortID='3', Category=NULL, SubCategory='без ванн', "
                                                        "Unit='1 житель', ExpenseGeneral='95', ExpenseHour='', ")),
             qPrintable(lstWritten.at(2)));

    OstrelConsumerDatabase::CConsumerDatabase database;
    database.LoadData();
    QCOMPARE(int(database.GetConsumers().size()), 2);
    const OstrelConsumerDatabase::CConsumer* pHousing = database.FindConsumer(QStringLiteral("Жилые здания"));
    QVERIFY(pHousing);
    QCOMPARE(int(pHousing->GetSubCategories().size()), 2);
    const OstrelConsumerDatabase::CSubCategory* pBaths =
        pHousing->FindSubCategory(QStringLiteral("с ваннами, с душами"));
    QVERIFY(pBaths);
    QCOMPARE(pBaths->GetUnit(), QStringLiteral("1 житель"));
    QCOMPARE(pBaths->GetExpenseHourGeneral(), QStringLiteral("15.6"));
    QCOMPARE(pBaths->GetExpenseHotWaterSupplyHourDevice(), QStringLiteral("200"));
    QCOMPARE(pBaths->GetExpenseSeparateDevices(), QString());
    const OstrelConsumerDatabase::CConsumer* pBaths2 = database.FindConsumer(QStringLiteral("Бани"));
    QVERIFY(pBaths2);
    QCOMPARE(int(pBaths2->GetSubCategories().size()), 1);
    QCOMPARE(pBaths2->GetSubCategories().front().GetExpenseSeparateDevices(), QStringLiteral("1.5"));

    QVERIFY(database.SaveDataToDataBase());
    QCOMPARE(CreateStatement(), sWrittenCreate);
    QCOMPARE(DumpConsumers(), lstWritten);
}

// A row that does not fit the table stops the build with the file and line,
// and no sample is left behind.
void TestSampleConsumers::generatorRefusesRow_data()
{
    QTest::addColumn<QString>("sRows");
    QTest::addColumn<QString>("sWhere");
    QTest::addColumn<QString>("sReason");

    QTest::newRow("consumer before any category")
        << QStringLiteral(",без ванн,1 житель,95,,120,,6.5,,0.2,50,0.2,50,,,\n")
        << QStringLiteral("consumers.csv:2") << QStringLiteral("before the first group row");
    QTest::newRow("category row with a value")
        << QStringLiteral("Жилые здания,,1 житель,,,,,,,,,,,,,\n")
        << QStringLiteral("consumers.csv:2") << QStringLiteral("a group row fills only Category");
    QTest::newRow("consumer without a name")
        << QStringLiteral("Жилые здания,,,,,,,,,,,,,,,\n,,1 житель,95,,,,,,,,,,,,\n")
        << QStringLiteral("consumers.csv:3, SubCategory") << QStringLiteral("a value is required");
    QTest::newRow("decimal comma in a norm")
        << QStringLiteral("Жилые здания,,,,,,,,,,,,,,,\n,без ванн,1 житель,95,,120,,\"6,5\",,,,,,,,\n")
        << QStringLiteral("consumers.csv:3, ExpenseHourGeneral") << QStringLiteral("is not a number");
    QTest::newRow("a field missing")
        << QStringLiteral("Жилые здания,,,,,,,,,,,,,,,\n,без ванн,1 житель,95\n")
        << QStringLiteral("consumers.csv:3") << QStringLiteral("4 fields, 16 expected");
}

void TestSampleConsumers::generatorRefusesRow()
{
    QFETCH(QString, sRows);
    QFETCH(QString, sWhere);
    QFETCH(QString, sReason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sData = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(sData));
    QVERIFY(PrepareDataDir(sData, g_sConsumersHeader + sRows));
    const QString sOutput = dir.filePath(QStringLiteral("sample.sqlite"));
    const SRun run = RunGenerator(sOutput, sData);
    QCOMPARE(run.nExitCode, 1);
    QVERIFY2(run.sError.contains(sWhere) && run.sError.contains(sReason), qPrintable(run.sError));
    QVERIFY(!QFileInfo::exists(sOutput));
    QVERIFY(!QFileInfo::exists(sOutput + QStringLiteral(".partial")));
}

// The shipped sample holds CONSUMERS in the form the library writes: loading
// it and saving it back changes neither the statement nor a row.
void TestSampleConsumers::sampleHoldsTheTable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sCopy = dir.filePath(QStringLiteral("sample.sqlite"));
    QVERIFY(QFile::copy(QStringLiteral(OSTREL_SAMPLE_FILE), sCopy));
    QVERIFY(QFile::setPermissions(sCopy, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    CDefaultConnection connection(sCopy);
    QVERIFY(connection.IsOpen());
    const QString sCreate = CreateStatement();
    QVERIFY2(sCreate.startsWith(QStringLiteral("CREATE TABLE CONSUMERS (SortID integer PRIMARY KEY, Category varchar, "
                                               "SubCategory varchar, Unit varchar, ")),
             qPrintable(sCreate));
    const QStringList lstRows = DumpConsumers();

    OstrelConsumerDatabase::CConsumerDatabase database;
    database.LoadData();
    int nRows = 0;
    for (const OstrelConsumerDatabase::CConsumer& consumer : database.GetConsumers())
        nRows += 1 + int(consumer.GetSubCategories().size());
    QCOMPARE(nRows, lstRows.size());

    QVERIFY(database.SaveDataToDataBase());
    QCOMPARE(CreateStatement(), sCreate);
    QCOMPARE(DumpConsumers(), lstRows);
}

QTEST_MAIN(TestSampleConsumers)
#include "tst_sample_consumers.moc"
