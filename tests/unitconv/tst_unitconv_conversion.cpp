// The conversion arithmetic and the result text, without a window.

#include "UnitConversion.h"

#include <QtTest>

#include <cmath>

using namespace UnitConversion;

class TestUnitConversion : public QObject
{
    Q_OBJECT

private slots:
    void resultText_data();
    void resultText();
    void inputText_data();
    void inputText();
    void factorsInExtendedPrecision_data();
    void factorsInExtendedPrecision();
    void temperatureFormulas_data();
    void temperatureFormulas();
    void sameTemperatureScale_data();
    void sameTemperatureScale();
};

void TestUnitConversion::resultText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("integer") << 101325.0 << "101325";
    QTest::newRow("six digits") << 123456.0 << "123456";
    QTest::newRow("exponent from 1e6") << 3600000.0 << "3.6e+06";
    QTest::newRow("rounded to six digits") << 1234567.0 << "1.23457e+06";
    QTest::newRow("big exponent") << 1e10 << "1e+10";
    QTest::newRow("small exponent") << 0.00001 << "1e-05";
    QTest::newRow("still fixed at 1e-4") << 0.0001 << "0.0001";
    QTest::newRow("tiny") << 1e-28 << "1e-28";
    QTest::newRow("trailing digits cut") << 59.99992799 << "59.9999";
    QTest::newRow("trailing zeros dropped") << 1234.5 << "1234.5";
    QTest::newRow("double noise hidden") << 0.1 + 0.2 << "0.3";
    QTest::newRow("negative") << -5.0 << "-5";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestUnitConversion::resultText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatResult(value), text);
}

void TestUnitConversion::inputText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("value");

    QTest::newRow("decimal point") << "2.5" << 2.5;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("not a number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("decimal comma") << "1,5" << 1.5;
    QTest::newRow("blanks around") << " 2,25 " << 2.25;
    QTest::newRow("two commas") << "1,2,3" << 0.0;
    QTest::newRow("comma and point") << "1,234.5" << 0.0;
    QTest::newRow("infinity") << "inf" << 0.0;
    QTest::newRow("trailing garbage") << "5x" << 0.0;
}

void TestUnitConversion::inputText()
{
    QFETCH(QString, input);
    QFETCH(double, value);
    QCOMPARE(ReadInput(input), value);
}

void TestUnitConversion::factorsInExtendedPrecision_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("fromFactor");
    QTest::addColumn<double>("toFactor");
    QTest::addColumn<double>("result");

    QTest::newRow("atmosphere to pascal") << 1.0 << 101325.0 << 1.0 << 101325.0;
    QTest::newRow("pascal to atmosphere") << 101325.0 << 1.0 << 101325.0 << 1.0;
    // In plain double arithmetic 0.1 * 3 / 0.3 is 1.0000000000000002.
    QTest::newRow("exact where double is not") << 3.0 << 0.1 << 0.3 << 1.0;
    // The double nearest to the exact 2 * 9.80665 / 0.7; dividing first
    // gives 28.018999999999998.
    QTest::newRow("multiply before dividing") << 2.0 << 9.80665 << 0.7 << 28.019000000000002;
    QTest::newRow("zero") << 0.0 << 98066.1358 << 133.322 << 0.0;
}

void TestUnitConversion::factorsInExtendedPrecision()
{
    QFETCH(double, value);
    QFETCH(double, fromFactor);
    QFETCH(double, toFactor);
    QFETCH(double, result);

    const double dConverted = ConvertByFactors(value, fromFactor, toFactor);
    QVERIFY2(dConverted == result, qPrintable(QString::number(dConverted, 'g', 17)));
}

namespace
{
// Temperatures through kelvins, from the definitions of the scales.
long double ToKelvin(int nScale, long double v)
{
    switch (nScale) {
    case eCelsius:    return v + 273.15L;
    case eFahrenheit: return (v + 459.67L) * 5 / 9;
    case eRankine:    return v * 5 / 9;
    case eKelvin:     return v;
    default:          return v * 5 / 4 + 273.15L;
    }
}

long double FromKelvin(int nScale, long double k)
{
    switch (nScale) {
    case eCelsius:    return k - 273.15L;
    case eFahrenheit: return k * 9 / 5 - 459.67L;
    case eRankine:    return k * 9 / 5;
    case eKelvin:     return k;
    default:          return (k - 273.15L) * 4 / 5;
    }
}

const char * const s_apszScales[] = { "Celsius", "Fahrenheit", "Rankine", "Kelvin", "Reaumur" };
}

void TestUnitConversion::temperatureFormulas_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    for (int nFrom = eCelsius; nFrom <= eReaumur; ++nFrom) {
        for (int nTo = eCelsius; nTo <= eReaumur; ++nTo)
            QTest::addRow("%s to %s", s_apszScales[nFrom], s_apszScales[nTo]) << nFrom << nTo;
    }
}

void TestUnitConversion::temperatureFormulas()
{
    QFETCH(int, from);
    QFETCH(int, to);

    const double adValues[] = { -500.0, -273.15, -40.0, 0.0, 0.5, 36.6, 100.0, 451.0, 5000.0 };
    for (double dValue : adValues) {
        const double dExpected = static_cast<double>(FromKelvin(to, ToKelvin(from, dValue)));
        const double dResult = ConvertTemperature(dValue, from, to);
        QVERIFY2(std::fabs(dResult - dExpected) <= 1e-9 * std::max(1.0, std::fabs(dExpected)),
                 qPrintable(QString("%1 gives %2, expected %3").arg(dValue)
                                .arg(dResult, 0, 'g', 17).arg(dExpected, 0, 'g', 17)));
    }
}

void TestUnitConversion::sameTemperatureScale_data()
{
    QTest::addColumn<int>("scale");
    for (int nScale = eCelsius; nScale <= eReaumur; ++nScale)
        QTest::newRow(s_apszScales[nScale]) << nScale;
}

void TestUnitConversion::sameTemperatureScale()
{
    QFETCH(int, scale);
    // No scale has a lower limit, and the value comes back bit for bit.
    for (double dValue : { -5.0, 0.1, -1e6, 273.15 })
        QCOMPARE(ConvertTemperature(dValue, scale, scale), dValue);
}

QTEST_APPLESS_MAIN(TestUnitConversion)
#include "tst_unitconv_conversion.moc"
