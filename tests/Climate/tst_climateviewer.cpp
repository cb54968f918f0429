#include "Climate/ClimateDatabase.h"
#include "Climate/ClimateDatabaseViewer.h"
#include "Climate/ClimatePages.h"
#include "ClimateTestData.h"
#include "Common/RecordTools.h"
#include "Common/TableStorage.h"
#include "DialogAnswerer.h"
#include "FileFaults.h"
#include "TestDatabase.h"
#include "WidgetDriver.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace OstrelClimateDatabase;
using namespace ClimateTestData;
using namespace WidgetDriver;

namespace
{
const QString kCaption = QStringLiteral("Сообщение Ostrel. Модуль OstrelDatabase");

TCountries SampleCountries()
{
    CRegion omsk(QStringLiteral("Омская область"));
    omsk.InsertSettlement(SampleSettlement(QStringLiteral("Омск")));
    omsk.InsertSettlement(CSettlement(QStringLiteral("Тара")));
    CRegion tyumen(QStringLiteral("Тюменская область"));
    tyumen.InsertSettlement(CSettlement(QStringLiteral("Тюмень")));
    CCountry russia(QStringLiteral("РОССИЯ"));
    russia.InsertRegion(omsk);
    russia.InsertRegion(tyumen);
    CCountry belarus(QStringLiteral("БЕЛАРУСЬ"));
    belarus.InsertRegion(CRegion(QStringLiteral("Минская область")));
    return { russia, belarus };
}

QStringList ItemTexts(const QTreeWidget* pTree)
{
    QStringList lst;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* pCountry = pTree->topLevelItem(i);
        lst.append(pCountry->text(0));
        for (int j = 0; j < pCountry->childCount(); ++j) {
            const QTreeWidgetItem* pRegion = pCountry->child(j);
            lst.append(pCountry->text(0) + QLatin1Char('/') + pRegion->text(0));
            for (int k = 0; k < pRegion->childCount(); ++k)
                lst.append(pCountry->text(0) + QLatin1Char('/') + pRegion->text(0) + QLatin1Char('/')
                           + pRegion->child(k)->text(0));
        }
    }
    return lst;
}

// The viewer of a database in its own file, shown, its tree filled.
struct SViewer
{
    explicit SViewer(const TCountries& vCountries = SampleCountries())
    {
        for (const CCountry& country : vCountries)
            db.InsertCountry(country);
        pViewer = db.Viewer();
        pTree = pViewer->findChild<QTreeWidget*>(QStringLiteral("m_pTreeWidget"));
        pTabs = pViewer->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
        pSave = pViewer->findChild<QPushButton*>(QStringLiteral("m_pSaveChangesBtn"));
        pExit = pViewer->findChild<QPushButton*>(QStringLiteral("okButton"));
        Refill();
        pViewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(pViewer));
    }
    ~SViewer() { pViewer->hide(); }

    // What ShowContent does: the viewer takes a copy of the records.
    void Refill()
    {
        pViewer->SetData(db.GetCountries());
        pTree->expandAll();
    }

    // The tree built again from the working copy.
    void Rebuild()
    {
        pViewer->FillTree(pViewer->GetData());
        pTree->expandAll();
    }

    // The viewer's working copy, changed behind its tree as a fault would.
    TCountries& Work() { return const_cast<TCountries&>(pViewer->GetData()); }
    CCountry* WorkCountry(const QString& sName) { return OstrelCommonDatabase::FindPointerByName(Work(), sName); }

    // The item at a path of names, e.g. { "РОССИЯ", "Омская область", "Омск" }.
    QTreeWidgetItem* Item(const QStringList& lstPath) const
    {
        QTreeWidgetItem* pItem = nullptr;
        for (const QString& sName : lstPath) {
            QTreeWidgetItem* pFound = nullptr;
            const int nCount = pItem ? pItem->childCount() : pTree->topLevelItemCount();
            for (int i = 0; i < nCount && !pFound; ++i) {
                QTreeWidgetItem* pChild = pItem ? pItem->child(i) : pTree->topLevelItem(i);
                if (pChild->text(0) == sName)
                    pFound = pChild;
            }
            if (!pFound)
                return nullptr;
            pItem = pFound;
        }
        return pItem;
    }

    void Click(const QStringList& lstPath)
    {
        QTreeWidgetItem* pItem = Item(lstPath);
        QVERIFY2(pItem, qPrintable(lstPath.join(QLatin1Char('/'))));
        pTree->scrollToItem(pItem);
        QTest::mouseClick(pTree->viewport(), Qt::LeftButton, Qt::NoModifier, pTree->visualItemRect(pItem).center());
    }

    void ClickEmptySpace()
    {
        QTest::mouseClick(pTree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(5, pTree->viewport()->height() - 5));
    }

    QStringList Menu() const
    {
        QStringList lst;
        for (const QAction* pAction : pTree->actions())
            lst.append(pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
        return lst;
    }

    // Chooses a context-menu entry; it must be offered.
    void Choose(const QString& sText)
    {
        for (QAction* pAction : pTree->actions()) {
            if (pAction->text() == sText) {
                pAction->trigger();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("not in the menu: ") + sText + QStringLiteral(" (") + Menu().join(", ") + ')'));
    }

    QLineEdit* Field(int nPage, const QString& sName) const
    {
        return pTabs->widget(nPage)->findChild<QLineEdit*>(sName);
    }

    QStringList FieldTexts(int nPage) const
    {
        QStringList lst;
        for (QWidget* pField : pTabs->widget(nPage)->findChild<CClimatePage*>()->Fields())
            lst.append(CClimatePage::FieldText(pField));
        return lst;
    }

    // Replaces a field's text as the user does: select all, type.
    void Type(int nPage, const QString& sField, const QString& sText)
    {
        pTabs->setCurrentIndex(nPage);
        QLineEdit* pField = Field(nPage, sField);
        QVERIFY(pField);
        pField->setFocus();
        pField->selectAll();
        if (sText.isEmpty())
            QTest::keyClick(pField, Qt::Key_Delete);
        else
            TypeText(pField, sText);
    }

    // The wind direction list of the cold (0) or warm (1) season page.
    QComboBox* Direction(int nPage) const
    {
        return pTabs->widget(nPage)->findChild<QComboBox*>(nPage == 0 ? QStringLiteral("lineEdit_17")
                                                                      : QStringLiteral("lineEdit_11"));
    }

    // Picks a direction as the user does with the keyboard: the first
    // entry, then down the list.
    void Pick(int nPage, const QString& sText)
    {
        pTabs->setCurrentIndex(nPage);
        QComboBox* pField = Direction(nPage);
        QVERIFY(pField);
        const int nIndex = pField->findText(sText);
        QVERIFY2(nIndex >= 0, qPrintable(sText));
        pField->setFocus();
        QTest::keyClick(pField, Qt::Key_Home);
        for (int i = 0; i < nIndex; ++i)
            QTest::keyClick(pField, Qt::Key_Down);
        QCOMPARE(pField->currentText(), sText);
    }

    // A settlement of the viewer's working copy.
    const CSettlement* Settlement(const QString& sCountry, const QString& sRegion, const QString& sName) const
    {
        const CCountry* pCountry = OstrelCommonDatabase::FindPointerByName(pViewer->GetData(), sCountry);
        const CRegion* pRegion = pCountry ? pCountry->FindRegion(sRegion) : nullptr;
        return pRegion ? pRegion->FindSettlement(sName) : nullptr;
    }

    CTestDatabase file;
    CClimateDatabase db;
    CClimateDatabaseViewer* pViewer;
    QTreeWidget* pTree;
    QTabWidget* pTabs;
    QPushButton* pSave;
    QPushButton* pExit;
};

const QStringList kOmsk = { QStringLiteral("РОССИЯ"), QStringLiteral("Омская область"), QStringLiteral("Омск") };
const QStringList kTara = { QStringLiteral("РОССИЯ"), QStringLiteral("Омская область"), QStringLiteral("Тара") };
const QStringList kOmskRegion = { QStringLiteral("РОССИЯ"), QStringLiteral("Омская область") };
const QStringList kRussia = { QStringLiteral("РОССИЯ") };

const QStringList kCountryMenu = { "Добавить область", "-", "Добавить страну", "Изменить страну", "Удалить страну" };
const QStringList kRegionMenu = { "Добавить город", "-", "Изменить область", "Удалить область" };
const QStringList kCityMenu = { "Изменить город", "Удалить город" };
const QStringList kEmptyMenu = { "Добавить страну" };

QStringList Zeros(int n)
{
    QStringList lst;
    for (int i = 0; i < n; ++i)
        lst.append(QStringLiteral("0"));
    return lst;
}
} // namespace

class TestClimateViewer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void form();
    void pageForms_data();
    void pageForms();
    void treeFromDatabase();
    void contextMenus_data();
    void contextMenus();
    void emptyDatabaseStartsWithAddCountry();
    void addCountry();
    void addRegionAndCity();
    void regionNamesWithoutLowerCaseRefused_data();
    void regionNamesWithoutLowerCaseRefused();
    void renameMovesRecordToEnd_data();
    void renameMovesRecordToEnd();
    void renameRefusals_data();
    void renameRefusals();
    void recordsMissingBehindTheTree_data();
    void recordsMissingBehindTheTree();
    void deletions_data();
    void deletions();
    void dismissedNameChangesNothing();
    void saveWritesTablesAndClearsModified();
    void failedSaveIsReported();
    void closeAsksOnlyAfterChanges_data();
    void closeAsksOnlyAfterChanges();
    void closeWithFailedSaveStaysOpen();
    void noDiscardsEditsAtNextOpening_data();
    void noDiscardsEditsAtNextOpening();
    void typedTextRefused_data();
    void typedTextRefused();
    void windDirectionsFromList();
    void pagesShowClickedSettlement_data();
    void pagesShowClickedSettlement();
    void pageEditsStoreTypedValues_data();
    void pageEditsStoreTypedValues();
    void regionClickShowsZerosAndStoresNothing();
    void shownValuesHeldWithSixDigits();
    void pageEditSetsModified();
    void currentSettlementRenamedWhileShown();
    void currentSettlementDeletedWhileShown_data();
    void currentSettlementDeletedWhileShown();
    void settlementAddedToShownRegion();
    void reloadWhileShown();
    void escapeInPageClosesViewerNotTab();
    void showContentFromEmptyFileToSavedValues();
    void failedReadKeepsStoredTables();
};

void TestClimateViewer::initTestCase()
{
    // The build puts the images the viewer looks for beside the program.
    const QString sDir = QCoreApplication::applicationDirPath() + QStringLiteral("/Images/");
    for (const char* pszImage : { "tree_country.png", "tree_region.png", "tree_settlement.png", "Ostrel.png" })
        QVERIFY2(QFile::exists(sDir + QLatin1String(pszImage)), pszImage);
}

void TestClimateViewer::form()
{
    SViewer v;
    QCOMPARE(v.pViewer->objectName(), QStringLiteral("CClimateFormDialog"));
    QCOMPARE(v.pViewer->windowTitle(), QStringLiteral("База климатологии"));
    QCOMPARE(v.pViewer->size(), QSize(1024, 768));
    QVERIFY(!v.pViewer->windowIcon().isNull());
    QCOMPARE(v.pSave->text(), QStringLiteral("Сохранить изменения в базе данных"));
    QCOMPARE(v.pExit->text(), QStringLiteral("Выйти"));
    QVERIFY(!v.pSave->icon().isNull() && !v.pExit->icon().isNull());
    QVERIFY(!v.pSave->autoDefault() && !v.pSave->isDefault() && !v.pExit->autoDefault() && !v.pExit->isDefault());
    QCOMPARE(v.pTabs->count(), 4);
    QStringList lstTabs;
    for (int i = 0; i < v.pTabs->count(); ++i)
        lstTabs.append(v.pTabs->tabText(i));
    QCOMPARE(lstTabs, QStringList({ "Холодный период года", "Теплый период года", "Температура воздуха",
                                    "Парциальное давление водяного пара" }));
    QCOMPARE(v.pTabs->currentIndex(), 0);
    QCOMPARE(v.pTree->columnCount(), 1);
    QVERIFY(v.pTree->header()->isHidden());
    QCOMPARE(v.pTree->headerItem()->text(0), QStringLiteral("База климатологии"));
    QCOMPARE(v.pTree->contextMenuPolicy(), Qt::ActionsContextMenu);
    // The tree takes a quarter of the width, the pages the rest.
    QVERIFY(v.pTabs->width() > 2 * v.pTree->width());
    v.Click(kOmsk);
    Grab(v.pViewer, QStringLiteral("climate-viewer"));
}

void TestClimateViewer::pageForms_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("groupTitles");
    QTest::addColumn<QStringList>("labels");   // label name = text = field name, per row

    const QStringList cold = {
        "label", "Температура воздуха наиболее холодных суток, °С, обеспеченностью 0.98:", "lineEdit_1",
        "label_2", "Температура воздуха наиболее холодных суток, °С, обеспеченностью 0.92:", "lineEdit_2",
        "label_3", "Температура воздуха наиболее холодной пятидневки, °С, обеспеченностью 0.98:", "lineEdit_3",
        "label_4", "Температура воздуха наиболее холодной пятидневки, °С, обеспеченностью 0.92:", "lineEdit_4",
        "label_5", "Температура воздуха, °С, обеспеченностью 0,94:", "lineEdit_5",
        "label_6", "Абсолютная минимальная температура воздуха, °С:", "lineEdit_6",
        "label_7", "Средняя суточная амплитуда температуры воздуха наиболее холодного месяца, °С:", "lineEdit_7",
        "label_8", "Средняя месячная относительная влажность воздуха наиболее холодного месяца, %:", "lineEdit_14",
        "label_9", "Средняя месячная относительная влажность воздуха в 15 ч наиболее холодного месяца, %:",
        "lineEdit_15",
        "label_10", "Количество осадков за ноябрь - март, мм:", "lineEdit_16",
        "label_11", "Преобладающее направление ветра за декабрь - февраль:", "lineEdit_17",
        "label_12", "Максимальная из средних скоростей ветра по румбам за январь, м/с:", "lineEdit_18",
        "label_13", "Средняя скорость ветра, м/с, за период со средней суточной температурой воздуха < 8 °С:",
        "lineEdit_19",
        "label_14", "Температура воздуха во время снегопада, °С:", "lineEdit_20",
        "label_15", "Интенсивность снегопада, м снега/(м²·ч):", "lineEdit_21",
        "label_16", "Интенсивность метелей, м³/(м·ч):", "lineEdit_22",
        "label_17", "< 0 °С, продолжительность:", "lineEdit_8",
        "label_18", "< 0 °С, средняя температура:", "lineEdit_9",
        "label_19", "< 8 °С, продолжительность:", "lineEdit_10",
        "label_20", "< 8 °С, средняя температура:", "lineEdit_11",
        "label_21", "< 10 °С, продолжительность:", "lineEdit_12",
        "label_22", "< 10 °С, средняя температура:", "lineEdit_13" };
    QTest::newRow("cold season") << 0 << "CColdSeasonDialog" << QSize(904, 725)
        << QStringList{ "groupBox_2", "Климатические параметры холодного периода года", "groupBox",
                        "Продолжительность, сут, и средняя темп. воздуха, °С, периода со средней суточной "
                        "температурой воздуха" }
        << cold;

    const QStringList warmTexts = {
        "Барометрическое давление, гПа:", "Температура воздуха, °С, обеспеченностью 0,95:",
        "Температура воздуха, °С, обеспеченностью 0,98:",
        "Средняя максимальная температура воздуха наиболее теплого месяца, °С:",
        "Абсолютная максимальная температура воздуха, °С:",
        "Средняя суточная амплитуда температуры воздуха наиболее теплого месяца, °С:",
        "Средняя месячная относительная влажность воздуха наиболее теплого месяца, %:",
        "Средняя месячная относительная влажность воздуха в 15 ч наиболее теплого месяца, %:",
        "Количество осадков за апрель - октябрь, мм:", "Суточный максимум осадков, мм:",
        "Преобладающее направление ветра за июнь - август:",
        "Минимальная из средних скоростей ветра по румбам за июль, м/с:" };
    QStringList warm;
    for (int i = 0; i < warmTexts.size(); ++i)
        warm << (i == 0 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(i + 1)) << warmTexts[i]
             << QStringLiteral("lineEdit_%1").arg(i + 1);
    QTest::newRow("warm season") << 1 << "CWarmSeasonDialog" << QSize(861, 452)
        << QStringList{ "groupBox", "Климатические параметры теплого периода года" } << warm;

    const QStringList roman = { "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "Год" };
    QStringList months;
    for (int i = 0; i < roman.size(); ++i)
        months << (i == 0 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(i + 1)) << roman[i]
               << QStringLiteral("lineEdit_%1").arg(i + 1);
    QTest::newRow("temperature") << 2 << "CTemperatureDialog" << QSize(454, 291)
        << QStringList{ "groupBox", "Средняя месячная и годовая температура воздуха, °С" } << months;
    QTest::newRow("partial pressure") << 3 << "CPressureDialog" << QSize(587, 291)
        << QStringList{ "groupBox", "Среднее месячное и годовое парциальное давление водяного пара, гПа" } << months;
}

void TestClimateViewer::pageForms()
{
    QFETCH(int, page);
    QFETCH(QString, className);
    QFETCH(QSize, size);
    QFETCH(QStringList, groupTitles);
    QFETCH(QStringList, labels);

    // The page on its own, at its designed size.
    CClimateDatabase db;
    CClimateDatabaseViewer* pViewer = db.Viewer();
    QTabWidget* pTabs = pViewer->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
    CClimatePage* pPage = pTabs->widget(page)->findChild<CClimatePage*>();
    QCOMPARE(pPage->objectName(), className);
    QCOMPARE(QString::fromLatin1(pPage->metaObject()->className()),
             QStringLiteral("OstrelClimateDatabase::") + className);
    QCOMPARE(pPage->font().pointSize(), 8);
    for (int i = 0; i < groupTitles.size(); i += 2)
        QCOMPARE(pPage->findChild<QGroupBox*>(groupTitles[i])->title(), groupTitles[i + 1]);
    // The wind directions are picked from a list; every other field is typed.
    const int nDirections = page < 2 ? 1 : 0;
    QCOMPARE(pPage->findChildren<QLineEdit*>().size(), labels.size() / 3 - nDirections);
    QCOMPARE(pPage->findChildren<QComboBox*>().size(), nDirections);
    for (int i = 0; i < labels.size(); i += 3) {
        QLabel* pLabel = pPage->findChild<QLabel*>(labels[i]);
        QWidget* pField = pPage->findChild<QWidget*>(labels[i + 2]);
        QVERIFY2(pLabel && pField, qPrintable(labels[i]));
        QCOMPARE(pLabel->text(), labels[i + 1]);
        QCOMPARE(pLabel->buddy(), pField);
        // Typed, but not before a settlement is shown.
        if (QLineEdit* pEdit = qobject_cast<QLineEdit*>(pField))
            QVERIFY(pEdit->isReadOnly() && !pEdit->validator());
        else
            QVERIFY2(labels[i + 1].startsWith(QStringLiteral("Преобладающее направление ветра")),
                     qPrintable(labels[i + 1]));
    }

    // Shown at the size it was designed for, every label fits beside its field.
    CClimatePage* pAlone = nullptr;
    switch (page) {
    case 0: pAlone = new CColdSeasonDialog(nullptr); break;
    case 1: pAlone = new CWarmSeasonDialog(nullptr); break;
    case 2: pAlone = new CTemperatureDialog(nullptr); break;
    default: pAlone = new CPressureDialog(nullptr); break;
    }
    QScopedPointer<CClimatePage> guard(pAlone);
    QCOMPARE(pAlone->size(), size);
    QCOMPARE(pAlone->windowTitle(), pTabs->tabText(page));
    pAlone->show();
    QVERIFY(QTest::qWaitForWindowExposed(pAlone));
    for (QLabel* pLabel : pAlone->findChildren<QLabel*>()) {
        QVERIFY2(pLabel->width() >= pLabel->sizeHint().width(), qPrintable(pLabel->text()));
        QVERIFY2(pLabel->height() >= pLabel->fontMetrics().height(), qPrintable(pLabel->text()));
    }
    for (QLineEdit* pField : pAlone->findChildren<QLineEdit*>())
        QVERIFY2(pField->width() >= 60, qPrintable(pField->objectName()));
    for (QComboBox* pField : pAlone->findChildren<QComboBox*>())
        QVERIFY2(pField->width() >= 60, qPrintable(pField->objectName()));
    Grab(pAlone, QStringLiteral("climate-page-%1").arg(page));

    // Inside the viewer at its initial size, too.
    pViewer->show();
    pTabs->setCurrentIndex(page);
    QVERIFY(QTest::qWaitForWindowExposed(pViewer));
    QCOMPARE(pViewer->size(), QSize(1024, 768));
    for (QLabel* pLabel : pPage->findChildren<QLabel*>()) {
        QVERIFY2(pLabel->width() >= pLabel->sizeHint().width(), qPrintable(pLabel->text()));
        QVERIFY2(pLabel->height() >= pLabel->fontMetrics().height(), qPrintable(pLabel->text()));
        QVERIFY2(pPage->rect().contains(QRect(pLabel->mapTo(pPage, QPoint(0, 0)), pLabel->size())),
                 qPrintable(pLabel->text()));
    }
    Grab(pViewer, QStringLiteral("climate-viewer-tab-%1").arg(page));
    pViewer->hide();
}

void TestClimateViewer::treeFromDatabase()
{
    TCountries countries = SampleCountries();
    countries.push_back(CCountry(QStringLiteral("РОССИЯ")));   // a repeated name: one item
    countries.back().InsertRegion(CRegion(QStringLiteral("Алтайский край")));
    SViewer v(countries);
    QCOMPARE(ItemTexts(v.pTree),
             QStringList({ "РОССИЯ", "РОССИЯ/Омская область", "РОССИЯ/Омская область/Омск",
                           "РОССИЯ/Омская область/Тара", "РОССИЯ/Тюменская область",
                           "РОССИЯ/Тюменская область/Тюмень", "РОССИЯ/Алтайский край", "БЕЛАРУСЬ",
                           "БЕЛАРУСЬ/Минская область" }));
    QCOMPARE(v.pTree->currentItem(), v.Item(kRussia));
    QVERIFY(!v.Item(kRussia)->icon(0).isNull());
    QVERIFY(!v.Item(kOmskRegion)->icon(0).isNull());
    QVERIFY(!v.Item(kOmsk)->icon(0).isNull());
    QVERIFY(v.Item(kRussia)->icon(0).cacheKey() != v.Item(kOmsk)->icon(0).cacheKey());

    // A settlement without a name cannot be shown: said once, the tree
    // keeps what was built.
    v.db.FindCountry(QStringLiteral("БЕЛАРУСЬ"))->InsertRegion(CRegion(QStringLiteral("Гродненская область")));
    v.db.FindCountry(QStringLiteral("БЕЛАРУСЬ"))->FindRegion(QStringLiteral("Минская область"))
        ->InsertSettlement(CSettlement());
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    v.Refill();
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].sTitle, kCaption);
    QCOMPARE(answerer.Seen()[0].sText, QStringLiteral("Неизвестная ошибка создания дерева базы климатологии!"));
    QCOMPARE(answerer.Seen()[0].icon, QMessageBox::Critical);
    QCOMPARE(ItemTexts(v.pTree).last(), QStringLiteral("БЕЛАРУСЬ/Минская область"));
}

void TestClimateViewer::contextMenus_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("menu");
    QTest::newRow("opened") << QStringList() << kCountryMenu;
    QTest::newRow("country") << QStringList{ "РОССИЯ" } << kCountryMenu;
    QTest::newRow("region") << QStringList{ "РОССИЯ/Омская область" } << kRegionMenu;
    QTest::newRow("settlement") << QStringList{ "РОССИЯ/Омская область/Омск" } << kCityMenu;
    QTest::newRow("settlement, then country") << QStringList{ "РОССИЯ/Омская область/Омск", "БЕЛАРУСЬ" } << kCountryMenu;
    QTest::newRow("settlement, then empty space") << QStringList{ "РОССИЯ/Омская область/Омск", "" } << kEmptyMenu;
    QTest::newRow("region, then empty space") << QStringList{ "РОССИЯ/Омская область", "" } << kEmptyMenu;
}

void TestClimateViewer::contextMenus()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, menu);
    SViewer v;
    for (const QString& sClick : clicks) {
        if (sClick.isEmpty())
            v.ClickEmptySpace();
        else
            v.Click(sClick.split(QLatin1Char('/')));
    }
    QCOMPARE(v.Menu(), menu);
    if (clicks.value(clicks.size() - 1).isEmpty() && !clicks.isEmpty())
        QVERIFY(!v.pTree->currentItem());
}

void TestClimateViewer::emptyDatabaseStartsWithAddCountry()
{
    SViewer v(TCountries{});
    QCOMPARE(v.pTree->topLevelItemCount(), 0);
    QCOMPARE(v.Menu(), kEmptyMenu);
    // A hint and a button beneath the empty tree show how to add a country.
    QPushButton* pAdd = v.pViewer->findChild<QPushButton*>(QStringLiteral("m_pAddFirstCountryBtn"));
    QVERIFY(pAdd && pAdd->isVisible());
    QCOMPARE(pAdd->text(), QStringLiteral("Добавить страну"));
    bool bHint = false;
    for (const QLabel* pLabel : v.pViewer->findChildren<QLabel*>())
        bHint = bHint || (pLabel->isVisible() && pLabel->text() == QStringLiteral(
            "База пуста. Чтобы добавить первую страну, нажмите кнопку ниже "
            "или щёлкните правой кнопкой мыши по дереву."));
    QVERIFY(bHint);
    // The pages show zeros and store nothing.
    v.pTabs->setCurrentIndex(1);
    QCOMPARE(v.FieldTexts(1), QStringList() << Zeros(10) << QString() << QStringLiteral("0"));
    v.Type(1, QStringLiteral("lineEdit_1"), QStringLiteral("5"));
    QVERIFY(!v.pViewer->IsModified());
    QVERIFY(!v.pViewer->CurrentSettlement());

    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("казахстан"));
    QTest::mouseClick(pAdd, Qt::LeftButton);
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].sTitle, QStringLiteral("Новая страна"));
    QCOMPARE(ItemTexts(v.pTree), QStringList{ "КАЗАХСТАН" });
    QVERIFY(!pAdd->isVisible());
}

void TestClimateViewer::addCountry()
{
    SViewer v;
    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("казахстан"));
    v.Choose(QStringLiteral("Добавить страну"));
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].sClass, QStringLiteral("QInputDialog"));
    QCOMPARE(answerer.Seen()[0].sTitle, QStringLiteral("Новая страна"));
    QCOMPARE(answerer.Seen()[0].sText, QStringLiteral("Название страны:"));
    QCOMPARE(answerer.Seen()[0].sValue, QString());
    QCOMPARE(v.pViewer->GetData().back().GetName(), QStringLiteral("КАЗАХСТАН"));
    QCOMPARE(ItemTexts(v.pTree).last(), QStringLiteral("КАЗАХСТАН"));
    QVERIFY(v.pViewer->IsModified());

    // The same name again, in any case.
    answerer.Input(QStringLiteral("Казахстан")).Message(QMessageBox::Ok);
    v.Choose(QStringLiteral("Добавить страну"));
    QCOMPARE(answerer.Seen().size(), 3);
    QCOMPARE(answerer.Seen()[2].sTitle, kCaption);
    QCOMPARE(answerer.Seen()[2].sText, QStringLiteral("Страна с таким именем уже существует!"));
    QCOMPARE(answerer.Seen()[2].icon, QMessageBox::Critical);
    QCOMPARE(answerer.Seen()[2].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(v.pViewer->GetData().size(), size_t(3));
}

void TestClimateViewer::addRegionAndCity()
{
    SViewer v;
    CDialogAnswerer answerer;
    v.Click({ "БЕЛАРУСЬ" });
    answerer.Input(QStringLiteral("Брестская область"));
    v.Choose(QStringLiteral("Добавить область"));
    QCOMPARE(answerer.Seen()[0].sTitle, QStringLiteral("Новая область"));
    QCOMPARE(answerer.Seen()[0].sText, QStringLiteral("Название области:"));
    QCOMPARE(Dump(v.pViewer->GetData()).last(), QStringLiteral("БЕЛАРУСЬ/Брестская область"));
    QCOMPARE(ItemTexts(v.pTree).last(), QStringLiteral("БЕЛАРУСЬ/Брестская область"));
    QVERIFY(v.pViewer->IsModified());

    answerer.Input(QStringLiteral("Минская область")).Message(QMessageBox::Ok);
    v.Choose(QStringLiteral("Добавить область"));
    QCOMPARE(answerer.Seen()[2].sText, QStringLiteral("Регион с таким именем уже существует!"));

    v.pTree->expandAll();
    v.Click({ "БЕЛАРУСЬ", "Брестская область" });
    answerer.Input(QStringLiteral("Брест"));
    v.Choose(QStringLiteral("Добавить город"));
    QCOMPARE(answerer.Seen().last().sTitle, QStringLiteral("Новый город"));
    QCOMPARE(answerer.Seen().last().sText, QStringLiteral("Название города:"));
    const CSettlement* pBrest = v.Settlement("БЕЛАРУСЬ", "Брестская область", "Брест");
    QVERIFY(pBrest);
    QVERIFY(SameValues(pBrest->GetColdSeasonParams(), TColdSeasonParams()));
    QCOMPARE(ItemTexts(v.pTree).last(), QStringLiteral("БЕЛАРУСЬ/Брестская область/Брест"));

    answerer.Input(QStringLiteral("Брест")).Message(QMessageBox::Ok);
    v.Choose(QStringLiteral("Добавить город"));
    QCOMPARE(answerer.Seen().last().sText, QStringLiteral("Город с таким именем уже существует!"));
    QCOMPARE(v.WorkCountry(QStringLiteral("БЕЛАРУСЬ"))->FindRegion(QStringLiteral("Брестская область"))
                 ->GetSettlements().size(), size_t(1));
}

void TestClimateViewer::regionNamesWithoutLowerCaseRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("abbreviation") << QStringLiteral("ЯНАО");
    QTest::newRow("with a hyphen") << QStringLiteral("ХМАО-ЮГРА");
    QTest::newRow("digits") << QStringLiteral("72");
}

void TestClimateViewer::regionNamesWithoutLowerCaseRefused()
{
    QFETCH(QString, name);
    const QString sWhy = QStringLiteral("Название региона должно содержать строчные буквы: название из одних "
                                        "заглавных букв читается из базы данных как название страны!");
    SViewer v;
    CDialogAnswerer answerer;
    v.Click(kRussia);
    answerer.Input(name).Message(QMessageBox::Ok);
    v.Choose(QStringLiteral("Добавить область"));
    QCOMPARE(answerer.Seen().size(), 2);
    QCOMPARE(answerer.Seen()[1].sText, sWhy);
    QCOMPARE(answerer.Seen()[1].icon, QMessageBox::Critical);
    QVERIFY(!v.WorkCountry(QStringLiteral("РОССИЯ"))->FindRegion(name));

    v.Click(kOmskRegion);
    answerer.Input(name).Message(QMessageBox::Ok);
    v.Choose(QStringLiteral("Изменить область"));
    QCOMPARE(answerer.Seen()[3].sText, sWhy);
    QVERIFY(v.WorkCountry(QStringLiteral("РОССИЯ"))->FindRegion(QStringLiteral("Омская область")));
    QCOMPARE(v.Item(kOmskRegion)->text(0), QStringLiteral("Омская область"));
    QVERIFY(!v.pViewer->IsModified());

    // One lower-case letter is enough.
    answerer.Input(name + QStringLiteral(" округ"));
    v.Choose(QStringLiteral("Изменить область"));
    QVERIFY(v.WorkCountry(QStringLiteral("РОССИЯ"))->FindRegion(name + QStringLiteral(" округ")));
}

void TestClimateViewer::renameMovesRecordToEnd_data()
{
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QStringList>("dump");
    QTest::newRow("country")
        << kRussia << "Изменить страну" << "россия-2"
        << QStringList{ "БЕЛАРУСЬ", "БЕЛАРУСЬ/Минская область", "РОССИЯ-2", "РОССИЯ-2/Омская область",
                        "РОССИЯ-2/Омская область/Омск", "РОССИЯ-2/Омская область/Тара", "РОССИЯ-2/Тюменская область",
                        "РОССИЯ-2/Тюменская область/Тюмень" };
    QTest::newRow("region")
        << kOmskRegion << "Изменить область" << "Омская обл."
        << QStringList{ "РОССИЯ", "РОССИЯ/Тюменская область", "РОССИЯ/Тюменская область/Тюмень",
                        "РОССИЯ/Омская обл.", "РОССИЯ/Омская обл./Омск", "РОССИЯ/Омская обл./Тара", "БЕЛАРУСЬ",
                        "БЕЛАРУСЬ/Минская область" };
    QTest::newRow("settlement")
        << kOmsk << "Изменить город" << "Омск-1"
        << QStringList{ "РОССИЯ", "РОССИЯ/Омская область", "РОССИЯ/Омская область/Тара",
                        "РОССИЯ/Омская область/Омск-1", "РОССИЯ/Тюменская область",
                        "РОССИЯ/Тюменская область/Тюмень", "БЕЛАРУСЬ", "БЕЛАРУСЬ/Минская область" };
}

void TestClimateViewer::renameMovesRecordToEnd()
{
    QFETCH(QStringList, item);
    QFETCH(QString, action);
    QFETCH(QString, newName);
    QFETCH(QStringList, dump);
    SViewer v;
    v.Click(item);
    QTreeWidgetItem* pItem = v.Item(item);
    const int nPlace = pItem->parent() ? pItem->parent()->indexOfChild(pItem) : v.pTree->indexOfTopLevelItem(pItem);
    CDialogAnswerer answerer;
    answerer.Input(newName);
    v.Choose(action);
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].sValue, item.last());   // preset with the old name
    QCOMPARE(Dump(v.pViewer->GetData()), dump);
    QVERIFY(v.pViewer->IsModified());
    // The item keeps its place until the tree is built again.
    QCOMPARE(pItem->text(0), item.size() == 1 ? newName.toUpper() : newName);
    QCOMPARE(pItem->parent() ? pItem->parent()->indexOfChild(pItem) : v.pTree->indexOfTopLevelItem(pItem), nPlace);
    v.Rebuild();
    QCOMPARE(ItemTexts(v.pTree), dump);
    // The values moved with the record.
    if (item == kOmsk)
        QVERIFY(SameValues(v.Settlement("РОССИЯ", "Омская область", "Омск-1")->GetWarmSeasonParams(),
                           SampleWarmSeason()));
}

void TestClimateViewer::renameRefusals_data()
{
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("message");
    QTest::newRow("country to its own name") << kRussia << "Изменить страну" << "россия"
                                              << "Страна с таким именем уже существует!";
    QTest::newRow("country to another") << kRussia << "Изменить страну" << "БЕЛАРУСЬ"
                                         << "Страна с таким именем уже существует!";
    QTest::newRow("region to its own name") << kOmskRegion << "Изменить область" << "Омская область"
                                             << "Регион с таким именем уже существует!";
    QTest::newRow("region to a sibling") << kOmskRegion << "Изменить область" << "Тюменская область"
                                          << "Регион с таким именем уже существует!";
    QTest::newRow("settlement to a sibling") << kOmsk << "Изменить город" << "Тара"
                                              << "Город с таким именем уже существует!";
}

void TestClimateViewer::renameRefusals()
{
    QFETCH(QStringList, item);
    QFETCH(QString, action);
    QFETCH(QString, newName);
    QFETCH(QString, message);
    SViewer v;
    const QStringList before = Dump(v.pViewer->GetData());
    v.Click(item);
    CDialogAnswerer answerer;
    answerer.Input(newName).Message(QMessageBox::Ok);
    v.Choose(action);
    QCOMPARE(answerer.Seen().size(), 2);
    QCOMPARE(answerer.Seen()[1].sTitle, kCaption);
    QCOMPARE(answerer.Seen()[1].sText, message);
    QCOMPARE(Dump(v.pViewer->GetData()), before);
    QCOMPARE(v.pTree->currentItem()->text(0), item.last());
    QVERIFY(!v.pViewer->IsModified());
}

void TestClimateViewer::recordsMissingBehindTheTree_data()
{
    // The tree shows records that the host removed from memory meanwhile.
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("removed");   // country or region path removed behind the tree
    QTest::addColumn<QString>("message");
    QTest::newRow("add region, no country") << kRussia << "Добавить область" << "РОССИЯ" << "Не удалось найти страну!";
    QTest::newRow("rename country, none") << kRussia << "Изменить страну" << "РОССИЯ" << "Не удалось найти страну!";
    QTest::newRow("delete country, none") << kRussia << "Удалить страну" << "РОССИЯ" << "Не удалось найти страну!";
    QTest::newRow("add city, no country") << kOmskRegion << "Добавить город" << "РОССИЯ" << "Не удалось найти страну!";
    QTest::newRow("add city, no region") << kOmskRegion << "Добавить город" << "РОССИЯ/Омская область"
                                          << "Не удалось найти регион!";
    QTest::newRow("rename region, none") << kOmskRegion << "Изменить область" << "РОССИЯ/Омская область"
                                          << "Не удалось найти регион!";
    QTest::newRow("delete region, none") << kOmskRegion << "Удалить область" << "РОССИЯ/Омская область"
                                          << "Не удалось найти регион!";
    QTest::newRow("rename city, no region") << kOmsk << "Изменить город" << "РОССИЯ/Омская область"
                                             << "Не удалось найти регион!";
    QTest::newRow("rename city, none") << kOmsk << "Изменить город" << "РОССИЯ/Омская область/Омск"
                                        << "Не удалось найти город!";
    QTest::newRow("delete city, none") << kOmsk << "Удалить город" << "РОССИЯ/Омская область/Омск"
                                        << "Не удалось найти город!";
}

void TestClimateViewer::recordsMissingBehindTheTree()
{
    QFETCH(QStringList, item);
    QFETCH(QString, action);
    QFETCH(QString, removed);
    QFETCH(QString, message);
    SViewer v;
    v.Click(item);
    const QStringList lstRemoved = removed.split(QLatin1Char('/'));
    if (lstRemoved.size() == 1)
        OstrelCommonDatabase::EraseByName(v.Work(), lstRemoved[0]);
    else if (lstRemoved.size() == 2)
        v.WorkCountry(lstRemoved[0])->DeleteRegion(CRegion(lstRemoved[1]));
    else
        v.WorkCountry(lstRemoved[0])->FindRegion(lstRemoved[1])->DeleteSettlement(CSettlement(lstRemoved[2]));
    const QStringList before = Dump(v.pViewer->GetData());
    CDialogAnswerer answerer;
    if (action.startsWith(QStringLiteral("Удалить")))
        answerer.Message(QMessageBox::Yes);
    else
        answerer.Input(QStringLiteral("Новое имя"));
    answerer.Message(QMessageBox::Ok);
    v.Choose(action);
    QCOMPARE(answerer.Seen().size(), 2);
    QCOMPARE(answerer.Seen()[1].sText, message);
    QCOMPARE(answerer.Seen()[1].icon, QMessageBox::Critical);
    QCOMPARE(Dump(v.pViewer->GetData()), before);
    QVERIFY(v.Item(item));
    QVERIFY(!v.pViewer->IsModified());
}

void TestClimateViewer::deletions_data()
{
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("dump");
    QTest::newRow("country") << kRussia << "Удалить страну"
                             << "Подтверждаете удаление страны «РОССИЯ» вместе со всеми её областями и городами?"
                             << QStringList{ "БЕЛАРУСЬ", "БЕЛАРУСЬ/Минская область" };
    QTest::newRow("region") << kOmskRegion << "Удалить область"
                            << "Подтверждаете удаление области «Омская область» вместе со всеми её городами?"
                            << QStringList{ "РОССИЯ", "РОССИЯ/Тюменская область", "РОССИЯ/Тюменская область/Тюмень",
                                            "БЕЛАРУСЬ", "БЕЛАРУСЬ/Минская область" };
    QTest::newRow("settlement") << kTara << "Удалить город" << "Подтверждаете удаление города «Тара»?"
                                << QStringList{ "РОССИЯ", "РОССИЯ/Омская область", "РОССИЯ/Омская область/Омск",
                                                "РОССИЯ/Тюменская область", "РОССИЯ/Тюменская область/Тюмень",
                                                "БЕЛАРУСЬ", "БЕЛАРУСЬ/Минская область" };
}

void TestClimateViewer::deletions()
{
    QFETCH(QStringList, item);
    QFETCH(QString, action);
    QFETCH(QString, question);
    QFETCH(QStringList, dump);
    SViewer v;
    const QStringList before = Dump(v.pViewer->GetData());
    v.Click(item);
    CDialogAnswerer answerer;
    // Enter gives the default answer: «Нет».
    answerer.Modal("QMessageBox", [](QWidget* pBox) { QTest::keyClick(pBox, Qt::Key_Return); });
    v.Choose(action);
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].sTitle, kCaption);
    QCOMPARE(answerer.Seen()[0].sText, question);
    QCOMPARE(answerer.Seen()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(Dump(v.pViewer->GetData()), before);
    QVERIFY(!v.pViewer->IsModified());

    answerer.Message(QMessageBox::Yes);
    v.Choose(action);
    QCOMPARE(Dump(v.pViewer->GetData()), dump);
    QCOMPARE(ItemTexts(v.pTree), dump);
    QVERIFY(v.pViewer->IsModified());
}

void TestClimateViewer::dismissedNameChangesNothing()
{
    SViewer v;
    const QStringList before = Dump(v.pViewer->GetData());
    CDialogAnswerer answerer;
    answerer.CancelInput();
    v.Choose(QStringLiteral("Добавить страну"));
    v.Click(kOmskRegion);
    answerer.Input(QString());   // accepted, but empty
    v.Choose(QStringLiteral("Изменить область"));
    QCOMPARE(answerer.Seen().size(), 2);
    QCOMPARE(Dump(v.pViewer->GetData()), before);
    QVERIFY(!v.pViewer->IsModified());
}

void TestClimateViewer::saveWritesTablesAndClearsModified()
{
    SViewer v;
    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("армения"));
    v.Choose(QStringLiteral("Добавить страну"));
    QVERIFY(v.pViewer->IsModified());
    answerer.Message(QMessageBox::Ok);
    v.pSave->click();
    QCOMPARE(answerer.Seen().size(), 2);
    QCOMPARE(answerer.Seen()[1].sTitle, kCaption);
    QCOMPARE(answerer.Seen()[1].sText, QStringLiteral("Все изменения успешно записаны на жесткий диск!"));
    QCOMPARE(answerer.Seen()[1].icon, QMessageBox::Information);
    QVERIFY(!v.pViewer->IsModified());
    CClimateDatabase loaded;
    loaded.LoadData();
    QCOMPARE(Dump(loaded.GetCountries()), Dump(v.pViewer->GetData()));
    QCOMPARE(Dump(loaded.GetCountries()).last(), QStringLiteral("АРМЕНИЯ"));
}

void TestClimateViewer::failedSaveIsReported()
{
    SViewer v;
    {
        CDialogAnswerer answerer;
        answerer.Message(QMessageBox::Ok);
        v.pSave->click();
        QCOMPARE(answerer.Seen().size(), 1);
    }
    const QList<QVariantList> before = v.file.Rows(QStringLiteral("TABLE1"), { QStringLiteral("Name") }, QString());
    // A later table refuses a row: nothing of the save may stay.
    QVERIFY(v.file.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON TABLE5 WHEN NEW.Name = 'Тара' "
                                       "BEGIN SELECT RAISE(ABORT, 'no room for Tara'); END")));
    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("грузия"));
    v.Choose(QStringLiteral("Добавить страну"));
    answerer.Message(QMessageBox::Ok);
    v.pSave->click();
    QCOMPARE(answerer.Seen().size(), 2);
    const SDialogSeen& box = answerer.Seen()[1];
    QCOMPARE(box.sTitle, kCaption);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY2(box.sText.contains(QStringLiteral("no room for Tara")), qPrintable(box.sText));
    QVERIFY2(box.sText.contains(v.file.FilePath()), qPrintable(box.sText));
    QVERIFY(!box.sText.contains(QStringLiteral("успешно")));
    QVERIFY(v.pViewer->IsModified());
    // Nothing is lost: the copy keeps the change, the database what was saved.
    QVERIFY(Dump(v.pViewer->GetData()).contains(QStringLiteral("ГРУЗИЯ")));
    QVERIFY(!v.db.FindCountry(QStringLiteral("ГРУЗИЯ")));
    QCOMPARE(v.file.Rows(QStringLiteral("TABLE1"), { QStringLiteral("Name") }, QString()), before);
}

void TestClimateViewer::closeAsksOnlyAfterChanges_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("change");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    for (const char* pszWay : { "close button", "Выйти", "Escape" }) {
        const QString sWay = QLatin1String(pszWay);
        QTest::addRow("%s, unchanged", pszWay) << sWay << false << int(QMessageBox::NoButton) << false;
        QTest::addRow("%s, changed, save", pszWay) << sWay << true << int(QMessageBox::Yes) << true;
        QTest::addRow("%s, changed, do not save", pszWay) << sWay << true << int(QMessageBox::No) << false;
    }
}

void TestClimateViewer::closeAsksOnlyAfterChanges()
{
    QFETCH(QString, way);
    QFETCH(bool, change);
    QFETCH(int, answer);
    QFETCH(bool, saved);
    SViewer v;
    CDialogAnswerer answerer;
    if (change) {
        v.Click(kTara);
        answerer.Message(QMessageBox::Yes);
        v.Choose(QStringLiteral("Удалить город"));
        answerer.Message(QMessageBox::StandardButton(answer));
        if (saved)
            answerer.Message(QMessageBox::Ok);
    }
    const int nBefore = answerer.Seen().size();
    if (way == QLatin1String("close button"))
        QVERIFY(v.pViewer->close());
    else if (way == QLatin1String("Выйти"))
        v.pExit->click();
    else
        QTest::keyClick(v.pTree, Qt::Key_Escape);
    QVERIFY(!v.pViewer->isVisible());
    const QList<SDialogSeen> seen = answerer.Seen().mid(nBefore);
    if (!change) {
        QVERIFY(seen.isEmpty());
        return;
    }
    QCOMPARE(seen[0].sTitle, kCaption);
    QCOMPARE(seen[0].sText, QStringLiteral("Данные были изменены! Хотите сохранить изменения в базе данных?"));
    QCOMPARE(seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(seen.size(), saved ? 2 : 1);
    QCOMPARE(v.file.TableExists(QStringLiteral("TABLE1")), saved);
    QVERIFY(!v.pViewer->IsModified());
    // Saved, the database holds the change; not saved, the change is gone.
    const CCountry* pRussia = v.db.FindCountry(QStringLiteral("РОССИЯ"));
    QCOMPARE(!pRussia->FindRegion(QStringLiteral("Омская область"))->FindSettlement(QStringLiteral("Тара")), saved);
    QCOMPARE(!v.Settlement("РОССИЯ", "Омская область", "Тара"), saved);
}

void TestClimateViewer::closeWithFailedSaveStaysOpen()
{
    SViewer v;
    QVERIFY(v.file.Exec(QStringLiteral("CREATE TABLE TABLE2 (Name varchar(200))")));
    QVERIFY(v.file.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON TABLE2 "
                                       "BEGIN SELECT RAISE(ABORT, 'no rows here'); END")));
    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("грузия"));
    v.Choose(QStringLiteral("Добавить страну"));
    answerer.Message(QMessageBox::Yes).Message(QMessageBox::Ok);
    QVERIFY(!v.pViewer->close());
    QCOMPARE(answerer.Seen().size(), 3);
    QCOMPARE(answerer.Seen()[2].icon, QMessageBox::Critical);
    QVERIFY(v.pViewer->isVisible());
    QVERIFY(v.pViewer->IsModified());
    QVERIFY(!v.file.TableExists(QStringLiteral("TABLE1")));
    // Not saving closes it.
    answerer.Message(QMessageBox::No);
    QVERIFY(v.pViewer->close());
}

void TestClimateViewer::noDiscardsEditsAtNextOpening_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("way");
    QTest::newRow("value, Выйти") << "value" << "Выйти";
    QTest::newRow("value, Escape") << "value" << "Escape";
    QTest::newRow("country, close button") << "country" << "close button";
    QTest::newRow("country, Выйти") << "country" << "Выйти";
}

void TestClimateViewer::noDiscardsEditsAtNextOpening()
{
    QFETCH(QString, edit);
    QFETCH(QString, way);
    SViewer v;
    v.pViewer->hide();
    const QStringList items = ItemTexts(v.pTree);

    // As the host runs it: the user edits, leaves and answers «Нет».
    CDialogAnswerer answerer;
    bool bRan = false;
    QTimer::singleShot(0, [&] {
        v.pTree->expandAll();
        if (edit == QLatin1String("value")) {
            v.Click(kOmsk);
            v.Type(2, QStringLiteral("lineEdit_1"), QStringLiteral("-30"));
        } else {
            answerer.Input(QStringLiteral("грузия"));
            v.Choose(QStringLiteral("Добавить страну"));
        }
        bRan = v.pViewer->IsModified();
        answerer.Message(QMessageBox::No);
        if (way == QLatin1String("Выйти"))
            v.pExit->click();
        else if (way == QLatin1String("Escape"))
            QTest::keyClick(v.pTree, Qt::Key_Escape);
        else
            v.pViewer->close();
    });
    v.db.ShowContent();
    QVERIFY(bRan);
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().last().sText,
             QStringLiteral("Данные были изменены! Хотите сохранить изменения в базе данных?"));

    // The database holds what it held before.
    QCOMPARE(Dump(v.db.GetCountries()), Dump(SampleCountries()));
    const CSettlement* pOmsk = v.db.FindCountry(QStringLiteral("РОССИЯ"))
                                   ->FindRegion(QStringLiteral("Омская область"))
                                   ->FindSettlement(QStringLiteral("Омск"));
    QCOMPARE(pOmsk->GetAverageMonthYearTemperature().Jan, -17.5);

    // Opened again, the viewer shows no trace of the edit.
    bRan = false;
    QTimer::singleShot(0, [&] {
        v.pTree->expandAll();
        QCOMPARE(ItemTexts(v.pTree), items);
        v.Click(kOmsk);
        v.pTabs->setCurrentIndex(2);
        QCOMPARE(v.Field(2, QStringLiteral("lineEdit_1"))->text(), QStringLiteral("-17.5"));
        bRan = !v.pViewer->IsModified();
        v.pExit->click();
    });
    v.db.ShowContent();
    QVERIFY(bRan);

    // Nor does a later save write it.
    QVERIFY(v.db.SaveDataToDataBase());
    CClimateDatabase reread;
    reread.LoadData();
    QCOMPARE(Dump(reread.GetCountries()), Dump(SampleCountries()));
    QCOMPARE(reread.GetCountries()[0].GetRegions()[0].GetSettlements()[0].GetAverageMonthYearTemperature().Jan,
             -17.5);
}

void TestClimateViewer::typedTextRefused_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");   // the field's name in the message
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("previous");   // Omsk's value as the page shows it
    QTest::newRow("letters, pressure") << 1 << "lineEdit_1" << "Барометрическое давление, гПа" << "abc"
                                       << "1013.25";
    QTest::newRow("number then letters, January") << 2 << "lineEdit_1" << "I" << "-12abc" << "-17.5";
    QTest::newRow("two commas, year") << 3 << "lineEdit_13" << "Год" << "6,4,1" << "6.4";
    QTest::newRow("point and comma, coldest day")
        << 0 << "lineEdit_1" << "Температура воздуха наиболее холодных суток, °С, обеспеченностью 0.98" << "1.5,2"
        << "-42";
    QTest::newRow("emptied duration") << 0 << "lineEdit_8" << "< 0 °С, продолжительность" << "" << "167";
    QTest::newRow("letters, snowfall") << 0 << "lineEdit_21" << "Интенсивность снегопада, м снега/(м²·ч)" << "много"
                                       << "1e-05";
}

void TestClimateViewer::typedTextRefused()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(QString, previous);
    SViewer v;
    v.Click(kOmsk);
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    v.Type(page, field, typed);
    QTest::keyClick(v.Field(page, field), Qt::Key_Return);
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].sTitle, QStringLiteral("Неверное значение"));
    QCOMPARE(answerer.Seen()[0].sText,
             QStringLiteral("«%1»: нужно число, а введено «%2».\nЗначение не принято.").arg(label, typed));
    QCOMPARE(answerer.Seen()[0].icon, QMessageBox::Warning);
    // The field shows its previous value again, and that is what is held.
    QCOMPARE(v.Field(page, field)->text(), previous);
    QVERIFY(!v.pViewer->IsModified());
    v.Click(kTara);
    v.Click(kOmsk);
    QCOMPARE(v.Field(page, field)->text(), previous);

    // A number is taken without a word.
    v.Type(page, field, QStringLiteral("12,5"));
    QTest::keyClick(v.Field(page, field), Qt::Key_Return);
    QCOMPARE(answerer.Seen().size(), 1);
    QVERIFY(v.pViewer->IsModified());
    v.Click(kTara);
    v.Click(kOmsk);
    // A duration is whole days.
    const QString sTaken = field == QLatin1String("lineEdit_8") ? QStringLiteral("12") : QStringLiteral("12.5");
    QCOMPARE(v.Field(page, field)->text(), sTaken);
}

void TestClimateViewer::windDirectionsFromList()
{
    SViewer v;
    const QStringList directions = { "", "С", "СВ", "В", "ЮВ", "Ю", "ЮЗ", "З", "СЗ" };
    for (int nPage : { 0, 1 }) {
        QComboBox* pField = v.Direction(nPage);
        QVERIFY(pField);
        QVERIFY(!pField->isEditable());
        QCOMPARE(ComboTexts(pField), directions);
    }
    // Omsk's stored directions are shown picked.
    v.Click(kOmsk);
    v.pTabs->setCurrentIndex(0);
    QCOMPARE(v.Direction(0)->currentText(), QStringLiteral("ЮЗ"));
    v.pTabs->setCurrentIndex(1);
    QCOMPARE(v.Direction(1)->currentText(), QStringLiteral("С"));

    // A pick is stored as its code at once, none as 0.
    v.Pick(0, QStringLiteral("ЮВ"));
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Омск")->GetColdSeasonParams().WindDirection,
             unsigned(eSouthEast));
    QVERIFY(v.pViewer->IsModified());
    v.Pick(1, QString());
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Омск")->GetWarmSeasonParams().Direction, unsigned(eNoDirection));
    v.Click(kTara);
    QCOMPARE(v.Direction(1)->currentText(), QString());
    v.Click(kOmsk);
    QCOMPARE(v.Direction(1)->currentText(), QString());
    v.pTabs->setCurrentIndex(0);
    QCOMPARE(v.Direction(0)->currentText(), QStringLiteral("ЮВ"));

    // Saved and read again, the stored codes are the texts of the list.
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    v.pSave->click();
    const QList<QVariantList> cold =
        v.file.Rows(QStringLiteral("TABLE1"), { QStringLiteral("WindDirection") }, QStringLiteral("rowid"));
    const QList<QVariantList> warm =
        v.file.Rows(QStringLiteral("TABLE2"), { QStringLiteral("Direction") }, QStringLiteral("rowid"));
    QVERIFY(cold.size() > 2 && warm.size() > 2);
    QCOMPARE(cold[2][0].toString(), QStringLiteral("ЮВ"));
    QCOMPARE(warm[2][0].toString(), QString());
}

void TestClimateViewer::pagesShowClickedSettlement_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("texts");   // in the order of the set's values
    QTest::newRow("cold season") << 0
        << QStringList{ "-42", "-39.5", "-39", "-37", "-20.5", "-49", "8.3", "167", "-11.1", "220", "-8.1", "236",
                        "-7", "79", "77", "95", "ЮЗ", "5.1", "3.7", "-12.25", "1e-05", "0.02" };
    QTest::newRow("warm season") << 1
        << QStringList{ "1013.25", "21.6", "25.9", "25.2", "40", "11.5", "69", "53", "316", "101326", "С", "0.5" };
    QTest::newRow("temperature") << 2
        << QStringList{ "-17.5", "-16.3", "-8.8", "3.4", "11.8", "17.6", "19.7", "16.9", "10.8", "2.7", "-7.7",
                        "-14.7", "1.5" };
    QTest::newRow("partial pressure") << 3
        << QStringList{ "1.5", "1.6", "2.4", "4.9", "7.3", "11.3", "14.6", "13.2", "9.1", "5.6", "3.1", "2", "6.4" };
}

void TestClimateViewer::pagesShowClickedSettlement()
{
    QFETCH(int, page);
    QFETCH(QStringList, texts);
    SViewer v;
    // Before the first click the fields are empty.
    QCOMPARE(v.FieldTexts(page), QStringList(QVector<QString>(texts.size()).toList()));
    v.Click(kOmsk);
    v.pTabs->setCurrentIndex(page);
    QCOMPARE(v.FieldTexts(page), texts);
    for (QWidget* pField : v.pTabs->widget(page)->findChild<CClimatePage*>()->Fields()) {
        const QLineEdit* pEdit = qobject_cast<QLineEdit*>(pField);
        QVERIFY2(pEdit ? !pEdit->isReadOnly() : pField->isEnabled(), qPrintable(pField->objectName()));
    }
    QCOMPARE(v.pViewer->CurrentSettlement(), v.Settlement("РОССИЯ", "Омская область", "Омск"));
    // Another settlement, clicked while this tab is showing.
    v.Click(kTara);
    QCOMPARE(v.FieldTexts(page).count(QStringLiteral("0")), texts.size() - (page < 2 ? 1 : 0));
    QVERIFY(!v.pViewer->IsModified());
}

void TestClimateViewer::pageEditsStoreTypedValues_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");   // the field's text after the page is filled again
    QTest::newRow("duration 31.9") << 0 << "lineEdit_8" << "31.9" << "31";
    QTest::newRow("duration 31,9") << 0 << "lineEdit_10" << "31,9" << "31";
    QTest::newRow("duration -5") << 0 << "lineEdit_12" << "-5" << "0";
    QTest::newRow("decimal comma") << 2 << "lineEdit_1" << "-12,5" << "-12.5";
    QTest::newRow("blanks around") << 3 << "lineEdit_13" << " 7.25 " << "7.25";
    QTest::newRow("seven digits") << 1 << "lineEdit_1" << "1013.256" << "1013.26";
}

void TestClimateViewer::pageEditsStoreTypedValues()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    SViewer v;
    v.Click(kOmsk);
    v.Type(page, field, typed);
    // The field keeps what was typed until the page is filled again.
    QCOMPARE(v.Field(page, field)->text(), typed);
    v.Click(kTara);
    v.Click(kOmsk);
    QCOMPARE(v.Field(page, field)->text(), stored);
    // The other values of the page are as they were.
    const CSettlement* pOmsk = v.Settlement("РОССИЯ", "Омская область", "Омск");
    if (page == 1)
        QCOMPARE(pOmsk->GetWarmSeasonParams().Temp95, 21.6);
    if (page == 0)
        QCOMPARE(pOmsk->GetColdSeasonParams().MostColdDay_Supply98, -42.0);
}

void TestClimateViewer::regionClickShowsZerosAndStoresNothing()
{
    SViewer v;
    v.Click(kOmsk);
    v.pTabs->setCurrentIndex(0);
    v.Click(kOmskRegion);
    QCOMPARE(v.FieldTexts(0), QStringList() << Zeros(16) << QString() << Zeros(5));
    v.pTabs->setCurrentIndex(1);
    QCOMPARE(v.FieldTexts(1), QStringList() << Zeros(10) << QString() << QStringLiteral("0"));
    QVERIFY(!v.pViewer->CurrentSettlement());
    // No settlement is shown: the fields take no input.
    for (int nPage = 0; nPage < v.pTabs->count(); ++nPage) {
        for (QWidget* pField : v.pTabs->widget(nPage)->findChild<CClimatePage*>()->Fields()) {
            if (QLineEdit* pEdit = qobject_cast<QLineEdit*>(pField))
                QVERIFY2(pEdit->isReadOnly(), qPrintable(pEdit->objectName()));
            else
                QVERIFY2(!pField->isEnabled(), qPrintable(pField->objectName()));
        }
    }
    v.Type(1, QStringLiteral("lineEdit_1"), QStringLiteral("999"));
    QCOMPARE(v.FieldTexts(1), QStringList() << Zeros(10) << QString() << QStringLiteral("0"));
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Омск")->GetWarmSeasonParams().Pressure, 1013.25);
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Тара")->GetWarmSeasonParams().Pressure, 0.0);
    QVERIFY(!v.pViewer->IsModified());
    // A country click likewise.
    v.Click(kRussia);
    QCOMPARE(v.FieldTexts(1), QStringList() << Zeros(10) << QString() << QStringLiteral("0"));
}

void TestClimateViewer::shownValuesHeldWithSixDigits()
{
    TCountries countries = SampleCountries();
    TWarmSeasonParams warm = SampleWarmSeason();
    warm.Pressure = 1013.256;
    CSettlement omsk = SampleSettlement(QStringLiteral("Омск"));
    omsk.SetWarmSeasonParams(warm);
    CRegion region(QStringLiteral("Омская область"));
    region.InsertSettlement(omsk);
    countries[0].SetRegions({ region });
    SViewer v(countries);
    v.Click(kOmsk);
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Омск")->GetWarmSeasonParams().Pressure, 1013.256);
    v.pTabs->setCurrentIndex(1);
    QCOMPARE(v.Field(1, QStringLiteral("lineEdit_1"))->text(), QStringLiteral("1013.26"));
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Омск")->GetWarmSeasonParams().Pressure, 1013.26);
    // Showing is no edit.
    QVERIFY(!v.pViewer->IsModified());
}

void TestClimateViewer::pageEditSetsModified()
{
    SViewer v;
    v.Click(kOmsk);
    // A keystroke that leaves the value as it was is no change.
    v.pTabs->setCurrentIndex(3);
    QLineEdit* pField = v.Field(3, QStringLiteral("lineEdit_2"));
    pField->setFocus();
    QTest::keyClick(pField, Qt::Key_End);
    TypeText(pField, QStringLiteral("0"));
    QCOMPARE(pField->text(), QStringLiteral("1.60"));
    QVERIFY(!v.pViewer->IsModified());
    v.Type(3, QStringLiteral("lineEdit_2"), QStringLiteral("1,7"));
    QVERIFY(v.pViewer->IsModified());
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Омск")->GetAverageMonthYearPartialPressure().Feb, 1.7);

    // Closing now asks, and saving writes the typed value.
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Yes).Message(QMessageBox::Ok);
    QVERIFY(v.pViewer->close());
    QCOMPARE(answerer.Seen().size(), 2);
    QCOMPARE(v.file.Rows(QStringLiteral("TABLE5"), { QStringLiteral("Feb") }, QStringLiteral("rowid"))[2][0]
                 .toString(), QStringLiteral("1.7"));
}

void TestClimateViewer::currentSettlementRenamedWhileShown()
{
    SViewer v;
    v.Click(kOmsk);
    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("Омск-2"));
    v.Choose(QStringLiteral("Изменить город"));
    // Still the same settlement, under its new name, at its new place.
    v.Type(2, QStringLiteral("lineEdit_1"), QStringLiteral("-20"));
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Омск-2")->GetAverageMonthYearTemperature().Jan, -20.0);
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Тара")->GetAverageMonthYearTemperature().Jan, 0.0);

    // Its region and its country renamed while it is shown (reached with
    // the keyboard, which leaves the pages as they are).
    v.pTree->setCurrentItem(v.Item(kOmskRegion));
    answerer.Input(QStringLiteral("Омская обл."));
    v.Choose(QStringLiteral("Изменить область"));
    v.pTree->setCurrentItem(v.Item(kRussia));
    answerer.Input(QStringLiteral("рф"));
    v.Choose(QStringLiteral("Изменить страну"));
    QCOMPARE(v.pViewer->CurrentSettlement(), v.Settlement("РФ", "Омская обл.", "Омск-2"));
    v.Type(2, QStringLiteral("lineEdit_2"), QStringLiteral("-21"));
    QCOMPARE(v.Settlement("РФ", "Омская обл.", "Омск-2")->GetAverageMonthYearTemperature().Feb, -21.0);
    QCOMPARE(v.Settlement("РФ", "Омская обл.", "Омск-2")->GetAverageMonthYearTemperature().Jan, -20.0);

    // Renaming another settlement to the shown one's old name changes nothing.
    v.pTree->setCurrentItem(v.Item({ "РФ", "Омская обл.", "Тара" }));
    answerer.Input(QStringLiteral("Омск"));
    v.Choose(QStringLiteral("Изменить город"));
    QCOMPARE(v.pViewer->CurrentSettlement(), v.Settlement("РФ", "Омская обл.", "Омск-2"));
}

void TestClimateViewer::currentSettlementDeletedWhileShown_data()
{
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QString>("action");
    QTest::newRow("settlement") << kOmsk << "Удалить город";
    QTest::newRow("its region") << kOmskRegion << "Удалить область";
    QTest::newRow("its country") << kRussia << "Удалить страну";
}

void TestClimateViewer::currentSettlementDeletedWhileShown()
{
    QFETCH(QStringList, item);
    QFETCH(QString, action);
    SViewer v;
    v.Click(kOmsk);
    v.pTabs->setCurrentIndex(1);
    v.pTree->setCurrentItem(v.Item(item));
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Yes);
    v.Choose(action);
    QVERIFY(!v.pViewer->CurrentSettlement());
    QCOMPARE(v.FieldTexts(1), QStringList() << Zeros(10) << QString() << QStringLiteral("0"));

    // The same names made again are other records: typing on the page does
    // not reach them.
    CCountry russia(QStringLiteral("РОССИЯ"));
    CRegion omsk(QStringLiteral("Омская область"));
    omsk.InsertSettlement(CSettlement(QStringLiteral("Омск")));
    if (item.size() == 1) {
        russia.InsertRegion(omsk);
        v.Work().push_back(russia);
    } else if (item.size() == 2) {
        v.WorkCountry(QStringLiteral("РОССИЯ"))->InsertRegion(omsk);
    } else {
        v.WorkCountry(QStringLiteral("РОССИЯ"))->FindRegion(QStringLiteral("Омская область"))
            ->InsertSettlement(CSettlement(QStringLiteral("Омск")));
    }
    v.Type(1, QStringLiteral("lineEdit_1"), QStringLiteral("777"));
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Омск")->GetWarmSeasonParams().Pressure, 0.0);
}

void TestClimateViewer::settlementAddedToShownRegion()
{
    SViewer v;
    v.Click(kOmsk);
    // Many new settlements in the same region: the container grows.
    v.Click(kOmskRegion);
    v.Click(kOmsk);
    QVERIFY(v.pViewer->CurrentSettlement());
    CRegion* pRegion = v.WorkCountry(QStringLiteral("РОССИЯ"))->FindRegion(QStringLiteral("Омская область"));
    for (int i = 0; i < 100; ++i)
        pRegion->InsertSettlement(CSettlement(QStringLiteral("Новый %1").arg(i)));
    v.Type(0, QStringLiteral("lineEdit_6"), QStringLiteral("-50"));
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Омск")->GetColdSeasonParams().AbsoluteCold, -50.0);
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Омск")->GetColdSeasonParams().MostColdDay_Supply98, -42.0);
    for (const CSettlement& settlement : pRegion->GetSettlements()) {
        if (settlement.GetName() != QStringLiteral("Омск"))
            QCOMPARE(settlement.GetColdSeasonParams().AbsoluteCold, 0.0);
    }

    // And through the viewer's own action.
    v.Click(kOmskRegion);
    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("Калачинск"));
    v.Choose(QStringLiteral("Добавить город"));
    v.Click(kOmsk);
    v.Type(0, QStringLiteral("lineEdit_6"), QStringLiteral("-51"));
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Омск")->GetColdSeasonParams().AbsoluteCold, -51.0);
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Калачинск")->GetColdSeasonParams().AbsoluteCold, 0.0);
}

void TestClimateViewer::reloadWhileShown()
{
    SViewer v;
    {
        CDialogAnswerer answerer;
        answerer.Message(QMessageBox::Ok);
        v.pSave->click();
    }
    v.Click(kTara);
    v.pTabs->setCurrentIndex(2);
    v.pViewer->hide();

    // The host reads the tables again: another program changed Тара.
    QVERIFY(v.file.Exec(QStringLiteral("UPDATE TABLE3 SET Jan = '-19' WHERE Name = 'Тара'")));
    v.db.LoadData();
    v.Refill();
    QCOMPARE(v.Settlement("РОССИЯ", "Омская область", "Тара")->GetAverageMonthYearTemperature().Jan, -19.0);
    v.pViewer->show();
    // The page shows the settlement as read, and edits reach it.
    QCOMPARE(v.Field(2, QStringLiteral("lineEdit_1"))->text(), QStringLiteral("-19"));
    v.Type(2, QStringLiteral("lineEdit_2"), QStringLiteral("-18"));
    const CSettlement* pTara = v.Settlement("РОССИЯ", "Омская область", "Тара");
    QCOMPARE(pTara->GetAverageMonthYearTemperature().Feb, -18.0);
    QCOMPARE(pTara->GetAverageMonthYearTemperature().Jan, -19.0);

    // The host drops Тара from memory: at the next opening nothing is
    // current and the page shows zeros.
    v.pViewer->hide();
    v.db.FindCountry(QStringLiteral("РОССИЯ"))->FindRegion(QStringLiteral("Омская область"))
        ->DeleteSettlement(CSettlement(QStringLiteral("Тара")));
    v.Refill();
    QVERIFY(!v.pViewer->CurrentSettlement());
    QCOMPARE(v.Field(2, QStringLiteral("lineEdit_1"))->text(), QStringLiteral("0"));
}

void TestClimateViewer::escapeInPageClosesViewerNotTab()
{
    SViewer v;
    v.Click(kOmsk);
    QLineEdit* pField = v.Field(0, QStringLiteral("lineEdit_1"));
    pField->setFocus();
    QTest::keyClick(pField, Qt::Key_Escape);
    QVERIFY(!v.pTabs->widget(0)->isHidden());
    QVERIFY(!v.pViewer->isVisible());
}

void TestClimateViewer::showContentFromEmptyFileToSavedValues()
{
    // A user starts from an empty file, builds a settlement, types its
    // values, saves and finds them again.
    CTestDatabase file;
    {
        CClimateDatabase db;
        db.LoadData();
        CClimateDatabaseViewer* pViewer = db.Viewer();
        QTreeWidget* pTree = pViewer->findChild<QTreeWidget*>(QStringLiteral("m_pTreeWidget"));
        bool bRan = false;
        QTimer::singleShot(0, [&] {
            bRan = true;
            QCOMPARE(pTree->topLevelItemCount(), 0);
            CDialogAnswerer answerer;
            answerer.Input(QStringLiteral("россия"));
            for (QAction* pAction : pTree->actions())
                if (pAction->text() == QStringLiteral("Добавить страну"))
                    pAction->trigger();
            pTree->setCurrentItem(pTree->topLevelItem(0));
            answerer.Input(QStringLiteral("Омская область"));
            for (QAction* pAction : pTree->actions())
                if (pAction->text() == QStringLiteral("Добавить область"))
                    pAction->trigger();
            pTree->expandAll();
            pTree->setCurrentItem(pTree->topLevelItem(0)->child(0));
            answerer.Input(QStringLiteral("Омск"));
            for (QAction* pAction : pTree->actions())
                if (pAction->text() == QStringLiteral("Добавить город"))
                    pAction->trigger();
            pTree->expandAll();
            QTreeWidgetItem* pOmsk = pTree->topLevelItem(0)->child(0)->child(0);
            QTest::mouseClick(pTree->viewport(), Qt::LeftButton, Qt::NoModifier,
                              pTree->visualItemRect(pOmsk).center());
            QTabWidget* pTabs = pViewer->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
            pTabs->setCurrentIndex(1);
            QLineEdit* pPressure = pTabs->widget(1)->findChild<QLineEdit*>(QStringLiteral("lineEdit_1"));
            pPressure->selectAll();
            TypeText(pPressure, QStringLiteral("990,5"));
            QComboBox* pDirection = pTabs->widget(1)->findChild<QComboBox*>(QStringLiteral("lineEdit_11"));
            pDirection->setFocus();
            QTest::keyClick(pDirection, Qt::Key_End);
            QCOMPARE(pDirection->currentText(), QStringLiteral("СЗ"));
            answerer.Message(QMessageBox::Ok);
            pViewer->findChild<QPushButton*>(QStringLiteral("m_pSaveChangesBtn"))->click();
            QCOMPARE(answerer.Seen().size(), 4);
            pViewer->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        db.ShowContent();
        QVERIFY(bRan);
    }
    CClimateDatabase reopened;
    reopened.LoadData();
    QCOMPARE(Dump(reopened.GetCountries()),
             QStringList({ "РОССИЯ", "РОССИЯ/Омская область", "РОССИЯ/Омская область/Омск" }));
    const TWarmSeasonParams& warm =
        reopened.GetCountries()[0].GetRegions()[0].GetSettlements()[0].GetWarmSeasonParams();
    QCOMPARE(warm.Pressure, 990.5);
    QCOMPARE(warm.Direction, unsigned(eNorthWest));

    // Opening the viewer again shows the tree read from the file.
    QTimer::singleShot(0, [&] {
        QTreeWidget* pTree = reopened.Viewer()->findChild<QTreeWidget*>(QStringLiteral("m_pTreeWidget"));
        QCOMPARE(pTree->topLevelItemCount(), 1);
        QCOMPARE(pTree->currentItem()->text(0), QStringLiteral("РОССИЯ"));
        reopened.Viewer()->reject();
    });
    reopened.ShowContent();
}

void TestClimateViewer::failedReadKeepsStoredTables()
{
    CTestDatabase file;
    QVERIFY(FileFaults::Reopen(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50")));
    {
        CClimateDatabase writer;
        for (const CCountry& country : SampleCountries())
            writer.InsertCountry(country);
        writer.Viewer()->SetData(writer.GetCountries());
        CDialogAnswerer answerer;
        answerer.Message(QMessageBox::Ok);
        writer.Viewer()->findChild<QPushButton*>(QStringLiteral("m_pSaveChangesBtn"))->click();
        QCOMPARE(answerer.Seen().size(), 1);
    }
    const QStringList lstColumns = { QStringLiteral("Name"), QStringLiteral("Jan") };
    const QList<QVariantList> before = file.Rows(QStringLiteral("TABLE3"), lstColumns, QStringLiteral("rowid"));
    QCOMPARE(before.size(), 8);

    // Another program holds the file while the host reads it.
    CClimateDatabase db;
    db.InsertCountry(CCountry(QStringLiteral("В ПАМЯТИ")));
    std::unique_ptr<FileFaults::CForeignLock> pLock(new FileFaults::CForeignLock(file.FilePath()));
    QVERIFY(pLock->Held());
    db.LoadData();
    QVERIFY(db.LoadState().Failed());
    QCOMPARE(Dump(db.GetCountries()), QStringList({ "В ПАМЯТИ" }));

    // The viewer does not open on what was not read.
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    db.ShowContent();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].icon, QMessageBox::Critical);
    QVERIFY2(answerer.Seen()[0].sText.contains(QStringLiteral("Не удалось прочитать таблицу TABLE1.")),
             qPrintable(answerer.Seen()[0].sText));
    QVERIFY(answerer.Seen()[0].sText.contains(file.FilePath()));

    // Nor does its save write from memory while the failed read stands.
    pLock->Release();
    CClimateDatabaseViewer* pViewer = db.Viewer();
    QVERIFY(!db.SaveDataToDataBase());
    pViewer->SetData(db.GetCountries());
    pViewer->show();
    answerer.Message(QMessageBox::Ok);
    pViewer->findChild<QPushButton*>(QStringLiteral("m_pSaveChangesBtn"))->click();
    QCOMPARE(answerer.Seen().size(), 2);
    QCOMPARE(answerer.Seen()[1].icon, QMessageBox::Critical);
    QVERIFY2(answerer.Seen()[1].sText.startsWith(QStringLiteral("Изменения не записаны")),
             qPrintable(answerer.Seen()[1].sText));
    pViewer->hide();
    QCOMPARE(file.Rows(QStringLiteral("TABLE3"), lstColumns, QStringLiteral("rowid")), before);

    // Once the file is free, opening reads it again and shows it.
    pLock.reset();
    bool bShown = false;
    QTimer::singleShot(0, [&] {
        QTreeWidget* pTree = pViewer->findChild<QTreeWidget*>(QStringLiteral("m_pTreeWidget"));
        bShown = pTree->topLevelItemCount() == int(SampleCountries().size());
        pViewer->reject();
    });
    db.ShowContent();
    QVERIFY(bShown);
    QVERIFY(!db.LoadState().Failed());
    // The read replaced what was in memory.
    QCOMPARE(Dump(db.GetCountries()), Dump(SampleCountries()));
}

QTEST_MAIN(TestClimateViewer)
#include "tst_climateviewer.moc"
