#include "OstrelCommonDatabaseManager.h"

#include "Consumers/ConsumerDatabase.h"
#include "Coolants/CoolantDatabase.h"
#include "DevicesDIN/DeviceDINDatabase.h"
#include "Embrasures/EmbrasureDatabase.h"
#include "Pipes/PipeDatabase.h"

#include <QApplication>
#include <QMessageBox>
#include <QSqlDatabase>

namespace OstrelCommonDatabase
{

QString DatabaseFilePath()
{
    return QCoreApplication::applicationDirPath() + QApplication::tr("/OstrelCommonDatabase.sqlite");
}

COstrelCommonDatabaseManager::COstrelCommonDatabaseManager(OstrelInterfaces::IOstrelHostRegistry* pRegistry)
    : m_nRefCount(0)
    , m_pRegistry(pRegistry)
    , m_pEmbrasureDatabase(nullptr)
    , m_pPipeDatabase(nullptr)
    , m_pCoolantDatabase(nullptr)
    , m_pConsumerDatabase(nullptr)
    , m_pDeviceDINDatabase(nullptr)
{
    OpenConnection();

    // Creation and registration follow the same fixed order.
    m_pPipeDatabase = new OstrelPipeDatabase::CPipeDatabase();
    m_pCoolantDatabase = new OstrelCoolantDatabase::CCoolantDatabase();
    m_pConsumerDatabase = new OstrelConsumerDatabase::CConsumerDatabase();
    m_pEmbrasureDatabase = new OstrelEmbrasureDatabase::CEmbrasureDatabase();
    m_pDeviceDINDatabase = new OstrelDeviceDINDatabase::CDeviceDINDatabase();

    OstrelInterfaces::IOstrelCommonDatabase* const databases[] = {
        m_pPipeDatabase,
        m_pCoolantDatabase,
        m_pConsumerDatabase,
        m_pEmbrasureDatabase,
        m_pDeviceDINDatabase,
    };
    if (m_pRegistry) {
        for (OstrelInterfaces::IOstrelCommonDatabase* pDatabase : databases)
            m_pRegistry->RegisterDatabase(pDatabase);
    }
    m_nRefCount = 0;
}

COstrelCommonDatabaseManager::~COstrelCommonDatabaseManager()
{
    // The connection stays open to the end of the process.
    delete m_pPipeDatabase;
    delete m_pCoolantDatabase;
    delete m_pConsumerDatabase;
    delete m_pEmbrasureDatabase;
    delete m_pDeviceDINDatabase;
}

void COstrelCommonDatabaseManager::AddRef()
{
    ++m_nRefCount;
}

void COstrelCommonDatabaseManager::Release()
{
    if (--m_nRefCount == 0)
        delete this;
}

void COstrelCommonDatabaseManager::OpenConnection()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                QLatin1String(QSqlDatabase::defaultConnection));
    db.setDatabaseName(DatabaseFilePath());
    // Another program briefly holding the file makes us wait, not fail.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        QMessageBox box(QMessageBox::Critical,
                        QApplication::tr("Ошибка открытия базы данных!"),
                        QApplication::tr("Не удалось открыть соединение с базой SQLite.\n"
                                         "Возможно, отсутствует необходимый драйвер!"),
                        QMessageBox::Cancel);
        box.setDefaultButton(static_cast<QPushButton*>(nullptr));
        box.exec();
    }
}

} // namespace OstrelCommonDatabase

extern "C" OSTREL_EXPORT OstrelInterfaces::IOstrelInterface*
CreateDatabase(OstrelInterfaces::IOstrelHostRegistry* pRegistry)
{
    // Source texts are UTF-8 and QString holds Unicode: there is no codec to set.
    return new OstrelCommonDatabase::COstrelCommonDatabaseManager(pRegistry);
}
