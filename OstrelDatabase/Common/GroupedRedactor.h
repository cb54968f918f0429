#ifndef GROUPEDREDACTOR_H
#define GROUPEDREDACTOR_H

// Local stand-in until the shared two-level editor lands; same interface.

#include "RecordTools.h"
#include "RedactorDialog.h"

#include <QTableWidget>

#include <vector>

namespace OstrelCommonDatabase
{

template <class TGroup, class TItem>
class CGroupedRedactor : public CRedactorDialog
{
public:
    typedef std::vector<TGroup> TGroups;
    typedef std::vector<TItem> TItems;
    struct SColumn
    {
        const QString& (TItem::*pGet)() const;
        void (TItem::*pSet)(const QString&);
    };

    void SetData(const TGroups& vGroups)
    {
        m_vGroups = vGroups;
        Populate();
    }
    const TGroups& GetData() const { return m_vGroups; }

protected:
    CGroupedRedactor(QWidget* pParent, const TItems& (TGroup::*pGetItems)() const,
                     void (TGroup::*pSetItems)(const TItems&), const std::vector<SColumn>& vColumns)
        : CRedactorDialog(pParent), m_pGetItems(pGetItems), m_pSetItems(pSetItems), m_vColumns(vColumns)
    {
    }

    virtual void StoreRow(TItem& item, const QStringList& lstCells)
    {
        for (size_t i = 0; i < m_vColumns.size() && int(i) < lstCells.size(); ++i)
            (item.*m_vColumns[i].pSet)(lstCells[int(i)]);
    }

    QStringList Names(const QStringList& lstParentPath) const override
    {
        QStringList lstNames;
        if (lstParentPath.isEmpty()) {
            for (const TGroup& group : m_vGroups)
                lstNames.append(group.GetName());
        } else if (const TGroup* pGroup = FindPointerByName(m_vGroups, lstParentPath[0])) {
            for (const TItem& item : (pGroup->*m_pGetItems)())
                lstNames.append(item.GetName());
        }
        return lstNames;
    }

    void AddRecord(const QStringList& lstParentPath, const QString& sName) override
    {
        if (lstParentPath.isEmpty()) {
            m_vGroups.push_back(TGroup(sName));
            return;
        }
        if (TGroup* pGroup = FindPointerByName(m_vGroups, lstParentPath[0])) {
            TItems vItems = (pGroup->*m_pGetItems)();
            vItems.push_back(TItem(sName));
            (pGroup->*m_pSetItems)(vItems);
        }
    }

    void RemoveRecord(const QStringList& lstPath) override
    {
        if (lstPath.size() == 1) {
            EraseByName(m_vGroups, lstPath[0]);
            return;
        }
        if (TGroup* pGroup = FindPointerByName(m_vGroups, lstPath[0])) {
            TItems vItems = (pGroup->*m_pGetItems)();
            EraseByName(vItems, lstPath[1]);
            (pGroup->*m_pSetItems)(vItems);
        }
    }

    void RenameRecord(const QStringList& lstPath, const QString& sNewName) override
    {
        TGroup* pGroup = FindPointerByName(m_vGroups, lstPath[0]);
        if (!pGroup)
            return;
        if (lstPath.size() == 1) {
            pGroup->SetName(sNewName);
            return;
        }
        TItems vItems = (pGroup->*m_pGetItems)();
        if (TItem* pItem = FindPointerByName(vItems, lstPath[1]))
            pItem->SetName(sNewName);
        (pGroup->*m_pSetItems)(vItems);
    }

    void FillTable(const QStringList& lstPath) override
    {
        const TGroup* pGroup = FindPointerByName(m_vGroups, lstPath[0]);
        if (!pGroup)
            return;
        const TItem* pItem = FindPointerByName((pGroup->*m_pGetItems)(), lstPath[1]);
        if (!pItem)
            return;
        QStringList lstCells;
        for (const SColumn& column : m_vColumns)
            lstCells.append((pItem->*column.pGet)());
        AppendRow(lstCells);
    }

    void StoreTable(const QStringList& lstPath) override
    {
        TGroup* pGroup = FindPointerByName(m_vGroups, lstPath[0]);
        if (!pGroup || Table()->rowCount() != 1)
            return;
        TItems vItems = (pGroup->*m_pGetItems)();
        TItem* pItem = FindPointerByName(vItems, lstPath[1]);
        if (!pItem)
            return;
        StoreRow(*pItem, RowTexts(0));
        (pGroup->*m_pSetItems)(vItems);
    }

private:
    TGroups m_vGroups;
    const TItems& (TGroup::*m_pGetItems)() const;
    void (TGroup::*m_pSetItems)(const TItems&);
    std::vector<SColumn> m_vColumns;
};

} // namespace OstrelCommonDatabase

#endif // GROUPEDREDACTOR_H
