#include "KmsDatabaseTypes.h"

#include "Common/RecordTools.h"

namespace OstrelKmsDatabase
{

using OstrelCommonDatabase::EraseByName;
using OstrelCommonDatabase::FindPointerByName;

// --- CDup ---

CDup::CDup()
    : m_dKMS(0.0)
{
}

CDup::CDup(const QString& sName, const double& dKMS, const QByteArray& image, const QString& sComment)
    : m_sName(sName)
    , m_dKMS(dKMS)
    , m_image(image)
    , m_sComment(sComment)
{
}

CDup::CDup(const CDup& other) = default;
CDup::CDup(CDup&& other) noexcept = default;
CDup& CDup::operator=(const CDup& other) = default;
CDup& CDup::operator=(CDup&& other) noexcept = default;
CDup::~CDup() = default;

bool CDup::operator==(const CDup& other) const { return m_sName == other.m_sName; }
bool CDup::operator!=(const CDup& other) const { return m_sName != other.m_sName; }
bool CDup::operator<(const CDup& other) const { return m_sName < other.m_sName; }
bool CDup::operator>(const CDup& other) const { return m_sName > other.m_sName; }

const QString& CDup::GetName() const { return m_sName; }
void CDup::SetName(const QString& sName) { m_sName = sName; }
const double& CDup::GetKMS() const { return m_dKMS; }
void CDup::SetKMS(const double& dKMS) { m_dKMS = dKMS; }
const QByteArray& CDup::GetImage() const { return m_image; }
void CDup::SetImage(const QByteArray& image) { m_image = image; }
const QString& CDup::GetComment() const { return m_sComment; }
void CDup::SetComment(const QString& sComment) { m_sComment = sComment; }

// --- CDevicesHeatingSubName ---

CDevicesHeatingSubName::CDevicesHeatingSubName()
{
}

CDevicesHeatingSubName::CDevicesHeatingSubName(const QString& sName, const QByteArray& image)
    : m_sName(sName)
    , m_image(image)
{
}

CDevicesHeatingSubName::CDevicesHeatingSubName(const QString& sName, const TDups& vDups, const QByteArray& image)
    : m_sName(sName)
    , m_image(image)
    , m_vDups(vDups)
{
}

CDevicesHeatingSubName::CDevicesHeatingSubName(const CDevicesHeatingSubName& other) = default;
CDevicesHeatingSubName::CDevicesHeatingSubName(CDevicesHeatingSubName&& other) noexcept = default;
CDevicesHeatingSubName& CDevicesHeatingSubName::operator=(const CDevicesHeatingSubName& other) = default;
CDevicesHeatingSubName& CDevicesHeatingSubName::operator=(CDevicesHeatingSubName&& other) noexcept = default;
CDevicesHeatingSubName::~CDevicesHeatingSubName() = default;

bool CDevicesHeatingSubName::operator==(const CDevicesHeatingSubName& other) const { return m_sName == other.m_sName; }
bool CDevicesHeatingSubName::operator!=(const CDevicesHeatingSubName& other) const { return m_sName != other.m_sName; }
bool CDevicesHeatingSubName::operator<(const CDevicesHeatingSubName& other) const { return m_sName < other.m_sName; }
bool CDevicesHeatingSubName::operator>(const CDevicesHeatingSubName& other) const { return m_sName > other.m_sName; }

const QString& CDevicesHeatingSubName::GetName() const { return m_sName; }
void CDevicesHeatingSubName::SetName(const QString& sName) { m_sName = sName; }
const QByteArray& CDevicesHeatingSubName::GetImage() const { return m_image; }
void CDevicesHeatingSubName::SetImage(const QByteArray& image) { m_image = image; }
const TDups& CDevicesHeatingSubName::GetDupContainer() const { return m_vDups; }

CDup* CDevicesHeatingSubName::FindDup(const CDup& dup)
{
    return FindPointerByName(m_vDups, dup.GetName());
}

const CDup* CDevicesHeatingSubName::FindDup(const CDup& dup) const
{
    return FindPointerByName(m_vDups, dup.GetName());
}

void CDevicesHeatingSubName::InsertDup(const CDup& dup)
{
    m_vDups.push_back(dup);
}

void CDevicesHeatingSubName::DeleteDup(const CDup& dup)
{
    EraseByName(m_vDups, dup.GetName());
}

void CDevicesHeatingSubName::EraseDups()
{
    m_vDups.clear();
}

// --- CDevicesHeating ---

CDevicesHeating::CDevicesHeating()
{
}

CDevicesHeating::CDevicesHeating(const QString& sName)
    : m_sName(sName)
{
}

CDevicesHeating::CDevicesHeating(const QString& sName, const TDevicesHeatingSubNames& vSubNames)
    : m_sName(sName)
    , m_vSubNames(vSubNames)
{
}

CDevicesHeating::CDevicesHeating(const CDevicesHeating& other) = default;
CDevicesHeating::CDevicesHeating(CDevicesHeating&& other) noexcept = default;
CDevicesHeating& CDevicesHeating::operator=(const CDevicesHeating& other) = default;
CDevicesHeating& CDevicesHeating::operator=(CDevicesHeating&& other) noexcept = default;
CDevicesHeating::~CDevicesHeating() = default;

bool CDevicesHeating::operator==(const CDevicesHeating& other) const { return m_sName == other.m_sName; }
bool CDevicesHeating::operator!=(const CDevicesHeating& other) const { return m_sName != other.m_sName; }
bool CDevicesHeating::operator<(const CDevicesHeating& other) const { return m_sName < other.m_sName; }
bool CDevicesHeating::operator>(const CDevicesHeating& other) const { return m_sName > other.m_sName; }

const QString& CDevicesHeating::GetName() const { return m_sName; }
void CDevicesHeating::SetName(const QString& sName) { m_sName = sName; }
const TDevicesHeatingSubNames& CDevicesHeating::GetDevicesHeatingSubNameContainer() const
{
    return m_vSubNames;
}

CDevicesHeatingSubName* CDevicesHeating::FindDevicesHeatingSubName(const CDevicesHeatingSubName& subName)
{
    return FindPointerByName(m_vSubNames, subName.GetName());
}

const CDevicesHeatingSubName* CDevicesHeating::FindDevicesHeatingSubName(const CDevicesHeatingSubName& subName) const
{
    return FindPointerByName(m_vSubNames, subName.GetName());
}

void CDevicesHeating::InsertDevicesHeatingSubName(const CDevicesHeatingSubName& subName)
{
    m_vSubNames.push_back(subName);
}

void CDevicesHeating::DeleteDevicesHeatingSubName(const CDevicesHeatingSubName& subName)
{
    EraseByName(m_vSubNames, subName.GetName());
}

// --- CDevices ---

CDevices::CDevices()
{
}

CDevices::CDevices(const QString& sName)
    : m_sName(sName)
{
}

CDevices::CDevices(const QString& sName, const TDevicesHeatings& vDevicesHeating)
    : m_sName(sName)
    , m_vDevicesHeating(vDevicesHeating)
{
}

CDevices::CDevices(const CDevices& other) = default;
CDevices::CDevices(CDevices&& other) noexcept = default;
CDevices& CDevices::operator=(const CDevices& other) = default;
CDevices& CDevices::operator=(CDevices&& other) noexcept = default;
CDevices::~CDevices() = default;

bool CDevices::operator==(const CDevices& other) const { return m_sName == other.m_sName; }
bool CDevices::operator!=(const CDevices& other) const { return m_sName != other.m_sName; }
bool CDevices::operator<(const CDevices& other) const { return m_sName < other.m_sName; }
bool CDevices::operator>(const CDevices& other) const { return m_sName > other.m_sName; }

const QString& CDevices::GetName() const { return m_sName; }
void CDevices::SetName(const QString& sName) { m_sName = sName; }
const TDevicesHeatings& CDevices::GetDevicesHeatingContainer() const
{
    return m_vDevicesHeating;
}

CDevicesHeating* CDevices::FindDevicesHeating(const QString& sName)
{
    return FindPointerByName(m_vDevicesHeating, sName);
}

const CDevicesHeating* CDevices::FindDevicesHeating(const QString& sName) const
{
    return FindPointerByName(m_vDevicesHeating, sName);
}

void CDevices::InsertDevicesHeating(const CDevicesHeating& devicesHeating)
{
    m_vDevicesHeating.push_back(devicesHeating);
}

void CDevices::DeleteDevicesHeating(const CDevicesHeating& devicesHeating)
{
    EraseByName(m_vDevicesHeating, devicesHeating.GetName());
}

} // namespace OstrelKmsDatabase
