#ifndef FLATREDACTOR_H
#define FLATREDACTOR_H

#include "RecordTools.h"
#include "RedactorDialog.h"
#include "TextColumns.h"

#include <QTableWidget>

#include <vector>

namespace OstrelCommonDatabase
{

// An editor of one flat list of records whose values are texts, shown in
// one table row: the record class gives, per table column, the getter and
// the setter of the field behind it.
template <class TRecord>
class CFlatRedactor : public CRedactorDialog
{
public:
    typedef std::vector<TRecord> TRecords;
    typedef typename CTextColumns<TRecord>::SColumn SColumn;

    void SetData(const TRecords& vRecords)
    {
        m_vRecords = vRecords;
        m_vGiven = vRecords;
        Populate();
    }
    const TRecords& GetData() const { return m_vRecords; }

protected:
    CFlatRedactor(QWidget* pParent, const std::vector<SColumn>& vColumns)
        : CRedactorDialog(pParent), m_columns(vColumns)
    {
    }

    QStringList Names(const QStringList&) const override
    {
        QStringList lstNames;
        for (const TRecord& record : m_vRecords)
            lstNames.append(record.GetName());
        return lstNames;
    }

    void AddRecord(const QStringList&, const QString& sName) override
    {
        m_vRecords.push_back(TRecord(sName));
    }

    void RemoveRecord(const QStringList& lstPath) override
    {
        EraseByName(m_vRecords, lstPath.last());
    }

    void RenameRecord(const QStringList& lstPath, const QString& sNewName) override
    {
        if (TRecord* pRecord = FindPointerByName(m_vRecords, lstPath.last()))
            pRecord->SetName(sNewName);
    }

    void FillTable(const QStringList& lstPath) override
    {
        const TRecord* pRecord = FindPointerByName(m_vRecords, lstPath.last());
        if (!pRecord)
            return;
        AppendRow(m_columns.Texts(*pRecord));
    }

    // A number column takes only a number or an empty text, and shows and
    // keeps it as the suite writes numbers; other text is
    // refused and the cell shows the record's value again.
    bool TakesCell(const QStringList& lstPath, int nRow, int nCol) override
    {
        const TRecord* pRecord = FindPointerByName(m_vRecords, lstPath.last());
        const QTableWidgetItem* pCell = Table()->item(nRow, nCol);
        const EColumnKind kind = m_columns.Kind(nCol);
        if (!pRecord || !pCell)
            return true;
        const QString sTyped = pCell->data(Qt::DisplayRole).toString();
        if (ColumnTakes(kind, sTyped)) {
            ShowTaken(nRow, nCol, ColumnText(kind, sTyped));
            return true;
        }
        RefuseCell(nRow, nCol, m_columns.Text(*pRecord, nCol), kind == EColumnKind::WholeNumber);
        return false;
    }

    void StoreTable(const QStringList& lstPath) override
    {
        TRecord* pRecord = FindPointerByName(m_vRecords, lstPath.last());
        if (!pRecord || Table()->rowCount() < 1)
            return;
        m_columns.Store(*pRecord, RowTexts(0));
    }

    // Compares every value, not only the names that identify the records.
    bool HasChanges() const override
    {
        if (m_vRecords.size() != m_vGiven.size())
            return true;
        for (size_t i = 0; i < m_vRecords.size(); ++i)
            if (m_vRecords[i].GetName() != m_vGiven[i].GetName()
                || !m_columns.SameValues(m_vRecords[i], m_vGiven[i]))
                return true;
        return false;
    }

private:
    TRecords m_vRecords;
    TRecords m_vGiven;      // as handed to SetData
    CTextColumns<TRecord> m_columns;
};

} // namespace OstrelCommonDatabase

#endif // FLATREDACTOR_H
