// The consumer norms editor driven as a user drives it.

#include "Consumers/ConsumerDatabase.h"
#include "Consumers/ConsumerRedactorDialog.h"
#include "ConsumerRecords.h"
#include "DialogAnswerer.h"
#include "GroupedChecks.h"
#include "TestDatabase.h"
#include "TestTexts.h"
#include "WidgetDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace OstrelConsumerDatabase;
using namespace WidgetDriver;

namespace
{
const QStringList kHeaders = {
    QStringLiteral("Ед. измерения"), QStringLiteral("Сутки общий, л"), QStringLiteral("Сутки, ГВС, л"),
    QStringLiteral("Макс. сутки общий, л"), QStringLiteral("Макс. сутки ГВ") + QLatin1Char('C') + QStringLiteral(", л"),
    QStringLiteral("Макс. час общий, л"), QStringLiteral("Макс. час ГВ") + QLatin1Char('C') + QStringLiteral(", л"),
    QStringLiteral("Сек. общий приб., л/с"), QStringLiteral("Час общий приб., л/ч"), QStringLiteral("Сек. ХВ приб., л/с"),
    QStringLiteral("Час. ХВ приб., л/ч"), QStringLiteral("Сек. ГВ приб., л/с"), QStringLiteral("Час ГВ приб., л/ч"),
    QStringLiteral("Стоки, л/с") };

TConsumers Sample()
{
    return { CConsumer(QStringLiteral("Жилые дома"), { Sub(QStringLiteral("С ваннами"), Numbered(QStringLiteral("в"))),
                                                       Sub(QStringLiteral("С душами"), Numbered(QStringLiteral("д"))) }),
             CConsumer(QStringLiteral("Без подкатегорий")),
             CConsumer(QStringLiteral("Гостиницы"), { Sub(QStringLiteral("Номера"), Numbered(QStringLiteral("н"))) }) };
}

typedef STwoLevelEditor<CConsumerRedactorDialog> SEditor;

} // namespace

class TestConsumerRedactor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form();
    void showsPickedSubcategory();
    void emptyLevelsShowEmpty();
    void inputTitles_data();
    void inputTitles();
    void refusals_data();
    void refusals();
    void newSubcategoryShowsFourteenEmptyCells();
    void eachColumnStoresItsField_data();
    void eachColumnStoresItsField();
    void editStoresAllFourteenCells();
    void deletingLastSubcategoryEmptiesTable();
    void showContent_data();
    void showContent();
};

void TestConsumerRedactor::form()
{
    SEditor e(Sample());
    QCOMPARE(e.dialog.objectName(), QStringLiteral("CConsumerRedactorDialog"));
    QCOMPARE(e.dialog.windowTitle(), QStringLiteral("Диалоговое окно редактирования базы %1"));
    QCOMPARE(e.dialog.size(), QSize(1034, 407));
    QCOMPARE(e.dialog.font().pointSize(), 8);
    QCOMPARE(e.dialog.findChild<QLabel*>(QStringLiteral("m_pLabelCombo1"))->text(), QStringLiteral("Категория"));
    QCOMPARE(e.dialog.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Подкатегория"));
    QCOMPARE(HeaderTexts(e.pTable), kHeaders);
    QCOMPARE(kHeaders[4].at(14), QChar(0x43));   // the Latin C
    QCOMPARE(kHeaders[2].at(9), QChar(0x421));   // the Cyrillic С
    // Each abbreviated header has its full name, with the same unit, as
    // its tooltip.
    QCOMPARE(e.pTable->horizontalHeaderItem(7)->toolTip(),
             QStringLiteral("Секундный расход воды прибором, общий (холодной и горячей), л/с"));
    for (int i = 0; i < e.pTable->columnCount(); ++i) {
        const QString sHeader = e.pTable->horizontalHeaderItem(i)->text();
        const QString sTip = e.pTable->horizontalHeaderItem(i)->toolTip();
        QVERIFY2(sTip.size() > sHeader.size(), qPrintable(sHeader));
        if (i > 0)
            QVERIFY2(sTip.endsWith(sHeader.mid(sHeader.lastIndexOf(QLatin1Char(',')))), qPrintable(sHeader));
    }
    QCOMPARE(e.pTable->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(e.pTable->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(e.dialog.findChild<QLayout*>(QStringLiteral("horizontalLayout_2")));
    for (QPushButton* pButton : e.dialog.findChildren<QPushButton*>()) {
        QVERIFY2(!pButton->isDefault() && !pButton->autoDefault(), qPrintable(pButton->objectName()));
        QVERIFY2(!pButton->icon().isNull(), qPrintable(pButton->objectName()));
    }
    QCOMPARE(e.dialog.findChildren<QPushButton*>().size(), 8);
    Grab(&e.dialog, QStringLiteral("consumer-editor"));
}

void TestConsumerRedactor::showsPickedSubcategory()
{
    SEditor e(Sample());
    QCOMPARE(ComboTexts(e.pCombo1), RecordNames(Sample()));
    QCOMPARE(ComboTexts(e.pCombo2), QStringList({ QStringLiteral("С ваннами"), QStringLiteral("С душами") }));
    QCOMPARE(TableTexts(e.pTable), QList<QStringList>({ Numbered(QStringLiteral("в")) }));
    e.pCombo2->setCurrentIndex(1);
    QCOMPARE(TableTexts(e.pTable), QList<QStringList>({ Numbered(QStringLiteral("д")) }));
    e.pCombo1->setCurrentIndex(2);
    QCOMPARE(ComboTexts(e.pCombo2), QStringList({ QStringLiteral("Номера") }));
    QCOMPARE(TableTexts(e.pTable), QList<QStringList>({ Numbered(QStringLiteral("н")) }));
}

// An empty database, and a category without subcategories: nothing to show,
// nothing to complain about.
void TestConsumerRedactor::emptyLevelsShowEmpty()
{
    CDialogAnswerer answerer;
    SEditor empty{ TConsumers() };
    QCOMPARE(empty.pCombo1->count(), 0);
    QCOMPARE(empty.pCombo2->count(), 0);
    QCOMPARE(empty.pTable->rowCount(), 0);

    SEditor e(Sample());
    e.pCombo1->setCurrentIndex(1);
    QCOMPARE(e.pCombo2->count(), 0);
    QCOMPARE(e.pTable->rowCount(), 0);
    QTest::qWait(20);
    QCOMPARE(answerer.Seen().size(), 0);
    Grab(&e.dialog, QStringLiteral("consumer-editor-empty-category"));
}

void TestConsumerRedactor::inputTitles_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("defaultText");
    QTest::newRow("add category") << QStringLiteral("m_pAdd1") << QStringLiteral("Добавление нового потребителя") << QString();
    QTest::newRow("rename category") << QStringLiteral("m_pMod1") << QStringLiteral("Изменение потребителя")
                                     << QStringLiteral("Жилые дома");
    QTest::newRow("add subcategory") << QStringLiteral("m_pAdd2") << QStringLiteral("Добавление новой подкатегории")
                                     << QString();
    QTest::newRow("rename subcategory") << QStringLiteral("m_pMod2")
                                        << QStringLiteral("Изменение подкатегории потребителя")
                                        << QStringLiteral("С ваннами");
}

void TestConsumerRedactor::inputTitles()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, defaultText);
    SEditor e(Sample());
    CDialogAnswerer answerer;
    answerer.CancelInput();
    e.Button(button)->click();
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].sTitle, title);
    QCOMPARE(answerer.Seen()[0].sText, QStringLiteral("Введите имя:"));
    QCOMPARE(answerer.Seen()[0].sValue, defaultText);
    QCOMPARE(RecordNames(e.dialog.GetData()), RecordNames(Sample()));
}

// Each level's own texts for a taken name, a deletion and a lost pick.
void TestConsumerRedactor::refusals_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("message");
    QTest::newRow("category name taken") << QStringLiteral("m_pAdd1") << QStringLiteral("Гостиницы") << QString()
                                         << QStringLiteral("Категория с таким именем уже существует!");
    QTest::newRow("category renamed to another's") << QStringLiteral("m_pMod1") << QStringLiteral("Гостиницы")
                                                   << QString() << QStringLiteral("Категория с таким именем уже существует!");
    QTest::newRow("subcategory name taken") << QStringLiteral("m_pAdd2") << QStringLiteral("С душами") << QString()
                                            << QStringLiteral("Подкатегория с таким именем уже существует!");
    QTest::newRow("subcategory renamed to another's") << QStringLiteral("m_pMod2") << QStringLiteral("С душами")
                                                      << QString() << QStringLiteral("Подкатегория с таким именем уже существует!");
    QTest::newRow("category not found") << QStringLiteral("m_pDel1") << QString()
                                        << QStringLiteral("Подтверждаете удаление категории «Пропавшая» вместе с её подкатегориями?")
                                        << QStringLiteral("Не удалось найти категорию Пропавшая!");
    QTest::newRow("subcategory not found") << QStringLiteral("m_pDel2") << QString()
                                           << QStringLiteral("Подтверждаете удаление подкатегории «Пропавшая»?")
                                           << QStringLiteral("Не удалось найти подкатегорию Пропавшая!");
}

void TestConsumerRedactor::refusals()
{
    QFETCH(QString, button);
    QFETCH(QString, input);
    QFETCH(QString, question);
    QFETCH(QString, message);
    SEditor e(Sample());
    CDialogAnswerer answerer;
    if (!question.isEmpty()) {
        // The picked record's name no longer matches any record.
        QComboBox* pCombo = button.endsWith(QLatin1Char('1')) ? e.pCombo1 : e.pCombo2;
        const QSignalBlocker blocker(pCombo);
        pCombo->setItemText(pCombo->currentIndex(), QStringLiteral("Пропавшая"));
        answerer.Message(QMessageBox::Yes);
    } else {
        answerer.Input(input);
    }
    answerer.Message(QMessageBox::Ok);
    e.Button(button)->click();
    QCOMPARE(answerer.Pending(), 0);
    if (!question.isEmpty()) {
        QCOMPARE(answerer.Seen()[0].sText, question);
        QCOMPARE(answerer.Seen()[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(answerer.Seen()[0].defaultButton, QMessageBox::No);
    }
    CheckEditorInfo(answerer.Seen()[1], message);
    QCOMPARE(RecordNames(e.dialog.GetData()), RecordNames(Sample()));
    QCOMPARE(RecordNames(e.dialog.GetData()[0].GetSubCategories()), RecordNames(Sample()[0].GetSubCategories()));
}

void TestConsumerRedactor::newSubcategoryShowsFourteenEmptyCells()
{
    SEditor e(Sample());
    e.pCombo1->setCurrentIndex(1);
    CDialogAnswerer answerer;
    // Blanks around a typed name are not part of it: blanks only are no
    // name, and nothing is added.
    answerer.Input(QStringLiteral("   "));
    e.Button(QStringLiteral("m_pAdd2"))->click();
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(e.pCombo2->count(), 0);
    QVERIFY(e.dialog.GetData()[1].GetSubCategories().empty());
    answerer.Input(QStringLiteral(" Новая  "));
    e.Button(QStringLiteral("m_pAdd2"))->click();
    QCOMPARE(answerer.Seen().size(), 2);
    QCOMPARE(ComboTexts(e.pCombo2), QStringList({ QStringLiteral("Новая") }));
    QCOMPARE(TableTexts(e.pTable), QList<QStringList>({ Repeated(14, QString()) }));
    const CSubCategory& added = e.dialog.GetData()[1].GetSubCategories().at(0);
    QCOMPARE(added.GetName(), QStringLiteral("Новая"));
    QCOMPARE(added.GetSubCategoryID(), 0);
    QCOMPARE(Values(added), Repeated(14, QString()));
    Grab(&e.dialog, QStringLiteral("consumer-editor-new-subcategory"));
}

void TestConsumerRedactor::eachColumnStoresItsField_data()
{
    QTest::addColumn<int>("column");
    for (int i = 0; i < 14; ++i)
        QTest::newRow(qPrintable(kHeaders[i])) << i;
}

void TestConsumerRedactor::eachColumnStoresItsField()
{
    QFETCH(int, column);
    SEditor e(Sample());
    e.pCombo2->setCurrentIndex(1);
    TypeIntoCell(e.pTable, 0, column, QStringLiteral(" 0,5 "));
    QStringList lstExpected = Numbered(QStringLiteral("д"));
    // A number is kept as the suite writes numbers; the unit is text.
    lstExpected[column] = column == 0 ? QStringLiteral(" 0,5 ") : QStringLiteral("0.5");
    QCOMPARE(Values(e.dialog.GetData()[0].GetSubCategories()[1]), lstExpected);
    QCOMPARE(Values(e.dialog.GetData()[0].GetSubCategories()[0]), Numbered(QStringLiteral("в")));
}

// Whichever cell is typed into, the whole row is stored.
void TestConsumerRedactor::editStoresAllFourteenCells()
{
    SEditor e(Sample());
    {
        const QSignalBlocker blocker(e.pTable);
        for (int i = 0; i < 14; ++i)
            e.pTable->item(0, i)->setText(QStringLiteral("т%1").arg(i));
    }
    QCOMPARE(Values(e.dialog.GetData()[0].GetSubCategories()[0]), Numbered(QStringLiteral("в")));
    TypeIntoCell(e.pTable, 0, 13, QStringLiteral("12,5"));
    QStringList lstExpected = Numbered(QStringLiteral("т"));
    lstExpected[13] = QStringLiteral("12.5");
    QCOMPARE(Values(e.dialog.GetData()[0].GetSubCategories()[0]), lstExpected);
}

void TestConsumerRedactor::deletingLastSubcategoryEmptiesTable()
{
    SEditor e(Sample());
    e.pCombo1->setCurrentIndex(2);
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Yes);
    e.Button(QStringLiteral("m_pDel2"))->click();
    QCOMPARE(answerer.Seen()[0].sText, QStringLiteral("Подтверждаете удаление подкатегории «%1»?")
                                           .arg(Sample()[2].GetSubCategories().at(0).GetName()));
    // Nothing is left to delete or rename on the second level.
    QVERIFY(!e.Button(QStringLiteral("m_pDel2"))->isEnabled());
    QVERIFY(!e.Button(QStringLiteral("m_pMod2"))->isEnabled());
    QVERIFY(e.Button(QStringLiteral("m_pAdd2"))->isEnabled());
    QCOMPARE(e.pCombo2->count(), 0);
    QCOMPARE(e.pTable->rowCount(), 0);
    QVERIFY(e.dialog.GetData()[2].GetSubCategories().empty());
    QCOMPARE(ComboTexts(e.pCombo1), RecordNames(Sample()));
}

// OK writes the whole copy, Cancel nothing; a failed write is reported.
void TestConsumerRedactor::showContent_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("OK") << true << false;
    QTest::newRow("Cancel") << false << false;
    QTest::newRow("OK, file read-only") << true << true;
}

void TestConsumerRedactor::showContent()
{
    QFETCH(bool, ok);
    QFETCH(bool, readOnly);
    CTestDatabase file;
    CConsumerDatabase db;
    for (const CConsumer& consumer : Sample())
        db.InsertConsumer(consumer);
    QVERIFY(db.SaveDataToDataBase());
    const QList<QVariantList> before = file.Rows(QStringLiteral("CONSUMERS"), { QStringLiteral("Category"),
                                                                             QStringLiteral("SubCategory") });
    if (readOnly) {
        QSqlDatabase connection = file.Db();
        connection.close();
        connection.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(connection.open());
    }

    CDialogAnswerer answerer;
    QString sTitle;
    QString sQuestion;
    answerer.Modal("OstrelConsumerDatabase::CConsumerRedactorDialog", [&](QWidget* pEditor) {
        sTitle = pEditor->windowTitle();
        CDialogAnswerer inner;
        inner.Input(QStringLiteral("Бани"));
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pAdd1"))->click();
        // The changed work is thrown away only after a Yes.
        if (!ok)
            inner.Message(QMessageBox::Yes);
        pEditor->findChild<QPushButton*>(QLatin1String(ok ? "m_pOKBtn" : "m_pCancelBtn"))->click();
        sQuestion = inner.Seen().value(1).sText;
    });
    if (readOnly)
        answerer.Message(QMessageBox::Ok);
    db.ShowContent();

    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(sTitle, QStringLiteral("Диалоговое окно редактирования базы \"Потребители\""));
    QCOMPARE(sQuestion, ok ? QString() : QStringLiteral("Отменить все изменения?"));
    QCOMPARE(RecordNames(db.GetConsumers()), ok ? RecordNames(Sample()) << QStringLiteral("Бани") : RecordNames(Sample()));
    const QList<QVariantList> after = file.Rows(QStringLiteral("CONSUMERS"), { QStringLiteral("Category"),
                                                                            QStringLiteral("SubCategory") });
    if (ok && !readOnly) {
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(after.last()[0].toString(), QStringLiteral("Бани"));
        QVERIFY(after.last()[1].isNull());
    } else {
        QCOMPARE(after, before);
    }
    if (readOnly) {
        QCOMPARE(answerer.Seen().last().icon, QMessageBox::Critical);
        QVERIFY(answerer.Seen().last().sText.startsWith(QStringLiteral("Не удалось записать изменения")));
    }
}

QTEST_MAIN(TestConsumerRedactor)
#include "tst_consumerredactor.moc"
