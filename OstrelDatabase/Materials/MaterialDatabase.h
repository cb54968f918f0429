#ifndef MATERIALDATABASE_H
#define MATERIALDATABASE_H

#include "Common/OstrelExport.h"
#include "Common/LoadState.h"
#include "Common/OstrelInterfaces.h"
#include "Materials/LayerTypes.h"
#include "Materials/MaterialDatabaseTypes.h"

#include <QString>

class QDialog;
class QTableWidget;

namespace OstrelMaterialDatabase
{

class CLayerDialog;

// The material catalogue, table "MATERIALS": a group row, then the rows of
// its materials, then the next group row. It also owns the layer dialog.
class OSTREL_EXPORT CMaterialDatabase : public OstrelInterfaces::IOstrelCommonDatabase
{
public:
    CMaterialDatabase();
    ~CMaterialDatabase() override;

    void LoadData() override;
    int GetType() const override;
    const QString& GetName() const override;
    void ShowContent() override;

    // Rewrites the table from memory; false when nothing was written and
    // the table kept its previous rows.
    bool SaveDataToDataBase() const;

    const TMaterialGroups& GetMaterialsGroups() const;
    CMaterialGroup* FindMaterialGroup(const QString& sName);
    const CMaterialGroup* FindMaterialGroup(const QString& sName) const;
    void InsertMaterialGroup(const CMaterialGroup& group);
    void DeleteMaterialGroup(const CMaterialGroup& group);

    // The layer dialog with the group and material to preselect, the
    // thickness in cm and a λ limit (-1.0 for none); true on OK.
    bool ShowUserDialog(const QString& sGroup, const QString& sMaterial, const double& dThickness,
                        const double& dLambdaLimit) const;
    // What the last layer dialog gave: "group: material", λ and thickness.
    void GetUserDialogParams(QString& sLayer, double& dLambda, double& dThickness) const;

    // Lists the layers in a window of their own, modally; the result of
    // its exec.
    int ShowLayers(const TLayerMaterials& setLayers, QDialog* pParent) const;
    // The thermal resistance of the layers in a three-column table.
    double CalculateLayerResistance(const QTableWidget* pTable) const;

    CLayerDialog* LayerDialog() const;

private:
    CMaterialDatabase(const CMaterialDatabase&) = delete;
    CMaterialDatabase& operator=(const CMaterialDatabase&) = delete;

    QString m_sTableName;
    QString m_sName;
    TMaterialGroups m_vGroups;
    CLayerDialog* m_pLayerDialog;
    OstrelCommonDatabase::CLoadState m_loadState;
};

} // namespace OstrelMaterialDatabase

#endif // MATERIALDATABASE_H
