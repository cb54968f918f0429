#ifndef CONSUMERRECORDS_H
#define CONSUMERRECORDS_H

// Consumer norm records for the tests: a subcategory from a list of values
// and its values back as a list.

#include "Consumers/ConsumerDatabaseTypes.h"

#include <QString>
#include <QStringList>

// The unit and the thirteen norms, in field order.
inline QStringList Values(const OstrelConsumerDatabase::CSubCategory& sub)
{
    return { sub.GetUnit(), sub.GetExpenseGeneral(), sub.GetExpenseHour(), sub.GetExpenseDayGeneral(),
             sub.GetExpenseHotWaterSupplyDay(), sub.GetExpenseHourGeneral(), sub.GetExpenseHotWaterSupplyHour(),
             sub.GetExpenseSecondDeviceGeneral(), sub.GetExpenseHourDeviceGeneral(),
             sub.GetExpenseColdWaterSupplySecondDevice(), sub.GetExpenseColdWaterSupplyHourDevice(),
             sub.GetExpenseHotWaterSupplySecondDevice(), sub.GetExpenseHotWaterSupplyHourDevice(),
             sub.GetExpenseSeparateDevices() };
}

// A subcategory with the first values of the list (unit first).
inline OstrelConsumerDatabase::CSubCategory Sub(const QString& sName, const QStringList& lstValues)
{
    using OstrelConsumerDatabase::CSubCategory;
    CSubCategory sub(sName);
    typedef void (CSubCategory::*TSetter)(const QString&);
    static const TSetter setters[] = {
        &CSubCategory::SetUnit, &CSubCategory::SetExpenseGeneral, &CSubCategory::SetExpenseHour,
        &CSubCategory::SetExpenseDayGeneral, &CSubCategory::SetExpenseHotWaterSupplyDay,
        &CSubCategory::SetExpenseHourGeneral, &CSubCategory::SetExpenseHotWaterSupplyHour,
        &CSubCategory::SetExpenseSecondDeviceGeneral, &CSubCategory::SetExpenseHourDeviceGeneral,
        &CSubCategory::SetExpenseColdWaterSupplySecondDevice, &CSubCategory::SetExpenseColdWaterSupplyHourDevice,
        &CSubCategory::SetExpenseHotWaterSupplySecondDevice, &CSubCategory::SetExpenseHotWaterSupplyHourDevice,
        &CSubCategory::SetExpenseSeparateDevices };
    for (int i = 0; i < lstValues.size(); ++i)
        (sub.*setters[i])(lstValues[i]);
    return sub;
}

// Fourteen distinct texts, so that a value in the wrong field shows.
inline QStringList Numbered(const QString& sPrefix)
{
    QStringList lstValues;
    for (int i = 0; i < 14; ++i)
        lstValues.append(sPrefix + QString::number(i));
    return lstValues;
}

#endif // CONSUMERRECORDS_H
