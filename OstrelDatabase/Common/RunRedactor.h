#ifndef RUNREDACTOR_H
#define RUNREDACTOR_H

#include <QChar>
#include <QDialog>
#include <QString>

namespace OstrelCommonDatabase
{

// Tells the user that an accepted edit could not be written to the file.
void ReportSaveFailure();

// What every database's ShowContent does with its editor: hand it a copy of
// the records, show the database's name in the title, run it, and on OK take
// the copy back and rewrite the table. A cancelled editor changes nothing.
template <class TRedactor, class TDatabase, class TRecords>
void RunRedactor(const TDatabase& database, TRecords& records)
{
    TRedactor redactor(nullptr);
    redactor.SetData(records);
    redactor.setWindowTitle(redactor.windowTitle().arg(QLatin1Char('"') + database.GetName() + QLatin1Char('"')));
    if (redactor.exec() != QDialog::Accepted)
        return;
    records = redactor.GetData();
    if (!database.SaveDataToDataBase())
        ReportSaveFailure();
}

} // namespace OstrelCommonDatabase

#endif // RUNREDACTOR_H
