#ifndef OSTRELCOMMONDATABASEMANAGER_H
#define OSTRELCOMMONDATABASEMANAGER_H

#include "OstrelExport.h"
#include "OstrelInterfaces.h"

#include <QtGlobal>

namespace OstrelEmbrasureDatabase { class CEmbrasureDatabase; }
namespace OstrelMaterialDatabase { class CMaterialDatabase; }
namespace OstrelPipeDatabase { class CPipeDatabase; }
namespace OstrelCoolantDatabase { class CCoolantDatabase; }
namespace OstrelConsumerDatabase { class CConsumerDatabase; }
namespace OstrelDeviceDINDatabase { class CDeviceDINDatabase; }
namespace OstrelKmsDatabase { class CKmsDatabase; }

namespace OstrelCommonDatabase
{

// Owns the reference databases and the life of the library's objects.
// The host knows it only as an IOstrelInterface.
class COstrelCommonDatabaseManager : public OstrelInterfaces::IOstrelInterface
{
public:
    explicit COstrelCommonDatabaseManager(OstrelInterfaces::IOstrelHostRegistry* pRegistry);
    ~COstrelCommonDatabaseManager() override;

    void AddRef() override;
    void Release() override;

    qint32 RefCount() const { return m_nRefCount; }

private:
    COstrelCommonDatabaseManager(const COstrelCommonDatabaseManager&) = delete;
    COstrelCommonDatabaseManager& operator=(const COstrelCommonDatabaseManager&) = delete;

    static void OpenConnection();

    qint32 m_nRefCount;
    OstrelInterfaces::IOstrelHostRegistry* m_pRegistry;
    OstrelMaterialDatabase::CMaterialDatabase* m_pMaterialDatabase;
    OstrelEmbrasureDatabase::CEmbrasureDatabase* m_pEmbrasureDatabase;
    OstrelPipeDatabase::CPipeDatabase* m_pPipeDatabase;
    OstrelCoolantDatabase::CCoolantDatabase* m_pCoolantDatabase;
    OstrelConsumerDatabase::CConsumerDatabase* m_pConsumerDatabase;
    OstrelKmsDatabase::CKmsDatabase* m_pKmsDatabase;
    OstrelDeviceDINDatabase::CDeviceDINDatabase* m_pDeviceDINDatabase;
};

// File name of the common database, appended to the application directory.
QString DatabaseFilePath();

} // namespace OstrelCommonDatabase

// The library's one exported function, under its plain C name.
extern "C" OSTREL_EXPORT OstrelInterfaces::IOstrelInterface*
CreateDatabase(OstrelInterfaces::IOstrelHostRegistry* pRegistry);

#endif // OSTRELCOMMONDATABASEMANAGER_H
