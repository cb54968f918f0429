#ifndef LAYERTYPES_H
#define LAYERTYPES_H

#include "Common/OstrelExport.h"

#include <QString>
#include <QtGlobal>

#include <set>

class QDomElement;
class QTableWidget;

namespace OstrelMaterialDatabase
{

// One layer of a wall, floor or roof, as the host keeps it.
struct TLayerMaterialType
{
    quint32 LayerMaterialID = 0;   // the host's number for the layer
    QString LayerMaterial;         // "group: material", as the layer dialog gives it
    double Thickness = 0.0;        // cm
    double Lambda = 0.0;           // W/(m·K)

    // The host keeps its layers in the order of their numbers.
    bool operator<(const TLayerMaterialType& other) const { return LayerMaterialID < other.LayerMaterialID; }
};

typedef std::set<TLayerMaterialType> TLayerMaterials;

// Writes the four fields of the layer as attributes of the element; other
// attributes and children stay as they are.
OSTREL_EXPORT void SaveData(QDomElement& element, const TLayerMaterialType& layer);
// Reads them back; an absent or unreadable attribute gives 0 (an empty text
// for the material).
OSTREL_EXPORT void LoadData(const QDomElement& element, TLayerMaterialType& layer);

// The layer as the layer list shows it: its material, thickness and λ.
QString LayerListText(const TLayerMaterialType& layer);

// The thermal resistance, m²·K/W, of the layers in a table of three
// columns: thickness in cm in column 1, λ in column 2. Any other table
// gives 0. A row that lacks either cell, or whose λ is not a positive
// number, adds nothing; the sum is always finite.
double LayerResistance(const QTableWidget* pTable);

} // namespace OstrelMaterialDatabase

#endif // LAYERTYPES_H
