#include "RedactorDialog.h"
#include "RunRedactor.h"
#include "TableStorage.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>

namespace OstrelCommonDatabase
{

QString WindowIconPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Images/Ostrel.png");
}

void CentreWindow(QWidget* pWindow, QWidget* pParent)
{
    QScreen* pScreen = pParent ? pParent->screen() : nullptr;
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    if (!pScreen)
        return;
    const QRect available = pScreen->availableGeometry();
    const QSize size = pWindow->size();
    // Measured from the screen's origin: the corner of the available area
    // is not added.
    pWindow->setGeometry((available.width() - size.width()) / 2,
                         (available.height() - size.height()) / 2,
                         size.width(), size.height());
}

void ReportSaveFailure()
{
    // The records stay in memory as accepted, so a later save can still
    // write them.
    QMessageBox::critical(nullptr, CRedactorDialog::tr("Редактор базы данных"),
                          CRedactorDialog::tr("Не удалось записать изменения в файл базы данных.\n%1")
                              .arg(LastStorageError()));
}

void ReportLoadFailure(const QString& sName, const QString& sError)
{
    QMessageBox::critical(nullptr, CRedactorDialog::tr("Редактор базы данных"),
                          CRedactorDialog::tr("Не удалось прочитать базу данных \"%1\", поэтому редактор "
                                              "не открыт: сохранённые данные не изменены.\n%2")
                              .arg(sName, sError));
}

CRedactorDialog::CRedactorDialog(QWidget* pParent)
    : QDialog(pParent)
    , m_pTable(nullptr)
    , m_sCaption(tr("Редактор базы данных"))
{
}

CRedactorDialog::~CRedactorDialog()
{
}

void CRedactorDialog::SetupRedactor(const QVector<SLevel>& vLevels, QTableWidget* pTable,
                                    QPushButton* pOkBtn, QPushButton* pCancelBtn, bool bCentre)
{
    m_vLevels = vLevels;
    m_pTable = pTable;
    setWindowIcon(QIcon(WindowIconPath()));

    typedef void (CRedactorDialog::*TSlot)();
    typedef void (CRedactorDialog::*TIndexSlot)(int);
    static const TSlot addSlots[] = { &CRedactorDialog::slotAddToCombo1, &CRedactorDialog::slotAddToCombo2,
                                      &CRedactorDialog::slotAddToCombo3 };
    static const TSlot delSlots[] = { &CRedactorDialog::slotDelToCombo1, &CRedactorDialog::slotDelToCombo2,
                                      &CRedactorDialog::slotDelToCombo3 };
    static const TSlot modSlots[] = { &CRedactorDialog::slotModToCombo1, &CRedactorDialog::slotModToCombo2,
                                      &CRedactorDialog::slotModToCombo3 };
    static const TIndexSlot comboSlots[] = { &CRedactorDialog::slotComboChanged1,
                                             &CRedactorDialog::slotComboChanged2,
                                             &CRedactorDialog::slotComboChanged3 };
    Q_ASSERT(m_vLevels.size() >= 1 && m_vLevels.size() <= 3);

    connect(pOkBtn, &QPushButton::clicked, this, &CRedactorDialog::slotClickedOk);
    connect(pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    for (int i = 0; i < m_vLevels.size(); ++i) {
        const SLevel& level = m_vLevels[i];
        connect(level.pAdd, &QPushButton::clicked, this, addSlots[i]);
        connect(level.pDel, &QPushButton::clicked, this, delSlots[i]);
        connect(level.pMod, &QPushButton::clicked, this, modSlots[i]);
        connect(level.pComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, comboSlots[i]);
    }
    connect(m_pTable, &QTableWidget::cellChanged, this, &CRedactorDialog::slotTableCellChanged);

    if (bCentre)
        CentreWindow(this, parentWidget());
}

void CRedactorDialog::Populate()
{
    for (const SLevel& level : m_vLevels) {
        const QSignalBlocker blocker(level.pComboBox);
        level.pComboBox->clear();
    }
    ClearTable();
    {
        const QSignalBlocker blocker(m_vLevels[0].pComboBox);
        m_vLevels[0].pComboBox->addItems(Names(QStringList()));
    }
    RefreshLevel(0);
}

bool CRedactorDialog::AskName(int nLevel, bool bRename, const QString& sOldName, QString* pName)
{
    const SLevel& level = m_vLevels[nLevel];
    bool bOk = false;
    *pName = QInputDialog::getText(this, bRename ? level.sRenameTitle : level.sAddTitle,
                                   tr("Введите имя:"), QLineEdit::Normal,
                                   bRename ? sOldName : QString(), &bOk);
    return bOk;
}

bool CRedactorDialog::IgnoresUnchangedRename(int) const
{
    return true;
}

void CRedactorDialog::ClearShown()
{
}

bool CRedactorDialog::FindPicked(int nLevel, QStringList* pPath)
{
    pPath->clear();
    for (int i = 0; i <= nLevel; ++i) {
        const QString sName = m_vLevels[i].pComboBox->currentText();
        if (!Names(*pPath).contains(sName)) {
            Inform(m_vLevels[i].sNotFound.arg(sName));
            return false;
        }
        pPath->append(sName);
    }
    return true;
}

bool CRedactorDialog::FindShown(int nLevel, QStringList* pPath)
{
    // Nothing to show, and nothing to complain about, while a level is empty.
    pPath->clear();
    for (int i = 0; i <= nLevel; ++i) {
        const QStringList lstNames = Names(*pPath);
        if (lstNames.isEmpty())
            return false;
        const QString sName = m_vLevels[i].pComboBox->currentText();
        if (!lstNames.contains(sName)) {
            Inform(m_vLevels[i].sNotFound.arg(sName));
            return false;
        }
        pPath->append(sName);
    }
    return true;
}

void CRedactorDialog::Inform(const QString& sText)
{
    QMessageBox::information(this, m_sCaption, sText);
}

void CRedactorDialog::ClearTable()
{
    const QSignalBlocker blocker(m_pTable);
    while (m_pTable->rowCount() > 0)
        m_pTable->removeRow(m_pTable->rowCount() - 1);
    ClearShown();
}

void CRedactorDialog::RefreshLevel(int nLevel)
{
    if (nLevel == m_vLevels.size() - 1) {
        RefreshLast();
        return;
    }

    // Everything below this level is filled anew.
    for (int i = nLevel + 1; i < m_vLevels.size(); ++i) {
        const QSignalBlocker blocker(m_vLevels[i].pComboBox);
        m_vLevels[i].pComboBox->clear();
    }
    ClearTable();

    QStringList lstPath;
    if (!FindShown(nLevel, &lstPath))
        return;
    QComboBox* pBelow = m_vLevels[nLevel + 1].pComboBox;
    {
        const QSignalBlocker blocker(pBelow);
        pBelow->addItems(Names(lstPath));
        if (pBelow->count() > 0)
            pBelow->setCurrentIndex(0);
    }
    RefreshLevel(nLevel + 1);
}

void CRedactorDialog::RefreshLast()
{
    ClearTable();

    QStringList lstPath;
    if (!FindShown(m_vLevels.size() - 1, &lstPath))
        return;

    {
        const QSignalBlocker blocker(m_pTable);
        FillTable(lstPath);
    }
    m_pTable->resizeColumnsToContents();
    m_pTable->resizeRowsToContents();
}

void CRedactorDialog::AppendRow(const QStringList& lstCells)
{
    const int nRow = m_pTable->rowCount();
    m_pTable->insertRow(nRow);
    for (int nCol = 0; nCol < lstCells.size(); ++nCol)
        m_pTable->setItem(nRow, nCol, new QTableWidgetItem(lstCells[nCol]));
}

QStringList CRedactorDialog::RowTexts(int nRow) const
{
    QStringList lstTexts;
    for (int nCol = 0; nCol < m_pTable->columnCount(); ++nCol) {
        const QTableWidgetItem* pItem = m_pTable->item(nRow, nCol);
        lstTexts.append(pItem ? pItem->data(Qt::DisplayRole).toString() : QString());
    }
    return lstTexts;
}

void CRedactorDialog::AddTo(int nLevel)
{
    QString sName;
    if (!AskName(nLevel, false, QString(), &sName) || sName.isEmpty())
        return;

    QStringList lstParent;
    if (nLevel > 0 && !FindPicked(nLevel - 1, &lstParent))
        return;
    const SLevel& level = m_vLevels[nLevel];
    if (Names(lstParent).contains(sName)) {
        Inform(level.sNameTaken);
        return;
    }
    AddRecord(lstParent, sName);
    level.pComboBox->addItem(sName);
    level.pComboBox->setCurrentIndex(level.pComboBox->count() - 1);
}

void CRedactorDialog::DeleteFrom(int nLevel)
{
    const SLevel& level = m_vLevels[nLevel];
    if (QMessageBox::question(this, m_sCaption, level.sDeleteQuestion,
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::No)
        return;

    QStringList lstPath;
    if (!FindPicked(nLevel, &lstPath))
        return;
    RemoveRecord(lstPath);
    level.pComboBox->removeItem(level.pComboBox->currentIndex());
}

void CRedactorDialog::Rename(int nLevel)
{
    const SLevel& level = m_vLevels[nLevel];
    const QString sOldName = level.pComboBox->currentText();
    QString sName;
    if (!AskName(nLevel, true, sOldName, &sName) || sName.isEmpty())
        return;
    if (sName == sOldName && IgnoresUnchangedRename(nLevel))
        return;

    QStringList lstPath;
    if (nLevel > 0 && !FindPicked(nLevel - 1, &lstPath))
        return;
    const QStringList lstNames = Names(lstPath);
    if (lstNames.contains(sName)) {
        Inform(level.sNameTaken);
        return;
    }
    if (!lstNames.contains(sOldName)) {
        Inform(level.sNotFound.arg(sOldName));
        return;
    }
    RenameRecord(lstPath << sOldName, sName);

    const QSignalBlocker blocker(level.pComboBox);
    const int nIdx = level.pComboBox->currentIndex();
    level.pComboBox->removeItem(nIdx);
    level.pComboBox->insertItem(nIdx, sName);
    level.pComboBox->setCurrentIndex(nIdx);
}

void CRedactorDialog::slotClickedOk()
{
    accept();
}

void CRedactorDialog::slotAddToCombo1() { AddTo(0); }
void CRedactorDialog::slotAddToCombo2() { AddTo(1); }
void CRedactorDialog::slotAddToCombo3() { AddTo(2); }
void CRedactorDialog::slotDelToCombo1() { DeleteFrom(0); }
void CRedactorDialog::slotDelToCombo2() { DeleteFrom(1); }
void CRedactorDialog::slotDelToCombo3() { DeleteFrom(2); }
void CRedactorDialog::slotModToCombo1() { Rename(0); }
void CRedactorDialog::slotModToCombo2() { Rename(1); }
void CRedactorDialog::slotModToCombo3() { Rename(2); }
void CRedactorDialog::slotComboChanged1(int) { RefreshLevel(0); }
void CRedactorDialog::slotComboChanged2(int) { RefreshLevel(1); }
void CRedactorDialog::slotComboChanged3(int) { RefreshLevel(2); }

void CRedactorDialog::slotTableCellChanged(int, int)
{
    QStringList lstPath;
    if (!FindPicked(m_vLevels.size() - 1, &lstPath))
        return;
    StoreTable(lstPath);
}

} // namespace OstrelCommonDatabase
