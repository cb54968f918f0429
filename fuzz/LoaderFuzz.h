#ifndef LOADERFUZZ_H
#define LOADERFUZZ_H

// The properties every database loader must keep, whatever its table holds:
// - every number it read is finite (CheckNumbers of the target);
// - loading the same table twice gives the same records;
// - saving what was read succeeds, and reading it again gives back the
//   records as the table keeps them; twice over, so that what one save
//   and read made of the records survives the next.
// A target supplies Snapshot(database, eForm): every field of every record,
// in order, as text (see ESnapshot).

#include "FuzzSupport.h"

#include "Common/TableStorage.h"

#include <QList>

namespace OstrelFuzz
{

enum ESnapshot
{
    eExact,   // as held
    eSaved,   // as a save followed by a read should give them back: numbers
              // rounded as a text column keeps them, records the table
              // cannot hold by design left out or changed as the table
              // changes them
    eRead     // as read back after a save, in the form compared with eSaved
};

// A table and its columns.
struct STable
{
    QString sName;
    QStringList lstColumns;
};

// The same for a database spread over several tables, each built from the
// input in turn.
template <class TDatabase, class FSnapshot, class FCheckNumbers>
void CheckLoaderTables(TDatabase& database, FuzzedDataProvider& data, const QList<STable>& lstTables,
                       FSnapshot snapshot, FCheckNumbers checkNumbers)
{
    for (const STable& table : lstTables)
        BuildTable(data, table.sName, table.lstColumns);

    database.LoadData();
    checkNumbers(database);
    const QStringList lstFirst = snapshot(database, eExact);
    database.LoadData();
    RequireEqual("loading twice gives the same records", lstFirst, snapshot(database, eExact));

    for (int nRound = 0; nRound < 2; ++nRound) {
        const QStringList lstSaved = snapshot(database, eSaved);
        if (!database.SaveDataToDataBase())
            Fail("saving what was read succeeds", OstrelCommonDatabase::LastStorageError());
        database.LoadData();
        checkNumbers(database);
        RequireEqual("write-then-read gives back the records", lstSaved, snapshot(database, eRead));
    }
}

template <class TDatabase, class FSnapshot, class FCheckNumbers>
void CheckLoader(TDatabase& database, FuzzedDataProvider& data, const QString& sTable,
                 const QStringList& lstColumns, FSnapshot snapshot, FCheckNumbers checkNumbers)
{
    CheckLoaderTables(database, data, { STable { sTable, lstColumns } }, snapshot, checkNumbers);
}

} // namespace OstrelFuzz

#endif // LOADERFUZZ_H
