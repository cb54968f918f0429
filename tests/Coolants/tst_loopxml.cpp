#include "Coolants/LoopTypes.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTest>

using OstrelCoolantDatabase::LoadData;
using OstrelCoolantDatabase::SaveData;
using OstrelCoolantDatabase::TLoop;

namespace
{
const QStringList kAttributes = {
    QStringLiteral("Expenditure"), QStringLiteral("LoopHeatLoad"), QStringLiteral("LoopLength"),
    QStringLiteral("LoopLengthSumm"), QStringLiteral("LoopPressureLoss"), QStringLiteral("PipeLengthM"),
    QStringLiteral("PipeLengthR"), QStringLiteral("SectionsLeadingLength"), QStringLiteral("Velocity"),
    QStringLiteral("LoopId"), QStringLiteral("IdCollector"), QStringLiteral("NumJoints"),
    QStringLiteral("NumKalatchs"), QStringLiteral("NumPipeBends"), QStringLiteral("DiamCollector"),
    QStringLiteral("OpenProcent"), QStringLiteral("RadioID") };

// Every stored field as text, in attribute order, for whole-record comparison.
QStringList Fields(const TLoop& loop)
{
    const auto number = [](double d) { return QString::number(d, 'g', 17); };
    return { number(loop.Expenditure), number(loop.LoopHeatLoad), number(loop.LoopLength),
             number(loop.LoopLengthSumm), number(loop.LoopPressureLoss), number(loop.PipeLengthM),
             number(loop.PipeLengthR), number(loop.SectionsLeadingLength), number(loop.Velocity),
             QString::number(loop.LoopId), QString::number(loop.IdCollector),
             QString::number(loop.NumJoints), QString::number(loop.NumKalatchs),
             QString::number(loop.NumPipeBends), number(loop.DiamCollector),
             number(loop.OpenProcent), number(loop.RadioID) };
}

TLoop SampleLoop()
{
    TLoop loop;
    loop.Expenditure = 0.034944949736716135;
    loop.LoopHeatLoad = 1460.0;
    loop.LoopLength = 80.12;
    loop.LoopLengthSumm = 1.0 / 3.0;
    loop.LoopPressureLoss = 13455.352571778667;
    loop.PipeLengthM = 60.09;
    loop.PipeLengthR = 20.03;
    loop.SectionsLeadingLength = 4.5;
    loop.Velocity = 0.31141019321240115;
    loop.LoopId = 17;
    loop.IdCollector = 3;
    loop.NumJoints = 2;
    loop.NumKalatchs = 10;
    loop.NumPipeBends = -4;
    loop.DiamCollector = 25.4;
    loop.OpenProcent = -12.5;
    loop.RadioID = 5.0;
    loop.HideZoneDistribution = false;
    return loop;
}
} // namespace

class TestLoopXml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripAllFields();
    void radioIdRoundTrip_data();
    void radioIdRoundTrip();
    void elementWithoutAttributes_data();
    void elementWithoutAttributes();
    void unsignedIds_data();
    void unsignedIds();
    void negativeCounts();
    void radioIdText_data();
    void radioIdText();
    void numbersThatAreNotFinite_data();
    void numbersThatAreNotFinite();
    void otherContentLeftAlone();
    void shortestNumbers_data();
    void shortestNumbers();
};

void TestLoopXml::roundTripAllFields()
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Loop"));
    const TLoop saved = SampleLoop();
    SaveData(element, saved);

    QCOMPARE(element.attributes().count(), kAttributes.size());
    for (const QString& sName : kAttributes)
        QVERIFY2(element.hasAttribute(sName), qPrintable(sName));
    QCOMPARE(element.attribute(QStringLiteral("LoopHeatLoad")), QStringLiteral("1460"));
    QCOMPARE(element.attribute(QStringLiteral("RadioID")), QStringLiteral("5"));

    // Through the document's text as well, as the host stores it.
    QDomDocument reread;
    document.appendChild(element);
    QVERIFY(reread.setContent(document.toString()));

    TLoop loaded;
    loaded.HideZoneDistribution = true;
    LoadData(reread.documentElement(), loaded);
    QCOMPARE(Fields(loaded), Fields(saved));
    QCOMPARE(loaded.HideZoneDistribution, true);   // not stored
}

void TestLoopXml::radioIdRoundTrip_data()
{
    QTest::addColumn<double>("radioId");
    for (int i = 1; i <= 5; ++i)
        QTest::newRow(qPrintable(QString::number(i))) << double(i);
}

void TestLoopXml::radioIdRoundTrip()
{
    QFETCH(double, radioId);
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Loop"));
    TLoop loop;
    loop.RadioID = radioId;
    SaveData(element, loop);
    TLoop loaded;
    loaded.RadioID = 0.0;
    LoadData(element, loaded);
    QCOMPARE(loaded.RadioID, radioId);
}

void TestLoopXml::elementWithoutAttributes_data()
{
    QTest::addColumn<bool>("hide");
    QTest::newRow("zone distribution hidden") << true;
    QTest::newRow("zone distribution shown") << false;
}

void TestLoopXml::elementWithoutAttributes()
{
    QFETCH(bool, hide);
    QDomDocument document;
    const QDomElement element = document.createElement(QStringLiteral("Loop"));
    TLoop loop = SampleLoop();
    loop.HideZoneDistribution = hide;
    LoadData(element, loop);

    TLoop zero;
    zero.IdCollector = 0;
    zero.RadioID = 0.0;
    QCOMPARE(Fields(loop), Fields(zero));
    QCOMPARE(loop.HideZoneDistribution, hide);
}

void TestLoopXml::unsignedIds_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << quint32(0) << QStringLiteral("0");
    QTest::newRow("highest signed") << quint32(2147483647u) << QStringLiteral("2147483647");
    QTest::newRow("one above the highest signed") << quint32(2147483648u) << QStringLiteral("2147483648");
    QTest::newRow("highest unsigned") << quint32(4294967295u) << QStringLiteral("4294967295");
}

void TestLoopXml::unsignedIds()
{
    QFETCH(quint32, id);
    QFETCH(QString, text);
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Loop"));
    TLoop loop;
    loop.LoopId = id;
    loop.IdCollector = id;
    SaveData(element, loop);
    QCOMPARE(element.attribute(QStringLiteral("LoopId")), text);
    QCOMPARE(element.attribute(QStringLiteral("IdCollector")), text);

    TLoop loaded;
    loaded.LoopId = 99;
    loaded.IdCollector = 99;
    LoadData(element, loaded);
    QCOMPARE(loaded.LoopId, id);
    QCOMPARE(loaded.IdCollector, id);

    // Texts that are no unsigned 32-bit number read as 0.
    for (const QString& sText : { QStringLiteral("4294967296"), QStringLiteral("-1"), QStringLiteral("1.5") }) {
        element.setAttribute(QStringLiteral("LoopId"), sText);
        LoadData(element, loaded);
        QCOMPARE(loaded.LoopId, 0u);
    }
}

void TestLoopXml::negativeCounts()
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Loop"));
    TLoop loop;
    loop.NumJoints = -3;
    loop.NumKalatchs = -2147483647 - 1;
    loop.NumPipeBends = -1;
    SaveData(element, loop);
    QCOMPARE(element.attribute(QStringLiteral("NumJoints")), QStringLiteral("-3"));
    QCOMPARE(element.attribute(QStringLiteral("NumKalatchs")), QStringLiteral("-2147483648"));
    QCOMPARE(element.attribute(QStringLiteral("NumPipeBends")), QStringLiteral("-1"));
    TLoop loaded;
    LoadData(element, loaded);
    QCOMPARE(loaded.NumJoints, -3);
    QCOMPARE(loaded.NumKalatchs, -2147483647 - 1);
    QCOMPARE(loaded.NumPipeBends, -1);
}

// RadioID as other programs may have written it.
void TestLoopXml::radioIdText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("radioId");
    QTest::newRow("2") << QStringLiteral("2") << 2.0;
    QTest::newRow("2.0") << QStringLiteral("2.0") << 2.0;
    QTest::newRow("5.00") << QStringLiteral("5.00") << 5.0;
    QTest::newRow("4e0") << QStringLiteral("4e0") << 4.0;
    QTest::newRow("2.5") << QStringLiteral("2.5") << 0.0;
    QTest::newRow("text") << QStringLiteral("два") << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("inf") << QStringLiteral("inf") << 0.0;
}

void TestLoopXml::radioIdText()
{
    QFETCH(QString, text);
    QFETCH(double, radioId);
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Loop"));
    element.setAttribute(QStringLiteral("RadioID"), text);
    TLoop loop;
    LoadData(element, loop);
    QCOMPARE(loop.RadioID, radioId);
}

void TestLoopXml::numbersThatAreNotFinite_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("inf") << QStringLiteral("inf");
    QTest::newRow("-inf") << QStringLiteral("-inf");
    QTest::newRow("nan") << QStringLiteral("nan");
    QTest::newRow("overflow") << QStringLiteral("1e999");
}

void TestLoopXml::numbersThatAreNotFinite()
{
    QFETCH(QString, text);
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Loop"));
    element.setAttribute(QStringLiteral("LoopLength"), text);
    element.setAttribute(QStringLiteral("Velocity"), text);
    TLoop loop = SampleLoop();
    LoadData(element, loop);
    QCOMPARE(loop.LoopLength, 0.0);
    QCOMPARE(loop.Velocity, 0.0);
}

void TestLoopXml::otherContentLeftAlone()
{
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral(
        "<Loop Name=\"Петля 1\" LoopLength=\"old\" Expenditure=\"old\"><Note>текст</Note><Child a=\"1\"/></Loop>")));
    QDomElement element = document.documentElement();
    SaveData(element, SampleLoop());

    QCOMPARE(element.attribute(QStringLiteral("Name")), QStringLiteral("Петля 1"));
    QCOMPARE(element.attribute(QStringLiteral("LoopLength")), QStringLiteral("80.12"));
    QCOMPARE(element.attributes().count(), kAttributes.size() + 1);
    QCOMPARE(element.childNodes().count(), 2);
    QCOMPARE(element.firstChildElement(QStringLiteral("Note")).text(), QStringLiteral("текст"));
    QCOMPARE(element.firstChildElement(QStringLiteral("Child")).attribute(QStringLiteral("a")),
             QStringLiteral("1"));
    QCOMPARE(element.tagName(), QStringLiteral("Loop"));

    TLoop loaded;
    LoadData(element, loaded);
    QCOMPARE(Fields(loaded), Fields(SampleLoop()));
    QCOMPARE(element.attributes().count(), kAttributes.size() + 1);   // reading changes nothing
}

void TestLoopXml::shortestNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("one decimal") << 6192.1 << QStringLiteral("6192.1");   // not 6192.1000000000004
    QTest::newRow("whole") << 1460.0 << QStringLiteral("1460");
    QTest::newRow("small") << 0.000125 << QStringLiteral("0.000125");
    QTest::newRow("very small") << 1e-7 << QStringLiteral("1e-07");
    QTest::newRow("negative") << -2.75 << QStringLiteral("-2.75");
    // A sum that is no short decimal keeps every digit it needs to read back.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << QStringLiteral("0.30000000000000004");
}

// Every number of the record is the shortest text that reads back the same.
void TestLoopXml::shortestNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    TLoop loop;
    loop.LoopLength = value;
    loop.Velocity = value;
    loop.OpenProcent = value;
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Loop"));
    SaveData(element, loop);
    for (const char* pszName : { "LoopLength", "Velocity", "OpenProcent" })
        QCOMPARE(element.attribute(QLatin1String(pszName)), text);
    TLoop loaded;
    LoadData(element, loaded);
    QCOMPARE(loaded.LoopLength, value);
}

QTEST_MAIN(TestLoopXml)
#include "tst_loopxml.moc"
