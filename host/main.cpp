// A small host program: loads the database library, registers its
// databases, reads them and lets the user open each one.

#include "FirstStart.h"
#include "HostRegistry.h"
#include "HostWindow.h"

#include "Common/Connection.h"
#include "Library/OstrelCommonDatabaseManager.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallQtTranslation(app);

    // Before the library creates an empty database file: offer the sample.
    HostFirstStart::OfferSample(HostFirstStart::DatabaseFile(), HostFirstStart::SampleFile());

    CHostRegistry registry;
    OstrelInterfaces::IOstrelInterface* pManager = CreateDatabase(&registry);
    pManager->AddRef();
    for (OstrelInterfaces::IOstrelCommonDatabase* pDatabase : registry.Databases())
        pDatabase->LoadData();

    int nResult = 0;
    {
        CHostWindow window(registry);
        window.show();
        nResult = app.exec();
    }

    pManager->Release();
    return nResult;
}
