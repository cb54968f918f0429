#include "Common/Connection.h"

#include "Common/TableStorage.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>

namespace OstrelCommonDatabase
{

QString DatabaseFilePath()
{
    return QCoreApplication::applicationDirPath() + QApplication::tr("/OstrelCommonDatabase.sqlite");
}

void OpenDefaultConnection()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                QLatin1String(QSqlDatabase::defaultConnection));
    db.setDatabaseName(DatabaseFilePath());
    // Another program briefly holding the file makes us wait, not fail.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        // The usual cause is the file, not the driver: the box names both.
        QMessageBox box(QMessageBox::Critical,
                        QApplication::tr("Ошибка открытия базы данных!"),
                        DescribeStorageError(QApplication::tr("Не удалось открыть соединение с базой SQLite.\n"
                                                              "Возможно, отсутствует необходимый драйвер!"),
                                             db.lastError()),
                        QMessageBox::Cancel);
        box.setDefaultButton(static_cast<QPushButton*>(nullptr));
        box.exec();
    }
}

} // namespace OstrelCommonDatabase
