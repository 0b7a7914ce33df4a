/*
 * Draws sheets onto a recording surface and checks what reaches the figures, the screen buffer and
 * the sheet's period. The fixture ties together one sheet, the fake window made with it and a view
 * on the surface. Figures placed in the sheet's lists log their id, the origin they see or a
 * recalculation, and so tell what a pass did. The view's mode picks the kind of pass, so it is set
 * before DrawSheet or Redraw. Logs and the surface's record keep growing, so a test clears them
 * where it needs the result of one pass alone.
 */
#include "SheetTestSupport.h"

#include "drawing/CBitmapBuffer.h"
#include "drawing/CViewInfo.h"
#include "drawing/PaperModule.h"
#include "platform/RecordingSurface.h"

namespace {

// Logs the view's origin as the figure sees it.
class OriginProbe : public TestFigure {
public:
    explicit OriginProbe(QStringList* log) : TestFigure(17, 8, log), log_(log) {}
    void Draw(CViewInfo& vinfo, CGraphInfo&, double) override
    {
        log_->append(QStringLiteral("%1 %2").arg(vinfo.Left).arg(vinfo.Top));
    }

private:
    QStringList* log_;
};

} // namespace

class CDrawInfoRenderTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // The scale is shared by the whole process, so TearDown sets it back to 0 for the tests
        // that follow.
        PaperModule::ScreenPixelsPerMm = 4.0;
        sheet = std::make_unique<CDrawInfo>();
        // Taken only after the sheet is made, because the newest window in the list is then the
        // sheet's own. The pointer owns nothing; it lets a test set the command and the clicked
        // points.
        window = windows.back().get();
        view.SetHdc(&surface);
    }
    void TearDown() override
    {
        PaperModule::ScreenPixelsPerMm = 0.0;
        SheetTest::TearDown();
    }

    std::unique_ptr<CDrawInfo> sheet;
    FakeSheetWindow* window = nullptr;
    RecordingSurface surface{400, 300};
    CViewInfo view;
};

TEST_F(CDrawInfoRenderTest, OriginMovesToTheGraphOriginExceptOnTheClipboardAndIsPutBack)
{
    sheet->LstFigure.Add(std::make_unique<OriginProbe>(&drawLog));
    // A3 landscape: the paper centre lies 210, 148.5 mm from the lower-left corner.
    struct Case {
        int16_t kind;
        const char* seen;
    };
    // Modes 10 and 50 see the origin shifted by 200 and 140: Left -200 becomes 0 and Top 150
    // becomes 290. That is the half paper less 10 and 8.5. Mode 100 is the clipboard, where the
    // figure sees the view's own -5 and 60.
    for (const Case c : {Case{10, "0 290"}, Case{50, "0 290"}, Case{100, "-5 60"}}) {
        SCOPED_TRACE(c.kind);
        drawLog.clear();
        view.SetMode(c.kind);
        view.Zoom = 1.0;
        view.Left = c.kind == 100 ? -5.0 : -200.0;
        view.Top = c.kind == 100 ? 60.0 : 150.0;
        sheet->DrawSheet(view, false, false);
        EXPECT_EQ(drawLog, QStringList{QString::fromLatin1(c.seen)});
        // The caller's view must hold its old value again, or the shift would add up from one pass
        // to the next.
        EXPECT_EQ(view.Left, c.kind == 100 ? -5.0 : -200.0);
        EXPECT_EQ(PaperModule::DeviceFactorX, 1.0);
    }
    // The CAD pass leaves the surface's mapping alone.
    surface.Clear();
    view.SetMode(50);
    sheet->DrawSheet(view, false, false);
    EXPECT_EQ(surface.Count(QStringLiteral("SetMapMode")), 0);
}

TEST_F(CDrawInfoRenderTest, ScreenPassesDrawIntoTheBufferAndOverlaysFollowTheCommand)
{
    view.SetMode(0);
    sheet->DrawSheet(view, false, false);
    EXPECT_FALSE(sheet->BitmapBuffer().IsInvalidate());
    EXPECT_EQ(sheet->BitmapBuffer().Width(), 200);
    // The pass draws into the sheet's buffer, yet afterwards the view must point at its own
    // surface again. One BitBlt carries the picture across.
    EXPECT_EQ(view.hdc(), &surface);
    EXPECT_EQ(surface.Count(QStringLiteral("BitBlt")), 1);
    EXPECT_DOUBLE_EQ(PaperModule::DeviceFactorX, 0.4);

    window->command = 24;
    window->clicked = {QPointF(0, 0)};
    surface.Clear();
    // One clicked point is not enough for this overlay. The surface is not cleared before the
    // second call, so the four lines counted there rest on this count being 0.
    sheet->DrawSheet(view, false, true);
    EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), 0);
    window->clicked << QPointF(20, 10);
    sheet->DrawSheet(view, false, true);
    EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), 4);

    // A third point on the line AB: zero-length extension lines and the line AB.
    window->command = 20;
    window->clicked = {QPointF(0, 0), QPointF(20, 0), QPointF(10, 0)};
    // Without this the four lines of the earlier overlay would be counted too, giving 7 instead of
    // 3.
    surface.Clear();
    sheet->DrawSheet(view, false, true);
    EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), 3);
}

TEST_F(CDrawInfoRenderTest, ADragRepaintsOnlyTheLentFigureUnlessPanning)
{
    AddFigure(sheet->LstFigure, 17, 1);
    AddFigure(sheet->LstFigure, 17, 2);
    view.SetMode(0);
    // The whole paper in view.
    view.Left = -210.0;
    view.Top = 148.5;
    view.Width = 500;
    view.Height = 400;
    // Positions count from 1, so the figure with id 1 is lent and only id 2 can still be drawn
    // from the list. While moving, Redraw paints the lent figure alone; with panning on as well it
    // paints the list instead.
    sheet->FigureLender().Migrate(sheet->LstFigure, 1);
    sheet->Moving = true;
    sheet->Redraw(view, false);
    EXPECT_EQ(drawLog, QStringList{"1"});
    drawLog.clear();
    sheet->Panning = true;
    sheet->Redraw(view, false);
    EXPECT_EQ(drawLog, QStringList{"2"});
    EXPECT_NE(sheet->FigureLender().ReturnFigure(), nullptr);
    // The figure returns to its old place in front of id 2, not to the end of the list.
    EXPECT_EQ(Ids(sheet->LstFigure), (QList<int>{1, 2}));

    drawLog.clear();
    sheet->FixedScreen = true;
    sheet->Redraw(view, true);
    EXPECT_TRUE(drawLog.isEmpty());
    EXPECT_FALSE(view.bDrawing);
}

// A figure that notes each recalculation its sheet asks of it.
class RecalculatedFigure : public TestFigure {
public:
    // Keeps a reference to the log, so the log has to outlive every recalculation of the figure.
    RecalculatedFigure(int16_t type, QStringList& log) : TestFigure(type), log_(log) {}
    void RecalcIfNeeded() override { log_ << QString::number(FigType()); }

private:
    QStringList& log_;
};

// Before a whole drawing a sheet that follows its data takes the period its
// graphs and their partners cover; without data, with a single reading, or set
// to a fixed period, it keeps its own. Every figure and partner is asked to
// compute what it must again first.
TEST_F(CDrawInfoRenderTest, AWholeDrawingTakesThePeriodTheDataCoverWhenTheSheetFollowsIt)
{
    struct Case {
        const char* what;
        bool autoFinish;
        double start, end, partnerShift;
        double expectedStart, expectedEnd;
    };
    // In the first case the figure covers 45000 to 45100 and its partner ends 200 later, so the
    // sheet takes 45000 to 45300. The cases that expect 100 to 200 keep the period set before the
    // drawing.
    const Case cases[] = {
        {"follows its data", true, 45000, 45100, 200, 45000, 45300},
        {"no data", true, NoDate, NoDate, 0, 100, 200},
        {"only a start", true, 45000, NoDate, 0, 100, 200},
        {"a single reading", true, 45000, 45000, 0, 100, 200},
        {"fixed period", false, 45000, 45100, 200, 100, 200},
    };
    QStringList recalculated;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recalculated.clear();
        while (sheet->LstFigure.count() > 0)
            sheet->LstFigure.Remove(1);
        sheet->AutoFinish = c.autoFinish;
        sheet->GraphInfo().DateStart = 100;
        sheet->GraphInfo().DateEnd = 200;
        auto figure = std::make_unique<RecalculatedFigure>(24, recalculated);
        figure->DataStart = c.start;
        figure->DataEnd = c.end;
        auto partner = std::make_unique<RecalculatedFigure>(17, recalculated);
        partner->DataStart = c.start;
        // NoDate is a marker and not a day, so the shift is not added to it.
        partner->DataEnd = c.end == NoDate ? NoDate : c.end + c.partnerShift;
        figure->SetFigShare(std::move(partner));
        sheet->LstFigure.Add(std::move(figure));
        view.SetMode(10);
        sheet->DrawSheet(view, false, false);
        EXPECT_EQ(sheet->GraphInfo().DateStart, c.expectedStart);
        EXPECT_EQ(sheet->GraphInfo().DateEnd, c.expectedEnd);
        // The types tell the two apart: the owner is asked before its partner, in the fixed-period
        // case as well.
        EXPECT_EQ(recalculated, (QStringList{QStringLiteral("24"), QStringLiteral("17")}));
    }
}
