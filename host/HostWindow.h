#ifndef HOSTWINDOW_H
#define HOSTWINDOW_H

#include "HostRegistry.h"
#include "LayerEntry.h"
#include "LoopCalculationEntry.h"

#include <QMainWindow>

class QTreeWidget;
class QTreeWidgetItem;

// The host's main window: the registered databases, each opened on a
// double-click or with the button.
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

private:
    const CHostRegistry& m_registry;
    QTreeWidget* m_pList;
    CLoopCalculationEntry m_loopEntry;
    CLayerEntry m_layerEntry;
};

#endif // HOSTWINDOW_H
