// The opening loader fed with arbitrary contents of table "EMBRASURES".

#include "LoaderFuzz.h"

#include "Embrasures/EmbrasureDatabase.h"

using OstrelEmbrasureDatabase::CEmbrasure;
using OstrelEmbrasureDatabase::CEmbrasureDatabase;
using OstrelEmbrasureDatabase::CEmbrasureGroup;

namespace
{
CEmbrasureDatabase* g_pDatabase = nullptr;

// A save cuts an opening's name at its colons and, by design, leaves the
// opening out unless exactly three non-empty pieces remain (an empty type,
// material or glazing, or a colon inside one). The pieces are stored
// unchanged and the name is built from them again on reading, so a colon
// inside a piece can change the name, and two openings can then meet under
// one name (the later one is dropped on reading). The eSaved form follows
// that.
QStringList Snapshot(const CEmbrasureDatabase& database, OstrelFuzz::ESnapshot eForm)
{
    QStringList lstFields;
    for (const CEmbrasureGroup& group : database.GetEmbrasuresGroups()) {
        lstFields << QStringLiteral("group ") + group.GetName();
        QStringList lstNames;
        for (const CEmbrasure& embrasure : group.GetEmbrasures()) {
            QString sName = embrasure.GetName();
            if (eForm == OstrelFuzz::eSaved) {
                const QStringList lstPieces = OstrelEmbrasureDatabase::EmbrasureNamePieces(sName);
                if (lstPieces.size() != 3)
                    continue;
                sName = OstrelEmbrasureDatabase::EmbrasureName(lstPieces[0], lstPieces[1], lstPieces[2]);
                if (lstNames.contains(sName))
                    continue;
                lstNames << sName;
            }
            lstFields << sName << embrasure.GetDAir1() << embrasure.GetDAir2() << embrasure.GetDAir3()
                      << embrasure.GetKHeight() << embrasure.GetHeatTransfer();
        }
    }
    return lstFields;
}

// The values are kept as text.
void CheckNumbers(const CEmbrasureDatabase&)
{
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    OstrelFuzz::InitApplication();
    g_pDatabase = new CEmbrasureDatabase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    OstrelFuzz::CheckLoader(*g_pDatabase, data, QStringLiteral("EMBRASURES"),
        { QStringLiteral("Typ_perekr"), QStringLiteral("Typ"), QStringLiteral("Material_perepleta"),
          QStringLiteral("Steklo"), QStringLiteral("D_vozduh1"), QStringLiteral("D_vozduh2"),
          QStringLiteral("D_vozduh3"), QStringLiteral("K_visoty"), QStringLiteral("K_teploperedachi") },
        Snapshot, CheckNumbers);
    return 0;
}
