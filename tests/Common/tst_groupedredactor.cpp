// The two-level editor of groups of text records, on a small record pair of
// its own: levels, per-group items, the value row and the StoreRow hook.

#include "Common/GroupedRedactor.h"
#include "DialogAnswerer.h"
#include "WidgetDriver.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace WidgetDriver;

namespace
{
class CItem
{
public:
    CItem() {}
    explicit CItem(const QString& sName, const QString& sA = QString(), const QString& sB = QString())
        : m_sName(sName), m_sA(sA), m_sB(sB) {}
    const QString& GetName() const { return m_sName; }
    const QString& GetA() const { return m_sA; }
    const QString& GetB() const { return m_sB; }
    void SetName(const QString& s) { m_sName = s; }
    void SetA(const QString& s) { m_sA = s; }
    void SetB(const QString& s) { m_sB = s; }

private:
    QString m_sName, m_sA, m_sB;
};

class CGroup
{
public:
    explicit CGroup(const QString& sName, const std::vector<CItem>& vItems = {}) : m_sName(sName), m_vItems(vItems) {}
    const QString& GetName() const { return m_sName; }
    void SetName(const QString& s) { m_sName = s; }
    const std::vector<CItem>& GetItems() const { return m_vItems; }
    void SetItems(const std::vector<CItem>& v) { m_vItems = v; }

private:
    QString m_sName;
    std::vector<CItem> m_vItems;
};

typedef std::vector<CGroup> TGroups;

const QString kCaption = QStringLiteral("Редактор базы данных");

// A form built in code with the widgets an editor's form has.
class CTestRedactor : public OstrelCommonDatabase::CGroupedRedactor<CGroup, CItem>
{
public:
    CTestRedactor()
        : CGroupedRedactor(nullptr, &CGroup::GetItems, &CGroup::SetItems,
                           { { &CItem::GetA, &CItem::SetA, OstrelCommonDatabase::EColumnKind::Text },
                             { &CItem::GetB, &CItem::SetB, OstrelCommonDatabase::EColumnKind::Text } })
    {
        auto* pGrid = new QGridLayout(this);
        QVector<SLevel> vLevels;
        for (int i = 0; i < 2; ++i) {
            SLevel level = { new QComboBox(this), new QPushButton(tr("Добавить"), this),
                             new QPushButton(tr("Удалить"), this), new QPushButton(tr("Изменить"), this),
                             i == 0 ? QStringLiteral("Новая группа") : QStringLiteral("Новый элемент"),
                             i == 0 ? QStringLiteral("Другое имя группы") : QStringLiteral("Другое имя элемента"),
                             i == 0 ? QStringLiteral("Группа есть") : QStringLiteral("Элемент есть"),
                             i == 0 ? QStringLiteral("Нет группы %1!") : QStringLiteral("Нет элемента %1!"),
                             i == 0 ? QStringLiteral("Удалить группу?") : QStringLiteral("Удалить элемент?") };
            pGrid->addWidget(level.pComboBox, i, 0);
            pGrid->addWidget(level.pAdd, i, 1);
            pGrid->addWidget(level.pDel, i, 2);
            pGrid->addWidget(level.pMod, i, 3);
            vLevels.append(level);
        }
        pTable = new QTableWidget(0, 2, this);
        pGrid->addWidget(pTable, 2, 0, 1, 4);
        auto* pOk = new QPushButton(this);
        auto* pCancel = new QPushButton(this);
        pGrid->addWidget(pOk, 3, 0);
        pGrid->addWidget(pCancel, 3, 1);
        SetupRedactor(vLevels, pTable, pOk, pCancel, false);
        pCombo1 = vLevels[0].pComboBox;
        pCombo2 = vLevels[1].pComboBox;
        for (int i = 0; i < 2; ++i)
            buttons[i] = { vLevels[i].pAdd, vLevels[i].pDel, vLevels[i].pMod };
    }

    // Trims the second value, so the hook is seen to be used.
    void StoreRow(CItem& item, const QStringList& lstCells) override
    {
        CGroupedRedactor::StoreRow(item, lstCells);
        item.SetB(item.GetB().trimmed());
    }

    QComboBox* pCombo1;
    QComboBox* pCombo2;
    QTableWidget* pTable;
    struct { QPushButton* pAdd; QPushButton* pDel; QPushButton* pMod; } buttons[2];
};

TGroups TwoGroups()
{
    return { CGroup(QStringLiteral("Кирпич"), { CItem(QStringLiteral("Красный"), QStringLiteral("1800"), QStringLiteral("0.81")),
                                               CItem(QStringLiteral("Силикатный"), QStringLiteral("1900"), QStringLiteral("0.87")) }),
             CGroup(QStringLiteral("Пустая")) };
}

QStringList ItemNames(const CGroup& group)
{
    QStringList lst;
    for (const CItem& item : group.GetItems())
        lst.append(item.GetName());
    return lst;
}
} // namespace

class TestGroupedRedactor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsGroupsAndItems();
    void emptyDatabaseAndEmptyGroupShowNothing();
    void addRenameDeleteItem();
    void refusals_data();
    void refusals();
    void typedRowGoesThroughHook();
    void deletingGroupDeletesItems();
    void discardQuestion_data();
    void discardQuestion();
};

void TestGroupedRedactor::showsGroupsAndItems()
{
    CTestRedactor e;
    e.SetData(TwoGroups());
    QCOMPARE(ComboTexts(e.pCombo1), QStringList({ QStringLiteral("Кирпич"), QStringLiteral("Пустая") }));
    QCOMPARE(ComboTexts(e.pCombo2), QStringList({ QStringLiteral("Красный"), QStringLiteral("Силикатный") }));
    QCOMPARE(TableTexts(e.pTable), QList<QStringList>({ { QStringLiteral("1800"), QStringLiteral("0.81") } }));
    e.pCombo2->setCurrentIndex(1);
    QCOMPARE(TableTexts(e.pTable), QList<QStringList>({ { QStringLiteral("1900"), QStringLiteral("0.87") } }));
}

void TestGroupedRedactor::emptyDatabaseAndEmptyGroupShowNothing()
{
    CDialogAnswerer answerer;
    CTestRedactor e;
    e.SetData(TGroups());
    QCOMPARE(e.pCombo1->count(), 0);
    QCOMPARE(e.pTable->rowCount(), 0);

    e.SetData(TwoGroups());
    e.pCombo1->setCurrentIndex(1);
    QCOMPARE(e.pCombo2->count(), 0);
    QCOMPARE(e.pTable->rowCount(), 0);
    QCOMPARE(answerer.Seen().size(), 0);
}

void TestGroupedRedactor::addRenameDeleteItem()
{
    CTestRedactor e;
    e.SetData(TwoGroups());
    e.show();
    e.pCombo1->setCurrentIndex(1);

    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("Первый"));
    e.buttons[1].pAdd->click();
    QCOMPARE(answerer.Seen().value(0).sTitle, QStringLiteral("Новый элемент"));
    QCOMPARE(ComboTexts(e.pCombo2), QStringList(QStringLiteral("Первый")));
    QCOMPARE(TableTexts(e.pTable), QList<QStringList>({ { QString(), QString() } }));
    QCOMPARE(ItemNames(e.GetData()[1]), QStringList(QStringLiteral("Первый")));
    QCOMPARE(ItemNames(e.GetData()[0]), QStringList({ QStringLiteral("Красный"), QStringLiteral("Силикатный") }));

    answerer.Input(QStringLiteral("Второй"));
    e.buttons[1].pMod->click();
    QCOMPARE(answerer.Seen().value(1).sTitle, QStringLiteral("Другое имя элемента"));
    QCOMPARE(answerer.Seen().value(1).sValue, QStringLiteral("Первый"));
    QCOMPARE(ItemNames(e.GetData()[1]), QStringList(QStringLiteral("Второй")));

    answerer.Message(QMessageBox::Yes);
    e.buttons[1].pDel->click();
    QCOMPARE(answerer.Seen().value(2).sText, QStringLiteral("Удалить элемент?"));
    QVERIFY(e.GetData()[1].GetItems().empty());
    QCOMPARE(e.pCombo2->count(), 0);
    QCOMPARE(e.pTable->rowCount(), 0);
}

void TestGroupedRedactor::refusals_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("group added twice") << 0 << false << QStringLiteral("Пустая") << QStringLiteral("Группа есть");
    QTest::newRow("group renamed onto another") << 0 << true << QStringLiteral("Пустая") << QStringLiteral("Группа есть");
    QTest::newRow("item added twice") << 1 << false << QStringLiteral("Силикатный") << QStringLiteral("Элемент есть");
    QTest::newRow("item renamed onto another") << 1 << true << QStringLiteral("Силикатный") << QStringLiteral("Элемент есть");
}

void TestGroupedRedactor::refusals()
{
    QFETCH(int, level);
    QFETCH(bool, rename);
    QFETCH(QString, name);
    QFETCH(QString, message);
    CTestRedactor e;
    e.SetData(TwoGroups());
    e.show();
    CDialogAnswerer answerer;
    answerer.Input(name).Message(QMessageBox::Ok);
    (rename ? e.buttons[level].pMod : e.buttons[level].pAdd)->click();
    QCOMPARE(answerer.Seen().size(), 2);
    QCOMPARE(answerer.Seen()[1].sTitle, kCaption);
    QCOMPARE(answerer.Seen()[1].sText, message);
    QCOMPARE(e.GetData().size(), size_t(2));
    QCOMPARE(ItemNames(e.GetData()[0]), QStringList({ QStringLiteral("Красный"), QStringLiteral("Силикатный") }));
    QCOMPARE(e.GetData()[0].GetName(), QStringLiteral("Кирпич"));
}

void TestGroupedRedactor::typedRowGoesThroughHook()
{
    CTestRedactor e;
    e.SetData(TwoGroups());
    e.show();
    e.pCombo2->setCurrentIndex(1);
    TypeIntoCell(e.pTable, 0, 1, QStringLiteral("  0,9 "));
    const CItem& item = e.GetData()[0].GetItems()[1];
    QCOMPARE(item.GetA(), QStringLiteral("1900"));
    QCOMPARE(item.GetB(), QStringLiteral("0,9"));
    // The other item is untouched.
    QCOMPARE(e.GetData()[0].GetItems()[0].GetB(), QStringLiteral("0.81"));
}

void TestGroupedRedactor::deletingGroupDeletesItems()
{
    CTestRedactor e;
    e.SetData(TwoGroups());
    e.show();
    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Yes);
    e.buttons[0].pDel->click();
    QCOMPARE(e.GetData().size(), size_t(1));
    QCOMPARE(e.GetData()[0].GetName(), QStringLiteral("Пустая"));
    QCOMPARE(ComboTexts(e.pCombo1), QStringList(QStringLiteral("Пустая")));
    QCOMPARE(e.pCombo2->count(), 0);
}

void TestGroupedRedactor::discardQuestion_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("asked");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("value typed") << "value" << true;
    QTest::newRow("value typed back") << "same value" << false;
    QTest::newRow("item renamed") << "rename item" << true;
    QTest::newRow("group added") << "add group" << true;
}

// Cancel asks before the work is thrown away, only when the groups differ
// from what the editor was given.
void TestGroupedRedactor::discardQuestion()
{
    QFETCH(QString, change);
    QFETCH(bool, asked);
    CTestRedactor e;
    e.SetData(TwoGroups());
    e.show();
    CDialogAnswerer answerer;
    if (change == QLatin1String("value")) {
        TypeIntoCell(e.pTable, 0, 0, QStringLiteral("1700"));
    } else if (change == QLatin1String("same value")) {
        TypeIntoCell(e.pTable, 0, 0, QStringLiteral("1700"));
        TypeIntoCell(e.pTable, 0, 0, QStringLiteral("1800"));
    } else if (change == QLatin1String("rename item")) {
        answerer.Input(QStringLiteral("Керамический"));
        e.buttons[1].pMod->click();
    } else if (change == QLatin1String("add group")) {
        answerer.Input(QStringLiteral("Бетон"));
        e.buttons[0].pAdd->click();
    }
    const int nSeen = answerer.Seen().size();
    if (asked)
        answerer.Message(QMessageBox::No).Message(QMessageBox::Yes);
    e.reject();
    QCOMPARE(e.isVisible(), asked);
    if (asked) {
        QCOMPARE(answerer.Seen().at(nSeen).sText, QStringLiteral("Отменить все изменения?"));
        e.reject();
    }
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().size(), nSeen + (asked ? 2 : 0));
    QVERIFY(!e.isVisible());
}

QTEST_MAIN(TestGroupedRedactor)
#include "tst_groupedredactor.moc"
