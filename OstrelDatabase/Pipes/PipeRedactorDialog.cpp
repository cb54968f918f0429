#include "PipeRedactorDialog.h"

namespace OstrelPipeDatabase
{

CPipeRedactorDialog::CPipeRedactorDialog(QWidget* pParent)
    : CFlatRedactor<CPipe>(pParent, { { &CPipe::GetDOutside, &CPipe::SetDOutside },
                                      { &CPipe::GetDInside, &CPipe::SetDInside },
                                      { &CPipe::GetRoughness, &CPipe::SetRoughness },
                                      { &CPipe::GetLamda, &CPipe::SetLamda } })
{
    setupUi(this);
    SLevel level = { m_pComboBox1, m_pAdd1, m_pDel1, m_pMod1,
                     tr("Добавление нового типа трубы"), tr("Изменение типа трубы"),
                     tr("Категория с таким именем уже существует!"),
                     tr("Не удалось найти категорию %1!"),
                     tr("Подтверждаете удаление категории?") };
    SetupRedactor({ level }, m_pDataTableWidget, m_pOKBtn, m_pCancelBtn, false);
}

} // namespace OstrelPipeDatabase
