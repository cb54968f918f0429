// The pipe loader fed with arbitrary contents of table "PIPES".

#include "LoaderFuzz.h"

#include "Pipes/PipeDatabase.h"

using OstrelPipeDatabase::CPipe;
using OstrelPipeDatabase::CPipeDatabase;

namespace
{
CPipeDatabase* g_pDatabase = nullptr;

QStringList Snapshot(const CPipeDatabase& database, OstrelFuzz::ESnapshot)
{
    QStringList lstFields;
    for (const CPipe& pipe : database.GetPipes())
        lstFields << pipe.GetName() << pipe.GetDOutside() << pipe.GetDInside()
                  << pipe.GetRoughness() << pipe.GetLamda();
    return lstFields;
}

// Pipe values are kept as text.
void CheckNumbers(const CPipeDatabase&)
{
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    OstrelFuzz::InitApplication();
    g_pDatabase = new CPipeDatabase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    OstrelFuzz::CheckLoader(*g_pDatabase, data, QStringLiteral("PIPES"),
        { QStringLiteral("PipeType"), QStringLiteral("D_outside"), QStringLiteral("d_inside"),
          QStringLiteral("Roughness"), QStringLiteral("Lamda") },
        Snapshot, CheckNumbers);
    return 0;
}
