#ifndef OSTRELINTERFACES_H
#define OSTRELINTERFACES_H

#include <QString>

// The two interfaces the host program sees. They are not exported: the host
// declares them identically on its side, and the order of the virtual
// operations below is part of the contract with it.
namespace OstrelInterfaces
{

// Root of the reference-counted objects of the library (the manager).
class IOstrelInterface
{
public:
    virtual ~IOstrelInterface() {}
    virtual void AddRef() = 0;
    virtual void Release() = 0;
};

// One reference database. Not reference-counted: the manager owns it.
class IOstrelCommonDatabase
{
public:
    virtual ~IOstrelCommonDatabase() {}
    virtual void LoadData() = 0;
    virtual int GetType() const = 0;
    virtual const QString& GetName() const = 0;
    virtual void ShowContent() = 0;
};

// The host program's registry. Only RegisterDatabase is called, once per
// database while the manager is being built; it is the third entry of the
// table of virtual operations, after the two of the destructor.
class IOstrelHostRegistry
{
public:
    virtual ~IOstrelHostRegistry() {}
    virtual void RegisterDatabase(IOstrelCommonDatabase* pDatabase) = 0;
};

// Database type ids, as GetType returns them.
enum EDatabaseType
{
    eClimateDatabase = 10,
    ePipeDatabase = 11,
    eMaterialDatabase = 12,
    eEmbrasureDatabase = 13,
    eCoolantDatabase = 14,
    eConsumerDatabase = 15,
    eKmsDatabase = 16,
    eDeviceDINDatabase = 17
};

} // namespace OstrelInterfaces

#endif // OSTRELINTERFACES_H
