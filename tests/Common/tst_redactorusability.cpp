// What every database editor does alike for the user, driven through each
// editor: Enter stays in the table, changed work is not thrown away without
// a question, input dialogs and column headers show their texts in full.

#include "Common/RedactorDialog.h"
#include "Coolants/CoolantRedactorDialog.h"
#include "DevicesDIN/DINRedactorDialog.h"
#include "Pipes/PipeRedactorDialog.h"
#include "DialogAnswerer.h"
#include "WidgetDriver.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace WidgetDriver;

namespace
{
// An editor opened on sample records (or on none), and a full-value dump
// of its working copy to tell whether it changed.
struct SEditor
{
    std::unique_ptr<QDialog> pDialog;
    std::function<QString()> dump;
};

QString Dump(const OstrelPipeDatabase::TPipes& pipes)
{
    QString sText;
    for (const OstrelPipeDatabase::CPipe& pipe : pipes)
        sText += QStringList({ pipe.GetName(), pipe.GetDOutside(), pipe.GetDInside(), pipe.GetRoughness(),
                               pipe.GetLamda() }).join(QLatin1Char('|')) + QLatin1Char('\n');
    return sText;
}

QString Dump(const OstrelDeviceDINDatabase::TDeviceDINs& devices)
{
    QString sText;
    for (const OstrelDeviceDINDatabase::CDeviceDIN& device : devices)
        sText += QStringList({ device.GetName(), device.GetPressure(), device.GetExpenditureCold(),
                               device.GetExpenditureHot() }).join(QLatin1Char('|')) + QLatin1Char('\n');
    return sText;
}

QString Dump(const OstrelCoolantDatabase::TCoolants& coolants)
{
    QString sText;
    for (const OstrelCoolantDatabase::CCoolant& coolant : coolants) {
        sText += coolant.GetName() + QLatin1Char('\n');
        for (const OstrelCoolantDatabase::CCoolantParams& params : coolant.GetCoolantParams())
            sText += QStringLiteral("%1|%2|%3|%4\n").arg(params.GetTemp())
                         .arg(params.GetC(), 0, 'g', 17).arg(params.GetRo(), 0, 'g', 17)
                         .arg(params.GetViscosity(), 0, 'g', 17);
    }
    return sText;
}

SEditor Open(const QString& sKind, bool bEmpty)
{
    SEditor editor;
    if (sKind == QLatin1String("pipes")) {
        using namespace OstrelPipeDatabase;
        CPipeRedactorDialog* pEditor = new CPipeRedactorDialog;
        TPipes pipes;
        if (!bEmpty)
            pipes = { CPipe(QStringLiteral("Сталь 15"), QStringLiteral("21.3"), QStringLiteral("15.7"),
                            QStringLiteral("0.2"), QStringLiteral("58")),
                      CPipe(QStringLiteral("PE-X 20"), QStringLiteral("20"), QStringLiteral("16"),
                            QStringLiteral("0.007"), QStringLiteral("0.35")) };
        pEditor->SetData(pipes);
        editor.dump = [pEditor] { return Dump(pEditor->GetData()); };
        editor.pDialog.reset(pEditor);
    } else if (sKind == QLatin1String("DIN devices")) {
        using namespace OstrelDeviceDINDatabase;
        CDINRedactorDialog* pEditor = new CDINRedactorDialog;
        TDeviceDINs devices;
        if (!bEmpty)
            devices = { CDeviceDIN(QStringLiteral("Умывальник"), QStringLiteral("0.07"), QStringLiteral("0.07"),
                                   QStringLiteral("1")),
                        CDeviceDIN(QStringLiteral("Ванна"), QStringLiteral("0.15"), QStringLiteral("0.15"),
                                   QStringLiteral("1")) };
        pEditor->SetData(devices);
        editor.dump = [pEditor] { return Dump(pEditor->GetData()); };
        editor.pDialog.reset(pEditor);
    } else {
        using namespace OstrelCoolantDatabase;
        CCoolantRedactorDialog* pEditor = new CCoolantRedactorDialog;
        TCoolants coolants;
        if (!bEmpty) {
            TCoolantParams water;
            water.insert(CCoolantParams(20, 4182.0, 998.2, 1.004));
            water.insert(CCoolantParams(80, 4196.0, 971.8, 0.365));
            coolants.insert(CCoolant(QStringLiteral("Вода"), water));
            coolants.insert(CCoolant(QStringLiteral("Этиленгликоль 40%")));
        }
        pEditor->SetData(coolants);
        editor.dump = [pEditor] { return Dump(pEditor->GetData()); };
        editor.pDialog.reset(pEditor);
    }
    editor.pDialog->show();
    QApplication::setActiveWindow(editor.pDialog.get());
    return editor;
}

QTableWidget* Table(const SEditor& editor)
{
    return editor.pDialog->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
}

void AddKinds()
{
    QTest::addColumn<QString>("kind");
    for (const char* pszKind : { "pipes", "DIN devices", "coolants" })
        QTest::newRow(pszKind) << QString::fromLatin1(pszKind);
}
} // namespace

class TestRedactorUsability : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noDefaultButtons_data() { AddKinds(); }
    void noDefaultButtons();
    void enterStaysInTable_data() { AddKinds(); }
    void enterStaysInTable();
    void discardQuestion_data();
    void discardQuestion();
    void inputDialogShowsItsTexts_data();
    void inputDialogShowsItsTexts();
    void typedNumberShownAsStored_data();
    void typedNumberShownAsStored();
    void pickButtonsFollowThePick_data() { AddKinds(); }
    void pickButtonsFollowThePick();
    void headersReadable_data();
    void headersReadable();
};

void TestRedactorUsability::noDefaultButtons()
{
    QFETCH(QString, kind);
    const SEditor editor = Open(kind, false);
    const QList<QPushButton*> buttons = editor.pDialog->findChildren<QPushButton*>();
    QVERIFY(buttons.size() >= 5);
    for (const QPushButton* pButton : buttons) {
        QVERIFY2(!pButton->isDefault(), qPrintable(pButton->objectName()));
        QVERIFY2(!pButton->autoDefault(), qPrintable(pButton->objectName()));
    }
}

void TestRedactorUsability::enterStaysInTable()
{
    QFETCH(QString, kind);
    const SEditor editor = Open(kind, false);
    QTableWidget* pTable = Table(editor);
    TypeIntoCell(pTable, 0, 1, QStringLiteral("7"));
    const QString sAfterEdit = editor.dump();

    // Were a button to take Enter, an input dialog or a question would come
    // up (and be answered here), or the window would close.
    CDialogAnswerer answerer;
    answerer.CancelInput().CancelInput();
    pTable->setFocus();
    pTable->setCurrentCell(0, 1);
    QTest::keyClick(pTable, Qt::Key_Return);
    QTest::keyClick(pTable, Qt::Key_Enter);
    QTest::qWait(50);
    QCOMPARE(answerer.Pending(), 2);
    QVERIFY(answerer.Seen().isEmpty());
    QVERIFY(editor.pDialog->isVisible());
    QCOMPARE(editor.dump(), sAfterEdit);
    // Shown as the editor shows stored numbers.
    QCOMPARE(pTable->item(0, 1)->text(), kind == QLatin1String("coolants") ? QStringLiteral("7.00") : QStringLiteral("7"));
}

void TestRedactorUsability::typedNumberShownAsStored_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");    // in the dump's text of the edited record
    QTest::newRow("pipes, comma") << "pipes" << "6,5" << "6.5" << "Сталь 15|21.3|6.5|0.2|58";
    QTest::newRow("pipes, blanks") << "pipes" << " 1 800 " << "1800" << "Сталь 15|21.3|1800|0.2|58";
    QTest::newRow("DIN, comma") << "DIN devices" << "6,5" << "6.5" << "Умывальник|1|6.5|0.07";
    QTest::newRow("coolants, comma") << "coolants" << "6,5" << "6.50" << "20|6.5|998.20000000000005|1.004";
}

// A typed number is shown back, and kept, as the editor shows stored
// numbers, so that a column never mixes two notations.
void TestRedactorUsability::typedNumberShownAsStored()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    const SEditor editor = Open(kind, false);
    QTableWidget* pTable = Table(editor);
    CDialogAnswerer answerer;
    TypeIntoCell(pTable, 0, 1, typed);
    QCOMPARE(answerer.Seen().size(), 0);
    QCOMPARE(pTable->item(0, 1)->text(), shown);
    QVERIFY2(editor.dump().contains(stored), qPrintable(editor.dump()));
}

void TestRedactorUsability::pickButtonsFollowThePick()
{
    QFETCH(QString, kind);
    const SEditor editor = Open(kind, true);
    const auto button = [&editor](const char* pszName) {
        return editor.pDialog->findChild<QPushButton*>(QString::fromLatin1(pszName));
    };
    const bool bCoolants = kind == QLatin1String("coolants");
    QVERIFY(button("m_pAdd1")->isEnabled());
    QVERIFY(!button("m_pDel1")->isEnabled());
    QVERIFY(!button("m_pMod1")->isEnabled());
    if (bCoolants) {
        QVERIFY(!button("m_pAddToTable")->isEnabled());
        QVERIFY(!button("m_pDelToTable")->isEnabled());
    }
    // A click on a disabled button asks nothing.
    CDialogAnswerer answerer;
    button("m_pDel1")->click();
    button("m_pMod1")->click();
    QCOMPARE(answerer.Seen().size(), 0);

    answerer.Input(QStringLiteral("Новый"));
    button("m_pAdd1")->click();
    QVERIFY(button("m_pDel1")->isEnabled());
    QVERIFY(button("m_pMod1")->isEnabled());
    if (bCoolants) {
        QVERIFY(button("m_pAddToTable")->isEnabled());
        QVERIFY(!button("m_pDelToTable")->isEnabled());
        button("m_pAddToTable")->click();     // picks the new row
        QVERIFY(button("m_pDelToTable")->isEnabled());
        button("m_pDelToTable")->click();
        QCOMPARE(Table(editor)->rowCount(), 0);
        QVERIFY(!button("m_pDelToTable")->isEnabled());
    }

    // Deleting the only record asks, naming it, with «Нет» for Enter.
    answerer.Message(QMessageBox::Yes);
    button("m_pDel1")->click();
    QCOMPARE(answerer.Pending(), 0);
    const SDialogSeen& question = answerer.Seen().last();
    QCOMPARE(question.sText, QStringLiteral("Подтверждаете удаление %1 «Новый»?")
                                 .arg(kind == QLatin1String("pipes") ? QStringLiteral("типа трубы")
                                      : bCoolants                     ? QStringLiteral("теплоносителя")
                                                                      : QStringLiteral("прибора")));
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QVERIFY(!button("m_pDel1")->isEnabled());
    QVERIFY(!button("m_pMod1")->isEnabled());
    if (bCoolants)
        QVERIFY(!button("m_pAddToTable")->isEnabled());
}

void TestRedactorUsability::discardQuestion_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("typed");     // into the second cell of the first row; empty: no edit
    QTest::addColumn<bool>("asked");
    const QList<QPair<const char*, QString>> kinds = {
        { "pipes", QStringLiteral("15.7") }, { "DIN devices", QStringLiteral("0.07") },
        { "coolants", QStringLiteral("4182.00") } };
    for (const auto& kind : kinds) {
        for (const char* pszWay : { "Escape", "close", "Cancel" }) {
            const QString sKind = QString::fromLatin1(kind.first);
            QTest::addRow("%s, %s, unchanged", kind.first, pszWay) << sKind << pszWay << QString() << false;
            QTest::addRow("%s, %s, changed", kind.first, pszWay) << sKind << pszWay << QStringLiteral("9") << true;
            QTest::addRow("%s, %s, typed back", kind.first, pszWay) << sKind << pszWay << kind.second << false;
        }
    }
}

// Escape, the window's close button and «Отменить» ask first when the work
// differs from what the editor was given; No keeps the editor open.
void TestRedactorUsability::discardQuestion()
{
    QFETCH(QString, kind);
    QFETCH(QString, way);
    QFETCH(QString, typed);
    QFETCH(bool, asked);
    const SEditor editor = Open(kind, false);
    QTableWidget* pTable = Table(editor);
    if (!typed.isEmpty())
        TypeIntoCell(pTable, 0, 1, typed);
    const QString sWork = editor.dump();

    const auto leave = [&] {
        if (way == QLatin1String("Escape"))
            QTest::keyClick(pTable, Qt::Key_Escape);
        else if (way == QLatin1String("close"))
            editor.pDialog->close();
        else
            editor.pDialog->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->click();
    };

    CDialogAnswerer answerer;
    if (asked) {
        answerer.Message(QMessageBox::No);
        leave();
        QCOMPARE(answerer.Pending(), 0);
        const SDialogSeen seen = answerer.Seen().first();
        QCOMPARE(seen.sTitle, QStringLiteral("Редактор базы данных"));
        QCOMPARE(seen.sText, QStringLiteral("Отменить все изменения?"));
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(editor.pDialog->isVisible());
        QCOMPARE(editor.dump(), sWork);
        answerer.Message(QMessageBox::Yes);
    }
    leave();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().size(), asked ? 2 : 0);
    QVERIFY(!editor.pDialog->isVisible());
    QCOMPARE(editor.pDialog->result(), int(QDialog::Rejected));
}

void TestRedactorUsability::inputDialogShowsItsTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("pipes, add") << "pipes" << "m_pAdd1" << "Добавление нового типа трубы";
    QTest::newRow("pipes, rename") << "pipes" << "m_pMod1" << "Изменение типа трубы";
    QTest::newRow("DIN, add") << "DIN devices" << "m_pAdd1" << "Добавление нового прибора";
    QTest::newRow("DIN, rename") << "DIN devices" << "m_pMod1" << "Изменение типа прибора";
    QTest::newRow("coolants, add") << "coolants" << "m_pAdd1" << "Добавление нового теплоносителя";
    QTest::newRow("coolants, rename") << "coolants" << "m_pMod1" << "Изменение теплоносителя";
}

void TestRedactorUsability::inputDialogShowsItsTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, button);
    QFETCH(QString, title);
    const SEditor editor = Open(kind, false);
    int nWidth = 0;
    QFont font;
    CDialogAnswerer answerer;
    answerer.Modal("QInputDialog", [&](QWidget* pDialog) {
        nWidth = pDialog->width();
        font = pDialog->font();
        Grab(pDialog, QStringLiteral("input-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        static_cast<QDialog*>(pDialog)->reject();
    });
    editor.pDialog->findChild<QPushButton*>(button)->click();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().first().sTitle, title);
    QCOMPARE(answerer.Seen().first().sText, QStringLiteral("Введите имя:"));
    // The title in a bold title-bar font beside the window icon and the
    // title bar's buttons.
    QFont titleFont = font;
    titleFont.setBold(true);
    const int nTitle = QFontMetrics(titleFont).horizontalAdvance(title) + 4 * 24;
    QVERIFY2(nWidth >= nTitle, qPrintable(QStringLiteral("%1 < %2").arg(nWidth).arg(nTitle)));
}

void TestRedactorUsability::headersReadable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("empty");
    for (const char* pszKind : { "pipes", "DIN devices", "coolants" }) {
        QTest::addRow("%s, with rows", pszKind) << QString::fromLatin1(pszKind) << false;
        QTest::addRow("%s, empty database", pszKind) << QString::fromLatin1(pszKind) << true;
    }
}

// At the editor's initial size every column header is shown in full and
// all of them fit in the table.
void TestRedactorUsability::headersReadable()
{
    QFETCH(QString, kind);
    QFETCH(bool, empty);
    const SEditor editor = Open(kind, empty);
    QTableWidget* pTable = Table(editor);
    QHeaderView* pHeader = pTable->horizontalHeader();
    const QFontMetrics metrics(pHeader->font());
    for (int i = 0; i < pTable->columnCount(); ++i) {
        const QString sText = pTable->horizontalHeaderItem(i)->text();
        QVERIFY2(pHeader->sectionSize(i) >= metrics.horizontalAdvance(sText) + 8,
                 qPrintable(QStringLiteral("%1: %2").arg(sText).arg(pHeader->sectionSize(i))));
    }
    QVERIFY2(pHeader->length() <= pTable->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(pHeader->length()).arg(pTable->viewport()->width())));
    Grab(editor.pDialog.get(), QStringLiteral("editor-%1%2").arg(kind, empty ? QStringLiteral("-empty") : QString()));
}

QTEST_MAIN(TestRedactorUsability)
#include "tst_redactorusability.moc"
