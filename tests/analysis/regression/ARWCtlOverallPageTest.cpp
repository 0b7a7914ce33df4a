// The page "全体" of the regression settings dialog on its own: a regression
// mirror and display settings built here over the in-memory site, the scale
// boxes driven as a user does, message boxes recorded.

#include "RegressionSite.h"

#include "analysis/regression/figure/ARWCtlDisplaySettings.h"
#include "analysis/regression/figure/ARWCtlOverallPage.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/figure/ARWTargetDataRange.h"

#include "../../support/FocusWalk.h"
#include "../../support/RecordedMessageBoxes.h"
#include "../../support/WindowDriving.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

namespace {

using namespace RegressionSite;

// Drives the page without the dialog around it. The page works on the two settings objects of the
// fixture: tests change them between calls, ask the page to recompute, and read the outcome from
// display or from the boxes.
class ARWCtlOverallPageTest : public RegressionFixture {
protected:
    void SetUp() override
    {
        RegressionFixture::SetUp();
        display.FigureHeight = 100.0;
    }

    // The page over the regression's target `name` of `kind`, loaded, shown
    // and active so that leaving a box runs its check.
    ARWCtlOverallPage& Open(int16_t kind, const QString& name)
    {
        regression.MaxIndexCheck = kind;
        regression.AnalyzeSampling = name;
        // A second Open in the same test replaces the page, so references and widget pointers from
        // the earlier one must not be used any longer.
        page = std::make_unique<ARWCtlOverallPage>(display, regression);
        // In the dialog's order: the kind's captions, then the settings.
        page->UpdateTargetKind();
        page->Load();
        page->show();
        QApplication::setActiveWindow(page.get());
        QApplication::processEvents();
        return *page;
    }

    void AllAutomatic(bool on)
    {
        // Sets the flags in the settings alone. Call it before Open, where Load carries them over
        // to the check boxes.
        display.AutoDataYMax = display.AutoDataYMin = display.AutoMePitch = display.AutoMeSubPitch = on;
    }

    // Boxes and check boxes share their numbers: 0 is the maximum, 1 the minimum, 2 the pitch and
    // 3 the sub-pitch. For water levels 0 and 1 show the smallest and the largest depth.
    QLineEdit* Box(int i) { return Child<QLineEdit>(*page, QStringLiteral("TextScale_%1").arg(i)); }
    QCheckBox* Auto(int i) { return Child<QCheckBox>(*page, QStringLiteral("CheckScale_%1").arg(i)); }
    QString Shown(int i) { return Box(i)->text().trimmed(); }

    // Types into a scale box and moves the focus on, which runs its check.
    void Enter(int i, const QString& text)
    {
        TypeInto(Box(i), text);
        // A neutral place for the focus: a radio button is not checked by receiving it, so the
        // settings stay as they are.
        auto* elsewhere = Child<QRadioButton>(*page, QStringLiteral("Option3_0"));
        elsewhere->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    // Compares the stored settings, not the boxes. For water levels the expected maximum and
    // minimum are therefore negated depths.
    void ExpectScale(double max, double min, double pitch, double subPitch, const char* what)
    {
        EXPECT_NEAR(display.DataYMax, max, 1e-9) << what;
        EXPECT_NEAR(display.DataYMin, min, 1e-9) << what;
        EXPECT_NEAR(display.MePitch, pitch, 1e-9) << what;
        EXPECT_NEAR(display.MeSubPitch, subPitch, 1e-9) << what;
    }

    // Tilt readings of days 0 to 3: N-S 10, 12, 15, 11 and E-W 1, 3, 7, 4.
    static std::vector<Tilt> TiltDays()
    {
        return {{Day(0), 10, 1}, {Day(1), 12, 3}, {Day(2), 15, 7}, {Day(3), 11, 4}};
    }

    CDataARW regression;
    ARWCtlDisplaySettings display;
    // Declared after the two settings objects it works on, so it is destroyed before them.
    std::unique_ptr<ARWCtlOverallPage> page;
};

} // namespace

// Checks the range calculation that the scale proposals rest on, without a page: one row per kind
// and per special rule, with the expected limits worked out by hand.
TEST_F(ARWCtlOverallPageTest, TargetRangeByKindFromTheCurrentReadings)
{
    AddWater(QStringLiteral("W1"), Daily({3.2, 4.2, 5.2}));
    AddWater(QStringLiteral("W2"), Daily({-0.5, 2.0}));
    // The reading of 2.5 plus the pipe height of 0.5 makes a depth of 3.0, hence the expected
    // smallest value of -3.0.
    WaterGaugeRecord& offset = AddWater(QStringLiteral("W3"), Daily({2.5}));
    offset.PipeType = 1;
    offset.Header.PipeHeight = 0.5;
    AddOther(QStringLiteral("O2"), Daily({1, 2, 3})).Coef = 2.0;
    AddOther(QStringLiteral("O-"), Daily({1, 2, 3})).Coef = -1.0;
    AddWeather(KindSnow, QStringLiteral("S1"), 0, Daily({5, 12}));
    // Mode 1 holds absolute readings. From day 1 the N-S values 12, 15, 11 become 3 and -1 against
    // the first, and E-W 3, 7, 4 become 4 and 1. The reference reading's own 0 is left out, which
    // is why the E-W minimum is 1. The composite is the root of 3² + 4², 5, and of 1² + 1², √2.
    AddTilt(QStringLiteral("TA"), 1, 1.0, TiltDays());
    // Mode 0 holds changes, which are added up after the reference reading: with N-S 12, 15, 11
    // from day 1 the sums are 15 and 15 + 11 = 26.
    AddTilt(QStringLiteral("TC"), 0, 1.0, TiltDays());
    AddTilt(QStringLiteral("T2"), 1, 2.0, TiltDays());
    // Extension is measured from the base as well, 100, 103, 101 giving 0, 3, 1, but here the 0 of
    // the base counts and becomes the minimum.
    AddExpandMode(QStringLiteral("EA"), 1, Daily({100, 103, 101}));
    // Changes again: after the base come 2 and 2 - 5 = -3, so the range is 2 down to -3 and the
    // first value, 7, has no part in it.
    AddExpandMode(QStringLiteral("EC"), 0, Daily({7, 2, -5}));

    struct Case {
        const char* what;
        int16_t kind;
        const char* name;
        int16_t component;
        double start; // of the analysis period, to Day(3); NoDate for none
        double largest;
        double smallest;
    };
    const Case cases[] = {
        {"water depths: ground to the deepest, negated", WaterLevelKind, "W1", 1, Day(0), 0.0, -5.2},
        {"a level above ground", WaterLevelKind, "W2", 1, Day(0), 0.5, -2.0},
        {"the level offset the curves add", WaterLevelKind, "W3", 1, Day(0), 0.0, -3.0},
        {"other series times its coefficient", OtherSeriesKind, "O2", 1, Day(0), 6.0, 2.0},
        {"a negative coefficient turns the range", OtherSeriesKind, "O-", 1, Day(0), -1.0, -3.0},
        {"snow depth", SnowDepthKind, "S1", 1, Day(0), 12.0, 5.0},
        {"tilt N-S from the period's first reading", GroundTiltKind, "TA", 1, Day(1), 3.0, -1.0},
        {"tilt E-W", GroundTiltKind, "TA", 2, Day(1), 4.0, 1.0},
        {"tilt composite", GroundTiltKind, "TA", 0, Day(1), 5.0, std::sqrt(2.0)},
        {"tilt changes summed", GroundTiltKind, "TC", 1, Day(1), 26.0, 15.0},
        {"tilt times its coefficient", GroundTiltKind, "T2", 1, Day(1), 6.0, -2.0},
        {"tilt without a period: from the first reading", GroundTiltKind, "TA", 1, NoDate, 5.0, 1.0},
        {"tilt from the first day of the period with a reading", GroundTiltKind, "TA", 1, Day(-2), 5.0, 1.0},
        {"extension from its base, the base's 0 included", GroundExpandKind, "EA", 1, Day(0), 3.0, 0.0},
        {"extension changes summed", GroundExpandKind, "EC", 1, Day(0), 2.0, -3.0},
    };
    for (const Case& c : cases) {
        CDataARW r;
        r.MaxIndexCheck = c.kind;
        // 1 selects N-S, 2 selects E-W and 0 the composite of both; the other kinds ignore it in
        // these rows.
        r.TiltAnaTarget = c.component;
        r.DateAnaStart = c.start;
        r.DateAnaEnd = c.start == NoDate ? NoDate : Day(3);
        const int32_t index = ARWReadings::Find(c.kind, QString::fromUtf8(c.name));
        // An unknown name must stop the test here: with a negative index the calculation leaves
        // the range alone, and the start values below would be compared instead.
        ASSERT_GE(index, 0) << c.what;
        // Values of an earlier target must never carry over.
        double largest = 1000.0;
        double smallest = -1000.0;
        ARWTargetDataRange::CalcTargetDataRange(r, index, c.kind, largest, smallest);
        EXPECT_NEAR(largest, c.largest, 1e-9) << c.what;
        EXPECT_NEAR(smallest, c.smallest, 1e-9) << c.what;
    }

    // No target: the range stays; no readings: it comes back crossed.
    double largest = 7.0;
    double smallest = 1.0;
    // Index -1 stands for no target. The caller's 7 and 1 must come back untouched.
    ARWTargetDataRange::CalcTargetDataRange(regression, -1, AnchorLoadKind, largest, smallest);
    EXPECT_EQ(largest, 7.0);
    EXPECT_EQ(smallest, 1.0);
    AddAnchor(QStringLiteral("A0"), {});
    ARWTargetDataRange::CalcTargetDataRange(regression, ARWReadings::Find(AnchorLoadKind, QStringLiteral("A0")),
                                            AnchorLoadKind, largest, smallest);
    // A largest value below the smallest is how a caller can tell that the instrument had no
    // readings.
    EXPECT_LT(largest, smallest);
}

// Maximum and minimum are put on ticks outside the data, and the sub-pitch is a fifth of the
// pitch. The same page is asked again after changes in display to show that a proposal reads the
// flags afresh.
TEST_F(ARWCtlOverallPageTest, ProposalsByTheRulesOfTheScale)
{
    AddWater(QStringLiteral("W1"), Daily({3.2, 4.2, 5.2}));
    AddOther(QStringLiteral("O1"), Daily({0, 10}));
    AddAnchor(QStringLiteral("A1"), Daily({0, 1}));

    // Depths 3.2 to 5.2 by 1: the ground on top, the deepest tick below 5.2,
    // shown as depths.
    AllAutomatic(true);
    display.AutoMePitch = false;
    display.MePitch = 1.0;
    Open(WaterLevelKind, QStringLiteral("W1")).CalcAutoScale();
    // By 1 the depth 5.2 needs the tick at 6, stored as -6. The top stays at ground level, without
    // an interval added above it, and the sub-pitch is 1 / 5 = 0.2.
    ExpectScale(0.0, -6.0, 1.0, 0.2, "depths");
    EXPECT_EQ(Shown(0), QStringLiteral("0.0"));
    EXPECT_EQ(Shown(1), QStringLiteral("6.0"));
    EXPECT_EQ(Box(1)->text(), QStringLiteral("      6.0")); // width 7, one decimal
    EXPECT_EQ(Child<QGroupBox>(*page, QStringLiteral("FrameCalcMemori"))->title(), QStringLiteral("水位の目盛"));
    EXPECT_EQ(Auto(0)->text(), QStringLiteral("最小深度"));
    EXPECT_EQ(Auto(1)->text(), QStringLiteral("最大深度"));

    // A largest value on a multiple of the interval: one interval above it.
    AllAutomatic(true);
    Open(OtherSeriesKind, QStringLiteral("O1")).CalcAutoScale();
    ExpectScale(12.0, -2.0, 2.0, 0.4, "0 to 10, automatic pitch");
    display.AutoMePitch = false;
    display.MePitch = 5.0;
    page->CalcAutoScale();
    // 10 is a multiple of 5, so the top goes on to 15. The smallest value 0 lies on a tick as well
    // and the bottom goes on to -5.
    ExpectScale(15.0, -5.0, 5.0, 1.0, "largest 10 by 5");
    EXPECT_EQ(Shown(0), QStringLiteral("15.0"));

    // A pitch under 0.5: no sub-ticks.
    AllAutomatic(true);
    Open(AnchorLoadKind, QStringLiteral("A1")).CalcAutoScale();
    // 1 and 0 both lie on ticks of 0.2, so one interval is added at either end: 1.2 and -0.2.
    ExpectScale(1.2, -0.2, 0.2, 0.0, "pitch 0.2");
    EXPECT_EQ(Shown(3), QStringLiteral("0.0"));

    // Values whose flag is off stay as they are.
    display.AutoDataYMin = false;
    display.DataYMin = -3.0;
    page->CalcAutoScale();
    // The maximum and the pitch are proposed as before; the kept minimum of -3 does not influence
    // them.
    ExpectScale(1.2, -3.0, 0.2, 0.0, "minimum kept");
}

TEST_F(ARWCtlOverallPageTest, ExtensometerProposalStartsAfreshForEveryTarget)
{
    AddExpandMode(QStringLiteral("EBIG"), 1, Daily({0, 500}));
    AddExpandMode(QStringLiteral("ESMALL"), 1, Daily({0, 3}));
    AllAutomatic(true);
    Open(GroundExpandKind, QStringLiteral("EBIG")).CalcAutoScale();
    EXPECT_GE(display.DataYMax, 500.0);
    // Only the name changes and the page stays the same, so anything remembered from the 500 of
    // EBIG would show in the next proposal.
    regression.AnalyzeSampling = QStringLiteral("ESMALL");
    page->CalcAutoScale();
    // Readings 0 to 3 with a pitch of 0.5: one interval beyond either end gives 3.5 and -0.5, and
    // the sub-pitch is 0.1.
    ExpectScale(3.5, -0.5, 0.5, 0.1, "0 to 3 alone");
}

TEST_F(ARWCtlOverallPageTest, RefusedEntriesKeepTheStoredValueWithTheirMessage)
{
    AddOther(QStringLiteral("O1"), Daily({0, 10}));
    AllAutomatic(false);
    display.DataYMax = 15.0;
    display.DataYMin = -5.0;
    display.MePitch = 5.0;
    display.MeSubPitch = 1.0;
    Open(OtherSeriesKind, QStringLiteral("O1"));

    struct Case {
        int box;
        const char* typed;
        const char* message;
        const char* shownAgain;
    };
    // The limits follow from the other stored values: the maximum may not go below the minimum of
    // -5, the minimum not above the maximum of 15, and the pitch not above their distance, 15 + 5
    // = 20. 12.25 lies within its range but has more than the one decimal allowed.
    const Case cases[] = {
        {0, "-10", "値が有効範囲にありません。\r入力範囲(-5～99999.9)", "15.0"},
        {0, "", "\r入力範囲(-5～99999.9)", "15.0"},
        {0, "12.25", "値の精度が有効ではありません。\r入力範囲(-5～99999.9)", "15.0"},
        {1, "abc", "値が有効ではありません。\r入力範囲(-99999.9～15)", "-5.0"},
        {2, "30", "値が有効範囲にありません。\r入力範囲(0～20)", "5.0"},
    };
    for (const Case& c : cases) {
        RecordedMessageBoxes boxes;
        Enter(c.box, QString::fromUtf8(c.typed));
        // Stops the test when there is no box, since the next lines read the first entry.
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.typed;
        EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8(c.message)) << c.typed;
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
        EXPECT_EQ(Shown(c.box), QString::fromUtf8(c.shownAgain)) << c.typed;
        // The focus goes back to the refused box.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), Box(c.box)) << c.typed;
    }
    ExpectScale(15.0, -5.0, 5.0, 1.0, "nothing stored");
    // A refused entry must not touch the automatic flags either.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Auto(i)->isChecked());

    // A command that leaves the focus in the box (OK by its key) checks it too.
    RecordedMessageBoxes boxes;
    TypeInto(Box(0), QStringLiteral("-10"));
    // The text is typed but the focus has not moved, so no check has run yet. CheckFocusedBox runs
    // it and returns false, by which a caller can keep its window open.
    EXPECT_FALSE(page->CheckFocusedBox());
    EXPECT_EQ(boxes.boxes.size(), 1u);
    TypeInto(Box(0), QStringLiteral("20"));
    EXPECT_TRUE(page->CheckFocusedBox());
    EXPECT_DOUBLE_EQ(display.DataYMax, 20.0);
}

// The box shows depths while the settings hold negated values, so both the limits in the message
// and the restored text have to be turned round.
TEST_F(ARWCtlOverallPageTest, RefusedDepthShowsTheStoredDepthAgain)
{
    AddWater(QStringLiteral("W1"), Daily({3.2, 5.2}));
    AllAutomatic(false);
    display.DataYMax = 0.0;
    display.DataYMin = -6.0;
    display.MePitch = 1.0;
    Open(WaterLevelKind, QStringLiteral("W1"));
    RecordedMessageBoxes boxes;
    // The largest depth lies at or below the smallest (0).
    Enter(1, QStringLiteral("-1"));
    // The lower limit of 0 is the smallest depth, taken from the stored maximum of 0.
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("値が有効範囲にありません。\r入力範囲(0～99999.9)")});
    EXPECT_EQ(Shown(1), QStringLiteral("6.0"));
    EXPECT_DOUBLE_EQ(display.DataYMin, -6.0);
}

// Typing a value turns off the automatic flag of its own box; the other flags stay on, and their
// values are proposed again around the typed one.
TEST_F(ARWCtlOverallPageTest, AValidChangeClearsItsAutomaticFlagAndProposesTheRest)
{
    AddOther(QStringLiteral("O1"), Daily({0, 10}));
    AddWater(QStringLiteral("W1"), Daily({3.2, 5.2}));
    AllAutomatic(true);
    Open(OtherSeriesKind, QStringLiteral("O1")).CalcAutoScale();
    ExpectScale(12.0, -2.0, 2.0, 0.4, "proposed");
    RecordedMessageBoxes boxes;
    Enter(2, QStringLiteral("4"));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(display.AutoMePitch);
    EXPECT_FALSE(Auto(2)->isChecked());
    EXPECT_TRUE(display.AutoDataYMax && display.AutoDataYMin && display.AutoMeSubPitch);
    // With a pitch of 4 the readings 0 to 10 need 12 at the top, the first tick above 10. The
    // bottom moves one interval below 0 to -4, and the sub-pitch becomes 4 / 5 = 0.8.
    ExpectScale(12.0, -4.0, 4.0, 0.8, "proposed again on the typed pitch");

    // The same value again changes nothing: its flag, once set again, stays.
    QTest::mouseClick(Auto(2), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(display.AutoMePitch);
    // Checking the box proposes at once and replaces the typed 4.
    ExpectScale(12.0, -2.0, 2.0, 0.4, "automatic again");
    // 2.0 equals the stored pitch, so leaving the box does not count as a change. Without this
    // rule, walking through the boxes would switch their flags off.
    Enter(2, QStringLiteral("2.0"));
    EXPECT_TRUE(display.AutoMePitch);
    EXPECT_TRUE(Auto(2)->isChecked());

    // Clearing a box keeps its value.
    QTest::mouseClick(Auto(0), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_FALSE(display.AutoDataYMax);
    EXPECT_DOUBLE_EQ(display.DataYMax, 12.0);

    // A depth typed is stored negated.
    AllAutomatic(true);
    Open(WaterLevelKind, QStringLiteral("W1")).CalcAutoScale();
    Enter(1, QStringLiteral("8"));
    EXPECT_DOUBLE_EQ(display.DataYMin, -8.0);
    EXPECT_FALSE(display.AutoDataYMin);
    EXPECT_EQ(Shown(1), QStringLiteral("8.0"));
}

// A scale set by hand for one component says nothing about another, so SetAllAutomatic checks all
// four boxes and proposes anew, whatever was stored.
TEST_F(ARWCtlOverallPageTest, AnotherTiltComponentMakesAllFourAutomaticForIt)
{
    AddTilt(QStringLiteral("T1"), 1, 1.0, TiltDays());
    regression.DateAnaStart = Day(1);
    regression.DateAnaEnd = Day(3);
    regression.TiltAnaTarget = 1;
    AllAutomatic(false);
    display.DataYMax = 50.0;
    display.DataYMin = -50.0;
    display.MePitch = 10.0;
    display.MeSubPitch = 2.0;
    Open(GroundTiltKind, QStringLiteral("T1"));
    // Changed after the page is loaded, as a choice elsewhere in the dialog would do; the page has
    // to read it from the regression when it proposes.
    regression.TiltAnaTarget = 2;
    page->SetAllAutomatic();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Auto(i)->isChecked()) << i;
    EXPECT_TRUE(display.AutoDataYMax && display.AutoDataYMin && display.AutoMePitch && display.AutoMeSubPitch);
    // E-W from 1 to 4 (N-S would give 4 down to -2).
    ExpectScale(4.5, 0.5, 0.5, 0.1, "E-W");
}

TEST_F(ARWCtlOverallPageTest, NoTargetLeavesTheBoxesBlankAndTheFrameDisabled)
{
    AllAutomatic(true);
    // The target kind is water level, so this maximum appears negated, as -3.0, when the page
    // opens.
    display.DataYMax = 3.0;
    display.DataYMin = -1.0;
    display.MePitch = 1.0;
    display.MeSubPitch = 0.2;
    Open(WaterLevelKind, QStringLiteral("なし"));
    auto* frame = Child<QGroupBox>(*page, QStringLiteral("FrameCalcMemori"));
    // Opening shows what is stored.
    EXPECT_EQ(Shown(0), QStringLiteral("-3.0"));
    EXPECT_FALSE(frame->isEnabled());
    // Without a target the proposal blanks the boxes but keeps the stored values, even though all
    // four are marked automatic.
    page->CalcAutoScale();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Box(i)->text().isEmpty()) << i;
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_FALSE(Box(0)->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(*page, QStringLiteral("Command5"))->isEnabled());
    ExpectScale(3.0, -1.0, 1.0, 0.2, "stored values kept");

    AddWater(QStringLiteral("W1"), Daily({1.0}));
    // A target that turns up later brings the frame and the boxes back with the next proposal; the
    // page need not be rebuilt.
    regression.AnalyzeSampling = QStringLiteral("W1");
    page->CalcAutoScale();
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_FALSE(Box(0)->text().isEmpty());
}

TEST_F(ARWCtlOverallPageTest, LoadShowsTheSettingsAndCommitTakesTheControls)
{
    AddAnchor(QStringLiteral("A1"), Daily({0, 1}));
    AllAutomatic(false);
    display.AutoMePitch = true;
    // Index 1 belongs to the scale lines and index 3 to the month lines. ExCombo1 shows the
    // colours and ExCombo2 the line styles, with the same index after the underscore.
    display.lColor = {0, 3, 0, 5};
    display.LineStyle = {0, 4, 0, 6};
    display.DrawMemoriLine = false;
    display.DrawMonthLine = true;
    display.MeStyle = 2;
    display.MeSubStyle = 3;
    display.MeFontPos = 1;
    display.LineKessokuType = 1;
    display.LPitchG2 = 6;
    display.LStartG2 = 4;
    Open(AnchorLoadKind, QStringLiteral("A1"));

    EXPECT_EQ(Child<QComboBox>(*page, QStringLiteral("ExCombo1_1"))->currentIndex(), 3);
    EXPECT_EQ(Child<QComboBox>(*page, QStringLiteral("ExCombo2_1"))->currentIndex(), 4);
    EXPECT_EQ(Child<QComboBox>(*page, QStringLiteral("ExCombo1_3"))->currentIndex(), 5);
    EXPECT_EQ(Child<QComboBox>(*page, QStringLiteral("ExCombo2_3"))->currentIndex(), 6);
    // The scale lines are switched off, so their list and label are disabled, while the lists of
    // the month lines, which are on, stay usable.
    EXPECT_FALSE(Child<QComboBox>(*page, QStringLiteral("ExCombo1_1"))->isEnabled());
    EXPECT_FALSE(Child<QLabel>(*page, QStringLiteral("LabelScaleLine_0"))->isEnabled());
    EXPECT_TRUE(Child<QComboBox>(*page, QStringLiteral("ExCombo2_3"))->isEnabled());
    // The number after the underscore is the stored value: MeStyle 2 checks Option1_2, MeSubStyle
    // 3 checks Option2_3, and so on.
    EXPECT_TRUE(Child<QRadioButton>(*page, QStringLiteral("Option1_2"))->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(*page, QStringLiteral("Option2_3"))->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(*page, QStringLiteral("Option3_1"))->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(*page, QStringLiteral("OptKessokuType_1"))->isChecked());
    EXPECT_FALSE(Auto(0)->isChecked());
    EXPECT_TRUE(Auto(2)->isChecked());
    EXPECT_EQ(Child<QGroupBox>(*page, QStringLiteral("FrameCalcMemori"))->title(), QStringLiteral("変動量の目盛"));
    EXPECT_EQ(Child<QLabel>(*page, QStringLiteral("LabelScale_0"))->text(), QStringLiteral("kN"));

    // Clicks near the left edge, on the indicator. The default is the middle of the widget, which
    // can lie beyond the caption, where a click has no effect.
    QTest::mouseClick(Child<QCheckBox>(*page, QStringLiteral("CheckScaleLine")), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(display.DrawMemoriLine);
    EXPECT_TRUE(Child<QComboBox>(*page, QStringLiteral("ExCombo1_1"))->isEnabled());
    QTest::mouseClick(Child<QRadioButton>(*page, QStringLiteral("Option1_0")), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(Child<QRadioButton>(*page, QStringLiteral("OptKessokuType_0")), Qt::LeftButton, {},
                      QPoint(6, 6));
    EXPECT_EQ(display.MeStyle, 0);
    EXPECT_EQ(display.LineKessokuType, 0);
    Child<QComboBox>(*page, QStringLiteral("ExCombo1_3"))->setCurrentIndex(7);
    // The check box and radio buttons above have already reached the settings by now; the colour
    // list is read back after Commit, which takes over the controls.
    page->Commit();
    EXPECT_EQ(display.lColor[3], 7);
    // Values that were loaded and not changed must come through Commit as they were.
    EXPECT_EQ(display.LineStyle[1], 4);
    EXPECT_EQ(display.LPitchG2, 6);
    EXPECT_EQ(display.LStartG2, 4);
}

TEST_F(ARWCtlOverallPageTest, UnitsAndCaptionsByTargetKind)
{
    AddOther(QStringLiteral("O1"), Daily({1})).ValueUnit = QStringLiteral("kPa");
    AddFlow(QStringLiteral("F1"), Daily({1})).Header.FlowMeterUnit = QStringLiteral("L/min");
    Open(WaterLevelKind, QStringLiteral("なし"));
    struct Case {
        int16_t kind;
        const char* name;
        const char* unit;
    };
    const Case cases[] = {{WaterLevelKind, "なし", "m"},    {GroundTiltKind, "なし", "秒"},
                          {GroundExpandKind, "なし", "mm"}, {AnchorLoadKind, "なし", "kN"},
                          {FlowMeterKind, "F1", ""},        {OtherSeriesKind, "なし", ""},
                          {OtherSeriesKind, "O1", "kPa"},   {SnowDepthKind, "なし", "cm"},
                          {SnowMeltKind, "なし", "mm"},     {TemperatureKind, "なし", "℃"}};
    for (const Case& c : cases) {
        // The page stays open while kind and name change under it, so captions and units must come
        // from the regression on each UpdateTargetKind and not from the kind it was opened with.
        regression.MaxIndexCheck = c.kind;
        regression.AnalyzeSampling = QString::fromUtf8(c.name);
        page->UpdateTargetKind();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Child<QLabel>(*page, QStringLiteral("LabelScale_%1").arg(i))->text(), QString::fromUtf8(c.unit))
                << c.kind;
        // Water levels turn the captions round, since the stored maximum is the smallest depth.
        EXPECT_EQ(Auto(0)->text(), c.kind == WaterLevelKind ? QStringLiteral("最小深度") : QStringLiteral("最大値"));
        EXPECT_EQ(Auto(1)->text(), c.kind == WaterLevelKind ? QStringLiteral("最大深度") : QStringLiteral("最小値"));
    }
}

TEST_F(ARWCtlOverallPageTest, KeysMoveTheFocusFromAScaleBox)
{
    AddOther(QStringLiteral("O1"), Daily({0, 10}));
    Open(OtherSeriesKind, QStringLiteral("O1"));
    Box(1)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(Box(1), Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), Box(1));
    // Puts the focus back into the same box, so that both keys are tried from the same starting
    // point.
    Box(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Box(1), Qt::Key_Up);
    EXPECT_NE(QApplication::focusWidget(), Box(1));
    // Tab goes down the left column, then the right one.
    FocusWalk::ExpectTabOrder(Auto(0), {QStringLiteral("TextScale_0"), QStringLiteral("TextScale_3"),
                                        QStringLiteral("Command5"), QStringLiteral("CmdRef"),
                                        QStringLiteral("CheckScaleLine"), QStringLiteral("CheckMonthLine")});
}

TEST_F(ARWCtlOverallPageTest, PagePicture)
{
    AddWater(QStringLiteral("W1"), Daily({3.2, 4.2, 5.2}));
    AllAutomatic(true);
    display.DrawMonthLine = true;
    Open(WaterLevelKind, QStringLiteral("W1")).CalcAutoScale();
    // Gives the page its preferred size, so that the picture shows the layout without stretching.
    page->resize(page->sizeHint());
    QApplication::processEvents();
    SaveShot(*page, QStringLiteral("ARWCtlOverallPage"));
    EXPECT_GT(page->width(), 0);
}
