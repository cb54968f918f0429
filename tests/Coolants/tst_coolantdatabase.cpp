#include "Coolants/CoolantDatabase.h"
#include "Coolants/LoopsDialog.h"
#include "TestDatabase.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlQuery>
#include <QTest>

#include <cmath>
#include <limits>

using OstrelCoolantDatabase::CCoolant;
using OstrelCoolantDatabase::CCoolantDatabase;
using OstrelCoolantDatabase::CCoolantParams;
using OstrelCoolantDatabase::TCoolantParams;
using OstrelCoolantDatabase::TCoolants;

Q_DECLARE_METATYPE(CCoolantParams)
Q_DECLARE_METATYPE(TCoolantParams)

namespace
{
const QString kTable = QStringLiteral("COOLANTS");
const QStringList kColumns = { QStringLiteral("Name"), QStringLiteral("T"), QStringLiteral("C"),
                               QStringLiteral("RO"), QStringLiteral("VZK") };

struct SEntry
{
    int nTemp;
    double dC;
    double dRo;
    double dViscosity;
};

TCoolantParams Entries(std::initializer_list<SEntry> lstEntries)
{
    TCoolantParams entries;
    for (const SEntry& entry : lstEntries)
        entries.insert(CCoolantParams(entry.nTemp, entry.dC, entry.dRo, entry.dViscosity));
    return entries;
}

QString Dump(const CCoolantParams& params)
{
    return QStringLiteral("%1:%2:%3:%4").arg(params.GetTemp()).arg(params.GetC())
        .arg(params.GetRo()).arg(params.GetViscosity());
}

// One line per coolant: its name, then its entries in the set's order.
QStringList Dump(const TCoolants& coolants)
{
    QStringList lines;
    for (const CCoolant& coolant : coolants) {
        QStringList parts(coolant.GetName());
        for (const CCoolantParams& params : coolant.GetCoolantParams())
            parts.append(Dump(params));
        lines.append(parts.join(QLatin1Char('|')));
    }
    return lines;
}

void CreateTable()
{
    QSqlQuery query;
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE COOLANTS (SortID integer PRIMARY KEY, Name varchar, "
                                      "T varchar, C varchar, RO varchar, VZK varchar)")));
}

void InsertRows(const QList<QVariantList>& rows)
{
    QSqlQuery query;
    QVERIFY(query.prepare(QStringLiteral("INSERT INTO COOLANTS (Name, T, C, RO, VZK) VALUES (?, ?, ?, ?, ?)")));
    for (const QVariantList& row : rows) {
        for (int i = 0; i < row.size(); ++i)
            query.bindValue(i, row[i]);
        QVERIFY(query.exec());
    }
}

QVariantList CoolantRow(const QString& sName)
{
    return { sName, QVariant(), QVariant(), QVariant(), QVariant() };
}

QVariantList ParamsRow(const QVariant& t, const QVariant& c, const QVariant& ro, const QVariant& vzk)
{
    return { QVariant(), t, c, ro, vzk };
}

void CompareParams(const CCoolantParams& actual, const CCoolantParams& expected)
{
    QCOMPARE(actual.GetTemp(), expected.GetTemp());
    QCOMPARE(actual.GetC(), expected.GetC());
    QCOMPARE(actual.GetRo(), expected.GetRo());
    QCOMPARE(actual.GetViscosity(), expected.GetViscosity());
}
} // namespace

class TestCoolantDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void identityAndLoopDialog();
    void recordsCompareByKey();
    void coolantEntries();
    void catalogueFindInsertDelete();
    void pointOrdinate();
    void interpolation_data();
    void interpolation();
    void defineByName();
    void loading_data();
    void loading();
    void saveAndLoadRoundTrip();
    void missingTableAndUnknownColumns();
    void failedSaveKeepsPreviousRows();
};

void TestCoolantDatabase::identityAndLoopDialog()
{
    CCoolantDatabase db;
    QCOMPARE(db.GetType(), 14);
    QCOMPARE(db.GetName(), QStringLiteral("Теплоносители"));
    QVERIFY(db.GetCoolants().empty());

    // The loop dialog is made hidden, parentless and in the middle of the screen.
    QWidget* pDialog = db.LoopsDialog();
    QVERIFY(pDialog);
    QVERIFY(!pDialog->isVisible());
    QVERIFY(!pDialog->parentWidget());
    QCOMPARE(pDialog->size(), QSize(611, 424));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(pDialog->geometry(), QRect((area.width() - 611) / 2, (area.height() - 424) / 2, 611, 424));
}

void TestCoolantDatabase::recordsCompareByKey()
{
    // Entries: the temperature alone.
    const CCoolantParams a(10, 1.0, 2.0, 3.0);
    const CCoolantParams a2(10, 9.0, 9.0, 9.0);
    const CCoolantParams b(-5, 1.0, 2.0, 3.0);
    QVERIFY(a == a2 && !(a != a2));
    QVERIFY(a != b && b < a && a > b && !(a < a2) && !(a > a2));
    CompareParams(CCoolantParams(), CCoolantParams(0, 0.0, 0.0, 0.0));

    // Coolants: the name, by UTF-16 code units, case-sensitive.
    const CCoolant water(QStringLiteral("Вода"), Entries({ { 10, 1, 1, 1 } }));
    const CCoolant water2(QStringLiteral("Вода"));
    const CCoolant lower(QStringLiteral("вода"));
    const CCoolant latin(QStringLiteral("Water"));
    QVERIFY(water == water2 && !(water != water2));
    QVERIFY(water != lower && water < lower && lower > water);
    QVERIFY(latin < water);   // Latin letters before Cyrillic ones
    QVERIFY(CCoolant().GetName().isEmpty() && CCoolant().GetCoolantParams().empty());
}

void TestCoolantDatabase::coolantEntries()
{
    CCoolant coolant(QStringLiteral("Вода"));
    QCOMPARE(coolant.GetMinTemp(), 0);
    QCOMPARE(coolant.GetMaxTemp(), 1);
    QVERIFY(!coolant.FindCoolantParams(20));

    coolant.InsertCoolantParams(CCoolantParams(20, 4182.0, 998.2, 1.004));
    coolant.InsertCoolantParams(CCoolantParams(-10, 3500.0, 1080.0, 10.0));
    coolant.InsertCoolantParams(CCoolantParams(20, 1.0, 1.0, 1.0));   // dropped: 20 is taken
    QCOMPARE(coolant.GetCoolantParams().size(), size_t(2));
    QCOMPARE(coolant.GetMinTemp(), -10);
    QCOMPARE(coolant.GetMaxTemp(), 20);
    CompareParams(*coolant.FindCoolantParams(20), CCoolantParams(20, 4182.0, 998.2, 1.004));

    coolant.FindCoolantParams(20)->SetRo(1000.5);
    const CCoolant& constCoolant = coolant;
    QCOMPARE(constCoolant.FindCoolantParams(20)->GetRo(), 1000.5);

    coolant.DeleteCoolantParams(CCoolantParams(20, 0.0, 0.0, 0.0));
    coolant.DeleteCoolantParams(CCoolantParams(99, 0.0, 0.0, 0.0));
    QCOMPARE(coolant.GetCoolantParams().size(), size_t(1));
    QCOMPARE(Dump(*coolant.GetCoolantParams().begin()), QStringLiteral("-10:3500:1080:10"));
    QCOMPARE(coolant.GetMaxTemp(), -10);

    coolant.ClearCoolantParams();
    QVERIFY(coolant.GetCoolantParams().empty());
    QCOMPARE(coolant.GetMaxTemp(), 1);
}

void TestCoolantDatabase::catalogueFindInsertDelete()
{
    CCoolantDatabase db;
    db.InsertCoolant(CCoolant(QStringLiteral("Вода"), Entries({ { 10, 1, 2, 3 } })));
    db.InsertCoolant(CCoolant(QStringLiteral("Антифриз")));
    db.InsertCoolant(CCoolant(QStringLiteral("Вода"), Entries({ { 99, 9, 9, 9 } })));   // dropped
    QCOMPARE(Dump(db.GetCoolants()),
             QStringList({ QStringLiteral("Антифриз"), QStringLiteral("Вода|10:1:2:3") }));

    QVERIFY(!db.FindCoolant(QStringLiteral("вода")));
    QVERIFY(!db.FindCoolant(QStringLiteral("Вода ")));
    db.FindCoolant(QStringLiteral("Вода"))->InsertCoolantParams(CCoolantParams(20, 4, 5, 6));
    const CCoolantDatabase& constDb = db;
    QCOMPARE(constDb.FindCoolant(QStringLiteral("Вода"))->GetCoolantParams().size(), size_t(2));

    db.DeleteCoolant(CCoolant(QStringLiteral("Вода")));
    db.DeleteCoolant(CCoolant(QStringLiteral("нет такого")));
    QCOMPARE(Dump(db.GetCoolants()), QStringList({ QStringLiteral("Антифриз") }));
}

void TestCoolantDatabase::pointOrdinate()
{
    const CCoolantDatabase db;
    QCOMPARE(db.GetPointOrdinate(10.0, 1000.0, 20.0, 980.0, 15.0), 990.0);
    QCOMPARE(db.GetPointOrdinate(-10.0, 3500.0, 0.0, 3550.0, -5.7), 3521.5);
    QCOMPARE(db.GetPointOrdinate(0.0, 1.0, 4.0, 9.0, 6.0), 13.0);   // beyond the points too
}

void TestCoolantDatabase::interpolation_data()
{
    QTest::addColumn<TCoolantParams>("entries");
    QTest::addColumn<double>("temp");
    QTest::addColumn<CCoolantParams>("expected");

    const TCoolantParams two = Entries({ { 10, 4190, 1000, 1.30 }, { 20, 4180, 980, 1.00 } });
    const CCoolantParams zero;
    QTest::newRow("10 and 20: 15 between") << two << 15.0 << CCoolantParams(15, 4185, 990, 1.15);
    QTest::newRow("10 and 20: 19.5 between") << two << 19.5 << CCoolantParams(19, 4180.5, 981, 1.015);
    QTest::newRow("10 and 20: 10 is stored") << two << 10.0 << CCoolantParams(10, 4190, 1000, 1.30);
    QTest::newRow("10 and 20: 20, the highest, is stored") << two << 20.0 << CCoolantParams(20, 4180, 980, 1.00);
    QTest::newRow("10 and 20: 9.5 below") << two << 9.5 << zero;
    QTest::newRow("10 and 20: 20.5 above") << two << 20.5 << zero;
    QTest::newRow("10 and 20: 25 above") << two << 25.0 << zero;
    QTest::newRow("10 and 20: -3 below") << two << -3.0 << zero;

    const TCoolantParams three = Entries({ { 0, 4217, 999.8, 1.79 }, { 10, 4192, 999.7, 1.31 },
                                           { 20, 4182, 998.2, 1.00 } });
    QTest::newRow("0, 10, 20: 10 gives the stored values") << three << 10.0 << CCoolantParams(10, 4192, 999.7, 1.31);
    QTest::newRow("0, 10, 20: 10.5 between 10 and 20") << three << 10.5
        << CCoolantParams(10, 4191.5, 999.625, 1.2945);
    QTest::newRow("0, 10, 20: 20 gives the stored values") << three << 20.0 << CCoolantParams(20, 4182, 998.2, 1.00);
    QTest::newRow("0, 10, 20: 0 gives the stored values") << three << 0.0 << CCoolantParams(0, 4217, 999.8, 1.79);

    const TCoolantParams negative = Entries({ { -10, 3500, 1080, 10.0 }, { 0, 3550, 1075, 7.0 } });
    QTest::newRow("-10 and 0: -5.7 cut toward zero") << negative << -5.7 << CCoolantParams(-5, 3521.5, 1077.85, 8.71);

    // Not evenly spaced; heat capacity falls then rises while density falls.
    const TCoolantParams uneven = Entries({ { 20, 4182, 998.2, 1.004 }, { 23, 4180, 997.5, 0.935 },
                                            { 50, 4181, 988.0, 0.556 }, { 80, 4196, 971.8, 0.365 } });
    QTest::newRow("uneven: 35.9 between 23 and 50") << uneven << 35.9
        << CCoolantParams(35, 4180.477777777777, 992.9611111111111, 0.7539222222222222);
    QTest::newRow("uneven: 49.5 between 23 and 50") << uneven << 49.5
        << CCoolantParams(49, 4180.981481481481, 988.175925925926, 0.5630185185185185);
    QTest::newRow("uneven: 50.2 between 50 and 80") << uneven << 50.2
        << CCoolantParams(50, 4181.1, 987.892, 0.5547266666666667);
    QTest::newRow("uneven: whole 21 between 20 and 23") << uneven << 21.0
        << CCoolantParams(21, 4181.333333333333, 997.9666666666667, 0.9809999999999999);
    QTest::newRow("uneven: 80, the highest") << uneven << 80.0 << CCoolantParams(80, 4196, 971.8, 0.365);

    const TCoolantParams one = Entries({ { 10, 4190, 1000, 1.30 } });
    QTest::newRow("one entry, at it") << one << 10.0 << CCoolantParams(10, 4190, 1000, 1.30);
    QTest::newRow("one entry, beside it") << one << 10.5 << zero;
    QTest::newRow("one entry, a degree above") << one << 11.0 << zero;
    QTest::newRow("one entry, a degree below") << one << 9.0 << zero;
    QTest::newRow("no entries") << TCoolantParams() << 0.0 << zero;

    const TCoolantParams wide = Entries({ { std::numeric_limits<int>::min(), 1, 1, 1 },
                                          { std::numeric_limits<int>::max(), 2, 2, 2 } });
    QTest::newRow("beyond int") << wide << 3.0e9 << zero;
    QTest::newRow("not a number") << wide << std::numeric_limits<double>::quiet_NaN() << zero;
    QTest::newRow("highest int is stored") << wide << double(std::numeric_limits<int>::max())
        << CCoolantParams(std::numeric_limits<int>::max(), 2, 2, 2);

    // Values so large that the straight-line form overflows although the
    // point lies between two finite values: the result stays finite.
    QTest::newRow("huge values of opposite sign")
        << Entries({ { 0, 1e308, 1000, -1e308 }, { 2, -1e308, 1000, 1e308 } }) << 1.0
        << CCoolantParams(1, 0, 1000, 0);
    QTest::newRow("large values far from zero")
        << Entries({ { 2000000000, 1e300, 1000, 1e300 }, { 2000000002, -1e300, 1000, 3e300 } })
        << 2000000001.0 << CCoolantParams(2000000001, 0, 1000, 2e300);
}

void TestCoolantDatabase::interpolation()
{
    QFETCH(TCoolantParams, entries);
    QFETCH(double, temp);
    QFETCH(CCoolantParams, expected);
    CCoolantDatabase db;
    db.InsertCoolant(CCoolant(QStringLiteral("Теплоноситель"), entries));
    CompareParams(db.DefineCoolantParams(temp, QStringLiteral("Теплоноситель")), expected);
}

void TestCoolantDatabase::defineByName()
{
    const QRegularExpression emptyName(
        QStringLiteral("^ERROR: coolant type is empty AT: Coolants\\\\CoolantDatabaseTypes \\d+$"));
    const TCoolantParams entries = Entries({ { 10, 4190, 1000, 1.30 }, { 20, 4180, 980, 1.00 } });
    CCoolantDatabase db;
    db.InsertCoolant(CCoolant(QStringLiteral("Вода"), entries));

    CompareParams(db.DefineCoolantParams(15.0, QStringLiteral("вода")), CCoolantParams());
    CompareParams(db.DefineCoolantParams(15.0, QStringLiteral("Нет такого")), CCoolantParams());

    QTest::ignoreMessage(QtDebugMsg, emptyName);
    CompareParams(db.DefineCoolantParams(15.0, QString()), CCoolantParams());

    // A coolant that has the empty name is still found, after the message.
    db.InsertCoolant(CCoolant(QString(), entries));
    QTest::ignoreMessage(QtDebugMsg, emptyName);
    CompareParams(db.DefineCoolantParams(15.0, QString()), CCoolantParams(15, 4185, 990, 1.15));
}

void TestCoolantDatabase::loading_data()
{
    QTest::addColumn<QList<QVariantList>>("rows");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("repeated temperature: the first row wins")
        << QList<QVariantList>({ CoolantRow(QStringLiteral("Вода")),
                                 ParamsRow(20, 4182.0, 998.2, 1.004),
                                 ParamsRow(20, 1.0, 1.0, 1.0),
                                 ParamsRow(10, 4192.0, 999.7, 1.31) })
        << QStringList({ QStringLiteral("Вода|10:4192:999.7:1.31|20:4182:998.2:1.004") });
    QTest::newRow("property rows before any coolant row are dropped")
        << QList<QVariantList>({ ParamsRow(5, 1.0, 1.0, 1.0), ParamsRow(6, 2.0, 2.0, 2.0),
                                 CoolantRow(QStringLiteral("A")), ParamsRow(10, 3.0, 3.0, 3.0) })
        << QStringList({ QStringLiteral("A|10:3:3:3") });
    QTest::newRow("repeated coolant name: the first stays whole")
        << QList<QVariantList>({ CoolantRow(QStringLiteral("A")), ParamsRow(10, 1.0, 1.0, 1.0),
                                 CoolantRow(QStringLiteral("B")), ParamsRow(5, 2.0, 2.0, 2.0),
                                 CoolantRow(QStringLiteral("A")), ParamsRow(99, 9.0, 9.0, 9.0),
                                 ParamsRow(100, 9.0, 9.0, 9.0) })
        << QStringList({ QStringLiteral("A|10:1:1:1"), QStringLiteral("B|5:2:2:2") });
    QTest::newRow("coolant without entries, then one with")
        << QList<QVariantList>({ CoolantRow(QStringLiteral("Пустой")), CoolantRow(QStringLiteral("Вода")),
                                 ParamsRow(0, 4217.0, 999.8, 1.79) })
        << QStringList({ QStringLiteral("Вода|0:4217:999.8:1.79"), QStringLiteral("Пустой") });
    QTest::newRow("last coolant without entries")
        << QList<QVariantList>({ CoolantRow(QStringLiteral("Б")), ParamsRow(1, 1.0, 1.0, 1.0),
                                 CoolantRow(QStringLiteral("А")) })
        << QStringList({ QStringLiteral("А"), QStringLiteral("Б|1:1:1:1") });
    QTest::newRow("empty name is a property row")
        << QList<QVariantList>({ CoolantRow(QStringLiteral("A")), { QString(), 7, 1.5, 2.5, 3.5 } })
        << QStringList({ QStringLiteral("A|7:1.5:2.5:3.5") });
    QTest::newRow("text that is no number reads as 0")
        << QList<QVariantList>({ CoolantRow(QStringLiteral("A")),
                                 ParamsRow(QStringLiteral("x"), QStringLiteral("abc"), QVariant(),
                                           QStringLiteral("0.553")) })
        << QStringList({ QStringLiteral("A|0:0:0:0.553") });
    QTest::newRow("values of a coolant row are not read")
        << QList<QVariantList>({ { QStringLiteral("A"), 10, 1.0, 1.0, 1.0 } })
        << QStringList({ QStringLiteral("A") });
    QTest::newRow("only property rows") << QList<QVariantList>({ ParamsRow(1, 1.0, 1.0, 1.0) })
                                        << QStringList();
    QTest::newRow("empty table") << QList<QVariantList>() << QStringList();
}

void TestCoolantDatabase::loading()
{
    QFETCH(QList<QVariantList>, rows);
    QFETCH(QStringList, expected);
    CTestDatabase file;
    CreateTable();
    InsertRows(rows);

    CCoolantDatabase db;
    db.InsertCoolant(CCoolant(QStringLiteral("замещается")));
    db.LoadData();
    QCOMPARE(Dump(db.GetCoolants()), expected);
    db.LoadData();
    QCOMPARE(Dump(db.GetCoolants()), expected);
}

void TestCoolantDatabase::saveAndLoadRoundTrip()
{
    CTestDatabase file;
    CCoolantDatabase db;
    db.InsertCoolant(CCoolant(QStringLiteral("Этиленгликоль 40%"),
                              Entries({ { -20, 3300.25, 1070.5, 12.125 }, { 0, 3400.5, 1065.0, 5.5 },
                                        { 90, 3720.0, 1020.75, 0.553 } })));
    db.InsertCoolant(CCoolant(QStringLiteral("Вода"),
                              Entries({ { 10, 4192.0, 999.7, 1.31 }, { 20, 4182.0, 998.2, 1.004 } })));
    db.InsertCoolant(CCoolant(QStringLiteral("Без свойств")));
    QVERIFY(!file.TableExists(kTable));
    QVERIFY(db.SaveDataToDataBase());

    // Coolants in name order, each followed by its entries in rising
    // temperature; a coolant row holds only the name, a property row no name.
    const QList<QVariantList> rows = file.Rows(kTable, QStringList({ QStringLiteral("SortID") }) + kColumns);
    QStringList shape;
    for (const QVariantList& row : rows) {
        QStringList cells;
        for (const QVariant& value : row)
            cells.append(value.isNull() ? QStringLiteral("NULL") : QStringLiteral("v"));
        cells[0] = row[0].toString();
        if (!row[1].isNull())
            cells[1] = row[1].toString();
        if (!row[2].isNull())
            cells[2] = row[2].toString();
        shape.append(cells.join(QLatin1Char(' ')));
    }
    QCOMPARE(shape, QStringList({ QStringLiteral("1 Без свойств NULL NULL NULL NULL"),
                                  QStringLiteral("2 Вода NULL NULL NULL NULL"),
                                  QStringLiteral("3 NULL 10 v v v"),
                                  QStringLiteral("4 NULL 20 v v v"),
                                  QStringLiteral("5 Этиленгликоль 40% NULL NULL NULL NULL"),
                                  QStringLiteral("6 NULL -20 v v v"),
                                  QStringLiteral("7 NULL 0 v v v"),
                                  QStringLiteral("8 NULL 90 v v v") }));

    CCoolantDatabase loaded;
    loaded.LoadData();
    QCOMPARE(Dump(loaded.GetCoolants()), Dump(db.GetCoolants()));
    CompareParams(*loaded.FindCoolant(QStringLiteral("Этиленгликоль 40%"))->FindCoolantParams(90),
                  CCoolantParams(90, 3720.0, 1020.75, 0.553));

    // Saving an empty catalogue leaves an empty table.
    CCoolantDatabase empty;
    QVERIFY(empty.SaveDataToDataBase());
    QVERIFY(file.TableExists(kTable));
    QCOMPARE(file.Rows(kTable, kColumns).size(), 0);
}

void TestCoolantDatabase::missingTableAndUnknownColumns()
{
    CTestDatabase file;
    CCoolantDatabase db;
    db.InsertCoolant(CCoolant(QStringLiteral("x")));
    db.LoadData();
    QVERIFY(db.GetCoolants().empty());

    // Columns in another order, one unknown, VZK missing.
    QVERIFY(file.Exec(QStringLiteral("CREATE TABLE COOLANTS (Extra varchar, RO varchar, T varchar, "
                                     "Name varchar, C varchar)")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO COOLANTS VALUES ('e', NULL, NULL, 'Вода', NULL)")));
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO COOLANTS VALUES ('e', '998.2', '20', NULL, '4182')")));
    db.LoadData();
    QCOMPARE(Dump(db.GetCoolants()), QStringList({ QStringLiteral("Вода|20:4182:998.2:0") }));
}

void TestCoolantDatabase::failedSaveKeepsPreviousRows()
{
    CTestDatabase file;
    CCoolantDatabase db;
    db.InsertCoolant(CCoolant(QStringLiteral("Вода"), Entries({ { 10, 1, 2, 3 } })));
    QVERIFY(db.SaveDataToDataBase());
    const QList<QVariantList> before = file.Rows(kTable, kColumns);

    QSqlDatabase conn = file.Db();
    conn.close();
    conn.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QVERIFY(conn.open());

    CCoolantDatabase other;
    other.InsertCoolant(CCoolant(QStringLiteral("Другой")));
    QVERIFY(!other.SaveDataToDataBase());
    QCOMPARE(file.Rows(kTable, kColumns), before);
}

QTEST_MAIN(TestCoolantDatabase)
#include "tst_coolantdatabase.moc"
