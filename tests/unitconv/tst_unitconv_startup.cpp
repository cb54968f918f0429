// The program's start-up: its own plug-in folder and its style.

#include "ConverterStartup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

class TestConverterStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ownPluginFolderFirst();
    void plastiqueWhereAvailable();
    void russianStandardButtons_data();
    void russianStandardButtons();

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

void TestConverterStartup::russianStandardButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << QString("Отмена");
    QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << QString("Да");
    QTest::newRow("No") << int(QDialogButtonBox::No) << QString("Нет");
}

// Qt's own buttons speak Russian like the rest of the window.
void TestConverterStartup::russianStandardButtons()
{
    QFETCH(int, button);
    QFETCH(QString, text);
#if QT_VERSION_MAJOR >= 6
    const QString sFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString sFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    if (!QFileInfo::exists(sFolder + "/qtbase_ru.qm"))
        QSKIP(qPrintable("Qt's Russian translation is not installed in " + sFolder
                         + " (Debian: qt6-translations-l10n or qttranslations5-l10n)"));
    const QDialogButtonBox::StandardButton standard = QDialogButtonBox::StandardButton(button);
    QDialogButtonBox box(standard);
    QCOMPARE(box.button(standard)->text().remove('&'), text);
    // "OK" is the same word in Latin and Cyrillic letters; Qt's translation
    // may keep either.
    QDialogButtonBox okBox(QDialogButtonBox::Ok);
    QVERIFY(QStringList({ "OK", "ОК" }).contains(okBox.button(QDialogButtonBox::Ok)->text().remove('&')));
}

QTEST_MAIN(TestConverterStartup)
#include "tst_unitconv_startup.moc"
