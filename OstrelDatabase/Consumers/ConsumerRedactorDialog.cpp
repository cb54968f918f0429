#include "ConsumerRedactorDialog.h"

namespace OstrelConsumerDatabase
{

CConsumerRedactorDialog::CConsumerRedactorDialog(QWidget* pParent)
    : CGroupedRedactor<CConsumer, CSubCategory>(
          pParent, &CConsumer::GetSubCategories, &CConsumer::SetSubCategories,
          { { &CSubCategory::GetUnit, &CSubCategory::SetUnit },
            { &CSubCategory::GetExpenseGeneral, &CSubCategory::SetExpenseGeneral },
            { &CSubCategory::GetExpenseHour, &CSubCategory::SetExpenseHour },
            { &CSubCategory::GetExpenseDayGeneral, &CSubCategory::SetExpenseDayGeneral },
            { &CSubCategory::GetExpenseHotWaterSupplyDay, &CSubCategory::SetExpenseHotWaterSupplyDay },
            { &CSubCategory::GetExpenseHourGeneral, &CSubCategory::SetExpenseHourGeneral },
            { &CSubCategory::GetExpenseHotWaterSupplyHour, &CSubCategory::SetExpenseHotWaterSupplyHour },
            { &CSubCategory::GetExpenseSecondDeviceGeneral, &CSubCategory::SetExpenseSecondDeviceGeneral },
            { &CSubCategory::GetExpenseHourDeviceGeneral, &CSubCategory::SetExpenseHourDeviceGeneral },
            { &CSubCategory::GetExpenseColdWaterSupplySecondDevice,
              &CSubCategory::SetExpenseColdWaterSupplySecondDevice },
            { &CSubCategory::GetExpenseColdWaterSupplyHourDevice,
              &CSubCategory::SetExpenseColdWaterSupplyHourDevice },
            { &CSubCategory::GetExpenseHotWaterSupplySecondDevice,
              &CSubCategory::SetExpenseHotWaterSupplySecondDevice },
            { &CSubCategory::GetExpenseHotWaterSupplyHourDevice,
              &CSubCategory::SetExpenseHotWaterSupplyHourDevice },
            { &CSubCategory::GetExpenseSeparateDevices, &CSubCategory::SetExpenseSeparateDevices } })
{
    setupUi(this);
    const SLevel categories = { m_pComboBox1, m_pAdd1, m_pDel1, m_pMod1,
                                tr("Добавление нового потребителя"), tr("Изменение потребителя"),
                                tr("Категория с таким именем уже существует!"),
                                tr("Не удалось найти категорию %1!"),
                                tr("Подтверждаете удаление категории?") };
    const SLevel subCategories = { m_pComboBox2, m_pAdd2, m_pDel2, m_pMod2,
                                   tr("Добавление новой подкатегории"),
                                   tr("Изменение подкатегории потребителя"),
                                   tr("Подкатегория с таким именем уже существует!"),
                                   tr("Не удалось найти подкатегорию %1!"),
                                   tr("Подтверждаете удаление подкатегории?") };
    SetupRedactor({ categories, subCategories }, m_pDataTableWidget, m_pOKBtn, m_pCancelBtn, true);
}

} // namespace OstrelConsumerDatabase
