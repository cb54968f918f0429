#ifndef TEXTCOLUMNS_H
#define TEXTCOLUMNS_H

#include "TypedNumber.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace OstrelCommonDatabase
{

// What a column's cells hold. The values stay texts as typed; a number
// column takes only an empty text or a number by the shared rule of typed
// numbers, a whole-number column only an empty text or a whole number.
enum class EColumnKind
{
    Text,
    Number,
    WholeNumber
};

// Whether a cell of that kind takes the typed text.
inline bool ColumnTakes(EColumnKind kind, const QString& sText)
{
    if (kind == EColumnKind::Text || sText.trimmed().isEmpty())
        return true;
    if (kind == EColumnKind::WholeNumber)
        return ParseTypedInteger(sText).has_value();
    return ParseTypedNumber(sText).has_value();
}

// The text a number column keeps of a typed number it takes: as the suite
// writes numbers, with a point for the decimal separator and no blanks
// («6,5» → «6.5», «1 800» → «1800»); the digits stay as typed. Other
// text, and the text of a text column, is kept as it is.
inline QString ColumnText(EColumnKind kind, const QString& sText)
{
    if (kind == EColumnKind::Text || sText.trimmed().isEmpty() || !ColumnTakes(kind, sText))
        return sText;
    QString sNumber;
    for (const QChar ch : sText) {
        if (ch.isSpace())
            continue;
        sNumber += ch == QLatin1Char(',') ? QLatin1Char('.') : ch;
    }
    return sNumber;
}

// The table columns of an editor whose record values are texts: per column,
// the getter and the setter of the record's field behind it, and what the
// column holds.
template <class TRecord>
class CTextColumns
{
public:
    struct SColumn
    {
        const QString& (TRecord::*pGet)() const;
        void (TRecord::*pSet)(const QString&);
        EColumnKind kind;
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

    // The record's value in column nCol.
    QString Text(const TRecord& record, int nCol) const
    {
        return (record.*m_vColumns[size_t(nCol)].pGet)();
    }

    // What column nCol holds; a column beyond the description holds text.
    EColumnKind Kind(int nCol) const
    {
        return nCol >= 0 && size_t(nCol) < m_vColumns.size() ? m_vColumns[size_t(nCol)].kind : EColumnKind::Text;
    }

    // Stores the cells, left to right, into the record's fields.
    void Store(TRecord& record, const QStringList& lstCells) const
    {
        for (size_t i = 0; i < m_vColumns.size() && int(i) < lstCells.size(); ++i)
            (record.*m_vColumns[i].pSet)(lstCells[int(i)]);
    }

    // Whether the two records hold the same text in every column.
    bool SameValues(const TRecord& a, const TRecord& b) const
    {
        for (const SColumn& column : m_vColumns)
            if ((a.*column.pGet)() != (b.*column.pGet)())
                return false;
        return true;
    }

private:
    std::vector<SColumn> m_vColumns;
};

} // namespace OstrelCommonDatabase

#endif // TEXTCOLUMNS_H
