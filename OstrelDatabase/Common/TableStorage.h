#ifndef TABLESTORAGE_H
#define TABLESTORAGE_H

#include <QByteArray>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <initializer_list>
#include <utility>

namespace OstrelCommonDatabase
{

// Reads a whole table of the default connection: "SELECT * FROM <table>",
// forward-only, with the wanted columns looked up by name once. A missing
// table reads as no rows; a missing column reads as an invalid value
// (empty text, 0).
class CTableReader
{
public:
    CTableReader(const QString& sTable, const QStringList& lstColumns);

    bool Next();

    // nColumn is the index into the column list given to the constructor.
    QVariant Value(int nColumn) const;
    QString Text(int nColumn) const { return Value(nColumn).toString(); }
    double Number(int nColumn) const { return Value(nColumn).toDouble(); }
    int Integer(int nColumn) const { return Value(nColumn).toInt(); }
    QByteArray Bytes(int nColumn) const { return Value(nColumn).toByteArray(); }

private:
    QSqlQuery m_query;
    QVector<int> m_vPositions;
};

// Rewrites a whole table of the default connection in one transaction:
// DROP, CREATE, then one INSERT per row. When CREATE or any INSERT fails,
// the transaction is rolled back, so the table keeps exactly what it held
// before, and Finish reports false. The first save into a file without the
// table is normal: the failing DROP is not an error.
class CTableWriter
{
public:
    typedef std::pair<const char*, QVariant> TBinding;

    // sCreateTemplate and the insert templates carry %1 for the table name.
    // sClearTemplate, when given, is executed between DROP and CREATE.
    CTableWriter(const QString& sTable, const QString& sCreateTemplate,
                 const QString& sClearTemplate = QString());
    ~CTableWriter();

    // Binds each placeholder (":" followed by the column name) and executes
    // the insert. A template is prepared again only when it differs from
    // the one of the previous row.
    bool Insert(const QString& sInsertTemplate, std::initializer_list<TBinding> lstValues);

    // Commits when everything succeeded, rolls back otherwise.
    bool Finish();

    bool Failed() const { return m_bFailed; }
    const QString& LastError() const { return m_sError; }

private:
    bool Execute(const QString& sStatement, bool bMayFail);
    void Fail(const QString& sWhat, const QString& sError);

    QString m_sTable;
    QSqlQuery m_query;
    QString m_sPrepared;
    QString m_sError;
    QString m_sEarlierError;
    bool m_bTransaction;
    bool m_bFailed;
    bool m_bFinished;
};

// The SQL error of the most recent save that failed, for the editors' error
// message.
QString LastStorageError();

} // namespace OstrelCommonDatabase

#endif // TABLESTORAGE_H
