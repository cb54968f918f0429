#include "Coolants/CoolantDatabase.h"
#include "Coolants/CoolantRedactorDialog.h"
#include "DialogAnswerer.h"
#include "TestDatabase.h"
#include "WidgetDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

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
    void addRow();
    void editedTemperatureClash();
    void editKeepsTwoDecimals();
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
             QStringList({ QStringLiteral("Температура, \u00BA\u0421"), QStringLiteral("Теплоёмкость, Дж/кг  К"),
                           QStringLiteral("Плотность, кг/м3"), QStringLiteral("Вязкость, м2/с  * 10^6 (кинематическая)") }));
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
        { QStringLiteral("10"), QStringLiteral("4191.00"), QStringLiteral("999.70"), QStringLiteral("1.31") },
        { QStringLiteral("20"), QStringLiteral("4182.00"), QStringLiteral("998.20"), QStringLiteral("1.00") },
        { QStringLiteral("50"), QStringLiteral("4181.00"), QStringLiteral("988.00"), QStringLiteral("0.55") } }));
    e.pCombo->setCurrentIndex(1);
    QCOMPARE(e.Table(), QList<QStringList>({
        { QStringLiteral("-10"), QStringLiteral("3500.00"), QStringLiteral("1060.00"), QStringLiteral("9.50") } }));
}

void TestCoolantRedactor::addRow()
{
    SEditor e(SampleCoolants());
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    e.pAddRow->click();
    QCOMPARE(answerer.Seen().size(), 0);
    QCOMPARE(e.Table().first(), QStringList({ QStringLiteral("0"), QStringLiteral("0.00"), QStringLiteral("0.00"),
                                              QStringLiteral("0.00") }));
    QCOMPARE(Temperatures(e.Coolant(QStringLiteral("Вода"))), QList<int>({ 0, 10, 20, 50 }));

    // The first new row still has 0 °C: a second one is refused.
    e.pAddRow->click();
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].sTitle, QStringLiteral("Редактор базы данных"));
    QCOMPARE(answerer.Seen()[0].sText, QStringLiteral("Параметр с температурой 0 уже существует!"));
    QCOMPARE(e.pTable->rowCount(), 4);

    // Typing the real temperature makes room for the next one.
    TypeIntoCell(e.pTable, 0, 0, QStringLiteral("5"));
    e.pAddRow->click();
    QCOMPARE(Temperatures(e.Coolant(QStringLiteral("Вода"))), QList<int>({ 0, 5, 10, 20, 50 }));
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

void TestCoolantRedactor::editKeepsTwoDecimals()
{
    SEditor e(SampleCoolants());
    TypeIntoCell(e.pTable, 0, 1, QStringLiteral("4190.5"));
    const CCoolant& water = e.Coolant(QStringLiteral("Вода"));
    QCOMPARE(water.FindCoolantParams(10)->GetC(), 4190.5);
    QCOMPARE(water.FindCoolantParams(10)->GetViscosity(), 1.31);
    QCOMPARE(water.FindCoolantParams(50)->GetViscosity(), 0.55);

    // A decimal comma is a decimal point, blanks around are ignored.
    TypeIntoCell(e.pTable, 1, 2, QStringLiteral(" 999,5 "));
    QCOMPARE(e.Coolant(QStringLiteral("Вода")).FindCoolantParams(20)->GetRo(), 999.5);

    // Text that is no number reads as 0.
    TypeIntoCell(e.pTable, 1, 2, QStringLiteral("много"));
    QCOMPARE(e.Coolant(QStringLiteral("Вода")).FindCoolantParams(20)->GetRo(), 0.0);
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
    answerer.Input(QStringLiteral("Антифриз"));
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
    QCOMPARE(answerer.Seen()[0].sTitle, QStringLiteral("Изменение телоносителя"));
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
    QCOMPARE(loaded.FindCoolant(QStringLiteral("Вода"))->FindCoolantParams(50)->GetViscosity(), 0.55);
}

QTEST_MAIN(TestCoolantRedactor)
#include "tst_coolantredactor.moc"
