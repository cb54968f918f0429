// The editor's table with many rows: showing a coolant of 1,000 and 10,000
// entries in the coolant editor against a plain fill of the same
// QTableWidget with the same texts, and one cell edit at that size.
// Goals: a refresh at most twice a plain fill; a cell edit under 5 ms.
//
// Run: QT_QPA_PLATFORM=offscreen build/qt6/bench/bench_editor_table
// (the "ratio" case prints the refresh / plain fill ratio and the edit time).
#include "Coolants/CoolantRedactorDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace OstrelCoolantDatabase;

namespace
{
const QString kBig = QStringLiteral("Вода");
const QString kEmpty = QStringLiteral("Антифриз");

TCoolants Coolants(int nEntries)
{
    TCoolantParams entries;
    for (int i = 0; i < nEntries; ++i)
        entries.insert(entries.end(), CCoolantParams(i - nEntries / 2, 4180.0 + 0.01 * i, 1000.0 - 0.001 * i,
                                                     1.0 + 0.0001 * i));
    return { CCoolant(kBig, entries), CCoolant(kEmpty) };
}

// The editor open on the big coolant, with its widgets at hand.
struct SEditor
{
    explicit SEditor(int nEntries)
    {
        dialog.SetData(Coolants(nEntries));
        dialog.show();
        pCombo = dialog.findChild<QComboBox*>(QStringLiteral("m_pComboBox1"));
        pTable = dialog.findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
        pCombo->setCurrentIndex(pCombo->findText(kBig));
    }
    // From the empty coolant to the big one: the table is cleared and filled.
    void Refresh()
    {
        pCombo->setCurrentIndex(pCombo->findText(kEmpty));
        pCombo->setCurrentIndex(pCombo->findText(kBig));
        // The layout work the views put off until the event loop runs.
        QCoreApplication::processEvents();
    }
    CCoolantRedactorDialog dialog;
    QComboBox* pCombo;
    QTableWidget* pTable;
};

// The same texts in a table of the same kind, filled the plain way.
struct SPlainTable
{
    explicit SPlainTable(const SEditor& editor)
    {
        table.setColumnCount(editor.pTable->columnCount());
        for (int nRow = 0; nRow < editor.pTable->rowCount(); ++nRow)
            for (int nCol = 0; nCol < editor.pTable->columnCount(); ++nCol)
                vTexts.push_back(editor.pTable->item(nRow, nCol)->text());
        nRows = editor.pTable->rowCount();
        table.show();
    }
    void Fill()
    {
        table.setRowCount(0);
        table.setRowCount(nRows);
        const int nCols = table.columnCount();
        for (int nRow = 0; nRow < nRows; ++nRow)
            for (int nCol = 0; nCol < nCols; ++nCol)
                table.setItem(nRow, nCol, new QTableWidgetItem(vTexts[size_t(nRow * nCols + nCol)]));
        QCoreApplication::processEvents();
    }
    QTableWidget table;
    std::vector<QString> vTexts;
    int nRows = 0;
};

template <class TWork>
double MedianMs(TWork work, int nRuns = 7)
{
    std::vector<double> vMs;
    for (int i = 0; i < nRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        vMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(vMs.begin(), vMs.end());
    return vMs[vMs.size() / 2];
}

void AddSizes()
{
    QTest::addColumn<int>("entries");
    QTest::newRow("1000 entries") << 1000;
    QTest::newRow("10000 entries") << 10000;
}
} // namespace

class BenchEditorTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainFill_data() { AddSizes(); }
    void plainFill();
    void editorRefresh_data() { AddSizes(); }
    void editorRefresh();
    void cellEdit_data() { AddSizes(); }
    void cellEdit();
    void ratio();
};

void BenchEditorTable::plainFill()
{
    QFETCH(int, entries);
    SEditor editor(entries);
    SPlainTable plain(editor);
    QBENCHMARK {
        plain.Fill();
    }
    QCOMPARE(plain.table.rowCount(), entries);
}

void BenchEditorTable::editorRefresh()
{
    QFETCH(int, entries);
    SEditor editor(entries);
    QBENCHMARK {
        editor.Refresh();
    }
    QCOMPARE(editor.pTable->rowCount(), entries);
}

// A value typed into one cell: the whole coolant is brought up to date.
void BenchEditorTable::cellEdit()
{
    QFETCH(int, entries);
    SEditor editor(entries);
    QTableWidgetItem* pItem = editor.pTable->item(entries / 2, 2);
    int n = 0;
    QBENCHMARK {
        pItem->setText(QString::number(990 + (++n % 2)));
    }
    const CCoolant& coolant = *editor.dialog.GetData().find(CCoolant(kBig));
    QCOMPARE(coolant.GetCoolantParams().size(), size_t(entries));
}

void BenchEditorTable::ratio()
{
    for (int nEntries : { 1000, 10000 }) {
        SEditor editor(nEntries);
        SPlainTable plain(editor);
        const double dPlain = MedianMs([&plain] { plain.Fill(); });
        const double dRefresh = MedianMs([&editor] { editor.Refresh(); });
        QTableWidgetItem* pItem = editor.pTable->item(nEntries / 2, 2);
        int n = 0;
        const double dEdit = MedianMs([pItem, &n] { pItem->setText(QString::number(990 + (++n % 2))); }, 21);
        // A new temperature puts the entry elsewhere: the entries are built
        // anew from the rows.
        QTableWidgetItem* pTemp = editor.pTable->item(nEntries / 2, 0);
        const QString sTemp = pTemp->text();
        const double dTempEdit = MedianMs([pTemp, &n, &sTemp] {
            pTemp->setText(++n % 2 ? QStringLiteral("1000000") : sTemp);
        }, 21);
        qInfo("%d rows: plain fill %.2f ms, editor refresh %.2f ms, ratio %.2f (goal <= 2); value edit %.3f ms, "
              "temperature edit %.3f ms (goal < 5)",
              nEntries, dPlain, dRefresh, dRefresh / dPlain, dEdit, dTempEdit);
    }
}

QTEST_MAIN(BenchEditorTable)
#include "bench_editor_table.moc"
