#ifndef CONSUMERDATABASETYPES_H
#define CONSUMERDATABASETYPES_H

#include "Common/OstrelExport.h"

#include <QString>

#include <vector>

namespace OstrelConsumerDatabase
{

// One subcategory of water consumers: its unit and thirteen consumption
// norms. The norms are text, held and stored exactly as typed or read.
class OSTREL_EXPORT CSubCategory
{
public:
    CSubCategory();
    CSubCategory(const QString& sName);
    ~CSubCategory();
    CSubCategory(const CSubCategory& other);
    CSubCategory(CSubCategory&& other) noexcept;
    CSubCategory& operator=(const CSubCategory& other);
    CSubCategory& operator=(CSubCategory&& other) noexcept;

    const QString& GetName() const;
    void SetName(const QString& sName);
    // For the library's users; the library neither sets nor stores it.
    const int& GetSubCategoryID() const;
    void SetSubCategoryID(const int& nID);
    const QString& GetUnit() const;      // unit of measure the norms refer to
    void SetUnit(const QString& sValue);
    const QString& GetExpenseGeneral() const;      // daily, all water
    void SetExpenseGeneral(const QString& sValue);
    const QString& GetExpenseHour() const;      // daily, hot water
    void SetExpenseHour(const QString& sValue);
    const QString& GetExpenseDayGeneral() const;      // day of maximum use, all water
    void SetExpenseDayGeneral(const QString& sValue);
    const QString& GetExpenseHotWaterSupplyDay() const;      // day of maximum use, hot water
    void SetExpenseHotWaterSupplyDay(const QString& sValue);
    const QString& GetExpenseHourGeneral() const;      // hour of maximum use, all water
    void SetExpenseHourGeneral(const QString& sValue);
    const QString& GetExpenseHotWaterSupplyHour() const;      // hour of maximum use, hot water
    void SetExpenseHotWaterSupplyHour(const QString& sValue);
    const QString& GetExpenseSecondDeviceGeneral() const;      // one device per second, all water
    void SetExpenseSecondDeviceGeneral(const QString& sValue);
    const QString& GetExpenseHourDeviceGeneral() const;      // one device per hour, all water
    void SetExpenseHourDeviceGeneral(const QString& sValue);
    const QString& GetExpenseColdWaterSupplySecondDevice() const;      // one device per second, cold water
    void SetExpenseColdWaterSupplySecondDevice(const QString& sValue);
    const QString& GetExpenseColdWaterSupplyHourDevice() const;      // one device per hour, cold water
    void SetExpenseColdWaterSupplyHourDevice(const QString& sValue);
    const QString& GetExpenseHotWaterSupplySecondDevice() const;      // one device per second, hot water
    void SetExpenseHotWaterSupplySecondDevice(const QString& sValue);
    const QString& GetExpenseHotWaterSupplyHourDevice() const;      // one device per hour, hot water
    void SetExpenseHotWaterSupplyHourDevice(const QString& sValue);
    const QString& GetExpenseSeparateDevices() const;      // sewage
    void SetExpenseSeparateDevices(const QString& sValue);

    bool operator==(const CSubCategory& other) const;
    bool operator!=(const CSubCategory& other) const;
    bool operator<(const CSubCategory& other) const;
    bool operator>(const CSubCategory& other) const;

private:
    QString m_sName;
    int m_nSubCategoryID;
    QString m_sUnit;
    QString m_sExpenseGeneral;
    QString m_sExpenseHour;
    QString m_sExpenseDayGeneral;
    QString m_sExpenseHotWaterSupplyDay;
    QString m_sExpenseHourGeneral;
    QString m_sExpenseHotWaterSupplyHour;
    QString m_sExpenseSecondDeviceGeneral;
    QString m_sExpenseHourDeviceGeneral;
    QString m_sExpenseColdWaterSupplySecondDevice;
    QString m_sExpenseColdWaterSupplyHourDevice;
    QString m_sExpenseHotWaterSupplySecondDevice;
    QString m_sExpenseHotWaterSupplyHourDevice;
    QString m_sExpenseSeparateDevices;
};

typedef std::vector<CSubCategory> TSubCategories;

// One category of consumers with its subcategories, in insertion order.
class OSTREL_EXPORT CConsumer
{
public:
    CConsumer();
    CConsumer(const QString& sName);
    CConsumer(const QString& sName, const TSubCategories& vSubCategories);
    ~CConsumer();
    CConsumer(const CConsumer& other);
    CConsumer(CConsumer&& other) noexcept;
    CConsumer& operator=(const CConsumer& other);
    CConsumer& operator=(CConsumer&& other) noexcept;

    const QString& GetName() const;
    void SetName(const QString& sName);

    const TSubCategories& GetSubCategories() const;
    // Replaces the whole list with a copy.
    void SetSubCategories(const TSubCategories& vSubCategories);
    // The first subcategory of exactly that name, or null.
    CSubCategory* FindSubCategory(const QString& sName);
    const CSubCategory* FindSubCategory(const QString& sName) const;
    // Appends a copy; names are not checked.
    void InsertSubCategory(const CSubCategory& subCategory);
    // Removes the first subcategory of the same name, if any.
    void DeleteSubCategory(const CSubCategory& subCategory);

    bool operator==(const CConsumer& other) const;
    bool operator!=(const CConsumer& other) const;
    bool operator<(const CConsumer& other) const;
    bool operator>(const CConsumer& other) const;

private:
    QString m_sName;
    TSubCategories m_vSubCategories;
};

typedef std::vector<CConsumer> TConsumers;

// Appends a subcategory read from the table to its category, unless the
// category has one of that name already: then the row is dropped with a
// line on the debug output. True when it was appended.
bool AppendLoadedSubCategory(CConsumer& consumer, const CSubCategory& subCategory);

} // namespace OstrelConsumerDatabase

#endif // CONSUMERDATABASETYPES_H
