#include "EmbrasureDatabaseTypes.h"

#include "Common/RecordTools.h"

#include <QtDebug>

namespace OstrelEmbrasureDatabase
{

CEmbrasure::CEmbrasure()
{
}

CEmbrasure::CEmbrasure(const QString& sName, const QString& sDAir1, const QString& sDAir2,
                       const QString& sDAir3, const QString& sKHeight, const QString& sHeatTransfer)
    : m_sName(sName)
    , m_sDAir1(sDAir1)
    , m_sDAir2(sDAir2)
    , m_sDAir3(sDAir3)
    , m_sKHeight(sKHeight)
    , m_sHeatTransfer(sHeatTransfer)
{
}

CEmbrasure::~CEmbrasure() = default;
CEmbrasure::CEmbrasure(const CEmbrasure& other) = default;
CEmbrasure::CEmbrasure(CEmbrasure&& other) noexcept = default;
CEmbrasure& CEmbrasure::operator=(const CEmbrasure& other) = default;
CEmbrasure& CEmbrasure::operator=(CEmbrasure&& other) noexcept = default;

const QString& CEmbrasure::GetName() const { return m_sName; }
void CEmbrasure::SetName(const QString& sName) { m_sName = sName; }
const QString& CEmbrasure::GetDAir1() const { return m_sDAir1; }
void CEmbrasure::SetDAir1(const QString& sValue) { m_sDAir1 = sValue; }
const QString& CEmbrasure::GetDAir2() const { return m_sDAir2; }
void CEmbrasure::SetDAir2(const QString& sValue) { m_sDAir2 = sValue; }
const QString& CEmbrasure::GetDAir3() const { return m_sDAir3; }
void CEmbrasure::SetDAir3(const QString& sValue) { m_sDAir3 = sValue; }
const QString& CEmbrasure::GetKHeight() const { return m_sKHeight; }
void CEmbrasure::SetKHeight(const QString& sValue) { m_sKHeight = sValue; }
const QString& CEmbrasure::GetHeatTransfer() const { return m_sHeatTransfer; }
void CEmbrasure::SetKHeatTransfer(const QString& sValue) { m_sHeatTransfer = sValue; }

bool CEmbrasure::operator==(const CEmbrasure& other) const { return m_sName == other.m_sName; }
bool CEmbrasure::operator!=(const CEmbrasure& other) const { return m_sName != other.m_sName; }
bool CEmbrasure::operator<(const CEmbrasure& other) const { return m_sName < other.m_sName; }
bool CEmbrasure::operator>(const CEmbrasure& other) const { return m_sName > other.m_sName; }

CEmbrasureGroup::CEmbrasureGroup()
{
}

CEmbrasureGroup::CEmbrasureGroup(const QString& sName)
    : m_sName(sName)
{
}

CEmbrasureGroup::CEmbrasureGroup(const CEmbrasureGroup& other) = default;
CEmbrasureGroup::CEmbrasureGroup(CEmbrasureGroup&& other) noexcept = default;
CEmbrasureGroup& CEmbrasureGroup::operator=(const CEmbrasureGroup& other) = default;
CEmbrasureGroup& CEmbrasureGroup::operator=(CEmbrasureGroup&& other) noexcept = default;
CEmbrasureGroup::~CEmbrasureGroup() = default;

const QString& CEmbrasureGroup::GetName() const { return m_sName; }
void CEmbrasureGroup::SetName(const QString& sName) { m_sName = sName; }
const TEmbrasures& CEmbrasureGroup::GetEmbrasures() const { return m_vEmbrasures; }
void CEmbrasureGroup::SetEmbrasures(const TEmbrasures& vEmbrasures) { m_vEmbrasures = vEmbrasures; }

CEmbrasure* CEmbrasureGroup::FindEmbrasure(const QString& sName)
{
    return OstrelCommonDatabase::FindPointerByName(m_vEmbrasures, sName);
}

const CEmbrasure* CEmbrasureGroup::FindEmbrasure(const QString& sName) const
{
    return OstrelCommonDatabase::FindPointerByName(m_vEmbrasures, sName);
}

void CEmbrasureGroup::InsertEmbrasure(const CEmbrasure& embrasure)
{
    m_vEmbrasures.push_back(embrasure);
}

void CEmbrasureGroup::DeleteEmbrasure(const CEmbrasure& embrasure)
{
    OstrelCommonDatabase::EraseByName(m_vEmbrasures, embrasure.GetName());
}

bool CEmbrasureGroup::operator==(const CEmbrasureGroup& other) const { return m_sName == other.m_sName; }
bool CEmbrasureGroup::operator!=(const CEmbrasureGroup& other) const { return m_sName != other.m_sName; }
bool CEmbrasureGroup::operator<(const CEmbrasureGroup& other) const { return m_sName < other.m_sName; }
bool CEmbrasureGroup::operator>(const CEmbrasureGroup& other) const { return m_sName > other.m_sName; }

QString EmbrasureName(const QString& sType, const QString& sMaterial, const QString& sGlass)
{
    return sType.trimmed() + QStringLiteral(": ") + sMaterial.trimmed() + QStringLiteral(": ") + sGlass.trimmed();
}

QStringList EmbrasureNamePieces(const QString& sName)
{
    return sName.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

bool AppendLoadedEmbrasure(CEmbrasureGroup& group, const CEmbrasure& embrasure)
{
    if (group.FindEmbrasure(embrasure.GetName())) {
        qDebug("ERROR loading EmbrasureDatabase %s %d", "Embrasures\\EmbrasureDatabaseTypes", __LINE__);
        return false;
    }
    group.InsertEmbrasure(embrasure);
    return true;
}

} // namespace OstrelEmbrasureDatabase
