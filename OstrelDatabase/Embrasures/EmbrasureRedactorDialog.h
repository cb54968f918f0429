#ifndef EMBRASUREREDACTORDIALOG_H
#define EMBRASUREREDACTORDIALOG_H

#include "Common/GroupedRedactor.h"
#include "EmbrasureDatabaseTypes.h"
#include "ui_EmbrasureRedactorDialog.h"

namespace OstrelEmbrasureDatabase
{

class CEmbrasureInputDialog;

// The opening editor: groups of openings, their openings, and one row with
// the picked opening's five values. An opening's name is asked for as its
// type, frame material and glazing.
class CEmbrasureRedactorDialog
    : public OstrelCommonDatabase::CGroupedRedactor<CEmbrasureGroup, CEmbrasure>,
      private Ui_CEmbrasureRedactorDialog
{
    Q_OBJECT

public:
    explicit CEmbrasureRedactorDialog(QWidget* pParent = nullptr);
    ~CEmbrasureRedactorDialog() override;

protected:
    bool AskName(int nLevel, bool bRename, const QString& sOldName, QString* pName) override;
    // An opening renamed to its own name finds itself: the name is taken.
    bool IgnoresUnchangedRename(int nLevel) const override;

private:
    CEmbrasureInputDialog* m_pInputDialog;
};

} // namespace OstrelEmbrasureDatabase

#endif // EMBRASUREREDACTORDIALOG_H
