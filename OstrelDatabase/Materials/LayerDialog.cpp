#include "LayerDialog.h"

#include "Common/RedactorDialog.h"
#include "Common/TypedNumber.h"
#include "Materials/MaterialDatabase.h"
#include "ui_LayerDialog.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QSignalBlocker>

#include <algorithm>

namespace OstrelMaterialDatabase
{

namespace
{
const double kNoLimit = -1.0;

// The name of the field a label stands for: its text without the colon.
QString FieldName(const QLabel* pLabel)
{
    QString sName = pLabel->text().trimmed();
    if (sName.endsWith(QLatin1Char(':')))
        sName.chop(1);
    return sName;
}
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
    // OK is checked first (accept), and the results are taken only from
    // what it lets through.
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
        if (pCombo->count() > 0) {
            int nIdx = pCombo->findText(m_sGroup, Qt::MatchExactly | Qt::MatchCaseSensitive);
            // Under a limit, a group that lists nothing gives way to the
            // first group that lists a material.
            if (m_dLambdaLimit != kNoLimit && !ListsMaterials(pCombo->itemText(qMax(0, nIdx)))) {
                for (int i = 0; i < pCombo->count(); ++i) {
                    if (ListsMaterials(pCombo->itemText(i))) {
                        nIdx = i;
                        break;
                    }
                }
            }
            pCombo->setCurrentIndex(qMax(0, nIdx));
        }
    }
    OnGroupComboChanged(pCombo->currentIndex());
}

QStringList CLayerDialog::MaterialItems(const CMaterialGroup& group) const
{
    QStringList lstItems;
    for (const CMaterial& material : group.GetMaterials()) {
        // The catalogue's λ as typed into the editor: a decimal comma is a
        // point; a text that is no number reads as 0.
        if (m_dLambdaLimit != kNoLimit
            && !(m_dLambdaLimit > OstrelCommonDatabase::ReadTypedNumber(material.GetL())))
            continue;
        if (material.GetName().trimmed().isEmpty())
            continue;
        lstItems.append(MaterialItemText(material));
    }
    return lstItems;
}

bool CLayerDialog::ListsMaterials(const QString& sGroup) const
{
    const TMaterialGroups::const_iterator itGroup = FindGroup(sGroup);
    return itGroup != m_pDatabase->GetMaterialsGroups().end() && !MaterialItems(*itGroup).isEmpty();
}

void CLayerDialog::InitMaterialList(TMaterialGroups::const_iterator itGroup)
{
    const QStringList lstItems = MaterialItems(*itGroup);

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

void CLayerDialog::accept()
{
    // A layer needs a material, and numbers for λ (above 0) and the
    // thickness; otherwise the user is told and the dialog stays open.
    const QString sTitle = windowTitle();
    if (m_pUi->m_pLayerCmb->count() == 0) {
        QMessageBox::warning(this, sTitle, tr("Материал слоя не выбран: в списке нет ни одного материала."));
        return;
    }
    const std::optional<double> lambda = OstrelCommonDatabase::ParseTypedNumber(m_pUi->m_pK->text());
    if (!lambda) {
        OstrelCommonDatabase::RefuseTypedText(this, FieldName(m_pUi->label_2), m_pUi->m_pK->text());
        return;
    }
    if (!(*lambda > 0.0)) {
        QMessageBox::warning(this, sTitle, tr("«%1»: нужно число больше 0, а введено «%2».")
                                               .arg(FieldName(m_pUi->label_2), m_pUi->m_pK->text()));
        return;
    }
    if (!OstrelCommonDatabase::ParseTypedNumber(m_pUi->m_pThickness->text())) {
        OstrelCommonDatabase::RefuseTypedText(this, FieldName(m_pUi->label_3), m_pUi->m_pThickness->text());
        return;
    }
    OnBnClickedBtnOk();
    QDialog::accept();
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
