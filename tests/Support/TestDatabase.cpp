#include "TestDatabase.h"

#include <QSqlError>
#include <QTest>

CTestDatabase::CTestDatabase()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                QLatin1String(QSqlDatabase::defaultConnection));
    db.setDatabaseName(FilePath());
    if (!db.open())
        qWarning() << "cannot open test database" << db.lastError().text();
}

CTestDatabase::~CTestDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

QString CTestDatabase::FilePath() const
{
    return m_dir.path() + QStringLiteral("/test.sqlite");
}

QSqlDatabase CTestDatabase::Db() const
{
    return QSqlDatabase::database();
}

bool CTestDatabase::Exec(const QString& sStatement) const
{
    QSqlQuery query;
    if (!query.exec(sStatement)) {
        qWarning() << "statement failed:" << sStatement << query.lastError().text();
        return false;
    }
    return true;
}

QList<QVariantList> CTestDatabase::Rows(const QString& sTable, const QStringList& lstColumns,
                                        const QString& sOrder) const
{
    QList<QVariantList> rows;
    QSqlQuery query;
    QString sSql = QStringLiteral("SELECT %1 FROM %2").arg(lstColumns.join(QStringLiteral(", ")), sTable);
    if (!sOrder.isEmpty())
        sSql += QStringLiteral(" ORDER BY ") + sOrder;
    if (!query.exec(sSql)) {
        qWarning() << "query failed:" << sSql << query.lastError().text();
        return rows;
    }
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < lstColumns.size(); ++i)
            row.append(query.value(i));
        rows.append(row);
    }
    return rows;
}

QList<QStringList> CTestDatabase::TextRows(const QString& sTable, const QStringList& lstColumns) const
{
    QList<QStringList> rows;
    for (const QVariantList& row : Rows(sTable, lstColumns)) {
        QStringList texts;
        for (const QVariant& value : row)
            texts.append(value.toString());
        rows.append(texts);
    }
    return rows;
}

bool CTestDatabase::TableExists(const QString& sTable) const
{
    return Db().tables().contains(sTable);
}
