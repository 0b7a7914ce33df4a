/*
 * Drives picking up, dragging and dropping an element's control point in a sheet window with
 * simulated mouse and key input. A press within reach of a handle lends the element out of its
 * list and starts command 19; moves then carry the point along until a second press fixes it or a
 * cancel puts it back. The event log, cleared before a step, shows which requests that step
 * raised. Positions are given in graph units and converted to pixels at the current view.
 */
#include "SheetWindowTestSupport.h"

#include "document/CNullFigure.h"
#include "document/elements/CFigText.h"
#include "document/geometry/CPointHandle.h"
#include "drawing/ZColor_.h"

#include <QDir>
#include <QMouseEvent>

namespace {

// A two-ended element standing in for a leader: a point handle on each end,
// noting every move type it is given.
class PinFigure final : public CFigure, public IControlPoint {
public:
    PinFigure(Vector a, Vector b, QList<int>* moves) : ends_{a, b}, moves_(moves) {}

    int16_t FigType() const override { return 152; }
    std::unique_ptr<CFigure> Copy() const override { return std::make_unique<PinFigure>(ends_[0], ends_[1], moves_); }
    void Draw(CViewInfo&, CGraphInfo&, double) override {}

    int16_t HandleCount() const override { return 2; }
    int32_t HandleType(int16_t) const override { return HandleKindPoint; }
    // Indices run from 1, hence the index - 1 into ends_. The handle carries this element and the
    // index, which is what lets a later move find its way back to the right end.
    std::unique_ptr<CHandle> Handle(int16_t index, const CGraphInfo&) override
    {
        auto handle = std::make_unique<CPointHandle>();
        handle->pointOnPaper = ends_[index - 1];
        handle->SetFigure(this);
        handle->SetHandledPointIndex(index);
        return handle;
    }
    void MoveControlPoint(int16_t index, double x, double y, ControlPointMoveType type, const CGraphInfo&) override
    {
        if (moves_)
            *moves_ << int(type);
        // The end takes the position whatever the move type, so a cancelling move that brings the
        // old position back restores it without further work.
        ends_[index - 1] = {x, y};
    }
    int16_t ControlPointCount() const override { return 2; }
    Vector ControlPoint(int16_t index) const override { return ends_[index - 1]; }

private:
    Vector ends_[2];
    // Not owned; copies note into the same list, and null turns the noting off.
    QList<int>* moves_;
};

constexpr int16_t TextColour = 4;

class PickTest : public SheetWindowTest {
protected:
    void SetUp() override
    {
        SheetWindowTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function; going on here could
        // use a sheet that was never made.
        if (HasFatalFailure())
            return;
        text = AddText(QStringLiteral("すべり面"), 150.0, 90.0);
        AddText(QStringLiteral("観測孔 B-2"), 60.0, 150.0);
        Paint();
        log.clear();
    }

    CFigText* AddText(const QString& words, double x, double y)
    {
        auto made = std::make_unique<CFigText>();
        made->SetStr(words);
        made->SetOrgX(x);
        made->SetOrgY(y);
        made->Font().Size = 6.0;
        made->SetColor(TextColour);
        return static_cast<CFigText*>(sheet->LstText.Add(std::move(made)));
    }

    // The picture pixel over a graph point.
    QPoint PixelOf(double gx, double gy) const
    {
        // Two sample pixels give the scale of each axis, which works because the view maps
        // linearly. If pixel 100 lies 50 units from pixel 0, a point 30 units along lands on pixel
        // 60. An axis running the other way needs no special case, as the sign cancels in the
        // division.
        const QPointF g0 = GraphAt(QPoint(0, 0));
        const QPointF g1 = GraphAt(QPoint(100, 100));
        return QPoint(int(std::lround((gx - g0.x()) * 100.0 / (g1.x() - g0.x()))),
                      int(std::lround((gy - g0.y()) * 100.0 / (g1.y() - g0.y()))));
    }
    // How far one pixel reaches on the graph, for comparing dragged positions.
    double PixelMm() const { return std::abs(GraphAt(QPoint(1, 0)).x() - GraphAt(QPoint(0, 0)).x()); }

    // QTest::mouseMove takes no modifier keys, so the event is built by hand and sent at once.
    void MoveWith(QPoint at, Qt::KeyboardModifiers keys)
    {
        QWidget& picture = form->Picture();
        QMouseEvent move(QEvent::MouseMove, QPointF(at), picture.mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, keys);
        QApplication::sendEvent(&picture, &move);
    }

    CFigText* text = nullptr;
};

TEST_F(PickTest, PressDragReleaseAndPressAgainMovesTheTextAndMarksTheSheetChangedOnRelease)
{
    QWidget& picture = form->Picture();
    const QPoint at = PixelOf(150.0, 90.0);
    // The press itself already raises one move, before the mouse has stirred.
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(log.mid(0, 3), QStringList({QStringLiteral("GrTestHitControlPoint"),
                                          QStringLiteral("GrStartMovingControlPoint"),
                                          QStringLiteral("GrMovingControlPoint 1")}));
    EXPECT_EQ(form->CommandID(), 19);
    // Picked up: lent out of its list, drawn in the highlight orange.
    EXPECT_EQ(sheet->FigureLender().MigratedFigure(), text);
    // A null figure holds the place, so the other text keeps its index and this one can go back to
    // place 1.
    EXPECT_EQ(sheet->LstText.Item(1)->FigType(), CNullFigure::TypeCode);
    EXPECT_EQ(text->Color(), ZColor_::Instance().activeFigure());
    EXPECT_EQ(text->Font().Color, ZColor_::Instance().activeFigure());
    ASSERT_EQ(form->ClickedPointsCount(), 2);
    // These are the text's own origin rather than the pressed spot, which rounding to a pixel may
    // put slightly off.
    EXPECT_EQ(form->ClickedPoints(1), QPointF(150.0, 90.0));
    EXPECT_EQ(form->ClickedPoints(2), QPointF(150.0, 90.0));

    const QPoint held = PixelOf(120.0, 60.0);
    QTest::mouseMove(&picture, held);
    EXPECT_NEAR(text->OrgX(), 120.0, PixelMm());
    EXPECT_NEAR(text->OrgY(), 60.0, PixelMm());
    EXPECT_FALSE(sheet->IsChanged);
    EXPECT_EQ(siteChanges, 0);
    Paint();
    form->grab().save(QDir::currentPath() + "/PaperForm-dragging.png");

    QTest::mouseRelease(&picture, Qt::LeftButton, Qt::NoModifier, held);
    EXPECT_TRUE(sheet->IsChanged);
    EXPECT_EQ(siteChanges, 1);
    EXPECT_EQ(form->CommandID(), 19);

    // Released, the text still follows the mouse until the next press.
    QTest::mouseMove(&picture, PixelOf(90.0, 40.0));
    EXPECT_NEAR(text->OrgX(), 90.0, PixelMm());
    log.clear();
    const QPoint drop = PixelOf(80.0, 30.0);
    // The drop is compared exactly, not within a pixel: the text must land on the graph point of
    // the pressed pixel.
    const QPointF dropped = GraphAt(drop);
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, drop);
    EXPECT_EQ(log.first(), QStringLiteral("GrFixedControlPoint 1"));
    EXPECT_FALSE(log.contains(QStringLiteral("GrCancelCommand")));
    EXPECT_EQ(form->CommandID(), -1);
    EXPECT_EQ(form->ClickedPointsCount(), 0);
    EXPECT_FALSE(sheet->FigureLender().HasMigrated());
    EXPECT_EQ(sheet->LstText.Item(1), text);
    EXPECT_DOUBLE_EQ(text->OrgX(), dropped.x());
    EXPECT_DOUBLE_EQ(text->OrgY(), dropped.y());
    EXPECT_EQ(text->Color(), TextColour);
    EXPECT_EQ(text->Font().Color, TextColour);
    // This release ends the fixing press and must not count as a second change.
    QTest::mouseRelease(&picture, Qt::LeftButton, Qt::NoModifier, drop);
    EXPECT_EQ(siteChanges, 1);

    // The next press on empty paper picks nothing and raises nothing more.
    log.clear();
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, PixelOf(250.0, 170.0));
    EXPECT_EQ(log, QStringList({QStringLiteral("GrTestHitControlPoint")}));
    EXPECT_EQ(form->CommandID(), -1);
}

TEST_F(PickTest, RightClickEscapeAndAnAddButtonPutThePointBackAndChangeNothing)
{
    QWidget& picture = form->Picture();
    const std::function<void()> cancels[] = {
        [&] { QTest::mousePress(&picture, Qt::RightButton, Qt::NoModifier, PixelOf(30.0, 30.0)); },
        [&] { QTest::keyClick(&picture, Qt::Key_Escape); },
        [&] { Click("GR_QUOTE"); },
    };
    double y = 50.0;
    for (const auto& cancel : cancels) {
        // Every round picks the text up at (150, 90) again, which works only if the round before
        // put it back.
        QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, PixelOf(150.0, 90.0));
        // Each time somewhere new: a move to where the mouse already is goes unnoticed.
        y += 10.0;
        QTest::mouseMove(&picture, PixelOf(100.0, y));
        // Guards the checks below: a text that never moved would also read 150.
        ASSERT_LT(text->OrgX(), 140.0);
        log.clear();
        cancel();
        EXPECT_TRUE(log.contains(QStringLiteral("GrCancelCommand")));
        EXPECT_EQ(text->OrgX(), 150.0);
        EXPECT_EQ(text->OrgY(), 90.0);
        EXPECT_EQ(text->Color(), TextColour);
        EXPECT_EQ(text->Font().Color, TextColour);
        EXPECT_EQ(sheet->LstText.Item(1), text);
        EXPECT_FALSE(sheet->Moving);
        // The left button's release after the cancel marks nothing.
        QTest::mouseRelease(&picture, Qt::LeftButton, Qt::NoModifier, PixelOf(100.0, y));
        EXPECT_FALSE(sheet->IsChanged);
        EXPECT_EQ(siteChanges, 0);
        // The add button leaves its own command in force, which would otherwise still stand when a
        // next round presses.
        form->ResetCommand();
    }
}

TEST_F(PickTest, ZoomingDuringADragKeepsTheMoveAndItsLentElement)
{
    QWidget& picture = form->Picture();
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, PixelOf(150.0, 90.0));
    Click("GR_ZOOMIN");
    Paint();
    EXPECT_EQ(form->CommandID(), 19);
    EXPECT_EQ(sheet->FigureLender().MigratedFigure(), text);
    // Converted afresh at the zoomed view; a pixel worked out before the zoom would now mean
    // another graph point.
    QTest::mouseMove(&picture, PixelOf(140.0, 80.0));
    EXPECT_NEAR(text->OrgX(), 140.0, PixelMm());
    EXPECT_NEAR(text->OrgY(), 80.0, PixelMm());
}

TEST_F(PickTest, BarsComeBeforeTextsAndShiftAloneConstrainsTheMove)
{
    QList<int> moves;
    sheet->lstbar.Add(std::make_unique<PinFigure>(Vector{150.0, 90.0}, Vector{200.0, 120.0}, &moves));
    auto* bar = static_cast<PinFigure*>(sheet->lstbar.Item(1));
    QWidget& picture = form->Picture();

    // The bar's handle lies over the text's: the bar is picked.
    QTest::mousePress(&picture, Qt::LeftButton, Qt::ShiftModifier, PixelOf(150.0, 90.0));
    EXPECT_EQ(sheet->FigureLender().MigratedFigure(), bar);
    EXPECT_EQ(text->OrgX(), 150.0);
    MoveWith(PixelOf(160.0, 95.0), Qt::ShiftModifier);
    MoveWith(PixelOf(165.0, 98.0), Qt::ShiftModifier | Qt::ControlModifier);
    MoveWith(PixelOf(170.0, 99.0), Qt::NoModifier);
    // Shift alone gives 0, anything else 1: the press and the first move are made with Shift, the
    // next with Shift and Ctrl, the last with no key.
    EXPECT_EQ(moves, QList<int>({0, 0, 1, 1}));

    // The second end of the bar: handle 2, point 2.
    QTest::keyClick(&picture, Qt::Key_Escape);
    // The cancel arrives as a move of its own type, carrying the end back to where it started.
    EXPECT_EQ(moves.last(), 2);
    EXPECT_EQ(bar->ControlPoint(1).X, 150.0);
    EXPECT_EQ(bar->ControlPoint(1).Y, 90.0);
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, PixelOf(200.0, 120.0));
    ASSERT_EQ(form->CommandID(), 19);
    EXPECT_EQ(form->ClickedPoints(1), QPointF(200.0, 120.0));
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, PixelOf(210.0, 130.0));
    EXPECT_NEAR(bar->ControlPoint(2).X, 210.0, PixelMm());
    EXPECT_EQ(bar->ControlPoint(1).X, 150.0);
}

TEST_F(PickTest, AHandleIsHitWithinTenScreenPixels)
{
    QWidget& picture = form->Picture();
    QList<int> moves;
    sheet->LstQuote.Add(std::make_unique<PinFigure>(Vector{30.0, 170.0}, Vector{40.0, 175.0}, &moves));
    // Rounding puts this pixel at most half a pixel from the true end in each direction, so 12
    // away is at least 11.5 and 8 away at most 8.5 across, clear of the limit of 10 on both sides.
    const QPoint end = PixelOf(30.0, 170.0);
    // Pixels per millimetre of the screen may differ across and down; 12 pixels
    // away misses either way, 8 hits.
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, end + QPoint(-12, 0));
    EXPECT_EQ(form->CommandID(), -1);
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, end + QPoint(-8, 0));
    EXPECT_EQ(form->CommandID(), 19);
}

} // namespace
