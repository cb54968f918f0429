#ifndef CONNECTION_H
#define CONNECTION_H

#include <QString>

namespace OstrelCommonDatabase
{

// File name of the common database, appended to the application directory.
QString DatabaseFilePath();

// Opens the default connection on the common database. When it cannot be
// opened, a critical box says so with the cause; the databases then read no
// rows.
void OpenDefaultConnection();

} // namespace OstrelCommonDatabase

#endif // CONNECTION_H
