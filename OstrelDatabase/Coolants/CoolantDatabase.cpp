#include "CoolantDatabase.h"

#include "Common/RedactorDialog.h"
#include "Common/RunRedactor.h"
#include "Common/TableStorage.h"
#include "Coolants/CoolantRedactorDialog.h"
#include "Coolants/LoopsDialog.h"

#include <QApplication>
#include <QDebug>

namespace OstrelCoolantDatabase
{

namespace
{
const TLoop g_defaultLoop;
} // namespace

CCoolantDatabase::CCoolantDatabase()
    : m_sTableName(QApplication::tr("COOLANTS"))
    , m_sName(QApplication::tr("Теплоносители"))
    , m_pLoopsDialog(new CLoopsDialog(nullptr))
{
    OstrelCommonDatabase::CentreWindow(m_pLoopsDialog, nullptr);
}

CCoolantDatabase::~CCoolantDatabase()
{
    delete m_pLoopsDialog;
}

int CCoolantDatabase::GetType() const
{
    return OstrelInterfaces::eCoolantDatabase;
}

const QString& CCoolantDatabase::GetName() const
{
    return m_sName;
}

void CCoolantDatabase::LoadData()
{
    enum { eName, eT, eC, eRO, eVZK };
    OstrelCommonDatabase::CTableReader reader(m_sTableName,
        { QStringLiteral("Name"), QStringLiteral("T"), QStringLiteral("C"),
          QStringLiteral("RO"), QStringLiteral("VZK") });

    // Property rows belong to the nearest coolant row above them; those
    // before the first coolant row belong to none and are dropped. Only a
    // complete read replaces the records.
    TCoolants setCoolants;
    CCoolant current;
    bool bHaveCoolant = false;
    while (reader.Next()) {
        const QString sName = reader.Text(eName);
        if (sName.isEmpty()) {
            if (!bHaveCoolant)
                continue;
            bool bInRange = true;
            const int nTemp = reader.Integer(eT, &bInRange);
            if (!bInRange) {
                // A wrapped temperature would be a wrong entry: drop the row.
                qDebug() << "Coolant" << current.GetName() << ": temperature out of range, row dropped:"
                         << reader.Text(eT);
                continue;
            }
            current.InsertCoolantParams(CCoolantParams(nTemp, reader.Number(eC), reader.Number(eRO),
                                                       reader.Number(eVZK)));
            continue;
        }
        // Stored in name order: each coolant goes to the end of the set.
        if (bHaveCoolant)
            setCoolants.emplace_hint(setCoolants.end(), std::move(current));
        current = CCoolant(sName);
        bHaveCoolant = true;
    }
    if (bHaveCoolant)
        setCoolants.emplace_hint(setCoolants.end(), std::move(current));
    if (m_loadState.Take(reader))
        m_setCoolants = std::move(setCoolants);
}

bool CCoolantDatabase::SaveDataToDataBase() const
{
    if (!m_loadState.AllowsSave())
        return false;
    OstrelCommonDatabase::CTableWriter writer(m_sTableName,
        QApplication::tr("CREATE TABLE %1 (SortID integer PRIMARY KEY, Name varchar, T varchar, "
                         "C varchar, RO varchar, VZK varchar)"));
    const QString sInsertCoolant = QApplication::tr("INSERT INTO %1 (Name) VALUES(:Name)");
    const QString sInsertParams =
        QApplication::tr("INSERT INTO %1 ( T, C, RO, VZK) VALUES(:T, :C, :RO, :VZK)");
    for (const CCoolant& coolant : m_setCoolants) {
        writer.Insert(sInsertCoolant, { { "Name", coolant.GetName() } });
        for (const CCoolantParams& params : coolant.GetCoolantParams()) {
            writer.Insert(sInsertParams, { { "T", params.GetTemp() },
                                           { "C", params.GetC() },
                                           { "RO", params.GetRo() },
                                           { "VZK", params.GetViscosity() } });
        }
    }
    return writer.Finish();
}

void CCoolantDatabase::ShowContent()
{
    OstrelCommonDatabase::RunRedactor<CCoolantRedactorDialog>(*this, m_setCoolants, m_loadState);
}

const TCoolants& CCoolantDatabase::GetCoolants() const
{
    return m_setCoolants;
}

CCoolant* CCoolantDatabase::FindCoolant(const QString& sName)
{
    // The set orders by name only; the coolant's entries may change in place.
    TCoolants::iterator it = m_setCoolants.find(CCoolant(sName));
    return it == m_setCoolants.end() ? nullptr : const_cast<CCoolant*>(&*it);
}

const CCoolant* CCoolantDatabase::FindCoolant(const QString& sName) const
{
    TCoolants::const_iterator it = m_setCoolants.find(CCoolant(sName));
    return it == m_setCoolants.end() ? nullptr : &*it;
}

void CCoolantDatabase::InsertCoolant(const CCoolant& coolant)
{
    m_setCoolants.insert(coolant);
}

void CCoolantDatabase::DeleteCoolant(const CCoolant& coolant)
{
    m_setCoolants.erase(coolant);
}

double CCoolantDatabase::GetPointOrdinate(const double& x1, const double& y1, const double& x2,
                                          const double& y2, const double& x) const
{
    return PointOrdinate(x1, y1, x2, y2, x);
}

CCoolantParams CCoolantDatabase::DefineCoolantParams(const double& dTemp, const QString& sName)
{
    return OstrelCoolantDatabase::DefineCoolantParams(m_setCoolants, dTemp, sName);
}

bool CCoolantDatabase::ShowUserDialog(const TCollectors& setCollectors, const int& nTempDifference,
                                      const CCoolantParams& coolant, const TLoop& loop,
                                      const double& dMainHeatFlux, const double& dPipeInnerDiameter,
                                      const double& dPipeRoughness, const double& dLoopLengthLimit,
                                      const double& dEdgeHeatFlux, const double& dEdgeShareNumerator,
                                      const double& dEdgeShareDivisor, const double& dAuxValue) const
{
    if (!m_pLoopsDialog)
        return false;
    m_pLoopsDialog->InitDialog(setCollectors, nTempDifference, coolant, loop, dMainHeatFlux,
                               dPipeInnerDiameter, dPipeRoughness, dLoopLengthLimit, dEdgeHeatFlux,
                               dEdgeShareNumerator, dEdgeShareDivisor, dAuxValue);
    OstrelCommonDatabase::FitToScreen(m_pLoopsDialog, nullptr);
    return m_pLoopsDialog->exec() == QDialog::Accepted;
}

const TLoop& CCoolantDatabase::ReCalculate(const TCollectors& setCollectors, const int& nTempDifference,
                                           const CCoolantParams& coolant, const TLoop& loop,
                                           const double& dMainHeatFlux, const double& dPipeInnerDiameter,
                                           const double& dPipeRoughness, const double& dLoopLengthLimit,
                                           const double& dEdgeHeatFlux, const double& dEdgeShareNumerator,
                                           const double& dEdgeShareDivisor, const double& dAuxValue) const
{
    if (!m_pLoopsDialog)
        return loop;
    m_pLoopsDialog->InitDialog(setCollectors, nTempDifference, coolant, loop, dMainHeatFlux,
                               dPipeInnerDiameter, dPipeRoughness, dLoopLengthLimit, dEdgeHeatFlux,
                               dEdgeShareNumerator, dEdgeShareDivisor, dAuxValue);
    m_pLoopsDialog->Calculate();
    return m_pLoopsDialog->GetLoop();
}

const TLoop& CCoolantDatabase::GetUserDialogParams() const
{
    return m_pLoopsDialog ? m_pLoopsDialog->GetLoop() : g_defaultLoop;
}

} // namespace OstrelCoolantDatabase
