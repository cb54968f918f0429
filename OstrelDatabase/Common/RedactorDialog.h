#ifndef REDACTORDIALOG_H
#define REDACTORDIALOG_H

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace OstrelCommonDatabase
{

// What the database editors have in common: one combo box per level of the
// database's hierarchy (one to three levels), add, delete and rename by
// name, a table with the values of the record picked on the last level, and
// OK and Cancel. An editor supplies its levels' widgets and texts, and how
// records are listed, added, removed, renamed, shown and stored; all the
// level logic lives here.
//
// A path names the picked record of each level from the top; the record
// behind a name is always the first record of that name on its level.
class CRedactorDialog : public QDialog
{
    Q_OBJECT

public:
    ~CRedactorDialog() override;

    const QString& Caption() const { return m_sCaption; }

public Q_SLOTS:
    void slotClickedOk();
    // Escape, the window's close button and Cancel: when the working copy
    // differs from what the editor was given, asks "Отменить все изменения?"
    // first and stays open on No.
    void reject() override;

    void slotAddToCombo1();
    void slotAddToCombo2();
    void slotAddToCombo3();
    void slotDelToCombo1();
    void slotDelToCombo2();
    void slotDelToCombo3();
    void slotModToCombo1();
    void slotModToCombo2();
    void slotModToCombo3();
    void slotComboChanged1(int nIdx);
    void slotComboChanged2(int nIdx);
    void slotComboChanged3(int nIdx);
    void slotTableCellChanged(int nRow, int nCol);

protected:
    // One level of the hierarchy: its widgets and texts.
    struct SLevel
    {
        QComboBox* pComboBox;
        QPushButton* pAdd;
        QPushButton* pDel;
        QPushButton* pMod;
        QString sAddTitle;          // title of the name input when adding
        QString sRenameTitle;       // ... when renaming
        QString sNameTaken;         // "already exists" text
        QString sNotFound;          // "not found" text, %1 for the name
        QString sDeleteQuestion;    // %1 for the name
    };

    explicit CRedactorDialog(QWidget* pParent);

    // Called by the editor's constructor after its form is set up: keeps the
    // widgets, sets the window icon, connects the signals and, if asked,
    // centres the window on its screen.
    void SetupRedactor(const QVector<SLevel>& vLevels, QTableWidget* pTable,
                       QPushButton* pOkBtn, QPushButton* pCancelBtn, bool bCentre);

    // Fills the first level from the working copy and shows its pick; the
    // editor's SetData calls it after copying the records.
    void Populate();

    // --- supplied by each editor ---
    // Names of the records on the level below the path (the top level for
    // an empty path), in container order.
    virtual QStringList Names(const QStringList& lstParentPath) const = 0;
    // Appends a new, empty record of that name under the path.
    virtual void AddRecord(const QStringList& lstParentPath, const QString& sName) = 0;
    // Removes the record at the path (the first of its name).
    virtual void RemoveRecord(const QStringList& lstPath) = 0;
    // Gives the record at the path a new name.
    virtual void RenameRecord(const QStringList& lstPath, const QString& sNewName) = 0;
    // Puts the values of the last level's record at the path into the table
    // (which is empty, its signals blocked).
    virtual void FillTable(const QStringList& lstPath) = 0;
    // Reads the table back into the record at the path.
    virtual void StoreTable(const QStringList& lstPath) = 0;
    // Reads the table back after a cell of row nRow changed; the default
    // reads the whole table (StoreTable). Editors with many rows store the
    // one row.
    virtual void StoreTableRow(const QStringList& lstPath, int nRow);
    // Whether the edited cell's text may be stored; called before the table
    // is read back. An editor whose column wants a number refuses other
    // text (RefuseCell) and answers false. The default takes every text.
    virtual bool TakesCell(const QStringList& lstPath, int nRow, int nCol);

    // Asks for a name; the default is the toolkit's text input, and gives
    // the typed name without blanks around it. nLevel counts from 0.
    virtual bool AskName(int nLevel, bool bRename, const QString& sOldName, QString* pName);
    // Whether a rename to the unchanged name is silently ignored.
    virtual bool IgnoresUnchangedRename(int nLevel) const;
    // Whether the working copy differs from the records handed to SetData.
    // Editors that keep a copy of what they were given compare all values
    // (the shared editor templates do); the default answers whether any
    // edit went through the editor since Populate (see MarkEdited).
    virtual bool HasChanges() const;
    // Called whenever the table is emptied, for editors that show more of
    // the picked record than the table.
    virtual void ClearShown();
    // Enables the buttons that act on a picked item only while there is
    // one: a level's delete and rename buttons while it shows a record, its
    // add button while the level above shows one. Editors with buttons of
    // their own extend it; it runs after every change of what is shown.
    virtual void UpdateButtons();

    // --- helpers for the editors ---
    int LevelCount() const { return m_vLevels.size(); }
    QTableWidget* Table() const { return m_pTable; }
    const SLevel& Level(int nLevel) const { return m_vLevels[nLevel]; }

    // Looks up the picked record of every level down to nLevel; when one is
    // missing, shows its level's not-found text and returns false.
    bool FindPicked(int nLevel, QStringList* pPath);
    // The same for showing a level: an empty level on the way is no error,
    // it just leaves nothing to show (false, no message).
    bool FindShown(int nLevel, QStringList* pPath);
    void Inform(const QString& sText);
    // Shows the picked record of the last level anew.
    void RefreshLast();
    // Records that the working copy was changed; the shared operations (add,
    // delete, rename, table edit) call it themselves.
    void MarkEdited() { m_bEdited = true; }
    // Table rows of plain text cells. While FillTable runs, the rows are
    // collected and put into the table together when it returns.
    void AppendRow(const QStringList& lstCells);
    QStringList RowTexts(int nRow) const;
    // Refuses the text typed into the cell: puts sPrevious back into it
    // (the table's signals blocked) and tells the user that its column
    // wants a (whole) number, naming the column by its header.
    void RefuseCell(int nRow, int nCol, const QString& sPrevious, bool bWhole);
    // Shows the cell's taken text as it is kept (the table's signals
    // blocked), when it differs from what was typed.
    void ShowTaken(int nRow, int nCol, const QString& sKept);

private:
    void RefreshLevel(int nLevel);
    void ClearTable();
    void FitColumns();
    void FitRows();
    void SetRowItems(int nRow, const QStringList& lstCells);
    // The text of a cell put in from the collected rows, or null.
    const QString* CollectedText(int nRow, int nCol) const;
    void AddTo(int nLevel);
    void DeleteFrom(int nLevel);
    void Rename(int nLevel);

    QVector<SLevel> m_vLevels;
    QTableWidget* m_pTable;
    QString m_sCaption;
    bool m_bEdited;
    bool m_bCollectRows;
    QVector<QStringList> m_vCollectedRows;     // the rows of the last fill, from m_nCollectedFrom on
    int m_nCollectedFrom;
};

// Asks for one line of text in the toolkit's input dialog, made wide enough
// to show its title and label in full. False when the user cancelled.
bool AskText(QWidget* pParent, const QString& sTitle, const QString& sLabel, const QString& sDefault,
             QString* pText);
// The width that an input dialog needs to show this title and label in full.
int InputDialogWidth(const QWidget* pDialog, const QString& sTitle, const QString& sLabel);

// Makes the window fit the area (a screen's available area) together with
// the frame that the window manager puts around it: a window larger than
// that is made smaller, down to what its layout allows. A window that fits
// keeps its size.
void FitToArea(QWidget* pWindow, const QRect& area);
// The available area of the screen that shows the parent (or of the primary
// screen); empty without a screen.
QRect AvailableArea(QWidget* pParent);

// Places the window in the middle of the available area of the screen that
// shows the parent (or of the primary screen), keeping its size.
void CentreWindow(QWidget* pWindow, QWidget* pParent);
// What is done before a window of the library is shown: it is fitted to the
// available area of the screen that shows the parent (or of the primary
// screen); a window made smaller is placed in the middle of that area.
void FitToScreen(QWidget* pWindow, QWidget* pParent);

// The window icon of the library's windows, an image beside the host program.
QString WindowIconPath();

} // namespace OstrelCommonDatabase

#endif // REDACTORDIALOG_H
