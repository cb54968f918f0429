#ifndef KMSDATABASE_H
#define KMSDATABASE_H

#include "Common/LoadState.h"
#include "Common/OstrelExport.h"
#include "Common/OstrelInterfaces.h"
#include "KmsDatabaseTypes.h"

#include <QString>

namespace OstrelKmsDatabase
{

// The catalogue of local-resistance coefficients, table "KMS": categories,
// their heating devices, the devices' marks with sketches, and per mark the
// coefficients by nominal bore. The four levels are stored as four kinds of
// rows of one table, depth first.
class OSTREL_EXPORT CKmsDatabase : public OstrelInterfaces::IOstrelCommonDatabase
{
public:
    CKmsDatabase();
    ~CKmsDatabase() override;

    void LoadData() override;
    int GetType() const override;
    const QString& GetName() const override;
    void ShowContent() override;

    // Rewrites the table from memory; false when nothing was written and
    // the table kept its previous rows.
    bool SaveDataToDataBase() const;

    const TDevices& GetDevices() const;
    CDevices* FindDevices(const QString& sName);
    const CDevices* FindDevices(const QString& sName) const;
    void InsertDevices(const CDevices& devices);
    void DeleteDevices(const CDevices& devices);

private:
    CKmsDatabase(const CKmsDatabase&) = delete;
    CKmsDatabase& operator=(const CKmsDatabase&) = delete;

    QString m_sTableName;
    QString m_sName;
    TDevices m_vDevices;
    OstrelCommonDatabase::CLoadState m_loadState;
};

} // namespace OstrelKmsDatabase

#endif // KMSDATABASE_H
