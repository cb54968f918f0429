#include "ClimateStorage.h"

#include "Common/TableStorage.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace OstrelClimateDatabase
{

using OstrelCommonDatabase::CTableReader;
using OstrelCommonDatabase::CTableWriter;

QString NumberText(double dValue)
{
    return QApplication::tr("%1").arg(dValue, 0, 'g', -1);
}

QString DurationText(unsigned int uiDuration)
{
    return QApplication::tr("%1").arg(uiDuration, 0, 10);
}

// --- loading ---

CCountryFiller::CCountryFiller(TCountries& vCountries)
    : m_vCountries(vCountries)
{
    m_vIndexes.resize(m_vCountries.size());
    for (size_t i = 0; i < m_vCountries.size(); ++i) {
        const CCountry& country = m_vCountries[i];
        if (!m_mapCountries.contains(country.GetName()))
            m_mapCountries.insert(country.GetName(), int(i));
        SCountryIndex& index = m_vIndexes[i];
        index.vSettlements.resize(country.m_vRegions.size());
        for (size_t j = 0; j < country.m_vRegions.size(); ++j)
            IndexRegion(index, country.m_vRegions[j], int(j));
    }
}

void CCountryFiller::IndexRegion(SCountryIndex& index, const CRegion& region, int nRegion)
{
    if (!index.mapRegions.contains(region.GetName()))
        index.mapRegions.insert(region.GetName(), nRegion);
    QHash<QString, int>& mapSettlements = index.vSettlements[size_t(nRegion)];
    for (size_t k = 0; k < region.m_vSettlements.size(); ++k) {
        if (!mapSettlements.contains(region.m_vSettlements[k].GetName()))
            mapSettlements.insert(region.m_vSettlements[k].GetName(), int(k));
    }
}

void CCountryFiller::StartTable()
{
    m_sCountry.clear();
    m_sRegion.clear();
}

void CCountryFiller::SetCurrent(const QString& sCountry, const QString& sRegion)
{
    m_sCountry = sCountry;
    m_sRegion = sRegion;
}

int CCountryFiller::CountryIndex(const QString& sName) const
{
    // No country is current before the table's first country row.
    if (sName.isEmpty())
        return -1;
    return m_mapCountries.value(sName, -1);
}

void CCountryFiller::Fill(const QString& sName, const QString& sValues, unsigned int uiTable,
                          const TColdSeasonParams& coldSeason, const TWarmSeasonParams& warmSeason,
                          const TAverageMonthYearTemperature& temperature,
                          const TAverageMonthYearPartialPressure& pressure)
{
    if (!sName.isEmpty() && sValues.isEmpty()) {
        if (sName != sName.toUpper()) {
            // A region of the current country.
            m_sRegion = sName;
            const int nCountry = CountryIndex(m_sCountry);
            if (nCountry < 0)
                return;
            SCountryIndex& index = m_vIndexes[size_t(nCountry)];
            if (!index.mapRegions.contains(sName)) {
                CCountry& country = m_vCountries[size_t(nCountry)];
                country.m_vRegions.push_back(CRegion(sName));
                index.vSettlements.emplace_back();
                index.mapRegions.insert(sName, int(country.m_vRegions.size() - 1));
            }
        } else {
            // A country.
            m_sCountry = sName;
            m_sRegion.clear();
            if (!m_mapCountries.contains(sName)) {
                m_vCountries.push_back(CCountry(sName));
                m_vIndexes.emplace_back();
                m_mapCountries.insert(sName, int(m_vCountries.size() - 1));
            }
        }
        return;
    }

    // A settlement of the current region.
    const int nCountry = CountryIndex(m_sCountry);
    if (nCountry < 0)
        return;
    CCountry& country = m_vCountries[size_t(nCountry)];
    SCountryIndex& index = m_vIndexes[size_t(nCountry)];
    if (m_sRegion.isEmpty()) {
        m_sRegion = QApplication::tr("Неизвестный регион");
        if (!index.mapRegions.contains(m_sRegion)) {
            country.m_vRegions.push_back(CRegion(m_sRegion));
            index.vSettlements.emplace_back();
            index.mapRegions.insert(m_sRegion, int(country.m_vRegions.size() - 1));
        }
    }
    const int nRegion = index.mapRegions.value(m_sRegion, -1);
    if (nRegion < 0)
        return;
    CRegion& region = country.m_vRegions[size_t(nRegion)];
    QHash<QString, int>& mapSettlements = index.vSettlements[size_t(nRegion)];

    CSettlement* pSettlement = nullptr;
    const int nSettlement = mapSettlements.value(sName, -1);
    if (nSettlement >= 0) {
        pSettlement = &region.m_vSettlements[size_t(nSettlement)];
    } else {
        region.m_vSettlements.push_back(CSettlement(sName));
        mapSettlements.insert(sName, int(region.m_vSettlements.size() - 1));
        pSettlement = &region.m_vSettlements.back();
    }
    switch (uiTable) {
    case eColdSeasonTable: pSettlement->SetColdSeasonParams(coldSeason); break;
    case eWarmSeasonTable: pSettlement->SetWarmSeasonParams(warmSeason); break;
    case eTemperatureTable: pSettlement->SetAverageMonthYearTemperature(temperature); break;
    case ePressureTable: pSettlement->SetAverageMonthYearPartialPressure(pressure); break;
    default: break;
    }
}

namespace
{
// The value columns of each table, in column order (Name comes first).
const char* const kColdSeasonColumns[] = {
    "MostColdDay_Supply98", "MostColdDay_Supply92", "MostCold5Days_Supply98", "MostCold5Days_Supply92",
    "Supply94", "AbsoluteCold", "AverageDayTempAmplitude",
    "AverageTempPairs_LessEqual0_uiDuration", "AverageTempPairs_LessEqual0_AverageTemp",
    "AverageTempPairs_LessEqual8_uiDuration", "AverageTempPairs_LessEqual8_AverageTemp",
    "AverageTempPairs_LessEqual10_uiDuration", "AverageTempPairs_LessEqual10_AverageTemp",
    "AverageMostColdMonthHumidity", "AverageMostColdMonthHumidity15", "Precipitations", "WindDirection",
    "MaxAverageWindSpeed", "AverageWindSpeed8", "SnowFallTemperature", "SnowFallIntensity",
    "SnowMoveIntensity" };
const int kColdSeasonDirection = 16;

const char* const kWarmSeasonColumns[] = {
    "Pressure", "Temp95", "Temp99", "MaxAverageTemp", "AbsoluteMaxTemp", "AverageDayTempAmplitude",
    "AverageMostWarmMonthHumidity", "AverageMostWarmMonthHumidity15", "Precipitations",
    "PrecipitationsMax", "Direction", "MinAverageWindSpeed" };
const int kWarmSeasonDirection = 10;

const char* const kMonthColumns[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                      "Aug", "Sep", "Oct", "Nov", "Dec", "Year" };

template <size_t N>
QStringList ColumnList(const char* const (&columns)[N])
{
    QStringList lstColumns;
    lstColumns.append(QStringLiteral("Name"));
    for (const char* pszColumn : columns)
        lstColumns.append(QLatin1String(pszColumn));
    return lstColumns;
}

// One row of a table: the name, the values' texts joined (the direction
// left out), and the numbers. Value column i is reader column i + 1.
struct SRow
{
    explicit SRow(const CTableReader& reader, int nColumns, int nDirection)
        : reader(reader)
    {
        sName = reader.Text(0);
        for (int i = 0; i < nColumns; ++i) {
            if (i != nDirection)
                sValues += reader.Text(i + 1);
        }
    }
    double Number(int i) const { return reader.Number(i + 1); }
    unsigned int Duration(int i) const { return DurationFromNumber(reader.Number(i + 1)); }
    TWindDirection Direction(int i) const { return WindDirectionFromText(reader.Text(i + 1)); }

    const CTableReader& reader;
    QString sName;
    QString sValues;
};

TColdSeasonParams ColdSeasonFromRow(const SRow& row)
{
    TColdSeasonParams p;
    p.MostColdDay_Supply98 = row.Number(0);
    p.MostColdDay_Supply92 = row.Number(1);
    p.MostCold5Days_Supply98 = row.Number(2);
    p.MostCold5Days_Supply92 = row.Number(3);
    p.Supply94 = row.Number(4);
    p.AbsoluteCold = row.Number(5);
    p.AverageDayTempAmplitude = row.Number(6);
    p.AverageTempPairs.LessEqual0.uiDuration = row.Duration(7);
    p.AverageTempPairs.LessEqual0.AverageTemp = row.Number(8);
    p.AverageTempPairs.LessEqual8.uiDuration = row.Duration(9);
    p.AverageTempPairs.LessEqual8.AverageTemp = row.Number(10);
    p.AverageTempPairs.LessEqual10.uiDuration = row.Duration(11);
    p.AverageTempPairs.LessEqual10.AverageTemp = row.Number(12);
    p.AverageMostColdMonthHumidity = row.Number(13);
    p.AverageMostColdMonthHumidity15 = row.Number(14);
    p.Precipitations = row.Number(15);
    p.WindDirection = row.Direction(16);
    p.MaxAverageWindSpeed = row.Number(17);
    p.AverageWindSpeed8 = row.Number(18);
    p.SnowFallTemperature = row.Number(19);
    p.SnowFallIntensity = row.Number(20);
    p.SnowMoveIntensity = row.Number(21);
    return p;
}

TWarmSeasonParams WarmSeasonFromRow(const SRow& row)
{
    TWarmSeasonParams p;
    p.Pressure = row.Number(0);
    p.Temp95 = row.Number(1);
    p.Temp99 = row.Number(2);
    p.MaxAverageTemp = row.Number(3);
    p.AbsoluteMaxTemp = row.Number(4);
    p.AverageDayTempAmplitude = row.Number(5);
    p.AverageMostWarmMonthHumidity = row.Number(6);
    p.AverageMostWarmMonthHumidity15 = row.Number(7);
    p.Precipitations = row.Number(8);
    p.PrecipitationsMax = row.Number(9);
    p.Direction = row.Direction(10);
    p.MinAverageWindSpeed = row.Number(11);
    return p;
}

template <class TMonths>
TMonths MonthsFromRow(const SRow& row)
{
    TMonths p;
    double* const values[] = { &p.Jan, &p.Feb, &p.Mar, &p.Apr, &p.May, &p.Jun, &p.Jul,
                               &p.Aug, &p.Sep, &p.Oct, &p.Nov, &p.Dec, &p.Year };
    for (int i = 0; i < 13; ++i)
        *values[i] = row.Number(i);
    return p;
}
} // namespace

bool ReadClimateTables(TCountries& vCountries, const QString& sColdSeasonTable,
                       const QString& sWarmSeasonTable, const QString& sTemperatureTable,
                       const QString& sPressureTable, OstrelCommonDatabase::CLoadState& loadState)
{
    CCountryFiller filler(vCountries);
    const TColdSeasonParams noColdSeason;
    const TWarmSeasonParams noWarmSeason;
    const TAverageMonthYearTemperature noTemperature;
    const TAverageMonthYearPartialPressure noPressure;

    {
        filler.StartTable();
        CTableReader reader(sColdSeasonTable, ColumnList(kColdSeasonColumns));
        while (reader.Next()) {
            const SRow row(reader, 22, kColdSeasonDirection);
            filler.Fill(row.sName, row.sValues, eColdSeasonTable, ColdSeasonFromRow(row), noWarmSeason,
                        noTemperature, noPressure);
        }
        if (!loadState.Take(reader))
            return false;
    }
    {
        filler.StartTable();
        CTableReader reader(sWarmSeasonTable, ColumnList(kWarmSeasonColumns));
        while (reader.Next()) {
            const SRow row(reader, 12, kWarmSeasonDirection);
            filler.Fill(row.sName, row.sValues, eWarmSeasonTable, noColdSeason, WarmSeasonFromRow(row),
                        noTemperature, noPressure);
        }
        if (!loadState.Take(reader))
            return false;
    }
    {
        filler.StartTable();
        CTableReader reader(sTemperatureTable, ColumnList(kMonthColumns));
        while (reader.Next()) {
            const SRow row(reader, 13, -1);
            filler.Fill(row.sName, row.sValues, eTemperatureTable, noColdSeason, noWarmSeason,
                        MonthsFromRow<TAverageMonthYearTemperature>(row), noPressure);
        }
        if (!loadState.Take(reader))
            return false;
    }
    {
        filler.StartTable();
        CTableReader reader(sPressureTable, ColumnList(kMonthColumns));
        while (reader.Next()) {
            const SRow row(reader, 13, -1);
            filler.Fill(row.sName, row.sValues, ePressureTable, noColdSeason, noWarmSeason, noTemperature,
                        MonthsFromRow<TAverageMonthYearPartialPressure>(row));
        }
        if (!loadState.Take(reader))
            return false;
    }
    return true;
}

// --- writing ---

namespace
{
// Every column gets a text: an empty one, never NULL.
QVariant Text(const QString& sText)
{
    return sText.isNull() ? QString(QLatin1String("")) : sText;
}

QVariant Value(bool bValues, double dValue)
{
    return Text(bValues ? NumberText(dValue) : QString());
}

QVariant Duration(bool bValues, unsigned int uiValue)
{
    return Text(bValues ? DurationText(uiValue) : QString());
}

QVariant Direction(bool bValues, TWindDirection nDirection)
{
    return Text(bValues ? WindDirectionToText(nDirection) : QString());
}

QString ColdSeasonCreate()
{
    return QApplication::tr(
        "CREATE TABLE %1 (Name varchar(200), MostColdDay_Supply98 varchar(60), MostColdDay_Supply92 varchar(60), "
        "MostCold5Days_Supply98 varchar(60), MostCold5Days_Supply92 varchar(60), Supply94 varchar(60), "
        "AbsoluteCold varchar(60), AverageDayTempAmplitude varchar(60), "
        "AverageTempPairs_LessEqual0_uiDuration varchar(60), AverageTempPairs_LessEqual0_AverageTemp varchar(60), "
        "AverageTempPairs_LessEqual8_uiDuration varchar(60), AverageTempPairs_LessEqual8_AverageTemp varchar(60), "
        "AverageTempPairs_LessEqual10_uiDuration varchar(60), AverageTempPairs_LessEqual10_AverageTemp varchar(60), "
        "AverageMostColdMonthHumidity varchar(60), AverageMostColdMonthHumidity15 varchar(60), "
        "Precipitations varchar(60), WindDirection varchar(60), MaxAverageWindSpeed varchar(60), "
        "AverageWindSpeed8 varchar(60), SnowFallTemperature varchar(60), SnowFallIntensity varchar(60), "
        "SnowMoveIntensity varchar(60))");
}

QString WarmSeasonCreate()
{
    return QApplication::tr(
        "CREATE TABLE %1 (Name varchar(200), Pressure varchar(60), Temp95 varchar(60), Temp99 varchar(60), "
        "MaxAverageTemp varchar(60), AbsoluteMaxTemp varchar(60), AverageDayTempAmplitude varchar(60), "
        "AverageMostWarmMonthHumidity varchar(60), AverageMostWarmMonthHumidity15 varchar(60), "
        "Precipitations varchar(60), PrecipitationsMax varchar(60), Direction varchar(60), "
        "MinAverageWindSpeed varchar(60))");
}

QString MonthsCreate()
{
    return QApplication::tr(
        "CREATE TABLE %1 (Name varchar(200), Jan varchar(60), Feb varchar(60), Mar varchar(60), "
        "Apr varchar(60), May varchar(60), Jun varchar(60), Jul varchar(60), Aug varchar(60), "
        "Sep varchar(60), Oct varchar(60), Nov varchar(60), Dec varchar(60), Year varchar(60))");
}

QString StandardInsert(const QString& sInsert, const QString& sGiven)
{
    return sGiven.isEmpty() ? sInsert : sGiven;
}

template <class TMonths>
bool BindMonthsRow(CTableWriter& writer, const QString& sName, const TMonths& p, bool b, const QString& sInsert)
{
    return writer.Insert(
        StandardInsert(QApplication::tr("INSERT INTO %1 VALUES(:Name, :Jan, :Feb, :Mar, :Apr, :May, :Jun, :Jul, "
                                        ":Aug, :Sep, :Oct, :Nov, :Dec, :Year)"),
                       sInsert),
        { { "Name", Text(sName) }, { "Jan", Value(b, p.Jan) }, { "Feb", Value(b, p.Feb) }, { "Mar", Value(b, p.Mar) },
          { "Apr", Value(b, p.Apr) }, { "May", Value(b, p.May) }, { "Jun", Value(b, p.Jun) },
          { "Jul", Value(b, p.Jul) }, { "Aug", Value(b, p.Aug) }, { "Sep", Value(b, p.Sep) },
          { "Oct", Value(b, p.Oct) }, { "Nov", Value(b, p.Nov) }, { "Dec", Value(b, p.Dec) },
          { "Year", Value(b, p.Year) } });
}
} // namespace

bool BindColdSeasonRow(CTableWriter& writer, const QString& sName, const TColdSeasonParams& p, bool b,
                       const QString& sInsert)
{
    const TColdSeasonParams::TPeriods& pairs = p.AverageTempPairs;
    return writer.Insert(
        StandardInsert(QApplication::tr("INSERT INTO %1 VALUES(:Name, :MostColdDay_Supply98, :MostColdDay_Supply92, "
                         ":MostCold5Days_Supply98, :MostCold5Days_Supply92, :Supply94, :AbsoluteCold, "
                         ":AverageDayTempAmplitude, :AverageTempPairs_LessEqual0_uiDuration, "
                         ":AverageTempPairs_LessEqual0_AverageTemp, :AverageTempPairs_LessEqual8_uiDuration, "
                         ":AverageTempPairs_LessEqual8_AverageTemp, :AverageTempPairs_LessEqual10_uiDuration, "
                         ":AverageTempPairs_LessEqual10_AverageTemp, :AverageMostColdMonthHumidity, "
                         ":AverageMostColdMonthHumidity15, :Precipitations, :WindDirection, "
                         ":MaxAverageWindSpeed, :AverageWindSpeed8, :SnowFallTemperature, :SnowFallIntensity, "
                         ":SnowMoveIntensity)"), sInsert),
        { { "Name", Text(sName) },
          { "MostColdDay_Supply98", Value(b, p.MostColdDay_Supply98) },
          { "MostColdDay_Supply92", Value(b, p.MostColdDay_Supply92) },
          { "MostCold5Days_Supply98", Value(b, p.MostCold5Days_Supply98) },
          { "MostCold5Days_Supply92", Value(b, p.MostCold5Days_Supply92) },
          { "Supply94", Value(b, p.Supply94) },
          { "AbsoluteCold", Value(b, p.AbsoluteCold) },
          { "AverageDayTempAmplitude", Value(b, p.AverageDayTempAmplitude) },
          { "AverageTempPairs_LessEqual0_uiDuration", Duration(b, pairs.LessEqual0.uiDuration) },
          { "AverageTempPairs_LessEqual0_AverageTemp", Value(b, pairs.LessEqual0.AverageTemp) },
          { "AverageTempPairs_LessEqual8_uiDuration", Duration(b, pairs.LessEqual8.uiDuration) },
          { "AverageTempPairs_LessEqual8_AverageTemp", Value(b, pairs.LessEqual8.AverageTemp) },
          { "AverageTempPairs_LessEqual10_uiDuration", Duration(b, pairs.LessEqual10.uiDuration) },
          { "AverageTempPairs_LessEqual10_AverageTemp", Value(b, pairs.LessEqual10.AverageTemp) },
          { "AverageMostColdMonthHumidity", Value(b, p.AverageMostColdMonthHumidity) },
          { "AverageMostColdMonthHumidity15", Value(b, p.AverageMostColdMonthHumidity15) },
          { "Precipitations", Value(b, p.Precipitations) },
          { "WindDirection", Direction(b, p.WindDirection) },
          { "MaxAverageWindSpeed", Value(b, p.MaxAverageWindSpeed) },
          { "AverageWindSpeed8", Value(b, p.AverageWindSpeed8) },
          { "SnowFallTemperature", Value(b, p.SnowFallTemperature) },
          { "SnowFallIntensity", Value(b, p.SnowFallIntensity) },
          { "SnowMoveIntensity", Value(b, p.SnowMoveIntensity) } });
}

bool BindWarmSeasonRow(CTableWriter& writer, const QString& sName, const TWarmSeasonParams& p, bool b,
                       const QString& sInsert)
{
    return writer.Insert(
        StandardInsert(QApplication::tr("INSERT INTO %1 VALUES(:Name, :Pressure, :Temp95, :Temp99, :MaxAverageTemp, "
                         ":AbsoluteMaxTemp, :AverageDayTempAmplitude, :AverageMostWarmMonthHumidity, "
                         ":AverageMostWarmMonthHumidity15, :Precipitations, :PrecipitationsMax, :Direction, "
                         ":MinAverageWindSpeed)"), sInsert),
        { { "Name", Text(sName) },
          { "Pressure", Value(b, p.Pressure) },
          { "Temp95", Value(b, p.Temp95) },
          { "Temp99", Value(b, p.Temp99) },
          { "MaxAverageTemp", Value(b, p.MaxAverageTemp) },
          { "AbsoluteMaxTemp", Value(b, p.AbsoluteMaxTemp) },
          { "AverageDayTempAmplitude", Value(b, p.AverageDayTempAmplitude) },
          { "AverageMostWarmMonthHumidity", Value(b, p.AverageMostWarmMonthHumidity) },
          { "AverageMostWarmMonthHumidity15", Value(b, p.AverageMostWarmMonthHumidity15) },
          { "Precipitations", Value(b, p.Precipitations) },
          { "PrecipitationsMax", Value(b, p.PrecipitationsMax) },
          { "Direction", Direction(b, p.Direction) },
          { "MinAverageWindSpeed", Value(b, p.MinAverageWindSpeed) } });
}

bool BindTemperatureRow(CTableWriter& writer, const QString& sName, const TAverageMonthYearTemperature& p,
                        bool bValues, const QString& sInsert)
{
    return BindMonthsRow(writer, sName, p, bValues, sInsert);
}

bool BindPressureRow(CTableWriter& writer, const QString& sName, const TAverageMonthYearPartialPressure& p,
                     bool bValues, const QString& sInsert)
{
    return BindMonthsRow(writer, sName, p, bValues, sInsert);
}

namespace
{
// The insert for a table as it stands in the file. A table of the standard
// columns in the standard order takes the standard statement (empty text
// here). Any other table gets a statement that names the columns, so that
// each value goes into its own column whatever the table's order, and
// columns of its own are left empty; a standard column the table lacks is
// added first (when that fails, the insert fails and the save with it).
QString InsertFor(const QString& sTable, const QStringList& lstColumns)
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    const QSqlRecord record = db.record(sTable);
    bool bStandard = record.count() == lstColumns.size();
    for (int i = 0; bStandard && i < lstColumns.size(); ++i)
        bStandard = record.fieldName(i).compare(lstColumns[i], Qt::CaseInsensitive) == 0;
    if (bStandard)
        return QString();
    for (const QString& sColumn : lstColumns) {
        if (record.indexOf(sColumn) < 0) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN \"%2\" varchar(%3)")
                           .arg(sTable, sColumn, sColumn == QLatin1String("Name") ? QStringLiteral("200")
                                                                                   : QStringLiteral("60")));
        }
    }
    QStringList lstNames;
    QStringList lstPlaceholders;
    for (const QString& sColumn : lstColumns) {
        lstNames.append(QLatin1Char('"') + sColumn + QLatin1Char('"'));
        lstPlaceholders.append(QLatin1Char(':') + sColumn);
    }
    return QStringLiteral("INSERT INTO %1 (") + lstNames.join(QStringLiteral(", ")) + QStringLiteral(") VALUES(")
        + lstPlaceholders.join(QStringLiteral(", ")) + QLatin1Char(')');
}
} // namespace

bool WriteClimateTables(const TCountries& vCountries, const QString& sColdSeasonTable,
                        const QString& sWarmSeasonTable, const QString& sTemperatureTable,
                        const QString& sPressureTable, QString* pError)
{
    OstrelCommonDatabase::CStorageTransaction transaction;
    CTableWriter coldSeason(transaction, sColdSeasonTable, ColdSeasonCreate(),
                            CTableWriter::eEmptyAndCreateIfMissing);
    CTableWriter warmSeason(transaction, sWarmSeasonTable, WarmSeasonCreate(),
                            CTableWriter::eEmptyAndCreateIfMissing);
    CTableWriter temperature(transaction, sTemperatureTable, MonthsCreate(),
                             CTableWriter::eEmptyAndCreateIfMissing);
    CTableWriter pressure(transaction, sPressureTable, MonthsCreate(), CTableWriter::eEmptyAndCreateIfMissing);
    const QString sColdSeasonInsert = InsertFor(sColdSeasonTable, ColumnList(kColdSeasonColumns));
    const QString sWarmSeasonInsert = InsertFor(sWarmSeasonTable, ColumnList(kWarmSeasonColumns));
    const QString sTemperatureInsert = InsertFor(sTemperatureTable, ColumnList(kMonthColumns));
    const QString sPressureInsert = InsertFor(sPressureTable, ColumnList(kMonthColumns));

    // Header rows carry empty texts; the sets given with them are not written.
    const TColdSeasonParams noColdSeason;
    const TWarmSeasonParams noWarmSeason;
    const TAverageMonthYearTemperature noTemperature;
    const TAverageMonthYearPartialPressure noPressure;
    bool bOk = true;
    auto header = [&](const QString& sName) {
        bOk = bOk && BindColdSeasonRow(coldSeason, sName, noColdSeason, false, sColdSeasonInsert)
            && BindWarmSeasonRow(warmSeason, sName, noWarmSeason, false, sWarmSeasonInsert)
            && BindTemperatureRow(temperature, sName, noTemperature, false, sTemperatureInsert)
            && BindPressureRow(pressure, sName, noPressure, false, sPressureInsert);
    };
    for (const CCountry& country : vCountries) {
        header(country.GetName());
        for (const CRegion& region : country.GetRegions()) {
            header(region.GetName());
            for (const CSettlement& settlement : region.GetSettlements()) {
                const QString& sName = settlement.GetName();
                bOk = bOk
                    && BindColdSeasonRow(coldSeason, sName, settlement.GetColdSeasonParams(), true,
                                         sColdSeasonInsert)
                    && BindWarmSeasonRow(warmSeason, sName, settlement.GetWarmSeasonParams(), true,
                                         sWarmSeasonInsert)
                    && BindTemperatureRow(temperature, sName, settlement.GetAverageMonthYearTemperature(), true,
                                          sTemperatureInsert)
                    && BindPressureRow(pressure, sName, settlement.GetAverageMonthYearPartialPressure(), true,
                                       sPressureInsert);
            }
            if (!bOk)
                break;
        }
        if (!bOk)
            break;
    }
    if (transaction.Commit())
        return true;
    if (pError)
        *pError = transaction.Error();
    return false;
}

} // namespace OstrelClimateDatabase
