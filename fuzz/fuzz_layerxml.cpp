// The layer record's XML reader and writer (LoadData/SaveData on a
// QDomElement). The first byte picks how the rest is used:
//   0: one line per attribute, in the order below ("\x01" leaves it out;
//      lines after the fourth become other attributes);
//   1: an XML document; every element in it is read as a layer;
//   2: raw field values (any bit pattern of the doubles) and a material
//      text, written and read.

#include "FuzzSupport.h"

#include "Materials/LayerTypes.h"

#include <QDomDocument>
#include <QDomElement>
#include <QVector>

#include <cmath>

using OstrelFuzz::Exact;
using OstrelMaterialDatabase::TLayerMaterialType;

namespace
{
const char* const kAttributes[] = { "LayerMaterialID", "LayerMaterial", "Thickness", "Lambda" };
const int kAttributeCount = int(sizeof kAttributes / sizeof kAttributes[0]);

// Every attribute name the reader and writer own.
QStringList OwnAttributes()
{
    QStringList lstNames;
    for (const char* pszName : kAttributes)
        lstNames << QLatin1String(pszName);
    return lstNames;
}

QStringList Fields(const TLayerMaterialType& layer)
{
    return { QString::number(layer.LayerMaterialID), layer.LayerMaterial, Exact(layer.Thickness),
             Exact(layer.Lambda) };
}

// Only characters an XML 1.0 document may hold.
bool IsXmlText(const QString& sText)
{
    const QVector<uint> vCodes = sText.toUcs4();
    for (int i = 0; i < sText.size(); ++i) {
        if (sText[i].isSurrogate() && !(sText[i].isHighSurrogate() && i + 1 < sText.size()
                                        && sText[i + 1].isLowSurrogate()))
            return false;
        if (sText[i].isHighSurrogate())
            ++i;
    }
    for (uint nCode : vCodes) {
        const bool bAllowed = nCode == 0x9 || nCode == 0xA || nCode == 0xD || (nCode >= 0x20 && nCode <= 0xD7FF)
            || (nCode >= 0xE000 && nCode <= 0xFFFD) || (nCode >= 0x10000 && nCode <= 0x10FFFF);
        if (!bAllowed)
            return false;
    }
    return true;
}

void CheckElement(const QDomElement& element)
{
    TLayerMaterialType layer;
    OstrelMaterialDatabase::LoadData(element, layer);
    OstrelFuzz::RequireFinite("Thickness", layer.Thickness);
    OstrelFuzz::RequireFinite("Lambda", layer.Lambda);

    // Every field is read, whatever the record held before.
    TLayerMaterialType again;
    again.LayerMaterialID = 77;
    again.LayerMaterial = QStringLiteral("старое");
    again.Thickness = 12345.25;
    again.Lambda = -3.5;
    OstrelMaterialDatabase::LoadData(element, again);
    OstrelFuzz::RequireEqual("reading twice gives the same record", Fields(layer), Fields(again));

    QDomDocument document;
    QDomElement fresh = document.createElement(QStringLiteral("Layer"));
    OstrelMaterialDatabase::SaveData(fresh, layer);
    TLayerMaterialType fromFresh;
    OstrelMaterialDatabase::LoadData(fresh, fromFresh);
    OstrelFuzz::RequireEqual("write-then-read gives back the record", Fields(layer), Fields(fromFresh));

    // Written into a document, saved as text and read from it again. XML
    // cannot carry every character (control characters, lone surrogates);
    // a material name with one is left out of this check.
    if (IsXmlText(layer.LayerMaterial)) {
        QDomDocument written;
        QDomElement root = written.createElement(QStringLiteral("Layer"));
        written.appendChild(root);
        OstrelMaterialDatabase::SaveData(root, layer);
        QDomDocument reread;
        if (!reread.setContent(written.toByteArray()))
            OstrelFuzz::Fail("a written record is a readable document", QString::fromUtf8(written.toByteArray()));
        TLayerMaterialType fromText;
        OstrelMaterialDatabase::LoadData(reread.documentElement(), fromText);
        OstrelFuzz::RequireEqual("write-then-read through text gives back the record", Fields(layer),
                                 Fields(fromText));
    }

    QDomElement copy = element.cloneNode(true).toElement();
    const QStringList lstOwn = OwnAttributes();
    const QStringList lstOther = OstrelFuzz::OtherContent(copy, lstOwn);
    OstrelMaterialDatabase::SaveData(copy, layer);
    OstrelFuzz::RequireEqual("writing leaves other content alone", lstOther,
                            OstrelFuzz::OtherContent(copy, lstOwn));
    TLayerMaterialType fromCopy;
    OstrelMaterialDatabase::LoadData(copy, fromCopy);
    OstrelFuzz::RequireEqual("write-then-read gives back the record", Fields(layer), Fields(fromCopy));
}

void CheckAttributeLines(const QByteArray& payload)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Layer"));
    const QList<QByteArray> lstLines = payload.split('\n');
    for (int i = 0; i < lstLines.size(); ++i) {
        if (lstLines[i] == "\x01")
            continue;
        const QString sName = i < kAttributeCount ? QLatin1String(kAttributes[i])
                                                  : QStringLiteral("Other%1").arg(i);
        element.setAttribute(sName, QString::fromUtf8(lstLines[i]));
    }
    CheckElement(element);
}

void CheckValues(FuzzedDataProvider& data)
{
    TLayerMaterialType layer;
    layer.LayerMaterialID = data.ConsumeIntegral<quint32>();
    layer.Thickness = OstrelFuzz::RawDouble(data);
    layer.Lambda = OstrelFuzz::RawDouble(data);
    layer.LayerMaterial = QString::fromUtf8(QByteArray::fromStdString(data.ConsumeRemainingBytesAsString()));

    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Layer"));
    OstrelMaterialDatabase::SaveData(element, layer);
    TLayerMaterialType read;
    OstrelMaterialDatabase::LoadData(element, read);

    // Non-finite numbers read as 0.
    TLayerMaterialType expected = layer;
    if (!std::isfinite(expected.Thickness))
        expected.Thickness = 0.0;
    if (!std::isfinite(expected.Lambda))
        expected.Lambda = 0.0;
    OstrelFuzz::RequireEqual("write-then-read gives back the record", Fields(expected), Fields(read));
    CheckElement(element);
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
    const QByteArray payload(reinterpret_cast<const char*>(pData + 1), int(nSize - 1));
    switch (pData[0] % 3) {
    case 0:
        CheckAttributeLines(payload);
        break;
    case 1:
        OstrelFuzz::ForEachElement(payload, CheckElement);
        break;
    default: {
        FuzzedDataProvider data(pData + 1, nSize - 1);
        CheckValues(data);
        break;
    }
    }
    return 0;
}
