// Every window of the library fits a small screen: none is larger than the
// screen's available area with the window manager's frame around it, and
// its buttons lie inside it. The area is handed in, as a screen would give
// it, since the headless screen is of no particular size.

#include "Climate/ClimateDatabaseViewer.h"
#include "Common/RedactorDialog.h"
#include "Consumers/ConsumerRedactorDialog.h"
#include "Coolants/CoolantRedactorDialog.h"
#include "Coolants/LoopsDialog.h"
#include "DevicesDIN/DINRedactorDialog.h"
#include "Embrasures/EmbrasureInputDialog.h"
#include "Embrasures/EmbrasureRedactorDialog.h"
#include "Kms/KMSRedactorDialog.h"
#include "Materials/LayerDialog.h"
#include "Materials/MaterialDatabase.h"
#include "Materials/MaterialRedactorDialog.h"
#include "Pipes/PipeRedactorDialog.h"
#include "WidgetDriver.h"

#include <QLayout>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace
{
// The frame a window manager puts around a window: a title bar above, a
// thin border around.
const int kFrameWidth = 8;
const int kFrameHeight = 32;

std::unique_ptr<QDialog> Open(const QString& sWindow, const OstrelMaterialDatabase::CMaterialDatabase& materials)
{
    if (sWindow == QLatin1String("climate"))
        return std::unique_ptr<QDialog>(new OstrelClimateDatabase::CClimateDatabaseViewer(
            nullptr, QString(), QString(), QString(), QString()));
    if (sWindow == QLatin1String("pipes"))
        return std::unique_ptr<QDialog>(new OstrelPipeDatabase::CPipeRedactorDialog);
    if (sWindow == QLatin1String("materials"))
        return std::unique_ptr<QDialog>(new OstrelMaterialDatabase::CMaterialRedactorDialog);
    if (sWindow == QLatin1String("coolants"))
        return std::unique_ptr<QDialog>(new OstrelCoolantDatabase::CCoolantRedactorDialog);
    if (sWindow == QLatin1String("DIN devices"))
        return std::unique_ptr<QDialog>(new OstrelDeviceDINDatabase::CDINRedactorDialog);
    if (sWindow == QLatin1String("openings"))
        return std::unique_ptr<QDialog>(new OstrelEmbrasureDatabase::CEmbrasureRedactorDialog);
    if (sWindow == QLatin1String("opening input"))
        return std::unique_ptr<QDialog>(new OstrelEmbrasureDatabase::CEmbrasureInputDialog);
    if (sWindow == QLatin1String("consumers"))
        return std::unique_ptr<QDialog>(new OstrelConsumerDatabase::CConsumerRedactorDialog);
    if (sWindow == QLatin1String("local resistances"))
        return std::unique_ptr<QDialog>(new OstrelKmsDatabase::CKMSRedactorDialog);
    if (sWindow == QLatin1String("loops"))
        return std::unique_ptr<QDialog>(new OstrelCoolantDatabase::CLoopsDialog);
    if (sWindow == QLatin1String("layer"))
        return std::unique_ptr<QDialog>(new OstrelMaterialDatabase::CLayerDialog(&materials));
    return nullptr;
}
} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
};

void TestWindowFit::windowFitsTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QStringList>("buttons");   // buttons that must be there and inside
    const QStringList okCancel = { "Принять", "Отменить" };
    const QList<QPair<const char*, QStringList>> windows = {
        { "climate", { "Сохранить изменения в базе данных", "Выйти" } },
        { "pipes", okCancel }, { "materials", okCancel }, { "coolants", okCancel },
        { "DIN devices", okCancel }, { "openings", okCancel }, { "opening input", okCancel },
        { "consumers", okCancel }, { "local resistances", okCancel }, { "loops", okCancel }, { "layer", okCancel },
    };
    const QList<QPair<const char*, QSize>> areas = {
        { "large screen", QSize(1920, 1080) },
        { "laptop less a taskbar", QSize(1366, 728) },
        { "small laptop", QSize(1280, 680) },
        { "netbook", QSize(1024, 560) },
    };
    for (const auto& window : windows)
        for (const auto& area : areas)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(window.first, area.first)))
                << QString::fromUtf8(window.first) << area.second << window.second;
}

void TestWindowFit::windowFitsTheScreen()
{
    QFETCH(QString, window);
    QFETCH(QSize, area);
    QFETCH(QStringList, buttons);
    OstrelMaterialDatabase::CMaterialDatabase materials;
    std::unique_ptr<QDialog> pWindow = Open(window, materials);
    QVERIFY(pWindow);
    // The form's size, or what its layout needs where that is more.
    pWindow->layout()->activate();
    const QSize form = pWindow->size().expandedTo(pWindow->minimumSizeHint());
    // What is done before the window is shown, on a screen of this area.
    OstrelCommonDatabase::FitToArea(pWindow.get(), QRect(QPoint(0, 0), area));
    pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(pWindow.get()));
    WidgetDriver::Grab(pWindow.get(), QStringLiteral("fit %1 %2x%3").arg(window).arg(area.width()).arg(area.height()));

    const QString sSize = QStringLiteral("%1×%2 (form %3×%4)")
                              .arg(pWindow->width()).arg(pWindow->height()).arg(form.width()).arg(form.height());
    if (form.width() + kFrameWidth <= area.width() && form.height() + kFrameHeight <= area.height())
        QVERIFY2(pWindow->size() == form, qPrintable(sSize));   // the form's own size where it fits
    QVERIFY2(pWindow->width() + kFrameWidth <= area.width(), qPrintable(sSize));
    QVERIFY2(pWindow->height() + kFrameHeight <= area.height(), qPrintable(sSize));

    // Every button shown lies inside the window, the named ones among them.
    QStringList shown;
    for (const QPushButton* pButton : pWindow->findChildren<QPushButton*>()) {
        if (!pButton->isVisibleTo(pWindow.get()))
            continue;
        const QRect rect(pButton->mapTo(pWindow.get(), QPoint(0, 0)), pButton->size());
        QVERIFY2(pWindow->rect().contains(rect), qPrintable(pButton->text() + QLatin1Char(' ') + sSize));
        QVERIFY2(!pButton->visibleRegion().isEmpty(), qPrintable(pButton->text() + QLatin1Char(' ') + sSize));
        shown.append(pButton->text().remove(QLatin1Char('&')));
    }
    for (const QString& sButton : buttons)
        QVERIFY2(shown.contains(sButton), qPrintable(sButton + QStringLiteral(" among ") + shown.join(", ")));
}

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
