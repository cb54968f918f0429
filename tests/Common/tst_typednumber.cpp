// Numbers as users type them: a decimal comma is as good as a point.
#include "Common/TypedNumber.h"

#include <QTest>

#include <limits>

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
    QTest::newRow("point") << QStringLiteral("60.5") << 60.5;
    QTest::newRow("comma") << QStringLiteral("60,5") << 60.5;
    QTest::newRow("blanks around") << QStringLiteral("  1,25\t") << 1.25;
    QTest::newRow("negative comma") << QStringLiteral("-0,5") << -0.5;
    QTest::newRow("leading comma") << QStringLiteral(",5") << 0.5;
    QTest::newRow("whole") << QStringLiteral("4182") << 4182.0;
    QTest::newRow("exponent") << QStringLiteral("1,5e3") << 1500.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("blanks only") << QStringLiteral("   ") << 0.0;
    QTest::newRow("letters") << QStringLiteral("abc") << 0.0;
    QTest::newRow("trailing letters") << QStringLiteral("12abc") << 0.0;
    QTest::newRow("two commas") << QStringLiteral("1,2,3") << 0.0;
    QTest::newRow("comma and point") << QStringLiteral("1,234.5") << 0.0;
    QTest::newRow("blank inside") << QStringLiteral("1 234") << 0.0;
    QTest::newRow("infinity") << QStringLiteral("inf") << 0.0;
    QTest::newRow("not a number") << QStringLiteral("nan") << 0.0;
    QTest::newRow("overflow") << QStringLiteral("1e400") << 0.0;
}

void TestTypedNumber::number()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(ReadTypedNumber(text), value);
}

void TestTypedNumber::integer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << QStringLiteral("12") << 12;
    QTest::newRow("blanks around") << QStringLiteral(" 12 ") << 12;
    QTest::newRow("negative") << QStringLiteral("-40") << -40;
    QTest::newRow("plus") << QStringLiteral("+7") << 7;
    QTest::newRow("largest") << QString::number(std::numeric_limits<int>::max())
                             << std::numeric_limits<int>::max();
    QTest::newRow("beyond an int") << QStringLiteral("2147483648") << 0;
    QTest::newRow("fraction") << QStringLiteral("12,5") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("letters") << QStringLiteral("abc") << 0;
}

void TestTypedNumber::integer()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(ReadTypedInteger(text), value);
}

QTEST_APPLESS_MAIN(TestTypedNumber)
#include "tst_typednumber.moc"
