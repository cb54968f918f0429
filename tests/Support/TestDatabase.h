#ifndef TESTDATABASE_H
#define TESTDATABASE_H

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

// A fresh SQLite file in a temporary directory, opened as the default
// connection, for the duration of one test function.
class CTestDatabase
{
public:
    CTestDatabase();
    ~CTestDatabase();

    QString FilePath() const;
    QSqlDatabase Db() const;

    // Runs one statement on the default connection; fails the test on error.
    bool Exec(const QString& sStatement) const;

    // All rows of a table ordered by SortID (when it has one), each row
    // as a list of the given columns' values.
    QList<QVariantList> Rows(const QString& sTable, const QStringList& lstColumns,
                             const QString& sOrder = QStringLiteral("SortID")) const;

    // The same rows with every value as text.
    QList<QStringList> TextRows(const QString& sTable, const QStringList& lstColumns) const;

    bool TableExists(const QString& sTable) const;

private:
    QTemporaryDir m_dir;
};

#endif // TESTDATABASE_H
