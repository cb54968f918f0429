#include "ConsumerRedactorDialog.h"

#include "Common/TwoLevelForm.h"

namespace OstrelConsumerDatabase
{

using OstrelCommonDatabase::EColumnKind;

CConsumerRedactorDialog::CConsumerRedactorDialog(QWidget* pParent)
    : CGroupedRedactor<CConsumer, CSubCategory>(
          pParent, &CConsumer::GetSubCategories, &CConsumer::SetSubCategories,
          { { &CSubCategory::GetUnit, &CSubCategory::SetUnit, EColumnKind::Text },
            { &CSubCategory::GetExpenseGeneral, &CSubCategory::SetExpenseGeneral, EColumnKind::Number },
            { &CSubCategory::GetExpenseHour, &CSubCategory::SetExpenseHour, EColumnKind::Number },
            { &CSubCategory::GetExpenseDayGeneral, &CSubCategory::SetExpenseDayGeneral, EColumnKind::Number },
            { &CSubCategory::GetExpenseHotWaterSupplyDay, &CSubCategory::SetExpenseHotWaterSupplyDay, EColumnKind::Number },
            { &CSubCategory::GetExpenseHourGeneral, &CSubCategory::SetExpenseHourGeneral, EColumnKind::Number },
            { &CSubCategory::GetExpenseHotWaterSupplyHour, &CSubCategory::SetExpenseHotWaterSupplyHour, EColumnKind::Number },
            { &CSubCategory::GetExpenseSecondDeviceGeneral, &CSubCategory::SetExpenseSecondDeviceGeneral, EColumnKind::Number },
            { &CSubCategory::GetExpenseHourDeviceGeneral, &CSubCategory::SetExpenseHourDeviceGeneral, EColumnKind::Number },
            { &CSubCategory::GetExpenseColdWaterSupplySecondDevice,
              &CSubCategory::SetExpenseColdWaterSupplySecondDevice, EColumnKind::Number },
            { &CSubCategory::GetExpenseColdWaterSupplyHourDevice,
              &CSubCategory::SetExpenseColdWaterSupplyHourDevice, EColumnKind::Number },
            { &CSubCategory::GetExpenseHotWaterSupplySecondDevice,
              &CSubCategory::SetExpenseHotWaterSupplySecondDevice, EColumnKind::Number },
            { &CSubCategory::GetExpenseHotWaterSupplyHourDevice,
              &CSubCategory::SetExpenseHotWaterSupplyHourDevice, EColumnKind::Number },
            { &CSubCategory::GetExpenseSeparateDevices, &CSubCategory::SetExpenseSeparateDevices, EColumnKind::Number } })
{
    setupUi(this);
    const OstrelCommonDatabase::SLevelTexts categories = {
        tr("Добавление нового потребителя"), tr("Изменение потребителя"),
        tr("Категория с таким именем уже существует!"),
        tr("Не удалось найти категорию %1!"),
        tr("Подтверждаете удаление категории «%1» вместе с её подкатегориями?") };
    const OstrelCommonDatabase::SLevelTexts subCategories = {
        tr("Добавление новой подкатегории"),
        tr("Изменение подкатегории потребителя"),
        tr("Подкатегория с таким именем уже существует!"),
        tr("Не удалось найти подкатегорию %1!"),
        tr("Подтверждаете удаление подкатегории «%1»?") };
    const Ui_CConsumerRedactorDialog& form = *this;
    SetupRedactor(OstrelCommonDatabase::TwoFormLevels<SLevel>(form, categories, subCategories),
                  m_pDataTableWidget, m_pOKBtn, m_pCancelBtn, true);
}

} // namespace OstrelConsumerDatabase
