#ifndef WIDGETDRIVER_H
#define WIDGETDRIVER_H

#include <QStringList>

class QComboBox;
class QTableWidget;
class QWidget;

// Small helpers that act on and read widgets the way a user sees them.
namespace WidgetDriver
{
// Types the text into the widget key by key, any alphabet.
void TypeText(QWidget* pWidget, const QString& sText);

// Opens the cell's editor, deletes its text, types the new one (none
// empties the cell), and presses Enter.
void TypeIntoCell(QTableWidget* pTable, int nRow, int nCol, const QString& sText);

QStringList ComboTexts(const QComboBox* pCombo);
QStringList HeaderTexts(const QTableWidget* pTable);
QStringList RowTexts(const QTableWidget* pTable, int nRow);
// All rows, top to bottom.
QList<QStringList> TableTexts(const QTableWidget* pTable);

// Saves a picture of the widget when OSTREL_GRAB_DIR is set, to look at.
void Grab(QWidget* pWidget, const QString& sName);
}

#endif // WIDGETDRIVER_H
