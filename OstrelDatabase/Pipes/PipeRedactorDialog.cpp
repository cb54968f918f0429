#include "PipeRedactorDialog.h"

namespace OstrelPipeDatabase
{

using OstrelCommonDatabase::EColumnKind;

CPipeRedactorDialog::CPipeRedactorDialog(QWidget* pParent)
    : CFlatRedactor<CPipe>(pParent, { { &CPipe::GetDOutside, &CPipe::SetDOutside, EColumnKind::Number },
                                      { &CPipe::GetDInside, &CPipe::SetDInside, EColumnKind::Number },
                                      { &CPipe::GetRoughness, &CPipe::SetRoughness, EColumnKind::Number },
                                      { &CPipe::GetLamda, &CPipe::SetLamda, EColumnKind::Number } })
{
    setupUi(this);
    SLevel level = { m_pComboBox1, m_pAdd1, m_pDel1, m_pMod1,
                     tr("Добавление нового типа трубы"), tr("Изменение типа трубы"),
                     tr("Тип трубы с таким именем уже существует!"),
                     tr("Не удалось найти тип трубы %1!"),
                     tr("Подтверждаете удаление типа трубы «%1»?") };
    SetupRedactor({ level }, m_pDataTableWidget, m_pOKBtn, m_pCancelBtn, false);
}

} // namespace OstrelPipeDatabase
