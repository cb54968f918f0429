#include "Library/OstrelCommonDatabaseManager.h"

#include "Climate/ClimateDatabase.h"
#include "Common/Connection.h"
#include "Consumers/ConsumerDatabase.h"
#include "Coolants/CoolantDatabase.h"
#include "DevicesDIN/DeviceDINDatabase.h"
#include "Embrasures/EmbrasureDatabase.h"
#include "Kms/KmsDatabase.h"
#include "Materials/MaterialDatabase.h"
#include "Pipes/PipeDatabase.h"

namespace OstrelCommonDatabase
{

COstrelCommonDatabaseManager::COstrelCommonDatabaseManager(OstrelInterfaces::IOstrelHostRegistry* pRegistry)
    : m_nRefCount(0)
    , m_pRegistry(pRegistry)
{
    OpenDefaultConnection();

    // Creation and registration follow the same fixed order.
    m_vDatabases.emplace_back(new OstrelKmsDatabase::CKmsDatabase());
    m_vDatabases.emplace_back(new OstrelPipeDatabase::CPipeDatabase());
    m_vDatabases.emplace_back(new OstrelCoolantDatabase::CCoolantDatabase());
    m_vDatabases.emplace_back(new OstrelClimateDatabase::CClimateDatabase());
    m_vDatabases.emplace_back(new OstrelConsumerDatabase::CConsumerDatabase());
    m_vDatabases.emplace_back(new OstrelMaterialDatabase::CMaterialDatabase());
    m_vDatabases.emplace_back(new OstrelEmbrasureDatabase::CEmbrasureDatabase());
    m_vDatabases.emplace_back(new OstrelDeviceDINDatabase::CDeviceDINDatabase());

    if (m_pRegistry) {
        for (const auto& pDatabase : m_vDatabases)
            m_pRegistry->RegisterDatabase(pDatabase.get());
    }
}

// The connection stays open to the end of the process; the databases go in
// the order they came.
COstrelCommonDatabaseManager::~COstrelCommonDatabaseManager()
{
    for (auto& pDatabase : m_vDatabases)
        pDatabase.reset();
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

} // namespace OstrelCommonDatabase

extern "C" OSTREL_EXPORT OstrelInterfaces::IOstrelInterface*
CreateDatabase(OstrelInterfaces::IOstrelHostRegistry* pRegistry)
{
    // Source texts are UTF-8 and QString holds Unicode: there is no codec to set.
    return new OstrelCommonDatabase::COstrelCommonDatabaseManager(pRegistry);
}
