#include "DrawDCTestView.h"

#include "RecordingCadControl.h"
#include "drawing/TolvaOCXModule.h"
#include "platform/PainterSurface.h"

#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QPointF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Rectangle x 10 to 60, y -80 to -20 on the view of x 0 to 100, y -100 to 0.
constexpr double RectLeft = 10.0;
constexpr double RectBottom = -80.0;
constexpr double RectRight = 60.0;
constexpr double RectTop = -20.0;

// A series that runs in and out of the rectangle and the view: fractional and
// half-unit coordinates, runs backwards, vertical and zero-length segments,
// points on the border, a NaN, infinities and points far beyond any paper.
std::vector<QPointF> AwkwardSeries()
{
    std::vector<QPointF> points;
    for (int i = 0; i < 600; ++i)
        points.emplace_back(5.0 + i * 0.1137, -50.0 + 40.0 * std::sin(i * 0.05) + 0.05 * (i % 3));
    for (int i = 0; i < 40; ++i)
        points.emplace_back(70.0 - i * 1.5, -50.0 + 0.5 * (i % 4)); // backwards, across both sides
    // Halves of a picture unit, where a division and a multiplication by its
    // reciprocal round apart.
    for (int i = 0; i < 40; ++i)
        points.emplace_back(10.05 + 0.1 * i, -50.05 - 0.1 * (i % 7));
    const double inf = std::numeric_limits<double>::infinity();
    for (const QPointF p : {QPointF(30, -30), QPointF(30, -60), QPointF(30, -60), QPointF(RectLeft, -40),
                            QPointF(RectRight, RectTop), QPointF(45.25, -45.35), QPointF(std::nan(""), -20),
                            QPointF(40, inf), QPointF(-1e12, 4e15), QPointF(40, -40), QPointF(1e12, -50),
                            QPointF(20, -50), QPointF(20, 1e300), QPointF(25, -30)})
        points.push_back(p);
    return points;
}

// Each segment drawn as the chart used to draw it, one call each; the answers.
std::vector<double> DrawOneByOne(CViewInfo& view, int16_t pattern, double rate, const std::vector<QPointF>& points)
{
    std::vector<double> answers;
    for (std::size_t i = 1; i < points.size(); ++i)
        answers.push_back(DrawDC::DrawLineInRect(view, pattern, rate, points[i - 1].x(), points[i - 1].y(),
                                                 points[i].x(), points[i].y(), RectLeft, RectBottom, RectRight,
                                                 RectTop));
    return answers;
}

std::vector<double> DrawInRuns(CViewInfo& view, int16_t pattern, double rate, const std::vector<QPointF>& points)
{
    std::vector<double> answers;
    DrawDC::LinesInRect lines(view, pattern, rate, RectLeft, RectBottom, RectRight, RectTop);
    for (std::size_t i = 1; i < points.size(); ++i)
        answers.push_back(
            lines.Add(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y()));
    return answers;
}

using Draw = std::function<std::vector<double>(CViewInfo&, int16_t, double, const std::vector<QPointF>&)>;

class DrawDCLinesInRectTest : public DrawDCTest {
protected:
    // The series drawn on the view's current surface by `draw`.
    std::vector<double> Run(const Draw& draw, int16_t pattern, double rate)
    {
        ResetModuleState();
        return draw(view, pattern, rate, AwkwardSeries());
    }

    // Paper x 0 to 100, y -100 to 0 on a picture of the kind.
    QImage Paint(const Draw& draw, int16_t kind, double rate)
    {
        SetKind(kind);
        QImage image(1000, 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            PainterSurface painter(image);
            if (kind >= 3)
                painter.SetMapMode(DrawSurface::MapMode::LoMetric);
            painter.SelectPen(painter.CreatePen(DrawSurface::PS_SOLID, 1, 0x0000FF));
            view.SetHdc(&painter);
            Run(draw, 0, rate);
            painter.End();
        }
        view.SetHdc(&surface);
        return image;
    }

    // The bytes of a PDF page, its dates left out.
    QByteArray Pdf(const Draw& draw)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("series.pdf"));
        SetKind(3);
        {
            QPdfWriter pdf(path);
            pdf.setResolution(600);
            PainterSurface painter(pdf);
            painter.SetMapMode(DrawSurface::MapMode::LoMetric);
            painter.SelectPen(painter.CreatePen(DrawSurface::PS_SOLID, 3, 0xFF0000));
            view.SetHdc(&painter);
            Run(draw, 0, 0.37);
            painter.End();
        }
        view.SetHdc(&surface);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromLatin1(file.readAll());
        text.replace(QRegularExpression(QStringLiteral("D:\\d{14}[^)]*")), QString());
        text.replace(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\dT[0-9:+\\-Z.]+")), QString());
        text.replace(QRegularExpression(QStringLiteral("/ID \\[[^\\]]*\\]")), QString());
        return text.toLatin1();
    }

    // The CAD control's log of the series, joined or not.
    QStringList Cad(const Draw& draw, bool join)
    {
        RecordingCadControl control;
        CadControl = &control;
        TolvaOCXModule::ResetCadPen();
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
        SetKind(50);
        ResetModuleState();
        CadJoinSegments = join;
        const std::vector<double> answers = draw(view, 0, 1.0, AwkwardSeries());
        SaveDXFModule::FlushCadShape(view);
        CadJoinSegments = false;
        CadControl = nullptr;
        QStringList log = control.Log();
        for (const double a : answers)
            log << QString::number(a, 'g', 17);
        return log;
    }
};

// On every drawing kind and rate, solid or dashed, the runs make the same
// surface calls, answer the same for each segment and leave the same current
// point as the segments drawn one by one.
TEST_F(DrawDCLinesInRectTest, RunsMakeTheCallsOfTheSegmentsOneByOne)
{
    struct Case {
        int16_t kind;
        double rate;
        int16_t pattern;
    };
    for (const Case c : {Case{0, 1.0, 0}, Case{0, 0.37, 0}, Case{1, 3.3, 7}, Case{3, 0.37, 0}, Case{4, 1.7, 0},
                         Case{0, 1.0, 1}, Case{4, 1.7, 3}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " rate " << c.rate << " pattern " << c.pattern);
        SetKind(c.kind);
        surface.Clear();
        const std::vector<double> oneByOne = Run(DrawOneByOne, c.pattern, c.rate);
        const QStringList segments = Lines();
        const QPoint segmentsEnd(DrawDC::CurrentPointX, DrawDC::CurrentPointY);
        ASSERT_GT(segments.size(), 100);

        surface.Clear();
        EXPECT_EQ(Run(DrawInRuns, c.pattern, c.rate), oneByOne);
        EXPECT_EQ(Lines(), segments);
        EXPECT_EQ(QPoint(DrawDC::CurrentPointX, DrawDC::CurrentPointY), segmentsEnd);
    }
}

// On a painter (screen and print) and in a PDF the runs give the pixels and
// the page of the segments drawn one by one.
TEST_F(DrawDCLinesInRectTest, RunsPaintTheSamePixelsAndPdfPage)
{
    for (const int16_t kind : {int16_t(0), int16_t(3)}) {
        SCOPED_TRACE(kind);
        const QImage segments = Paint(DrawOneByOne, kind, 1.0);
        QImage blank(segments.size(), segments.format());
        blank.fill(Qt::white);
        ASSERT_NE(segments, blank);
        EXPECT_EQ(Paint(DrawInRuns, kind, 1.0), segments);
    }
    const QByteArray page = Pdf(DrawOneByOne);
    ASSERT_TRUE(page.startsWith("%PDF"));
    EXPECT_EQ(Pdf(DrawInRuns), page);
}

// The CAD target keeps its segments and their joining into polylines.
TEST_F(DrawDCLinesInRectTest, CadOutputIsThatOfTheSegmentsOneByOne)
{
    for (const bool join : {true, false}) {
        SCOPED_TRACE(join);
        const QStringList segments = Cad(DrawOneByOne, join);
        ASSERT_GT(segments.size(), 100);
        EXPECT_EQ(Cad(DrawInRuns, join), segments);
    }
}

// A dashed line from far off the paper is dashed only where it is seen, at
// once: every dash lies inside the rectangle.
TEST_F(DrawDCLinesInRectTest, DashesOfAFarOffLineAreWalkedOnlyWhereSeen)
{
    const auto start = std::chrono::steady_clock::now();
    {
        DrawDC::LinesInRect lines(view, 1, 1.0, RectLeft, RectBottom, RectRight, RectTop);
        lines.Add(-1e12, -50, 1e12, -50);
        lines.Add(1e12, -50, -1e15, 4e15);
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
    const QStringList drawn = Lines();
    ASSERT_FALSE(drawn.isEmpty());
    for (const QString& line : drawn) {
        const QStringList parts = line.split(QLatin1Char(' '));
        EXPECT_GE(parts[1].toInt(), 100) << line.toStdString();
        EXPECT_LE(parts[1].toInt(), 600) << line.toStdString();
    }
}

// A run waits until Flush: a mark drawn then lies over the lines before it.
TEST_F(DrawDCLinesInRectTest, ARunWaitsForFlushAndFlushesOnce)
{
    DrawDC::LinesInRect lines(view, 0, 1.0, RectLeft, RectBottom, RectRight, RectTop);
    lines.Add(20, -50, 30, -40);
    lines.Add(30, -40, 40, -50);
    EXPECT_TRUE(Lines().isEmpty());
    lines.Flush();
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 200 500", "LineTo 300 400", "MoveTo 300 400", "LineTo 400 500"}));
    lines.Flush();
    EXPECT_EQ(Lines().size(), 4);
    EXPECT_EQ(QPoint(DrawDC::CurrentPointX, DrawDC::CurrentPointY), QPoint(400, -500));
}


// A series whose part inside the rectangle only touches its border in a point
// draws nothing there; a part lying along a side is drawn as before. What each
// target draws, as segments "MoveTo" to "LineTo" of the screen's device units
// (the CAD target's points times 10, y negated).
class DrawDCTouchingRectTest : public DrawDCLinesInRectTest {
protected:
    // The segments of a CAD log, each polyline with fewer than two distinct
    // points failing the test.
    static QStringList CadSegments(const QStringList& log)
    {
        QStringList segments;
        QStringList shape;
        for (const QString& line : log) {
            if (line.startsWith(QStringLiteral("AddPoint "))) {
                const QStringList parts = line.split(QLatin1Char(' '));
                shape << QStringLiteral("%1 %2").arg(std::lround(parts[1].toDouble() * 10))
                             .arg(std::lround(-parts[2].toDouble() * 10));
            } else if (line == QStringLiteral("EntryShape")) {
                QStringList distinct = shape;
                distinct.removeDuplicates();
                EXPECT_GE(distinct.size(), 2) << "a polyline of one point: " << shape.join(", ").toStdString();
                for (qsizetype i = 1; i < shape.size(); ++i)
                    segments << QStringLiteral("MoveTo ") + shape[i - 1] << QStringLiteral("LineTo ") + shape[i];
                shape.clear();
            }
        }
        return segments;
    }

    QStringList CadDrawn(const std::vector<QPointF>& points, bool join)
    {
        RecordingCadControl control;
        CadControl = &control;
        TolvaOCXModule::ResetCadPen();
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
        SetKind(50);
        ResetModuleState();
        CadJoinSegments = join;
        // A lead-in of its own, as the depth profiles draw it before the series.
        DrawDC::DrawLineInRect(view, 2, 1.0, 35, -80, 35, -70, RectLeft, RectBottom, RectRight, RectTop);
        SaveDXFModule::FlushCadShape(view);
        DrawOneByOne(view, 0, 1.0, points);
        SaveDXFModule::FlushCadShape(view);
        CadJoinSegments = false;
        CadControl = nullptr;
        QStringList segments = CadSegments(control.Log());
        segments.remove(0, 2); // the lead-in
        return segments;
    }
};

TEST_F(DrawDCTouchingRectTest, APartTouchingTheBorderInOnePointIsNotDrawn)
{
    struct Case {
        const char* what;
        std::vector<QPointF> points;
        QStringList drawn;
    };
    // Rectangle x 10 to 60, y -80 to -20.
    const Case cases[] = {
        {"outside but for a vertex on the top", {{20, 0}, {30, -20}, {40, 0}}, {}},
        {"outside but for a corner", {{70, -10}, {60, -20}, {70, -30}}, {}},
        {"inside up to the top, then out", {{30, -50}, {40, -20}, {50, 0}}, {"MoveTo 300 500", "LineTo 400 200"}},
        {"out from the top, then in", {{20, 0}, {30, -20}, {40, -50}}, {"MoveTo 300 200", "LineTo 400 500"}},
        {"along the top through both sides", {{0, -20}, {80, -20}}, {"MoveTo 100 200", "LineTo 600 200"}},
        {"along the right side, on out of the corner",
         {{60, -80}, {60, -20}, {60, 0}},
         {"MoveTo 600 800", "LineTo 600 200"}},
        {"along the top out of the corner", {{60, -20}, {80, -20}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Draw& draw : {Draw(DrawOneByOne), Draw(DrawInRuns)}) {
            // The screen in its device units; print (and PDF) in its own, the
            // same segments.
            for (const int16_t kind : {int16_t(0), int16_t(3)}) {
                SetKind(kind);
                surface.Clear();
                ResetModuleState();
                draw(view, 0, 1.0, c.points);
                const QStringList drawn = Lines();
                if (kind == 0) {
                    EXPECT_EQ(drawn, c.drawn);
                }
                EXPECT_EQ(drawn.size(), c.drawn.size()) << kind;
                for (qsizetype i = 1; i < drawn.size(); i += 2)
                    EXPECT_NE(drawn[i].mid(7), drawn[i - 1].mid(7)) << kind << " " << drawn[i].toStdString();
            }
        }
        for (const bool join : {false, true}) {
            SCOPED_TRACE(join);
            EXPECT_EQ(CadDrawn(c.points, join), c.drawn);
        }
    }
}

// Joined CAD points are compared at six decimals: a part shorter than that is
// one point there and is left out too.
TEST_F(DrawDCTouchingRectTest, AJoinedCadPartOfOnePointAtSixDecimalsIsNotDrawn)
{
    EXPECT_EQ(CadDrawn({{30, -20.0000004}, {30, -19}}, true), QStringList{});
    EXPECT_EQ(CadDrawn({{30, -50}, {30, -20.0000004}, {31, -19}}, true),
              (QStringList{"MoveTo 300 500", "LineTo 300 200"}));
}

} // namespace
