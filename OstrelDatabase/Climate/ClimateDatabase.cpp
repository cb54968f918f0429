#include "ClimateDatabase.h"

#include "ClimateDatabaseViewer.h"
#include "ClimateStorage.h"
#include "Common/RecordTools.h"
#include "Common/RunRedactor.h"

#include <QApplication>

namespace OstrelClimateDatabase
{

CClimateDatabase::CClimateDatabase()
    : m_sColdSeasonTable(QApplication::tr("TABLE1"))
    , m_sWarmSeasonTable(QApplication::tr("TABLE2"))
    , m_sTemperatureTable(QApplication::tr("TABLE3"))
    , m_sPressureTable(QApplication::tr("TABLE5"))
    , m_sName(QString::fromUtf8("Климатология"))
    , m_pViewer(nullptr)
    , m_uiFillTable(0)
{
    m_pViewer = new CClimateDatabaseViewer(this, m_sColdSeasonTable, m_sWarmSeasonTable, m_sTemperatureTable,
                                           m_sPressureTable, nullptr);
}

CClimateDatabase::~CClimateDatabase()
{
    delete m_pViewer;
}

int CClimateDatabase::GetType() const
{
    return OstrelInterfaces::eClimateDatabase;
}

const QString& CClimateDatabase::GetName() const
{
    return m_sName;
}

void CClimateDatabase::LoadData()
{
    // A read replaces what is in memory, but only a complete read of all
    // four tables does: a failed one leaves the records as they were.
    TCountries vCountries;
    if (ReadClimateTables(vCountries, m_sColdSeasonTable, m_sWarmSeasonTable, m_sTemperatureTable,
                          m_sPressureTable, m_loadState))
        m_vCountries = std::move(vCountries);
    m_sFillCountry.clear();
    m_sFillRegion.clear();
    m_uiFillTable = 0;
}

void CClimateDatabase::ShowContent()
{
    if (!m_pViewer)
        return;
    // Records from an incomplete read are not shown for editing: they could
    // never be saved.
    if (m_loadState.Failed()) {
        LoadData();
        if (m_loadState.Failed()) {
            OstrelCommonDatabase::ReportLoadFailure(m_sName, m_loadState.Error());
            return;
        }
    }
    // The viewer works on a copy: what it does not save is dropped.
    m_pViewer->SetData(m_vCountries);
    OstrelCommonDatabase::FitToScreen(m_pViewer, nullptr);
    m_pViewer->exec();
}

bool CClimateDatabase::SaveDataToDataBase() const
{
    return SaveData(m_vCountries);
}

bool CClimateDatabase::SaveData(const TCountries& vCountries) const
{
    // Records from an incomplete read would wipe the rows that were not read.
    if (!m_loadState.AllowsSave())
        return false;
    return WriteClimateTables(vCountries, m_sColdSeasonTable, m_sWarmSeasonTable, m_sTemperatureTable,
                              m_sPressureTable, nullptr);
}

bool CClimateDatabase::SaveCountries(const TCountries& vCountries)
{
    if (!SaveData(vCountries))
        return false;
    m_vCountries = vCountries;
    return true;
}

const TCountries& CClimateDatabase::GetCountries() const
{
    return m_vCountries;
}

CCountry* CClimateDatabase::FindCountry(const QString& sName)
{
    return OstrelCommonDatabase::FindPointerByName(m_vCountries, sName);
}

const CCountry* CClimateDatabase::FindCountry(const QString& sName) const
{
    return OstrelCommonDatabase::FindPointerByName(m_vCountries, sName);
}

void CClimateDatabase::InsertCountry(const CCountry& country)
{
    m_vCountries.push_back(country);
}

void CClimateDatabase::DeleteCountry(const CCountry& country)
{
    OstrelCommonDatabase::EraseByName(m_vCountries, country.GetName());
}

void CClimateDatabase::FillCountryContainer(const QString& sName, const QString& sValues,
                                            const unsigned int& uiTable, const TColdSeasonParams& coldSeason,
                                            const TWarmSeasonParams& warmSeason,
                                            const TAverageMonthYearTemperature& temperature,
                                            const TAverageMonthYearPartialPressure& pressure)
{
    // Rows of another table than the previous call's begin that table's read.
    if (uiTable != m_uiFillTable) {
        m_sFillCountry.clear();
        m_sFillRegion.clear();
        m_uiFillTable = uiTable;
    }
    CCountryFiller filler(m_vCountries);
    filler.SetCurrent(m_sFillCountry, m_sFillRegion);
    filler.Fill(sName, sValues, uiTable, coldSeason, warmSeason, temperature, pressure);
    m_sFillCountry = filler.CurrentCountry();
    m_sFillRegion = filler.CurrentRegion();
}

} // namespace OstrelClimateDatabase
