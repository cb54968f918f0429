// Time of one DefineCoolantParams call on a coolant of 100 and of 100,000
// entries. The bracketing is a search of the ordered entries, so the time
// per call grows with the logarithm of the count only.
#include "Coolants/CoolantDatabase.h"

#include <QTest>

using OstrelCoolantDatabase::CCoolant;
using OstrelCoolantDatabase::CCoolantDatabase;
using OstrelCoolantDatabase::CCoolantParams;

class BenchCoolantInterpolation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defineCoolantParams_data();
    void defineCoolantParams();
};

void BenchCoolantInterpolation::defineCoolantParams_data()
{
    QTest::addColumn<int>("entries");
    QTest::newRow("100 entries") << 100;
    QTest::newRow("100000 entries") << 100000;
}

void BenchCoolantInterpolation::defineCoolantParams()
{
    QFETCH(int, entries);
    // Every other degree, so that most temperatures fall between entries.
    CCoolant coolant(QStringLiteral("Вода"));
    for (int i = 0; i < entries; ++i)
        coolant.InsertCoolantParams(CCoolantParams(2 * i, 4180.0 + i, 1000.0 - 0.001 * i, 1.0 + 0.0001 * i));
    CCoolantDatabase db;
    db.InsertCoolant(CCoolant(QStringLiteral("Антифриз")));
    db.InsertCoolant(coolant);
    db.InsertCoolant(CCoolant(QStringLiteral("Гликоль")));
    const QString sName = QStringLiteral("Вода");

    // Temperatures spread over the whole range, near both ends included.
    const double dSpan = 2.0 * (entries - 1);
    const int nPoints = 64;
    QVector<double> vTemps;
    for (int i = 0; i < nPoints; ++i)
        vTemps.append(dSpan * i / nPoints + 0.37);

    double dSum = 0.0;
    QBENCHMARK {
        for (double dTemp : vTemps)
            dSum += db.DefineCoolantParams(dTemp, sName).GetRo();
    }
    QVERIFY(dSum > 0.0);
}

QTEST_MAIN(BenchCoolantInterpolation)
#include "bench_coolant_interpolation.moc"
