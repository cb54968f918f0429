#ifndef TEXTCOLUMNS_H
#define TEXTCOLUMNS_H

#include <QString>
#include <QStringList>

#include <vector>

namespace OstrelCommonDatabase
{

// The table columns of an editor whose record values are texts: per column,
// the getter and the setter of the record's field behind it.
template <class TRecord>
class CTextColumns
{
public:
    struct SColumn
    {
        const QString& (TRecord::*pGet)() const;
        void (TRecord::*pSet)(const QString&);
    };

    explicit CTextColumns(const std::vector<SColumn>& vColumns) : m_vColumns(vColumns) {}

    // The record's values, left to right.
    QStringList Texts(const TRecord& record) const
    {
        QStringList lstTexts;
        for (const SColumn& column : m_vColumns)
            lstTexts.append((record.*column.pGet)());
        return lstTexts;
    }

    // Stores the cells, left to right, into the record's fields.
    void Store(TRecord& record, const QStringList& lstCells) const
    {
        for (size_t i = 0; i < m_vColumns.size() && int(i) < lstCells.size(); ++i)
            (record.*m_vColumns[i].pSet)(lstCells[int(i)]);
    }

private:
    std::vector<SColumn> m_vColumns;
};

} // namespace OstrelCommonDatabase

#endif // TEXTCOLUMNS_H
