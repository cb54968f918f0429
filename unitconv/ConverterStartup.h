#ifndef CONVERTERSTARTUP_H
#define CONVERTERSTARTUP_H

class QApplication;

namespace ConverterStartup
{
    // Puts the program's own "QtPlugins" folder first in the plug-in search
    // path and applies the "Plastique" style with its palette where the
    // toolkit has that style; elsewhere the default style stays.
    void PrepareApplication(QApplication & app);
}

#endif // CONVERTERSTARTUP_H
