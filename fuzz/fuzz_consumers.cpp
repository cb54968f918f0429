// The consumer norm loader fed with arbitrary contents of table "CONSUMERS".

#include "LoaderFuzz.h"

#include "Consumers/ConsumerDatabase.h"

using OstrelConsumerDatabase::CConsumer;
using OstrelConsumerDatabase::CConsumerDatabase;
using OstrelConsumerDatabase::CSubCategory;

namespace
{
CConsumerDatabase* g_pDatabase = nullptr;

QStringList Snapshot(const CConsumerDatabase& database, OstrelFuzz::ESnapshot)
{
    QStringList lstFields;
    for (const CConsumer& consumer : database.GetConsumers()) {
        lstFields << QStringLiteral("category ") + consumer.GetName();
        for (const CSubCategory& sub : consumer.GetSubCategories())
            lstFields << sub.GetName() << sub.GetUnit() << sub.GetExpenseGeneral() << sub.GetExpenseHour()
                      << sub.GetExpenseDayGeneral() << sub.GetExpenseHotWaterSupplyDay()
                      << sub.GetExpenseHourGeneral() << sub.GetExpenseHotWaterSupplyHour()
                      << sub.GetExpenseSecondDeviceGeneral() << sub.GetExpenseHourDeviceGeneral()
                      << sub.GetExpenseColdWaterSupplySecondDevice() << sub.GetExpenseColdWaterSupplyHourDevice()
                      << sub.GetExpenseHotWaterSupplySecondDevice() << sub.GetExpenseHotWaterSupplyHourDevice()
                      << sub.GetExpenseSeparateDevices();
    }
    return lstFields;
}

// The norms are kept as text.
void CheckNumbers(const CConsumerDatabase&)
{
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    OstrelFuzz::InitApplication();
    g_pDatabase = new CConsumerDatabase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    OstrelFuzz::CheckLoader(*g_pDatabase, data, QStringLiteral("CONSUMERS"),
        { QStringLiteral("Category"), QStringLiteral("SubCategory"), QStringLiteral("Unit"),
          QStringLiteral("ExpenseGeneral"), QStringLiteral("ExpenseHour"), QStringLiteral("ExpenseDayGeneral"),
          QStringLiteral("ExpenseHotWaterSupplyDay"), QStringLiteral("ExpenseHourGeneral"),
          QStringLiteral("ExpenseHotWaterSupplyHour"), QStringLiteral("ExpenseSecondDeviceGeneral"),
          QStringLiteral("ExpenseHourDeviceGeneral"), QStringLiteral("ExpenseColdWaterSupplySecondDevice"),
          QStringLiteral("ExpenseColdWaterSupplyHourDevice"), QStringLiteral("ExpenseHotWaterSupplySecondDevice"),
          QStringLiteral("ExpenseHotWaterSupplyHourDevice"), QStringLiteral("ExpenseSeparateDevices") },
        Snapshot, CheckNumbers);
    return 0;
}
