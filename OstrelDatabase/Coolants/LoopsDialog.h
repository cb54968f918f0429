#ifndef LOOPSDIALOG_H
#define LOOPSDIALOG_H

#include "Common/OstrelExport.h"
#include "Coolants/CoolantDatabaseTypes.h"
#include "Coolants/LoopCalculation.h"
#include "Coolants/LoopTypes.h"

#include <QDialog>

#include <memory>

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
    void EnableZoneChoice(bool bZoneButtons, bool bLengthFields);
    void ShowZoneLengths();
    TLoopDesign Design() const;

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
};

} // namespace OstrelCoolantDatabase

#endif // LOOPSDIALOG_H
