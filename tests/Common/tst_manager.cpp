#include "Common/Connection.h"
#include "Library/OstrelCommonDatabaseManager.h"
#include "DialogAnswerer.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTest>

using OstrelCommonDatabase::COstrelCommonDatabaseManager;
using OstrelInterfaces::IOstrelCommonDatabase;
using OstrelInterfaces::IOstrelHostRegistry;

namespace
{
// The order in which the databases are created and handed to the host.
const QList<int> kRegistrationOrder = { 16, 11, 14, 10, 15, 12, 13, 17 };
const QStringList kRegistrationNames = { QStringLiteral("КМС"), QStringLiteral("Трубы"), QStringLiteral("Теплоносители"),
                                         QStringLiteral("Климатология"), QStringLiteral("Потребители"),
                                         QStringLiteral("Материалы"), QStringLiteral("Проемы"),
                                         QStringLiteral("Приборы_по_DIN") };

class CRecordingRegistry : public IOstrelHostRegistry
{
public:
    void RegisterDatabase(IOstrelCommonDatabase* pDatabase) override
    {
        lstTypes.append(pDatabase->GetType());
        lstNames.append(pDatabase->GetName());
    }
    QList<int> lstTypes;
    QStringList lstNames;
};

// Tells when the manager is really deleted.
class CWatchedManager : public COstrelCommonDatabaseManager
{
public:
    CWatchedManager(IOstrelHostRegistry* pRegistry, bool* pDeleted)
        : COstrelCommonDatabaseManager(pRegistry), m_pDeleted(pDeleted) {}
    ~CWatchedManager() override { *m_pDeleted = true; }
private:
    bool* m_pDeleted;
};
} // namespace

class TestManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void registersDatabasesInOrder();
    void opensFileBesideProgram();
    void referenceCounting_data();
    void referenceCounting();
    void createTwice();
    void unopenableFileShowsCriticalBox();
};

void TestManager::init()
{
    QFile::remove(OstrelCommonDatabase::DatabaseFilePath());
    QDir().rmdir(OstrelCommonDatabase::DatabaseFilePath());
}

void TestManager::cleanup()
{
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    init();
}

void TestManager::registersDatabasesInOrder()
{
    CRecordingRegistry registry;
    OstrelInterfaces::IOstrelInterface* pManager = CreateDatabase(&registry);
    QCOMPARE(registry.lstTypes, kRegistrationOrder);
    QCOMPARE(registry.lstNames, kRegistrationNames);
    QCOMPARE(static_cast<COstrelCommonDatabaseManager*>(pManager)->RefCount(), 0);
    pManager->AddRef();
    pManager->Release();
}

void TestManager::opensFileBesideProgram()
{
    CRecordingRegistry registry;
    OstrelInterfaces::IOstrelInterface* pManager = CreateDatabase(&registry);
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.isOpen());
    QCOMPARE(db.driverName(), QStringLiteral("QSQLITE"));
    QCOMPARE(db.databaseName(), QCoreApplication::applicationDirPath() + QStringLiteral("/OstrelCommonDatabase.sqlite"));
    QVERIFY(db.connectOptions().contains(QStringLiteral("QSQLITE_BUSY_TIMEOUT")));
    QVERIFY(QFile::exists(db.databaseName()));
    pManager->AddRef();
    pManager->Release();
    // The connection outlives the manager.
    QVERIFY(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen());
}

// Each step is '+' (AddRef) or '-' (Release); the manager must be deleted
// exactly at the step given, or never (-1).
void TestManager::referenceCounting_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("deletedAt");
    QTest::newRow("AddRef, Release") << QStringLiteral("+-") << 1;
    QTest::newRow("twice each") << QStringLiteral("++--") << 3;
    QTest::newRow("Release without AddRef") << QStringLiteral("-") << -1;
    QTest::newRow("below zero and back") << QStringLiteral("-++-") << 3;
    QTest::newRow("interleaved") << QStringLiteral("+-+") << 1;
}

void TestManager::referenceCounting()
{
    QFETCH(QString, steps);
    QFETCH(int, deletedAt);
    CRecordingRegistry registry;
    bool bDeleted = false;
    COstrelCommonDatabaseManager* pManager = new CWatchedManager(&registry, &bDeleted);
    int nCount = 0;
    for (int i = 0; i < steps.size(); ++i) {
        QVERIFY2(!bDeleted, "used after deletion");
        if (steps[i] == QLatin1Char('+')) {
            pManager->AddRef();
            ++nCount;
        } else {
            pManager->Release();
            --nCount;
        }
        QCOMPARE(bDeleted, i == deletedAt);
        if (bDeleted)
            return;
        QCOMPARE(pManager->RefCount(), nCount);
    }
    QCOMPARE(deletedAt, -1);
    // Leave no manager behind: bring the count back up to one and release.
    while (pManager->RefCount() < 1)
        pManager->AddRef();
    pManager->Release();
    QVERIFY(bDeleted);
}

void TestManager::createTwice()
{
    CRecordingRegistry registry;
    OstrelInterfaces::IOstrelInterface* pFirst = CreateDatabase(&registry);
    OstrelInterfaces::IOstrelInterface* pSecond = CreateDatabase(&registry);
    QVERIFY(pFirst != pSecond);
    QCOMPARE(registry.lstTypes, kRegistrationOrder + kRegistrationOrder);
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList({ QLatin1String(QSqlDatabase::defaultConnection) }));
    QVERIFY(QSqlDatabase::database().isOpen());
    pFirst->AddRef();
    pSecond->AddRef();
    pFirst->Release();
    pSecond->Release();
}

void TestManager::unopenableFileShowsCriticalBox()
{
    // A directory where the file should be: SQLite cannot open it.
    QVERIFY(QDir().mkpath(OstrelCommonDatabase::DatabaseFilePath()));
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Cancel);
    CRecordingRegistry registry;
    OstrelInterfaces::IOstrelInterface* pManager = CreateDatabase(&registry);

    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().size(), 1);
    const SDialogSeen& box = answerer.Seen().first();
    QCOMPARE(box.sTitle, QStringLiteral("Ошибка открытия базы данных!"));
    // The two texts, then the file and what SQLite said about it.
    const QStringList lstLines = box.sText.split(QLatin1Char('\n'));
    QCOMPARE(lstLines.mid(0, 2), QStringList({ QStringLiteral("Не удалось открыть соединение с базой SQLite."),
                                               QStringLiteral("Возможно, отсутствует необходимый драйвер!") }));
    QCOMPARE(lstLines.value(2), QStringLiteral("Файл: ") + OstrelCommonDatabase::DatabaseFilePath());
    QCOMPARE(lstLines.value(3), QStringLiteral("Вероятная причина: файл не удаётся открыть: нет доступа к нему или к его папке."));
    QVERIFY2(lstLines.value(4).startsWith(QStringLiteral("Ошибка SQLite: ")), qPrintable(box.sText));
    QCOMPARE(lstLines.size(), 5);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Cancel));
    QVERIFY(!box.bHasDefaultButton);

    // Construction went on: every database is there, and reads nothing.
    QCOMPARE(registry.lstTypes, kRegistrationOrder);
    pManager->AddRef();
    pManager->Release();
}

QTEST_MAIN(TestManager)
#include "tst_manager.moc"
