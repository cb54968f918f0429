#include "HostRegistry.h"
#include "HostWindow.h"
#include "WidgetDriver.h"

#include "Common/OstrelCommonDatabaseManager.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace
{
class CFakeDatabase : public OstrelInterfaces::IOstrelCommonDatabase
{
public:
    CFakeDatabase(int nType, const QString& sName) : m_nType(nType), m_sName(sName) {}
    void LoadData() override {}
    int GetType() const override { return m_nType; }
    const QString& GetName() const override { return m_sName; }
    void ShowContent() override { ++nShown; }
    int nShown = 0;
private:
    int m_nType;
    QString m_sName;
};
} // namespace

class TestHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsLibraryDatabases();
    void opensPickedDatabase();
};

void TestHost::listsLibraryDatabases()
{
    QFile::remove(OstrelCommonDatabase::DatabaseFilePath());
    CHostRegistry registry;
    OstrelInterfaces::IOstrelInterface* pManager = CreateDatabase(&registry);
    pManager->AddRef();
    {
        CHostWindow window(registry);
        window.show();
        QTreeWidget* pList = window.DatabaseList();
        QStringList lstRows;
        for (int i = 0; i < pList->topLevelItemCount(); ++i)
            lstRows.append(pList->topLevelItem(i)->text(0) + QLatin1Char('=') + pList->topLevelItem(i)->text(1));
        QVERIFY2(lstRows.contains(QStringLiteral("Трубы=11")), qPrintable(lstRows.join(QLatin1Char(','))));
        QVERIFY(lstRows.contains(QStringLiteral("Приборы_по_DIN=17")));
        QCOMPARE(lstRows.size(), registry.Databases().size());
        WidgetDriver::Grab(&window, QStringLiteral("host"));
    }
    pManager->Release();
    QFile::remove(OstrelCommonDatabase::DatabaseFilePath());
}

void TestHost::opensPickedDatabase()
{
    CFakeDatabase first(11, QStringLiteral("Трубы"));
    CFakeDatabase second(17, QStringLiteral("Приборы_по_DIN"));
    CHostRegistry registry;
    registry.RegisterDatabase(&first);
    registry.RegisterDatabase(&second);
    CHostWindow window(registry);
    window.show();
    QTreeWidget* pList = window.DatabaseList();

    pList->setCurrentItem(pList->topLevelItem(1));
    window.findChild<QPushButton*>(QStringLiteral("m_pOpenBtn"))->click();
    QCOMPARE(second.nShown, 1);
    QCOMPARE(first.nShown, 0);

    const QRect rect = pList->visualItemRect(pList->topLevelItem(0));
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QCOMPARE(first.nShown, 1);
}

QTEST_MAIN(TestHost)
#include "tst_host.moc"
