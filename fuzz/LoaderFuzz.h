#ifndef LOADERFUZZ_H
#define LOADERFUZZ_H

// The properties every database loader must keep, whatever its table holds:
// - every number it read is finite (CheckNumbers of the target);
// - loading the same table twice gives the same records;
// - saving what was read succeeds, and reading it again gives back the
//   same records (numbers to the 15 digits a text column keeps);
// - a second save and read change nothing at all.
// A target supplies Snapshot(database, bStoredPrecision): every field of
// every record, in order, as text.

#include "FuzzSupport.h"

#include "Common/TableStorage.h"

namespace OstrelFuzz
{

template <class TDatabase, class FSnapshot, class FCheckNumbers>
void CheckLoader(TDatabase& database, FuzzedDataProvider& data, const QString& sTable,
                 const QStringList& lstColumns, FSnapshot snapshot, FCheckNumbers checkNumbers)
{
    BuildTable(data, sTable, lstColumns);

    database.LoadData();
    checkNumbers(database);
    const QStringList lstFirst = snapshot(database, false);
    const QStringList lstFirstStored = snapshot(database, true);

    database.LoadData();
    RequireEqual("loading twice gives the same records", lstFirst, snapshot(database, false));

    if (!database.SaveDataToDataBase())
        Fail("saving what was read succeeds", OstrelCommonDatabase::LastStorageError());
    database.LoadData();
    checkNumbers(database);
    RequireEqual("write-then-read gives back the records", lstFirstStored, snapshot(database, true));

    const QStringList lstSecond = snapshot(database, false);
    if (!database.SaveDataToDataBase())
        Fail("saving what was read succeeds", OstrelCommonDatabase::LastStorageError());
    database.LoadData();
    RequireEqual("a second write-then-read changes nothing", lstSecond, snapshot(database, false));
}

} // namespace OstrelFuzz

#endif // LOADERFUZZ_H
