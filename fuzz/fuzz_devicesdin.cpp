// The DIN device loader fed with arbitrary contents of table "DEVICES_DIN".

#include "LoaderFuzz.h"

#include "DevicesDIN/DeviceDINDatabase.h"

using OstrelDeviceDINDatabase::CDeviceDIN;
using OstrelDeviceDINDatabase::CDeviceDINDatabase;

namespace
{
CDeviceDINDatabase* g_pDatabase = nullptr;

QStringList Snapshot(const CDeviceDINDatabase& database, OstrelFuzz::ESnapshot)
{
    QStringList lstFields;
    for (const CDeviceDIN& device : database.GetDeviceDINs())
        lstFields << device.GetName() << device.GetExpenditureCold() << device.GetExpenditureHot()
                  << device.GetPressure();
    return lstFields;
}

// Device values are kept as text.
void CheckNumbers(const CDeviceDINDatabase&)
{
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    OstrelFuzz::InitApplication();
    g_pDatabase = new CDeviceDINDatabase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    OstrelFuzz::CheckLoader(*g_pDatabase, data, QStringLiteral("DEVICES_DIN"),
        { QStringLiteral("Type"), QStringLiteral("Pressure"), QStringLiteral("ExpenditureCold"),
          QStringLiteral("ExpenditureHot") },
        Snapshot, CheckNumbers);
    return 0;
}
