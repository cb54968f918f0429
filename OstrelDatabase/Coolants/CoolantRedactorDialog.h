#ifndef COOLANTREDACTORDIALOG_H
#define COOLANTREDACTORDIALOG_H

#include "Common/RedactorDialog.h"
#include "CoolantDatabaseTypes.h"
#include "ui_CoolantRedactorDialog.h"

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
    bool HasChanges() const override;

private:
    // Replaces the coolant of that name by the changed copy.
    void Replace(const QString& sName, const CCoolant& coolant);

    TCoolants m_setCoolants;
    QString m_sTemperatureTaken;
    TCoolants m_setGiven;       // as handed to SetData
};

} // namespace OstrelCoolantDatabase

#endif // COOLANTREDACTORDIALOG_H
