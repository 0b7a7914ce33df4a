#include "SheetWindowTestSupport.h"

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>

namespace {

// A shown sheet window over three sketched rows, answered by the sheet itself.
class SheetWindowScrollTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CDrawInfo::WindowFactory = [this](CDrawInfo& s) {
            auto window = std::make_shared<PaperForm>(s);
            form = window.get();
            return window;
        };
        sheet = std::make_unique<CDrawInfo>();
        sheet->PaperInfo().SetPaperSize(4);
        AddSketchRows(*sheet, &draws);
        form->resize(900, 640);
        sheet->ShowView(true, false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        Shown();
    }
    void TearDown() override
    {
        sheet.reset();
        CDrawInfo::WindowFactory = nullptr;
        PaperModule::ScreenPixelsPerMm = 0.0;
    }

    // What the picture shows after its next paint.
    QImage Shown()
    {
        QCoreApplication::processEvents();
        form->Picture().repaint();
        return form->Picture().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The picture drawn whole at the view as it is now.
    QImage Fresh()
    {
        sheet->ViewRefresh();
        return Shown();
    }
    // A middle-button drag sent straight to the picture: no paint comes in
    // between, as when the user drags right after a change.
    void Pan(QPoint from, QPoint to)
    {
        Send(QEvent::MouseButtonPress, Qt::MiddleButton, from);
        Send(QEvent::MouseMove, Qt::NoButton, to);
        Send(QEvent::MouseButtonRelease, Qt::MiddleButton, to);
    }
    void Send(QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        QWidget& picture = form->Picture();
        QMouseEvent event(type, QPointF(at), picture.mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                          Qt::NoModifier);
        QApplication::sendEvent(&picture, &event);
    }

    std::unique_ptr<CDrawInfo> sheet;
    PaperForm* form = nullptr;
    int draws = 0;
};

int DifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            different += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return different;
}

} // namespace

// A pan moves the last picture and draws what it uncovers; the result is the
// picture a whole redraw gives at the new position, pixel for pixel, at every
// zoom, after pans in every direction one after another.
TEST_F(SheetWindowScrollTest, APanShowsWhatAWholeRedrawThereShows)
{
    for (const double zoom : {0.5, 1.3, 3.0}) {
        form->SetZoom(zoom);
        sheet->ViewRefresh();
        Shown();
        const QPoint moves[][2] = {{{300, 200}, {337, 200}}, {{300, 200}, {300, 171}}, {{300, 200}, {251, 253}},
                                   {{300, 200}, {313, 189}}, {{300, 200}, {280, 190}}, {{300, 200}, {297, 200}},
                                   {{300, 200}, {345, 203}}};
        for (const auto& move : moves) {
            const int before = form->RedrawCount();
            Pan(move[0], move[1]);
            const QImage panned = Shown();
            EXPECT_EQ(form->RedrawCount(), before + 1);
            EXPECT_EQ(DifferentPixels(panned, Fresh()), 0)
                << "zoom " << zoom << " move to " << move[1].x() << ", " << move[1].y();
        }
        // The scroll bars move the view the same way.
        form->HorizontalBar().setValue(form->HorizontalBar().value() + form->HorizontalBar().singleStep());
        const QImage scrolled = Shown();
        EXPECT_EQ(DifferentPixels(scrolled, Fresh()), 0) << "zoom " << zoom;
    }
}

// A pan draws only the figures its uncovered strip reaches: fewer than a whole
// redraw draws.
TEST_F(SheetWindowScrollTest, APanDrawsOnlyTheFiguresOfTheUncoveredStrip)
{
    form->SetZoom(1.3);
    draws = 0;
    Fresh();
    const int whole = draws;
    ASSERT_GE(whole, 2);
    draws = 0;
    Pan(QPoint(300, 200), QPoint(300, 170));
    Shown();
    EXPECT_GE(draws, 1);
    EXPECT_LT(draws, whole);
}

// A sheet changed since its last picture is drawn whole at the next pan: no
// part of the old picture is moved into view.
TEST_F(SheetWindowScrollTest, APanOverAChangedSheetDrawsItWhole)
{
    form->SetZoom(1.3);
    Fresh();
    // A row added across the middle of the picture.
    const QWidget& picture = form->Picture();
    const QPointF middle = sheet->WindowToGraph(form->ViewInfo, picture.width() * 25.4 / picture.logicalDpiX() / 2,
                                                picture.height() * 25.4 / picture.logicalDpiY() / 2);
    CFigure* added = sheet->LstFigure.Add(
        std::make_unique<SketchFigure>(middle.y() - 20.0, 40.0, QStringLiteral("追加"), &draws));
    added->SetLeft(middle.x() - 150.0);
    sheet->ViewRefresh();
    Pan(QPoint(300, 200), QPoint(320, 210));
    const QImage panned = Shown();
    EXPECT_EQ(DifferentPixels(panned, Fresh()), 0);
    // A redraw of the buffer's own accord (a zoom) leaves nothing to move either.
    form->SetZoom(1.5);
    sheet->ViewRefresh();
    Shown();
    Pan(QPoint(300, 200), QPoint(280, 190));
    const QImage zoomedAndPanned = Shown();
    EXPECT_EQ(DifferentPixels(zoomedAndPanned, Fresh()), 0);
}
