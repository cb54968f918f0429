#include "HostWindow.h"

#include "Climate/ClimateDatabase.h"
#include "Consumers/ConsumerDatabase.h"
#include "Coolants/CoolantDatabase.h"
#include "DevicesDIN/DeviceDINDatabase.h"
#include "Embrasures/EmbrasureDatabase.h"
#include "Kms/KmsDatabase.h"
#include "Materials/MaterialDatabase.h"
#include "Pipes/PipeDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
enum EColumn { eNameColumn, eDescriptionColumn, eTypeColumn, eCountColumn };
} // namespace

bool InstallQtTranslation(QCoreApplication& app)
{
#if QT_VERSION_MAJOR >= 6
    const QString sFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString sFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    QTranslator* pTranslator = new QTranslator(&app);
    if (!pTranslator->load(QStringLiteral("qtbase_ru"), sFolder)) {
        delete pTranslator;
        return false;
    }
    app.installTranslator(pTranslator);
    return true;
}

QString DatabaseDescription(int nType)
{
    using namespace OstrelInterfaces;
    switch (nType) {
    case eClimateDatabase:   return CHostWindow::tr("Климат населённых пунктов по странам и регионам");
    case ePipeDatabase:      return CHostWindow::tr("Типы труб: диаметры, шероховатость, теплопроводность стенки");
    case eMaterialDatabase:  return CHostWindow::tr("Строительные материалы: плотность, теплопроводность");
    case eEmbrasureDatabase: return CHostWindow::tr("Окна и двери: воздухопроницаемость, теплопередача");
    case eCoolantDatabase:   return CHostWindow::tr("Теплоносители: теплоёмкость, плотность, вязкость по температуре");
    case eConsumerDatabase:  return CHostWindow::tr("Нормы водопотребления по категориям потребителей");
    case eKmsDatabase:       return CHostWindow::tr("Коэффициенты местных сопротивлений отопительных приборов");
    case eDeviceDINDatabase: return CHostWindow::tr("Санитарные приборы по DIN: давление, расход воды");
    }
    return CHostWindow::tr("Неизвестный вид базы");
}

SRecordCount RecordCount(const OstrelInterfaces::IOstrelCommonDatabase* pDatabase)
{
    SRecordCount count;
    const auto groupsOf = [&count](const auto& groups, auto items) {
        count.nRecords = 0;
        count.nGroups = int(groups.size());
        for (const auto& group : groups)
            count.nRecords += items(group);
    };
    // The library's classes are known by their exported type information.
    if (auto pClimate = dynamic_cast<const OstrelClimateDatabase::CClimateDatabase*>(pDatabase)) {
        groupsOf(pClimate->GetCountries(), [](const OstrelClimateDatabase::CCountry& country) {
            int nSettlements = 0;
            for (const OstrelClimateDatabase::CRegion& region : country.GetRegions())
                nSettlements += int(region.GetSettlements().size());
            return nSettlements;
        });
    } else if (auto pPipes = dynamic_cast<const OstrelPipeDatabase::CPipeDatabase*>(pDatabase)) {
        count.nRecords = int(pPipes->GetPipes().size());
    } else if (auto pCoolants = dynamic_cast<const OstrelCoolantDatabase::CCoolantDatabase*>(pDatabase)) {
        count.nRecords = int(pCoolants->GetCoolants().size());
    } else if (auto pDevices = dynamic_cast<const OstrelDeviceDINDatabase::CDeviceDINDatabase*>(pDatabase)) {
        count.nRecords = int(pDevices->GetDeviceDINs().size());
    } else if (auto pKms = dynamic_cast<const OstrelKmsDatabase::CKmsDatabase*>(pDatabase)) {
        groupsOf(pKms->GetDevices(), [](const OstrelKmsDatabase::CDevices& category) {
            int nMarks = 0;
            for (const OstrelKmsDatabase::CDevicesHeating& device : category.GetDevicesHeatingContainer())
                nMarks += int(device.GetDevicesHeatingSubNameContainer().size());
            return nMarks;
        });
    } else if (auto pConsumers = dynamic_cast<const OstrelConsumerDatabase::CConsumerDatabase*>(pDatabase)) {
        groupsOf(pConsumers->GetConsumers(), [](const OstrelConsumerDatabase::CConsumer& consumer) {
            return int(consumer.GetSubCategories().size());
        });
    } else if (auto pMaterials = dynamic_cast<const OstrelMaterialDatabase::CMaterialDatabase*>(pDatabase)) {
        groupsOf(pMaterials->GetMaterialsGroups(), [](const OstrelMaterialDatabase::CMaterialGroup& group) {
            return int(group.GetMaterials().size());
        });
    } else if (auto pEmbrasures = dynamic_cast<const OstrelEmbrasureDatabase::CEmbrasureDatabase*>(pDatabase)) {
        groupsOf(pEmbrasures->GetEmbrasuresGroups(), [](const OstrelEmbrasureDatabase::CEmbrasureGroup& group) {
            return int(group.GetEmbrasures().size());
        });
    }
    return count;
}

QString RecordCountText(const SRecordCount& count, int nType)
{
    if (count.nRecords < 0)
        return QString();
    if (count.nGroups <= 0)
        return QString::number(count.nRecords);
    // The prepositional case: "в 1 группе", "в 21 группе", otherwise "в 5 группах".
    const bool bOne = count.nGroups % 10 == 1 && count.nGroups % 100 != 11;
    const bool bCountries = nType == OstrelInterfaces::eClimateDatabase;
    const QString sGroups = bCountries ? (bOne ? CHostWindow::tr("стране") : CHostWindow::tr("странах"))
                                       : (bOne ? CHostWindow::tr("группе") : CHostWindow::tr("группах"));
    return CHostWindow::tr("%1 в %2 %3").arg(count.nRecords).arg(count.nGroups).arg(sGroups);
}

namespace
{
// A row of the list that sorts its code and count columns as numbers.
class CDatabaseItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int nColumn = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant mine = data(nColumn, Qt::UserRole + 1);
        const QVariant theirs = other.data(nColumn, Qt::UserRole + 1);
        if (mine.isValid() || theirs.isValid())
            return mine.toInt() < theirs.toInt();
        return QString::localeAwareCompare(text(nColumn), other.text(nColumn)) < 0;
    }
};
} // namespace

CHostWindow::CHostWindow(const CHostRegistry& registry, QWidget* pParent)
    : QMainWindow(pParent)
    , m_registry(registry)
    , m_pList(new QTreeWidget)
    , m_layerEntry(registry)
{
    setWindowTitle(tr("Ostrel — справочные базы данных"));
    setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/Images/Ostrel.png")));

    m_pList->setColumnCount(4);
    m_pList->setHeaderLabels({ tr("База данных"), tr("Содержимое"), tr("Код"), tr("Записей") });
    m_pList->setRootIsDecorated(false);
    m_pList->header()->setSectionResizeMode(eNameColumn, QHeaderView::ResizeToContents);
    m_pList->header()->setSectionResizeMode(eDescriptionColumn, QHeaderView::Stretch);
    m_pList->header()->setSectionResizeMode(eTypeColumn, QHeaderView::ResizeToContents);
    m_pList->header()->setSectionResizeMode(eCountColumn, QHeaderView::ResizeToContents);
    m_pList->header()->setStretchLastSection(false);
    const QList<OstrelInterfaces::IOstrelCommonDatabase*>& databases = m_registry.Databases();
    for (int i = 0; i < databases.size(); ++i) {
        QTreeWidgetItem* pItem = new CDatabaseItem(m_pList);
        pItem->setText(eNameColumn, databases[i]->GetName());
        pItem->setText(eDescriptionColumn, DatabaseDescription(databases[i]->GetType()));
        pItem->setToolTip(eDescriptionColumn, pItem->text(eDescriptionColumn));
        pItem->setText(eTypeColumn, QString::number(databases[i]->GetType()));
        pItem->setData(eTypeColumn, Qt::UserRole + 1, databases[i]->GetType());
        pItem->setTextAlignment(eTypeColumn, Qt::AlignRight | Qt::AlignVCenter);
        pItem->setTextAlignment(eCountColumn, Qt::AlignRight | Qt::AlignVCenter);
        pItem->setData(0, Qt::UserRole, i);
        ShowCount(pItem);
    }
    // Sorted by a click on a column's header; listed first in the order the
    // library registered its databases.
    m_pList->header()->setSortIndicator(-1, Qt::AscendingOrder);
    m_pList->setSortingEnabled(true);
    if (m_pList->topLevelItemCount() > 0)
        m_pList->setCurrentItem(m_pList->topLevelItem(0));

    QPushButton* pOpen = new QPushButton(tr("Открыть"));
    pOpen->setObjectName(QStringLiteral("m_pOpenBtn"));
    QPushButton* pLoop = new QPushButton(tr("Расчёт петли…"));
    pLoop->setObjectName(QStringLiteral("m_pLoopBtn"));
    QPushButton* pConverter = new QPushButton(tr("Конвертер величин"));
    pConverter->setObjectName(QStringLiteral("m_pConverterBtn"));
    QPushButton* pClose = new QPushButton(tr("Выход"));

    QVBoxLayout* pButtons = new QVBoxLayout;
    pButtons->addWidget(pOpen);
    pButtons->addSpacing(12);
    pButtons->addWidget(pLoop);
    pButtons->addWidget(pConverter);
    pButtons->addSpacing(12);
    m_layerEntry.AddButtons(pButtons, this);
    pButtons->addStretch();
    pButtons->addWidget(pClose);

    QWidget* pCentral = new QWidget;
    QHBoxLayout* pLayout = new QHBoxLayout(pCentral);
    pLayout->addWidget(m_pList, 1);
    pLayout->addLayout(pButtons);
    setCentralWidget(pCentral);
    resize(900, 360);

    connect(pOpen, &QPushButton::clicked, this, &CHostWindow::OnOpenDatabase);
    connect(pLoop, &QPushButton::clicked, this, &CHostWindow::OnLoopCalculation);
    connect(pConverter, &QPushButton::clicked, this, &CHostWindow::OnConverter);
    connect(pClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pList, &QTreeWidget::itemActivated, this, &CHostWindow::OnItemActivated);
}

void CHostWindow::OnOpenDatabase()
{
    OnItemActivated(m_pList->currentItem());
}

void CHostWindow::OnItemActivated(QTreeWidgetItem* pItem)
{
    if (!pItem)
        return;
    const int nIdx = pItem->data(0, Qt::UserRole).toInt();
    if (nIdx >= 0 && nIdx < m_registry.Databases().size()) {
        m_registry.Databases()[nIdx]->ShowContent();
        ShowCount(pItem);
    }
}

void CHostWindow::ShowCount(QTreeWidgetItem* pItem)
{
    const int nIdx = pItem->data(0, Qt::UserRole).toInt();
    const OstrelInterfaces::IOstrelCommonDatabase* pDatabase = m_registry.Databases()[nIdx];
    const SRecordCount count = RecordCount(pDatabase);
    pItem->setText(eCountColumn, RecordCountText(count, pDatabase->GetType()));
    pItem->setData(eCountColumn, Qt::UserRole + 1, count.nRecords);
}

void CHostWindow::OnConverter()
{
    // The converter is a program of its own, installed beside the host.
    const QString sProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/unitconv");
    if (!QFileInfo(sProgram).isExecutable()) {
        QMessageBox::warning(this, windowTitle(), tr("Конвертер величин не найден: %1").arg(sProgram));
        return;
    }
    if (!QProcess::startDetached(sProgram, QStringList()))
        QMessageBox::warning(this, windowTitle(), tr("Не удалось запустить конвертер величин: %1").arg(sProgram));
}

void CHostWindow::OnLoopCalculation()
{
    // The type id tells which class a registered database is.
    for (OstrelInterfaces::IOstrelCommonDatabase* pDatabase : m_registry.Databases()) {
        if (pDatabase->GetType() == OstrelInterfaces::eCoolantDatabase) {
            m_loopEntry.Run(this, *static_cast<OstrelCoolantDatabase::CCoolantDatabase*>(pDatabase));
            return;
        }
    }
}
