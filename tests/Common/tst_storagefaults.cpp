// What the databases do when their file misbehaves: nothing stored is lost,
// and the user is told what happened, with the file and the likely cause.

#include "Coolants/CoolantDatabase.h"
#include "DevicesDIN/DeviceDINDatabase.h"
#include "Pipes/PipeDatabase.h"
#include "Common/TableStorage.h"
#include "DialogAnswerer.h"
#include "FileFaults.h"
#include "TestDatabase.h"

#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

using OstrelInterfaces::IOstrelCommonDatabase;

namespace
{
// One database as the fault scenarios drive it.
struct SSubject
{
    QString sTable;
    QStringList lstColumns;
    const char* pszEditor;
    std::function<IOstrelCommonDatabase*()> create;
    std::function<void(IOstrelCommonDatabase&, int)> fill;      // adds n records
    std::function<int(const IOstrelCommonDatabase&)> count;     // records in memory
    std::function<bool(const IOstrelCommonDatabase&)> save;
};

SSubject Pipes()
{
    using namespace OstrelPipeDatabase;
    return { QStringLiteral("PIPES"),
             { QStringLiteral("SortID"), QStringLiteral("PipeType"), QStringLiteral("D_outside"),
               QStringLiteral("d_inside"), QStringLiteral("Roughness"), QStringLiteral("Lamda") },
             "OstrelPipeDatabase::CPipeRedactorDialog",
             [] { return new CPipeDatabase(); },
             [](IOstrelCommonDatabase& db, int n) {
                 for (int i = 0; i < n; ++i)
                     static_cast<CPipeDatabase&>(db).InsertPipe(
                         CPipe(QStringLiteral("Труба %1").arg(i), QString::number(20 + i), QStringLiteral("16"),
                               QStringLiteral("0.01"), QStringLiteral("58")));
             },
             [](const IOstrelCommonDatabase& db) {
                 return int(static_cast<const CPipeDatabase&>(db).GetPipes().size());
             },
             [](const IOstrelCommonDatabase& db) {
                 return static_cast<const CPipeDatabase&>(db).SaveDataToDataBase();
             } };
}

SSubject Coolants()
{
    using namespace OstrelCoolantDatabase;
    return { QStringLiteral("COOLANTS"),
             { QStringLiteral("SortID"), QStringLiteral("Name"), QStringLiteral("T"), QStringLiteral("C"),
               QStringLiteral("RO"), QStringLiteral("VZK") },
             "OstrelCoolantDatabase::CCoolantRedactorDialog",
             [] { return new CCoolantDatabase(); },
             [](IOstrelCommonDatabase& db, int n) {
                 for (int i = 0; i < n; ++i) {
                     CCoolant coolant(QStringLiteral("Теплоноситель %1").arg(i, 5, 10, QLatin1Char('0')));
                     coolant.InsertCoolantParams(CCoolantParams(20, 4183.5, 998.2, 1.004));
                     coolant.InsertCoolantParams(CCoolantParams(90, 4205, 965.3, 0.326 + i));
                     static_cast<CCoolantDatabase&>(db).InsertCoolant(coolant);
                 }
             },
             [](const IOstrelCommonDatabase& db) {
                 return int(static_cast<const CCoolantDatabase&>(db).GetCoolants().size());
             },
             [](const IOstrelCommonDatabase& db) {
                 return static_cast<const CCoolantDatabase&>(db).SaveDataToDataBase();
             } };
}

SSubject DevicesDIN()
{
    using namespace OstrelDeviceDINDatabase;
    return { QStringLiteral("DEVICES_DIN"),
             { QStringLiteral("SortID"), QStringLiteral("Type"), QStringLiteral("Pressure"),
               QStringLiteral("ExpenditureCold"), QStringLiteral("ExpenditureHot") },
             "OstrelDeviceDINDatabase::CDINRedactorDialog",
             [] { return new CDeviceDINDatabase(); },
             [](IOstrelCommonDatabase& db, int n) {
                 for (int i = 0; i < n; ++i)
                     static_cast<CDeviceDINDatabase&>(db).InsertDeviceDIN(
                         CDeviceDIN(QStringLiteral("Прибор %1").arg(i), QStringLiteral("0.07"),
                                    QStringLiteral("0.07"), QString::number(100 + i)));
             },
             [](const IOstrelCommonDatabase& db) {
                 return int(static_cast<const CDeviceDINDatabase&>(db).GetDeviceDINs().size());
             },
             [](const IOstrelCommonDatabase& db) {
                 return static_cast<const CDeviceDINDatabase&>(db).SaveDataToDataBase();
             } };
}

const int kRows = 1000;
const QString kEditorTitle = QStringLiteral("Редактор базы данных");

void AddSubjects(const std::function<void(const QByteArray&, const SSubject&)>& addRow)
{
    addRow("pipes", Pipes());
    addRow("coolants", Coolants());
    addRow("DIN devices", DevicesDIN());
}

// The stored table, as text, to compare before and after.
QList<QStringList> Stored(const CTestDatabase& file, const SSubject& subject)
{
    return file.TextRows(subject.sTable, subject.lstColumns);
}

// The lines of a read failure: what, file, likely cause, SQLite's text.
void CheckReadError(const QString& sError, const CTestDatabase& file, const SSubject& subject,
                    const QString& sCause)
{
    const QStringList lstLines = sError.split(QLatin1Char('\n'));
    QCOMPARE(lstLines.size(), 4);
    QCOMPARE(lstLines[0], QStringLiteral("Не удалось прочитать таблицу %1.").arg(subject.sTable));
    QCOMPARE(lstLines[1], QStringLiteral("Файл: ") + file.FilePath());
    QCOMPARE(lstLines[2], QStringLiteral("Вероятная причина: %1.").arg(sCause));
    QVERIFY(lstLines[3].startsWith(QStringLiteral("Ошибка SQLite: ")));
}
} // namespace

Q_DECLARE_METATYPE(SSubject)

class TestStorageFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failedReadNeverCostsStoredRows_data();
    void failedReadNeverCostsStoredRows();
};

void TestStorageFaults::failedReadNeverCostsStoredRows_data()
{
    QTest::addColumn<SSubject>("subject");
    QTest::addColumn<bool>("bLockedAtShow");
    AddSubjects([](const QByteArray& name, const SSubject& subject) {
        QTest::newRow(name + ", lock gone when the editor opens") << subject << false;
        QTest::newRow(name + ", still locked when the editor opens") << subject << true;
    });
}

// A table locked by another program during LoadData, then the editor opened
// and accepted as it is.
void TestStorageFaults::failedReadNeverCostsStoredRows()
{
    QFETCH(SSubject, subject);
    QFETCH(bool, bLockedAtShow);

    CTestDatabase file;
    QVERIFY(FileFaults::Reopen(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50")));
    {
        std::unique_ptr<IOstrelCommonDatabase> pWriter(subject.create());
        subject.fill(*pWriter, kRows);
        QVERIFY(subject.save(*pWriter));
    }
    const QList<QStringList> before = Stored(file, subject);
    QVERIFY(before.size() >= kRows);

    std::unique_ptr<IOstrelCommonDatabase> pDb(subject.create());
    std::unique_ptr<FileFaults::CForeignLock> pLock(new FileFaults::CForeignLock(file.FilePath()));
    QVERIFY(pLock->Held());
    pDb->LoadData();
    QCOMPARE(subject.count(*pDb), 0);

    // While the failed read stands, nothing may be written from memory.
    QVERIFY(!subject.save(*pDb));
    CheckReadError(OstrelCommonDatabase::LastStorageError(), file, subject,
                   QStringLiteral("база данных занята другой программой"));
    if (!bLockedAtShow)
        pLock->Release();

    CDialogAnswerer answerer;
    if (bLockedAtShow) {
        answerer.Message(QMessageBox::Ok);
    } else {
        answerer.Modal(subject.pszEditor, [](QWidget* pEditor) {
            pEditor->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
        });
    }
    pDb->ShowContent();
    QCOMPARE(answerer.Pending(), 0);
    pLock.reset();

    if (bLockedAtShow) {
        // Told, and no editor.
        QCOMPARE(answerer.Seen().size(), 1);
        const SDialogSeen& box = answerer.Seen()[0];
        QCOMPARE(box.sClass, QStringLiteral("QMessageBox"));
        QCOMPARE(box.sTitle, kEditorTitle);
        QCOMPARE(box.icon, QMessageBox::Critical);
        const QString sFirst = QStringLiteral("Не удалось прочитать базу данных \"%1\", поэтому редактор не открыт: "
                                              "сохранённые данные не изменены.\n").arg(pDb->GetName());
        QVERIFY2(box.sText.startsWith(sFirst), qPrintable(box.sText));
        CheckReadError(box.sText.mid(sFirst.size()), file, subject,
                       QStringLiteral("база данных занята другой программой"));
        QCOMPARE(subject.count(*pDb), 0);
    } else {
        // The editor opened on the re-read records; accepting it rewrote them.
        QCOMPARE(answerer.Seen().size(), 1);
        QCOMPARE(subject.count(*pDb), kRows);
    }
    QCOMPARE(Stored(file, subject), before);

    // A later good read clears the failure.
    pDb->LoadData();
    QCOMPARE(subject.count(*pDb), kRows);
    QVERIFY(subject.save(*pDb));
    QCOMPARE(Stored(file, subject), before);
}

QTEST_MAIN(TestStorageFaults)
#include "tst_storagefaults.moc"
