#include "LoopTypes.h"

#include "Common/NumberText.h"

#include <QDomElement>
#include <QString>

#include <cmath>

namespace OstrelCoolantDatabase
{

namespace
{
double ReadDouble(const QDomElement& element, const char* pszName)
{
    const double dValue = element.attribute(QLatin1String(pszName)).toDouble();
    return std::isfinite(dValue) ? dValue : 0.0;
}

qint32 ReadInt(const QDomElement& element, const char* pszName)
{
    return element.attribute(QLatin1String(pszName)).toInt(nullptr, 10);
}

quint32 ReadUInt(const QDomElement& element, const char* pszName)
{
    return element.attribute(QLatin1String(pszName)).toUInt(nullptr, 10);
}

// A whole number, also when another program wrote it as "2.0"; anything else 0.
double ReadWhole(const QDomElement& element, const char* pszName)
{
    const QString sText = element.attribute(QLatin1String(pszName));
    bool bOk = false;
    const int nValue = sText.toInt(&bOk, 10);
    if (bOk)
        return nValue;
    const double dValue = sText.toDouble(&bOk);
    if (bOk && std::isfinite(dValue) && std::floor(dValue) == dValue)
        return dValue;
    return 0.0;
}

} // namespace

void SaveData(QDomElement& element, const TLoop& loop)
{
    using OstrelCommonDatabase::ShortestNumberText;
    element.setAttribute(QStringLiteral("Expenditure"), ShortestNumberText(loop.Expenditure));
    element.setAttribute(QStringLiteral("LoopHeatLoad"), ShortestNumberText(loop.LoopHeatLoad));
    element.setAttribute(QStringLiteral("LoopLength"), ShortestNumberText(loop.LoopLength));
    element.setAttribute(QStringLiteral("LoopLengthSumm"), ShortestNumberText(loop.LoopLengthSumm));
    element.setAttribute(QStringLiteral("LoopPressureLoss"), ShortestNumberText(loop.LoopPressureLoss));
    element.setAttribute(QStringLiteral("PipeLengthM"), ShortestNumberText(loop.PipeLengthM));
    element.setAttribute(QStringLiteral("PipeLengthR"), ShortestNumberText(loop.PipeLengthR));
    element.setAttribute(QStringLiteral("SectionsLeadingLength"), ShortestNumberText(loop.SectionsLeadingLength));
    element.setAttribute(QStringLiteral("Velocity"), ShortestNumberText(loop.Velocity));
    element.setAttribute(QStringLiteral("LoopId"), qulonglong(loop.LoopId));
    element.setAttribute(QStringLiteral("IdCollector"), qulonglong(loop.IdCollector));
    element.setAttribute(QStringLiteral("NumJoints"), qlonglong(loop.NumJoints));
    element.setAttribute(QStringLiteral("NumKalatchs"), qlonglong(loop.NumKalatchs));
    element.setAttribute(QStringLiteral("NumPipeBends"), qlonglong(loop.NumPipeBends));
    element.setAttribute(QStringLiteral("DiamCollector"), ShortestNumberText(loop.DiamCollector));
    element.setAttribute(QStringLiteral("OpenProcent"), ShortestNumberText(loop.OpenProcent));
    element.setAttribute(QStringLiteral("RadioID"), ShortestNumberText(loop.RadioID));
}

void LoadData(const QDomElement& element, TLoop& loop)
{
    loop.Expenditure = ReadDouble(element, "Expenditure");
    loop.LoopHeatLoad = ReadDouble(element, "LoopHeatLoad");
    loop.LoopLength = ReadDouble(element, "LoopLength");
    loop.LoopLengthSumm = ReadDouble(element, "LoopLengthSumm");
    loop.LoopPressureLoss = ReadDouble(element, "LoopPressureLoss");
    loop.PipeLengthM = ReadDouble(element, "PipeLengthM");
    loop.PipeLengthR = ReadDouble(element, "PipeLengthR");
    loop.SectionsLeadingLength = ReadDouble(element, "SectionsLeadingLength");
    loop.Velocity = ReadDouble(element, "Velocity");
    loop.LoopId = ReadUInt(element, "LoopId");
    loop.IdCollector = ReadUInt(element, "IdCollector");
    loop.NumJoints = ReadInt(element, "NumJoints");
    loop.NumKalatchs = ReadInt(element, "NumKalatchs");
    loop.NumPipeBends = ReadInt(element, "NumPipeBends");
    loop.DiamCollector = ReadDouble(element, "DiamCollector");
    loop.OpenProcent = ReadDouble(element, "OpenProcent");
    loop.RadioID = ReadWhole(element, "RadioID");
}

} // namespace OstrelCoolantDatabase
