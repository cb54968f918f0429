#ifndef CLIMATETESTDATA_H
#define CLIMATETESTDATA_H

// Shared by the climate tests: a readable dump of a country tree and a
// settlement whose every value differs.

#include "Climate/ClimateDatabaseTypes.h"

#include <QStringList>

namespace ClimateTestData
{
using namespace OstrelClimateDatabase;

// "COUNTRY", "COUNTRY/Region", "COUNTRY/Region/Settlement", depth first.
inline QStringList Dump(const TCountries& vCountries)
{
    QStringList lst;
    for (const CCountry& country : vCountries) {
        lst.append(country.GetName());
        for (const CRegion& region : country.GetRegions()) {
            lst.append(country.GetName() + QLatin1Char('/') + region.GetName());
            for (const CSettlement& settlement : region.GetSettlements())
                lst.append(country.GetName() + QLatin1Char('/') + region.GetName() + QLatin1Char('/')
                           + settlement.GetName());
        }
    }
    return lst;
}

inline TColdSeasonParams SampleColdSeason()
{
    TColdSeasonParams p;
    p.MostColdDay_Supply98 = -42;
    p.MostColdDay_Supply92 = -39.5;
    p.MostCold5Days_Supply98 = -39;
    p.MostCold5Days_Supply92 = -37;
    p.Supply94 = -20.5;
    p.AbsoluteCold = -49;
    p.AverageDayTempAmplitude = 8.3;
    p.AverageTempPairs.LessEqual0.uiDuration = 167;
    p.AverageTempPairs.LessEqual0.AverageTemp = -11.1;
    p.AverageTempPairs.LessEqual8.uiDuration = 220;
    p.AverageTempPairs.LessEqual8.AverageTemp = -8.1;
    p.AverageTempPairs.LessEqual10.uiDuration = 236;
    p.AverageTempPairs.LessEqual10.AverageTemp = -7;
    p.AverageMostColdMonthHumidity = 79;
    p.AverageMostColdMonthHumidity15 = 77;
    p.Precipitations = 95;
    p.WindDirection = eSouthWest;
    p.MaxAverageWindSpeed = 5.1;
    p.AverageWindSpeed8 = 3.7;
    p.SnowFallTemperature = -12.25;
    p.SnowFallIntensity = 0.00001;
    p.SnowMoveIntensity = 0.02;
    return p;
}

inline TWarmSeasonParams SampleWarmSeason()
{
    TWarmSeasonParams p;
    p.Pressure = 1013.25;
    p.Temp95 = 21.6;
    p.Temp99 = 25.9;
    p.MaxAverageTemp = 25.2;
    p.AbsoluteMaxTemp = 40;
    p.AverageDayTempAmplitude = 11.5;
    p.AverageMostWarmMonthHumidity = 69;
    p.AverageMostWarmMonthHumidity15 = 53;
    p.Precipitations = 316;
    p.PrecipitationsMax = 101325.5;
    p.Direction = eNorth;
    p.MinAverageWindSpeed = 0.5;
    return p;
}

inline TAverageMonthYearTemperature SampleTemperature()
{
    TAverageMonthYearTemperature p;
    p.Jan = -17.5; p.Feb = -16.3; p.Mar = -8.8; p.Apr = 3.4; p.May = 11.8; p.Jun = 17.6;
    p.Jul = 19.7; p.Aug = 16.9; p.Sep = 10.8; p.Oct = 2.7; p.Nov = -7.7; p.Dec = -14.7; p.Year = 1.5;
    return p;
}

inline TAverageMonthYearPartialPressure SamplePressure()
{
    TAverageMonthYearPartialPressure p;
    p.Jan = 1.5; p.Feb = 1.6; p.Mar = 2.4; p.Apr = 4.9; p.May = 7.3; p.Jun = 11.3;
    p.Jul = 14.6; p.Aug = 13.2; p.Sep = 9.1; p.Oct = 5.6; p.Nov = 3.1; p.Dec = 2; p.Year = 6.4;
    return p;
}

inline CSettlement SampleSettlement(const QString& sName)
{
    CSettlement settlement(sName);
    settlement.SetColdSeasonParams(SampleColdSeason());
    settlement.SetWarmSeasonParams(SampleWarmSeason());
    settlement.SetAverageMonthYearTemperature(SampleTemperature());
    settlement.SetAverageMonthYearPartialPressure(SamplePressure());
    return settlement;
}
} // namespace ClimateTestData

#endif // CLIMATETESTDATA_H
