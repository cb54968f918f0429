// The quantity and unit catalogue, without a window.

#include "PhysicalUnits.h"

#include <QSet>
#include <QTest>

class TestUnitCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void quantities_data();
    void quantities();
    void listOrderAndTotals();
    void namesUniqueWithinQuantity();
    void factors_data();
    void factors();
    void unitNotFound_data();
    void unitNotFound();
    void quantityNotFound_data();
    void quantityNotFound();
    void temperatureScales_data();
    void temperatureScales();

private:
    TPhysicalUnitMap m_mapUnits;
};

void TestUnitCatalogue::initTestCase()
{
    m_mapUnits = PhysicalUnits::BuildCatalogue();
}

void TestUnitCatalogue::quantities_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("pressure") << "Давление" << 26 << "атмосфера техническая" << "фунт/дюйм2";
    QTest::newRow("force") << "Сила" << 11 << "грамм силы" << "фунт  (фунт силы)";
    QTest::newRow("energy") << "Энергия" << 28 << "гигакалория" << "терм (100000btu)";
    QTest::newRow("power") << "Мощность" << 25 << "Ватт" << "фут на фунт силы/сек";
    QTest::newRow("viscosity") << "Вязкость кинемат." << 5 << "Квадратный метр в секунду" << "Стокс";
    QTest::newRow("area") << "Площадь" << 11 << "Ар" << "Барн";
    QTest::newRow("volume") << "Объем" << 23 << "дециметр куб." << "ярд кубический";
    QTest::newRow("mass") << "Масса" << 19 << "Грамм" << "Доля";
    QTest::newRow("length") << "Длина" << 25 << "Ангстрем" << "Ярд";
    QTest::newRow("speed") << "Скорость" << 20 << "Километр в час" << "Скорость света";
    QTest::newRow("temperature") << "Температура" << 5 << "Цельсий" << "Реомюр";
    QTest::newRow("radioactivity") << "Радиоактивность" << 3 << "Кюри" << "Резерфорд";
    QTest::newRow("acceleration") << "Ускорение" << 8 << "Метр в секунду в квадрате" << "Ярд в секунду в квадрате";
    QTest::newRow("information") << "Информация" << 6 << "Бит" << "Терабайт";
    QTest::newRow("time") << "Время" << 13 << "Секунда" << "Год звездный";
    QTest::newRow("angle") << "Углы" << 7 << "Градус" << "Град";
}

void TestUnitCatalogue::quantities()
{
    QFETCH(QString, quantity);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const auto it = m_mapUnits.find(quantity);
    QVERIFY(it != m_mapUnits.end());
    const TPhysicalUnits & vUnits = it->second;
    QCOMPARE(int(vUnits.size()), count);
    QCOMPARE(vUnits.front().sName, first);
    QCOMPARE(vUnits.back().sName, last);
}

void TestUnitCatalogue::listOrderAndTotals()
{
    const QStringList lExpected = {
        "Давление", "Сила", "Энергия", "Мощность", "Вязкость кинемат.", "Площадь",
        "Объем", "Масса", "Длина", "Скорость", "Температура", "Радиоактивность",
        "Ускорение", "Информация", "Время", "Углы" };
    QCOMPARE(PhysicalUnits::QuantityNames(), lExpected);
    QCOMPARE(PhysicalUnits::TemperatureName(), QString("Температура"));
    QCOMPARE(int(m_mapUnits.size()), 16);

    std::size_t nTotal = 0;
    std::size_t nLargest = 0;
    for (const auto & quantity : m_mapUnits) {
        nTotal += quantity.second.size();
        nLargest = std::max(nLargest, quantity.second.size());
    }
    QCOMPARE(int(nTotal), 235);
    QCOMPARE(int(nLargest), 28);   // the window has 30 buttons per side
}

void TestUnitCatalogue::namesUniqueWithinQuantity()
{
    for (const auto & quantity : m_mapUnits) {
        QSet<QString> seen;
        for (const TPhysicalUnit & unit : quantity.second) {
            QVERIFY2(!unit.sName.isEmpty(), qPrintable(quantity.first));
            QVERIFY2(!seen.contains(unit.sName), qPrintable(quantity.first + ": " + unit.sName));
            seen.insert(unit.sName);
            QVERIFY2(unit.ldFactor > 0, qPrintable(quantity.first + ": " + unit.sName));
        }
    }
}

void TestUnitCatalogue::factors_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("factor");

    // Names that stand in two quantities, with their two factors.
    QTest::newRow("minute of time") << "Время" << "Минута" << 60.0;
    QTest::newRow("minute of angle") << "Углы" << "Минута" << 0.0166666;
    QTest::newRow("second of time") << "Время" << "Секунда" << 1.0;
    QTest::newRow("second of angle") << "Углы" << "Секунда" << 0.000277777;
    // The Latin "c" in two power units, the Cyrillic one in the third.
    QTest::newRow("btu per hour, Latin c") << "Мощность" << "британcкая ед тепл./час" << 0.293071;
    QTest::newRow("btu per minute, Latin c") << "Мощность" << "британcкая ед тепл./мин" << 17.58396343;
    QTest::newRow("btu per second") << "Мощность" << "британская ед тепл./сек" << 1055.056;
    // The TNT equivalent shared by the kilogram, the kiloton and the megaton.
    QTest::newRow("kg of TNT") << "Энергия" << "кг тротилового эквивалента" << 4184000.0;
    QTest::newRow("kiloton") << "Энергия" << "килотонна" << 4184000000000.0;
    QTest::newRow("megaton") << "Энергия" << "мегатонна" << 4184000000000000.0;
    // Factors with no exact binary value are held as the nearest double.
    QTest::newRow("dyne per cm2") << "Давление" << "дин/см2" << 0.1;
    QTest::newRow("barn") << "Площадь" << "Барн" << 1e-28;
    QTest::newRow("double blank in name") << "Сила" << "фунт  (фунт силы)" << 4.44822;
}

void TestUnitCatalogue::factors()
{
    QFETCH(QString, quantity);
    QFETCH(QString, unit);
    QFETCH(double, factor);

    const auto it = m_mapUnits.find(quantity);
    QVERIFY(it != m_mapUnits.end());
    const TPhysicalUnit * pUnit = PhysicalUnits::FindUnit(it->second, unit);
    QVERIFY(pUnit);
    QCOMPARE(pUnit->sName, unit);
    QVERIFY2(pUnit->ldFactor == static_cast<long double>(factor),
             qPrintable(QString::number(double(pUnit->ldFactor), 'g', 17)));
}

void TestUnitCatalogue::unitNotFound_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("unit");

    QTest::newRow("pascal as a force") << "Сила" << "Паскаль";
    QTest::newRow("sidereal minute as an angle") << "Углы" << "Минута звездная";
    QTest::newRow("case matters") << "Давление" << "паскаль";
    QTest::newRow("Cyrillic c for Latin") << "Мощность" << "британская ед тепл./час";
    QTest::newRow("Latin c for Cyrillic") << "Мощность" << "британcкая ед тепл./сек";
    QTest::newRow("single blank") << "Сила" << "фунт (фунт силы)";
    QTest::newRow("no unit chosen") << "Давление" << "";
    QTest::newRow("button placeholder") << "Давление" << "RadioButton";
}

void TestUnitCatalogue::unitNotFound()
{
    QFETCH(QString, quantity);
    QFETCH(QString, unit);

    const auto it = m_mapUnits.find(quantity);
    QVERIFY(it != m_mapUnits.end());
    QVERIFY(!PhysicalUnits::FindUnit(it->second, unit));
}

void TestUnitCatalogue::quantityNotFound_data()
{
    QTest::addColumn<QString>("quantity");

    QTest::newRow("without full stop") << "Вязкость кинемат";
    QTest::newRow("lower case") << "давление";
    QTest::newRow("trailing blank") << "Углы ";
    QTest::newRow("empty") << "";
}

void TestUnitCatalogue::quantityNotFound()
{
    QFETCH(QString, quantity);
    QVERIFY(m_mapUnits.find(quantity) == m_mapUnits.end());
}

void TestUnitCatalogue::temperatureScales_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");

    QTest::newRow("Celsius") << "Цельсий" << 0;
    QTest::newRow("Fahrenheit") << "Фаренгейт" << 1;
    QTest::newRow("Rankine") << "Ранкин" << 2;
    QTest::newRow("Kelvin") << "Кельвин" << 3;
    QTest::newRow("Reaumur") << "Реомюр" << 4;
    QTest::newRow("a time unit") << "Минута" << -1;
    QTest::newRow("lower case") << "кельвин" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestUnitCatalogue::temperatureScales()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    QCOMPARE(PhysicalUnits::TemperatureScaleOf(name), scale);
}

QTEST_APPLESS_MAIN(TestUnitCatalogue)
#include "tst_unitconv_catalogue.moc"
