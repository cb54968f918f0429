#ifndef FIRSTSTART_H
#define FIRSTSTART_H

#include <QString>

class QWidget;

// The host's first start: before the library opens its database file, a
// user who has none yet may start from the sample reference data shipped
// beside the program instead of from an empty file.
namespace HostFirstStart
{

enum EOutcome
{
    eDatabaseExists,  // there is a database file: nothing asked, nothing changed
    eNoSample,        // no sample beside the program: nothing asked
    eSampleCopied,    // "Да": the sample was copied into place
    eStartEmpty,      // "Нет": the library will create an empty file
    eCopyFailed       // "Да", but the copy failed (the user was told)
};

// The files beside the program: the library's database and the sample.
QString DatabaseFile();
QString SampleFile();

// Asks, when sDatabaseFile does not exist and sSampleFile does, whether to
// start from the sample, and copies it into place on "Да".
EOutcome OfferSample(const QString& sDatabaseFile, const QString& sSampleFile,
                     QWidget* pParent = nullptr);

} // namespace HostFirstStart

#endif // FIRSTSTART_H
