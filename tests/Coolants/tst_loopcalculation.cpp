#include "Coolants/LoopCalculation.h"

#include <QTest>

#include <cmath>
#include <limits>

using OstrelCoolantDatabase::CalculateLoop;
using OstrelCoolantDatabase::FrictionFactor;
using OstrelCoolantDatabase::ProportionalEdgeLength;
using OstrelCoolantDatabase::TLoop;
using OstrelCoolantDatabase::TLoopDesign;

namespace
{
// The loop's inputs and the design numbers.
struct In
{
    double dLoopLength, dSections, dPipeLengthM, dPipeLengthR;
    int nBends, nKalatchs, nJoints;
    int nTempDifference;
    double dC, dRo, dViscosity;
    double dMainHeatFlux, dEdgeHeatFlux, dDiameter, dRoughness;
};

// The expected results; PipeLengthM as the calculation leaves it.
struct Out
{
    double dPipeLengthM, dLoopLengthSumm, dHeatLoad, dExpenditure, dVelocity, dPressureLoss;
};
} // namespace

Q_DECLARE_METATYPE(In)
Q_DECLARE_METATYPE(Out)

class TestLoopCalculation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void results_data();
    void results();
    void carriedFieldsUnchanged();
    void frictionFactor_data();
    void frictionFactor();
    void nothingNotFinite_data();
    void nothingNotFinite();
    void proportionalEdgeLength_data();
    void proportionalEdgeLength();
};

// Expected values worked out independently from the formulas of the
// hydraulic calculation (water at 40 °C: 4178 J/(kg·K), 992.2 kg/m³,
// 0.658 mm²/s; PE-X pipe 16×2, d = 12 mm, k = 0.007 mm).
void TestLoopCalculation::results_data()
{
    QTest::addColumn<In>("in");
    QTest::addColumn<Out>("out");
    QTest::newRow("typical underfloor loop") << In{ 80, 4, 60, 20, 2, 10, 2, 10, 4178, 992.2, 0.658, 15, 25, 12, 0.007 }
        << Out{ 60, 84, 1460, 0.034944949736716135, 0.31141019321240115, 13455.352571778667 };
    QTest::newRow("main zone only, 10 + 2 m: 12 m at the main flux") << In{ 10, 2, 10, 0, 1, 1, 1, 10, 4178, 992.2, 0.658, 15, 25, 12, 0.007 }
        << Out{ 10, 12, 180, 0.00430828147438966, 0.03839303751933713, 60.47383309633801 };
    QTest::newRow("edge zone only: main zone stays 0") << In{ 50, 3, 0, 50, 0, 4, 2, 10, 4178, 992.2, 0.658, 15, 25, 12, 0.007 }
        << Out{ 0, 53, 1295, 0.03099569171852561, 0.2762165754863421, 6822.601473285015 };
    QTest::newRow("no zone split: the whole loop is main zone") << In{ 45, 5, 0, 0, 2, 6, 2, 8, 4178, 992.2, 0.658, 20, 30, 16, 0.01 }
        << Out{ 45, 50, 1000, 0.029918621349928197, 0.14997280280991065, 1617.4816057504663 };
    QTest::newRow("roughness 0") << In{ 80, 4, 60, 20, 2, 10, 2, 10, 4178, 992.2, 0.658, 15, 25, 12, 0.0 }
        << Out{ 60, 84, 1460, 0.034944949736716135, 0.31141019321240115, 80930.42694140617 };
    QTest::newRow("all counts 0: friction loss alone") << In{ 80, 4, 60, 20, 0, 0, 0, 10, 4178, 992.2, 0.658, 15, 25, 12, 0.007 }
        << Out{ 60, 84, 1460, 0.034944949736716135, 0.31141019321240115, 12781.81331916321 };
    QTest::newRow("temperature difference 0") << In{ 80, 4, 60, 20, 2, 10, 2, 0, 4178, 992.2, 0.658, 15, 25, 12, 0.007 }
        << Out{ 60, 84, 1460, 0, 0, 0 };
    QTest::newRow("heat capacity 0") << In{ 80, 4, 60, 20, 2, 10, 2, 10, 0, 992.2, 0.658, 15, 25, 12, 0.007 }
        << Out{ 60, 84, 1460, 0, 0, 0 };
    QTest::newRow("density 0") << In{ 80, 4, 60, 20, 2, 10, 2, 10, 4178, 0, 0.658, 15, 25, 12, 0.007 }
        << Out{ 60, 84, 1460, 0.034944949736716135, 0, 0 };
    QTest::newRow("pipe diameter 0") << In{ 80, 4, 60, 20, 2, 10, 2, 10, 4178, 992.2, 0.658, 15, 25, 0, 0.007 }
        << Out{ 60, 84, 1460, 0.034944949736716135, 0, 0 };
    QTest::newRow("viscosity 0: Reynolds number 0") << In{ 80, 4, 60, 20, 2, 10, 2, 10, 4178, 992.2, 0, 15, 25, 12, 0.007 }
        << Out{ 60, 84, 1460, 0.034944949736716135, 0.31141019321240115, 176104.57440892054 };
    QTest::newRow("glycol, laminar flow") << In{ 95.5, 6.25, 70.5, 25, 4, 12, 2, 20, 3600, 1050, 2.5, 12, 20, 20, 0.0015 }
        << Out{ 70.5, 101.75, 1421.0, 0.01973611111111111, 0.0598304693475088, 958.5507332208307 };
}

void TestLoopCalculation::results()
{
    QFETCH(In, in);
    QFETCH(Out, out);
    TLoop loop;
    loop.LoopLength = in.dLoopLength;
    loop.SectionsLeadingLength = in.dSections;
    loop.PipeLengthM = in.dPipeLengthM;
    loop.PipeLengthR = in.dPipeLengthR;
    loop.NumPipeBends = in.nBends;
    loop.NumKalatchs = in.nKalatchs;
    loop.NumJoints = in.nJoints;
    TLoopDesign design;
    design.TempDifference = in.nTempDifference;
    design.HeatCapacity = in.dC;
    design.Density = in.dRo;
    design.Viscosity = in.dViscosity;
    design.MainHeatFlux = in.dMainHeatFlux;
    design.EdgeHeatFlux = in.dEdgeHeatFlux;
    design.PipeInnerDiameter = in.dDiameter;
    design.PipeRoughness = in.dRoughness;

    CalculateLoop(loop, design);
    QCOMPARE(loop.PipeLengthM, out.dPipeLengthM);
    QCOMPARE(loop.PipeLengthR, in.dPipeLengthR);
    QCOMPARE(loop.LoopLengthSumm, out.dLoopLengthSumm);
    QCOMPARE(loop.LoopHeatLoad, out.dHeatLoad);
    QCOMPARE(loop.Expenditure, out.dExpenditure);
    QCOMPARE(loop.Velocity, out.dVelocity);
    QCOMPARE(loop.LoopPressureLoss, out.dPressureLoss);
}

void TestLoopCalculation::carriedFieldsUnchanged()
{
    TLoop loop;
    loop.LoopId = 4000000000u;
    loop.IdCollector = 7;
    loop.DiamCollector = 25.4;
    loop.OpenProcent = 55.5;
    loop.RadioID = 3.0;
    loop.HideZoneDistribution = false;
    loop.LoopLength = 10.0;
    TLoopDesign design;
    design.TempDifference = 10;
    design.HeatCapacity = 4178;
    design.Density = 992.2;
    design.Viscosity = 0.658;
    design.MainHeatFlux = 15;
    design.PipeInnerDiameter = 12;
    CalculateLoop(loop, design);
    QCOMPARE(loop.LoopId, 4000000000u);
    QCOMPARE(loop.IdCollector, 7u);
    QCOMPARE(loop.DiamCollector, 25.4);
    QCOMPARE(loop.OpenProcent, 55.5);
    QCOMPARE(loop.RadioID, 3.0);
    QCOMPARE(loop.HideZoneDistribution, false);
    QVERIFY(loop.LoopPressureLoss > 0.0);
}

// The friction factor, including the inputs where one of its logarithms is
// 0 or has no value: those give 0.
void TestLoopCalculation::frictionFactor_data()
{
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("roughness");
    QTest::addColumn<double>("lambda");
    QTest::newRow("typical") << 5000.0 << 12.0 << 0.007 << 0.039308660001381286;
    QTest::newRow("large pipe, turbulent") << 100000.0 << 20.0 << 0.0015 << 0.018532689753082723;
    QTest::newRow("roughness 0: b = 1, A = 1") << 5000.0 << 12.0 << 0.0 << 0.2431039073422537;
    QTest::newRow("Re 0 and roughness 0") << 0.0 << 12.0 << 0.0 << 0.820836;
    QTest::newRow("Re 10: lg Re - 1 = 0") << 10.0 << 12.0 << 0.007 << 0.0;
    QTest::newRow("500 d / k = 1") << 5000.0 << 12.0 << 6000.0 << 0.0;
    QTest::newRow("3.7 d / k = 1") << 5000.0 << 10.0 << 37.0 << 0.0;
    QTest::newRow("negative Re") << -5000.0 << 12.0 << 0.007 << 0.0;
    QTest::newRow("negative roughness") << 5000.0 << 12.0 << -0.007 << 0.0;
}

void TestLoopCalculation::frictionFactor()
{
    QFETCH(double, re);
    QFETCH(double, diameter);
    QFETCH(double, roughness);
    QFETCH(double, lambda);
    QCOMPARE(FrictionFactor(re, diameter, roughness), lambda);
}

// Inputs that would divide by zero inside the friction factor or carry no
// finite number give finite results only.
void TestLoopCalculation::nothingNotFinite_data()
{
    QTest::addColumn<double>("loopLength");
    QTest::addColumn<int>("tempDifference");
    QTest::addColumn<double>("roughness");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("frictionLoss");   // the loss without the local part
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("roughness 500 d") << 80.0 << 10 << 6000.0 << 12.0 << 0.0;
    QTest::newRow("roughness 3.7 d") << 80.0 << 10 << 37.0 << 10.0 << 0.0;
    QTest::newRow("negative temperature difference") << 80.0 << -10 << 0.007 << 12.0 << 0.0;
    QTest::newRow("infinite length") << inf << 10 << 0.007 << 12.0 << 0.0;
    QTest::newRow("length no number") << nan << 10 << 0.007 << 12.0 << 0.0;
    QTest::newRow("infinite roughness") << 80.0 << 10 << inf << 12.0 << 0.0;
}

void TestLoopCalculation::nothingNotFinite()
{
    QFETCH(double, loopLength);
    QFETCH(int, tempDifference);
    QFETCH(double, roughness);
    QFETCH(double, diameter);
    QFETCH(double, frictionLoss);
    TLoop loop;
    loop.LoopLength = loopLength;
    loop.NumKalatchs = 0;
    TLoopDesign design;
    design.TempDifference = tempDifference;
    design.HeatCapacity = 4178;
    design.Density = 992.2;
    design.Viscosity = 0.658;
    design.MainHeatFlux = 15;
    design.EdgeHeatFlux = 25;
    design.PipeInnerDiameter = diameter;
    design.PipeRoughness = roughness;
    CalculateLoop(loop, design);
    for (double dValue : { loop.LoopLengthSumm, loop.LoopHeatLoad, loop.Expenditure, loop.Velocity,
                           loop.LoopPressureLoss })
        QVERIFY2(std::isfinite(dValue), qPrintable(QString::number(dValue)));
    QCOMPARE(loop.LoopPressureLoss, frictionLoss);
}

void TestLoopCalculation::proportionalEdgeLength_data()
{
    QTest::addColumn<double>("loopLength");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("numerator");
    QTest::addColumn<double>("divisor");
    QTest::addColumn<double>("edge");
    QTest::newRow("a quarter of 80 m") << 80.0 << 120.0 << 30.0 << 100.0 << 20.0;
    QTest::newRow("limit 0") << 80.0 << 0.0 << 30.0 << 100.0 << 0.0;
    QTest::newRow("divisor 0") << 80.0 << 120.0 << 30.0 << 0.0 << 0.0;
    QTest::newRow("length 0") << 0.0 << 120.0 << 30.0 << 100.0 << 0.0;
}

void TestLoopCalculation::proportionalEdgeLength()
{
    QFETCH(double, loopLength);
    QFETCH(double, limit);
    QFETCH(double, numerator);
    QFETCH(double, divisor);
    QFETCH(double, edge);
    QCOMPARE(ProportionalEdgeLength(loopLength, limit, numerator, divisor), edge);
}

QTEST_MAIN(TestLoopCalculation)
#include "tst_loopcalculation.moc"
