/*
 * Paints the control's window into an image and checks pixels, so that the drawing tests compare
 * what shows with the positions the view computes. The fixture joins one ControlState with a
 * window on it: tests add line types and shapes to the state's document, call Render, and turn
 * paper points into pixels through the same view. Wheel, mouse and scroll bar input goes straight
 * to the window, after which the tests read the view's zoom and origin. Tests that start from the
 * fitted zoom call Render before they read it.
 */
#include "cadcontrol/module/ControlState.h"
#include "cadcontrol/window/CBrindlePropPage.h"
#include "cadcontrol/window/CBrindleWindow.h"
#include "cadcontrol/window/ShapePainter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

using namespace Brindle;

namespace {

// A 400 x 300 window without borders over a 100 x 100 mm paper: the fitted zoom
// is 0.95 * 300 / 100 = 2.85 pixels per mm.
struct WindowFixture {
    // Must stay declared before the window: members are built in this order and destroyed in
    // reverse, so the state exists for as long as the window that uses it.
    ControlState state;
    CBrindleWindow window{state};

    // The window takes its borders from the state when ApplyBorders runs, so both flags are
    // cleared first. Without borders the client area is the whole 400 x 300 pixels, which the zoom
    // of 2.85 rests on.
    WindowFixture()
    {
        state.staticBorder = false;
        state.clientBorder = false;
        state.backColor = 0xF0E0D0;
        state.document->paper = {100, 100, 10, 13};
        window.ApplyBorders();
        window.resize(400, 300);
    }

    QImage Render()
    {
        QImage image(window.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        window.render(&image);
        return image;
    }
    // PapToView gives client coordinates, while the image covers the whole window, so the client's
    // top left corner is added. The shift is in pixels, not mm, and toPoint rounds to the nearest
    // pixel.
    QColor PixelAt(const QImage& image, const CadPoint& paper, QPointF shift = {}) const
    {
        const QPointF p = state.view->PapToView(paper) + QPointF(window.ClientRect().topLeft()) + shift;
        return image.pixelColor(p.toPoint());
    }
    // The darkest of the four pixels around a paper point: where a thin line lies
    // between pixels.
    QColor DarkestAt(const QImage& image, const CadPoint& paper) const
    {
        // Starts from white so that any darker pixel replaces it. With a background lighter than
        // the line, the result is the line's pixel if one of the four holds it, else the
        // background.
        QColor darkest = Qt::white;
        for (const QPointF shift : {QPointF(0, 0), QPointF(-1, 0), QPointF(0, -1), QPointF(-1, -1)}) {
            const QColor c = PixelAt(image, paper, shift);
            if (c.lightness() < darkest.lightness())
                darkest = c;
        }
        return darkest;
    }
    QColor Background() const { return ColorOfRef(state.backColor); }

    // Returns the new type's id, which shapes then name. Colours hold red in the lowest byte:
    // 0x0000FF is drawn as QColor(255, 0, 0).
    int AddLineType(int32_t color1, int32_t color2, double widthMm)
    {
        return state.document->lineTypes.Add(CLineType2(QStringLiteral("線"), 0, 5, widthMm, color1, color2, {}));
    }
    CLine& AddLine(int32_t lineType, std::vector<CadPoint> points, bool closed = false, int32_t layer = 0)
    {
        auto line = std::make_unique<CLine>(lineType, layer, 100, 0);
        line->points = std::move(points);
        line->closed = closed;
        // The reference is taken before the move, which leaves the pointer null. The shape itself
        // stays where it is on the heap, so callers can still set fields such as fillColor on it.
        CLine& ref = *line;
        state.document->shapes.AddTail(std::move(line));
        return ref;
    }

    // Takes client coordinates and shifts them to window coordinates for the event. sendEvent
    // delivers at once, so the new zoom can be read right after the call.
    void Wheel(QPointF clientPoint, int delta)
    {
        const QPointF at = clientPoint + QPointF(window.ClientRect().topLeft());
        QWheelEvent e(at, window.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &e);
    }
    // Here the position is in window coordinates, unlike in Wheel; the two agree in this fixture
    // because it has no borders. A move passes NoButton as the button and names the pressed ones
    // in held.
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &e);
    }
    QScrollBar* Bar(const char* name) { return window.findChild<QScrollBar*>(QString::fromLatin1(name)); }
};

// Colours within a small tolerance, for the edges that antialiasing softens.
bool Near(const QColor& a, const QColor& b, int tolerance = 24)
{
    // Each channel is compared on its own and a difference equal to the tolerance still passes.
    // Alpha is not compared.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// With no shapes even the paper's outline stays away, though it is drawn once the document holds a
// shape, as the next test shows. ASSERT stops at the first wrong pixel instead of reporting
// thousands.
TEST(BrindleWindow, EmptyDrawingOnlyFillsTheBackground)
{
    WindowFixture f;
    const QImage image = f.Render();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), f.Background()) << x << "," << y;
}

TEST(BrindleWindow, ShapesAreDrawnWhereTheViewPutsThem)
{
    WindowFixture f;
    const int red = f.AddLineType(0x0000FF, 0x0000FF, 2.0);
    const int blue = f.AddLineType(0xFF0000, 0xFF0000, 2.0);
    f.AddLine(red, {{-40, -30}, {40, -30}});
    auto circle = std::make_unique<CArc>(blue, 0, 100, 0);
    circle->centre = {0, 20};
    circle->radius = 15;
    // Slightly more than two pi, so the arc closes into a full circle.
    circle->endAngle = 6.283185308;
    f.state.document->shapes.AddTail(std::move(circle));
    f.AddLine(1, {{25, 25}, {45, 25}, {45, 45}, {25, 45}}, true).fillColor = 0x00FF00;

    const QImage image = f.Render();
    EXPECT_NEAR(f.state.view->zoom, 2.85, 1e-9);
    EXPECT_EQ(f.PixelAt(image, {0, -30}), QColor(255, 0, 0));
    // Half of the line's 5.7 pixels is 2.85, so a pixel 8 below its middle must be untouched.
    EXPECT_EQ(f.PixelAt(image, {0, -30}, {0, 8}), f.Background()); // the line is 5.7 px wide
    // The circle is probed at both ends of its horizontal diameter, 15 mm from the centre. The
    // centre itself must show the background, since no fill colour was set.
    EXPECT_EQ(f.PixelAt(image, {15, 20}), QColor(0, 0, 255));
    EXPECT_EQ(f.PixelAt(image, {-15, 20}), QColor(0, 0, 255));
    EXPECT_EQ(f.PixelAt(image, {0, 20}), f.Background());
    EXPECT_EQ(f.PixelAt(image, {35, 35}), QColor(0, 255, 0));
    // This point is 5 mm left of the filled square, about 14 pixels, so it shows a fill that
    // spills over its outline.
    EXPECT_EQ(f.PixelAt(image, {20, 35}), f.Background());
    // The paper's outline.
    EXPECT_LT(f.DarkestAt(image, {-50, 0}).lightness(), f.Background().lightness() - 60);

    // A real-scale drawing brings its own sheet frame: no outline about the origin.
    f.state.document->SetCoordSpacifyRealscale(1, 50, 50, 0, 0);
    const QImage real = f.Render();
    EXPECT_EQ(f.DarkestAt(real, {-50, 0}), f.Background());
}

TEST(BrindleWindow, PenFollowsColourModeLayerAndMissingLineTypes)
{
    const struct {
        int16_t colorMode;
        int32_t lineType;
        QColor expected;
    } cases[] = {
        {0, 9, QColor(0x80, 0, 0)},  // first colour
        {1, 9, QColor(0xFF, 0, 0)},  // second colour
        {0, -1, QColor(0, 0, 0xFF)}, // the layer's dependent line type
        {0, 99, QColor(0, 0, 0)},    // none: thin black
    };
    // Each case gets its own fixture, so neither line types nor the colour mode carry over to the
    // next.
    for (const auto& c : cases) {
        // Gives each case its own number in a failure message: 90, 91, -10 and 990.
        SCOPED_TRACE(c.lineType * 10 + c.colorMode);
        WindowFixture f;
        // The case table names line type 9 outright, so the test stops here if the first added
        // type gets another id.
        ASSERT_EQ(f.AddLineType(0x000080, 0x0000FF, 3.0), 9);
        const int layerType = f.AddLineType(0xFF0000, 0xFF0000, 3.0);
        // All cases draw on layer 7, so the ones with line type 9 also show that a line's own type
        // goes before the layer's.
        f.state.document->layers.GetLayer(7)->SetDependLinetypeId(layerType);
        f.state.colorMode = c.colorMode;
        f.AddLine(c.lineType, {{-40, 0}, {40, 0}}, false, 7);
        const QImage image = f.Render();
        if (c.lineType == 99) {
            // One pixel wide on a pixel boundary: half black over two rows, so half the
            // background (0xD0, 0xE0, 0xF0).
            const QColor drawn = f.DarkestAt(image, {0, 0});
            EXPECT_LT(drawn.lightness(), f.Background().lightness() - 80) << drawn.name().toStdString();
            // Half of (0xD0, 0xE0, 0xF0) is (0x68, 0x70, 0x78). The tolerance of 16 leaves room
            // for rounding in the antialiasing.
            EXPECT_TRUE(Near(drawn, QColor(0x68, 0x70, 0x78), 16)) << drawn.name().toStdString();
        } else {
            EXPECT_EQ(f.PixelAt(image, {0, 0}), c.expected);
        }
    }
}

TEST(BrindleWindow, LineHatchesAreClippedToTheirOutline)
{
    WindowFixture f;
    const int red = f.AddLineType(0x0000FF, 0x0000FF, 2.0);
    auto hatch = std::make_unique<CHatch>(red, 0, 100, 0);
    hatch->outline = {{-30, -30}, {30, -30}, {30, 30}, {-30, 30}};
    hatch->Create(QStringLiteral("_NORMAL_CROSS"), 0.0, 10.0, 0.0);
    f.state.document->shapes.AddTail(std::move(hatch));
    const QImage image = f.Render();
    EXPECT_EQ(f.PixelAt(image, {0, 10}), QColor(255, 0, 0));
    // This point is 5 mm, about 14 pixels, from the one above, far beyond the line's half width of
    // 2.85 pixels, so it must lie in a gap of the hatch.
    EXPECT_EQ(f.PixelAt(image, {0, 15}), f.Background());
    // At the same height as the hatch line found at (0, 10), but 10 mm past the right edge at x =
    // 30.
    EXPECT_EQ(f.PixelAt(image, {40, 10}), f.Background()); // outside the outline
}

TEST(BrindleWindow, SplinesPassThroughTheirPoints)
{
    const std::vector<CadPoint> points{{0, 0}, {10, 5}, {20, -5}, {30, 0}};
    for (const bool closed : {false, true}) {
        const auto curve = ShapePainter::SplinePoints(points, closed, 8);
        // Each span between neighbouring points gives 8 steps, plus one final point. Four points
        // have 3 spans when open, so 25 points, and 4 when closed, so 33, the last span leading
        // back to the start.
        ASSERT_EQ(curve.size(), (closed ? 4u : 3u) * 8 + 1);
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_EQ(curve[i * 8], points[i]);
        EXPECT_EQ(curve.back(), closed ? points.front() : points.back());
    }
}

TEST(BrindleWindow, WheelZoomKeepsThePointUnderTheCursor)
{
    WindowFixture f;
    f.window.SetMouseWheel(1);
    // Painting first brings the view to its fitted zoom; the factors below are measured from that.
    f.Render();
    const double zoom = f.state.view->zoom;
    // Off the middle of the client area on purpose: a zoom about the middle would pass the zoom
    // check but move this point.
    const QPointF cursor(90, 70);
    const CadPoint under = f.state.view->ViewToPap(cursor);

    f.Wheel(cursor, 120);
    // Both expected factors fit 1.008 + delta / 1000: 120 gives 1.128 and -120 gives 0.888. One
    // notch in and one out therefore leave the zoom at 1.001664 times its start, not at the start.
    EXPECT_NEAR(f.state.view->zoom, zoom * 1.128, 1e-9);
    CadPoint now = f.state.view->ViewToPap(cursor);
    EXPECT_NEAR(now.x, under.x, 1e-9);
    EXPECT_NEAR(now.y, under.y, 1e-9);

    f.Wheel(cursor, -120);
    EXPECT_NEAR(f.state.view->zoom, zoom * 1.128 * 0.888, 1e-9);
    now = f.state.view->ViewToPap(cursor);
    EXPECT_NEAR(now.x, under.x, 1e-9);
    EXPECT_NEAR(now.y, under.y, 1e-9);

    // A zoomed view survives a resize and a paint.
    const double zoomed = f.state.view->zoom;
    // Fitting the paper to the larger window would change the zoom, so the exact comparison below
    // shows that no new fit took place.
    f.window.resize(500, 360);
    f.Render();
    EXPECT_EQ(f.state.view->zoom, zoomed);

    // Deltas of a whole turn would make the zoom 0 or negative: ignored.
    f.Wheel(cursor, -1008);
    f.Wheel(cursor, -2000);
    EXPECT_EQ(f.state.view->zoom, zoomed);
}

TEST(BrindleWindow, ContextMenuResetFitsThePaperAgain)
{
    WindowFixture f;
    f.window.SetMouseWheel(1);
    f.Render();
    // Zooming about a corner moves the origin as well as the zoom, and the resize then changes the
    // size to fit. The reset has to undo the first two and use the new size.
    f.Wheel({50, 50}, 240);
    f.window.resize(500, 360);
    // The press must open the menu without waiting for a choice, or sendEvent would not return and
    // the checks below would not be reached.
    f.Mouse(QEvent::MouseButtonPress, {60, 60}, Qt::RightButton, Qt::RightButton);
    auto* menu = f.window.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("初期状態に戻す"));
    menu->actions()[0]->trigger();
    menu->hide();

    f.Render();
    const QRect client = f.window.ClientRect();
    // Worked out from the client area after the resize, so going back to the zoom of the 400 x 300
    // window would fail.
    EXPECT_NEAR(f.state.view->zoom, 0.95 * std::min(client.width(), client.height()) / 100.0, 1e-9);
    EXPECT_EQ(f.state.view->origin, (CadPoint{0, 0}));
    EXPECT_EQ(f.Bar("horizontalScrollBar")->value(), 0);
    EXPECT_EQ(f.Bar("verticalScrollBar")->value(), 0);
}

TEST(BrindleWindow, WheelModeOffIgnoresWheelAndBarsButStillPans)
{
    WindowFixture f;
    f.Render();
    const double zoom = f.state.view->zoom;
    const CadPoint origin = f.state.view->origin;

    f.Wheel({100, 100}, 120);
    // triggerAction moves the bar as a user's click would. In this mode the view must not follow,
    // and the horizontal bar must be back at 0.
    f.Bar("horizontalScrollBar")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    f.Bar("verticalScrollBar")->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(f.state.view->zoom, zoom);
    EXPECT_EQ(f.state.view->origin, origin);
    EXPECT_EQ(f.Bar("horizontalScrollBar")->value(), 0);

    f.Mouse(QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton, Qt::MiddleButton);
    f.Mouse(QEvent::MouseMove, {150, 120}, Qt::NoButton, Qt::MiddleButton);
    f.Mouse(QEvent::MouseButtonRelease, {150, 120}, Qt::MiddleButton, Qt::NoButton);
    // The drag goes 50 pixels right and 20 down. The drawing follows the mouse, so the origin
    // moves the other way in x, by 50 / 2.85 or about 17.5 mm; in y it rises by about 7 mm,
    // because paper y points up while window y points down.
    EXPECT_NEAR(f.state.view->origin.x, origin.x - 50 / zoom, 1e-9);
    EXPECT_NEAR(f.state.view->origin.y, origin.y + 20 / zoom, 1e-9);
    // Moves after the button is up do nothing.
    f.Mouse(QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::NoButton);
    EXPECT_NEAR(f.state.view->origin.x, origin.x - 50 / zoom, 1e-9);
}

TEST(BrindleWindow, ScrollBarsStepByPartsOfTheVisibleRange)
{
    WindowFixture f;
    f.window.SetMouseWheel(1);
    QScrollBar* h = f.Bar("horizontalScrollBar");
    QScrollBar* v = f.Bar("verticalScrollBar");
    for (QScrollBar* bar : {h, v}) {
        EXPECT_TRUE(bar->isVisibleTo(&f.window));
        EXPECT_EQ(bar->minimum(), -1000);
        EXPECT_EQ(bar->maximum(), 1000);
        EXPECT_EQ(bar->value(), 0);
    }
    f.Render();
    double rx = 0, ry = 0;
    // Read before the steps, since the expected moves are parts of these ranges: a quarter for a
    // single step, half for a page.
    f.state.view->GetScrollRanges(rx, ry);

    h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_NEAR(f.state.view->origin.x, 0.25 * rx, 1e-9);
    v->triggerAction(QAbstractSlider::SliderPageStepSub); // page up
    EXPECT_NEAR(f.state.view->origin.y, 0.5 * ry, 1e-9);
    int32_t sx = 0, sy = 0;
    f.state.view->GetScrollPosition(sx, sy);
    // The bars must show the position the view reports after the move, so bar and view cannot
    // drift apart.
    EXPECT_EQ(h->value(), sx);
    EXPECT_EQ(v->value(), sy);
    EXPECT_GT(sx, 0);
    // Page up lowers the bar's value while the origin's y grows, hence the negative position.
    EXPECT_LT(sy, 0);
}

// Uses its own state instead of the fixture, which clears both border flags. The static border
// takes 1 pixel on each side, so 200 x 100 leaves 198 x 98; with the client border it is 3 on each
// side, leaving 194 x 94.
TEST(BrindleWindow, BordersAndThePropertyPage)
{
    ControlState state;
    CBrindleWindow window(state);
    window.resize(200, 100);
    EXPECT_EQ(window.ClientRect(), QRect(1, 1, 198, 98)); // static border by default

    CBrindlePropPage page(state);
    auto* client = page.findChild<QCheckBox*>(QStringLiteral("ClientBorder"));
    auto* stat = page.findChild<QCheckBox*>(QStringLiteral("StaticBorder"));
    ASSERT_TRUE(client && stat);
    EXPECT_EQ(client->text(), QStringLiteral("クライアント境界線"));
    EXPECT_EQ(stat->text(), QStringLiteral("スタティック境界線"));
    EXPECT_FALSE(client->isChecked());
    EXPECT_TRUE(stat->isChecked());
    client->setChecked(true);
    EXPECT_FALSE(state.clientBorder); // only Apply writes back
    page.Apply();
    EXPECT_TRUE(state.clientBorder);
    EXPECT_TRUE(state.staticBorder);

    // The window takes the new border when it is made again.
    EXPECT_EQ(window.ClientRect(), QRect(1, 1, 198, 98));
    window.ApplyBorders();
    EXPECT_EQ(window.ClientRect(), QRect(3, 3, 194, 94));
}

TEST(BrindleWindow, EveryShapeKindDrawsInsideItsExtent)
{
    auto text = [](const QString& s, CadPoint org, int16_t position) {
        auto t = std::make_unique<CText>(1, 0, 100, 0);
        t->text = s;
        t->org = org;
        t->height = 6;
        t->angle = 0.5;
        t->position = position;
        return t;
    };
    // Holds functions rather than shapes, because each shape is handed over to the document of its
    // own fixture.
    std::vector<std::pair<const char*, std::function<std::unique_ptr<CStroke>()>>> kinds;
    kinds.emplace_back("arc", [] {
        auto a = std::make_unique<CArc>(1, 0, 100, 0);
        a->radius = 20;
        a->startAngle = 0.5;
        a->endAngle = 2.5;
        a->arcFlag = 1;
        return a;
    });
    kinds.emplace_back("elliptic arc", [] {
        auto e = std::make_unique<CEllipse>(1, 0, 100, 0);
        e->openFlag = 1;
        e->radiusA = 30;
        e->radiusB = 10;
        e->angleO = 0.7;
        e->endAngle = 4;
        return e;
    });
    kinds.emplace_back("closed spline", [] {
        auto s = std::make_unique<CClosedSpline>(1, 0, 100, 0);
        s->points = {{-20, 0}, {0, 20}, {20, 0}, {0, -20}};
        return s;
    });
    kinds.emplace_back("text centred", [&] { return text(QStringLiteral("観測 A1"), {0, 0}, 22); });
    kinds.emplace_back("text right baseline", [&] { return text(QStringLiteral("B"), {10, 0}, 2 + 24); });
    kinds.emplace_back("arrow", [] {
        auto a = std::make_unique<CPulloutIron>(1, 0, 100, 0);
        a->leader = {{-20, -20}, {0, 0}, {20, 0}};
        a->strings = {QStringLiteral("矢印"), QString(), QString()};
        a->textHeight = 5;
        return a;
    });
    kinds.emplace_back("dimension line", [] {
        auto d = std::make_unique<CSizeLine>(1, 0, 100, 0);
        d->p = {CadPoint{-30, 0}, CadPoint{30, 0}, CadPoint{-30, -10}, CadPoint{30, -10}};
        d->measured = QStringLiteral("6000");
        d->text.org = {0, 1};
        return d;
    });
    kinds.emplace_back("pattern hatch", [] {
        auto h = std::make_unique<CHatch>(1, 0, 100, 0);
        h->outline = {{-20, -20}, {20, -20}, {0, 20}};
        h->Create(QStringLiteral("/p/砂.hat"), 1, 2, 0);
        return h;
    });
    kinds.emplace_back("diamond hatch of no spacing", [] {
        auto h = std::make_unique<CHatch>(1, 0, 100, 0);
        h->outline = {{-20, -20}, {20, -20}, {0, 20}};
        // A hatch that steps by its spacing would never end at 0, so Render has to return here and
        // still leave visible pixels.
        h->Create(QStringLiteral("_DIAMOND_CROSS"), 30, 0, 0);
        return h;
    });
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        WindowFixture f;
        f.window.resize(120, 120); // 1.14 pixels per mm; the paper's outline 3 pixels from the edges
        f.state.document->shapes.AddTail(make());
        const QImage image = f.Render();
        int drawn = 0;
        // Skips 10 pixels along each edge so that the paper's outline is not counted. The count
        // only shows that something visible was drawn, not that its form is right.
        for (int y = 10; y < image.height() - 10; ++y)
            for (int x = 10; x < image.width() - 10; ++x)
                drawn += image.pixelColor(x, y) != f.Background();
        EXPECT_GT(drawn, 20);
    }
}
