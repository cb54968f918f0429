#include "LoopCalculation.h"

#include <cmath>

namespace OstrelCoolantDatabase
{

namespace
{
const double g_dPi = 3.141592653589793;

double Finite(double dValue)
{
    return std::isfinite(dValue) ? dValue : 0.0;
}

// dNumerator / dDivisor, or 0 when the divisor is 0.
double Share(double dNumerator, double dDivisor)
{
    return dDivisor != 0.0 ? Finite(dNumerator / dDivisor) : 0.0;
}
} // namespace

double FrictionFactor(double dRe, double dDiameter, double dRoughness)
{
    const double d = dDiameter;
    const double k = dRoughness;

    double b = 1.0;
    if (k != 0.0 && 500.0 * d / k > 0.0 && dRe > 0.0) {
        const double dLog = std::log10(500.0 * d / k);
        if (dLog == 0.0)
            return 0.0;
        b = 1.0 + std::log10(dRe) / dLog;
    }
    const double A = (k == 0.0 || d == 0.0) ? 1.0 : std::log10(3.7 * d / k);
    const double B = dRe == 0.0 ? 1.0 : std::log10(dRe) - 1.0;
    if (A == 0.0 || B == 0.0)
        return 0.0;
    const double dRoot = 0.5 * (0.5 * b + 1.312 * (2.0 - b) * A / B) / A;
    return Finite(dRoot * dRoot);
}

double ProportionalEdgeLength(double dLoopLength, double dLoopLengthLimit,
                              double dEdgeShareNumerator, double dEdgeShareDivisor)
{
    if (dLoopLengthLimit == 0.0 || dEdgeShareDivisor == 0.0)
        return 0.0;
    return Finite(dEdgeShareNumerator * dLoopLength
                  / (dEdgeShareDivisor * (dLoopLengthLimit * 0.01)));
}

void CalculateLoop(TLoop& loop, const TLoopDesign& design)
{
    const double d = design.PipeInnerDiameter;
    const double dRo = design.Density;

    loop.LoopLengthSumm = Finite(loop.LoopLength + loop.SectionsLeadingLength);

    // No zone split made: the whole loop lies in the main zone. A loop
    // wholly in the edge zone has PipeLengthR set and a main zone of 0.
    if (loop.PipeLengthM == 0.0 && loop.PipeLengthR == 0.0)
        loop.PipeLengthM = loop.LoopLength;
    loop.LoopHeatLoad = Finite((loop.PipeLengthM + loop.SectionsLeadingLength) * design.MainHeatFlux
                               + loop.PipeLengthR * design.EdgeHeatFlux);

    loop.Expenditure = Share(loop.LoopHeatLoad, design.TempDifference * design.HeatCapacity);
    const double dSection = (0.001 * d) * (0.001 * d) * g_dPi * dRo;
    loop.Velocity = Share(4.0 * loop.Expenditure, dSection);
    const double dRe = Share(loop.Velocity * d * 1000.0, design.Viscosity);

    const double dLambda = FrictionFactor(dRe, d, design.PipeRoughness);
    const double dDynamic = dRo * loop.Velocity * loop.Velocity;
    const double dFrictionPerMetre = Share(dDynamic * dLambda, 2.0 * d * 0.001);
    const double dFriction = dFrictionPerMetre * loop.LoopLengthSumm;

    const double dZeta = 0.5 * loop.NumPipeBends + 1.0 * loop.NumKalatchs + 1.5 * loop.NumJoints;
    const double dLocal = dZeta * dDynamic / 2.0;

    loop.LoopPressureLoss = Finite(dFriction + dLocal);
}

} // namespace OstrelCoolantDatabase
