#ifndef CLIMATEDATABASETYPES_H
#define CLIMATEDATABASETYPES_H

#include "Common/OstrelExport.h"

#include <QString>

#include <vector>

namespace OstrelClimateDatabase
{

class CCountryFiller;

// Prevailing wind direction: 0 for none, then the eight bearings clockwise
// from the north.
typedef unsigned int TWindDirection;
enum EWindDirection
{
    eNoDirection = 0,
    eNorth = 1,
    eNorthEast = 2,
    eEast = 3,
    eSouthEast = 4,
    eSouth = 5,
    eSouthWest = 6,
    eWest = 7,
    eNorthWest = 8
};

// "С" ... "СЗ", compared exactly; any other text is no direction (0).
TWindDirection WindDirectionFromText(const QString& sText);
// The text of a bearing; the empty text for 0 and for unknown codes.
QString WindDirectionToText(TWindDirection nDirection);

// A duration in whole days from a number: the fraction is cut off, a
// negative or non-finite number is 0, a number beyond the range of the
// type is its largest value.
unsigned int DurationFromNumber(double dValue);

// Climatic parameters of the cold season.
struct TColdSeasonParams
{
    // One period with mean daily air temperature at or below a limit.
    struct TPeriod
    {
        unsigned int uiDuration = 0;   // days
        double AverageTemp = 0.0;      // °C
    };
    struct TPeriods
    {
        TPeriod LessEqual0;
        TPeriod LessEqual8;
        TPeriod LessEqual10;
    };

    double MostColdDay_Supply98 = 0.0;
    double MostColdDay_Supply92 = 0.0;
    double MostCold5Days_Supply98 = 0.0;
    double MostCold5Days_Supply92 = 0.0;
    double Supply94 = 0.0;
    double AbsoluteCold = 0.0;
    double AverageDayTempAmplitude = 0.0;
    TPeriods AverageTempPairs;
    double AverageMostColdMonthHumidity = 0.0;
    double AverageMostColdMonthHumidity15 = 0.0;
    double Precipitations = 0.0;
    TWindDirection WindDirection = eNoDirection;
    double MaxAverageWindSpeed = 0.0;
    double AverageWindSpeed8 = 0.0;
    double SnowFallTemperature = 0.0;
    double SnowFallIntensity = 0.0;
    double SnowMoveIntensity = 0.0;
};

// Climatic parameters of the warm season.
struct TWarmSeasonParams
{
    double Pressure = 0.0;                   // hPa
    double Temp95 = 0.0;
    double Temp99 = 0.0;
    double MaxAverageTemp = 0.0;
    double AbsoluteMaxTemp = 0.0;
    double AverageDayTempAmplitude = 0.0;
    double AverageMostWarmMonthHumidity = 0.0;
    double AverageMostWarmMonthHumidity15 = 0.0;
    double Precipitations = 0.0;
    double PrecipitationsMax = 0.0;
    TWindDirection Direction = eNoDirection;
    double MinAverageWindSpeed = 0.0;
};

// Mean air temperature of each month and of the year, °C.
struct TAverageMonthYearTemperature
{
    double Jan = 0.0, Feb = 0.0, Mar = 0.0, Apr = 0.0, May = 0.0, Jun = 0.0;
    double Jul = 0.0, Aug = 0.0, Sep = 0.0, Oct = 0.0, Nov = 0.0, Dec = 0.0;
    double Year = 0.0;
};

// Mean partial pressure of water vapour of each month and of the year, hPa.
struct TAverageMonthYearPartialPressure
{
    double Jan = 0.0, Feb = 0.0, Mar = 0.0, Apr = 0.0, May = 0.0, Jun = 0.0;
    double Jul = 0.0, Aug = 0.0, Sep = 0.0, Oct = 0.0, Nov = 0.0, Dec = 0.0;
    double Year = 0.0;
};

// Value equality of whole parameter sets.
bool SameValues(const TColdSeasonParams& a, const TColdSeasonParams& b);
bool SameValues(const TWarmSeasonParams& a, const TWarmSeasonParams& b);
bool SameValues(const TAverageMonthYearTemperature& a, const TAverageMonthYearTemperature& b);
bool SameValues(const TAverageMonthYearPartialPressure& a, const TAverageMonthYearPartialPressure& b);

// One settlement with its four parameter sets. Identity and order rest on
// the name.
class OSTREL_EXPORT CSettlement
{
public:
    CSettlement();
    CSettlement(const QString& sName);
    CSettlement(const CSettlement& other);
    CSettlement(CSettlement&& other) noexcept;
    CSettlement& operator=(const CSettlement& other);
    CSettlement& operator=(CSettlement&& other) noexcept;
    ~CSettlement();

    const QString& GetName() const;
    void SetName(const QString& sName);

    const TColdSeasonParams& GetColdSeasonParams() const;
    void SetColdSeasonParams(const TColdSeasonParams& params);
    const TWarmSeasonParams& GetWarmSeasonParams() const;
    void SetWarmSeasonParams(const TWarmSeasonParams& params);
    const TAverageMonthYearTemperature& GetAverageMonthYearTemperature() const;
    void SetAverageMonthYearTemperature(const TAverageMonthYearTemperature& params);
    const TAverageMonthYearPartialPressure& GetAverageMonthYearPartialPressure() const;
    void SetAverageMonthYearPartialPressure(const TAverageMonthYearPartialPressure& params);

    bool operator==(const CSettlement& other) const;
    bool operator!=(const CSettlement& other) const;
    bool operator<(const CSettlement& other) const;
    bool operator>(const CSettlement& other) const;

private:
    QString m_sName;
    TColdSeasonParams m_coldSeason;
    TWarmSeasonParams m_warmSeason;
    TAverageMonthYearTemperature m_temperature;
    TAverageMonthYearPartialPressure m_pressure;
};

typedef std::vector<CSettlement> TSettlements;

// One region: its settlements in insertion order.
class OSTREL_EXPORT CRegion
{
public:
    CRegion();
    CRegion(const QString& sName);
    CRegion(const CRegion& other);
    CRegion(CRegion&& other) noexcept;
    CRegion& operator=(const CRegion& other);
    CRegion& operator=(CRegion&& other) noexcept;
    ~CRegion();

    const QString& GetName() const;
    void SetName(const QString& sName);

    const TSettlements& GetSettlements() const;
    void SetSettlements(const TSettlements& vSettlements);
    // The first settlement of that name, or null.
    CSettlement* FindSettlement(const QString& sName);
    const CSettlement* FindSettlement(const QString& sName) const;
    // Appended at the end; names are not checked.
    void InsertSettlement(const CSettlement& settlement);
    // Removes the first settlement of the argument's name.
    void DeleteSettlement(const CSettlement& settlement);

    bool operator==(const CRegion& other) const;
    bool operator!=(const CRegion& other) const;
    bool operator<(const CRegion& other) const;
    bool operator>(const CRegion& other) const;

private:
    // The loader reaches settlements by position, not by a search.
    friend class CCountryFiller;

    QString m_sName;
    TSettlements m_vSettlements;
};

typedef std::vector<CRegion> TRegions;

// One country: its regions in insertion order.
class OSTREL_EXPORT CCountry
{
public:
    CCountry();
    CCountry(const QString& sName);
    CCountry(const CCountry& other);
    CCountry(CCountry&& other) noexcept;
    CCountry& operator=(const CCountry& other);
    CCountry& operator=(CCountry&& other) noexcept;
    ~CCountry();

    const QString& GetName() const;
    void SetName(const QString& sName);

    const TRegions& GetRegions() const;
    void SetRegions(const TRegions& vRegions);
    CRegion* FindRegion(const QString& sName);
    const CRegion* FindRegion(const QString& sName) const;
    void InsertRegion(const CRegion& region);
    void DeleteRegion(const CRegion& region);

    bool operator==(const CCountry& other) const;
    bool operator!=(const CCountry& other) const;
    bool operator<(const CCountry& other) const;
    bool operator>(const CCountry& other) const;

private:
    friend class CCountryFiller;

    QString m_sName;
    TRegions m_vRegions;
};

typedef std::vector<CCountry> TCountries;

} // namespace OstrelClimateDatabase

#endif // CLIMATEDATABASETYPES_H
