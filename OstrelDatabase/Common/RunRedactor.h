#ifndef RUNREDACTOR_H
#define RUNREDACTOR_H

#include "LoadState.h"
#include "RedactorDialog.h"

#include <QChar>
#include <QDialog>
#include <QString>

namespace OstrelCommonDatabase
{

// Tells the user that an accepted edit could not be written to the file.
void ReportSaveFailure();

// Tells the user that the database sName could not be read, so its editor
// does not open; sError names the table, the file and SQLite's reason.
void ReportLoadFailure(const QString& sName, const QString& sError);

// What every database's ShowContent does with its editor. When the last read
// of the table failed, the records in memory are not what is stored: it reads
// again, and if that fails too, it says so and opens nothing (accepting an
// editor on them would overwrite the stored table). Otherwise it hands the
// editor a copy of the records, shows the database's name in the title, runs
// it, and on OK takes the copy back and rewrites the table. A cancelled editor
// changes nothing.
template <class TRedactor, class TDatabase, class TRecords>
void RunRedactor(TDatabase& database, TRecords& records, const CLoadState& loadState)
{
    if (loadState.Failed()) {
        database.LoadData();
        if (loadState.Failed()) {
            ReportLoadFailure(database.GetName(), loadState.Error());
            return;
        }
    }
    TRedactor redactor(nullptr);
    redactor.SetData(records);
    redactor.setWindowTitle(redactor.windowTitle().arg(QLatin1Char('"') + database.GetName() + QLatin1Char('"')));
    FitToScreen(&redactor, nullptr);
    if (redactor.exec() != QDialog::Accepted)
        return;
    records = redactor.GetData();
    if (!database.SaveDataToDataBase())
        ReportSaveFailure();
}

} // namespace OstrelCommonDatabase

#endif // RUNREDACTOR_H
