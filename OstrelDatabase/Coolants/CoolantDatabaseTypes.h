#ifndef COOLANTDATABASETYPES_H
#define COOLANTDATABASETYPES_H

#include "Common/OstrelExport.h"

#include <QString>

#include <set>

namespace OstrelCoolantDatabase
{

// The properties of one coolant at one whole temperature. Identity and order
// rest on the temperature alone.
class OSTREL_EXPORT CCoolantParams
{
public:
    CCoolantParams();
    CCoolantParams(const int& nTemp, const double& dC, const double& dRo, const double& dViscosity);

    CCoolantParams(const CCoolantParams& other);
    CCoolantParams(CCoolantParams&& other) noexcept;
    CCoolantParams& operator=(const CCoolantParams& other);
    CCoolantParams& operator=(CCoolantParams&& other) noexcept;
    ~CCoolantParams();

    const int& GetTemp() const;            // °C
    const double& GetC() const;            // J/(kg·K)
    const double& GetRo() const;           // kg/m³
    const double& GetViscosity() const;    // mm²/s

    void SetTemp(const int& nTemp);
    void SetC(const double& dC);
    void SetRo(const double& dRo);
    void SetViscosity(const double& dViscosity);

    bool operator==(const CCoolantParams& other) const;
    bool operator!=(const CCoolantParams& other) const;
    bool operator<(const CCoolantParams& other) const;
    bool operator>(const CCoolantParams& other) const;

private:
    int m_nTemp;
    double m_dC;
    double m_dRo;
    double m_dViscosity;
};

typedef std::set<CCoolantParams> TCoolantParams;

// One coolant: a name and its properties by temperature, at most one entry
// per temperature. Identity and order rest on the name.
class OSTREL_EXPORT CCoolant
{
public:
    CCoolant();
    CCoolant(const QString& sName);
    CCoolant(const QString& sName, const TCoolantParams& setParams);
    CCoolant(const CCoolant& other);
    CCoolant(CCoolant&& other) noexcept;
    CCoolant& operator=(const CCoolant& other);
    CCoolant& operator=(CCoolant&& other) noexcept;
    ~CCoolant();

    const QString& GetName() const;
    void SetName(const QString& sName);

    const TCoolantParams& GetCoolantParams() const;
    CCoolantParams* FindCoolantParams(const int& nTemp);
    const CCoolantParams* FindCoolantParams(const int& nTemp) const;
    // An entry at a temperature already present is dropped.
    void InsertCoolantParams(const CCoolantParams& params);
    void DeleteCoolantParams(const CCoolantParams& params);
    void ClearCoolantParams();

    // Lowest and highest stored temperature; 0 and 1 when there is none.
    const int& GetMinTemp() const;
    const int& GetMaxTemp() const;

    // The properties at temperature dTemp by straight-line interpolation
    // between the nearest stored temperatures at or below its floor and at
    // or above its ceiling. At a stored temperature, the stored values (a
    // lone entry too). All zero elsewhere outside the stored range, at any
    // other temperature with fewer than two entries, and for temperatures
    // that are no number or do not fit an int. Finite entries give finite
    // results, also where the straight-line form would overflow.
    CCoolantParams Interpolate(const double& dTemp) const;

    bool operator==(const CCoolant& other) const;
    bool operator!=(const CCoolant& other) const;
    bool operator<(const CCoolant& other) const;
    bool operator>(const CCoolant& other) const;

private:
    QString m_sName;
    TCoolantParams m_setParams;
};

typedef std::set<CCoolant> TCoolants;

// The properties of the coolant named sName at dTemp (see CCoolant::Interpolate);
// all zero when there is no such coolant. An empty name is reported on the
// debug output and then looked up like any other.
CCoolantParams DefineCoolantParams(const TCoolants& setCoolants, const double& dTemp,
                                   const QString& sName);

// The ordinate at x of the straight line through (x1, y1) and (x2, y2);
// x1 must differ from x2.
double PointOrdinate(const double& x1, const double& y1, const double& x2, const double& y2,
                     const double& x);

} // namespace OstrelCoolantDatabase

#endif // COOLANTDATABASETYPES_H
