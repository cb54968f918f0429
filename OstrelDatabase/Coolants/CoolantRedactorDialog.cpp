#include "CoolantRedactorDialog.h"

#include "Common/TypedNumber.h"

#include <QPushButton>
#include <QTableWidget>


namespace OstrelCoolantDatabase
{

using OstrelCommonDatabase::ReadTypedInteger;
using OstrelCommonDatabase::ReadTypedNumber;

CCoolantRedactorDialog::CCoolantRedactorDialog(QWidget* pParent)
    : CRedactorDialog(pParent)
{
    setupUi(this);
    m_sTemperatureTaken = tr("Параметр с температурой %1 уже существует!");
    SLevel level = { m_pComboBox1, m_pAdd1, m_pDel1, m_pMod1,
                     tr("Добавление нового теплоносителя"), tr("Изменение телоносителя"),
                     tr("Категория с таким именем уже существует!"),
                     tr("Не удалось найти категорию %1!"),
                     tr("Подтверждаете удаление категории?") };
    SetupRedactor({ level }, m_pDataTableWidget, m_pOKBtn, m_pCancelBtn, false);
    connect(m_pAddToTable, &QPushButton::clicked, this, &CCoolantRedactorDialog::slotAddToTable);
    connect(m_pDelToTable, &QPushButton::clicked, this, &CCoolantRedactorDialog::slotDelToTable);
}

void CCoolantRedactorDialog::SetData(const TCoolants& setCoolants)
{
    m_setCoolants = setCoolants;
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
    TCoolants::const_iterator it = m_setCoolants.find(CCoolant(lstPath.last()));
    if (it == m_setCoolants.end())
        return;
    for (const CCoolantParams& params : it->GetCoolantParams()) {
        AppendRow({ QString::number(params.GetTemp()),
                    QString::number(params.GetC(), 'f', 2),
                    QString::number(params.GetRo(), 'f', 2),
                    QString::number(params.GetViscosity(), 'f', 2) });
    }
}

void CCoolantRedactorDialog::StoreTable(const QStringList& lstPath)
{
    // The entries are built anew from the rows as shown; of two rows with
    // the same temperature the upper one counts. The table keeps its rows
    // as typed until it is shown again.
    CCoolant coolant(lstPath.last());
    for (int nRow = 0; nRow < m_pDataTableWidget->rowCount(); ++nRow) {
        const QStringList lstCells = RowTexts(nRow);
        coolant.InsertCoolantParams(CCoolantParams(ReadTypedInteger(lstCells.value(0)), ReadTypedNumber(lstCells.value(1)),
                                                   ReadTypedNumber(lstCells.value(2)), ReadTypedNumber(lstCells.value(3))));
    }
    Replace(lstPath.last(), coolant);
}

void CCoolantRedactorDialog::slotAddToTable()
{
    QStringList lstPath;
    if (!FindPicked(0, &lstPath))
        return;
    CCoolant coolant(*m_setCoolants.find(CCoolant(lstPath.last())));
    if (coolant.FindCoolantParams(0)) {
        Inform(m_sTemperatureTaken.arg(0));
        return;
    }
    // The user then types the real temperature over the 0.
    coolant.InsertCoolantParams(CCoolantParams(0, 0.0, 0.0, 0.0));
    Replace(lstPath.last(), coolant);
    RefreshLast();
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
    RefreshLast();
}

} // namespace OstrelCoolantDatabase
