#ifndef CONSUMERDATABASE_H
#define CONSUMERDATABASE_H

#include "Common/LoadState.h"
#include "Common/OstrelExport.h"
#include "Common/OstrelInterfaces.h"
#include "ConsumerDatabaseTypes.h"

#include <QString>

namespace OstrelConsumerDatabase
{

// The water-consumption norms: categories of consumers and their
// subcategories, table "CONSUMERS".
class OSTREL_EXPORT CConsumerDatabase : public OstrelInterfaces::IOstrelCommonDatabase
{
public:
    CConsumerDatabase();
    ~CConsumerDatabase() override;

    void LoadData() override;
    int GetType() const override;
    const QString& GetName() const override;
    void ShowContent() override;

    // Rewrites the table from memory; false when nothing was written and
    // the table kept its previous rows.
    bool SaveDataToDataBase() const;

    const TConsumers& GetConsumers() const;
    CConsumer* FindConsumer(const QString& sName);
    const CConsumer* FindConsumer(const QString& sName) const;
    // Appends a copy; names are not checked.
    void InsertConsumer(const CConsumer& consumer);
    // Removes the first category of the same name with its subcategories.
    void DeleteConsumer(const CConsumer& consumer);

private:
    CConsumerDatabase(const CConsumerDatabase&) = delete;
    CConsumerDatabase& operator=(const CConsumerDatabase&) = delete;

    QString m_sTableName;
    QString m_sName;
    TConsumers m_vConsumers;
    OstrelCommonDatabase::CLoadState m_loadState;
};

} // namespace OstrelConsumerDatabase

#endif // CONSUMERDATABASE_H
