#include "LoopsDialog.h"

#include "ui_LoopsDialog.h"

#include "Common/NumberText.h"
#include "Common/TypedNumber.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>

namespace OstrelCoolantDatabase
{

namespace
{
QString TwoDecimals(double dValue)
{
    return QString::number(dValue, 'f', 2);
}

// The flow, a few hundredths of kg/s, to four significant digits.
QString FlowText(double dValue)
{
    return OstrelCommonDatabase::SignificantNumberText(dValue, 4);
}

// The pressure loss in kPa, to the pascal.
QString KiloPascalText(double dPascal)
{
    return QString::number(dPascal / 1000.0, 'f', 3);
}

using OstrelCommonDatabase::ParseTypedInteger;
using OstrelCommonDatabase::ParseTypedNumber;

// The fields are read only after they were found to hold numbers.
double ReadNumber(const QLineEdit* pEdit)
{
    return ParseTypedNumber(pEdit->text()).value_or(0.0);
}

qint32 ReadCount(const QLineEdit* pEdit)
{
    return ParseTypedInteger(pEdit->text()).value_or(0);
}

// A collector number: a whole number from 0 to the largest unsigned 32-bit
// one, or nothing.
std::optional<quint32> ParseId(const QString& sText)
{
    const std::optional<double> id = ParseTypedNumber(sText);
    if (!id || *id < 0.0 || *id > 4294967295.0 || std::floor(*id) != *id)
        return std::nullopt;
    return quint32(*id);
}

// The name of the field a label stands for: its text without the colon.
QString FieldName(const QLabel* pLabel)
{
    QString sName = pLabel->text().trimmed();
    if (sName.endsWith(QLatin1Char(':')))
        sName.chop(1);
    return sName;
}
} // namespace

CLoopsDialog::CLoopsDialog(QWidget* pParent)
    : QDialog(pParent)
    , m_pUi(new Ui::CLoopsDialog)
    , m_nTempDifference(0)
    , m_dMainHeatFlux(0.0)
    , m_dEdgeHeatFlux(0.0)
    , m_dPipeInnerDiameter(0.0)
    , m_dPipeRoughness(0.0)
    , m_dLoopLengthLimit(0.0)
    , m_dEdgeShareNumerator(0.0)
    , m_dAuxValue(0.0)
    , m_dEdgeShareDivisor(0.0)
    , m_bRefusing(false)
{
    m_pUi->setupUi(this);
    // Enter finishes the typing in a field; it never accepts the dialog.
    for (QPushButton* pButton : { m_pUi->okButton, m_pUi->cancelButton }) {
        pButton->setAutoDefault(false);
        pButton->setDefault(false);
    }

    const QString sPipeLength = m_pUi->groupBox_5->title().trimmed() + QLatin1Char(' ');
    m_vInputs = { { m_pUi->m_pLoopLength, FieldName(m_pUi->label_1), EInput::Number },
                  { m_pUi->m_pSectionLength, FieldName(m_pUi->label_2), EInput::Number },
                  { m_pUi->m_pNumOtvod, FieldName(m_pUi->label_3), EInput::Count },
                  { m_pUi->m_pNumKalach, FieldName(m_pUi->label_5), EInput::Count },
                  { m_pUi->m_pNumConnectors, FieldName(m_pUi->label_6), EInput::Count },
                  { m_pUi->m_pCollectorN, FieldName(m_pUi->label_7), EInput::CollectorId },
                  { m_pUi->m_pCollectorDiam, FieldName(m_pUi->label_8), EInput::Number },
                  { m_pUi->m_pPipeLengthMZ, sPipeLength + FieldName(m_pUi->label_14), EInput::Number },
                  { m_pUi->m_pPipeLengthRZ, sPipeLength + FieldName(m_pUi->label_15), EInput::Number } };
    for (const SInput& input : m_vInputs) {
        QLineEdit* pEdit = input.pEdit;
        // When the editing ends, a number is taken (remembered as the
        // field's last one) or a text refused; only once the event that
        // ended it is through: a click on Cancel closes the window first, a
        // click on OK checks the fields itself.
        connect(pEdit, &QLineEdit::editingFinished, this, [this, pEdit] {
            QTimer::singleShot(0, this, [this, pEdit] { InputFinished(pEdit); });
        });
    }

    connect(m_pUi->m_pRadioButton1, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio1);
    connect(m_pUi->m_pRadioButton2, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio2);
    connect(m_pUi->m_pRadioButton3, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio3);
    connect(m_pUi->m_pRadioButton4, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio4);
    connect(m_pUi->m_pRadioButton5, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio5);
    connect(m_pUi->okButton, &QPushButton::clicked, this, &CLoopsDialog::slotClickedOk);
    connect(m_pUi->m_pLoopLength, &QLineEdit::textChanged, this, &CLoopsDialog::slotChangeEbLoopLength);
    connect(m_pUi->m_pCollectorN, &QLineEdit::textChanged, this, &CLoopsDialog::slotChangeEbCollectorId);
    // After the two above: the zone split and the diameter come first.
    for (QLineEdit* pEdit : { m_pUi->m_pLoopLength, m_pUi->m_pSectionLength, m_pUi->m_pNumOtvod, m_pUi->m_pNumKalach,
                              m_pUi->m_pNumConnectors, m_pUi->m_pCollectorDiam, m_pUi->m_pPipeLengthMZ,
                              m_pUi->m_pPipeLengthRZ })
        connect(pEdit, &QLineEdit::textChanged, this, &CLoopsDialog::slotClickedCalculate);
}

CLoopsDialog::~CLoopsDialog()
{
    // The fields lose their focus while they are destroyed.
    for (const SInput& input : m_vInputs)
        disconnect(input.pEdit, &QLineEdit::editingFinished, this, nullptr);
}

bool CLoopsDialog::Takes(const SInput& input) const
{
    const QString sText = input.pEdit->text();
    switch (input.kind) {
    case EInput::Count:
        return ParseTypedInteger(sText).has_value();
    case EInput::CollectorId:
        return ParseId(sText).has_value();
    case EInput::Number:
        break;
    }
    return ParseTypedNumber(sText).has_value();
}

void CLoopsDialog::Refuse(const SInput& input)
{
    const QString sTyped = input.pEdit->text();
    m_bRefusing = true;
    // The field's last number comes back and is calculated with again.
    input.pEdit->setText(m_mapTaken.value(input.pEdit));
    OstrelCommonDatabase::RefuseTypedText(this, input.sName, sTyped, input.kind != EInput::Number);
    m_bRefusing = false;
}

bool CLoopsDialog::RefuseNoNumbers()
{
    for (const SInput& input : m_vInputs) {
        if (!Takes(input)) {
            Refuse(input);
            return false;
        }
    }
    return true;
}

void CLoopsDialog::RememberTaken(const QLineEdit* pEdit)
{
    for (const SInput& input : m_vInputs)
        if ((!pEdit || input.pEdit == pEdit) && Takes(input))
            m_mapTaken.insert(input.pEdit, input.pEdit->text());
}

void CLoopsDialog::InputFinished(QLineEdit* pEdit)
{
    if (m_bRefusing || !isVisible())
        return;
    for (const SInput& input : m_vInputs) {
        if (input.pEdit != pEdit)
            continue;
        if (Takes(input))
            m_mapTaken.insert(pEdit, pEdit->text());
        else
            Refuse(input);
    }
}

const TLoop& CLoopsDialog::GetLoop() const
{
    return m_loop;
}

void CLoopsDialog::BlockSignalWidgets(bool bBlock) const
{
    for (QLineEdit* pEdit : { m_pUi->m_pLoopLength, m_pUi->m_pSectionLength, m_pUi->m_pNumOtvod, m_pUi->m_pNumKalach,
                              m_pUi->m_pNumConnectors, m_pUi->m_pCollectorN, m_pUi->m_pCollectorDiam,
                              m_pUi->m_pLoopLenghtSumm, m_pUi->m_pLoopHeatPressure, m_pUi->m_pCoolantExpenditure,
                              m_pUi->m_pCoolantVelocity, m_pUi->m_pPressureLoss, m_pUi->m_pPressureLossKPa,
                              m_pUi->m_pPipeLengthMZ, m_pUi->m_pPipeLengthRZ })
        pEdit->blockSignals(bBlock);
}

TLoopDesign CLoopsDialog::Design() const
{
    TLoopDesign design;
    design.TempDifference = m_nTempDifference;
    design.HeatCapacity = m_coolant.GetC();
    design.Density = m_coolant.GetRo();
    design.Viscosity = m_coolant.GetViscosity();
    design.MainHeatFlux = m_dMainHeatFlux;
    design.EdgeHeatFlux = m_dEdgeHeatFlux;
    design.PipeInnerDiameter = m_dPipeInnerDiameter;
    design.PipeRoughness = m_dPipeRoughness;
    return design;
}

void CLoopsDialog::Calculate()
{
    // While a field holds no number (as the user types) nothing is
    // calculated: the results stay those of the last numbers.
    for (const SInput& input : m_vInputs)
        if (!Takes(input))
            return;
    // Every input passes through its field, with the decimals shown there.
    m_loop.LoopLength = ReadNumber(m_pUi->m_pLoopLength);
    m_loop.SectionsLeadingLength = ReadNumber(m_pUi->m_pSectionLength);
    m_loop.NumPipeBends = ReadCount(m_pUi->m_pNumOtvod);
    m_loop.NumKalatchs = ReadCount(m_pUi->m_pNumKalach);
    m_loop.NumJoints = ReadCount(m_pUi->m_pNumConnectors);
    m_loop.IdCollector = ParseId(m_pUi->m_pCollectorN->text()).value_or(0u);
    m_loop.DiamCollector = ReadNumber(m_pUi->m_pCollectorDiam);
    m_loop.PipeLengthM = ReadNumber(m_pUi->m_pPipeLengthMZ);
    m_loop.PipeLengthR = ReadNumber(m_pUi->m_pPipeLengthRZ);

    CalculateLoop(m_loop, Design());

    ShowResults();
}

void CLoopsDialog::ShowResults()
{
    m_pUi->m_pLoopLenghtSumm->setText(TwoDecimals(m_loop.LoopLengthSumm));
    m_pUi->m_pLoopHeatPressure->setText(TwoDecimals(m_loop.LoopHeatLoad));
    m_pUi->m_pCoolantExpenditure->setText(FlowText(m_loop.Expenditure));
    m_pUi->m_pCoolantVelocity->setText(TwoDecimals(m_loop.Velocity));
    m_pUi->m_pPressureLoss->setText(TwoDecimals(m_loop.LoopPressureLoss));
    m_pUi->m_pPressureLossKPa->setText(KiloPascalText(m_loop.LoopPressureLoss));
}

void CLoopsDialog::ShowDesign()
{
    using OstrelCommonDatabase::ShortestNumberText;
    m_pUi->m_pDesignPipeDiameter->setText(ShortestNumberText(m_dPipeInnerDiameter));
    m_pUi->m_pDesignMainHeatFlux->setText(ShortestNumberText(m_dMainHeatFlux));
    m_pUi->m_pDesignEdgeHeatFlux->setText(ShortestNumberText(m_dEdgeHeatFlux));
    m_pUi->m_pDesignTempDifference->setText(QString::number(m_nTempDifference));
    m_pUi->m_pDesignRoughness->setText(ShortestNumberText(m_dPipeRoughness));
}

void CLoopsDialog::slotClickedCalculate()
{
    Calculate();
}

void CLoopsDialog::EnableZoneChoice(bool bZoneButtons, bool bLengthFields)
{
    m_pUi->m_pRadioButton4->setEnabled(bZoneButtons);
    m_pUi->m_pRadioButton5->setEnabled(bZoneButtons);
    m_pUi->m_pPipeLengthMZ->setEnabled(bLengthFields);
    m_pUi->m_pPipeLengthRZ->setEnabled(bLengthFields);
}

void CLoopsDialog::ShowZoneLengths()
{
    const QSignalBlocker blockM(m_pUi->m_pPipeLengthMZ);
    const QSignalBlocker blockR(m_pUi->m_pPipeLengthRZ);
    m_pUi->m_pPipeLengthMZ->setText(TwoDecimals(m_loop.PipeLengthM));
    m_pUi->m_pPipeLengthRZ->setText(TwoDecimals(m_loop.PipeLengthR));
    RememberTaken(m_pUi->m_pPipeLengthMZ);
    RememberTaken(m_pUi->m_pPipeLengthRZ);
}

// Proportional: the edge zone takes its share of the loop, the main zone the rest.
void CLoopsDialog::slotClickedRadio1()
{
    EnableZoneChoice(false, false);
    m_loop.PipeLengthR = ProportionalEdgeLength(m_loop.LoopLength, m_dLoopLengthLimit,
                                                m_dEdgeShareNumerator, m_dEdgeShareDivisor);
    m_loop.PipeLengthM = m_loop.LoopLength - m_loop.PipeLengthR;
    ShowZoneLengths();
    Calculate();
}

// Separate edge-zone loops: the loop lies wholly in one zone.
void CLoopsDialog::slotClickedRadio2()
{
    EnableZoneChoice(true, false);
    m_pUi->m_pRadioButton4->setChecked(true);
    slotClickedRadio4();
}

// Lengths typed in by the user.
void CLoopsDialog::slotClickedRadio3()
{
    EnableZoneChoice(false, true);
    Calculate();
}

void CLoopsDialog::slotClickedRadio4()
{
    if (m_pUi->m_pRadioButton4->isChecked()) {
        m_loop.PipeLengthR = 0.0;
        m_loop.PipeLengthM = m_loop.LoopLength;
    }
    ShowZoneLengths();
    Calculate();
}

void CLoopsDialog::slotClickedRadio5()
{
    if (m_pUi->m_pRadioButton5->isChecked()) {
        m_loop.PipeLengthR = m_loop.LoopLength;
        m_loop.PipeLengthM = 0.0;
    }
    ShowZoneLengths();
    Calculate();
}

void CLoopsDialog::slotChangeEbLoopLength(const QString& sText)
{
    const std::optional<double> length = ParseTypedNumber(sText);
    if (!length)
        return;
    m_loop.LoopLength = *length;
    // Too long a loop is not split; the field keeps what was typed.
    if (m_loop.LoopLength > m_dLoopLengthLimit)
        m_loop.LoopLength = 0.0;

    if (m_pUi->m_pRadioButton2->isChecked()) {
        // The zone the user chose stays chosen.
        if (m_pUi->m_pRadioButton5->isChecked())
            slotClickedRadio5();
        else
            slotClickedRadio2();
    } else if (m_pUi->m_pRadioButton3->isChecked()) {
        slotClickedRadio3();
    } else {
        slotClickedRadio1();
    }
}

void CLoopsDialog::slotChangeEbCollectorId(const QString& sText)
{
    const std::optional<quint32> id = ParseId(sText);
    if (!id)
        return;
    m_loop.IdCollector = *id;
    m_loop.DiamCollector = 0.0;
    TCollector key;
    key.Id = m_loop.IdCollector;
    TCollectors::const_iterator it = m_setCollectors.find(key);
    if (it != m_setCollectors.end())
        m_loop.DiamCollector = it->Diameter;
    m_pUi->m_pCollectorDiam->setText(TwoDecimals(m_loop.DiamCollector));
    RememberTaken(m_pUi->m_pCollectorDiam);
    Calculate();
}

void CLoopsDialog::slotClickedOk()
{
    if (!RefuseNoNumbers())
        return;
    if (m_pUi->m_pRadioButton1->isChecked())
        m_loop.RadioID = 1.0;
    else if (m_pUi->m_pRadioButton2->isChecked())
        m_loop.RadioID = m_pUi->m_pRadioButton5->isChecked() ? 5.0 : 4.0;
    else if (m_pUi->m_pRadioButton3->isChecked())
        m_loop.RadioID = 3.0;
    else if (m_pUi->m_pRadioButton4->isChecked())
        m_loop.RadioID = 4.0;
    else if (m_pUi->m_pRadioButton5->isChecked())
        m_loop.RadioID = 5.0;

    if (ReadNumber(m_pUi->m_pCollectorDiam) == 0.0) {
        QMessageBox box(QMessageBox::Critical, tr("Сообщение Ostrel. Модуль OstrelDatabase"),
                        tr("Диаметр коллектора не может быть равен 0!"), QMessageBox::Ok, this);
        box.setDefaultButton(static_cast<QPushButton*>(nullptr));
        box.exec();
        return;
    }
    accept();
}

void CLoopsDialog::InitDialog(const TCollectors& setCollectors, const int& nTempDifference,
                              const CCoolantParams& coolant, const TLoop& loop,
                              const double& dMainHeatFlux, const double& dPipeInnerDiameter,
                              const double& dPipeRoughness, const double& dLoopLengthLimit,
                              const double& dEdgeHeatFlux, const double& dEdgeShareNumerator,
                              const double& dEdgeShareDivisor, const double& dAuxValue)
{
    m_loop = loop;
    m_coolant = coolant;
    m_nTempDifference = nTempDifference;
    m_dMainHeatFlux = dMainHeatFlux;
    m_dPipeInnerDiameter = dPipeInnerDiameter;
    m_dPipeRoughness = dPipeRoughness;
    m_dLoopLengthLimit = dLoopLengthLimit;
    m_dEdgeHeatFlux = dEdgeHeatFlux;
    m_dEdgeShareNumerator = dEdgeShareNumerator;
    m_dEdgeShareDivisor = dEdgeShareDivisor;
    m_dAuxValue = dAuxValue;
    m_setCollectors = setCollectors;

    BlockSignalWidgets(true);
    m_pUi->m_pLoopLength->setText(TwoDecimals(m_loop.LoopLength));
    m_pUi->m_pSectionLength->setText(TwoDecimals(m_loop.SectionsLeadingLength));
    m_pUi->m_pNumOtvod->setText(QString::number(m_loop.NumPipeBends));
    m_pUi->m_pNumKalach->setText(QString::number(m_loop.NumKalatchs));
    m_pUi->m_pNumConnectors->setText(QString::number(m_loop.NumJoints));
    m_pUi->m_pCollectorN->setText(QString::number(m_loop.IdCollector));
    m_pUi->m_pCollectorDiam->setText(TwoDecimals(m_loop.DiamCollector));
    ShowResults();
    ShowDesign();
    m_pUi->m_pPipeLengthMZ->setText(TwoDecimals(m_loop.PipeLengthM));
    m_pUi->m_pPipeLengthRZ->setText(TwoDecimals(m_loop.PipeLengthR));
    BlockSignalWidgets(false);
    m_mapTaken.clear();
    RememberTaken();

    if (m_loop.HideZoneDistribution) {
        m_pUi->groupBox_3->hide();
    } else if (m_loop.RadioID == 1.0) {
        m_pUi->groupBox_3->show();
        m_pUi->m_pRadioButton1->setChecked(true);
        slotClickedRadio1();
    } else if (m_loop.RadioID == 2.0) {
        m_pUi->groupBox_3->show();
        m_pUi->m_pRadioButton2->setChecked(true);
        slotClickedRadio2();
    } else if (m_loop.RadioID == 3.0) {
        m_pUi->groupBox_3->show();
        m_pUi->m_pRadioButton3->setChecked(true);
        slotClickedRadio3();
    } else if (m_loop.RadioID == 4.0 || m_loop.RadioID == 5.0) {
        // A separate loop with its zone recorded.
        m_pUi->groupBox_3->show();
        m_pUi->m_pRadioButton2->setChecked(true);
        EnableZoneChoice(true, false);
        if (m_loop.RadioID == 4.0) {
            m_pUi->m_pRadioButton4->setChecked(true);
            slotClickedRadio4();
        } else {
            m_pUi->m_pRadioButton5->setChecked(true);
            slotClickedRadio5();
        }
    }

    slotChangeEbCollectorId(m_pUi->m_pCollectorN->text());
}

} // namespace OstrelCoolantDatabase
