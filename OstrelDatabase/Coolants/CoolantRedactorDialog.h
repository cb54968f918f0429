#ifndef COOLANTREDACTORDIALOG_H
#define COOLANTREDACTORDIALOG_H

#include "Common/RedactorDialog.h"
#include "CoolantDatabaseTypes.h"
#include "ui_CoolantRedactorDialog.h"

#include <vector>

namespace OstrelCoolantDatabase
{

// The coolant catalogue's editor: one list of coolants (in name order), and
// a table with one row per temperature entry of the picked coolant.
class CCoolantRedactorDialog : public OstrelCommonDatabase::CRedactorDialog,
                               private Ui_CCoolantRedactorDialog
{
    Q_OBJECT

public:
    explicit CCoolantRedactorDialog(QWidget* pParent = nullptr);

    void SetData(const TCoolants& setCoolants);
    const TCoolants& GetData() const { return m_setCoolants; }

public Q_SLOTS:
    void slotAddToTable();
    void slotDelToTable();

protected:
    QStringList Names(const QStringList& lstParentPath) const override;
    void AddRecord(const QStringList& lstParentPath, const QString& sName) override;
    void RemoveRecord(const QStringList& lstPath) override;
    void RenameRecord(const QStringList& lstPath, const QString& sNewName) override;
    void FillTable(const QStringList& lstPath) override;
    void StoreTable(const QStringList& lstPath) override;
    void StoreTableRow(const QStringList& lstPath, int nRow) override;
    bool HasChanges() const override;
    void UpdateButtons() override;

private:
    // Replaces the coolant of that name by the changed copy.
    void Replace(const QString& sName, const CCoolant& coolant);
    // The entry as row nRow of the table shows it.
    CCoolantParams RowEntry(int nRow) const;
    // Whether every cell of row nRow holds a number (the temperature a
    // whole one). A cell that does not is refused with a warning naming
    // its column, and shows the row's previous value again.
    bool AcceptRow(int nRow);
    // Makes the coolant's entries those of the shown rows (m_vShownRows); of
    // two rows with the same temperature the upper one counts.
    void StoreShownRows(const QString& sName);

    TCoolants m_setCoolants;
    QString m_sTemperatureTaken;
    TCoolants m_setGiven;       // as handed to SetData
    // The entries as the table's rows show them, top to bottom, so that an
    // edit of one cell reads that row only.
    std::vector<CCoolantParams> m_vShownRows;
};

} // namespace OstrelCoolantDatabase

#endif // COOLANTREDACTORDIALOG_H
