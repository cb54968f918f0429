#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

// Shared parts of the fuzz targets: the application and the temporary
// database file they run in, a table filled with whatever the fuzzer's
// bytes say, and the property checks that stop the run with a report.

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <QStringList>

#include <functional>

#include <cstddef>
#include <cstdint>

class QDomElement;

namespace OstrelFuzz
{

// Makes the (offscreen) application and opens a fresh SQLite file in a
// temporary directory as the default connection. Called once from
// LLVMFuzzerInitialize.
void InitApplication();

// Drops the table and, unless the input says it is missing, creates it
// again with the given columns (and SortID integer PRIMARY KEY first) and
// fills it with rows whose cells are NULLs, integers, reals (infinite and
// huge ones too), number-like texts, arbitrary texts and BLOBs. The input
// may also leave out a column, add an unknown one, declare the columns
// without type and change their order.
void BuildTable(FuzzedDataProvider& data, const QString& sTable, const QStringList& lstColumns);

// A double as exact text (17 digits; a zero is "0" whatever its sign).
QString Exact(double dValue);
// A double as it reads back from a text column (the databases' number
// columns are declared varchar), where SQLite keeps a REAL as text of 15
// significant digits: the text SQLite makes of it, read as a number and
// given exactly. Magnitudes that round beyond the largest double give "0",
// as they read back as 0.
QString Stored(double dValue);

// Any bit pattern of a double: NaN, infinities and subnormals too.
double RawDouble(FuzzedDataProvider& data);

// Parses the text as an XML document and calls check for each element in
// it, depth first, up to 64 of them. Text that is no document is skipped.
void ForEachElement(const QByteArray& text, const std::function<void(const QDomElement&)>& check);

// The element's attributes outside the given list, as sorted "name=value"
// texts, and the number of its children: what a writer must leave alone.
QStringList OtherContent(const QDomElement& element, const QStringList& lstOwnAttributes);

// Reports a broken property with the given details and aborts, so that
// libFuzzer keeps the input.
[[noreturn]] void Fail(const char* pszProperty, const QString& sDetails);

// Fails unless both lists are equal; the details name the first difference.
void RequireEqual(const char* pszProperty, const QStringList& lstExpected, const QStringList& lstActual);

// Fails unless dValue is finite.
void RequireFinite(const char* pszWhat, double dValue);

} // namespace OstrelFuzz

#endif // FUZZSUPPORT_H
