/*
 * Drives a sheet's window through its toolbar, scroll bars, mouse and keys, and checks the result
 * on both the window and the sheet behind it. The fixture supplies the sheet, its window as form,
 * and recorders for events, redraws, placed figures and site changes. Input arrives as Qt events
 * or toolbar clicks; it changes the zoom and the paper position, or collects points for a figure
 * that is then handed over for placement. Several recorders add up within a test, so some tests
 * clear the log or reset a counter before the step they measure.
 */
#include "SheetWindowTestSupport.h"

#include "common/ProgramSettings.h"
#include "document/sheetwindow/PaperViewGeometry.h"

#include "RecordedMessageBoxes.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>
#include <QWheelEvent>

namespace {

// Sends one wheel event straight to the widget, and the handler has run by the time this returns.
// The pixel delta stays empty, so only the angle delta counts: it is in eighths of a degree, and
// 120 is one notch of an ordinary wheel. Delivery does not depend on the position, so a test can
// also send a point that lies outside the widget.
void Wheel(QWidget& picture, QPoint at, int delta)
{
    QWheelEvent event(QPointF(at), QPointF(picture.mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&picture, &event);
}

// Turns pixels into millimetres through the logical resolution, with 25.4 mm to the inch: 960
// pixels at 96 dpi give 254 mm. Width and height each use the resolution of their own axis.
double PictureWidthMm(const QWidget& p)
{
    return p.width() * 25.4 / p.logicalDpiX();
}

double PictureHeightMm(const QWidget& p)
{
    return p.height() * 25.4 / p.logicalDpiY();
}

} // namespace

// The window must open at the zoom that FitZoom gives for a 420 x 297 mm paper with 5 % room,
// worked out here from the real size of the picture, so the test holds on any screen resolution.
TEST_F(SheetWindowTest, FirstShowingFitsThePaperCentredAndScreenshotsAtTwoZooms)
{
    const QWidget& picture = form->Picture();
    const double fit = PaperViewGeometry::FitZoom(PictureWidthMm(picture), PictureHeightMm(picture), 420, 297, 1.05);
    EXPECT_NEAR(form->Zoom(), fit, 1e-12);
    // Whole millimetres of scroll position: the centre lies within one of the paper's.
    EXPECT_NEAR(ViewCentre().x(), 0.0, 1.0);
    EXPECT_NEAR(ViewCentre().y(), 0.0, 1.0);
    // The paper fits with its room, so neither bar scrolls.
    EXPECT_EQ(form->VerticalBar().minimum(), form->VerticalBar().maximum());
    EXPECT_EQ(form->HorizontalBar().minimum(), form->HorizontalBar().maximum());
    EXPECT_TRUE(sheet->IsShown);
    form->grab().save(QDir::currentPath() + "/PaperForm.png");

    // Two steps multiply the zoom by 2.25. At the fitting zoom the tighter direction shows 1 / 0.9
    // = 1.11 times the paper, more than the 1.05 it needs with its room; after the steps it shows
    // about 0.49 times, so there is something to scroll.
    Click("GR_ZOOMIN");
    Click("GR_ZOOMIN");
    form->grab().save(QDir::currentPath() + "/PaperForm-zoomed.png");
    EXPECT_LT(form->VerticalBar().minimum(), form->VerticalBar().maximum());
    // Zooming changes the view and not the sheet, so closing after it must not count as closing a
    // changed sheet.
    EXPECT_FALSE(sheet->IsChanged);
}

// A step multiplies or divides the zoom by 1.5 about the centre of the view. The limits 0.01 and
// 100 are themselves allowed. The fitted zoom is read first because the last check returns to it
// through GR_ZOOMZEN.
TEST_F(SheetWindowTest, ZoomStepsOfOneAndAHalfKeepTheCentreAndStopAtTheLimits)
{
    const double fitted = form->Zoom();
    const QPointF centre = ViewCentre();
    Click("GR_ZOOMIN");
    // EXPECT_DOUBLE_EQ allows a few units in the last place, since multiplying by 1.5 and dividing
    // again need not give back the same bits.
    EXPECT_DOUBLE_EQ(form->Zoom(), fitted * 1.5);
    // The step keeps the centre; it used to jump towards the paper's top left.
    EXPECT_NEAR(ViewCentre().x(), centre.x(), 1.0);
    EXPECT_NEAR(ViewCentre().y(), centre.y(), 1.0);
    Click("GR_ZOOMOUT");
    EXPECT_DOUBLE_EQ(form->Zoom(), fitted);

    // A step past a limit is refused as a whole and not cut to the limit: 80 * 1.5 = 120 is above
    // 100, so the zoom stays 80 and does not become 100. Likewise 0.012 / 1.5 = 0.008 is below
    // 0.01 and leaves 0.012.
    form->SetZoom(80.0);
    Click("GR_ZOOMIN");
    EXPECT_EQ(form->Zoom(), 80.0);
    form->SetZoom(100.0);
    EXPECT_EQ(form->Zoom(), 100.0);
    form->SetZoom(0.012);
    Click("GR_ZOOMOUT");
    EXPECT_EQ(form->Zoom(), 0.012);
    form->SetZoom(0.01);
    EXPECT_EQ(form->Zoom(), 0.01);
    Click("GR_ZOOMZEN");
    EXPECT_DOUBLE_EQ(form->Zoom(), fitted);
}

// Positions are paper millimetres measured from the paper's centre, x to the right and y upwards.
// For the vertical direction the range therefore starts at its larger number: minimum is the top
// edge of the view at the upper end, and maximum is a smaller value reached by scrolling down.
TEST_F(SheetWindowTest, ScrollRangesFollowTheZoomAndTheBarMovesTheView)
{
    form->SetZoom(2.0);
    const PaperViewGeometry::ScrollRange v = form->VerticalRange();
    const PaperViewGeometry::ScrollRange h = form->HorizontalRange();
    // The room is the paper enlarged by 5 % about its centre.
    EXPECT_EQ(v.minimum, 156);
    EXPECT_EQ(h.minimum, -220);
    // The 2.0 is the zoom set above, not a halving: picture size over zoom is the stretch of paper
    // in view. With 220 mm in view the top edge could go down to 220 - 156 = 64, where the lower
    // edge of the view meets the lower end of the room.
    EXPECT_EQ(v.maximum, PaperViewGeometry::RoundPosition(form->ViewInfo.Height / 2.0 - 156));
    EXPECT_EQ(h.maximum, PaperViewGeometry::RoundPosition(220 - form->ViewInfo.Width / 2.0));

    // Counted from here, since setting the zoom may have redrawn already. Each bar must add
    // exactly one redraw. QScrollBar reports a value only when it changes, so this relies on the
    // view not standing at either end yet.
    const int before = form->RedrawCount();
    form->HorizontalBar().setValue(h.minimum);
    EXPECT_EQ(form->PosLeft(), h.minimum);
    // The vertical bar carries the negated top position, because bar values grow downwards while
    // paper y grows upwards. Leaving out the minus would send the view towards the opposite end.
    form->VerticalBar().setValue(-v.minimum);
    EXPECT_EQ(form->PosTop(), v.minimum);
    EXPECT_EQ(form->RedrawCount(), before + 2);
    EXPECT_TRUE(log.contains("GrStartPanning") && log.contains("GrEndPanning"));
    EXPECT_FALSE(sheet->Panning);

    // Positions set from code are held within the ranges too. The same large number ends at
    // minimum for the top and at maximum for the left, because the vertical range runs from large
    // to small.
    form->SetPosTop(10000);
    EXPECT_EQ(form->PosTop(), v.minimum);
    form->SetPosLeft(10000);
    EXPECT_EQ(form->PosLeft(), h.maximum);
}

// Unlike the toolbar steps, a wheel step holds the point under the cursor and not the centre. A
// cursor 50 mm from the picture's left edge stands 83.3 mm into the view at zoom 0.6 but 55.6 mm
// at 0.9, so the left position has to grow by 27.8 mm.
TEST_F(SheetWindowTest, WheelZoomKeepsThePaperPointUnderTheCursor)
{
    QWidget& picture = form->Picture();
    // The second point is near the lower left corner, where a zoom about the centre would shift
    // the paper clearly.
    for (const QPoint at : {QPoint(200, 150), QPoint(40, picture.height() - 30)}) {
        const QPointF under = GraphAt(at);
        const double zoom = form->Zoom();
        Wheel(picture, at, 120);
        EXPECT_DOUBLE_EQ(form->Zoom(), zoom * 1.5);
        // The tolerance of 1e-9, against 1 mm for the toolbar steps, means that the wheel must not
        // round the position to whole millimetres. Rounding would let the point drift a little
        // with each notch.
        EXPECT_NEAR(GraphAt(at).x(), under.x(), 1e-9);
        EXPECT_NEAR(GraphAt(at).y(), under.y(), 1e-9);
        Wheel(picture, at, -120);
        EXPECT_DOUBLE_EQ(form->Zoom(), zoom);
        EXPECT_NEAR(GraphAt(at).x(), under.x(), 1e-9);
    }
    // Outside the picture and during a text command the wheel changes nothing.
    const double zoom = form->Zoom();
    // Column 0 still belongs to the widget for Qt, yet it counts as outside here. All the refused
    // notches turn the same way, so one comparison at the end is enough: a notch that got through
    // could not be undone by another.
    Wheel(picture, QPoint(0, 100), 120);
    Wheel(picture, QPoint(picture.width() + 5, 100), 120);
    Click("GR_TEXT");
    Wheel(picture, QPoint(200, 150), 120);
    EXPECT_EQ(form->Zoom(), zoom);
    EXPECT_FALSE(sheet->IsChanged);
}

TEST_F(SheetWindowTest, MiddleButtonPansThePaperWithTheMouse)
{
    for (const double zoom : {0.5, 3.0}) {
        form->SetZoom(zoom);
        QWidget& picture = form->Picture();
        const double left = form->PosLeft();
        const double top = form->PosTop();
        const QPoint from(300, 200);
        const QPoint to(360, 150);
        QTest::mousePress(&picture, Qt::MiddleButton, Qt::NoModifier, from);
        // The sheet is flagged as panning from press to release; a flag left standing after the
        // release would leave it in that state for whatever comes next.
        EXPECT_TRUE(sheet->Panning);
        QTest::mouseMove(&picture, to);
        QTest::mouseRelease(&picture, Qt::MiddleButton, Qt::NoModifier, to);
        EXPECT_FALSE(sheet->Panning);
        const QPointF moved = Millimetres(to) - Millimetres(from);
        // Dragging the paper to the right brings more of its left side into view, so the left
        // position falls. The top uses a plus because screen y runs down: dragging up by 50 pixels
        // gives a negative moved.y and lowers the top position. Fractions of a millimetre are
        // kept.
        EXPECT_NEAR(form->PosLeft(), left - moved.x() / zoom, 1e-9);
        EXPECT_NEAR(form->PosTop(), top + moved.y() / zoom, 1e-9);
    }
    EXPECT_FALSE(sheet->IsChanged);
    EXPECT_EQ(siteChanges, 0);
}

// One redraw of the picture adds three to draws, so the totals rise 0, 3, 6, 9, 12. A paint
// without a change before it has to copy the stored picture and add nothing; the second Paint in a
// pair shows that the redraw was not left pending.
TEST_F(SheetWindowTest, RepaintsCopyThePictureAndRedrawOnlyAfterAChange)
{
    for (int i = 0; i < 5; ++i)
        Paint();
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(log.count("DrowView"), 0);

    Click("GR_ZOOMIN");
    Paint();
    EXPECT_EQ(draws, 3);
    // This works only after the zoom step above: at the fitting zoom the bar's minimum and maximum
    // are equal, so setting the value would change nothing and cause no redraw.
    form->HorizontalBar().setValue(form->HorizontalBar().minimum());
    Paint();
    Paint();
    EXPECT_EQ(draws, 6);
    sheet->ViewRefresh();
    Paint();
    Paint();
    EXPECT_EQ(draws, 9);
    // A stored picture of the old size cannot fill the resized window, so a resize has to redraw
    // as well.
    form->resize(form->width() - 40, form->height());
    Paint();
    EXPECT_EQ(draws, 12);
}

// Both commands share one flow: the first press fixes the start and opens a moving end, moves
// update that end, and the second press places the figure and ends the command. The second pass
// also shows that nothing of the first command is left over.
TEST_F(SheetWindowTest, LeaderAndBarCollectTwoClicksAndFollowTheMouse)
{
    QWidget& picture = form->Picture();
    int shift = 0;
    for (const char* key : {"GR_QUOTE", "GR_BAR"}) {
        Click(key);
        EXPECT_TRUE(form->isAddingNewFigure());
        const QPoint a(200, 200 + shift);
        const QPoint b(330, 260 + shift);
        shift += 40;
        QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, a);
        // One press already gives two points, because the moving end is a point of its own from
        // then on. ClickedPoints counts from 1, so the end is number 2, whereas placedPoints is a
        // list that starts at 0.
        EXPECT_EQ(form->ClickedPointsCount(), 2);
        EXPECT_TRUE(sheet->Adding);
        QTest::mouseMove(&picture, b);
        EXPECT_NEAR(form->ClickedPoints(2).x(), GraphAt(b).x(), 1e-9);
        QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, b);
        // Stops the test before the list is indexed. The size is 2 in both passes, so placedPoints
        // holds the latest figure alone, while placements gathers one entry per figure.
        ASSERT_EQ(placedPoints.size(), 2);
        EXPECT_NEAR(placedPoints[0].x(), GraphAt(a).x(), 1e-9);
        EXPECT_NEAR(placedPoints[0].y(), GraphAt(a).y(), 1e-9);
        EXPECT_NEAR(placedPoints[1].y(), GraphAt(b).y(), 1e-9);
        // -1 stands for no command in force. The points, the button and the sheet's Adding flag
        // must all be reset together with it, or the next press would continue a finished figure.
        EXPECT_EQ(form->CommandID(), -1);
        EXPECT_EQ(form->ClickedPointsCount(), 0);
        EXPECT_FALSE(form->ToolbarAction(key)->isChecked());
        EXPECT_FALSE(sheet->Adding);
    }
    EXPECT_EQ(placements, (QList<int>{int(PlacedKind::Quote), int(PlacedKind::Bar)}));
    EXPECT_TRUE(log.contains("GrAddQuote") && log.contains("GrAddBar") && log.contains("GrEdtingNewFigure"));
}

// A press that no mouse move reached first (the pointer already stood there, a
// tap on a touch screen) still ends the figure where it was pressed.
TEST_F(SheetWindowTest, APressWithoutAMoveBeforeItPlacesTheLastPointThere)
{
    // No mouseMove comes before the second press, so the press itself has to update the moving
    // end. Otherwise the leader would end where the last move had left it.
    QWidget& picture = form->Picture();
    Click("GR_QUOTE");
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(330, 260));
    ASSERT_EQ(placedPoints.size(), 2);
    EXPECT_NEAR(placedPoints[1].x(), GraphAt(QPoint(330, 260)).x(), 1e-9);
    EXPECT_NEAR(placedPoints[1].y(), GraphAt(QPoint(330, 260)).y(), 1e-9);

    // The same holds for both later points of a dimension line, the second and the third, each of
    // which is a moving end until it is pressed.
    Click("GR_DIMENSION");
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(320, 250));
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(280, 120));
    ASSERT_EQ(placedPoints.size(), 3);
    EXPECT_EQ(placedPoints[1], GraphAt(QPoint(320, 250)));
    EXPECT_EQ(placedPoints[2], GraphAt(QPoint(280, 120)));
}

// The first two presses give the measured ends and the third gives the place of the line. The
// horizontal and vertical kinds restrict the second point only: with the mouse at (320, 250) the
// horizontal one takes the mouse's x and the first point's y, the vertical one the reverse, and
// the plain one follows the mouse in both.
TEST_F(SheetWindowTest, DimensionLinesCollectThreeClicks)
{
    QWidget& picture = form->Picture();
    struct Case {
        const char* key;
        int type;
    };
    for (const Case c : {Case{"GR_DIMENSIONH", 1}, Case{"GR_DIMENSIONV", 2}, Case{"GR_DIMENSION", 0}}) {
        Click(c.key);
        const QPoint a(200, 200);
        QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, a);
        QTest::mouseMove(&picture, QPoint(320, 250));
        const QPointF p1 = form->ClickedPoints(1);
        const QPointF end = form->ClickedPoints(2);
        const QPointF m = GraphAt(QPoint(320, 250));
        if (c.type == 1)
            EXPECT_EQ(end, QPointF(m.x(), p1.y()));
        else if (c.type == 2)
            EXPECT_EQ(end, QPointF(p1.x(), m.y()));
        else
            EXPECT_EQ(end, m);
        QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(320, 250));
        // As with the leader, the press that fixes a point opens the next one, so two presses give
        // three points.
        EXPECT_EQ(form->ClickedPointsCount(), 3);
        QTest::mouseMove(&picture, QPoint(280, 120));
        // The third point is not restricted for any of the kinds.
        EXPECT_EQ(form->ClickedPoints(3), GraphAt(QPoint(280, 120)));
        QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(280, 120));
        EXPECT_TRUE(log.contains(QStringLiteral("GrAddDimension %1").arg(c.type)));
        EXPECT_EQ(placedPoints.size(), 3);
        EXPECT_EQ(form->CommandID(), -1);
    }
}

TEST_F(SheetWindowTest, LeaderSnapsWithShiftAloneAndSmallMovesLeaveThePoint)
{
    QWidget& picture = form->Picture();
    Click("GR_QUOTE");
    const QPoint a(200, 300);
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, a);
    const QPointF start = form->ClickedPoints(1);
    // Picture y runs down: a direction of 30 degrees above the horizontal snaps
    // horizontal, one of 60 degrees vertical; with Ctrl too it does not snap.
    const QPoint at30(a.x() + 173, a.y() - 100);
    const QPoint at60(a.x() + 100, a.y() - 173);
    // Built by hand because QTest::mouseMove takes no modifier keys. An offset of 173 across and
    // 100 up gives an angle of 30 degrees, about 200 pixels from the press and so well beyond the
    // small moves that are ignored.
    QMouseEvent shift30(QEvent::MouseMove, QPointF(at30), picture.mapToGlobal(QPointF(at30)), Qt::NoButton,
                        Qt::NoButton, Qt::ShiftModifier);
    QApplication::sendEvent(&picture, &shift30);
    EXPECT_EQ(form->ClickedPoints(2).y(), start.y());
    QMouseEvent shift60(QEvent::MouseMove, QPointF(at60), picture.mapToGlobal(QPointF(at60)), Qt::NoButton,
                        Qt::NoButton, Qt::ShiftModifier);
    QApplication::sendEvent(&picture, &shift60);
    EXPECT_EQ(form->ClickedPoints(2).x(), start.x());
    QMouseEvent both(QEvent::MouseMove, QPointF(at30), picture.mapToGlobal(QPointF(at30)), Qt::NoButton,
                     Qt::NoButton, Qt::ShiftModifier | Qt::ControlModifier);
    QApplication::sendEvent(&picture, &both);
    EXPECT_EQ(form->ClickedPoints(2), GraphAt(at30));

    // Within about 1.22 mm of the press the end stays where it is.
    const QPointF kept = form->ClickedPoints(2);
    // The offset (3, 2) is 3.6 pixels long, about 0.95 mm at 96 dpi and so inside the limit. The
    // end keeps the point of the previous move and does not fall back to the press, which would
    // give a leader of no length.
    QTest::mouseMove(&picture, a + QPoint(3, 2));
    EXPECT_EQ(form->ClickedPoints(2), kept);

    // Zooming keeps the leader's first point; another add button drops it.
    Click("GR_ZOOMIN");
    EXPECT_EQ(form->CommandID(), 15);
    EXPECT_EQ(form->ClickedPointsCount(), 2);
    // Cleared so that the count covers the change of command alone: the old command must be
    // cancelled exactly once before the new one takes over with no points.
    log.clear();
    Click("GR_DIMENSIONH");
    EXPECT_EQ(log.count("GrCancelCommand"), 1);
    EXPECT_EQ(form->CommandID(), 21);
    EXPECT_EQ(form->ClickedPointsCount(), 0);
    EXPECT_FALSE(form->ToolbarAction("GR_QUOTE")->isChecked());
    EXPECT_TRUE(form->ToolbarAction("GR_DIMENSIONH")->isChecked());
}

// A text needs a single press, and the command ends with it. If a refused dialog left the command
// in force, the button would stay down and the next press would open the dialog again.
TEST_F(SheetWindowTest, TextCommandsTakeOnePressAndEndWhateverTheDialogSaid)
{
    QWidget& picture = form->Picture();
    for (const bool confirmed : {true, false}) {
        confirmPlacement = confirmed;
        Click("GR_TEXT");
        EXPECT_EQ(picture.cursor().shape(), Qt::IBeamCursor);
        QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(250, 180));
        EXPECT_TRUE(log.contains("GrAddText 0"));
        EXPECT_EQ(form->CommandID(), -1);
        EXPECT_FALSE(form->ToolbarAction("GR_TEXT")->isChecked());
        const QPointF mm = Millimetres(QPoint(250, 180));
        // The press is passed on as a paper position: rate() turns picture millimetres into paper
        // millimetres, and the view's corner is added. For y the distance is subtracted from the
        // top because the picture runs down while the paper runs up.
        EXPECT_DOUBLE_EQ(placedClick.x(), mm.x() * form->ViewInfo.rate() + form->PosLeft());
        EXPECT_DOUBLE_EQ(placedClick.y(), form->PosTop() - mm.y() * form->ViewInfo.rate());
    }
    // GR_TEXT3 goes through the same single press as GR_TEXT; the number in the log entry tells
    // the two apart.
    Click("GR_TEXT3");
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(250, 180));
    EXPECT_TRUE(log.contains("GrAddText 1"));

    RecordedMessageBoxes boxes;
    // With no site notes there is nothing to place, so the command must be refused at the button
    // with a warning. The button has already gone down by the click, so it has to be released
    // again.
    siteNotes = 0;
    Click("GR_TEXT3");
    ASSERT_EQ(boxes.Texts(), QStringList{QStringLiteral("現場記事が登録されていません。")});
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(form->CommandID(), -1);
    EXPECT_FALSE(form->ToolbarAction("GR_TEXT3")->isChecked());
}

// The right button has two meanings: with no command in force it opens the graph menu, otherwise
// it cancels the command and the menu must stay closed, which is why graphMenus is still 1 after
// the second click.
TEST_F(SheetWindowTest, RightButtonAndEscCancelAndStartCommandPressesTheButton)
{
    QWidget& picture = form->Picture();
    QTest::mouseClick(&picture, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(graphMenus, 1);

    // A command started from the sheet has to go through the toolbar button as well; otherwise the
    // button would not show as pressed and the ways of ending a command would leave the two out of
    // step.
    sheet->AddQuote();
    EXPECT_TRUE(form->ToolbarAction("GR_QUOTE")->isChecked());
    EXPECT_EQ(picture.cursor().shape(), Qt::CrossCursor);
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    log.clear();
    QTest::mouseClick(&picture, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(graphMenus, 1);
    EXPECT_EQ(log.count("GrCancelCommand"), 1);
    EXPECT_EQ(form->CommandID(), -1);
    EXPECT_FALSE(sheet->Adding);

    sheet->AddBar();
    QTest::keyClick(&picture, Qt::Key_Escape);
    EXPECT_EQ(form->CommandID(), -1);
    EXPECT_FALSE(form->ToolbarAction("GR_BAR")->isChecked());

    // Pressing the button of the command in force ends it.
    Click("GR_DIMENSION");
    Click("GR_DIMENSION");
    EXPECT_EQ(form->CommandID(), -1);
}

TEST_F(SheetWindowTest, KeysOfTheWindow)
{
    QWidget& picture = form->Picture();
    // Moves away from the fitting zoom first, so that Ctrl+A has something to change.
    form->SetZoom(3.0);
    QTest::keyClick(&picture, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(log.contains("GrZoomWhole"));
    EXPECT_NE(form->Zoom(), 3.0);
    QTest::keyClick(&picture, Qt::Key_F5);
    EXPECT_TRUE(log.contains("GrViewUpdate"));
    // Printing by key while a text command waits for its press must also end that command.
    sheet->AddText();
    QTest::keyClick(&picture, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(log.contains("GrPrintOut 1"));
    EXPECT_EQ(form->CommandID(), -1);
}

// Everything up to the first checks has to leave the sheet unmarked: zooming, panning, a bar given
// up with Esc after one press, and a leader whose placement is refused. The leader is then
// repeated with the same presses, so the confirmation is the only difference.
TEST_F(SheetWindowTest, TheSheetIsMarkedChangedOnlyByAConfirmedPlacement)
{
    QWidget& picture = form->Picture();
    Click("GR_ZOOMIN");
    Wheel(picture, QPoint(200, 200), -120);
    QTest::mousePress(&picture, Qt::MiddleButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(&picture, QPoint(150, 120));
    QTest::mouseRelease(&picture, Qt::MiddleButton, Qt::NoModifier, QPoint(150, 120));
    Click("GR_BAR");
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::keyClick(&picture, Qt::Key_Escape);
    confirmPlacement = false;
    Click("GR_QUOTE");
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(260, 220));
    EXPECT_FALSE(sheet->IsChanged);
    EXPECT_EQ(siteChanges, 0);

    confirmPlacement = true;
    Click("GR_QUOTE");
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(260, 220));
    EXPECT_TRUE(sheet->IsChanged);
    // One confirmed placement reports one change to the site, not one per press.
    EXPECT_EQ(siteChanges, 1);
}

TEST_F(SheetWindowTest, CaptionsUnderTheIconsFollowTheCheckBoxForLaterWindowsToo)
{
    // The two lists are read by the same index, so a key added to one needs its caption at the
    // same place in the other. A caption does not identify a button: four of them share one.
    const QStringList keys{"GR_PROPERTY", "GR_ZOOMIN", "GR_ZOOMOUT", "GR_ZOOMZEN", "GR_VIEWUPDATE", "GR_TEXT",
                           "GR_TEXT3", "GR_SETTEXT", "GR_QUOTE", "GR_SETQUOTE", "GR_DIMENSIONH", "GR_DIMENSIONV",
                           "GR_DIMENSION", "GR_SETDIMENSION", "GR_BAR", "GR_SETBAR", "GR_COPY", "GR_DXFSAVE",
                           "GR_PRINT"};
    const QStringList captions{"設定", "拡大", "縮小", "全体", "更新", "追加", "記事", "一覧", "引出", "一覧",
                               "水平", "垂直", "寸法", "一覧", "バー", "一覧", "コピー", "CAD", "印刷"};
    form->DspTitle().setChecked(true);
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(form->ToolbarAction(keys[i])->text(), captions[i]) << keys[i].toStdString();
    EXPECT_EQ(form->ToolbarAction("GR_PROPERTY")->toolTip(), QStringLiteral("グラフを設定します(Ctrl+R)。"));
    // With captions the buttons need a wider window than the first 800 pixels;
    // a narrower one offers the rest in the toolbar's overflow menu.
    form->resize(1100, 600);
    // Lets the pending layout of the toolbar run, so that the picture saved next shows the
    // captions in the new width.
    QCoreApplication::processEvents();
    form->grab().save(QDir::currentPath() + "/PaperForm-captions.png");
    form->DspTitle().setChecked(false);
    for (const QString& key : keys)
        EXPECT_TRUE(form->ToolbarAction(key)->text().isEmpty());

    // The setting belongs to all windows and not to one. Making the second sheet points form at
    // the new window, so the old pointer is kept to prove that a different window is being
    // checked.
    form->DspTitle().setChecked(true);
    PaperForm* first = form;
    auto second = std::make_unique<CDrawInfo>();
    second->ShowView(true, false);
    EXPECT_NE(form, first);
    EXPECT_TRUE(form->DspTitle().isChecked());
    EXPECT_EQ(form->ToolbarAction("GR_PRINT")->text(), QStringLiteral("印刷"));
}

// Every button shows a painted picture of its own, drawn at the screen's pixel
// ratio rather than enlarged: sharp on a screen of twice the density.
TEST_F(SheetWindowTest, EveryButtonHasAPictureOfItsOwnPaintedAtThePixelRatio)
{
    const QStringList keys{"GR_PROPERTY", "GR_ZOOMIN", "GR_ZOOMOUT", "GR_ZOOMZEN", "GR_VIEWUPDATE", "GR_TEXT",
                           "GR_TEXT3", "GR_SETTEXT", "GR_QUOTE", "GR_SETQUOTE", "GR_DIMENSIONH", "GR_DIMENSIONV",
                           "GR_DIMENSION", "GR_SETDIMENSION", "GR_BAR", "GR_SETBAR", "GR_COPY", "GR_DXFSAVE",
                           "GR_PRINT"};
    // The strip places the double-density pictures side by side for looking at. Its own pixel
    // ratio is 1, so its positions are device pixels: with icons of 24 pixels, each takes a square
    // of 48.
    const QSize size = form->Toolbar().iconSize();
    QImage strip(QSize(size.width() * 2 * int(keys.size()), size.height() * 2), QImage::Format_ARGB32);
    strip.fill(Qt::white);
    QPainter stripPainter(&strip);
    QList<QImage> seen;
    for (int i = 0; i < keys.size(); ++i) {
        const QIcon icon = form->ToolbarAction(keys[i])->icon();
        ASSERT_FALSE(icon.isNull()) << keys[i].toStdString();
        const QPixmap sharp = icon.pixmap(size, 2.0);
        // The pixmap's size is in device pixels, so a request of 24 x 24 at ratio 2 must give 48 x
        // 48 together with the ratio, without which it would be drawn at twice its size.
        EXPECT_EQ(sharp.size(), size * 2) << keys[i].toStdString();
        EXPECT_DOUBLE_EQ(sharp.devicePixelRatio(), 2.0) << keys[i].toStdString();
        // Both images are brought to one format so that the comparison is about pixels. Fast
        // scaling turns each pixel into a block of 2 x 2, which is what a merely enlarged icon
        // would look like.
        const QImage picture = sharp.toImage().convertToFormat(QImage::Format_ARGB32);
        // Painted at the density: more than a doubled copy of the small picture.
        const QImage doubled = icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32).scaled(
            size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_NE(picture, doubled) << keys[i].toStdString();
        // Counts pixels that are not fully transparent, so that an empty or nearly empty painting
        // fails: of 48 x 48 = 2304 pixels more than 230 must be covered.
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                inked += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
        EXPECT_GT(inked, picture.width() * picture.height() / 10) << keys[i].toStdString();
        EXPECT_FALSE(seen.contains(picture)) << keys[i].toStdString() << " looks like another button";
        seen << picture;
        stripPainter.drawPixmap(QRect(QPoint(i * size.width() * 2, 0), size * 2), sharp);
    }
    // The painter has to let go of the image before it is saved.
    stripPainter.end();
    strip.save(QDir::currentPath() + "/SheetToolbarPictures@2x.png");
    // The style greys a disabled button's picture from the same painting.
    const QIcon print = form->ToolbarAction("GR_PRINT")->icon();
    EXPECT_NE(print.pixmap(size, 1.0, QIcon::Disabled).toImage(), print.pixmap(size, 1.0).toImage());
}

// Closing hides the window and clears the cache but keeps zoom and position, and showing it again
// must not fit the paper anew as the first showing does. The positions are whole millimetres, so
// the bars can hold them exactly; the vertical one shows the top negated.
TEST_F(SheetWindowTest, ASecondShowingComesBackAsTheWindowWasClosed)
{
    form->SetZoom(2.25);
    form->SetPosLeft(-150);
    form->SetPosTop(100);
    sheet->ShowView(false, false);
    EXPECT_FALSE(sheet->IsShown);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(log.contains("GrCacheClear"));

    sheet->ShowView(true, false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_TRUE(sheet->IsShown);
    EXPECT_EQ(form->Zoom(), 2.25);
    EXPECT_EQ(form->PosLeft(), -150);
    EXPECT_EQ(form->PosTop(), 100);
    EXPECT_EQ(form->HorizontalBar().value(), -150);
    EXPECT_EQ(form->VerticalBar().value(), -100);
}

// The sheet's own zoom methods must act as the toolbar does, down to refusing the step from 80 to
// 120.
TEST_F(SheetWindowTest, SheetViewMembersReachTheWindow)
{
    const double zoom = form->Zoom();
    sheet->ZoomIn();
    EXPECT_DOUBLE_EQ(form->Zoom(), zoom * 1.5);
    sheet->ZoomOut();
    EXPECT_DOUBLE_EQ(form->Zoom(), zoom);
    form->SetZoom(80.0);
    sheet->ZoomIn();
    EXPECT_EQ(form->Zoom(), 80.0);
    sheet->ViewWholePaper();
    EXPECT_DOUBLE_EQ(form->Zoom(), zoom);

    EXPECT_TRUE(sheet->PBLnPaperVisibleState());
    // A value other than 0 is set first, so that the following return to 0 is seen to be stored
    // too.
    sheet->SetPENmPaperViewWinState(2);
    EXPECT_EQ(sheet->PENmPaperViewWinState(), 2);
    sheet->SetPENmPaperViewWinState(0);
    EXPECT_EQ(sheet->PENmPaperViewWinState(), 0);
    sheet->SetPBLnPaperVisibleState(false);
    EXPECT_FALSE(sheet->PBLnPaperVisibleState());
}

// While frozen, even a requested refresh must not redraw. The request is not lost: the first paint
// after the release draws once, which again counts as three.
TEST_F(SheetWindowTest, AFrozenScreenShowsItsSnapshotUntilReleased)
{
    form->FixedScreen();
    EXPECT_TRUE(sheet->FixedScreen);
    // The state is mirrored in the program's settings, as -1 when frozen and 0 when released, so
    // both places must change together.
    EXPECT_EQ(ProgramSettings.SheetScreenFixed, -1);
    draws = 0;
    sheet->ViewRefresh();
    Paint();
    EXPECT_EQ(draws, 0);
    form->ReleaseFixedScreen();
    EXPECT_FALSE(sheet->FixedScreen);
    EXPECT_EQ(ProgramSettings.SheetScreenFixed, 0);
    Paint();
    EXPECT_EQ(draws, 3);
}
