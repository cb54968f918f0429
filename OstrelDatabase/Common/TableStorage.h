#ifndef TABLESTORAGE_H
#define TABLESTORAGE_H

#include "LoadState.h"

#include <QByteArray>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace OstrelCommonDatabase
{

// Reads a whole table of the default connection: "SELECT * FROM <table>",
// forward-only, with the wanted columns looked up by name once. A missing
// table reads as no rows; a missing column reads as an invalid value
// (empty text, 0). A read that could not start, or stopped before the last
// row, is a failed read: Next() returns false and Failed() tells it.
// Where the build allows it, the rows come straight from SQLite under Qt's
// driver, with the same values that Qt would give.
class CTableReader
{
public:
    CTableReader(const QString& sTable, const QStringList& lstColumns);
    ~CTableReader();

    bool Next();

    // After Next() returned false: the read did not complete.
    bool Failed() const { return m_bFailed; }
    // Why, for the user: the table, the file, the likely cause, SQLite's text.
    const QString& Error() const { return m_sError; }
    const QString& Table() const { return m_sTable; }

    // nColumn is the index into the column list given to the constructor.
    QVariant Value(int nColumn) const;
    // NULL, or a column the table does not have (an empty text is not NULL).
    bool IsNull(int nColumn) const;
    QString Text(int nColumn) const;
    // Text that is no number, and numbers that are not finite, read as 0.
    double Number(int nColumn) const;
    // Text that is no whole number reads as 0. A whole number outside the
    // range of int also reads as 0 and clears *pbInRange, so that the
    // caller can drop the row instead of using a wrapped value.
    int Integer(int nColumn, bool* pbInRange = nullptr) const;
    QByteArray Bytes(int nColumn) const { return Value(nColumn).toByteArray(); }

private:
    CTableReader(const CTableReader&) = delete;
    CTableReader& operator=(const CTableReader&) = delete;

    void Fail(const QSqlError& error);
    bool OpenDirect(const QStringList& lstColumns);
    // The SQLite type of the column in the current row; 0 when it is not
    // read directly or the column is missing.
    int DirectType(int nColumn) const;

    // Short texts recently read, per column: catalogue columns repeat their
    // values (diameters, roughness, units), and a repeated value is then
    // shared rather than made again.
    struct SRecentText
    {
        char szBytes[24];
        int nSize = -1;
        QString sText;
    };
    enum { eRecentTexts = 128 };
    QString RecentText(int nColumn, const char* pBytes, int nSize) const;

    QString m_sTable;
    QSqlQuery m_query;
    sqlite3_stmt* m_pStatement;
    mutable std::vector<std::vector<SRecentText>> m_vRecent;
    QVector<int> m_vPositions;
    bool m_bActive;
    bool m_bFailed;
    QString m_sError;
};

class CTableWriter;

// One transaction on the default connection that several table writers
// join. A failure in any of them makes Commit roll everything back, so every
// table keeps exactly what it held before.
class CStorageTransaction
{
public:
    CStorageTransaction();
    // Rolls back when Commit was not called.
    ~CStorageTransaction();

    // Commits when every writer succeeded, rolls back otherwise; false means
    // that no table changed (Error() and LastStorageError() say why).
    bool Commit();

    bool Failed() const { return m_bFailed; }
    const QString& Error() const { return m_sError; }

private:
    friend class CTableWriter;
    CStorageTransaction(const CStorageTransaction&) = delete;
    CStorageTransaction& operator=(const CStorageTransaction&) = delete;

    void Fail(const QString& sTable, const QString& sStatement, const QSqlError& error);
    void Rollback();

    bool m_bBegun;
    bool m_bFailed;
    bool m_bFinished;
    QString m_sError;
    QStringList m_lstTables;   // of the writers that joined
};

// Rewrites a whole table of the default connection: DROP (or empty), CREATE,
// then one INSERT per row, inside a transaction. When any statement fails,
// the transaction is rolled back, so the table keeps exactly what it held
// before, and Finish (or the joined transaction's Commit) reports false.
class CTableWriter
{
public:
    typedef std::pair<const char*, QVariant> TBinding;

    enum EMode
    {
        // "DROP TABLE IF EXISTS", then CREATE.
        eDropAndCreate,
        // "DELETE FROM" (normal to fail when the table is missing), then
        // CREATE (normal to fail when the table exists).
        eEmptyAndCreateIfMissing
    };

    // A table in a transaction of its own. sCreateTemplate and the insert
    // templates carry %1 for the table name. sClearTemplate, when given, is
    // executed between DROP and CREATE.
    CTableWriter(const QString& sTable, const QString& sCreateTemplate,
                 const QString& sClearTemplate = QString());
    // A table in a transaction shared with other tables; the transaction's
    // Commit decides.
    CTableWriter(CStorageTransaction& transaction, const QString& sTable,
                 const QString& sCreateTemplate, EMode eMode = eDropAndCreate);
    ~CTableWriter();

    // Binds the values by position, in the order given, which must be the
    // order of the template's placeholders, and executes the insert. Each
    // template is prepared once per save.
    bool Insert(const QString& sInsertTemplate, std::initializer_list<TBinding> lstValues);

    // Own transaction: commits when everything succeeded, rolls back
    // otherwise. Joined transaction: releases the statements and tells
    // whether this table's part succeeded.
    bool Finish();

    bool Failed() const;
    const QString& LastError() const;

private:
    CTableWriter(const CTableWriter&) = delete;
    CTableWriter& operator=(const CTableWriter&) = delete;

    void Start(const QString& sCreateTemplate, EMode eMode, const QString& sClearTemplate);
    // Runs a statement; a failure whose SQLite text contains sNormalFailure
    // is not a failure.
    bool Execute(const QString& sStatement, const char* pszNormalFailure = nullptr);

    QString m_sTable;
    std::unique_ptr<CStorageTransaction> m_pOwnTransaction;
    CStorageTransaction* m_pTransaction;
    struct SPrepared
    {
        QString sTemplate;
        std::unique_ptr<QSqlQuery> pQuery;   // through Qt SQL
        sqlite3_stmt* pStatement;            // or straight on SQLite
        int nParameters;                     // placeholders (SQLite); most values bound so far (Qt)
    };
    SPrepared* Prepared(const QString& sInsertTemplate);
    bool InsertDirect(SPrepared& prepared, const QString& sInsertTemplate,
                      std::initializer_list<TBinding> lstValues);
    void ReleaseStatements();

    // Prepared inserts of this save, keyed by template; a save has one or
    // a few row kinds.
    std::vector<SPrepared> m_vPrepared;
    bool m_bFinished;
};

// The reason of the most recent storage failure (a failed save, or a save
// refused because the last read failed), for the editors' error message.
QString LastStorageError();

// The user's text for a failed storage step: sWhat (what could not be done),
// the file's path, the likely cause, then SQLite's own text.
QString DescribeStorageError(const QString& sWhat, const QSqlError& error);

// The path of the file behind the default connection.
QString StorageFilePath();

} // namespace OstrelCommonDatabase

#endif // TABLESTORAGE_H
