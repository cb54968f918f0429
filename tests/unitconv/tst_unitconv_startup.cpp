// The program's start-up: its own plug-in folder and its style.

#include "ConverterStartup.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

class TestConverterStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ownPluginFolderFirst();
    void plastiqueWhereAvailable();

private:
    QStringList m_lPathsBefore;
    QString m_sStyleBefore;
    QPalette m_paletteBefore;
};

void TestConverterStartup::initTestCase()
{
    m_lPathsBefore = QCoreApplication::libraryPaths();
    m_sStyleBefore = QApplication::style()->objectName();
    m_paletteBefore = QApplication::palette();
    ConverterStartup::PrepareApplication(*qApp);
}

void TestConverterStartup::ownPluginFolderFirst()
{
    const QStringList lPaths = QCoreApplication::libraryPaths();
    QVERIFY(!lPaths.isEmpty());
    QCOMPARE(lPaths.first(), QCoreApplication::applicationDirPath() + "/QtPlugins");
    QVERIFY(QDir(lPaths.first()).isAbsolute());
    QCOMPARE(lPaths.mid(1), m_lPathsBefore);
}

void TestConverterStartup::plastiqueWhereAvailable()
{
    const bool bAvailable = QStyleFactory::keys().contains("Plastique", Qt::CaseInsensitive);
#if QT_VERSION_MAJOR == 5
    // Debian's qt5-style-plugins, installed with the Qt 5 build, has it.
    QVERIFY(bAvailable);
#endif
    if (bAvailable) {
        QCOMPARE(QApplication::style()->objectName().toLower(), QString("plastique"));
        QCOMPARE(QApplication::palette(), QApplication::style()->standardPalette());
    } else {
        QCOMPARE(QApplication::style()->objectName(), m_sStyleBefore);
        QCOMPARE(QApplication::palette(), m_paletteBefore);
    }
}

QTEST_MAIN(TestConverterStartup)
#include "tst_unitconv_startup.moc"
