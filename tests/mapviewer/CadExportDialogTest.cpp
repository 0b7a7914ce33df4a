/*
 * Tests the CAD export from the plan's sources to the written file. The dialog tests share a
 * fixture that supplies two gauges and a temporary folder; the sheet, legend and centre tests call
 * CadSheetBuilder without a dialog. What was drawn is read back from the drawing control layer by
 * layer and compared in plane metres, or in paper millimetres once a file has been saved and
 * loaded again. Modal windows block the call that opens them, so their handlers are registered
 * before the click that leads there. The sources are passed by pointer and must outlive the dialog
 * or builder call using them.
 */
#include "mapviewer/export/CCadExportDlg.h"

#include "cadcontrol/Brindle2.h"
#include "mapviewer/controls/CExpEdit.h"
#include "mapviewer/controls/CSpread7U.h"
#include "mapviewer/request/InstrumentKindNames.h"
#include "mapviewer/request/TextCodePage.h"

#include "ExportChecks.h"

#include "../support/FileDialogDriving.h"
#include "../support/RecordedMessageBoxes.h"
#include "../support/WindowDriving.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Points = std::vector<std::pair<double, double>>;

// The records hold names and ids as narrow strings, so kinds and names must go through the same
// conversion to match.
std::string NarrowText(const QString& wide)
{
    std::string narrow;
    WideToMultiByte(wide, narrow);
    return narrow;
}

// A part of the request whose id is its kind followed by the instrument name.
PartsRecord MakePart(const std::string& kind, const QString& name, std::vector<PointRecord> points)
{
    PartsRecord part;
    part.SetName(kind);
    part.SetId(kind + NarrowText(name));
    part.GetPoints() = std::move(points);
    return part;
}

// A point given east and north in plane metres (reference type 3).
PointRecord PlanePoint(const QString& name, double east, double north, bool visible = true)
{
    PointRecord point;
    point.SetName(NarrowText(name));
    point.SetReferType(3);
    point.GetPlanePoint() = Geo::PointD(east, north);
    point.SetVisible(visible);
    return point;
}

// A point given in degrees (reference type 1), longitude first. Its place on the plane depends on
// the plan's zone, so it counts for the centre only when that zone is valid.
PointRecord LonLatPoint(const QString& name, double longitude, double latitude)
{
    PointRecord point;
    point.SetName(NarrowText(name));
    point.SetReferType(1);
    point.GetLonLatPoint() = Geo::PointBL(longitude, latitude);
    return point;
}

// One displacement kind's instruments: named, at longitude and latitude.
class StandingInstruments : public DisplacementData {
public:
    // Every item counts as active, and the index passed to Instrument is the position in this
    // list.
    std::vector<DisplacementInstrument> items;

    int ActiveCount() const override { return int(items.size()); }
    DisplacementInstrument Instrument(int index) const override { return items.at(size_t(index)); }
    // No movements, values or trajectories are reported, so the instruments contribute their
    // places and the legend lines only.
    bool GetDeltaXY(int, double&, double&) const override { return false; }
    bool GetActiveData(int, double&, double&) const override { return false; }
    bool HasTrajectories() const override { return false; }
    std::optional<int64_t> ActiveDate() const override { return std::nullopt; }
    std::vector<TrajectoryPoint> Trajectory(int) const override { return {}; }
};

const std::string WaterKind = NarrowText(QStringLiteral("孔内水位"));
const std::string RainKind = NarrowText(QStringLiteral("降水量"));
const std::string SnowKind = NarrowText(QStringLiteral("積雪量"));

// What the control holds on one layer, read back through its shape queries.
struct LayerShapes {
    std::vector<Points> polylines;
    int texts = 0;
};

// Opens a query limited to the layer, reads its shapes by index and closes the query. Polylines
// keep their order of drawing, which the tests rely on when they index them; texts are only
// counted, and other kinds are passed over.
LayerShapes ShapesOn(Brindle::_DBrindle2& control, const QString& layer)
{
    LayerShapes shapes;
    Brindle::ShapeRecordData record;
    const int32_t count = control.PreQueryShape(record, 0, layer);
    for (int32_t i = 0; i < count; ++i) {
        const int16_t kind = control.QueryShape(i, record);
        if (kind == 1) {
            Points points;
            // The record is reused for each shape, so its points are copied out, and only the
            // first pointCount entries belong to this shape.
            for (int32_t p = 0; p < record.pointCount; ++p)
                points.emplace_back(record.x[size_t(p)], record.y[size_t(p)]);
            shapes.polylines.push_back(points);
        } else if (kind == 5) {
            ++shapes.texts;
        }
    }
    // Ends the query opened above; a return from inside the loop would leave it open.
    control.EndQueryShape(record);
    return shapes;
}

// The tolerance grows with the coordinate: 1e-6 near 0, about 0.004 at 4102.5. A wrong number of
// points ends this helper before the loop could read past the shorter list, but the calling test
// goes on.
void ExpectPoints(const Points& got, const Points& want, const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, 1e-6 * std::max(1.0, std::abs(want[i].first))) << what << " " << i;
        EXPECT_NEAR(got[i].second, want[i].second, 1e-6 * std::max(1.0, std::abs(want[i].second))) << what << " " << i;
    }
}

// A control without a dialog, for the builder tests and for reading saved files back.
std::unique_ptr<Brindle::_DBrindle2> NewControl()
{
    return Brindle::CreateBrindleControl(QString::fromLatin1(Brindle::LaterBuildClassId));
}

class CadExportDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // LastFolder is shared by all dialogs of the process. Pointing it at the temporary folder
        // makes the file dialog open there, and TearDown clears it so that no later test sees a
        // folder that is gone.
        CCadExportDlg::LastFolder() = folder.path();
    }
    void TearDown() override { CCadExportDlg::LastFolder().clear(); }

    // A plan of one water level at (1000, 2000) and one rain gauge at (3000, 4000).
    CadExportInputs TwoGauges()
    {
        parts = {MakePart(WaterKind, QStringLiteral("W-1"), {PlanePoint(QStringLiteral("W-1"), 1000, 2000)}),
                 MakePart(RainKind, QStringLiteral("R-1"), {PlanePoint(QStringLiteral("R-1"), 3000, 4000)})};
        CadExportInputs inputs;
        // Points into the fixture, which outlives the dialogs local to a test. Calling TwoGauges
        // again refills the same table.
        inputs.plan.parts = &parts;
        inputs.plan.baseZone = 9;
        return inputs;
    }

    // OK, then `path` typed in the file dialog (after saying yes to replacing
    // a file that is there).
    static void SaveAs(CCadExportDlg& dialog, const QString& path)
    {
        // The question about replacing comes only for an existing file; registered without one,
        // the handler would be left waiting for a box that does not appear.
        if (QFile::exists(path))
            OnModalOnceShown<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        SaveNextFileAs(path);
        Child<QPushButton>(dialog, QStringLiteral("ok"))->click();
    }

    QTemporaryDir folder;
    PartsTable parts;
};

TEST_F(CadExportDialogTest, OpensOnA1At5000WithMargin20AndEveryRowTicked)
{
    // The constructor already builds the drawing, so the settings and the layers can be checked
    // without showing the dialog.
    CCadExportDlg dialog(TwoGauges());
    ASSERT_TRUE(dialog.HasControl());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("CAD出力"));
    auto* paper = Child<QComboBox>(dialog, QStringLiteral("paper"));
    auto* scale = Child<QComboBox>(dialog, QStringLiteral("scale"));
    EXPECT_EQ(paper->count(), 13);
    EXPECT_EQ(paper->currentText(), QStringLiteral("A1  841 × 594"));
    EXPECT_EQ(paper->itemText(12), QStringLiteral("ISO B4  353 × 250"));
    EXPECT_EQ(scale->count(), 8);
    EXPECT_EQ(scale->currentText(), QStringLiteral("1:5000"));
    EXPECT_EQ(scale->itemText(7), QStringLiteral("1:200"));
    EXPECT_EQ(Child<CExpEdit>(dialog, QStringLiteral("margin"))->text(), QStringLiteral("20"));
    EXPECT_EQ(Child<QLineEdit>(dialog, QStringLiteral("title"))->text(), QStringLiteral("タイトル"));

    CSpread7U& grid = *dialog.Grid();
    // GridText takes the column before the row. Row 0 is the heading, so grid row n belongs to
    // tick n - 1 of the settings.
    ASSERT_EQ(grid.MaxRows(), 19);
    EXPECT_EQ(GridText(grid, 1, 0), QStringLiteral("出力"));
    EXPECT_EQ(GridText(grid, 3, 0), QStringLiteral("レイヤ名"));
    EXPECT_EQ(GridText(grid, 2, 3), QStringLiteral("孔内傾斜計"));
    EXPECT_EQ(GridText(grid, 3, 19), QStringLiteral("PAPER"));
    for (int row = 1; row <= 19; ++row)
        EXPECT_EQ(GridText(grid, 1, row), QStringLiteral("1")) << row;
    // BuiltSettings tells what the present drawing was made from, which can differ from what the
    // cells show.
    EXPECT_EQ(dialog.BuiltSettings().ticks, std::vector<bool>(19, true));

    // Every layer named in slot order, and the sheet about the two gauges.
    Brindle::_DBrindle2& control = *dialog.Control();
    for (int layer = 0; layer < CadSheetLayout::LayerSlotCount; ++layer) {
        int32_t count = 0;
        EXPECT_EQ(control.GetLayerInfo(int16_t(layer), count),
                  QString::fromLatin1(CadSheetLayout::LayerSlotNames[size_t(layer)]));
    }
    const LayerShapes frame = ShapesOn(control, QStringLiteral("PAPER"));
    // The paper edge comes first, then the inner frame. The centre is the mean of the two gauges,
    // (2000, 3000). A paper millimetre is 5 m, so half the width is 841 × 5 / 2 = 2102.5 and the
    // right edge lies at 4102.5; half the height is 1485, which puts the top at 4485.
    ASSERT_EQ(frame.polylines.size(), 2u);
    // 841 × 594 mm at 1:5000 about (2000, 3000).
    ExpectPoints(frame.polylines[0], {{4102.5, 4485}, {-102.5, 4485}, {-102.5, 1515}, {4102.5, 1515}, {4102.5, 4485}},
                 "paper edge");
}

TEST_F(CadExportDialogTest, AllOffChangesTheCellsOnlyAndAClickInTheTickColumnRebuilds)
{
    CCadExportDlg dialog(TwoGauges());
    dialog.show();
    Child<QPushButton>(dialog, QStringLiteral("allOff"))->click();
    CSpread7U& grid = *dialog.Grid();
    for (int row = 1; row <= 19; ++row)
        EXPECT_EQ(GridText(grid, 1, row), QStringLiteral("0")) << row;
    // The button cleared the cells, but the drawing still stands as built with every row ticked.
    EXPECT_EQ(dialog.BuiltSettings().ticks, std::vector<bool>(19, true));
    EXPECT_EQ(ShapesOn(*dialog.Control(), QStringLiteral("PAPER")).polylines.size(), 2u);

    // The click sets this one cell and rebuilds from all cells, so the 18 rows cleared by the
    // button take effect only now.
    ClickTick(grid, 19);
    EXPECT_EQ(GridText(grid, 1, 19), QStringLiteral("1"));
    std::vector<bool> onlyPaper(19, false);
    onlyPaper[18] = true;
    EXPECT_EQ(dialog.BuiltSettings().ticks, onlyPaper);
    // The paper is now layer 0, the only one; without kinds the sheet stands
    // about the zone origin.
    int32_t count = 0;
    EXPECT_EQ(dialog.Control()->GetLayerInfo(0, count), QStringLiteral("PAPER"));
    EXPECT_EQ(count, 2);
    // Only the count matters here: nothing of the first drawing may remain on the next layer.
    dialog.Control()->GetLayerInfo(1, count);
    EXPECT_EQ(count, 0);
    ExpectPoints(ShapesOn(*dialog.Control(), QStringLiteral("PAPER")).polylines[0],
                 {{2102.5, 1485}, {-2102.5, 1485}, {-2102.5, -1485}, {2102.5, -1485}, {2102.5, 1485}}, "paper edge");

    // Like the other button this one leaves the drawing alone, so the built ticks stay as they
    // were.
    Child<QPushButton>(dialog, QStringLiteral("allOn"))->click();
    EXPECT_EQ(dialog.BuiltSettings().ticks, onlyPaper);
}

TEST_F(CadExportDialogTest, PaperScaleAndEditsRebuildWhenChangedOrLeft)
{
    CCadExportDlg dialog(TwoGauges());
    dialog.show();
    // The title rebuilds when it loses the focus, and focus moves between widgets only in an
    // active window.
    QApplication::setActiveWindow(&dialog);
    Child<QComboBox>(dialog, QStringLiteral("scale"))->setCurrentIndex(7);
    EXPECT_EQ(dialog.BuiltSettings().scaleIndex, 7);
    Child<QComboBox>(dialog, QStringLiteral("paper"))->setCurrentIndex(4);
    EXPECT_EQ(dialog.BuiltSettings().paperIndex, 4);

    // Enter in the title moves on to the date; the title's leaving rebuilds.
    auto* title = Child<QLineEdit>(dialog, QStringLiteral("title"));
    title->setFocus();
    title->selectAll();
    TypeText(title, QStringLiteral("ABC"));
    // Typing alone does not rebuild; the old title is still the one drawn.
    EXPECT_EQ(dialog.BuiltSettings().title, QStringLiteral("タイトル"));
    QTest::keyClick(title, Qt::Key_Return);
    // Return in a dialog would normally press the default button, so this makes sure that it only
    // moved the focus.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(dialog, QStringLiteral("date")));
    EXPECT_EQ(dialog.BuiltSettings().title, QStringLiteral("ABC"));
    dialog.reject();
}

TEST_F(CadExportDialogTest, SizingStretchesTheDrawingAndKeepsOkAndCancelInTheCorner)
{
    CCadExportDlg dialog(TwoGauges());
    dialog.show();
    QWidget* drawing = dialog.Control()->Window();
    auto* ok = Child<QPushButton>(dialog, QStringLiteral("ok"));
    auto* grid = dialog.Grid();
    // Measured after show, when the layout has its final places, so the differences below come
    // from the resize alone.
    const QRect drawingBefore = drawing->geometry(), okBefore = ok->geometry(), gridBefore = grid->geometry();
    dialog.resize(dialog.size() + QSize(120, 60));
    // The drawing keeps its top left corner and takes up all the growth, OK moves by the same
    // amount without changing size, and the grid stays where it is.
    EXPECT_EQ(drawing->geometry(), drawingBefore.adjusted(0, 0, 120, 60));
    EXPECT_EQ(ok->geometry(), okBefore.translated(120, 60));
    EXPECT_EQ(grid->geometry(), gridBefore);
}

struct SheetCase {
    int paperIndex;
    int scaleIndex;
    double width;
    double height;
    // The scale divided by 1000: 5 for 1:5000, 0.2 for 1:200.
    double unit;     // metres per paper millimetre
    // Chosen by scale to fit the sheet: 1000 m is 200 mm of paper at 1:5000, and 10 m is 50 mm at
    // 1:200.
    double barLength; // metres
};

class CadSheetTest : public ::testing::TestWithParam<SheetCase> {};

// The sheet about a water level at (1000, 2000) with the margin 20 mm: frame,
// title and its underline, the scale bar, by what the control holds.
TEST_P(CadSheetTest, FrameTitleAndScaleBarStandWhereTheSheetSays)
{
    const SheetCase c = GetParam();
    PartsTable parts{MakePart(WaterKind, QStringLiteral("W-1"), {PlanePoint(QStringLiteral("W-1"), 1000, 2000)})};
    CadPlanSources plan;
    plan.parts = &parts;
    CadSheetSettings settings;
    settings.paperIndex = c.paperIndex;
    settings.scaleIndex = c.scaleIndex;
    settings.title = QStringLiteral("ABC");
    settings.date = QStringLiteral("2026年 12月 29日");
    auto control = NewControl();
    CadSheetBuilder().BuildDrawing(*control, settings, plan);

    const double u = c.unit;
    // For A1 at 1:5000 the halves are 2102.5 and 1485 and the margin is 100, so the inner frame's
    // top right corner is (3002.5, 3385).
    const double hw = u * c.width / 2, hh = u * c.height / 2, m = 20 * u;
    const LayerShapes frame = ShapesOn(*control, QStringLiteral("PAPER"));
    ASSERT_EQ(frame.polylines.size(), 2u);
    ExpectPoints(frame.polylines[1],
                 {{1000 + hw - m, 2000 + hh - m}, {1000 - hw + m, 2000 + hh - m}, {1000 - hw + m, 2000 - hh + m},
                  {1000 + hw - m, 2000 - hh + m}, {1000 + hw - m, 2000 + hh - m}},
                 "inner frame");

    // The title's underline (3 bytes, 15 mm high), then the bar on the title's layer.
    const LayerShapes title = ShapesOn(*control, QStringLiteral("TITLE"));
    // The last three are the bar's labels, which read 0, 500 and 1000m at 1:5000.
    EXPECT_EQ(title.texts, 2 + 3);
    // One underline and the five lines of the bar. Asserted, because the checks below index up to
    // the last of them.
    ASSERT_EQ(title.polylines.size(), 1u + 5u);
    // Each byte is half the text height wide, so three bytes reach 3t/4 to either side of the
    // centre. On A1 t is 75, and the underline runs from 943.75 to 1056.25 at y = 3385 - 168.75 =
    // 3216.25.
    const double top = 2000 + hh - m, t = 15 * u;
    ExpectPoints(title.polylines[0], {{1000 - 3 * t / 4, top - 2.25 * t}, {1000 + 3 * t / 4, top - 2.25 * t}},
                 "underline");
    // The bar starts 12 mm inside the frame's left side, and its end strokes stand 18 to 24 mm
    // above the frame's bottom. On A1 at 1:5000 it runs from x = -942.5 to 57.5, with the strokes
    // from y = 705 to 735.
    const double x0 = 1000 - (hw - m) + 12 * u, bottom = 2000 - (hh - m);
    const double y1 = bottom + 18 * u, y2 = bottom + 24 * u, d = c.barLength;
    ExpectPoints(title.polylines[1], {{x0, y1}, {x0, y2}}, "bar start");
    ExpectPoints(title.polylines[3], {{x0 + d, y1}, {x0 + d, y2}}, "bar end");
    ExpectPoints(title.polylines[5], {{x0 + d, (y1 + y2) / 2}, {x0, (y1 + y2) / 2}}, "bar middle line");
}

// The first case is the sheet the dialog opens with; the second changes both paper and scale, so a
// length that ignores either one shows.
INSTANTIATE_TEST_SUITE_P(PapersAndScales, CadSheetTest,
                         ::testing::Values(SheetCase{1, 2, 841, 594, 5.0, 1000.0}, // A1, 1:5000
                                           SheetCase{4, 7, 297, 210, 0.2, 10.0})); // A4, 1:200

TEST(CadSheetLegendTest, LinesAreNumberedOverTheKindsDrawn)
{
    // No inclinometers: the pipe strain gauges' legend is the top line, the
    // tiltmeters' the second; GPS stations are not ticked.
    StandingInstruments dist, tilt, gps;
    dist.items = {{"P-1", 139.7, 35.6, 0}};
    tilt.items = {{"T-1", 139.7, 35.6, 0}};
    gps.items = {{"G-1", 139.7, 35.6, 0}};
    CadPlanSources plan;
    // The third and fourth numbers are the ones the legend prints: 10.0 μstrain are drawn as 50.0
    // m.
    plan.displacements[size_t(DisplacementKind::Dist)] = {&dist, {0, 0, 10.0, 50.0, 0, 0}};
    plan.displacements[size_t(DisplacementKind::Tilt)] = {&tilt, {0, 0, 2.0, 25.0, 0, 0}};
    plan.displacements[size_t(DisplacementKind::Gps)] = {&gps, {}};
    CadSheetSettings settings;
    settings.scaleIndex = 5; // 1:1000
    // The stations are supplied but unticked, so a legend line for them would be a third one
    // below.
    settings.ticks[CadSheetLayout::TickGps] = false;

    const auto lines = CadSheetBuilder::KindLegendLines(plan, settings.ticks);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, QStringLiteral("パイプ式歪計(10.0μstrainあたり 50.0m)"));
    EXPECT_EQ(lines[1].text, QStringLiteral("地盤傾斜計(2.0秒あたり 25.0m)"));

    auto control = NewControl();
    CadSheetBuilder().BuildDrawing(*control, settings, plan);
    const LayerShapes legend = ShapesOn(*control, QStringLiteral("LEGEND"));
    EXPECT_EQ(legend.texts, 2);
    // A shaft and a head for each line, in the order of the lines.
    ASSERT_EQ(legend.polylines.size(), 4u);
    // Nothing shown: the sheet stands about (0, 0), A1 at 1:1000 with a 20 mm margin.
    const double left = -(420.5 - 20), top = 297 - 20;
    // At 1:1000 a paper millimetre is one metre. The shaft starts after the text, which takes 3 m
    // for each unit of narrow length, and the lines lie 9 m apart, at y = 268 and 259. Shafts of
    // 50 and 25 m match the lengths named in the texts.
    const double x1 = left + 15 + 3 * NarrowLength(lines[0].text);
    ExpectPoints(legend.polylines[0], {{x1, top - 9}, {x1 + 50, top - 9}}, "first shaft");
    const double x2 = left + 15 + 3 * NarrowLength(lines[1].text);
    ExpectPoints(legend.polylines[2], {{x2, top - 18}, {x2 + 25, top - 18}}, "second shaft");
    // The head's strokes are 6 m long and spread 30 degrees to either side of the shaft: about 5.2
    // back and 3 up or down.
    const double hx = 6 * std::cos(0.5235987755982988), hy = 6 * std::sin(0.5235987755982988);
    ExpectPoints(legend.polylines[3], {{x2 + 25 - hx, top - 18 - hy}, {x2 + 25, top - 18}, {x2 + 25 - hx, top - 18 + hy}},
                 "second head");
}

struct CentreCase {
    const char* what;
    PartsTable parts;
    std::vector<bool> ticks;
    int zone;
    double east;
    double north;
};

TEST(CadDrawingCentreTest, MeanOfTheShownPartsOfTheTickedKinds)
{
    const auto w = [](const char* name, std::vector<PointRecord> points) {
        return MakePart(WaterKind, QString::fromLatin1(name), std::move(points));
    };
    const auto p = [](const char* name, double east, double north, bool visible = true) {
        return PlanePoint(QString::fromLatin1(name), east, north, visible);
    };
    std::vector<bool> all(19, true);
    std::vector<bool> noWater = all;
    noWater[CadSheetLayout::TickWater] = false;
    // Both the type and the point are replaced below: type 2 reads (400, 100) as north 400, east
    // 100, and the expected centre is therefore (100, 400).
    PointRecord northFirst = p("W-N", 0, 0);
    northFirst.SetReferType(2);
    northFirst.GetPlanePoint() = Geo::PointD(400, 100);

    // The rows are chosen so that a wrong rule moves the mean. If the snow gauge's run also took
    // in the water level behind it, the centre would be 2950 instead of 900; if the point in
    // degrees were still counted in the divisor under a bad zone, (100, 200) would be halved. With
    // nothing to average the centre is the origin.
    const CentreCase cases[] = {
        {"nothing shown", {}, all, 9, 0, 0},
        {"two shown", {w("A", {p("A", 100, 200)}), w("B", {p("B", 300, 400)})}, all, 9, 200, 300},
        {"reference type 2 is north first", {w("N", {northFirst})}, all, 9, 100, 400},
        {"a part without points is passed over",
         {w("A", {}), w("B", {p("B", 100, 200)}), w("C", {p("C", 300, 400)})}, all, 9, 200, 300},
        {"a hidden first part leaves its kind out", {w("A", {p("A", 1, 1, false)}), w("B", {p("B", 100, 200)})}, all, 9,
         0, 0},
        {"the run ends at another kind",
         {w("A", {p("A", 100, 200)}), MakePart(SnowKind, QStringLiteral("S"), {p("S", 900, 900)}),
          w("D", {p("D", 5000, 5000)})},
         noWater, 9, 900, 900},
        {"an unticked kind counts nothing", {w("A", {p("A", 100, 200)})}, noWater, 9, 0, 0},
        {"a bad zone leaves out latitude and longitude",
         {w("L", {LonLatPoint(QStringLiteral("L"), 139.7454, 35.6586)}), w("B", {p("B", 100, 200)})}, all, 0, 100,
         200},
    };
    for (const CentreCase& c : cases) {
        CadPlanSources plan;
        plan.parts = &c.parts;
        plan.baseZone = c.zone;
        const CadSheetBuilder::Centre centre = CadSheetBuilder::ComputeDrawingCentre(plan, c.ticks);
        EXPECT_NEAR(centre.x, c.east, 1e-9) << c.what;
        EXPECT_NEAR(centre.y, c.north, 1e-9) << c.what;
    }
}

TEST(CadDrawingCentreTest, DisplacementInstrumentsCountWhenTheirPointIsShown)
{
    // Tokyo Tower in zone 9: X -37872.9744, Y -7961.6295.
    StandingInstruments inclinometers;
    // The instruments bring their own longitude and latitude. Their parts, placed at (0, 0),
    // decide only whether they are shown, so B-1 alone sets the centre and the hidden B-2 does not
    // pull it away.
    inclinometers.items = {{"B-1", 139.7454, 35.6586, 0}, {"B-2", 139.0, 35.0, 0}};
    PointRecord hidden = PlanePoint(QStringLiteral("B-2"), 0, 0, false);
    PartsTable parts{MakePart(InclinoKindName, QStringLiteral("B-1"), {PlanePoint(QStringLiteral("B-1"), 0, 0)}),
                     MakePart(InclinoKindName, QStringLiteral("B-2"), {hidden})};
    CadPlanSources plan;
    plan.parts = &parts;
    plan.baseZone = 9;
    plan.displacements[size_t(DisplacementKind::Inclino)].data = &inclinometers;
    const CadSheetBuilder::Centre centre = CadSheetBuilder::ComputeDrawingCentre(plan, std::vector<bool>(19, true));
    // In the plane system X points north and Y east, so the drawing's x is the tower's Y.
    EXPECT_NEAR(centre.x, -7961.6295, 1e-3);
    EXPECT_NEAR(centre.y, -37872.9744, 1e-3);

    // Zones run from 1 to 19. With 20 the instrument cannot be placed, and the centre falls back
    // to the origin.
    plan.baseZone = 20;
    const CadSheetBuilder::Centre outside = CadSheetBuilder::ComputeDrawingCentre(plan, std::vector<bool>(19, true));
    EXPECT_EQ(outside.x, 0.0);
    EXPECT_EQ(outside.y, 0.0);
}

TEST_F(CadExportDialogTest, ABadZoneIsToldOnceAtOpening)
{
    // In place before the dialog is constructed, as the message comes while it opens.
    RecordedMessageBoxes boxes;
    CadExportInputs inputs = TwoGauges();
    inputs.plan.baseZone = 23;
    CCadExportDlg dialog(inputs);
    // A new scale rebuilds the sheet with the same bad zone, which must not bring a second box.
    Child<QComboBox>(dialog, QStringLiteral("scale"))->setCurrentIndex(3);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("23"))) << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);

    // The last valid zone: opening with it leaves the count at the one box from before.
    inputs.plan.baseZone = 19;
    CCadExportDlg good(inputs);
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(CadExportDialogTest, WhatTheInstrumentsLeftOutIsToldOnceWithTheZone)
{
    RecordedMessageBoxes boxes;
    CadExportInputs inputs = TwoGauges();
    inputs.plan.baseZone = 23;
    // Declared before the dialog, since the callback holds a reference to it and runs at every
    // rebuild.
    int drawings = 0;
    inputs.drawInstruments = [&drawings](const CadInstrumentSheet& sheet) {
        ++drawings;
        EXPECT_FALSE(sheet.zoneValid);
        // The returned notes are put below the zone's message in the same box, separated by a line
        // break.
        return QStringList{QStringLiteral("ＧＰＳは単位長さの変位量が 0 です。")};
    };
    CCadExportDlg dialog(inputs);
    dialog.show();
    // One box at opening, the zone first.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(QStringLiteral("平面直角座標系の系番号 23"))) << boxes.boxes[0].text.toStdString();
    EXPECT_TRUE(boxes.boxes[0].text.endsWith(QStringLiteral("\nＧＰＳは単位長さの変位量が 0 です。")));
    // Rebuilds draw again and tell nothing again.
    ClickTick(*dialog.Grid(), 2);
    Child<QComboBox>(dialog, QStringLiteral("paper"))->setCurrentIndex(0);
    // One drawing at opening, one for the tick and one for the paper.
    EXPECT_EQ(drawings, 3);
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(CadExportDialogTest, ADxfWrittenFromTheDialogReadsInEzdxf)
{
    CadExportInputs inputs = TwoGauges();
    CCadExportDlg dialog(inputs);
    // Clears the cells without rebuilding; each click below then sets one of them and rebuilds.
    Child<QPushButton>(dialog, QStringLiteral("allOff"))->click();
    // The title, the legend (scale bar) and the paper, ticked from the bottom up.
    ClickTick(*dialog.Grid(), 19);
    ClickTick(*dialog.Grid(), 18);
    ClickTick(*dialog.Grid(), 17);
    ClickTick(*dialog.Grid(), 13); // rain: a layer that holds nothing of the sheet

    const QString path = folder.filePath(QStringLiteral("plan.dxf"));
    // The save runs inside the dialog's own modal loop, so the result is the one OK leaves behind.
    const int result = ExecWith(dialog, [&] { SaveAs(dialog, path); });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(dialog.FileWritten());
    EXPECT_EQ(CCadExportDlg::LastFolder(), folder.path());

    const QString report = EzdxfReport(path);
    EXPECT_TRUE(report.contains(QStringLiteral("errors 0\n"))) << report.toStdString();
    // Nothing may follow the word empty, although the rain layer was ticked and has nothing drawn
    // on it.
    EXPECT_TRUE(report.contains(QStringLiteral("empty \n"))) << report.toStdString();
    for (const char16_t* text : {u"text TITLE タイトル", u"text TITLE 0\n", u"text TITLE 500\n", u"text TITLE 1000m"})
        EXPECT_TRUE(report.contains(QString::fromUtf16(text))) << report.toStdString();
}

TEST_F(CadExportDialogTest, NativeSxfAndStepFilesReadBackThroughTheControl)
{
    for (const char* name : {"plan.tlv", "plan.sfc", "plan.p21"}) {
        CCadExportDlg dialog(TwoGauges());
        // Counted before saving, as the number the file must give back: the title's underline and
        // the bar's lines.
        const size_t titleLines = ShapesOn(*dialog.Control(), QStringLiteral("TITLE")).polylines.size();
        const QString path = folder.filePath(QString::fromLatin1(name));
        EXPECT_EQ(ExecWith(dialog, [&] { SaveAs(dialog, path); }), QDialog::Accepted) << name;

        // Read back in paper millimetres: the A1 edge and the frame 20 mm inside.
        auto reader = NewControl();
        ASSERT_TRUE(reader->LoadFile(path)) << name;
        const LayerShapes paper = ShapesOn(*reader, QStringLiteral("PAPER"));
        ASSERT_EQ(paper.polylines.size(), 2u) << name;
        // Saved files count from the sheet's lower left corner: the width of 4205 m divided by 5 m
        // per millimetre gives 841. The inner frame then runs from 20 to 821.
        ExpectPoints(paper.polylines[0], {{841, 594}, {0, 594}, {0, 0}, {841, 0}, {841, 594}}, name);
        ExpectPoints(paper.polylines[1], {{821, 574}, {20, 574}, {20, 20}, {821, 20}, {821, 574}}, name);
        EXPECT_EQ(ShapesOn(*reader, QStringLiteral("TITLE")).polylines.size(), titleLines) << name;
    }
}

TEST_F(CadExportDialogTest, CancellingTheFileDialogClosesTheDialogWritingNothing)
{
    CCadExportDlg dialog(TwoGauges());
    const int result = ExecWith(dialog, [&] {
        OnModalOnceShown<QFileDialog>([this](QFileDialog& files) {
            EXPECT_EQ(files.defaultSuffix(), QStringLiteral("tlv"));
            EXPECT_EQ(QDir(files.directory()).absolutePath(), QDir(folder.path()).absolutePath());
            const QStringList filters = files.nameFilters();
            // Five filters, the combined one first and STEP last; asserted because the last is
            // read by index.
            ASSERT_EQ(filters.size(), 5);
            EXPECT_TRUE(filters[0].startsWith(QStringLiteral("CAD Files (*.tlv,*.dxf,*.sfc,*.p21)")));
            EXPECT_TRUE(filters[4].startsWith(QStringLiteral("STEP AP202 Files (*.p21)")));
            files.reject();
        });
        Child<QPushButton>(dialog, QStringLiteral("ok"))->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(dialog.FileWritten());
    // The folder started out empty, so any file in it would come from the cancelled save.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(CadExportDialogTest, AFailedSaveIsToldAndLeavesTheOldFileAsItWas)
{
    RecordedMessageBoxes boxes;
    // A name one temporary beside it cannot have (even for a user whom no
    // folder refuses), in a folder that refuses writing.
    const QString name = QString(246, QLatin1Char('n')) + QStringLiteral(".dxf");
    const QString path = folder.filePath(name);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("OLD");
    }
    // Only after the old file is written, as nothing can be created in the folder from here on.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    CCadExportDlg dialog(TwoGauges());
    const int result = ExecWith(dialog, [&] {
        // The file exists, so this also answers the question about replacing it; the save fails
        // after that.
        SaveAs(dialog, path);
        QApplication::processEvents();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("保存できませんでした"))) << boxes.boxes[0].text.toStdString();
        // A failed save leaves the dialog open, so it has to be closed here for the modal loop to
        // end.
        dialog.reject();
    });
    // Given back so that the temporary folder can be removed with its contents.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(dialog.FileWritten());
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("OLD"));
    // Hidden files are listed too, so a leftover temporary would make this more than one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(CadExportDialogTest, PictureOfTheDialogWithItsPreview)
{
    CCadExportDlg dialog(TwoGauges());
    dialog.show();
    QApplication::processEvents();
    const QImage shot = dialog.grab().toImage();
    EXPECT_EQ(shot.size(), dialog.size());
    // Without this variable the picture is only checked for its size and not kept.
    const QString dir = qEnvironmentVariable("TERVIX_PICTURE_DIR");
    if (!dir.isEmpty())
        shot.save(QDir(dir).filePath(QStringLiteral("CadExportDialog.png")));
}

} // namespace
