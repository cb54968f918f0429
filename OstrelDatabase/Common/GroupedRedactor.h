#ifndef GROUPEDREDACTOR_H
#define GROUPEDREDACTOR_H

#include "RecordTools.h"
#include "RedactorDialog.h"
#include "TextColumns.h"

#include <QTableWidget>

#include <vector>

namespace OstrelCommonDatabase
{

// An editor of groups of items (level 1 the groups, level 2 the items of
// the picked group) whose item values are texts shown in one table row. The
// group class gives the getter and the setter of its item list, the item
// class, per table column, the getter and the setter of the field behind it.
template <class TGroup, class TItem>
class CGroupedRedactor : public CRedactorDialog
{
public:
    typedef std::vector<TGroup> TGroups;
    typedef std::vector<TItem> TItems;
    typedef typename CTextColumns<TItem>::SColumn SColumn;
    typedef const TItems& (TGroup::*TGetItems)() const;
    typedef void (TGroup::*TSetItems)(const TItems&);

    void SetData(const TGroups& vGroups)
    {
        m_vGroups = vGroups;
        m_vGiven = vGroups;
        Populate();
    }
    const TGroups& GetData() const { return m_vGroups; }

protected:
    CGroupedRedactor(QWidget* pParent, TGetItems pGetItems, TSetItems pSetItems,
                     const std::vector<SColumn>& vColumns)
        : CRedactorDialog(pParent), m_pGetItems(pGetItems), m_pSetItems(pSetItems), m_columns(vColumns)
    {
    }

    // Stores the cells of the table's row into the item; an editor with
    // rules of its own for some field overrides it.
    virtual void StoreRow(TItem& item, const QStringList& lstCells) { m_columns.Store(item, lstCells); }

    const TItems& Items(const TGroup& group) const { return (group.*m_pGetItems)(); }

    QStringList Names(const QStringList& lstParentPath) const override
    {
        QStringList lstNames;
        if (lstParentPath.isEmpty()) {
            for (const TGroup& group : m_vGroups)
                lstNames.append(group.GetName());
        } else if (const TGroup* pGroup = FindGroup(lstParentPath.first())) {
            for (const TItem& item : Items(*pGroup))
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
        ChangeItems(lstParentPath.first(), [&sName](TItems& vItems) { vItems.push_back(TItem(sName)); });
    }

    void RemoveRecord(const QStringList& lstPath) override
    {
        if (lstPath.size() == 1) {
            EraseByName(m_vGroups, lstPath.first());
            return;
        }
        ChangeItems(lstPath.first(), [&lstPath](TItems& vItems) { EraseByName(vItems, lstPath.last()); });
    }

    void RenameRecord(const QStringList& lstPath, const QString& sNewName) override
    {
        if (lstPath.size() == 1) {
            if (TGroup* pGroup = FindPointerByName(m_vGroups, lstPath.first()))
                pGroup->SetName(sNewName);
            return;
        }
        ChangeItems(lstPath.first(), [&lstPath, &sNewName](TItems& vItems) {
            if (TItem* pItem = FindPointerByName(vItems, lstPath.last()))
                pItem->SetName(sNewName);
        });
    }

    void FillTable(const QStringList& lstPath) override
    {
        const TGroup* pGroup = FindGroup(lstPath.first());
        if (!pGroup)
            return;
        const TItems& vItems = Items(*pGroup);
        auto it = FindByName(vItems, lstPath.last());
        if (it != vItems.end())
            AppendRow(m_columns.Texts(*it));
    }

    // A number column takes only a number or an empty text, and shows and
    // keeps it as the suite writes numbers; other text is
    // refused and the cell shows the item's value again.
    bool TakesCell(const QStringList& lstPath, int nRow, int nCol) override
    {
        const TGroup* pGroup = FindGroup(lstPath.first());
        if (!pGroup)
            return true;
        const TItems& vItems = Items(*pGroup);
        auto it = FindByName(vItems, lstPath.last());
        const QTableWidgetItem* pCell = Table()->item(nRow, nCol);
        const EColumnKind kind = m_columns.Kind(nCol);
        if (it == vItems.end() || !pCell)
            return true;
        const QString sTyped = pCell->data(Qt::DisplayRole).toString();
        if (ColumnTakes(kind, sTyped)) {
            ShowTaken(nRow, nCol, ColumnText(kind, sTyped));
            return true;
        }
        RefuseCell(nRow, nCol, m_columns.Text(*it, nCol), kind == EColumnKind::WholeNumber);
        return false;
    }

    void StoreTable(const QStringList& lstPath) override
    {
        if (Table()->rowCount() < 1)
            return;
        const QStringList lstCells = RowTexts(0);
        ChangeItems(lstPath.first(), [this, &lstPath, &lstCells](TItems& vItems) {
            if (TItem* pItem = FindPointerByName(vItems, lstPath.last()))
                StoreRow(*pItem, lstCells);
        });
    }

    // Compares every name and value the editor can change with what it was
    // given.
    bool HasChanges() const override
    {
        if (m_vGroups.size() != m_vGiven.size())
            return true;
        for (size_t i = 0; i < m_vGroups.size(); ++i) {
            if (m_vGroups[i].GetName() != m_vGiven[i].GetName())
                return true;
            const TItems& vItems = Items(m_vGroups[i]);
            const TItems& vGiven = Items(m_vGiven[i]);
            if (vItems.size() != vGiven.size())
                return true;
            for (size_t j = 0; j < vItems.size(); ++j)
                if (vItems[j].GetName() != vGiven[j].GetName() || !m_columns.SameValues(vItems[j], vGiven[j]))
                    return true;
        }
        return false;
    }

private:
    const TGroup* FindGroup(const QString& sName) const
    {
        auto it = FindByName(m_vGroups, sName);
        return it == m_vGroups.end() ? nullptr : &*it;
    }

    // The group's items are reached through its getter and setter only.
    template <class TChange>
    void ChangeItems(const QString& sGroup, TChange change)
    {
        TGroup* pGroup = FindPointerByName(m_vGroups, sGroup);
        if (!pGroup)
            return;
        TItems vItems = (pGroup->*m_pGetItems)();
        change(vItems);
        (pGroup->*m_pSetItems)(vItems);
    }

    TGroups m_vGroups;
    TGroups m_vGiven;       // as handed to SetData
    TGetItems m_pGetItems;
    TSetItems m_pSetItems;
    CTextColumns<TItem> m_columns;
};

} // namespace OstrelCommonDatabase

#endif // GROUPEDREDACTOR_H
