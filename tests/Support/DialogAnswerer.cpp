#include "DialogAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

CDialogAnswerer::CDialogAnswerer()
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
    m_timer.start();
}

CDialogAnswerer::~CDialogAnswerer()
{
    m_timer.stop();
}

CDialogAnswerer& CDialogAnswerer::Modal(const char* pszClass, const TAction& action)
{
    m_lstSteps.append(SStep{ QByteArray(pszClass), action });
    return *this;
}

CDialogAnswerer& CDialogAnswerer::Message(QMessageBox::StandardButton button)
{
    return Modal("QMessageBox", [button](QWidget* pWidget) {
        QMessageBox* pBox = static_cast<QMessageBox*>(pWidget);
        QAbstractButton* pButton = pBox->button(button);
        if (pButton)
            pButton->click();
        else
            pBox->reject();
    });
}

CDialogAnswerer& CDialogAnswerer::Input(const QString& sText)
{
    return Modal("QInputDialog", [sText](QWidget* pWidget) {
        QInputDialog* pDialog = static_cast<QInputDialog*>(pWidget);
        QLineEdit* pEdit = pDialog->findChild<QLineEdit*>();
        if (pEdit)
            pEdit->setText(sText);
        else
            pDialog->setTextValue(sText);
        pDialog->accept();
    });
}

CDialogAnswerer& CDialogAnswerer::CancelInput()
{
    return Modal("QInputDialog", [](QWidget* pWidget) {
        static_cast<QDialog*>(pWidget)->reject();
    });
}

void CDialogAnswerer::Poll()
{
    if (m_lstSteps.isEmpty())
        return;
    QWidget* pModal = QApplication::activeModalWidget();
    if (!pModal || !pModal->isVisible() || pModal == m_pLastHandled)
        return;
    if (!pModal->inherits(m_lstSteps.first().sClass.constData()))
        return;

    const SStep step = m_lstSteps.takeFirst();
    SDialogSeen seen;
    seen.sClass = QString::fromLatin1(pModal->metaObject()->className());
    seen.sTitle = pModal->windowTitle();
    if (QMessageBox* pBox = qobject_cast<QMessageBox*>(pModal)) {
        seen.sText = pBox->text();
        seen.icon = pBox->icon();
        seen.buttons = pBox->standardButtons();
        seen.bHasDefaultButton = pBox->defaultButton() != nullptr;
        seen.defaultButton = pBox->defaultButton() ? pBox->standardButton(pBox->defaultButton())
                                                   : QMessageBox::NoButton;
    } else if (QInputDialog* pDialog = qobject_cast<QInputDialog*>(pModal)) {
        seen.sText = pDialog->labelText();
        seen.sValue = pDialog->textValue();
    }
    m_lstSeen.append(seen);
    m_pLastHandled = pModal;

    QPointer<QWidget> guard(pModal);
    step.action(pModal);
    if (guard && !guard->isVisible())
        m_pLastHandled = nullptr;
}
