// Number columns of the database editors take numbers only: text typed key
// by key into a cell that is no number is refused with a message naming the
// column, the cell shows its previous value again and the working copy
// keeps it; numbers (a decimal comma too) and empty cells are taken as
// typed; text columns take any text. One table of cases over the editors
// that share the column description.

#include "Consumers/ConsumerRedactorDialog.h"
#include "DevicesDIN/DINRedactorDialog.h"
#include "Embrasures/EmbrasureRedactorDialog.h"
#include "Materials/MaterialRedactorDialog.h"
#include "Pipes/PipeRedactorDialog.h"
#include "DialogAnswerer.h"
#include "WidgetDriver.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace WidgetDriver;

namespace
{
// An editor opened on one record, and the values of that record in the
// editor's working copy, in column order.
struct SEditor
{
    std::unique_ptr<QDialog> pDialog;
    std::function<QStringList()> values;
};

template <class TRecord>
QStringList Values(const TRecord& record, const std::vector<const QString& (TRecord::*)() const>& vGetters)
{
    QStringList lstValues;
    for (const auto pGet : vGetters)
        lstValues.append((record.*pGet)());
    return lstValues;
}

SEditor Open(const QString& sKind)
{
    SEditor editor;
    if (sKind == QLatin1String("pipes")) {
        using namespace OstrelPipeDatabase;
        CPipeRedactorDialog* pEditor = new CPipeRedactorDialog;
        pEditor->SetData({ CPipe(QStringLiteral("Сталь 15"), QStringLiteral("21.3"), QStringLiteral("15.7"),
                                 QStringLiteral("0.2"), QStringLiteral("58")) });
        editor.values = [pEditor] {
            return Values(pEditor->GetData().front(),
                          { &CPipe::GetDOutside, &CPipe::GetDInside, &CPipe::GetRoughness, &CPipe::GetLamda });
        };
        editor.pDialog.reset(pEditor);
    } else if (sKind == QLatin1String("DIN devices")) {
        using namespace OstrelDeviceDINDatabase;
        CDINRedactorDialog* pEditor = new CDINRedactorDialog;
        pEditor->SetData({ CDeviceDIN(QStringLiteral("Ванна"), QStringLiteral("50000"), QStringLiteral("0.15"),
                                      QStringLiteral("0.15")) });
        editor.values = [pEditor] {
            return Values(pEditor->GetData().front(), { &CDeviceDIN::GetPressure, &CDeviceDIN::GetExpenditureCold,
                                                        &CDeviceDIN::GetExpenditureHot });
        };
        editor.pDialog.reset(pEditor);
    } else if (sKind == QLatin1String("materials")) {
        using namespace OstrelMaterialDatabase;
        CMaterialRedactorDialog* pEditor = new CMaterialRedactorDialog;
        CMaterialGroup group(QStringLiteral("Кладка"));
        group.SetMaterialGroups({ CMaterial(QStringLiteral("Кирпич"), QStringLiteral("1800"),
                                            QStringLiteral("0.81")) });
        pEditor->SetData({ group });
        editor.values = [pEditor] {
            return Values(pEditor->GetData().front().GetMaterials().front(), { &CMaterial::GetD, &CMaterial::GetL });
        };
        editor.pDialog.reset(pEditor);
    } else if (sKind == QLatin1String("consumers")) {
        using namespace OstrelConsumerDatabase;
        CConsumerRedactorDialog* pEditor = new CConsumerRedactorDialog;
        CSubCategory sub(QStringLiteral("Квартиры с ванными"));
        sub.SetUnit(QStringLiteral("1 житель"));
        sub.SetExpenseHourGeneral(QStringLiteral("15.6"));
        pEditor->SetData({ CConsumer(QStringLiteral("Жилые дома"), { sub }) });
        editor.values = [pEditor] {
            return Values(pEditor->GetData().front().GetSubCategories().front(),
                          { &CSubCategory::GetUnit, &CSubCategory::GetExpenseGeneral, &CSubCategory::GetExpenseHour,
                            &CSubCategory::GetExpenseDayGeneral, &CSubCategory::GetExpenseHotWaterSupplyDay,
                            &CSubCategory::GetExpenseHourGeneral });
        };
        editor.pDialog.reset(pEditor);
    } else {
        using namespace OstrelEmbrasureDatabase;
        CEmbrasureRedactorDialog* pEditor = new CEmbrasureRedactorDialog;
        CEmbrasureGroup group(QStringLiteral("Окна"));
        group.SetEmbrasures({ CEmbrasure(QStringLiteral("ПВХ 1400x1200"), QStringLiteral("6"), QStringLiteral("5"),
                                         QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("1.8")) });
        pEditor->SetData({ group });
        editor.values = [pEditor] {
            return Values(pEditor->GetData().front().GetEmbrasures().front(),
                          { &CEmbrasure::GetDAir1, &CEmbrasure::GetDAir2, &CEmbrasure::GetDAir3,
                            &CEmbrasure::GetKHeight, &CEmbrasure::GetHeatTransfer });
        };
        editor.pDialog.reset(pEditor);
    }
    editor.pDialog->show();
    QApplication::setActiveWindow(editor.pDialog.get());
    return editor;
}

QString RefusalText(const QString& sColumn, const QString& sTyped)
{
    return QStringLiteral("«%1»: нужно число, а введено «%2».\nЗначение не принято.").arg(sColumn, sTyped);
}
} // namespace

class TestTypedCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textInNumberColumnIsRefused_data();
    void textInNumberColumnIsRefused();
    void numbersAndTextColumnsAreTaken_data();
    void numbersAndTextColumnsAreTaken();
};

void TestTypedCells::textInNumberColumnIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("typed");
    QTest::newRow("pipe λ, letters") << "pipes" << 3 << "λ стенок, Вт/(м·K)" << "abc";
    QTest::newRow("pipe outer diameter, unit typed") << "pipes" << 0 << "Наружный Ø, мм" << "21,3 мм";
    QTest::newRow("DIN hot water, two commas") << "DIN devices" << 2 << "Расход ГВ, л/с" << "0,1,5";
    QTest::newRow("material density, range") << "materials" << 0 << "Плотность, кг/м³" << "1600 - 1800";
    QTest::newRow("material λ, word") << "materials" << 1 << "Теплопроводность λ, Вт/(м·K)" << "около 0.8";
    QTest::newRow("consumer norm, letters") << "consumers" << 5 << "Макс. час общий, л" << "много";
    QTest::newRow("opening heat transfer, infinity") << "openings" << 4 << "K теплопередачи, Вт/(м²·K)" << "inf";
}

void TestTypedCells::textInNumberColumnIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(int, column);
    QFETCH(QString, header);
    QFETCH(QString, typed);
    const SEditor editor = Open(kind);
    QTableWidget* pTable = editor.pDialog->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
    const QStringList before = editor.values();
    const QString sShown = pTable->item(0, column)->text();
    QCOMPARE(sShown, before[column]);

    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    TypeIntoCell(pTable, 0, column, typed);
    QTRY_COMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().size(), 1);
    const SDialogSeen& box = answerer.Seen().first();
    QCOMPARE(box.sTitle, QStringLiteral("Неверное значение"));
    QCOMPARE(box.sText, RefusalText(header, typed));
    QCOMPARE(box.icon, QMessageBox::Warning);

    // The cell shows its previous value; the record keeps it.
    QCOMPARE(pTable->item(0, column)->text(), sShown);
    QCOMPARE(editor.values(), before);

    // A number typed afterwards is taken, and kept as the suite writes
    // numbers.
    TypeIntoCell(pTable, 0, column, QStringLiteral("7,5"));
    QStringList expected = before;
    expected[column] = QStringLiteral("7.5");
    QCOMPARE(editor.values(), expected);
    QCOMPARE(answerer.Seen().size(), 1);
}

void TestTypedCells::numbersAndTextColumnsAreTaken_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");      // shown and stored
    QTest::newRow("pipe λ, decimal comma") << "pipes" << 3 << "6,5" << "6.5";
    QTest::newRow("pipe roughness, blanks around") << "pipes" << 2 << " 0.007 " << "0.007";
    QTest::newRow("pipe inner diameter, emptied") << "pipes" << 1 << "" << "";
    QTest::newRow("DIN pressure, exponent") << "DIN devices" << 0 << "1e5" << "1e5";
    QTest::newRow("DIN pressure, thousands blank") << "DIN devices" << 0 << "50 000" << "50000";
    QTest::newRow("material density, thousands blank") << "materials" << 0 << "1 800" << "1800";
    QTest::newRow("material density, emptied") << "materials" << 0 << "" << "";
    QTest::newRow("material λ, negative") << "materials" << 1 << "-0,5" << "-0.5";
    QTest::newRow("consumer unit is text") << "consumers" << 0 << "1 место" << "1 место";
    QTest::newRow("consumer norm, number") << "consumers" << 5 << "10,9" << "10.9";
    QTest::newRow("opening K height") << "openings" << 3 << "0.85" << "0.85";
    QTest::newRow("opening D1, comma and blanks") << "openings" << 0 << " 6,5 " << "6.5";
}

void TestTypedCells::numbersAndTextColumnsAreTaken()
{
    QFETCH(QString, kind);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    const SEditor editor = Open(kind);
    QTableWidget* pTable = editor.pDialog->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
    QStringList expected = editor.values();
    expected[column] = kept;

    CDialogAnswerer answerer;
    TypeIntoCell(pTable, 0, column, typed);
    QTest::qWait(50);
    QVERIFY(answerer.Seen().isEmpty());
    QCOMPARE(pTable->item(0, column)->text(), kept);
    QCOMPARE(editor.values(), expected);
}

QTEST_MAIN(TestTypedCells)
#include "tst_typedcells.moc"
