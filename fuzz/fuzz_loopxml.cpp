// The loop record's XML reader and writer (LoadData/SaveData on a
// QDomElement). The first byte picks how the rest is used:
//   0: one line per attribute, in the order below ("\x01" leaves it out;
//      lines after the seventeenth become other attributes);
//   1: an XML document; every element in it is read as a loop;
//   2: raw field values (any bit pattern of the doubles), written and read.
// Its high bit is the HideZoneDistribution the loop starts with.

#include "FuzzSupport.h"

#include "Coolants/LoopTypes.h"

#include <QDomDocument>
#include <QDomElement>

#include <cmath>

using OstrelCoolantDatabase::TLoop;
using OstrelFuzz::Exact;

namespace
{
const char* const kAttributes[] = {
    "Expenditure", "LoopHeatLoad", "LoopLength", "LoopLengthSumm", "LoopPressureLoss",
    "PipeLengthM", "PipeLengthR", "SectionsLeadingLength", "Velocity", "LoopId", "IdCollector",
    "NumJoints", "NumKalatchs", "NumPipeBends", "DiamCollector", "OpenProcent", "RadioID" };
const int kAttributeCount = int(sizeof kAttributes / sizeof kAttributes[0]);

// Every attribute name the reader and writer own.
QStringList OwnAttributes()
{
    QStringList lstNames;
    for (const char* pszName : kAttributes)
        lstNames << QLatin1String(pszName);
    return lstNames;
}

double* Doubles(TLoop& loop, int nIndex)
{
    double* const apFields[] = { &loop.Expenditure, &loop.LoopHeatLoad, &loop.LoopLength,
        &loop.LoopLengthSumm, &loop.LoopPressureLoss, &loop.PipeLengthM, &loop.PipeLengthR,
        &loop.SectionsLeadingLength, &loop.Velocity, &loop.DiamCollector, &loop.OpenProcent,
        &loop.RadioID };
    return nIndex < int(sizeof apFields / sizeof apFields[0]) ? apFields[nIndex] : nullptr;
}

QStringList Fields(const TLoop& loop)
{
    TLoop copy = loop;
    QStringList lstFields;
    for (int i = 0; double* pValue = Doubles(copy, i); ++i)
        lstFields << Exact(*pValue);
    lstFields << QString::number(loop.LoopId) << QString::number(loop.IdCollector)
              << QString::number(loop.NumJoints) << QString::number(loop.NumKalatchs)
              << QString::number(loop.NumPipeBends)
              << (loop.HideZoneDistribution ? QStringLiteral("hide") : QStringLiteral("show"));
    return lstFields;
}

// Values no reader should leave behind, to see that every field is read.
TLoop Scribbled(bool bHide)
{
    TLoop loop;
    for (int i = 0; double* pValue = Doubles(loop, i); ++i)
        *pValue = 12345.25 + i;
    loop.LoopId = 77;
    loop.IdCollector = 78;
    loop.NumJoints = -79;
    loop.NumKalatchs = 80;
    loop.NumPipeBends = 81;
    loop.HideZoneDistribution = bHide;
    return loop;
}

void CheckElement(const QDomElement& element, bool bHide)
{
    TLoop loop;
    loop.HideZoneDistribution = bHide;
    OstrelCoolantDatabase::LoadData(element, loop);

    for (int i = 0; double* pValue = Doubles(loop, i); ++i)
        OstrelFuzz::RequireFinite("loop field", *pValue);
    if (std::floor(loop.RadioID) != loop.RadioID)
        OstrelFuzz::Fail("RadioID is a whole number", Exact(loop.RadioID));
    if (loop.HideZoneDistribution != bHide)
        OstrelFuzz::Fail("HideZoneDistribution is kept", QString());

    TLoop again = Scribbled(bHide);
    OstrelCoolantDatabase::LoadData(element, again);
    OstrelFuzz::RequireEqual("reading twice gives the same record", Fields(loop), Fields(again));

    // Written into a fresh element and read back.
    QDomDocument document;
    QDomElement fresh = document.createElement(QStringLiteral("Loop"));
    OstrelCoolantDatabase::SaveData(fresh, loop);
    TLoop fromFresh;
    fromFresh.HideZoneDistribution = bHide;
    OstrelCoolantDatabase::LoadData(fresh, fromFresh);
    OstrelFuzz::RequireEqual("write-then-read gives back the record", Fields(loop), Fields(fromFresh));

    // Written into a document, saved as text and read from it again.
    QDomDocument written;
    QDomElement root = written.createElement(QStringLiteral("Loop"));
    written.appendChild(root);
    OstrelCoolantDatabase::SaveData(root, loop);
    QDomDocument reread;
    if (!reread.setContent(written.toByteArray()))
        OstrelFuzz::Fail("a written record is a readable document", QString::fromUtf8(written.toByteArray()));
    TLoop fromText;
    fromText.HideZoneDistribution = bHide;
    OstrelCoolantDatabase::LoadData(reread.documentElement(), fromText);
    OstrelFuzz::RequireEqual("write-then-read through text gives back the record", Fields(loop), Fields(fromText));

    // Written over the element it came from: the rest of it stays.
    QDomElement copy = element.cloneNode(true).toElement();
    const QStringList lstOwn = OwnAttributes();
    const QStringList lstOther = OstrelFuzz::OtherContent(copy, lstOwn);
    OstrelCoolantDatabase::SaveData(copy, loop);
    OstrelFuzz::RequireEqual("writing leaves other content alone", lstOther,
                            OstrelFuzz::OtherContent(copy, lstOwn));
    TLoop fromCopy;
    fromCopy.HideZoneDistribution = bHide;
    OstrelCoolantDatabase::LoadData(copy, fromCopy);
    OstrelFuzz::RequireEqual("write-then-read gives back the record", Fields(loop), Fields(fromCopy));
}

void CheckAttributeLines(const QByteArray& payload, bool bHide)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Loop"));
    const QList<QByteArray> lstLines = payload.split('\n');
    for (int i = 0; i < lstLines.size(); ++i) {
        if (lstLines[i] == "\x01")
            continue;
        const QString sName = i < kAttributeCount ? QLatin1String(kAttributes[i])
                                                  : QStringLiteral("Other%1").arg(i);
        element.setAttribute(sName, QString::fromUtf8(lstLines[i]));
    }
    CheckElement(element, bHide);
}

double Expected(double dValue)
{
    return std::isfinite(dValue) ? dValue : 0.0;
}

void CheckValues(FuzzedDataProvider& data, bool bHide)
{
    TLoop loop;
    for (int i = 0; double* pValue = Doubles(loop, i); ++i)
        *pValue = OstrelFuzz::RawDouble(data);
    loop.LoopId = data.ConsumeIntegral<quint32>();
    loop.IdCollector = data.ConsumeIntegral<quint32>();
    loop.NumJoints = data.ConsumeIntegral<qint32>();
    loop.NumKalatchs = data.ConsumeIntegral<qint32>();
    loop.NumPipeBends = data.ConsumeIntegral<qint32>();
    loop.HideZoneDistribution = bHide;

    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Loop"));
    OstrelCoolantDatabase::SaveData(element, loop);
    TLoop read;
    read.HideZoneDistribution = bHide;
    OstrelCoolantDatabase::LoadData(element, read);

    // What a reader must make of the written values: non-finite numbers
    // read as 0, and a RadioID that is no whole number too.
    TLoop expected = loop;
    for (int i = 0; double* pValue = Doubles(expected, i); ++i)
        *pValue = Expected(*pValue);
    if (std::floor(expected.RadioID) != expected.RadioID || expected.RadioID == 0)
        expected.RadioID = 0.0;
    OstrelFuzz::RequireEqual("write-then-read gives back the record", Fields(expected), Fields(read));
    CheckElement(element, bHide);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    OstrelFuzz::InitApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const bool bHide = pData[0] & 0x80;
    const QByteArray payload(reinterpret_cast<const char*>(pData + 1), int(nSize - 1));
    switch ((pData[0] & 0x7f) % 3) {
    case 0:
        CheckAttributeLines(payload, bHide);
        break;
    case 1:
        OstrelFuzz::ForEachElement(payload, [bHide](const QDomElement& element) { CheckElement(element, bHide); });
        break;
    default: {
        FuzzedDataProvider data(pData + 1, nSize - 1);
        CheckValues(data, bHide);
        break;
    }
    }
    return 0;
}
