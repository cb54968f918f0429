#include "ConsumerDatabaseTypes.h"

#include "Common/RecordTools.h"

#include <QtDebug>

namespace OstrelConsumerDatabase
{

CSubCategory::CSubCategory()
    : m_nSubCategoryID(0)
{
}

CSubCategory::CSubCategory(const QString& sName)
    : m_sName(sName)
    , m_nSubCategoryID(0)
{
}

CSubCategory::~CSubCategory() = default;
CSubCategory::CSubCategory(const CSubCategory& other) = default;
CSubCategory::CSubCategory(CSubCategory&& other) noexcept = default;
CSubCategory& CSubCategory::operator=(const CSubCategory& other) = default;
CSubCategory& CSubCategory::operator=(CSubCategory&& other) noexcept = default;

const QString& CSubCategory::GetName() const { return m_sName; }
void CSubCategory::SetName(const QString& sName) { m_sName = sName; }
const int& CSubCategory::GetSubCategoryID() const { return m_nSubCategoryID; }
void CSubCategory::SetSubCategoryID(const int& nID) { m_nSubCategoryID = nID; }
const QString& CSubCategory::GetUnit() const { return m_sUnit; }
void CSubCategory::SetUnit(const QString& sValue) { m_sUnit = sValue; }
const QString& CSubCategory::GetExpenseGeneral() const { return m_sExpenseGeneral; }
void CSubCategory::SetExpenseGeneral(const QString& sValue) { m_sExpenseGeneral = sValue; }
const QString& CSubCategory::GetExpenseHour() const { return m_sExpenseHour; }
void CSubCategory::SetExpenseHour(const QString& sValue) { m_sExpenseHour = sValue; }
const QString& CSubCategory::GetExpenseDayGeneral() const { return m_sExpenseDayGeneral; }
void CSubCategory::SetExpenseDayGeneral(const QString& sValue) { m_sExpenseDayGeneral = sValue; }
const QString& CSubCategory::GetExpenseHotWaterSupplyDay() const { return m_sExpenseHotWaterSupplyDay; }
void CSubCategory::SetExpenseHotWaterSupplyDay(const QString& sValue) { m_sExpenseHotWaterSupplyDay = sValue; }
const QString& CSubCategory::GetExpenseHourGeneral() const { return m_sExpenseHourGeneral; }
void CSubCategory::SetExpenseHourGeneral(const QString& sValue) { m_sExpenseHourGeneral = sValue; }
const QString& CSubCategory::GetExpenseHotWaterSupplyHour() const { return m_sExpenseHotWaterSupplyHour; }
void CSubCategory::SetExpenseHotWaterSupplyHour(const QString& sValue) { m_sExpenseHotWaterSupplyHour = sValue; }
const QString& CSubCategory::GetExpenseSecondDeviceGeneral() const { return m_sExpenseSecondDeviceGeneral; }
void CSubCategory::SetExpenseSecondDeviceGeneral(const QString& sValue) { m_sExpenseSecondDeviceGeneral = sValue; }
const QString& CSubCategory::GetExpenseHourDeviceGeneral() const { return m_sExpenseHourDeviceGeneral; }
void CSubCategory::SetExpenseHourDeviceGeneral(const QString& sValue) { m_sExpenseHourDeviceGeneral = sValue; }
const QString& CSubCategory::GetExpenseColdWaterSupplySecondDevice() const { return m_sExpenseColdWaterSupplySecondDevice; }
void CSubCategory::SetExpenseColdWaterSupplySecondDevice(const QString& sValue) { m_sExpenseColdWaterSupplySecondDevice = sValue; }
const QString& CSubCategory::GetExpenseColdWaterSupplyHourDevice() const { return m_sExpenseColdWaterSupplyHourDevice; }
void CSubCategory::SetExpenseColdWaterSupplyHourDevice(const QString& sValue) { m_sExpenseColdWaterSupplyHourDevice = sValue; }
const QString& CSubCategory::GetExpenseHotWaterSupplySecondDevice() const { return m_sExpenseHotWaterSupplySecondDevice; }
void CSubCategory::SetExpenseHotWaterSupplySecondDevice(const QString& sValue) { m_sExpenseHotWaterSupplySecondDevice = sValue; }
const QString& CSubCategory::GetExpenseHotWaterSupplyHourDevice() const { return m_sExpenseHotWaterSupplyHourDevice; }
void CSubCategory::SetExpenseHotWaterSupplyHourDevice(const QString& sValue) { m_sExpenseHotWaterSupplyHourDevice = sValue; }
const QString& CSubCategory::GetExpenseSeparateDevices() const { return m_sExpenseSeparateDevices; }
void CSubCategory::SetExpenseSeparateDevices(const QString& sValue) { m_sExpenseSeparateDevices = sValue; }

bool CSubCategory::operator==(const CSubCategory& other) const { return m_sName == other.m_sName; }
bool CSubCategory::operator!=(const CSubCategory& other) const { return m_sName != other.m_sName; }
bool CSubCategory::operator<(const CSubCategory& other) const { return m_sName < other.m_sName; }
bool CSubCategory::operator>(const CSubCategory& other) const { return m_sName > other.m_sName; }

CConsumer::CConsumer()
{
}

CConsumer::CConsumer(const QString& sName)
    : m_sName(sName)
{
}

CConsumer::CConsumer(const QString& sName, const TSubCategories& vSubCategories)
    : m_sName(sName)
    , m_vSubCategories(vSubCategories)
{
}

CConsumer::~CConsumer() = default;
CConsumer::CConsumer(const CConsumer& other) = default;
CConsumer::CConsumer(CConsumer&& other) noexcept = default;
CConsumer& CConsumer::operator=(const CConsumer& other) = default;
CConsumer& CConsumer::operator=(CConsumer&& other) noexcept = default;

const QString& CConsumer::GetName() const { return m_sName; }
void CConsumer::SetName(const QString& sName) { m_sName = sName; }
const TSubCategories& CConsumer::GetSubCategories() const { return m_vSubCategories; }
void CConsumer::SetSubCategories(const TSubCategories& vSubCategories) { m_vSubCategories = vSubCategories; }

CSubCategory* CConsumer::FindSubCategory(const QString& sName)
{
    return OstrelCommonDatabase::FindPointerByName(m_vSubCategories, sName);
}

const CSubCategory* CConsumer::FindSubCategory(const QString& sName) const
{
    return OstrelCommonDatabase::FindPointerByName(m_vSubCategories, sName);
}

void CConsumer::InsertSubCategory(const CSubCategory& subCategory)
{
    m_vSubCategories.push_back(subCategory);
}

void CConsumer::DeleteSubCategory(const CSubCategory& subCategory)
{
    OstrelCommonDatabase::EraseByName(m_vSubCategories, subCategory.GetName());
}

bool CConsumer::operator==(const CConsumer& other) const { return m_sName == other.m_sName; }
bool CConsumer::operator!=(const CConsumer& other) const { return m_sName != other.m_sName; }
bool CConsumer::operator<(const CConsumer& other) const { return m_sName < other.m_sName; }
bool CConsumer::operator>(const CConsumer& other) const { return m_sName > other.m_sName; }

bool AppendLoadedSubCategory(CConsumer& consumer, const CSubCategory& subCategory)
{
    if (consumer.FindSubCategory(subCategory.GetName())) {
        qDebug("ERROR loading ConsumerDatabase %s %d", "Consumers\\ConsumerDatabaseTypes", __LINE__);
        return false;
    }
    consumer.InsertSubCategory(subCategory);
    return true;
}

} // namespace OstrelConsumerDatabase
