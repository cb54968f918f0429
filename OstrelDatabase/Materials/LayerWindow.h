#ifndef LAYERWINDOW_H
#define LAYERWINDOW_H

#include "Materials/LayerTypes.h"

#include <QString>

class QWidget;

namespace OstrelMaterialDatabase
{

// The thermal resistance of one layer, m²·K/W: its thickness (cm) in metres
// over its λ. A layer whose λ is not positive, or whose resistance is not a
// finite number, has none (0).
double LayerThermalResistance(const TLayerMaterialType& layer);

// The sum over the wall's layers, without the surfaces' resistances.
double WallThermalResistance(const TLayerMaterials& setLayers);

// The texts of the wall window's columns, left to right.
QStringList LayerWindowHeaders();

// The wall's layers in a modal window over pParent: one row per layer in the
// set's order (material, δ in m, λ as stored, R of the layer) and the total
// R below, or «нет слоёв» for a wall without layers. Returns exec's result.
int ShowLayerWindow(const TLayerMaterials& setLayers, QWidget* pParent);

} // namespace OstrelMaterialDatabase

#endif // LAYERWINDOW_H
