#ifndef DINREDACTORDIALOG_H
#define DINREDACTORDIALOG_H

#include "Common/FlatRedactor.h"
#include "DeviceDINDatabase.h"
#include "ui_DINRedactorDialog.h"

namespace OstrelDeviceDINDatabase
{

// The DIN device catalogue's editor: one list of device types, one row of
// values.
class CDINRedactorDialog : public OstrelCommonDatabase::CFlatRedactor<CDeviceDIN>,
                           private Ui_CDINRedactorDialog
{
    Q_OBJECT

public:
    explicit CDINRedactorDialog(QWidget* pParent = nullptr);
};

} // namespace OstrelDeviceDINDatabase

#endif // DINREDACTORDIALOG_H
