#ifndef HOSTWINDOW_H
#define HOSTWINDOW_H

#include "HostRegistry.h"
#include "LayerEntry.h"
#include "LoopCalculationEntry.h"

#include <QMainWindow>

class QCoreApplication;
class QTreeWidget;
class QTreeWidgetItem;

// Installs Qt's Russian translation of its own texts (standard buttons and
// the like) from Qt's translation folder; false when it is not installed.
bool InstallQtTranslation(QCoreApplication& app);

// What a database of that type holds, in a few words.
QString DatabaseDescription(int nType);
// The number of top-level records of a database in memory, or -1 when the
// host does not know its class.
// What a database holds, counted for the host's list: its records (the
// innermost named entries: pipes, materials, settlements, marks…) and, for a
// database that groups them, its groups; -1 records for a database the host
// does not know.
struct SRecordCount
{
    int nRecords = -1;
    int nGroups = -1;   // -1: a flat database
};
SRecordCount RecordCount(const OstrelInterfaces::IOstrelCommonDatabase* pDatabase);

// The count as the list shows it: "46", or "46 в 5 группах" for a grouped
// database ("в 1 группе", "в 21 группе"; settlements "в 3 странах").
QString RecordCountText(const SRecordCount& count, int nType);

// The host's main window: the registered databases with what they hold,
// each opened on a double-click or with the button; the loop calculation and
// the unit converter.
class CHostWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CHostWindow(const CHostRegistry& registry, QWidget* pParent = nullptr);

    QTreeWidget* DatabaseList() const { return m_pList; }

private Q_SLOTS:
    void OnOpenDatabase();
    void OnItemActivated(QTreeWidgetItem* pItem);
    void OnLoopCalculation();
    void OnConverter();

private:
    // Shows the database's record count in its row.
    void ShowCount(QTreeWidgetItem* pItem);

    const CHostRegistry& m_registry;
    QTreeWidget* m_pList;
    CLoopCalculationEntry m_loopEntry;
    CLayerEntry m_layerEntry;
};

#endif // HOSTWINDOW_H
