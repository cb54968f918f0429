// The opening editor and its input dialog driven as a user drives them.

#include "DialogAnswerer.h"
#include "GroupedChecks.h"
#include "Embrasures/EmbrasureDatabase.h"
#include "Embrasures/EmbrasureInputDialog.h"
#include "Embrasures/EmbrasureRedactorDialog.h"
#include "TestDatabase.h"
#include "TestTexts.h"
#include "WidgetDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace OstrelEmbrasureDatabase;
using namespace WidgetDriver;

namespace
{
const QString kCaption = QStringLiteral("Редактор базы данных");
const QString kTaken = QStringLiteral("Проем с таким названием уже существует!");
const char* const kInputClass = "OstrelEmbrasureDatabase::CEmbrasureInputDialog";
const QString kColonRefused =
    QStringLiteral("Двоеточие в типе, материале или стекле недопустимо: им разделяются части названия проема.");

QStringList Fields(const CEmbrasure& embrasure)
{
    return { embrasure.GetName(), embrasure.GetDAir1(), embrasure.GetDAir2(), embrasure.GetDAir3(),
             embrasure.GetKHeight(), embrasure.GetHeatTransfer() };
}

CEmbrasureGroup Group(const QString& sName, const TEmbrasures& embrasures)
{
    CEmbrasureGroup group(sName);
    group.SetEmbrasures(embrasures);
    return group;
}

TEmbrasureGroups Sample()
{
    return { Group(QStringLiteral("Окна"),
                   { CEmbrasure(QStringLiteral("Окно: ПВХ: двойное"), QStringLiteral("6"), QStringLiteral("8"),
                                QStringLiteral("10"), QStringLiteral("1,1"), QStringLiteral("2.7")),
                     CEmbrasure(QStringLiteral("Окно: дерево: "), QStringLiteral("5")) }),
             Group(QStringLiteral("Двери"), {}) };
}

// What the input dialog showed when it opened.
struct SInputSeen
{
    QString sTitle;
    QStringList lstFields;
};

QLineEdit* Edit(QWidget* pDialog, const char* pszName)
{
    return pDialog->findChild<QLineEdit*>(QLatin1String(pszName));
}

// Fills the opening input dialog by typing and clicks OK (or Cancel);
// pSeen gets what it showed first.
CDialogAnswerer& Opening(CDialogAnswerer& answerer, const QStringList& lstTyped, SInputSeen* pSeen,
                         bool bCancel = false)
{
    return answerer.Modal(kInputClass, [=](QWidget* pDialog) {
        const char* const names[] = { "m_pLineEditType", "m_pLineEditMaterial", "m_pLineEditGlass" };
        if (pSeen) {
            pSeen->sTitle = pDialog->windowTitle();
            pSeen->lstFields.clear();
            for (const char* pszName : names)
                pSeen->lstFields.append(Edit(pDialog, pszName)->text());
        }
        for (int i = 0; i < lstTyped.size(); ++i) {
            QLineEdit* pEdit = Edit(pDialog, names[i]);
            pEdit->selectAll();
            pEdit->del();
            TypeText(pEdit, lstTyped[i]);
        }
        pDialog->findChild<QPushButton*>(QLatin1String(bCancel ? "m_pCancelBtn" : "m_pOKBtn"))->click();
    });
}

struct SEditor : STwoLevelEditor<CEmbrasureRedactorDialog>
{
    explicit SEditor(const TEmbrasureGroups& groups) : STwoLevelEditor(groups) {}
    void Click(const char* pszButton) { dialog.findChild<QPushButton*>(QLatin1String(pszButton))->click(); }
    QStringList Openings() const { return RecordNames(dialog.GetData()[0].GetEmbrasures()); }
};

} // namespace

class TestEmbrasureRedactor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form();
    void inputDialogForm();
    void showsPickedOpening();
    void groupLevelTexts_data();
    void groupLevelTexts();
    void addOpening_data();
    void addOpening();
    void colonRefused_data();
    void colonRefused();
    void renameOpening_data();
    void renameOpening();
    void renameOfNameNotInThreePiecesDoesNothing();
    void deleteOpening();
    void eachColumnStoresItsField_data();
    void eachColumnStoresItsField();
    void showContentSavesAddedOpening();
};

void TestEmbrasureRedactor::form()
{
    SEditor e(Sample());
    QCOMPARE(e.dialog.objectName(), QStringLiteral("CEmbrasureRedactorDialog"));
    QCOMPARE(e.dialog.windowTitle(), QStringLiteral("Диалоговое окно редактирования базы %1"));
    QCOMPARE(e.dialog.size(), QSize(1026, 407));
    QCOMPARE(e.dialog.font().pointSize(), 8);
    QCOMPARE(e.dialog.findChild<QLabel*>(QStringLiteral("m_pLabelCombo1"))->text(), QStringLiteral("Тип проема"));
    QCOMPARE(e.dialog.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Подтип"));
    const QStringList lstHeaders = HeaderTexts(e.pTable);
    QCOMPARE(lstHeaders, QStringList({ QStringLiteral("D1, кг/(м²·ч)"), QStringLiteral("D2, кг/(м²·ч)"),
                                       QStringLiteral("D3, кг/(м²·ч)"), QStringLiteral("K высоты"),
                                       QStringLiteral("K теплопередачи, Вт/(м²·K)") }));
    QCOMPARE(lstHeaders[3].front(), QChar(0x4B));    // Latin K
    QCOMPARE(lstHeaders[4].front(), QChar(0x4B));
    QCOMPARE(lstHeaders[4].at(lstHeaders[4].size() - 2), QChar(0x4B));    // the kelvin, Latin K
    QVERIFY(e.dialog.findChild<QLayout*>(QStringLiteral("horizontalLayout_2")));

    const QStringList lstLabels = {
        QStringLiteral("К высоты \u2013  коэффициент к высоте здания для  определения добавочных теплопотерь"),
        QStringLiteral("D1 \u2013 воздухопроницаемость (1/Rв) для жилых и общественных зданий"),
        QStringLiteral("D2 \u2013 воздухопроницаемость (1/Rв) для производственных и сезонных  зданий"),
        QStringLiteral("D3 \u2013 воздухопроницаемость (1/Rв) для производственных зданий с теплоизбытками") };
    int nPreviousBottom = e.pTable->geometry().bottom();
    for (int i = 0; i < lstLabels.size(); ++i) {
        QLabel* pLabel = e.dialog.findChild<QLabel*>(QStringLiteral("label_%1").arg(i + 2));
        QVERIFY(pLabel);
        QCOMPARE(pLabel->text(), lstLabels[i]);
        QCOMPARE(pLabel->font().pointSize(), 10);
        // Under the table, in order, each shown whole.
        QVERIFY(pLabel->geometry().top() > nPreviousBottom);
        nPreviousBottom = pLabel->geometry().bottom();
        QVERIFY(pLabel->width() >= pLabel->sizeHint().width());
        QVERIFY(pLabel->height() >= pLabel->sizeHint().height());
    }
    for (QPushButton* pButton : e.dialog.findChildren<QPushButton*>()) {
        QVERIFY2(!pButton->isDefault() && !pButton->autoDefault(), qPrintable(pButton->objectName()));
        QVERIFY2(!pButton->icon().isNull(), qPrintable(pButton->objectName()));
    }
    Grab(&e.dialog, QStringLiteral("embrasure-editor"));
}

void TestEmbrasureRedactor::inputDialogForm()
{
    CEmbrasureInputDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("CEmbrasureInputDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(dialog.size(), QSize(536, 155));
    const QList<QPair<const char*, QString>> labels = { { "label", QStringLiteral("Тип:") },
                                                        { "label_2", QStringLiteral("Материал:") },
                                                        { "label_3", QStringLiteral("Стекло:") } };
    for (const auto& label : labels)
        QCOMPARE(dialog.findChild<QLabel*>(QLatin1String(label.first))->text(), label.second);
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->text(), QStringLiteral("Принять"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->text(), QStringLiteral("Отменить"));
    for (QPushButton* pButton : dialog.findChildren<QPushButton*>()) {
        QVERIFY(!pButton->icon().isNull());
        QVERIFY(!pButton->autoDefault() && !pButton->isDefault());
    }

    // Filled without the blanks around the parts; the name built the same way.
    dialog.SetTexts(QStringLiteral("  Окно "), QStringLiteral("\tПВХ"), QStringLiteral("двойное  "));
    QCOMPARE(Edit(&dialog, "m_pLineEditType")->text(), QStringLiteral("Окно"));
    QCOMPARE(Edit(&dialog, "m_pLineEditMaterial")->text(), QStringLiteral("ПВХ"));
    QCOMPARE(Edit(&dialog, "m_pLineEditGlass")->text(), QStringLiteral("двойное"));
    QCOMPARE(dialog.EmbrasureName(), QStringLiteral("Окно: ПВХ: двойное"));
    Edit(&dialog, "m_pLineEditType")->setText(QStringLiteral("   "));
    QCOMPARE(dialog.EmbrasureName(), QString());
    dialog.show();
    Grab(&dialog, QStringLiteral("embrasure-input-dialog"));
}

void TestEmbrasureRedactor::showsPickedOpening()
{
    SEditor e(Sample());
    QCOMPARE(ComboTexts(e.pCombo1), QStringList({ QStringLiteral("Окна"), QStringLiteral("Двери") }));
    QCOMPARE(ComboTexts(e.pCombo2), RecordNames(Sample()[0].GetEmbrasures()));
    QCOMPARE(TableTexts(e.pTable), QList<QStringList>({ Fields(Sample()[0].GetEmbrasures()[0]).mid(1) }));
    e.pCombo2->setCurrentIndex(1);
    QCOMPARE(TableTexts(e.pTable), QList<QStringList>({ { QStringLiteral("5"), QString(), QString(), QString(), QString() } }));

    // A group without openings: empty, without a message.
    CDialogAnswerer answerer;
    e.pCombo1->setCurrentIndex(1);
    QCOMPARE(e.pCombo2->count(), 0);
    QCOMPARE(e.pTable->rowCount(), 0);
    QTest::qWait(20);
    QCOMPARE(answerer.Seen().size(), 0);
}

// Level 1 asks for names with the toolkit's input and has its own texts.
void TestEmbrasureRedactor::groupLevelTexts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("add, name taken") << QStringLiteral("m_pAdd1") << QStringLiteral("Двери")
        << QStringLiteral("Добавление нового типа проемов") << QStringLiteral("Группа проемов с таким названием уже существует!");
    QTest::newRow("rename, name taken") << QStringLiteral("m_pMod1") << QStringLiteral("Двери")
        << QStringLiteral("Изменение типа группы проемов") << QStringLiteral("Группа проемов с таким названием уже существует!");
    QTest::newRow("rename unchanged") << QStringLiteral("m_pMod1") << QStringLiteral("Окна")
        << QStringLiteral("Изменение типа группы проемов") << QString();
    QTest::newRow("delete, not found") << QStringLiteral("m_pDel1") << QString()
        << QStringLiteral("Подтверждаете удаление группы проемов «Пропавшая» вместе с её проемами?") << QStringLiteral("Не удалось найти группу проемов Пропавшая!");
    QTest::newRow("delete opening, not found") << QStringLiteral("m_pDel2") << QString()
        << QStringLiteral("Подтверждаете удаление проема «Пропавший»?") << QStringLiteral("Не удалось найти проем Пропавший!");
}

void TestEmbrasureRedactor::groupLevelTexts()
{
    QFETCH(QString, button);
    QFETCH(QString, input);
    QFETCH(QString, title);
    QFETCH(QString, message);
    SEditor e(Sample());
    CDialogAnswerer answerer;
    if (button.startsWith(QLatin1String("m_pDel"))) {
        QComboBox* pCombo = button.endsWith(QLatin1Char('1')) ? e.pCombo1 : e.pCombo2;
        const QSignalBlocker blocker(pCombo);
        pCombo->setItemText(pCombo->currentIndex(),
                            pCombo == e.pCombo1 ? QStringLiteral("Пропавшая") : QStringLiteral("Пропавший"));
        answerer.Message(QMessageBox::Yes);
    } else {
        answerer.Input(input);
    }
    if (!message.isEmpty())
        answerer.Message(QMessageBox::Ok);
    e.dialog.findChild<QPushButton*>(button)->click();
    QTest::qWait(20);
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().size(), message.isEmpty() ? 1 : 2);
    QCOMPARE(answerer.Seen()[0].sClass == QLatin1String("QMessageBox") ? answerer.Seen()[0].sText
                                                                        : answerer.Seen()[0].sTitle, title);
    if (!message.isEmpty())
        CheckEditorInfo(answerer.Seen()[1], message);
    QCOMPARE(e.dialog.GetData().size(), size_t(2));
    QCOMPARE(e.Openings(), RecordNames(Sample()[0].GetEmbrasures()));
}

// Level 2 asks through the input dialog: the name is built from the parts.
void TestEmbrasureRedactor::addOpening_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("added");     // empty: nothing added
    QTest::addColumn<QString>("message");
    QTest::newRow("three parts") << QStringList({ QStringLiteral("Окно"), QStringLiteral("Алюминий"), QStringLiteral("тройное") })
        << false << QStringLiteral("Окно: Алюминий: тройное") << QString();
    QTest::newRow("blanks around parts")
        << QStringList({ QStringLiteral("  Окно "), QStringLiteral(" Алюминий  "), QStringLiteral("   ") })
        << false << QStringLiteral("Окно: Алюминий: ") << QString();
    QTest::newRow("type alone") << QStringList({ QStringLiteral("Люк") }) << false << QStringLiteral("Люк: : ") << QString();
    QTest::newRow("empty type") << QStringList({ QStringLiteral("  "), QStringLiteral("ПВХ"), QStringLiteral("двойное") })
        << false << QString() << QString();
    QTest::newRow("cancelled") << QStringList({ QStringLiteral("Окно"), QStringLiteral("x"), QStringLiteral("y") })
        << true << QString() << QString();
    QTest::newRow("name taken") << QStringList({ QStringLiteral("Окно "), QStringLiteral("ПВХ"), QStringLiteral(" двойное") })
        << false << QString() << kTaken;
}

void TestEmbrasureRedactor::addOpening()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, cancel);
    QFETCH(QString, added);
    QFETCH(QString, message);
    SEditor e(Sample());
    e.pCombo2->setCurrentIndex(1);
    CDialogAnswerer answerer;
    SInputSeen seen;
    Opening(answerer, typed, &seen, cancel);
    if (!message.isEmpty())
        answerer.Message(QMessageBox::Ok);
    e.Click("m_pAdd2");
    QTest::qWait(20);

    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(seen.sTitle, QStringLiteral("Добавление нового типа проема"));
    QCOMPARE(seen.lstFields, Repeated(3, QString()));
    QCOMPARE(answerer.Seen().size(), message.isEmpty() ? 1 : 2);
    if (!message.isEmpty())
        CheckEditorInfo(answerer.Seen()[1], message);
    const QStringList lstBefore = RecordNames(Sample()[0].GetEmbrasures());
    if (added.isEmpty()) {
        QCOMPARE(e.Openings(), lstBefore);
        QCOMPARE(e.pCombo2->currentIndex(), 1);
    } else {
        QCOMPARE(e.Openings(), lstBefore + QStringList({ added }));
        QCOMPARE(ComboTexts(e.pCombo2), e.Openings());
        QCOMPARE(e.pCombo2->currentIndex(), 2);
        QCOMPARE(TableTexts(e.pTable), QList<QStringList>({ Repeated(5, QString()) }));
        QCOMPARE(Fields(e.dialog.GetData()[0].GetEmbrasures()[2]), QStringList({ added }) + Repeated(5, QString()));
    }

    // The dialog is re-used; it opens empty again.
    SInputSeen again;
    Opening(answerer, {}, &again, true);
    e.Click("m_pAdd2");
    QCOMPARE(again.lstFields, Repeated(3, QString()));
}

// A colon in any part is refused with a message; the dialog stays open
// until the part is corrected.
void TestEmbrasureRedactor::colonRefused_data()
{
    QTest::addColumn<int>("field");
    QTest::newRow("type") << 0;
    QTest::newRow("material") << 1;
    QTest::newRow("glazing") << 2;
}

void TestEmbrasureRedactor::colonRefused()
{
    QFETCH(int, field);
    SEditor e(Sample());
    CDialogAnswerer answerer;
    QStringList lstTyped = { QStringLiteral("Окно"), QStringLiteral("ПВХ"), QStringLiteral("двойное") };
    QStringList lstWithColon = lstTyped;
    lstWithColon[field] = QStringLiteral("6:1");
    bool bStillOpen = false;
    answerer.Modal(kInputClass, [&](QWidget* pDialog) {
        CDialogAnswerer inner;
        inner.Message(QMessageBox::Ok);
        const char* const names[] = { "m_pLineEditType", "m_pLineEditMaterial", "m_pLineEditGlass" };
        for (int i = 0; i < 3; ++i)
            Edit(pDialog, names[i])->setText(lstWithColon[i]);
        pDialog->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
        QCOMPARE(inner.Pending(), 0);
        CheckEditorInfo(inner.Seen()[0], kColonRefused);
        bStillOpen = pDialog->isVisible();
        Edit(pDialog, names[field])->setText(QStringLiteral("6-1"));
        pDialog->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
    });
    e.Click("m_pAdd2");
    QCOMPARE(answerer.Pending(), 0);
    QVERIFY(bStillOpen);
    lstTyped[field] = QStringLiteral("6-1");
    QCOMPARE(e.Openings().last(), EmbrasureName(lstTyped[0], lstTyped[1], lstTyped[2]));
    QCOMPARE(e.Openings().size(), 3);
}

void TestEmbrasureRedactor::renameOpening_data()
{
    QTest::addColumn<QStringList>("typed");   // empty: accepted as shown
    QTest::addColumn<QString>("renamed");     // empty: unchanged
    QTest::addColumn<QString>("message");
    QTest::newRow("new glazing") << QStringList({ QStringLiteral("Окно"), QStringLiteral("ПВХ"), QStringLiteral(" одинарное ") })
        << QStringLiteral("Окно: ПВХ: одинарное") << QString();
    QTest::newRow("unchanged") << QStringList() << QString() << kTaken;
    QTest::newRow("another's name") << QStringList({ QStringLiteral("Окно"), QStringLiteral("дерево"), QString() })
        << QString() << kTaken;
    QTest::newRow("empty type") << QStringList({ QString() }) << QString() << QString();
}

void TestEmbrasureRedactor::renameOpening()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, renamed);
    QFETCH(QString, message);
    SEditor e(Sample());
    CDialogAnswerer answerer;
    SInputSeen seen;
    Opening(answerer, typed, &seen);
    if (!message.isEmpty())
        answerer.Message(QMessageBox::Ok);
    e.Click("m_pMod2");
    QTest::qWait(20);
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(seen.sTitle, QStringLiteral("Изменение проема"));
    QCOMPARE(seen.lstFields, QStringList({ QStringLiteral("Окно"), QStringLiteral("ПВХ"), QStringLiteral("двойное") }));
    if (!message.isEmpty())
        CheckEditorInfo(answerer.Seen()[1], message);
    QStringList lstNames = RecordNames(Sample()[0].GetEmbrasures());
    if (!renamed.isEmpty())
        lstNames[0] = renamed;
    QCOMPARE(e.Openings(), lstNames);
    QCOMPARE(ComboTexts(e.pCombo2), lstNames);
    QCOMPARE(e.pCombo2->currentIndex(), 0);
    // The values stay with the opening.
    QCOMPARE(Fields(e.dialog.GetData()[0].GetEmbrasures()[0]).mid(1), Fields(Sample()[0].GetEmbrasures()[0]).mid(1));
    QCOMPARE(TableTexts(e.pTable), QList<QStringList>({ Fields(Sample()[0].GetEmbrasures()[0]).mid(1) }));
}

void TestEmbrasureRedactor::renameOfNameNotInThreePiecesDoesNothing()
{
    SEditor e({ Group(QStringLiteral("Окна"), { CEmbrasure(QStringLiteral("a:b: m: g")) }) });
    CDialogAnswerer answerer;
    Opening(answerer, { QStringLiteral("x") }, nullptr);
    e.Click("m_pMod2");
    QTest::qWait(50);
    QCOMPARE(answerer.Pending(), 1);
    QCOMPARE(e.Openings(), QStringList({ QStringLiteral("a:b: m: g") }));
}

void TestEmbrasureRedactor::deleteOpening()
{
    SEditor e(Sample());
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Yes);
    const QString sPicked = e.pCombo2->currentText();
    e.Click("m_pDel2");
    QCOMPARE(answerer.Seen()[0].sText, QStringLiteral("Подтверждаете удаление проема «%1»?").arg(sPicked));
    QCOMPARE(answerer.Seen()[0].defaultButton, QMessageBox::No);
    QCOMPARE(answerer.Seen()[0].sTitle, kCaption);
    QCOMPARE(e.Openings(), QStringList({ QStringLiteral("Окно: дерево: ") }));
    QCOMPARE(TableTexts(e.pTable), QList<QStringList>({ { QStringLiteral("5"), QString(), QString(), QString(), QString() } }));
    answerer.Message(QMessageBox::Yes);
    e.Click("m_pDel2");
    QCOMPARE(e.pCombo2->count(), 0);
    QCOMPARE(e.pTable->rowCount(), 0);
}

void TestEmbrasureRedactor::eachColumnStoresItsField_data()
{
    QTest::addColumn<int>("column");
    for (int i = 0; i < 5; ++i)
        QTest::newRow(qPrintable(QString::number(i))) << i;
}

void TestEmbrasureRedactor::eachColumnStoresItsField()
{
    QFETCH(int, column);
    SEditor e(Sample());
    TypeIntoCell(e.pTable, 0, column, QStringLiteral(" 0,5 "));
    QStringList lstExpected = Fields(Sample()[0].GetEmbrasures()[0]);
    // Kept as the suite writes numbers.
    lstExpected[column + 1] = QStringLiteral("0.5");
    QCOMPARE(e.pTable->item(0, column)->text(), QStringLiteral("0.5"));
    QCOMPARE(Fields(e.dialog.GetData()[0].GetEmbrasures()[0]), lstExpected);
}

void TestEmbrasureRedactor::showContentSavesAddedOpening()
{
    CTestDatabase file;
    CEmbrasureDatabase db;
    for (const CEmbrasureGroup& group : Sample())
        db.InsertEmbrasureGroup(group);
    QString sTitle;
    CDialogAnswerer answerer;
    answerer.Modal("OstrelEmbrasureDatabase::CEmbrasureRedactorDialog", [&](QWidget* pEditor) {
        sTitle = pEditor->windowTitle();
        pEditor->findChild<QComboBox*>(QStringLiteral("m_pComboBox1"))->setCurrentIndex(1);
        CDialogAnswerer inner;
        Opening(inner, { QStringLiteral(" Дверь "), QStringLiteral("дуб"), QString() }, nullptr);
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pAdd2"))->click();
        TypeIntoCell(pEditor->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget")), 0, 4, QStringLiteral("2,3"));
        Grab(pEditor, QStringLiteral("embrasure-editor-added"));
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
    });
    db.ShowContent();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(sTitle, QStringLiteral("Диалоговое окно редактирования базы \"Проемы\""));

    CEmbrasureDatabase loaded;
    loaded.LoadData();
    QCOMPARE(loaded.GetEmbrasuresGroups().size(), size_t(2));
    QCOMPARE(Fields(loaded.GetEmbrasuresGroups()[1].GetEmbrasures().at(0)),
             QStringList({ QStringLiteral("Дверь: дуб: "), QString(), QString(), QString(), QString(), QStringLiteral("2.3") }));
    QCOMPARE(file.TextRows(QStringLiteral("EMBRASURES"), { QStringLiteral("Typ"), QStringLiteral("Material_perepleta"),
                                                          QStringLiteral("Steklo") }).last(),
             QStringList({ QStringLiteral("Дверь"), QStringLiteral(" дуб"), QStringLiteral(" ") }));
}

QTEST_MAIN(TestEmbrasureRedactor)
#include "tst_embrasureredactor.moc"
