#include "FileFaults.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QDebug>

namespace FileFaults
{

namespace
{
QSqlDatabase Default()
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

int Pragma(const char* pszName)
{
    QSqlQuery query;
    if (!query.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(pszName))) || !query.next())
        return -1;
    return query.value(0).toInt();
}
} // namespace

bool Reopen(const QString& sOptions)
{
    QSqlDatabase db = Default();
    db.close();
    db.setConnectOptions(sOptions);
    if (!db.open()) {
        qWarning() << "cannot reopen" << db.lastError().text();
        return false;
    }
    return true;
}

int PageSize()
{
    return Pragma("page_size");
}

int PageCount()
{
    return Pragma("page_count");
}

bool OverwritePage(const QString& sFile, int nPage, char cFill)
{
    const int nPageSize = PageSize();
    const int nPageCount = PageCount();
    if (nPageSize <= 0 || nPageCount <= 0)
        return false;
    if (nPage < 0)
        nPage += nPageCount;
    if (nPage < 0 || nPage >= nPageCount)
        return false;
    QSqlDatabase db = Default();
    const QString sOptions = db.connectOptions();
    db.close();
    {
        QFile file(sFile);
        if (!file.open(QIODevice::ReadWrite) || !file.seek(qint64(nPage) * nPageSize))
            return false;
        if (file.write(QByteArray(nPageSize, cFill)) != nPageSize)
            return false;
    }
    return Reopen(sOptions);
}

CForeignLock::CForeignLock(const QString& sFile)
    : m_sConnection(QStringLiteral("foreign-lock"))
    , m_bHeld(false)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_sConnection);
    db.setDatabaseName(sFile);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
    if (!db.open())
        return;
    QSqlQuery query(db);
    m_bHeld = query.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    if (!m_bHeld)
        qWarning() << "cannot lock" << query.lastError().text();
}

CForeignLock::~CForeignLock()
{
    Release();
    QSqlDatabase::removeDatabase(m_sConnection);
}

void CForeignLock::Release()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_sConnection, false);
        if (!db.isValid())
            return;
        if (m_bHeld)
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        m_bHeld = false;
        db.close();
    }
}

} // namespace FileFaults
