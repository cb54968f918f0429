#ifndef CLIMATEDATABASE_H
#define CLIMATEDATABASE_H

#include "Climate/ClimateDatabaseTypes.h"
#include "Common/LoadState.h"
#include "Common/OstrelExport.h"
#include "Common/OstrelInterfaces.h"

#include <QString>

namespace OstrelClimateDatabase
{

class CClimateDatabaseViewer;

// The climate catalogue: countries, their regions, their settlements. Each
// settlement is spread over four tables, one per parameter set, all four
// with the same sequence of country, region and settlement rows:
// "TABLE1" cold season, "TABLE2" warm season, "TABLE3" mean temperatures,
// "TABLE5" mean partial pressures. The database's viewer edits a copy of
// the records and saves it through the database.
class OSTREL_EXPORT CClimateDatabase : public OstrelInterfaces::IOstrelCommonDatabase
{
public:
    CClimateDatabase();
    ~CClimateDatabase() override;

    // Reads the four tables; a complete read replaces the countries. When a
    // table cannot be read, the countries are left as they were.
    void LoadData() override;
    int GetType() const override;
    const QString& GetName() const override;
    // Opens the viewer, modally, on a copy of the countries.
    void ShowContent() override;

    // Writes the countries to the four tables in one transaction. False when
    // nothing was written: while a failed read stands (the records are not
    // what is stored), or when a statement failed (the tables are then as
    // they were); LastStorageError() says why. The host does not save this
    // database itself: its viewer does, so these are not exported.
    Q_DECL_HIDDEN bool SaveDataToDataBase() const;
    // The same for the viewer's copy; once written, it becomes the countries.
    Q_DECL_HIDDEN bool SaveCountries(const TCountries& vCountries);

    const TCountries& GetCountries() const;
    CCountry* FindCountry(const QString& sName);
    const CCountry* FindCountry(const QString& sName) const;
    void InsertCountry(const CCountry& country);
    void DeleteCountry(const CCountry& country);

    // Files one row of a table into the countries. A row with a name and
    // no values is a header: a name without lower-case letters names a
    // country, any other a region of the current country. Other rows are
    // settlements of the current region ("Неизвестный регион" when the
    // country has had no region row yet). The current country and region
    // belong to the read of one table: they start empty with every table.
    void FillCountryContainer(const QString& sName, const QString& sValues, const unsigned int& uiTable,
                              const TColdSeasonParams& coldSeason, const TWarmSeasonParams& warmSeason,
                              const TAverageMonthYearTemperature& temperature,
                              const TAverageMonthYearPartialPressure& pressure);

    // --- used by the viewer ---
    const OstrelCommonDatabase::CLoadState& LoadState() const { return m_loadState; }
    CClimateDatabaseViewer* Viewer() const { return m_pViewer; }

private:
    Q_DECL_HIDDEN bool SaveData(const TCountries& vCountries) const;

    CClimateDatabase(const CClimateDatabase&) = delete;
    CClimateDatabase& operator=(const CClimateDatabase&) = delete;

    QString m_sColdSeasonTable;
    QString m_sWarmSeasonTable;
    QString m_sTemperatureTable;
    QString m_sPressureTable;
    QString m_sName;
    TCountries m_vCountries;
    CClimateDatabaseViewer* m_pViewer;
    OstrelCommonDatabase::CLoadState m_loadState;
    // The current country and region of FillCountryContainer, and the
    // table whose read they belong to (0: none).
    QString m_sFillCountry;
    QString m_sFillRegion;
    unsigned int m_uiFillTable;
};

} // namespace OstrelClimateDatabase

#endif // CLIMATEDATABASE_H
