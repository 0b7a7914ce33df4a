// Dashed lines far longer than the view: only the dashes the view shows reach
// the surface, each where the whole line puts it.
#include "DrawDCTestView.h"

#include "drawing/detail/DrawDCDash.h"
#include "drawing/detail/DrawDCPoints.h"

#include <QRectF>

namespace {

using DrawDCLongDashTest = DrawDCTest;

// The strokes (LineTo from the position before it) as "x1 y1 x2 y2", and where
// the surface stood after the last call.
struct Strokes {
    QStringList within;
    QPoint end;
};

// The strokes of the calls that reach into the device rectangle.
Strokes StrokesWithin(const RecordingSurface& surface, const QRectF& device)
{
    Strokes strokes;
    QPoint at;
    for (const SurfaceCall& call : surface.Calls()) {
        if (call.args.size() != 2 || (call.name != QLatin1String("MoveTo") && call.name != QLatin1String("LineTo")))
            continue;
        const QPoint to(int(call.args[0]), int(call.args[1]));
        if (call.name == QLatin1String("LineTo") && QRectF(at, to).normalized().adjusted(0, 0, 1, 1).intersects(device))
            strokes.within << QStringLiteral("%1 %2 %3 %4").arg(at.x()).arg(at.y()).arg(to.x()).arg(to.y());
        at = to;
    }
    strokes.end = at;
    return strokes;
}

// The device rectangle the view shows.
QRectF DeviceRectOf(const CViewInfo& view)
{
    const double rate = view.rate();
    const DrawDCPoints::VisibleRect v = DrawDCPoints::Visible(view, rate);
    const auto corner = [&](double x, double y) {
        return QPointF(DrawDCPoints::DeviceX(DrawDCPoints::PictureU(view, rate / 10.0, x)),
                       DrawDCPoints::DeviceY(DrawDCPoints::PictureV(view, rate / 10.0, y)));
    };
    return QRectF(corner(v.left, v.top), corner(v.right, v.bottom)).normalized();
}

} // namespace

TEST_F(DrawDCLongDashTest, DashesInTheViewAreThoseOfTheWholeLine)
{
    struct Case {
        double x1, y1, x2, y2;
    };
    // Paper mm: crossing the view, entering it, leaving it, passing beside it.
    const Case cases[] = {
        {-400, -50, 500, -50}, {-400, -380, 300, 170}, {50, -50, 700, -50},   {450, 250, 20, -30},
        {-300, -101, 400, -101}, {-50, 120, -50, -400}, {-200, -60, -1, -60}, {30, -30, 30, -30.5},
    };
    struct Target {
        int16_t kind;
        double left, top, zoom;
    };
    // The screen at 10 pixels a millimetre, moved and zoomed; a printer page.
    const Target targets[] = {{0, 0, 0, 1}, {0, 20, -10, 2}, {0, -30, 40, 0.5}, {10, 0, 0, 1}};
    const auto check = [&](const Case& c, int16_t pattern, double startPhase, const QRectF& shown) {
        // The line dashed along its whole length, as the unbounded walk does.
        const double scale = view.rate() / 10.0;
        const int32_t fromU = DrawDCPoints::PictureU(view, scale, c.x1);
        const int32_t fromV = DrawDCPoints::PictureV(view, scale, c.y1);
        const int32_t toU = DrawDCPoints::PictureU(view, scale, c.x2);
        const int32_t toV = DrawDCPoints::PictureV(view, scale, c.y2);
        RecordingSurface whole;
        whole.MoveTo(DrawDCPoints::DeviceX(fromU), DrawDCPoints::DeviceY(fromV));
        DrawDC::SetDashPhase(pattern, startPhase);
        DrawDC::CurrentPointX = fromU;
        DrawDC::CurrentPointY = fromV;
        DrawDCDash::DashTo(whole, DrawDCDash::DashLengthsOf(view), pattern, toU, toV);
        const double phaseAfter = DrawDC::DashPhase[std::size_t(pattern - 1)];

        surface.Clear();
        DrawDC::SetDashPhase(pattern, startPhase);
        DrawDC::DrawLine(view, pattern, view.rate(), c.x1, c.y1, c.x2, c.y2);

        const Strokes expected = StrokesWithin(whole, shown);
        const Strokes drawn = StrokesWithin(surface, shown);
        EXPECT_EQ(drawn.within, expected.within);
        EXPECT_EQ(drawn.end, expected.end) << "the surface ends where the whole line ends";
        EXPECT_EQ(DrawDC::DashPhase[std::size_t(pattern - 1)], phaseAfter);
        EXPECT_EQ(DrawDC::CurrentPointX, toU);
        EXPECT_EQ(DrawDC::CurrentPointY, toV);
        return drawn.within.size();
    };
    for (const Target& target : targets) {
        SetKind(target.kind);
        view.Left = target.left;
        view.Top = target.top;
        view.Zoom = target.zoom;
        const QRectF shown = DeviceRectOf(view);
        qsizetype strokes = 0;
        for (const int16_t pattern : {int16_t(1), int16_t(2), int16_t(3), int16_t(4)}) {
            for (const double startPhase : {0.0, 7.0, 30.5}) {
                for (const Case& c : cases) {
                    SCOPED_TRACE(testing::Message() << "kind " << target.kind << " zoom " << target.zoom
                                                    << " pattern " << pattern << " phase " << startPhase << " from "
                                                    << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
                    strokes += check(c, pattern, startPhase, shown);
                }
            }
        }
        EXPECT_GT(strokes, 1000) << "the lines cross the view of kind " << target.kind;
    }
}

TEST_F(DrawDCLongDashTest, AFarLongerLineCostsOnlyTheDashesInView)
{
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        double shown; // pixels of the line inside the view
    };
    const Case cases[] = {
        {"across the view", -1e12, -50, 1e12, -50, 1000},
        {"down through the view", 50, 1e12, 50, -1e12, 1000},
        {"along its diagonal", -1e12, 1e12, 1e12, -1e12, 1415},
        {"wholly beside the view", -1e12, 50, 1e12, 50, 0},
        {"from the view far away", 50, -50, 50, -1e12, 500},
    };
    // Parts and length of each pattern's cycle on this screen (pixels).
    const std::array<std::pair<int, double>, 4> cycles{{{2, 49}, {2, 10}, {4, 59}, {6, 69}}};
    for (const int16_t pattern : {int16_t(1), int16_t(2), int16_t(3), int16_t(4)}) {
        const auto [parts, length] = cycles[std::size_t(pattern - 1)];
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", pattern " << pattern);
            surface.Clear();
            DrawDC::DrawLine(view, pattern, 1.0, c.x1, c.y1, c.x2, c.y2);
            // The move to the start, the parts within a little more than a pen of
            // the view, a move to the end.
            const double most = 2 + std::ceil((c.shown + 2 * 40) / length) * parts;
            EXPECT_LE(double(surface.Calls().size()), most);
        }
    }
    // The dashed frame of a box far taller than the view.
    surface.Clear();
    for (const auto& [x1, y1, x2, y2] : {std::array{10.0, -10.0, 90.0, -10.0}, std::array{10.0, -10.0, 10.0, -1e12},
                                        std::array{90.0, -10.0, 90.0, -1e12}, std::array{10.0, -1e12, 90.0, -1e12}})
        DrawDC::DrawLine(view, 1, 1.0, x1, y1, x2, y2);
    EXPECT_LE(int(surface.Calls().size()), 2 * 4 + 2 * (800 + 900 + 900 + 4 * 80) / 49);
}
