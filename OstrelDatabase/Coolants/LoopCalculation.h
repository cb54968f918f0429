#ifndef LOOPCALCULATION_H
#define LOOPCALCULATION_H

#include "Common/OstrelExport.h"
#include "Coolants/LoopTypes.h"

namespace OstrelCoolantDatabase
{

// The design numbers a loop is calculated with.
struct TLoopDesign
{
    int TempDifference = 0;          // K
    double HeatCapacity = 0.0;       // J/(kg·K)
    double Density = 0.0;            // kg/m³
    double Viscosity = 0.0;          // mm²/s, kinematic
    double MainHeatFlux = 0.0;       // W/m, main zone and leading sections
    double EdgeHeatFlux = 0.0;       // W/m, edge zone
    double PipeInnerDiameter = 0.0;  // mm
    double PipeRoughness = 0.0;      // mm, equivalent
};

// Works out the five results of the loop (total length, heat load, mass
// flow, velocity, pressure loss) from its lengths and fitting counts.
// When neither zone length is set, the whole net length counts as main zone
// and is written into PipeLengthM. Every zero divisor gives 0 for the
// quantity concerned; no result is ever NaN or infinite.
OSTREL_EXPORT void CalculateLoop(TLoop& loop, const TLoopDesign& design);

// Darcy friction factor of the pipe at Reynolds number dRe; 0 where the
// formula has no value.
OSTREL_EXPORT double FrictionFactor(double dRe, double dDiameter, double dRoughness);

// Length of the edge zone when the loop is split in proportion:
// numerator · length / (divisor · limit · 0.01); 0 when limit or divisor is 0.
OSTREL_EXPORT double ProportionalEdgeLength(double dLoopLength, double dLoopLengthLimit,
                                            double dEdgeShareNumerator, double dEdgeShareDivisor);

} // namespace OstrelCoolantDatabase

#endif // LOOPCALCULATION_H
