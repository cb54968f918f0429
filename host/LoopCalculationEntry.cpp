#include "LoopCalculationEntry.h"

#include "Coolants/CoolantDatabase.h"
#include "Common/NumberText.h"
#include "Common/TypedNumber.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace OstrelCoolantDatabase;

namespace
{
const char* const kTitle = "Расчёт петли";

// Design numbers of the sample project.
const int kTempDifference = 10;          // K
const double kMainHeatFlux = 70.0;       // W/m
const double kPipeInnerDiameter = 12.0;  // mm
const double kPipeRoughness = 0.007;     // mm
const double kLoopLengthLimit = 100.0;   // m
const double kEdgeHeatFlux = 110.0;      // W/m
const double kEdgeShareNumerator = 15.0;
const double kEdgeShareDivisor = 100.0;
const double kAuxValue = 0.0;
} // namespace

CLoopResultDialog::CLoopResultDialog(QWidget* pParent, const QString& sHeading, const TLoop& loop,
                                     const QString& sRecord)
    : QDialog(pParent)
    , m_pTable(new QTableWidget(6, 3, this))
    , m_pRecord(new QPlainTextEdit(sRecord, this))
{
    setWindowTitle(QApplication::tr(kTitle));
    QLabel* pHeading = new QLabel(sHeading, this);

    // The values as the loop dialog shows them.
    const struct { QString sName; double dValue; QString sUnit; } rows[] = {
        { tr("Суммарная длина петли"), loop.LoopLengthSumm, tr("м") },
        { tr("Тепловая нагрузка на петлю"), loop.LoopHeatLoad, tr("Вт") },
        { tr("Расход теплоносителя"), loop.Expenditure, tr("кг/с") },
        { tr("Скорость теплоносителя"), loop.Velocity, tr("м/с") },
        { tr("Потери давления в петле"), loop.LoopPressureLoss, tr("Па") },
        { tr("Потери давления в петле"), loop.LoopPressureLoss / 1000.0, tr("кПа") } };
    m_pTable->setObjectName(QStringLiteral("m_pResultTable"));
    m_pTable->setHorizontalHeaderLabels({ tr("Величина"), tr("Значение"), tr("Ед. изм.") });
    m_pTable->verticalHeader()->hide();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTable->setFocusPolicy(Qt::NoFocus);
    for (int nRow = 0; nRow < m_pTable->rowCount(); ++nRow) {
        m_pTable->setItem(nRow, 0, new QTableWidgetItem(rows[nRow].sName));
        // The flow, a few hundredths of kg/s, to four significant digits;
        // the loss in kPa to the pascal.
        const QString sValue = nRow == 2   ? OstrelCommonDatabase::SignificantNumberText(rows[nRow].dValue, 4)
                               : nRow == 5 ? QString::number(rows[nRow].dValue, 'f', 3)
                                           : QString::number(rows[nRow].dValue, 'f', 2);
        QTableWidgetItem* pValue = new QTableWidgetItem(sValue);
        pValue->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pTable->setItem(nRow, 1, pValue);
        m_pTable->setItem(nRow, 2, new QTableWidgetItem(rows[nRow].sUnit));
    }
    m_pTable->resizeColumnsToContents();
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int nHeight = m_pTable->horizontalHeader()->height() + 2 * m_pTable->frameWidth();
    for (int nRow = 0; nRow < m_pTable->rowCount(); ++nRow)
        nHeight += m_pTable->rowHeight(nRow);
    m_pTable->setFixedHeight(nHeight);
    int nWidth = 2 * m_pTable->frameWidth();
    for (int nCol = 0; nCol < 3; ++nCol)
        nWidth += m_pTable->columnWidth(nCol);
    m_pTable->setMinimumWidth(nWidth + 24);

    QPushButton* pDetails = new QPushButton(tr("Запись для файла проекта"), this);
    pDetails->setObjectName(QStringLiteral("m_pDetailsBtn"));
    pDetails->setCheckable(true);
    pDetails->setAutoDefault(false);
    m_pRecord->setObjectName(QStringLiteral("m_pRecordText"));
    m_pRecord->setReadOnly(true);
    m_pRecord->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_pRecord->setMinimumHeight(160);
    m_pRecord->hide();
    QDialogButtonBox* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok, this);

    QVBoxLayout* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pHeading);
    pLayout->addWidget(m_pTable);
    pLayout->addWidget(pDetails, 0, Qt::AlignLeft);
    pLayout->addWidget(m_pRecord, 1);
    pLayout->addWidget(pButtons);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    connect(pDetails, &QPushButton::toggled, m_pRecord, &QWidget::setVisible);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

CLoopCalculationEntry::CLoopCalculationEntry()
    : m_dTemperature(40.0)
{
    m_loop.LoopId = 1;
    m_loop.IdCollector = 1;
    m_loop.LoopLength = 60.0;
    m_loop.SectionsLeadingLength = 4.0;
    m_loop.NumPipeBends = 2;
    m_loop.NumKalatchs = 10;
    m_loop.NumJoints = 2;
    m_loop.HideZoneDistribution = false;
}

TCollectors CLoopCalculationEntry::SampleCollectors()
{
    TCollector first;
    first.Id = 1;
    first.Diameter = 16.0;
    TCollector second;
    second.Id = 2;
    second.Diameter = 20.0;
    return { first, second };
}

QString CLoopCalculationEntry::RecordText(const TLoop& loop)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Loop"));
    document.appendChild(element);
    SaveData(element, loop);
    return document.toString(2);
}

QString CLoopCalculationEntry::TemperaturePrompt(const CCoolantDatabase& database, const QString& sCoolant)
{
    const CCoolant* pCoolant = database.FindCoolant(sCoolant);
    if (!pCoolant || pCoolant->GetCoolantParams().empty())
        return QApplication::tr("Расчётная температура, °C\n(для теплоносителя «%1» свойства не заданы):")
            .arg(sCoolant);
    return QApplication::tr("Расчётная температура, °C\n(свойства теплоносителя «%1» заданы от %2 до %3 °C):")
        .arg(sCoolant).arg(pCoolant->GetMinTemp()).arg(pCoolant->GetMaxTemp());
}

double CLoopCalculationEntry::OfferedTemperature(const CCoolantDatabase& database, const QString& sCoolant,
                                                 double dLast)
{
    // The last temperature, brought into the range the coolant has data
    // for: a coolant of one entry offers that entry's temperature.
    const CCoolant* pCoolant = database.FindCoolant(sCoolant);
    if (!pCoolant || pCoolant->GetCoolantParams().empty())
        return dLast;
    return qBound(double(pCoolant->GetMinTemp()), dLast, double(pCoolant->GetMaxTemp()));
}

std::optional<double> CLoopCalculationEntry::AskTemperature(QWidget* pParent, const CCoolantDatabase& database,
                                                             const QString& sCoolant) const
{
    const QString sTitle = QApplication::tr(kTitle);
    const QString sPrompt = TemperaturePrompt(database, sCoolant);
    QString sText = OstrelCommonDatabase::ShortestNumberText(OfferedTemperature(database, sCoolant, m_dTemperature));
    for (;;) {
        bool bOk = false;
        sText = QInputDialog::getText(pParent, sTitle, sPrompt, QLineEdit::Normal, sText, &bOk);
        if (!bOk)
            return std::nullopt;
        const std::optional<double> temperature = OstrelCommonDatabase::ParseTypedNumber(sText);
        if (temperature)
            return temperature;
        // Asked again, with the refused text to mend.
        OstrelCommonDatabase::RefuseTypedText(pParent, QApplication::tr("Расчётная температура, °C"), sText);
    }
}

void CLoopCalculationEntry::Run(QWidget* pParent, CCoolantDatabase& database)
{
    const QString sTitle = QApplication::tr(kTitle);
    QStringList lstNames;
    for (const CCoolant& coolant : database.GetCoolants())
        lstNames.append(coolant.GetName());
    if (lstNames.isEmpty()) {
        QMessageBox::information(pParent, sTitle,
                                 QApplication::tr("В базе теплоносителей нет ни одного теплоносителя.\n"
                                                  "Добавьте теплоноситель с его свойствами в редакторе базы."));
        return;
    }

    bool bOk = false;
    const QString sCoolant = QInputDialog::getItem(pParent, sTitle, QApplication::tr("Теплоноситель:"),
                                                   lstNames, qMax(0, lstNames.indexOf(m_sCoolant)), false, &bOk);
    if (!bOk)
        return;
    // Typed as text and read by the suite's rule, so that «72,5» is 72.5
    // whatever the system's locale.
    const std::optional<double> temperature = AskTemperature(pParent, database, sCoolant);
    if (!temperature)
        return;
    const double dTemperature = *temperature;
    m_sCoolant = sCoolant;
    m_dTemperature = dTemperature;

    const CCoolantParams params = database.DefineCoolantParams(dTemperature, sCoolant);
    if (params.GetC() == 0.0 && params.GetRo() == 0.0) {
        QMessageBox::information(pParent, sTitle,
                                 QApplication::tr("Для теплоносителя «%1» нет свойств при %2 °C: "
                                                  "температура вне таблицы его свойств.")
                                     .arg(sCoolant).arg(dTemperature));
        return;
    }

    if (!database.ShowUserDialog(SampleCollectors(), kTempDifference, params, m_loop, kMainHeatFlux,
                                 kPipeInnerDiameter, kPipeRoughness, kLoopLengthLimit, kEdgeHeatFlux,
                                 kEdgeShareNumerator, kEdgeShareDivisor, kAuxValue))
        return;

    m_loop = database.GetUserDialogParams();
    CLoopResultDialog result(pParent, QApplication::tr("Петля рассчитана: %1 при %2 °C.")
                                          .arg(sCoolant).arg(dTemperature),
                             m_loop, RecordText(m_loop));
    result.exec();
}
