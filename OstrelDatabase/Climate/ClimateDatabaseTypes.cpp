#include "ClimateDatabaseTypes.h"

#include "Common/RecordTools.h"

#include <QApplication>

#include <cmath>
#include <limits>

namespace OstrelClimateDatabase
{

namespace
{
// The bearings in code order, 1 to 8.
QString DirectionText(TWindDirection nDirection)
{
    switch (nDirection) {
    case eNorth: return QApplication::tr("С");
    case eNorthEast: return QApplication::tr("СВ");
    case eEast: return QApplication::tr("В");
    case eSouthEast: return QApplication::tr("ЮВ");
    case eSouth: return QApplication::tr("Ю");
    case eSouthWest: return QApplication::tr("ЮЗ");
    case eWest: return QApplication::tr("З");
    case eNorthWest: return QApplication::tr("СЗ");
    default: return QString();
    }
}
} // namespace

TWindDirection WindDirectionFromText(const QString& sText)
{
    for (TWindDirection nDirection = eNorth; nDirection <= eNorthWest; ++nDirection) {
        if (sText.compare(DirectionText(nDirection)) == 0)
            return nDirection;
    }
    return eNoDirection;
}

QString WindDirectionToText(TWindDirection nDirection)
{
    return DirectionText(nDirection);
}

unsigned int DurationFromNumber(double dValue)
{
    if (!std::isfinite(dValue) || dValue <= 0.0)
        return 0;
    if (dValue >= double(std::numeric_limits<unsigned int>::max()))
        return std::numeric_limits<unsigned int>::max();
    return static_cast<unsigned int>(dValue);
}

bool SameValues(const TColdSeasonParams& a, const TColdSeasonParams& b)
{
    const TColdSeasonParams::TPeriods& pa = a.AverageTempPairs;
    const TColdSeasonParams::TPeriods& pb = b.AverageTempPairs;
    return a.MostColdDay_Supply98 == b.MostColdDay_Supply98 && a.MostColdDay_Supply92 == b.MostColdDay_Supply92
        && a.MostCold5Days_Supply98 == b.MostCold5Days_Supply98
        && a.MostCold5Days_Supply92 == b.MostCold5Days_Supply92 && a.Supply94 == b.Supply94
        && a.AbsoluteCold == b.AbsoluteCold && a.AverageDayTempAmplitude == b.AverageDayTempAmplitude
        && pa.LessEqual0.uiDuration == pb.LessEqual0.uiDuration && pa.LessEqual0.AverageTemp == pb.LessEqual0.AverageTemp
        && pa.LessEqual8.uiDuration == pb.LessEqual8.uiDuration && pa.LessEqual8.AverageTemp == pb.LessEqual8.AverageTemp
        && pa.LessEqual10.uiDuration == pb.LessEqual10.uiDuration
        && pa.LessEqual10.AverageTemp == pb.LessEqual10.AverageTemp
        && a.AverageMostColdMonthHumidity == b.AverageMostColdMonthHumidity
        && a.AverageMostColdMonthHumidity15 == b.AverageMostColdMonthHumidity15
        && a.Precipitations == b.Precipitations && a.WindDirection == b.WindDirection
        && a.MaxAverageWindSpeed == b.MaxAverageWindSpeed && a.AverageWindSpeed8 == b.AverageWindSpeed8
        && a.SnowFallTemperature == b.SnowFallTemperature && a.SnowFallIntensity == b.SnowFallIntensity
        && a.SnowMoveIntensity == b.SnowMoveIntensity;
}

bool SameValues(const TWarmSeasonParams& a, const TWarmSeasonParams& b)
{
    return a.Pressure == b.Pressure && a.Temp95 == b.Temp95 && a.Temp99 == b.Temp99
        && a.MaxAverageTemp == b.MaxAverageTemp && a.AbsoluteMaxTemp == b.AbsoluteMaxTemp
        && a.AverageDayTempAmplitude == b.AverageDayTempAmplitude
        && a.AverageMostWarmMonthHumidity == b.AverageMostWarmMonthHumidity
        && a.AverageMostWarmMonthHumidity15 == b.AverageMostWarmMonthHumidity15
        && a.Precipitations == b.Precipitations && a.PrecipitationsMax == b.PrecipitationsMax
        && a.Direction == b.Direction && a.MinAverageWindSpeed == b.MinAverageWindSpeed;
}

namespace
{
template <class TMonths>
bool SameMonths(const TMonths& a, const TMonths& b)
{
    return a.Jan == b.Jan && a.Feb == b.Feb && a.Mar == b.Mar && a.Apr == b.Apr && a.May == b.May
        && a.Jun == b.Jun && a.Jul == b.Jul && a.Aug == b.Aug && a.Sep == b.Sep && a.Oct == b.Oct
        && a.Nov == b.Nov && a.Dec == b.Dec && a.Year == b.Year;
}
} // namespace

bool SameValues(const TAverageMonthYearTemperature& a, const TAverageMonthYearTemperature& b)
{
    return SameMonths(a, b);
}

bool SameValues(const TAverageMonthYearPartialPressure& a, const TAverageMonthYearPartialPressure& b)
{
    return SameMonths(a, b);
}

// --- CSettlement ---

CSettlement::CSettlement()
{
}

CSettlement::CSettlement(const QString& sName)
    : m_sName(sName)
{
}

CSettlement::CSettlement(const CSettlement& other) = default;
CSettlement::CSettlement(CSettlement&& other) noexcept = default;
CSettlement& CSettlement::operator=(const CSettlement& other) = default;
CSettlement& CSettlement::operator=(CSettlement&& other) noexcept = default;

CSettlement::~CSettlement()
{
}

const QString& CSettlement::GetName() const
{
    return m_sName;
}

void CSettlement::SetName(const QString& sName)
{
    m_sName = sName;
}

const TColdSeasonParams& CSettlement::GetColdSeasonParams() const
{
    return m_coldSeason;
}

void CSettlement::SetColdSeasonParams(const TColdSeasonParams& params)
{
    m_coldSeason = params;
}

const TWarmSeasonParams& CSettlement::GetWarmSeasonParams() const
{
    return m_warmSeason;
}

void CSettlement::SetWarmSeasonParams(const TWarmSeasonParams& params)
{
    m_warmSeason = params;
}

const TAverageMonthYearTemperature& CSettlement::GetAverageMonthYearTemperature() const
{
    return m_temperature;
}

void CSettlement::SetAverageMonthYearTemperature(const TAverageMonthYearTemperature& params)
{
    m_temperature = params;
}

const TAverageMonthYearPartialPressure& CSettlement::GetAverageMonthYearPartialPressure() const
{
    return m_pressure;
}

void CSettlement::SetAverageMonthYearPartialPressure(const TAverageMonthYearPartialPressure& params)
{
    m_pressure = params;
}

bool CSettlement::operator==(const CSettlement& other) const
{
    return m_sName == other.m_sName;
}

bool CSettlement::operator!=(const CSettlement& other) const
{
    return m_sName != other.m_sName;
}

bool CSettlement::operator<(const CSettlement& other) const
{
    return m_sName < other.m_sName;
}

bool CSettlement::operator>(const CSettlement& other) const
{
    return m_sName > other.m_sName;
}

// --- CRegion ---

CRegion::CRegion()
{
}

CRegion::CRegion(const QString& sName)
    : m_sName(sName)
{
}

CRegion::CRegion(const CRegion& other) = default;
CRegion::CRegion(CRegion&& other) noexcept = default;
CRegion& CRegion::operator=(const CRegion& other) = default;
CRegion& CRegion::operator=(CRegion&& other) noexcept = default;

CRegion::~CRegion()
{
}

const QString& CRegion::GetName() const
{
    return m_sName;
}

void CRegion::SetName(const QString& sName)
{
    m_sName = sName;
}

const TSettlements& CRegion::GetSettlements() const
{
    return m_vSettlements;
}

void CRegion::SetSettlements(const TSettlements& vSettlements)
{
    m_vSettlements = vSettlements;
}

CSettlement* CRegion::FindSettlement(const QString& sName)
{
    return OstrelCommonDatabase::FindPointerByName(m_vSettlements, sName);
}

const CSettlement* CRegion::FindSettlement(const QString& sName) const
{
    return OstrelCommonDatabase::FindPointerByName(m_vSettlements, sName);
}

void CRegion::InsertSettlement(const CSettlement& settlement)
{
    m_vSettlements.push_back(settlement);
}

void CRegion::DeleteSettlement(const CSettlement& settlement)
{
    OstrelCommonDatabase::EraseByName(m_vSettlements, settlement.GetName());
}

bool CRegion::operator==(const CRegion& other) const
{
    return m_sName == other.m_sName;
}

bool CRegion::operator!=(const CRegion& other) const
{
    return m_sName != other.m_sName;
}

bool CRegion::operator<(const CRegion& other) const
{
    return m_sName < other.m_sName;
}

bool CRegion::operator>(const CRegion& other) const
{
    return m_sName > other.m_sName;
}

// --- CCountry ---

CCountry::CCountry()
{
}

CCountry::CCountry(const QString& sName)
    : m_sName(sName)
{
}

CCountry::CCountry(const CCountry& other) = default;
CCountry::CCountry(CCountry&& other) noexcept = default;
CCountry& CCountry::operator=(const CCountry& other) = default;
CCountry& CCountry::operator=(CCountry&& other) noexcept = default;

CCountry::~CCountry()
{
}

const QString& CCountry::GetName() const
{
    return m_sName;
}

void CCountry::SetName(const QString& sName)
{
    m_sName = sName;
}

const TRegions& CCountry::GetRegions() const
{
    return m_vRegions;
}

void CCountry::SetRegions(const TRegions& vRegions)
{
    m_vRegions = vRegions;
}

CRegion* CCountry::FindRegion(const QString& sName)
{
    return OstrelCommonDatabase::FindPointerByName(m_vRegions, sName);
}

const CRegion* CCountry::FindRegion(const QString& sName) const
{
    return OstrelCommonDatabase::FindPointerByName(m_vRegions, sName);
}

void CCountry::InsertRegion(const CRegion& region)
{
    m_vRegions.push_back(region);
}

void CCountry::DeleteRegion(const CRegion& region)
{
    OstrelCommonDatabase::EraseByName(m_vRegions, region.GetName());
}

bool CCountry::operator==(const CCountry& other) const
{
    return m_sName == other.m_sName;
}

bool CCountry::operator!=(const CCountry& other) const
{
    return m_sName != other.m_sName;
}

bool CCountry::operator<(const CCountry& other) const
{
    return m_sName < other.m_sName;
}

bool CCountry::operator>(const CCountry& other) const
{
    return m_sName > other.m_sName;
}

} // namespace OstrelClimateDatabase
