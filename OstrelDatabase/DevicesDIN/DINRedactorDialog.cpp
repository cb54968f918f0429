#include "DINRedactorDialog.h"

namespace OstrelDeviceDINDatabase
{

CDINRedactorDialog::CDINRedactorDialog(QWidget* pParent)
    : CFlatRedactor<CDeviceDIN>(pParent, { { &CDeviceDIN::GetPressure, &CDeviceDIN::SetPressure },
                                           { &CDeviceDIN::GetExpenditureCold, &CDeviceDIN::SetExpenditureCold },
                                           { &CDeviceDIN::GetExpenditureHot, &CDeviceDIN::SetExpenditureHot } })
{
    setupUi(this);
    SLevel level = { m_pComboBox1, m_pAdd1, m_pDel1, m_pMod1,
                     tr("Добавление нового прибора"), tr("Изменение типа прибора"),
                     tr("Категория с таким именем уже существует!"),
                     tr("Не удалось найти категорию %1!"),
                     tr("Подтверждаете удаление категории?") };
    SetupRedactor({ level }, m_pDataTableWidget, m_pOKBtn, m_pCancelBtn, false);
}

} // namespace OstrelDeviceDINDatabase
