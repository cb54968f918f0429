#ifndef GROUPEDTABLE_H
#define GROUPEDTABLE_H

#include "Common/TableStorage.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

#include <vector>

namespace OstrelCommonDatabase
{

// A table that keeps two levels in one list of rows: a group row names a
// group, and the item rows after it belong to that group.

// Files such rows, in table order, into groups of items. A group row of a
// name already there continues that group; item rows above every group row
// belong to none; an item whose name its group holds already is dropped
// with a line on the debug output ("ERROR loading <database> <source> <line>").
// Groups and names are looked up through an index, so that a long table is
// read in one pass.
template <class TGroup, class TItem>
class CGroupedRows
{
public:
    typedef std::vector<TGroup> TGroups;
    typedef const std::vector<TItem>& (TGroup::*TGetItems)() const;
    typedef void (TGroup::*TInsertItem)(const TItem&);

    // pszDatabase and pszSource name the table's database and the place
    // that reads it in the debug line.
    CGroupedRows(TGroups& vGroups, TGetItems pGetItems, TInsertItem pInsertItem, const char* pszDatabase,
                 const char* pszSource)
        : m_vGroups(vGroups)
        , m_pInsertItem(pInsertItem)
        , m_pszDatabase(pszDatabase)
        , m_pszSource(pszSource)
    {
        // With repeated names the first group counts.
        for (size_t i = m_vGroups.size(); i-- > 0;) {
            m_mapGroups.insert(m_vGroups[i].GetName(), i);
            QSet<QString>& names = m_mapNames[i];
            for (const TItem& item : (m_vGroups[i].*pGetItems)())
                names.insert(item.GetName());
        }
    }

    // A group row: its name, trimmed, becomes the current group.
    void AddGroupRow(const QString& sName)
    {
        m_sCurrentGroup = sName.trimmed();
        if (!m_mapGroups.contains(m_sCurrentGroup)) {
            m_mapGroups.insert(m_sCurrentGroup, m_vGroups.size());
            m_vGroups.push_back(TGroup(m_sCurrentGroup));
        }
    }

    // An item row: appended to the current group. True when it was.
    bool AddItemRow(const TItem& item)
    {
        const auto itGroup = m_mapGroups.constFind(m_sCurrentGroup);
        if (itGroup == m_mapGroups.constEnd())
            return false;
        QSet<QString>& names = m_mapNames[itGroup.value()];
        if (names.contains(item.GetName())) {
            qDebug("ERROR loading %s %s %d", m_pszDatabase, m_pszSource, __LINE__);
            return false;
        }
        names.insert(item.GetName());
        (m_vGroups[itGroup.value()].*m_pInsertItem)(item);
        return true;
    }

private:
    CGroupedRows(const CGroupedRows&) = delete;
    CGroupedRows& operator=(const CGroupedRows&) = delete;

    TGroups& m_vGroups;
    TInsertItem m_pInsertItem;
    const char* m_pszDatabase;
    const char* m_pszSource;
    QString m_sCurrentGroup;
    QHash<QString, size_t> m_mapGroups;        // name -> first group of that name
    QHash<size_t, QSet<QString>> m_mapNames;   // group -> its item names
};

// Writes the groups in order, each as its group row (sInsertGroup, binding
// the name to pszGroupColumn) followed by its items, one writeItem(writer,
// item) call each. A group of an empty name is written as a single blank:
// an empty group column would make the row read as an item row, and the
// blank reads back as the empty name.
template <class TGroup, class TItem, class FWriteItem>
void WriteGroupedRows(CTableWriter& writer, const std::vector<TGroup>& vGroups,
                      const std::vector<TItem>& (TGroup::*pGetItems)() const, const QString& sInsertGroup,
                      const char* pszGroupColumn, FWriteItem writeItem)
{
    for (const TGroup& group : vGroups) {
        const QString sGroup = group.GetName().isEmpty() ? QStringLiteral(" ") : group.GetName();
        writer.Insert(sInsertGroup, { { pszGroupColumn, sGroup } });
        for (const TItem& item : (group.*pGetItems)())
            writeItem(writer, item);
    }
}

// Empty texts are written as empty texts, not as NULL, which marks the
// columns of the other row kind.
inline QVariant StoredText(const QString& sText)
{
    return sText.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(sText);
}

} // namespace OstrelCommonDatabase

#endif // GROUPEDTABLE_H
