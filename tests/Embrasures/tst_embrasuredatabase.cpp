// The opening catalogue: records, the name built from three pieces, loading
// tables written by other programs, the exact rows a save writes.

#include "Common/TableStorage.h"
#include "Embrasures/EmbrasureDatabase.h"
#include "DialogAnswerer.h"
#include "FileFaults.h"
#include "GroupedChecks.h"
#include "TestDatabase.h"
#include "TestTexts.h"

#include <QRegularExpression>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace OstrelEmbrasureDatabase;

namespace
{
const QString kTable = QStringLiteral("EMBRASURES");
const QStringList kAllColumns = {
    QStringLiteral("Typ_perekr"), QStringLiteral("Typ"), QStringLiteral("Material_perepleta"),
    QStringLiteral("Steklo"), QStringLiteral("D_vozduh1"), QStringLiteral("D_vozduh2"),
    QStringLiteral("D_vozduh3"), QStringLiteral("K_visoty"), QStringLiteral("K_teploperedachi") };
const QString kNull = NullCell();
const QString kDuplicateLine =
    QStringLiteral("^ERROR loading EmbrasureDatabase Embrasures\\\\EmbrasureDatabaseTypes \\d+$");
const QString kCreate = QStringLiteral(
    "CREATE TABLE EMBRASURES (SortID integer PRIMARY KEY, Typ_perekr varchar, Typ varchar, "
    "Material_perepleta varchar, Steklo varchar, D_vozduh1 varchar, D_vozduh2 varchar, D_vozduh3 varchar, "
    "K_visoty varchar, K_teploperedachi varchar)");

QStringList Fields(const CEmbrasure& embrasure)
{
    return { embrasure.GetName(), embrasure.GetDAir1(), embrasure.GetDAir2(), embrasure.GetDAir3(),
             embrasure.GetKHeight(), embrasure.GetHeatTransfer() };
}

// The groups as "group: opening, opening" lines, names in «» so blanks show.
QStringList Outline(const TEmbrasureGroups& groups)
{
    return GroupOutline(groups, &CEmbrasureGroup::GetEmbrasures);
}

QList<QStringList> StoredRows(const CTestDatabase& file)
{
    return MarkedRows(file, kTable, kAllColumns);
}

QStringList GroupRow(const QString& sName)
{
    QStringList lstRow = Repeated(kAllColumns.size(), kNull);
    lstRow[0] = sName;
    return lstRow;
}

QStringList EmbrasureRow(const QStringList& lstCells)
{
    return QStringList({ kNull }) + lstCells;
}

CEmbrasureGroup Group(const QString& sName, const TEmbrasures& embrasures)
{
    CEmbrasureGroup group(sName);
    group.SetEmbrasures(embrasures);
    return group;
}

void Fill(CEmbrasureDatabase& db, const TEmbrasureGroups& groups)
{
    for (const CEmbrasureGroup& group : groups)
        db.InsertEmbrasureGroup(group);
}

TEmbrasureGroups Sample()
{
    return { Group(QStringLiteral("Окна"),
                   { CEmbrasure(QStringLiteral("Окно: ПВХ: двойное"), QStringLiteral("6"), QStringLiteral("8"),
                                QStringLiteral("10"), QStringLiteral("0,5"), QStringLiteral("2.7")),
                     CEmbrasure(QStringLiteral("Окно: : ")) }),
             Group(QStringLiteral("Пустая"), {}),
             Group(QStringLiteral("Двери"),
                   { CEmbrasure(QStringLiteral("Дверь: дерево: "), QStringLiteral("нет"), QString(), QString(),
                                QString(), QStringLiteral("около 2")) }) };
}
} // namespace

class TestEmbrasureDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void identityAndNewRecords();
    void recordsCompareByName();
    void findInsertDeleteActOnFirst();
    void namePieces_data();
    void namePieces();
    void saveWritesExactRows();
    void roundTripKeepsNamesAndValues();
    void emptyListAndMissingTable();
    void loadFixture_data();
    void loadFixture();
    void emptyGroupNameSurvivesSave();
    void nameNotOfThreePiecesIsLeftOut();
    void failedSaveKeepsPreviousRows();
    void failedReadKeepsRecordsAndRefusesSave();
};

void TestEmbrasureDatabase::identityAndNewRecords()
{
    CEmbrasureDatabase db;
    QCOMPARE(db.GetType(), 13);
    QCOMPARE(db.GetName(), QStringLiteral("Проемы"));
    QVERIFY(db.GetEmbrasuresGroups().empty());

    QCOMPARE(Fields(CEmbrasure()), Repeated(6, QString()));
    const CEmbrasure full(QStringLiteral("Н"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                          QStringLiteral("4"), QStringLiteral("5"));
    QCOMPARE(Fields(full), QStringList({ QStringLiteral("Н"), QStringLiteral("1"), QStringLiteral("2"),
                                         QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5") }));
    CEmbrasure set;
    set.SetName(QStringLiteral("a"));
    set.SetDAir1(QStringLiteral("b"));
    set.SetDAir2(QStringLiteral("c"));
    set.SetDAir3(QStringLiteral("d"));
    set.SetKHeight(QStringLiteral("e"));
    set.SetKHeatTransfer(QStringLiteral("f"));
    QCOMPARE(Fields(set), QStringList({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                        QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f") }));

    const CEmbrasureGroup group = Group(QStringLiteral("Г"), { full });
    const CEmbrasureGroup copy(group);
    CEmbrasureGroup assigned;
    assigned = copy;
    QCOMPARE(Outline({ assigned }), QStringList({ QStringLiteral("«Г»: «Н»") }));
    QVERIFY(CEmbrasureGroup().GetName().isEmpty());
}

void TestEmbrasureDatabase::recordsCompareByName()
{
    const CEmbrasure a(QStringLiteral("A: : "), QStringLiteral("1"));
    const CEmbrasure a2(QStringLiteral("A: : "), QStringLiteral("2"));
    const CEmbrasure lower(QStringLiteral("a: : "));
    QVERIFY(a == a2 && !(a != a2));
    QVERIFY(a != lower && a < lower && lower > a);
    const CEmbrasureGroup g(QStringLiteral("Б"));
    const CEmbrasureGroup g2 = Group(QStringLiteral("Б"), { a });
    const CEmbrasureGroup z(QStringLiteral("Я"));
    QVERIFY(g == g2 && !(g != g2));
    QVERIFY(g < z && z > g && g != z);
}

void TestEmbrasureDatabase::findInsertDeleteActOnFirst()
{
    CEmbrasureGroup group(QStringLiteral("Окна"));
    QVERIFY(!group.FindEmbrasure(QStringLiteral("О: : ")));
    group.InsertEmbrasure(CEmbrasure(QStringLiteral("О: : "), QStringLiteral("первое")));
    group.InsertEmbrasure(CEmbrasure(QStringLiteral("О: : "), QStringLiteral("второе")));
    group.FindEmbrasure(QStringLiteral("О: : "))->SetDAir2(QStringLiteral("x"));
    const CEmbrasureGroup& constGroup = group;
    QCOMPARE(constGroup.FindEmbrasure(QStringLiteral("О: : "))->GetDAir2(), QStringLiteral("x"));
    QVERIFY(!group.FindEmbrasure(QStringLiteral("О:  : ")));
    group.DeleteEmbrasure(CEmbrasure(QStringLiteral("О: : ")));
    group.DeleteEmbrasure(CEmbrasure(QStringLiteral("нет")));
    QCOMPARE(group.GetEmbrasures().size(), size_t(1));
    QCOMPARE(group.GetEmbrasures()[0].GetDAir1(), QStringLiteral("второе"));

    CEmbrasureDatabase db;
    QVERIFY(!db.FindEmbrasureGroup(QStringLiteral("Окна")));
    db.InsertEmbrasureGroup(group);
    db.InsertEmbrasureGroup(CEmbrasureGroup(QStringLiteral("Окна")));
    QCOMPARE(db.FindEmbrasureGroup(QStringLiteral("Окна"))->GetEmbrasures().size(), size_t(1));
    db.DeleteEmbrasureGroup(CEmbrasureGroup(QStringLiteral("Окна")));
    QCOMPARE(db.GetEmbrasuresGroups().size(), size_t(1));
    QVERIFY(static_cast<const CEmbrasureDatabase&>(db).FindEmbrasureGroup(QStringLiteral("Окна"))
                ->GetEmbrasures().empty());
}

void TestEmbrasureDatabase::namePieces_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("three parts") << QStringList({ QStringLiteral("Окно"), QStringLiteral("ПВХ"), QStringLiteral("двойное") })
        << QStringLiteral("Окно: ПВХ: двойное")
        << QStringList({ QStringLiteral("Окно"), QStringLiteral(" ПВХ"), QStringLiteral(" двойное") });
    QTest::newRow("blanks around parts")
        << QStringList({ QStringLiteral("  Окно "), QStringLiteral("\tПВХ"), QStringLiteral("двойное  ") })
        << QStringLiteral("Окно: ПВХ: двойное")
        << QStringList({ QStringLiteral("Окно"), QStringLiteral(" ПВХ"), QStringLiteral(" двойное") });
    QTest::newRow("type alone") << QStringList({ QStringLiteral("Дверь"), QString(), QStringLiteral("  ") })
        << QStringLiteral("Дверь: : ")
        << QStringList({ QStringLiteral("Дверь"), QStringLiteral(" "), QStringLiteral(" ") });
    QTest::newRow("colon in the type") << QStringList({ QStringLiteral("a:b"), QStringLiteral("m"), QStringLiteral("g") })
        << QStringLiteral("a:b: m: g")
        << QStringList({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" m"), QStringLiteral(" g") });
    QTest::newRow("empty type") << QStringList({ QString(), QStringLiteral("m"), QStringLiteral("g") })
        << QStringLiteral(": m: g") << QStringList({ QStringLiteral(" m"), QStringLiteral(" g") });
}

void TestEmbrasureDatabase::namePieces()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, name);
    QFETCH(QStringList, pieces);
    QCOMPARE(EmbrasureName(parts[0], parts[1], parts[2]), name);
    QCOMPARE(EmbrasureNamePieces(name), pieces);
}

void TestEmbrasureDatabase::saveWritesExactRows()
{
    CTestDatabase file;
    CEmbrasureDatabase db;
    Fill(db, Sample());
    QVERIFY(db.SaveDataToDataBase());

    QSqlQuery schema;
    QVERIFY(schema.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'EMBRASURES'")) && schema.next());
    QCOMPARE(schema.value(0).toString(), kCreate);

    // The blank after each colon stays with the material and the glazing.
    const QString e = QString(QLatin1String(""));
    QCOMPARE(StoredRows(file),
             QList<QStringList>({ GroupRow(QStringLiteral("Окна")),
                                  EmbrasureRow({ QStringLiteral("Окно"), QStringLiteral(" ПВХ"), QStringLiteral(" двойное"),
                                                 QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"),
                                                 QStringLiteral("0,5"), QStringLiteral("2.7") }),
                                  EmbrasureRow({ QStringLiteral("Окно"), QStringLiteral(" "), QStringLiteral(" "),
                                                 e, e, e, e, e }),
                                  GroupRow(QStringLiteral("Пустая")),
                                  GroupRow(QStringLiteral("Двери")),
                                  EmbrasureRow({ QStringLiteral("Дверь"), QStringLiteral(" дерево"), QStringLiteral(" "),
                                                 QStringLiteral("нет"), e, e, e, QStringLiteral("около 2") }) }));
    QCOMPARE(file.Rows(kTable, { QStringLiteral("SortID") }),
             QList<QVariantList>({ { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, { 6 } }));
}

void TestEmbrasureDatabase::roundTripKeepsNamesAndValues()
{
    CTestDatabase file;
    CEmbrasureDatabase db;
    Fill(db, Sample());
    QVERIFY(db.SaveDataToDataBase());
    CEmbrasureDatabase loaded;
    loaded.LoadData();
    loaded.LoadData();
    QCOMPARE(Outline(loaded.GetEmbrasuresGroups()), Outline(Sample()));
    QCOMPARE(Fields(loaded.GetEmbrasuresGroups()[0].GetEmbrasures()[0]),
             Fields(Sample()[0].GetEmbrasures()[0]));
    QCOMPARE(Fields(loaded.GetEmbrasuresGroups()[2].GetEmbrasures()[0]),
             Fields(Sample()[2].GetEmbrasures()[0]));
}

void TestEmbrasureDatabase::emptyListAndMissingTable()
{
    CTestDatabase file;
    CEmbrasureDatabase db;
    db.InsertEmbrasureGroup(CEmbrasureGroup(QStringLiteral("до загрузки")));
    db.LoadData();
    QVERIFY(db.GetEmbrasuresGroups().empty());
    QVERIFY(db.SaveDataToDataBase());
    QVERIFY(file.TableExists(kTable));
    QCOMPARE(file.Rows(kTable, kAllColumns).size(), 0);
}

// Tables as another program may have written them.
void TestEmbrasureDatabase::loadFixture_data()
{
    QTest::addColumn<QStringList>("rows");   // "Typ_perekr|Typ|Material_perepleta|Steklo", "~" for NULL
    QTest::addColumn<QStringList>("outline");
    QTest::addColumn<int>("debugLines");

    QTest::newRow("blanks around names")
        << QStringList({ QStringLiteral("  Окна \t|~|~|~"), QStringLiteral("~|  Окно |  ПВХ| двойное  ") })
        << QStringList({ QStringLiteral("«Окна»: «Окно: ПВХ: двойное»") }) << 0;
    QTest::newRow("group of blanks only")
        << QStringList({ QStringLiteral("   |~|~|~"), QStringLiteral("~|Окно|~|~") })
        << QStringList({ QStringLiteral("«»: «Окно: : »") }) << 0;
    QTest::newRow("repeated group row")
        << QStringList({ QStringLiteral("А|~|~|~"), QStringLiteral("~|1|~|~"), QStringLiteral("Б|||"),
                         QStringLiteral("~|2|~|~"), QStringLiteral("А |~|~|~"), QStringLiteral("~|3|~|~") })
        << QStringList({ QStringLiteral("«А»: «1: : », «3: : »"), QStringLiteral("«Б»: «2: : »") }) << 0;
    QTest::newRow("duplicate openings")
        << QStringList({ QStringLiteral("А|~|~|~"), QStringLiteral("~|Окно|ПВХ|~"), QStringLiteral("~| Окно | ПВХ|"),
                         QStringLiteral("~|Окно|~|~"), QStringLiteral("Б|~|~|~"), QStringLiteral("~|Окно|ПВХ|~") })
        << QStringList({ QStringLiteral("«А»: «Окно: ПВХ: », «Окно: : »"), QStringLiteral("«Б»: «Окно: ПВХ: »") })
        << 1;
    QTest::newRow("openings before any group")
        << QStringList({ QStringLiteral("~|Окно|~|~"), QStringLiteral("~|~|~|~"), QStringLiteral("А|~|~|~") })
        << QStringList({ QStringLiteral("«А»: ") }) << 0;
    QTest::newRow("row with group and type is an opening")
        << QStringList({ QStringLiteral("А|~|~|~"), QStringLiteral("Б|Окно|~|~") })
        << QStringList({ QStringLiteral("«А»: «Окно: : »") }) << 0;
}

void TestEmbrasureDatabase::loadFixture()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, outline);
    QFETCH(int, debugLines);
    CTestDatabase file;
    QVERIFY(file.Exec(kCreate));
    int nRow = 0;
    for (const QString& sRow : rows) {
        QSqlQuery insert;
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO EMBRASURES (Typ_perekr, Typ, Material_perepleta, "
                                              "Steklo, D_vozduh1) VALUES (?, ?, ?, ?, ?)")));
        for (const QString& sCell : sRow.split(QLatin1Char('|')))
            insert.addBindValue(sCell == QLatin1String("~") ? QVariant() : QVariant(sCell));
        insert.addBindValue(QString::number(++nRow));
        QVERIFY(insert.exec());
    }
    for (int i = 0; i < debugLines; ++i)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(kDuplicateLine));

    CEmbrasureDatabase db;
    db.LoadData();
    QCOMPARE(Outline(db.GetEmbrasuresGroups()), outline);
    if (QTest::currentDataTag() == QLatin1String("duplicate openings"))   // the first row is kept
        QCOMPARE(db.GetEmbrasuresGroups()[0].GetEmbrasures()[0].GetDAir1(), QStringLiteral("2"));
}

void TestEmbrasureDatabase::emptyGroupNameSurvivesSave()
{
    CTestDatabase file;
    CEmbrasureDatabase db;
    Fill(db, { Group(QStringLiteral("Окна"), { CEmbrasure(QStringLiteral("1: : ")) }),
               Group(QString(), { CEmbrasure(QStringLiteral("2: : ")) }) });
    QVERIFY(db.SaveDataToDataBase());
    QCOMPARE(StoredRows(file)[2][0], QStringLiteral(" "));
    db.LoadData();
    QVERIFY(db.SaveDataToDataBase());
    db.LoadData();
    QCOMPARE(Outline(db.GetEmbrasuresGroups()),
             QStringList({ QStringLiteral("«Окна»: «1: : »"), QStringLiteral("«»: «2: : »") }));
}

// Such names come only from tables of other programs: the editor's input
// dialog refuses colons and an empty type.
void TestEmbrasureDatabase::nameNotOfThreePiecesIsLeftOut()
{
    CTestDatabase file;
    CEmbrasureDatabase db;
    Fill(db, { Group(QStringLiteral("Окна"), { CEmbrasure(QStringLiteral("a:b: m: g")), CEmbrasure(QStringLiteral(": m: g")),
                                               CEmbrasure(QStringLiteral("Окно: : ")) }) });
    QVERIFY(db.SaveDataToDataBase());
    QCOMPARE(StoredRows(file).size(), 2);
    QCOMPARE(StoredRows(file)[1][1], QStringLiteral("Окно"));
}

void TestEmbrasureDatabase::failedSaveKeepsPreviousRows()
{
    CTestDatabase file;
    CEmbrasureDatabase db;
    Fill(db, Sample());
    QVERIFY(db.SaveDataToDataBase());
    const QList<QStringList> before = StoredRows(file);

    TEmbrasures embrasures;
    for (int i = 0; i < 40; ++i)
        embrasures.push_back(CEmbrasure(QStringLiteral("Окно %1: : ").arg(i), QString(20000, QLatin1Char('x'))));
    CEmbrasureDatabase bigger;
    Fill(bigger, { Group(QStringLiteral("Большая"), embrasures) });
    {
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("PRAGMA page_count")) && query.next());
        QVERIFY(query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(query.value(0).toInt() + 8)));
    }
    QVERIFY(!bigger.SaveDataToDataBase());
    QVERIFY(!OstrelCommonDatabase::LastStorageError().isEmpty());
    QCOMPARE(StoredRows(file), before);
}

// A read that does not complete (the file held by another program) leaves
// the records as they were; no save and no editor may overwrite the table
// from them until a read succeeds.
void TestEmbrasureDatabase::failedReadKeepsRecordsAndRefusesSave()
{
    CTestDatabase file;
    QVERIFY(FileFaults::Reopen(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50")));
    {
        CEmbrasureDatabase db;
        Fill(db, Sample());
        QVERIFY(db.SaveDataToDataBase());
    }
    CEmbrasureDatabase db;
    CheckFailedReadKeepsRecords(
        file, db, [&db] { return Outline(db.GetEmbrasuresGroups()); }, Outline(Sample()), [&file] { return StoredRows(file); },
        QStringLiteral("EMBRASURES"), QStringLiteral("Проемы"), "OstrelEmbrasureDatabase::CEmbrasureRedactorDialog");
}

QTEST_MAIN(TestEmbrasureDatabase)
#include "tst_embrasuredatabase.moc"
