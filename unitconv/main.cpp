#include "ConverterStartup.h"
#include "PhysicalConverter.h"

#include <QApplication>

int main(int argc, char * argv[])
{
    QApplication app(argc, argv);
    ConverterStartup::PrepareApplication(app);

    CPhysicalConverter converter;
    converter.show();
    return app.exec();
}
