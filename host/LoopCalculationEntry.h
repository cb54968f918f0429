#ifndef LOOPCALCULATIONENTRY_H
#define LOOPCALCULATIONENTRY_H

#include "Coolants/LoopTypes.h"

#include <QString>

class QWidget;

namespace OstrelCoolantDatabase { class CCoolantDatabase; }

// The host's use of the loop dialog: the user picks a coolant of the
// catalogue and a design temperature, the dialog runs on a sample set of
// collectors, and the record that comes back is shown.
class CLoopCalculationEntry
{
public:
    CLoopCalculationEntry();

    // Two collectors, 16 and 20 mm, as a host's project would hold them.
    static OstrelCoolantDatabase::TCollectors SampleCollectors();

    // Runs the whole exchange; the loop is kept for the next run.
    void Run(QWidget* pParent, OstrelCoolantDatabase::CCoolantDatabase& database);

    // The record as the host stores it: the loop's XML element.
    static QString RecordText(const OstrelCoolantDatabase::TLoop& loop);

    const OstrelCoolantDatabase::TLoop& Loop() const { return m_loop; }

private:
    OstrelCoolantDatabase::TLoop m_loop;
    QString m_sCoolant;
    double m_dTemperature;
};

#endif // LOOPCALCULATIONENTRY_H
