#ifndef LAYERDIALOG_H
#define LAYERDIALOG_H

#include "Common/OstrelExport.h"
#include "Materials/MaterialDatabaseTypes.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;

namespace Ui { class CLayerDialog; }

namespace OstrelMaterialDatabase
{

class CMaterialDatabase;

// "Параметры слоя": the user picks a group and a material of the catalogue,
// may overwrite its λ and types the layer's thickness. With a λ limit only
// the materials below it are listed.
class OSTREL_EXPORT CLayerDialog : public QDialog
{
    Q_OBJECT

public:
    CLayerDialog(const CMaterialDatabase* pDatabase, QWidget* pParent = nullptr);
    ~CLayerDialog() override;

    // Prepares the dialog for one run: the group and material to preselect,
    // the thickness in cm and the λ limit (-1.0 for none).
    void UpdateData(const QString& sGroup, const QString& sMaterial, const double& dThickness,
                    const double& dLambdaLimit);
    void InitGroupList();
    void InitMaterialList(TMaterialGroups::const_iterator itGroup);
    // The index of the first item of the combo box that lists the named
    // material; -1 if none.
    int FindLayer(const QComboBox* pComboBox, const QString& sName) const;

    // The results: "group: material", λ and thickness as the dialog left them.
    void GetUserDialogParams(QString& sLayer, double& dLambda, double& dThickness) const;

    // The text of a material's item in the material list, and the material
    // name taken back from such a text.
    static QString MaterialItemText(const CMaterial& material);
    static QString ItemMaterialName(const QString& sItemText);

public Q_SLOTS:
    // OK: refuses a layer without a material, a λ that is no number or not
    // above 0 and a thickness that is no number (with a message, the dialog
    // stays open); otherwise takes the results and closes.
    void accept() override;
    void OnGroupComboChanged(int nIdx);
    void OnMaterialComboChanged(int nIdx);
    void OnBnClickedBtnOk();

private:
    TMaterialGroups::const_iterator FindGroup(const QString& sName) const;
    // The items the material list shows for the group under the λ limit.
    QStringList MaterialItems(const CMaterialGroup& group) const;
    bool ListsMaterials(const QString& sGroup) const;

    std::unique_ptr<Ui::CLayerDialog> m_pUi;
    const CMaterialDatabase* m_pDatabase;
    QString m_sGroup;
    QString m_sMaterial;
    double m_dLambdaLimit;
    double m_dLambda;
    double m_dThickness;
    QString m_sLayer;
};

} // namespace OstrelMaterialDatabase

#endif // LAYERDIALOG_H
