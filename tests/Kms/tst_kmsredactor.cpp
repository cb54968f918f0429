// The local-resistance editor driven as a user drives it: three levels, the
// bore rows, and the sketches of rows and marks.

#include "Kms/KMSRedactorDialog.h"
#include "Kms/KmsDatabase.h"
#include "DialogAnswerer.h"
#include "GroupedChecks.h"
#include "TestDatabase.h"
#include "WidgetDriver.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace OstrelKmsDatabase;
using namespace WidgetDriver;

namespace
{

QImage Picture(int nWidth, int nHeight, QRgb colour)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(colour);
    // A diagonal, so that a picture turned or mirrored does not pass.
    for (int i = 0; i < qMin(nWidth, nHeight); ++i)
        image.setPixel(i, i, qRgb(0, 0, 0));
    return image;
}

QByteArray Bmp(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return buffer.data();
}

QImage Decoded(const QByteArray& bytes)
{
    return QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
}

const QImage& RowSketch()
{
    static const QImage image = Picture(24, 16, qRgb(30, 160, 60));
    return image;
}

const QImage& MarkSketch()
{
    static const QImage image = Picture(400, 300, qRgb(230, 120, 20));
    return image;
}

// Categories: one with a device with two marks (the first with a sketch
// and three rows, two of them of the same bore) and a device without
// marks; one without devices.
TDevices SampleTree()
{
    const TDups vRows = { CDup(QStringLiteral("15"), 2.5, Bmp(RowSketch()), QStringLiteral("угловой")),
                          CDup(QStringLiteral("20"), 0.5, QByteArray(), QString()),
                          CDup(QStringLiteral("15"), 3.0, QByteArray(), QStringLiteral("повтор Ду")) };
    const CDevicesHeating radiator(QStringLiteral("Радиатор МС-140"),
                                   { CDevicesHeatingSubName(QStringLiteral("М-1"), vRows, Bmp(MarkSketch())),
                                     CDevicesHeatingSubName(QStringLiteral("М-2"), QByteArray()) });
    return { CDevices(QStringLiteral("Отопительные приборы"),
                      { radiator, CDevicesHeating(QStringLiteral("Конвектор")) }),
             CDevices(QStringLiteral("Арматура")) };
}

// An editor opened on a tree, with its widgets at hand.
struct SEditor
{
    explicit SEditor(const TDevices& vDevices)
    {
        dialog.SetData(vDevices);
        dialog.show();
        for (int i = 0; i < 3; ++i) {
            const QString sLevel = QString::number(i + 1);
            pCombo[i] = dialog.findChild<QComboBox*>(QStringLiteral("m_pComboBox") + sLevel);
            pAdd[i] = dialog.findChild<QPushButton*>(QStringLiteral("m_pAdd") + sLevel);
            pDel[i] = dialog.findChild<QPushButton*>(QStringLiteral("m_pDel") + sLevel);
            pMod[i] = dialog.findChild<QPushButton*>(QStringLiteral("m_pMod") + sLevel);
        }
        pTable = dialog.findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
        pSketch = dialog.findChild<QLabel*>(QStringLiteral("label_1"));
        pAddRow = dialog.findChild<QPushButton*>(QStringLiteral("m_pAddToTable"));
        pDelRow = dialog.findChild<QPushButton*>(QStringLiteral("m_pDelToTable"));
        pAddPicture = dialog.findChild<QPushButton*>(QStringLiteral("m_pAddPicture"));
        pDelPicture = dialog.findChild<QPushButton*>(QStringLiteral("m_pDelPicture"));
    }

    QList<QStringList> Table() const { return TableTexts(pTable); }
    QStringList Combos() const
    {
        return { ComboTexts(pCombo[0]).join(QLatin1Char('|')), ComboTexts(pCombo[1]).join(QLatin1Char('|')),
                 ComboTexts(pCombo[2]).join(QLatin1Char('|')) };
    }
    // The context action of the table with that text, triggered on a cell.
    void TriggerOnCell(const QString& sAction, int nRow, int nCol)
    {
        pTable->setCurrentCell(nRow, nCol);
        for (QAction* pAction : pTable->actions()) {
            if (pAction->text() == sAction)
                pAction->trigger();
        }
    }
    QPixmap SketchShown() const
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        return pSketch->pixmap();
#else
        return pSketch->pixmap(Qt::ReturnByValue);
#endif
    }
    bool ShowsSketch() const { return !SketchShown().isNull(); }
    const CDevicesHeatingSubName& Mark(const QString& sMark) const
    {
        return *const_cast<TDevices&>(dialog.GetData())[0]
                    .FindDevicesHeating(QStringLiteral("Радиатор МС-140"))
                    ->FindDevicesHeatingSubName(CDevicesHeatingSubName(sMark, QByteArray()));
    }
    const TDups& Rows() const { return Mark(QStringLiteral("М-1")).GetDupContainer(); }

    CKMSRedactorDialog dialog;
    QComboBox* pCombo[3];
    QPushButton* pAdd[3];
    QPushButton* pDel[3];
    QPushButton* pMod[3];
    QTableWidget* pTable;
    QLabel* pSketch;
    QPushButton* pAddRow;
    QPushButton* pDelRow;
    QPushButton* pAddPicture;
    QPushButton* pDelPicture;
};

// What the file dialog offered when it was answered.
struct SFileDialogSeen
{
    QString sTitle;
    QString sDirectory;
    QStringList lstFilters;
};

// Answers the next file dialog with the file; an empty path cancels it.
void AnswerFile(CDialogAnswerer& answerer, const QString& sPath, SFileDialogSeen* pSeen = nullptr)
{
    answerer.Modal("QFileDialog", [sPath, pSeen](QWidget* pWidget) {
        QFileDialog* pDialog = static_cast<QFileDialog*>(pWidget);
        if (pSeen) {
            pSeen->sTitle = pDialog->windowTitle();
            pSeen->sDirectory = pDialog->directory().absolutePath();
            pSeen->lstFilters = pDialog->nameFilters();
        }
        if (sPath.isEmpty()) {
            pDialog->reject();
            return;
        }
        pDialog->selectFile(sPath);
        QMetaObject::invokeMethod(pDialog, "accept");
    });
}

// Picture files to choose from: good ones in two formats, a damaged BMP and
// a text file.
struct SFiles
{
    SFiles()
    {
        sBmp = dir.filePath(QStringLiteral("эскиз.bmp"));
        sPng = dir.filePath(QStringLiteral("эскиз.png"));
        sDamaged = dir.filePath(QStringLiteral("повреждён.bmp"));
        sText = dir.filePath(QStringLiteral("записка.bmp"));
        sTransparent = dir.filePath(QStringLiteral("прозрачный.png"));
        QImage transparent(10, 8, QImage::Format_ARGB32);
        transparent.fill(Qt::transparent);
        for (int x = 5; x < 10; ++x)
            for (int y = 0; y < 8; ++y)
                transparent.setPixel(x, y, qRgb(0, 90, 0));
        for (int i = 0; i < 5; ++i)
            transparent.setPixel(i, i, qRgb(0, 0, 0));
        transparent.save(sTransparent, "PNG");
        Picture(60, 45, qRgb(20, 40, 200)).save(sBmp, "BMP");
        Picture(33, 21, qRgb(250, 0, 120)).save(sPng, "PNG");
        QFile damaged(sDamaged);
        damaged.open(QIODevice::WriteOnly);
        damaged.write(Bmp(Picture(60, 45, qRgb(1, 2, 3))).left(40));
        QFile text(sText);
        text.open(QIODevice::WriteOnly);
        text.write("не картинка");
    }
    QTemporaryDir dir;
    QString sBmp;
    QString sPng;
    QString sDamaged;
    QString sText;
    QString sTransparent;
};

QStringList MessagesSeen(const CDialogAnswerer& answerer)
{
    QStringList lst;
    for (const SDialogSeen& seen : answerer.Seen())
        if (seen.sClass == QLatin1String("QMessageBox"))
            lst.append(seen.sText);
    return lst;
}
} // namespace

class TestKmsRedactor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form();
    void showsPickedMark();
    void emptyLevelBelowShowsNoMessage_data();
    void emptyLevelBelowShowsNoMessage();
    void missingRecordIsStillReported_data();
    void missingRecordIsStillReported();
    void rowActionsWithoutMarkAreDisabled();
    void addAndRenameOnEachLevel_data();
    void addAndRenameOnEachLevel();
    void deleteOnEachLevel();
    void addRow();
    void typedCoefficient_data();
    void typedCoefficient();
    void refusedCoefficient_data();
    void refusedCoefficient();
    void sketchSize_data();
    void sketchSize();
    void largePictureIsScaledDown_data();
    void largePictureIsScaledDown();
    void uneditedCoefficientKeepsExactValue();
    void deleteRowRemovesFirstOfEqualBores();
    void deleteRowWithoutCurrentRow();
    void rowSketchThroughContextMenu_data();
    void rowSketchThroughContextMenu();
    void contextActionsOutsideCommentColumn_data();
    void contextActionsOutsideCommentColumn();
    void markSketchThroughButtons();
    void pictureNotChosenOrUnreadable_data();
    void pictureNotChosenOrUnreadable();
    void showContentSavesSketches();
    void showContentCancelChangesNothing();
};

void TestKmsRedactor::form()
{
    SEditor e(SampleTree());
    QCOMPARE(e.dialog.objectName(), QStringLiteral("CKMSRedactorDialog"));
    QCOMPARE(e.dialog.windowTitle(), QStringLiteral("Диалоговое окно редактирования базы %1"));
    QCOMPARE(e.dialog.size(), QSize(981, 572));
    QCOMPARE(e.dialog.font().pointSize(), 8);
    QVERIFY(e.dialog.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_3")));
    QCOMPARE(e.dialog.findChild<QLabel*>(QStringLiteral("m_pLabelCombo1"))->text(), QStringLiteral("Категория"));
    QCOMPARE(e.dialog.findChild<QLabel*>(QStringLiteral("m_pLabelCombo2"))->text(), QStringLiteral("Отопительный прибор"));
    QCOMPARE(e.dialog.findChild<QLabel*>(QStringLiteral("m_pLabelCombo3"))->text(), QStringLiteral("Номер или марка"));
    QCOMPARE(HeaderTexts(e.pTable), QStringList({ QStringLiteral("Диаметр условного прохода, мм"),
                                                  QStringLiteral("Коэффициент местных сопротивлений"),
                                                  QStringLiteral("Комментарий") }));
    QCOMPARE(e.pTable->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(e.pTable->selectionBehavior(), QAbstractItemView::SelectItems);
    QCOMPARE(e.pTable->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList lstActions;
    for (QAction* pAction : e.pTable->actions())
        lstActions.append(pAction->text());
    QCOMPARE(lstActions, QStringList({ QStringLiteral("Добавить эскиз"), QStringLiteral("Удалить эскиз") }));

    QCOMPARE(e.pSketch->size(), QSize(200, 150));
    QCOMPARE(e.pSketch->minimumSize(), QSize(200, 150));
    QCOMPARE(e.pSketch->maximumSize(), QSize(200, 150));
    QCOMPARE(e.pSketch->frameShape(), QFrame::Box);
    QVERIFY(e.pSketch->hasScaledContents());
    QLabel* pHint = e.dialog.findChild<QLabel*>(QStringLiteral("label"));
    QCOMPARE(pHint->text(), QStringLiteral("Для добавления эскиза элементу таблицы, необходимо нажать правую кнопку "
                                           "мыши,\nна ячейке и в появившемся контекстном меню выбрать пункт "
                                           "\"Добавить эскиз\"."));
    QCOMPARE(pHint->font().pointSize(), 12);

    const QList<QPair<QString, QString>> buttons = {
        { QStringLiteral("m_pAdd3"), QStringLiteral("Добавить") },
        { QStringLiteral("m_pDel2"), QStringLiteral("Удалить") },
        { QStringLiteral("m_pMod3"), QStringLiteral("Изменить") },
        { QStringLiteral("m_pAddPicture"), QStringLiteral("Добавить эскиз") },
        { QStringLiteral("m_pDelPicture"), QStringLiteral("Удалить эскиз") },
        { QStringLiteral("m_pAddToTable"), QStringLiteral("Добавить строку") },
        { QStringLiteral("m_pDelToTable"), QStringLiteral("Удалить строку") },
        { QStringLiteral("m_pOKBtn"), QStringLiteral("Принять") },
        { QStringLiteral("m_pCancelBtn"), QStringLiteral("Отменить") } };
    for (const auto& button : buttons) {
        QPushButton* pButton = e.dialog.findChild<QPushButton*>(button.first);
        QVERIFY2(pButton, qPrintable(button.first));
        QCOMPARE(pButton->text(), button.second);
        QVERIFY2(!pButton->icon().pixmap(16, 16).isNull(), qPrintable(button.first));
    }
    // Enter in a cell never presses a button.
    for (QPushButton* pButton : e.dialog.findChildren<QPushButton*>())
        QVERIFY2(!pButton->autoDefault() && !pButton->isDefault(), qPrintable(pButton->objectName()));
    // Everything fits at the initial size: the hint is not cut, and the
    // sketch frame keeps its size beside the table.
    QApplication::processEvents();
    QVERIFY(pHint->height() >= pHint->heightForWidth(pHint->width()));
    QVERIFY(e.pTable->width() > 500);
    Grab(&e.dialog, QStringLiteral("kms-editor"));
}

void TestKmsRedactor::showsPickedMark()
{
    SEditor e(SampleTree());
    QCOMPARE(e.Combos(), QStringList({ QStringLiteral("Отопительные приборы|Арматура"),
                                       QStringLiteral("Радиатор МС-140|Конвектор"), QStringLiteral("М-1|М-2") }));
    QCOMPARE(e.Table(), QList<QStringList>({ { QStringLiteral("15"), QStringLiteral("2.5"), QStringLiteral("угловой") },
                                             { QStringLiteral("20"), QStringLiteral("0.5"), QString() },
                                             { QStringLiteral("15"), QStringLiteral("3"), QStringLiteral("повтор Ду") } }));
    // The row's sketch is the icon of its comment cell; the mark's is in the frame.
    QVERIFY(!e.pTable->item(0, 2)->icon().isNull());
    QVERIFY(e.pTable->item(1, 2)->icon().isNull());
    QVERIFY(e.pTable->item(0, 0)->icon().isNull());
    QVERIFY(e.ShowsSketch());
    QCOMPARE(e.SketchShown().toImage().convertToFormat(QImage::Format_RGB32), MarkSketch());

    e.pCombo[2]->setCurrentIndex(1);
    QCOMPARE(e.pTable->rowCount(), 0);
    QVERIFY(!e.ShowsSketch());
    e.pCombo[2]->setCurrentIndex(0);
    QVERIFY(e.ShowsSketch());
    Grab(&e.dialog, QStringLiteral("kms-editor-sketch"));
}

// A level below with nothing in it is shown empty, whatever made it so.
void TestKmsRedactor::emptyLevelBelowShowsNoMessage_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("combos");
    QTest::newRow("empty database") << QStringLiteral("open empty") << QStringList({ QString(), QString(), QString() });
    QTest::newRow("add a category")
        << QStringLiteral("add category")
        << QStringList({ QStringLiteral("Отопительные приборы|Арматура|Новая"), QString(), QString() });
    QTest::newRow("pick a category without devices")
        << QStringLiteral("pick category")
        << QStringList({ QStringLiteral("Отопительные приборы|Арматура"), QString(), QString() });
    QTest::newRow("add a device")
        << QStringLiteral("add device")
        << QStringList({ QStringLiteral("Отопительные приборы|Арматура"),
                         QStringLiteral("Радиатор МС-140|Конвектор|Новая"), QString() });
    QTest::newRow("pick a device without marks")
        << QStringLiteral("pick device")
        << QStringList({ QStringLiteral("Отопительные приборы|Арматура"), QStringLiteral("Радиатор МС-140|Конвектор"),
                         QString() });
    QTest::newRow("delete the only device")
        << QStringLiteral("delete device")
        << QStringList({ QStringLiteral("Отопительные приборы|Арматура"), QString(), QString() });
}

void TestKmsRedactor::emptyLevelBelowShowsNoMessage()
{
    QFETCH(QString, action);
    QFETCH(QStringList, combos);
    // Every message box is answered and noted; only the deletion question
    // may come.
    CDialogAnswerer messages;
    for (int i = 0; i < 3; ++i) {
        messages.Modal("QMessageBox", [](QWidget* pWidget) {
            QMessageBox* pBox = static_cast<QMessageBox*>(pWidget);
            pBox->button(pBox->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
        });
    }
    SEditor e(action == QLatin1String("open empty") ? TDevices() : SampleTree());
    QVERIFY(e.ShowsSketch() == (action != QLatin1String("open empty")));

    CDialogAnswerer input;
    QStringList lstExpected;
    if (action == QLatin1String("add category")) {
        input.Input(QStringLiteral("Новая"));
        e.pAdd[0]->click();
    } else if (action == QLatin1String("pick category")) {
        e.pCombo[0]->setCurrentIndex(1);
    } else if (action == QLatin1String("add device")) {
        input.Input(QStringLiteral("Новая"));
        e.pAdd[1]->click();
    } else if (action == QLatin1String("pick device")) {
        e.pCombo[1]->setCurrentIndex(1);
    } else if (action == QLatin1String("delete device")) {
        e.pCombo[0]->setCurrentIndex(1);
        input.Input(QStringLiteral("Единственный"));
        e.pAdd[1]->click();
        QCOMPARE(e.Combos()[1], QStringLiteral("Единственный"));
        e.pDel[1]->click();
        lstExpected.append(QStringLiteral("Подтверждаете удаление отопительного прибора «Единственный» вместе "
                                          "с его номерами и марками?"));
    }
    QCOMPARE(input.Pending(), 0);
    QTest::qWait(20);
    QCOMPARE(MessagesSeen(messages), lstExpected);
    QCOMPARE(e.Combos(), combos);
    QCOMPARE(e.pTable->rowCount(), 0);
    QVERIFY(!e.ShowsSketch());
}

// A name in a combo box that no record has any more is reported, on every
// level.
void TestKmsRedactor::missingRecordIsStillReported_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");
    QTest::newRow("category") << 0 << QStringLiteral("Не удалось найти категорию Призрак!");
    QTest::newRow("device") << 1 << QStringLiteral("Не удалось найти отопительный прибор Призрак!");
    QTest::newRow("mark") << 2 << QStringLiteral("Не удалось найти номер или марку Призрак!");
}

void TestKmsRedactor::missingRecordIsStillReported()
{
    QFETCH(int, level);
    QFETCH(QString, message);
    SEditor e(SampleTree());
    e.pCombo[level]->setItemText(1, QStringLiteral("Призрак"));
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    e.pCombo[level]->setCurrentIndex(1);
    QCOMPARE(answerer.Pending(), 0);
    CheckEditorInfo(answerer.Seen()[0], message);
    QCOMPARE(e.pTable->rowCount(), 0);
    QVERIFY(!e.ShowsSketch());
}

// Where there is no mark, the row and sketch buttons have nothing to act on
// and cannot be pressed; «Удалить строку» needs a picked row as well.
void TestKmsRedactor::rowActionsWithoutMarkAreDisabled()
{
    SEditor e(SampleTree());
    QVERIFY(e.pAddRow->isEnabled());
    QVERIFY(e.pAddPicture->isEnabled());
    QVERIFY(e.pDelPicture->isEnabled());
    e.pTable->setCurrentCell(-1, -1);
    QVERIFY(!e.pDelRow->isEnabled());
    e.pTable->setCurrentCell(1, 0);
    QVERIFY(e.pDelRow->isEnabled());

    e.pCombo[1]->setCurrentIndex(1);   // a device without marks
    CDialogAnswerer answerer;
    for (QPushButton* pButton : { e.pAddRow, e.pDelRow, e.pAddPicture, e.pDelPicture, e.pDel[2], e.pMod[2] }) {
        QVERIFY2(!pButton->isEnabled(), qPrintable(pButton->objectName()));
        pButton->click();
    }
    QVERIFY(e.pAdd[2]->isEnabled());
    QCOMPARE(answerer.Seen().size(), 0);
    QCOMPARE(e.Rows().size(), size_t(3));
    QVERIFY(!e.Mark(QStringLiteral("М-1")).GetImage().isEmpty());
}

void TestKmsRedactor::addAndRenameOnEachLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("addTitle");
    QTest::addColumn<QString>("renameTitle");
    QTest::addColumn<QString>("takenName");
    QTest::addColumn<QString>("takenText");
    QTest::newRow("category") << 0 << QStringLiteral("Добавление новой категории")
                              << QStringLiteral("Изменение категории") << QStringLiteral("Арматура")
                              << QStringLiteral("Категория с таким именем уже существует!");
    QTest::newRow("device") << 1 << QStringLiteral("Добавление нового отопительного прибора")
                            << QStringLiteral("Изменение отопительного прибора") << QStringLiteral("Конвектор")
                            << QStringLiteral("Отопительный прибор с таким именем уже существует!");
    QTest::newRow("mark") << 2 << QStringLiteral("Добавление нового номера или марки")
                          << QStringLiteral("Изменение номера или марки") << QStringLiteral("М-2")
                          << QStringLiteral("Номер или марка с таким именем уже существуют!");
}

void TestKmsRedactor::addAndRenameOnEachLevel()
{
    QFETCH(int, level);
    QFETCH(QString, addTitle);
    QFETCH(QString, renameTitle);
    QFETCH(QString, takenName);
    QFETCH(QString, takenText);
    SEditor e(SampleTree());
    const QString sOldName = e.pCombo[level]->currentText();

    // A name taken on the level is refused with the level's text, also
    // typed with a blank after it: blanks around a typed name are not
    // part of it.
    CDialogAnswerer answerer;
    answerer.Input(takenName + QLatin1Char(' ')).Message(QMessageBox::Ok);
    e.pAdd[level]->click();
    QCOMPARE(answerer.Seen().size(), 2);
    QCOMPARE(answerer.Seen()[0].sTitle, addTitle);
    QCOMPARE(answerer.Seen()[0].sText, QStringLiteral("Введите имя:"));
    CheckEditorInfo(answerer.Seen()[1], takenText);

    answerer.Input(QStringLiteral("  Новая "));
    e.pAdd[level]->click();
    QCOMPARE(e.pCombo[level]->currentText(), QStringLiteral("Новая"));
    QCOMPARE(e.pCombo[level]->count(), 3);
    QCOMPARE(e.pTable->rowCount(), 0);
    QCOMPARE(answerer.Seen().size(), 3);   // and no message

    // Renamed back and forth; the old record keeps its content.
    e.pCombo[level]->setCurrentIndex(0);
    answerer.Input(QStringLiteral("Переименована"));
    e.pMod[level]->click();
    QCOMPARE(answerer.Seen()[3].sTitle, renameTitle);
    QCOMPARE(answerer.Seen()[3].sValue, sOldName);
    QCOMPARE(e.pCombo[level]->itemText(0), QStringLiteral("Переименована"));
    QCOMPARE(e.Table().size(), 3);
    QCOMPARE(answerer.Seen().size(), 4);

    SEditor reopened(e.dialog.GetData());
    QCOMPARE(reopened.pCombo[level]->itemText(0), QStringLiteral("Переименована"));
    QCOMPARE(reopened.pCombo[level]->itemText(2), QStringLiteral("Новая"));
    QCOMPARE(reopened.Table().size(), 3);
}

void TestKmsRedactor::deleteOnEachLevel()
{
    SEditor e(SampleTree());
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Yes);
    e.pDel[2]->click();
    QCOMPARE(answerer.Seen()[0].sText, QStringLiteral("Подтверждаете удаление номера или марки «М-1»?"));
    QCOMPARE(answerer.Seen()[0].defaultButton, QMessageBox::No);
    QCOMPARE(e.Combos()[2], QStringLiteral("М-2"));
    QCOMPARE(e.pTable->rowCount(), 0);
    QVERIFY(!e.ShowsSketch());

    answerer.Message(QMessageBox::No);
    e.pDel[1]->click();
    QCOMPARE(answerer.Seen()[1].sText, QStringLiteral("Подтверждаете удаление отопительного прибора «Радиатор МС-140» "
                                                      "вместе с его номерами и марками?"));
    QCOMPARE(e.Combos()[1], QStringLiteral("Радиатор МС-140|Конвектор"));

    answerer.Message(QMessageBox::Yes);
    e.pDel[0]->click();
    QCOMPARE(e.Combos(), QStringList({ QStringLiteral("Арматура"), QString(), QString() }));
    QCOMPARE(e.dialog.GetData().size(), size_t(1));

    QCOMPARE(answerer.Seen()[2].sText, QStringLiteral("Подтверждаете удаление категории «Отопительные приборы» "
                                                      "вместе с её отопительными приборами?"));

    // An empty level has nothing to delete or rename.
    QVERIFY(!e.pDel[1]->isEnabled());
    QVERIFY(!e.pMod[1]->isEnabled());
    e.pDel[1]->click();
    QCOMPARE(answerer.Seen().size(), 3);
}

void TestKmsRedactor::addRow()
{
    SEditor e(SampleTree());
    e.pCombo[2]->setCurrentIndex(1);
    CDialogAnswerer answerer;
    e.pAddRow->click();
    e.pAddRow->click();
    QCOMPARE(answerer.Seen().size(), 0);
    QCOMPARE(e.Table(), QList<QStringList>({ { QString(), QStringLiteral("0"), QString() },
                                             { QString(), QStringLiteral("0"), QString() } }));
    const TDups& vRows = e.Mark(QStringLiteral("М-2")).GetDupContainer();
    QCOMPARE(vRows.size(), size_t(2));
    QCOMPARE(vRows[0].GetKMS(), 0.0);
    QVERIFY(vRows[0].GetImage().isEmpty());

    TypeIntoCell(e.pTable, 1, 0, QStringLiteral("32"));
    QCOMPARE(e.Mark(QStringLiteral("М-2")).GetDupContainer()[1].GetName(), QStringLiteral("32"));
}

void TestKmsRedactor::typedCoefficient_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shownAgain");
    QTest::newRow("point") << QStringLiteral("0.35") << 0.35 << QStringLiteral("0.35");
    QTest::newRow("decimal comma") << QStringLiteral("0,5") << 0.5 << QStringLiteral("0.5");
    QTest::newRow("blanks around") << QStringLiteral(" 12 ") << 12.0 << QStringLiteral("12");
    QTest::newRow("many digits") << QStringLiteral("1.23456789") << 1.23456789 << QStringLiteral("1.23457");
}

void TestKmsRedactor::refusedCoefficient_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("no number") << QStringLiteral("много");
    QTest::newRow("two commas") << QStringLiteral("1,2,3");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << QStringLiteral("  ");
}

// A coefficient is a number: other text is refused with a message naming
// the column, the cell shows the previous coefficient, and the row keeps it.
void TestKmsRedactor::refusedCoefficient()
{
    QFETCH(QString, typed);
    SEditor e(SampleTree());
    // A coefficient typed before is the one that comes back.
    TypeIntoCell(e.pTable, 1, 1, QStringLiteral("0,75"));
    QCOMPARE(e.Rows()[1].GetKMS(), 0.75);

    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    TypeIntoCell(e.pTable, 1, 1, typed);
    QTRY_COMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen().first().sTitle, QStringLiteral("Неверное значение"));
    QCOMPARE(answerer.Seen().first().sText,
             QStringLiteral("«Коэффициент местных сопротивлений»: нужно число, а введено «%1».\n"
                            "Значение не принято.").arg(typed));
    QCOMPARE(e.pTable->item(1, 1)->text(), QStringLiteral("0.75"));
    QCOMPARE(e.Rows()[1].GetKMS(), 0.75);
    QCOMPARE(e.Rows()[0].GetKMS(), 2.5);

    // Another cell of the row stores the row again, with the coefficient kept.
    TypeIntoCell(e.pTable, 1, 2, QStringLiteral("отвод"));
    QCOMPARE(e.Rows()[1].GetKMS(), 0.75);
    QCOMPARE(e.Rows()[1].GetComment(), QStringLiteral("отвод"));
    QCOMPARE(answerer.Seen().size(), 1);
}

void TestKmsRedactor::typedCoefficient()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shownAgain);
    SEditor e(SampleTree());
    TypeIntoCell(e.pTable, 1, 1, typed);
    QCOMPARE(e.Rows()[1].GetKMS(), stored);
    QCOMPARE(e.pTable->item(1, 1)->text(), shownAgain);   // shown as stored coefficients are
    // The other rows and the row's other fields are as they were.
    QCOMPARE(e.Rows()[0].GetKMS(), 2.5);
    QCOMPARE(e.Rows()[0].GetImage(), Bmp(RowSketch()));
    QCOMPARE(e.Rows()[2].GetComment(), QStringLiteral("повтор Ду"));

    e.pCombo[2]->setCurrentIndex(1);
    e.pCombo[2]->setCurrentIndex(0);
    QCOMPARE(e.pTable->item(1, 1)->text(), shownAgain);
}

// A coefficient is shown with six significant digits; editing another cell
// of the mark does not cut the ones that were not edited.
void TestKmsRedactor::uneditedCoefficientKeepsExactValue()
{
    TDevices vTree = SampleTree();
    CDevicesHeatingSubName* pMark = vTree[0].FindDevicesHeating(QStringLiteral("Радиатор МС-140"))
                                        ->FindDevicesHeatingSubName(CDevicesHeatingSubName(QStringLiteral("М-1"), QByteArray()));
    pMark->FindDup(CDup(QStringLiteral("20"), 0.0, QByteArray(), QString()))->SetKMS(0.123456789);
    SEditor e(vTree);
    QCOMPARE(e.pTable->item(1, 1)->text(), QStringLiteral("0.123457"));
    TypeIntoCell(e.pTable, 1, 2, QStringLiteral("отвод"));
    QCOMPARE(e.Rows()[1].GetKMS(), 0.123456789);
    QCOMPARE(e.Rows()[1].GetComment(), QStringLiteral("отвод"));
    TypeIntoCell(e.pTable, 1, 1, QStringLiteral("0.123457"));
    QCOMPARE(e.Rows()[1].GetKMS(), 0.123456789);
    TypeIntoCell(e.pTable, 1, 1, QStringLiteral("0.12"));
    QCOMPARE(e.Rows()[1].GetKMS(), 0.12);
}

void TestKmsRedactor::deleteRowRemovesFirstOfEqualBores()
{
    SEditor e(SampleTree());
    CDialogAnswerer answerer;   // no question is asked
    e.pTable->setCurrentCell(2, 1);   // the second row of bore 15
    e.pDelRow->click();
    QCOMPARE(answerer.Seen().size(), 0);
    QCOMPARE(e.Table(), QList<QStringList>({ { QStringLiteral("20"), QStringLiteral("0.5"), QString() },
                                             { QStringLiteral("15"), QStringLiteral("3"), QStringLiteral("повтор Ду") } }));
    QCOMPARE(e.Rows().size(), size_t(2));
    QCOMPARE(e.Rows()[1].GetKMS(), 3.0);
    QVERIFY(e.Rows()[1].GetImage().isEmpty());
}

void TestKmsRedactor::deleteRowWithoutCurrentRow()
{
    SEditor e(SampleTree());
    e.pTable->setCurrentCell(-1, -1);
    CDialogAnswerer answerer;
    e.pDelRow->click();
    QCOMPARE(answerer.Seen().size(), 0);
    QCOMPARE(e.Rows().size(), size_t(3));
}

void TestKmsRedactor::rowSketchThroughContextMenu_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("BMP file") << QStringLiteral("bmp");
    QTest::newRow("PNG file, kept as BMP") << QStringLiteral("png");
    QTest::newRow("PNG with transparency, put on white") << QStringLiteral("transparent");
}

void TestKmsRedactor::rowSketchThroughContextMenu()
{
    QFETCH(QString, format);
    SFiles files;
    const QString sFile = format == QLatin1String("bmp") ? files.sBmp
                          : format == QLatin1String("png") ? files.sPng : files.sTransparent;
    QImage picture = QImage(sFile).convertToFormat(QImage::Format_RGB32);
    if (format == QLatin1String("transparent")) {
        // The transparent half comes out white, the opaque one as it was.
        picture = Picture(10, 8, qRgb(255, 255, 255));
        for (int x = 5; x < 10; ++x)
            for (int y = 0; y < 8; ++y)
                picture.setPixel(x, y, qRgb(0, 90, 0));
    }
    SEditor e(SampleTree());

    CDialogAnswerer answerer;
    SFileDialogSeen seen;
    AnswerFile(answerer, sFile, &seen);
    e.TriggerOnCell(QStringLiteral("Добавить эскиз"), 1, 2);
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(seen.sTitle, QStringLiteral("Открыть эскиз"));
    QCOMPARE(seen.sDirectory, QCoreApplication::applicationDirPath());
    QCOMPARE(seen.lstFilters, QStringList({ QStringLiteral("Графические Файлы (*.bmp *.png *.jpg *.jpeg)") }));

    QVERIFY(!e.pTable->item(1, 2)->icon().isNull());
    const QByteArray stored = e.Rows()[1].GetImage();
    QVERIFY(stored.startsWith("BM"));
    QCOMPARE(Decoded(stored), picture);
    QCOMPARE(e.Rows()[0].GetImage(), Bmp(RowSketch()));   // the other rows keep theirs
    Grab(&e.dialog, QStringLiteral("kms-editor-row-sketch"));

    e.TriggerOnCell(QStringLiteral("Удалить эскиз"), 0, 2);
    QVERIFY(e.pTable->item(0, 2)->icon().isNull());
    QVERIFY(e.Rows()[0].GetImage().isEmpty());
    QCOMPARE(e.Rows()[0].GetComment(), QStringLiteral("угловой"));
    QCOMPARE(Decoded(e.Rows()[1].GetImage()), picture);
    QCOMPARE(answerer.Seen().size(), 1);
}

void TestKmsRedactor::contextActionsOutsideCommentColumn_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("column");
    QTest::newRow("add on the bore") << QStringLiteral("Добавить эскиз") << 0;
    QTest::newRow("add on the coefficient") << QStringLiteral("Добавить эскиз") << 1;
    QTest::newRow("remove on the bore") << QStringLiteral("Удалить эскиз") << 0;
    QTest::newRow("remove on the coefficient") << QStringLiteral("Удалить эскиз") << 1;
}

void TestKmsRedactor::contextActionsOutsideCommentColumn()
{
    QFETCH(QString, action);
    QFETCH(int, column);
    SFiles files;
    SEditor e(SampleTree());
    CDialogAnswerer answerer;
    AnswerFile(answerer, files.sBmp);   // would answer a dialog that must not open
    answerer.Message(QMessageBox::Ok);
    e.TriggerOnCell(action, 0, column);
    QTest::qWait(20);
    QCOMPARE(answerer.Seen().size(), 0);
    QCOMPARE(e.Rows()[0].GetImage(), Bmp(RowSketch()));
    QVERIFY(!e.pTable->item(0, 2)->icon().isNull());
    for (int nCol = 0; nCol < 2; ++nCol)
        QVERIFY(e.pTable->item(0, nCol)->icon().isNull());
}

void TestKmsRedactor::markSketchThroughButtons()
{
    SFiles files;
    SEditor e(SampleTree());
    e.pCombo[2]->setCurrentIndex(1);
    QVERIFY(!e.ShowsSketch());

    CDialogAnswerer answerer;
    SFileDialogSeen seen;
    AnswerFile(answerer, files.sPng, &seen);
    e.pAddPicture->click();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(seen.sTitle, QStringLiteral("Открыть эскиз"));
    const QImage picture = QImage(files.sPng).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Decoded(e.Mark(QStringLiteral("М-2")).GetImage()), picture);
    QVERIFY(e.ShowsSketch());
    // Shown scaled into the frame.
    QCOMPARE(e.pSketch->size(), QSize(200, 150));
    const QImage shown = e.pSketch->grab().toImage();
    QCOMPARE(QColor(shown.pixel(20, 140)), QColor(250, 0, 120));
    QCOMPARE(QColor(shown.pixel(190, 10)), QColor(250, 0, 120));

    // Another mark and back: each shows its own.
    e.pCombo[2]->setCurrentIndex(0);
    QCOMPARE(e.SketchShown().toImage().convertToFormat(QImage::Format_RGB32), MarkSketch());
    e.pCombo[2]->setCurrentIndex(1);
    QCOMPARE(e.SketchShown().toImage().convertToFormat(QImage::Format_RGB32), picture);

    e.pDelPicture->click();
    QVERIFY(!e.ShowsSketch());
    QVERIFY(e.Mark(QStringLiteral("М-2")).GetImage().isEmpty());
    QCOMPARE(e.Mark(QStringLiteral("М-1")).GetImage(), Bmp(MarkSketch()));
    QCOMPARE(answerer.Seen().size(), 1);
}

// Sizes worked out by hand for the 200 × 150 frame (twice: 400 × 300).
void TestKmsRedactor::sketchSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("stored");
    const QSize frame(200, 150);
    QTest::newRow("small") << QSize(60, 45) << frame << QSize(60, 45);
    QTest::newRow("exactly twice the frame") << QSize(400, 300) << frame << QSize(400, 300);
    QTest::newRow("wide, 2000 × 1200: width decides, × 0.2") << QSize(2000, 1200) << frame << QSize(400, 240);
    QTest::newRow("tall, 1200 × 2000: height decides, × 0.15") << QSize(1200, 2000) << frame << QSize(180, 300);
    QTest::newRow("one pixel too wide: 401 × 300 → 400 × 299.25") << QSize(401, 300) << frame << QSize(400, 299);
    QTest::newRow("too high only: 300 × 600, × 0.5") << QSize(300, 600) << frame << QSize(150, 300);
    QTest::newRow("a line: 8000 × 2 keeps a pixel") << QSize(8000, 2) << frame << QSize(400, 1);
    QTest::newRow("rounded up: 1000 × 333 → 400 × 133.2") << QSize(1000, 333) << frame << QSize(400, 133);
    QTest::newRow("rounded up: 1000 × 334 → 400 × 133.6") << QSize(1000, 334) << frame << QSize(400, 134);
    QTest::newRow("another frame: 100 × 100, 500 × 250") << QSize(500, 250) << QSize(100, 100) << QSize(200, 100);
}

void TestKmsRedactor::sketchSize()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, frame);
    QFETCH(QSize, stored);
    QCOMPARE(SketchSize(picture, frame), stored);
}

void TestKmsRedactor::largePictureIsScaledDown_data()
{
    QTest::addColumn<bool>("row");
    QTest::newRow("mark sketch") << false;
    QTest::newRow("row sketch") << true;
}

// A 2000 × 1200 picture is stored at 400 × 240, its colours kept; the BMP
// is a fraction of the full size (2000 × 1200 × 3 bytes would be 7.2 MB).
void TestKmsRedactor::largePictureIsScaledDown()
{
    QFETCH(bool, row);
    QTemporaryDir dir;
    const QString sFile = dir.filePath(QStringLiteral("большой.png"));
    QImage large(2000, 1200, QImage::Format_RGB32);
    large.fill(qRgb(20, 40, 200));
    for (int x = 1000; x < 2000; ++x)
        for (int y = 0; y < 1200; ++y)
            large.setPixel(x, y, qRgb(250, 0, 120));
    QVERIFY(large.save(sFile, "PNG"));

    SEditor e(SampleTree());
    CDialogAnswerer answerer;
    AnswerFile(answerer, sFile);
    if (row)
        e.TriggerOnCell(QStringLiteral("Добавить эскиз"), 1, 2);
    else
        e.pAddPicture->click();
    QCOMPARE(answerer.Pending(), 0);
    const QByteArray stored = row ? e.Rows()[1].GetImage() : e.Mark(QStringLiteral("М-1")).GetImage();
    const QImage image = Decoded(stored);
    QCOMPARE(image.size(), QSize(400, 240));
    QVERIFY(stored.size() < 400 * 240 * 4 + 1024);
    QCOMPARE(QColor(image.pixel(50, 120)), QColor(20, 40, 200));
    QCOMPARE(QColor(image.pixel(350, 120)), QColor(250, 0, 120));
}

// Nothing chosen, or a file that is no picture: both sketches stay as they
// were; an unreadable file is reported.
void TestKmsRedactor::pictureNotChosenOrUnreadable_data()
{
    QTest::addColumn<bool>("row");
    QTest::addColumn<QString>("file");
    QTest::newRow("row, nothing chosen") << true << QString();
    QTest::newRow("row, damaged BMP") << true << QStringLiteral("damaged");
    QTest::newRow("row, text file") << true << QStringLiteral("text");
    QTest::newRow("mark, nothing chosen") << false << QString();
    QTest::newRow("mark, damaged BMP") << false << QStringLiteral("damaged");
    QTest::newRow("mark, text file") << false << QStringLiteral("text");
}

void TestKmsRedactor::pictureNotChosenOrUnreadable()
{
    QFETCH(bool, row);
    QFETCH(QString, file);
    SFiles files;
    const QString sPath = file.isEmpty() ? QString() : file == QLatin1String("damaged") ? files.sDamaged : files.sText;
    SEditor e(SampleTree());
    CDialogAnswerer answerer;
    AnswerFile(answerer, sPath);
    if (!sPath.isEmpty())
        answerer.Message(QMessageBox::Ok);
    if (row)
        e.TriggerOnCell(QStringLiteral("Добавить эскиз"), 0, 2);
    else
        e.pAddPicture->click();
    QCOMPARE(answerer.Pending(), 0);
    if (sPath.isEmpty()) {
        QCOMPARE(MessagesSeen(answerer), QStringList());
    } else {
        QCOMPARE(answerer.Seen().size(), 2);
        CheckEditorInfo(answerer.Seen()[1], QStringLiteral("Не удалось прочитать эскиз из файла %1!")
                                          .arg(QDir::toNativeSeparators(sPath)));
    }
    QCOMPARE(e.Rows()[0].GetImage(), Bmp(RowSketch()));
    QVERIFY(!e.pTable->item(0, 2)->icon().isNull());
    QCOMPARE(e.Mark(QStringLiteral("М-1")).GetImage(), Bmp(MarkSketch()));
    QVERIFY(e.ShowsSketch());
}

void TestKmsRedactor::showContentSavesSketches()
{
    SFiles files;
    CTestDatabase file;
    CKmsDatabase db;
    for (const CDevices& category : SampleTree())
        db.InsertDevices(category);
    QVERIFY(db.SaveDataToDataBase());
    db.LoadData();

    // The file dialogs open from inside the editor's own turn, so a second
    // answerer takes them.
    CDialogAnswerer editorAnswerer;
    CDialogAnswerer fileAnswerer;
    AnswerFile(fileAnswerer, files.sBmp);
    AnswerFile(fileAnswerer, files.sPng);
    QString sTitle;
    editorAnswerer.Modal("OstrelKmsDatabase::CKMSRedactorDialog", [&sTitle](QWidget* pEditor) {
        sTitle = pEditor->windowTitle();
        QTableWidget* pTable = pEditor->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
        TypeIntoCell(pTable, 1, 1, QStringLiteral("0,75"));
        pTable->setCurrentCell(2, 2);
        pTable->actions().first()->trigger();
        pEditor->findChild<QComboBox*>(QStringLiteral("m_pComboBox3"))->setCurrentIndex(1);
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pAddPicture"))->click();
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
    });
    db.ShowContent();
    QCOMPARE(editorAnswerer.Pending(), 0);
    QCOMPARE(fileAnswerer.Pending(), 0);
    QCOMPARE(sTitle, QStringLiteral("Диалоговое окно редактирования базы \"КМС\""));

    CKmsDatabase loaded;
    loaded.LoadData();
    const CDevicesHeating* pDevice =
        loaded.FindDevices(QStringLiteral("Отопительные приборы"))->FindDevicesHeating(QStringLiteral("Радиатор МС-140"));
    const TDevicesHeatingSubNames& vMarks = pDevice->GetDevicesHeatingSubNameContainer();
    QCOMPARE(vMarks.size(), size_t(2));
    const TDups& vRows = vMarks[0].GetDupContainer();
    QCOMPARE(vRows[1].GetKMS(), 0.75);
    QCOMPARE(vRows[0].GetImage(), Bmp(RowSketch()));
    QCOMPARE(Decoded(vRows[2].GetImage()), QImage(files.sBmp).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(vMarks[0].GetImage(), Bmp(MarkSketch()));
    QCOMPARE(Decoded(vMarks[1].GetImage()), QImage(files.sPng).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(loaded.GetDevices().size(), size_t(2));
}

void TestKmsRedactor::showContentCancelChangesNothing()
{
    CTestDatabase file;
    CKmsDatabase db;
    for (const CDevices& category : SampleTree())
        db.InsertDevices(category);
    QVERIFY(db.SaveDataToDataBase());
    const QStringList lstColumns = { QStringLiteral("CategoryName"), QStringLiteral("DevicesHeating"),
                                     QStringLiteral("Number_Mark"), QStringLiteral("DUP"), QStringLiteral("KMS"),
                                     QStringLiteral("DevicesHeatingImage"), QStringLiteral("Image"),
                                     QStringLiteral("Comment") };
    const QList<QVariantList> before = file.Rows(QStringLiteral("KMS"), lstColumns);

    CDialogAnswerer answerer;
    QString sQuestion;
    answerer.Modal("OstrelKmsDatabase::CKMSRedactorDialog", [&sQuestion](QWidget* pEditor) {
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pDelPicture"))->click();
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pAddToTable"))->click();
        // The changed work is thrown away only after a Yes.
        CDialogAnswerer inner;
        inner.Message(QMessageBox::Yes);
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->click();
        sQuestion = inner.Seen().value(0).sText;
    });
    db.ShowContent();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(sQuestion, QStringLiteral("Отменить все изменения?"));
    QCOMPARE(db.GetDevices()[0].GetDevicesHeatingContainer()[0].GetDevicesHeatingSubNameContainer()[0].GetImage(),
             Bmp(MarkSketch()));
    QCOMPARE(file.Rows(QStringLiteral("KMS"), lstColumns), before);
}

QTEST_MAIN(TestKmsRedactor)
#include "tst_kmsredactor.moc"
