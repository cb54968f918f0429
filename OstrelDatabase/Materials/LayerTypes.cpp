#include "LayerTypes.h"

#include "Common/NumberText.h"
#include "Common/TypedNumber.h"

#include <QApplication>
#include <QDomElement>
#include <QTableWidget>

#include <cmath>

namespace OstrelMaterialDatabase
{

namespace
{
double ReadDouble(const QDomElement& element, const char* pszName)
{
    const double dValue = element.attribute(QLatin1String(pszName)).toDouble();
    return std::isfinite(dValue) ? dValue : 0.0;
}

// The number a cell of the host's table holds; no cell reads as nothing.
bool CellNumber(const QTableWidget* pTable, int nRow, int nCol, double* pValue)
{
    const QTableWidgetItem* pItem = pTable->item(nRow, nCol);
    if (!pItem)
        return false;
    *pValue = OstrelCommonDatabase::ReadTypedNumber(pItem->text());
    return true;
}
} // namespace

void SaveData(QDomElement& element, const TLayerMaterialType& layer)
{
    element.setAttribute(QStringLiteral("LayerMaterialID"), qulonglong(layer.LayerMaterialID));
    element.setAttribute(QStringLiteral("LayerMaterial"), layer.LayerMaterial);
    element.setAttribute(QStringLiteral("Thickness"), OstrelCommonDatabase::ShortestNumberText(layer.Thickness));
    element.setAttribute(QStringLiteral("Lambda"), OstrelCommonDatabase::ShortestNumberText(layer.Lambda));
}

void LoadData(const QDomElement& element, TLayerMaterialType& layer)
{
    // The number is unsigned: the whole range the host can write reads back.
    layer.LayerMaterialID = element.attribute(QStringLiteral("LayerMaterialID")).toUInt(nullptr, 10);
    layer.LayerMaterial = element.attribute(QStringLiteral("LayerMaterial"));
    layer.Thickness = ReadDouble(element, "Thickness");
    layer.Lambda = ReadDouble(element, "Lambda");
}

QString LayerListText(const TLayerMaterialType& layer)
{
    return layer.LayerMaterial
        + QApplication::tr("; δ: %1; λ: %2").arg(QString::number(layer.Thickness, 'f', 2),
                                                QString::number(layer.Lambda, 'f', 2));
}

double LayerResistance(const QTableWidget* pTable)
{
    if (!pTable || pTable->columnCount() != 3)
        return 0.0;
    double dSum = 0.0;
    for (int nRow = 0; nRow < pTable->rowCount(); ++nRow) {
        double dThickness = 0.0;
        double dLambda = 0.0;
        if (!CellNumber(pTable, nRow, 1, &dThickness) || !CellNumber(pTable, nRow, 2, &dLambda))
            continue;
        if (!(dLambda > 0.0))
            continue;
        // cm to m; a term or a sum that overflows is left out.
        const double dNext = dSum + dThickness * 0.01 / dLambda;
        if (std::isfinite(dNext))
            dSum = dNext;
    }
    return dSum;
}

} // namespace OstrelMaterialDatabase
