// The material loader fed with arbitrary contents of table "MATERIALS".

#include "LoaderFuzz.h"

#include "Materials/MaterialDatabase.h"

using OstrelMaterialDatabase::CMaterial;
using OstrelMaterialDatabase::CMaterialDatabase;
using OstrelMaterialDatabase::CMaterialGroup;

namespace
{
CMaterialDatabase* g_pDatabase = nullptr;

QStringList Snapshot(const CMaterialDatabase& database, OstrelFuzz::ESnapshot)
{
    QStringList lstFields;
    for (const CMaterialGroup& group : database.GetMaterialsGroups()) {
        lstFields << QStringLiteral("group ") + group.GetName();
        for (const CMaterial& material : group.GetMaterials())
            lstFields << material.GetName() << material.GetD() << material.GetL();
    }
    return lstFields;
}

// The values are kept as text.
void CheckNumbers(const CMaterialDatabase&)
{
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    OstrelFuzz::InitApplication();
    g_pDatabase = new CMaterialDatabase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    OstrelFuzz::CheckLoader(*g_pDatabase, data, QStringLiteral("MATERIALS"),
        { QStringLiteral("MaterialGroup"), QStringLiteral("MaterialName"), QStringLiteral("K1"),
          QStringLiteral("K2") },
        Snapshot, CheckNumbers);
    return 0;
}
