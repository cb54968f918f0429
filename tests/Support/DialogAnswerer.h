#ifndef DIALOGANSWERER_H
#define DIALOGANSWERER_H

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// What a modal box looked like when it was answered.
struct SDialogSeen
{
    QString sClass;         // "QMessageBox", "QInputDialog", or the class name
    QString sTitle;
    QString sText;          // message text, or input dialog label
    QString sValue;         // input dialog's default text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool bHasDefaultButton = false;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;  // the one Enter presses
};

// Answers the modal boxes that the code under test opens, in the order they
// are queued, and records what each one showed. Each step waits until a new
// modal window of its kind is active.
class CDialogAnswerer : public QObject
{
public:
    typedef std::function<void(QWidget*)> TAction;

    CDialogAnswerer();
    ~CDialogAnswerer() override;

    // Clicks the given button of the next message box.
    CDialogAnswerer& Message(QMessageBox::StandardButton button);
    // Types the text into the next input dialog and accepts it.
    CDialogAnswerer& Input(const QString& sText);
    // Cancels the next input dialog.
    CDialogAnswerer& CancelInput();
    // Runs an arbitrary action on the next modal window of the given class.
    CDialogAnswerer& Modal(const char* pszClass, const TAction& action);

    const QList<SDialogSeen>& Seen() const { return m_lstSeen; }
    int Pending() const { return m_lstSteps.size(); }

private:
    struct SStep
    {
        QByteArray sClass;
        TAction action;
    };

    void Poll();

    QTimer m_timer;
    QList<SStep> m_lstSteps;
    QList<SDialogSeen> m_lstSeen;
    QWidget* m_pLastHandled = nullptr;
};

#endif // DIALOGANSWERER_H
