#include "WidgetDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace WidgetDriver
{

void TypeText(QWidget* pWidget, const QString& sText)
{
    for (const QChar ch : sText) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(pWidget, &press);
        QApplication::sendEvent(pWidget, &release);
    }
}

void TypeIntoCell(QTableWidget* pTable, int nRow, int nCol, const QString& sText)
{
    QTableWidgetItem* pItem = pTable->item(nRow, nCol);
    QVERIFY2(pItem, "no such cell");
    pTable->setCurrentCell(nRow, nCol);
    pTable->editItem(pItem);
    QLineEdit* pEditor = nullptr;
    for (QLineEdit* pCandidate : pTable->viewport()->findChildren<QLineEdit*>())
        if (pCandidate->isVisible())
            pEditor = pCandidate;
    QVERIFY2(pEditor, "cell editor did not open");
    // What was there goes first, so that an empty text empties the cell.
    pEditor->selectAll();
    QTest::keyClick(pEditor, Qt::Key_Delete);
    TypeText(pEditor, sText);
    QTest::keyClick(pEditor, Qt::Key_Return);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList ComboTexts(const QComboBox* pCombo)
{
    QStringList lstTexts;
    for (int i = 0; i < pCombo->count(); ++i)
        lstTexts.append(pCombo->itemText(i));
    return lstTexts;
}

QStringList HeaderTexts(const QTableWidget* pTable)
{
    QStringList lstTexts;
    for (int i = 0; i < pTable->columnCount(); ++i)
        lstTexts.append(pTable->horizontalHeaderItem(i) ? pTable->horizontalHeaderItem(i)->text() : QString());
    return lstTexts;
}

QStringList RowTexts(const QTableWidget* pTable, int nRow)
{
    QStringList lstTexts;
    for (int i = 0; i < pTable->columnCount(); ++i)
        lstTexts.append(pTable->item(nRow, i) ? pTable->item(nRow, i)->text() : QString());
    return lstTexts;
}

QList<QStringList> TableTexts(const QTableWidget* pTable)
{
    QList<QStringList> rows;
    for (int i = 0; i < pTable->rowCount(); ++i)
        rows.append(RowTexts(pTable, i));
    return rows;
}

void Grab(QWidget* pWidget, const QString& sName)
{
    const QString sDir = qEnvironmentVariable("OSTREL_GRAB_DIR");
    if (sDir.isEmpty())
        return;
    QDir().mkpath(sDir);
    pWidget->grab().save(sDir + QLatin1Char('/') + sName + QStringLiteral(".png"));
}

} // namespace WidgetDriver
