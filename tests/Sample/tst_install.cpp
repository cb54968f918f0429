// The installed suite: `cmake --install` into a fresh prefix puts in place
// every file the programs read, desktop entries that name existing files,
// and leaves the user's database alone.

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
QByteArray Digest(const QString& sPath)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Files under a directory, as paths relative to it.
QStringList FilesUnder(const QString& sDir)
{
    QStringList lstFiles;
    QDirIterator it(sDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        lstFiles.append(QDir(sDir).relativeFilePath(it.next()));
    lstFiles.sort();
    return lstFiles;
}

QString DesktopValue(const QString& sFile, const QString& sKey)
{
    QFile file(sFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    for (const QString& sLine : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (sLine.startsWith(sKey + QLatin1Char('=')))
            return sLine.mid(sKey.size() + 1);
    }
    return QString();
}
} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void programsAndLibrary_data();
    void programsAndLibrary();
    void filesTheProgramsRead_data();
    void filesTheProgramsRead();
    void desktopEntries_data();
    void desktopEntries();
    void hostFindsInstalledLibrary();
    void userDatabaseKept();

private:
    QTemporaryDir m_prefix;
    QString m_sBin;
    QString m_sInstallOutput;
};

namespace
{
const QByteArray g_sUserDatabase("the user's own database, not to be touched");
}

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    m_sBin = m_prefix.path() + QStringLiteral("/bin");
    // A database already there, as after an earlier install and use.
    QVERIFY(QDir().mkpath(m_sBin));
    QFile database(m_sBin + QStringLiteral("/OstrelCommonDatabase.sqlite"));
    QVERIFY(database.open(QIODevice::WriteOnly));
    database.write(g_sUserDatabase);
    database.close();

    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(OSTREL_CMAKE_COMMAND),
                  { QStringLiteral("--install"), QStringLiteral(OSTREL_BUILD_DIR),
                    QStringLiteral("--prefix"), m_prefix.path() });
    QVERIFY(install.waitForFinished(120000));
    m_sInstallOutput = QString::fromLocal8Bit(install.readAll());
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, qPrintable(m_sInstallOutput));
}

void TestInstall::programsAndLibrary_data()
{
    QTest::addColumn<QString>("sFile");
    QTest::addColumn<bool>("bExecutable");
    QTest::newRow("host") << QStringLiteral("ostrel-host") << true;
    QTest::newRow("converter") << QStringLiteral("unitconv") << true;
    QTest::newRow("library") << QStringLiteral("libOstrelDatabase.so") << false;
    QTest::newRow("sample") << QStringLiteral("OstrelSample.sqlite") << false;
}

void TestInstall::programsAndLibrary()
{
    QFETCH(QString, sFile);
    QFETCH(bool, bExecutable);
    const QFileInfo installed(m_sBin + QLatin1Char('/') + sFile);
    QVERIFY2(installed.isFile(), qPrintable(installed.filePath()));
    if (bExecutable)
        QVERIFY(installed.isExecutable());
    const QString sBuilt = QStringLiteral(OSTREL_PROGRAM_DIR) + QLatin1Char('/') + sFile;
    if (sFile.endsWith(QStringLiteral(".sqlite")))
        QCOMPARE(Digest(installed.filePath()), Digest(sBuilt));
}

// The images the programs load from beside themselves: the documented ones,
// and whatever else the build puts there.
void TestInstall::filesTheProgramsRead_data()
{
    QTest::addColumn<QString>("sFile");
    QStringList lstFiles = { QStringLiteral("Images/Ostrel.png"), QStringLiteral("images/PhysicalConverter.png") };
    for (const QString& sDir : { QStringLiteral("Images"), QStringLiteral("images") }) {
        for (const QString& sFile : FilesUnder(QStringLiteral(OSTREL_PROGRAM_DIR) + QLatin1Char('/') + sDir)) {
            if (!lstFiles.contains(sDir + QLatin1Char('/') + sFile))
                lstFiles.append(sDir + QLatin1Char('/') + sFile);
        }
    }
    for (const QString& sFile : lstFiles)
        QTest::newRow(qPrintable(sFile)) << sFile;
}

void TestInstall::filesTheProgramsRead()
{
    QFETCH(QString, sFile);
    const QString sInstalled = m_sBin + QLatin1Char('/') + sFile;
    QVERIFY2(QFileInfo(sInstalled).isFile(), qPrintable(sInstalled));
    QCOMPARE(Digest(sInstalled), Digest(QStringLiteral(OSTREL_PROGRAM_DIR) + QLatin1Char('/') + sFile));
}

void TestInstall::desktopEntries_data()
{
    QTest::addColumn<QString>("sEntry");
    QTest::addColumn<QString>("sProgram");
    QTest::newRow("host") << QStringLiteral("ostrel-host.desktop") << QStringLiteral("ostrel-host");
    QTest::newRow("converter") << QStringLiteral("ostrel-unitconv.desktop") << QStringLiteral("unitconv");
}

void TestInstall::desktopEntries()
{
    QFETCH(QString, sEntry);
    QFETCH(QString, sProgram);
    const QString sFile = m_prefix.path() + QStringLiteral("/share/applications/") + sEntry;
    QVERIFY2(QFileInfo(sFile).isFile(), qPrintable(sFile));
    QCOMPARE(DesktopValue(sFile, QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(DesktopValue(sFile, QStringLiteral("Exec")),
             QLatin1Char('"') + m_sBin + QLatin1Char('/') + sProgram + QLatin1Char('"'));
    const QString sIcon = DesktopValue(sFile, QStringLiteral("Icon"));
    QVERIFY2(sIcon.startsWith(m_prefix.path() + QLatin1Char('/')) && QFileInfo(sIcon).isFile(), qPrintable(sIcon));
    QVERIFY(!DesktopValue(sFile, QStringLiteral("Name[ru]")).isEmpty());
}

// The installed host loads the installed library, not the build tree's.
void TestInstall::hostFindsInstalledLibrary()
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), { m_sBin + QStringLiteral("/ostrel-host") });
    if (!ldd.waitForStarted())
        QSKIP("ldd is not available");
    QVERIFY(ldd.waitForFinished(30000));
    const QString sOutput = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    QVERIFY2(sOutput.contains(QStringLiteral("libOstrelDatabase.so => ") + m_sBin + QStringLiteral("/libOstrelDatabase.so")),
             qPrintable(sOutput));
}

// Installing again over a used prefix keeps the user's database.
void TestInstall::userDatabaseKept()
{
    QFile database(m_sBin + QStringLiteral("/OstrelCommonDatabase.sqlite"));
    QVERIFY(database.open(QIODevice::ReadOnly));
    QCOMPARE(database.readAll(), g_sUserDatabase);
    QVERIFY2(!m_sInstallOutput.contains(QStringLiteral("OstrelCommonDatabase")), qPrintable(m_sInstallOutput));
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
