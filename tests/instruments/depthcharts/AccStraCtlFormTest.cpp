// The multi-layer chart's settings, driven as a user drives them: the checks
// of OK, the reference survey and dates at open and after another gauge, the
// depth lists, the range proposed from the chart's own rule, the drawing
// method, and what OK and Cancel leave in the chart.

#include "DepthChartTestSupport.h"
#include "FocusWalk.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/basCommon.h"
#include "common/basCommonLists.h"
#include "document/dates/PlotDateForm.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "drawing/StylePicker.h"
#include "instruments/depthcharts/AccStraCtlForm.h"
#include "instruments/depthcharts/HistogramCommonForm.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using DepthCalcFixtures::AddStratumGauge;
using DepthCalcFixtures::Cumulative;
using DepthCalcFixtures::M;
using DepthCalcFixtures::Stratum;

// Gauge records are put into StratumModule, a chart is set up on one of them, and its modal
// settings dialog runs with a lambda in the user's place. Control passes from the test into Edit,
// then ShowProperty, and from there into the lambda, which reads and works the widgets by object
// name and ends by pressing OK or CANCEL. After that the test reads the chart, either field by
// field or as its saved bytes. Message texts collect in the fixture's shared messages list, so a
// test that checks them more than once clears it in between.
class AccStraCtlFormTest : public DepthChartTest {
protected:
    // Runs the chart's settings with `user` acting in the dialog.
    static bool Edit(CFigStraAcc& f, std::function<void(AccStraCtlForm&)> user)
    {
        // The lambda has to be registered first, because ShowProperty runs the dialog modally and
        // returns only once it is closed. Its result is true after OK and false after CANCEL,
        // which is what the callers assert.
        OnNextModal<AccStraCtlForm>(std::move(user));
        return f.ShowProperty();
    }
    static QByteArray Bytes(const CFigStraAcc& f)
    {
        // Two charts are compared through what FileSave writes at this format version, so a single
        // comparison covers all the saved settings at once. A field that FileSave leaves out would
        // not show up as a difference.
        BinaryWriter out;
        f.FileSave(out, 0, QStringLiteral("7.03.000"));
        return out.TakeData();
    }
    // Layers at 0, 5 and 10 m read cumulatively: 0 everywhere, then 3, 1, 0, then 4, 1, 0.
    static int32_t LayerGauge()
    {
        // The change of a layer is read from the difference between its upper and lower row. For
        // the layer from 0 to 5 m the three surveys give 0, 3 - 1 = 2 and 4 - 1 = 3, so it
        // shortens by 2 and then by 3. The row at 10 m has nothing below it.
        return AddStratumGauge({Stratum({{0, 0}, {5, 0}, {10, 0}}), Stratum({{0, 3}, {5, 1}, {10, 0}}),
                                Stratum({{0, 4}, {5, 1}, {10, 0}})},
                               Cumulative);
    }
    // The index must be one returned by AddStratumGauge. The value -1, used below for a chart
    // without a gauge, would become a huge size_t, so callers have to test for it first.
    static QString GaugeName(int32_t g) { return StratumModule::StratumRecords[size_t(g)].Header.Name; }
    // A chart of the gauge, 50 mm high, on its first survey.
    static void Chart(CFigStraAcc& f, int32_t g)
    {
        f.SetHeight(50.0);
        f.fileName = GaugeName(g);
        // Emptying the list first lets a test call this twice on the same chart and still end with
        // exactly one reference date. The depths and the scale are left as they were.
        f.CLSRefDateList.Reset();
        f.CLSRefDateList.Add(45000);
        f.DateStd = 45000;
    }
    static QComboBox* DepthList(AccStraCtlForm& d, int row)
    {
        // The row counts from 0 on the page now shown, not over all slots: after one press of
        // ComNext, row 7 stands for slot index 12.
        return Child<QComboBox>(d, QStringLiteral("ExCombo3_%1").arg(row));
    }
    static QLineEdit* Box(AccStraCtlForm& d, const char* name) { return Child<QLineEdit>(d, QLatin1String(name)); }
    static QStringList Items(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    static QStringList ScaleTexts(AccStraCtlForm& d)
    {
        // The order is maximum, minimum, interval and sub-interval. The boxes pad their numbers
        // with leading blanks, as in "    12.3", so the texts are trimmed before they are
        // compared.
        return {Box(d, "Text6")->text().trimmed(), Box(d, "Text7")->text().trimmed(), Box(d, "Text8")->text().trimmed(),
                Box(d, "Text9")->text().trimmed()};
    }
    static void SelectTabOf(AccStraCtlForm& d, int tab)
    {
        Child<QTabWidget>(d, QStringLiteral("TabStrip1"))->setCurrentIndex(tab);
    }
    static int ShownTab(AccStraCtlForm& d) { return Child<QTabWidget>(d, QStringLiteral("TabStrip1"))->currentIndex(); }
    // The click goes near the left edge, on the button's indicator. A radio button in Qt takes
    // clicks only on its indicator and label, so the default point in the middle of a widely
    // stretched button could miss both.
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }
    static std::vector<double> Dates(const ColDate& list)
    {
        std::vector<double> dates;
        // ColDate counts its items from 1, so the loop runs up to and including count().
        for (int32_t i = 1; i <= list.count(); ++i)
            dates.push_back(list.Item(i));
        return dates;
    }
};

TEST_F(AccStraCtlFormTest, OkSpeaksOnlyOfTheFirstFailingCheckAndStaysOpen)
{
    const int32_t layers = LayerGauge();
    const int32_t empty = AddStratumGauge({}, Cumulative);
    struct Case {
        const char* what;
        int32_t gauge;
        QString message;
        int tab;
        const char* focus;
    };
    // The cases follow the order in which OK makes its checks. A null focus name means that the
    // focus is not checked for that case.
    const Case cases[] = {
        {"no gauge", -1, QStringLiteral("作図データを設定してください。"), 0, "Combo1"},
        {"a gauge without surveys", empty, QStringLiteral("観測基準年月日を設定してください。"), 0, nullptr},
        {"a scale of no height", layers, QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。"), 1, "Text6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        CFigStraAcc f;
        // Without a gauge the chart keeps its new state, as there is no name to look up for index
        // -1.
        if (c.gauge >= 0)
            Chart(f, c.gauge);
        // A depth that varies is needed for the scale check to apply at all: with nothing plotted
        // the scale boxes are locked and OK passes them by.
        f.SetDepth(0, 0.0);
        f.AutoDataYMax = f.AutoDataYMin = false;
        // The scale from 5 to 5 is wrong in all three cases, yet the first two must report only
        // their own message. This shows that OK stops at the first check that fails.
        f.DataYMax = 5.0;
        f.DataYMin = 5.0;
        const QByteArray before = Bytes(f);
        const bool ok = Edit(f, [&](AccStraCtlForm& d) {
            // The dialog is first put on the tab where the fault is not. Ending on the expected
            // tab then proves that OK switched to it.
            SelectTabOf(d, c.tab == 0 ? 1 : 0);
            Press(d, QStringLiteral("OKButton"));
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(messages, QStringList{c.message});
            EXPECT_EQ(ShownTab(d), c.tab);
            if (c.focus) {
                QWidget* focus = QApplication::focusWidget();
                EXPECT_EQ(focus ? focus->objectName() : QString(), QLatin1String(c.focus));
            }
            // The refused OK left the dialog open, so it still has to be closed here for
            // ShowProperty to return. The chart must then save to the same bytes as before.
            Press(d, QStringLiteral("CANCELButton"));
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(Bytes(f), before);
    }
}

TEST_F(AccStraCtlFormTest, OkNeverStopsAtTheLockedScaleBoxes)
{
    // A new chart's scale is 0 to 0; with no depth chosen nothing varies and
    // the scale boxes are locked, so OK cannot send the user there.
    const int32_t g = LayerGauge();
    CFigStraAcc f;
    Chart(f, g);
    f.AutoDataYMax = false;
    EXPECT_TRUE(Edit(f, [&](AccStraCtlForm& d) {
        EXPECT_FALSE(Box(d, "Text6")->isEnabled());
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(f.fileName, GaugeName(g));
}

TEST_F(AccStraCtlFormTest, AFirstReferenceDateWithoutASurveyBecomesTheFirstSurveyAtOpen)
{
    const int32_t g = LayerGauge();
    CFigStraAcc f;
    Chart(f, g);
    // No survey was made on 44990, while the second date, 45002, must come through unchanged. Only
    // the first reference date is replaced by the date of the first survey.
    f.CLSRefDateList.Reset();
    f.CLSRefDateList.Add(44990);
    f.CLSRefDateList.Add(45002);
    f.DateStd = 44990;
    EXPECT_TRUE(Edit(f, [&](AccStraCtlForm& d) {
        auto* date = Child<QLabel>(d, QStringLiteral("LabelDate"));
        EXPECT_EQ(date->text(), StratumModule::GetSurveyDateText(g, 0));
        // The label beside the date shows only when there is more than one reference date.
        // isVisibleTo asks whether it would be seen within the dialog, whatever the state of the
        // dialog window itself.
        EXPECT_TRUE(Child<QLabel>(d, QStringLiteral("LblRefDateText"))->isVisibleTo(&d));
        EXPECT_EQ(date->toolTip(), basCommon::DateListText(d.RefDateList));
        // The replacement is made in the dialog's own list at open. It reaches the chart's list,
        // and DateStd with it, through OK.
        EXPECT_EQ(Dates(d.RefDateList), (std::vector<double>{45000, 45002}));
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(Dates(f.CLSRefDateList), (std::vector<double>{45000, 45002}));
    EXPECT_EQ(f.DateStd, 45000);

    // One reference date: no "など", no tooltip.
    Chart(f, g);
    EXPECT_FALSE(Edit(f, [&](AccStraCtlForm& d) {
        EXPECT_FALSE(Child<QLabel>(d, QStringLiteral("LblRefDateText"))->isVisibleTo(&d));
        EXPECT_TRUE(Child<QLabel>(d, QStringLiteral("LabelDate"))->toolTip().isEmpty());
        Press(d, QStringLiteral("CANCELButton"));
    }));
}

TEST_F(AccStraCtlFormTest, TheDepthListsOfferTheReferenceSurveysRowsThenNone)
{
    // The missing depth in the third row is listed as "x" and keeps its place, so the entries are
    // 0 for 0.50, 1 for 12.00, 2 for "x" and 3 for none.
    const int32_t g = AddStratumGauge({Stratum({{0.5, 0}, {12, 0}, {M, 0}}), Stratum({{0.5, 1}, {12, 2}, {M, 0}})},
                                      Cumulative);
    CFigStraAcc f;
    Chart(f, g);
    f.SetDepth(0, 12.0);
    f.SetDepth(1, 3.0);
    f.SetDepth(2, 0.5);
    f.SetDepth(3, 0.5);
    EXPECT_TRUE(Edit(f, [&](AccStraCtlForm& d) {
        EXPECT_EQ(Items(DepthList(d, 0)), (QStringList{"0.50", "12.00", "x", "なし"}));
        EXPECT_EQ(DepthList(d, 0)->currentIndex(), 1);
        // Index -1 stands both for no depth and for a depth that is not in the list. The slot's
        // depth therefore cannot be worked out from the index: slot 1 still holds 3.0 after OK,
        // although its list shows nothing.
        EXPECT_EQ(DepthList(d, 1)->currentIndex(), -1) << "3 m is no row of the reference survey";
        ChooseEntry(DepthList(d, 2), 3);
        EXPECT_EQ(DepthList(d, 2)->currentIndex(), -1) << "なし";
        // The entry "x" and the entry for none both store the missing value, but by different
        // ways: "x" is a row of the survey whose depth is itself missing.
        ChooseEntry(DepthList(d, 3), 2);
        EXPECT_EQ(d.SlotDepth[3], M) << "x";
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(f.Depth(0), 12.0);
    EXPECT_EQ(f.Depth(1), 3.0) << "a depth the list cannot show is kept";
    EXPECT_EQ(f.Depth(2), M);
    EXPECT_EQ(f.Depth(3), M);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(AccStraCtlFormTest, TheScaleIsProposedFromTheChartsRangeAndTheDeepestDepthPlotsZero)
{
    const int32_t g = LayerGauge();
    CFigStraAcc f;
    Chart(f, g);
    f.SetDepth(0, 0.0);
    EXPECT_TRUE(Edit(f, [&](AccStraCtlForm& d) {
        // At 0 m the layer down to 5 m shortened by 2 and then 3.
        EXPECT_EQ(d.DataMax, 0.0);
        EXPECT_EQ(d.DataMin, -3.0);
        // The data run from -3 to 0. The proposal keeps -3.0 as the minimum, puts the maximum one
        // interval above zero at 1.0, and makes the sub-interval a fifth of the interval, 0.2.
        EXPECT_EQ(ScaleTexts(d), (QStringList{"1.0", "-3.0", "1.0", "0.2"}));
        // The deepest depth has no layer below it: nothing varies and the scale is locked.
        ChooseEntry(DepthList(d, 0), 2);
        EXPECT_EQ(d.DataMax, 0.0);
        EXPECT_EQ(d.DataMin, 0.0);
        EXPECT_FALSE(Box(d, "Text6")->isEnabled());
        EXPECT_EQ(ScaleTexts(d), (QStringList{"", "", "", ""}));
        Press(d, QStringLiteral("OKButton"));
    })) << "the stored scale still has height";
    EXPECT_EQ(f.Depth(0), 10.0);

    // One survey: nothing to measure; OK keeps the stored scale.
    const int32_t single = AddStratumGauge({Stratum({{0, 0}, {5, 0}})}, Cumulative);
    CFigStraAcc one;
    Chart(one, single);
    one.SetDepth(0, 0.0);
    one.AutoDataYMax = one.AutoDataYMin = false;
    one.DataYMax = 10.0;
    one.DataYMin = 0.0;
    EXPECT_TRUE(Edit(one, [&](AccStraCtlForm& d) {
        EXPECT_FALSE(Box(d, "Text7")->isEnabled());
        EXPECT_FALSE(Child<QPushButton>(d, QStringLiteral("Command5"))->isEnabled());
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(one.DataYMax, 10.0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(AccStraCtlFormTest, AnotherGaugeEmptiesEveryDepthAndTakesItsFirstSurveyAndScale)
{
    const int32_t a = LayerGauge();
    const int32_t b = AddStratumGauge({Stratum({{1, 0}, {2, 0}}), Stratum({{1, 5}, {2, 0}})}, Cumulative);
    // The second gauge gets survey dates of its own, 44900 and 44901. If both gauges began on
    // 45000, nobody could tell whether the new first survey had been taken over.
    for (size_t k = 0; k < 2; ++k)
        StratumModule::StratumRecords[size_t(b)].Surveys[k].SurveyDate = 44900 + double(k);
    CFigStraAcc f;
    Chart(f, a);
    f.CLSRefDateList.Add(45002);
    f.LstDateUndraw.Add(45001);
    // Slots 0, 15 and 99 lie on the first page, further on and at the very end. The depths must be
    // emptied in the slots that are not on screen too.
    f.SetDepth(0, 0.0);
    f.SetDepth(15, 5.0);
    f.SetDepth(99, 5.0);
    // With the automatic boxes off, these odd values would stay if the change of gauge respected
    // them. That makes the reset visible below.
    f.AutoDataYMax = f.AutoDataYMin = f.AutoMePitch = f.AutoMeSubPitch = false;
    f.DataYMax = 77.0;
    f.DataYMin = -77.0;
    f.MePitch = 7.0;
    f.MeSubPitch = 0.3;
    EXPECT_TRUE(Edit(f, [&](AccStraCtlForm& d) {
        // The entries of Combo1 stand in the order of the gauge records, so the record's index
        // also serves as the entry's index.
        ChooseEntry(Child<QComboBox>(d, QStringLiteral("Combo1")), b);
        EXPECT_EQ(Child<QLabel>(d, QStringLiteral("LabelDate"))->text(), StratumModule::GetSurveyDateText(b, 0));
        EXPECT_FALSE(Child<QLabel>(d, QStringLiteral("LblRefDateText"))->isVisibleTo(&d));
        EXPECT_EQ(Items(DepthList(d, 0)), (QStringList{"1.00", "2.00", "なし"}));
        EXPECT_EQ(DepthList(d, 0)->currentIndex(), -1);
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(f.fileName, GaugeName(b));
    for (const int16_t slot : {0, 15, 99})
        EXPECT_EQ(f.Depth(slot), M) << "slot " << slot << " held a depth of the other gauge";
    // Only the first reference date follows the new gauge. The later one, 45002, is kept although
    // this gauge has no survey on that day, whereas the list of undrawn dates is emptied.
    EXPECT_EQ(Dates(f.CLSRefDateList), (std::vector<double>{44900, 45002}));
    EXPECT_EQ(f.DateStd, 44900);
    EXPECT_EQ(f.LstDateUndraw.count(), 0);
    // Nothing chosen yet: the scale of an empty range, whatever the automatic boxes said.
    EXPECT_DOUBLE_EQ(f.MePitch, 0.1);
    EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.02);
    EXPECT_DOUBLE_EQ(f.DataYMax, 0.1);
    EXPECT_DOUBLE_EQ(f.DataYMin, -0.1);
    // The new limits are written over the hand-set ones, but the automatic box itself keeps the
    // state the user gave it.
    EXPECT_FALSE(f.AutoDataYMax);
}

TEST_F(AccStraCtlFormTest, CancelAfterThePlotDatesAndADepthLeavesTheChartAsItWas)
{
    const int32_t a = LayerGauge();
    const int32_t b = LayerGauge();
    CFigStraAcc f;
    Chart(f, a);
    f.SetDepth(0, 5.0);
    const QByteArray before = Bytes(f);
    EXPECT_FALSE(Edit(f, [&](AccStraCtlForm& d) {
        ChooseEntry(Child<QComboBox>(d, QStringLiteral("Combo1")), b);
        // The handler for the inner dialog must be in place before CommandPick is pressed, since
        // that press does not return until the date dialog has closed.
        OnNextModal<PlotDateForm>([](PlotDateForm& dates) { Press(dates, QStringLiteral("OKButton")); });
        Press(d, QStringLiteral("CommandPick"));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_EQ(Child<QLabel>(d, QStringLiteral("LabelDate"))->text(), basCommon::FormatYmd(45000, 0));
        // The dialog already works on the second gauge while the chart still names the first. The
        // edits therefore live in the dialog until OK copies them over, and this is why CANCEL has
        // nothing to undo.
        EXPECT_EQ(f.fileName, GaugeName(a)) << "the chart changes only on OK";
        ChooseEntry(DepthList(d, 1), 1);
        Press(d, QStringLiteral("CANCELButton"));
    }));
    EXPECT_EQ(f.fileName, GaugeName(a));
    EXPECT_EQ(Bytes(f), before);
}

TEST_F(AccStraCtlFormTest, TheRangeIsWorkedOutOncePerChange)
{
    const int32_t g = LayerGauge();
    CFigStraAcc f;
    Chart(f, g);
    f.SetDepth(0, 0.0);
    // Slot index 12 is not on the first page. It proves further down that paging shows the stored
    // depths, and that a slot never touched by the user comes back whole.
    f.SetDepth(12, 5.0);
    EXPECT_TRUE(Edit(f, [&](AccStraCtlForm& d) {
        EXPECT_EQ(d.RangeRuns(), 1) << "opening";
        ChooseEntry(DepthList(d, 1), 1);
        EXPECT_EQ(d.RangeRuns(), 2) << "a depth chosen";
        // Choosing the entry that is already selected must not start the calculation again, so the
        // count stays at 2.
        ChooseEntry(DepthList(d, 1), 1);
        EXPECT_EQ(d.RangeRuns(), 2) << "the same depth again";
        Press(d, QStringLiteral("ComNext"));
        // One page step moves the rows by five, so row 7 now shows slot index 5 + 7 = 12. Its
        // depth of 5 m is entry 1.
        EXPECT_EQ(DepthList(d, 7)->currentIndex(), 1) << "slot 13 shows its depth";
        Press(d, QStringLiteral("ComBefore"));
        EXPECT_EQ(d.RangeRuns(), 2) << "paging changes nothing plotted";
        Click(Child<QRadioButton>(d, QStringLiteral("OptionFigStyle_1")));
        EXPECT_EQ(d.RangeRuns(), 3) << "the drawing method";
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(f.Depth(1), 5.0);
    EXPECT_EQ(f.Depth(12), 5.0);
}

TEST_F(AccStraCtlFormTest, EveryDepthLocksTheGridLinesAndTakesItsOwnStyle)
{
    const int32_t g = LayerGauge();
    CFigStraAcc f;
    Chart(f, g);
    // The grid lines are switched on although this mode locks their box. After OK the flag must
    // still be true, so locking may not clear the setting.
    f.DrawG1 = true;
    f.DrawHistGram = 1;
    f.HistColor = 2;
    EXPECT_TRUE(Edit(f, [&](AccStraCtlForm& d) {
        auto* grid = Child<QCheckBox>(d, QStringLiteral("Check5"));
        auto* gridColour = Child<QComboBox>(d, QStringLiteral("ExCombo1_0"));
        auto* allFig = Child<QPushButton>(d, QStringLiteral("CommandAllFig"));
        EXPECT_FALSE(grid->isEnabled()) << "at open";
        EXPECT_FALSE(gridColour->isEnabled());
        EXPECT_TRUE(allFig->isEnabled());
        // Every depth: the range of each row about its own depth.
        EXPECT_GT(d.DataMax, d.DataMin);
        Click(Child<QRadioButton>(d, QStringLiteral("OptionFigStyle_0")));
        EXPECT_TRUE(grid->isEnabled());
        // The colour list is enabled only while the grid box is both usable and ticked. It comes
        // back here because DrawG1 was set before opening.
        EXPECT_TRUE(gridColour->isEnabled()) << "the box's own rule again";
        EXPECT_FALSE(allFig->isEnabled());
        Click(Child<QRadioButton>(d, QStringLiteral("OptionFigStyle_1")));
        EXPECT_FALSE(gridColour->isEnabled());
        OnNextModal<HistogramCommonForm>([](HistogramCommonForm& h) {
            EXPECT_EQ(Child<QComboBox>(h, QStringLiteral("ExCombo4"))->currentIndex(), 2);
            // The colour picked in the inner dialog passes through two OKs, first into the
            // settings dialog and then into the chart, where HistColor changes from 2 to 4.
            ChooseEntry(Child<QComboBox>(h, QStringLiteral("ExCombo4")), 4);
            Press(h, QStringLiteral("OKButton"));
        });
        Press(d, QStringLiteral("CommandAllFig"));
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(f.DrawHistGram, 1);
    EXPECT_EQ(f.HistColor, 4);
    EXPECT_TRUE(f.DrawG1);
}

TEST_F(AccStraCtlFormTest, LineStylesTravelAsOneCodeAndTheRowsPageByFive)
{
    const int32_t g = LayerGauge();
    CFigStraAcc f;
    Chart(f, g);
    // Thickness 3 with style 2 is shown as the single list entry 7 and must turn back into the
    // same pair on OK. Thickness 1 with style 9 matches no entry, so that pair is saved as 0 and
    // 0.
    f.SetLThick(0, 3);
    f.SetLStyle(0, 2);
    f.SetLThick(1, 1);
    f.SetLStyle(1, 9);
    f.SetDepth(95, 5.0);
    EXPECT_TRUE(Edit(f, [&](AccStraCtlForm& d) {
        EXPECT_EQ(Child<QComboBox>(d, QStringLiteral("ExCombo5_0"))->currentIndex(), 7);
        Press(d, QStringLiteral("ComBefore"));
        EXPECT_EQ(Child<QLabel>(d, QStringLiteral("Label6_0"))->text(), QStringLiteral("1"));
        // Each press moves on by five slots, so 17 presses from slot 1 lead to 1 + 17 * 5 = 86.
        // The next press reaches 91, the last page with ten full rows, and another one stays
        // there. In the same way ComBefore has no effect on the first page.
        for (int k = 0; k < 17; ++k)
            Press(d, QStringLiteral("ComNext"));
        EXPECT_EQ(Child<QLabel>(d, QStringLiteral("Label6_0"))->text(), QStringLiteral("86"));
        Press(d, QStringLiteral("ComNext"));
        Press(d, QStringLiteral("ComNext"));
        EXPECT_EQ(Child<QLabel>(d, QStringLiteral("Label6_0"))->text(), QStringLiteral("91"));
        EXPECT_EQ(Child<QLabel>(d, QStringLiteral("Label6_9"))->text(), QStringLiteral("100"));
        EXPECT_EQ(DepthList(d, 5)->currentIndex(), 1) << "slot 96 at 5 m";
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(f.LThick(0), 3);
    EXPECT_EQ(f.LStyle(0), 2);
    EXPECT_EQ(f.LThick(1), 0) << "a pair without a code";
    EXPECT_EQ(f.LStyle(1), 0);
    EXPECT_EQ(f.Depth(95), 5.0);
}

TEST_F(AccStraCtlFormTest, ScaleAndMarkSizeBoxesRefuseOnceAndTakeWhatTheyAccept)
{
    const int32_t g = LayerGauge();
    CFigStraAcc f;
    Chart(f, g);
    f.SetDepth(0, 0.0);
    struct Refusal {
        const char* box;
        QString text;
        QString message;
    };
    // The refusals cover empty text, a value out of range, one decimal too many, text that is no
    // number, and a negative interval. The limits run from -99999.9 for the maximum and minimum
    // but start at 0.0 for the interval.
    const Refusal refusals[] = {
        {"Text6", QString(), QStringLiteral("\r入力範囲(-99999.9～99999.9)")},
        {"Text6", QStringLiteral("100000"), QStringLiteral("値が有効範囲にありません。\r入力範囲(-99999.9～99999.9)")},
        {"Text7", QStringLiteral("12.34"), QStringLiteral("値の精度が有効ではありません。\r入力範囲(-99999.9～99999.9)")},
        {"Text6", QStringLiteral("abc"), QStringLiteral("値が有効ではありません。\r入力範囲(-99999.9～99999.9)")},
        {"Text8", QStringLiteral("-1"), QStringLiteral("値が有効範囲にありません。\r入力範囲(0.0～99999.9)")},
    };
    EXPECT_TRUE(Edit(f, [&](AccStraCtlForm& d) {
        SelectTabOf(d, 1);
        const QStringList shown = ScaleTexts(d);
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(r.box);
            messages.clear();
            TypeInto(Box(d, r.box), r.text);
            // The check runs when the box loses the focus, so another box has to be clicked after
            // typing. The exact comparison also makes sure that the message comes once and not a
            // second time through the change of focus.
            ClickInto(Box(d, "Text9"));
            EXPECT_EQ(messages, QStringList{r.message});
            EXPECT_EQ(ScaleTexts(d), shown) << "the stored value comes back";
        }
        messages.clear();
        // The stored minimum typed again stays automatic; a new maximum does not.
        TypeInto(Box(d, "Text7"), QStringLiteral("-3.0"));
        ClickInto(Box(d, "Text9"));
        EXPECT_TRUE(Child<QCheckBox>(d, QStringLiteral("Check2"))->isChecked());
        TypeInto(Box(d, "Text6"), QStringLiteral("12.3"));
        ClickInto(Box(d, "Text9"));
        EXPECT_EQ(Box(d, "Text6")->text(), QStringLiteral("    12.3"));
        EXPECT_FALSE(Child<QCheckBox>(d, QStringLiteral("Check1"))->isChecked());
        SelectTabOf(d, 0);
        // This box corrects its value without a message: 5 is cut to 2.0 and "abc" becomes 0.1.
        // For 1.23 it shows 1.2 but keeps the full value, as LSize shows after OK. That pair must
        // stay last, because the last value is the one saved.
        for (const auto& [typed, kept] : {std::pair{"5", "2.0"}, {"abc", "0.1"}, {"1.23", "1.2"}}) {
            TypeInto(d.findChild<QLineEdit*>(QStringLiteral("TextMarkSize")), QLatin1String(typed));
            ClickInto(Child<QLineEdit>(d, QStringLiteral("Text1")));
            EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("TextMarkSize"))->text(), QLatin1String(kept));
        }
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_DOUBLE_EQ(f.DataYMax, 12.3);
    EXPECT_FALSE(f.AutoDataYMax);
    EXPECT_TRUE(f.AutoDataYMin);
    EXPECT_DOUBLE_EQ(f.LSize, 1.23);
}

TEST_F(AccStraCtlFormTest, PicturesOfBothPages)
{
    const int32_t g = LayerGauge();
    CFigStraAcc f;
    Chart(f, g);
    f.CLSRefDateList.Add(45002);
    f.SetDepth(0, 0.0);
    EXPECT_FALSE(Edit(f, [&](AccStraCtlForm& d) {
        // Tab walks the page from the gauge down to the rows, and ends on the legend font.
        const auto nextStop = [](QWidget* w) {
            // The focus chain is a ring that also holds labels, locked boxes and the widgets of
            // the hidden tab. These are skipped, and the loop ends as long as at least one widget
            // in the window can take the focus by Tab.
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(w->window()));
            return w->objectName();
        };
        QStringList walk{QStringLiteral("Combo1")};
        for (int k = 0; k < 4; ++k)
            walk << nextStop(Child<QWidget>(d, walk.last()));
        EXPECT_EQ(walk, (QStringList{"Combo1", "Text1", "Command1", "CommandPick", "ExCombo3_0"}));
        EXPECT_EQ(nextStop(Child<QWidget>(d, QStringLiteral("ComNext"))), QStringLiteral("OptionFigStyle_0"));
        EXPECT_EQ(nextStop(Child<QWidget>(d, QStringLiteral("TextMarkSize"))), QStringLiteral("Command2"));
        // Pressed as a user does: the page's fields, then the dialog's buttons, on either page.
        auto* tabs = Child<QTabWidget>(d, QStringLiteral("TabStrip1"));
        FocusWalk::ExpectTabOrder(tabs->tabBar(), {"Combo1", "Text1", "Command1", "CommandPick", "OptionFigStyle_0",
                                                   "TextMarkSize", "Command2", "OKButton", "CANCELButton"});
        tabs->setCurrentIndex(1);
        FocusWalk::ExpectTabOrder(tabs->tabBar(), {"Check1", "Command5", "CmdRef", "OKButton", "CANCELButton"});
        tabs->setCurrentIndex(0);
        // The size is fixed to the layout's own wish so that both pictures come out equally large.
        d.setFixedSize(d.sizeHint());
        SaveShot(d, QStringLiteral("AccStraCtlForm_data"));
        SelectTabOf(d, 1);
        SaveShot(d, QStringLiteral("AccStraCtlForm_whole"));
        Press(d, QStringLiteral("CANCELButton"));
    }));
}

// The style pickers of the rows and the grid lines measure their entries once
// in the program: a dialog opened again builds none of their drop-down lists
// until one is dropped down, and a row's colour chosen from its list reaches
// the chart.
TEST_F(AccStraCtlFormTest, StylePickersBuildTheirListsOnlyWhenDroppedDown)
{
    const int32_t g = LayerGauge();
    CFigStraAcc f;
    Chart(f, g);
    // The first opening may build and measure what the pickers share. Only the second dialog is
    // held to the rule that no list exists yet.
    EXPECT_FALSE(Edit(f, [&](AccStraCtlForm& d) { Press(d, QStringLiteral("CANCELButton")); }));
    EXPECT_TRUE(Edit(f, [&](AccStraCtlForm& d) {
        const QList<StylePicker*> pickers = d.findChildren<StylePicker*>();
        // The lower bound keeps the loop from passing without testing anything, should the search
        // find no pickers.
        EXPECT_GE(pickers.size(), 36);
        for (const StylePicker* picker : pickers)
            EXPECT_EQ(picker->findChild<QAbstractItemView*>(), nullptr) << picker->objectName().toStdString();
        ChooseEntry(Child<QComboBox>(d, QStringLiteral("ExCombo4_1")), 6);
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(f.lColor(1), 6);
}

} // namespace
