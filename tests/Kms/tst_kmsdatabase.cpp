#include "Kms/KmsDatabase.h"
#include "TestDatabase.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace OstrelKmsDatabase;

namespace
{
const QString kTable = QStringLiteral("KMS");
const QStringList kColumns = { QStringLiteral("CategoryName"), QStringLiteral("DevicesHeating"),
                               QStringLiteral("Number_Mark"), QStringLiteral("DUP"), QStringLiteral("KMS"),
                               QStringLiteral("DevicesHeatingImage"), QStringLiteral("Image"),
                               QStringLiteral("Comment") };

QByteArray Bmp(int nWidth, int nHeight, QRgb colour)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return buffer.data();
}

CDup Dup(const QString& sName, double dKms, const QString& sComment = QString(),
         const QByteArray& image = QByteArray())
{
    return CDup(sName, dKms, image, sComment);
}

// The tree as lines, one per record, indented by level; sketches as their
// size and a checksum, so that a difference in a single byte shows.
QStringList Dump(const TDevices& vDevices)
{
    auto image = [](const QByteArray& bytes) {
        return bytes.isEmpty() ? QStringLiteral("-")
                               : QStringLiteral("%1b#%2").arg(bytes.size()).arg(QString::fromLatin1(
                                     QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().left(8)));
    };
    QStringList lst;
    for (const CDevices& category : vDevices) {
        lst.append(QStringLiteral("C[%1]").arg(category.GetName()));
        for (const CDevicesHeating& device : category.GetDevicesHeatingContainer()) {
            lst.append(QStringLiteral(" D[%1]").arg(device.GetName()));
            for (const CDevicesHeatingSubName& mark : device.GetDevicesHeatingSubNameContainer()) {
                lst.append(QStringLiteral("  M[%1] %2").arg(mark.GetName(), image(mark.GetImage())));
                for (const CDup& dup : mark.GetDupContainer()) {
                    lst.append(QStringLiteral("   R[%1] %2 [%3] %4")
                                   .arg(dup.GetName())
                                   .arg(dup.GetKMS(), 0, 'g', 17)
                                   .arg(dup.GetComment(), image(dup.GetImage())));
                }
            }
        }
    }
    return lst;
}

// A tree with everything a round trip must keep: sketches, two rows of the
// same bore, blanks around names, childless records at every level.
TDevices SampleTree()
{
    const QByteArray markSketch = Bmp(40, 30, qRgb(200, 10, 10));
    const QByteArray rowSketch = Bmp(3, 5, qRgb(0, 128, 255));
    TDups vRows = { Dup(QStringLiteral("15"), 2.5, QStringLiteral("угловой"), rowSketch),
                    Dup(QStringLiteral("20"), 0.125, QString()),
                    Dup(QStringLiteral("15"), 3.0, QStringLiteral("повтор Ду")),
                    Dup(QStringLiteral(" 25 "), 1e-7, QStringLiteral(" с пробелами "), rowSketch) };
    CDevicesHeating radiator(QStringLiteral("Радиатор МС-140"),
                             { CDevicesHeatingSubName(QStringLiteral("М-1"), vRows, markSketch),
                               CDevicesHeatingSubName(QStringLiteral("М-2"), QByteArray()) });
    CDevicesHeating convector(QStringLiteral(" Конвектор "));
    convector.InsertDevicesHeatingSubName(
        CDevicesHeatingSubName(QStringLiteral("К-3"), { Dup(QStringLiteral("10"), 12.0) }, QByteArray()));
    return { CDevices(QStringLiteral("Отопительные приборы"), { radiator, convector }),
             CDevices(QStringLiteral("Пустая категория")),
             CDevices(QStringLiteral("Арматура"), { CDevicesHeating(QStringLiteral("Кран без марок")) }) };
}

CKmsDatabase* Filled(CKmsDatabase* pDb, const TDevices& vDevices)
{
    for (const CDevices& category : vDevices)
        pDb->InsertDevices(category);
    return pDb;
}
} // namespace

class TestKmsDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void identity();
    void recordsCompareByName();
    void findInsertDeleteByName();
    void saveWritesFourKindsOfRows();
    void roundTripKeepsTreeAndSketches();
    void roundTripKeepsRecordsWithoutNames();
    void emptyAndMissingTable();
    void loadTwiceDoesNotDouble();
    void loadsRowsWrittenElsewhere_data();
    void loadsRowsWrittenElsewhere();
};

void TestKmsDatabase::identity()
{
    CKmsDatabase db;
    QCOMPARE(db.GetType(), 16);
    QCOMPARE(db.GetName(), QStringLiteral("КМС"));
    QVERIFY(db.GetDevices().empty());

    const CDup dup;
    QCOMPARE(dup.GetName(), QString());
    QCOMPARE(dup.GetKMS(), 0.0);
    QVERIFY(dup.GetImage().isEmpty());
    QCOMPARE(dup.GetComment(), QString());
    const CDevicesHeatingSubName mark;
    QVERIFY(mark.GetName().isEmpty() && mark.GetImage().isEmpty() && mark.GetDupContainer().empty());
}

void TestKmsDatabase::recordsCompareByName()
{
    // Only the names count, by UTF-16 code units ('A' 65 before 'a' 97).
    const CDup a(QStringLiteral("A"), 1.0, QByteArray("x"), QStringLiteral("c"));
    const CDup a2(QStringLiteral("A"), 2.0, QByteArray(), QString());
    const CDup lower(QStringLiteral("a"), 1.0, QByteArray(), QString());
    QVERIFY(a == a2 && !(a != a2));
    QVERIFY(a != lower && a < lower && lower > a && !(a > lower));

    const CDevicesHeatingSubName m1(QStringLiteral("A"), QByteArray("1"));
    const CDevicesHeatingSubName m2(QStringLiteral("A"), { a }, QByteArray());
    QVERIFY(m1 == m2 && !(m1 != m2) && !(m1 < m2));
    QVERIFY(CDevicesHeatingSubName(QStringLiteral("Б"), QByteArray()) > m1);

    QVERIFY(CDevicesHeating(QStringLiteral("X")) == CDevicesHeating(QStringLiteral("X"), { m1 }));
    QVERIFY(CDevicesHeating(QStringLiteral("X")) < CDevicesHeating(QStringLiteral("x")));
    QVERIFY(CDevices(QStringLiteral("Я")) > CDevices(QStringLiteral("А")));
    QVERIFY(CDevices(QStringLiteral("Я")) != CDevices(QStringLiteral("я")));
}

void TestKmsDatabase::findInsertDeleteByName()
{
    // Every level looks up exactly and acts on the first of repeated names.
    CDevicesHeatingSubName mark(QStringLiteral("М"), QByteArray());
    mark.InsertDup(Dup(QStringLiteral("15"), 1.0));
    mark.InsertDup(Dup(QStringLiteral("20"), 2.0));
    mark.InsertDup(Dup(QStringLiteral("15"), 3.0));
    QCOMPARE(mark.FindDup(Dup(QStringLiteral("15"), 0.0))->GetKMS(), 1.0);
    QVERIFY(!mark.FindDup(Dup(QStringLiteral("15 "), 0.0)));
    mark.FindDup(Dup(QStringLiteral("20"), 0.0))->SetComment(QStringLiteral("изменён"));
    const CDevicesHeatingSubName& constMark = mark;
    QCOMPARE(constMark.FindDup(Dup(QStringLiteral("20"), 0.0))->GetComment(), QStringLiteral("изменён"));
    mark.DeleteDup(Dup(QStringLiteral("15"), 99.0));
    mark.DeleteDup(Dup(QStringLiteral("нет"), 0.0));
    QCOMPARE(mark.GetDupContainer().size(), size_t(2));
    QCOMPARE(mark.FindDup(Dup(QStringLiteral("15"), 0.0))->GetKMS(), 3.0);
    mark.EraseDups();
    QVERIFY(mark.GetDupContainer().empty());

    CDevicesHeating device(QStringLiteral("Прибор"));
    device.InsertDevicesHeatingSubName(CDevicesHeatingSubName(QStringLiteral("A"), QByteArray("first")));
    device.InsertDevicesHeatingSubName(CDevicesHeatingSubName(QStringLiteral("A"), QByteArray("second")));
    QCOMPARE(device.FindDevicesHeatingSubName(CDevicesHeatingSubName(QStringLiteral("A"), QByteArray()))->GetImage(),
             QByteArray("first"));
    QVERIFY(!device.FindDevicesHeatingSubName(CDevicesHeatingSubName(QStringLiteral("a"), QByteArray())));
    device.DeleteDevicesHeatingSubName(CDevicesHeatingSubName(QStringLiteral("A"), QByteArray()));
    QCOMPARE(device.GetDevicesHeatingSubNameContainer().size(), size_t(1));
    QCOMPARE(device.GetDevicesHeatingSubNameContainer()[0].GetImage(), QByteArray("second"));

    CDevices category(QStringLiteral("Кат"));
    category.InsertDevicesHeating(CDevicesHeating(QStringLiteral("П1")));
    category.InsertDevicesHeating(device);
    QCOMPARE(category.FindDevicesHeating(QStringLiteral("Прибор"))->GetDevicesHeatingSubNameContainer().size(),
             size_t(1));
    category.DeleteDevicesHeating(CDevicesHeating(QStringLiteral("П1")));
    QCOMPARE(category.GetDevicesHeatingContainer().size(), size_t(1));
    QVERIFY(!category.FindDevicesHeating(QStringLiteral("П1")));

    CKmsDatabase db;
    QVERIFY(!db.FindDevices(QStringLiteral("Кат")));
    db.InsertDevices(category);
    db.InsertDevices(CDevices(QStringLiteral("Кат")));
    QCOMPARE(db.FindDevices(QStringLiteral("Кат"))->GetDevicesHeatingContainer().size(), size_t(1));
    db.DeleteDevices(CDevices(QStringLiteral("Кат")));
    const CKmsDatabase& constDb = db;
    QVERIFY(constDb.FindDevices(QStringLiteral("Кат"))->GetDevicesHeatingContainer().empty());
}

void TestKmsDatabase::saveWritesFourKindsOfRows()
{
    CTestDatabase file;
    CKmsDatabase db;
    const QByteArray sketch = Bmp(2, 2, qRgb(1, 2, 3));
    CDevicesHeatingSubName mark(QStringLiteral("М-1"), { Dup(QStringLiteral("15"), 0.5, QStringLiteral("к"), sketch),
                                                         Dup(QStringLiteral("20"), 1e-9, QStringLiteral("без эскиза")) }, sketch);
    Filled(&db, { CDevices(QStringLiteral("Кат"), { CDevicesHeating(QStringLiteral("Прибор"), { mark }) }),
                  CDevices(QStringLiteral("Вторая")) });
    QVERIFY(db.SaveDataToDataBase());

    QSqlQuery query;
    QVERIFY(query.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'KMS'")) && query.next());
    QCOMPARE(query.value(0).toString(),
             QStringLiteral("CREATE TABLE KMS (SortID integer PRIMARY KEY, CategoryName varchar, DevicesHeating varchar, "
                            "Number_Mark varchar, DUP varchar, KMS varchar, DevicesHeatingImage BLOB, Image BLOB, "
                            "Comment varchar)"));

    // Depth first; each row fills only its own text columns and leaves the
    // others NULL. The coefficient is kept in its text form.
    const QStringList lstTexts = { QStringLiteral("CategoryName"), QStringLiteral("DevicesHeating"),
                                   QStringLiteral("Number_Mark"), QStringLiteral("DUP"), QStringLiteral("KMS"),
                                   QStringLiteral("Comment"), QStringLiteral("typeof(KMS)") };
    QList<QStringList> lstRows;
    for (const QVariantList& row : file.Rows(kTable, lstTexts)) {
        QStringList lstRow;
        for (const QVariant& value : row)
            lstRow.append(value.isNull() ? QStringLiteral("NULL") : value.toString());
        lstRows.append(lstRow);
    }
    const QString N = QStringLiteral("NULL");
    QCOMPARE(lstRows, QList<QStringList>({
        { QStringLiteral("Кат"), N, N, N, N, N, QStringLiteral("null") },
        { N, QStringLiteral("Прибор"), N, N, N, N, QStringLiteral("null") },
        { N, N, QStringLiteral("М-1"), N, N, N, QStringLiteral("null") },
        { N, N, N, QStringLiteral("15"), QStringLiteral("0.5"), QStringLiteral("к"), QStringLiteral("text") },
        { N, N, N, QStringLiteral("20"), QStringLiteral("1.0e-09"), QStringLiteral("без эскиза"),
          QStringLiteral("text") },
        { QStringLiteral("Вторая"), N, N, N, N, N, QStringLiteral("null") } }));
    QCOMPARE(file.Rows(kTable, { QStringLiteral("SortID") }),
             QList<QVariantList>({ { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, { 6 } }));

    // The sketches are in their own columns only.
    const QList<QVariantList> images =
        file.Rows(kTable, { QStringLiteral("DevicesHeatingImage"), QStringLiteral("Image") });
    for (int nRow : { 0, 1, 5 })
        QVERIFY(images[nRow][0].isNull() && images[nRow][1].isNull());
    QCOMPARE(images[2][0].toByteArray(), sketch);
    QVERIFY(images[2][1].isNull());
    QVERIFY(images[3][0].isNull());
    QCOMPARE(images[3][1].toByteArray(), sketch);
    QVERIFY(images[4][0].isNull());
    QVERIFY(images[4][1].toByteArray().isEmpty());
}

void TestKmsDatabase::roundTripKeepsTreeAndSketches()
{
    CTestDatabase file;
    CKmsDatabase db;
    Filled(&db, SampleTree());
    QVERIFY(db.SaveDataToDataBase());

    CKmsDatabase loaded;
    loaded.LoadData();
    QCOMPARE(Dump(loaded.GetDevices()), Dump(SampleTree()));
    // Sketches come back byte for byte.
    const CDevicesHeatingSubName* pMark =
        loaded.FindDevices(QStringLiteral("Отопительные приборы"))
            ->FindDevicesHeating(QStringLiteral("Радиатор МС-140"))
            ->FindDevicesHeatingSubName(CDevicesHeatingSubName(QStringLiteral("М-1"), QByteArray()));
    QVERIFY(pMark);
    QCOMPARE(pMark->GetImage(), Bmp(40, 30, qRgb(200, 10, 10)));
    QCOMPARE(pMark->GetDupContainer()[0].GetImage(), Bmp(3, 5, qRgb(0, 128, 255)));
    QCOMPARE(QImage::fromData(pMark->GetImage(), "BMP").pixel(5, 5), qRgb(200, 10, 10));
}

// Records without a name, beside named ones and in one place twice over
// (a device and a mark): each comes back on its own level, save after save.
void TestKmsDatabase::roundTripKeepsRecordsWithoutNames()
{
    const QByteArray sketch = Bmp(4, 3, qRgb(10, 200, 10));
    CDevicesHeating named(QStringLiteral("П"),
                          { CDevicesHeatingSubName(QStringLiteral("М"), { Dup(QStringLiteral("20"), 2.0) }, QByteArray()),
                            CDevicesHeatingSubName(QString(), { Dup(QStringLiteral("25"), 2.5) }, sketch) });
    CDevicesHeating unnamed(QString(), { CDevicesHeatingSubName(QString(), { Dup(QStringLiteral("32"), 3.0) },
                                                                QByteArray()) });
    const TDevices vTree = {
        CDevices(QString(), { CDevicesHeating(QString(), { CDevicesHeatingSubName(QString(), QByteArray()) }) }),
        CDevices(QStringLiteral("К"), { named, unnamed }),
        CDevices(QStringLiteral("Л"), { CDevicesHeating(QString()) }),
    };
    const QStringList lstExpected = { "C[]", " D[]", "  M[] -",
                                      "C[К]", " D[П]", "  M[М] -", "   R[20] 2 [] -",
                                      QStringLiteral("  M[] %1b#").arg(sketch.size()), "   R[25] 2.5 [] -",
                                      " D[]", "  M[] -", "   R[32] 3 [] -",
                                      "C[Л]", " D[]" };
    CTestDatabase file;
    CKmsDatabase db;
    Filled(&db, vTree);
    for (int nRound = 0; nRound < 2; ++nRound) {
        QVERIFY(db.SaveDataToDataBase());
        db.LoadData();
        QStringList lstDump = Dump(db.GetDevices());
        // The sketch by its size; its bytes are checked below.
        for (QString& sLine : lstDump)
            sLine.remove(QRegularExpression(QStringLiteral("(?<=b#)[0-9a-f]{8}")));
        QCOMPARE(lstDump, lstExpected);
    }
    const CDevicesHeating* pNamed = db.FindDevices(QStringLiteral("К"))->FindDevicesHeating(QStringLiteral("П"));
    QCOMPARE(pNamed->GetDevicesHeatingSubNameContainer().at(1).GetImage(), sketch);
}

void TestKmsDatabase::emptyAndMissingTable()
{
    CTestDatabase file;
    CKmsDatabase db;
    db.InsertDevices(CDevices(QStringLiteral("x")));
    db.LoadData();   // no table yet
    QVERIFY(db.GetDevices().empty());

    QVERIFY(db.SaveDataToDataBase());
    QVERIFY(file.TableExists(kTable));
    QCOMPARE(file.Rows(kTable, kColumns).size(), 0);
    QCOMPARE(file.Db().record(kTable).count(), 9);
    db.InsertDevices(CDevices(QStringLiteral("y")));
    db.LoadData();
    QVERIFY(db.GetDevices().empty());
}

void TestKmsDatabase::loadTwiceDoesNotDouble()
{
    CTestDatabase file;
    CKmsDatabase db;
    Filled(&db, SampleTree());
    QVERIFY(db.SaveDataToDataBase());
    db.LoadData();
    db.LoadData();
    QCOMPARE(Dump(db.GetDevices()), Dump(SampleTree()));
}

// Tables as another program may have written them: the columns in another
// order, empty texts where this library writes NULL, numbers as numbers.
// Each row: category, device, mark, bore, coefficient, comment.
void TestKmsDatabase::loadsRowsWrittenElsewhere_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("tree");

    QTest::newRow("empty cells instead of NULL")
        << QStringList({ "'К1', '', '', '', '', ''", "'', 'П1', '', '', '', ''", "'', '', 'М1', '', '', ''",
                         "'', '', '', '15', '0.5', 'а'", "'', '', '', '20', 1.25, ''",
                         "'', 'П2', '', '', '', ''", "'', '', 'М1', '', '', ''", "'', '', '', '10', '2', ''" })
        << QStringList({ "C[К1]", " D[П1]", "  M[М1] -", "   R[15] 0.5 [а] -", "   R[20] 1.25 [] -",
                         " D[П2]", "  M[М1] -", "   R[10] 2 [] -" });
    QTest::newRow("coefficient that is no number")
        << QStringList({ "'К', NULL, NULL, NULL, NULL, NULL", "NULL, 'П', NULL, NULL, NULL, NULL",
                         "NULL, NULL, 'М', NULL, NULL, NULL", "NULL, NULL, NULL, '15', 'много', NULL",
                         "NULL, NULL, NULL, '20', '0,5', NULL", "NULL, NULL, NULL, '25', NULL, NULL",
                         "NULL, NULL, NULL, '32', ' 1e3 ', NULL", "NULL, NULL, NULL, '40', 'nan', NULL",
                         "NULL, NULL, NULL, '50', '1e999', NULL", "NULL, NULL, NULL, '65', '-inf', NULL" })
        << QStringList({ "C[К]", " D[П]", "  M[М] -", "   R[15] 0 [] -", "   R[20] 0 [] -", "   R[25] 0 [] -",
                         "   R[32] 1000 [] -", "   R[40] 0 [] -", "   R[50] 0 [] -", "   R[65] 0 [] -" });
    QTest::newRow("two rows of the same bore")
        << QStringList({ "'К', NULL, NULL, NULL, NULL, NULL", "NULL, 'П', NULL, NULL, NULL, NULL",
                         "NULL, NULL, 'М', NULL, NULL, NULL", "NULL, NULL, NULL, '15', '1', 'x'",
                         "NULL, NULL, NULL, '15', '2', 'y'" })
        << QStringList({ "C[К]", " D[П]", "  M[М] -", "   R[15] 1 [x] -", "   R[15] 2 [y] -" });
    // A repeated category adds nothing: its rows go on under the current
    // device and mark.
    QTest::newRow("repeated category name")
        << QStringList({ "'К', NULL, NULL, NULL, NULL, NULL", "NULL, 'П', NULL, NULL, NULL, NULL",
                         "NULL, NULL, 'М', NULL, NULL, NULL", "NULL, NULL, NULL, '15', '1', NULL",
                         "'Другая', NULL, NULL, NULL, NULL, NULL", "'К', NULL, NULL, NULL, NULL, NULL",
                         "NULL, NULL, NULL, '20', '2', NULL", "NULL, 'П3', NULL, NULL, NULL, NULL" })
        << QStringList({ "C[К]", " D[П]", "  M[М] -", "   R[15] 1 [] -", "   R[] 0 [] -", "   R[20] 2 [] -",
                         " D[П3]", "C[Другая]" });
    // A row of an empty mark name and nothing else is a mark without a
    // name, as a save writes one.
    QTest::newRow("mark without a name")
        << QStringList({ "'К', NULL, NULL, NULL, NULL, NULL", "NULL, 'П', NULL, NULL, NULL, NULL",
                         "NULL, NULL, 'М', NULL, NULL, NULL", "NULL, NULL, '', NULL, NULL, NULL",
                         "NULL, NULL, NULL, '15', '1', NULL" })
        << QStringList({ "C[К]", " D[П]", "  M[М] -", "  M[] -", "   R[15] 1 [] -" });
    // Bore rows after a category without devices: the first makes the
    // device, the second its mark; neither level gets a second record
    // of the empty name.
    QTest::newRow("bore rows under a category without devices")
        << QStringList({ "'К', NULL, NULL, NULL, NULL, NULL", "NULL, 'П', NULL, NULL, NULL, NULL",
                         "NULL, NULL, 'М', NULL, NULL, NULL", "NULL, NULL, NULL, '15', '1', NULL",
                         "'Другая', NULL, NULL, NULL, NULL, NULL", "NULL, NULL, NULL, '20', '2', NULL",
                         "NULL, NULL, NULL, '25', '3', NULL", "NULL, NULL, NULL, '32', '4', NULL" })
        << QStringList({ "C[К]", " D[П]", "  M[М] -", "   R[15] 1 [] -", "C[Другая]", " D[]", "  M[] -",
                         "   R[32] 4 [] -" });
    QTest::newRow("names keep their blanks")
        << QStringList({ "' К ', NULL, NULL, NULL, NULL, NULL", "NULL, ' П', NULL, NULL, NULL, NULL",
                         "NULL, NULL, 'М ', NULL, NULL, NULL", "NULL, NULL, NULL, ' 15 ', '1', ' к '" })
        << QStringList({ "C[ К ]", " D[ П]", "  M[М ] -", "   R[ 15 ] 1 [ к ] -" });
}

void TestKmsDatabase::loadsRowsWrittenElsewhere()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, tree);
    CTestDatabase file;
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE KMS (Comment varchar, KMS varchar, DUP varchar, "
                                     "Number_Mark varchar, DevicesHeating varchar, CategoryName varchar, "
                                     "Image BLOB, DevicesHeatingImage BLOB, SortID integer PRIMARY KEY)")));
    for (const QString& sRow : rows) {
        QVERIFY(file.Exec(QStringLiteral("INSERT INTO KMS (CategoryName, DevicesHeating, Number_Mark, DUP, KMS, "
                                         "Comment) VALUES (%1)").arg(sRow)));
    }
    CKmsDatabase db;
    db.LoadData();
    QCOMPARE(Dump(db.GetDevices()), tree);
}

QTEST_MAIN(TestKmsDatabase)
#include "tst_kmsdatabase.moc"
