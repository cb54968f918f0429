// The converter window driven through its widgets: the quantity list, the
// unit buttons and the input field.

#include "PhysicalConverter.h"
#include "PhysicalUnits.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionButton>
#include <QBoxLayout>
#include <QTest>

#include <memory>

class TestConverterWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void formWidgets_data();
    void formWidgets();
    void fonts_data();
    void fonts();
    void layouts_data();
    void layouts();
    void resultFieldPalette();
    void quantityList();
    void tabOrder();

    void quantityPages_data();
    void quantityPages();
    void conversions_data();
    void conversions();
    void temperatureMatrix_data();
    void temperatureMatrix();
    void zeroRule_data();
    void zeroRule();
    void resultFollowsUnitButtons();
    void oneCheckedButtonPerSide();
    void quantityChangePicksShownUnits();
    void namesRememberedAcrossQuantities();
    void quantityChangeKeepsInput();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void resultFieldNotEditable();

private:
    template <class T> T * widget(const QString & sName) const;
    QRadioButton * fromButton(int n) const { return widget<QRadioButton>(QString("radioButton_%1").arg(n)); }
    QRadioButton * toButton(int n) const { return widget<QRadioButton>(QString("radioButton_%1").arg(n + 40)); }
    QLineEdit * input() const { return widget<QLineEdit>("lineEdit"); }
    QLineEdit * result() const { return widget<QLineEdit>("lineEdit_2"); }
    QListWidget * list() const { return widget<QListWidget>("m_pListWidget"); }

    void chooseQuantity(const QString & sQuantity);
    void clickButton(QRadioButton * pButton);
    void chooseUnits(const QString & sFrom, const QString & sTo);
    QRadioButton * shownButton(bool bFrom, const QString & sUnit) const;
    void type(const QString & sText);

    std::unique_ptr<CPhysicalConverter> m_pWindow;
};

template <class T>
T * TestConverterWindow::widget(const QString & sName) const
{
    T * pWidget = m_pWindow->findChild<T *>(sName);
    if (!pWidget)
        qFatal("no widget %s", qPrintable(sName));
    return pWidget;
}

void TestConverterWindow::init()
{
    m_pWindow.reset(new CPhysicalConverter);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
}

void TestConverterWindow::cleanup()
{
    m_pWindow.reset();
}

// Picks a quantity with a click on its list entry.
void TestConverterWindow::chooseQuantity(const QString & sQuantity)
{
    const QList<QListWidgetItem *> lItems = list()->findItems(sQuantity, Qt::MatchExactly);
    QCOMPARE(lItems.size(), 1);
    list()->scrollToItem(lItems.front());
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(),
                      list()->visualItemRect(lItems.front()).center());
    QCOMPARE(list()->currentItem(), lItems.front());
}

// Clicks the button where a user would: on its circle or label.
void TestConverterWindow::clickButton(QRadioButton * pButton)
{
    QVERIFY(pButton->isVisible());
    QStyleOptionButton option;
    option.initFrom(pButton);
    option.text = pButton->text();
    const QRect rect = pButton->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, pButton);
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::KeyboardModifiers(), rect.center());
    QVERIFY(pButton->isChecked());
}

QRadioButton * TestConverterWindow::shownButton(bool bFrom, const QString & sUnit) const
{
    for (int n = 1; n <= 30; ++n) {
        QRadioButton * pButton = bFrom ? fromButton(n) : toButton(n);
        if (pButton->isVisible() && pButton->text() == sUnit)
            return pButton;
    }
    return nullptr;
}

void TestConverterWindow::chooseUnits(const QString & sFrom, const QString & sTo)
{
    QRadioButton * pFrom = shownButton(true, sFrom);
    QRadioButton * pTo = shownButton(false, sTo);
    QVERIFY2(pFrom, qPrintable(sFrom));
    QVERIFY2(pTo, qPrintable(sTo));
    clickButton(pFrom);
    clickButton(pTo);
}

// Types over whatever the input field holds.
void TestConverterWindow::type(const QString & sText)
{
    input()->selectAll();
    QTest::keyClicks(input(), sText);
    QCOMPARE(input()->text(), sText);
}

void TestConverterWindow::startState()
{
    QCOMPARE(m_pWindow->objectName(), QString("CPhysicalConverterClass"));
    QCOMPARE(m_pWindow->windowTitle(), QString("Конвертер физических величин"));
    QVERIFY(!m_pWindow->isModal());
    QVERIFY(!m_pWindow->windowIcon().isNull());   // images/PhysicalConverter.png beside the program

    QCOMPARE(list()->currentRow(), 0);
    QCOMPARE(list()->currentItem()->text(), QString("Давление"));
    QCOMPARE(input()->text(), QString("0"));
    QCOMPARE(result()->text(), QString("0"));
    // The first unit converts into the second until the user picks others.
    QCOMPARE(m_pWindow->GetFromUnit(), QString("атмосфера техническая"));
    QCOMPARE(m_pWindow->GetToUnit(), QString("атмосфера физическая"));

    QCOMPARE(fromButton(1)->text(), QString("атмосфера техническая"));
    QCOMPARE(toButton(26)->text(), QString("фунт/дюйм2"));
    for (int n = 1; n <= 30; ++n) {
        QCOMPARE(fromButton(n)->isVisible(), n <= 26);
        QCOMPARE(toButton(n)->isVisible(), n <= 26);
        QCOMPARE(fromButton(n)->isChecked(), n == 1);
        QCOMPARE(toButton(n)->isChecked(), n == 2);
        if (n > 26) {
            // never shown yet: the form's own text
            QCOMPARE(fromButton(n)->text(), QString("RadioButton"));
            QCOMPARE(toButton(n)->text(), QString("RadioButton"));
        }
    }
}

void TestConverterWindow::formWidgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("title");

    QTest::newRow("quantity box") << "groupBox_3" << "QGroupBox" << "CPhysicalConverterClass" << "Количество величин:";
    QTest::newRow("from box") << "groupBox_From" << "QGroupBox" << "CPhysicalConverterClass" << "Из:";
    QTest::newRow("to box") << "groupBox_To" << "QGroupBox" << "CPhysicalConverterClass" << "В:";
    QTest::newRow("input") << "lineEdit" << "QLineEdit" << "groupBox_3" << "";
    QTest::newRow("result") << "lineEdit_2" << "QLineEdit" << "groupBox_3" << "";
    QTest::newRow("list") << "m_pListWidget" << "QListWidget" << "CPhysicalConverterClass" << "";
    for (int n = 1; n <= 30; ++n) {
        QTest::addRow("from button %d", n) << QString("radioButton_%1").arg(n) << "QRadioButton" << "groupBox_From" << "";
        QTest::addRow("to button %d", n) << QString("radioButton_%1").arg(n + 40) << "QRadioButton" << "groupBox_To" << "";
    }
}

void TestConverterWindow::formWidgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QString, title);

    QWidget * pWidget = widget<QWidget>(name);
    QCOMPARE(QString(pWidget->metaObject()->className()), className);
    QCOMPARE(pWidget->parentWidget()->objectName(), parentName);
    if (QGroupBox * pBox = qobject_cast<QGroupBox *>(pWidget))
        QCOMPARE(pBox->title(), title);
    if (QRadioButton * pButton = qobject_cast<QRadioButton *>(pWidget))
        QVERIFY(pButton->autoExclusive());
}

void TestConverterWindow::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    QTest::newRow("window") << "CPhysicalConverterClass" << 8 << false << false;
    QTest::newRow("quantity box") << "groupBox_3" << 8 << true << true;
    QTest::newRow("input") << "lineEdit" << 8 << false << false;
    QTest::newRow("result") << "lineEdit_2" << 8 << false << false;
    QTest::newRow("list") << "m_pListWidget" << 12 << false << true;
    QTest::newRow("from box") << "groupBox_From" << 8 << true << true;
    QTest::newRow("to box") << "groupBox_To" << 8 << true << true;
    QTest::newRow("first from button") << "radioButton_1" << 8 << false << false;
    QTest::newRow("last from button") << "radioButton_30" << 8 << false << false;
    QTest::newRow("first to button") << "radioButton_41" << 8 << false << false;
    QTest::newRow("last to button") << "radioButton_70" << 8 << false << false;
}

void TestConverterWindow::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    const QFont font = name == m_pWindow->objectName() ? m_pWindow->font() : widget<QWidget>(name)->font();
    QCOMPARE(font.pointSize(), pointSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
}

void TestConverterWindow::layouts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("margin");   // 0: a nested layout without margins of its own
    QTest::addColumn<int>("count");

    QTest::newRow("window") << "horizontalLayout_2" << 11 << 2;
    QTest::newRow("left column") << "verticalLayout_4" << 0 << 2;
    QTest::newRow("fields") << "verticalLayout" << 11 << 2;
    QTest::newRow("unit columns") << "horizontalLayout" << 0 << 2;
    QTest::newRow("from buttons") << "verticalLayout_2" << 11 << 31;
    QTest::newRow("to buttons") << "verticalLayout_3" << 11 << 31;
}

void TestConverterWindow::layouts()
{
    m_pWindow->FitToArea(QRect(0, 0, 1920, 1080));   // room for the form as it is
    QFETCH(QString, name);
    QFETCH(int, margin);
    QFETCH(int, count);

    QLayout * pLayout = m_pWindow->findChild<QLayout *>(name);
    QVERIFY(pLayout);
    QCOMPARE(pLayout->spacing(), 6);
    QCOMPARE(pLayout->contentsMargins(), QMargins(margin, margin, margin, margin));
    QCOMPARE(pLayout->count(), count);

    if (name == "horizontalLayout_2") {
        QBoxLayout * pBox = qobject_cast<QBoxLayout *>(pLayout);
        QCOMPARE(m_pWindow->layout(), pLayout);
        QCOMPARE(pBox->itemAt(0)->layout()->objectName(), QString("verticalLayout_4"));
        QCOMPARE(pBox->itemAt(1)->layout()->objectName(), QString("horizontalLayout"));
        QCOMPARE(pBox->stretch(0), 1);
        QCOMPARE(pBox->stretch(1), 2);
    }
    if (count == 31) {
        // 30 buttons in number order, then a spacer that takes the rest
        const int nFirst = name == "verticalLayout_2" ? 1 : 41;
        for (int i = 0; i < 30; ++i)
            QCOMPARE(pLayout->itemAt(i)->widget()->objectName(), QString("radioButton_%1").arg(nFirst + i));
        QSpacerItem * pSpacer = pLayout->itemAt(30)->spacerItem();
        QVERIFY(pSpacer);
        QCOMPARE(pSpacer->sizeHint(), QSize(20, 40));
        QCOMPARE(pSpacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(pSpacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }
}

void TestConverterWindow::resultFieldPalette()
{
    const QPalette palette = result()->palette();
    QCOMPARE(palette.color(QPalette::Active, QPalette::Base), QColor(211, 211, 211));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Base), QColor(211, 211, 211));
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base), QColor(236, 233, 216));
    QCOMPARE(palette.brush(QPalette::Active, QPalette::Base).style(), Qt::SolidPattern);
}

void TestConverterWindow::quantityList()
{
    QListWidget * pList = list();
    QCOMPARE(pList->count(), 16);
    const QStringList lNames = PhysicalUnits::QuantityNames();
    for (int i = 0; i < pList->count(); ++i) {
        QCOMPARE(pList->item(i)->text(), lNames.at(i));
        QVERIFY(pList->item(i)->icon().isNull());
    }
    QVERIFY(!pList->isSortingEnabled());
    QCOMPARE(pList->spacing(), 15);
    QCOMPARE(pList->gridSize(), QSize(0, 25));
}

void TestConverterWindow::tabOrder()
{
    // The chain also holds the inner parts of compound widgets (the list's
    // viewport and scroll bars) and the widgets left out of the order.
    QStringList lExpected = { "lineEdit_2" };
    for (int n = 1; n <= 20; ++n)
        lExpected << QString("radioButton_%1").arg(n);
    for (int n = 41; n <= 60; ++n)
        lExpected << QString("radioButton_%1").arg(n);

    QStringList lChain;
    for (QWidget * pWidget = list()->nextInFocusChain(); pWidget != list(); pWidget = pWidget->nextInFocusChain()) {
        const QString sName = pWidget->objectName();
        if (sName.startsWith("radioButton_") || sName.startsWith("lineEdit"))
            lChain << sName;
    }
    QCOMPARE(lChain.mid(0, lExpected.size()), lExpected);
}

void TestConverterWindow::quantityPages_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<int>("count");

    const int anCounts[] = { 26, 11, 28, 25, 5, 11, 23, 19, 25, 20, 5, 3, 8, 6, 13, 7 };
    const QStringList lNames = PhysicalUnits::QuantityNames();
    for (int i = 0; i < lNames.size(); ++i)
        QTest::newRow(qPrintable(lNames.at(i))) << lNames.at(i) << anCounts[i];
}

void TestConverterWindow::quantityPages()
{
    QFETCH(QString, quantity);
    QFETCH(int, count);

    // Leave another page with something typed.
    chooseQuantity(quantity == "Сила" ? "Длина" : "Сила");
    type("7");

    chooseQuantity(quantity);
    const TPhysicalUnitMap mapUnits = PhysicalUnits::BuildCatalogue();
    const TPhysicalUnits & vUnits = mapUnits.at(quantity);
    QCOMPARE(int(vUnits.size()), count);
    for (int n = 1; n <= 30; ++n) {
        QCOMPARE(fromButton(n)->isVisible(), n <= count);
        QCOMPARE(toButton(n)->isVisible(), n <= count);
        if (n <= count) {
            QCOMPARE(fromButton(n)->text(), vUnits[n - 1].sName);
            QCOMPARE(toButton(n)->text(), vUnits[n - 1].sName);
        }
    }
    // The typed value stays and converts between the units the change picked.
    QCOMPARE(input()->text(), QString("7"));
    QVERIFY(!result()->text().isEmpty());
}

void TestConverterWindow::conversions_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");

    QTest::newRow("atmosphere to pascal") << "Давление" << "атмосфера физическая" << "Паскаль" << "1" << "101325";
    QTest::newRow("pascal to atmosphere") << "Давление" << "Паскаль" << "атмосфера физическая" << "101325" << "1";
    QTest::newRow("day to seconds") << "Время" << "Сутки" << "Секунда" << "1" << "86400";
    QTest::newRow("metre to angstrom") << "Длина" << "Метр" << "Ангстрем" << "1" << "1e+10";
    QTest::newRow("kWh to J") << "Энергия" << "киловатт час" << "Джоуль" << "1" << "3.6e+06";
    QTest::newRow("megaton to J") << "Энергия" << "мегатонна" << "Джоуль" << "1" << "4.184e+15";
    QTest::newRow("kg of TNT to MJ") << "Энергия" << "кг тротилового эквивалента" << "мегаджоуль" << "1" << "4.184";
    QTest::newRow("kiloton to kg of TNT") << "Энергия" << "килотонна" << "кг тротилового эквивалента" << "1" << "1e+06";
    QTest::newRow("Latin c unit") << "Мощность" << "британcкая ед тепл./час" << "Ватт" << "1" << "0.293071";
    QTest::newRow("double blank unit") << "Сила" << "фунт  (фунт силы)" << "Ньютон" << "1" << "4.44822";
    QTest::newRow("stokes to cSt") << "Вязкость кинемат." << "Стокс" << "Сантистокс" << "1" << "100";
    QTest::newRow("m/s to km/h") << "Скорость" << "Метр в секунду" << "Километр в час" << "10" << "36";
    QTest::newRow("decimal input") << "Время" << "Час" << "Минута" << "2.5" << "150";
    QTest::newRow("exponent input") << "Длина" << "Метр" << "Километр" << "1e3" << "1";
    QTest::newRow("negative input") << "Масса" << "Тонна" << "Килограмм" << "-2" << "-2000";
    QTest::newRow("small result") << "Длина" << "Миллиметр" << "Километр" << "10" << "1e-05";
    QTest::newRow("byte in bits, six digits") << "Информация" << "Байт" << "Бит" << "1" << "8.00002";
    // Text that is no number has no result.
    QTest::newRow("not a number") << "Давление" << "атмосфера физическая" << "Паскаль" << "abc" << "";
    QTest::newRow("two commas") << "Давление" << "атмосфера физическая" << "Паскаль" << "1,2,3" << "";
    QTest::newRow("decimal comma") << "Скорость" << "Метр в секунду" << "Километр в час" << "1,5" << "5.4";
    QTest::newRow("same unit") << "Давление" << "Паскаль" << "Паскаль" << "123.456" << "123.456";
    // Temperatures by formula.
    QTest::newRow("0 C to F") << "Температура" << "Цельсий" << "Фаренгейт" << "0" << "32";
    QTest::newRow("100 C to F") << "Температура" << "Цельсий" << "Фаренгейт" << "100" << "212";
    QTest::newRow("0 C to K") << "Температура" << "Цельсий" << "Кельвин" << "0" << "273.15";
    QTest::newRow("0 F to R") << "Температура" << "Фаренгейт" << "Ранкин" << "0" << "459.67";
    QTest::newRow("80 Re to C") << "Температура" << "Реомюр" << "Цельсий" << "80" << "100";
    QTest::newRow("abc C to F") << "Температура" << "Цельсий" << "Фаренгейт" << "abc" << "";
    // No temperature lies below absolute zero (0 K, -273.15 C, -459.67 F).
    QTest::newRow("-5 K to K") << "Температура" << "Кельвин" << "Кельвин" << "-5" << "ниже абсолютного нуля";
    QTest::newRow("-300 C to F") << "Температура" << "Цельсий" << "Фаренгейт" << "-300" << "ниже абсолютного нуля";
    QTest::newRow("-460 F to C") << "Температура" << "Фаренгейт" << "Цельсий" << "-460" << "ниже абсолютного нуля";
    QTest::newRow("-1 R to K") << "Температура" << "Ранкин" << "Кельвин" << "-1" << "ниже абсолютного нуля";
    QTest::newRow("-219 Re to C") << "Температура" << "Реомюр" << "Цельсий" << "-219" << "ниже абсолютного нуля";
    QTest::newRow("-273.15 C to K") << "Температура" << "Цельсий" << "Кельвин" << "-273.15" << "0";
    QTest::newRow("0 K to K") << "Температура" << "Кельвин" << "Кельвин" << "0" << "0";
    QTest::newRow("-218 Re to C") << "Температура" << "Реомюр" << "Цельсий" << "-218" << "-272.5";
}

void TestConverterWindow::conversions()
{
    QFETCH(QString, quantity);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, input);
    QFETCH(QString, result);

    chooseQuantity(quantity);
    chooseUnits(from, to);
    QCOMPARE(m_pWindow->GetFromUnit(), from);
    QCOMPARE(m_pWindow->GetToUnit(), to);
    type(input);
    QCOMPARE(this->result()->text(), result);
}

void TestConverterWindow::temperatureMatrix_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");

    // One temperature in the five scales per row: Celsius, Fahrenheit,
    // Rankine, Kelvin, Reaumur.
    const QStringList lScales = { "Цельсий", "Фаренгейт", "Ранкин", "Кельвин", "Реомюр" };
    const QStringList aPoints[] = {
        { "100", "212", "671.67", "373.15", "80" },
        { "-40", "-40", "419.67", "233.15", "-32" },
        { "37", "98.6", "558.27", "310.15", "29.6" },
        { "1000", "1832", "2291.67", "1273.15", "800" },
    };
    for (const QStringList & lPoint : aPoints) {
        for (int nFrom = 0; nFrom < 5; ++nFrom) {
            for (int nTo = 0; nTo < 5; ++nTo) {
                QTest::addRow("%s %s to %s", qPrintable(lPoint.at(nFrom)), qPrintable(lScales.at(nFrom)),
                              qPrintable(lScales.at(nTo)))
                    << lScales.at(nFrom) << lScales.at(nTo) << lPoint.at(nFrom) << lPoint.at(nTo);
            }
        }
    }
}

void TestConverterWindow::temperatureMatrix()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, input);
    QFETCH(QString, result);

    chooseQuantity("Температура");
    chooseUnits(from, to);
    type(input);
    QCOMPARE(this->result()->text(), result);
}

void TestConverterWindow::zeroRule_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("from");   // empty: no unit chosen
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");

    // Empty: the units that a change of quantity picks (the first into the second).
    QTest::newRow("first units, zero") << "Давление" << "" << "" << "0" << "0";
    QTest::newRow("first units, zero of another quantity") << "Углы" << "" << "" << "0" << "0";
    QTest::newRow("first units, 00") << "Давление" << "" << "" << "00" << "0";
    QTest::newRow("first units, 0.0") << "Давление" << "" << "" << "0.0" << "0";
    QTest::newRow("first units, zero degrees C to F") << "Температура" << "" << "" << "0" << "32";
    QTest::newRow("units, zero") << "Давление" << "бар" << "Паскаль" << "0" << "0";
    QTest::newRow("units, zero degrees") << "Температура" << "Кельвин" << "Цельсий" << "0" << "-273.15";
    QTest::newRow("units, 0.0 degrees") << "Температура" << "Реомюр" << "Фаренгейт" << "0.0" << "32";
}

void TestConverterWindow::zeroRule()
{
    QFETCH(QString, quantity);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, input);
    QFETCH(QString, result);

    chooseQuantity(quantity);
    if (!from.isEmpty())
        chooseUnits(from, to);
    this->input()->setText("12");
    this->result()->setText("previous");   // whatever the field showed before

    this->input()->setText(input);
    QCOMPARE(this->result()->text(), result);
}

void TestConverterWindow::resultFollowsUnitButtons()
{
    chooseQuantity("Время");
    type("2");
    QCOMPARE(result()->text(), QString("0.0333333"));   // seconds to minutes, picked by the change

    clickButton(shownButton(true, "Час"));
    QCOMPARE(result()->text(), QString("120"));   // hours to minutes
    clickButton(shownButton(false, "Минута"));
    QCOMPARE(result()->text(), QString("120"));
    clickButton(shownButton(true, "Сутки"));
    QCOMPARE(result()->text(), QString("2880"));
    clickButton(shownButton(false, "Секунда"));
    QCOMPARE(result()->text(), QString("172800"));
    QCOMPARE(m_pWindow->GetFromUnit(), QString("Сутки"));
    QCOMPARE(m_pWindow->GetToUnit(), QString("Секунда"));
}

void TestConverterWindow::oneCheckedButtonPerSide()
{
    clickButton(fromButton(3));
    clickButton(toButton(3));
    clickButton(fromButton(7));
    QVERIFY(!fromButton(3)->isChecked());
    QVERIFY(toButton(3)->isChecked());   // the other side is not affected
    for (int n = 1; n <= 30; ++n) {
        QCOMPARE(fromButton(n)->isChecked(), n == 7);
        QCOMPARE(toButton(n)->isChecked(), n == 3);
    }
}

void TestConverterWindow::quantityChangePicksShownUnits()
{
    clickButton(fromButton(5));
    QCOMPARE(fromButton(5)->text(), QString("гигапаскаль"));
    clickButton(toButton(1));
    type("5");

    // Neither chosen unit is one of radioactivity's: its first unit converts
    // into its second, and no hidden button stays checked.
    chooseQuantity("Радиоактивность");
    for (int n = 1; n <= 30; ++n) {
        QCOMPARE(fromButton(n)->isVisible(), n <= 3);
        QCOMPARE(fromButton(n)->isChecked(), n == 1);
        QCOMPARE(toButton(n)->isChecked(), n == 2);
    }
    QCOMPARE(fromButton(1)->text(), QString("Кюри"));
    QCOMPARE(fromButton(2)->text(), QString("Беккерель"));
    QCOMPARE(fromButton(3)->text(), QString("Резерфорд"));
    QCOMPARE(m_pWindow->GetFromUnit(), QString("Кюри"));
    QCOMPARE(m_pWindow->GetToUnit(), QString("Беккерель"));
    QCOMPARE(input()->text(), QString("5"));
    QCOMPARE(result()->text(), QString("1.85185e+11"));   // 5 / 2.7e-11

    // A chosen unit that the quantity has stays chosen; the other is picked.
    clickButton(toButton(3));
    chooseQuantity("Давление");
    QCOMPARE(m_pWindow->GetFromUnit(), QString("атмосфера техническая"));
    QCOMPARE(m_pWindow->GetToUnit(), QString("атмосфера физическая"));
    chooseQuantity("Радиоактивность");
    QCOMPARE(m_pWindow->GetFromUnit(), QString("Кюри"));
    QCOMPARE(m_pWindow->GetToUnit(), QString("Беккерель"));
}

void TestConverterWindow::namesRememberedAcrossQuantities()
{
    chooseQuantity("Время");
    clickButton(fromButton(2));
    clickButton(toButton(1));
    QCOMPARE(m_pWindow->GetFromUnit(), QString("Минута"));
    QCOMPARE(m_pWindow->GetToUnit(), QString("Секунда"));
    type("1");
    QCOMPARE(result()->text(), QString("60"));

    chooseQuantity("Углы");
    QCOMPARE(fromButton(2)->text(), QString("Радиан"));
    QCOMPARE(toButton(1)->text(), QString("Градус"));
    // The remembered names are angle units too: their buttons are checked,
    // and the kept input converts an angular minute to seconds.
    QVERIFY(shownButton(true, "Минута")->isChecked());
    QVERIFY(shownButton(false, "Секунда")->isChecked());
    QCOMPARE(m_pWindow->GetFromUnit(), QString("Минута"));
    QCOMPARE(m_pWindow->GetToUnit(), QString("Секунда"));
    QCOMPARE(input()->text(), QString("1"));
    QCOMPARE(result()->text(), QString("59.9999"));

    // A toggle reads the buttons again: now radians to degrees.
    clickButton(fromButton(2));
    clickButton(toButton(1));
    QCOMPARE(m_pWindow->GetFromUnit(), QString("Радиан"));
    QCOMPARE(m_pWindow->GetToUnit(), QString("Градус"));
    QCOMPARE(result()->text(), QString("57.3"));
}

void TestConverterWindow::quantityChangeKeepsInput()
{
    chooseQuantity("Температура");
    chooseUnits("Цельсий", "Фаренгейт");
    type("100");
    QCOMPARE(result()->text(), QString("212"));

    // The typed value stays and is converted between the picked units.
    chooseQuantity("Давление");
    QCOMPARE(input()->text(), QString("100"));
    QCOMPARE(result()->text(), QString("96.7838"));   // 100 * 98066.1358 / 101325

    chooseQuantity("Температура");
    QVERIFY(fromButton(1)->isChecked());
    QVERIFY(toButton(2)->isChecked());
    QCOMPARE(result()->text(), QString("212"));
    type("5");
    QCOMPARE(result()->text(), QString("41"));
}

void TestConverterWindow::windowFitsTheScreen_data()
{
    QTest::addColumn<QSize>("area");
    QTest::newRow("large screen") << QSize(1920, 1080);
    QTest::newRow("laptop less a taskbar") << QSize(1366, 728);
    QTest::newRow("small laptop") << QSize(1280, 680);
}

void TestConverterWindow::windowFitsTheScreen()
{
    QFETCH(QSize, area);
    m_pWindow->FitToArea(QRect(QPoint(0, 0), area));
    chooseQuantity("Энергия");   // the most units: 28
    QCoreApplication::processEvents();

    const QSize form(845, 806);
    if (area.width() > form.width() + 100 && area.height() > form.height() + 100)
        QCOMPARE(m_pWindow->size(), form);   // the form's own size where it fits
    QVERIFY(m_pWindow->width() <= area.width());
    QVERIFY2(m_pWindow->height() <= area.height() - 32, qPrintable(QString("%1 %2").arg(m_pWindow->height()).arg(m_pWindow->minimumSizeHint().height())));   // and a title bar above it
    // Every unit of the longest list lies inside the window.
    int nShown = 0;
    for (int n = 1; n <= 30; ++n) {
        for (QRadioButton * pButton : { fromButton(n), toButton(n) }) {
            if (!pButton->isVisible())
                continue;
            ++nShown;
            const QRect rect(pButton->mapTo(m_pWindow.get(), QPoint(0, 0)), pButton->size());
            QVERIFY2(m_pWindow->rect().contains(rect), qPrintable(pButton->text()));
        }
    }
    QCOMPARE(nShown, 2 * 28);
}

void TestConverterWindow::resultFieldNotEditable()
{
    chooseUnits("бар", "килопаскаль");
    type("2");
    QCOMPARE(result()->text(), QString("200"));

    QVERIFY(result()->isReadOnly());
    result()->setFocus();
    result()->selectAll();
    QTest::keyClicks(result(), "123");
    QTest::keyClick(result(), Qt::Key_Backspace);
    QTest::keyClick(result(), Qt::Key_Delete);
    QCOMPARE(result()->text(), QString("200"));
    QCOMPARE(input()->text(), QString("2"));
}

QTEST_MAIN(TestConverterWindow)
#include "tst_unitconv_window.moc"
