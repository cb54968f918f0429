#ifndef UNITCONVERSION_H
#define UNITCONVERSION_H

#include <QString>

#include <optional>

// The arithmetic of the converter, free of any window.
namespace UnitConversion
{
    // The typed text as a number: blanks ignored wherever they stand, a single decimal
    // comma read as the point; text that is still no number (or empty, or
    // not finite) is 0.
    double ReadInput(const QString & sInput);

    // The same rule without the fallback: nothing when the text holds no
    // number (empty, letters, not finite). The window then shows no result.
    std::optional<double> ParseInput(const QString & sInput);

    // (value * from factor) / to factor in extended precision, rounded to double.
    double ConvertByFactors(double dValue, long double ldFromFactor, long double ldToFactor);

    // Temperature scales in the order of the catalogue's temperature units.
    enum ETemperatureScale
    {
        eCelsius = 0,
        eFahrenheit = 1,
        eRankine = 2,
        eKelvin = 3,
        eReaumur = 4
    };

    // The value converted between two scales (0..4), rounded to double.
    double ConvertTemperature(double dValue, int nFromScale, int nToScale);

    // Whether a temperature in the given scale lies below absolute zero.
    bool BelowAbsoluteZero(double dValue, int nScale);

    // What the window shows for such a temperature instead of a result.
    QString BelowAbsoluteZeroText();

    // The result as the window shows it: general format, six significant
    // digits, trailing zeros dropped, no grouping.
    QString FormatResult(double dResult);
}

#endif // UNITCONVERSION_H
