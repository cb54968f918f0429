#include "ConsumerDatabase.h"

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
// Empty texts are written as empty texts, not as NULL, which marks the
// columns of the other row kind.
QVariant Text(const QString& sText)
{
    return sText.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(sText);
}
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
    QString sCurrent;
    while (reader.Next()) {
        const QString sCategory = reader.Text(eCategory);
        if (!sCategory.isEmpty()) {
            // A category row; a repeated one continues the category it names.
            sCurrent = sCategory.trimmed();
            if (!OstrelCommonDatabase::FindPointerByName(vConsumers, sCurrent))
                vConsumers.push_back(CConsumer(sCurrent));
            continue;
        }
        CConsumer* pConsumer = OstrelCommonDatabase::FindPointerByName(vConsumers, sCurrent);
        if (!pConsumer)
            continue;   // a subcategory before any category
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
        AppendLoadedSubCategory(*pConsumer, subCategory);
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
    for (const CConsumer& consumer : m_vConsumers) {
        // An empty Category would make the row read as a subcategory row:
        // the category would vanish and its subcategories join the one
        // above. A single blank reads back as the empty name.
        const QString sCategory = consumer.GetName().isEmpty() ? QStringLiteral(" ") : consumer.GetName();
        writer.Insert(sInsertCategory, { { "Category", sCategory } });
        for (const CSubCategory& sub : consumer.GetSubCategories()) {
            writer.Insert(sInsertSubCategory,
                          { { "SubCategory", Text(sub.GetName()) },
                            { "Unit", Text(sub.GetUnit()) },
                            { "ExpenseGeneral", Text(sub.GetExpenseGeneral()) },
                            { "ExpenseHour", Text(sub.GetExpenseHour()) },
                            { "ExpenseDayGeneral", Text(sub.GetExpenseDayGeneral()) },
                            { "ExpenseHotWaterSupplyDay", Text(sub.GetExpenseHotWaterSupplyDay()) },
                            { "ExpenseHourGeneral", Text(sub.GetExpenseHourGeneral()) },
                            { "ExpenseHotWaterSupplyHour", Text(sub.GetExpenseHotWaterSupplyHour()) },
                            { "ExpenseSecondDeviceGeneral", Text(sub.GetExpenseSecondDeviceGeneral()) },
                            { "ExpenseHourDeviceGeneral", Text(sub.GetExpenseHourDeviceGeneral()) },
                            { "ExpenseColdWaterSupplySecondDevice", Text(sub.GetExpenseColdWaterSupplySecondDevice()) },
                            { "ExpenseColdWaterSupplyHourDevice", Text(sub.GetExpenseColdWaterSupplyHourDevice()) },
                            { "ExpenseHotWaterSupplySecondDevice", Text(sub.GetExpenseHotWaterSupplySecondDevice()) },
                            { "ExpenseHotWaterSupplyHourDevice", Text(sub.GetExpenseHotWaterSupplyHourDevice()) },
                            { "ExpenseSeparateDevices", Text(sub.GetExpenseSeparateDevices()) } });
        }
    }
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
