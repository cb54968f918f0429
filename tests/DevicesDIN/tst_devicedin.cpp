#include "DevicesDIN/DINRedactorDialog.h"
#include "DevicesDIN/DeviceDINDatabase.h"
#include "DialogAnswerer.h"
#include "TestDatabase.h"
#include "WidgetDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace OstrelDeviceDINDatabase;
using namespace WidgetDriver;

namespace
{
const QStringList kColumns = { QStringLiteral("Type"), QStringLiteral("Pressure"),
                               QStringLiteral("ExpenditureCold"), QStringLiteral("ExpenditureHot") };

// Name, cold-water flow, hot-water flow, pressure: the record's own order.
QStringList Fields(const CDeviceDIN& device)
{
    return { device.GetName(), device.GetExpenditureCold(), device.GetExpenditureHot(), device.GetPressure() };
}

QList<QStringList> Fields(const TDeviceDINs& devices)
{
    QList<QStringList> result;
    for (const CDeviceDIN& device : devices)
        result.append(Fields(device));
    return result;
}

// Runs the editor modally through ShowContent; pAction acts in it.
void RunEditor(CDeviceDINDatabase& db, const std::function<void(QWidget*)>& action)
{
    CDialogAnswerer answerer;
    answerer.Modal("OstrelDeviceDINDatabase::CDINRedactorDialog", action);
    db.ShowContent();
    QCOMPARE(answerer.Pending(), 0);
}

template <class T>
T* Child(QWidget* pParent, const char* pszName)
{
    return pParent->findChild<T*>(QLatin1String(pszName));
}
} // namespace

class TestDeviceDIN : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void identity();
    void saveAndLoadMapColumnsToFields();
    void findAndDeleteActOnFirst();
    void form();
    void typedValuesLandInTheirColumns();
    void renameKeepsValuesAndTakenNameRefused();
    void deletingOnlyDeviceLeavesEmptyTable();
};

void TestDeviceDIN::identity()
{
    CDeviceDINDatabase db;
    QCOMPARE(db.GetType(), 17);
    QCOMPARE(db.GetName(), QStringLiteral("Приборы_по_DIN"));
    const CDeviceDIN fromName = QStringLiteral("Мойка");
    QCOMPARE(Fields(fromName), QStringList({ QStringLiteral("Мойка"), QString(), QString(), QString() }));
}

void TestDeviceDIN::saveAndLoadMapColumnsToFields()
{
    CTestDatabase file;
    CDeviceDINDatabase db;
    db.InsertDeviceDIN(CDeviceDIN(QStringLiteral("Умывальник"), QStringLiteral("0.07"),
                                  QStringLiteral("0.07"), QStringLiteral("1.0")));
    db.InsertDeviceDIN(CDeviceDIN(QStringLiteral("Ванна"), QStringLiteral("холодная"),
                                  QStringLiteral("горячая"), QStringLiteral("давление")));
    db.InsertDeviceDIN(CDeviceDIN(QStringLiteral("Аванна")));
    QVERIFY(db.SaveDataToDataBase());

    // Columns: name, pressure, cold, hot; insertion order, not sorted.
    QCOMPARE(file.TextRows(QStringLiteral("DEVICES_DIN"), kColumns),
             QList<QStringList>({ { QStringLiteral("Умывальник"), QStringLiteral("1.0"), QStringLiteral("0.07"), QStringLiteral("0.07") },
                                  { QStringLiteral("Ванна"), QStringLiteral("давление"), QStringLiteral("холодная"), QStringLiteral("горячая") },
                                  { QStringLiteral("Аванна"), QString(), QString(), QString() } }));

    CDeviceDINDatabase loaded;
    loaded.LoadData();
    loaded.LoadData();
    QCOMPARE(Fields(loaded.GetDeviceDINs()), Fields(db.GetDeviceDINs()));
}

void TestDeviceDIN::findAndDeleteActOnFirst()
{
    CDeviceDINDatabase db;
    QVERIFY(!db.FindDeviceDIN(QStringLiteral("Душ")));
    db.InsertDeviceDIN(CDeviceDIN(QStringLiteral("Душ"), QStringLiteral("1")));
    db.InsertDeviceDIN(CDeviceDIN(QStringLiteral("Душ"), QStringLiteral("2")));
    QVERIFY(!db.FindDeviceDIN(QStringLiteral("душ")));
    QCOMPARE(db.FindDeviceDIN(QStringLiteral("Душ"))->GetExpenditureCold(), QStringLiteral("1"));
    db.DeleteDeviceDIN(CDeviceDIN(QStringLiteral("Душ")));
    QCOMPARE(db.GetDeviceDINs().size(), size_t(1));
    QCOMPARE(static_cast<const CDeviceDINDatabase&>(db).FindDeviceDIN(QStringLiteral("Душ"))->GetExpenditureCold(),
             QStringLiteral("2"));
}

void TestDeviceDIN::form()
{
    CDINRedactorDialog dialog;
    dialog.SetData({ CDeviceDIN(QStringLiteral("Смеситель для кухонной мойки"), QStringLiteral("0.07"),
                                QStringLiteral("0.07"), QStringLiteral("1.0")) });
    dialog.show();
    QCOMPARE(dialog.objectName(), QStringLiteral("CDINRedactorDialog"));
    QCOMPARE(dialog.size(), QSize(816, 407));
    QCOMPARE(Child<QLabel>(&dialog, "m_pLabelCombo1")->text(), QStringLiteral("Тип прибора"));
    QTableWidget* pTable = Child<QTableWidget>(&dialog, "m_pDataTableWidget");
    QCOMPARE(HeaderTexts(pTable), QStringList({ QStringLiteral("Давление, Па"), QStringLiteral("Расход ХВ, л/с"),
                                                QStringLiteral("Расход ГВ, л/с") }));
    QCOMPARE(RowTexts(pTable, 0), QStringList({ QStringLiteral("1.0"), QStringLiteral("0.07"), QStringLiteral("0.07") }));

    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("Новый")).Input(QStringLiteral("Другой"));
    Child<QPushButton>(&dialog, "m_pAdd1")->click();
    Child<QPushButton>(&dialog, "m_pMod1")->click();
    QCOMPARE(answerer.Seen()[0].sTitle, QStringLiteral("Добавление нового прибора"));
    QCOMPARE(answerer.Seen()[1].sTitle, QStringLiteral("Изменение типа прибора"));
    QCOMPARE(answerer.Seen()[1].sValue, QStringLiteral("Новый"));
    Grab(&dialog, QStringLiteral("din-editor"));
}

void TestDeviceDIN::typedValuesLandInTheirColumns()
{
    CTestDatabase file;
    CDeviceDINDatabase db;
    RunEditor(db, [](QWidget* pEditor) {
        CDialogAnswerer inner;
        inner.Input(QStringLiteral("Биде"));
        Child<QPushButton>(pEditor, "m_pAdd1")->click();
        QTableWidget* pTable = Child<QTableWidget>(pEditor, "m_pDataTableWidget");
        TypeIntoCell(pTable, 0, 0, QStringLiteral("0.5"));   // Давление
        TypeIntoCell(pTable, 0, 1, QStringLiteral("0.1"));   // Расход ХВ
        TypeIntoCell(pTable, 0, 2, QStringLiteral("0,07"));   // Расход ГВ
        // Shown and kept as the suite writes numbers.
        QCOMPARE(pTable->item(0, 2)->text(), QStringLiteral("0.07"));
        Child<QPushButton>(pEditor, "m_pOKBtn")->click();
    });
    QCOMPARE(file.TextRows(QStringLiteral("DEVICES_DIN"), kColumns),
             QList<QStringList>({ { QStringLiteral("Биде"), QStringLiteral("0.5"), QStringLiteral("0.1"),
                                    QStringLiteral("0.07") } }));
    QCOMPARE(Fields(db.GetDeviceDINs()[0]), QStringList({ QStringLiteral("Биде"), QStringLiteral("0.1"),
                                                          QStringLiteral("0.07"), QStringLiteral("0.5") }));
}

void TestDeviceDIN::renameKeepsValuesAndTakenNameRefused()
{
    CDINRedactorDialog dialog;
    dialog.SetData({ CDeviceDIN(QStringLiteral("Ванна"), QStringLiteral("0.2"), QStringLiteral("0.2"), QStringLiteral("1")),
                     CDeviceDIN(QStringLiteral("Душ"), QStringLiteral("0.1"), QStringLiteral("0.1"), QStringLiteral("1")) });
    dialog.show();
    CDialogAnswerer answerer;
    answerer.Input(QStringLiteral("Ванна мойка")).Input(QStringLiteral("Душ")).Message(QMessageBox::Ok);
    Child<QPushButton>(&dialog, "m_pMod1")->click();
    Child<QPushButton>(&dialog, "m_pAdd1")->click();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen()[2].sText, QStringLiteral("Прибор с таким именем уже существует!"));
    QCOMPARE(Fields(dialog.GetData()[0]), QStringList({ QStringLiteral("Ванна мойка"), QStringLiteral("0.2"),
                                                         QStringLiteral("0.2"), QStringLiteral("1") }));
    QCOMPARE(dialog.GetData().size(), size_t(2));
}

void TestDeviceDIN::deletingOnlyDeviceLeavesEmptyTable()
{
    CTestDatabase file;
    CDeviceDINDatabase db;
    db.InsertDeviceDIN(CDeviceDIN(QStringLiteral("Писсуар"), QStringLiteral("0.035")));
    QVERIFY(db.SaveDataToDataBase());
    RunEditor(db, [](QWidget* pEditor) {
        CDialogAnswerer inner;
        inner.Message(QMessageBox::Yes);
        Child<QPushButton>(pEditor, "m_pDel1")->click();
        QCOMPARE(Child<QComboBox>(pEditor, "m_pComboBox1")->count(), 0);
        QCOMPARE(Child<QTableWidget>(pEditor, "m_pDataTableWidget")->rowCount(), 0);
        Child<QPushButton>(pEditor, "m_pOKBtn")->click();
    });
    QVERIFY(db.GetDeviceDINs().empty());
    QVERIFY(file.TableExists(QStringLiteral("DEVICES_DIN")));
    QCOMPARE(file.Rows(QStringLiteral("DEVICES_DIN"), kColumns).size(), 0);
}

QTEST_MAIN(TestDeviceDIN)
#include "tst_devicedin.moc"
