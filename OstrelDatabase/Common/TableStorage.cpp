#include "TableStorage.h"

#include <QApplication>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

namespace OstrelCommonDatabase
{

namespace
{
QString g_sLastStorageError;
}

QString LastStorageError()
{
    return g_sLastStorageError;
}

CTableReader::CTableReader(const QString& sTable, const QStringList& lstColumns)
    : m_query(QSqlDatabase())
{
    m_query.setForwardOnly(true);
    if (!m_query.exec(QApplication::tr("SELECT * FROM %1").arg(sTable)))
        qDebug() << "Cannot read table" << sTable << m_query.lastError().text();

    const QSqlRecord record = m_query.record();
    m_vPositions.reserve(lstColumns.size());
    for (const QString& sColumn : lstColumns)
        m_vPositions.append(record.indexOf(sColumn));
}

bool CTableReader::Next()
{
    return m_query.isActive() && m_query.next();
}

QVariant CTableReader::Value(int nColumn) const
{
    const int nPos = m_vPositions.value(nColumn, -1);
    return nPos < 0 ? QVariant() : m_query.value(nPos);
}

CTableWriter::CTableWriter(const QString& sTable, const QString& sCreateTemplate,
                           const QString& sClearTemplate)
    : m_sTable(sTable)
    , m_query(QSqlDatabase())
    , m_bTransaction(false)
    , m_bFailed(false)
    , m_bFinished(false)
{
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, true);
    QSqlDriver* pDriver = db.driver();
    if (pDriver && pDriver->hasFeature(QSqlDriver::Transactions)) {
        m_bTransaction = db.transaction();
        if (!m_bTransaction) {
            // Without a transaction the DROP below would be final at once.
            Fail(QStringLiteral("BEGIN"), db.lastError().text());
            return;
        }
    }

    // The table may not exist yet: a failing DROP is the normal first save.
    Execute(QApplication::tr("DROP TABLE %1").arg(m_sTable), true);
    if (!sClearTemplate.isEmpty())
        Execute(sClearTemplate.arg(m_sTable), true);
    Execute(sCreateTemplate.arg(m_sTable), false);
}

CTableWriter::~CTableWriter()
{
    if (!m_bFinished)
        Finish();
}

bool CTableWriter::Execute(const QString& sStatement, bool bMayFail)
{
    if (m_bFailed)
        return false;
    m_sPrepared.clear();
    if (m_query.exec(sStatement))
        return true;
    const QString sError = m_query.lastError().text();
    if (bMayFail) {
        // Kept in case a later statement fails because of the same cause.
        m_sEarlierError = sError;
        return false;
    }
    Fail(sStatement, m_sEarlierError.isEmpty() ? sError : m_sEarlierError + QStringLiteral("; ") + sError);
    return false;
}

bool CTableWriter::Insert(const QString& sInsertTemplate, std::initializer_list<TBinding> lstValues)
{
    if (m_bFailed)
        return false;
    if (m_sPrepared != sInsertTemplate) {
        m_sPrepared.clear();
        if (!m_query.prepare(sInsertTemplate.arg(m_sTable))) {
            Fail(sInsertTemplate.arg(m_sTable), m_query.lastError().text());
            return false;
        }
        m_sPrepared = sInsertTemplate;
    }
    for (const TBinding& binding : lstValues)
        m_query.bindValue(QLatin1Char(':') + QLatin1String(binding.first), binding.second, QSql::In);
    if (!m_query.exec()) {
        Fail(sInsertTemplate.arg(m_sTable), m_query.lastError().text());
        return false;
    }
    return true;
}

bool CTableWriter::Finish()
{
    if (m_bFinished)
        return !m_bFailed;
    m_bFinished = true;
    m_query.finish();

    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    if (!m_bTransaction)
        return !m_bFailed;
    if (m_bFailed) {
        if (!db.rollback())
            qDebug() << "Rollback failed on table" << m_sTable << db.lastError().text();
        return false;
    }
    if (!db.commit()) {
        Fail(QStringLiteral("COMMIT"), db.lastError().text());
        db.rollback();
        return false;
    }
    return true;
}

void CTableWriter::Fail(const QString& sWhat, const QString& sError)
{
    m_bFailed = true;
    m_sError = sError;
    g_sLastStorageError = sError;
    qDebug() << "ERROR saving table" << m_sTable << ":" << sWhat << ":" << sError;
}

} // namespace OstrelCommonDatabase
