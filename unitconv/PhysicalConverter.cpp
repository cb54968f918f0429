#include "PhysicalConverter.h"

#include "UnitConversion.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QRadioButton>

CPhysicalConverter::CPhysicalConverter(QWidget * pParent, Qt::WindowFlags flags)
    : QDialog(pParent, flags)
{
    setupUi(this);
    setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + "/images/PhysicalConverter.png"));

    m_vFromButtons = { radioButton_1,  radioButton_2,  radioButton_3,  radioButton_4,  radioButton_5,
                       radioButton_6,  radioButton_7,  radioButton_8,  radioButton_9,  radioButton_10,
                       radioButton_11, radioButton_12, radioButton_13, radioButton_14, radioButton_15,
                       radioButton_16, radioButton_17, radioButton_18, radioButton_19, radioButton_20,
                       radioButton_21, radioButton_22, radioButton_23, radioButton_24, radioButton_25,
                       radioButton_26, radioButton_27, radioButton_28, radioButton_29, radioButton_30 };
    m_vToButtons = { radioButton_41, radioButton_42, radioButton_43, radioButton_44, radioButton_45,
                     radioButton_46, radioButton_47, radioButton_48, radioButton_49, radioButton_50,
                     radioButton_51, radioButton_52, radioButton_53, radioButton_54, radioButton_55,
                     radioButton_56, radioButton_57, radioButton_58, radioButton_59, radioButton_60,
                     radioButton_61, radioButton_62, radioButton_63, radioButton_64, radioButton_65,
                     radioButton_66, radioButton_67, radioButton_68, radioButton_69, radioButton_70 };

    m_mapUnits = PhysicalUnits::BuildCatalogue();

    connect(m_pListWidget, &QListWidget::currentItemChanged, this, &CPhysicalConverter::OnChangePage);
    connect(lineEdit, &QLineEdit::textChanged, this, &CPhysicalConverter::OnEnChangeNum);
    for (std::size_t i = 0; i < m_vFromButtons.size(); ++i) {
        connect(m_vFromButtons[i], &QRadioButton::toggled, this, &CPhysicalConverter::OnBnClickedRadio);
        connect(m_vToButtons[i], &QRadioButton::toggled, this, &CPhysicalConverter::OnBnClickedRadio);
    }

    m_pListWidget->setCurrentRow(0);
}

CPhysicalConverter::~CPhysicalConverter() = default;

void CPhysicalConverter::OnChangePage(QListWidgetItem * pItem1, QListWidgetItem *)
{
    if (!pItem1)
        return;
    const TPhysicalUnitMap::const_iterator it = m_mapUnits.find(pItem1->text());
    if (it == m_mapUnits.end())
        return;

    for (std::size_t i = 0; i < m_vFromButtons.size(); ++i) {
        m_vFromButtons[i]->hide();
        m_vToButtons.at(i)->hide();
    }

    // Buttons keep their check state: a checked button stays checked whether
    // it gets a new unit or stays hidden with its old one.
    const TPhysicalUnits & vUnits = it->second;
    for (std::size_t i = 0; i < vUnits.size(); ++i) {
        m_vFromButtons.at(i)->setText(vUnits[i].sName);
        m_vFromButtons.at(i)->show();
        m_vToButtons.at(i)->setText(vUnits[i].sName);
        m_vToButtons.at(i)->show();
    }

    lineEdit->setText("0");
    lineEdit_2->setText("0");
}

void CPhysicalConverter::OnEnChangeNum(const QString & sInput)
{
    const QListWidgetItem * pItem = m_pListWidget->currentItem();
    if (!pItem)
        return;

    if (sInput != "0") {
        Convert(UnitConversion::ReadInput(sInput));
        return;
    }
    // Zero is zero in every unit, except for temperatures.
    if (pItem->text() != PhysicalUnits::TemperatureName())
        lineEdit_2->setText("0");
    else
        Convert(0.0);
}

void CPhysicalConverter::OnBnClickedRadio(bool)
{
    for (std::size_t i = 0; i < m_vFromButtons.size(); ++i) {
        if (m_vFromButtons[i]->isChecked())
            m_sFromUnit = m_vFromButtons[i]->text();
        if (m_vToButtons[i]->isChecked())
            m_sToUnit = m_vToButtons[i]->text();
    }
    Convert(UnitConversion::ReadInput(lineEdit->text()));
}

void CPhysicalConverter::Convert(double dValue)
{
    const QListWidgetItem * pItem = m_pListWidget->currentItem();
    if (!pItem)
        return;
    const TPhysicalUnitMap::const_iterator it = m_mapUnits.find(pItem->text());
    if (it == m_mapUnits.end())
        return;

    // A remembered unit that the current quantity lacks leaves the result as it is.
    const TPhysicalUnit * pFrom = PhysicalUnits::FindUnit(it->second, m_sFromUnit);
    const TPhysicalUnit * pTo = PhysicalUnits::FindUnit(it->second, m_sToUnit);
    if (!pFrom || !pTo)
        return;

    if (pItem->text() == PhysicalUnits::TemperatureName()) {
        ConvertTemperature(dValue);
        return;
    }
    const double dResult = UnitConversion::ConvertByFactors(dValue, pFrom->ldFactor, pTo->ldFactor);
    lineEdit_2->setText(UnitConversion::FormatResult(dResult));
}

void CPhysicalConverter::ConvertTemperature(double dValue)
{
    const int nFrom = PhysicalUnits::TemperatureScaleOf(m_sFromUnit);
    const int nTo = PhysicalUnits::TemperatureScaleOf(m_sToUnit);
    if (nFrom < 0 || nTo < 0)
        return;
    const double dResult = UnitConversion::ConvertTemperature(dValue, nFrom, nTo);
    lineEdit_2->setText(UnitConversion::FormatResult(dResult));
}
