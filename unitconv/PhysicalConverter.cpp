#include "PhysicalConverter.h"

#include "UnitConversion.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QRadioButton>

#include <algorithm>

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
    lineEdit->setText("0");
    lineEdit_2->setText("0");

    connect(m_pListWidget, &QListWidget::currentItemChanged, this, &CPhysicalConverter::OnChangePage);
    connect(lineEdit, &QLineEdit::textChanged, this, &CPhysicalConverter::OnEnChangeNum);
    for (std::size_t i = 0; i < m_vFromButtons.size(); ++i) {
        connect(m_vFromButtons[i], &QRadioButton::toggled, this, &CPhysicalConverter::OnBnClickedRadio);
        connect(m_vToButtons[i], &QRadioButton::toggled, this, &CPhysicalConverter::OnBnClickedRadio);
    }

    const QScreen * pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    if (pScreen)
        FitToArea(pScreen->availableGeometry());

    m_pListWidget->setCurrentRow(0);
}

void CPhysicalConverter::FitToArea(const QRect & rcArea)
{
    // Room for the frame that the window manager puts around the window.
    const int nFrameWidth = 8;
    const int nFrameHeight = 32;
    const QSize szRoom(rcArea.width() - nFrameWidth, rcArea.height() - nFrameHeight);

    // The quantity with the most units decides the height of the unit
    // columns; lay them out with that many buttons shown while measuring.
    std::size_t nMost = 0;
    for (const auto & quantity : m_mapUnits)
        nMost = std::max(nMost, quantity.second.size());
    nMost = std::min(nMost, m_vFromButtons.size());
    std::vector<bool> vWasHidden;
    for (std::size_t i = 0; i < m_vFromButtons.size(); ++i) {
        vWasHidden.push_back(m_vFromButtons[i]->isHidden());
        m_vFromButtons[i]->setHidden(i >= nMost);
        m_vToButtons[i]->setHidden(i >= nMost);
    }

    // Closer buttons before a window that does not fit: the form's spacing
    // where there is room for it, less on a small screen.
    const int nFormSpacing = 6;
    for (int nSpacing = nFormSpacing; nSpacing >= 0; --nSpacing) {
        verticalLayout_2->setSpacing(nSpacing);
        verticalLayout_3->setSpacing(nSpacing);
        // Every layout keeps the sizes it measured until it is told otherwise.
        groupBox_From->updateGeometry();
        groupBox_To->updateGeometry();
        horizontalLayout->invalidate();
        layout()->invalidate();
        if (minimumSizeHint().height() <= szRoom.height())
            break;
    }

    for (std::size_t i = 0; i < m_vFromButtons.size(); ++i) {
        m_vFromButtons[i]->setHidden(vWasHidden[i]);
        m_vToButtons[i]->setHidden(vWasHidden[i]);
    }

    // The window's minimum size follows its layout only once that is laid out again.
    layout()->activate();
    const QSize szForm(845, 806);
    const QSize szMinimum = minimumSizeHint();
    resize(std::max(szMinimum.width(), std::min(szForm.width(), szRoom.width())),
           std::max(szMinimum.height(), std::min(szForm.height(), szRoom.height())));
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

    SelectUnits(vUnits);
    OnEnChangeNum(lineEdit->text());
}

void CPhysicalConverter::SelectUnits(const TPhysicalUnits & vUnits)
{
    if (vUnits.empty())
        return;
    const auto position = [&vUnits](const QString & sName) {
        for (std::size_t i = 0; i < vUnits.size(); ++i)
            if (vUnits[i].sName == sName)
                return int(i);
        return -1;
    };
    // The units chosen before stay chosen where the new quantity has them;
    // otherwise the first unit converts into the second.
    int nFrom = position(m_sFromUnit);
    if (nFrom < 0)
        nFrom = 0;
    int nTo = position(m_sToUnit);
    if (nTo < 0)
        nTo = (nFrom == 0 && vUnits.size() > 1) ? 1 : 0;
    m_vFromButtons.at(std::size_t(nFrom))->setChecked(true);
    m_vToButtons.at(std::size_t(nTo))->setChecked(true);
    ReadSelection();
}

void CPhysicalConverter::ReadSelection()
{
    for (std::size_t i = 0; i < m_vFromButtons.size(); ++i) {
        if (m_vFromButtons[i]->isChecked())
            m_sFromUnit = m_vFromButtons[i]->text();
        if (m_vToButtons[i]->isChecked())
            m_sToUnit = m_vToButtons[i]->text();
    }
}

void CPhysicalConverter::OnEnChangeNum(const QString & sInput)
{
    const QListWidgetItem * pItem = m_pListWidget->currentItem();
    if (!pItem)
        return;

    if (sInput != "0") {
        // Text that is no number has no result, rather than that of 0.
        const std::optional<double> value = UnitConversion::ParseInput(sInput);
        if (value)
            Convert(*value);
        else
            lineEdit_2->clear();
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
    ReadSelection();
    OnEnChangeNum(lineEdit->text());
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
    if (UnitConversion::BelowAbsoluteZero(dValue, nFrom)) {
        lineEdit_2->setText(UnitConversion::BelowAbsoluteZeroText());
        return;
    }
    const double dResult = UnitConversion::ConvertTemperature(dValue, nFrom, nTo);
    lineEdit_2->setText(UnitConversion::FormatResult(dResult));
}
