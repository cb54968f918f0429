#ifndef EMBRASUREDATABASE_H
#define EMBRASUREDATABASE_H

#include "Common/LoadState.h"
#include "Common/OstrelExport.h"
#include "Common/OstrelInterfaces.h"
#include "EmbrasureDatabaseTypes.h"

#include <QString>

namespace OstrelEmbrasureDatabase
{

// Window and door openings in groups by type, table "EMBRASURES".
class OSTREL_EXPORT CEmbrasureDatabase : public OstrelInterfaces::IOstrelCommonDatabase
{
public:
    CEmbrasureDatabase();
    ~CEmbrasureDatabase() override;

    void LoadData() override;
    int GetType() const override;
    const QString& GetName() const override;
    void ShowContent() override;

    // Rewrites the table from memory; false when nothing was written and
    // the table kept its previous rows.
    bool SaveDataToDataBase() const;

    const TEmbrasureGroups& GetEmbrasuresGroups() const;
    CEmbrasureGroup* FindEmbrasureGroup(const QString& sName);
    const CEmbrasureGroup* FindEmbrasureGroup(const QString& sName) const;
    // Appends a copy; names are not checked.
    void InsertEmbrasureGroup(const CEmbrasureGroup& group);
    // Removes the first group of the same name with its openings.
    void DeleteEmbrasureGroup(const CEmbrasureGroup& group);

private:
    CEmbrasureDatabase(const CEmbrasureDatabase&) = delete;
    CEmbrasureDatabase& operator=(const CEmbrasureDatabase&) = delete;

    QString m_sTableName;
    QString m_sName;
    TEmbrasureGroups m_vGroups;
    OstrelCommonDatabase::CLoadState m_loadState;
};

} // namespace OstrelEmbrasureDatabase

#endif // EMBRASUREDATABASE_H
