#include "MaterialDatabaseTypes.h"

#include "Common/RecordTools.h"

#include <QDebug>
#include <QHash>
#include <QSet>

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
    const QString& sName = material.GetName();
    const int nBlank = sName.lastIndexOf(QLatin1Char(' '));
    if (nBlank < 0)
        return sName;
    // Loading appends the density without the blanks around it.
    if (sName.mid(nBlank + 1) == material.GetD().trimmed())
        return sName.left(nBlank);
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

// Where each group is and which material names it already holds, so that
// a long table is read in one pass.
struct CMaterialRowReader::SIndex
{
    QHash<QString, size_t> mapGroups;        // name -> first group of that name
    QHash<size_t, QSet<QString>> mapNames;   // group -> its material names
};

CMaterialRowReader::CMaterialRowReader(TMaterialGroups& vGroups)
    : m_vGroups(vGroups)
    , m_pIndex(new SIndex)
{
    for (size_t i = m_vGroups.size(); i-- > 0;) {
        m_pIndex->mapGroups.insert(m_vGroups[i].GetName(), i);
        QSet<QString>& names = m_pIndex->mapNames[i];
        for (const CMaterial& material : m_vGroups[i].GetMaterials())
            names.insert(material.GetName());
    }
}

CMaterialRowReader::~CMaterialRowReader()
{
}

void CMaterialRowReader::Add(const SMaterialRow& row)
{
    if (IsGroupRow(row)) {
        // A second row of a known group adds nothing: what follows goes to
        // the group already there.
        m_sCurrentGroup = row.sGroup.trimmed();
        if (!m_pIndex->mapGroups.contains(m_sCurrentGroup)) {
            m_pIndex->mapGroups.insert(m_sCurrentGroup, m_vGroups.size());
            m_vGroups.push_back(CMaterialGroup(m_sCurrentGroup));
        }
        return;
    }

    // Material rows above every group row belong to none.
    const auto itGroup = m_pIndex->mapGroups.constFind(m_sCurrentGroup);
    if (itGroup == m_pIndex->mapGroups.constEnd())
        return;
    const CMaterial material(LoadedMaterialName(row.sName, row.sK1), row.sK1.trimmed(), row.sK2.trimmed());
    QSet<QString>& names = m_pIndex->mapNames[itGroup.value()];
    if (names.contains(material.GetName())) {
        qDebug() << "ERROR loading MaterialDatabase" << "Materials\\MaterialDatabaseTypes" << __LINE__;
        return;
    }
    names.insert(material.GetName());
    m_vGroups[itGroup.value()].InsertMaterial(material);
}

} // namespace OstrelMaterialDatabase
