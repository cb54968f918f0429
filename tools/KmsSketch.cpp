// Drawn with lines and plain shapes only (no text), so that no font and no
// window system is needed: the sample is made at build time.

#include "KmsSketch.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include <cmath>

namespace OstrelSample
{
namespace
{

const double kPi = 3.14159265358979323846;
const int kWidth = 200;
const int kHeight = 150;
const QColor kPipe(48, 48, 48);
const QColor kFlow(16, 96, 192);

enum EEnds
{
    eNoEnds,
    eScrewed,
    eFlanged
};

QPointF Unit(const QPointF& vector)
{
    const double dLength = std::hypot(vector.x(), vector.y());
    return dLength > 0.0 ? vector / dLength : QPointF();
}

// The outward normal of a direction: for a pipe going right, below it.
QPointF Normal(const QPointF& direction)
{
    return QPointF(-direction.y(), direction.x());
}

void DrawPipe(QPainter& painter, const QPainterPath& path)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kPipe, 7, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path);
}

// A joint across the pipe at a point, the pipe running in direction:
// a flange is a long bar, a screwed end a short sleeve.
void DrawJoint(QPainter& painter, const QPointF& at, const QPointF& direction, EEnds eEnds)
{
    if (eEnds == eNoEnds)
        return;
    const QPointF along = Unit(direction);
    const QPointF across = Normal(along);
    const double dHalfAcross = eEnds == eFlanged ? 15.0 : 9.0;
    const double dHalfAlong = eEnds == eFlanged ? 2.5 : 6.0;
    QPolygonF shape;
    shape << at - across * dHalfAcross - along * dHalfAlong << at - across * dHalfAcross + along * dHalfAlong
          << at + across * dHalfAcross + along * dHalfAlong << at + across * dHalfAcross - along * dHalfAlong;
    painter.setPen(QPen(kPipe, 1.5));
    painter.setBrush(eEnds == eFlanged ? QBrush(kPipe) : QBrush(QColor(160, 160, 160)));
    painter.drawPolygon(shape);
}

// A flow arrow along a path, its head at the path's end.
void DrawFlow(QPainter& painter, const QPainterPath& path)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFlow, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    const QPointF tip = path.pointAtPercent(1.0);
    const QPointF back = Unit(tip - path.pointAtPercent(0.97));
    const QPointF side = Normal(back);
    QPolygonF head;
    head << tip << tip - back * 10.0 + side * 5.0 << tip - back * 10.0 - side * 5.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFlow);
    painter.drawPolygon(head);
}

// A pipe from start over a bend at corner to end; rounding is how far
// before and after the corner the bend begins.
QPainterPath BentPath(const QPointF& start, const QPointF& corner, const QPointF& end, double dRounding)
{
    const QPointF in = Unit(corner - start);
    const QPointF out = Unit(end - corner);
    QPainterPath path(start);
    path.lineTo(corner - in * dRounding);
    path.quadTo(corner, corner + out * dRounding);
    path.lineTo(end);
    return path;
}

void DrawElbow(QPainter& painter, double dDegrees, bool bLongRadius, EEnds eEnds)
{
    const double dAngle = dDegrees * kPi / 180.0;
    const QPointF in(1.0, 0.0);
    const QPointF out(std::cos(dAngle), -std::sin(dAngle));
    const QPointF start(18.0, 112.0);
    const QPointF corner(118.0, 112.0);
    const QPointF end = corner + out * 95.0;
    const double dRounding = bLongRadius ? 45.0 : 12.0;
    DrawPipe(painter, BentPath(start, corner, end, dRounding));
    DrawJoint(painter, corner - in * (dRounding + 28.0), in, eEnds);
    DrawJoint(painter, corner + out * (dRounding + 28.0), out, eEnds);

    // Flow in along the first leg and out along the second, on the outer side.
    QPainterPath flowIn(start + Normal(in) * 20.0 + in * 6.0);
    flowIn.lineTo(corner + Normal(in) * 20.0 - in * (dRounding * 0.3 + 12.0));
    DrawFlow(painter, flowIn);
    const QPointF outSide = Normal(out) * 20.0;
    QPainterPath flowOut(corner + out * (dRounding * 0.3 + 12.0) + outSide);
    flowOut.lineTo(end - out * 8.0 + outSide);
    DrawFlow(painter, flowOut);
}

void DrawTee(QPainter& painter, bool bBranchFlow, EEnds eEnds)
{
    const QPointF centre(100.0, 104.0);
    QPainterPath run(QPointF(12.0, centre.y()));
    run.lineTo(188.0, centre.y());
    QPainterPath branch(centre);
    branch.lineTo(centre.x(), 18.0);
    DrawPipe(painter, run);
    DrawPipe(painter, branch);
    DrawJoint(painter, centre - QPointF(42.0, 0.0), QPointF(1.0, 0.0), eEnds);
    DrawJoint(painter, centre + QPointF(42.0, 0.0), QPointF(1.0, 0.0), eEnds);
    DrawJoint(painter, centre - QPointF(0.0, 42.0), QPointF(0.0, -1.0), eEnds);

    if (bBranchFlow) {
        // In along the run, out through the branch.
        DrawFlow(painter, BentPath(QPointF(24.0, centre.y() - 20.0), centre - QPointF(20.0, 20.0),
                                   QPointF(centre.x() - 20.0, 26.0), 14.0));
    } else {
        QPainterPath flow(QPointF(24.0, centre.y() + 20.0));
        flow.lineTo(176.0, centre.y() + 20.0);
        DrawFlow(painter, flow);
    }
}

// The valve body of the usual schematic: two triangles meeting at the centre.
QPolygonF Triangle(const QPointF& centre, const QPointF& towards, double dLength, double dHalfWidth)
{
    const QPointF along = Unit(towards);
    const QPointF base = centre + along * dLength;
    QPolygonF triangle;
    triangle << centre << base + Normal(along) * dHalfWidth << base - Normal(along) * dHalfWidth;
    return triangle;
}

void DrawBody(QPainter& painter, const QPolygonF& triangle, bool bFilled)
{
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(bFilled ? QBrush(Qt::black) : QBrush(Qt::white));
    painter.drawPolygon(triangle);
}

void DrawStraightFlow(QPainter& painter, double dY)
{
    QPainterPath flow(QPointF(28.0, dY));
    flow.lineTo(172.0, dY);
    DrawFlow(painter, flow);
}

void DrawValve(QPainter& painter, const QString& sKind, EEnds eEnds)
{
    const QPointF centre(100.0, 88.0);
    const double dBody = 32.0;
    QPainterPath pipe(QPointF(10.0, centre.y()));
    pipe.lineTo(190.0, centre.y());
    DrawPipe(painter, pipe);
    DrawJoint(painter, centre - QPointF(dBody + 8.0, 0.0), QPointF(1.0, 0.0), eEnds);
    DrawJoint(painter, centre + QPointF(dBody + 8.0, 0.0), QPointF(1.0, 0.0), eEnds);

    if (sKind == QLatin1String("butterfly")) {
        // A disc on a spindle across the bore.
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, 24.0, 24.0);
        painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + QPointF(-13.0, 17.0), centre + QPointF(13.0, -17.0));
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(centre - QPointF(0.0, 24.0), centre - QPointF(0.0, 52.0));
        DrawStraightFlow(painter, centre.y() + 38.0);
        return;
    }

    DrawBody(painter, Triangle(centre, QPointF(-1.0, 0.0), dBody, 20.0), false);
    DrawBody(painter, Triangle(centre, QPointF(1.0, 0.0), dBody, 20.0), sKind == QLatin1String("check"));
    painter.setPen(QPen(Qt::black, 2));
    if (sKind == QLatin1String("globe")) {
        painter.setBrush(Qt::black);
        painter.drawEllipse(centre, 6.0, 6.0);
        painter.drawLine(centre, centre - QPointF(0.0, 50.0));
        painter.drawLine(centre - QPointF(16.0, 50.0), centre - QPointF(-16.0, 50.0));
    } else if (sKind == QLatin1String("gate")) {
        painter.drawLine(centre, centre - QPointF(0.0, 50.0));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(centre.x() - 12.0, centre.y() - 58.0, 24.0, 10.0));
    } else if (sKind == QLatin1String("ball")) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, 10.0, 10.0);
        painter.drawLine(centre - QPointF(0.0, 10.0), centre - QPointF(0.0, 40.0));
        painter.drawLine(centre - QPointF(0.0, 40.0), centre - QPointF(-34.0, 40.0));
    }
    DrawStraightFlow(painter, centre.y() + 34.0);
}

void DrawAngleValve(QPainter& painter, EEnds eEnds)
{
    const QPointF centre(92.0, 70.0);
    QPainterPath pipe(QPointF(centre.x(), 145.0));
    pipe.lineTo(centre);
    pipe.lineTo(190.0, centre.y());
    DrawPipe(painter, pipe);
    DrawJoint(painter, centre + QPointF(0.0, 38.0), QPointF(0.0, 1.0), eEnds);
    DrawJoint(painter, centre + QPointF(38.0, 0.0), QPointF(1.0, 0.0), eEnds);
    DrawBody(painter, Triangle(centre, QPointF(0.0, 1.0), 30.0, 18.0), false);
    DrawBody(painter, Triangle(centre, QPointF(1.0, 0.0), 30.0, 18.0), false);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 6.0, 6.0);
    painter.drawLine(centre, centre - QPointF(0.0, 48.0));
    painter.drawLine(centre - QPointF(16.0, 48.0), centre - QPointF(-16.0, 48.0));

    QPainterPath flowIn(QPointF(centre.x() - 30.0, 142.0));
    flowIn.lineTo(centre.x() - 30.0, centre.y() + 28.0);
    DrawFlow(painter, flowIn);
    QPainterPath flowOut(QPointF(centre.x() + 36.0, centre.y() + 30.0));
    flowOut.lineTo(184.0, centre.y() + 30.0);
    DrawFlow(painter, flowOut);
}

} // namespace

QByteArray KmsSketch(const QString& sName)
{
    const QStringList lstParts = sName.split(QLatin1Char('/'));
    if (lstParts.size() > 2)
        return QByteArray();
    const QString sKind = lstParts.at(0);
    EEnds eEnds = eNoEnds;
    if (lstParts.size() == 2) {
        if (lstParts.at(1) == QLatin1String("screwed"))
            eEnds = eScrewed;
        else if (lstParts.at(1) == QLatin1String("flanged"))
            eEnds = eFlanged;
        else
            return QByteArray();
    }

    static const QStringList lstKinds = {
        QStringLiteral("elbow90"), QStringLiteral("elbow90long"), QStringLiteral("elbow45"),
        QStringLiteral("elbow45long"), QStringLiteral("teerun"), QStringLiteral("teebranch"),
        QStringLiteral("globe"), QStringLiteral("gate"), QStringLiteral("angle"), QStringLiteral("check"),
        QStringLiteral("ball"), QStringLiteral("butterfly") };
    if (!lstKinds.contains(sKind))
        return QByteArray();

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (sKind.startsWith(QLatin1String("elbow"))) {
            DrawElbow(painter, sKind.startsWith(QLatin1String("elbow90")) ? 90.0 : 45.0,
                      sKind.endsWith(QLatin1String("long")), eEnds);
        } else if (sKind.startsWith(QLatin1String("tee"))) {
            DrawTee(painter, sKind == QLatin1String("teebranch"), eEnds);
        } else if (sKind == QLatin1String("angle")) {
            DrawAngleValve(painter, eEnds);
        } else {
            DrawValve(painter, sKind, eEnds);
        }
        // A thin frame, as around a sketch on a drawing sheet.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(128, 128, 128), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
    }

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image))
        return QByteArray();
    return buffer.data();
}

} // namespace OstrelSample
