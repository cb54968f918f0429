#include "ConverterStartup.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace ConverterStartup
{

bool InstallQtTranslation(QCoreApplication & app)
{
#if QT_VERSION_MAJOR >= 6
    const QString sFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString sFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    QTranslator * pTranslator = new QTranslator(&app);
    if (!pTranslator->load("qtbase_ru", sFolder)) {
        delete pTranslator;
        return false;
    }
    app.installTranslator(pTranslator);
    return true;
}

void PrepareApplication(QApplication & app)
{
    InstallQtTranslation(app);

    const QString sPluginPath = QDir(QCoreApplication::applicationDirPath() + "/QtPlugins/").absolutePath();
    QStringList lPaths = QCoreApplication::libraryPaths();
    lPaths.prepend(sPluginPath);
    QCoreApplication::setLibraryPaths(lPaths);

    if (QStyle * pStyle = QStyleFactory::create("Plastique")) {
        app.setStyle(pStyle);
        app.setPalette(pStyle->standardPalette());
    }
}

} // namespace ConverterStartup
