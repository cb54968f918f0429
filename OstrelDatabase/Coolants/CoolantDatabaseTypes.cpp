#include "CoolantDatabaseTypes.h"

#include <QDebug>

#include <climits>
#include <cmath>

namespace OstrelCoolantDatabase
{

namespace
{
const int g_nNoMinTemp = 0;
const int g_nNoMaxTemp = 1;

CCoolantParams AtTemp(int nTemp)
{
    return CCoolantParams(nTemp, 0.0, 0.0, 0.0);
}

// One property between two stored points, in the form of PointOrdinate.
// With very large values that form overflows (to infinity or NaN) although
// the result lies between two finite values; then the weighted mean of the
// two is taken, and 0 should even that not be finite.
double Between(double dT1, double dY1, double dT2, double dY2, double dTemp)
{
    const double dValue = PointOrdinate(dT1, dY1, dT2, dY2, dTemp);
    if (std::isfinite(dValue))
        return dValue;
    const double dShare = (dTemp - dT1) / (dT2 - dT1);
    const double dMean = dY1 * (1.0 - dShare) + dY2 * dShare;
    return std::isfinite(dMean) ? dMean : 0.0;
}
} // namespace

CCoolantParams::CCoolantParams()
    : m_nTemp(0)
    , m_dC(0.0)
    , m_dRo(0.0)
    , m_dViscosity(0.0)
{
}

CCoolantParams::CCoolantParams(const int& nTemp, const double& dC, const double& dRo,
                               const double& dViscosity)
    : m_nTemp(nTemp)
    , m_dC(dC)
    , m_dRo(dRo)
    , m_dViscosity(dViscosity)
{
}

CCoolantParams::CCoolantParams(const CCoolantParams& other) = default;
CCoolantParams::CCoolantParams(CCoolantParams&& other) noexcept = default;
CCoolantParams& CCoolantParams::operator=(const CCoolantParams& other) = default;
CCoolantParams& CCoolantParams::operator=(CCoolantParams&& other) noexcept = default;
CCoolantParams::~CCoolantParams() = default;

const int& CCoolantParams::GetTemp() const { return m_nTemp; }
const double& CCoolantParams::GetC() const { return m_dC; }
const double& CCoolantParams::GetRo() const { return m_dRo; }
const double& CCoolantParams::GetViscosity() const { return m_dViscosity; }

void CCoolantParams::SetTemp(const int& nTemp) { m_nTemp = nTemp; }
void CCoolantParams::SetC(const double& dC) { m_dC = dC; }
void CCoolantParams::SetRo(const double& dRo) { m_dRo = dRo; }
void CCoolantParams::SetViscosity(const double& dViscosity) { m_dViscosity = dViscosity; }

bool CCoolantParams::operator==(const CCoolantParams& other) const { return m_nTemp == other.m_nTemp; }
bool CCoolantParams::operator!=(const CCoolantParams& other) const { return m_nTemp != other.m_nTemp; }
bool CCoolantParams::operator<(const CCoolantParams& other) const { return m_nTemp < other.m_nTemp; }
bool CCoolantParams::operator>(const CCoolantParams& other) const { return m_nTemp > other.m_nTemp; }

CCoolant::CCoolant()
{
}

CCoolant::CCoolant(const QString& sName)
    : m_sName(sName)
{
}

CCoolant::CCoolant(const QString& sName, const TCoolantParams& setParams)
    : m_sName(sName)
    , m_setParams(setParams)
{
}

CCoolant::CCoolant(const CCoolant& other) = default;
CCoolant::CCoolant(CCoolant&& other) noexcept = default;
CCoolant& CCoolant::operator=(const CCoolant& other) = default;
CCoolant& CCoolant::operator=(CCoolant&& other) noexcept = default;
CCoolant::~CCoolant() = default;

const QString& CCoolant::GetName() const { return m_sName; }
void CCoolant::SetName(const QString& sName) { m_sName = sName; }
const TCoolantParams& CCoolant::GetCoolantParams() const { return m_setParams; }

bool CCoolant::operator==(const CCoolant& other) const { return m_sName == other.m_sName; }
bool CCoolant::operator!=(const CCoolant& other) const { return m_sName != other.m_sName; }
bool CCoolant::operator<(const CCoolant& other) const { return m_sName < other.m_sName; }
bool CCoolant::operator>(const CCoolant& other) const { return m_sName > other.m_sName; }

CCoolantParams* CCoolant::FindCoolantParams(const int& nTemp)
{
    // The set orders by temperature only, which the search leaves untouched,
    // so the entry's values may be changed in place.
    TCoolantParams::iterator it = m_setParams.find(AtTemp(nTemp));
    return it == m_setParams.end() ? nullptr : const_cast<CCoolantParams*>(&*it);
}

const CCoolantParams* CCoolant::FindCoolantParams(const int& nTemp) const
{
    TCoolantParams::const_iterator it = m_setParams.find(AtTemp(nTemp));
    return it == m_setParams.end() ? nullptr : &*it;
}

void CCoolant::InsertCoolantParams(const CCoolantParams& params)
{
    m_setParams.insert(params);
}

void CCoolant::DeleteCoolantParams(const CCoolantParams& params)
{
    m_setParams.erase(params);
}

void CCoolant::ClearCoolantParams()
{
    m_setParams.clear();
}

const int& CCoolant::GetMinTemp() const
{
    return m_setParams.empty() ? g_nNoMinTemp : m_setParams.begin()->GetTemp();
}

const int& CCoolant::GetMaxTemp() const
{
    return m_setParams.empty() ? g_nNoMaxTemp : m_setParams.rbegin()->GetTemp();
}

CCoolantParams CCoolant::Interpolate(const double& dTemp) const
{
    const CCoolantParams zero;
    // Also false for NaN.
    if (m_setParams.empty() || !(dTemp >= double(INT_MIN) && dTemp <= double(INT_MAX)))
        return zero;

    const double dFloor = std::floor(dTemp);
    const int nLo = static_cast<int>(dFloor);
    const bool bWhole = dFloor == dTemp;
    if (bWhole) {
        // A stored temperature, the highest one included, gives its values,
        // also when it is the coolant's only entry.
        TCoolantParams::const_iterator it = m_setParams.find(AtTemp(nLo));
        if (it != m_setParams.end())
            return *it;
    }
    if (m_setParams.size() < 2)
        return zero;
    const qint64 nHi = bWhole ? qint64(nLo) + 1 : qint64(std::ceil(dTemp));
    if (nHi > INT_MAX)
        return zero;

    // Lower point: the highest temperature at or below the floor.
    TCoolantParams::const_iterator itLower = m_setParams.upper_bound(AtTemp(nLo));
    if (itLower == m_setParams.begin())
        return zero;
    --itLower;
    // Upper point: the lowest temperature at or above the ceiling.
    TCoolantParams::const_iterator itUpper = m_setParams.lower_bound(AtTemp(int(nHi)));
    if (itUpper == m_setParams.end())
        return zero;

    const double dT1 = itLower->GetTemp();
    const double dT2 = itUpper->GetTemp();
    return CCoolantParams(static_cast<int>(dTemp),
                          Between(dT1, itLower->GetC(), dT2, itUpper->GetC(), dTemp),
                          Between(dT1, itLower->GetRo(), dT2, itUpper->GetRo(), dTemp),
                          Between(dT1, itLower->GetViscosity(), dT2, itUpper->GetViscosity(), dTemp));
}

double PointOrdinate(const double& x1, const double& y1, const double& x2, const double& y2,
                     const double& x)
{
    const double k = (y2 - y1) / (x2 - x1);
    return k * x + (y1 - x1 * k);
}

CCoolantParams DefineCoolantParams(const TCoolants& setCoolants, const double& dTemp,
                                   const QString& sName)
{
    if (sName.isEmpty())
        qDebug().noquote() << "ERROR: coolant type is empty AT:"
                           << "Coolants\\CoolantDatabaseTypes" << __LINE__;
    // One probe coolant serves every lookup: none is built and destroyed
    // for each call.
    static thread_local CCoolant s_probe;
    s_probe.SetName(sName);
    TCoolants::const_iterator it = setCoolants.find(s_probe);
    if (it == setCoolants.end())
        return CCoolantParams();
    return it->Interpolate(dTemp);
}

} // namespace OstrelCoolantDatabase
