#include "OstrelCommonDatabaseManager.h"

#include "Consumers/ConsumerDatabase.h"
#include "Coolants/CoolantDatabase.h"
#include "DevicesDIN/DeviceDINDatabase.h"
#include "Embrasures/EmbrasureDatabase.h"
#include "Kms/KmsDatabase.h"
#include "Materials/MaterialDatabase.h"
#include "Pipes/PipeDatabase.h"
#include "TableStorage.h"

#include <QApplication>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>

namespace OstrelCommonDatabase
{

QString DatabaseFilePath()
{
    return QCoreApplication::applicationDirPath() + QApplication::tr("/OstrelCommonDatabase.sqlite");
}

COstrelCommonDatabaseManager::COstrelCommonDatabaseManager(OstrelInterfaces::IOstrelHostRegistry* pRegistry)
    : m_nRefCount(0)
    , m_pRegistry(pRegistry)
    , m_pMaterialDatabase(nullptr)
    , m_pEmbrasureDatabase(nullptr)
    , m_pPipeDatabase(nullptr)
    , m_pCoolantDatabase(nullptr)
    , m_pConsumerDatabase(nullptr)
    , m_pKmsDatabase(nullptr)
    , m_pDeviceDINDatabase(nullptr)
{
    OpenConnection();

    // Creation and registration follow the same fixed order.
    m_pKmsDatabase = new OstrelKmsDatabase::CKmsDatabase();
    m_pPipeDatabase = new OstrelPipeDatabase::CPipeDatabase();
    m_pCoolantDatabase = new OstrelCoolantDatabase::CCoolantDatabase();
    m_pConsumerDatabase = new OstrelConsumerDatabase::CConsumerDatabase();
    m_pMaterialDatabase = new OstrelMaterialDatabase::CMaterialDatabase();
    m_pEmbrasureDatabase = new OstrelEmbrasureDatabase::CEmbrasureDatabase();
    m_pDeviceDINDatabase = new OstrelDeviceDINDatabase::CDeviceDINDatabase();

    OstrelInterfaces::IOstrelCommonDatabase* const databases[] = {
        m_pKmsDatabase,
        m_pPipeDatabase,
        m_pCoolantDatabase,
        m_pConsumerDatabase,
        m_pMaterialDatabase,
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
    delete m_pKmsDatabase;
    delete m_pPipeDatabase;
    delete m_pCoolantDatabase;
    delete m_pConsumerDatabase;
    delete m_pMaterialDatabase;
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
        // The usual cause is the file, not the driver: the box names both.
        QMessageBox box(QMessageBox::Critical,
                        QApplication::tr("Ошибка открытия базы данных!"),
                        DescribeStorageError(QApplication::tr("Не удалось открыть соединение с базой SQLite.\n"
                                                              "Возможно, отсутствует необходимый драйвер!"),
                                             db.lastError()),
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
