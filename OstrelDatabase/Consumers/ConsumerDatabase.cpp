#include "ConsumerDatabase.h"

#include "Common/GroupedTable.h"
#include "Common/RecordTools.h"
#include "Common/RunRedactor.h"
#include "Common/TableStorage.h"
#include "ConsumerRedactorDialog.h"

#include <QApplication>

namespace OstrelConsumerDatabase
{

namespace
{
// The table's columns after Category and SubCategory, in the order of the
// subcategory's fields and of the editor's table columns.
enum EColumn
{
    eCategory,
    eSubCategory,
    eUnit,
    eExpenseGeneral,
    eExpenseHour,
    eExpenseDayGeneral,
    eExpenseHotWaterSupplyDay,
    eExpenseHourGeneral,
    eExpenseHotWaterSupplyHour,
    eExpenseSecondDeviceGeneral,
    eExpenseHourDeviceGeneral,
    eExpenseColdWaterSupplySecondDevice,
    eExpenseColdWaterSupplyHourDevice,
    eExpenseHotWaterSupplySecondDevice,
    eExpenseHotWaterSupplyHourDevice,
    eExpenseSeparateDevices
};
using OstrelCommonDatabase::StoredText;
} // namespace

CConsumerDatabase::CConsumerDatabase()
    : m_sTableName(QApplication::tr("CONSUMERS"))
    , m_sName(QApplication::tr("Потребители"))
{
}

CConsumerDatabase::~CConsumerDatabase()
{
}

int CConsumerDatabase::GetType() const
{
    return OstrelInterfaces::eConsumerDatabase;
}

const QString& CConsumerDatabase::GetName() const
{
    return m_sName;
}

void CConsumerDatabase::LoadData()
{
    OstrelCommonDatabase::CTableReader reader(m_sTableName,
        { QStringLiteral("Category"), QStringLiteral("SubCategory"), QStringLiteral("Unit"),
          QStringLiteral("ExpenseGeneral"), QStringLiteral("ExpenseHour"),
          QStringLiteral("ExpenseDayGeneral"), QStringLiteral("ExpenseHotWaterSupplyDay"),
          QStringLiteral("ExpenseHourGeneral"), QStringLiteral("ExpenseHotWaterSupplyHour"),
          QStringLiteral("ExpenseSecondDeviceGeneral"), QStringLiteral("ExpenseHourDeviceGeneral"),
          QStringLiteral("ExpenseColdWaterSupplySecondDevice"),
          QStringLiteral("ExpenseColdWaterSupplyHourDevice"),
          QStringLiteral("ExpenseHotWaterSupplySecondDevice"),
          QStringLiteral("ExpenseHotWaterSupplyHourDevice"), QStringLiteral("ExpenseSeparateDevices") });
    TConsumers vConsumers;
    {
        OstrelCommonDatabase::CGroupedRows<CConsumer, CSubCategory> rows(
            vConsumers, &CConsumer::GetSubCategories, &CConsumer::InsertSubCategory, "ConsumerDatabase",
            "Consumers\\ConsumerDatabaseTypes");
        while (reader.Next()) {
            const QString sCategory = reader.Text(eCategory);
            if (!sCategory.isEmpty()) {
                rows.AddGroupRow(sCategory);
                continue;
            }
            CSubCategory subCategory(reader.Text(eSubCategory));
            subCategory.SetUnit(reader.Text(eUnit));
            subCategory.SetExpenseGeneral(reader.Text(eExpenseGeneral));
            subCategory.SetExpenseHour(reader.Text(eExpenseHour));
            subCategory.SetExpenseDayGeneral(reader.Text(eExpenseDayGeneral));
            subCategory.SetExpenseHotWaterSupplyDay(reader.Text(eExpenseHotWaterSupplyDay));
            subCategory.SetExpenseHourGeneral(reader.Text(eExpenseHourGeneral));
            subCategory.SetExpenseHotWaterSupplyHour(reader.Text(eExpenseHotWaterSupplyHour));
            subCategory.SetExpenseSecondDeviceGeneral(reader.Text(eExpenseSecondDeviceGeneral));
            subCategory.SetExpenseHourDeviceGeneral(reader.Text(eExpenseHourDeviceGeneral));
            subCategory.SetExpenseColdWaterSupplySecondDevice(reader.Text(eExpenseColdWaterSupplySecondDevice));
            subCategory.SetExpenseColdWaterSupplyHourDevice(reader.Text(eExpenseColdWaterSupplyHourDevice));
            subCategory.SetExpenseHotWaterSupplySecondDevice(reader.Text(eExpenseHotWaterSupplySecondDevice));
            subCategory.SetExpenseHotWaterSupplyHourDevice(reader.Text(eExpenseHotWaterSupplyHourDevice));
            subCategory.SetExpenseSeparateDevices(reader.Text(eExpenseSeparateDevices));
            rows.AddItemRow(subCategory);
        }
    }
    // Only a complete read replaces the records.
    if (m_loadState.Take(reader))
        m_vConsumers = std::move(vConsumers);
}

bool CConsumerDatabase::SaveDataToDataBase() const
{
    if (!m_loadState.AllowsSave())
        return false;
    OstrelCommonDatabase::CTableWriter writer(m_sTableName,
        QApplication::tr("CREATE TABLE %1 (SortID integer PRIMARY KEY, Category varchar, SubCategory varchar, "
                         "Unit varchar, ExpenseGeneral varchar, ExpenseHour varchar, ExpenseDayGeneral varchar, "
                         "ExpenseHotWaterSupplyDay varchar, ExpenseHourGeneral varchar, "
                         "ExpenseHotWaterSupplyHour varchar, ExpenseSecondDeviceGeneral varchar, "
                         "ExpenseHourDeviceGeneral varchar, ExpenseColdWaterSupplySecondDevice varchar, "
                         "ExpenseColdWaterSupplyHourDevice varchar, ExpenseHotWaterSupplySecondDevice varchar, "
                         "ExpenseHotWaterSupplyHourDevice varchar, ExpenseSeparateDevices varchar)"),
        QApplication::tr("DELETE FROM %1"));
    const QString sInsertCategory = QApplication::tr("INSERT INTO %1 (Category) VALUES(:Category)");
    const QString sInsertSubCategory = QApplication::tr(
        "INSERT INTO %1 (SubCategory, Unit, ExpenseGeneral, ExpenseHour, ExpenseDayGeneral, "
        "ExpenseHotWaterSupplyDay, ExpenseHourGeneral, ExpenseHotWaterSupplyHour, ExpenseSecondDeviceGeneral, "
        "ExpenseHourDeviceGeneral, ExpenseColdWaterSupplySecondDevice, ExpenseColdWaterSupplyHourDevice, "
        "ExpenseHotWaterSupplySecondDevice, ExpenseHotWaterSupplyHourDevice, ExpenseSeparateDevices) "
        "VALUES (:SubCategory, :Unit, :ExpenseGeneral, :ExpenseHour, :ExpenseDayGeneral, "
        ":ExpenseHotWaterSupplyDay, :ExpenseHourGeneral, :ExpenseHotWaterSupplyHour, "
        ":ExpenseSecondDeviceGeneral, :ExpenseHourDeviceGeneral, :ExpenseColdWaterSupplySecondDevice, "
        ":ExpenseColdWaterSupplyHourDevice, :ExpenseHotWaterSupplySecondDevice, "
        ":ExpenseHotWaterSupplyHourDevice, :ExpenseSeparateDevices)");
    OstrelCommonDatabase::WriteGroupedRows(
        writer, m_vConsumers, &CConsumer::GetSubCategories, sInsertCategory, "Category",
        [&sInsertSubCategory](OstrelCommonDatabase::CTableWriter& rowWriter, const CSubCategory& sub) {
            rowWriter.Insert(sInsertSubCategory,
                             { { "SubCategory", StoredText(sub.GetName()) },
                               { "Unit", StoredText(sub.GetUnit()) },
                               { "ExpenseGeneral", StoredText(sub.GetExpenseGeneral()) },
                               { "ExpenseHour", StoredText(sub.GetExpenseHour()) },
                               { "ExpenseDayGeneral", StoredText(sub.GetExpenseDayGeneral()) },
                               { "ExpenseHotWaterSupplyDay", StoredText(sub.GetExpenseHotWaterSupplyDay()) },
                               { "ExpenseHourGeneral", StoredText(sub.GetExpenseHourGeneral()) },
                               { "ExpenseHotWaterSupplyHour", StoredText(sub.GetExpenseHotWaterSupplyHour()) },
                               { "ExpenseSecondDeviceGeneral", StoredText(sub.GetExpenseSecondDeviceGeneral()) },
                               { "ExpenseHourDeviceGeneral", StoredText(sub.GetExpenseHourDeviceGeneral()) },
                               { "ExpenseColdWaterSupplySecondDevice", StoredText(sub.GetExpenseColdWaterSupplySecondDevice()) },
                               { "ExpenseColdWaterSupplyHourDevice", StoredText(sub.GetExpenseColdWaterSupplyHourDevice()) },
                               { "ExpenseHotWaterSupplySecondDevice", StoredText(sub.GetExpenseHotWaterSupplySecondDevice()) },
                               { "ExpenseHotWaterSupplyHourDevice", StoredText(sub.GetExpenseHotWaterSupplyHourDevice()) },
                               { "ExpenseSeparateDevices", StoredText(sub.GetExpenseSeparateDevices()) } });
        });
    return writer.Finish();
}

void CConsumerDatabase::ShowContent()
{
    OstrelCommonDatabase::RunRedactor<CConsumerRedactorDialog>(*this, m_vConsumers, m_loadState);
}

const TConsumers& CConsumerDatabase::GetConsumers() const
{
    return m_vConsumers;
}

CConsumer* CConsumerDatabase::FindConsumer(const QString& sName)
{
    return OstrelCommonDatabase::FindPointerByName(m_vConsumers, sName);
}

const CConsumer* CConsumerDatabase::FindConsumer(const QString& sName) const
{
    return OstrelCommonDatabase::FindPointerByName(m_vConsumers, sName);
}

void CConsumerDatabase::InsertConsumer(const CConsumer& consumer)
{
    m_vConsumers.push_back(consumer);
}

void CConsumerDatabase::DeleteConsumer(const CConsumer& consumer)
{
    OstrelCommonDatabase::EraseByName(m_vConsumers, consumer.GetName());
}

} // namespace OstrelConsumerDatabase
