#include "Materials/LayerWindow.h"

#include "Common/NumberText.h"
#include "Common/RedactorDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace OstrelMaterialDatabase
{

double LayerThermalResistance(const TLayerMaterialType& layer)
{
    if (!(layer.Lambda > 0.0))
        return 0.0;
    const double dResistance = layer.Thickness * 0.01 / layer.Lambda;
    return std::isfinite(dResistance) ? dResistance : 0.0;
}

double WallThermalResistance(const TLayerMaterials& setLayers)
{
    double dSum = 0.0;
    for (const TLayerMaterialType& layer : setLayers)
        dSum += LayerThermalResistance(layer);
    return std::isfinite(dSum) ? dSum : 0.0;
}

QStringList LayerWindowHeaders()
{
    return { QStringLiteral("Материал"), QStringLiteral("δ, м"), QStringLiteral("λ, Вт/(м·K)"),
             QStringLiteral("R, м²·K/Вт") };
}

int ShowLayerWindow(const TLayerMaterials& setLayers, QWidget* pParent)
{
    QDialog dialog(pParent);
    dialog.setWindowTitle(QStringLiteral("Слои стены"));
    dialog.resize(640, 480);
    OstrelCommonDatabase::CentreWindow(&dialog, pParent);

    QTableWidget* pTable = new QTableWidget(int(setLayers.size()), 4);
    pTable->setObjectName(QStringLiteral("m_pLayersTable"));
    pTable->setHorizontalHeaderLabels(LayerWindowHeaders());
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->verticalHeader()->setVisible(false);
    pTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int nColumn = 1; nColumn < 4; ++nColumn)
        pTable->horizontalHeader()->setSectionResizeMode(nColumn, QHeaderView::ResizeToContents);
    int nRow = 0;
    for (const TLayerMaterialType& layer : setLayers) {
        // The thickness is kept in centimetres; ten digits hide the division's rounding.
        const QStringList lstCells = { layer.LayerMaterial, QString::number(layer.Thickness / 100.0, 'g', 10),
                                       OstrelCommonDatabase::ShortestNumberText(layer.Lambda),
                                       QString::number(LayerThermalResistance(layer), 'f', 3) };
        for (int nColumn = 0; nColumn < lstCells.size(); ++nColumn) {
            QTableWidgetItem* pItem = new QTableWidgetItem(lstCells[nColumn]);
            if (nColumn > 0)
                pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            pTable->setItem(nRow, nColumn, pItem);
        }
        ++nRow;
    }

    QLabel* pTotal = new QLabel;
    pTotal->setObjectName(QStringLiteral("m_pTotalLabel"));
    pTotal->setText(setLayers.empty()
                        ? QStringLiteral("нет слоёв")
                        : QStringLiteral("Термическое сопротивление стены R = %1 м²·K/Вт")
                              .arg(QString::number(WallThermalResistance(setLayers), 'f', 3)));

    QDialogButtonBox* pButtons = new QDialogButtonBox(QDialogButtonBox::Close);
    for (QPushButton* pButton : pButtons->findChildren<QPushButton*>()) {
        pButton->setAutoDefault(false);
        pButton->setDefault(false);
    }
    QObject::connect(pButtons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    QVBoxLayout* pLayout = new QVBoxLayout(&dialog);
    pLayout->addWidget(pTable, 1);
    pLayout->addWidget(pTotal);
    pLayout->addWidget(pButtons);
    OstrelCommonDatabase::FitToScreen(&dialog, pParent);
    return dialog.exec();
}

} // namespace OstrelMaterialDatabase
