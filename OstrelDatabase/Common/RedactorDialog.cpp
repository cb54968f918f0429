#include "RedactorDialog.h"
#include "RunRedactor.h"
#include "TableStorage.h"
#include "TypedNumber.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace OstrelCommonDatabase
{

QString WindowIconPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Images/Ostrel.png");
}

QRect AvailableArea(QWidget* pParent)
{
    QScreen* pScreen = pParent ? pParent->screen() : nullptr;
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    return pScreen ? pScreen->availableGeometry() : QRect();
}

void FitToArea(QWidget* pWindow, const QRect& area)
{
    // Room for the frame: a title bar above, a thin border around.
    const int nFrameWidth = 8;
    const int nFrameHeight = 32;
    const QSize room(area.width() - nFrameWidth, area.height() - nFrameHeight);
    // The minimum size follows the layout once that is laid out again.
    if (QLayout* pLayout = pWindow->layout())
        pLayout->activate();
    const QSize minimum = pWindow->minimumSizeHint().expandedTo(pWindow->minimumSize());
    const QSize size = pWindow->size();
    pWindow->resize(std::max(minimum.width(), std::min(size.width(), room.width())),
                    std::max(minimum.height(), std::min(size.height(), room.height())));
}

void CentreWindow(QWidget* pWindow, QWidget* pParent)
{
    const QRect available = AvailableArea(pParent);
    if (available.isEmpty())
        return;
    const QSize size = pWindow->size();
    // Measured from the screen's origin: the corner of the available area
    // is not added.
    pWindow->setGeometry((available.width() - size.width()) / 2,
                         (available.height() - size.height()) / 2,
                         size.width(), size.height());
}

void FitToScreen(QWidget* pWindow, QWidget* pParent)
{
    const QRect available = AvailableArea(pParent);
    if (available.isEmpty())
        return;
    const QSize before = pWindow->size();
    FitToArea(pWindow, available);
    if (pWindow->size() != before)
        CentreWindow(pWindow, pParent);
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

int InputDialogWidth(const QWidget* pDialog, const QString& sTitle, const QString& sLabel)
{
    // The title bar's font is the window manager's and usually a little
    // larger and bolder than the dialog's; beside the title it holds the
    // window icon and two or three buttons.
    QFont titleFont = pDialog->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    const int nTitle = QFontMetrics(titleFont).horizontalAdvance(sTitle) + 160;
    const int nLabel = pDialog->fontMetrics().horizontalAdvance(sLabel) + 40;
    return qMax(nTitle, nLabel);
}

bool AskText(QWidget* pParent, const QString& sTitle, const QString& sLabel, const QString& sDefault,
             QString* pText)
{
    QInputDialog dialog(pParent);
    dialog.setWindowTitle(sTitle);
    dialog.setLabelText(sLabel);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(sDefault);
    // The dialog takes its size from its layout, so the input line is made
    // wide enough.
    if (QLineEdit* pEdit = dialog.findChild<QLineEdit*>()) {
        const QMargins margins = dialog.contentsMargins();
        pEdit->setMinimumWidth(InputDialogWidth(&dialog, sTitle, sLabel) - 24 - margins.left()
                               - margins.right());
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *pText = dialog.textValue();
    return true;
}

CRedactorDialog::CRedactorDialog(QWidget* pParent)
    : QDialog(pParent)
    , m_pTable(nullptr)
    , m_sCaption(tr("Редактор базы данных"))
    , m_bEdited(false)
    , m_bCollectRows(false)
    , m_nCollectedFrom(0)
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

    // Enter belongs to the table (it opens and closes a cell's editor): no
    // button of an editor is pressed by it.
    for (QPushButton* pButton : findChildren<QPushButton*>()) {
        pButton->setAutoDefault(false);
        pButton->setDefault(false);
    }
    FitColumns();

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
    m_bEdited = false;
    {
        const QSignalBlocker blocker(m_vLevels[0].pComboBox);
        m_vLevels[0].pComboBox->addItems(Names(QStringList()));
    }
    RefreshLevel(0);
    UpdateButtons();
}

void CRedactorDialog::UpdateButtons()
{
    bool bAbovePicked = true;
    for (const SLevel& level : m_vLevels) {
        const bool bPicked = level.pComboBox->count() > 0 && level.pComboBox->currentIndex() >= 0;
        level.pAdd->setEnabled(bAbovePicked);
        level.pDel->setEnabled(bPicked);
        level.pMod->setEnabled(bPicked);
        bAbovePicked = bPicked;
    }
}

bool CRedactorDialog::AskName(int nLevel, bool bRename, const QString& sOldName, QString* pName)
{
    const SLevel& level = m_vLevels[nLevel];
    if (!AskText(this, bRename ? level.sRenameTitle : level.sAddTitle, tr("Введите имя:"),
                 bRename ? sOldName : QString(), pName))
        return false;
    // Blanks around a name are not kept: loading trims the names of most
    // tables, so such a name would be another name in the editor only, and
    // two names that differ by them alone would merge on the next load.
    *pName = pName->trimmed();
    return true;
}

bool CRedactorDialog::IgnoresUnchangedRename(int) const
{
    return true;
}

bool CRedactorDialog::HasChanges() const
{
    return m_bEdited;
}

void CRedactorDialog::reject()
{
    if (HasChanges()) {
        QMessageBox question(QMessageBox::Question, m_sCaption, tr("Отменить все изменения?"),
                             QMessageBox::Yes | QMessageBox::No, this);
        // Enter does not throw the work away.
        question.setDefaultButton(QMessageBox::No);
        if (question.exec() != QMessageBox::Yes)
            return;
    }
    QDialog::reject();
}

void CRedactorDialog::FitColumns()
{
    // Each column as wide as its header text and its widest cell, also while
    // the table has no rows, as the view's resizeColumnsToContents makes it.
    // Measuring every cell through the item delegate would cost more than
    // filling the table: with many rows the widest cells are found first by
    // adding up the font's character advances, and only those are measured
    // by the view, as the view itself measures a cell.
    const int nRows = m_pTable->rowCount();
    const bool bEstimate = nRows > 64;
    const QFontMetricsF metrics(m_pTable->font());
    QHash<QChar, qreal> mapAdvances;
    const auto advance = [&metrics, &mapAdvances](QChar ch) {
        QHash<QChar, qreal>::const_iterator it = mapAdvances.constFind(ch);
        if (it == mapAdvances.constEnd())
            it = mapAdvances.insert(ch, metrics.horizontalAdvance(ch));
        return it.value();
    };
    QHeaderView* pColumns = m_pTable->horizontalHeader();
    std::vector<std::pair<qreal, int>> vWidths;
    vWidths.reserve(size_t(nRows));
    for (int nCol = 0; nCol < m_pTable->columnCount(); ++nCol) {
        vWidths.clear();
        int nHint = 0;
        for (int nRow = 0; nRow < nRows; ++nRow) {
            // The rows put in from plain texts are known to be plain.
            const QString* pText = bEstimate ? CollectedText(nRow, nCol) : nullptr;
            QString sText;
            if (!pText) {
                const QTableWidgetItem* pItem = m_pTable->item(nRow, nCol);
                if (!pItem)
                    continue;
                if (bEstimate
                    && (!pItem->data(Qt::DecorationRole).isNull() || !pItem->data(Qt::FontRole).isNull())) {
                    // An icon or a font of its own: measured by the view.
                    nHint = qMax(nHint, m_pTable->sizeHintForIndex(m_pTable->model()->index(nRow, nCol)).width());
                    continue;
                }
                sText = pItem->text();
                pText = &sText;
            }
            qreal dWidest = 0.0;
            if (bEstimate) {
                qreal dLine = 0.0;
                for (const QChar ch : *pText) {
                    dLine = ch == QLatin1Char('\n') ? 0.0 : dLine + advance(ch);
                    dWidest = qMax(dWidest, dLine);
                }
            }
            vWidths.emplace_back(dWidest, nRow);
        }
        // The candidates: every cell of a short table; else the widest by
        // the estimate, and any close to it (kerning), at most a few dozen.
        const size_t nCandidates = bEstimate ? std::min<size_t>(vWidths.size(), 32) : vWidths.size();
        std::partial_sort(vWidths.begin(), vWidths.begin() + nCandidates, vWidths.end(),
                          [](const std::pair<qreal, int>& a, const std::pair<qreal, int>& b) {
                              return a.first > b.first;
                          });
        for (size_t i = 0; i < nCandidates; ++i) {
            if (bEstimate && i > 0 && vWidths[i].first < vWidths[0].first - 4.0)
                break;
            const QModelIndex index = m_pTable->model()->index(vWidths[i].second, nCol);
            nHint = qMax(nHint, m_pTable->sizeHintForIndex(index).width());
        }
        if (m_pTable->showGrid())
            ++nHint;
        nHint = qMax(nHint, pColumns->sectionSizeHint(nCol));
        pColumns->resizeSection(nCol,
                                qBound(pColumns->minimumSectionSize(), nHint, pColumns->maximumSectionSize()));
    }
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
    m_pTable->setRowCount(0);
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
    if (!FindShown(m_vLevels.size() - 1, &lstPath)) {
        FitColumns();
        return;
    }

    {
        const QSignalBlocker blocker(m_pTable);
        // The rows are collected first and put into the table at once.
        m_bCollectRows = true;
        FillTable(lstPath);
        m_bCollectRows = false;
        m_nCollectedFrom = m_pTable->rowCount();
        m_pTable->setRowCount(m_nCollectedFrom + m_vCollectedRows.size());
        for (int i = 0; i < m_vCollectedRows.size(); ++i)
            SetRowItems(m_nCollectedFrom + i, m_vCollectedRows[i]);
    }
    FitColumns();
    FitRows();
    m_vCollectedRows.clear();
}

const QString* CRedactorDialog::CollectedText(int nRow, int nCol) const
{
    const int i = nRow - m_nCollectedFrom;
    if (i < 0 || i >= m_vCollectedRows.size() || nCol >= m_vCollectedRows[i].size())
        return nullptr;
    return &m_vCollectedRows[i][nCol];
}

void CRedactorDialog::FitRows()
{
    // Every row to the height of its contents. With few rows the view
    // measures every row. With many, the rows of single-line plain texts all
    // take the height of the first such row, measured once; a row with a
    // line break, an icon or a font of its own is measured on its own.
    const int nRows = m_pTable->rowCount();
    if (nRows <= 64) {
        m_pTable->resizeRowsToContents();
        return;
    }
    QVector<int> vOwnRows;
    int nPlainRow = -1;
    for (int nRow = 0; nRow < nRows; ++nRow) {
        bool bOwn = false;
        for (int nCol = 0; nCol < m_pTable->columnCount() && !bOwn; ++nCol) {
            // The rows put in from plain texts are known to be plain.
            if (const QString* pText = CollectedText(nRow, nCol)) {
                bOwn = pText->contains(QLatin1Char('\n'));
                continue;
            }
            const QTableWidgetItem* pItem = m_pTable->item(nRow, nCol);
            bOwn = pItem
                && (pItem->text().contains(QLatin1Char('\n')) || !pItem->data(Qt::DecorationRole).isNull()
                    || !pItem->data(Qt::FontRole).isNull() || !pItem->data(Qt::SizeHintRole).isNull());
        }
        if (bOwn)
            vOwnRows.append(nRow);
        else if (nPlainRow < 0)
            nPlainRow = nRow;
    }
    if (nPlainRow >= 0) {
        m_pTable->resizeRowToContents(nPlainRow);
        const int nHeight = m_pTable->rowHeight(nPlainRow);
        QHeaderView* pRows = m_pTable->verticalHeader();
        pRows->setDefaultSectionSize(nHeight);
        for (int nRow = 0; nRow < nRows; ++nRow)
            pRows->resizeSection(nRow, nHeight);
    }
    for (int nRow : vOwnRows)
        m_pTable->resizeRowToContents(nRow);
}

void CRedactorDialog::SetRowItems(int nRow, const QStringList& lstCells)
{
    for (int nCol = 0; nCol < lstCells.size(); ++nCol)
        m_pTable->setItem(nRow, nCol, new QTableWidgetItem(lstCells[nCol]));
}

void CRedactorDialog::AppendRow(const QStringList& lstCells)
{
    if (m_bCollectRows) {
        m_vCollectedRows.append(lstCells);
        return;
    }
    const int nRow = m_pTable->rowCount();
    m_pTable->insertRow(nRow);
    SetRowItems(nRow, lstCells);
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
    MarkEdited();
    level.pComboBox->addItem(sName);
    level.pComboBox->setCurrentIndex(level.pComboBox->count() - 1);
    UpdateButtons();
}

void CRedactorDialog::DeleteFrom(int nLevel)
{
    const SLevel& level = m_vLevels[nLevel];
    QMessageBox question(QMessageBox::Question, m_sCaption,
                         level.sDeleteQuestion.arg(level.pComboBox->currentText()),
                         QMessageBox::Yes | QMessageBox::No, this);
    // Enter keeps the record.
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes)
        return;

    QStringList lstPath;
    if (!FindPicked(nLevel, &lstPath))
        return;
    RemoveRecord(lstPath);
    MarkEdited();
    level.pComboBox->removeItem(level.pComboBox->currentIndex());
    UpdateButtons();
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
    MarkEdited();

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
void CRedactorDialog::slotComboChanged1(int) { RefreshLevel(0); UpdateButtons(); }
void CRedactorDialog::slotComboChanged2(int) { RefreshLevel(1); UpdateButtons(); }
void CRedactorDialog::slotComboChanged3(int) { RefreshLevel(2); UpdateButtons(); }

void CRedactorDialog::slotTableCellChanged(int nRow, int nCol)
{
    QStringList lstPath;
    if (!FindPicked(m_vLevels.size() - 1, &lstPath))
        return;
    if (!TakesCell(lstPath, nRow, nCol))
        return;
    StoreTableRow(lstPath, nRow);
    MarkEdited();
}

void CRedactorDialog::StoreTableRow(const QStringList& lstPath, int)
{
    StoreTable(lstPath);
}

bool CRedactorDialog::TakesCell(const QStringList&, int, int)
{
    return true;
}

void CRedactorDialog::ShowTaken(int nRow, int nCol, const QString& sKept)
{
    QTableWidgetItem* pItem = m_pTable->item(nRow, nCol);
    if (!pItem || pItem->data(Qt::DisplayRole).toString() == sKept)
        return;
    const QSignalBlocker blocker(m_pTable);
    pItem->setData(Qt::DisplayRole, sKept);
}

void CRedactorDialog::RefuseCell(int nRow, int nCol, const QString& sPrevious, bool bWhole)
{
    QTableWidgetItem* pItem = m_pTable->item(nRow, nCol);
    if (!pItem)
        return;
    const QString sTyped = pItem->data(Qt::DisplayRole).toString();
    {
        const QSignalBlocker blocker(m_pTable);
        pItem->setData(Qt::DisplayRole, sPrevious);
    }
    const QTableWidgetItem* pHeader = m_pTable->horizontalHeaderItem(nCol);
    const QString sField = pHeader ? pHeader->text() : QString::number(nCol + 1);
    RefuseTypedText(this, sField, sTyped, bWhole);
}

} // namespace OstrelCommonDatabase
