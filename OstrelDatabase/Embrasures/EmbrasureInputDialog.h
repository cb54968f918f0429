#ifndef EMBRASUREINPUTDIALOG_H
#define EMBRASUREINPUTDIALOG_H

#include "ui_EmbrasureInputDialog.h"

#include <QDialog>

namespace OstrelEmbrasureDatabase
{

// Asks for an opening's type, frame material and glazing, from which the
// opening editor builds the opening's name.
class CEmbrasureInputDialog : public QDialog, private Ui_CEmbrasureInputDialog
{
    Q_OBJECT

public:
    explicit CEmbrasureInputDialog(QWidget* pParent = nullptr);
    ~CEmbrasureInputDialog() override;

    // Fills the three fields, each without surrounding white space.
    void SetTexts(const QString& sType, const QString& sMaterial, const QString& sGlass);

    // The opening's name from the three fields; empty while the type is.
    QString EmbrasureName() const;

public Q_SLOTS:
    // Accepts, unless a field holds a colon: the colon separates the parts
    // of the name, and an opening whose parts hold one could not be stored.
    void slotClickedOk();
};

} // namespace OstrelEmbrasureDatabase

#endif // EMBRASUREINPUTDIALOG_H
