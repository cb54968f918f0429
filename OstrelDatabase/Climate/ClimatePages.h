#ifndef CLIMATEPAGES_H
#define CLIMATEPAGES_H

#include "Climate/ClimateDatabaseTypes.h"
#include "ui_ColdSeasonDialog.h"
#include "ui_PressureDialog.h"
#include "ui_TemperatureDialog.h"
#include "ui_WarmSeasonDialog.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace OstrelClimateDatabase
{

class CClimateDatabaseViewer;

// The pages of the viewer's tabs, one per parameter set. Each shows the
// set of the viewer's current settlement and hands every change of a field
// to the viewer. Values are shown with six significant digits and read
// back as the user typed them (a decimal comma allowed). A field whose text
// is not a number changes nothing; when the user leaves it, a message names
// the field and the field shows the stored value again. Wind directions are
// picked from a list of the eight directions and none.
class CClimatePage : public QDialog
{
    Q_OBJECT

public:
    ~CClimatePage() override;

    // Tab index of the page.
    int PageIndex() const { return m_nPageIndex; }
    // The fields (text fields and direction lists) in the order of the
    // set's values.
    const QList<QWidget*>& Fields() const { return m_lstFields; }
    // The text a field shows.
    static QString FieldText(const QWidget* pField);
    // Whether the fields take the user's input: they do only while a
    // settlement is shown.
    void SetEditable(bool bEditable);

private Q_SLOTS:
    void OnTextChanged(const QString& sText);
    void OnDirectionChanged(const QString& sText);
    void OnEditingFinished();

protected:
    // A field and the label beside it, which names it in messages.
    struct SField
    {
        QLabel* pLabel;
        QWidget* pField;
    };

    CClimatePage(CClimateDatabaseViewer* pViewer, int nPageIndex);
    // Called by each page once its form is set up: the fields in the order
    // of connection, each given in the order of the set's values.
    void SetFields(const QList<SField>& lstFields, const QList<QWidget*>& lstValueOrder);
    // Escape belongs to the viewer: a page is part of its window.
    void keyPressEvent(QKeyEvent* pEvent) override;

    CClimateDatabaseViewer* m_pViewer;

private:
    int m_nPageIndex;
    QList<QWidget*> m_lstFields;
    bool m_bRefusing;   // a refusal's message is open
};

class CColdSeasonDialog : public CClimatePage, private Ui_CColdSeasonDialog
{
    Q_OBJECT

public:
    explicit CColdSeasonDialog(CClimateDatabaseViewer* pViewer);
    ~CColdSeasonDialog() override;

    void ShowValues(const TColdSeasonParams& params);
    // The values shown; a field that holds no number keeps its value of
    // current.
    TColdSeasonParams ReadValues(const TColdSeasonParams& current) const;
};

class CWarmSeasonDialog : public CClimatePage, private Ui_CWarmSeasonDialog
{
    Q_OBJECT

public:
    explicit CWarmSeasonDialog(CClimateDatabaseViewer* pViewer);
    ~CWarmSeasonDialog() override;

    void ShowValues(const TWarmSeasonParams& params);
    TWarmSeasonParams ReadValues(const TWarmSeasonParams& current) const;
};

class CTemperatureDialog : public CClimatePage, private Ui_CTemperatureDialog
{
    Q_OBJECT

public:
    explicit CTemperatureDialog(CClimateDatabaseViewer* pViewer);
    ~CTemperatureDialog() override;

    void ShowValues(const TAverageMonthYearTemperature& params);
    TAverageMonthYearTemperature ReadValues(const TAverageMonthYearTemperature& current) const;
};

class CPressureDialog : public CClimatePage, private Ui_CPressureDialog
{
    Q_OBJECT

public:
    explicit CPressureDialog(CClimateDatabaseViewer* pViewer);
    ~CPressureDialog() override;

    void ShowValues(const TAverageMonthYearPartialPressure& params);
    TAverageMonthYearPartialPressure ReadValues(const TAverageMonthYearPartialPressure& current) const;
};

} // namespace OstrelClimateDatabase

#endif // CLIMATEPAGES_H
