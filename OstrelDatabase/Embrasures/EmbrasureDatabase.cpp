#include "EmbrasureDatabase.h"

#include "Common/GroupedTable.h"
#include "Common/RecordTools.h"
#include "Common/RunRedactor.h"
#include "Common/TableStorage.h"
#include "EmbrasureRedactorDialog.h"

#include <QApplication>

namespace OstrelEmbrasureDatabase
{

namespace
{
enum EColumn
{
    eGroup,
    eType,
    eMaterial,
    eGlass,
    eDAir1,
    eDAir2,
    eDAir3,
    eKHeight,
    eHeatTransfer
};

using OstrelCommonDatabase::StoredText;
} // namespace

CEmbrasureDatabase::CEmbrasureDatabase()
    : m_sTableName(QApplication::tr("EMBRASURES"))
    , m_sName(QApplication::tr("Проемы"))
{
}

CEmbrasureDatabase::~CEmbrasureDatabase()
{
}

int CEmbrasureDatabase::GetType() const
{
    return OstrelInterfaces::eEmbrasureDatabase;
}

const QString& CEmbrasureDatabase::GetName() const
{
    return m_sName;
}

void CEmbrasureDatabase::LoadData()
{
    OstrelCommonDatabase::CTableReader reader(m_sTableName,
        { QStringLiteral("Typ_perekr"), QStringLiteral("Typ"), QStringLiteral("Material_perepleta"),
          QStringLiteral("Steklo"), QStringLiteral("D_vozduh1"), QStringLiteral("D_vozduh2"),
          QStringLiteral("D_vozduh3"), QStringLiteral("K_visoty"), QStringLiteral("K_teploperedachi") });
    TEmbrasureGroups vGroups;
    {
        OstrelCommonDatabase::CGroupedRows<CEmbrasureGroup, CEmbrasure> rows(
            vGroups, &CEmbrasureGroup::GetEmbrasures, &CEmbrasureGroup::InsertEmbrasure, "EmbrasureDatabase",
            "Embrasures\\EmbrasureDatabaseTypes");
        while (reader.Next()) {
            const QString sGroup = reader.Text(eGroup);
            const QString sType = reader.Text(eType);
            if (!sGroup.isEmpty() && sType.isEmpty()) {
                rows.AddGroupRow(sGroup);
                continue;
            }
            rows.AddItemRow(CEmbrasure(EmbrasureName(sType, reader.Text(eMaterial), reader.Text(eGlass)),
                                       reader.Text(eDAir1), reader.Text(eDAir2), reader.Text(eDAir3),
                                       reader.Text(eKHeight), reader.Text(eHeatTransfer)));
        }
    }
    // Only a complete read replaces the records.
    if (m_loadState.Take(reader))
        m_vGroups = std::move(vGroups);
}

bool CEmbrasureDatabase::SaveDataToDataBase() const
{
    if (!m_loadState.AllowsSave())
        return false;
    OstrelCommonDatabase::CTableWriter writer(m_sTableName,
        QApplication::tr("CREATE TABLE %1 (SortID integer PRIMARY KEY, Typ_perekr varchar, Typ varchar, "
                         "Material_perepleta varchar, Steklo varchar, D_vozduh1 varchar, D_vozduh2 varchar, "
                         "D_vozduh3 varchar, K_visoty varchar, K_teploperedachi varchar)"));
    const QString sInsertGroup = QApplication::tr("INSERT INTO %1 (Typ_perekr) VALUES(:Typ_perekr)");
    const QString sInsertEmbrasure = QApplication::tr(
        "INSERT INTO %1 (Typ, Material_perepleta, Steklo, D_vozduh1, D_vozduh2, D_vozduh3, K_visoty, "
        "K_teploperedachi) VALUES(:Typ, :Material_perepleta, :Steklo, :D_vozduh1, :D_vozduh2, :D_vozduh3, "
        ":K_visoty, :K_teploperedachi)");
    OstrelCommonDatabase::WriteGroupedRows(
        writer, m_vGroups, &CEmbrasureGroup::GetEmbrasures, sInsertGroup, "Typ_perekr",
        [&sInsertEmbrasure](OstrelCommonDatabase::CTableWriter& rowWriter, const CEmbrasure& embrasure) {
            // The editor builds names of three pieces; a name of another
            // shape cannot be stored in the three columns.
            const QStringList lstPieces = EmbrasureNamePieces(embrasure.GetName());
            if (lstPieces.size() != 3)
                return;
            rowWriter.Insert(sInsertEmbrasure, { { "Typ", lstPieces[0] },
                                                 { "Material_perepleta", lstPieces[1] },
                                                 { "Steklo", lstPieces[2] },
                                                 { "D_vozduh1", StoredText(embrasure.GetDAir1()) },
                                                 { "D_vozduh2", StoredText(embrasure.GetDAir2()) },
                                                 { "D_vozduh3", StoredText(embrasure.GetDAir3()) },
                                                 { "K_visoty", StoredText(embrasure.GetKHeight()) },
                                                 { "K_teploperedachi", StoredText(embrasure.GetHeatTransfer()) } });
        });
    return writer.Finish();
}

void CEmbrasureDatabase::ShowContent()
{
    OstrelCommonDatabase::RunRedactor<CEmbrasureRedactorDialog>(*this, m_vGroups, m_loadState);
}

const TEmbrasureGroups& CEmbrasureDatabase::GetEmbrasuresGroups() const
{
    return m_vGroups;
}

CEmbrasureGroup* CEmbrasureDatabase::FindEmbrasureGroup(const QString& sName)
{
    return OstrelCommonDatabase::FindPointerByName(m_vGroups, sName);
}

const CEmbrasureGroup* CEmbrasureDatabase::FindEmbrasureGroup(const QString& sName) const
{
    return OstrelCommonDatabase::FindPointerByName(m_vGroups, sName);
}

void CEmbrasureDatabase::InsertEmbrasureGroup(const CEmbrasureGroup& group)
{
    m_vGroups.push_back(group);
}

void CEmbrasureDatabase::DeleteEmbrasureGroup(const CEmbrasureGroup& group)
{
    OstrelCommonDatabase::EraseByName(m_vGroups, group.GetName());
}

} // namespace OstrelEmbrasureDatabase
