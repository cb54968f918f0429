#ifndef PHYSICALUNITS_H
#define PHYSICALUNITS_H

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// One unit of a physical quantity. A value v in this unit equals
// v * ldFactor units of the quantity's reference unit.
struct TPhysicalUnit
{
    QString sName;
    long double ldFactor;
};

typedef std::vector<TPhysicalUnit> TPhysicalUnits;
// Quantity name (the text of its entry in the quantity list) -> its units
// in display order.
typedef std::map<QString, TPhysicalUnits> TPhysicalUnitMap;

namespace PhysicalUnits
{
    // Builds the fixed catalogue of 16 quantities. Names pass through the
    // translation of the CPhysicalConverter context.
    TPhysicalUnitMap BuildCatalogue();

    // The quantity names in the order the quantity list shows them.
    QStringList QuantityNames();

    // The name of the quantity converted by formula rather than by factor.
    QString TemperatureName();

    // Position of a temperature scale name among the temperature units
    // (0 Celsius, 1 Fahrenheit, 2 Rankine, 3 Kelvin, 4 Reaumur), or -1.
    int TemperatureScaleOf(const QString & sName);

    // The first unit named sName, or a null pointer.
    const TPhysicalUnit * FindUnit(const TPhysicalUnits & vUnits, const QString & sName);
}

#endif // PHYSICALUNITS_H
