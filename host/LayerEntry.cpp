#include "LayerEntry.h"

#include "Common/NumberText.h"
#include "Materials/MaterialDatabase.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDomDocument>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

using namespace OstrelMaterialDatabase;

namespace
{
const char* const kTitle = "Стена из слоёв";
const double kNoLimit = -1.0;
} // namespace

const double CLayerEntry::kInsulationLimit = 0.1;

CLayerEntry::CLayerEntry(const CHostRegistry& registry)
    : m_registry(registry)
    , m_nNextId(1)
    , m_dThickness(10.0)
{
}

void CLayerEntry::AddButtons(QBoxLayout* pLayout, QWidget* pParent)
{
    struct SButton
    {
        const char* pszName;
        QString sText;
        std::function<void()> action;
    };
    const SButton buttons[] = {
        { "m_pLayerBtn", QApplication::tr("Слой стены…"), [this, pParent] { PickLayer(pParent, kNoLimit); } },
        { "m_pInsulationBtn", QApplication::tr("Утеплитель (λ < %1)…").arg(kInsulationLimit),
          [this, pParent] { PickLayer(pParent, kInsulationLimit); } },
        { "m_pWallBtn", QApplication::tr("Слои стены…"), [this, pParent] { ShowWall(pParent); } },
        { "m_pResistanceBtn", QApplication::tr("Сопротивление стены…"), [this, pParent] { ShowResistance(pParent); } },
        { "m_pNewWallBtn", QApplication::tr("Новая стена"), [this, pParent] { NewWall(pParent); } },
    };
    for (const SButton& button : buttons) {
        QPushButton* pButton = new QPushButton(button.sText);
        pButton->setObjectName(QLatin1String(button.pszName));
        pLayout->addWidget(pButton);
        QObject::connect(pButton, &QPushButton::clicked, pParent, button.action);
    }
}

CMaterialDatabase* CLayerEntry::Database(QWidget* pParent) const
{
    // The type id tells which class a registered database is.
    for (OstrelInterfaces::IOstrelCommonDatabase* pDatabase : m_registry.Databases()) {
        if (pDatabase->GetType() == OstrelInterfaces::eMaterialDatabase)
            return static_cast<CMaterialDatabase*>(pDatabase);
    }
    QMessageBox::information(pParent, QApplication::tr(kTitle),
                             QApplication::tr("Библиотека не зарегистрировала базу материалов."));
    return nullptr;
}

void CLayerEntry::PickLayer(QWidget* pParent, double dLambdaLimit)
{
    CMaterialDatabase* pDatabase = Database(pParent);
    if (!pDatabase)
        return;
    if (pDatabase->GetMaterialsGroups().empty()) {
        QMessageBox::information(pParent, QApplication::tr(kTitle),
                                 QApplication::tr("В базе материалов нет ни одной группы.\n"
                                                  "Добавьте материалы в редакторе базы."));
        return;
    }
    if (!pDatabase->ShowUserDialog(m_sGroup, m_sMaterial, m_dThickness, dLambdaLimit))
        return;

    TLayerMaterialType layer;
    layer.LayerMaterialID = m_nNextId++;
    pDatabase->GetUserDialogParams(layer.LayerMaterial, layer.Lambda, layer.Thickness);
    m_setLayers.insert(layer);

    // Says what went into the wall, where the host window has a status bar.
    const QString sAdded = QApplication::tr("Добавлен слой «%1»: δ = %2 см, λ = %3 Вт/(м·K). Слоёв в стене: %4.")
                               .arg(layer.LayerMaterial, QString::number(layer.Thickness),
                                    OstrelCommonDatabase::ShortestNumberText(layer.Lambda))
                               .arg(m_setLayers.size());
    if (QMainWindow* pWindow = qobject_cast<QMainWindow*>(pParent))
        pWindow->statusBar()->showMessage(sAdded);
    else
        QMessageBox::information(pParent, QApplication::tr(kTitle), sAdded);

    // The next layer starts from this one.
    const int nSeparator = layer.LayerMaterial.indexOf(QStringLiteral(": "));
    m_sGroup = layer.LayerMaterial.left(nSeparator);
    m_sMaterial = nSeparator < 0 ? QString() : layer.LayerMaterial.mid(nSeparator + 2);
    m_dThickness = layer.Thickness;
}

void CLayerEntry::ShowWall(QWidget* pParent)
{
    if (CMaterialDatabase* pDatabase = Database(pParent))
        pDatabase->ShowLayers(m_setLayers, nullptr);
}

void CLayerEntry::ShowResistance(QWidget* pParent)
{
    CMaterialDatabase* pDatabase = Database(pParent);
    if (!pDatabase)
        return;
    if (m_setLayers.empty()) {
        QMessageBox::information(pParent, QApplication::tr(kTitle),
                                 QApplication::tr("В стене пока нет слоёв. Добавьте слой."));
        return;
    }
    QTableWidget table;
    FillTable(&table, m_setLayers);
    const double dResistance = pDatabase->CalculateLayerResistance(&table);

    QStringList lstLayers;
    for (const TLayerMaterialType& layer : m_setLayers)
        lstLayers.append(QApplication::tr("%1: δ = %2 см, λ = %3 Вт/(м·К)")
                             .arg(layer.LayerMaterial, QString::number(layer.Thickness), QString::number(layer.Lambda)));
    QMessageBox::information(pParent, QApplication::tr(kTitle),
                             QApplication::tr("Термическое сопротивление стены без сопротивлений "
                                              "поверхностей: R = %1 м²·К/Вт\n\nСлои:\n%2\n\n"
                                              "Запись для файла проекта:\n%3")
                                 .arg(QString::number(dResistance, 'f', 2), lstLayers.join(QLatin1Char('\n')),
                                      RecordText(m_setLayers)));
}

void CLayerEntry::NewWall(QWidget* pParent)
{
    if (!m_setLayers.empty()) {
        QMessageBox question(QMessageBox::Question, QApplication::tr(kTitle),
                             QApplication::tr("Начать новую стену? Слои текущей стены (%1) будут убраны.")
                                 .arg(m_setLayers.size()),
                             QMessageBox::Yes | QMessageBox::No, pParent);
        question.setDefaultButton(QMessageBox::No);
        if (question.exec() != QMessageBox::Yes)
            return;
    }
    m_setLayers.clear();
    m_nNextId = 1;
}

void CLayerEntry::FillTable(QTableWidget* pTable, const TLayerMaterials& setLayers)
{
    pTable->setColumnCount(3);
    pTable->setHorizontalHeaderLabels({ QApplication::tr("Материал"), QApplication::tr("Толщина, см"),
                                        QApplication::tr("λ, Вт/(м·К)") });
    pTable->setRowCount(int(setLayers.size()));
    int nRow = 0;
    for (const TLayerMaterialType& layer : setLayers) {
        pTable->setItem(nRow, 0, new QTableWidgetItem(layer.LayerMaterial));
        pTable->setItem(nRow, 1, new QTableWidgetItem(QString::number(layer.Thickness)));
        pTable->setItem(nRow, 2, new QTableWidgetItem(QString::number(layer.Lambda)));
        ++nRow;
    }
}

QString CLayerEntry::RecordText(const TLayerMaterials& setLayers)
{
    QDomDocument document;
    QDomElement wall = document.createElement(QStringLiteral("Wall"));
    document.appendChild(wall);
    for (const TLayerMaterialType& layer : setLayers) {
        QDomElement element = document.createElement(QStringLiteral("Layer"));
        SaveData(element, layer);
        wall.appendChild(element);
    }
    return document.toString(2);
}
