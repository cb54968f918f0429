#ifndef LOOPSDIALOG_H
#define LOOPSDIALOG_H

#include "Common/OstrelExport.h"
#include "Coolants/CoolantDatabaseTypes.h"
#include "Coolants/LoopCalculation.h"
#include "Coolants/LoopTypes.h"

#include <QDialog>
#include <QHash>
#include <QVector>

#include <memory>

class QLineEdit;

namespace Ui { class CLoopsDialog; }

namespace OstrelCoolantDatabase
{

// The hydraulic calculation of one heating loop fed from a collector. The
// dialog keeps the loop record up to date on every change of a field; the
// numbers themselves are worked out by CalculateLoop.
class OSTREL_EXPORT CLoopsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CLoopsDialog(QWidget* pParent = nullptr);
    ~CLoopsDialog() override;

    // Takes over the arguments, shows the loop in the fields, applies the
    // recorded zone distribution and calculates.
    void InitDialog(const TCollectors& setCollectors, const int& nTempDifference,
                    const CCoolantParams& coolant, const TLoop& loop,
                    const double& dMainHeatFlux, const double& dPipeInnerDiameter,
                    const double& dPipeRoughness, const double& dLoopLengthLimit,
                    const double& dEdgeHeatFlux, const double& dEdgeShareNumerator,
                    const double& dEdgeShareDivisor, const double& dAuxValue);
    void Calculate();
    void BlockSignalWidgets(bool bBlock) const;

    const TLoop& GetLoop() const;

public Q_SLOTS:
    void slotClickedRadio1();
    void slotClickedRadio2();
    void slotClickedRadio3();
    void slotClickedRadio4();
    void slotClickedRadio5();
    void slotChangeEbLoopLength(const QString& sText);
    void slotChangeEbCollectorId(const QString& sText);
    void slotClickedCalculate();
    void slotClickedOk();

private:
    // A field the user types a number into: what it is called in messages
    // and what it takes.
    enum class EInput
    {
        Number,
        Count,          // a whole number
        CollectorId     // a whole number from 0 to the largest unsigned 32-bit one
    };
    struct SInput
    {
        QLineEdit* pEdit;
        QString sName;
        EInput kind;
    };

    bool Takes(const SInput& input) const;
    // Whether every input field holds a number; when one does not, the
    // user is told, the field gets its last number back, and false.
    bool RefuseNoNumbers();
    void Refuse(const SInput& input);
    // Remembers the text of the field (of every field when none is given)
    // if it holds a number, to put back when a text is refused.
    void RememberTaken(const QLineEdit* pEdit = nullptr);
    // Leaving a field (or Enter) with text that is no number refuses it.
    void InputFinished(QLineEdit* pEdit);

    void EnableZoneChoice(bool bZoneButtons, bool bLengthFields);
    void ShowZoneLengths();
    TLoopDesign Design() const;
    // The results in their fields: lengths, load, velocity and the loss in
    // Pa with two decimals, the flow to four significant digits, the loss
    // also in kPa.
    void ShowResults();
    // The design numbers the loop is calculated with, for reading only.
    void ShowDesign();

    std::unique_ptr<Ui::CLoopsDialog> m_pUi;
    TCollectors m_setCollectors;
    CCoolantParams m_coolant;
    TLoop m_loop;
    int m_nTempDifference;
    double m_dMainHeatFlux;
    double m_dEdgeHeatFlux;
    double m_dPipeInnerDiameter;
    double m_dPipeRoughness;
    double m_dLoopLengthLimit;
    double m_dEdgeShareNumerator;
    double m_dAuxValue;
    double m_dEdgeShareDivisor;
    QVector<SInput> m_vInputs;
    QHash<const QLineEdit*, QString> m_mapTaken;
    bool m_bRefusing;
};

} // namespace OstrelCoolantDatabase

#endif // LOOPSDIALOG_H
