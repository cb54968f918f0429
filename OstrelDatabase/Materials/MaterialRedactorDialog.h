#ifndef MATERIALREDACTORDIALOG_H
#define MATERIALREDACTORDIALOG_H

#include "Common/GroupedRedactor.h"
#include "Materials/MaterialDatabaseTypes.h"
#include "ui_MaterialRedactorDialog.h"

namespace OstrelMaterialDatabase
{

// The material catalogue's editor: material groups on the first level,
// the materials of the picked group on the second, and one row with the
// picked material's density and λ.
class CMaterialRedactorDialog : public OstrelCommonDatabase::CGroupedRedactor<CMaterialGroup, CMaterial>,
                                private Ui_CMaterialRedactorDialog
{
    Q_OBJECT

public:
    explicit CMaterialRedactorDialog(QWidget* pParent = nullptr);

protected:
    // A new density also replaces the old one at the end of the name.
    void StoreRow(CMaterial& material, const QStringList& lstCells) override;
};

} // namespace OstrelMaterialDatabase

#endif // MATERIALREDACTORDIALOG_H
