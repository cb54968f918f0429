#ifndef CONVERTERSTARTUP_H
#define CONVERTERSTARTUP_H

class QApplication;
class QCoreApplication;

namespace ConverterStartup
{
    // Puts the program's own "QtPlugins" folder first in the plug-in search
    // path and applies the "Plastique" style with its palette where the
    // toolkit has that style; elsewhere the default style stays.
    // Also installs Qt's Russian translation of its own texts (standard
    // buttons and the like).
    void PrepareApplication(QApplication & app);

    // Installs Qt's Russian translation ("qtbase_ru") from Qt's translation
    // folder; false when it is not installed there.
    bool InstallQtTranslation(QCoreApplication & app);
}

#endif // CONVERTERSTARTUP_H
