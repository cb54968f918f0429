#include "EmbrasureInputDialog.h"

#include "Common/RedactorDialog.h"
#include "EmbrasureDatabaseTypes.h"

#include <QIcon>
#include <QMessageBox>

namespace OstrelEmbrasureDatabase
{

CEmbrasureInputDialog::CEmbrasureInputDialog(QWidget* pParent)
    : QDialog(pParent)
{
    setupUi(this);
    setWindowIcon(QIcon(OstrelCommonDatabase::WindowIconPath()));
    OstrelCommonDatabase::CentreWindow(this, pParent);
    connect(m_pOKBtn, &QPushButton::clicked, this, &CEmbrasureInputDialog::slotClickedOk);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

CEmbrasureInputDialog::~CEmbrasureInputDialog()
{
}

void CEmbrasureInputDialog::SetTexts(const QString& sType, const QString& sMaterial, const QString& sGlass)
{
    m_pLineEditType->setText(sType.trimmed());
    m_pLineEditMaterial->setText(sMaterial.trimmed());
    m_pLineEditGlass->setText(sGlass.trimmed());
}

QString CEmbrasureInputDialog::EmbrasureName() const
{
    if (m_pLineEditType->text().trimmed().isEmpty())
        return QString();
    return OstrelEmbrasureDatabase::EmbrasureName(m_pLineEditType->text(), m_pLineEditMaterial->text(),
                                                  m_pLineEditGlass->text());
}

void CEmbrasureInputDialog::slotClickedOk()
{
    for (QLineEdit* pEdit : { m_pLineEditType, m_pLineEditMaterial, m_pLineEditGlass }) {
        if (pEdit->text().contains(QLatin1Char(':'))) {
            QMessageBox::information(this, tr("Редактор базы данных"),
                                     tr("Двоеточие в типе, материале или стекле недопустимо: "
                                        "им разделяются части названия проема."));
            pEdit->setFocus();
            return;
        }
    }
    accept();
}

} // namespace OstrelEmbrasureDatabase
