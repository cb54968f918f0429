#include "HostWindow.h"

#include "Coolants/CoolantDatabase.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CHostWindow::CHostWindow(const CHostRegistry& registry, QWidget* pParent)
    : QMainWindow(pParent)
    , m_registry(registry)
    , m_pList(new QTreeWidget)
    , m_layerEntry(registry)
{
    setWindowTitle(tr("Ostrel — справочные базы данных"));
    setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/Images/Ostrel.png")));

    m_pList->setColumnCount(2);
    m_pList->setHeaderLabels({ tr("База данных"), tr("Тип") });
    m_pList->setRootIsDecorated(false);
    m_pList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_pList->header()->setStretchLastSection(false);
    const QList<OstrelInterfaces::IOstrelCommonDatabase*>& databases = m_registry.Databases();
    for (int i = 0; i < databases.size(); ++i) {
        QTreeWidgetItem* pItem = new QTreeWidgetItem(m_pList);
        pItem->setText(0, databases[i]->GetName());
        pItem->setText(1, QString::number(databases[i]->GetType()));
        pItem->setData(0, Qt::UserRole, i);
    }
    if (m_pList->topLevelItemCount() > 0)
        m_pList->setCurrentItem(m_pList->topLevelItem(0));

    QPushButton* pOpen = new QPushButton(tr("Открыть"));
    pOpen->setObjectName(QStringLiteral("m_pOpenBtn"));
    QPushButton* pLoop = new QPushButton(tr("Расчёт петли…"));
    pLoop->setObjectName(QStringLiteral("m_pLoopBtn"));
    QPushButton* pClose = new QPushButton(tr("Выход"));

    QVBoxLayout* pButtons = new QVBoxLayout;
    pButtons->addWidget(pOpen);
    pButtons->addSpacing(12);
    pButtons->addWidget(pLoop);
    pButtons->addSpacing(12);
    m_layerEntry.AddButtons(pButtons, this);
    pButtons->addStretch();
    pButtons->addWidget(pClose);

    QWidget* pCentral = new QWidget;
    QHBoxLayout* pLayout = new QHBoxLayout(pCentral);
    pLayout->addWidget(m_pList, 1);
    pLayout->addLayout(pButtons);
    setCentralWidget(pCentral);
    resize(520, 320);

    connect(pOpen, &QPushButton::clicked, this, &CHostWindow::OnOpenDatabase);
    connect(pLoop, &QPushButton::clicked, this, &CHostWindow::OnLoopCalculation);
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
    if (nIdx >= 0 && nIdx < m_registry.Databases().size())
        m_registry.Databases()[nIdx]->ShowContent();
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
