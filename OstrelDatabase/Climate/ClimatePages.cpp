#include "ClimatePages.h"

#include "ClimateDatabaseViewer.h"
#include "ClimateStorage.h"
#include "Common/TypedNumber.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace OstrelClimateDatabase
{

namespace
{
// The typed number, or the value held when the text is no number.
double Number(const QLineEdit* pField, double dCurrent)
{
    return OstrelCommonDatabase::ParseTypedNumber(pField->text()).value_or(dCurrent);
}

unsigned int Duration(const QLineEdit* pField, unsigned int uiCurrent)
{
    const std::optional<double> number = OstrelCommonDatabase::ParseTypedNumber(pField->text());
    return number ? DurationFromNumber(*number) : uiCurrent;
}

TWindDirection Direction(const QComboBox* pField)
{
    // The list holds no direction and the eight directions in code order.
    return pField->currentIndex() > 0 ? TWindDirection(pField->currentIndex()) : TWindDirection(eNoDirection);
}

void ShowNumber(QLineEdit* pField, double dValue)
{
    pField->setText(NumberText(dValue));
}

void ShowDuration(QLineEdit* pField, unsigned int uiValue)
{
    pField->setText(DurationText(uiValue));
}

void ShowDirection(QComboBox* pField, TWindDirection nDirection)
{
    pField->setCurrentIndex(nDirection <= eNorthWest ? int(nDirection) : 0);
}

void FillDirections(QComboBox* pField)
{
    for (TWindDirection nDirection = eNoDirection; nDirection <= eNorthWest; ++nDirection)
        pField->addItem(WindDirectionToText(nDirection));
}

template <class TMonths>
void ShowMonths(const QList<QWidget*>& lstFields, const TMonths& p)
{
    const double values[] = { p.Jan, p.Feb, p.Mar, p.Apr, p.May, p.Jun, p.Jul,
                              p.Aug, p.Sep, p.Oct, p.Nov, p.Dec, p.Year };
    for (int i = 0; i < 13; ++i)
        ShowNumber(static_cast<QLineEdit*>(lstFields[i]), values[i]);
}

template <class TMonths>
TMonths ReadMonths(const QList<QWidget*>& lstFields, const TMonths& current)
{
    TMonths p = current;
    double* const values[] = { &p.Jan, &p.Feb, &p.Mar, &p.Apr, &p.May, &p.Jun, &p.Jul,
                               &p.Aug, &p.Sep, &p.Oct, &p.Nov, &p.Dec, &p.Year };
    for (int i = 0; i < 13; ++i)
        *values[i] = Number(static_cast<const QLineEdit*>(lstFields[i]), *values[i]);
    return p;
}

// The label's text without its closing colon, to name the field.
QString FieldName(const QLabel* pLabel)
{
    QString sName = pLabel ? pLabel->text().trimmed() : QString();
    if (sName.endsWith(QLatin1Char(':')))
        sName.chop(1);
    return sName;
}
} // namespace

// --- CClimatePage ---

CClimatePage::CClimatePage(CClimateDatabaseViewer* pViewer, int nPageIndex)
    : QDialog(pViewer)
    , m_pViewer(pViewer)
    , m_nPageIndex(nPageIndex)
    , m_bRefusing(false)
{
}

CClimatePage::~CClimatePage()
{
}

void CClimatePage::SetEditable(bool bEditable)
{
    for (QWidget* pField : m_lstFields) {
        if (QLineEdit* pEdit = qobject_cast<QLineEdit*>(pField))
            pEdit->setReadOnly(!bEditable);
        else
            pField->setEnabled(bEditable);
    }
}

QString CClimatePage::FieldText(const QWidget* pField)
{
    if (const QLineEdit* pEdit = qobject_cast<const QLineEdit*>(pField))
        return pEdit->text();
    if (const QComboBox* pCombo = qobject_cast<const QComboBox*>(pField))
        return pCombo->currentText();
    return QString();
}

void CClimatePage::SetFields(const QList<SField>& lstFields, const QList<QWidget*>& lstValueOrder)
{
    m_lstFields = lstValueOrder;
    for (const SField& field : lstFields) {
        field.pLabel->setBuddy(field.pField);
        if (QLineEdit* pEdit = qobject_cast<QLineEdit*>(field.pField)) {
            connect(pEdit, &QLineEdit::textChanged, this, &CClimatePage::OnTextChanged);
            connect(pEdit, &QLineEdit::editingFinished, this, &CClimatePage::OnEditingFinished);
        } else if (QComboBox* pCombo = qobject_cast<QComboBox*>(field.pField)) {
            FillDirections(pCombo);
            connect(pCombo, &QComboBox::currentTextChanged, this, &CClimatePage::OnDirectionChanged);
        }
    }
}

void CClimatePage::OnTextChanged(const QString&)
{
    if (m_pViewer)
        m_pViewer->ExchangePageData(CClimateDatabaseViewer::eFromPage, m_nPageIndex);
}

void CClimatePage::OnDirectionChanged(const QString&)
{
    // A direction picked from the list is taken at once.
    if (!m_pViewer)
        return;
    m_pViewer->ExchangePageData(CClimateDatabaseViewer::eFromPage, m_nPageIndex);
    m_pViewer->FinishFieldEdit(m_nPageIndex, true);
}

void CClimatePage::OnEditingFinished()
{
    QLineEdit* pField = qobject_cast<QLineEdit*>(sender());
    // The message takes the focus from the field, which ends its editing
    // once more: that is no second refusal.
    if (!pField || m_bRefusing || !m_pViewer)
        return;
    if (OstrelCommonDatabase::ParseTypedNumber(pField->text())) {
        m_pViewer->FinishFieldEdit(m_nPageIndex, true);
        return;
    }
    m_bRefusing = true;
    const QLabel* pLabel = nullptr;
    for (QLabel* pCandidate : findChildren<QLabel*>()) {
        if (pCandidate->buddy() == pField)
            pLabel = pCandidate;
    }
    OstrelCommonDatabase::RefuseTypedText(this, FieldName(pLabel), pField->text());
    // The value was not taken: the field shows the value held before.
    m_pViewer->FinishFieldEdit(m_nPageIndex, false);
    m_bRefusing = false;
}

void CClimatePage::keyPressEvent(QKeyEvent* pEvent)
{
    // A dialog would hide itself on Escape and leave its tab blank; the key
    // goes on to the viewer instead.
    if (pEvent->key() == Qt::Key_Escape) {
        pEvent->ignore();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// --- CColdSeasonDialog ---

CColdSeasonDialog::CColdSeasonDialog(CClimateDatabaseViewer* pViewer)
    : CClimatePage(pViewer, CClimateDatabaseViewer::eColdSeasonPage)
{
    setupUi(this);
    // Fields in the order of connection: 1 to 7, the periods 8 to 13, 14 to 22.
    SetFields({ { label, lineEdit_1 }, { label_2, lineEdit_2 }, { label_3, lineEdit_3 },
                { label_4, lineEdit_4 }, { label_5, lineEdit_5 }, { label_6, lineEdit_6 },
                { label_7, lineEdit_7 }, { label_17, lineEdit_8 }, { label_18, lineEdit_9 },
                { label_19, lineEdit_10 }, { label_20, lineEdit_11 }, { label_21, lineEdit_12 },
                { label_22, lineEdit_13 }, { label_8, lineEdit_14 }, { label_9, lineEdit_15 },
                { label_10, lineEdit_16 }, { label_11, lineEdit_17 }, { label_12, lineEdit_18 },
                { label_13, lineEdit_19 }, { label_14, lineEdit_20 }, { label_15, lineEdit_21 },
                { label_16, lineEdit_22 } },
              { lineEdit_1, lineEdit_2, lineEdit_3, lineEdit_4, lineEdit_5, lineEdit_6, lineEdit_7,
                lineEdit_8, lineEdit_9, lineEdit_10, lineEdit_11, lineEdit_12, lineEdit_13,
                lineEdit_14, lineEdit_15, lineEdit_16, lineEdit_17, lineEdit_18, lineEdit_19,
                lineEdit_20, lineEdit_21, lineEdit_22 });
}

CColdSeasonDialog::~CColdSeasonDialog()
{
}

void CColdSeasonDialog::ShowValues(const TColdSeasonParams& p)
{
    const TColdSeasonParams::TPeriods& pairs = p.AverageTempPairs;
    ShowNumber(lineEdit_1, p.MostColdDay_Supply98);
    ShowNumber(lineEdit_2, p.MostColdDay_Supply92);
    ShowNumber(lineEdit_3, p.MostCold5Days_Supply98);
    ShowNumber(lineEdit_4, p.MostCold5Days_Supply92);
    ShowNumber(lineEdit_5, p.Supply94);
    ShowNumber(lineEdit_6, p.AbsoluteCold);
    ShowNumber(lineEdit_7, p.AverageDayTempAmplitude);
    ShowNumber(lineEdit_14, p.AverageMostColdMonthHumidity);
    ShowNumber(lineEdit_15, p.AverageMostColdMonthHumidity15);
    ShowNumber(lineEdit_16, p.Precipitations);
    ShowDirection(lineEdit_17, p.WindDirection);
    ShowNumber(lineEdit_18, p.MaxAverageWindSpeed);
    ShowNumber(lineEdit_19, p.AverageWindSpeed8);
    ShowNumber(lineEdit_20, p.SnowFallTemperature);
    ShowNumber(lineEdit_21, p.SnowFallIntensity);
    ShowNumber(lineEdit_22, p.SnowMoveIntensity);
    ShowDuration(lineEdit_8, pairs.LessEqual0.uiDuration);
    ShowNumber(lineEdit_9, pairs.LessEqual0.AverageTemp);
    ShowDuration(lineEdit_10, pairs.LessEqual8.uiDuration);
    ShowNumber(lineEdit_11, pairs.LessEqual8.AverageTemp);
    ShowDuration(lineEdit_12, pairs.LessEqual10.uiDuration);
    ShowNumber(lineEdit_13, pairs.LessEqual10.AverageTemp);
}

TColdSeasonParams CColdSeasonDialog::ReadValues(const TColdSeasonParams& current) const
{
    TColdSeasonParams p = current;
    TColdSeasonParams::TPeriods& pairs = p.AverageTempPairs;
    p.MostColdDay_Supply98 = Number(lineEdit_1, p.MostColdDay_Supply98);
    p.MostColdDay_Supply92 = Number(lineEdit_2, p.MostColdDay_Supply92);
    p.MostCold5Days_Supply98 = Number(lineEdit_3, p.MostCold5Days_Supply98);
    p.MostCold5Days_Supply92 = Number(lineEdit_4, p.MostCold5Days_Supply92);
    p.Supply94 = Number(lineEdit_5, p.Supply94);
    p.AbsoluteCold = Number(lineEdit_6, p.AbsoluteCold);
    p.AverageDayTempAmplitude = Number(lineEdit_7, p.AverageDayTempAmplitude);
    p.AverageMostColdMonthHumidity = Number(lineEdit_14, p.AverageMostColdMonthHumidity);
    p.AverageMostColdMonthHumidity15 = Number(lineEdit_15, p.AverageMostColdMonthHumidity15);
    p.Precipitations = Number(lineEdit_16, p.Precipitations);
    p.WindDirection = Direction(lineEdit_17);
    p.MaxAverageWindSpeed = Number(lineEdit_18, p.MaxAverageWindSpeed);
    p.AverageWindSpeed8 = Number(lineEdit_19, p.AverageWindSpeed8);
    p.SnowFallTemperature = Number(lineEdit_20, p.SnowFallTemperature);
    p.SnowFallIntensity = Number(lineEdit_21, p.SnowFallIntensity);
    p.SnowMoveIntensity = Number(lineEdit_22, p.SnowMoveIntensity);
    pairs.LessEqual0.uiDuration = Duration(lineEdit_8, pairs.LessEqual0.uiDuration);
    pairs.LessEqual0.AverageTemp = Number(lineEdit_9, pairs.LessEqual0.AverageTemp);
    pairs.LessEqual8.uiDuration = Duration(lineEdit_10, pairs.LessEqual8.uiDuration);
    pairs.LessEqual8.AverageTemp = Number(lineEdit_11, pairs.LessEqual8.AverageTemp);
    pairs.LessEqual10.uiDuration = Duration(lineEdit_12, pairs.LessEqual10.uiDuration);
    pairs.LessEqual10.AverageTemp = Number(lineEdit_13, pairs.LessEqual10.AverageTemp);
    return p;
}

// --- CWarmSeasonDialog ---

CWarmSeasonDialog::CWarmSeasonDialog(CClimateDatabaseViewer* pViewer)
    : CClimatePage(pViewer, CClimateDatabaseViewer::eWarmSeasonPage)
{
    setupUi(this);
    SetFields({ { label, lineEdit_1 }, { label_2, lineEdit_2 }, { label_3, lineEdit_3 },
                { label_4, lineEdit_4 }, { label_5, lineEdit_5 }, { label_6, lineEdit_6 },
                { label_7, lineEdit_7 }, { label_8, lineEdit_8 }, { label_9, lineEdit_9 },
                { label_10, lineEdit_10 }, { label_11, lineEdit_11 }, { label_12, lineEdit_12 } },
              { lineEdit_1, lineEdit_2, lineEdit_3, lineEdit_4, lineEdit_5, lineEdit_6,
                lineEdit_7, lineEdit_8, lineEdit_9, lineEdit_10, lineEdit_11, lineEdit_12 });
}

CWarmSeasonDialog::~CWarmSeasonDialog()
{
}

void CWarmSeasonDialog::ShowValues(const TWarmSeasonParams& p)
{
    ShowNumber(lineEdit_1, p.Pressure);
    ShowNumber(lineEdit_2, p.Temp95);
    ShowNumber(lineEdit_3, p.Temp99);
    ShowNumber(lineEdit_4, p.MaxAverageTemp);
    ShowNumber(lineEdit_5, p.AbsoluteMaxTemp);
    ShowNumber(lineEdit_6, p.AverageDayTempAmplitude);
    ShowNumber(lineEdit_7, p.AverageMostWarmMonthHumidity);
    ShowNumber(lineEdit_8, p.AverageMostWarmMonthHumidity15);
    ShowNumber(lineEdit_9, p.Precipitations);
    ShowNumber(lineEdit_10, p.PrecipitationsMax);
    ShowDirection(lineEdit_11, p.Direction);
    ShowNumber(lineEdit_12, p.MinAverageWindSpeed);
}

TWarmSeasonParams CWarmSeasonDialog::ReadValues(const TWarmSeasonParams& current) const
{
    TWarmSeasonParams p = current;
    p.Pressure = Number(lineEdit_1, p.Pressure);
    p.Temp95 = Number(lineEdit_2, p.Temp95);
    p.Temp99 = Number(lineEdit_3, p.Temp99);
    p.MaxAverageTemp = Number(lineEdit_4, p.MaxAverageTemp);
    p.AbsoluteMaxTemp = Number(lineEdit_5, p.AbsoluteMaxTemp);
    p.AverageDayTempAmplitude = Number(lineEdit_6, p.AverageDayTempAmplitude);
    p.AverageMostWarmMonthHumidity = Number(lineEdit_7, p.AverageMostWarmMonthHumidity);
    p.AverageMostWarmMonthHumidity15 = Number(lineEdit_8, p.AverageMostWarmMonthHumidity15);
    p.Precipitations = Number(lineEdit_9, p.Precipitations);
    p.PrecipitationsMax = Number(lineEdit_10, p.PrecipitationsMax);
    p.Direction = Direction(lineEdit_11);
    p.MinAverageWindSpeed = Number(lineEdit_12, p.MinAverageWindSpeed);
    return p;
}

// --- CTemperatureDialog ---

CTemperatureDialog::CTemperatureDialog(CClimateDatabaseViewer* pViewer)
    : CClimatePage(pViewer, CClimateDatabaseViewer::eTemperaturePage)
{
    setupUi(this);
    SetFields({ { label, lineEdit_1 }, { label_2, lineEdit_2 }, { label_3, lineEdit_3 },
                { label_4, lineEdit_4 }, { label_5, lineEdit_5 }, { label_6, lineEdit_6 },
                { label_7, lineEdit_7 }, { label_8, lineEdit_8 }, { label_9, lineEdit_9 },
                { label_10, lineEdit_10 }, { label_11, lineEdit_11 }, { label_12, lineEdit_12 },
                { label_13, lineEdit_13 } },
              { lineEdit_1, lineEdit_2, lineEdit_3, lineEdit_4, lineEdit_5, lineEdit_6, lineEdit_7,
                lineEdit_8, lineEdit_9, lineEdit_10, lineEdit_11, lineEdit_12, lineEdit_13 });
}

CTemperatureDialog::~CTemperatureDialog()
{
}

void CTemperatureDialog::ShowValues(const TAverageMonthYearTemperature& params)
{
    ShowMonths(Fields(), params);
}

TAverageMonthYearTemperature CTemperatureDialog::ReadValues(const TAverageMonthYearTemperature& current) const
{
    return ReadMonths(Fields(), current);
}

// --- CPressureDialog ---

CPressureDialog::CPressureDialog(CClimateDatabaseViewer* pViewer)
    : CClimatePage(pViewer, CClimateDatabaseViewer::ePressurePage)
{
    setupUi(this);
    SetFields({ { label, lineEdit_1 }, { label_2, lineEdit_2 }, { label_3, lineEdit_3 },
                { label_4, lineEdit_4 }, { label_5, lineEdit_5 }, { label_6, lineEdit_6 },
                { label_7, lineEdit_7 }, { label_8, lineEdit_8 }, { label_9, lineEdit_9 },
                { label_10, lineEdit_10 }, { label_11, lineEdit_11 }, { label_12, lineEdit_12 },
                { label_13, lineEdit_13 } },
              { lineEdit_1, lineEdit_2, lineEdit_3, lineEdit_4, lineEdit_5, lineEdit_6, lineEdit_7,
                lineEdit_8, lineEdit_9, lineEdit_10, lineEdit_11, lineEdit_12, lineEdit_13 });
}

CPressureDialog::~CPressureDialog()
{
}

void CPressureDialog::ShowValues(const TAverageMonthYearPartialPressure& params)
{
    ShowMonths(Fields(), params);
}

TAverageMonthYearPartialPressure CPressureDialog::ReadValues(const TAverageMonthYearPartialPressure& current) const
{
    return ReadMonths(Fields(), current);
}

} // namespace OstrelClimateDatabase
