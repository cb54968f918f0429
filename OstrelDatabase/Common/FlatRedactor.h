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

    void StoreTable(const QStringList& lstPath) override
    {
        TRecord* pRecord = FindPointerByName(m_vRecords, lstPath.last());
        if (!pRecord || Table()->rowCount() < 1)
            return;
        m_columns.Store(*pRecord, RowTexts(0));
    }

private:
    TRecords m_vRecords;
    CTextColumns<TRecord> m_columns;
};

} // namespace OstrelCommonDatabase

#endif // FLATREDACTOR_H
