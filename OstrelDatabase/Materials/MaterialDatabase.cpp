#include "MaterialDatabase.h"

#include "Common/GroupedTable.h"
#include "Common/RecordTools.h"
#include "Common/RedactorDialog.h"
#include "Common/RunRedactor.h"
#include "Common/TableStorage.h"
#include "Materials/LayerDialog.h"
#include "Materials/LayerWindow.h"
#include "Materials/MaterialRedactorDialog.h"

#include <QApplication>
#include <QDialog>

namespace OstrelMaterialDatabase
{

CMaterialDatabase::CMaterialDatabase()
    : m_sTableName(QApplication::tr("MATERIALS"))
    , m_sName(QApplication::tr("Материалы"))
    , m_pLayerDialog(nullptr)
{
    m_pLayerDialog = new CLayerDialog(this, nullptr);
    OstrelCommonDatabase::CentreWindow(m_pLayerDialog, nullptr);
}

CMaterialDatabase::~CMaterialDatabase()
{
    delete m_pLayerDialog;
}

int CMaterialDatabase::GetType() const
{
    return OstrelInterfaces::eMaterialDatabase;
}

const QString& CMaterialDatabase::GetName() const
{
    return m_sName;
}

void CMaterialDatabase::LoadData()
{
    enum { eGroup, eName, eK1, eK2 };
    OstrelCommonDatabase::CTableReader reader(m_sTableName,
        { QStringLiteral("MaterialGroup"), QStringLiteral("MaterialName"), QStringLiteral("K1"),
          QStringLiteral("K2") });
    TMaterialGroups vGroups;
    {
        CMaterialRowReader rows(vGroups);
        while (reader.Next())
            rows.Add({ reader.Text(eGroup), reader.Text(eName), reader.Text(eK1), reader.Text(eK2) });
    }
    // Only a complete read replaces the records.
    if (m_loadState.Take(reader))
        m_vGroups = std::move(vGroups);
}

bool CMaterialDatabase::SaveDataToDataBase() const
{
    if (!m_loadState.AllowsSave())
        return false;
    OstrelCommonDatabase::CTableWriter writer(m_sTableName,
        QApplication::tr("CREATE TABLE %1 (SortID integer PRIMARY KEY, MaterialGroup varchar, "
                         "MaterialName varchar, K1 varchar, K2 varchar)"));
    const QString sInsertGroup = QApplication::tr("INSERT INTO %1 (MaterialGroup) VALUES(:MaterialGroup)");
    const QString sInsertMaterial =
        QApplication::tr("INSERT INTO %1 (MaterialName, K1, K2) VALUES(:MaterialName, :K1, :K2)");
    OstrelCommonDatabase::WriteGroupedRows(
        writer, m_vGroups, &CMaterialGroup::GetMaterials, sInsertGroup, "MaterialGroup",
        [&sInsertMaterial](OstrelCommonDatabase::CTableWriter& rowWriter, const CMaterial& material) {
            rowWriter.Insert(sInsertMaterial, { { "MaterialName", StoredMaterialName(material) },
                                                { "K1", material.GetD() },
                                                { "K2", material.GetL() } });
        });
    return writer.Finish();
}

void CMaterialDatabase::ShowContent()
{
    OstrelCommonDatabase::RunRedactor<CMaterialRedactorDialog>(*this, m_vGroups, m_loadState);
}

const TMaterialGroups& CMaterialDatabase::GetMaterialsGroups() const
{
    return m_vGroups;
}

CMaterialGroup* CMaterialDatabase::FindMaterialGroup(const QString& sName)
{
    return OstrelCommonDatabase::FindPointerByName(m_vGroups, sName);
}

const CMaterialGroup* CMaterialDatabase::FindMaterialGroup(const QString& sName) const
{
    return OstrelCommonDatabase::FindPointerByName(m_vGroups, sName);
}

void CMaterialDatabase::InsertMaterialGroup(const CMaterialGroup& group)
{
    m_vGroups.push_back(group);
}

void CMaterialDatabase::DeleteMaterialGroup(const CMaterialGroup& group)
{
    OstrelCommonDatabase::EraseByName(m_vGroups, group.GetName());
}

bool CMaterialDatabase::ShowUserDialog(const QString& sGroup, const QString& sMaterial,
                                       const double& dThickness, const double& dLambdaLimit) const
{
    if (!m_pLayerDialog)
        return false;
    m_pLayerDialog->UpdateData(sGroup, sMaterial, dThickness, dLambdaLimit);
    OstrelCommonDatabase::FitToScreen(m_pLayerDialog, nullptr);
    return m_pLayerDialog->exec() == QDialog::Accepted;
}

void CMaterialDatabase::GetUserDialogParams(QString& sLayer, double& dLambda, double& dThickness) const
{
    if (!m_pLayerDialog)
        return;
    m_pLayerDialog->GetUserDialogParams(sLayer, dLambda, dThickness);
}

int CMaterialDatabase::ShowLayers(const TLayerMaterials& setLayers, QDialog* pParent) const
{
    return ShowLayerWindow(setLayers, pParent);
}

double CMaterialDatabase::CalculateLayerResistance(const QTableWidget* pTable) const
{
    return LayerResistance(pTable);
}

CLayerDialog* CMaterialDatabase::LayerDialog() const
{
    return m_pLayerDialog;
}

} // namespace OstrelMaterialDatabase
