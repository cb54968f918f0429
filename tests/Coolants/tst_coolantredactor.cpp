#include "Coolants/CoolantDatabase.h"
#include "Coolants/CoolantRedactorDialog.h"
#include "DialogAnswerer.h"
#include "TestDatabase.h"
#include "WidgetDriver.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace OstrelCoolantDatabase;
using namespace WidgetDriver;

namespace
{
TCoolants SampleCoolants()
{
    TCoolantParams water;
    water.insert(CCoolantParams(20, 4182.0, 998.2, 1.004));
    water.insert(CCoolantParams(10, 4191.0, 999.7, 1.306));
    water.insert(CCoolantParams(50, 4181.0, 988.0, 0.553));
    TCoolantParams glycol;
    glycol.insert(CCoolantParams(-10, 3500.0, 1060.0, 9.5));
    return { CCoolant(QStringLiteral("Вода"), water), CCoolant(QStringLiteral("Пропиленгликоль 30%"), glycol) };
}

struct SEditor
{
    explicit SEditor(const TCoolants& coolants)
    {
        dialog.SetData(coolants);
        dialog.show();
        pCombo = dialog.findChild<QComboBox*>(QStringLiteral("m_pComboBox1"));
        pTable = dialog.findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
        pAddRow = dialog.findChild<QPushButton*>(QStringLiteral("m_pAddToTable"));
        pDelRow = dialog.findChild<QPushButton*>(QStringLiteral("m_pDelToTable"));
    }
    QList<QStringList> Table() const { return TableTexts(pTable); }
    const CCoolant& Coolant(const QString& sName) const
    {
        return *dialog.GetData().find(CCoolant(sName));
    }

    CCoolantRedactorDialog dialog;
    QComboBox* pCombo;
    QTableWidget* pTable;
    QPushButton* pAddRow;
    QPushButton* pDelRow;
};

QList<int> Temperatures(const CCoolant& coolant)
{
    QList<int> lst;
    for (const CCoolantParams& params : coolant.GetCoolantParams())
        lst.append(params.GetTemp());
    return lst;
}
} // namespace

class TestCoolantRedactor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form();
    void showsEntriesInRisingTemperature();
    void addRow_data();
    void addRow();
    void editedTemperatureClash();
    void shownValues_data();
    void shownValues();
    void typedValues();
    void typedTextRefused_data();
    void typedTextRefused();
    void manyRowsLookAsMeasuredByTheView_data();
    void manyRowsLookAsMeasuredByTheView();
    void editsAmongManyRows();
    void deleteRow();
    void newCoolantAtEndUntilReopened();
    void renameKeepsEntries();
    void showContentSavesAcceptedEdit();
};

void TestCoolantRedactor::form()
{
    SEditor e(SampleCoolants());
    QCOMPARE(e.dialog.objectName(), QStringLiteral("CCoolantRedactorDialog"));
    QCOMPARE(e.dialog.size(), QSize(816, 407));
    QCOMPARE(e.dialog.findChild<QLabel*>(QStringLiteral("m_pLabelCombo1"))->text(), QStringLiteral("Тип теплоносителя"));
    QCOMPARE(HeaderTexts(e.pTable),
             QStringList({ QStringLiteral("Температура, °C"), QStringLiteral("Теплоёмкость, Дж/(кг·K)"),
                           QStringLiteral("Плотность, кг/м³"), QStringLiteral("Вязкость кинематическая, мм²/с") }));
    QCOMPARE(e.pAddRow->text(), QStringLiteral("Добавить"));
    QCOMPARE(e.pDelRow->text(), QStringLiteral("Удалить"));
    QVERIFY(!e.pAddRow->icon().pixmap(16, 16).isNull());
    Grab(&e.dialog, QStringLiteral("coolant-editor"));
}

void TestCoolantRedactor::showsEntriesInRisingTemperature()
{
    SEditor e(SampleCoolants());
    QCOMPARE(ComboTexts(e.pCombo), QStringList({ QStringLiteral("Вода"), QStringLiteral("Пропиленгликоль 30%") }));
    QCOMPARE(e.Table(), QList<QStringList>({
        { QStringLiteral("10"), QStringLiteral("4191.00"), QStringLiteral("999.70"), QStringLiteral("1.306") },
        { QStringLiteral("20"), QStringLiteral("4182.00"), QStringLiteral("998.20"), QStringLiteral("1.004") },
        { QStringLiteral("50"), QStringLiteral("4181.00"), QStringLiteral("988.00"), QStringLiteral("0.553") } }));
    e.pCombo->setCurrentIndex(1);
    QCOMPARE(e.Table(), QList<QStringList>({
        { QStringLiteral("-10"), QStringLiteral("3500.00"), QStringLiteral("1060.00"), QStringLiteral("9.50") } }));
}

void TestCoolantRedactor::addRow_data()
{
    QTest::addColumn<QList<int>>("entries");
    QTest::addColumn<QList<int>>("added");   // by two clicks, in this order
    QTest::newRow("water from 0 °C") << QList<int>({ 0, 10, 20 }) << QList<int>({ 21, 22 });
    QTest::newRow("no entries") << QList<int>() << QList<int>({ 0, 1 });
    QTest::newRow("below zero only") << QList<int>({ -30, -10 }) << QList<int>({ -9, -8 });
}

// «Добавить» adds an entry one degree above the highest (0 °C on a coolant
// without entries), with zero values, and picks its row; a 0 °C entry, as
// every real coolant has, is no hindrance.
void TestCoolantRedactor::addRow()
{
    QFETCH(QList<int>, entries);
    QFETCH(QList<int>, added);
    TCoolantParams params;
    for (int nTemp : entries)
        params.insert(CCoolantParams(nTemp, 4000.0, 1000.0, 1.5));
    SEditor e({ CCoolant(QStringLiteral("Вода"), params) });
    // A message, which none should be, is answered rather than waited for.
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    QList<int> lstExpected = entries;
    for (int nTemp : added) {
        e.pAddRow->click();
        lstExpected.append(nTemp);
        QCOMPARE(Temperatures(e.Coolant(QStringLiteral("Вода"))), lstExpected);
        QCOMPARE(e.pTable->rowCount(), lstExpected.size());
        QCOMPARE(e.pTable->currentRow(), lstExpected.size() - 1);
        QCOMPARE(RowTexts(e.pTable, e.pTable->currentRow()),
                 QStringList({ QString::number(nTemp), QStringLiteral("0.00"), QStringLiteral("0.00"),
                               QStringLiteral("0.00") }));
    }
    QCOMPARE(answerer.Seen().size(), 0);

    // The real temperature typed over the new one.
    TypeIntoCell(e.pTable, e.pTable->currentRow(), 0, QStringLiteral("100"));
    e.pAddRow->click();
    QCOMPARE(Temperatures(e.Coolant(QStringLiteral("Вода"))).last(), 101);
}

void TestCoolantRedactor::editedTemperatureClash()
{
    SEditor e(SampleCoolants());
    // The lowest row (50 °C) is edited to 20 °C: the upper row with 20 keeps it.
    TypeIntoCell(e.pTable, 2, 0, QStringLiteral("20"));
    QCOMPARE(e.pTable->rowCount(), 3);   // not redrawn yet
    const CCoolant& water = e.Coolant(QStringLiteral("Вода"));
    QCOMPARE(Temperatures(water), QList<int>({ 10, 20 }));
    QCOMPARE(water.FindCoolantParams(20)->GetRo(), 998.2);

    e.pCombo->setCurrentIndex(1);
    e.pCombo->setCurrentIndex(0);
    QCOMPARE(e.pTable->rowCount(), 2);
}

void TestCoolantRedactor::shownValues_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("three decimals") << 0.365 << QStringLiteral("0.365");
    QTest::newRow("whole") << 4182.0 << QStringLiteral("4182.00");
    QTest::newRow("one decimal") << 999.7 << QStringLiteral("999.70");
    QTest::newRow("two decimals") << 1.25 << QStringLiteral("1.25");
    QTest::newRow("many decimals") << 0.1 + 0.2 << QStringLiteral("0.30000000000000004");
    QTest::newRow("small") << 0.0000001 << QStringLiteral("0.0000001");
    QTest::newRow("large") << 123456789.125 << QStringLiteral("123456789.125");
    QTest::newRow("negative") << -0.5 << QStringLiteral("-0.50");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0.00");
}

// Every value is shown with the digits it needs, so that an edit of another
// cell, which reads the whole table back, changes none of them.
void TestCoolantRedactor::shownValues()
{
    QFETCH(double, value);
    QFETCH(QString, shown);
    TCoolantParams entries;
    entries.insert(CCoolantParams(20, value, value, value));
    entries.insert(CCoolantParams(30, 4180.0, 995.7, 0.801));
    SEditor e({ CCoolant(QStringLiteral("Вода"), entries) });
    QCOMPARE(e.Table().first(), QStringList({ QStringLiteral("20"), shown, shown, shown }));

    TypeIntoCell(e.pTable, 1, 1, QStringLiteral("4181"));
    const CCoolant& water = e.Coolant(QStringLiteral("Вода"));
    QCOMPARE(water.FindCoolantParams(30)->GetC(), 4181.0);
    QCOMPARE(water.FindCoolantParams(30)->GetViscosity(), 0.801);
    const CCoolantParams* pEntry = water.FindCoolantParams(20);
    QVERIFY(pEntry->GetC() == value && pEntry->GetRo() == value && pEntry->GetViscosity() == value);
}

void TestCoolantRedactor::typedValues()
{
    SEditor e(SampleCoolants());
    TypeIntoCell(e.pTable, 0, 1, QStringLiteral("4190.5"));
    QCOMPARE(e.Coolant(QStringLiteral("Вода")).FindCoolantParams(10)->GetC(), 4190.5);

    // A decimal comma is a decimal point, blanks around are ignored.
    TypeIntoCell(e.pTable, 1, 2, QStringLiteral(" 999,5 "));
    QCOMPARE(e.Coolant(QStringLiteral("Вода")).FindCoolantParams(20)->GetRo(), 999.5);

    // Text that is no number is refused (typedTextRefused).
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    TypeIntoCell(e.pTable, 1, 2, QStringLiteral("много"));
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(e.Coolant(QStringLiteral("Вода")).FindCoolantParams(20)->GetRo(), 999.5);
    QCOMPARE(e.Coolant(QStringLiteral("Вода")).FindCoolantParams(50)->GetViscosity(), 0.553);
}

void TestCoolantRedactor::typedTextRefused_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("shownAgain");
    const QString sTemperature = QStringLiteral("Температура, °C");
    QTest::newRow("temperature with a decimal comma") << 0 << "60,5" << sTemperature << true << "20";
    QTest::newRow("temperature with a decimal point") << 0 << "60.5" << sTemperature << true << "20";
    QTest::newRow("temperature as words") << 0 << "шестьдесят" << sTemperature << true << "20";
    QTest::newRow("temperature of blanks only") << 0 << "  " << sTemperature << true << "20";
    QTest::newRow("heat capacity as words") << 1 << "много" << "Теплоёмкость, Дж/(кг·K)" << false << "4182.00";
    QTest::newRow("density with two commas") << 2 << "998,2,1" << "Плотность, кг/м³" << false << "998.20";
    QTest::newRow("viscosity beyond doubles") << 3 << "1e999"
        << "Вязкость кинематическая, мм²/с" << false << "1.004";
}

// A cell that holds no number after an edit (the temperature no whole
// number) is refused with the shared warning naming its column; the cell
// shows its previous value again and no entry changes or goes.
void TestCoolantRedactor::typedTextRefused()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, header);
    QFETCH(bool, whole);
    QFETCH(QString, shownAgain);
    SEditor e(SampleCoolants());
    const QList<QStringList> lstShown = e.Table();
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    TypeIntoCell(e.pTable, 1, column, typed);
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].icon, QMessageBox::Warning);
    QCOMPARE(answerer.Seen()[0].sTitle, QStringLiteral("Неверное значение"));
    QCOMPARE(answerer.Seen()[0].sText, QStringLiteral("«%1»: нужно %2, а введено «%3».\nЗначение не принято.")
                                           .arg(header, whole ? QStringLiteral("целое число") : QStringLiteral("число"),
                                                typed));
    QCOMPARE(e.pTable->item(1, column)->text(), shownAgain);
    QCOMPARE(e.Table(), lstShown);
    const TCoolants samples = SampleCoolants();
    const CCoolant& sample = *samples.find(CCoolant(QStringLiteral("Вода")));
    const CCoolant water = e.Coolant(QStringLiteral("Вода"));
    QCOMPARE(water.GetCoolantParams().size(), sample.GetCoolantParams().size());
    for (const CCoolantParams& entry : sample.GetCoolantParams()) {
        const CCoolantParams* pEntry = water.FindCoolantParams(entry.GetTemp());
        QVERIFY(pEntry);
        QVERIFY(pEntry->GetC() == entry.GetC() && pEntry->GetRo() == entry.GetRo()
                && pEntry->GetViscosity() == entry.GetViscosity());
    }

    // The cell takes a number afterwards as before, shown as stored
    // numbers are.
    TypeIntoCell(e.pTable, 1, column, QStringLiteral("25"));
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(e.Table()[1][column], column == 0 ? QStringLiteral("25") : QStringLiteral("25.00"));
}

void TestCoolantRedactor::manyRowsLookAsMeasuredByTheView_data()
{
    QTest::addColumn<int>("entries");
    QTest::newRow("3 entries") << 3;
    QTest::newRow("500 entries") << 500;
}

// However the table is filled and measured, columns and rows come out as the
// view's own resizeColumnsToContents and resizeRowsToContents make them.
void TestCoolantRedactor::manyRowsLookAsMeasuredByTheView()
{
    QFETCH(int, entries);
    TCoolantParams params;
    for (int i = 0; i < entries; ++i)
        params.insert(CCoolantParams(i - 40, 4180.0 + i % 7, 999.0 - 0.001 * i, 1.0 + 0.0001 * (i % 13)));
    // The widest values in the middle of the table.
    params.erase(CCoolantParams(entries / 2 - 40, 0, 0, 0));
    params.insert(CCoolantParams(entries / 2 - 40, 123456.789, 1000000.25, 0.000123456789));
    SEditor e({ CCoolant(QStringLiteral("Вода"), params), CCoolant(QStringLiteral("Антифриз")) });
    e.pCombo->setCurrentIndex(1);
    QCOMPARE(e.pCombo->currentText(), QStringLiteral("Вода"));
    const auto sizes = [&e] {
        QList<int> lst;
        for (int i = 0; i < e.pTable->columnCount(); ++i)
            lst.append(e.pTable->columnWidth(i));
        for (int i = 0; i < e.pTable->rowCount(); ++i)
            lst.append(e.pTable->rowHeight(i));
        return lst;
    };
    const QList<int> lstShown = sizes();
    QCOMPARE(e.pTable->rowCount(), entries);
    e.pTable->horizontalHeader()->setResizeContentsPrecision(-1);
    e.pTable->verticalHeader()->setResizeContentsPrecision(-1);
    e.pTable->resizeColumnsToContents();
    e.pTable->resizeRowsToContents();
    QCOMPARE(lstShown, sizes());

    // The same after switching to a coolant without entries and back.
    e.pCombo->setCurrentIndex(0);
    QCOMPARE(e.pTable->rowCount(), 0);
    e.pCombo->setCurrentIndex(1);
    QCOMPARE(sizes(), lstShown);
}

// Edits in a long table: a value changes its entry only; a temperature
// builds the entries anew, the upper of two rows with one temperature
// counting.
void TestCoolantRedactor::editsAmongManyRows()
{
    TCoolantParams params;
    for (int i = 0; i < 200; ++i)
        params.insert(CCoolantParams(i, 4000.0 + i, 1000.0 - i, 1.0));
    SEditor e({ CCoolant(QStringLiteral("Вода"), params) });
    const auto water = [&e] { return e.Coolant(QStringLiteral("Вода")); };

    TypeIntoCell(e.pTable, 150, 2, QStringLiteral("777,5"));
    QCOMPARE(water().FindCoolantParams(150)->GetRo(), 777.5);
    QCOMPARE(water().FindCoolantParams(149)->GetRo(), 851.0);
    QCOMPARE(water().GetCoolantParams().size(), size_t(200));

    // Row 10 takes temperature 150: row 10 is the upper one and counts.
    TypeIntoCell(e.pTable, 10, 0, QStringLiteral("150"));
    QCOMPARE(water().GetCoolantParams().size(), size_t(199));
    QVERIFY(!water().FindCoolantParams(10));
    QCOMPARE(water().FindCoolantParams(150)->GetRo(), 990.0);
    // A value typed in the lower row of that temperature changes nothing.
    TypeIntoCell(e.pTable, 150, 2, QStringLiteral("555"));
    QCOMPARE(water().FindCoolantParams(150)->GetRo(), 990.0);
    // The upper row's values do.
    TypeIntoCell(e.pTable, 10, 1, QStringLiteral("4321"));
    QCOMPARE(water().FindCoolantParams(150)->GetC(), 4321.0);
    // Row 10 back to 10 °C: the lower row's values, as typed, come back in.
    TypeIntoCell(e.pTable, 10, 0, QStringLiteral("10"));
    QCOMPARE(water().GetCoolantParams().size(), size_t(200));
    QCOMPARE(water().FindCoolantParams(10)->GetC(), 4321.0);
    QCOMPARE(water().FindCoolantParams(150)->GetRo(), 555.0);

    // Many edits of temperatures and values, some clashing: the entries are
    // always those the rows as shown give, the upper row of a temperature
    // counting.
    for (int i = 0; i < 60; ++i) {
        const int nRow = (i * 37) % 200;
        if (i % 3 == 0)
            TypeIntoCell(e.pTable, nRow, 0, QString::number((i * 53) % 40));
        else
            TypeIntoCell(e.pTable, nRow, 1 + i % 3, QString::number(i));
    }
    TCoolantParams expected;
    for (int nRow = 0; nRow < e.pTable->rowCount(); ++nRow) {
        const QStringList lst = RowTexts(e.pTable, nRow);
        expected.insert(CCoolantParams(lst[0].toInt(), lst[1].toDouble(), lst[2].toDouble(), lst[3].toDouble()));
    }
    const CCoolant stored = water();
    QCOMPARE(stored.GetCoolantParams().size(), expected.size());
    for (const CCoolantParams& entry : expected) {
        const CCoolantParams* pStored = stored.FindCoolantParams(entry.GetTemp());
        QVERIFY(pStored);
        QVERIFY2(pStored->GetC() == entry.GetC() && pStored->GetRo() == entry.GetRo()
                     && pStored->GetViscosity() == entry.GetViscosity(),
                 qPrintable(QString::number(entry.GetTemp())));
    }
}

void TestCoolantRedactor::deleteRow()
{
    SEditor e(SampleCoolants());
    e.pTable->setCurrentCell(-1, -1);
    e.pDelRow->click();
    QCOMPARE(Temperatures(e.Coolant(QStringLiteral("Вода"))), QList<int>({ 10, 20, 50 }));

    CDialogAnswerer answerer;   // no question is asked
    e.pTable->setCurrentCell(1, 2);
    e.pDelRow->click();
    QCOMPARE(answerer.Seen().size(), 0);
    QCOMPARE(Temperatures(e.Coolant(QStringLiteral("Вода"))), QList<int>({ 10, 50 }));
    QCOMPARE(e.pTable->rowCount(), 2);
    QCOMPARE(e.pTable->item(1, 0)->text(), QStringLiteral("50"));
}

void TestCoolantRedactor::newCoolantAtEndUntilReopened()
{
    SEditor e(SampleCoolants());
    CDialogAnswerer answerer;
    // Typed with blanks around it, taken without them.
    answerer.Input(QStringLiteral(" Антифриз  "));
    e.dialog.findChild<QPushButton*>(QStringLiteral("m_pAdd1"))->click();
    QCOMPARE(answerer.Seen()[0].sTitle, QStringLiteral("Добавление нового теплоносителя"));
    QCOMPARE(ComboTexts(e.pCombo), QStringList({ QStringLiteral("Вода"), QStringLiteral("Пропиленгликоль 30%"),
                                                 QStringLiteral("Антифриз") }));
    QCOMPARE(e.pCombo->currentText(), QStringLiteral("Антифриз"));
    QCOMPARE(e.pTable->rowCount(), 0);

    SEditor reopened(e.dialog.GetData());
    QCOMPARE(ComboTexts(reopened.pCombo), QStringList({ QStringLiteral("Антифриз"), QStringLiteral("Вода"),
                                                        QStringLiteral("Пропиленгликоль 30%") }));
}

void TestCoolantRedactor::renameKeepsEntries()
{
    SEditor e(SampleCoolants());
    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("Вода питьевая"));
    e.dialog.findChild<QPushButton*>(QStringLiteral("m_pMod1"))->click();
    QCOMPARE(answerer.Seen()[0].sTitle, QStringLiteral("Изменение теплоносителя"));
    QCOMPARE(answerer.Seen()[0].sValue, QStringLiteral("Вода"));
    QCOMPARE(e.pCombo->itemText(0), QStringLiteral("Вода питьевая"));
    QVERIFY(e.dialog.GetData().find(CCoolant(QStringLiteral("Вода"))) == e.dialog.GetData().end());
    QCOMPARE(Temperatures(e.Coolant(QStringLiteral("Вода питьевая"))), QList<int>({ 10, 20, 50 }));
}

void TestCoolantRedactor::showContentSavesAcceptedEdit()
{
    CTestDatabase file;
    CCoolantDatabase db;
    for (const CCoolant& coolant : SampleCoolants())
        db.InsertCoolant(coolant);
    QVERIFY(db.SaveDataToDataBase());

    CDialogAnswerer answerer;
    QString sTitle;
    answerer.Modal("OstrelCoolantDatabase::CCoolantRedactorDialog", [&sTitle](QWidget* pEditor) {
        sTitle = pEditor->windowTitle();
        TypeIntoCell(pEditor->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget")), 0, 3,
                     QStringLiteral("1.3"));
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
    });
    db.ShowContent();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(sTitle, QStringLiteral("Диалоговое окно редактирования базы \"Теплоносители\""));

    CCoolantDatabase loaded;
    loaded.LoadData();
    QCOMPARE(loaded.GetCoolants().size(), size_t(2));
    QCOMPARE(loaded.FindCoolant(QStringLiteral("Вода"))->FindCoolantParams(10)->GetViscosity(), 1.3);
    QCOMPARE(loaded.FindCoolant(QStringLiteral("Вода"))->FindCoolantParams(50)->GetViscosity(), 0.553);
}

QTEST_MAIN(TestCoolantRedactor)
#include "tst_coolantredactor.moc"
