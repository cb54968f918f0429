// The material catalogue: its records, reading the table "MATERIALS" as
// other programs write it, the rows a save writes, and the density at the
// end of the names.

#include "Materials/LayerDialog.h"
#include "Materials/MaterialDatabase.h"
#include "MaterialLines.h"
#include "TestDatabase.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlRecord>
#include <QTest>

using namespace OstrelMaterialDatabase;

namespace
{
const QString kTable = QStringLiteral("MATERIALS");

// Every value of a written row, NULL shown as such.
const QStringList kCells = { QStringLiteral("SortID"), QStringLiteral("ifnull(MaterialGroup, 'NULL')"),
                             QStringLiteral("ifnull(MaterialName, 'NULL')"), QStringLiteral("ifnull(K1, 'NULL')"),
                             QStringLiteral("ifnull(K2, 'NULL')") };

void CreateTable(const CTestDatabase& file)
{
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE MATERIALS (SortID integer PRIMARY KEY, MaterialGroup varchar, "
                                     "MaterialName varchar, K1 varchar, K2 varchar)")));
}

// One row as another program writes it; a null text is NULL.
void InsertRow(const QString& sGroup, const QString& sName, const QString& sK1, const QString& sK2)
{
    QSqlQuery query;
    QVERIFY(query.prepare(QStringLiteral("INSERT INTO MATERIALS (MaterialGroup, MaterialName, K1, K2) "
                                         "VALUES(?, ?, ?, ?)")));
    for (const QString& sValue : { sGroup, sName, sK1, sK2 })
        query.addBindValue(sValue.isNull() ? QVariant() : QVariant(sValue));
    QVERIFY(query.exec());
}

CMaterialGroup Group(const QString& sName, const TMaterials& vMaterials)
{
    CMaterialGroup group(sName);
    group.SetMaterialGroups(vMaterials);
    return group;
}
} // namespace

class TestMaterialDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void identity();
    void recordsCompareByName();
    void recordsCopyAndMove();
    void findInsertDeleteActOnFirstOfName();
    void loadsWhatOtherProgramsWrite();
    void duplicateMaterialIsReported();
    void missingTableAndLoadTwice();
    void saveWritesExactRows();
    void emptyGroupNameSurvivesSaves();
    void densityAtEndOfName_data();
    void densityAtEndOfName();
    void nameForNewDensity_data();
    void nameForNewDensity();
};

void TestMaterialDatabase::identity()
{
    CMaterialDatabase db;
    QCOMPARE(db.GetType(), 12);
    QCOMPARE(db.GetName(), QStringLiteral("Материалы"));
    QVERIFY(db.GetMaterialsGroups().empty());

    // The layer dialog is made hidden, in the middle of the screen.
    CLayerDialog* pDialog = db.LayerDialog();
    QVERIFY(pDialog);
    QVERIFY(!pDialog->isVisible());
    QVERIFY(!pDialog->parentWidget());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(pDialog->geometry(), QRect((available.width() - 620) / 2, (available.height() - 221) / 2, 620, 221));
}

void TestMaterialDatabase::recordsCompareByName()
{
    const CMaterial a(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("2"));
    const CMaterial a2(QStringLiteral("A"));
    const CMaterial b(QStringLiteral("B"));
    const CMaterial lower(QStringLiteral("a"));
    QVERIFY(a == a2 && !(a != a2));
    QVERIFY(a != b && a < b && b > a && !(a > b));
    QVERIFY(a < lower);   // by code units, 'A' before 'a'
    const CMaterial none;
    QCOMPARE(QStringList({ none.GetName(), none.GetD(), none.GetL() }), QStringList({ QString(), QString(), QString() }));

    const CMaterialGroup g1(QStringLiteral("Бетоны"));
    CMaterialGroup g2 = Group(QStringLiteral("Бетоны"), { a });
    const CMaterialGroup g3(QStringLiteral("Кирпич"));
    QVERIFY(g1 == g2 && !(g1 != g2));
    QVERIFY(g1 != g3 && g1 < g3 && g3 > g1);
    QVERIFY(CMaterialGroup().GetName().isEmpty() && CMaterialGroup().GetMaterials().empty());
}

void TestMaterialDatabase::recordsCopyAndMove()
{
    CMaterialGroup group = Group(QStringLiteral("Кирпич"), { CMaterial(QStringLiteral("Красный 1800"),
                                                                       QStringLiteral("1800"), QStringLiteral("0.81")) });
    CMaterialGroup copy(group);
    copy.SetName(QStringLiteral("Копия"));
    copy.FindMaterial(QStringLiteral("Красный 1800"))->SetL(QStringLiteral("0.7"));
    QCOMPARE(group.GetName(), QStringLiteral("Кирпич"));
    QCOMPARE(group.GetMaterials()[0].GetL(), QStringLiteral("0.81"));

    CMaterialGroup moved(std::move(copy));
    QCOMPARE(Lines({ moved }), QStringList({ QStringLiteral("Копия"), QStringLiteral("Копия/Красный 1800/1800/0.7") }));
    CMaterialGroup assigned;
    assigned = group;
    assigned = std::move(moved);
    QCOMPARE(assigned.GetName(), QStringLiteral("Копия"));
    QCOMPARE(assigned.GetMaterials().size(), size_t(1));
    static_assert(std::is_nothrow_move_constructible<CMaterial>::value, "materials move");
    static_assert(std::is_nothrow_move_constructible<CMaterialGroup>::value, "groups move");
}

void TestMaterialDatabase::findInsertDeleteActOnFirstOfName()
{
    CMaterialGroup group(QStringLiteral("Г"));
    QVERIFY(!group.FindMaterial(QStringLiteral("x")));
    group.InsertMaterial(CMaterial(QStringLiteral("Дубль"), QStringLiteral("первый")));
    group.InsertMaterial(CMaterial(QStringLiteral("Другой")));
    group.InsertMaterial(CMaterial(QStringLiteral("Дубль"), QStringLiteral("второй")));
    QVERIFY(!group.FindMaterial(QStringLiteral("дубль")));
    QVERIFY(!group.FindMaterial(QStringLiteral("Дубль ")));
    const CMaterialGroup& constGroup = group;
    QCOMPARE(constGroup.FindMaterial(QStringLiteral("Дубль"))->GetD(), QStringLiteral("первый"));
    group.DeleteMaterial(CMaterial(QStringLiteral("Дубль")));
    QCOMPARE(group.FindMaterial(QStringLiteral("Дубль"))->GetD(), QStringLiteral("второй"));
    group.DeleteMaterial(CMaterial(QStringLiteral("нет такого")));
    QCOMPARE(group.GetMaterials().size(), size_t(2));
    group.SetMaterialGroups({ CMaterial(QStringLiteral("Один")) });
    QCOMPARE(Lines({ group }), QStringList({ QStringLiteral("Г"), QStringLiteral("Г/Один//") }));

    CMaterialDatabase db;
    QVERIFY(!db.FindMaterialGroup(QStringLiteral("Г")));
    db.InsertMaterialGroup(Group(QStringLiteral("Г"), { CMaterial(QStringLiteral("первая")) }));
    db.InsertMaterialGroup(CMaterialGroup(QStringLiteral("Д")));
    db.InsertMaterialGroup(Group(QStringLiteral("Г"), { CMaterial(QStringLiteral("вторая")) }));
    db.FindMaterialGroup(QStringLiteral("Г"))->InsertMaterial(CMaterial(QStringLiteral("ещё")));
    const CMaterialDatabase& constDb = db;
    QCOMPARE(constDb.FindMaterialGroup(QStringLiteral("Г"))->GetMaterials().size(), size_t(2));
    db.DeleteMaterialGroup(CMaterialGroup(QStringLiteral("Г")));
    QCOMPARE(Lines(db.GetMaterialsGroups()),
             QStringList({ QStringLiteral("Д"), QStringLiteral("Г"), QStringLiteral("Г/вторая//") }));
    db.DeleteMaterialGroup(CMaterialGroup(QStringLiteral("нет")));
    QCOMPARE(db.GetMaterialsGroups().size(), size_t(2));
}

// A table as other programs leave it: blanks around every text, a group
// named twice, a repeated material, materials above the first group, empty
// densities, NULLs and empty texts, a row of blanks.
void TestMaterialDatabase::loadsWhatOtherProgramsWrite()
{
    CTestDatabase file;
    CreateTable(file);
    const QString null;
    InsertRow(null, QStringLiteral("Сирота"), QStringLiteral("100"), QStringLiteral("0.1"));
    InsertRow(QStringLiteral(" Кирпичи "), null, null, null);
    InsertRow(QStringLiteral("мимо"), QStringLiteral("  Кирпич  глиняный "), QStringLiteral(" 1800 "), QStringLiteral(" 0.81 "));
    InsertRow(null, QStringLiteral("Силикатный"), QStringLiteral(""), QStringLiteral("0,87"));
    InsertRow(null, QStringLiteral("Кирпич  глиняный"), QStringLiteral("1800"), QStringLiteral("0.7"));
    InsertRow(QStringLiteral("Утеплители"), QStringLiteral(""), QStringLiteral(""), QStringLiteral(""));
    InsertRow(null, QStringLiteral("Минвата"), QStringLiteral("50"), QStringLiteral("0.045"));
    InsertRow(QStringLiteral("Кирпичи"), null, null, null);
    InsertRow(null, QStringLiteral("Кирпич  глиняный"), QStringLiteral("1600"), QStringLiteral("0.6"));
    InsertRow(null, QStringLiteral("   "), QStringLiteral(" "), null);
    InsertRow(QStringLiteral("мимо"), QStringLiteral("Плитка"), null, QStringLiteral(" "));

    CMaterialDatabase db;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^ERROR loading MaterialDatabase")));
    db.LoadData();
    QCOMPARE(Lines(db.GetMaterialsGroups()),
             QStringList({ QStringLiteral("Кирпичи"),
                           QStringLiteral("Кирпичи/Кирпич  глиняный 1800/1800/0.81"),
                           QStringLiteral("Кирпичи/Силикатный//0,87"),
                           QStringLiteral("Кирпичи/Кирпич  глиняный 1600/1600/0.6"),
                           QStringLiteral("Кирпичи///"),
                           QStringLiteral("Кирпичи/Плитка//"),
                           QStringLiteral("Утеплители"),
                           QStringLiteral("Утеплители/Минвата 50/50/0.045") }));
}

void TestMaterialDatabase::duplicateMaterialIsReported()
{
    CTestDatabase file;
    CreateTable(file);
    InsertRow(QStringLiteral("Г"), QString(), QString(), QString());
    InsertRow(QString(), QStringLiteral("М"), QStringLiteral("1"), QStringLiteral("0.5"));
    InsertRow(QString(), QStringLiteral(" М "), QStringLiteral(" 1"), QStringLiteral("0.9"));
    CMaterialDatabase db;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(
        QStringLiteral("^ERROR loading MaterialDatabase Materials\\\\MaterialDatabaseTypes \\d+$")));
    db.LoadData();
    QCOMPARE(Lines(db.GetMaterialsGroups()), QStringList({ QStringLiteral("Г"), QStringLiteral("Г/М 1/1/0.5") }));
}

void TestMaterialDatabase::missingTableAndLoadTwice()
{
    CTestDatabase file;
    CMaterialDatabase db;
    db.InsertMaterialGroup(CMaterialGroup(QStringLiteral("x")));
    db.LoadData();
    QVERIFY(db.GetMaterialsGroups().empty());

    db.InsertMaterialGroup(Group(QStringLiteral("Г"), { CMaterial(QStringLiteral("М"), QStringLiteral("1")) }));
    QVERIFY(db.SaveDataToDataBase());
    db.LoadData();
    db.LoadData();
    QCOMPARE(Lines(db.GetMaterialsGroups()), QStringList({ QStringLiteral("Г"), QStringLiteral("Г/М 1/1/") }));

    // An empty catalogue leaves an empty table with the catalogue's columns.
    CMaterialDatabase empty;
    QVERIFY(empty.SaveDataToDataBase());
    QCOMPARE(file.Db().record(kTable).count(), 5);
    db.LoadData();
    QVERIFY(db.GetMaterialsGroups().empty());
}

void TestMaterialDatabase::saveWritesExactRows()
{
    CTestDatabase file;
    CMaterialDatabase db;
    db.InsertMaterialGroup(Group(QStringLiteral("Кирпичи"),
                                 { CMaterial(QStringLiteral("Кирпич 1800"), QStringLiteral("1800"), QStringLiteral("0.81")),
                                   CMaterial(QStringLiteral("Кирпич 1800 старый"), QStringLiteral("1800"), QStringLiteral("0.7")),
                                   CMaterial(QStringLiteral("Силикат"), QStringLiteral(""), QStringLiteral("0,87")) }));
    db.InsertMaterialGroup(CMaterialGroup(QStringLiteral("Пустая")));
    db.InsertMaterialGroup(Group(QStringLiteral("Утеплители"),
                                 { CMaterial(QStringLiteral("Минвата 50"), QStringLiteral(" 50 "), QStringLiteral("0.045")) }));
    QVERIFY(db.SaveDataToDataBase());

    QCOMPARE(file.TextRows(kTable, kCells),
             QList<QStringList>({ { "1", "Кирпичи", "NULL", "NULL", "NULL" },
                                  { "2", "NULL", "Кирпич", "1800", "0.81" },
                                  { "3", "NULL", "Кирпич 1800 старый", "1800", "0.7" },
                                  { "4", "NULL", "Силикат", "", "0,87" },
                                  { "5", "Пустая", "NULL", "NULL", "NULL" },
                                  { "6", "Утеплители", "NULL", "NULL", "NULL" },
                                  // The density typed with blanks still comes off the name.
                                  { "7", "NULL", "Минвата", " 50 ", "0.045" } }));

    CMaterialDatabase loaded;
    loaded.LoadData();
    QCOMPARE(Lines(loaded.GetMaterialsGroups()),
             QStringList({ QStringLiteral("Кирпичи"), QStringLiteral("Кирпичи/Кирпич 1800/1800/0.81"),
                           QStringLiteral("Кирпичи/Кирпич 1800 старый 1800/1800/0.7"),
                           QStringLiteral("Кирпичи/Силикат//0,87"), QStringLiteral("Пустая"),
                           QStringLiteral("Утеплители"), QStringLiteral("Утеплители/Минвата 50/50/0.045") }));
}

// A group without a name is written as a single blank, which reads back as
// the empty name: the group and its materials stay where they were, save
// after save.
void TestMaterialDatabase::emptyGroupNameSurvivesSaves()
{
    CTestDatabase file;
    CMaterialDatabase db;
    db.InsertMaterialGroup(Group(QStringLiteral("Г"), { CMaterial(QStringLiteral("М")) }));
    db.InsertMaterialGroup(Group(QString(QStringLiteral("")), { CMaterial(QStringLiteral("Н")) }));
    db.InsertMaterialGroup(Group(QStringLiteral("Д"), { CMaterial(QStringLiteral("О")) }));
    const QStringList lstExpected = { QStringLiteral("Г"), QStringLiteral("Г/М//"), QString(),
                                      QStringLiteral("/Н//"), QStringLiteral("Д"), QStringLiteral("Д/О//") };
    for (int nRound = 0; nRound < 3; ++nRound) {
        QVERIFY(db.SaveDataToDataBase());
        QCOMPARE(file.TextRows(kTable, { QStringLiteral("ifnull(MaterialGroup, 'NULL')") }).at(2).at(0),
                 QStringLiteral(" "));
        db.LoadData();
        QCOMPARE(Lines(db.GetMaterialsGroups()), lstExpected);
    }
}

// Loading puts the density at the end of the name; saving takes it off
// again, so that save and load keep the names.
void TestMaterialDatabase::densityAtEndOfName_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("k1");
    QTest::addColumn<QString>("nameInMemory");
    QTest::newRow("one word") << "Кирпич" << "1800" << "Кирпич 1800";
    QTest::newRow("no density") << "Кирпич" << "" << "Кирпич";
    QTest::newRow("blanks around") << "  Кирпич  " << " 1800 " << "Кирпич 1800";
    QTest::newRow("density already in the stored name") << "Кирпич 1800" << "1800" << "Кирпич 1800 1800";
    QTest::newRow("text density") << "Пенобетон" << "D500" << "Пенобетон D500";
    QTest::newRow("thousands with a blank") << "Кирпич" << "1 800" << "Кирпич 1 800";
    QTest::newRow("range of densities") << "Кирпич" << " 1600 - 1800 " << "Кирпич 1600 - 1800";
    QTest::newRow("no stored name") << "" << "1800" << "1800";
    QTest::newRow("no stored name, density with a blank") << "" << "1 800" << "1 800";
}

void TestMaterialDatabase::densityAtEndOfName()
{
    QFETCH(QString, storedName);
    QFETCH(QString, k1);
    QFETCH(QString, nameInMemory);
    CTestDatabase file;
    CreateTable(file);
    InsertRow(QStringLiteral("Г"), QString(), QString(), QString());
    InsertRow(QString(), storedName, k1, QStringLiteral("0.5"));

    for (int nRound = 0; nRound < 2; ++nRound) {
        CMaterialDatabase db;
        db.LoadData();
        QCOMPARE(db.GetMaterialsGroups().at(0).GetMaterials().at(0).GetName(), nameInMemory);
        QVERIFY(db.SaveDataToDataBase());
        QCOMPARE(file.TextRows(kTable, { QStringLiteral("MaterialName") }).at(1).at(0), storedName.trimmed());
    }
}

void TestMaterialDatabase::nameForNewDensity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("oldD");
    QTest::addColumn<QString>("newD");
    QTest::addColumn<QString>("result");
    QTest::newRow("density changes") << "Кирпич 1800" << "1800" << "1600" << "Кирпич 1600";
    QTest::newRow("density removed") << "Кирпич 1800" << "1800" << "" << "Кирпич";
    QTest::newRow("blanks typed") << "Кирпич 1800" << "1800" << " 1600 " << "Кирпич 1600";
    QTest::newRow("name without the density") << "Кирпич" << "1800" << "1600" << "Кирпич";
    QTest::newRow("number glued to the name") << "Кирпич1800" << "1800" << "1600" << "Кирпич1800";
    QTest::newRow("name is the number") << "1800" << "1800" << "1600" << "1800";
    QTest::newRow("no old density") << "Кирпич" << "" << "1600" << "Кирпич";
    QTest::newRow("old density inside only") << "Кирпич 1800 М" << "1800" << "1600" << "Кирпич 1800 М";
    QTest::newRow("only the last number") << "Кирпич 1800 1800" << "1800" << "1500" << "Кирпич 1800 1500";
}

void TestMaterialDatabase::nameForNewDensity()
{
    QFETCH(QString, name);
    QFETCH(QString, oldD);
    QFETCH(QString, newD);
    QFETCH(QString, result);
    QCOMPARE(NameForDensity(name, oldD, newD), result);
}

QTEST_MAIN(TestMaterialDatabase)
#include "tst_materialdatabase.moc"
