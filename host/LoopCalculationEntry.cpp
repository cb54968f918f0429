#include "LoopCalculationEntry.h"

#include "Coolants/CoolantDatabase.h"

#include <QApplication>
#include <QDomDocument>
#include <QInputDialog>
#include <QMessageBox>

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
    const double dTemperature = QInputDialog::getDouble(pParent, sTitle,
                                                        QApplication::tr("Расчётная температура, °C:"),
                                                        m_dTemperature, -100.0, 400.0, 1, &bOk);
    if (!bOk)
        return;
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
    QMessageBox::information(pParent, sTitle,
                             QApplication::tr("Петля рассчитана (%1 при %2 °C).\n\n"
                                              "Длина петли: %3 м\nТепловая нагрузка: %4 Вт\n"
                                              "Расход: %5 кг/с\nСкорость: %6 м/с\nПотери давления: %7 Па\n\n"
                                              "Запись для файла проекта:\n%8")
                                 .arg(sCoolant).arg(dTemperature)
                                 .arg(m_loop.LoopLengthSumm, 0, 'f', 2)
                                 .arg(m_loop.LoopHeatLoad, 0, 'f', 2)
                                 .arg(m_loop.Expenditure, 0, 'f', 4)
                                 .arg(m_loop.Velocity, 0, 'f', 3)
                                 .arg(m_loop.LoopPressureLoss, 0, 'f', 2)
                                 .arg(RecordText(m_loop)));
}
