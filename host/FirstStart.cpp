#include "FirstStart.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace HostFirstStart
{

namespace
{
QString Title()
{
    return QCoreApplication::translate("HostFirstStart", "Первый запуск");
}
} // namespace

QString DatabaseFile()
{
    // Where the library keeps its database: beside the program.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/OstrelCommonDatabase.sqlite");
}

QString SampleFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/OstrelSample.sqlite");
}

EOutcome OfferSample(const QString& sDatabaseFile, const QString& sSampleFile, QWidget* pParent)
{
    if (QFileInfo::exists(sDatabaseFile))
        return eDatabaseExists;
    if (!QFileInfo(sSampleFile).isFile())
        return eNoSample;

    QMessageBox box(QMessageBox::Question, Title(),
                    QCoreApplication::translate("HostFirstStart",
                        "Файла базы данных ещё нет:\n%1\n\n"
                        "Начать с примера справочных данных (климат областных центров, трубы, "
                        "вода, строительные материалы, местные сопротивления, приборы по DIN)?\n\n"
                        "«Да» — скопировать пример, «Нет» — начать с пустой базы.")
                        .arg(QDir::toNativeSeparators(sDatabaseFile)),
                    QMessageBox::Yes | QMessageBox::No, pParent);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("HostFirstStart", "Да"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("HostFirstStart", "Нет"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return eStartEmpty;

    // QFile::copy writes a temporary file and renames it, so a failed copy
    // leaves no half database behind. The copy must be writable whatever
    // the installed sample's permissions are.
    if (!QFile::copy(sSampleFile, sDatabaseFile)
        || !QFile::setPermissions(sDatabaseFile, QFile::permissions(sDatabaseFile)
                                                     | QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        QMessageBox::warning(pParent, Title(),
                             QCoreApplication::translate("HostFirstStart",
                                 "Не удалось скопировать пример базы данных\n%1\nв\n%2\n\n"
                                 "Программа начнёт с пустой базы.")
                                 .arg(QDir::toNativeSeparators(sSampleFile),
                                      QDir::toNativeSeparators(sDatabaseFile)));
        return eCopyFailed;
    }
    return eSampleCopied;
}

} // namespace HostFirstStart
