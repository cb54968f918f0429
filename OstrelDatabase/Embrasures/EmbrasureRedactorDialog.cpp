#include "EmbrasureRedactorDialog.h"

#include "Common/TwoLevelForm.h"
#include "EmbrasureInputDialog.h"

namespace OstrelEmbrasureDatabase
{

using OstrelCommonDatabase::EColumnKind;

CEmbrasureRedactorDialog::CEmbrasureRedactorDialog(QWidget* pParent)
    : CGroupedRedactor<CEmbrasureGroup, CEmbrasure>(
          pParent, &CEmbrasureGroup::GetEmbrasures, &CEmbrasureGroup::SetEmbrasures,
          { { &CEmbrasure::GetDAir1, &CEmbrasure::SetDAir1, EColumnKind::Number },
            { &CEmbrasure::GetDAir2, &CEmbrasure::SetDAir2, EColumnKind::Number },
            { &CEmbrasure::GetDAir3, &CEmbrasure::SetDAir3, EColumnKind::Number },
            { &CEmbrasure::GetKHeight, &CEmbrasure::SetKHeight, EColumnKind::Number },
            { &CEmbrasure::GetHeatTransfer, &CEmbrasure::SetKHeatTransfer, EColumnKind::Number } })
    , m_pInputDialog(nullptr)
{
    setupUi(this);
    m_pInputDialog = new CEmbrasureInputDialog(this);
    const OstrelCommonDatabase::SLevelTexts groups = {
        tr("Добавление нового типа проемов"), tr("Изменение типа группы проемов"),
        tr("Группа проемов с таким названием уже существует!"),
        tr("Не удалось найти группу проемов %1!"),
        tr("Подтверждаете удаление группы проемов «%1» вместе с её проемами?") };
    const OstrelCommonDatabase::SLevelTexts embrasures = {
        tr("Добавление нового типа проема"), tr("Изменение проема"),
        tr("Проем с таким названием уже существует!"),
        tr("Не удалось найти проем %1!"),
        tr("Подтверждаете удаление проема «%1»?") };
    const Ui_CEmbrasureRedactorDialog& form = *this;
    SetupRedactor(OstrelCommonDatabase::TwoFormLevels<SLevel>(form, groups, embrasures),
                  m_pDataTableWidget, m_pOKBtn, m_pCancelBtn, true);
}

CEmbrasureRedactorDialog::~CEmbrasureRedactorDialog()
{
}

bool CEmbrasureRedactorDialog::AskName(int nLevel, bool bRename, const QString& sOldName, QString* pName)
{
    if (nLevel == 0)
        return CGroupedRedactor::AskName(nLevel, bRename, sOldName, pName);

    if (bRename) {
        // Only a name of three pieces can be taken apart into the fields.
        const QStringList lstPieces = EmbrasureNamePieces(sOldName);
        if (lstPieces.size() != 3)
            return false;
        m_pInputDialog->SetTexts(lstPieces[0], lstPieces[1], lstPieces[2]);
    } else {
        m_pInputDialog->SetTexts(QString(), QString(), QString());
    }
    m_pInputDialog->setWindowTitle(bRename ? Level(nLevel).sRenameTitle : Level(nLevel).sAddTitle);
    OstrelCommonDatabase::FitToScreen(m_pInputDialog, this);
    if (m_pInputDialog->exec() != QDialog::Accepted)
        return false;
    // An empty type gives no name: nothing happens.
    *pName = m_pInputDialog->EmbrasureName();
    return !pName->isEmpty();
}

bool CEmbrasureRedactorDialog::IgnoresUnchangedRename(int nLevel) const
{
    return nLevel == 0;
}

} // namespace OstrelEmbrasureDatabase
