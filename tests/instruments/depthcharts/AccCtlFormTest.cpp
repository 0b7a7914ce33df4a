/*
 * Drives the settings dialogs of two depth charts, the inclinometer one and the pipe strain gauge
 * one, as a user would, and checks what the chart holds afterwards. Each test first adds gauges to
 * the program's records, since the charts refer to them by name, then points a chart at one and
 * runs the dialog with a script that types, clicks and ends with OK or Cancel. Checks inside the
 * script look at the open controls; those after it look at the chart, which OK must have written
 * and Cancel must have left alone.
 */
#include "DepthChartTestSupport.h"
#include "FocusWalk.h"
#include "WindowDriving.h"

#include "document/dates/PlotDateForm.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "drawing/DrawDefine.h"
#include "instruments/depthcharts/AccDstCtlForm.h"
#include "instruments/depthcharts/AccIncCtlForm.h"
#include "instruments/depthcharts/DepthChartKinds.h"
#include "instruments/depthcharts/DepthChartRange.h"
#include "instruments/depthcharts/DepthChartScale.h"
#include "instruments/depthcharts/HistogramCommonForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace DepthCalcFixtures;

namespace {

constexpr double FirstDay = 45000.0; // the fixtures' first survey, 2023/03/15

// The helpers add to the program's shared gauge records, so the order of the calls decides the
// names and list positions the tests use: the first inclinometer added is "I0" and the next "I1",
// the first pipe strain gauge "D0". Add the gauges before opening a dialog on them.
class AccCtlFormTest : public DepthChartTest {
protected:
    // An inclinometer of three surveys at 1, 2 and 3 m whose tilts grow survey by survey.
    static int32_t GrowingInclino()
    {
        // The first survey is all zeros, so a change measured against it equals the later survey's
        // own tilts: at 3 m they run 0, 3, 6. The returned number is the gauge's index in the
        // records.
        return AddInclinoGauge({InclinoTilts({0, 0, 0}), InclinoTilts({1, 2, 3}), InclinoTilts({2, 4, 6})});
    }
    static int32_t GrowingDist()
    {
        // The readings at 12 m grow twice as fast in the first pair as those at 0.5 m: for v = 40
        // they are 80 and -80 against 40 and -40. The third row has M as its depth, which the
        // dialog's depth list shows as "x".
        std::vector<DistSurvey> surveys;
        for (const double v : {0.0, 40.0, 90.0})
            surveys.push_back(Dist({{0.5, v, -v, v, -v}, {12.0, 2 * v, -2 * v, v, -v}, {M, 0, 0, 0, 0}}));
        return AddDistGauge(std::move(surveys));
    }
    static void OnGauge(CDepthChartFigure& chart, const QString& name, std::initializer_list<double> depths)
    {
        chart.fileName = name;
        chart.DateStd = FirstDay;
        chart.CLSRefDateList = ColDate();
        chart.CLSRefDateList.Add(FirstDay);
        for (int16_t i = 0; i < CDepthChartFigure::LineCount; ++i)
            chart.SetDepth(i, M);
        int16_t i = 0;
        for (const double d : depths)
            chart.SetDepth(i++, d);
    }
};

// Runs one dialog on the chart with `user` as the person at the screen, and returns true for OK
// and false for Cancel. The script has to be registered before ShowInDirect, because that call
// returns only once the dialog has closed.
template <class Form, class Chart>
bool Edit(Chart& chart, std::function<void(Form&)> user)
{
    Form form;
    OnNextModal<Form>(std::move(user));
    return form.ShowInDirect(chart);
}

template <class T>
T* In(QWidget& form, const QString& name)
{
    return Child<T>(form, name);
}

QLineEdit* Box(QWidget& form, int index)
{
    return In<QLineEdit>(form, QStringLiteral("Text%1").arg(index));
}

// Clicks near the left edge at mid height, where a check box or radio button has its mark. The
// default click goes to the middle of the widget, which can lie beyond the text of a wide button
// and then toggles nothing.
void ClickCheck(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    QApplication::processEvents();
}

} // namespace

TEST_F(AccCtlFormTest, OkRefusesInOrderGaugeReferenceDateScaleWithTheFirstFailureOnly)
{
    // One way to make OK refuse: `setUp` spoils the chart, `message` is the single text expected,
    // `tab` the page that must then be in front, and `focus` the control that must hold the focus,
    // or null where the focus is not checked.
    struct Case {
        const char* what;
        std::function<void(CFigIncacc&)> setUp;
        QString message;
        int tab;
        const char* focus;
    };
    // The cases follow the order of the checks. The first chart has an unknown gauge and also
    // equal scale ends, yet only the gauge may be reported. The last has a valid gauge and date,
    // so that OK gets as far as the scale; its automatic flags are off because the dialog would
    // otherwise replace 4 and 4 with a proposal of its own.
    const Case cases[] = {
        {"no such gauge, no survey, no scale",
         [](CFigIncacc& c) {
             c.fileName = QStringLiteral("none");
             c.DataYMax = c.DataYMin = 0;
         },
         QStringLiteral("作図データを設定してください。"), 0, "Combo1"},
        {"a gauge without surveys",
         [](CFigIncacc& c) { c.fileName = InclinoModule::InclinoRecords[size_t(AddInclinoGauge({}))].Header.Name; },
         QStringLiteral("観測基準年月日を設定してください。"), 0, nullptr},
        {"maximum equal to minimum",
         [](CFigIncacc& c) {
             OnGauge(c, QStringLiteral("I0"), {3.0});
             c.AutoDataYMax = c.AutoDataYMin = false;
             c.DataYMax = c.DataYMin = 4;
         },
         QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。"), 1, "Text6"},
    };
    GrowingInclino();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        CFigIncacc chart;
        test.setUp(chart);
        const QString before = chart.fileName;
        messages.clear();
        const bool ok = Edit<AccIncCtlForm>(chart, [&](AccIncCtlForm& form) {
            Press(form, QStringLiteral("OKButton"));
            QApplication::processEvents();
            ASSERT_EQ(messages, QStringList{test.message});
            EXPECT_EQ(In<QTabWidget>(form, QStringLiteral("TabStrip1"))->currentIndex(), test.tab);
            if (test.focus) {
                EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(test.focus));
            }
            if (test.tab == 1) {
                // The whole number is selected, so the user's next keystroke replaces it.
                EXPECT_EQ(Box(form, 6)->selectedText(), Box(form, 6)->text());
            }
            Press(form, QStringLiteral("CANCELButton"));
        });
        // A refused OK followed by Cancel counts as a cancel: the answer is false and the chart
        // keeps its gauge name, even one that does not exist.
        EXPECT_FALSE(ok);
        EXPECT_EQ(chart.fileName, before);
    }
}

TEST_F(AccCtlFormTest, OkSettlesTheReferenceDateAndWritesTheLineStylesBack)
{
    GrowingInclino();
    CFigIncacc chart;
    OnGauge(chart, QStringLiteral("I0"), {1.0, 2.0});
    // The list's first date wins over a DateStd between the dates.
    chart.CLSRefDateList.Add(FirstDay + 2);
    chart.DateStd = FirstDay + 1;
    chart.SetLThick(0, 3);
    chart.SetLStyle(0, 2);
    chart.SetLThick(1, 9);
    chart.SetLStyle(1, 9);
    ASSERT_TRUE(Edit<AccIncCtlForm>(chart, [](AccIncCtlForm& form) {
        EXPECT_EQ(In<QComboBox>(form, QStringLiteral("ExCombo5_0"))->currentIndex(), 7);
        EXPECT_EQ(In<QComboBox>(form, QStringLiteral("ExCombo5_1"))->currentIndex(), 0);
        Press(form, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.DateStd, FirstDay);
    EXPECT_EQ(chart.LThick(0), 3);
    EXPECT_EQ(chart.LStyle(0), 2);
    EXPECT_EQ(chart.LThick(1), 0);
    EXPECT_EQ(chart.LStyle(1), 0);

    // An empty list takes the reference survey shown, and holds it alone.
    chart.CLSRefDateList = ColDate();
    // With no listed reference dates the dialog shows the gauge's first survey, 2023/03/15, and
    // not the later DateStd set here.
    chart.DateStd = FirstDay + 2;
    ASSERT_TRUE(Edit<AccIncCtlForm>(chart, [](AccIncCtlForm& form) {
        EXPECT_EQ(In<QLabel>(form, QStringLiteral("LabelDate"))->text(), QStringLiteral("2023/03/15"));
        // Emptied on the form itself, so that OK meets an empty list whatever opening the dialog
        // put there. OK must then take the date from the survey shown.
        form.CLSRefDateList = ColDate();
        Press(form, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.DateStd, FirstDay);
    ASSERT_EQ(chart.CLSRefDateList.count(), 1);
    EXPECT_EQ(chart.CLSRefDateList.Item(1), FirstDay);
}

TEST_F(AccCtlFormTest, TheProposedScaleIsTheOneTheChartDraws)
{
    GrowingInclino();
    GrowingDist();
    // Works out the range from the edited chart's own settings, applies the scale rule of its kind
    // to a copy, and compares the result with what the dialog stored. The copy keeps the chart
    // under test untouched. The `kind` argument is passed for its type alone, which selects the
    // records and the rule.
    const auto expectSameAsChart = [](CDepthChartFigure& chart, auto kind) {
        using Kind = decltype(kind);
        DepthChartRange::Input input;
        input.DateStd = chart.DateStd;
        input.RefDates = {chart.DateStd};
        std::vector<double> depths;
        for (int16_t i = 0; i < CDepthChartFigure::LineCount; ++i)
            depths.push_back(chart.Depth(i));
        input.Depths = depths;
        input.DrawStyle = chart.DrawStyle;
        input.AccumFromBottom = chart.AccumFromBottom;
        double max = 0;
        double min = 0;
        DepthChartRange::ChosenDepths<Kind>(Kind::RecordAt(0) ? 0 : -1, input, max, min);
        // A range without extent would let both sides agree on a fallback scale and prove nothing
        // about the proposal.
        ASSERT_GT(max, min);
        const std::unique_ptr<CFigure> copy = chart.Copy();
        auto& drawn = static_cast<CDepthChartFigure&>(*copy);
        DepthChartScale::Apply(drawn, max, min, DepthChartScale::RuleOf(Kind::Family()));
        EXPECT_EQ(chart.DataYMax, drawn.DataYMax);
        EXPECT_EQ(chart.DataYMin, drawn.DataYMin);
        EXPECT_EQ(chart.MePitch, drawn.MePitch);
        EXPECT_EQ(chart.MeSubPitch, drawn.MeSubPitch);
    };
    CFigIncacc inclino;
    OnGauge(inclino, QStringLiteral("I0"), {2.0, 3.0});
    // A DrawStyle other than 0 shows that the dialog works its range out for the chosen component
    // and not for the first one.
    inclino.DrawStyle = 2;
    ASSERT_TRUE(Edit<AccIncCtlForm>(inclino, [](AccIncCtlForm& form) { Press(form, QStringLiteral("OKButton")); }));
    expectSameAsChart(inclino, InclinoChartKind{});

    CFigDstAcc dist;
    OnGauge(dist, QStringLiteral("D0"), {12.0});
    ASSERT_TRUE(Edit<AccDstCtlForm>(dist, [](AccDstCtlForm& form) { Press(form, QStringLiteral("OKButton")); }));
    expectSameAsChart(dist, DistChartKind{});
}

TEST_F(AccCtlFormTest, OpeningWorksTheRangeOutOnceAndEachDepthChoiceOnce)
{
    GrowingInclino();
    CFigIncacc chart;
    OnGauge(chart, QStringLiteral("I0"), {1.0, 2.0});
    ASSERT_TRUE(Edit<AccIncCtlForm>(chart, [](AccIncCtlForm& form) {
        // Opening fills many controls by code, two chosen depths among them, and may still cost
        // only one computation. If filling a list counted as a user's choice, each one would start
        // another.
        EXPECT_EQ(form.RangeComputations(), 1);
        ChooseEntry(In<QComboBox>(form, QStringLiteral("ExCombo3_2")), 2);
        EXPECT_EQ(form.RangeComputations(), 2);
        Press(form, QStringLiteral("ComNext"));
        EXPECT_EQ(form.RangeComputations(), 2);
        Press(form, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.Depth(2), 3.0);
}

TEST_F(AccCtlFormTest, CancelAfterThePlotDatesAFontAndADepthLeavesTheChartAsItWas)
{
    GrowingInclino();
    GrowingInclino();
    CFigIncacc chart;
    OnGauge(chart, QStringLiteral("I0"), {1.0});
    const QString fontBefore = chart.TiFont.name;
    const int32_t cacheBefore = chart.GetCacheNo();
    ASSERT_FALSE(Edit<AccIncCtlForm>(chart, [](AccIncCtlForm& form) {
        ChooseEntry(In<QComboBox>(form, QStringLiteral("Combo1")), 1);
        // The date dialog opens inside the press of CommandPick, so its script is registered
        // first. It offers three dates, one for each survey of the gauge chosen just before, and
        // is confirmed so that the outer Cancel has accepted dates to throw away.
        OnNextModal<PlotDateForm>([](PlotDateForm& dates) {
            EXPECT_EQ(dates.LocalDateList.count(), 3);
            dates.IsDialogOK = true;
            dates.accept();
        });
        Press(form, QStringLiteral("CommandPick"));
        form.TiFont.name = QStringLiteral("changed");
        ChooseEntry(In<QComboBox>(form, QStringLiteral("ExCombo3_0")), 1);
        Press(form, QStringLiteral("CANCELButton"));
    }));
    EXPECT_EQ(chart.fileName, QStringLiteral("I0"));
    EXPECT_EQ(chart.TiFont.name, fontBefore);
    EXPECT_EQ(chart.Depth(0), 1.0);
    EXPECT_EQ(chart.GetCacheNo(), cacheBefore);
}

TEST_F(AccCtlFormTest, AnotherGaugeStartsAtItsFirstSurveyWithEveryLineClearedAndAFreshScale)
{
    GrowingInclino();
    const int32_t other = GrowingInclino();
    // Moves the second gauge's surveys ten days on, so its first survey is 2023/03/25 and cannot
    // be mistaken for the first gauge's date.
    for (InclinoSurvey& s : InclinoModule::InclinoRecords[size_t(other)].Surveys)
        s.SurveyDate += 10;
    CFigIncacc chart;
    OnGauge(chart, QStringLiteral("I0"), {1.0});
    chart.CLSRefDateList.Add(FirstDay + 20);
    chart.CLSRefDateList.Add(FirstDay + 30);
    chart.SetDepth(57, 2.0);
    chart.LstDateUndraw.Add(FirstDay + 1);
    // Fixed values that belong to the old gauge. Choosing another gauge has to drop them together
    // with their switched-off automatic flags, or 500 and 100 would come back after OK.
    chart.AutoDataYMax = chart.AutoMePitch = false;
    chart.DataYMax = 500;
    chart.MePitch = 100;
    ASSERT_TRUE(Edit<AccIncCtlForm>(chart, [](AccIncCtlForm& form) {
        ChooseEntry(In<QComboBox>(form, QStringLiteral("Combo1")), 1);
        EXPECT_EQ(In<QLabel>(form, QStringLiteral("LabelDate"))->text(), QStringLiteral("2023/03/25"));
        EXPECT_FALSE(In<QLabel>(form, QStringLiteral("LblRefDateText"))->isVisible());
        for (int r = 0; r < 10; ++r)
            EXPECT_EQ(In<QComboBox>(form, QStringLiteral("ExCombo3_%1").arg(r))->currentIndex(), -1);
        // A chosen depth gives the range the fresh scale is then proposed from.
        ChooseEntry(In<QComboBox>(form, QStringLiteral("ExCombo3_0")), 2);
        Press(form, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.fileName, QStringLiteral("I1"));
    // Only the first reference date is exchanged for the new gauge's first survey: days +0, +20,
    // +30 become +10, +20, +30.
    ASSERT_EQ(chart.CLSRefDateList.count(), 3);
    EXPECT_EQ(chart.CLSRefDateList.Item(1), FirstDay + 10);
    EXPECT_EQ(chart.CLSRefDateList.Item(2), FirstDay + 20);
    EXPECT_EQ(chart.LstDateUndraw.count(), 0);
    EXPECT_EQ(chart.Depth(0), 3.0);
    for (int16_t i = 1; i < CDepthChartFigure::LineCount; ++i)
        ASSERT_EQ(chart.Depth(i), M) << i;
    EXPECT_NE(chart.MePitch, 100.0);
    EXPECT_NE(chart.DataYMax, 500.0);
    EXPECT_GT(chart.DataYMax, chart.DataYMin);
}

TEST_F(AccCtlFormTest, APipeStrainGaugeWithoutVariationNeverLeadsOkToADisabledBox)
{
    // One survey: every value is 0, so the scale has nothing to propose from.
    const int32_t single = AddDistGauge({Dist({{1.0, 5, -5, 5, -5}})});
    GrowingDist();
    CFigDstAcc chart;
    OnGauge(chart, QStringLiteral("D1"), {0.5});
    // Limits from the earlier gauge, which must not outlive the change to one that has nothing to
    // scale.
    chart.DataYMax = 100;
    chart.DataYMin = -100;
    const bool ok = Edit<AccDstCtlForm>(chart, [&](AccDstCtlForm& form) {
        // The record index serves as the list entry, which holds because the list shows the gauges
        // in record order.
        ChooseEntry(In<QComboBox>(form, QStringLiteral("Combo1")), single);
        EXPECT_FALSE(Box(form, 6)->isEnabled());
        EXPECT_TRUE(Box(form, 6)->text().isEmpty());
        // The maximum box is empty and disabled here. OK must not treat that as a missing entry,
        // since the user could not type into the box it would send them to.
        Press(form, QStringLiteral("OKButton"));
        QApplication::processEvents();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(chart.fileName, QStringLiteral("D0"));
    // The chart's own interval minimum: one interval either side of 0.
    EXPECT_EQ(chart.MePitch, 1.0);
    EXPECT_EQ(chart.DataYMax, 1.0);
    EXPECT_EQ(chart.DataYMin, -1.0);
}

TEST_F(AccCtlFormTest, ScaleBoxesRefuseWithTheirRangeAndTakeTypedValues)
{
    GrowingInclino();
    GrowingDist();
    // One entry typed into box `box`. `firstLine` is the reason the message has to give and
    // `range` its last line; an empty `firstLine` means that the message starts with a line break
    // and gives the range alone.
    struct Typed {
        int box;
        QString text;
        QString firstLine; // empty: accepted
        QString range;
    };
    const Typed inclino[] = {
        {6, QString(), QString(), QStringLiteral("入力範囲(-99999.9～99999.9)")},
        {6, QStringLiteral("100000"), QStringLiteral("値が有効範囲にありません。"), QStringLiteral("入力範囲(-99999.9～99999.9)")},
        {6, QStringLiteral("12.34"), QStringLiteral("値の精度が有効ではありません。"), QStringLiteral("入力範囲(-99999.9～99999.9)")},
        {6, QStringLiteral("abc"), QStringLiteral("値が有効ではありません。"), QStringLiteral("入力範囲(-99999.9～99999.9)")},
        {8, QStringLiteral("-1"), QStringLiteral("値が有効範囲にありません。"), QStringLiteral("入力範囲(0.0～99999.9)")},
    };
    // The strain scale takes whole numbers, so 12.5 is refused for its precision, while the
    // inclinometer boxes allow one decimal and refuse 12.34.
    const Typed dist[] = {
        {6, QStringLiteral("12.5"), QStringLiteral("値の精度が有効ではありません。"), QStringLiteral("入力範囲(-99999～99999)")},
        {7, QStringLiteral("-100000"), QStringLiteral("値が有効範囲にありません。"), QStringLiteral("入力範囲(-99999～99999)")},
    };
    // Types a value and leaves the box, since the check runs when the focus moves on; box 9 is the
    // last, so from there the focus goes to box 6. After the one message the box must show its
    // earlier number again. The texts are compared trimmed because accepted numbers are padded on
    // the left.
    const auto play = [this](QWidget& form, const Typed& t) {
        SCOPED_TRACE(t.text.toStdString());
        messages.clear();
        In<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        QLineEdit* box = Box(form, t.box);
        const QString before = box->text();
        TypeInto(box, t.text);
        ClickInto(Box(form, t.box == 9 ? 6 : t.box + 1));
        ASSERT_EQ(messages.size(), 1);
        const QStringList lines = messages[0].split(QRegularExpression(QStringLiteral("[\r\n]+")));
        EXPECT_EQ(messages[0].startsWith(QLatin1Char('\r')) || messages[0].startsWith(QLatin1Char('\n')),
                  t.firstLine.isEmpty());
        EXPECT_TRUE(messages[0].contains(t.firstLine));
        EXPECT_EQ(lines.last(), t.range);
        EXPECT_EQ(box->text().trimmed(), before.trimmed());
    };
    CFigIncacc inc;
    OnGauge(inc, QStringLiteral("I0"), {3.0});
    ASSERT_TRUE(Edit<AccIncCtlForm>(inc, [&](AccIncCtlForm& form) {
        for (const Typed& t : inclino)
            play(form, t);
        // A new value turns its automatic flag off; the stored one typed again keeps it on.
        QLineEdit* top = Box(form, 6);
        const QString shown = top->text().trimmed();
        TypeInto(top, shown);
        ClickInto(Box(form, 7));
        EXPECT_TRUE(In<QCheckBox>(form, QStringLiteral("Check1"))->isChecked());
        TypeInto(top, QStringLiteral("12.3"));
        ClickInto(Box(form, 7));
        EXPECT_EQ(top->text(), QStringLiteral("    12.3"));
        EXPECT_FALSE(In<QCheckBox>(form, QStringLiteral("Check1"))->isChecked());
        Press(form, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(inc.DataYMax, 12.3);
    EXPECT_FALSE(inc.AutoDataYMax);

    CFigDstAcc dst;
    OnGauge(dst, QStringLiteral("D0"), {12.0});
    ASSERT_TRUE(Edit<AccDstCtlForm>(dst, [&](AccDstCtlForm& form) {
        EXPECT_EQ(In<QLabel>(form, QStringLiteral("Label13"))->text(), QStringLiteral("μstrain"));
        EXPECT_EQ(In<QCheckBox>(form, QStringLiteral("Check6"))->text(), QStringLiteral("0μstrain 線を表示する"));
        for (const Typed& t : dist)
            play(form, t);
        // A zero decimal is no loss of precision: "12.0" is taken as 12 and shown right-aligned in
        // seven characters, where the inclinometer box uses eight for 12.3.
        TypeInto(Box(form, 6), QStringLiteral("12.0"));
        ClickInto(Box(form, 7));
        EXPECT_EQ(Box(form, 6)->text(), QStringLiteral("     12"));
        Press(form, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(dst.DataYMax, 12.0);
}

TEST_F(AccCtlFormTest, DepthListsPagingAndMatchingWithinFiveMillimetres)
{
    const int32_t gauge = GrowingDist();
    (void)gauge;
    CFigDstAcc chart;
    OnGauge(chart, QStringLiteral("D0"), {});
    // The gauge has a depth of 12.00. 12.004 is 4 mm off and selects that entry; 12.006 is 6 mm
    // off and selects none, but stays in the chart after OK because nobody changed that line.
    chart.SetDepth(90, 12.004);
    chart.SetDepth(91, 12.006);
    ASSERT_TRUE(Edit<AccDstCtlForm>(chart, [](AccDstCtlForm& form) {
        QComboBox* first = In<QComboBox>(form, QStringLiteral("ExCombo3_0"));
        QStringList items;
        for (int i = 0; i < first->count(); ++i)
            items << first->itemText(i);
        EXPECT_EQ(items, (QStringList{QStringLiteral("0.50"), QStringLiteral("12.00"), QStringLiteral("x"),
                                      QStringLiteral("なし")}));
        // At the top already, so paging back must leave the first row at 0.
        Press(form, QStringLiteral("ComBefore"));
        EXPECT_EQ(form.Lines().TopRow(), 0);
        EXPECT_EQ(In<QLabel>(form, QStringLiteral("Label6_0"))->text(), QStringLiteral("1"));
        for (int i = 0; i < 18; ++i)
            Press(form, QStringLiteral("ComNext"));
        EXPECT_EQ(form.Lines().TopRow(), 90);
        EXPECT_EQ(In<QLabel>(form, QStringLiteral("Label6_0"))->text(), QStringLiteral("91"));
        EXPECT_EQ(In<QLabel>(form, QStringLiteral("Label6_9"))->text(), QStringLiteral("100"));
        EXPECT_EQ(In<QComboBox>(form, QStringLiteral("ExCombo3_0"))->currentIndex(), 1);
        EXPECT_EQ(In<QComboBox>(form, QStringLiteral("ExCombo3_1"))->currentIndex(), -1);
        // "なし" takes the line's depth away.
        ChooseEntry(In<QComboBox>(form, QStringLiteral("ExCombo3_0")), 3);
        EXPECT_EQ(In<QComboBox>(form, QStringLiteral("ExCombo3_0"))->currentIndex(), -1);
        Press(form, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.Depth(90), M);
    EXPECT_EQ(chart.Depth(91), 12.006);
}

TEST_F(AccCtlFormTest, ReferenceDatesDrawingModeAndDirectionLockShowOnTheControls)
{
    const int32_t two = GrowingDist();
    const int32_t one = GrowingDist();
    // The gauge layout decides whether a component can be chosen. The chart opens on "D0", which
    // has layout 1 and an enabled list at entry 1; the gauge with layout 0 locks the list at entry
    // 0, and OK then stores DrawStyle 0.
    DistModule::DistGauges[size_t(one)].GaugeLayout = 0;
    DistModule::DistGauges[size_t(two)].GaugeLayout = 1;
    CFigDstAcc chart;
    OnGauge(chart, QStringLiteral("D0"), {12.0});
    chart.CLSRefDateList.Add(FirstDay + 1);
    chart.DrawStyle = 1;
    ASSERT_TRUE(Edit<AccDstCtlForm>(chart, [&](AccDstCtlForm& form) {
        auto* more = In<QLabel>(form, QStringLiteral("LblRefDateText"));
        EXPECT_TRUE(more->isVisible());
        EXPECT_EQ(In<QLabel>(form, QStringLiteral("LabelDate"))->toolTip(), QStringLiteral("2023/03/15,2023/03/16"));
        auto* component = In<QComboBox>(form, QStringLiteral("Combo3"));
        EXPECT_TRUE(component->isEnabled());
        EXPECT_EQ(component->currentIndex(), 1);
        ChooseEntry(In<QComboBox>(form, QStringLiteral("Combo1")), one);
        EXPECT_FALSE(component->isEnabled());
        EXPECT_EQ(component->currentIndex(), 0);

        auto* all = In<QRadioButton>(form, QStringLiteral("OptionFigStyle_1"));
        auto* setting = In<QPushButton>(form, QStringLiteral("CommandAllFig"));
        auto* gridLines = In<QCheckBox>(form, QStringLiteral("Check5"));
        EXPECT_FALSE(setting->isEnabled());
        // The second drawing mode turns its own settings button on and the grid controls off.
        // Going back frees the grid check box, while the line list beside it also depends on that
        // box being ticked.
        ClickCheck(all);
        EXPECT_TRUE(setting->isEnabled());
        EXPECT_FALSE(gridLines->isEnabled());
        EXPECT_FALSE(In<QComboBox>(form, QStringLiteral("ExCombo1_0"))->isEnabled());
        OnNextModal<HistogramCommonForm>([](HistogramCommonForm& hist) {
            ChooseEntry(hist.findChild<QComboBox*>(QStringLiteral("ExCombo5")), 14);
            Press(hist, QStringLiteral("OKButton"));
        });
        Press(form, QStringLiteral("CommandAllFig"));
        ClickCheck(In<QRadioButton>(form, QStringLiteral("OptionFigStyle_0")));
        EXPECT_TRUE(gridLines->isEnabled());
        EXPECT_EQ(In<QComboBox>(form, QStringLiteral("ExCombo1_0"))->isEnabled(), gridLines->isChecked());
        // Chosen again so that OK stores this mode. The line style picked in the inner dialog has
        // to survive the switch away and back: the stored thickness and style must still translate
        // to entry 14.
        ClickCheck(all);
        Press(form, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.DrawStyle, 0);
    EXPECT_EQ(chart.DrawHistGram, 1);
    EXPECT_EQ(DrawDefine::PenPartsToLineStyle(chart.HistThick, chart.HistStyle), 14);
}

// Takes a picture of both pages of each dialog. A picture shows the page in front, so the tab is
// changed before the second one.
TEST_F(AccCtlFormTest, EachPageLooksWhole)
{
    GrowingInclino();
    CFigIncacc chart;
    OnGauge(chart, QStringLiteral("I0"), {1.0, 2.0, 3.0});
    ASSERT_TRUE(Edit<AccIncCtlForm>(chart, [](AccIncCtlForm& form) {
        auto* tabs = In<QTabWidget>(form, QStringLiteral("TabStrip1"));
        SaveShot(form, QStringLiteral("AccIncCtlForm_data"));
        tabs->setCurrentIndex(1);
        SaveShot(form, QStringLiteral("AccIncCtlForm_whole"));
        Press(form, QStringLiteral("OKButton"));
    }));
    CFigDstAcc dist;
    GrowingDist();
    OnGauge(dist, QStringLiteral("D0"), {0.5});
    ASSERT_TRUE(Edit<AccDstCtlForm>(dist, [](AccDstCtlForm& form) {
        SaveShot(form, QStringLiteral("AccDstCtlForm_data"));
        In<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        SaveShot(form, QStringLiteral("AccDstCtlForm_whole"));
        Press(form, QStringLiteral("OKButton"));
    }));
}

TEST_F(AccCtlFormTest, TabWalksEachPageBeforeOkAndCancel)
{
    // One walk serves both dialogs because they use the same control names. The second page is
    // brought to the front before its walk, as Tab does not stop on controls of a hidden page. It
    // ends with Cancel, so the answer of Edit is of no interest to the callers.
    const auto walk = [](QWidget& form) {
        auto* tabs = In<QTabWidget>(form, QStringLiteral("TabStrip1"));
        FocusWalk::ExpectTabOrder(tabs->tabBar(), {"Combo1", "Text1", "Command1", "TextMarkSize", "OKButton",
                                                   "CANCELButton"});
        tabs->setCurrentIndex(1);
        FocusWalk::ExpectTabOrder(tabs->tabBar(), {"Check1", "Command5", "CmdRef", "OKButton", "CANCELButton"});
        Press(form, QStringLiteral("CANCELButton"));
    };
    GrowingInclino();
    CFigIncacc chart;
    OnGauge(chart, QStringLiteral("I0"), {1.0, 2.0, 3.0});
    Edit<AccIncCtlForm>(chart, [&](AccIncCtlForm& form) { walk(form); });
    CFigDstAcc dist;
    GrowingDist();
    OnGauge(dist, QStringLiteral("D0"), {0.5});
    Edit<AccDstCtlForm>(dist, [&](AccDstCtlForm& form) { walk(form); });
}

TEST_F(AccCtlFormTest, EachChartOpensItsOwnDialogAndCancelAnswersFalse)
{
    GrowingInclino();
    const struct {
        int16_t type;
        QString caption;
    } charts[] = {{CFigIncacc::TypeCode, QStringLiteral("孔内傾斜計(深度別変動図)の詳細設定")},
                  {CFigDstAcc::TypeCode, QStringLiteral("パイプ式歪計(深度別歪量図)の詳細設定")}};
    for (const auto& c : charts) {
        auto chart = NewChart(c.type);
        QString caption;
        // The dialog is opened by the chart itself, so the script takes it as the base form both
        // kinds share, and the caption tells which one appeared. This test adds no pipe strain
        // gauge, yet that dialog too must open and cancel without a message.
        OnNextModal<DepthChartCtlForm>([&](DepthChartCtlForm& form) {
            caption = form.windowTitle();
            Press(form, QStringLiteral("CANCELButton"));
        });
        EXPECT_FALSE(chart->ShowProperty());
        EXPECT_EQ(caption, c.caption);
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(AccCtlFormTest, TheMarkSizeIsClampedAndShownWithOneDecimal)
{
    GrowingInclino();
    CFigIncacc chart;
    OnGauge(chart, QStringLiteral("I0"), {1.0});
    ASSERT_TRUE(Edit<AccIncCtlForm>(chart, [](AccIncCtlForm& form) {
        QLineEdit* size = In<QLineEdit>(form, QStringLiteral("TextMarkSize"));
        QWidget* elsewhere = In<QLineEdit>(form, QStringLiteral("Text1"));
        // The size is held between 0.1 and 2.0: 5 becomes 2.0 and 0.05 becomes 0.1. Text that is
        // no number ends at the lower limit as well.
        const struct {
            QString typed;
            QString shown;
        } cases[] = {{QStringLiteral("5"), QStringLiteral("2.0")},
                     {QStringLiteral("abc"), QStringLiteral("0.1")},
                     {QStringLiteral("0.05"), QStringLiteral("0.1")},
                     {QStringLiteral("1.23"), QStringLiteral("1.2")}};
        for (const auto& c : cases) {
            TypeInto(size, c.typed);
            ClickInto(elsewhere);
            EXPECT_EQ(size->text(), c.shown) << c.typed.toStdString();
        }
        Press(form, QStringLiteral("OKButton"));
    }));
    // Only the display is rounded: the box shows 1.2, while the chart receives the 1.23 that was
    // typed last.
    EXPECT_EQ(chart.LSize, 1.23);
}
