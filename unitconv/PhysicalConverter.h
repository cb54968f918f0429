#ifndef PHYSICALCONVERTER_H
#define PHYSICALCONVERTER_H

#include "PhysicalUnits.h"
#include "ui_PhysicalConverter.h"

#include <QDialog>
#include <QString>

#include <vector>

class QListWidgetItem;
class QRadioButton;

// The converter window: the quantity list, the input and result fields and
// a column of "from" and a column of "to" unit buttons.
class CPhysicalConverter : public QDialog, private Ui_CPhysicalConverterClass
{
    Q_OBJECT

public:
    explicit CPhysicalConverter(QWidget * pParent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CPhysicalConverter() override;

    // The remembered unit names, as the last toggle of a unit button left them.
    const QString & GetFromUnit() const { return m_sFromUnit; }
    const QString & GetToUnit() const { return m_sToUnit; }

    // Sizes the window to the form's size where the area (a screen's
    // available geometry) has room for it, and smaller where it has not,
    // with the unit buttons closer together where the longest list of
    // units would not fit otherwise. The constructor fits the window to its
    // screen.
    void FitToArea(const QRect & rcArea);

private slots:
    void OnChangePage(QListWidgetItem * pItem1, QListWidgetItem * pItem2);
    void OnEnChangeNum(const QString & sInput);
    void OnBnClickedRadio(bool);

private:
    void Convert(double dValue);
    void ConvertTemperature(double dValue);
    void SelectUnits(const TPhysicalUnits & vUnits);
    void ReadSelection();

    TPhysicalUnitMap m_mapUnits;
    std::vector<QRadioButton *> m_vFromButtons;
    std::vector<QRadioButton *> m_vToButtons;
    QString m_sFromUnit;
    QString m_sToUnit;
};

#endif // PHYSICALCONVERTER_H
