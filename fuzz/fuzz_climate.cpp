// The climate loader fed with arbitrary contents of its four tables
// "TABLE1", "TABLE2", "TABLE3" and "TABLE5".

#include "LoaderFuzz.h"

#include "Climate/ClimateDatabase.h"
#include "Climate/ClimateStorage.h"

using namespace OstrelClimateDatabase;

namespace
{
CClimateDatabase* g_pDatabase = nullptr;

const char* const kColdSeasonColumns[] = {
    "Name", "MostColdDay_Supply98", "MostColdDay_Supply92", "MostCold5Days_Supply98", "MostCold5Days_Supply92",
    "Supply94", "AbsoluteCold", "AverageDayTempAmplitude", "AverageTempPairs_LessEqual0_uiDuration",
    "AverageTempPairs_LessEqual0_AverageTemp", "AverageTempPairs_LessEqual8_uiDuration",
    "AverageTempPairs_LessEqual8_AverageTemp", "AverageTempPairs_LessEqual10_uiDuration",
    "AverageTempPairs_LessEqual10_AverageTemp", "AverageMostColdMonthHumidity", "AverageMostColdMonthHumidity15",
    "Precipitations", "WindDirection", "MaxAverageWindSpeed", "AverageWindSpeed8", "SnowFallTemperature",
    "SnowFallIntensity", "SnowMoveIntensity" };
const char* const kWarmSeasonColumns[] = {
    "Name", "Pressure", "Temp95", "Temp99", "MaxAverageTemp", "AbsoluteMaxTemp", "AverageDayTempAmplitude",
    "AverageMostWarmMonthHumidity", "AverageMostWarmMonthHumidity15", "Precipitations", "PrecipitationsMax",
    "Direction", "MinAverageWindSpeed" };
const char* const kMonthColumns[] = { "Name", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Year" };

template <size_t N>
QStringList Columns(const char* const (&columns)[N])
{
    QStringList lst;
    for (const char* pszColumn : columns)
        lst.append(QLatin1String(pszColumn));
    return lst;
}

// Every number of a settlement, in the order of its four sets; durations
// and direction codes as numbers too.
std::vector<double> Numbers(const CSettlement& settlement)
{
    const TColdSeasonParams& c = settlement.GetColdSeasonParams();
    const TWarmSeasonParams& w = settlement.GetWarmSeasonParams();
    const TAverageMonthYearTemperature& t = settlement.GetAverageMonthYearTemperature();
    const TAverageMonthYearPartialPressure& p = settlement.GetAverageMonthYearPartialPressure();
    return { c.MostColdDay_Supply98, c.MostColdDay_Supply92, c.MostCold5Days_Supply98, c.MostCold5Days_Supply92,
             c.Supply94, c.AbsoluteCold, c.AverageDayTempAmplitude,
             double(c.AverageTempPairs.LessEqual0.uiDuration), c.AverageTempPairs.LessEqual0.AverageTemp,
             double(c.AverageTempPairs.LessEqual8.uiDuration), c.AverageTempPairs.LessEqual8.AverageTemp,
             double(c.AverageTempPairs.LessEqual10.uiDuration), c.AverageTempPairs.LessEqual10.AverageTemp,
             c.AverageMostColdMonthHumidity, c.AverageMostColdMonthHumidity15, c.Precipitations,
             double(c.WindDirection), c.MaxAverageWindSpeed, c.AverageWindSpeed8, c.SnowFallTemperature,
             c.SnowFallIntensity, c.SnowMoveIntensity,
             w.Pressure, w.Temp95, w.Temp99, w.MaxAverageTemp, w.AbsoluteMaxTemp, w.AverageDayTempAmplitude,
             w.AverageMostWarmMonthHumidity, w.AverageMostWarmMonthHumidity15, w.Precipitations,
             w.PrecipitationsMax, double(w.Direction), w.MinAverageWindSpeed,
             t.Jan, t.Feb, t.Mar, t.Apr, t.May, t.Jun, t.Jul, t.Aug, t.Sep, t.Oct, t.Nov, t.Dec, t.Year,
             p.Jan, p.Feb, p.Mar, p.Apr, p.May, p.Jun, p.Jul, p.Aug, p.Sep, p.Oct, p.Nov, p.Dec, p.Year };
}

// The tables keep each number as text of six significant digits (whole
// numbers for durations, the direction's text for a code), read back with
// the point as the decimal sign.
QString Number(double dValue, OstrelFuzz::ESnapshot eForm)
{
    if (eForm == OstrelFuzz::eSaved)
        dValue = NumberText(dValue).toDouble();
    return OstrelFuzz::Exact(dValue);
}

// The durations and the direction codes among Numbers(): kept whole.
bool IsWhole(size_t nIndex)
{
    return nIndex == 7 || nIndex == 9 || nIndex == 11 || nIndex == 16 || nIndex == 32;
}

QStringList Snapshot(const CClimateDatabase& database, OstrelFuzz::ESnapshot eForm)
{
    QStringList lstFields;
    for (const CCountry& country : database.GetCountries()) {
        lstFields << QStringLiteral("country ") + country.GetName();
        for (const CRegion& region : country.GetRegions()) {
            lstFields << QStringLiteral("region ") + region.GetName();
            for (const CSettlement& settlement : region.GetSettlements()) {
                lstFields << QStringLiteral("settlement ") + settlement.GetName();
                const std::vector<double> vNumbers = Numbers(settlement);
                for (size_t i = 0; i < vNumbers.size(); ++i)
                    lstFields << Number(vNumbers[i], IsWhole(i) ? OstrelFuzz::eExact : eForm);
            }
        }
    }
    return lstFields;
}

void CheckNumbers(const CClimateDatabase& database)
{
    for (const CCountry& country : database.GetCountries()) {
        for (const CRegion& region : country.GetRegions()) {
            for (const CSettlement& settlement : region.GetSettlements()) {
                for (double dValue : Numbers(settlement))
                    OstrelFuzz::RequireFinite("a climate value", dValue);
            }
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    OstrelFuzz::InitApplication();
    g_pDatabase = new CClimateDatabase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    OstrelFuzz::CheckLoaderTables(*g_pDatabase, data,
                                  { { QStringLiteral("TABLE1"), Columns(kColdSeasonColumns) },
                                    { QStringLiteral("TABLE2"), Columns(kWarmSeasonColumns) },
                                    { QStringLiteral("TABLE3"), Columns(kMonthColumns) },
                                    { QStringLiteral("TABLE5"), Columns(kMonthColumns) } },
                                  Snapshot, CheckNumbers);
    return 0;
}
