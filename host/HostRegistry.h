#ifndef HOSTREGISTRY_H
#define HOSTREGISTRY_H

#include "Common/OstrelInterfaces.h"

#include <QList>

// Keeps the databases the library registers, in registration order.
class CHostRegistry : public OstrelInterfaces::IOstrelHostRegistry
{
public:
    void RegisterDatabase(OstrelInterfaces::IOstrelCommonDatabase* pDatabase) override
    {
        m_lstDatabases.append(pDatabase);
    }

    const QList<OstrelInterfaces::IOstrelCommonDatabase*>& Databases() const { return m_lstDatabases; }

private:
    QList<OstrelInterfaces::IOstrelCommonDatabase*> m_lstDatabases;
};

#endif // HOSTREGISTRY_H
