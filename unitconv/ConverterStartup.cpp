#include "ConverterStartup.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

namespace ConverterStartup
{

void PrepareApplication(QApplication & app)
{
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
