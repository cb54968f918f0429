#ifndef PIPEREDACTORDIALOG_H
#define PIPEREDACTORDIALOG_H

#include "Common/FlatRedactor.h"
#include "PipeDatabase.h"
#include "ui_PipeRedactorDialog.h"

namespace OstrelPipeDatabase
{

// The pipe catalogue's editor: one list of pipe types, one row of values.
class CPipeRedactorDialog : public OstrelCommonDatabase::CFlatRedactor<CPipe>,
                            private Ui_CPipeRedactorDialog
{
    Q_OBJECT

public:
    explicit CPipeRedactorDialog(QWidget* pParent = nullptr);
};

} // namespace OstrelPipeDatabase

#endif // PIPEREDACTORDIALOG_H
