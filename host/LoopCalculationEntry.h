#ifndef LOOPCALCULATIONENTRY_H
#define LOOPCALCULATIONENTRY_H

#include "Coolants/LoopTypes.h"

#include <QDialog>
#include <QString>

#include <optional>

class QPlainTextEdit;
class QTableWidget;
class QWidget;

namespace OstrelCoolantDatabase { class CCoolantDatabase; }

// The result of a loop calculation: a small table of the five calculated
// values with their units, and the record kept in the project file in a
// details section that opens on request.
class CLoopResultDialog : public QDialog
{
    Q_OBJECT

public:
    CLoopResultDialog(QWidget* pParent, const QString& sHeading, const OstrelCoolantDatabase::TLoop& loop,
                      const QString& sRecord);

    QTableWidget* ResultTable() const { return m_pTable; }
    QPlainTextEdit* RecordText() const { return m_pRecord; }

private:
    QTableWidget* m_pTable;
    QPlainTextEdit* m_pRecord;
};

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
    // The temperature prompt, with the temperatures the coolant has data for.
    static QString TemperaturePrompt(const OstrelCoolantDatabase::CCoolantDatabase& database,
                                     const QString& sCoolant);

    // The temperature the prompt offers for the coolant after dLast was used.
    static double OfferedTemperature(const OstrelCoolantDatabase::CCoolantDatabase& database,
                                     const QString& sCoolant, double dLast);

    const OstrelCoolantDatabase::TLoop& Loop() const { return m_loop; }

private:
    // The design temperature as the user types it; nothing when cancelled.
    std::optional<double> AskTemperature(QWidget* pParent, const OstrelCoolantDatabase::CCoolantDatabase& database,
                                         const QString& sCoolant) const;

    OstrelCoolantDatabase::TLoop m_loop;
    QString m_sCoolant;
    double m_dTemperature;
};

#endif // LOOPCALCULATIONENTRY_H
