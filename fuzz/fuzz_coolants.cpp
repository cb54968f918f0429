// The coolant loader fed with arbitrary contents of table "COOLANTS".

#include "LoaderFuzz.h"

#include "Coolants/CoolantDatabase.h"

#include <cmath>

using OstrelCoolantDatabase::CCoolant;
using OstrelCoolantDatabase::CCoolantDatabase;
using OstrelCoolantDatabase::CCoolantParams;

namespace
{
CCoolantDatabase* g_pDatabase = nullptr;

// A REAL written into a text column keeps 15 digits: after a save both
// sides are compared at that precision.
QStringList Snapshot(const CCoolantDatabase& database, OstrelFuzz::ESnapshot eForm)
{
    const auto number = eForm == OstrelFuzz::eExact ? OstrelFuzz::Exact : OstrelFuzz::Stored;
    QStringList lstFields;
    for (const CCoolant& coolant : database.GetCoolants()) {
        lstFields << QStringLiteral("coolant ") + coolant.GetName();
        for (const CCoolantParams& params : coolant.GetCoolantParams())
            lstFields << QString::number(params.GetTemp()) << number(params.GetC())
                      << number(params.GetRo()) << number(params.GetViscosity());
    }
    return lstFields;
}

void RequireFiniteParams(const char* pszWhere, const CCoolantParams& params)
{
    if (!std::isfinite(params.GetC()) || !std::isfinite(params.GetRo())
        || !std::isfinite(params.GetViscosity())) {
        OstrelFuzz::Fail("every number read or interpolated is finite",
                         QStringLiteral("%1 at %2: C %3, RO %4, VZK %5").arg(QLatin1String(pszWhere))
                             .arg(params.GetTemp()).arg(OstrelFuzz::Exact(params.GetC()),
                                  OstrelFuzz::Exact(params.GetRo()), OstrelFuzz::Exact(params.GetViscosity())));
    }
}

// The stored values, and what interpolation makes of them at, between and
// just outside the stored temperatures.
void CheckNumbers(const CCoolantDatabase& database)
{
    for (const CCoolant& coolant : database.GetCoolants()) {
        const CCoolantParams* pPrevious = nullptr;
        for (const CCoolantParams& params : coolant.GetCoolantParams()) {
            RequireFiniteParams("stored", params);
            RequireFiniteParams("interpolated", coolant.Interpolate(params.GetTemp()));
            if (pPrevious)
                RequireFiniteParams("interpolated", coolant.Interpolate(
                    (double(pPrevious->GetTemp()) + double(params.GetTemp())) / 2));
            pPrevious = &params;
        }
        RequireFiniteParams("interpolated", coolant.Interpolate(coolant.GetMinTemp() - 0.5));
        RequireFiniteParams("interpolated", coolant.Interpolate(coolant.GetMaxTemp() + 0.5));
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    OstrelFuzz::InitApplication();
    g_pDatabase = new CCoolantDatabase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    OstrelFuzz::CheckLoader(*g_pDatabase, data, QStringLiteral("COOLANTS"),
        { QStringLiteral("Name"), QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("RO"),
          QStringLiteral("VZK") },
        Snapshot, CheckNumbers);
    return 0;
}
