// The editor behaviour that all database editors share, driven through the
// pipe editor, and the pipe editor's own form.

#include "Pipes/PipeDatabase.h"
#include "Pipes/PipeRedactorDialog.h"
#include "DialogAnswerer.h"
#include "TestDatabase.h"
#include "WidgetDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTest>

using namespace OstrelPipeDatabase;
using namespace WidgetDriver;

namespace
{
const QString kCaption = QStringLiteral("Редактор базы данных");
const QString kTaken = QStringLiteral("Тип трубы с таким именем уже существует!");
const QString kQuestion = QStringLiteral("Подтверждаете удаление типа трубы «%1»?");

TPipes ThreePipes()
{
    return { CPipe(QStringLiteral("Сталь 15"), QStringLiteral("21.3"), QStringLiteral("15.7"),
                   QStringLiteral("0.2"), QStringLiteral("58")),
             CPipe(QStringLiteral("Медь 18"), QStringLiteral("18"), QStringLiteral("16"),
                   QStringLiteral("0.01"), QStringLiteral("390")),
             CPipe(QStringLiteral("PE-X 20"), QStringLiteral("20"), QStringLiteral("16"),
                   QStringLiteral("0.007"), QStringLiteral("0.35")) };
}

QStringList Names(const TPipes& pipes)
{
    QStringList lstNames;
    for (const CPipe& pipe : pipes)
        lstNames.append(pipe.GetName());
    return lstNames;
}

// An editor opened on some pipes, with its widgets at hand.
struct SEditor
{
    explicit SEditor(const TPipes& pipes)
    {
        dialog.SetData(pipes);
        dialog.show();
        pCombo = dialog.findChild<QComboBox*>(QStringLiteral("m_pComboBox1"));
        pTable = dialog.findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
        pAdd = dialog.findChild<QPushButton*>(QStringLiteral("m_pAdd1"));
        pDel = dialog.findChild<QPushButton*>(QStringLiteral("m_pDel1"));
        pMod = dialog.findChild<QPushButton*>(QStringLiteral("m_pMod1"));
    }
    QList<QStringList> Table() const { return TableTexts(pTable); }

    CPipeRedactorDialog dialog;
    QComboBox* pCombo;
    QTableWidget* pTable;
    QPushButton* pAdd;
    QPushButton* pDel;
    QPushButton* pMod;
};

void CheckInfo(const SDialogSeen& seen, const QString& sText)
{
    QCOMPARE(seen.sClass, QStringLiteral("QMessageBox"));
    QCOMPARE(seen.sTitle, kCaption);
    QCOMPARE(seen.sText, sText);
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}
} // namespace

class TestPipeRedactor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form();
    void showsPickedPipe();
    void add();
    void refused_data();
    void refused();
    void remove_data();
    void remove();
    void removeOnEmptyList();
    void rename();
    void renameOnEmptyList();
    void typedValuesStoredAsText();
    void repeatedNamePicksFirst();
    void showContentOkRewritesTable();
    void showContentCancelChangesNothing();
    void failedSaveIsReported();
};

void TestPipeRedactor::form()
{
    SEditor e{ TPipes() };
    QCOMPARE(e.dialog.objectName(), QStringLiteral("CPipeRedactorDialog"));
    QCOMPARE(e.dialog.windowTitle(), QStringLiteral("Диалоговое окно редактирования базы %1"));
    QCOMPARE(e.dialog.size(), QSize(816, 407));
    QCOMPARE(e.dialog.font().pointSize(), 8);
    QCOMPARE(e.dialog.findChild<QLabel*>(QStringLiteral("m_pLabelCombo1"))->text(), QStringLiteral("Тип трубы"));
    QCOMPARE(HeaderTexts(e.pTable), QStringList({ QStringLiteral("Наружный Ø, мм"), QStringLiteral("Внутренний Ø, мм"),
                                                  QStringLiteral("Шероховатость, мм"), QStringLiteral("λ стенок, Вт/(м·K)") }));
    QCOMPARE(e.pTable->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(e.pTable->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(e.pTable->rowCount(), 0);

    const QList<QPair<QString, QString>> buttons = {
        { QStringLiteral("m_pAdd1"), QStringLiteral("Добавить") },
        { QStringLiteral("m_pDel1"), QStringLiteral("Удалить") },
        { QStringLiteral("m_pMod1"), QStringLiteral("Изменить") },
        { QStringLiteral("m_pOKBtn"), QStringLiteral("Принять") },
        { QStringLiteral("m_pCancelBtn"), QStringLiteral("Отменить") } };
    for (const auto& button : buttons) {
        QPushButton* pButton = e.dialog.findChild<QPushButton*>(button.first);
        QVERIFY2(pButton, qPrintable(button.first));
        QCOMPARE(pButton->text(), button.second);
        QVERIFY2(!pButton->icon().pixmap(16, 16).isNull(), qPrintable(button.first));
    }
    // The library's seven compiled-in icons.
    for (const char* pszIcon : { ":/DialogBtnIcons/add_item.png", ":/DialogBtnIcons/remove_item.png",
                                 ":/DialogBtnIcons/edit_item.png", ":/DialogBtnIcons/accept_item.png",
                                 ":/DialogBtnIcons/delete_item.png", ":/OkCancelIcons/ok.png",
                                 ":/OkCancelIcons/cancel.png" })
        QVERIFY2(!QPixmap(QLatin1String(pszIcon)).isNull(), pszIcon);
    Grab(&e.dialog, QStringLiteral("pipe-editor-empty"));
}

void TestPipeRedactor::showsPickedPipe()
{
    SEditor e(ThreePipes());
    QCOMPARE(ComboTexts(e.pCombo), Names(ThreePipes()));
    QCOMPARE(e.pCombo->currentIndex(), 0);
    QCOMPARE(e.Table(), QList<QStringList>({ { QStringLiteral("21.3"), QStringLiteral("15.7"),
                                               QStringLiteral("0.2"), QStringLiteral("58") } }));
    e.pCombo->setCurrentIndex(2);
    QCOMPARE(e.Table(), QList<QStringList>({ { QStringLiteral("20"), QStringLiteral("16"),
                                               QStringLiteral("0.007"), QStringLiteral("0.35") } }));
    Grab(&e.dialog, QStringLiteral("pipe-editor"));
}

void TestPipeRedactor::add()
{
    SEditor e(ThreePipes());
    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("сталь 15"));   // differs only in letter case
    e.pAdd->click();

    QCOMPARE(answerer.Seen().size(), 1);
    const SDialogSeen& input = answerer.Seen().first();
    QCOMPARE(input.sClass, QStringLiteral("QInputDialog"));
    QCOMPARE(input.sTitle, QStringLiteral("Добавление нового типа трубы"));
    QCOMPARE(input.sText, QStringLiteral("Введите имя:"));
    QCOMPARE(input.sValue, QString());

    QCOMPARE(ComboTexts(e.pCombo), Names(ThreePipes()) << QStringLiteral("сталь 15"));
    QCOMPARE(e.pCombo->currentIndex(), 3);
    QCOMPARE(e.Table(), QList<QStringList>({ { QString(), QString(), QString(), QString() } }));
    QCOMPARE(Names(e.dialog.GetData()), Names(ThreePipes()) << QStringLiteral("сталь 15"));
}

// Deleting the picked pipe shows the next one, or the previous one at the end.
void TestPipeRedactor::remove_data()
{
    QTest::addColumn<int>("picked");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("namesAfter");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("middle") << 1 << true
        << QStringList({ QStringLiteral("Сталь 15"), QStringLiteral("PE-X 20") }) << QStringLiteral("20");
    QTest::newRow("last") << 2 << true
        << QStringList({ QStringLiteral("Сталь 15"), QStringLiteral("Медь 18") }) << QStringLiteral("18");
    QTest::newRow("answer No") << 1 << false << Names(ThreePipes()) << QStringLiteral("18");
}

void TestPipeRedactor::remove()
{
    QFETCH(int, picked);
    QFETCH(bool, yes);
    QFETCH(QStringList, namesAfter);
    QFETCH(QString, shownAfter);
    SEditor e(ThreePipes());
    e.pCombo->setCurrentIndex(picked);
    const QString sPicked = Names(ThreePipes())[picked];
    CDialogAnswerer answerer;
    answerer.Message(yes ? QMessageBox::Yes : QMessageBox::No);
    e.pDel->click();

    QCOMPARE(answerer.Seen().size(), 1);
    const SDialogSeen& question = answerer.Seen().first();
    QCOMPARE(question.sTitle, kCaption);
    QCOMPARE(question.sText, kQuestion.arg(sPicked));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QCOMPARE(ComboTexts(e.pCombo), namesAfter);
    QCOMPARE(Names(e.dialog.GetData()), namesAfter);
    QCOMPARE(e.pTable->rowCount(), 1);
    QCOMPARE(e.pTable->item(0, 0)->text(), shownAfter);
}

void TestPipeRedactor::removeOnEmptyList()
{
    // The only pipe goes; then nothing is picked, and delete and rename
    // cannot be pressed.
    SEditor e({ CPipe(QStringLiteral("Одна"), QStringLiteral("1")) });
    QVERIFY(e.pDel->isEnabled());
    QVERIFY(e.pMod->isEnabled());
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Yes);
    e.pDel->click();
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].sText, kQuestion.arg(QStringLiteral("Одна")));
    QCOMPARE(e.pCombo->count(), 0);
    QCOMPARE(e.pTable->rowCount(), 0);
    QVERIFY(e.dialog.GetData().empty());

    QVERIFY(!e.pDel->isEnabled());
    QVERIFY(!e.pMod->isEnabled());
    QVERIFY(e.pAdd->isEnabled());
    e.pDel->click();
    QCOMPARE(answerer.Seen().size(), 1);
}

void TestPipeRedactor::rename()
{
    SEditor e(ThreePipes());
    e.pCombo->setCurrentIndex(1);
    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("Медь 18×1"));
    e.pMod->click();

    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].sTitle, QStringLiteral("Изменение типа трубы"));
    QCOMPARE(answerer.Seen()[0].sText, QStringLiteral("Введите имя:"));
    QCOMPARE(answerer.Seen()[0].sValue, QStringLiteral("Медь 18"));
    QCOMPARE(ComboTexts(e.pCombo), QStringList({ QStringLiteral("Сталь 15"), QStringLiteral("Медь 18×1"),
                                                 QStringLiteral("PE-X 20") }));
    QCOMPARE(e.pCombo->currentIndex(), 1);
    QCOMPARE(e.pTable->item(0, 3)->text(), QStringLiteral("390"));
    QCOMPARE(e.dialog.GetData()[1].GetName(), QStringLiteral("Медь 18×1"));
    QCOMPARE(e.dialog.GetData()[1].GetLamda(), QStringLiteral("390"));
}

// Add and rename that change nothing: each shows at most a message.
void TestPipeRedactor::refused_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("add cancelled") << QStringLiteral("m_pAdd1") << true << QStringLiteral("Новая") << QString();
    QTest::newRow("add empty name") << QStringLiteral("m_pAdd1") << false << QString() << QString();
    QTest::newRow("add name taken") << QStringLiteral("m_pAdd1") << false << QStringLiteral("Медь 18") << kTaken;
    QTest::newRow("rename cancelled") << QStringLiteral("m_pMod1") << true << QStringLiteral("Другое") << QString();
    QTest::newRow("rename empty") << QStringLiteral("m_pMod1") << false << QString() << QString();
    QTest::newRow("rename same name") << QStringLiteral("m_pMod1") << false << QStringLiteral("Медь 18") << QString();
    QTest::newRow("rename to another's name") << QStringLiteral("m_pMod1") << false << QStringLiteral("PE-X 20") << kTaken;
}

void TestPipeRedactor::refused()
{
    QFETCH(QString, button);
    QFETCH(bool, cancel);
    QFETCH(QString, name);
    QFETCH(QString, message);
    SEditor e(ThreePipes());
    e.pCombo->setCurrentIndex(1);
    CDialogAnswerer answerer;
    if (cancel)
        answerer.CancelInput();
    else
        answerer.Input(name);
    if (!message.isEmpty())
        answerer.Message(QMessageBox::Ok);
    e.dialog.findChild<QPushButton*>(button)->click();

    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().size(), message.isEmpty() ? 1 : 2);
    if (!message.isEmpty())
        CheckInfo(answerer.Seen()[1], message);
    QCOMPARE(ComboTexts(e.pCombo), Names(ThreePipes()));
    QCOMPARE(e.pCombo->currentIndex(), 1);
    QCOMPARE(Names(e.dialog.GetData()), Names(ThreePipes()));
}

void TestPipeRedactor::renameOnEmptyList()
{
    // Nothing to rename: the button is disabled until a pipe is added.
    SEditor e{ TPipes() };
    QVERIFY(!e.pMod->isEnabled());
    QVERIFY(!e.pDel->isEnabled());
    CDialogAnswerer answerer;
    e.pMod->click();
    QCOMPARE(answerer.Seen().size(), 0);
    QVERIFY(e.dialog.GetData().empty());
    answerer.Input(QStringLiteral("Новая"));
    e.pAdd->click();
    QVERIFY(e.pMod->isEnabled());
    QVERIFY(e.pDel->isEnabled());
}

void TestPipeRedactor::typedValuesStoredAsText()
{
    SEditor e(ThreePipes());
    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("Новая"));
    e.pAdd->click();
    TypeIntoCell(e.pTable, 0, 0, QStringLiteral("32"));
    TypeIntoCell(e.pTable, 0, 2, QStringLiteral("0,1"));
    TypeIntoCell(e.pTable, 0, 3, QStringLiteral("  58 "));
    // Typed numbers are kept and shown as the suite writes numbers.
    QCOMPARE(e.pTable->item(0, 2)->text(), QStringLiteral("0.1"));
    QCOMPARE(e.pTable->item(0, 3)->text(), QStringLiteral("58"));

    const CPipe& pipe = e.dialog.GetData().back();
    QCOMPARE(pipe.GetName(), QStringLiteral("Новая"));
    QCOMPARE(pipe.GetDOutside(), QStringLiteral("32"));
    QCOMPARE(pipe.GetDInside(), QString());
    QCOMPARE(pipe.GetRoughness(), QStringLiteral("0.1"));
    QCOMPARE(pipe.GetLamda(), QStringLiteral("58"));

    // Renamed afterwards, it keeps its values.
    answerer.Input(QStringLiteral("Переименованная"));
    e.pMod->click();
    QCOMPARE(e.dialog.GetData().back().GetName(), QStringLiteral("Переименованная"));
    QCOMPARE(e.dialog.GetData().back().GetRoughness(), QStringLiteral("0.1"));
}

void TestPipeRedactor::repeatedNamePicksFirst()
{
    SEditor e({ CPipe(QStringLiteral("Дубль"), QStringLiteral("первая")),
                CPipe(QStringLiteral("Дубль"), QStringLiteral("вторая")) });
    e.pCombo->setCurrentIndex(1);
    QCOMPARE(e.pTable->item(0, 0)->text(), QStringLiteral("первая"));
    TypeIntoCell(e.pTable, 0, 0, QStringLiteral("40"));
    QCOMPARE(e.dialog.GetData()[0].GetDOutside(), QStringLiteral("40"));
    QCOMPARE(e.dialog.GetData()[1].GetDOutside(), QStringLiteral("вторая"));
}

void TestPipeRedactor::showContentOkRewritesTable()
{
    CTestDatabase file;
    // A table written by someone else, with a column the catalogue does not
    // know: OK rewrites it whole even though nothing was changed.
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE PIPES (Extra varchar, PipeType varchar, Lamda varchar)")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO PIPES VALUES ('x', 'Труба', '45')")));
    CPipeDatabase db;
    db.LoadData();

    CDialogAnswerer answerer;
    QString sTitle;
    answerer.Modal("OstrelPipeDatabase::CPipeRedactorDialog", [&sTitle](QWidget* pEditor) {
        sTitle = pEditor->windowTitle();
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
    });
    db.ShowContent();

    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(sTitle, QStringLiteral("Диалоговое окно редактирования базы \"Трубы\""));
    QCOMPARE(file.Db().record(QStringLiteral("PIPES")).indexOf(QStringLiteral("Extra")), -1);
    QCOMPARE(file.Rows(QStringLiteral("PIPES"), { QStringLiteral("PipeType"), QStringLiteral("Lamda"),
                                                  QStringLiteral("D_outside") }),
             QList<QVariantList>({ { QStringLiteral("Труба"), QStringLiteral("45"), QString() } }));
}

void TestPipeRedactor::showContentCancelChangesNothing()
{
    CTestDatabase file;
    CPipeDatabase db;
    for (const CPipe& pipe : ThreePipes())
        db.InsertPipe(pipe);
    QVERIFY(db.SaveDataToDataBase());
    const QList<QVariantList> before = file.Rows(QStringLiteral("PIPES"), { QStringLiteral("PipeType"), QStringLiteral("D_outside") });

    CDialogAnswerer answerer;
    answerer.Modal("OstrelPipeDatabase::CPipeRedactorDialog", [](QWidget* pEditor) {
        QTableWidget* pTable = pEditor->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
        pTable->item(0, 0)->setText(QStringLiteral("999"));
        pEditor->findChild<QComboBox*>(QStringLiteral("m_pComboBox1"))->removeItem(0);
        // Clicked after this answer returns, so that the question it brings
        // up can be answered too.
        QMetaObject::invokeMethod(pEditor->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn")), "click",
                                  Qt::QueuedConnection);
    });
    answerer.Message(QMessageBox::Yes);
    db.ShowContent();

    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().last().sText, QStringLiteral("Отменить все изменения?"));
    QCOMPARE(Names(db.GetPipes()), Names(ThreePipes()));
    QCOMPARE(db.GetPipes()[0].GetDOutside(), QStringLiteral("21.3"));
    QCOMPARE(file.Rows(QStringLiteral("PIPES"), { QStringLiteral("PipeType"), QStringLiteral("D_outside") }), before);
}

void TestPipeRedactor::failedSaveIsReported()
{
    CTestDatabase file;
    CPipeDatabase db;
    for (const CPipe& pipe : ThreePipes())
        db.InsertPipe(pipe);
    QVERIFY(db.SaveDataToDataBase());
    const QList<QVariantList> before = file.Rows(QStringLiteral("PIPES"), { QStringLiteral("PipeType") });
    {
        QSqlDatabase readOnly = file.Db();
        readOnly.close();
        readOnly.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(readOnly.open());
    }

    CDialogAnswerer answerer;
    answerer.Modal("OstrelPipeDatabase::CPipeRedactorDialog", [](QWidget* pEditor) {
        pEditor->findChild<QComboBox*>(QStringLiteral("m_pComboBox1"))->setCurrentIndex(2);
        TypeIntoCell(pEditor->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget")), 0, 0,
                     QStringLiteral("25"));
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
    });
    answerer.Message(QMessageBox::Ok);
    db.ShowContent();

    QCOMPARE(answerer.Pending(), 0);
    const SDialogSeen& error = answerer.Seen().last();
    QCOMPARE(error.sTitle, kCaption);
    QCOMPARE(error.icon, QMessageBox::Critical);
    // What failed, the file, the likely cause, then SQLite's own text.
    const QStringList lstLines = error.sText.split(QLatin1Char('\n'));
    QCOMPARE(lstLines.size(), 5);
    QCOMPARE(lstLines[0], QStringLiteral("Не удалось записать изменения в файл базы данных."));
    QCOMPARE(lstLines[1], QStringLiteral("Не удалось записать таблицу PIPES."));
    QCOMPARE(lstLines[2], QStringLiteral("Файл: ") + file.FilePath());
    QCOMPARE(lstLines[3], QStringLiteral("Вероятная причина: нет прав на запись."));
    QVERIFY2(lstLines[4].startsWith(QStringLiteral("Ошибка SQLite: ")) && lstLines[4].contains(QStringLiteral("readonly")),
             qPrintable(lstLines[4]));

    // The accepted edit stays in memory; the file keeps what it had.
    QCOMPARE(db.GetPipes()[2].GetDOutside(), QStringLiteral("25"));
    QCOMPARE(file.Rows(QStringLiteral("PIPES"), { QStringLiteral("PipeType") }), before);
}

QTEST_MAIN(TestPipeRedactor)
#include "tst_piperedactor.moc"
