#include "MaterialRedactorDialog.h"

#include "Common/TwoLevelForm.h"

#include <QSignalBlocker>

namespace OstrelMaterialDatabase
{

using OstrelCommonDatabase::EColumnKind;

CMaterialRedactorDialog::CMaterialRedactorDialog(QWidget* pParent)
    : CGroupedRedactor<CMaterialGroup, CMaterial>(pParent, &CMaterialGroup::GetMaterials,
                                                  &CMaterialGroup::SetMaterialGroups,
                                                  { { &CMaterial::GetD, &CMaterial::SetD, EColumnKind::Number },
                                                    { &CMaterial::GetL, &CMaterial::SetL, EColumnKind::Number } })
{
    setupUi(this);
    // The headers are readable before any material is shown.
    m_pDataTableWidget->resizeColumnsToContents();
    const OstrelCommonDatabase::SLevelTexts groups = {
        tr("Добавление новой группы материалов"), tr("Изменение группы материалов"),
        tr("Группа материалов с таким названием уже существует!"),
        tr("Не удалось найти группу материалов %1!"),
        tr("Подтверждаете удаление группы материалов «%1» вместе с её материалами?") };
    const OstrelCommonDatabase::SLevelTexts materials = {
        tr("Добавление нового материала"), tr("Изменение материала"),
        tr("Материал с таким названием уже существует!"),
        tr("Не удалось найти материал %1!"),
        tr("Подтверждаете удаление материала «%1»?") };
    const Ui_CMaterialRedactorDialog& form = *this;
    SetupRedactor(OstrelCommonDatabase::TwoFormLevels<SLevel>(form, groups, materials),
                  m_pDataTableWidget, m_pOKBtn, m_pCancelBtn, true);
}

void CMaterialRedactorDialog::StoreRow(CMaterial& material, const QStringList& lstCells)
{
    const QString sOldName = material.GetName();
    const QString sOldD = material.GetD();
    CGroupedRedactor<CMaterialGroup, CMaterial>::StoreRow(material, lstCells);

    // Otherwise the stored name would keep the old number, and every load
    // would append one more.
    const QString sNewName = NameForDensity(sOldName, sOldD, material.GetD());
    if (sNewName == sOldName)
        return;
    // A name that another material of the group has stays as it was.
    if (Names({ m_pComboBox1->currentText() }).contains(sNewName))
        return;
    material.SetName(sNewName);
    const QSignalBlocker blocker(m_pComboBox2);
    const int nIdx = m_pComboBox2->findText(sOldName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (nIdx >= 0)
        m_pComboBox2->setItemText(nIdx, sNewName);
}

} // namespace OstrelMaterialDatabase
