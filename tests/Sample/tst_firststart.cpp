// The host's first start: the question whether to start from the sample,
// asked only when there is no database file yet, and both answers.

#include "FirstStart.h"

#include "Common/Connection.h"
#include "Library/OstrelCommonDatabaseManager.h"
#include "DialogAnswerer.h"
#include "WidgetDriver.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(HostFirstStart::EOutcome)

namespace
{
const QByteArray g_sSampleBytes("sample database bytes");
const QByteArray g_sUserBytes("the user's own database");

bool WriteFile(const QString& sPath, const QByteArray& sBytes)
{
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(sBytes) == sBytes.size();
}

QByteArray ReadFile(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct SQuestionSeen
{
    bool bSeen = false;
    QString sTitle;
    QString sText;
    QStringList lstButtons;
    QString sDefault;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};
} // namespace

class TestFirstStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offerSample_data();
    void offerSample();
    void filesBesideProgram();
};

void TestFirstStart::offerSample_data()
{
    QTest::addColumn<bool>("bDatabaseExists");
    QTest::addColumn<bool>("bSampleExists");
    QTest::addColumn<bool>("bTargetDirMissing");
    QTest::addColumn<int>("nAnswer");       // button clicked on the question, 0: none expected
    QTest::addColumn<HostFirstStart::EOutcome>("outcome");
    QTest::addColumn<QByteArray>("sDatabaseAfter");   // empty: no file

    QTest::newRow("Да: the sample is copied")
        << false << true << false << int(QMessageBox::Yes) << HostFirstStart::eSampleCopied << g_sSampleBytes;
    QTest::newRow("Нет: no file, the library makes an empty one")
        << false << true << false << int(QMessageBox::No) << HostFirstStart::eStartEmpty << QByteArray();
    QTest::newRow("existing database: not asked, kept")
        << true << true << false << 0 << HostFirstStart::eDatabaseExists << g_sUserBytes;
    QTest::newRow("no sample: not asked")
        << false << false << false << 0 << HostFirstStart::eNoSample << QByteArray();
    QTest::newRow("Да, copy fails: told, no half file")
        << false << true << true << int(QMessageBox::Yes) << HostFirstStart::eCopyFailed << QByteArray();
}

void TestFirstStart::offerSample()
{
    QFETCH(bool, bDatabaseExists);
    QFETCH(bool, bSampleExists);
    QFETCH(bool, bTargetDirMissing);
    QFETCH(int, nAnswer);
    QFETCH(HostFirstStart::EOutcome, outcome);
    QFETCH(QByteArray, sDatabaseAfter);

    QTemporaryDir dir;
    const QString sSample = dir.path() + QStringLiteral("/OstrelSample.sqlite");
    const QString sDatabase = dir.path() + (bTargetDirMissing ? QStringLiteral("/missing") : QString())
                              + QStringLiteral("/OstrelCommonDatabase.sqlite");
    if (bSampleExists) {
        QVERIFY(WriteFile(sSample, g_sSampleBytes));
        // An installed sample may be read-only; the user's copy must not be.
        QVERIFY(QFile::setPermissions(sSample, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    if (bDatabaseExists)
        QVERIFY(WriteFile(sDatabase, g_sUserBytes));

    SQuestionSeen question;
    CDialogAnswerer answerer;
    // A question that should not come is answered "Да" and shows up below
    // as a step taken and a changed file.
    const QMessageBox::StandardButton answer = nAnswer ? QMessageBox::StandardButton(nAnswer) : QMessageBox::Yes;
    answerer.Modal("QMessageBox", [&question, answer](QWidget* pWidget) {
        QMessageBox* pBox = static_cast<QMessageBox*>(pWidget);
        question.bSeen = true;
        question.sTitle = pBox->windowTitle();
        question.sText = pBox->text();
        question.icon = pBox->icon();
        for (QAbstractButton* pButton : pBox->buttons())
            question.lstButtons.append(pButton->text());
        question.lstButtons.sort();
        if (pBox->defaultButton())
            question.sDefault = pBox->defaultButton()->text();
        WidgetDriver::Grab(pBox, QStringLiteral("firststart_question"));
        pBox->button(answer)->click();
    });
    if (outcome == HostFirstStart::eCopyFailed)
        answerer.Message(QMessageBox::Ok);

    QCOMPARE(HostFirstStart::OfferSample(sDatabase, sSample), outcome);

    QCOMPARE(question.bSeen, nAnswer != 0);
    if (question.bSeen) {
        QCOMPARE(question.sTitle, QStringLiteral("Первый запуск"));
        QCOMPARE(question.icon, QMessageBox::Question);
        QVERIFY2(question.sText.startsWith(QStringLiteral("Файла базы данных ещё нет:\n") + sDatabase + QLatin1Char('\n')),
                 qPrintable(question.sText));
        QVERIFY2(question.sText.contains(QStringLiteral("Начать с примера справочных данных")), qPrintable(question.sText));
        QCOMPARE(question.lstButtons, QStringList({ QStringLiteral("Да"), QStringLiteral("Нет") }));
        QCOMPARE(question.sDefault, QStringLiteral("Да"));
    }
    if (outcome == HostFirstStart::eCopyFailed) {
        QCOMPARE(answerer.Pending(), 0);
        const SDialogSeen& warning = answerer.Seen().last();
        QCOMPARE(warning.sTitle, QStringLiteral("Первый запуск"));
        QCOMPARE(warning.icon, QMessageBox::Warning);
        QVERIFY2(warning.sText.startsWith(QStringLiteral("Не удалось скопировать пример базы данных\n") + sSample),
                 qPrintable(warning.sText));
        QVERIFY(warning.sText.endsWith(QStringLiteral("Программа начнёт с пустой базы.")));
    }

    QCOMPARE(QFileInfo::exists(sDatabase), !sDatabaseAfter.isEmpty());
    if (!sDatabaseAfter.isEmpty())
        QCOMPARE(ReadFile(sDatabase), sDatabaseAfter);
    if (outcome == HostFirstStart::eSampleCopied)
        QVERIFY(QFile::permissions(sDatabase) & QFileDevice::WriteOwner);
    // The sample itself is never touched.
    if (bSampleExists)
        QCOMPARE(ReadFile(sSample), g_sSampleBytes);
    // Nothing else left behind (no temporary copies).
    if (!bTargetDirMissing)
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), int(bSampleExists) + int(!sDatabaseAfter.isEmpty()));
}

// The host looks for the database file where the library opens it, and
// for the sample beside it.
void TestFirstStart::filesBesideProgram()
{
    QCOMPARE(HostFirstStart::DatabaseFile(), OstrelCommonDatabase::DatabaseFilePath());
    QCOMPARE(HostFirstStart::SampleFile(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/OstrelSample.sqlite"));
}

QTEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
