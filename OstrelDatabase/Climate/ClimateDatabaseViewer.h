#ifndef CLIMATEDATABASEVIEWER_H
#define CLIMATEDATABASEVIEWER_H

#include "Climate/ClimateDatabaseTypes.h"
#include "ui_ClimateFormDialog.h"

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QPushButton;
class QCloseEvent;
class QTreeWidgetItem;

namespace OstrelClimateDatabase
{

class CClimateDatabase;
class CColdSeasonDialog;
class CWarmSeasonDialog;
class CTemperatureDialog;
class CPressureDialog;

// The window of the climate database: the tree of countries, regions and
// settlements on the left, whose context menu adds, renames and deletes
// them; the four parameter pages of the clicked settlement on the right;
// a button that saves the whole database through it. It works on a copy of
// the database's records: what is not saved is dropped. Every way out
// («Выйти», Escape, the window's close button) asks first when the copy
// was changed.
class CClimateDatabaseViewer : public QDialog, private Ui_CClimateFormDialog
{
    Q_OBJECT

public:
    enum EExchange
    {
        eToPage,
        eFromPage
    };
    enum EPage
    {
        eColdSeasonPage = 0,
        eWarmSeasonPage = 1,
        eTemperaturePage = 2,
        ePressurePage = 3
    };

    CClimateDatabaseViewer(CClimateDatabase* pDatabase, const QString& sColdSeasonTable,
                           const QString& sWarmSeasonTable, const QString& sTemperatureTable,
                           const QString& sPressureTable, QWidget* pParent = nullptr);
    ~CClimateDatabaseViewer() override;

    // Takes a copy of the database's countries to work on and shows it;
    // nothing is changed yet.
    void SetData(const TCountries& vCountries);
    // The working copy.
    const TCountries& GetData() const { return m_vCountries; }

    // Rebuilds the tree from the countries; the first country becomes the
    // current item.
    void FillTree(const TCountries& vCountries);

    // Shows the current settlement's set of page nPage on that page (zeros
    // without a current settlement), or stores what the page shows into
    // the current settlement.
    void ExchangePageData(EExchange eDirection, int nPage);
    // The user has left a field of page nPage. bTaken false: its text was
    // no number, so the values the page's set held before the field was
    // edited come back (a text such as "12abc" has stored 12 on its way),
    // and the page shows them.
    void FinishFieldEdit(int nPage, bool bTaken);

    // The settlement the pages show and edit; null when none.
    CSettlement* CurrentSettlement();
    bool IsModified() const { return m_bModified; }

private Q_SLOTS:
    void closeEvent(QCloseEvent* pEvent) override;
    void OnClickTree(QTreeWidgetItem* pItem, int nColumn);
    void OnTabIndexChanged(int nIndex);
    void OnSaveChangesBtn();
    void OnAddCountry();
    void OnDelCountry();
    void OnModCountry();
    void OnAddRegion();
    void OnDelRegion();
    void OnModRegion();
    void OnAddCity();
    void OnDelCity();
    void OnModCity();

    void OnCurrentItemChanged(QTreeWidgetItem* pCurrent);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void done(int nResult) override;

private:
    enum EItemKind
    {
        eNoItem,
        eCountryItem,
        eRegionItem,
        eSettlementItem
    };
    static EItemKind KindOf(const QTreeWidgetItem* pItem);

    QTreeWidgetItem* FindOrAddItem(QTreeWidgetItem* pParent, const QString& sName, const QIcon& icon);
    QTreeWidgetItem* AddCountryItem(const QString& sName);
    QTreeWidgetItem* AddRegionItem(const QString& sName, QTreeWidgetItem* pCountryItem);
    QTreeWidgetItem* AddCityItem(const QString& sName, QTreeWidgetItem* pRegionItem);

    // The context menu for the kind of the current item.
    void ShowActionsFor(EItemKind eKind);
    // The current item if it is of the kind, else null.
    QTreeWidgetItem* CurrentItemOf(EItemKind eKind) const;

    // Asks for the name of an item of the kind, new or (bRename) renamed;
    // a country's name is kept in capitals.
    bool AskName(QString& sName, EItemKind eKind, bool bRename);
    // Shows how to add the first country while the tree is empty.
    void UpdateEmptyHint();
    // The pages' fields take input only while a settlement is shown.
    void SetPagesEditable(bool bEditable);
    // A deletion question; «Нет» is its default answer.
    bool AskConfirmation(const QString& sQuestion);
    void Critical(const QString& sText);
    // A region name that the stored format would read back as a country.
    bool RefusesRegionName(const QString& sName);

    // The current settlement is held as its path of names and looked up
    // whenever it is used, so that nothing points into changed containers.
    void SetCurrentPath(const QStringList& lstPath);
    void ForgetCurrentIfUnder(const QStringList& lstPath);
    void RenameInCurrentPath(const QStringList& lstOldPath, const QString& sNewName);
    void RefreshPage();
    void StorePage(int nPage, bool bUserEdit);

    // Saves the copy through the database; false (after telling the user)
    // when nothing was written.
    bool SaveChanges();
    // When the copy was changed: asks whether to save it; «Нет» drops it.
    // False when the window must stay open (the save failed).
    bool MayLeave();
    CCountry* FindCountry(const QString& sName);

    QString m_sColdSeasonTable;
    QString m_sWarmSeasonTable;
    QString m_sTemperatureTable;
    QString m_sPressureTable;
    QString m_sCaption;
    QString m_sCountryNotFound;
    QString m_sCountryExists;
    QString m_sDeleteCountry;
    QString m_sRegionNotFound;
    QString m_sRegionExists;
    QString m_sDeleteRegion;
    QString m_sCityNotFound;
    QString m_sCityExists;
    QString m_sDeleteCity;
    QString m_sSaveQuestion;
    QString m_sSaved;
    bool m_bModified;
    CWarmSeasonDialog* m_pWarmSeasonPage;
    CTemperatureDialog* m_pTemperaturePage;
    CPressureDialog* m_pPressurePage;
    CColdSeasonDialog* m_pColdSeasonPage;
    CClimateDatabase* m_pDatabase;
    TCountries m_vCountries;   // the working copy
    QStringList m_lstCurrentSettlement;   // country, region, settlement; empty for none
    QLabel* m_pEmptyHint;
    QPushButton* m_pAddFirstCountry;
    QAction* m_pSeparator;
    QAction* m_pAddCountry;
    QAction* m_pDelCountry;
    QAction* m_pModCountry;
    QAction* m_pAddRegion;
    QAction* m_pDelRegion;
    QAction* m_pModRegion;
    QAction* m_pAddCity;
    QAction* m_pDelCity;
    QAction* m_pModCity;

    QIcon m_countryIcon;
    QIcon m_regionIcon;
    QIcon m_settlementIcon;
    bool m_bShowingPage;   // a page is being filled: its changes are not the user's
    // The current settlement as it was before the field being edited was
    // changed, and whether the copy had changed by then.
    bool m_bEditing;
    CSettlement m_editStart;
    bool m_bModifiedAtEditStart;
};

} // namespace OstrelClimateDatabase

#endif // CLIMATEDATABASEVIEWER_H
