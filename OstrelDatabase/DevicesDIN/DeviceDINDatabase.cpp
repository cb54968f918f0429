#include "DeviceDINDatabase.h"

#include "Common/RecordTools.h"
#include "Common/RunRedactor.h"
#include "Common/TableStorage.h"
#include "DINRedactorDialog.h"

#include <QApplication>

namespace OstrelDeviceDINDatabase
{

CDeviceDIN::CDeviceDIN()
{
}

CDeviceDIN::CDeviceDIN(const QString& sName, const QString& sExpenditureCold,
                       const QString& sExpenditureHot, const QString& sPressure)
    : m_sName(sName)
    , m_sExpenditureCold(sExpenditureCold)
    , m_sExpenditureHot(sExpenditureHot)
    , m_sPressure(sPressure)
{
}

CDeviceDIN::CDeviceDIN(const CDeviceDIN& other) = default;
CDeviceDIN::CDeviceDIN(CDeviceDIN&& other) noexcept = default;
CDeviceDIN& CDeviceDIN::operator=(const CDeviceDIN& other) = default;
CDeviceDIN& CDeviceDIN::operator=(CDeviceDIN&& other) noexcept = default;

CDeviceDIN::~CDeviceDIN()
{
}

const QString& CDeviceDIN::GetName() const { return m_sName; }
const QString& CDeviceDIN::GetExpenditureCold() const { return m_sExpenditureCold; }
const QString& CDeviceDIN::GetExpenditureHot() const { return m_sExpenditureHot; }
const QString& CDeviceDIN::GetPressure() const { return m_sPressure; }

void CDeviceDIN::SetName(const QString& sName) { m_sName = sName; }
void CDeviceDIN::SetExpenditureCold(const QString& sValue) { m_sExpenditureCold = sValue; }
void CDeviceDIN::SetExpenditureHot(const QString& sValue) { m_sExpenditureHot = sValue; }
void CDeviceDIN::SetPressure(const QString& sValue) { m_sPressure = sValue; }

bool CDeviceDIN::operator==(const CDeviceDIN& other) const { return m_sName == other.m_sName; }
bool CDeviceDIN::operator!=(const CDeviceDIN& other) const { return m_sName != other.m_sName; }
bool CDeviceDIN::operator<(const CDeviceDIN& other) const { return m_sName < other.m_sName; }
bool CDeviceDIN::operator>(const CDeviceDIN& other) const { return m_sName > other.m_sName; }

CDeviceDINDatabase::CDeviceDINDatabase()
    : m_sTableName(QApplication::tr("DEVICES_DIN"))
    , m_sName(QApplication::tr("Приборы_по_DIN"))
{
}

CDeviceDINDatabase::~CDeviceDINDatabase()
{
}

int CDeviceDINDatabase::GetType() const
{
    return OstrelInterfaces::eDeviceDINDatabase;
}

const QString& CDeviceDINDatabase::GetName() const
{
    return m_sName;
}

void CDeviceDINDatabase::LoadData()
{
    enum { eType, ePressure, eExpenditureCold, eExpenditureHot };
    OstrelCommonDatabase::CTableReader reader(m_sTableName,
        { QStringLiteral("Type"), QStringLiteral("Pressure"), QStringLiteral("ExpenditureCold"),
          QStringLiteral("ExpenditureHot") });
    // Only a complete read replaces the records.
    TDeviceDINs vDevices;
    vDevices.reserve(m_vDevices.size());   // a table read again usually has as many rows
    while (reader.Next()) {
        vDevices.push_back(CDeviceDIN(reader.Text(eType), reader.Text(eExpenditureCold),
                                      reader.Text(eExpenditureHot), reader.Text(ePressure)));
    }
    if (m_loadState.Take(reader))
        m_vDevices = std::move(vDevices);
}

bool CDeviceDINDatabase::SaveDataToDataBase() const
{
    if (!m_loadState.AllowsSave())
        return false;
    OstrelCommonDatabase::CTableWriter writer(m_sTableName,
        QApplication::tr("CREATE TABLE %1 (SortID integer PRIMARY KEY, Type varchar, Pressure varchar, "
                         "ExpenditureCold varchar, ExpenditureHot varchar)"));
    const QString sInsert = QApplication::tr(
        "INSERT INTO %1 (Type, Pressure, ExpenditureCold, ExpenditureHot) "
        "VALUES(:Type, :Pressure, :ExpenditureCold, :ExpenditureHot)");
    for (const CDeviceDIN& device : m_vDevices) {
        writer.Insert(sInsert, { { "Type", device.GetName() },
                                 { "Pressure", device.GetPressure() },
                                 { "ExpenditureCold", device.GetExpenditureCold() },
                                 { "ExpenditureHot", device.GetExpenditureHot() } });
    }
    return writer.Finish();
}

void CDeviceDINDatabase::ShowContent()
{
    OstrelCommonDatabase::RunRedactor<CDINRedactorDialog>(*this, m_vDevices, m_loadState);
}

const TDeviceDINs& CDeviceDINDatabase::GetDeviceDINs() const
{
    return m_vDevices;
}

void CDeviceDINDatabase::InsertDeviceDIN(const CDeviceDIN& device)
{
    m_vDevices.push_back(device);
}

void CDeviceDINDatabase::DeleteDeviceDIN(const CDeviceDIN& device)
{
    OstrelCommonDatabase::EraseByName(m_vDevices, device.GetName());
}

CDeviceDIN* CDeviceDINDatabase::FindDeviceDIN(const QString& sName)
{
    return OstrelCommonDatabase::FindPointerByName(m_vDevices, sName);
}

const CDeviceDIN* CDeviceDINDatabase::FindDeviceDIN(const QString& sName) const
{
    return OstrelCommonDatabase::FindPointerByName(m_vDevices, sName);
}

} // namespace OstrelDeviceDINDatabase
