#ifndef LOOPTYPES_H
#define LOOPTYPES_H

#include "Common/OstrelExport.h"

#include <QtGlobal>

#include <set>

class QDomElement;

namespace OstrelCoolantDatabase
{

// One heating loop fed from a collector: its geometry, the way its pipe is
// split between the main and the edge zone, and the calculated results.
struct TLoop
{
    quint32 LoopId = 0;                  // carried unchanged
    quint32 IdCollector = 1;             // key into the collector set
    double DiamCollector = 0.0;          // mm
    double LoopLength = 0.0;             // m, net
    double PipeLengthR = 0.0;            // m, in the edge zone
    double PipeLengthM = 0.0;            // m, in the main zone
    double SectionsLeadingLength = 0.0;  // m, between collector and loop
    qint32 NumPipeBends = 0;
    qint32 NumKalatchs = 0;              // U-turn bends
    qint32 NumJoints = 0;
    double LoopLengthSumm = 0.0;         // m, result
    double LoopHeatLoad = 0.0;           // W, result
    double Expenditure = 0.0;            // kg/s, result
    double Velocity = 0.0;               // m/s, result
    double LoopPressureLoss = 0.0;       // Pa, result
    double OpenProcent = 0.0;            // %, carried unchanged
    // 1 proportional, 2 separate edge-zone loops, 3 lengths typed in;
    // 4 and 5: separate loops lying in the main and in the edge zone.
    double RadioID = 1.0;
    bool HideZoneDistribution = true;    // not stored in XML

    // Loops of a collector are kept in the order of their numbers.
    bool operator<(const TLoop& other) const { return LoopId < other.LoopId; }
};

typedef std::set<TLoop> TLoops;

// One collector as the host passes it. Only Id and Diameter are read here.
struct TCollector
{
    quint32 Id = 0;
    double Value1 = 0.0;
    double Value2 = 0.0;
    double Value3 = 0.0;
    double Value4 = 0.0;
    double Value5 = 0.0;
    double Diameter = 0.0;  // mm
    TLoops Loops;

    bool operator<(const TCollector& other) const { return Id < other.Id; }
};

typedef std::set<TCollector> TCollectors;

// Writes the seventeen stored fields of the loop as attributes of the
// element; other attributes and children stay as they are.
OSTREL_EXPORT void SaveData(QDomElement& element, const TLoop& loop);
// Reads them back; an absent or unreadable attribute gives 0.
// HideZoneDistribution keeps its value.
OSTREL_EXPORT void LoadData(const QDomElement& element, TLoop& loop);

} // namespace OstrelCoolantDatabase

#endif // LOOPTYPES_H
