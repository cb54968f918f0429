#include "MaterialDatabaseTypes.h"

#include "Common/GroupedTable.h"
#include "Common/RecordTools.h"


namespace OstrelMaterialDatabase
{

CMaterial::CMaterial()
{
}

CMaterial::CMaterial(const QString& sName, const QString& sD, const QString& sL)
    : m_sName(sName)
    , m_sD(sD)
    , m_sL(sL)
{
}

CMaterial::CMaterial(const CMaterial& other) = default;
CMaterial::CMaterial(CMaterial&& other) noexcept = default;
CMaterial& CMaterial::operator=(const CMaterial& other) = default;
CMaterial& CMaterial::operator=(CMaterial&& other) noexcept = default;

CMaterial::~CMaterial()
{
}

const QString& CMaterial::GetName() const
{
    return m_sName;
}

const QString& CMaterial::GetD() const
{
    return m_sD;
}

const QString& CMaterial::GetL() const
{
    return m_sL;
}

void CMaterial::SetName(const QString& sName)
{
    m_sName = sName;
}

void CMaterial::SetD(const QString& sD)
{
    m_sD = sD;
}

void CMaterial::SetL(const QString& sL)
{
    m_sL = sL;
}

bool CMaterial::operator==(const CMaterial& other) const
{
    return m_sName == other.m_sName;
}

bool CMaterial::operator!=(const CMaterial& other) const
{
    return m_sName != other.m_sName;
}

bool CMaterial::operator<(const CMaterial& other) const
{
    return m_sName < other.m_sName;
}

bool CMaterial::operator>(const CMaterial& other) const
{
    return m_sName > other.m_sName;
}

CMaterialGroup::CMaterialGroup()
{
}

CMaterialGroup::CMaterialGroup(const QString& sName)
    : m_sName(sName)
{
}

CMaterialGroup::CMaterialGroup(const CMaterialGroup& other) = default;
CMaterialGroup::CMaterialGroup(CMaterialGroup&& other) noexcept = default;
CMaterialGroup& CMaterialGroup::operator=(const CMaterialGroup& other) = default;
CMaterialGroup& CMaterialGroup::operator=(CMaterialGroup&& other) noexcept = default;

CMaterialGroup::~CMaterialGroup()
{
}

const QString& CMaterialGroup::GetName() const
{
    return m_sName;
}

void CMaterialGroup::SetName(const QString& sName)
{
    m_sName = sName;
}

const TMaterials& CMaterialGroup::GetMaterials() const
{
    return m_vMaterials;
}

void CMaterialGroup::SetMaterialGroups(const TMaterials& vMaterials)
{
    m_vMaterials = vMaterials;
}

CMaterial* CMaterialGroup::FindMaterial(const QString& sName)
{
    return OstrelCommonDatabase::FindPointerByName(m_vMaterials, sName);
}

const CMaterial* CMaterialGroup::FindMaterial(const QString& sName) const
{
    return OstrelCommonDatabase::FindPointerByName(m_vMaterials, sName);
}

void CMaterialGroup::InsertMaterial(const CMaterial& material)
{
    m_vMaterials.push_back(material);
}

void CMaterialGroup::DeleteMaterial(const CMaterial& material)
{
    OstrelCommonDatabase::EraseByName(m_vMaterials, material.GetName());
}

bool CMaterialGroup::operator==(const CMaterialGroup& other) const
{
    return m_sName == other.m_sName;
}

bool CMaterialGroup::operator!=(const CMaterialGroup& other) const
{
    return m_sName != other.m_sName;
}

bool CMaterialGroup::operator<(const CMaterialGroup& other) const
{
    return m_sName < other.m_sName;
}

bool CMaterialGroup::operator>(const CMaterialGroup& other) const
{
    return m_sName > other.m_sName;
}

bool IsGroupRow(const SMaterialRow& row)
{
    return !row.sGroup.isEmpty() && row.sName.isEmpty() && row.sK1.isEmpty() && row.sK2.isEmpty();
}

QString LoadedMaterialName(const QString& sStoredName, const QString& sDensity)
{
    const QString sD = sDensity.trimmed();
    QString sName = sStoredName.trimmed();
    if (!sD.isEmpty())
        sName += QLatin1Char(' ') + sD;
    return sName.trimmed();
}

QString StoredMaterialName(const CMaterial& material)
{
    // Loading appends the density without the blanks around it, whatever
    // it holds ("1 800" and "1600 - 1800" too); a material stored without a
    // name gets the density alone.
    const QString& sName = material.GetName();
    const QString sD = material.GetD().trimmed();
    if (sD.isEmpty())
        return sName;
    if (sName == sD)
        return QString(QLatin1String(""));
    const QString sEnding = QLatin1Char(' ') + sD;
    if (sName.endsWith(sEnding))
        return sName.left(sName.size() - sEnding.size());
    return sName;
}

QString NameForDensity(const QString& sName, const QString& sOldD, const QString& sNewD)
{
    const QString sOld = sOldD.trimmed();
    if (sOld.isEmpty())
        return sName;
    const QString sEnding = QLatin1Char(' ') + sOld;
    if (!sName.endsWith(sEnding))
        return sName;
    const QString sBase = sName.left(sName.size() - sEnding.size());
    const QString sNew = sNewD.trimmed();
    return sNew.isEmpty() ? sBase : sBase + QLatin1Char(' ') + sNew;
}

struct CMaterialRowReader::SRows
{
    explicit SRows(TMaterialGroups& vGroups)
        : rows(vGroups, &CMaterialGroup::GetMaterials, &CMaterialGroup::InsertMaterial, "MaterialDatabase",
               "Materials\\MaterialDatabaseTypes")
    {
    }

    OstrelCommonDatabase::CGroupedRows<CMaterialGroup, CMaterial> rows;
};

CMaterialRowReader::CMaterialRowReader(TMaterialGroups& vGroups)
    : m_pRows(new SRows(vGroups))
{
}

CMaterialRowReader::~CMaterialRowReader()
{
}

void CMaterialRowReader::Add(const SMaterialRow& row)
{
    if (IsGroupRow(row))
        m_pRows->rows.AddGroupRow(row.sGroup);
    else
        m_pRows->rows.AddItemRow(
            CMaterial(LoadedMaterialName(row.sName, row.sK1), row.sK1.trimmed(), row.sK2.trimmed()));
}

} // namespace OstrelMaterialDatabase
