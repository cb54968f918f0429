#ifndef NUMBERTEXT_H
#define NUMBERTEXT_H

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <cmath>

namespace OstrelCommonDatabase
{

// The shortest text that reads back as the very same double, with a decimal
// point whatever the locale: "6192.1", not "6192.1000000000004". Project
// records keep their numbers in this form.
inline QString ShortestNumberText(double dValue)
{
    return QString::number(dValue, 'g', QLocale::FloatingPointShortest);
}

// The value to nDigits significant digits in fixed notation, trailing zeros
// kept: 0.034404 to four digits is "0.03440", 12.3456 is "12.35"; 0 is "0"
// followed by nDigits - 1 decimals.
inline QString SignificantNumberText(double dValue, int nDigits)
{
    if (dValue == 0.0 || !std::isfinite(dValue))
        return QString::number(dValue, 'f', qMax(0, nDigits - 1));
    // The exponent of the value as rounded, so that 0.099996 becomes "0.1000".
    const QString sRounded = QString::number(dValue, 'e', qMax(0, nDigits - 1));
    const int nExponent = sRounded.mid(sRounded.indexOf(QLatin1Char('e')) + 1).toInt();
    return QString::number(dValue, 'f', qMax(0, nDigits - 1 - nExponent));
}

} // namespace OstrelCommonDatabase

#endif // NUMBERTEXT_H
