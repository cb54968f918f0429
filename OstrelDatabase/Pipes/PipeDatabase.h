#ifndef PIPEDATABASE_H
#define PIPEDATABASE_H

#include "Common/LoadState.h"
#include "Common/OstrelExport.h"
#include "Common/OstrelInterfaces.h"

#include <QString>

#include <vector>

namespace OstrelPipeDatabase
{

// One pipe type. All values are kept as text, exactly as typed or stored.
class OSTREL_EXPORT CPipe
{
public:
    CPipe();
    CPipe(const QString& sName, const QString& sDOutside = QString(),
          const QString& sDInside = QString(), const QString& sRoughness = QString(),
          const QString& sLamda = QString());
    CPipe(const CPipe& other);
    CPipe(CPipe&& other) noexcept;
    CPipe& operator=(const CPipe& other);
    CPipe& operator=(CPipe&& other) noexcept;
    ~CPipe();

    const QString& GetName() const;
    const QString& GetDOutside() const;
    const QString& GetDInside() const;
    const QString& GetRoughness() const;
    const QString& GetLamda() const;

    void SetName(const QString& sName);
    void SetDOutside(const QString& sValue);
    void SetDInside(const QString& sValue);
    void SetRoughness(const QString& sValue);
    void SetLamda(const QString& sValue);

    bool operator==(const CPipe& other) const;
    bool operator!=(const CPipe& other) const;
    bool operator<(const CPipe& other) const;
    bool operator>(const CPipe& other) const;

private:
    QString m_sName;
    QString m_sDOutside;
    QString m_sDInside;
    QString m_sRoughness;
    QString m_sLamda;
};

typedef std::vector<CPipe> TPipes;

// The pipe catalogue, table "PIPES".
class OSTREL_EXPORT CPipeDatabase : public OstrelInterfaces::IOstrelCommonDatabase
{
public:
    CPipeDatabase();
    ~CPipeDatabase() override;

    void LoadData() override;
    int GetType() const override;
    const QString& GetName() const override;
    void ShowContent() override;

    // Rewrites the table from memory; false when nothing was written and
    // the table kept its previous rows.
    bool SaveDataToDataBase() const;

    const TPipes& GetPipes() const;
    void InsertPipe(const CPipe& pipe);
    void DeletePipe(const CPipe& pipe);
    CPipe* FindPipe(const QString& sName);
    const CPipe* FindPipe(const QString& sName) const;

private:
    QString m_sTableName;
    QString m_sName;
    TPipes m_vPipes;
    OstrelCommonDatabase::CLoadState m_loadState;
};

} // namespace OstrelPipeDatabase

#endif // PIPEDATABASE_H
