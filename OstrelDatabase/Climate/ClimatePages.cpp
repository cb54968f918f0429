#include "ClimatePages.h"

#include "ClimateDatabaseViewer.h"
#include "ClimateStorage.h"
#include "Common/TypedNumber.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace OstrelClimateDatabase
{

namespace
{
double Number(const QLineEdit* pField)
{
    return OstrelCommonDatabase::ReadTypedNumber(pField->text());
}

unsigned int Duration(const QLineEdit* pField)
{
    return DurationFromNumber(OstrelCommonDatabase::ReadTypedNumber(pField->text()));
}

void ShowNumber(QLineEdit* pField, double dValue)
{
    pField->setText(NumberText(dValue));
}

void ShowDuration(QLineEdit* pField, unsigned int uiValue)
{
    pField->setText(DurationText(uiValue));
}

void ShowDirection(QLineEdit* pField, TWindDirection nDirection)
{
    pField->setText(QApplication::tr("%1").arg(WindDirectionToText(nDirection)));
}

template <class TMonths>
void ShowMonths(const QList<QLineEdit*>& lstFields, const TMonths& p)
{
    const double values[] = { p.Jan, p.Feb, p.Mar, p.Apr, p.May, p.Jun, p.Jul,
                              p.Aug, p.Sep, p.Oct, p.Nov, p.Dec, p.Year };
    for (int i = 0; i < 13; ++i)
        ShowNumber(lstFields[i], values[i]);
}

template <class TMonths>
TMonths ReadMonths(const QList<QLineEdit*>& lstFields)
{
    TMonths p;
    double* const values[] = { &p.Jan, &p.Feb, &p.Mar, &p.Apr, &p.May, &p.Jun, &p.Jul,
                               &p.Aug, &p.Sep, &p.Oct, &p.Nov, &p.Dec, &p.Year };
    for (int i = 0; i < 13; ++i)
        *values[i] = Number(lstFields[i]);
    return p;
}
} // namespace

// --- CClimatePage ---

CClimatePage::CClimatePage(CClimateDatabaseViewer* pViewer, int nPageIndex)
    : QDialog(pViewer)
    , m_pViewer(pViewer)
    , m_nPageIndex(nPageIndex)
{
}

CClimatePage::~CClimatePage()
{
}

void CClimatePage::SetFields(const QList<QLineEdit*>& lstFields)
{
    m_lstFields = lstFields;
    for (QLineEdit* pField : m_lstFields)
        connect(pField, &QLineEdit::textChanged, this, &CClimatePage::OnTextChanged);
}

void CClimatePage::OnTextChanged(const QString&)
{
    if (m_pViewer)
        m_pViewer->ExchangePageData(CClimateDatabaseViewer::eFromPage, m_nPageIndex);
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
    SetFields({ lineEdit_1, lineEdit_2, lineEdit_3, lineEdit_4, lineEdit_5, lineEdit_6, lineEdit_7,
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

TColdSeasonParams CColdSeasonDialog::ReadValues() const
{
    TColdSeasonParams p;
    TColdSeasonParams::TPeriods& pairs = p.AverageTempPairs;
    p.MostColdDay_Supply98 = Number(lineEdit_1);
    p.MostColdDay_Supply92 = Number(lineEdit_2);
    p.MostCold5Days_Supply98 = Number(lineEdit_3);
    p.MostCold5Days_Supply92 = Number(lineEdit_4);
    p.Supply94 = Number(lineEdit_5);
    p.AbsoluteCold = Number(lineEdit_6);
    p.AverageDayTempAmplitude = Number(lineEdit_7);
    p.AverageMostColdMonthHumidity = Number(lineEdit_14);
    p.AverageMostColdMonthHumidity15 = Number(lineEdit_15);
    p.Precipitations = Number(lineEdit_16);
    p.WindDirection = WindDirectionFromText(lineEdit_17->text());
    p.MaxAverageWindSpeed = Number(lineEdit_18);
    p.AverageWindSpeed8 = Number(lineEdit_19);
    p.SnowFallTemperature = Number(lineEdit_20);
    p.SnowFallIntensity = Number(lineEdit_21);
    p.SnowMoveIntensity = Number(lineEdit_22);
    pairs.LessEqual0.uiDuration = Duration(lineEdit_8);
    pairs.LessEqual0.AverageTemp = Number(lineEdit_9);
    pairs.LessEqual8.uiDuration = Duration(lineEdit_10);
    pairs.LessEqual8.AverageTemp = Number(lineEdit_11);
    pairs.LessEqual10.uiDuration = Duration(lineEdit_12);
    pairs.LessEqual10.AverageTemp = Number(lineEdit_13);
    return p;
}

// --- CWarmSeasonDialog ---

CWarmSeasonDialog::CWarmSeasonDialog(CClimateDatabaseViewer* pViewer)
    : CClimatePage(pViewer, CClimateDatabaseViewer::eWarmSeasonPage)
{
    setupUi(this);
    SetFields({ lineEdit_1, lineEdit_2, lineEdit_3, lineEdit_4, lineEdit_5, lineEdit_6,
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

TWarmSeasonParams CWarmSeasonDialog::ReadValues() const
{
    TWarmSeasonParams p;
    p.Pressure = Number(lineEdit_1);
    p.Temp95 = Number(lineEdit_2);
    p.Temp99 = Number(lineEdit_3);
    p.MaxAverageTemp = Number(lineEdit_4);
    p.AbsoluteMaxTemp = Number(lineEdit_5);
    p.AverageDayTempAmplitude = Number(lineEdit_6);
    p.AverageMostWarmMonthHumidity = Number(lineEdit_7);
    p.AverageMostWarmMonthHumidity15 = Number(lineEdit_8);
    p.Precipitations = Number(lineEdit_9);
    p.PrecipitationsMax = Number(lineEdit_10);
    p.Direction = WindDirectionFromText(lineEdit_11->text());
    p.MinAverageWindSpeed = Number(lineEdit_12);
    return p;
}

// --- CTemperatureDialog ---

CTemperatureDialog::CTemperatureDialog(CClimateDatabaseViewer* pViewer)
    : CClimatePage(pViewer, CClimateDatabaseViewer::eTemperaturePage)
{
    setupUi(this);
    SetFields({ lineEdit_1, lineEdit_2, lineEdit_3, lineEdit_4, lineEdit_5, lineEdit_6, lineEdit_7,
                lineEdit_8, lineEdit_9, lineEdit_10, lineEdit_11, lineEdit_12, lineEdit_13 });
}

CTemperatureDialog::~CTemperatureDialog()
{
}

void CTemperatureDialog::ShowValues(const TAverageMonthYearTemperature& params)
{
    ShowMonths(Fields(), params);
}

TAverageMonthYearTemperature CTemperatureDialog::ReadValues() const
{
    return ReadMonths<TAverageMonthYearTemperature>(Fields());
}

// --- CPressureDialog ---

CPressureDialog::CPressureDialog(CClimateDatabaseViewer* pViewer)
    : CClimatePage(pViewer, CClimateDatabaseViewer::ePressurePage)
{
    setupUi(this);
    SetFields({ lineEdit_1, lineEdit_2, lineEdit_3, lineEdit_4, lineEdit_5, lineEdit_6, lineEdit_7,
                lineEdit_8, lineEdit_9, lineEdit_10, lineEdit_11, lineEdit_12, lineEdit_13 });
}

CPressureDialog::~CPressureDialog()
{
}

void CPressureDialog::ShowValues(const TAverageMonthYearPartialPressure& params)
{
    ShowMonths(Fields(), params);
}

TAverageMonthYearPartialPressure CPressureDialog::ReadValues() const
{
    return ReadMonths<TAverageMonthYearPartialPressure>(Fields());
}

} // namespace OstrelClimateDatabase
