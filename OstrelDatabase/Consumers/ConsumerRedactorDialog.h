#ifndef CONSUMERREDACTORDIALOG_H
#define CONSUMERREDACTORDIALOG_H

#include "Common/GroupedRedactor.h"
#include "ConsumerDatabaseTypes.h"
#include "ui_ConsumerRedactorDialog.h"

namespace OstrelConsumerDatabase
{

// The consumer norms editor: categories, their subcategories, and one row
// with the picked subcategory's unit and thirteen norms.
class CConsumerRedactorDialog : public OstrelCommonDatabase::CGroupedRedactor<CConsumer, CSubCategory>,
                                private Ui_CConsumerRedactorDialog
{
    Q_OBJECT

public:
    explicit CConsumerRedactorDialog(QWidget* pParent = nullptr);
};

} // namespace OstrelConsumerDatabase

#endif // CONSUMERREDACTORDIALOG_H
