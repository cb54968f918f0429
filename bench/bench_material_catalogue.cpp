// Reading and writing the material catalogue at 1,000 and at 50,000
// materials, and the resistance of a wall of many layers. Reading looks up
// groups and repeated names through an index, so its time grows with the
// number of rows, not with its square.
#include "Materials/MaterialDatabase.h"

#include <QSqlDatabase>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace OstrelMaterialDatabase;

class BenchMaterialCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void loadAndSave_data();
    void loadAndSave();
    void layerResistance();

private:
    QTemporaryDir m_dir;
};

void BenchMaterialCatalogue::initTestCase()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(m_dir.path() + QStringLiteral("/bench.sqlite"));
    QVERIFY(db.open());
}

void BenchMaterialCatalogue::cleanupTestCase()
{
    QSqlDatabase::database().close();
}

void BenchMaterialCatalogue::loadAndSave_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("perGroup");
    QTest::addColumn<bool>("save");
    QTest::newRow("load 1000 materials") << 10 << 100 << false;
    QTest::newRow("load 50000 materials") << 50 << 1000 << false;
    QTest::newRow("load 50000 materials in one group") << 1 << 50000 << false;
    QTest::newRow("save 50000 materials") << 50 << 1000 << true;
}

void BenchMaterialCatalogue::loadAndSave()
{
    QFETCH(int, groups);
    QFETCH(int, perGroup);
    QFETCH(bool, save);
    CMaterialDatabase db;
    for (int g = 0; g < groups; ++g) {
        CMaterialGroup group(QStringLiteral("Группа %1").arg(g));
        TMaterials vMaterials;
        for (int m = 0; m < perGroup; ++m)
            vMaterials.push_back(CMaterial(QStringLiteral("Материал %1 %2").arg(m).arg(1000 + m % 900),
                                           QString::number(1000 + m % 900), QStringLiteral("0.%1").arg(m % 97 + 1)));
        group.SetMaterialGroups(vMaterials);
        db.InsertMaterialGroup(group);
    }
    QVERIFY(db.SaveDataToDataBase());

    if (save) {
        QBENCHMARK {
            QVERIFY(db.SaveDataToDataBase());
        }
    } else {
        QBENCHMARK {
            db.LoadData();
        }
    }
    QCOMPARE(db.GetMaterialsGroups().size(), size_t(groups));
    QCOMPARE(db.GetMaterialsGroups().back().GetMaterials().size(), size_t(perGroup));
}

void BenchMaterialCatalogue::layerResistance()
{
    QTableWidget table(10000, 3);
    for (int i = 0; i < table.rowCount(); ++i) {
        table.setItem(i, 1, new QTableWidgetItem(QString::number(1 + i % 30)));
        table.setItem(i, 2, new QTableWidgetItem(QStringLiteral("0,%1").arg(i % 90 + 10)));
    }
    CMaterialDatabase db;
    double dSum = 0.0;
    QBENCHMARK {
        dSum += db.CalculateLayerResistance(&table);
    }
    QVERIFY(dSum > 0.0);
}

QTEST_MAIN(BenchMaterialCatalogue)
#include "bench_material_catalogue.moc"
