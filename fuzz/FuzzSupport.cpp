#include "FuzzSupport.h"

#include <QApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace OstrelFuzz
{

namespace
{
int g_nArgc = 1;
char g_szProgram[] = "ostrel-fuzz";
char* g_apszArgv[] = { g_szProgram, nullptr };
QApplication* g_pApplication = nullptr;
QTemporaryDir* g_pDirectory = nullptr;
int g_nWarnings = 0;

// The loaders' debug lines would flood the fuzzer's output; a few
// warnings are shown, since they may point at a fault.
void FilterMessages(QtMsgType type, const QMessageLogContext&, const QString& sMessage)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (++g_nWarnings <= 20)
        std::fprintf(stderr, "%s\n", sMessage.toLocal8Bit().constData());
}

// Texts another program (or a hand-edited file) may have put into a
// column: numbers in all forms, and names with blanks and colons.
const char* const kNumberTexts[] = {
    ":", "a:b", " : ", "a: b: c", "a:b:c:d", "  x  ", "\xd0\x9e\xd0\xba\xd0\xbd\xd0\xbe", "\t", "\r\n",
    "", " ", "0", "-0", "+5", " 12 ", "12abc", "1,5", "1.5", "0x10", "1e3", "1E-3",
    "nan", "NaN", "-nan", "inf", "-inf", "Infinity", "-Infinity", "1e400", "-1e400", "1e-400",
    "1e308", "1.7976931348623157e308", "1.8e308", "4.9406564584124654e-324",
    "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295", "4294967296",
    "4294967306", "9223372036854775807", "9223372036854775808", "-9223372036854775809",
    "18446744073709551616", "99999999999999999999999", "1.0", "2.5", "100", "-273.15",
    "\xd9\xa3", "\xef\xbc\x91", "\xe2\x88\x9e", "1\u00a0000", "0.1", "1e", ".", "-" };

const char* const kSpecialReals[] = {
    "9e999", "-9e999", "1e308", "-1e308", "1.7976931348623157e308", "-1.7976931348623157e308",
    "4.9406564584124654e-324", "2.2250738585072014e-308", "-0.0", "0.0", "2147483648.0",
    "-2147483649.0", "4294967306.0", "9.2233720368547758e18", "1e19", "0.1", "100.5" };

// A text literal. NUL bytes would end the statement and are left out; texts
// with NULs come through CAST(X'..' AS TEXT).
QString Quoted(const QByteArray& text)
{
    QByteArray escaped = text;
    escaped.replace('\0', "");
    escaped.replace('\'', "''");
    return QLatin1Char('\'') + QString::fromUtf8(escaped) + QLatin1Char('\'');
}

QString Hex(const std::string& bytes)
{
    return QString::fromLatin1(QByteArray(bytes.data(), int(bytes.size())).toHex());
}

QString RealLiteral(double dValue)
{
    if (std::isnan(dValue))
        return QStringLiteral("NULL");   // SQLite stores no NaN
    if (std::isinf(dValue))
        return dValue > 0 ? QStringLiteral("9e999") : QStringLiteral("-9e999");
    // With an exponent the literal is a REAL even for whole numbers.
    return QString::number(dValue, 'e', 16);
}

QString CellLiteral(FuzzedDataProvider& data)
{
    switch (data.ConsumeIntegralInRange<int>(0, 9)) {
    case 0:
        return QStringLiteral("NULL");
    case 1:
        return QString::number(data.ConsumeIntegral<qint64>());
    case 2:
        return QString::number(data.ConsumeIntegralInRange<int>(-400, 400));
    case 3:
        return RealLiteral(RawDouble(data));
    case 4:
        return QString::fromLatin1(data.PickValueInArray(kSpecialReals));
    case 5:
        return Quoted(QByteArray(data.PickValueInArray(kNumberTexts)));
    case 6:
        return QStringLiteral("CAST(X'%1' AS TEXT)").arg(Hex(data.ConsumeRandomLengthString(48)));
    case 7:
        return QStringLiteral("X'%1'").arg(Hex(data.ConsumeRandomLengthString(48)));
    case 8:
        return Quoted(QString::number(RawDouble(data), 'g', 17).toUtf8());
    default:
        return Quoted(QByteArray::fromStdString(data.ConsumeRandomLengthString(24)));
    }
}

void Exec(QSqlQuery& query, const QString& sStatement)
{
    if (!query.exec(sStatement))
        Fail("table set-up", sStatement + QStringLiteral(": ") + query.lastError().text());
}
} // namespace

void InitApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(FilterMessages);
    g_pApplication = new QApplication(g_nArgc, g_apszArgv);
    g_pDirectory = new QTemporaryDir();
    if (!g_pDirectory->isValid())
        Fail("set-up", QStringLiteral("no temporary directory"));

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(g_pDirectory->filePath(QStringLiteral("fuzz.sqlite")));
    if (!db.open())
        Fail("set-up", db.lastError().text());
    // A scratch file: no need to wait for the disk.
    QSqlQuery query;
    Exec(query, QStringLiteral("PRAGMA synchronous = OFF"));
}

void BuildTable(FuzzedDataProvider& data, const QString& sTable, const QStringList& lstColumns)
{
    QSqlQuery query;
    Exec(query, QStringLiteral("DROP TABLE IF EXISTS %1").arg(sTable));

    const uint8_t nLayout = data.ConsumeIntegral<uint8_t>();
    if ((nLayout & 3) == 3)
        return;   // no table at all: the first start

    QStringList lstTableColumns = lstColumns;
    if ((nLayout & 4) && !lstTableColumns.isEmpty())
        lstTableColumns.removeAt(data.ConsumeIntegralInRange<int>(0, lstTableColumns.size() - 1));
    if (nLayout & 8)
        lstTableColumns.append(QStringLiteral("Extra"));
    if ((nLayout & 16) && lstTableColumns.size() > 1) {
        const int nShift = data.ConsumeIntegralInRange<int>(1, lstTableColumns.size() - 1);
        for (int i = 0; i < nShift; ++i)
            lstTableColumns.append(lstTableColumns.takeFirst());
    }
    const QString sType = (nLayout & 32) ? QStringLiteral(" varchar") : QString();

    QStringList lstDeclarations { QStringLiteral("SortID integer PRIMARY KEY") };
    for (const QString& sColumn : lstTableColumns)
        lstDeclarations.append(sColumn + sType);
    Exec(query, QStringLiteral("CREATE TABLE %1 (%2)").arg(sTable, lstDeclarations.join(QStringLiteral(", "))));
    if (lstTableColumns.isEmpty())
        return;

    QSqlDatabase::database().transaction();
    const QString sInsert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(sTable, lstTableColumns.join(QStringLiteral(", ")));
    const int nRows = data.ConsumeIntegralInRange<int>(0, 40);
    for (int nRow = 0; nRow < nRows && data.remaining_bytes() > 0; ++nRow) {
        QStringList lstValues;
        for (int i = 0; i < lstTableColumns.size(); ++i)
            lstValues.append(CellLiteral(data));
        Exec(query, sInsert.arg(lstValues.join(QStringLiteral(", "))));
    }
    QSqlDatabase::database().commit();
}

double RawDouble(FuzzedDataProvider& data)
{
    const uint64_t nBits = data.ConsumeIntegral<uint64_t>();
    double dValue;
    std::memcpy(&dValue, &nBits, sizeof dValue);
    return dValue;
}

void ForEachElement(const QByteArray& text, const std::function<void(const QDomElement&)>& check)
{
    QDomDocument document;
    if (!document.setContent(text))
        return;
    int nElements = 0;
    QDomElement element = document.documentElement();
    while (!element.isNull() && nElements++ < 64) {
        check(element);
        QDomElement next = element.firstChildElement();
        while (next.isNull() && !element.isNull()) {
            next = element.nextSiblingElement();
            if (next.isNull())
                element = element.parentNode().toElement();
        }
        element = next;
    }
}

QStringList OtherContent(const QDomElement& element, const QStringList& lstOwnAttributes)
{
    QStringList lstContent;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        if (!lstOwnAttributes.contains(attribute.name()))
            lstContent << attribute.name() + QLatin1Char('=') + attribute.value();
    }
    lstContent.sort();
    lstContent << QString::number(element.childNodes().count());
    return lstContent;
}

QString Exact(double dValue)
{
    // The sign of a zero carries nothing (and the XML writer drops it).
    if (dValue == 0)
        return QStringLiteral("0");
    return QString::number(dValue, 'g', 17);
}

QString Stored(double dValue)
{
    // SQLite itself says what it makes of the REAL in a text column: 15
    // significant digits, rounded its own way (a tie such as
    // 2337203685476755 it may round down, as printf's rounding would not).
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT CAST(? AS TEXT)"));
    query.addBindValue(dValue);
    if (!query.exec() || !query.next())
        Fail("set-up", query.lastError().text());
    bool bOk = false;
    const double dStored = query.value(0).toString().toDouble(&bOk);
    // Magnitudes that round beyond the largest double read back as no
    // finite number, so as 0.
    if (!bOk || dStored == 0 || !std::isfinite(dStored))
        return QStringLiteral("0");
    return QString::number(dStored, 'g', 17);
}

void Fail(const char* pszProperty, const QString& sDetails)
{
    std::fprintf(stderr, "\n*** Property broken: %s\n%s\n", pszProperty, sDetails.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

void RequireEqual(const char* pszProperty, const QStringList& lstExpected, const QStringList& lstActual)
{
    if (lstExpected == lstActual)
        return;
    if (qEnvironmentVariableIsSet("OSTREL_FUZZ_VERBOSE")) {
        const auto print = [](const char* pszWhat, const QStringList& lstValues) {
            std::fprintf(stderr, "%s:\n", pszWhat);
            for (const QString& sValue : lstValues)
                std::fprintf(stderr, "  [%s]\n", sValue.toUtf8().constData());
        };
        print("expected", lstExpected);
        print("found", lstActual);
    }
    int nIndex = 0;
    while (nIndex < lstExpected.size() && nIndex < lstActual.size() && lstExpected[nIndex] == lstActual[nIndex])
        ++nIndex;
    Fail(pszProperty, QStringLiteral("%1 values expected, %2 found; first difference at %3:\n  expected: %4\n  found:    %5")
         .arg(lstExpected.size()).arg(lstActual.size()).arg(nIndex)
         .arg(nIndex < lstExpected.size() ? lstExpected[nIndex] : QStringLiteral("(none)"),
              nIndex < lstActual.size() ? lstActual[nIndex] : QStringLiteral("(none)")));
}

void RequireFinite(const char* pszWhat, double dValue)
{
    if (!std::isfinite(dValue))
        Fail("every number read is finite", QStringLiteral("%1 = %2").arg(QLatin1String(pszWhat), Exact(dValue)));
}

} // namespace OstrelFuzz
