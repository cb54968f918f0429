#ifndef OSTRELCOMMONDATABASEMANAGER_H
#define OSTRELCOMMONDATABASEMANAGER_H

#include "Common/OstrelExport.h"
#include "Common/OstrelInterfaces.h"

#include <QtGlobal>

#include <memory>
#include <vector>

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

    qint32 m_nRefCount;
    OstrelInterfaces::IOstrelHostRegistry* m_pRegistry;
    // The eight databases, in the order they are created and registered.
    std::vector<std::unique_ptr<OstrelInterfaces::IOstrelCommonDatabase>> m_vDatabases;
};

} // namespace OstrelCommonDatabase

// The library's one exported function, under its plain C name.
extern "C" OSTREL_EXPORT OstrelInterfaces::IOstrelInterface*
CreateDatabase(OstrelInterfaces::IOstrelHostRegistry* pRegistry);

#endif // OSTRELCOMMONDATABASEMANAGER_H
