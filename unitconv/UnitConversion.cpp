#include "UnitConversion.h"

#include <QChar>

#include <cmath>

namespace UnitConversion
{

namespace
{
// The constants of the temperature formulas, each in the width it has
// always been held in.
const double s_dFahrenheitPerCelsius = 1.8;
const float s_fFahrenheitOffset = 32.0f;
const double s_dKelvinOffset = 273.15;
const double s_dReaumurPerCelsius = 0.8;
const double s_dRankineOffset = 459.67;
const float s_fCelsiusPerReaumur = 1.25f;

long double TemperatureFormula(long double v, int nFrom, int nTo)
{
    switch (nFrom) {
    case eCelsius:
        switch (nTo) {
        case eFahrenheit: return s_dFahrenheitPerCelsius * v + s_fFahrenheitOffset;
        case eRankine:    return (v + s_dKelvinOffset) * s_dFahrenheitPerCelsius;
        case eKelvin:     return v + s_dKelvinOffset;
        case eReaumur:    return s_dReaumurPerCelsius * v;
        }
        break;
    case eFahrenheit:
        switch (nTo) {
        case eCelsius:    return (v - s_fFahrenheitOffset) / s_dFahrenheitPerCelsius;
        case eRankine:    return v + s_dRankineOffset;
        case eKelvin:     return (v - s_fFahrenheitOffset) / s_dFahrenheitPerCelsius + s_dKelvinOffset;
        case eReaumur:    return ((v - s_fFahrenheitOffset) / s_dFahrenheitPerCelsius) * s_dReaumurPerCelsius;
        }
        break;
    case eRankine:
        switch (nTo) {
        case eCelsius:    return v / s_dFahrenheitPerCelsius - s_dKelvinOffset;
        case eFahrenheit: return v - s_dRankineOffset;
        case eKelvin:     return v / s_dFahrenheitPerCelsius;
        case eReaumur:    return (v / s_dFahrenheitPerCelsius - s_dKelvinOffset) * s_dReaumurPerCelsius;
        }
        break;
    case eKelvin:
        switch (nTo) {
        case eCelsius:    return v - s_dKelvinOffset;
        case eFahrenheit: return (v - s_dKelvinOffset) * s_dFahrenheitPerCelsius + s_fFahrenheitOffset;
        case eRankine:    return s_dFahrenheitPerCelsius * v;
        case eReaumur:    return (v - s_dKelvinOffset) * s_dReaumurPerCelsius;
        }
        break;
    case eReaumur:
        switch (nTo) {
        case eCelsius:    return s_fCelsiusPerReaumur * v;
        case eFahrenheit: return (s_fCelsiusPerReaumur * v) * s_dFahrenheitPerCelsius + s_fFahrenheitOffset;
        case eRankine:    return (s_fCelsiusPerReaumur * v + s_dKelvinOffset) * s_dFahrenheitPerCelsius;
        case eKelvin:     return s_fCelsiusPerReaumur * v + s_dKelvinOffset;
        }
        break;
    }
    // The same scale on both sides: the value unchanged.
    return v;
}
} // namespace

std::optional<double> ParseInput(const QString & sInput)
{
    // Blanks are ignored wherever they stand ("1 800" groups thousands) and
    // a single decimal comma counts as the decimal point, as Russian users
    // type it. QString's own
    // reading ignores the system's locale.
    QString sNumber;
    for (const QChar c : sInput) {
        if (!c.isSpace())
            sNumber.append(c);
    }
    if (sNumber.count(QLatin1Char(',')) == 1)
        sNumber.replace(QLatin1Char(','), QLatin1Char('.'));
    bool bOk = false;
    const double dValue = sNumber.toDouble(&bOk);
    if (!bOk || !std::isfinite(dValue))
        return std::nullopt;
    return dValue;
}

double ReadInput(const QString & sInput)
{
    return ParseInput(sInput).value_or(0.0);
}

double ConvertByFactors(double dValue, long double ldFromFactor, long double ldToFactor)
{
    const long double ldResult = ldFromFactor * dValue / ldToFactor;
    return static_cast<double>(ldResult);
}

double ConvertTemperature(double dValue, int nFromScale, int nToScale)
{
    return static_cast<double>(TemperatureFormula(dValue, nFromScale, nToScale));
}

bool BelowAbsoluteZero(double dValue, int nScale)
{
    // The formulas carry a rounding error of a few units in the last place
    // (-459.67 F is -273.15000000000003 C); absolute zero itself is valid.
    const long double ldKelvin = TemperatureFormula(dValue, nScale, eKelvin);
    return ldKelvin < -1e-9L;
}

QString BelowAbsoluteZeroText()
{
    return QStringLiteral("ниже абсолютного нуля");
}

QString FormatResult(double dResult)
{
    return QString("%1").arg(dResult, 0, 'g', -1, QChar(' '));
}

} // namespace UnitConversion
