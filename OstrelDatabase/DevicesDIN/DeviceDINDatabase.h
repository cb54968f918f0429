#ifndef DEVICEDINDATABASE_H
#define DEVICEDINDATABASE_H

#include "Common/LoadState.h"
#include "Common/OstrelExport.h"
#include "Common/OstrelInterfaces.h"

#include <QString>

#include <vector>

namespace OstrelDeviceDINDatabase
{

// One sanitary device type rated after DIN. Values are kept as text.
class OSTREL_EXPORT CDeviceDIN
{
public:
    CDeviceDIN();
    CDeviceDIN(const QString& sName, const QString& sExpenditureCold = QString(),
               const QString& sExpenditureHot = QString(), const QString& sPressure = QString());
    CDeviceDIN(const CDeviceDIN& other);
    CDeviceDIN(CDeviceDIN&& other) noexcept;
    CDeviceDIN& operator=(const CDeviceDIN& other);
    CDeviceDIN& operator=(CDeviceDIN&& other) noexcept;
    ~CDeviceDIN();

    const QString& GetName() const;
    const QString& GetExpenditureCold() const;
    const QString& GetExpenditureHot() const;
    const QString& GetPressure() const;

    void SetName(const QString& sName);
    void SetExpenditureCold(const QString& sValue);
    void SetExpenditureHot(const QString& sValue);
    void SetPressure(const QString& sValue);

    bool operator==(const CDeviceDIN& other) const;
    bool operator!=(const CDeviceDIN& other) const;
    bool operator<(const CDeviceDIN& other) const;
    bool operator>(const CDeviceDIN& other) const;

private:
    QString m_sName;
    QString m_sExpenditureCold;
    QString m_sExpenditureHot;
    QString m_sPressure;
};

typedef std::vector<CDeviceDIN> TDeviceDINs;

// The DIN device catalogue, table "DEVICES_DIN".
class OSTREL_EXPORT CDeviceDINDatabase : public OstrelInterfaces::IOstrelCommonDatabase
{
public:
    CDeviceDINDatabase();
    ~CDeviceDINDatabase() override;

    void LoadData() override;
    int GetType() const override;
    const QString& GetName() const override;
    void ShowContent() override;

    // Rewrites the table from memory; false when nothing was written and
    // the table kept its previous rows.
    bool SaveDataToDataBase() const;

    const TDeviceDINs& GetDeviceDINs() const;
    void InsertDeviceDIN(const CDeviceDIN& device);
    void DeleteDeviceDIN(const CDeviceDIN& device);
    CDeviceDIN* FindDeviceDIN(const QString& sName);
    const CDeviceDIN* FindDeviceDIN(const QString& sName) const;

private:
    QString m_sTableName;
    QString m_sName;
    TDeviceDINs m_vDevices;
    OstrelCommonDatabase::CLoadState m_loadState;
};

} // namespace OstrelDeviceDINDatabase

#endif // DEVICEDINDATABASE_H
