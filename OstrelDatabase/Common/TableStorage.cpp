#include "TableStorage.h"

#include <QApplication>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlRecord>

#include <cmath>
#include <limits>

namespace OstrelCommonDatabase
{

namespace
{
QString g_sLastStorageError;

QSqlDatabase DefaultConnection(bool bOpen)
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), bOpen);
}

// The likely cause of a failed step, from SQLite's result code or, when the
// driver gave none, from its text.
QString LikelyCause(const QSqlError& error)
{
    bool bOk = false;
    const int nCode = error.nativeErrorCode().toInt(&bOk) & 0xff;
    const QString sText = error.text();
    const auto has = [&sText](const char* psz) {
        return sText.contains(QLatin1String(psz), Qt::CaseInsensitive);
    };
    if ((bOk && (nCode == 5 || nCode == 6)) || has("database is locked") || has("table is locked"))
        return QApplication::tr("база данных занята другой программой");
    if ((bOk && nCode == 8) || has("readonly") || has("read-only"))
        return QApplication::tr("нет прав на запись");
    if ((bOk && nCode == 13) || has("disk is full"))
        return QApplication::tr("диск заполнен");
    if ((bOk && (nCode == 11 || nCode == 26)) || has("malformed") || has("not a database"))
        return QApplication::tr("файл базы данных повреждён или не является базой данных");
    if ((bOk && nCode == 10) || has("disk I/O error"))
        return QApplication::tr("ошибка чтения или записи диска");
    if ((bOk && nCode == 14) || has("unable to open"))
        return QApplication::tr("файл не удаётся открыть: нет доступа к нему или к его папке");
    if (bOk && nCode == 7)
        return QApplication::tr("не хватает памяти");
    return QString();
}
} // namespace

QString LastStorageError()
{
    return g_sLastStorageError;
}

QString StorageFilePath()
{
    return DefaultConnection(false).databaseName();
}

QString DescribeStorageError(const QString& sWhat, const QSqlError& error)
{
    QString sText = sWhat + QApplication::tr("\nФайл: %1").arg(StorageFilePath());
    const QString sCause = LikelyCause(error);
    if (!sCause.isEmpty())
        sText += QApplication::tr("\nВероятная причина: %1.").arg(sCause);
    sText += QApplication::tr("\nОшибка SQLite: %1").arg(error.text().trimmed());
    return sText;
}

// ---------------------------------------------------------------------------

CLoadState::CLoadState()
    : m_bFailed(false)
{
}

bool CLoadState::Take(const CTableReader& reader)
{
    m_bFailed = reader.Failed();
    m_sError = m_bFailed ? reader.Error() : QString();
    return !m_bFailed;
}

bool CLoadState::AllowsSave() const
{
    if (!m_bFailed)
        return true;
    g_sLastStorageError = m_sError;
    qDebug() << "ERROR saving refused: the last read failed:" << m_sError;
    return false;
}

// ---------------------------------------------------------------------------

CTableReader::CTableReader(const QString& sTable, const QStringList& lstColumns)
    : m_sTable(sTable)
    , m_query(QSqlDatabase())
    , m_bActive(false)
    , m_bFailed(false)
{
    m_query.setForwardOnly(true);
    if (!m_query.exec(QApplication::tr("SELECT * FROM %1").arg(sTable))) {
        const QSqlError error = m_query.lastError();
        // A table that was never written (a new, empty file) is no fault.
        if (!error.databaseText().contains(QLatin1String("no such table"), Qt::CaseInsensitive))
            Fail(error);
        return;
    }
    m_bActive = true;

    const QSqlRecord record = m_query.record();
    m_vPositions.reserve(lstColumns.size());
    for (const QString& sColumn : lstColumns)
        m_vPositions.append(record.indexOf(sColumn));
}

bool CTableReader::Next()
{
    if (!m_bActive)
        return false;
    if (m_query.next())
        return true;
    // The rows end either at the last row or where SQLite could not go on
    // (a lock, a damaged page, an I/O error): only the query's error tells.
    m_bActive = false;
    if (m_query.lastError().isValid())
        Fail(m_query.lastError());
    m_query.finish();
    return false;
}

void CTableReader::Fail(const QSqlError& error)
{
    m_bActive = false;
    m_bFailed = true;
    m_sError = DescribeStorageError(QApplication::tr("Не удалось прочитать таблицу %1.").arg(m_sTable), error);
    qDebug() << "ERROR loading table" << m_sTable << ":" << error.text();
}

QVariant CTableReader::Value(int nColumn) const
{
    const int nPos = m_vPositions.value(nColumn, -1);
    return nPos < 0 ? QVariant() : m_query.value(nPos);
}

double CTableReader::Number(int nColumn) const
{
    const double dValue = Value(nColumn).toDouble();
    return std::isfinite(dValue) ? dValue : 0.0;
}

int CTableReader::Integer(int nColumn, bool* pbInRange) const
{
    if (pbInRange)
        *pbInRange = true;
    bool bOk = false;
    const qlonglong nValue = Value(nColumn).toLongLong(&bOk);
    if (!bOk)
        return 0;
    if (nValue < std::numeric_limits<int>::min() || nValue > std::numeric_limits<int>::max()) {
        if (pbInRange)
            *pbInRange = false;
        return 0;
    }
    return static_cast<int>(nValue);
}

// ---------------------------------------------------------------------------

CStorageTransaction::CStorageTransaction()
    : m_bBegun(false)
    , m_bFailed(false)
    , m_bFinished(false)
{
    QSqlDatabase db = DefaultConnection(true);
    QSqlDriver* pDriver = db.driver();
    if (pDriver && pDriver->hasFeature(QSqlDriver::Transactions)) {
        m_bBegun = db.transaction();
        // Without a transaction a DROP would be final at once.
        if (!m_bBegun)
            Fail(QString(), QStringLiteral("BEGIN"), db.lastError());
    }
}

CStorageTransaction::~CStorageTransaction()
{
    if (!m_bFinished) {
        m_bFinished = true;
        Rollback();
    }
}

bool CStorageTransaction::Commit()
{
    if (m_bFinished)
        return !m_bFailed;
    m_bFinished = true;
    if (m_bFailed) {
        Rollback();
        return false;
    }
    if (!m_bBegun)
        return true;
    QSqlDatabase db = DefaultConnection(false);
    if (!db.commit()) {
        Fail(QString(), QStringLiteral("COMMIT"), db.lastError());
        Rollback();
        return false;
    }
    m_bBegun = false;
    return true;
}

void CStorageTransaction::Rollback()
{
    if (!m_bBegun)
        return;
    m_bBegun = false;
    QSqlDatabase db = DefaultConnection(false);
    if (!db.rollback())
        qDebug() << "Rollback failed:" << db.lastError().text();
}

void CStorageTransaction::Fail(const QString& sTable, const QString& sStatement, const QSqlError& error)
{
    qDebug() << "ERROR saving table" << sTable << ":" << sStatement << ":" << error.text();
    if (m_bFailed)
        return;
    m_bFailed = true;
    const QString sWhat = sTable.isEmpty()
        ? QApplication::tr("Не удалось записать изменения в файл базы данных.")
        : QApplication::tr("Не удалось записать таблицу %1.").arg(sTable);
    m_sError = DescribeStorageError(sWhat, error);
    g_sLastStorageError = m_sError;
}

// ---------------------------------------------------------------------------

CTableWriter::CTableWriter(const QString& sTable, const QString& sCreateTemplate,
                           const QString& sClearTemplate)
    : m_sTable(sTable)
    , m_pOwnTransaction(new CStorageTransaction())
    , m_pTransaction(m_pOwnTransaction.get())
    , m_bFinished(false)
{
    Start(sCreateTemplate, eDropAndCreate, sClearTemplate);
}

CTableWriter::CTableWriter(CStorageTransaction& transaction, const QString& sTable,
                           const QString& sCreateTemplate, EMode eMode)
    : m_sTable(sTable)
    , m_pTransaction(&transaction)
    , m_bFinished(false)
{
    Start(sCreateTemplate, eMode, QString());
}

CTableWriter::~CTableWriter()
{
    if (!m_bFinished)
        Finish();
}

void CTableWriter::Start(const QString& sCreateTemplate, EMode eMode, const QString& sClearTemplate)
{
    if (eMode == eDropAndCreate) {
        Execute(QApplication::tr("DROP TABLE IF EXISTS %1").arg(m_sTable));
        // The table is gone by now: clearing it may only find it missing.
        if (!sClearTemplate.isEmpty())
            Execute(sClearTemplate.arg(m_sTable), "no such table");
        Execute(sCreateTemplate.arg(m_sTable));
    } else {
        Execute(QApplication::tr("DELETE FROM %1").arg(m_sTable), "no such table");
        Execute(sCreateTemplate.arg(m_sTable), "already exists");
    }
}

bool CTableWriter::Failed() const
{
    return m_pTransaction->Failed();
}

const QString& CTableWriter::LastError() const
{
    return m_pTransaction->Error();
}

bool CTableWriter::Execute(const QString& sStatement, const char* pszNormalFailure)
{
    if (Failed())
        return false;
    QSqlQuery query{QSqlDatabase()};
    if (query.exec(sStatement))
        return true;
    const QSqlError error = query.lastError();
    if (pszNormalFailure && error.databaseText().contains(QLatin1String(pszNormalFailure), Qt::CaseInsensitive))
        return false;
    m_pTransaction->Fail(m_sTable, sStatement, error);
    return false;
}

QSqlQuery* CTableWriter::Prepared(const QString& sInsertTemplate)
{
    // A save has one or a few row kinds: a short search.
    for (auto& prepared : m_vPrepared) {
        if (prepared.first == sInsertTemplate)
            return prepared.second.get();
    }
    std::unique_ptr<QSqlQuery> pQuery(new QSqlQuery(QSqlDatabase()));
    const QString sStatement = sInsertTemplate.arg(m_sTable);
    if (!pQuery->prepare(sStatement)) {
        m_pTransaction->Fail(m_sTable, sStatement, pQuery->lastError());
        return nullptr;
    }
    m_vPrepared.emplace_back(sInsertTemplate, std::move(pQuery));
    return m_vPrepared.back().second.get();
}

bool CTableWriter::Insert(const QString& sInsertTemplate, std::initializer_list<TBinding> lstValues)
{
    if (Failed())
        return false;
    QSqlQuery* pQuery = Prepared(sInsertTemplate);
    if (!pQuery)
        return false;
    int nPos = 0;
    for (const TBinding& binding : lstValues)
        pQuery->bindValue(nPos++, binding.second, QSql::In);
    if (!pQuery->exec()) {
        m_pTransaction->Fail(m_sTable, sInsertTemplate.arg(m_sTable), pQuery->lastError());
        return false;
    }
    return true;
}

bool CTableWriter::Finish()
{
    if (!m_bFinished) {
        m_bFinished = true;
        m_vPrepared.clear();
        if (m_pOwnTransaction)
            m_pOwnTransaction->Commit();
    }
    return !Failed();
}

} // namespace OstrelCommonDatabase
