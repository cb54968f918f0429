#ifndef FILEFAULTS_H
#define FILEFAULTS_H

#include <QSqlDatabase>
#include <QString>

// Faults of the database file as a user's machine meets them, for the
// default connection that CTestDatabase opened.
namespace FileFaults
{
// Reopens the default connection with the given connect options (for
// example a short "QSQLITE_BUSY_TIMEOUT=50" or "QSQLITE_OPEN_READONLY").
bool Reopen(const QString& sOptions);

// Closes the default connection, overwrites page nPage (counted from 0) of
// the file with bytes of the value cFill (zeros: a damaged page), and opens
// the connection again. nPage < 0 counts from the end of the file.
bool OverwritePage(const QString& sFile, int nPage, char cFill = 0);

// The file's page size and page count, read through the default connection.
int PageSize();
int PageCount();

// Another program holding the file: a second connection in an exclusive
// transaction, until Release() or destruction.
class CForeignLock
{
public:
    explicit CForeignLock(const QString& sFile);
    ~CForeignLock();
    bool Held() const { return m_bHeld; }
    void Release();

private:
    QString m_sConnection;
    bool m_bHeld;
};
}

#endif // FILEFAULTS_H
