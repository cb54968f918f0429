// Time of reading and of rewriting the local-resistance table for a small
// catalogue and for a large one (50 categories of 20 devices of 10 marks of
// 10 rows: 111,050 rows); the marks of each category's first device carry a
// sketch of 200 x 150 pixels (90 kB as BMP).
// Each row is placed by looking up its category, device and mark by name
// among their neighbours, so the read grows with the rows times the width
// of a level, not with the rows squared.
#include "Kms/KmsDatabase.h"

#include <QBuffer>
#include <QImage>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

using namespace OstrelKmsDatabase;

namespace
{
QByteArray Sketch()
{
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return buffer.data();
}

void Fill(CKmsDatabase* pDb, int nWidth)
{
    const QByteArray sketch = Sketch();
    for (int c = 0; c < nWidth * 5; ++c) {
        CDevices category(QStringLiteral("Категория %1").arg(c));
        for (int d = 0; d < nWidth * 2; ++d) {
            CDevicesHeating device(QStringLiteral("Прибор %1").arg(d));
            for (int m = 0; m < nWidth; ++m) {
                CDevicesHeatingSubName mark(QStringLiteral("М-%1").arg(m), d == 0 ? sketch : QByteArray());
                for (int r = 0; r < nWidth; ++r)
                    mark.InsertDup(CDup(QString::number(10 + 5 * r), 0.5 + r, QByteArray(), QString()));
                device.InsertDevicesHeatingSubName(mark);
            }
            category.InsertDevicesHeating(device);
        }
        pDb->InsertDevices(category);
    }
}
} // namespace

class BenchKmsStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void load_data();
    void load();
    void save_data();
    void save();

private:
    QTemporaryDir m_dir;
};

void BenchKmsStorage::init()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(m_dir.filePath(QStringLiteral("bench.sqlite")));
    QVERIFY(db.open());
}

void BenchKmsStorage::cleanup()
{
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    QFile::remove(m_dir.filePath(QStringLiteral("bench.sqlite")));
}

void BenchKmsStorage::load_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("3: 15 x 6 x 3 x 3, 1,185 rows") << 3;
    QTest::newRow("10: 50 x 20 x 10 x 10, 111,050 rows") << 10;
}

void BenchKmsStorage::load()
{
    QFETCH(int, width);
    {
        CKmsDatabase writer;
        Fill(&writer, width);
        QVERIFY(writer.SaveDataToDataBase());
    }
    CKmsDatabase db;
    QBENCHMARK {
        db.LoadData();
    }
    QCOMPARE(db.GetDevices().size(), size_t(width * 5));
}

void BenchKmsStorage::save_data()
{
    load_data();
}

void BenchKmsStorage::save()
{
    QFETCH(int, width);
    CKmsDatabase db;
    Fill(&db, width);
    QBENCHMARK {
        QVERIFY(db.SaveDataToDataBase());
    }
}

QTEST_MAIN(BenchKmsStorage)
#include "bench_kms_storage.moc"
