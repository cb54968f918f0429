#ifndef LAYERENTRY_H
#define LAYERENTRY_H

#include "HostRegistry.h"
#include "Materials/LayerTypes.h"

#include <QString>

class QBoxLayout;
class QTableWidget;
class QWidget;

namespace OstrelMaterialDatabase { class CMaterialDatabase; }

// The host's use of the material database for a wall: layers are picked
// from the catalogue in the layer dialog (any material, or an insulation
// below a λ limit), the wall is listed in the library's layer window, and
// its thermal resistance is summed from a table of its layers.
class CLayerEntry
{
public:
    explicit CLayerEntry(const CHostRegistry& registry);

    // The λ limit of the insulation layers, W/(m·K).
    static const double kInsulationLimit;

    // Puts the entry's buttons into the layout; their windows open over
    // pParent.
    void AddButtons(QBoxLayout* pLayout, QWidget* pParent);

    // Asks for one layer (dLambdaLimit -1.0 for any material) and adds it
    // to the wall when the dialog is accepted.
    void PickLayer(QWidget* pParent, double dLambdaLimit);
    void ShowWall(QWidget* pParent);
    void ShowResistance(QWidget* pParent);
    // Starts a wall without layers, after asking when the wall has some.
    void NewWall(QWidget* pParent);

    const OstrelMaterialDatabase::TLayerMaterials& Wall() const { return m_setLayers; }

    // The wall as the host's table: material, thickness in cm, λ.
    static void FillTable(QTableWidget* pTable, const OstrelMaterialDatabase::TLayerMaterials& setLayers);
    // The wall as the host stores it: one XML element per layer.
    static QString RecordText(const OstrelMaterialDatabase::TLayerMaterials& setLayers);

private:
    OstrelMaterialDatabase::CMaterialDatabase* Database(QWidget* pParent) const;

    const CHostRegistry& m_registry;
    OstrelMaterialDatabase::TLayerMaterials m_setLayers;
    quint32 m_nNextId;
    QString m_sGroup;
    QString m_sMaterial;
    double m_dThickness;
};

#endif // LAYERENTRY_H
