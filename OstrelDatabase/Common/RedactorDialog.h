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
        QString sDeleteQuestion;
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

    // Asks for a name; the default is the toolkit's text input. nLevel
    // counts from 0.
    virtual bool AskName(int nLevel, bool bRename, const QString& sOldName, QString* pName);
    // Whether a rename to the unchanged name is silently ignored.
    virtual bool IgnoresUnchangedRename(int nLevel) const;
    // Called whenever the table is emptied, for editors that show more of
    // the picked record than the table.
    virtual void ClearShown();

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
    // Table rows of plain text cells.
    void AppendRow(const QStringList& lstCells);
    QStringList RowTexts(int nRow) const;

private:
    void RefreshLevel(int nLevel);
    void ClearTable();
    void AddTo(int nLevel);
    void DeleteFrom(int nLevel);
    void Rename(int nLevel);

    QVector<SLevel> m_vLevels;
    QTableWidget* m_pTable;
    QString m_sCaption;
};

// Places the window in the middle of the available area of the screen that
// shows the parent (or of the primary screen), keeping its size.
void CentreWindow(QWidget* pWindow, QWidget* pParent);

// The window icon of the library's windows, an image beside the host program.
QString WindowIconPath();

} // namespace OstrelCommonDatabase

#endif // REDACTORDIALOG_H
