#ifndef CLIMATEPAGES_H
#define CLIMATEPAGES_H

#include "Climate/ClimateDatabaseTypes.h"
#include "ui_ColdSeasonDialog.h"
#include "ui_PressureDialog.h"
#include "ui_TemperatureDialog.h"
#include "ui_WarmSeasonDialog.h"

#include <QDialog>
#include <QList>

class QKeyEvent;
class QLineEdit;

namespace OstrelClimateDatabase
{

class CClimateDatabaseViewer;

// The pages of the viewer's tabs, one per parameter set. Each shows the
// set of the viewer's current settlement and hands every change of a field
// to the viewer. Values are shown with six significant digits and read
// back as the user typed them (a decimal comma allowed).
class CClimatePage : public QDialog
{
    Q_OBJECT

public:
    ~CClimatePage() override;

    // Tab index of the page.
    int PageIndex() const { return m_nPageIndex; }
    // The fields in the order of the set's values.
    const QList<QLineEdit*>& Fields() const { return m_lstFields; }

private Q_SLOTS:
    void OnTextChanged(const QString& sText);

protected:
    CClimatePage(CClimateDatabaseViewer* pViewer, int nPageIndex);
    // Called by each page once its form is set up: the fields in value order.
    void SetFields(const QList<QLineEdit*>& lstFields);
    // Escape belongs to the viewer: a page is part of its window.
    void keyPressEvent(QKeyEvent* pEvent) override;

    CClimateDatabaseViewer* m_pViewer;

private:
    int m_nPageIndex;
    QList<QLineEdit*> m_lstFields;
};

class CColdSeasonDialog : public CClimatePage, private Ui_CColdSeasonDialog
{
    Q_OBJECT

public:
    explicit CColdSeasonDialog(CClimateDatabaseViewer* pViewer);
    ~CColdSeasonDialog() override;

    void ShowValues(const TColdSeasonParams& params);
    TColdSeasonParams ReadValues() const;
};

class CWarmSeasonDialog : public CClimatePage, private Ui_CWarmSeasonDialog
{
    Q_OBJECT

public:
    explicit CWarmSeasonDialog(CClimateDatabaseViewer* pViewer);
    ~CWarmSeasonDialog() override;

    void ShowValues(const TWarmSeasonParams& params);
    TWarmSeasonParams ReadValues() const;
};

class CTemperatureDialog : public CClimatePage, private Ui_CTemperatureDialog
{
    Q_OBJECT

public:
    explicit CTemperatureDialog(CClimateDatabaseViewer* pViewer);
    ~CTemperatureDialog() override;

    void ShowValues(const TAverageMonthYearTemperature& params);
    TAverageMonthYearTemperature ReadValues() const;
};

class CPressureDialog : public CClimatePage, private Ui_CPressureDialog
{
    Q_OBJECT

public:
    explicit CPressureDialog(CClimateDatabaseViewer* pViewer);
    ~CPressureDialog() override;

    void ShowValues(const TAverageMonthYearPartialPressure& params);
    TAverageMonthYearPartialPressure ReadValues() const;
};

} // namespace OstrelClimateDatabase

#endif // CLIMATEPAGES_H
