#include "ClimateDatabaseViewer.h"

#include "ClimateDatabase.h"
#include "ClimatePages.h"
#include "ClimateStorage.h"
#include "Common/RecordTools.h"
#include "Common/RedactorDialog.h"
#include "Common/TableStorage.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace OstrelClimateDatabase
{

namespace
{
QIcon TreeIcon(const QString& sFile)
{
    // Missing images leave the items without icons.
    const QString sPath = QCoreApplication::applicationDirPath() + sFile;
    return QFileInfo::exists(sPath) ? QIcon(sPath) : QIcon();
}

QString ItemText(const QTreeWidgetItem* pItem)
{
    return pItem ? pItem->text(0) : QString();
}
} // namespace

CClimateDatabaseViewer::CClimateDatabaseViewer(CClimateDatabase* pDatabase, const QString& sColdSeasonTable,
                                               const QString& sWarmSeasonTable,
                                               const QString& sTemperatureTable,
                                               const QString& sPressureTable, QWidget* pParent)
    : QDialog(pParent)
    , m_sColdSeasonTable(sColdSeasonTable)
    , m_sWarmSeasonTable(sWarmSeasonTable)
    , m_sTemperatureTable(sTemperatureTable)
    , m_sPressureTable(sPressureTable)
    , m_sCaption(QApplication::tr("Сообщение Ostrel. Модуль OstrelDatabase"))
    , m_sCountryNotFound(QApplication::tr("Не удалось найти страну!"))
    , m_sCountryExists(QApplication::tr("Страна с таким именем уже существует!"))
    , m_sDeleteCountry(QApplication::tr("Подтверждаете удаление страны «%1» вместе со всеми её областями и городами?"))
    , m_sRegionNotFound(QApplication::tr("Не удалось найти регион!"))
    , m_sRegionExists(QApplication::tr("Регион с таким именем уже существует!"))
    , m_sDeleteRegion(QApplication::tr("Подтверждаете удаление области «%1» вместе со всеми её городами?"))
    , m_sCityNotFound(QApplication::tr("Не удалось найти город!"))
    , m_sCityExists(QApplication::tr("Город с таким именем уже существует!"))
    , m_sDeleteCity(QApplication::tr("Подтверждаете удаление города «%1»?"))
    , m_sSaveQuestion(QApplication::tr("Данные были изменены! Хотите сохранить изменения в базе данных?"))
    , m_sSaved(QApplication::tr("Все изменения успешно записаны на жесткий диск!"))
    , m_bModified(false)
    , m_pWarmSeasonPage(nullptr)
    , m_pTemperaturePage(nullptr)
    , m_pPressurePage(nullptr)
    , m_pColdSeasonPage(nullptr)
    , m_pDatabase(pDatabase)
    , m_pEmptyHint(nullptr)
    , m_pAddFirstCountry(nullptr)
    , m_countryIcon(TreeIcon(QStringLiteral("/Images/tree_country.png")))
    , m_regionIcon(TreeIcon(QStringLiteral("/Images/tree_region.png")))
    , m_settlementIcon(TreeIcon(QStringLiteral("/Images/tree_settlement.png")))
    , m_bShowingPage(false)
    , m_bEditing(false)
    , m_bModifiedAtEditStart(false)
{
    setupUi(this);

    m_pColdSeasonPage = new CColdSeasonDialog(this);
    m_pWarmSeasonPage = new CWarmSeasonDialog(this);
    m_pTemperaturePage = new CTemperatureDialog(this);
    m_pPressurePage = new CPressureDialog(this);

    setWindowIcon(QIcon(OstrelCommonDatabase::WindowIconPath()));

    while (m_pTabWidget->count() > 0)
        m_pTabWidget->removeTab(0);
    // Each page scrolls when the window is too small to show it whole.
    for (QDialog* pPage : { static_cast<QDialog*>(m_pColdSeasonPage), static_cast<QDialog*>(m_pWarmSeasonPage),
                            static_cast<QDialog*>(m_pTemperaturePage), static_cast<QDialog*>(m_pPressurePage) }) {
        QScrollArea* pScroll = new QScrollArea;
        pScroll->setFrameShape(QFrame::NoFrame);
        pScroll->setWidgetResizable(true);
        pScroll->setWidget(pPage);
        m_pTabWidget->addTab(pScroll, pPage->windowTitle());
    }
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &CClimateDatabaseViewer::OnTabIndexChanged);

    m_pTreeWidget->setColumnCount(1);
    m_pTreeWidget->setHeaderLabel(tr("База климатологии"));
    m_pTreeWidget->header()->hide();
    m_pTreeWidget->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_pTreeWidget, &QTreeWidget::itemClicked, this, &CClimateDatabaseViewer::OnClickTree);
    connect(m_pTreeWidget, &QTreeWidget::currentItemChanged, this, &CClimateDatabaseViewer::OnCurrentItemChanged);
    m_pTreeWidget->viewport()->installEventFilter(this);
    connect(m_pSaveChangesBtn, &QPushButton::clicked, this, &CClimateDatabaseViewer::OnSaveChangesBtn);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    m_pSeparator = new QAction(m_pTreeWidget);
    m_pSeparator->setSeparator(true);
    typedef void (CClimateDatabaseViewer::*TSlot)();
    auto makeAction = [this](const QString& sText, TSlot slot) {
        QAction* pAction = new QAction(sText, m_pTreeWidget);
        connect(pAction, &QAction::triggered, this, slot);
        return pAction;
    };
    m_pAddCountry = makeAction(tr("Добавить страну"), &CClimateDatabaseViewer::OnAddCountry);
    m_pDelCountry = makeAction(tr("Удалить страну"), &CClimateDatabaseViewer::OnDelCountry);
    m_pModCountry = makeAction(tr("Изменить страну"), &CClimateDatabaseViewer::OnModCountry);
    m_pAddRegion = makeAction(tr("Добавить область"), &CClimateDatabaseViewer::OnAddRegion);
    m_pDelRegion = makeAction(tr("Удалить область"), &CClimateDatabaseViewer::OnDelRegion);
    m_pModRegion = makeAction(tr("Изменить область"), &CClimateDatabaseViewer::OnModRegion);
    m_pAddCity = makeAction(tr("Добавить город"), &CClimateDatabaseViewer::OnAddCity);
    m_pDelCity = makeAction(tr("Удалить город"), &CClimateDatabaseViewer::OnDelCity);
    m_pModCity = makeAction(tr("Изменить город"), &CClimateDatabaseViewer::OnModCity);

    // The first country can be added on an empty tree: from its context
    // menu, or by the button that shows beneath it while it is empty.
    ShowActionsFor(eNoItem);
    m_pEmptyHint = new QLabel(tr("База пуста. Чтобы добавить первую страну, нажмите кнопку ниже "
                                 "или щёлкните правой кнопкой мыши по дереву."));
    m_pEmptyHint->setWordWrap(true);
    m_pAddFirstCountry = new QPushButton(tr("Добавить страну"));
    m_pAddFirstCountry->setObjectName(QStringLiteral("m_pAddFirstCountryBtn"));
    m_pAddFirstCountry->setAutoDefault(false);
    connect(m_pAddFirstCountry, &QPushButton::clicked, this, &CClimateDatabaseViewer::OnAddCountry);
    QVBoxLayout* pTreeColumn = new QVBoxLayout;
    horizontalLayout_2->removeWidget(m_pTreeWidget);
    pTreeColumn->addWidget(m_pTreeWidget, 1);
    pTreeColumn->addWidget(m_pEmptyHint);
    pTreeColumn->addWidget(m_pAddFirstCountry);
    horizontalLayout_2->insertLayout(0, pTreeColumn, 1);
    UpdateEmptyHint();
    // No settlement is shown yet.
    SetPagesEditable(false);

    OstrelCommonDatabase::CentreWindow(this, pParent);
}

void CClimateDatabaseViewer::SetPagesEditable(bool bEditable)
{
    // A country or region has no values of its own: the pages then take no input.
    for (CClimatePage* pPage : { static_cast<CClimatePage*>(m_pColdSeasonPage),
                                 static_cast<CClimatePage*>(m_pWarmSeasonPage),
                                 static_cast<CClimatePage*>(m_pTemperaturePage),
                                 static_cast<CClimatePage*>(m_pPressurePage) })
        pPage->SetEditable(bEditable);
}

void CClimateDatabaseViewer::UpdateEmptyHint()
{
    const bool bEmpty = m_pTreeWidget->topLevelItemCount() == 0;
    m_pEmptyHint->setVisible(bEmpty);
    m_pAddFirstCountry->setVisible(bEmpty);
}

CClimateDatabaseViewer::~CClimateDatabaseViewer()
{
}

// --- tree ---

CClimateDatabaseViewer::EItemKind CClimateDatabaseViewer::KindOf(const QTreeWidgetItem* pItem)
{
    if (!pItem)
        return eNoItem;
    if (!pItem->parent())
        return eCountryItem;
    if (!pItem->parent()->parent())
        return eRegionItem;
    return eSettlementItem;
}

QTreeWidgetItem* CClimateDatabaseViewer::FindOrAddItem(QTreeWidgetItem* pParent, const QString& sName,
                                                      const QIcon& icon)
{
    // The one item of that name under the parent, or a new one; a name
    // that is there twice gives none.
    if (sName.isEmpty() || !pParent)
        return nullptr;
    QTreeWidgetItem* pFound = nullptr;
    for (int i = 0; i < pParent->childCount(); ++i) {
        QTreeWidgetItem* pItem = pParent->child(i);
        if (pItem->text(0) == sName) {
            if (pFound)
                return nullptr;
            pFound = pItem;
        }
    }
    if (pFound)
        return pFound;
    QTreeWidgetItem* pItem = new QTreeWidgetItem(pParent, QStringList(sName));
    pItem->setIcon(0, icon);
    return pItem;
}

QTreeWidgetItem* CClimateDatabaseViewer::AddCountryItem(const QString& sName)
{
    return FindOrAddItem(m_pTreeWidget->invisibleRootItem(), sName, m_countryIcon);
}

QTreeWidgetItem* CClimateDatabaseViewer::AddRegionItem(const QString& sName, QTreeWidgetItem* pCountryItem)
{
    return FindOrAddItem(pCountryItem, sName, m_regionIcon);
}

QTreeWidgetItem* CClimateDatabaseViewer::AddCityItem(const QString& sName, QTreeWidgetItem* pRegionItem)
{
    if (sName.isEmpty() || !pRegionItem)
        return nullptr;
    QTreeWidgetItem* pItem = new QTreeWidgetItem(pRegionItem, QStringList(sName));
    pItem->setIcon(0, m_settlementIcon);
    return pItem;
}

void CClimateDatabaseViewer::FillTree(const TCountries& vCountries)
{
    m_pTreeWidget->clear();
    QTreeWidgetItem* pFirst = nullptr;
    bool bFailed = false;
    for (const CCountry& country : vCountries) {
        QTreeWidgetItem* pCountryItem = AddCountryItem(country.GetName());
        bFailed = !pCountryItem;
        if (bFailed)
            break;
        if (!pFirst)
            pFirst = pCountryItem;
        for (const CRegion& region : country.GetRegions()) {
            QTreeWidgetItem* pRegionItem = AddRegionItem(region.GetName(), pCountryItem);
            bFailed = !pRegionItem;
            if (bFailed)
                break;
            for (const CSettlement& settlement : region.GetSettlements()) {
                bFailed = !AddCityItem(settlement.GetName(), pRegionItem);
                if (bFailed)
                    break;
            }
            if (bFailed)
                break;
        }
        if (bFailed)
            break;
    }
    if (bFailed) {
        QMessageBox::critical(this, m_sCaption,
                              QApplication::tr("Неизвестная ошибка создания дерева базы климатологии!"),
                              QMessageBox::Ok);
    }
    if (pFirst)
        m_pTreeWidget->setCurrentItem(pFirst);
    UpdateEmptyHint();

    // The data may have been read anew since the pages were filled: they
    // show the current settlement as it is now, or zeros when it is gone.
    if (!m_lstCurrentSettlement.isEmpty()) {
        if (!CurrentSettlement())
            SetCurrentPath(QStringList());
        RefreshPage();
    }
}

void CClimateDatabaseViewer::SetData(const TCountries& vCountries)
{
    m_vCountries = vCountries;
    m_bModified = false;
    m_bEditing = false;
    // The settlement shown last stays current while the copy has it.
    FillTree(m_vCountries);
}

void CClimateDatabaseViewer::ShowActionsFor(EItemKind eKind)
{
    const QList<QAction*> lstActions = m_pTreeWidget->actions();
    for (QAction* pAction : lstActions)
        m_pTreeWidget->removeAction(pAction);
    switch (eKind) {
    case eNoItem:
        m_pTreeWidget->addAction(m_pAddCountry);
        break;
    case eCountryItem:
        m_pTreeWidget->addActions({ m_pAddRegion, m_pSeparator, m_pAddCountry, m_pModCountry, m_pDelCountry });
        break;
    case eRegionItem:
        m_pTreeWidget->addActions({ m_pAddCity, m_pSeparator, m_pModRegion, m_pDelRegion });
        break;
    case eSettlementItem:
        m_pTreeWidget->addActions({ m_pModCity, m_pDelCity });
        break;
    }
}

QTreeWidgetItem* CClimateDatabaseViewer::CurrentItemOf(EItemKind eKind) const
{
    QTreeWidgetItem* pItem = m_pTreeWidget->currentItem();
    return KindOf(pItem) == eKind ? pItem : nullptr;
}

void CClimateDatabaseViewer::OnCurrentItemChanged(QTreeWidgetItem* pCurrent)
{
    // The menu always acts on the current item, so it offers what fits it.
    ShowActionsFor(KindOf(pCurrent));
}

bool CClimateDatabaseViewer::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_pTreeWidget->viewport() && pEvent->type() == QEvent::MouseButtonPress) {
        const QMouseEvent* pMouse = static_cast<QMouseEvent*>(pEvent);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const QPoint pos = pMouse->position().toPoint();
#else
        const QPoint pos = pMouse->pos();
#endif
        // A click on empty space leaves no item current: the menu then
        // offers to add a country.
        if (!m_pTreeWidget->itemAt(pos)) {
            m_pTreeWidget->setCurrentItem(nullptr);
            m_pTreeWidget->clearSelection();
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void CClimateDatabaseViewer::OnClickTree(QTreeWidgetItem* pItem, int nColumn)
{
    if (!m_pTreeWidget || !m_pTabWidget || !pItem)
        return;
    SetCurrentPath(QStringList());
    switch (KindOf(pItem)) {
    case eCountryItem:
        ShowActionsFor(eCountryItem);
        break;
    case eRegionItem:
        ShowActionsFor(eRegionItem);
        break;
    case eSettlementItem: {
        const QStringList lstPath = { pItem->parent()->parent()->text(nColumn), pItem->parent()->text(nColumn),
                                      pItem->text(nColumn) };
        const CCountry* pCountry = FindCountry(lstPath[0]);
        const CRegion* pRegion = pCountry ? pCountry->FindRegion(lstPath[1]) : nullptr;
        if (pRegion && pRegion->FindSettlement(lstPath[2])) {
            SetCurrentPath(lstPath);
            ShowActionsFor(eSettlementItem);
        }
        break;
    }
    case eNoItem:
        break;
    }
    OnTabIndexChanged(m_pTabWidget->currentIndex());
}

void CClimateDatabaseViewer::OnTabIndexChanged(int nIndex)
{
    if (nIndex != -1)
        ExchangePageData(eToPage, nIndex);
}

// --- the current settlement and the pages ---

void CClimateDatabaseViewer::SetCurrentPath(const QStringList& lstPath)
{
    m_lstCurrentSettlement = lstPath;
}

CCountry* CClimateDatabaseViewer::FindCountry(const QString& sName)
{
    return OstrelCommonDatabase::FindPointerByName(m_vCountries, sName);
}

CSettlement* CClimateDatabaseViewer::CurrentSettlement()
{
    if (m_lstCurrentSettlement.size() != 3)
        return nullptr;
    CCountry* pCountry = FindCountry(m_lstCurrentSettlement[0]);
    CRegion* pRegion = pCountry ? pCountry->FindRegion(m_lstCurrentSettlement[1]) : nullptr;
    return pRegion ? pRegion->FindSettlement(m_lstCurrentSettlement[2]) : nullptr;
}

void CClimateDatabaseViewer::ForgetCurrentIfUnder(const QStringList& lstPath)
{
    if (m_lstCurrentSettlement.mid(0, lstPath.size()) != lstPath)
        return;
    // A record of the same name added later is another settlement: the
    // pages must not write into it.
    SetCurrentPath(QStringList());
    RefreshPage();
}

void CClimateDatabaseViewer::RenameInCurrentPath(const QStringList& lstOldPath, const QString& sNewName)
{
    const int nLevel = lstOldPath.size() - 1;
    if (nLevel < 0 || m_lstCurrentSettlement.mid(0, lstOldPath.size()) != lstOldPath)
        return;
    m_lstCurrentSettlement[nLevel] = sNewName;
}

void CClimateDatabaseViewer::RefreshPage()
{
    OnTabIndexChanged(m_pTabWidget->currentIndex());
}

void CClimateDatabaseViewer::ExchangePageData(EExchange eDirection, int nPage)
{
    if (eDirection == eFromPage) {
        // Filling a page changes its fields: that is no edit.
        if (m_bShowingPage)
            return;
        if (!m_bEditing) {
            if (const CSettlement* pSettlement = CurrentSettlement()) {
                m_editStart = *pSettlement;
                m_bModifiedAtEditStart = m_bModified;
                m_bEditing = true;
            }
        }
        StorePage(nPage, true);
        return;
    }

    m_bEditing = false;
    const CSettlement* pSettlement = CurrentSettlement();
    m_bShowingPage = true;
    switch (nPage) {
    case eColdSeasonPage:
        m_pColdSeasonPage->ShowValues(pSettlement ? pSettlement->GetColdSeasonParams() : TColdSeasonParams());
        break;
    case eWarmSeasonPage:
        m_pWarmSeasonPage->ShowValues(pSettlement ? pSettlement->GetWarmSeasonParams() : TWarmSeasonParams());
        break;
    case eTemperaturePage:
        m_pTemperaturePage->ShowValues(pSettlement ? pSettlement->GetAverageMonthYearTemperature()
                                                   : TAverageMonthYearTemperature());
        break;
    case ePressurePage:
        m_pPressurePage->ShowValues(pSettlement ? pSettlement->GetAverageMonthYearPartialPressure()
                                                : TAverageMonthYearPartialPressure());
        break;
    default:
        break;
    }
    m_bShowingPage = false;
    SetPagesEditable(pSettlement != nullptr);
    // The settlement holds what the page shows (six significant digits).
    StorePage(nPage, false);
}

void CClimateDatabaseViewer::FinishFieldEdit(int nPage, bool bTaken)
{
    CSettlement* pSettlement = CurrentSettlement();
    if (!bTaken && m_bEditing && pSettlement) {
        switch (nPage) {
        case eColdSeasonPage: pSettlement->SetColdSeasonParams(m_editStart.GetColdSeasonParams()); break;
        case eWarmSeasonPage: pSettlement->SetWarmSeasonParams(m_editStart.GetWarmSeasonParams()); break;
        case eTemperaturePage:
            pSettlement->SetAverageMonthYearTemperature(m_editStart.GetAverageMonthYearTemperature());
            break;
        case ePressurePage:
            pSettlement->SetAverageMonthYearPartialPressure(m_editStart.GetAverageMonthYearPartialPressure());
            break;
        default: break;
        }
        m_bModified = m_bModifiedAtEditStart;
    }
    m_bEditing = false;
    if (!bTaken)
        ExchangePageData(eToPage, nPage);
}

void CClimateDatabaseViewer::StorePage(int nPage, bool bUserEdit)
{
    CSettlement* pSettlement = CurrentSettlement();
    if (!pSettlement)
        return;
    bool bChanged = false;
    switch (nPage) {
    case eColdSeasonPage: {
        const TColdSeasonParams params = m_pColdSeasonPage->ReadValues(pSettlement->GetColdSeasonParams());
        bChanged = !SameValues(params, pSettlement->GetColdSeasonParams());
        pSettlement->SetColdSeasonParams(params);
        break;
    }
    case eWarmSeasonPage: {
        const TWarmSeasonParams params = m_pWarmSeasonPage->ReadValues(pSettlement->GetWarmSeasonParams());
        bChanged = !SameValues(params, pSettlement->GetWarmSeasonParams());
        pSettlement->SetWarmSeasonParams(params);
        break;
    }
    case eTemperaturePage: {
        const TAverageMonthYearTemperature params =
            m_pTemperaturePage->ReadValues(pSettlement->GetAverageMonthYearTemperature());
        bChanged = !SameValues(params, pSettlement->GetAverageMonthYearTemperature());
        pSettlement->SetAverageMonthYearTemperature(params);
        break;
    }
    case ePressurePage: {
        const TAverageMonthYearPartialPressure params =
            m_pPressurePage->ReadValues(pSettlement->GetAverageMonthYearPartialPressure());
        bChanged = !SameValues(params, pSettlement->GetAverageMonthYearPartialPressure());
        pSettlement->SetAverageMonthYearPartialPressure(params);
        break;
    }
    default:
        break;
    }
    if (bChanged && bUserEdit)
        m_bModified = true;
}

// --- questions and messages ---

bool CClimateDatabaseViewer::AskName(QString& sName, EItemKind eKind, bool bRename)
{
    QString sTitle;
    QString sLabel;
    switch (eKind) {
    case eCountryItem:
        sTitle = bRename ? tr("Изменение названия страны") : tr("Новая страна");
        sLabel = tr("Название страны:");
        break;
    case eRegionItem:
        sTitle = bRename ? tr("Изменение названия области") : tr("Новая область");
        sLabel = tr("Название области:");
        break;
    default:
        sTitle = bRename ? tr("Изменение названия города") : tr("Новый город");
        sLabel = tr("Название города:");
        break;
    }
    QString sText;
    if (!OstrelCommonDatabase::AskText(this, sTitle, sLabel, sName, &sText) || sText.isEmpty())
        return false;
    sName = eKind == eCountryItem ? sText.toUpper() : sText;
    return true;
}

bool CClimateDatabaseViewer::AskConfirmation(const QString& sQuestion)
{
    QMessageBox question(QMessageBox::Question, m_sCaption, sQuestion, QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

void CClimateDatabaseViewer::Critical(const QString& sText)
{
    QMessageBox::critical(this, m_sCaption, sText, QMessageBox::Ok);
}

bool CClimateDatabaseViewer::RefusesRegionName(const QString& sName)
{
    // The tables tell countries from regions only by capitals.
    if (sName != sName.toUpper())
        return false;
    Critical(QApplication::tr("Название региона должно содержать строчные буквы: название из одних "
                              "заглавных букв читается из базы данных как название страны!"));
    return true;
}

// --- the nine tree actions ---

void CClimateDatabaseViewer::OnAddCountry()
{
    QString sName;
    if (!AskName(sName, eCountryItem, false))
        return;
    if (FindCountry(sName)) {
        Critical(m_sCountryExists);
        return;
    }
    m_vCountries.push_back(CCountry(sName));
    AddCountryItem(sName);
    UpdateEmptyHint();
    m_bModified = true;
}

void CClimateDatabaseViewer::OnAddRegion()
{
    QTreeWidgetItem* pItem = CurrentItemOf(eCountryItem);
    if (!pItem)
        return;
    QString sName;
    if (!AskName(sName, eRegionItem, false) || RefusesRegionName(sName))
        return;
    CCountry* pCountry = FindCountry(pItem->text(0));
    if (!pCountry) {
        Critical(m_sCountryNotFound);
        return;
    }
    if (pCountry->FindRegion(sName)) {
        Critical(m_sRegionExists);
        return;
    }
    pCountry->InsertRegion(CRegion(sName));
    AddRegionItem(sName, pItem);
    m_bModified = true;
}

void CClimateDatabaseViewer::OnAddCity()
{
    QTreeWidgetItem* pItem = CurrentItemOf(eRegionItem);
    if (!pItem)
        return;
    QString sName;
    if (!AskName(sName, eSettlementItem, false))
        return;
    CCountry* pCountry = FindCountry(ItemText(pItem->parent()));
    if (!pCountry) {
        Critical(m_sCountryNotFound);
        return;
    }
    CRegion* pRegion = pCountry->FindRegion(pItem->text(0));
    if (!pRegion) {
        Critical(m_sRegionNotFound);
        return;
    }
    if (pRegion->FindSettlement(sName)) {
        Critical(m_sCityExists);
        return;
    }
    pRegion->InsertSettlement(CSettlement(sName));
    AddCityItem(sName, pItem);
    m_bModified = true;
}

void CClimateDatabaseViewer::OnModCountry()
{
    QTreeWidgetItem* pItem = CurrentItemOf(eCountryItem);
    if (!pItem)
        return;
    const QString sOldName = pItem->text(0);
    QString sName = sOldName;
    if (!AskName(sName, eCountryItem, true))
        return;
    if (FindCountry(sName)) {
        Critical(m_sCountryExists);
        return;
    }
    const CCountry* pCountry = FindCountry(sOldName);
    if (!pCountry) {
        Critical(m_sCountryNotFound);
        return;
    }
    CCountry renamed(*pCountry);
    renamed.SetName(sName);
    OstrelCommonDatabase::EraseByName(m_vCountries, sOldName);
    m_vCountries.push_back(renamed);
    pItem->setText(0, sName);
    RenameInCurrentPath({ sOldName }, sName);
    m_bModified = true;
}

void CClimateDatabaseViewer::OnModRegion()
{
    QTreeWidgetItem* pItem = CurrentItemOf(eRegionItem);
    if (!pItem)
        return;
    const QString sOldName = pItem->text(0);
    QString sName = sOldName;
    if (!AskName(sName, eRegionItem, true) || RefusesRegionName(sName))
        return;
    const QString sCountry = ItemText(pItem->parent());
    CCountry* pCountry = FindCountry(sCountry);
    if (!pCountry) {
        Critical(m_sCountryNotFound);
        return;
    }
    if (pCountry->FindRegion(sName)) {
        Critical(m_sRegionExists);
        return;
    }
    const CRegion* pRegion = pCountry->FindRegion(sOldName);
    if (!pRegion) {
        Critical(m_sRegionNotFound);
        return;
    }
    CRegion renamed(*pRegion);
    renamed.SetName(sName);
    pCountry->DeleteRegion(CRegion(sOldName));
    pCountry->InsertRegion(renamed);
    pItem->setText(0, sName);
    RenameInCurrentPath({ sCountry, sOldName }, sName);
    m_bModified = true;
}

void CClimateDatabaseViewer::OnModCity()
{
    QTreeWidgetItem* pItem = CurrentItemOf(eSettlementItem);
    if (!pItem)
        return;
    const QString sOldName = pItem->text(0);
    QString sName = sOldName;
    if (!AskName(sName, eSettlementItem, true))
        return;
    const QString sCountry = ItemText(pItem->parent()->parent());
    const QString sRegion = ItemText(pItem->parent());
    CCountry* pCountry = FindCountry(sCountry);
    if (!pCountry) {
        Critical(m_sCountryNotFound);
        return;
    }
    CRegion* pRegion = pCountry->FindRegion(sRegion);
    if (!pRegion) {
        Critical(m_sRegionNotFound);
        return;
    }
    if (pRegion->FindSettlement(sName)) {
        Critical(m_sCityExists);
        return;
    }
    const CSettlement* pSettlement = pRegion->FindSettlement(sOldName);
    if (!pSettlement) {
        Critical(m_sCityNotFound);
        return;
    }
    CSettlement renamed(*pSettlement);
    renamed.SetName(sName);
    pRegion->DeleteSettlement(CSettlement(sOldName));
    pRegion->InsertSettlement(renamed);
    pItem->setText(0, sName);
    RenameInCurrentPath({ sCountry, sRegion, sOldName }, sName);
    m_bModified = true;
}

void CClimateDatabaseViewer::OnDelCountry()
{
    QTreeWidgetItem* pItem = CurrentItemOf(eCountryItem);
    if (!pItem || !AskConfirmation(m_sDeleteCountry.arg(pItem->text(0))))
        return;
    const QString sName = pItem->text(0);
    if (!FindCountry(sName)) {
        Critical(m_sCountryNotFound);
        return;
    }
    OstrelCommonDatabase::EraseByName(m_vCountries, sName);
    delete pItem;
    UpdateEmptyHint();
    ForgetCurrentIfUnder({ sName });
    m_bModified = true;
}

void CClimateDatabaseViewer::OnDelRegion()
{
    QTreeWidgetItem* pItem = CurrentItemOf(eRegionItem);
    if (!pItem || !AskConfirmation(m_sDeleteRegion.arg(pItem->text(0))))
        return;
    const QString sCountry = ItemText(pItem->parent());
    const QString sName = pItem->text(0);
    CCountry* pCountry = FindCountry(sCountry);
    if (!pCountry) {
        Critical(m_sCountryNotFound);
        return;
    }
    if (!pCountry->FindRegion(sName)) {
        Critical(m_sRegionNotFound);
        return;
    }
    pCountry->DeleteRegion(CRegion(sName));
    delete pItem;
    ForgetCurrentIfUnder({ sCountry, sName });
    m_bModified = true;
}

void CClimateDatabaseViewer::OnDelCity()
{
    QTreeWidgetItem* pItem = CurrentItemOf(eSettlementItem);
    if (!pItem || !AskConfirmation(m_sDeleteCity.arg(pItem->text(0))))
        return;
    const QString sCountry = ItemText(pItem->parent()->parent());
    const QString sRegion = ItemText(pItem->parent());
    const QString sName = pItem->text(0);
    CCountry* pCountry = FindCountry(sCountry);
    if (!pCountry) {
        Critical(m_sCountryNotFound);
        return;
    }
    CRegion* pRegion = pCountry->FindRegion(sRegion);
    if (!pRegion) {
        Critical(m_sRegionNotFound);
        return;
    }
    if (!pRegion->FindSettlement(sName)) {
        Critical(m_sCityNotFound);
        return;
    }
    pRegion->DeleteSettlement(CSettlement(sName));
    delete pItem;
    ForgetCurrentIfUnder({ sCountry, sRegion, sName });
    m_bModified = true;
}

// --- saving and closing ---

bool CClimateDatabaseViewer::SaveChanges()
{
    if (!m_pDatabase)
        return false;
    // The database refuses to write while a failed read stands; the copy
    // stays as it is either way, so nothing is lost.
    const bool bReadFailed = m_pDatabase->LoadState().Failed();
    if (!m_pDatabase->SaveCountries(m_vCountries)) {
        const QString sError = OstrelCommonDatabase::LastStorageError();
        if (bReadFailed) {
            Critical(QApplication::tr("Изменения не записаны: база климатологии не была полностью прочитана "
                                      "из файла, и запись стёрла бы непрочитанные данные.\n%1")
                         .arg(sError));
        } else {
            Critical(QApplication::tr("Изменения не записаны, файл базы данных остался прежним.\n%1").arg(sError));
        }
        return false;
    }
    QMessageBox::information(this, m_sCaption, m_sSaved, QMessageBox::Ok);
    m_bModified = false;
    return true;
}

void CClimateDatabaseViewer::OnSaveChangesBtn()
{
    SaveChanges();
}

bool CClimateDatabaseViewer::MayLeave()
{
    if (!m_bModified)
        return true;
    if (QMessageBox::question(this, m_sCaption, m_sSaveQuestion, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::No) {
        // The copy is dropped: the database keeps what was last read or saved.
        m_vCountries = m_pDatabase ? m_pDatabase->GetCountries() : TCountries();
        m_bModified = false;
        return true;
    }
    // Not written: the window stays open, so that nothing is lost unnoticed.
    return SaveChanges();
}

void CClimateDatabaseViewer::done(int nResult)
{
    // «Выйти», Escape and the window's close button all end here.
    if (!MayLeave())
        return;
    QDialog::done(nResult);
}

void CClimateDatabaseViewer::closeEvent(QCloseEvent* pEvent)
{
    // Closing is rejecting: the question is asked once, in done().
    QDialog::closeEvent(pEvent);
}

} // namespace OstrelClimateDatabase
