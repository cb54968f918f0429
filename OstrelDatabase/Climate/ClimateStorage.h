#ifndef CLIMATESTORAGE_H
#define CLIMATESTORAGE_H

#include "Climate/ClimateDatabaseTypes.h"

#include <QHash>
#include <QString>

#include <vector>

namespace OstrelCommonDatabase
{
class CLoadState;
class CTableWriter;
}

namespace OstrelClimateDatabase
{

// Table numbers as the rows of the tables are filed with.
enum EClimateTable
{
    eColdSeasonTable = 1,
    eWarmSeasonTable = 2,
    eTemperatureTable = 3,
    ePressureTable = 5
};

// A value as the tables and the pages show it: six significant digits.
QString NumberText(double dValue);
QString DurationText(unsigned int uiDuration);

// Files the rows of the climate tables into a tree of countries. Countries,
// regions and settlements are found through name indexes that follow the
// tree as rows are added, so that a whole load takes time in proportion to
// its rows. With repeated names the first record counts, as in Find*.
class CCountryFiller
{
public:
    explicit CCountryFiller(TCountries& vCountries);

    // A new table's read: no current country or region.
    void StartTable();
    void SetCurrent(const QString& sCountry, const QString& sRegion);
    const QString& CurrentCountry() const { return m_sCountry; }
    const QString& CurrentRegion() const { return m_sRegion; }

    void Fill(const QString& sName, const QString& sValues, unsigned int uiTable,
              const TColdSeasonParams& coldSeason, const TWarmSeasonParams& warmSeason,
              const TAverageMonthYearTemperature& temperature,
              const TAverageMonthYearPartialPressure& pressure);

private:
    struct SCountryIndex
    {
        QHash<QString, int> mapRegions;
        std::vector<QHash<QString, int>> vSettlements;   // per region
    };

    int CountryIndex(const QString& sName) const;
    void IndexRegion(SCountryIndex& index, const CRegion& region, int nRegion);

    TCountries& m_vCountries;
    QHash<QString, int> m_mapCountries;
    std::vector<SCountryIndex> m_vIndexes;   // per country
    QString m_sCountry;
    QString m_sRegion;
};

// Reads the four tables into vCountries (merging by name), in table order.
// Each read's outcome goes to loadState; false when a table could not be
// read to its end (the later tables are not read).
bool ReadClimateTables(TCountries& vCountries, const QString& sColdSeasonTable,
                       const QString& sWarmSeasonTable, const QString& sTemperatureTable,
                       const QString& sPressureTable, OstrelCommonDatabase::CLoadState& loadState);

// The row binders: the name, and with bValues the set's texts, otherwise
// empty texts. sInsert: the insert to use when the table's columns are not
// the standard ones in the standard order (empty: the standard insert).
bool BindColdSeasonRow(OstrelCommonDatabase::CTableWriter& writer, const QString& sName,
                       const TColdSeasonParams& params, bool bValues, const QString& sInsert = QString());
bool BindWarmSeasonRow(OstrelCommonDatabase::CTableWriter& writer, const QString& sName,
                       const TWarmSeasonParams& params, bool bValues, const QString& sInsert = QString());
bool BindTemperatureRow(OstrelCommonDatabase::CTableWriter& writer, const QString& sName,
                        const TAverageMonthYearTemperature& params, bool bValues, const QString& sInsert = QString());
bool BindPressureRow(OstrelCommonDatabase::CTableWriter& writer, const QString& sName,
                     const TAverageMonthYearPartialPressure& params, bool bValues, const QString& sInsert = QString());

// Writes the four tables from the countries in one transaction: each table
// emptied (created when missing), then a row per country, region and
// settlement, depth first. Values go into their columns by name, whatever
// the order of an existing table's columns. False when anything failed: then every table is
// as it was, and sError says why.
bool WriteClimateTables(const TCountries& vCountries, const QString& sColdSeasonTable,
                        const QString& sWarmSeasonTable, const QString& sTemperatureTable,
                        const QString& sPressureTable, QString* pError);

} // namespace OstrelClimateDatabase

#endif // CLIMATESTORAGE_H
