#include "TableStorage.h"

#include <QApplication>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlRecord>

#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <string>

#ifdef OSTREL_SQLITE_DIRECT
#include <sqlite3.h>
#endif

namespace OstrelCommonDatabase
{

namespace
{
QString g_sLastStorageError;

QSqlDatabase DefaultConnection(bool bOpen)
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), bOpen);
}

#ifdef OSTREL_SQLITE_DIRECT
// The SQLite connection under Qt's driver of the default connection; the
// build made sure that the driver and this library share one SQLite.
sqlite3* SqliteHandle()
{
    const QSqlDatabase db = DefaultConnection(false);
    const QSqlDriver* pDriver = db.driver();
    if (!pDriver || !db.isOpen())
        return nullptr;
    const QVariant handle = pDriver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}
#endif

#ifdef OSTREL_SQLITE_DIRECT
// SQLite's error in the form Qt's driver gives it.
QSqlError SqliteError(sqlite3* pHandle, int nCode, const char* pszWhat)
{
    return QSqlError(QCoreApplication::translate("QSQLiteResult", pszWhat),
                     QString::fromUtf8(sqlite3_errmsg(pHandle)), QSqlError::StatementError,
                     QString::number(nCode));
}

// The value Qt's driver gives for NULL: a null string.
QVariant NullText()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QVariant(QMetaType::fromType<QString>());
#else
    return QVariant(QVariant::String);
#endif
}
#endif

// Whether the connection is still inside the transaction we began: SQLite
// rolls it back itself on some errors (a full disk, an I/O error).
bool SqliteInTransaction()
{
#ifdef OSTREL_SQLITE_DIRECT
    if (sqlite3* pHandle = SqliteHandle())
        return sqlite3_get_autocommit(pHandle) == 0;
#endif
    return true;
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
// Numbers stored as text: blanks around them ignored, an optional sign, a
// point as the decimal separator, whatever the locale. Anything else is no
// number.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

void TrimNumber(const char*& pFirst, const char*& pLast)
{
    while (pFirst < pLast && IsBlank(*pFirst))
        ++pFirst;
    while (pLast > pFirst && IsBlank(pLast[-1]))
        --pLast;
    if (pLast - pFirst > 1 && *pFirst == '+' && pFirst[1] != '-' && pFirst[1] != '+')
        ++pFirst;
}

// Not a number, and not finite (nan, inf, 1e400): 0.
double ParseNumber(const char* pFirst, const char* pLast)
{
    TrimNumber(pFirst, pLast);
    double dValue = 0.0;
    const std::from_chars_result result = std::from_chars(pFirst, pLast, dValue);
    if (result.ec != std::errc() || result.ptr != pLast || !std::isfinite(dValue))
        return 0.0;
    return dValue;
}

// Not a whole number: 0. A whole number outside int: false.
bool ParseInteger(const char* pFirst, const char* pLast, int& nValue)
{
    nValue = 0;
    TrimNumber(pFirst, pLast);
    long long nLong = 0;
    const std::from_chars_result result = std::from_chars(pFirst, pLast, nLong);
    if (result.ptr != pLast)
        return true;
    if (result.ec == std::errc::result_out_of_range)
        return false;
    if (result.ec != std::errc())
        return true;
    if (nLong < std::numeric_limits<int>::min() || nLong > std::numeric_limits<int>::max())
        return false;
    nValue = static_cast<int>(nLong);
    return true;
}

// Runs f(first, last) on the text as 8-bit characters; a character outside
// ASCII cannot be part of a number and becomes one that is none.
template <class TFunction>
auto WithAscii(const QString& sText, TFunction f) -> decltype(f(nullptr, nullptr))
{
    char buffer[64];
    std::string sLong;
    char* pBuffer = buffer;
    const int nSize = int(sText.size());
    if (nSize > int(sizeof(buffer))) {
        sLong.resize(size_t(nSize));
        pBuffer = &sLong[0];
    }
    const QChar* pText = sText.constData();
    for (int i = 0; i < nSize; ++i) {
        const ushort c = pText[i].unicode();
        pBuffer[i] = c < 0x80 ? char(c) : '\x01';
    }
    return f(pBuffer, pBuffer + nSize);
}

double NumberOf(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QString:
        return WithAscii(value.toString(), ParseNumber);
    case QMetaType::Double: {
        const double dValue = value.toDouble();
        return std::isfinite(dValue) ? dValue : 0.0;
    }
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return value.toDouble();
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return ParseNumber(bytes.constData(), bytes.constData() + bytes.size());
    }
    default:
        return 0.0;
    }
}

// false: a whole number outside int.
bool IntegerOf(const QVariant& value, int& nValue)
{
    nValue = 0;
    switch (value.userType()) {
    case QMetaType::QString:
        return WithAscii(value.toString(), [&nValue](const char* pFirst, const char* pLast) {
            return ParseInteger(pFirst, pLast, nValue);
        });
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt: {
        bool bOk = false;
        const qlonglong nLong = value.toLongLong(&bOk);
        if (!bOk || nLong < std::numeric_limits<int>::min() || nLong > std::numeric_limits<int>::max())
            return false;
        nValue = int(nLong);
        return true;
    }
    case QMetaType::Double: {
        const double dValue = value.toDouble();
        if (!(dValue >= std::numeric_limits<int>::min() && dValue <= std::numeric_limits<int>::max()))
            return false;
        nValue = value.toInt();
        return true;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return ParseInteger(bytes.constData(), bytes.constData() + bytes.size(), nValue);
    }
    default:
        return true;
    }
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
    // Without SQLite's text the error is the driver's own.
    if (error.databaseText().trimmed().isEmpty())
        sText += QApplication::tr("\nОшибка драйвера: %1").arg(error.text().trimmed());
    else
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
    const int nIndex = m_lstFailedTables.indexOf(reader.Table());
    if (nIndex >= 0) {
        m_lstFailedTables.removeAt(nIndex);
        m_lstErrors.removeAt(nIndex);
    }
    if (reader.Failed()) {
        m_lstFailedTables.append(reader.Table());
        m_lstErrors.append(reader.Error());
    }
    m_bFailed = !m_lstFailedTables.isEmpty();
    m_sError = m_lstErrors.join(QLatin1Char('\n'));
    return !reader.Failed();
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
    , m_pStatement(nullptr)
    , m_bActive(false)
    , m_bFailed(false)
{
    if (OpenDirect(lstColumns))
        return;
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

CTableReader::~CTableReader()
{
#ifdef OSTREL_SQLITE_DIRECT
    sqlite3_finalize(m_pStatement);
#endif
}

bool CTableReader::OpenDirect(const QStringList& lstColumns)
{
#ifdef OSTREL_SQLITE_DIRECT
    sqlite3* pHandle = SqliteHandle();
    if (!pHandle)
        return false;
    const QString sSelect = QApplication::tr("SELECT * FROM %1").arg(m_sTable);
    const int nCode = sqlite3_prepare16_v2(pHandle, sSelect.utf16(), int(sSelect.size() * sizeof(QChar)),
                                           &m_pStatement, nullptr);
    if (nCode != SQLITE_OK) {
        const QSqlError error = SqliteError(pHandle, nCode, "Unable to execute statement");
        sqlite3_finalize(m_pStatement);
        m_pStatement = nullptr;
        if (!error.databaseText().contains(QLatin1String("no such table"), Qt::CaseInsensitive))
            Fail(error);
        return true;
    }
    m_bActive = true;
    // Looked up by name as Qt's record does: the first column whose name
    // matches, regardless of case.
    const int nCount = sqlite3_column_count(m_pStatement);
    m_vPositions.reserve(lstColumns.size());
    for (const QString& sColumn : lstColumns) {
        int nFound = -1;
        for (int i = 0; i < nCount && nFound < 0; ++i) {
            const QString sName(static_cast<const QChar*>(sqlite3_column_name16(m_pStatement, i)));
            if (sName.compare(sColumn, Qt::CaseInsensitive) == 0)
                nFound = i;
        }
        m_vPositions.append(nFound);
    }
    return true;
#else
    Q_UNUSED(lstColumns);
    return false;
#endif
}

bool CTableReader::Next()
{
    if (!m_bActive)
        return false;
#ifdef OSTREL_SQLITE_DIRECT
    if (m_pStatement) {
        const int nCode = sqlite3_step(m_pStatement);
        if (nCode == SQLITE_ROW)
            return true;
        // The rows end at the last row or where SQLite could not go on
        // (a lock, a damaged page, an I/O error).
        m_bActive = false;
        if (nCode != SQLITE_DONE)
            Fail(SqliteError(sqlite3_db_handle(m_pStatement), nCode, "Unable to fetch row"));
        sqlite3_finalize(m_pStatement);
        m_pStatement = nullptr;
        return false;
    }
#endif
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

int CTableReader::DirectType(int nColumn) const
{
#ifdef OSTREL_SQLITE_DIRECT
    const int nPos = m_vPositions.value(nColumn, -1);
    if (m_pStatement && nPos >= 0)
        return sqlite3_column_type(m_pStatement, nPos);
#else
    Q_UNUSED(nColumn);
#endif
    return 0;
}

bool CTableReader::IsNull(int nColumn) const
{
    const int nPos = m_vPositions.value(nColumn, -1);
    if (nPos < 0)
        return true;
#ifdef OSTREL_SQLITE_DIRECT
    if (m_pStatement)
        return sqlite3_column_type(m_pStatement, nPos) == SQLITE_NULL;
#endif
    return m_query.isNull(nPos);
}

QVariant CTableReader::Value(int nColumn) const
{
    const int nPos = m_vPositions.value(nColumn, -1);
    if (nPos < 0)
        return QVariant();
#ifdef OSTREL_SQLITE_DIRECT
    if (m_pStatement) {
        // What Qt's driver makes of each SQLite type.
        switch (sqlite3_column_type(m_pStatement, nPos)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(m_pStatement, nPos)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_pStatement, nPos));
        case SQLITE_NULL:
            return NullText();
        case SQLITE_BLOB:
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_pStatement, nPos)),
                                       sqlite3_column_bytes(m_pStatement, nPos)));
        default:
            return QVariant(Text(nColumn));
        }
    }
#endif
    return m_query.value(nPos);
}

QString CTableReader::Text(int nColumn) const
{
#ifdef OSTREL_SQLITE_DIRECT
    // SQLite keeps the file's texts in UTF-8: taken as they are.
    if (DirectType(nColumn) == SQLITE_TEXT) {
        const int nPos = m_vPositions[nColumn];
        const char* pText = reinterpret_cast<const char*>(sqlite3_column_text(m_pStatement, nPos));
        return RecentText(nColumn, pText, sqlite3_column_bytes(m_pStatement, nPos));
    }
#endif
    return Value(nColumn).toString();
}

QString CTableReader::RecentText(int nColumn, const char* pBytes, int nSize) const
{
    if (nSize > int(sizeof(SRecentText::szBytes)) || !pBytes)
        return QString::fromUtf8(pBytes, nSize);
    if (m_vRecent.empty())
        m_vRecent.resize(size_t(m_vPositions.size()));
    std::vector<SRecentText>& vRecent = m_vRecent[size_t(nColumn)];
    if (vRecent.empty())
        vRecent.resize(eRecentTexts);
    unsigned nHash = 2166136261u;
    for (int i = 0; i < nSize; ++i)
        nHash = (nHash ^ static_cast<unsigned char>(pBytes[i])) * 16777619u;
    SRecentText& recent = vRecent[nHash % eRecentTexts];
    if (recent.nSize != nSize || memcmp(recent.szBytes, pBytes, size_t(nSize)) != 0) {
        memcpy(recent.szBytes, pBytes, size_t(nSize));
        recent.nSize = nSize;
        recent.sText = QString::fromUtf8(pBytes, nSize);
    }
    return recent.sText;
}

double CTableReader::Number(int nColumn) const
{
#ifdef OSTREL_SQLITE_DIRECT
    // Numbers stored as text are read from SQLite's own UTF-8.
    if (DirectType(nColumn) == SQLITE_TEXT) {
        const int nPos = m_vPositions[nColumn];
        const char* pText = reinterpret_cast<const char*>(sqlite3_column_text(m_pStatement, nPos));
        return ParseNumber(pText, pText + sqlite3_column_bytes(m_pStatement, nPos));
    }
#endif
    return NumberOf(Value(nColumn));
}

int CTableReader::Integer(int nColumn, bool* pbInRange) const
{
    int nValue = 0;
    bool bInRange = true;
#ifdef OSTREL_SQLITE_DIRECT
    if (DirectType(nColumn) == SQLITE_TEXT) {
        const int nPos = m_vPositions[nColumn];
        const char* pText = reinterpret_cast<const char*>(sqlite3_column_text(m_pStatement, nPos));
        bInRange = ParseInteger(pText, pText + sqlite3_column_bytes(m_pStatement, nPos), nValue);
    } else
#endif
        bInRange = IntegerOf(Value(nColumn), nValue);
    if (pbInRange)
        *pbInRange = bInRange;
    return nValue;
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
    // After a full disk or an I/O error SQLite may have rolled the
    // transaction back itself; its journal is then its own business.
    if (!SqliteInTransaction())
        return;
    QSqlDatabase db = DefaultConnection(false);
    if (!db.rollback() && !db.lastError().text().contains(QLatin1String("no transaction is active")))
        qDebug() << "Rollback failed:" << db.lastError().text();
}

void CStorageTransaction::Fail(const QString& sTable, const QString& sStatement, const QSqlError& error)
{
    qDebug() << "ERROR saving table" << sTable << ":" << sStatement << ":" << error.text();
    if (m_bFailed)
        return;
    m_bFailed = true;
    // BEGIN and COMMIT belong to every table of the transaction.
    const QStringList lstTables = sTable.isEmpty() ? m_lstTables : QStringList(sTable);
    QString sWhat;
    if (lstTables.isEmpty())
        sWhat = QApplication::tr("Не удалось начать запись в файл базы данных.");
    else if (lstTables.size() == 1)
        sWhat = QApplication::tr("Не удалось записать таблицу %1.").arg(lstTables.first());
    else
        sWhat = QApplication::tr("Не удалось записать таблицы %1.").arg(lstTables.join(QStringLiteral(", ")));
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
    m_pTransaction->m_lstTables.append(m_sTable);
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

CTableWriter::SPrepared* CTableWriter::Prepared(const QString& sInsertTemplate)
{
    // A save has one or a few row kinds: a short search.
    for (SPrepared& prepared : m_vPrepared) {
        if (prepared.sTemplate == sInsertTemplate)
            return &prepared;
    }
    const QString sStatement = sInsertTemplate.arg(m_sTable);
    SPrepared prepared = { sInsertTemplate, nullptr, nullptr, 0 };
#ifdef OSTREL_SQLITE_DIRECT
    if (sqlite3* pHandle = SqliteHandle()) {
        const int nCode = sqlite3_prepare16_v2(pHandle, sStatement.utf16(),
                                               int(sStatement.size() * sizeof(QChar)), &prepared.pStatement, nullptr);
        if (nCode != SQLITE_OK) {
            sqlite3_finalize(prepared.pStatement);
            m_pTransaction->Fail(m_sTable, sStatement, SqliteError(pHandle, nCode, "Unable to execute statement"));
            return nullptr;
        }
        prepared.nParameters = sqlite3_bind_parameter_count(prepared.pStatement);
        m_vPrepared.push_back(std::move(prepared));
        return &m_vPrepared.back();
    }
#endif
    prepared.pQuery.reset(new QSqlQuery(QSqlDatabase()));
    if (!prepared.pQuery->prepare(sStatement)) {
        m_pTransaction->Fail(m_sTable, sStatement, prepared.pQuery->lastError());
        return nullptr;
    }
    m_vPrepared.push_back(std::move(prepared));
    return &m_vPrepared.back();
}

bool CTableWriter::Insert(const QString& sInsertTemplate, std::initializer_list<TBinding> lstValues)
{
    if (Failed())
        return false;
    SPrepared* pPrepared = Prepared(sInsertTemplate);
    if (!pPrepared)
        return false;
    if (pPrepared->pStatement)
        return InsertDirect(*pPrepared, sInsertTemplate, lstValues);
    QSqlQuery* pQuery = pPrepared->pQuery.get();
    int nPos = 0;
    for (const TBinding& binding : lstValues)
        pQuery->bindValue(nPos++, binding.second, QSql::In);
    // Qt keeps a value bound for the previous row: a placeholder left
    // without a value this time is NULL instead.
    for (int i = nPos; i < pPrepared->nParameters; ++i)
        pQuery->bindValue(i, QVariant(), QSql::In);
    pPrepared->nParameters = qMax(pPrepared->nParameters, nPos);
    if (!pQuery->exec()) {
        m_pTransaction->Fail(m_sTable, sInsertTemplate.arg(m_sTable), pQuery->lastError());
        return false;
    }
    return true;
}

bool CTableWriter::InsertDirect(SPrepared& prepared, const QString& sInsertTemplate,
                                std::initializer_list<TBinding> lstValues)
{
#ifdef OSTREL_SQLITE_DIRECT
    sqlite3_stmt* pStatement = prepared.pStatement;
    sqlite3* pHandle = sqlite3_db_handle(pStatement);
    // More values than placeholders fail, as in Qt; placeholders left
    // without a value are NULL, as in Qt.
    if (int(lstValues.size()) > prepared.nParameters) {
        m_pTransaction->Fail(m_sTable, sInsertTemplate.arg(m_sTable),
                             QSqlError(QCoreApplication::translate("QSQLiteResult", "Parameter count mismatch"),
                                       QString(), QSqlError::StatementError));
        return false;
    }
    // Each value bound as Qt's driver binds it, so that the rows are the
    // same whichever way they are written. The values live until the
    // statement has run.
    int nPos = 0;
    int nCode = SQLITE_OK;
    for (const TBinding& binding : lstValues) {
        const QVariant& value = binding.second;
        ++nPos;
        switch (value.userType()) {
        case QMetaType::QString: {
            const QString* pText = static_cast<const QString*>(value.constData());
            nCode = pText->isNull()
                ? sqlite3_bind_null(pStatement, nPos)
                : sqlite3_bind_text16(pStatement, nPos, pText->utf16(), int(pText->size() * sizeof(QChar)),
                                      SQLITE_STATIC);
            break;
        }
        case QMetaType::Double:
            nCode = sqlite3_bind_double(pStatement, nPos, value.toDouble());
            break;
        case QMetaType::Int:
        case QMetaType::Bool:
            nCode = sqlite3_bind_int(pStatement, nPos, value.toInt());
            break;
        case QMetaType::UInt:
        case QMetaType::LongLong:
            nCode = sqlite3_bind_int64(pStatement, nPos, value.toLongLong());
            break;
        case QMetaType::QByteArray: {
            const QByteArray* pBytes = static_cast<const QByteArray*>(value.constData());
            nCode = pBytes->isNull() ? sqlite3_bind_null(pStatement, nPos)
                                     : sqlite3_bind_blob(pStatement, nPos, pBytes->constData(), int(pBytes->size()),
                                                         SQLITE_STATIC);
            break;
        }
        default:
            if (value.isNull()) {
                nCode = sqlite3_bind_null(pStatement, nPos);
            } else {
                const QString sText = value.toString();
                nCode = sqlite3_bind_text16(pStatement, nPos, sText.utf16(), int(sText.size() * sizeof(QChar)),
                                            SQLITE_TRANSIENT);
            }
            break;
        }
        if (nCode != SQLITE_OK)
            break;
    }
    while (nCode == SQLITE_OK && nPos < prepared.nParameters)
        nCode = sqlite3_bind_null(pStatement, ++nPos);
    if (nCode == SQLITE_OK) {
        nCode = sqlite3_step(pStatement);
        if (nCode == SQLITE_DONE || nCode == SQLITE_ROW)
            nCode = SQLITE_OK;
    }
    const QSqlError error = nCode == SQLITE_OK ? QSqlError() : SqliteError(pHandle, nCode, "Unable to fetch row");
    sqlite3_reset(pStatement);
    if (nCode != SQLITE_OK) {
        m_pTransaction->Fail(m_sTable, sInsertTemplate.arg(m_sTable), error);
        return false;
    }
    return true;
#else
    Q_UNUSED(prepared);
    Q_UNUSED(sInsertTemplate);
    Q_UNUSED(lstValues);
    return false;
#endif
}

void CTableWriter::ReleaseStatements()
{
#ifdef OSTREL_SQLITE_DIRECT
    for (SPrepared& prepared : m_vPrepared)
        sqlite3_finalize(prepared.pStatement);
#endif
    m_vPrepared.clear();
}

bool CTableWriter::Finish()
{
    if (!m_bFinished) {
        m_bFinished = true;
        ReleaseStatements();
        if (m_pOwnTransaction)
            m_pOwnTransaction->Commit();
    }
    return !Failed();
}

} // namespace OstrelCommonDatabase
