#include "Coolants/CoolantDatabase.h"
#include "Coolants/LoopsDialog.h"
#include "DialogAnswerer.h"
#include "WidgetDriver.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>

using OstrelCoolantDatabase::CCoolantDatabase;
using OstrelCoolantDatabase::CCoolantParams;
using OstrelCoolantDatabase::CLoopsDialog;
using OstrelCoolantDatabase::TCollector;
using OstrelCoolantDatabase::TCollectors;
using OstrelCoolantDatabase::TLoop;

namespace
{
const QString kCaption = QStringLiteral("Сообщение Ostrel. Модуль OstrelDatabase");
const QString kZeroDiameter = QStringLiteral("Диаметр коллектора не может быть равен 0!");

// Collectors 1 (20 mm) and 2 (25.4 mm); water at 40 °C; temperature
// difference 10 K; main flux 15 W/m, edge flux 25 W/m; PE-X pipe d = 12 mm,
// k = 0.007 mm; loops up to 120 m are split, a quarter of 80 m in the edge
// zone (30 · L / (100 · 120 · 0.01)).
struct SSetting
{
    TCollectors collectors;
    int nTempDifference = 10;
    CCoolantParams coolant = CCoolantParams(40, 4178.0, 992.2, 0.658);
    double dMainHeatFlux = 15.0;
    double dPipeInnerDiameter = 12.0;
    double dPipeRoughness = 0.007;
    double dLoopLengthLimit = 120.0;
    double dEdgeHeatFlux = 25.0;
    double dEdgeShareNumerator = 30.0;
    double dEdgeShareDivisor = 100.0;
    double dAuxValue = 7.0;

    SSetting()
    {
        TCollector first;
        first.Id = 1;
        first.Diameter = 20.0;
        TCollector second;
        second.Id = 2;
        second.Diameter = 25.4;
        second.Value1 = 99.0;
        collectors.insert(first);
        collectors.insert(second);
    }

    void Init(CLoopsDialog& dialog, const TLoop& loop) const
    {
        dialog.InitDialog(collectors, nTempDifference, coolant, loop, dMainHeatFlux,
                          dPipeInnerDiameter, dPipeRoughness, dLoopLengthLimit, dEdgeHeatFlux,
                          dEdgeShareNumerator, dEdgeShareDivisor, dAuxValue);
    }
    bool Show(const CCoolantDatabase& db, const TLoop& loop) const
    {
        return db.ShowUserDialog(collectors, nTempDifference, coolant, loop, dMainHeatFlux,
                                 dPipeInnerDiameter, dPipeRoughness, dLoopLengthLimit, dEdgeHeatFlux,
                                 dEdgeShareNumerator, dEdgeShareDivisor, dAuxValue);
    }
    const TLoop& ReCalculate(const CCoolantDatabase& db, const TLoop& loop) const
    {
        return db.ReCalculate(collectors, nTempDifference, coolant, loop, dMainHeatFlux,
                              dPipeInnerDiameter, dPipeRoughness, dLoopLengthLimit, dEdgeHeatFlux,
                              dEdgeShareNumerator, dEdgeShareDivisor, dAuxValue);
    }
};

// An 80 m loop with 4 m of leading sections, 2 bends, 10 U-turns, 2 connectors.
TLoop TypicalLoop(double dRadioId, bool bHide = false)
{
    TLoop loop;
    loop.LoopId = 12;
    loop.IdCollector = 1;
    loop.LoopLength = 80.0;
    loop.SectionsLeadingLength = 4.0;
    loop.NumPipeBends = 2;
    loop.NumKalatchs = 10;
    loop.NumJoints = 2;
    loop.OpenProcent = 40.0;
    loop.RadioID = dRadioId;
    loop.HideZoneDistribution = bHide;
    return loop;
}

QLineEdit* Edit(QWidget* pDialog, const char* pszName)
{
    QLineEdit* pEdit = pDialog->findChild<QLineEdit*>(QLatin1String(pszName));
    if (!pEdit)
        qFatal("no field %s", pszName);
    return pEdit;
}

QRadioButton* Radio(QWidget* pDialog, int nButton)
{
    QRadioButton* pButton =
        pDialog->findChild<QRadioButton*>(QStringLiteral("m_pRadioButton%1").arg(nButton));
    if (!pButton)
        qFatal("no radio button %d", nButton);
    return pButton;
}

QPushButton* Button(QWidget* pDialog, const char* pszName)
{
    return pDialog->findChild<QPushButton*>(QLatin1String(pszName));
}

QGroupBox* ZoneGroup(QWidget* pDialog)
{
    return pDialog->findChild<QGroupBox*>(QStringLiteral("groupBox_3"));
}

// Replaces the field's text by typing, as the user does.
void Type(QLineEdit* pEdit, const QString& sText)
{
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Delete);
    WidgetDriver::TypeText(pEdit, sText);
}

// Clicks where the user does: a radio button on its indicator, since only
// the indicator and the text take a click, not the whole width of the button.
void Click(QAbstractButton* pButton)
{
    QPoint pos = pButton->rect().center();
    if (qobject_cast<QRadioButton*>(pButton)) {
        QStyleOptionButton option;
        option.initFrom(pButton);
        pos = pButton->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, pButton).center();
    }
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, pos);
}

// The five result fields, in the window's order.
QStringList Results(QWidget* pDialog)
{
    return { Edit(pDialog, "m_pLoopLenghtSumm")->text(), Edit(pDialog, "m_pLoopHeatPressure")->text(),
             Edit(pDialog, "m_pCoolantExpenditure")->text(), Edit(pDialog, "m_pCoolantVelocity")->text(),
             Edit(pDialog, "m_pPressureLoss")->text() };
}

QStringList ZoneLengths(QWidget* pDialog)
{
    return { Edit(pDialog, "m_pPipeLengthMZ")->text(), Edit(pDialog, "m_pPipeLengthRZ")->text() };
}

QString Checked(QWidget* pDialog)
{
    QString sChecked;
    for (int i = 1; i <= 5; ++i)
        if (Radio(pDialog, i)->isChecked())
            sChecked += QString::number(i);
    return sChecked;
}

QString Enabled(QWidget* pDialog)
{
    return QStringLiteral("%1%2%3%4")
        .arg(Radio(pDialog, 4)->isEnabled()).arg(Radio(pDialog, 5)->isEnabled())
        .arg(Edit(pDialog, "m_pPipeLengthMZ")->isEnabled()).arg(Edit(pDialog, "m_pPipeLengthRZ")->isEnabled());
}
} // namespace

// Expected numbers worked out independently from the formulas of the
// hydraulic calculation for the setting above.
class TestLoopsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noDefaultButton();
    void formTexts_data();
    void formTexts();
    void formLayout();
    void resultFields_data();
    void resultFields();
    void initialisationShowsTheRecord();
    void proportionalSplitFollowsTyping();
    void loopLengthAboveLimit();
    void separateLoopsKeepTheirZone();
    void typedZoneLengths();
    void collectorNumber_data();
    void collectorNumber();
    void okWithZeroDiameter_data();
    void okWithZeroDiameter();
    void zoneRecordedAndRestored_data();
    void zoneRecordedAndRestored();
    void radioIdOutsideRangeChangesNothing();
    void hiddenZoneDistribution();
    void designShown_data();
    void designShown();
    void flowToFourDigits_data();
    void flowToFourDigits();
    void typedNumbers_data();
    void typedNumbers();
    void textThatIsNoNumber_data();
    void textThatIsNoNumber();
    void okWithTextThatIsNoNumber();
    void showUserDialog_data();
    void showUserDialog();
    void showUserDialogAfterZeroDiameter();
    void reCalculateShowsNothing();
};

void TestLoopsDialog::formTexts_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");
    const QList<QPair<QString, QString>> texts = {
        { "label_1", "Длина петли нетто, м:" }, { "label_2", "Длина подводящих участков, м:" },
        { "label_3", "Количество отводов:" }, { "label_5", "Количество калачей:" },
        { "label_6", "Количество соединителей:" }, { "label_7", "Номер коллектора:" },
        { "label_8", "Диаметр коллектора, мм:" }, { "label_9", "Суммарная длина петли, м:" },
        { "label_10", "Тепловая нагрузка на петлю, Вт:" }, { "label_11", "Расход теплоносителя, кг/с:" },
        { "label_12", "Скорость теплоносителя, м/с:" }, { "label_13", "Потери давления в петле, Па:" },
        { "label_16", "Потери давления в петле, кПа:" },
        { "label_14", "основной зоны, м:" }, { "label_15", "краевой зоны, м:" },
        { "groupBox_2", "Исходные данные" }, { "groupBox_4", "Расчётные значения" },
        { "groupBox_3", "Распределение между зонами " }, { "groupBox_6", "" }, { "groupBox", "Зона" },
        { "groupBox_5", "Длина трубы" },
        { "m_pRadioButton1", "пропорциональное" }, { "m_pRadioButton2", "отдельные петли КЗ" },
        { "m_pRadioButton3", "будет задано" }, { "m_pRadioButton4", "основная" },
        { "m_pRadioButton5", "краевая" }, { "okButton", "Принять" }, { "cancelButton", "Отменить" },
        { "CLoopsDialog", "Петли и коллекторы" } };
    for (const auto& text : texts)
        QTest::newRow(qPrintable(text.first)) << text.first << text.second;
}

void TestLoopsDialog::noDefaultButton()
{
    CLoopsDialog dialog;
    for (const QPushButton* pButton : dialog.findChildren<QPushButton*>()) {
        QVERIFY2(!pButton->isDefault(), qPrintable(pButton->objectName()));
        QVERIFY2(!pButton->autoDefault(), qPrintable(pButton->objectName()));
    }
}

void TestLoopsDialog::formTexts()
{
    QFETCH(QString, object);
    QFETCH(QString, text);
    CLoopsDialog dialog;
    QWidget* pWidget = object == dialog.objectName() ? &dialog : dialog.findChild<QWidget*>(object);
    QVERIFY2(pWidget, qPrintable(object));
    QString sActual;
    if (QLabel* pLabel = qobject_cast<QLabel*>(pWidget))
        sActual = pLabel->text();
    else if (QGroupBox* pGroup = qobject_cast<QGroupBox*>(pWidget))
        sActual = pGroup->title();
    else if (QAbstractButton* pButton = qobject_cast<QAbstractButton*>(pWidget))
        sActual = pButton->text();
    else
        sActual = pWidget->windowTitle();
    QCOMPARE(sActual, text);
}

void TestLoopsDialog::resultFields_data()
{
    QTest::addColumn<QString>("field");
    for (const char* pszName : { "m_pLoopLenghtSumm", "m_pLoopHeatPressure", "m_pCoolantExpenditure",
                                 "m_pCoolantVelocity", "m_pPressureLoss", "m_pPressureLossKPa" })
        QTest::newRow(pszName) << QString::fromLatin1(pszName);
}

// The calculated fields look read-only (grey, as the converter's result
// field) and Tab passes them by.
void TestLoopsDialog::resultFields()
{
    QFETCH(QString, field);
    CLoopsDialog dialog;
    QLineEdit* pEdit = Edit(&dialog, qPrintable(field));
    QVERIFY(pEdit->isReadOnly());
    QCOMPARE(pEdit->palette().color(QPalette::Active, QPalette::Base), QColor(211, 211, 211));
    QCOMPARE(pEdit->palette().color(QPalette::Inactive, QPalette::Base), QColor(211, 211, 211));
    QCOMPARE(pEdit->palette().color(QPalette::Disabled, QPalette::Base), QColor(236, 233, 216));
    QVERIFY(!(pEdit->focusPolicy() & Qt::TabFocus));

    dialog.show();
    QApplication::setActiveWindow(&dialog);
    Edit(&dialog, "m_pLoopLength")->setFocus();
    for (int i = 0; i < 30; ++i) {
        QVERIFY2(QApplication::focusWidget() != pEdit, "reached by Tab");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

void TestLoopsDialog::formLayout()
{
    CLoopsDialog dialog;
    QCOMPARE(dialog.size(), QSize(611, 424));
    QCOMPARE(dialog.font().pointSize(), 8);
    QCOMPARE(Checked(&dialog), QStringLiteral("14"));
    QVERIFY(!Button(&dialog, "okButton")->icon().isNull());
    QVERIFY(!Button(&dialog, "cancelButton")->icon().isNull());

    for (const char* pszName : { "m_pLoopLenghtSumm", "m_pLoopHeatPressure", "m_pCoolantExpenditure",
                                 "m_pCoolantVelocity", "m_pPressureLoss", "m_pPressureLossKPa" })
        QVERIFY2(Edit(&dialog, pszName)->isReadOnly(), pszName);
    for (const char* pszName : { "m_pLoopLength", "m_pSectionLength", "m_pNumOtvod", "m_pNumKalach",
                                 "m_pNumConnectors", "m_pCollectorN", "m_pCollectorDiam" })
        QVERIFY2(!Edit(&dialog, pszName)->isReadOnly(), pszName);

    // The zone lengths stay black when their fields are disabled.
    for (const char* pszName : { "m_pPipeLengthMZ", "m_pPipeLengthRZ" }) {
        const QPalette palette = Edit(&dialog, pszName)->palette();
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
            QCOMPARE(palette.color(group, QPalette::Text), QColor(Qt::black));
    }

    // The radio buttons of the two groups are independent.
    dialog.show();
    Click(Radio(&dialog, 2));
    Click(Radio(&dialog, 5));
    QCOMPARE(Checked(&dialog), QStringLiteral("25"));
    Click(Radio(&dialog, 3));
    QCOMPARE(Checked(&dialog), QStringLiteral("35"));
}

void TestLoopsDialog::initialisationShowsTheRecord()
{
    const SSetting setting;
    TLoop loop = TypicalLoop(1.0, true);
    loop.LoopLength = 12.346;
    loop.SectionsLeadingLength = 2.004;
    loop.NumPipeBends = -1;
    loop.NumKalatchs = 3;
    loop.NumJoints = 4;
    loop.IdCollector = 2;
    loop.DiamCollector = 1.0;
    loop.PipeLengthM = 10.0;
    loop.PipeLengthR = 2.346;
    CLoopsDialog dialog;
    setting.Init(dialog, loop);

    QCOMPARE(Edit(&dialog, "m_pLoopLength")->text(), QStringLiteral("12.35"));
    QCOMPARE(Edit(&dialog, "m_pSectionLength")->text(), QStringLiteral("2.00"));
    QCOMPARE(Edit(&dialog, "m_pNumOtvod")->text(), QStringLiteral("-1"));
    QCOMPARE(Edit(&dialog, "m_pNumKalach")->text(), QStringLiteral("3"));
    QCOMPARE(Edit(&dialog, "m_pNumConnectors")->text(), QStringLiteral("4"));
    QCOMPARE(Edit(&dialog, "m_pCollectorN")->text(), QStringLiteral("2"));
    QCOMPARE(Edit(&dialog, "m_pCollectorDiam")->text(), QStringLiteral("25.40"));   // from the collector
    QCOMPARE(ZoneLengths(&dialog), QStringList({ QStringLiteral("10.00"), QStringLiteral("2.35") }));

    // The record holds the two-decimal forms of its inputs and the results.
    const TLoop& result = dialog.GetLoop();
    QCOMPARE(result.LoopLength, 12.35);
    QCOMPARE(result.SectionsLeadingLength, 2.0);
    QCOMPARE(result.PipeLengthR, 2.35);
    QCOMPARE(result.DiamCollector, 25.4);
    QCOMPARE(result.LoopLengthSumm, 14.35);
    QCOMPARE(result.LoopHeatLoad, 12.0 * 15.0 + 2.35 * 25.0);
    QCOMPARE(result.LoopId, 12u);
    QCOMPARE(result.OpenProcent, 40.0);
    QCOMPARE(Results(&dialog).first(), QStringLiteral("14.35"));
    dialog.show();
    WidgetDriver::Grab(&dialog, QStringLiteral("loops-dialog"));
}

void TestLoopsDialog::proportionalSplitFollowsTyping()
{
    const SSetting setting;
    TLoop loop = TypicalLoop(1.0);
    loop.LoopLength = 0.0;
    CLoopsDialog dialog;
    setting.Init(dialog, loop);
    dialog.show();
    QVERIFY(!ZoneGroup(&dialog)->isHidden());
    QCOMPARE(Checked(&dialog), QStringLiteral("14"));
    QCOMPARE(Enabled(&dialog), QStringLiteral("0000"));

    Type(Edit(&dialog, "m_pLoopLength"), QStringLiteral("80"));
    QCOMPARE(ZoneLengths(&dialog), QStringList({ QStringLiteral("60.00"), QStringLiteral("20.00") }));
    QCOMPARE(Results(&dialog), QStringList({ QStringLiteral("84.00"), QStringLiteral("1460.00"),
                                             QStringLiteral("0.03494"), QStringLiteral("0.31"),
                                             QStringLiteral("13455.35") }));
    QCOMPARE(Edit(&dialog, "m_pPressureLossKPa")->text(), QStringLiteral("13.455"));
    const TLoop& result = dialog.GetLoop();
    QCOMPARE(result.PipeLengthM, 60.0);
    QCOMPARE(result.PipeLengthR, 20.0);
    QCOMPARE(result.Expenditure, 0.034944949736716135);
    QCOMPARE(result.Velocity, 0.31141019321240115);
    QCOMPARE(result.LoopPressureLoss, 13455.352571778667);

    // No fittings: the friction loss alone.
    for (const char* pszName : { "m_pNumOtvod", "m_pNumKalach", "m_pNumConnectors" })
        Type(Edit(&dialog, pszName), QStringLiteral("0"));
    QCOMPARE(dialog.GetLoop().LoopPressureLoss, 12781.81331916321);
    QCOMPARE(Edit(&dialog, "m_pPressureLoss")->text(), QStringLiteral("12781.81"));
    QCOMPARE(Edit(&dialog, "m_pPressureLossKPa")->text(), QStringLiteral("12.782"));
}

void TestLoopsDialog::loopLengthAboveLimit()
{
    const SSetting setting;
    CLoopsDialog dialog;
    setting.Init(dialog, TypicalLoop(1.0));
    dialog.show();
    Type(Edit(&dialog, "m_pLoopLength"), QStringLiteral("150"));

    // Not split: both zone fields 0.00, the field keeps the typed length and
    // the whole loop counts as main zone.
    QCOMPARE(Edit(&dialog, "m_pLoopLength")->text(), QStringLiteral("150"));
    QCOMPARE(ZoneLengths(&dialog), QStringList({ QStringLiteral("0.00"), QStringLiteral("0.00") }));
    const TLoop& result = dialog.GetLoop();
    QCOMPARE(result.LoopLength, 150.0);
    QCOMPARE(result.PipeLengthM, 150.0);
    QCOMPARE(result.PipeLengthR, 0.0);
    QCOMPARE(result.LoopHeatLoad, 2310.0);
    QCOMPARE(result.LoopPressureLoss, 53823.86811295311);
}

void TestLoopsDialog::separateLoopsKeepTheirZone()
{
    const SSetting setting;
    CLoopsDialog dialog;
    setting.Init(dialog, TypicalLoop(1.0));
    dialog.show();

    Click(Radio(&dialog, 2));
    QCOMPARE(Checked(&dialog), QStringLiteral("24"));
    QCOMPARE(Enabled(&dialog), QStringLiteral("1100"));
    QCOMPARE(ZoneLengths(&dialog), QStringList({ QStringLiteral("80.00"), QStringLiteral("0.00") }));
    QCOMPARE(dialog.GetLoop().LoopHeatLoad, 84.0 * 15.0);

    Click(Radio(&dialog, 5));
    QCOMPARE(ZoneLengths(&dialog), QStringList({ QStringLiteral("0.00"), QStringLiteral("80.00") }));
    QCOMPARE(dialog.GetLoop().PipeLengthM, 0.0);
    QCOMPARE(dialog.GetLoop().LoopHeatLoad, 2060.0);
    QCOMPARE(dialog.GetLoop().LoopPressureLoss, 24605.106834198592);

    // Typing a new length keeps the edge zone chosen.
    Type(Edit(&dialog, "m_pLoopLength"), QStringLiteral("60"));
    QCOMPARE(Checked(&dialog), QStringLiteral("25"));
    QCOMPARE(ZoneLengths(&dialog), QStringList({ QStringLiteral("0.00"), QStringLiteral("60.00") }));
    QCOMPARE(dialog.GetLoop().LoopHeatLoad, 4.0 * 15.0 + 60.0 * 25.0);

    Click(Radio(&dialog, 4));
    QCOMPARE(ZoneLengths(&dialog), QStringList({ QStringLiteral("60.00"), QStringLiteral("0.00") }));
    QCOMPARE(dialog.GetLoop().LoopHeatLoad, 64.0 * 15.0);
}

void TestLoopsDialog::typedZoneLengths()
{
    const SSetting setting;
    CLoopsDialog dialog;
    setting.Init(dialog, TypicalLoop(1.0));
    dialog.show();
    Click(Radio(&dialog, 3));
    QCOMPARE(Enabled(&dialog), QStringLiteral("0011"));
    // The proportional lengths stay until the user types others.
    QCOMPARE(ZoneLengths(&dialog), QStringList({ QStringLiteral("60.00"), QStringLiteral("20.00") }));

    Type(Edit(&dialog, "m_pPipeLengthMZ"), QStringLiteral("50.5"));
    Type(Edit(&dialog, "m_pPipeLengthRZ"), QStringLiteral("29.5"));
    QCOMPARE(dialog.GetLoop().LoopHeatLoad, 1555.0);
    QCOMPARE(dialog.GetLoop().LoopPressureLoss, 15019.441105035421);

    // A new loop length leaves typed lengths alone.
    Type(Edit(&dialog, "m_pLoopLength"), QStringLiteral("70"));
    QCOMPARE(ZoneLengths(&dialog), QStringList({ QStringLiteral("50.5"), QStringLiteral("29.5") }));
    QCOMPARE(dialog.GetLoop().LoopLengthSumm, 74.0);
}

void TestLoopsDialog::collectorNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<quint32>("id");
    QTest::newRow("collector 2") << QStringLiteral("2") << QStringLiteral("25.40") << 2u;
    QTest::newRow("collector 1") << QStringLiteral("1") << QStringLiteral("20.00") << 1u;
    QTest::newRow("not among the collectors") << QStringLiteral("9") << QStringLiteral("0.00") << 9u;
    QTest::newRow("large unsigned") << QStringLiteral("4294967295") << QStringLiteral("0.00") << 4294967295u;
    QTest::newRow("whole number with a comma") << QStringLiteral("2,0") << QStringLiteral("25.40") << 2u;
}

void TestLoopsDialog::collectorNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, diameter);
    QFETCH(quint32, id);
    const SSetting setting;
    CLoopsDialog dialog;
    setting.Init(dialog, TypicalLoop(1.0));
    dialog.show();
    const QStringList before = Results(&dialog);
    Type(Edit(&dialog, "m_pCollectorN"), typed);
    QCOMPARE(Edit(&dialog, "m_pCollectorDiam")->text(), diameter);
    QCOMPARE(dialog.GetLoop().IdCollector, id);
    QCOMPARE(dialog.GetLoop().DiamCollector, diameter.toDouble());
    // The collector takes no part in the calculation.
    QCOMPARE(Results(&dialog), before);
}

void TestLoopsDialog::okWithZeroDiameter_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("collector not among the collectors") << QStringLiteral("m_pCollectorN") << QStringLiteral("9");
    QTest::newRow("diameter typed as 0") << QStringLiteral("m_pCollectorDiam") << QStringLiteral("0");
}

void TestLoopsDialog::okWithZeroDiameter()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    const SSetting setting;
    CLoopsDialog dialog;
    setting.Init(dialog, TypicalLoop(1.0));
    dialog.show();
    Type(Edit(&dialog, field.toLatin1().constData()), typed);

    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    Click(Button(&dialog, "okButton"));
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().size(), 1);
    const SDialogSeen& box = answerer.Seen().first();
    QCOMPARE(box.sTitle, kCaption);
    QCOMPARE(box.sText, kZeroDiameter);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!box.bHasDefaultButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // A diameter other than 0: accepted.
    Type(Edit(&dialog, "m_pCollectorDiam"), QStringLiteral("32"));
    Click(Button(&dialog, "okButton"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetLoop().DiamCollector, 32.0);
    QCOMPARE(answerer.Seen().size(), 1);
}

// The zone distribution chosen at OK is recorded and comes back at the
// next initialisation with the same zone lengths.
void TestLoopsDialog::zoneRecordedAndRestored_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<double>("radioId");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QStringList>("zoneLengths");
    QTest::newRow("proportional") << QList<int>({ 3, 1 }) << 1.0 << QStringLiteral("14") << QStringLiteral("0000")
                                  << QStringList({ QStringLiteral("60.00"), QStringLiteral("20.00") });
    QTest::newRow("separate, main zone") << QList<int>({ 2 }) << 4.0 << QStringLiteral("24") << QStringLiteral("1100")
                                         << QStringList({ QStringLiteral("80.00"), QStringLiteral("0.00") });
    QTest::newRow("separate, edge zone") << QList<int>({ 2, 5 }) << 5.0 << QStringLiteral("25") << QStringLiteral("1100")
                                         << QStringList({ QStringLiteral("0.00"), QStringLiteral("80.00") });
    QTest::newRow("typed in") << QList<int>({ 2, 5, 3 }) << 3.0 << QStringLiteral("34") << QStringLiteral("0011")
                              << QStringList({ QStringLiteral("0.00"), QStringLiteral("80.00") });
}

void TestLoopsDialog::zoneRecordedAndRestored()
{
    QFETCH(QList<int>, clicks);
    QFETCH(double, radioId);
    QFETCH(QString, checked);
    QFETCH(QString, enabled);
    QFETCH(QStringList, zoneLengths);
    const SSetting setting;
    CLoopsDialog dialog;
    setting.Init(dialog, TypicalLoop(1.0));
    dialog.show();
    for (int nButton : clicks)
        Click(Radio(&dialog, nButton));
    Click(Button(&dialog, "okButton"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const TLoop recorded = dialog.GetLoop();
    QCOMPARE(recorded.RadioID, radioId);

    // Reopened in a fresh dialog whose buttons start as the form has them.
    CLoopsDialog reopened;
    setting.Init(reopened, recorded);
    QCOMPARE(Checked(&reopened), checked);
    QCOMPARE(Enabled(&reopened), enabled);
    QCOMPARE(ZoneLengths(&reopened), zoneLengths);
    QCOMPARE(reopened.GetLoop().LoopHeatLoad, recorded.LoopHeatLoad);
}

void TestLoopsDialog::radioIdOutsideRangeChangesNothing()
{
    const SSetting setting;
    CLoopsDialog dialog;
    setting.Init(dialog, TypicalLoop(3.0));
    QCOMPARE(Checked(&dialog), QStringLiteral("34"));
    for (double dRadioId : { 0.0, 6.0, 2.5, -1.0 }) {
        TLoop loop = TypicalLoop(dRadioId);
        loop.PipeLengthM = 30.0;
        loop.PipeLengthR = 50.0;
        setting.Init(dialog, loop);
        QCOMPARE(Checked(&dialog), QStringLiteral("34"));
        QCOMPARE(Enabled(&dialog), QStringLiteral("0011"));
        QVERIFY(!ZoneGroup(&dialog)->isHidden());
        QCOMPARE(ZoneLengths(&dialog), QStringList({ QStringLiteral("30.00"), QStringLiteral("50.00") }));
    }

    // Hidden once, the group is shown again by a record that shows it.
    setting.Init(dialog, TypicalLoop(2.0, true));
    QVERIFY(ZoneGroup(&dialog)->isHidden());
    setting.Init(dialog, TypicalLoop(7.0));
    QVERIFY(ZoneGroup(&dialog)->isHidden());
    setting.Init(dialog, TypicalLoop(2.0));
    QVERIFY(!ZoneGroup(&dialog)->isHidden());
    QCOMPARE(Checked(&dialog), QStringLiteral("24"));
}

void TestLoopsDialog::hiddenZoneDistribution()
{
    const SSetting setting;
    CLoopsDialog dialog;
    TLoop loop = TypicalLoop(1.0, true);
    loop.PipeLengthM = 30.0;
    loop.PipeLengthR = 50.0;
    setting.Init(dialog, loop);
    dialog.show();
    QVERIFY(ZoneGroup(&dialog)->isHidden());
    QVERIFY(!Radio(&dialog, 1)->isVisible());
    // The zone lengths are the record's, not a proportional split.
    QCOMPARE(ZoneLengths(&dialog), QStringList({ QStringLiteral("30.00"), QStringLiteral("50.00") }));
    QCOMPARE(dialog.GetLoop().LoopHeatLoad, 34.0 * 15.0 + 50.0 * 25.0);

    // A record without zone lengths: the whole loop is main zone.
    setting.Init(dialog, TypicalLoop(1.0, true));
    QCOMPARE(ZoneLengths(&dialog), QStringList({ QStringLiteral("0.00"), QStringLiteral("0.00") }));
    QCOMPARE(dialog.GetLoop().PipeLengthM, 80.0);
    QCOMPARE(dialog.GetLoop().LoopHeatLoad, 84.0 * 15.0);
}

void TestLoopsDialog::designShown_data()
{
    QTest::addColumn<bool>("hidden");   // the zone part hidden
    QTest::newRow("with zones") << false;
    QTest::newRow("zones hidden") << true;
}

// The design numbers the calculation takes from the host are shown beside
// the results, for reading only, with their units.
void TestLoopsDialog::designShown()
{
    QFETCH(bool, hidden);
    SSetting setting;
    setting.nTempDifference = 15;
    setting.dPipeInnerDiameter = 16.2;
    setting.dMainHeatFlux = 62.5;
    setting.dEdgeHeatFlux = 110.0;
    setting.dPipeRoughness = 0.0015;
    CLoopsDialog dialog;
    setting.Init(dialog, TypicalLoop(1.0, hidden));
    dialog.show();
    WidgetDriver::Grab(&dialog, hidden ? QStringLiteral("loops-dialog-design-hidden")
                                       : QStringLiteral("loops-dialog-design"));

    QGroupBox* pGroup = dialog.findChild<QGroupBox*>(QStringLiteral("m_pDesignGroup"));
    QVERIFY(pGroup && pGroup->isVisible());
    QCOMPARE(pGroup->title(), QStringLiteral("Расчётные параметры"));
    const QList<QStringList> expected = {
        { "m_pDesignPipeDiameter", "Диаметр трубы внутр., мм:", "16.2",
          "Внутренний диаметр трубы петли" },
        { "m_pDesignMainHeatFlux", "Теплоотдача, основная зона, Вт/м:", "62.5",
          "Теплоотдача метра трубы в основной зоне и на подводящих участках" },
        { "m_pDesignEdgeHeatFlux", "Теплоотдача, краевая зона, Вт/м:", "110",
          "Теплоотдача метра трубы в краевой зоне" },
        { "m_pDesignTempDifference", "Перепад температур, K:", "15",
          "Перепад температур теплоносителя между подачей и обраткой" },
        { "m_pDesignRoughness", "Шероховатость трубы, мм:", "0.0015",
          "Эквивалентная шероховатость внутренней стенки трубы" } };
    for (const QStringList& row : expected) {
        // Labels, not fields: nothing to type into.
        QLabel* pValue = pGroup->findChild<QLabel*>(row.at(0));
        QLabel* pLabel = pGroup->findChild<QLabel*>(row.at(0) + QStringLiteral("Label"));
        QVERIFY2(pValue && pLabel, qPrintable(row.at(0)));
        QCOMPARE(pLabel->text(), row.at(1));
        QCOMPARE(pLabel->toolTip(), row.at(3));
        QCOMPARE(pValue->text(), row.at(2));
        QVERIFY(pValue->isVisible());
    }
    QCOMPARE(pGroup->findChildren<QLineEdit*>().size(), 0);
}

void TestLoopsDialog::flowToFourDigits_data()
{
    QTest::addColumn<double>("length");     // m, all of it main zone
    QTest::addColumn<double>("flux");       // W/m
    QTest::addColumn<QString>("flow");      // kg/s: length · flux / (10 K · 1000 J/(kg·K))
    QTest::newRow("0.1") << 10.0 << 100.0 << QStringLiteral("0.1000");
    QTest::newRow("0.123456") << 10.0 << 123.456 << QStringLiteral("0.1235");
    QTest::newRow("0.0015") << 10.0 << 1.5 << QStringLiteral("0.001500");
    QTest::newRow("9.999") << 99.99 << 1000.0 << QStringLiteral("9.999");
    QTest::newRow("9.9996 rounds up") << 100.0 << 999.96 << QStringLiteral("10.00");
    QTest::newRow("123.46") << 100.0 << 12346.0 << QStringLiteral("123.5");
    QTest::newRow("none") << 10.0 << 0.0 << QStringLiteral("0.000");
}

void TestLoopsDialog::flowToFourDigits()
{
    QFETCH(double, length);
    QFETCH(double, flux);
    QFETCH(QString, flow);
    SSetting setting;
    setting.coolant = CCoolantParams(40, 1000.0, 1000.0, 0.5);
    setting.dMainHeatFlux = flux;
    TLoop loop = TypicalLoop(1.0, true);
    loop.LoopLength = length;
    loop.SectionsLeadingLength = 0.0;
    CLoopsDialog dialog;
    setting.Init(dialog, loop);
    QCOMPARE(Edit(&dialog, "m_pCoolantExpenditure")->text(), flow);
}

void TestLoopsDialog::typedNumbers_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("loopLength");
    QTest::addColumn<double>("lengthSum");
    QTest::addColumn<double>("collectorDiameter");
    QTest::newRow("loop length, comma") << "m_pLoopLength" << "60,5" << 60.5 << 64.5 << 20.0;
    QTest::newRow("loop length, point") << "m_pLoopLength" << "60.5" << 60.5 << 64.5 << 20.0;
    QTest::newRow("leading sections, comma and blanks") << "m_pSectionLength" << " 2,5 " << 80.0 << 82.5 << 20.0;
    QTest::newRow("collector number, blanks") << "m_pCollectorN" << " 2 " << 80.0 << 84.0 << 25.4;
}

// Numbers are typed the Russian way too: a decimal comma is a decimal point.
void TestLoopsDialog::typedNumbers()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(double, loopLength);
    QFETCH(double, lengthSum);
    QFETCH(double, collectorDiameter);
    // Read alike whatever the locale: the C locale knows no decimal comma.
    const struct SCLocale {
        QLocale before;
        SCLocale() { QLocale::setDefault(QLocale::c()); }
        ~SCLocale() { QLocale::setDefault(before); }
    } cLocale;
    const SSetting setting;
    CLoopsDialog dialog;
    setting.Init(dialog, TypicalLoop(1.0));
    dialog.show();
    Type(Edit(&dialog, qPrintable(field)), typed);
    const TLoop& result = dialog.GetLoop();
    QCOMPARE(result.LoopLength, loopLength);
    QCOMPARE(result.LoopLengthSumm, lengthSum);
    QCOMPARE(result.DiamCollector, collectorDiameter);
    QCOMPARE(Edit(&dialog, "m_pLoopLenghtSumm")->text(), QString::number(lengthSum, 'f', 2));
    // The proportional split sees the typed length as well (each part to
    // two decimals).
    QVERIFY(qAbs(result.PipeLengthM + result.PipeLengthR - loopLength) < 0.011);
}

void TestLoopsDialog::textThatIsNoNumber_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("previous");
    const QString sLength = QStringLiteral("Длина петли нетто, м");
    QTest::newRow("length, letters") << "m_pLoopLength" << "abc" << sLength << false << "80.00";
    QTest::newRow("length, inf") << "m_pLoopLength" << "inf" << sLength << false << "80.00";
    QTest::newRow("length, nan") << "m_pLoopLength" << "nan" << sLength << false << "80.00";
    QTest::newRow("length, overflow") << "m_pLoopLength" << "1e999" << sLength << false << "80.00";
    QTest::newRow("length, emptied") << "m_pLoopLength" << "" << sLength << false << "80.00";
    QTest::newRow("leading sections, two commas") << "m_pSectionLength" << "8,5,1"
                                                  << "Длина подводящих участков, м" << false << "4.00";
    QTest::newRow("bends, fraction") << "m_pNumOtvod" << "2,5" << "Количество отводов" << true << "2";
    QTest::newRow("U-turns, beyond int") << "m_pNumKalach" << "3000000000" << "Количество калачей" << true << "10";
    QTest::newRow("connectors, word") << "m_pNumConnectors" << "два" << "Количество соединителей" << true << "2";
    QTest::newRow("collector, letter") << "m_pCollectorN" << "x" << "Номер коллектора" << true << "1";
    QTest::newRow("collector, negative") << "m_pCollectorN" << "-1" << "Номер коллектора" << true << "1";
    QTest::newRow("collector, beyond unsigned") << "m_pCollectorN" << "4294967296" << "Номер коллектора" << true << "1";
    QTest::newRow("collector, fraction") << "m_pCollectorN" << "1,5" << "Номер коллектора" << true << "1";
    QTest::newRow("collector diameter, letters") << "m_pCollectorDiam" << "abc" << "Диаметр коллектора, мм" << false
                                                 << "20.00";
}

// Text that is no number is never calculated with: Enter (or leaving the
// field) refuses it with a message naming the field, and the field gets its
// previous number back, with the results of that number.
void TestLoopsDialog::textThatIsNoNumber()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(bool, whole);
    QFETCH(QString, previous);
    const SSetting setting;
    CLoopsDialog dialog;
    setting.Init(dialog, TypicalLoop(1.0));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* pEdit = Edit(&dialog, qPrintable(field));
    QCOMPARE(pEdit->text(), previous);
    const QStringList before = Results(&dialog);
    const TLoop loop = dialog.GetLoop();

    Type(pEdit, typed);

    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    QTest::keyClick(pEdit, Qt::Key_Return);
    QTRY_COMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().size(), 1);
    const SDialogSeen& box = answerer.Seen().first();
    QCOMPARE(box.sTitle, QStringLiteral("Неверное значение"));
    QCOMPARE(box.sText, QStringLiteral("«%1»: нужно %2, а введено «%3».\nЗначение не принято.")
                            .arg(name, whole ? QStringLiteral("целое число") : QStringLiteral("число"), typed));
    QCOMPARE(pEdit->text(), previous);
    QCOMPARE(Results(&dialog), before);
    QCOMPARE(dialog.GetLoop().LoopLength, 80.0);
    QCOMPARE(dialog.GetLoop().LoopLengthSumm, loop.LoopLengthSumm);
    QCOMPARE(dialog.GetLoop().LoopPressureLoss, loop.LoopPressureLoss);
    QCOMPARE(dialog.GetLoop().DiamCollector, 20.0);
    QTest::qWait(20);
    QCOMPARE(answerer.Seen().size(), 1);
}

// OK with a field that holds no number: refused, the window stays open;
// once the field has its number back, OK accepts. Cancel closes without a
// word.
void TestLoopsDialog::okWithTextThatIsNoNumber()
{
    const SSetting setting;
    CLoopsDialog dialog;
    setting.Init(dialog, TypicalLoop(3.0));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    Type(Edit(&dialog, "m_pPipeLengthRZ"), QStringLiteral("10 м"));

    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    Click(Button(&dialog, "okButton"));
    QTRY_COMPARE(answerer.Pending(), 0);
    QTest::qWait(20);
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen().first().sText,
             QStringLiteral("«Длина трубы краевой зоны, м»: нужно число, а введено «10 м».\nЗначение не принято."));
    QVERIFY(dialog.isVisible());
    QCOMPARE(Edit(&dialog, "m_pPipeLengthRZ")->text(), QStringLiteral("0.00"));

    Click(Button(&dialog, "okButton"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    Type(Edit(&dialog, "m_pLoopLength"), QStringLiteral("abc"));
    Click(Button(&dialog, "cancelButton"));
    QTest::qWait(20);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(answerer.Seen().size(), 1);
}

void TestLoopsDialog::showUserDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("OK") << QStringLiteral("okButton") << true;
    QTest::newRow("Cancel") << QStringLiteral("cancelButton") << false;
    QTest::newRow("Escape") << QString() << false;
}

void TestLoopsDialog::showUserDialog()
{
    QFETCH(QString, button);
    QFETCH(bool, accepted);
    const SSetting setting;
    CCoolantDatabase db;
    CDialogAnswerer answerer;
    answerer.Modal("OstrelCoolantDatabase::CLoopsDialog", [button](QWidget* pDialog) {
        Type(Edit(pDialog, "m_pLoopLength"), QStringLiteral("10"));
        Type(Edit(pDialog, "m_pSectionLength"), QStringLiteral("2"));
        Click(Radio(pDialog, 2));
        if (button.isEmpty())
            QTest::keyClick(pDialog, Qt::Key_Escape);
        else
            Click(Button(pDialog, button.toLatin1().constData()));
    });
    QCOMPARE(setting.Show(db, TypicalLoop(1.0)), accepted);
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen().first().sTitle, QStringLiteral("Петли и коллекторы"));

    // The record as the user left it, whichever way the dialog was closed.
    const TLoop& result = db.GetUserDialogParams();
    QCOMPARE(result.LoopLength, 10.0);
    QCOMPARE(result.LoopLengthSumm, 12.0);
    QCOMPARE(result.LoopHeatLoad, 12.0 * 15.0);
    QCOMPARE(result.PipeLengthM, 10.0);
    QCOMPARE(result.RadioID, accepted ? 4.0 : 1.0);
    QCOMPARE(result.LoopId, 12u);
    QVERIFY(!db.LoopsDialog()->isVisible());
}

void TestLoopsDialog::showUserDialogAfterZeroDiameter()
{
    const SSetting setting;
    CCoolantDatabase db;
    TLoop loop = TypicalLoop(1.0);
    loop.IdCollector = 9;   // not among the collectors
    CDialogAnswerer answerer;
    const auto clickOkLater = [](QWidget* pDialog) {
        QTimer::singleShot(0, Button(pDialog, "okButton"), &QPushButton::click);
    };
    answerer.Modal("OstrelCoolantDatabase::CLoopsDialog", clickOkLater)
        .Message(QMessageBox::Ok)
        .Modal("OstrelCoolantDatabase::CLoopsDialog", [](QWidget* pDialog) {
            Type(Edit(pDialog, "m_pCollectorN"), QStringLiteral("2"));
            Click(Button(pDialog, "okButton"));
        });
    QVERIFY(setting.Show(db, loop));
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().size(), 3);
    QCOMPARE(answerer.Seen()[1].sText, kZeroDiameter);
    QCOMPARE(db.GetUserDialogParams().IdCollector, 2u);
    QCOMPARE(db.GetUserDialogParams().DiamCollector, 25.4);
}

void TestLoopsDialog::reCalculateShowsNothing()
{
    const SSetting setting;
    CCoolantDatabase db;
    TLoop loop = TypicalLoop(1.0, true);
    loop.LoopLength = 12.346;
    loop.SectionsLeadingLength = 2.0;
    loop.NumPipeBends = 0;
    loop.NumKalatchs = 0;
    loop.NumJoints = 0;
    loop.IdCollector = 9;   // not among the collectors: no message here

    CDialogAnswerer answerer;   // nothing queued: any box would stay open
    const TLoop& result = setting.ReCalculate(db, loop);
    QCOMPARE(&result, &db.GetUserDialogParams());
    QVERIFY(!db.LoopsDialog()->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        QVERIFY2(!pWidget->isVisible(), pWidget->metaObject()->className());

    QCOMPARE(result.LoopLength, 12.35);
    QCOMPARE(result.DiamCollector, 0.0);
    QCOMPARE(result.PipeLengthM, 12.35);
    QCOMPARE(result.LoopLengthSumm, 14.35);
    QCOMPARE(result.LoopHeatLoad, 215.25);
    QCOMPARE(result.Expenditure, 0.005151986596457635);
    QCOMPARE(result.Velocity, 0.04591167403354064);
    QCOMPARE(result.LoopPressureLoss, 91.99349407279288);
    QCOMPARE(result.RadioID, 1.0);
    QCOMPARE(result.HideZoneDistribution, true);
}

QTEST_MAIN(TestLoopsDialog)
#include "tst_loopsdialog.moc"
