#include "DINRedactorDialog.h"

namespace OstrelDeviceDINDatabase
{

using OstrelCommonDatabase::EColumnKind;

CDINRedactorDialog::CDINRedactorDialog(QWidget* pParent)
    : CFlatRedactor<CDeviceDIN>(pParent, { { &CDeviceDIN::GetPressure, &CDeviceDIN::SetPressure, EColumnKind::Number },
                                           { &CDeviceDIN::GetExpenditureCold, &CDeviceDIN::SetExpenditureCold, EColumnKind::Number },
                                           { &CDeviceDIN::GetExpenditureHot, &CDeviceDIN::SetExpenditureHot, EColumnKind::Number } })
{
    setupUi(this);
    SLevel level = { m_pComboBox1, m_pAdd1, m_pDel1, m_pMod1,
                     tr("Добавление нового прибора"), tr("Изменение типа прибора"),
                     tr("Прибор с таким именем уже существует!"),
                     tr("Не удалось найти прибор %1!"),
                     tr("Подтверждаете удаление прибора «%1»?") };
    SetupRedactor({ level }, m_pDataTableWidget, m_pOKBtn, m_pCancelBtn, false);
}

} // namespace OstrelDeviceDINDatabase
