// Numbers as users type them: a decimal comma is as good as a point.
#include "Common/TypedNumber.h"

#include <QTest>

#include <limits>

using OstrelCommonDatabase::ParseTypedInteger;
using OstrelCommonDatabase::ParseTypedNumber;
using OstrelCommonDatabase::ReadTypedInteger;
using OstrelCommonDatabase::ReadTypedNumber;

class TestTypedNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void number_data();
    void number();
    void integer_data();
    void integer();
};

void TestTypedNumber::number_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("isNumber");   // whether the parse finds a number
    QTest::newRow("point") << QStringLiteral("60.5") << 60.5 << true;
    QTest::newRow("comma") << QStringLiteral("60,5") << 60.5 << true;
    QTest::newRow("blanks around") << QStringLiteral("  1,25\t") << 1.25 << true;
    QTest::newRow("negative comma") << QStringLiteral("-0,5") << -0.5 << true;
    QTest::newRow("leading comma") << QStringLiteral(",5") << 0.5 << true;
    QTest::newRow("whole") << QStringLiteral("4182") << 4182.0 << true;
    QTest::newRow("exponent") << QStringLiteral("1,5e3") << 1500.0 << true;
    QTest::newRow("empty") << QString() << 0.0 << false;
    QTest::newRow("blanks only") << QStringLiteral("   ") << 0.0 << false;
    QTest::newRow("letters") << QStringLiteral("abc") << 0.0 << false;
    QTest::newRow("trailing letters") << QStringLiteral("12abc") << 0.0 << false;
    QTest::newRow("two commas") << QStringLiteral("1,2,3") << 0.0 << false;
    QTest::newRow("comma and point") << QStringLiteral("1,234.5") << 0.0 << false;
    // Blanks are ignored wherever they stand: thousands grouped with a plain,
    // a no-break or a thin space.
    QTest::newRow("blank inside") << QStringLiteral("1 234") << 1234.0 << true;
    QTest::newRow("no-break space inside") << QStringLiteral("1\u00a0234,5") << 1234.5 << true;
    QTest::newRow("thin space inside") << QStringLiteral("1\u2009800") << 1800.0 << true;
    QTest::newRow("infinity") << QStringLiteral("inf") << 0.0 << false;
    QTest::newRow("not a number") << QStringLiteral("nan") << 0.0 << false;
    QTest::newRow("overflow") << QStringLiteral("1e400") << 0.0 << false;
    QTest::newRow("zero") << QStringLiteral("0") << 0.0 << true;
    QTest::newRow("zero with a comma") << QStringLiteral(" 0,0 ") << 0.0 << true;
}

void TestTypedNumber::number()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, isNumber);
    QCOMPARE(ReadTypedNumber(text), value);
    const std::optional<double> parsed = ParseTypedNumber(text);
    QCOMPARE(parsed.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*parsed, value);
}

void TestTypedNumber::integer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("isNumber");
    QTest::newRow("plain") << QStringLiteral("12") << 12 << true;
    QTest::newRow("blanks around") << QStringLiteral(" 12 ") << 12 << true;
    QTest::newRow("negative") << QStringLiteral("-40") << -40 << true;
    QTest::newRow("plus") << QStringLiteral("+7") << 7 << true;
    QTest::newRow("largest") << QString::number(std::numeric_limits<int>::max())
                             << std::numeric_limits<int>::max() << true;
    QTest::newRow("beyond an int") << QStringLiteral("2147483648") << 0 << false;
    QTest::newRow("fraction") << QStringLiteral("12,5") << 0 << false;
    QTest::newRow("empty") << QString() << 0 << false;
    QTest::newRow("letters") << QStringLiteral("abc") << 0 << false;
    QTest::newRow("zero") << QStringLiteral("0") << 0 << true;
    QTest::newRow("whole with a point") << QStringLiteral("12.0") << 0 << false;
    QTest::newRow("blank inside") << QStringLiteral("1 000") << 1000 << true;
}

void TestTypedNumber::integer()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, isNumber);
    QCOMPARE(ReadTypedInteger(text), value);
    const std::optional<int> parsed = ParseTypedInteger(text);
    QCOMPARE(parsed.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*parsed, value);
}

QTEST_APPLESS_MAIN(TestTypedNumber)
#include "tst_typednumber.moc"
