// A wall's layers: their thermal resistance from the host's table, the
// layer list window, and a layer record as attributes of an XML element.

#include "Materials/LayerTypes.h"
#include "Materials/MaterialDatabase.h"
#include "DialogAnswerer.h"
#include "WidgetDriver.h"

#include <QDomDocument>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <cmath>

using namespace OstrelMaterialDatabase;

namespace
{
// A cell that the row does not have.
const QString kNoCell = QStringLiteral("<none>");

typedef QList<QStringList> TRows;

// A host table: each row's texts; kNoCell leaves the cell without an item.
void Fill(QTableWidget* pTable, int nColumns, const TRows& rows)
{
    pTable->setColumnCount(nColumns);
    pTable->setRowCount(rows.size());
    for (int nRow = 0; nRow < rows.size(); ++nRow) {
        for (int nCol = 0; nCol < rows[nRow].size() && nCol < nColumns; ++nCol) {
            if (rows[nRow][nCol] != kNoCell)
                pTable->setItem(nRow, nCol, new QTableWidgetItem(rows[nRow][nCol]));
        }
    }
}

TLayerMaterialType Layer(quint32 nId, const QString& sMaterial, double dThickness, double dLambda)
{
    TLayerMaterialType layer;
    layer.LayerMaterialID = nId;
    layer.LayerMaterial = sMaterial;
    layer.Thickness = dThickness;
    layer.Lambda = dLambda;
    return layer;
}

QStringList Fields(const TLayerMaterialType& layer)
{
    return { QString::number(layer.LayerMaterialID), layer.LayerMaterial, QString::number(layer.Thickness, 'g', 17),
             QString::number(layer.Lambda, 'g', 17) };
}
} // namespace

Q_DECLARE_METATYPE(TRows)

class TestLayers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resistance_data();
    void resistance();
    void resistanceWithoutTable();
    void xmlRoundTrip_data();
    void xmlRoundTrip();
    void xmlReadsWhatIsThere_data();
    void xmlReadsWhatIsThere();
    void xmlLeavesOtherContent();
    void xmlShortestNumbers();
    void layerList();
    void emptyLayerList();
};

void TestLayers::resistance_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<TRows>("rows");
    QTest::addColumn<double>("expected");
    QTest::newRow("one layer") << 3 << TRows({ { "Кирпич", "12", "0.6" } }) << 0.2;
    QTest::newRow("brick and insulation") << 3 << TRows({ { "Кирпич", "25", "0.81" }, { "Минвата", "10", "0.04" } })
                                          << 0.25 / 0.81 + 0.10 / 0.04;
    QTest::newRow("no rows") << 3 << TRows() << 0.0;
    QTest::newRow("four columns") << 4 << TRows({ { "Кирпич", "12", "0.6", "x" } }) << 0.0;
    QTest::newRow("two columns") << 2 << TRows({ { "12", "0.6" } }) << 0.0;
    QTest::newRow("column 0 is not read") << 3 << TRows({ { kNoCell, "12", "0.6" } }) << 0.2;
    QTest::newRow("typed with a comma and blanks") << 3 << TRows({ { "", " 12,5 ", "0,5" } }) << 0.25;
    QTest::newRow("thickness not a number") << 3 << TRows({ { "", "толстый", "0.5" }, { "", "12", "0.6" } }) << 0.2;
    // Rows that would divide by zero or have nothing to read add nothing.
    QTest::newRow("lambda 0") << 3 << TRows({ { "", "12", "0" }, { "", "12", "0.6" } }) << 0.2;
    QTest::newRow("lambda negative") << 3 << TRows({ { "", "12", "-0.6" }, { "", "12", "0.6" } }) << 0.2;
    QTest::newRow("lambda not a number") << 3 << TRows({ { "", "12", "abc" }, { "", "12", "0.6" } }) << 0.2;
    QTest::newRow("lambda nan") << 3 << TRows({ { "", "12", "nan" }, { "", "12", "0.6" } }) << 0.2;
    QTest::newRow("no thickness cell") << 3 << TRows({ { "", kNoCell, "0.5" }, { "", "12", "0.6" } }) << 0.2;
    QTest::newRow("no lambda cell") << 3 << TRows({ { "", "12", kNoCell }, { "", "12", "0.6" } }) << 0.2;
    QTest::newRow("row without cells") << 3 << TRows({ {}, { "", "12", "0.6" } }) << 0.2;
    QTest::newRow("overflowing layer") << 3 << TRows({ { "", "1e308", "1e-300" }, { "", "12", "0.6" } }) << 0.2;
}

void TestLayers::resistance()
{
    QFETCH(int, columns);
    QFETCH(TRows, rows);
    QFETCH(double, expected);
    QTableWidget table;
    Fill(&table, columns, rows);
    CMaterialDatabase db;
    const double dResult = db.CalculateLayerResistance(&table);
    QVERIFY(std::isfinite(dResult));
    QCOMPARE(dResult, expected);
}

void TestLayers::resistanceWithoutTable()
{
    CMaterialDatabase db;
    QCOMPARE(db.CalculateLayerResistance(nullptr), 0.0);
}

void TestLayers::xmlRoundTrip_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QString>("material");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("lambda");
    QTest::newRow("ordinary") << quint32(7) << QStringLiteral("Кирпичи: Кирпич 1800") << 12.346 << 0.81;
    QTest::newRow("large unsigned id") << quint32(3000000000u) << QStringLiteral("Утеплители: Минвата 50") << 10.0 << 0.045;
    QTest::newRow("largest id") << quint32(4294967295u) << QStringLiteral("<&\"'>") << 0.1 << 1e-3;
    QTest::newRow("empty") << quint32(0) << QString() << 0.0 << 0.0;
}

void TestLayers::xmlRoundTrip()
{
    QFETCH(quint32, id);
    QFETCH(QString, material);
    QFETCH(double, thickness);
    QFETCH(double, lambda);
    const TLayerMaterialType layer = Layer(id, material, thickness, lambda);

    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Layer"));
    document.appendChild(element);
    SaveData(element, layer);
    QCOMPARE(element.attribute(QStringLiteral("LayerMaterialID")), QString::number(id));

    // Through the text of the project file and back.
    QDomDocument reread;
    QVERIFY(reread.setContent(document.toString()));
    TLayerMaterialType loaded = Layer(99, QStringLiteral("старое"), 5.0, 5.0);
    LoadData(reread.documentElement(), loaded);
    QCOMPARE(Fields(loaded), Fields(layer));
}

void TestLayers::xmlReadsWhatIsThere_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("no attributes") << "<Layer/>" << QStringList({ "0", "", "0", "0" });
    QTest::newRow("other program's numbers")
        << "<Layer LayerMaterialID=\"12\" LayerMaterial=\" Г: М \" Thickness=\"1e1\" Lambda=\".5\"/>"
        << QStringList({ "12", " Г: М ", "10", "0.5" });
    QTest::newRow("id beyond 32 bits") << "<Layer LayerMaterialID=\"4294967296\"/>" << QStringList({ "0", "", "0", "0" });
    QTest::newRow("negative id") << "<Layer LayerMaterialID=\"-1\"/>" << QStringList({ "0", "", "0", "0" });
    QTest::newRow("not numbers")
        << "<Layer LayerMaterialID=\"x\" Thickness=\"12,5\" Lambda=\"inf\"/>" << QStringList({ "0", "", "0", "0" });
}

void TestLayers::xmlReadsWhatIsThere()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, fields);
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    TLayerMaterialType layer = Layer(5, QStringLiteral("старое"), 1.0, 2.0);
    LoadData(document.documentElement(), layer);
    QCOMPARE(Fields(layer), fields);
}

void TestLayers::xmlLeavesOtherContent()
{
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral("<Layer Thickness=\"99\" Colour=\"red\"><Note>x</Note></Layer>")));
    QDomElement element = document.documentElement();
    SaveData(element, Layer(3, QStringLiteral("Г: М"), 2.5, 0.5));
    QCOMPARE(element.attribute(QStringLiteral("Colour")), QStringLiteral("red"));
    QCOMPARE(element.attribute(QStringLiteral("Thickness")), QStringLiteral("2.5"));
    QCOMPARE(element.attributes().count(), 5);
    QCOMPARE(element.firstChildElement(QStringLiteral("Note")).text(), QStringLiteral("x"));
}

namespace
{
QList<QStringList> TableRows(const QTableWidget* pTable)
{
    QList<QStringList> lstRows;
    for (int nRow = 0; pTable && nRow < pTable->rowCount(); ++nRow) {
        QStringList lstRow;
        for (int nColumn = 0; nColumn < pTable->columnCount(); ++nColumn)
            lstRow.append(pTable->item(nRow, nColumn) ? pTable->item(nRow, nColumn)->text() : QString());
        lstRows.append(lstRow);
    }
    return lstRows;
}

QStringList HeaderTexts(const QTableWidget* pTable)
{
    QStringList lstTexts;
    for (int nColumn = 0; pTable && nColumn < pTable->columnCount(); ++nColumn)
        lstTexts.append(pTable->horizontalHeaderItem(nColumn)->text());
    return lstTexts;
}
} // namespace

// The wall window: a titled table of the layers with units, and the total.
void TestLayers::layerList()
{
    TLayerMaterials setLayers;
    setLayers.insert(Layer(2, QStringLiteral("Утеплители: Минвата 50"), 10.0, 0.045));
    setLayers.insert(Layer(1, QStringLiteral("Кирпичи: Кирпич 1800"), 12.346, 0.5));
    QDialog parent;
    CMaterialDatabase db;

    QList<QStringList> lstRows;
    QStringList lstHeaders;
    QRect geometry;
    QString sTitle;
    QString sTotal;
    CDialogAnswerer answerer;
    answerer.Modal("QDialog", [&](QWidget* pWidget) {
        const QTableWidget* pTable = pWidget->findChild<QTableWidget*>(QStringLiteral("m_pLayersTable"));
        lstRows = TableRows(pTable);
        lstHeaders = HeaderTexts(pTable);
        geometry = pWidget->geometry();
        sTitle = pWidget->windowTitle();
        sTotal = pWidget->findChild<QLabel*>(QStringLiteral("m_pTotalLabel"))->text();
        QCOMPARE(pWidget->parentWidget(), &parent);
        for (const QPushButton* pButton : pWidget->findChildren<QPushButton*>())
            QVERIFY(!pButton->isDefault());
        WidgetDriver::Grab(pWidget, QStringLiteral("layer-list"));
        static_cast<QDialog*>(pWidget)->accept();
    });
    QCOMPARE(db.ShowLayers(setLayers, &parent), int(QDialog::Accepted));

    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(sTitle, QStringLiteral("Слои стены"));
    QCOMPARE(lstHeaders, QStringList({ QStringLiteral("Материал"), QStringLiteral("δ, м"),
                                       QStringLiteral("λ, Вт/(м·K)"), QStringLiteral("R, м²·K/Вт") }));
    // In the order of the layers' numbers; δ in metres, λ as stored,
    // R = 0.12346 / 0.5 and 0.1 / 0.045.
    QCOMPARE(lstRows, QList<QStringList>({ { QStringLiteral("Кирпичи: Кирпич 1800"), QStringLiteral("0.12346"),
                                             QStringLiteral("0.5"), QStringLiteral("0.247") },
                                           { QStringLiteral("Утеплители: Минвата 50"), QStringLiteral("0.1"),
                                             QStringLiteral("0.045"), QStringLiteral("2.222") } }));
    // 0.24692 + 2.22222
    QCOMPARE(sTotal, QStringLiteral("Термическое сопротивление стены R = 2.469 м²·K/Вт"));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(geometry, QRect((available.width() - 640) / 2, (available.height() - 480) / 2, 640, 480));
    // The window is gone once it has been closed.
    QVERIFY(parent.findChildren<QDialog*>().isEmpty());
}

void TestLayers::emptyLayerList()
{
    CMaterialDatabase db;
    int nRows = -1;
    QString sTotal;
    CDialogAnswerer answerer;
    answerer.Modal("QDialog", [&](QWidget* pWidget) {
        nRows = pWidget->findChild<QTableWidget*>(QStringLiteral("m_pLayersTable"))->rowCount();
        sTotal = pWidget->findChild<QLabel*>(QStringLiteral("m_pTotalLabel"))->text();
        pWidget->close();
    });
    QCOMPARE(db.ShowLayers(TLayerMaterials(), nullptr), int(QDialog::Rejected));
    QCOMPARE(nRows, 0);
    QCOMPARE(sTotal, QStringLiteral("нет слоёв"));
}

// The record keeps the shortest text that reads back to the same value.
void TestLayers::xmlShortestNumbers()
{
    TLayerMaterialType layer;
    layer.Thickness = 6192.1;
    layer.Lambda = 0.041;
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Layer"));
    SaveData(element, layer);
    QCOMPARE(element.attribute(QStringLiteral("Thickness")), QStringLiteral("6192.1"));
    QCOMPARE(element.attribute(QStringLiteral("Lambda")), QStringLiteral("0.041"));
}

QTEST_MAIN(TestLayers)
#include "tst_layers.moc"
