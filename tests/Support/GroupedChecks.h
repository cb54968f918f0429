#ifndef GROUPEDCHECKS_H
#define GROUPEDCHECKS_H

// Checks shared by the tests of the databases that keep groups of records
// (materials, consumers, openings, local resistances): outlines of the
// records, the stored rows with NULL marked, the editor's information box,
// an editor opened on some groups, and the failed-read scenario.

#include "Common/TableStorage.h"
#include "DialogAnswerer.h"
#include "FileFaults.h"
#include "TestDatabase.h"

#include <QComboBox>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <vector>

// How a NULL cell shows in MarkedRows: "<NULL>".
QString NullCell();

// The table's rows as a plain query returns them (ordered by SortID), each
// value as text, NULL as NullCell().
QList<QStringList> MarkedRows(const CTestDatabase& file, const QString& sTable, const QStringList& lstColumns);

// An information box of an editor: its title and exact text.
void CheckEditorInfo(const SDialogSeen& seen, const QString& sText);

// The records' names, in order.
template <class TRecords>
QStringList RecordNames(const TRecords& records)
{
    QStringList lstNames;
    for (const auto& record : records)
        lstNames.append(record.GetName());
    return lstNames;
}

// The groups as "«group»: «item», «item»" lines; the «» show blanks.
template <class TGroup, class TItem>
QStringList GroupOutline(const std::vector<TGroup>& vGroups, const std::vector<TItem>& (TGroup::*pGetItems)() const)
{
    QStringList lstLines;
    for (const TGroup& group : vGroups) {
        QStringList lstNames;
        for (const TItem& item : (group.*pGetItems)())
            lstNames.append(QStringLiteral("«%1»").arg(item.GetName()));
        lstLines.append(QStringLiteral("«%1»: %2").arg(group.GetName(), lstNames.join(QStringLiteral(", "))));
    }
    return lstLines;
}

// A two-level editor opened (shown) on some groups, with its combo boxes
// and table at hand.
template <class TDialog>
struct STwoLevelEditor
{
    template <class TGroups>
    explicit STwoLevelEditor(const TGroups& groups)
    {
        dialog.SetData(groups);
        dialog.show();
        pCombo1 = dialog.template findChild<QComboBox*>(QStringLiteral("m_pComboBox1"));
        pCombo2 = dialog.template findChild<QComboBox*>(QStringLiteral("m_pComboBox2"));
        pTable = dialog.template findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
    }
    QPushButton* Button(const QString& sName) { return dialog.template findChild<QPushButton*>(sName); }

    TDialog dialog;
    QComboBox* pCombo1;
    QComboBox* pCombo2;
    QTableWidget* pTable;
};

// A read that does not complete (the file held by another program) leaves
// the records as they were; no save and no editor may overwrite the table
// from them until a read succeeds. The table holds what a save of the
// sample wrote; db is a fresh database on it, outline() its records as
// lines (lstSample: the sample's), storedRows() the table's rows.
template <class TDatabase>
void CheckFailedReadKeepsRecords(const CTestDatabase& file, TDatabase& db, const std::function<QStringList()>& outline,
                                 const QStringList& lstSample,
                                 const std::function<QList<QStringList>()>& storedRows, const QString& sTable,
                                 const QString& sDatabaseName, const char* pszEditorClass)
{
    const QList<QStringList> before = storedRows();
    db.LoadData();
    QCOMPARE(outline(), lstSample);

    FileFaults::CForeignLock lock(file.FilePath());
    QVERIFY(lock.Held());
    db.LoadData();
    QCOMPARE(outline(), lstSample);
    QVERIFY(!db.SaveDataToDataBase());
    QVERIFY(OstrelCommonDatabase::LastStorageError().startsWith(
        QStringLiteral("Не удалось прочитать таблицу %1.").arg(sTable)));

    CDialogAnswerer answerer;
    answerer.Message(QMessageBox::Ok);
    db.ShowContent();   // reads again, fails again: says so, opens nothing
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen()[0].icon, QMessageBox::Critical);
    QVERIFY2(answerer.Seen()[0].sText.startsWith(
                 QStringLiteral("Не удалось прочитать базу данных \"%1\"").arg(sDatabaseName)),
             qPrintable(answerer.Seen()[0].sText));

    // Once the file is free, the editor reads again and opens.
    lock.Release();
    answerer.Modal(pszEditorClass, [](QWidget* pEditor) {
        pEditor->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
    });
    db.ShowContent();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(storedRows(), before);
}

#endif // GROUPEDCHECKS_H
