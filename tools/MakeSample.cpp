// Makes the sample reference database from the text tables kept in data/.
//
//     ostrel-make-sample <output.sqlite> <data directory>
//
// Every CSV file holds the rows of one table, in the order and in the row
// kinds the table keeps them (a group row, then its items), with the table's
// column names in the first line. An empty field is a value the row leaves
// out. The tables are written the way the library writes them: SortID
// numbered by SQLite, varchar columns, one insert per row. A row that does
// not fit its table (wrong number of fields, a number that is no number, an
// item before any group) stops the build with the file and line.
//
// The four climate tables are kept as the climate database keeps them: no
// SortID, every value a text formatted as the library formats it, country,
// region and settlement rows told apart by their values and capitals.

#include "KmsSketch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cstdio>

namespace
{

enum EValueKind
{
    eText,      // free text
    eNumberText,// a number, kept as the text written in the file
    eInteger,   // bound as an integer
    eDouble,    // bound as a double
    eNameType,  // the type piece of an opening's name, stored as written
    eNamePiece  // the material or glazing piece of an opening's name,
                // stored after a blank, as the opening database stores the
                // pieces it cuts from the name
};

struct SColumn
{
    const char* pszName;
    EValueKind kind;
    bool bRequired;
};

struct STable
{
    const char* pszFile;
    const char* pszTable;
    const char* pszCreate;
    // For a table of groups and items: the column only a group row fills.
    const char* pszGroupColumn;
    QList<SColumn> lstColumns;   // in the order of the file's header
};

const QList<STable>& Tables()
{
    static const QList<STable> tables = {
        { "pipes.csv", "PIPES",
          "CREATE TABLE %1 (SortID integer PRIMARY KEY, PipeType varchar, D_outside varchar, "
          "d_inside varchar, Roughness varchar, Lamda varchar)",
          nullptr,
          { { "PipeType", eText, true }, { "D_outside", eNumberText, false },
            { "d_inside", eNumberText, false }, { "Roughness", eNumberText, false },
            { "Lamda", eNumberText, false } } },
        { "coolants.csv", "COOLANTS",
          "CREATE TABLE %1 (SortID integer PRIMARY KEY, Name varchar, T varchar, C varchar, "
          "RO varchar, VZK varchar)",
          "Name",
          { { "Name", eText, true }, { "T", eInteger, true }, { "C", eDouble, true },
            { "RO", eDouble, true }, { "VZK", eDouble, true } } },
        { "materials.csv", "MATERIALS",
          "CREATE TABLE %1 (SortID integer PRIMARY KEY, MaterialGroup varchar, "
          "MaterialName varchar, K1 varchar, K2 varchar)",
          "MaterialGroup",
          { { "MaterialGroup", eText, true }, { "MaterialName", eText, true },
            { "K1", eNumberText, false }, { "K2", eNumberText, false } } },
        { "devices_din.csv", "DEVICES_DIN",
          "CREATE TABLE %1 (SortID integer PRIMARY KEY, Type varchar, Pressure varchar, "
          "ExpenditureCold varchar, ExpenditureHot varchar)",
          nullptr,
          { { "Type", eText, true }, { "Pressure", eNumberText, false },
            { "ExpenditureCold", eNumberText, false }, { "ExpenditureHot", eNumberText, false } } },
        { "embrasures.csv", "EMBRASURES",
          "CREATE TABLE %1 (SortID integer PRIMARY KEY, Typ_perekr varchar, Typ varchar, "
          "Material_perepleta varchar, Steklo varchar, D_vozduh1 varchar, D_vozduh2 varchar, "
          "D_vozduh3 varchar, K_visoty varchar, K_teploperedachi varchar)",
          "Typ_perekr",
          { { "Typ_perekr", eText, true }, { "Typ", eNameType, true },
            { "Material_perepleta", eNamePiece, false }, { "Steklo", eNamePiece, false },
            { "D_vozduh1", eNumberText, false }, { "D_vozduh2", eNumberText, false },
            { "D_vozduh3", eNumberText, false }, { "K_visoty", eNumberText, false },
            { "K_teploperedachi", eNumberText, false } } },
        // Water-consumption norms: a category row (Category only), then the
        // rows of its consumers (everything but Category).
        { "consumers.csv", "CONSUMERS",
          "CREATE TABLE %1 (SortID integer PRIMARY KEY, Category varchar, SubCategory varchar, "
          "Unit varchar, ExpenseGeneral varchar, ExpenseHour varchar, ExpenseDayGeneral varchar, "
          "ExpenseHotWaterSupplyDay varchar, ExpenseHourGeneral varchar, "
          "ExpenseHotWaterSupplyHour varchar, ExpenseSecondDeviceGeneral varchar, "
          "ExpenseHourDeviceGeneral varchar, ExpenseColdWaterSupplySecondDevice varchar, "
          "ExpenseColdWaterSupplyHourDevice varchar, ExpenseHotWaterSupplySecondDevice varchar, "
          "ExpenseHotWaterSupplyHourDevice varchar, ExpenseSeparateDevices varchar)",
          "Category",
          { { "Category", eText, true }, { "SubCategory", eText, true }, { "Unit", eText, false },
            { "ExpenseGeneral", eNumberText, false }, { "ExpenseHour", eNumberText, false },
            { "ExpenseDayGeneral", eNumberText, false }, { "ExpenseHotWaterSupplyDay", eNumberText, false },
            { "ExpenseHourGeneral", eNumberText, false }, { "ExpenseHotWaterSupplyHour", eNumberText, false },
            { "ExpenseSecondDeviceGeneral", eNumberText, false },
            { "ExpenseHourDeviceGeneral", eNumberText, false },
            { "ExpenseColdWaterSupplySecondDevice", eNumberText, false },
            { "ExpenseColdWaterSupplyHourDevice", eNumberText, false },
            { "ExpenseHotWaterSupplySecondDevice", eNumberText, false },
            { "ExpenseHotWaterSupplyHourDevice", eNumberText, false },
            { "ExpenseSeparateDevices", eNumberText, false } } },
    };
    return tables;
}

QString g_sError;

bool Fail(const QString& sError)
{
    if (g_sError.isEmpty())
        g_sError = sError;
    return false;
}

// One line of CSV: fields separated by commas, a field in double quotes may
// hold commas and doubled quotes.
bool SplitCsvLine(const QString& sLine, QStringList& lstFields)
{
    lstFields.clear();
    QString sField;
    bool bQuoted = false;
    bool bWasQuoted = false;
    for (int i = 0; i < sLine.size(); ++i) {
        const QChar ch = sLine.at(i);
        if (bQuoted) {
            if (ch == QLatin1Char('"')) {
                if (i + 1 < sLine.size() && sLine.at(i + 1) == QLatin1Char('"')) {
                    sField += ch;
                    ++i;
                } else {
                    bQuoted = false;
                }
            } else {
                sField += ch;
            }
        } else if (ch == QLatin1Char(',')) {
            lstFields.append(sField);
            sField.clear();
            bWasQuoted = false;
        } else if (ch == QLatin1Char('"') && sField.isEmpty() && !bWasQuoted) {
            bQuoted = true;
            bWasQuoted = true;
        } else if (bWasQuoted) {
            return false;   // text after a closing quote
        } else {
            sField += ch;
        }
    }
    if (bQuoted)
        return false;
    lstFields.append(sField);
    return true;
}

bool IsPlainNumber(const QString& sText)
{
    bool bOk = false;
    sText.toDouble(&bOk);
    return bOk && !sText.contains(QLatin1Char(' ')) && !sText.contains(QLatin1Char(','));
}

// One row of a CSV file: where it stands (file:line) and its fields.
struct SCsvRow
{
    QString sWhere;
    QStringList lstFields;
};

// The rows of a CSV file after its header, which must name lstExpected;
// blank lines are skipped, and every row must have as many fields.
bool ReadCsvRows(const QString& sPath, const QStringList& lstExpected, QList<SCsvRow>& lstRows)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("%1: %2").arg(sPath, file.errorString()));
    QString sContent = QString::fromUtf8(file.readAll());
    if (sContent.startsWith(QChar(0xFEFF)))
        sContent.remove(0, 1);
    const QStringList lstLines = sContent.split(QLatin1Char('\n'));
    bool bHeader = true;
    for (int nLine = 0; nLine < lstLines.size(); ++nLine) {
        QString sLine = lstLines.at(nLine);
        if (sLine.endsWith(QLatin1Char('\r')))
            sLine.chop(1);
        const QString sWhere = QStringLiteral("%1:%2").arg(sPath).arg(nLine + 1);
        if (sLine.trimmed().isEmpty())
            continue;
        QStringList lstFields;
        if (!SplitCsvLine(sLine, lstFields))
            return Fail(sWhere + QStringLiteral(": unbalanced quotes"));
        if (bHeader) {
            if (lstFields != lstExpected)
                return Fail(sWhere + QStringLiteral(": the header must be ") + lstExpected.join(QLatin1Char(',')));
            bHeader = false;
            continue;
        }
        if (lstFields.size() != lstExpected.size())
            return Fail(sWhere + QStringLiteral(": %1 fields, %2 expected")
                                     .arg(lstFields.size()).arg(lstExpected.size()));
        lstRows.append({ sWhere, lstFields });
    }
    if (bHeader)
        return Fail(sPath + QStringLiteral(": no header line"));
    return true;
}

bool WriteTable(const STable& table, const QString& sDataDir, QSqlDatabase& db)
{
    const QString sPath = QDir(sDataDir).filePath(QLatin1String(table.pszFile));

    QStringList lstExpected;
    for (const SColumn& column : table.lstColumns)
        lstExpected.append(QLatin1String(column.pszName));

    const QString sTable = QLatin1String(table.pszTable);
    QSqlQuery query(db);
    if (!query.exec(QLatin1String(table.pszCreate).arg(sTable)))
        return Fail(QStringLiteral("%1: %2").arg(sTable, query.lastError().text()));

    const int nGroupColumn = table.pszGroupColumn
        ? lstExpected.indexOf(QLatin1String(table.pszGroupColumn)) : -1;
    bool bHaveGroup = false;
    int nRows = 0;
    QList<SCsvRow> lstRows;
    if (!ReadCsvRows(sPath, lstExpected, lstRows))
        return false;
    for (const SCsvRow& row : lstRows) {
        const QString& sWhere = row.sWhere;
        const QStringList& lstFields = row.lstFields;

        // Which columns this row fills.
        QList<int> lstColumns;
        const bool bGroupRow = nGroupColumn >= 0 && !lstFields.at(nGroupColumn).isEmpty();
        for (int i = 0; i < lstFields.size(); ++i) {
            if (bGroupRow) {
                if (i != nGroupColumn && !lstFields.at(i).isEmpty())
                    return Fail(sWhere + QStringLiteral(": a group row fills only ") + lstExpected.at(nGroupColumn));
                if (i == nGroupColumn)
                    lstColumns.append(i);
            } else if (i != nGroupColumn) {
                lstColumns.append(i);
            }
        }
        if (bGroupRow)
            bHaveGroup = true;
        else if (nGroupColumn >= 0 && !bHaveGroup)
            return Fail(sWhere + QStringLiteral(": an item before the first group row"));

        QStringList lstNames;
        QStringList lstPlaceholders;
        for (int i : lstColumns) {
            lstNames.append(lstExpected.at(i));
            lstPlaceholders.append(QLatin1Char(':') + lstExpected.at(i));
        }
        if (!query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES(%3)")
                               .arg(sTable, lstNames.join(QStringLiteral(", ")),
                                    lstPlaceholders.join(QStringLiteral(", ")))))
            return Fail(sWhere + QStringLiteral(": ") + query.lastError().text());
        for (int i : lstColumns) {
            const SColumn& column = table.lstColumns.at(i);
            const QString& sValue = lstFields.at(i);
            const QString sColumnWhere = sWhere + QStringLiteral(", ") + lstExpected.at(i);
            if (sValue.isEmpty() && column.bRequired)
                return Fail(sColumnWhere + QStringLiteral(": a value is required"));
            // An empty text is written as an empty text, not as NULL, as
            // the library writes an empty field of a record.
            QVariant value;
            bool bOk = true;
            switch (column.kind) {
            case eText:
                value = sValue.isEmpty() ? QStringLiteral("") : sValue;
                break;
            case eNumberText:
                bOk = sValue.isEmpty() || IsPlainNumber(sValue);
                value = sValue.isEmpty() ? QStringLiteral("") : sValue;
                break;
            case eInteger:
                value = sValue.toInt(&bOk);
                break;
            case eDouble:
                bOk = IsPlainNumber(sValue);
                value = sValue.toDouble();
                break;
            case eNameType:
                value = sValue;
                break;
            case eNamePiece:
                value = QLatin1Char(' ') + sValue;
                break;
            }
            if (!bOk)
                return Fail(sColumnWhere + QStringLiteral(": \"%1\" is not a number").arg(sValue));
            // An opening's name is its type, material and glazing, trimmed
            // and joined by colons: a colon inside a piece would cut the
            // name apart, and blanks around a piece would be lost.
            if ((column.kind == eNameType || column.kind == eNamePiece)
                && (sValue.contains(QLatin1Char(':')) || sValue != sValue.trimmed()))
                return Fail(sColumnWhere + QStringLiteral(": \"%1\" cannot be a piece of an opening's name")
                                               .arg(sValue));
            query.bindValue(QLatin1Char(':') + lstExpected.at(i), value);
        }
        if (!query.exec())
            return Fail(sWhere + QStringLiteral(": ") + query.lastError().text());
        ++nRows;
    }
    std::printf("%s: %d rows\n", table.pszTable, nRows);
    return true;
}

// The local-resistance table keeps four row kinds in one sequence: a
// category, a heating device, a mark with its sketch, and the rows of the
// mark's coefficients by nominal bore. In kms.csv each line fills the
// columns of one kind; a mark's DevicesHeatingImage field names the sketch
// (see KmsSketch.h), which is drawn here and stored as BMP bytes.
bool WriteKmsTable(const QString& sDataDir, QSqlDatabase& db)
{
    const QString sPath = QDir(sDataDir).filePath(QStringLiteral("kms.csv"));

    enum { eCategory, eDevice, eMark, eSketch, eDup, eKms, eComment, eColumnCount };
    const QStringList lstExpected = { QStringLiteral("CategoryName"), QStringLiteral("DevicesHeating"),
                                      QStringLiteral("Number_Mark"), QStringLiteral("DevicesHeatingImage"),
                                      QStringLiteral("DUP"), QStringLiteral("KMS"), QStringLiteral("Comment") };
    // The columns each row kind fills, the first of them required.
    const QList<QList<int>> lstKinds = { { eCategory }, { eDevice }, { eMark, eSketch },
                                         { eDup, eKms, eComment } };
    const QStringList lstInserts = {
        QStringLiteral("INSERT INTO KMS (CategoryName) VALUES(:CategoryName)"),
        QStringLiteral("INSERT INTO KMS (DevicesHeating) VALUES(:DevicesHeating)"),
        QStringLiteral("INSERT INTO KMS (Number_Mark, DevicesHeatingImage) VALUES(:Number_Mark, :DevicesHeatingImage)"),
        QStringLiteral("INSERT INTO KMS (DUP, KMS, Image, Comment) VALUES(:DUP, :KMS, :Image, :Comment)") };

    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE TABLE KMS (SortID integer PRIMARY KEY, CategoryName varchar, "
                                   "DevicesHeating varchar, Number_Mark varchar, DUP varchar, KMS varchar, "
                                   "DevicesHeatingImage BLOB, Image BLOB, Comment varchar)")))
        return Fail(QStringLiteral("KMS: ") + query.lastError().text());

    int nLastKind = -1;
    int nRows = 0;
    QList<SCsvRow> lstRows;
    if (!ReadCsvRows(sPath, lstExpected, lstRows))
        return false;
    for (const SCsvRow& row : lstRows) {
        const QString& sWhere = row.sWhere;
        const QStringList& lstFields = row.lstFields;

        // The kind is told by the first column filled; the row may fill no
        // column of another kind, and each level needs the one above it.
        int nKind = -1;
        for (int k = 0; k < lstKinds.size() && nKind < 0; ++k) {
            if (!lstFields.at(lstKinds.at(k).first()).isEmpty())
                nKind = k;
        }
        if (nKind < 0)
            return Fail(sWhere + QStringLiteral(": the row names no category, device, mark or bore"));
        for (int i = 0; i < eColumnCount; ++i) {
            if (!lstKinds.at(nKind).contains(i) && !lstFields.at(i).isEmpty())
                return Fail(sWhere + QStringLiteral(", ") + lstExpected.at(i)
                            + QStringLiteral(": not a column of a row that fills ") + lstExpected.at(lstKinds.at(nKind).first()));
        }
        if (nKind > nLastKind + 1)
            return Fail(sWhere + QStringLiteral(": a %1 row without the row above it").arg(lstExpected.at(lstKinds.at(nKind).first())));
        nLastKind = nKind;

        if (!query.prepare(lstInserts.at(nKind)))
            return Fail(sWhere + QStringLiteral(": ") + query.lastError().text());
        switch (nKind) {
        case eCategory:
            query.bindValue(QStringLiteral(":CategoryName"), lstFields.at(eCategory));
            break;
        case eDevice:
            query.bindValue(QStringLiteral(":DevicesHeating"), lstFields.at(eDevice));
            break;
        case eMark: {
            // Every mark of the sample has its sketch.
            const QByteArray sketch = OstrelSample::KmsSketch(lstFields.at(eSketch));
            if (sketch.isEmpty())
                return Fail(sWhere + QStringLiteral(", DevicesHeatingImage: no sketch \"%1\"").arg(lstFields.at(eSketch)));
            query.bindValue(QStringLiteral(":Number_Mark"), lstFields.at(eMark));
            query.bindValue(QStringLiteral(":DevicesHeatingImage"), sketch);
            break;
        }
        default: {
            const QString& sKms = lstFields.at(eKms);
            if (!IsPlainNumber(sKms))
                return Fail(sWhere + QStringLiteral(", KMS: \"%1\" is not a number").arg(sKms));
            // As the library writes a bore row: the coefficient as a
            // floating-point value, no sketch of the row, the comment as text.
            query.bindValue(QStringLiteral(":DUP"), lstFields.at(eDup));
            query.bindValue(QStringLiteral(":KMS"), sKms.toDouble());
            query.bindValue(QStringLiteral(":Image"), QByteArray());
            query.bindValue(QStringLiteral(":Comment"),
                            lstFields.at(eComment).isEmpty() ? QStringLiteral("") : lstFields.at(eComment));
            break;
        }
        }
        if (!query.exec())
            return Fail(sWhere + QStringLiteral(": ") + query.lastError().text());
        ++nRows;
    }
    std::printf("KMS: %d rows\n", nRows);
    return true;
}

// --- climate tables ---

enum EClimateKind
{
    eClimateNumber,     // a double, stored as "%1" with format 'g', precision -1
    eClimateDuration,   // a whole number of days, stored in base 10
    eClimateDirection   // one of the eight bearings, or empty
};

struct SClimateTable
{
    const char* pszFile;
    const char* pszTable;
    const char* pszCreate;
    const char* pszInsert;
    QList<QPair<const char*, EClimateKind>> lstValues;   // after Name, in column order
};

const QList<SClimateTable>& ClimateTables()
{
    static const QList<QPair<const char*, EClimateKind>> months = {
        { "Jan", eClimateNumber }, { "Feb", eClimateNumber }, { "Mar", eClimateNumber },
        { "Apr", eClimateNumber }, { "May", eClimateNumber }, { "Jun", eClimateNumber },
        { "Jul", eClimateNumber }, { "Aug", eClimateNumber }, { "Sep", eClimateNumber },
        { "Oct", eClimateNumber }, { "Nov", eClimateNumber }, { "Dec", eClimateNumber },
        { "Year", eClimateNumber } };
    static const char* const pszMonthsCreate =
        "CREATE TABLE %1 (Name varchar(200), Jan varchar(60), Feb varchar(60), Mar varchar(60), "
        "Apr varchar(60), May varchar(60), Jun varchar(60), Jul varchar(60), Aug varchar(60), "
        "Sep varchar(60), Oct varchar(60), Nov varchar(60), Dec varchar(60), Year varchar(60))";
    static const char* const pszMonthsInsert =
        "INSERT INTO %1 VALUES(:Name, :Jan, :Feb, :Mar, :Apr, :May, :Jun, :Jul, :Aug, "
        ":Sep, :Oct, :Nov, :Dec, :Year)";
    static const QList<SClimateTable> tables = {
        { "climate_cold.csv", "TABLE1",
          "CREATE TABLE %1 (Name varchar(200), MostColdDay_Supply98 varchar(60), MostColdDay_Supply92 varchar(60), "
          "MostCold5Days_Supply98 varchar(60), MostCold5Days_Supply92 varchar(60), Supply94 varchar(60), "
          "AbsoluteCold varchar(60), AverageDayTempAmplitude varchar(60), "
          "AverageTempPairs_LessEqual0_uiDuration varchar(60), AverageTempPairs_LessEqual0_AverageTemp varchar(60), "
          "AverageTempPairs_LessEqual8_uiDuration varchar(60), AverageTempPairs_LessEqual8_AverageTemp varchar(60), "
          "AverageTempPairs_LessEqual10_uiDuration varchar(60), AverageTempPairs_LessEqual10_AverageTemp varchar(60), "
          "AverageMostColdMonthHumidity varchar(60), AverageMostColdMonthHumidity15 varchar(60), "
          "Precipitations varchar(60), WindDirection varchar(60), MaxAverageWindSpeed varchar(60), "
          "AverageWindSpeed8 varchar(60), SnowFallTemperature varchar(60), SnowFallIntensity varchar(60), "
          "SnowMoveIntensity varchar(60))",
          "INSERT INTO %1 VALUES(:Name, :MostColdDay_Supply98, :MostColdDay_Supply92, "
          ":MostCold5Days_Supply98, :MostCold5Days_Supply92, :Supply94, :AbsoluteCold, "
          ":AverageDayTempAmplitude, :AverageTempPairs_LessEqual0_uiDuration, "
          ":AverageTempPairs_LessEqual0_AverageTemp, :AverageTempPairs_LessEqual8_uiDuration, "
          ":AverageTempPairs_LessEqual8_AverageTemp, :AverageTempPairs_LessEqual10_uiDuration, "
          ":AverageTempPairs_LessEqual10_AverageTemp, :AverageMostColdMonthHumidity, "
          ":AverageMostColdMonthHumidity15, :Precipitations, :WindDirection, "
          ":MaxAverageWindSpeed, :AverageWindSpeed8, :SnowFallTemperature, :SnowFallIntensity, "
          ":SnowMoveIntensity)",
          { { "MostColdDay_Supply98", eClimateNumber }, { "MostColdDay_Supply92", eClimateNumber },
            { "MostCold5Days_Supply98", eClimateNumber }, { "MostCold5Days_Supply92", eClimateNumber },
            { "Supply94", eClimateNumber }, { "AbsoluteCold", eClimateNumber },
            { "AverageDayTempAmplitude", eClimateNumber },
            { "AverageTempPairs_LessEqual0_uiDuration", eClimateDuration },
            { "AverageTempPairs_LessEqual0_AverageTemp", eClimateNumber },
            { "AverageTempPairs_LessEqual8_uiDuration", eClimateDuration },
            { "AverageTempPairs_LessEqual8_AverageTemp", eClimateNumber },
            { "AverageTempPairs_LessEqual10_uiDuration", eClimateDuration },
            { "AverageTempPairs_LessEqual10_AverageTemp", eClimateNumber },
            { "AverageMostColdMonthHumidity", eClimateNumber }, { "AverageMostColdMonthHumidity15", eClimateNumber },
            { "Precipitations", eClimateNumber }, { "WindDirection", eClimateDirection },
            { "MaxAverageWindSpeed", eClimateNumber }, { "AverageWindSpeed8", eClimateNumber },
            { "SnowFallTemperature", eClimateNumber }, { "SnowFallIntensity", eClimateNumber },
            { "SnowMoveIntensity", eClimateNumber } } },
        { "climate_warm.csv", "TABLE2",
          "CREATE TABLE %1 (Name varchar(200), Pressure varchar(60), Temp95 varchar(60), Temp99 varchar(60), "
          "MaxAverageTemp varchar(60), AbsoluteMaxTemp varchar(60), AverageDayTempAmplitude varchar(60), "
          "AverageMostWarmMonthHumidity varchar(60), AverageMostWarmMonthHumidity15 varchar(60), "
          "Precipitations varchar(60), PrecipitationsMax varchar(60), Direction varchar(60), "
          "MinAverageWindSpeed varchar(60))",
          "INSERT INTO %1 VALUES(:Name, :Pressure, :Temp95, :Temp99, :MaxAverageTemp, "
          ":AbsoluteMaxTemp, :AverageDayTempAmplitude, :AverageMostWarmMonthHumidity, "
          ":AverageMostWarmMonthHumidity15, :Precipitations, :PrecipitationsMax, :Direction, "
          ":MinAverageWindSpeed)",
          { { "Pressure", eClimateNumber }, { "Temp95", eClimateNumber }, { "Temp99", eClimateNumber },
            { "MaxAverageTemp", eClimateNumber }, { "AbsoluteMaxTemp", eClimateNumber },
            { "AverageDayTempAmplitude", eClimateNumber }, { "AverageMostWarmMonthHumidity", eClimateNumber },
            { "AverageMostWarmMonthHumidity15", eClimateNumber }, { "Precipitations", eClimateNumber },
            { "PrecipitationsMax", eClimateNumber }, { "Direction", eClimateDirection },
            { "MinAverageWindSpeed", eClimateNumber } } },
        { "climate_temperature.csv", "TABLE3", pszMonthsCreate, pszMonthsInsert, months },
        { "climate_pressure.csv", "TABLE5", pszMonthsCreate, pszMonthsInsert, months },
    };
    return tables;
}

bool IsWindDirection(const QString& sText)
{
    static const QStringList lstDirections = {
        QStringLiteral("С"), QStringLiteral("СВ"), QStringLiteral("В"), QStringLiteral("ЮВ"),
        QStringLiteral("Ю"), QStringLiteral("ЮЗ"), QStringLiteral("З"), QStringLiteral("СЗ") };
    return lstDirections.contains(sText);
}

// The text the climate database stores for a field, or false for a field
// that does not fit its kind. An empty field stays an empty text.
bool ClimateText(const QString& sField, EClimateKind kind, QString& sText)
{
    sText.clear();
    if (sField.isEmpty())
        return true;
    switch (kind) {
    case eClimateNumber:
        if (!IsPlainNumber(sField))
            return false;
        sText = QStringLiteral("%1").arg(sField.toDouble(), 0, 'g', -1);
        return true;
    case eClimateDuration: {
        bool bOk = false;
        const uint uiDays = sField.toUInt(&bOk);
        if (!bOk || sField.startsWith(QLatin1Char('+')))
            return false;
        sText = QStringLiteral("%1").arg(uiDays, 0, 10);
        return true;
    }
    case eClimateDirection:
        sText = sField;
        return IsWindDirection(sField);
    }
    return false;
}

// Writes one climate table from its file. Rows: a country (the name alone,
// in capitals), a region (the name alone, with small letters), or a
// settlement of the last region (the name and at least one value besides
// the wind direction, which the reader does not count). The settlements'
// paths go to setSettlements; with pSettlementsOfFirst given, every
// settlement must be one of those.
bool WriteClimateTable(const SClimateTable& table, const QString& sDataDir, QSqlDatabase& db,
                       QSet<QString>& setSettlements, const QSet<QString>* pSettlementsOfFirst)
{
    const QString sPath = QDir(sDataDir).filePath(QLatin1String(table.pszFile));

    QStringList lstExpected(QStringLiteral("Name"));
    for (const auto& value : table.lstValues)
        lstExpected.append(QLatin1String(value.first));

    const QString sTable = QLatin1String(table.pszTable);
    QSqlQuery query(db);
    if (!query.exec(QLatin1String(table.pszCreate).arg(sTable)))
        return Fail(QStringLiteral("%1: %2").arg(sTable, query.lastError().text()));
    if (!query.prepare(QLatin1String(table.pszInsert).arg(sTable)))
        return Fail(QStringLiteral("%1: %2").arg(sTable, query.lastError().text()));

    QString sCountry;
    QString sRegion;
    int nSettlements = 0;
    QList<SCsvRow> lstRows;
    if (!ReadCsvRows(sPath, lstExpected, lstRows))
        return false;
    for (const SCsvRow& row : lstRows) {
        const QString& sWhere = row.sWhere;
        const QStringList& lstFields = row.lstFields;
        const QString& sName = lstFields.at(0);
        if (sName.isEmpty())
            return Fail(sWhere + QStringLiteral(": a row needs a name"));

        QStringList lstTexts;
        bool bValues = false;       // a value the reader counts
        bool bDirection = false;    // a wind direction alone
        for (int i = 0; i < table.lstValues.size(); ++i) {
            QString sText;
            if (!ClimateText(lstFields.at(i + 1), table.lstValues.at(i).second, sText))
                return Fail(sWhere + QStringLiteral(", %1: \"%2\" does not fit the column")
                                         .arg(lstExpected.at(i + 1), lstFields.at(i + 1)));
            if (!sText.isEmpty()) {
                if (table.lstValues.at(i).second == eClimateDirection)
                    bDirection = true;
                else
                    bValues = true;
            }
            lstTexts.append(sText);
        }

        if (!bValues) {
            if (bDirection)
                return Fail(sWhere + QStringLiteral(": a settlement needs a value besides the wind direction"));
            if (sName != sName.toUpper()) {
                if (sCountry.isEmpty())
                    return Fail(sWhere + QStringLiteral(": a region before the first country"));
                sRegion = sName;
            } else {
                sCountry = sName;
                sRegion.clear();
            }
        } else {
            if (sRegion.isEmpty())
                return Fail(sWhere + QStringLiteral(": a settlement outside a region"));
            const QString sSettlement = sCountry + QLatin1Char('/') + sRegion + QLatin1Char('/') + sName;
            if (setSettlements.contains(sSettlement))
                return Fail(sWhere + QStringLiteral(": the settlement is there twice"));
            if (pSettlementsOfFirst && !pSettlementsOfFirst->contains(sSettlement))
                return Fail(sWhere + QStringLiteral(": the settlement is not in %1").arg(QLatin1String(
                                                          ClimateTables().first().pszFile)));
            setSettlements.insert(sSettlement);
            ++nSettlements;
        }

        // Every column gets a text: header rows the empty text, never NULL.
        query.bindValue(QStringLiteral(":Name"), sName);
        for (int i = 0; i < lstTexts.size(); ++i) {
            const QString& sText = lstTexts.at(i);
            query.bindValue(QLatin1Char(':') + lstExpected.at(i + 1),
                            sText.isEmpty() ? QString(QLatin1String("")) : sText);
        }
        if (!query.exec())
            return Fail(sWhere + QStringLiteral(": ") + query.lastError().text());
    }
    std::printf("%s: %d settlements\n", table.pszTable, nSettlements);
    return true;
}

bool WriteClimateTables(const QString& sDataDir, QSqlDatabase& db)
{
    QSet<QString> setFirst;
    for (const SClimateTable& table : ClimateTables()) {
        const bool bFirst = &table == &ClimateTables().first();
        QSet<QString> setSettlements;
        if (!WriteClimateTable(table, sDataDir, db, bFirst ? setFirst : setSettlements,
                               bFirst ? nullptr : &setFirst))
            return false;
    }
    return true;
}

bool MakeSample(const QString& sOutput, const QString& sDataDir)
{
    // Written beside the output and moved into place only when complete.
    const QString sPartial = sOutput + QStringLiteral(".partial");
    QFile::remove(sPartial);
    bool bOk = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sample"));
        db.setDatabaseName(sPartial);
        if (!db.open()) {
            bOk = Fail(sPartial + QStringLiteral(": ") + db.lastError().text());
        } else {
            bOk = db.transaction() || Fail(db.lastError().text());
            for (const STable& table : Tables()) {
                if (bOk)
                    bOk = WriteTable(table, sDataDir, db);
            }
            if (bOk)
                bOk = WriteClimateTables(sDataDir, db);
            if (bOk)
                bOk = WriteKmsTable(sDataDir, db);
            if (bOk)
                bOk = db.commit() || Fail(db.lastError().text());
            else
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sample"));
    if (bOk) {
        QFile::remove(sOutput);
        if (!QFile::rename(sPartial, sOutput))
            bOk = Fail(sOutput + QStringLiteral(": cannot move the finished file into place"));
    }
    if (!bOk)
        QFile::remove(sPartial);
    return bOk;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList lstArgs = app.arguments();
    if (lstArgs.size() != 3) {
        std::fprintf(stderr, "usage: ostrel-make-sample <output.sqlite> <data directory>\n");
        return 2;
    }
    if (!MakeSample(lstArgs.at(1), lstArgs.at(2))) {
        std::fprintf(stderr, "ostrel-make-sample: %s\n", qPrintable(g_sError));
        return 1;
    }
    return 0;
}
