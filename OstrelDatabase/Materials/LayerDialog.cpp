#include "LayerDialog.h"

#include "Common/RedactorDialog.h"
#include "Common/TypedNumber.h"
#include "Materials/MaterialDatabase.h"
#include "ui_LayerDialog.h"

#include <QApplication>
#include <QIcon>
#include <QSignalBlocker>

#include <algorithm>

namespace OstrelMaterialDatabase
{

namespace
{
const double kNoLimit = -1.0;
} // namespace

CLayerDialog::CLayerDialog(const CMaterialDatabase* pDatabase, QWidget* pParent)
    : QDialog(pParent)
    , m_pUi(new Ui::CLayerDialog)
    , m_pDatabase(pDatabase)
    , m_dLambdaLimit(kNoLimit)
    , m_dLambda(0.0)
    , m_dThickness(0.0)
    , m_sLayer(QStringLiteral(""))
{
    m_pUi->setupUi(this);
    setWindowIcon(QIcon(OstrelCommonDatabase::WindowIconPath()));

    connect(m_pUi->m_pGroupLayerCmb, QOverload<int>::of(&QComboBox::currentIndexChanged),
            this, &CLayerDialog::OnGroupComboChanged);
    connect(m_pUi->m_pLayerCmb, QOverload<int>::of(&QComboBox::currentIndexChanged),
            this, &CLayerDialog::OnMaterialComboChanged);
    connect(m_pUi->okButton, &QPushButton::clicked, this, &CLayerDialog::OnBnClickedBtnOk);
}

CLayerDialog::~CLayerDialog()
{
}

void CLayerDialog::UpdateData(const QString& sGroup, const QString& sMaterial, const double& dThickness,
                              const double& dLambdaLimit)
{
    m_sGroup = sGroup.trimmed();
    m_sMaterial = sMaterial.trimmed();
    m_dLambdaLimit = dLambdaLimit;

    if (m_dLambdaLimit == kNoLimit)
        m_pUi->m_pLabelComment->setText(QString(QStringLiteral("")));
    else
        m_pUi->m_pLabelComment->setText(
            QApplication::tr("Используются только материалы с λ < %1").arg(m_dLambdaLimit));

    m_sLayer = QStringLiteral("");
    m_dLambda = 0.0;
    m_dThickness = dThickness;
    m_pUi->m_pThickness->setText(QString::number(m_dThickness, 'f', 2));

    InitGroupList();
}

void CLayerDialog::InitGroupList()
{
    QComboBox* pCombo = m_pUi->m_pGroupLayerCmb;
    {
        const QSignalBlocker blocker(pCombo);
        pCombo->clear();
        if (m_pDatabase) {
            for (const CMaterialGroup& group : m_pDatabase->GetMaterialsGroups())
                pCombo->addItem(group.GetName().trimmed());
        }
        if (pCombo->count() > 0)
            pCombo->setCurrentIndex(qMax(0, pCombo->findText(m_sGroup, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    }
    OnGroupComboChanged(pCombo->currentIndex());
}

void CLayerDialog::InitMaterialList(TMaterialGroups::const_iterator itGroup)
{
    QStringList lstItems;
    for (const CMaterial& material : itGroup->GetMaterials()) {
        if (m_dLambdaLimit != kNoLimit && !(m_dLambdaLimit > material.GetL().toDouble()))
            continue;
        if (material.GetName().trimmed().isEmpty())
            continue;
        lstItems.append(MaterialItemText(material));
    }

    QComboBox* pCombo = m_pUi->m_pLayerCmb;
    {
        const QSignalBlocker blocker(pCombo);
        pCombo->clear();
        pCombo->addItems(lstItems);
        if (pCombo->count() > 0)
            pCombo->setCurrentIndex(qMax(0, FindLayer(pCombo, m_sMaterial)));
    }
    OnMaterialComboChanged(pCombo->currentIndex());
}

int CLayerDialog::FindLayer(const QComboBox* pComboBox, const QString& sName) const
{
    for (int i = 0; i < pComboBox->count(); ++i) {
        if (ItemMaterialName(pComboBox->itemText(i)) == sName)
            return i;
    }
    return -1;
}

void CLayerDialog::GetUserDialogParams(QString& sLayer, double& dLambda, double& dThickness) const
{
    sLayer = m_sLayer;
    dLambda = m_dLambda;
    dThickness = m_dThickness;
}

QString CLayerDialog::MaterialItemText(const CMaterial& material)
{
    return material.GetName().trimmed() + QStringLiteral(" (λ = ") + material.GetL() + QLatin1Char(')');
}

QString CLayerDialog::ItemMaterialName(const QString& sItemText)
{
    int nEnd = sItemText.lastIndexOf(QLatin1Char('('));
    if (nEnd < 0)
        return sItemText;
    if (nEnd > 0 && sItemText.at(nEnd - 1) == QLatin1Char(' '))
        --nEnd;
    return sItemText.left(nEnd);
}

TMaterialGroups::const_iterator CLayerDialog::FindGroup(const QString& sName) const
{
    const TMaterialGroups& vGroups = m_pDatabase->GetMaterialsGroups();
    return std::find_if(vGroups.begin(), vGroups.end(),
                        [&sName](const CMaterialGroup& group) { return group.GetName() == sName; });
}

void CLayerDialog::OnGroupComboChanged(int)
{
    if (m_pDatabase) {
        const TMaterialGroups::const_iterator itGroup = FindGroup(m_pUi->m_pGroupLayerCmb->currentText());
        if (itGroup != m_pDatabase->GetMaterialsGroups().end()) {
            InitMaterialList(itGroup);
            return;
        }
    }
    // No such group (an empty catalogue, or a name listed without its
    // blanks): no materials, rather than those of the group shown before.
    {
        const QSignalBlocker blocker(m_pUi->m_pLayerCmb);
        m_pUi->m_pLayerCmb->clear();
    }
    OnMaterialComboChanged(-1);
}

void CLayerDialog::OnMaterialComboChanged(int)
{
    m_pUi->m_pK->setText(QStringLiteral("0"));
    m_pUi->m_pWeight->setText(QStringLiteral("0"));
    if (!m_pDatabase)
        return;
    const TMaterialGroups::const_iterator itGroup = FindGroup(m_pUi->m_pGroupLayerCmb->currentText());
    if (itGroup == m_pDatabase->GetMaterialsGroups().end())
        return;
    const CMaterial* pMaterial = itGroup->FindMaterial(ItemMaterialName(m_pUi->m_pLayerCmb->currentText()));
    if (!pMaterial)
        return;
    m_pUi->m_pWeight->setText(pMaterial->GetD());
    m_pUi->m_pK->setText(pMaterial->GetL());
}

void CLayerDialog::OnBnClickedBtnOk()
{
    // Typed numbers: blanks ignored, a decimal comma accepted.
    m_dLambda = OstrelCommonDatabase::ReadTypedNumber(m_pUi->m_pK->text());
    m_dThickness = OstrelCommonDatabase::ReadTypedNumber(m_pUi->m_pThickness->text());
    m_sGroup = m_pUi->m_pGroupLayerCmb->currentText();
    m_sMaterial = ItemMaterialName(m_pUi->m_pLayerCmb->currentText());
    m_sLayer = m_sGroup + QStringLiteral(": ") + m_sMaterial;
}

} // namespace OstrelMaterialDatabase
