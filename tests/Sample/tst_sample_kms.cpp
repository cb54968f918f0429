// The local-resistance table of the sample database: loaded through its
// database, the coefficients equal those printed in the handbook tables
// (typed here from the tables, not from data/kms.csv), every mark has a
// sketch that loads as an image, and the table is written as the library
// itself writes it.
//
// Source: J. B. Rishel, T. H. Birdsell, G. L. Jackson, HVAC Pump Handbook,
// 2nd ed., McGraw-Hill, 2006, chapter 3, tables 3.8 to 3.12 ("K Factors for
// ..."); nominal sizes in inches, given here as the nominal bore DN.

#include "Kms/KmsDatabase.h"
#include "TestDatabase.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using namespace OstrelKmsDatabase;

namespace
{
const QString kSample = QStringLiteral(OSTREL_SAMPLE_FILE);
const QStringList kColumns = { QStringLiteral("CategoryName"), QStringLiteral("DevicesHeating"),
                               QStringLiteral("Number_Mark"), QStringLiteral("DUP"), QStringLiteral("KMS"),
                               QStringLiteral("DevicesHeatingImage"), QStringLiteral("Image"),
                               QStringLiteral("Comment") };

// The sample's KMS table, as it is stored there (its own CREATE statement
// and every row), copied into the test's database; the shipped file is only
// read.
bool CopySampleTable(const CTestDatabase& database)
{
    QSqlQuery query(database.Db());
    if (!query.prepare(QStringLiteral("ATTACH DATABASE :path AS sample")))
        return false;
    query.bindValue(QStringLiteral(":path"), kSample);
    if (!query.exec())
        return false;
    bool bOk = query.exec(QStringLiteral("SELECT sql FROM sample.sqlite_master WHERE type = 'table' AND name = 'KMS'"))
        && query.next();
    const QString sCreate = bOk ? query.value(0).toString() : QString();
    bOk = bOk && query.exec(sCreate) && query.exec(QStringLiteral("INSERT INTO main.KMS SELECT * FROM sample.KMS"));
    query.finish();
    return query.exec(QStringLiteral("DETACH DATABASE sample")) && bOk;
}

const CDevicesHeatingSubName* FindMark(const CKmsDatabase& database, const QString& sCategory,
                                       const QString& sDevice, const QString& sMark)
{
    const CDevices* pCategory = database.FindDevices(sCategory);
    const CDevicesHeating* pDevice = pCategory ? pCategory->FindDevicesHeating(sDevice) : nullptr;
    return pDevice ? pDevice->FindDevicesHeatingSubName(CDevicesHeatingSubName(sMark, QByteArray())) : nullptr;
}

// Pixels inside the one-pixel frame that are not white.
int DrawnPixels(const QImage& image)
{
    int nDrawn = 0;
    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++nDrawn;
        }
    }
    return nDrawn;
}

QString Elbows() { return QStringLiteral("Отводы"); }
QString Tees() { return QStringLiteral("Тройники"); }
QString Valves() { return QStringLiteral("Арматура, полностью открытая"); }
} // namespace

class TestSampleKms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void storedAsTheLibraryWritesIt();
    void tree();
    void coefficients_data();
    void coefficients();
    void boresOfAMark_data();
    void boresOfAMark();
    void sketches();

private:
    std::unique_ptr<CTestDatabase> m_pDatabase;
};

void TestSampleKms::initTestCase()
{
    QVERIFY2(QFileInfo(kSample).isFile(), qPrintable(kSample));
}

void TestSampleKms::init()
{
    m_pDatabase.reset(new CTestDatabase());
    QVERIFY(CopySampleTable(*m_pDatabase));
}

void TestSampleKms::cleanup()
{
    m_pDatabase.reset();
}

// Loaded and saved again by the library, the table is the same row for row,
// byte for byte: the sample holds nothing the library would write otherwise.
void TestSampleKms::storedAsTheLibraryWritesIt()
{
    const QList<QVariantList> vBefore = m_pDatabase->Rows(QStringLiteral("KMS"), QStringList(QStringLiteral("SortID")) + kColumns);
    QCOMPARE(vBefore.size(), 3 + 9 + 19 + 215);   // categories, devices, marks, bores

    QSqlQuery query(m_pDatabase->Db());
    QVERIFY(query.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'KMS'")) && query.next());
    QCOMPARE(query.value(0).toString(),
             QStringLiteral("CREATE TABLE KMS (SortID integer PRIMARY KEY, CategoryName varchar, DevicesHeating varchar, "
                            "Number_Mark varchar, DUP varchar, KMS varchar, DevicesHeatingImage BLOB, Image BLOB, "
                            "Comment varchar)"));
    // Each row kind fills its own columns only.
    QVERIFY(query.exec(QStringLiteral(
        "SELECT COUNT(*) FROM KMS WHERE (CategoryName IS NOT NULL) + (DevicesHeating IS NOT NULL) "
        "+ (Number_Mark IS NOT NULL) + (DUP IS NOT NULL) <> 1 "
        "OR (DUP IS NULL AND (KMS IS NOT NULL OR Image IS NOT NULL OR Comment IS NOT NULL)) "
        "OR (Number_Mark IS NULL AND DevicesHeatingImage IS NOT NULL)")) && query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    query.finish();

    CKmsDatabase database;
    database.LoadData();
    QVERIFY(database.SaveDataToDataBase());
    const QList<QVariantList> vAfter = m_pDatabase->Rows(QStringLiteral("KMS"), QStringList(QStringLiteral("SortID")) + kColumns);
    QCOMPARE(vAfter.size(), vBefore.size());
    for (int i = 0; i < vBefore.size(); ++i) {
        for (int j = 0; j < vBefore.at(i).size(); ++j) {
            const QVariant& before = vBefore.at(i).at(j);
            const QVariant& after = vAfter.at(i).at(j);
            const QString sWhere = QStringLiteral("row %1, column %2").arg(i + 1).arg(j);
            QVERIFY2(before.isNull() == after.isNull(), qPrintable(sWhere));
            QVERIFY2(before.toByteArray() == after.toByteArray(), qPrintable(sWhere));
        }
    }
}

void TestSampleKms::tree()
{
    CKmsDatabase database;
    database.LoadData();
    QStringList lstCategories;
    QStringList lstDevices;
    int nMarks = 0;
    int nRows = 0;
    for (const CDevices& category : database.GetDevices()) {
        lstCategories.append(category.GetName());
        for (const CDevicesHeating& device : category.GetDevicesHeatingContainer()) {
            lstDevices.append(device.GetName());
            for (const CDevicesHeatingSubName& mark : device.GetDevicesHeatingSubNameContainer()) {
                ++nMarks;
                nRows += int(mark.GetDupContainer().size());
            }
        }
    }
    QCOMPARE(lstCategories, QStringList({ Elbows(), Tees(), Valves() }));
    QCOMPARE(lstDevices, QStringList({ QStringLiteral("Отвод 90°"), QStringLiteral("Отвод 45°"),
                                       QStringLiteral("Тройник резьбовой"), QStringLiteral("Тройник фланцевый"),
                                       QStringLiteral("Вентиль проходной"), QStringLiteral("Задвижка"),
                                       QStringLiteral("Вентиль угловой"), QStringLiteral("Клапан обратный"),
                                       QStringLiteral("Краны и затворы") }));
    QCOMPARE(nMarks, 19);
    QCOMPARE(nRows, 215);
}

// Values as printed in the handbook's tables.
void TestSampleKms::coefficients_data()
{
    QTest::addColumn<QString>("sCategory");
    QTest::addColumn<QString>("sDevice");
    QTest::addColumn<QString>("sMark");
    QTest::addColumn<QString>("sBore");
    QTest::addColumn<double>("dKms");
    QTest::addColumn<QString>("sInches");

    const QString sElbow90 = QStringLiteral("Отвод 90°");
    const QString sElbow45 = QStringLiteral("Отвод 45°");
    // Table 3.8, K factors for elbows, 90°.
    QTest::newRow("3.8 regular screwed 1/2") << Elbows() << sElbow90 << QStringLiteral("Обычный, резьбовой")
                                             << QStringLiteral("15") << 2.10 << QStringLiteral("1/2″");
    QTest::newRow("3.8 regular screwed 2") << Elbows() << sElbow90 << QStringLiteral("Обычный, резьбовой")
                                           << QStringLiteral("50") << 1.00 << QStringLiteral("2″");
    QTest::newRow("3.8 long-radius screwed 3/4") << Elbows() << sElbow90 << QStringLiteral("Большого радиуса, резьбовой")
                                                 << QStringLiteral("20") << 0.85 << QStringLiteral("3/4″");
    QTest::newRow("3.8 regular flanged 24") << Elbows() << sElbow90 << QStringLiteral("Обычный, фланцевый")
                                            << QStringLiteral("600") << 0.21 << QStringLiteral("24″");
    QTest::newRow("3.8 long-radius flanged 1 1/4") << Elbows() << sElbow90 << QStringLiteral("Большого радиуса, фланцевый")
                                                   << QStringLiteral("32") << 0.37 << QStringLiteral("1 1/4″");
    // Table 3.9, elbows, 45°.
    QTest::newRow("3.9 regular screwed 1") << Elbows() << sElbow45 << QStringLiteral("Обычный, резьбовой")
                                           << QStringLiteral("25") << 0.33 << QStringLiteral("1″");
    QTest::newRow("3.9 long-radius flanged 16") << Elbows() << sElbow45 << QStringLiteral("Большого радиуса, фланцевый")
                                                << QStringLiteral("400") << 0.08 << QStringLiteral("16″");
    // Table 3.10, tees; a screwed tee in line flow is 0.90 at every size (the table's note).
    QTest::newRow("3.10 screwed line 1 1/2") << Tees() << QStringLiteral("Тройник резьбовой") << QStringLiteral("Проход")
                                             << QStringLiteral("40") << 0.90
                                             << QStringLiteral("1 1/2″; примечание к таблице 3.10");
    QTest::newRow("3.10 screwed branch 3/4") << Tees() << QStringLiteral("Тройник резьбовой")
                                             << QStringLiteral("Ответвление") << QStringLiteral("20") << 2.10
                                             << QStringLiteral("3/4″");
    QTest::newRow("3.10 flanged line 2") << Tees() << QStringLiteral("Тройник фланцевый") << QStringLiteral("Проход")
                                         << QStringLiteral("50") << 0.20 << QStringLiteral("2″");
    QTest::newRow("3.10 flanged branch 6") << Tees() << QStringLiteral("Тройник фланцевый")
                                           << QStringLiteral("Ответвление") << QStringLiteral("150") << 0.61
                                           << QStringLiteral("6″");
    // Table 3.11, globe and gate valves, 100 percent open.
    QTest::newRow("3.11 globe screwed 1/2") << Valves() << QStringLiteral("Вентиль проходной") << QStringLiteral("Резьбовой")
                                            << QStringLiteral("15") << 14.0 << QStringLiteral("1/2″");
    QTest::newRow("3.11 globe flanged 1") << Valves() << QStringLiteral("Вентиль проходной") << QStringLiteral("Фланцевый")
                                          << QStringLiteral("25") << 14.0 << QStringLiteral("1″");
    QTest::newRow("3.11 gate screwed 1") << Valves() << QStringLiteral("Задвижка") << QStringLiteral("Резьбовая")
                                         << QStringLiteral("25") << 0.24 << QStringLiteral("1″");
    QTest::newRow("3.11 gate flanged 3") << Valves() << QStringLiteral("Задвижка") << QStringLiteral("Фланцевая")
                                         << QStringLiteral("80") << 0.22 << QStringLiteral("3″");
    // Table 3.12, miscellaneous valves, 100 percent open.
    QTest::newRow("3.12 screwed check 1/2") << Valves() << QStringLiteral("Клапан обратный") << QStringLiteral("Резьбовой")
                                            << QStringLiteral("15") << 5.6 << QStringLiteral("1/2″");
    QTest::newRow("3.12 angle screwed 4") << Valves() << QStringLiteral("Вентиль угловой") << QStringLiteral("Резьбовой")
                                          << QStringLiteral("100") << 1.0 << QStringLiteral("4″");
    QTest::newRow("3.12 angle flanged 1") << Valves() << QStringLiteral("Вентиль угловой") << QStringLiteral("Фланцевый")
                                          << QStringLiteral("25") << 5.0 << QStringLiteral("1″");
    QTest::newRow("3.12 ball 3/4") << Valves() << QStringLiteral("Краны и затворы") << QStringLiteral("Кран шаровой")
                                   << QStringLiteral("20") << 0.11 << QStringLiteral("3/4″");
    QTest::newRow("3.12 butterfly 2 1/2") << Valves() << QStringLiteral("Краны и затворы")
                                          << QStringLiteral("Затвор дисковый поворотный") << QStringLiteral("65") << 3.5
                                          << QStringLiteral("2 1/2″");
}

void TestSampleKms::coefficients()
{
    QFETCH(QString, sCategory);
    QFETCH(QString, sDevice);
    QFETCH(QString, sMark);
    QFETCH(QString, sBore);
    QFETCH(double, dKms);
    QFETCH(QString, sInches);

    CKmsDatabase database;
    database.LoadData();
    const CDevicesHeatingSubName* pMark = FindMark(database, sCategory, sDevice, sMark);
    QVERIFY(pMark);
    const CDup* pDup = pMark->FindDup(CDup(sBore, 0.0, QByteArray(), QString()));
    QVERIFY(pDup);
    QCOMPARE(pDup->GetKMS(), dKms);
    // The comment names the table's size.
    QCOMPARE(pDup->GetComment(), sInches);
    QVERIFY(pDup->GetImage().isEmpty());
}

// Where the table gives no value for a size, the mark has no row for it.
void TestSampleKms::boresOfAMark_data()
{
    QTest::addColumn<QString>("sCategory");
    QTest::addColumn<QString>("sDevice");
    QTest::addColumn<QString>("sMark");
    QTest::addColumn<QStringList>("lstBores");

    QTest::newRow("90° regular screwed, 1/2 to 4") << Elbows() << QStringLiteral("Отвод 90°")
        << QStringLiteral("Обычный, резьбовой")
        << QStringList({ "15", "20", "25", "32", "40", "50", "65", "80", "100" });
    QTest::newRow("90° long-radius screwed, 3/4 to 4") << Elbows() << QStringLiteral("Отвод 90°")
        << QStringLiteral("Большого радиуса, резьбовой")
        << QStringList({ "20", "25", "32", "40", "50", "65", "80", "100" });
    QTest::newRow("gate flanged, 3 to 20") << Valves() << QStringLiteral("Задвижка") << QStringLiteral("Фланцевая")
        << QStringList({ "80", "100", "150", "200", "250", "300", "350", "400", "450", "500" });
    QTest::newRow("butterfly, 2 1/2 to 16") << Valves() << QStringLiteral("Краны и затворы")
        << QStringLiteral("Затвор дисковый поворотный")
        << QStringList({ "65", "80", "100", "150", "200", "250", "300", "350", "400" });
}

void TestSampleKms::boresOfAMark()
{
    QFETCH(QString, sCategory);
    QFETCH(QString, sDevice);
    QFETCH(QString, sMark);
    QFETCH(QStringList, lstBores);

    CKmsDatabase database;
    database.LoadData();
    const CDevicesHeatingSubName* pMark = FindMark(database, sCategory, sDevice, sMark);
    QVERIFY(pMark);
    QStringList lstLoaded;
    for (const CDup& dup : pMark->GetDupContainer())
        lstLoaded.append(dup.GetName());
    QCOMPARE(lstLoaded, lstBores);
}

// Every mark has its own sketch, a BMP image of 200 × 150 pixels that loads
// as the editor loads it; no two marks share a picture.
void TestSampleKms::sketches()
{
    CKmsDatabase database;
    database.LoadData();
    QSet<QByteArray> setHashes;
    int nMarks = 0;
    for (const CDevices& category : database.GetDevices()) {
        for (const CDevicesHeating& device : category.GetDevicesHeatingContainer()) {
            for (const CDevicesHeatingSubName& mark : device.GetDevicesHeatingSubNameContainer()) {
                const QString sWhere = device.GetName() + QStringLiteral(" / ") + mark.GetName();
                ++nMarks;
                QVERIFY2(mark.GetImage().startsWith("BM"), qPrintable(sWhere));
                const QImage image = QImage::fromData(mark.GetImage(), "BMP");
                QVERIFY2(!image.isNull(), qPrintable(sWhere));
                QCOMPARE(image.size(), QSize(200, 150));
                // Something is drawn inside the frame: not a blank page.
                QVERIFY2(DrawnPixels(image) > 1000, qPrintable(sWhere));
                setHashes.insert(QCryptographicHash::hash(mark.GetImage(), QCryptographicHash::Md5));
            }
        }
    }
    QCOMPARE(nMarks, 19);
    QCOMPARE(int(setHashes.size()), nMarks);
}

QTEST_MAIN(TestSampleKms)
#include "tst_sample_kms.moc"
