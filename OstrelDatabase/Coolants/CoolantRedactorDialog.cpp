#include "CoolantRedactorDialog.h"

#include "Common/TypedNumber.h"

#include <QLocale>
#include <QSignalBlocker>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <climits>


namespace OstrelCoolantDatabase
{

using OstrelCommonDatabase::ParseTypedInteger;
using OstrelCommonDatabase::ParseTypedNumber;
using OstrelCommonDatabase::ReadTypedInteger;
using OstrelCommonDatabase::ReadTypedNumber;

namespace
{
// A value as the table shows it: at least two decimals, and as many more as
// it takes to read back the very same number (0.365 stays 0.365, 4182 shows
// as 4182.00), so that reading the table back changes no value.
QString ShownNumber(double dValue)
{
    if (dValue == 0.0)
        dValue = 0.0;   // no "-0.00"
    QString sText = QString::number(dValue, 'f', QLocale::FloatingPointShortest);
    const int nPoint = sText.indexOf(QLatin1Char('.'));
    const int nDecimals = nPoint < 0 ? 0 : sText.size() - nPoint - 1;
    if (nPoint < 0)
        sText += QLatin1Char('.');
    if (nDecimals < 2)
        sText += QString(2 - nDecimals, QLatin1Char('0'));
    return sText;
}

// The text of column nCol for an entry, as the table shows it.
QString ShownCell(const CCoolantParams& params, int nCol)
{
    switch (nCol) {
    case 0:
        return QString::number(params.GetTemp());
    case 1:
        return ShownNumber(params.GetC());
    case 2:
        return ShownNumber(params.GetRo());
    default:
        return ShownNumber(params.GetViscosity());
    }
}

bool SameValues(const CCoolantParams& a, const CCoolantParams& b)
{
    return a.GetTemp() == b.GetTemp() && a.GetC() == b.GetC() && a.GetRo() == b.GetRo()
        && a.GetViscosity() == b.GetViscosity();
}

bool SameValues(const CCoolant& a, const CCoolant& b)
{
    return a.GetName() == b.GetName()
        && std::equal(a.GetCoolantParams().begin(), a.GetCoolantParams().end(), b.GetCoolantParams().begin(),
                      b.GetCoolantParams().end(),
                      [](const CCoolantParams& x, const CCoolantParams& y) { return SameValues(x, y); });
}
} // namespace

CCoolantRedactorDialog::CCoolantRedactorDialog(QWidget* pParent)
    : CRedactorDialog(pParent)
{
    setupUi(this);
    m_sTemperatureTaken = tr("Параметр с температурой %1 уже существует!");
    SLevel level = { m_pComboBox1, m_pAdd1, m_pDel1, m_pMod1,
                     tr("Добавление нового теплоносителя"), tr("Изменение теплоносителя"),
                     tr("Категория с таким именем уже существует!"),
                     tr("Не удалось найти категорию %1!"),
                     tr("Подтверждаете удаление теплоносителя «%1»?") };
    SetupRedactor({ level }, m_pDataTableWidget, m_pOKBtn, m_pCancelBtn, false);
    connect(m_pAddToTable, &QPushButton::clicked, this, &CCoolantRedactorDialog::slotAddToTable);
    connect(m_pDelToTable, &QPushButton::clicked, this, &CCoolantRedactorDialog::slotDelToTable);
    connect(m_pDataTableWidget, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });
}

void CCoolantRedactorDialog::UpdateButtons()
{
    CRedactorDialog::UpdateButtons();
    const bool bPicked = m_pComboBox1->count() > 0 && m_pComboBox1->currentIndex() >= 0;
    m_pAddToTable->setEnabled(bPicked);
    m_pDelToTable->setEnabled(bPicked && m_pDataTableWidget->currentRow() >= 0);
}

void CCoolantRedactorDialog::SetData(const TCoolants& setCoolants)
{
    m_setCoolants = setCoolants;
    m_setGiven = setCoolants;
    Populate();
}

QStringList CCoolantRedactorDialog::Names(const QStringList&) const
{
    QStringList lstNames;
    for (const CCoolant& coolant : m_setCoolants)
        lstNames.append(coolant.GetName());
    return lstNames;
}

void CCoolantRedactorDialog::AddRecord(const QStringList&, const QString& sName)
{
    m_setCoolants.insert(CCoolant(sName));
}

void CCoolantRedactorDialog::RemoveRecord(const QStringList& lstPath)
{
    m_setCoolants.erase(CCoolant(lstPath.last()));
}

void CCoolantRedactorDialog::Replace(const QString& sName, const CCoolant& coolant)
{
    m_setCoolants.erase(CCoolant(sName));
    m_setCoolants.insert(coolant);
}

void CCoolantRedactorDialog::RenameRecord(const QStringList& lstPath, const QString& sNewName)
{
    TCoolants::const_iterator it = m_setCoolants.find(CCoolant(lstPath.last()));
    if (it == m_setCoolants.end())
        return;
    CCoolant renamed(*it);
    renamed.SetName(sNewName);
    Replace(lstPath.last(), renamed);
}

void CCoolantRedactorDialog::FillTable(const QStringList& lstPath)
{
    m_vShownRows.clear();
    TCoolants::const_iterator it = m_setCoolants.find(CCoolant(lstPath.last()));
    if (it == m_setCoolants.end())
        return;
    m_vShownRows.assign(it->GetCoolantParams().begin(), it->GetCoolantParams().end());
    for (const CCoolantParams& params : m_vShownRows)
        AppendRow({ ShownCell(params, 0), ShownCell(params, 1), ShownCell(params, 2), ShownCell(params, 3) });
}

bool CCoolantRedactorDialog::AcceptRow(int nRow)
{
    for (int nCol = 0; nCol < m_pDataTableWidget->columnCount(); ++nCol) {
        QTableWidgetItem* pItem = m_pDataTableWidget->item(nRow, nCol);
        const QString sText = pItem ? pItem->text() : QString();
        // Temperatures are whole degrees.
        const bool bWhole = nCol == 0;
        if (bWhole ? ParseTypedInteger(sText).has_value() : ParseTypedNumber(sText).has_value())
            continue;
        if (pItem && nRow < int(m_vShownRows.size())) {
            const QSignalBlocker blocker(m_pDataTableWidget);
            pItem->setText(ShownCell(m_vShownRows[size_t(nRow)], nCol));
        }
        const QTableWidgetItem* pHeader = m_pDataTableWidget->horizontalHeaderItem(nCol);
        OstrelCommonDatabase::RefuseTypedText(this, pHeader ? pHeader->text() : QString(), sText, bWhole);
        return false;
    }
    return true;
}

CCoolantParams CCoolantRedactorDialog::RowEntry(int nRow) const
{
    const QStringList lstCells = RowTexts(nRow);
    return CCoolantParams(ReadTypedInteger(lstCells.value(0)), ReadTypedNumber(lstCells.value(1)),
                          ReadTypedNumber(lstCells.value(2)), ReadTypedNumber(lstCells.value(3)));
}

void CCoolantRedactorDialog::StoreShownRows(const QString& sName)
{
    // The entries are built anew from the rows as shown. The table keeps its
    // rows as typed until it is shown again.
    TCoolantParams setParams;
    for (const CCoolantParams& params : m_vShownRows)
        setParams.insert(setParams.end(), params);
    TCoolants::iterator it = m_setCoolants.find(CCoolant(sName));
    if (it == m_setCoolants.end())
        return;
    // The set orders coolants by name only, which stays as it is.
    *const_cast<CCoolant*>(&*it) = CCoolant(sName, setParams);
}

void CCoolantRedactorDialog::StoreTable(const QStringList& lstPath)
{
    m_vShownRows.clear();
    for (int nRow = 0; nRow < m_pDataTableWidget->rowCount(); ++nRow)
        m_vShownRows.push_back(RowEntry(nRow));
    StoreShownRows(lstPath.last());
}

void CCoolantRedactorDialog::StoreTableRow(const QStringList& lstPath, int nRow)
{
    if (nRow >= 0 && nRow < m_pDataTableWidget->rowCount() && !AcceptRow(nRow))
        return;
    if (int(m_vShownRows.size()) != m_pDataTableWidget->rowCount() || nRow < 0
        || nRow >= int(m_vShownRows.size())) {
        StoreTable(lstPath);
        return;
    }
    TCoolants::iterator it = m_setCoolants.find(CCoolant(lstPath.last()));
    if (it == m_setCoolants.end())
        return;
    // Neither the coolant's name nor an entry's temperature, which order the
    // sets, is changed in place.
    CCoolant& coolant = const_cast<CCoolant&>(*it);

    // The entries stay those of the upper row of each temperature; only the
    // two temperatures of this row, the old and the new, can change.
    const CCoolantParams entry = RowEntry(nRow);
    const int nOldTemp = m_vShownRows[size_t(nRow)].GetTemp();
    m_vShownRows[size_t(nRow)] = entry;
    // The row shows its numbers as stored numbers are shown («6,5» as 6.50).
    for (int nCol = 0; nCol < m_pDataTableWidget->columnCount(); ++nCol)
        ShowTaken(nRow, nCol, ShownCell(entry, nCol));
    const auto firstRow = [this](int nTemp, int nFrom, int nTo) {
        for (int i = nFrom; i < nTo; ++i)
            if (m_vShownRows[size_t(i)].GetTemp() == nTemp)
                return i;
        return -1;
    };
    if (entry.GetTemp() != nOldTemp && firstRow(nOldTemp, 0, nRow) < 0) {
        // This row gave the old temperature's entry: the next row with that
        // temperature gives it now, if there is one.
        coolant.DeleteCoolantParams(CCoolantParams(nOldTemp, 0.0, 0.0, 0.0));
        const int nNext = firstRow(nOldTemp, nRow + 1, int(m_vShownRows.size()));
        if (nNext >= 0)
            coolant.InsertCoolantParams(m_vShownRows[size_t(nNext)]);
    }
    if (firstRow(entry.GetTemp(), 0, nRow) < 0) {
        if (CCoolantParams* pParams = coolant.FindCoolantParams(entry.GetTemp())) {
            pParams->SetC(entry.GetC());
            pParams->SetRo(entry.GetRo());
            pParams->SetViscosity(entry.GetViscosity());
        } else {
            coolant.InsertCoolantParams(entry);
        }
    }
}

bool CCoolantRedactorDialog::HasChanges() const
{
    return !std::equal(m_setCoolants.begin(), m_setCoolants.end(), m_setGiven.begin(), m_setGiven.end(),
                       [](const CCoolant& a, const CCoolant& b) { return SameValues(a, b); });
}

void CCoolantRedactorDialog::slotAddToTable()
{
    QStringList lstPath;
    if (!FindPicked(0, &lstPath))
        return;
    CCoolant coolant(*m_setCoolants.find(CCoolant(lstPath.last())));
    // One degree above the highest entry, so that a coolant's 0 °C entry
    // is no hindrance; the user then types the real values.
    const TCoolantParams& setParams = coolant.GetCoolantParams();
    const int nHighest = setParams.empty() ? -1 : setParams.rbegin()->GetTemp();
    if (nHighest == INT_MAX) {
        Inform(m_sTemperatureTaken.arg(nHighest));
        return;
    }
    const int nTemp = nHighest + 1;
    coolant.InsertCoolantParams(CCoolantParams(nTemp, 0.0, 0.0, 0.0));
    Replace(lstPath.last(), coolant);
    MarkEdited();
    RefreshLast();
    for (size_t i = 0; i < m_vShownRows.size(); ++i) {
        if (m_vShownRows[i].GetTemp() == nTemp) {
            m_pDataTableWidget->setCurrentCell(int(i), 0);
            break;
        }
    }
    UpdateButtons();
}

void CCoolantRedactorDialog::slotDelToTable()
{
    const int nRow = m_pDataTableWidget->currentRow();
    if (nRow < 0)
        return;
    QStringList lstPath;
    if (!FindPicked(0, &lstPath))
        return;
    CCoolant coolant(*m_setCoolants.find(CCoolant(lstPath.last())));
    const QTableWidgetItem* pItem = m_pDataTableWidget->item(nRow, 0);
    const int nTemp = pItem ? ReadTypedInteger(pItem->text()) : 0;
    if (const CCoolantParams* pParams = coolant.FindCoolantParams(nTemp))
        coolant.DeleteCoolantParams(*pParams);
    Replace(lstPath.last(), coolant);
    MarkEdited();
    RefreshLast();
    UpdateButtons();
}

} // namespace OstrelCoolantDatabase
