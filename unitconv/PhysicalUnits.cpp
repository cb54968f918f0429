#include "PhysicalUnits.h"

#include <QCoreApplication>

#include <cstddef>
#include <iterator>
#include <utility>

namespace
{

// The catalogue as data. Factors are decimal constants held as the nearest
// double; each is widened to long double when the catalogue is built.
// Note: in two power unit names ("британcкая ед тепл./час", "./мин") the
// seventh letter is the Latin "c"; the units are found by these exact names.

struct TUnitEntry
{
    const char * pszName;
    double dFactor;
};

struct TQuantityEntry
{
    const char * pszName;
    const TUnitEntry * pUnits;
    std::size_t nCount;
};

// Давление; reference unit: pascal.
constexpr TUnitEntry s_aPressure[] = {
    { "атмосфера техническая", 98066.1358 },
    { "атмосфера физическая", 101325 },
    { "бар", 100000 },
    { "гектопаскаль", 100 },
    { "гигапаскаль", 1000000000 },
    { "дин/см2", 0.1 },
    { "килограмм/мм2", 9806613.58 },
    { "килограмм/см2", 98066.1358 },
    { "килограмм/м2", 9.80661358 },
    { "килопаскаль", 1000 },
    { "ньютон /м2", 1 },
    { "ньютон/см2", 10000 },
    { "ньютон/мм2", 1000000 },
    { "миллибар", 100 },
    { "метр водяного столба", 9806.621503 },
    { "мм водяного столба", 9.806621503 },
    { "мм ртутного столба", 133.322 },
    { "мегапаскаль", 1000000 },
    { "Паскаль", 1 },
    { "пьеза", 1000 },
    { "торр", 133.322 },
    { "фут водяного столба", 2989.07 },
    { "фунт на кв.фут", 47.8803 },
    { "дюйм водяного столба", 249.089 },
    { "дюйм ртутного столба", 3386.379 },
    { "фунт/дюйм2", 6894 },
};

// Сила; reference unit: newton.
constexpr TUnitEntry s_aForce[] = {
    { "грамм силы", 0.00980665 },
    { "граммосантиметр/с2", 1e-5 },
    { "джоуль/метр", 1 },
    { "дина", 1e-5 },
    { "килограммометр/с2", 1 },
    { "килограмм силы", 9.80665 },
    { "Ньютон", 1 },
    { "стен", 1000 },
    { "тонна-сила", 9806.65 },
    { "килофунт силы", 4448.22 },
    { "фунт  (фунт силы)", 4.44822 },
};

// Энергия; reference unit: joule.
constexpr TUnitEntry s_aEnergy[] = {
    { "гигакалория", 4186800000 },
    { "Гигаджоуль", 1000000000 },
    { "ватт-минута", 60 },
    { "ватт-секунда", 1 },
    { "ватт-час", 3600 },
    { "Джоуль", 1 },
    { "диносантиметр", 1e-7 },
    { "калория", 4.1868 },
    { "квад(квадрильон btu)", 1.05506e18 },
    { "киловатт час", 3600000 },
    { "килограммометр", 9.80665 },
    { "килоджоуль", 1000 },
    { "килокалория", 4186.8 },
    { "килотонна", 4184000000000 },
    { "м3 природного газа (среднее)", 38000000 },
    { "мегаватт час", 3600000000 },
    { "мегаджоуль", 1000000 },
    { "мегакалория", 4186800 },
    { "мегатонна", 4184000000000000 },
    { "ньютонометр", 1 },
    { "тонна усл. топлива (нефть)", 45000000000 },
    { "тонна усл. топлива", 29300000000 },
    { "электрон-вольт", 1.602e-19 },
    { "эрг", 1e-7 },
    { "британская ед. теплоты", 1055.056 },
    { "фут-фунт силы", 1.35582 },
    // The same TNT equivalent as the kiloton and the megaton: 4184000 J/kg.
    { "кг тротилового эквивалента", 4184000 },
    { "терм (100000btu)", 105505600 },
};

// Мощность; reference unit: watt.
constexpr TUnitEntry s_aPower[] = {
    { "Ватт", 1 },
    { "Гигаватт", 1000000000 },
    { "гигакалория в секунду", 4186800000 },
    { "гигакалория в час", 1163000 },
    { "джоуль в секунду", 1 },
    { "джоуль в минуту", 0.016666667 },
    { "джоуль в час", 0.000277778 },
    { "килоджоуль в час", 0.277777778 },
    { "киловатт", 1000 },
    { "калория в минуту", 0.06978 },
    { "калория в сек", 4.1868 },
    { "калория в час", 0.001163 },
    { "килокалория в минуту", 69.78 },
    { "килокалория в сек", 4186.8 },
    { "килокалория в час", 1.163 },
    { "лошадиная сила", 735.49875 },
    { "мегаватт", 1000000 },
    { "эрг/сек", 1e-7 },
    { "котловая лошадиная сила", 9803.921569 },
    { "электрическая лошадиная сила", 746.2686567 },
    { "лошадиная сила (англ)", 745.7 },
    { "британcкая ед тепл./час", 0.293071 },
    { "британcкая ед тепл./мин", 17.58396343 },
    { "британская ед тепл./сек", 1055.056 },
    { "фут на фунт силы/сек", 1.355748373 },
};

// Вязкость кинемат.; reference unit: stokes (cm2/s).
constexpr TUnitEntry s_aViscosity[] = {
    { "Квадратный метр в секунду", 10000 },
    { "Квадратный мм в секунду", 0.01 },
    { "Квадратный см. в секунду", 1 },
    { "Сантистокс", 0.01 },
    { "Стокс", 1 },
};

// Площадь; reference unit: square metre.
constexpr TUnitEntry s_aArea[] = {
    { "Ар", 100 },
    { "Гектар", 10000 },
    { "Километр квадратный", 1000000 },
    { "Метр квадратный", 1 },
    { "Миллиметр квадратный", 1e-6 },
    { "Сантиметр квадратный", 0.0001 },
    { "Акр", 4046.8564 },
    { "Фут квадратный", 0.0929031 },
    { "Дюйм квадратный", 0.00064516 },
    { "Ярд квадратный", 0.8361 },
    { "Барн", 1e-28 },
};

// Объем; reference unit: litre.
constexpr TUnitEntry s_aVolume[] = {
    { "дециметр куб.", 1 },
    { "литр", 1 },
    { "метр кубический", 1000 },
    { "миллилитр", 0.001 },
    { "сантиметр куб.", 0.001 },
    { "миллиметр куб.", 1e-6 },
    { "баррель сухой", 115.628199 },
    { "баррель нефтяной", 158.9872949 },
    { "баррель имперский", 163.65924 },
    { "бушель", 35.239070165 },
    { "бушель имперский", 36.36872 },
    { "декалитр", 10 },
    { "фут кубический", 28.31684659 },
    { "галлон сухой", 4.404883771 },
    { "галлон жидкий", 3.785411784 },
    { "дюйм кубический", 0.016387064 },
    { "кварта сухая", 1.101220943 },
    { "кварта жидкая", 0.946352946 },
    { "унция жидкая", 0.02957353 },
    { "унция имперская", 0.028413063 },
    { "галлон имперский", 4.54609 },
    { "кварта имперская", 1.1365225 },
    { "ярд кубический", 764.554858 },
};

// Масса; reference unit: kilogram.
constexpr TUnitEntry s_aMass[] = {
    { "Грамм", 0.001 },
    { "Миллиграмм", 1e-6 },
    { "Килограмм", 1 },
    { "Тонна", 1000 },
    { "Карат метрический", 0.0002 },
    { "Карат (английский)", 0.000205 },
    { "Пуд", 16.3805 },
    { "Берковец", 163.805 },
    { "Центнер", 100 },
    { "Фунт", 0.4536 },
    { "Фунт аптекарский (русский)", 0.3583 },
    { "Фунт торговый (русский)", 0.4095 },
    { "Унция аптекарская (русская)", 0.0299 },
    { "Унция (тройская)", 0.0311 },
    { "Ансырь", 0.4095 },
    { "Гран аптекраский", 6.48e-5 },
    { "Гран русский", 6.22e-5 },
    { "Стоун", 6.3503 },
    { "Доля", 4.44e-5 },
};

// Длина; reference unit: metre.
constexpr TUnitEntry s_aLength[] = {
    { "Ангстрем", 1e-10 },
    { "Аршин (русский)", 0.7112 },
    { "Аршин (английский)", 0.7557 },
    { "Верста (русская)", 1066.8 },
    { "Верста (английская)", 1.0668 },
    { "Верста межевая", 2133.6 },
    { "Вершок", 0.04438 },
    { "Дециметр", 0.1 },
    { "Дюйм", 0.0254 },
    { "Дюйм (французский)", 0.0271 },
    { "Калибр", 0.0003 },
    { "Километр", 1000 },
    { "Линия", 0.00254 },
    { "Метр", 1 },
    { "Миля сухопутная", 1609 },
    { "Миля морская", 1852 },
    { "Микрометр", 1e-6 },
    { "Миллиметр", 0.001 },
    { "Пядь", 0.2286 },
    { "Пядь (русская)", 0.1778 },
    { "Сантиметр", 0.01 },
    { "Род", 5.0292 },
    { "Фут", 0.3048 },
    { "Четверть", 0.1778 },
    { "Ярд", 0.9144 },
};

// Скорость; reference unit: kilometre per hour.
constexpr TUnitEntry s_aSpeed[] = {
    { "Километр в час", 1 },
    { "Километр в минуту", 60 },
    { "Километр в секунду", 3600 },
    { "Метр в час", 0.001 },
    { "Метр в минуту", 0.06 },
    { "Метр в секунду", 3.6 },
    { "Миля в час", 1.6098 },
    { "Миля в минуту", 96.5879 },
    { "Миля в секунду", 5795.2752 },
    { "Узел морской", 1.851851851 },
    { "Фут в час", 0.0003047999 },
    { "Фут в минуту", 0.0182878879 },
    { "Фут в секунду", 1.0976 },
    { "Ярд в час", 0.00091441 },
    { "Ярд в минуту", 0.0549 },
    { "Ярд в секунду", 3.2928 },
    { "Верста в час", 1.0671 },
    { "Верста в минуту", 64.026 },
    { "Верста в секунду", 3841.5575 },
    { "Скорость света", 1079252849 },
};

// Температура; reference unit: none: converted by formula, the factors are unused.
constexpr TUnitEntry s_aTemperature[] = {
    { "Цельсий", 1 },
    { "Фаренгейт", 1 },
    { "Ранкин", 1 },
    { "Кельвин", 1 },
    { "Реомюр", 1 },
};

// Радиоактивность; reference unit: curie.
constexpr TUnitEntry s_aRadioactivity[] = {
    { "Кюри", 1 },
    { "Беккерель", 2.7e-11 },
    { "Резерфорд", 2.7e-5 },
};

// Ускорение; reference unit: metre per second squared.
constexpr TUnitEntry s_aAcceleration[] = {
    { "Метр в секунду в квадрате", 1 },
    { "Миллиметр в секунду в квадрате", 0.001 },
    { "Сантиметр в секунду в квадрате", 0.01 },
    { "Дециметр в секунду в квадрате", 0.1 },
    { "Километр в секунду в квадрате", 1000 },
    { "Дюйм в секунду в квадрате", 0.0254 },
    { "Фут в секунду в квадрате", 0.3048 },
    { "Ярд в секунду в квадрате", 0.9144 },
};

// Информация; reference unit: kilobyte of 1024 bytes.
constexpr TUnitEntry s_aInformation[] = {
    { "Бит", 0.00012207 },
    { "Байт", 0.000976563 },
    { "Килобайт", 1 },
    { "Мегабайт", 1024 },
    { "Гигабайт", 1048576 },
    { "Терабайт", 1073741824 },
};

// Время; reference unit: second.
constexpr TUnitEntry s_aTime[] = {
    { "Секунда", 1 },
    { "Минута", 60 },
    { "Минута звездная", 59.8361 },
    { "Час", 3600 },
    { "Сутки", 86400 },
    { "Сутки звездные", 86164.091 },
    { "Неделя", 604800 },
    { "Год", 31536000 },
    { "Год високосный", 31622400 },
    { "Год григорианский", 31556952 },
    { "Год юлианский", 31557600 },
    { "Год тропичский", 31556925.3024 },
    { "Год звездный", 31558150 },
};

// Углы; reference unit: degree.
constexpr TUnitEntry s_aAngle[] = {
    { "Градус", 1 },
    { "Радиан", 57.3 },
    { "Минута", 0.0166666 },
    { "Минута метрическая", 0.009 },
    { "Секунда", 0.000277777 },
    { "Секунда метрическая", 9e-5 },
    { "Град", 0.9 },
};

constexpr TQuantityEntry s_aQuantities[] = {
    { "Давление", s_aPressure, std::size(s_aPressure) },
    { "Сила", s_aForce, std::size(s_aForce) },
    { "Энергия", s_aEnergy, std::size(s_aEnergy) },
    { "Мощность", s_aPower, std::size(s_aPower) },
    { "Вязкость кинемат.", s_aViscosity, std::size(s_aViscosity) },
    { "Площадь", s_aArea, std::size(s_aArea) },
    { "Объем", s_aVolume, std::size(s_aVolume) },
    { "Масса", s_aMass, std::size(s_aMass) },
    { "Длина", s_aLength, std::size(s_aLength) },
    { "Скорость", s_aSpeed, std::size(s_aSpeed) },
    { "Температура", s_aTemperature, std::size(s_aTemperature) },
    { "Радиоактивность", s_aRadioactivity, std::size(s_aRadioactivity) },
    { "Ускорение", s_aAcceleration, std::size(s_aAcceleration) },
    { "Информация", s_aInformation, std::size(s_aInformation) },
    { "Время", s_aTime, std::size(s_aTime) },
    { "Углы", s_aAngle, std::size(s_aAngle) },
};

// Temperature is converted by formula; its scales are found by position.
constexpr std::size_t s_nTemperatureRow = 10;
static_assert(s_aQuantities[s_nTemperatureRow].pUnits == s_aTemperature,
              "the temperature row of the quantity table");

QString Translate(const char * pszText)
{
    return QCoreApplication::translate("CPhysicalConverter", pszText);
}

} // namespace

namespace PhysicalUnits
{

TPhysicalUnitMap BuildCatalogue()
{
    TPhysicalUnitMap mapUnits;
    for (const TQuantityEntry & quantity : s_aQuantities) {
        TPhysicalUnits vUnits;
        vUnits.reserve(quantity.nCount);
        for (std::size_t i = 0; i < quantity.nCount; ++i) {
            const TUnitEntry & unit = quantity.pUnits[i];
            vUnits.push_back(TPhysicalUnit{ Translate(unit.pszName),
                                            static_cast<long double>(unit.dFactor) });
        }
        mapUnits.insert(std::make_pair(Translate(quantity.pszName), vUnits));
    }
    return mapUnits;
}

QStringList QuantityNames()
{
    QStringList lNames;
    for (const TQuantityEntry & quantity : s_aQuantities)
        lNames.append(Translate(quantity.pszName));
    return lNames;
}

QString TemperatureName()
{
    return Translate(s_aQuantities[s_nTemperatureRow].pszName);
}

int TemperatureScaleOf(const QString & sName)
{
    const TQuantityEntry & temperature = s_aQuantities[s_nTemperatureRow];
    for (std::size_t i = 0; i < temperature.nCount; ++i) {
        if (sName == Translate(temperature.pUnits[i].pszName))
            return static_cast<int>(i);
    }
    return -1;
}

const TPhysicalUnit * FindUnit(const TPhysicalUnits & vUnits, const QString & sName)
{
    for (const TPhysicalUnit & unit : vUnits) {
        if (unit.sName == sName)
            return &unit;
    }
    return nullptr;
}

} // namespace PhysicalUnits
