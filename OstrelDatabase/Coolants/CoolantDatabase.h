#ifndef COOLANTDATABASE_H
#define COOLANTDATABASE_H

#include "Common/LoadState.h"
#include "Common/OstrelExport.h"
#include "Common/OstrelInterfaces.h"
#include "Coolants/CoolantDatabaseTypes.h"
#include "Coolants/LoopTypes.h"

#include <QString>

namespace OstrelCoolantDatabase
{

class CLoopsDialog;

// The coolant catalogue, table "COOLANTS": a coolant row, then its property
// rows in rising temperature, then the next coolant row. It also owns the
// loop calculation dialog.
class OSTREL_EXPORT CCoolantDatabase : public OstrelInterfaces::IOstrelCommonDatabase
{
public:
    CCoolantDatabase();
    ~CCoolantDatabase() override;

    void LoadData() override;
    int GetType() const override;
    const QString& GetName() const override;
    void ShowContent() override;

    // Rewrites the table from memory; false when nothing was written and
    // the table kept its previous rows.
    bool SaveDataToDataBase() const;

    const TCoolants& GetCoolants() const;
    CCoolant* FindCoolant(const QString& sName);
    const CCoolant* FindCoolant(const QString& sName) const;
    // A coolant whose name is already present is dropped.
    void InsertCoolant(const CCoolant& coolant);
    void DeleteCoolant(const CCoolant& coolant);

    double GetPointOrdinate(const double& x1, const double& y1, const double& x2,
                            const double& y2, const double& x) const;
    // The properties of the named coolant at dTemp °C, interpolated between
    // stored temperatures; all zero outside the stored range or when there
    // is no such coolant.
    CCoolantParams DefineCoolantParams(const double& dTemp, const QString& sName);

    // The loop dialog, initialised from the arguments and shown modally;
    // true when the user accepted it.
    bool ShowUserDialog(const TCollectors& setCollectors, const int& nTempDifference,
                        const CCoolantParams& coolant, const TLoop& loop,
                        const double& dMainHeatFlux, const double& dPipeInnerDiameter,
                        const double& dPipeRoughness, const double& dLoopLengthLimit,
                        const double& dEdgeHeatFlux, const double& dEdgeShareNumerator,
                        const double& dEdgeShareDivisor, const double& dAuxValue) const;
    // The same initialisation and calculation without showing anything.
    const TLoop& ReCalculate(const TCollectors& setCollectors, const int& nTempDifference,
                             const CCoolantParams& coolant, const TLoop& loop,
                             const double& dMainHeatFlux, const double& dPipeInnerDiameter,
                             const double& dPipeRoughness, const double& dLoopLengthLimit,
                             const double& dEdgeHeatFlux, const double& dEdgeShareNumerator,
                             const double& dEdgeShareDivisor, const double& dAuxValue) const;
    // The loop as the last initialisation, calculation or OK left it.
    const TLoop& GetUserDialogParams() const;

    CLoopsDialog* LoopsDialog() const { return m_pLoopsDialog; }

private:
    CCoolantDatabase(const CCoolantDatabase&) = delete;
    CCoolantDatabase& operator=(const CCoolantDatabase&) = delete;

    QString m_sTableName;
    QString m_sName;
    CLoopsDialog* m_pLoopsDialog;
    TCoolants m_setCoolants;
    OstrelCommonDatabase::CLoadState m_loadState;
};

} // namespace OstrelCoolantDatabase

#endif // COOLANTDATABASE_H
