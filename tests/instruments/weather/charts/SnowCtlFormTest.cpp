/*
 * Plays a user's work in the settings dialog of the snow depth chart and checks its scale
 * arithmetic, its refusals and what it writes back. The chart opens on gauge S1; S2 has smaller
 * readings and S3 no valid one, so changing gauges covers the ordinary and the empty scale.
 * Choices and typed values change the form's fields, which the lambdas read, and OK carries them
 * into the chart, which is read after Open returns. Tests for Cancel compare the chart's whole
 * record before and after.
 */
#include "instruments/weather/charts/SnowCtlForm.h"

#include "SnowDialogFixture.h"

#include "document/dates/PlotDateForm.h"
#include "instruments/weather/charts/CFigSnow.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

class SnowCtlFormTest : public SnowDialogFixture {
protected:
    void SetUp() override
    {
        SnowDialogFixture::SetUp();
        // The automatic pitch depends on the largest reading and on the chart's height in mm, so
        // the ticks expected in the tests hold for this height of 50 only.
        chart.SetHeight(50.0);
        chart.SetfileName(QStringLiteral("S1"));
    }

    // Opens the chart's dialog and plays the user's actions in it; the result of ShowInDirect.
    bool Open(const std::function<void(SnowCtlForm&)>& user)
    {
        // The actions wait for the dialog that ShowInDirect opens below. They have to close it
        // themselves, as the call returns only after that.
        OnNextModal<SnowCtlForm>(user);
        SnowCtlForm form;
        return form.ShowInDirect(chart);
    }

    CFigSnow chart;
};

TEST_F(SnowCtlFormTest, OpensOnTheChartsGaugeWithItsPeriodMaximumAndAutomaticScale)
{
    // The period is written with slashes whatever the site's own date format.
    ProgramSettings.DateFormat = 3;
    Open([](SnowCtlForm& f) {
        auto* gauges = Child<QComboBox>(f, QStringLiteral("Combo1"));
        ASSERT_EQ(gauges->count(), 3);
        EXPECT_EQ(gauges->itemText(0), QStringLiteral("S1"));
        EXPECT_EQ(gauges->itemText(2), QStringLiteral("S3"));
        EXPECT_EQ(gauges->currentIndex(), 0);
        EXPECT_EQ(Shown(f, QStringLiteral("Text2")), QStringLiteral("2024/01/10"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text3")), QStringLiteral("2024/01/13"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text4")), QStringLiteral("150.0"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label7"))->text(), QStringLiteral("cm"));
        // 150 cm over 50 mm: ticks every 50, sub-ticks every 10, the top one tick above.
        EXPECT_EQ(Shown(f, QStringLiteral("Text6")), QStringLiteral("200.0"));
        // 150 is exactly 3 x 50, and the top has to lie above the largest reading, so it becomes 4
        // x 50 = 200. A fifth of the pitch gives the 10 for the sub-ticks.
        EXPECT_EQ(Shown(f, QStringLiteral("Text8")), QStringLiteral("50.0"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text9")), QStringLiteral("10.0"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label13"))->text(), QStringLiteral("cm"));
        EXPECT_EQ(Child<QGroupBox>(f, QStringLiteral("FrameScale"))->title(), QStringLiteral("積雪量の目盛"));
        EXPECT_EQ(Child<QGroupBox>(f, QStringLiteral("FrameSeries"))->title(), QStringLiteral("積雪量"));
        EXPECT_EQ(qobject_cast<QGroupBox*>(Child<QCheckBox>(f, QStringLiteral("Check5"))->parentWidget())->title(),
                  QStringLiteral("目盛補助線"));
        // isHidden asks for the widget's own state, so the answer does not depend on which tab
        // page is in front.
        EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("CheckMinimum"))->isHidden());
        Press(f, QStringLiteral("CANCELButton"));
    });
}

// Every scale box refuses with the range message, goes back to its value and keeps the focus.
TEST_F(SnowCtlFormTest, ScaleBoxesRefuseWithTheRangeMessage)
{
    struct Case {
        const char* box;
        QString typed;
        QString message;
    };
    // 12.34 and 1.25 lie in range but have two decimals where one is taken. 10000, -1 and -0.5
    // have few enough decimals and fail on the range of 0.0 to 9999.9 instead. An empty box gets
    // the range line with no reason before it.
    const std::vector<Case> cases = {
        {"Text6", QString(), RangeLine},
        {"Text6", QStringLiteral("abc"), QStringLiteral("値が有効ではありません。") + RangeLine},
        {"Text6", QStringLiteral("12.34"), QStringLiteral("値の精度が有効ではありません。") + RangeLine},
        {"Text6", QStringLiteral("10000"), QStringLiteral("値が有効範囲にありません。") + RangeLine},
        {"Text6", QStringLiteral("-1"), QStringLiteral("値が有効範囲にありません。") + RangeLine},
        {"Text8", QStringLiteral("10000"), QStringLiteral("値が有効範囲にありません。") + RangeLine},
        {"Text8", QStringLiteral("1.25"), QStringLiteral("値の精度が有効ではありません。") + RangeLine},
        {"Text9", QStringLiteral("-0.5"), QStringLiteral("値が有効範囲にありません。") + RangeLine},
        {"Text9", QStringLiteral("x1"), QStringLiteral("値が有効ではありません。") + RangeLine},
    };
    Open([&](SnowCtlForm& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed.toStdString());
            messages.clear();
            boxes.clear();
            QLineEdit* box = Box(f, QLatin1String(c.box));
            // The text is read before typing, because the refusal has to bring exactly this value
            // back.
            const QString shown = box->text().trimmed();
            TypeScale(f, QLatin1String(c.box), c.typed);
            // Stopping here on failure keeps the next line from reading boxes[0] when no box was
            // recorded.
            ASSERT_EQ(messages, QStringList{c.message});
            EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(Tabs(f)->currentIndex(), 1);
            EXPECT_EQ(box->text().trimmed(), shown);
            EXPECT_TRUE(box->hasFocus());
        }
        // A refused entry must not count as a typed value, so after the whole table the top is
        // still the automatic 200 and its box still ticked.
        EXPECT_DOUBLE_EQ(f.DataYMax, 200.0);
        EXPECT_TRUE(Ticked(f, QStringLiteral("Check1")));
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(SnowCtlFormTest, TypedScaleValuesClearTheirAutomaticBoxAndTheOthersFollow)
{
    Open([this](SnowCtlForm& f) {
        // The value already there keeps its box ticked.
        TypeScale(f, QStringLiteral("Text8"), QStringLiteral("50"));
        EXPECT_TRUE(Ticked(f, QStringLiteral("Check3")));
        // A new pitch: fixed, and the automatic top and sub-ticks follow it.
        TypeScale(f, QStringLiteral("Text8"), QStringLiteral("40"));
        EXPECT_FALSE(Ticked(f, QStringLiteral("Check3")));
        EXPECT_FALSE(f.AutoMePitch);
        EXPECT_DOUBLE_EQ(f.MePitch, 40.0);
        // 150 / 40 is 3.75, so the top is the fourth multiple, 160, and the sub-pitch is 40 / 5 =
        // 8.
        EXPECT_DOUBLE_EQ(f.DataYMax, 160.0);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 8.0);
        // A fixed top is shown with one decimal in six places.
        TypeScale(f, QStringLiteral("Text6"), QStringLiteral("150"));
        EXPECT_EQ(Box(f, QStringLiteral("Text6"))->text(), QStringLiteral("   150.0"));
        EXPECT_FALSE(Ticked(f, QStringLiteral("Check1")));
        EXPECT_DOUBLE_EQ(f.DataYMax, 150.0);
        // Ticking the box shows the automatic value at once; clearing it keeps it.
        Click(f, QStringLiteral("Check1"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text6")), QStringLiteral("160.0"));
        Click(f, QStringLiteral("Check1"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text6")), QStringLiteral("160.0"));
        // A pitch below 0.5 has no automatic sub-ticks.
        TypeScale(f, QStringLiteral("Text8"), QStringLiteral("0.4"));
        // A fifth of 0.4 would be 0.08, which one decimal cannot show.
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.0);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        Press(f, QStringLiteral("OKButton"));
    });
    // The second click on Check1 left the top fixed at 160. The later pitch of 0.4 therefore did
    // not move it; an automatic top would have gone to 150.4, the next multiple above 150.
    EXPECT_DOUBLE_EQ(chart.DataYMax, 160.0);
    EXPECT_FALSE(chart.AutoDataYMax);
    EXPECT_DOUBLE_EQ(chart.MePitch, 0.4);
    EXPECT_DOUBLE_EQ(chart.MeSubPitch, 0.0);
}

// A pitch of 0 and a gauge with no valid reading give a usable scale, never
// a division by zero, an infinity or a top under the bottom.
TEST_F(SnowCtlFormTest, PitchZeroAndEmptyDataKeepTheAutomaticScaleFinite)
{
    // S3 shows a largest reading of -1.0, which must not pull the top below the bottom of 0. The
    // scale starts from an empty range instead, with a pitch of 0.1 and a top one pitch above 0.
    chart.SetfileName(QStringLiteral("S3"));
    ASSERT_TRUE(Open([this](SnowCtlForm& f) {
        EXPECT_EQ(Shown(f, QStringLiteral("Text4")), QStringLiteral("-1.0"));
        EXPECT_DOUBLE_EQ(f.MePitch, 0.1);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.0);
        EXPECT_DOUBLE_EQ(f.DataYMax, 0.1);
        // No pitch over no data: the automatic top stays on the bottom, and
        // OK says so instead of saving a scale of no height.
        TypeScale(f, QStringLiteral("Text8"), QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(f.MePitch, 0.0);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.0);
        EXPECT_DOUBLE_EQ(f.DataYMax, 0.0);
        EXPECT_EQ(Shown(f, QStringLiteral("Text6")), QStringLiteral("0.0"));
        Press(f, QStringLiteral("OKButton"));
        // The refusal leaves the dialog open, so the same session goes on and puts the scale right
        // with a new pitch.
        EXPECT_EQ(messages, QStringList{CrossedScale});
        TypeScale(f, QStringLiteral("Text8"), QStringLiteral("2"));
        // One pitch above 0 is 2, which lies above the bottom, so the next OK is accepted.
        EXPECT_DOUBLE_EQ(f.DataYMax, 2.0);
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_DOUBLE_EQ(chart.MePitch, 2.0);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 2.0);
    // A pitch of 0 over real readings: the top is the largest reading itself.
    chart.SetfileName(QStringLiteral("S1"));
    // The first half saved a pitch of 2 into this chart, so the pitch is fixed at 0 again. The top
    // is set to automatic because its value is what this half checks.
    chart.AutoMePitch = false;
    chart.MePitch = 0.0;
    chart.AutoDataYMax = true;
    ASSERT_TRUE(Open([](SnowCtlForm& f) {
        EXPECT_DOUBLE_EQ(f.DataYMax, 150.0);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.0);
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_DOUBLE_EQ(chart.DataYMax, 150.0);
}

TEST_F(SnowCtlFormTest, OkRefusesATopNotAboveTheBottom)
{
    ASSERT_TRUE(Open([this](SnowCtlForm& f) {
        // The box takes 0, as it lies within its range. It is only on OK that the top is compared
        // with the bottom.
        TypeScale(f, QStringLiteral("Text6"), QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(f.DataYMax, 0.0);
        // Going back to the first page makes the jump to the scale page, checked after OK,
        // visible.
        Tabs(f)->setCurrentIndex(0);
        Press(f, QStringLiteral("OKButton"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages, QStringList{CrossedScale});
        EXPECT_EQ(Tabs(f)->currentIndex(), 1);
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->hasFocus());
        // The text is typed without leaving the box, so OK itself has to read it before comparing
        // top and bottom.
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("300"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_DOUBLE_EQ(chart.DataYMax, 300.0);
    EXPECT_DOUBLE_EQ(chart.DataYMin, 0.0);
}

TEST_F(SnowCtlFormTest, AnotherGaugeResetsTheScaleAndTheUndrawnDates)
{
    // The three scale values are fixed at numbers the dialog would not choose for S1, so keeping
    // them and resetting them can be told apart.
    chart.AutoDataYMax = false;
    chart.AutoMePitch = false;
    chart.AutoMeSubPitch = false;
    chart.DataYMax = 500.0;
    chart.MePitch = 100.0;
    chart.MeSubPitch = 20.0;
    ColDate undrawn;
    undrawn.Add(Jan10 + 2.0);
    chart.SetLstDateUndraw(undrawn);
    ASSERT_TRUE(Open([](SnowCtlForm& f) {
        // Opening keeps the chart's own values.
        EXPECT_EQ(Shown(f, QStringLiteral("Text6")), QStringLiteral("500.0"));
        EXPECT_EQ(f.LstDateUndraw.count(), 1);
        // The gauge already shown again: nothing changes.
        ChooseGauge(f, 0);
        EXPECT_DOUBLE_EQ(f.DataYMax, 500.0);
        EXPECT_EQ(f.LstDateUndraw.count(), 1);
        // Largest reading 33: top on the next 10, ticks for 50 mm, sub-ticks a fifth.
        ChooseGauge(f, 1);
        EXPECT_EQ(f.fileName, QStringLiteral("S2"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text4")), QStringLiteral("33.0"));
        // 33 goes up to the next multiple of 10, which is 40. The pitch for 50 mm is 10, and a
        // fifth of it is 2.
        EXPECT_DOUBLE_EQ(f.DataYMax, 40.0);
        EXPECT_DOUBLE_EQ(f.MePitch, 10.0);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 2.0);
        EXPECT_EQ(f.LstDateUndraw.count(), 0);
        // The reset replaces the fixed top's value but not its being fixed, so Check1 stays clear
        // and 40 is saved as a typed value would be.
        EXPECT_FALSE(Ticked(f, QStringLiteral("Check1")));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.fileName(), QStringLiteral("S2"));
    EXPECT_DOUBLE_EQ(chart.DataYMax, 40.0);
    EXPECT_EQ(chart.LstDateUndraw().count(), 0);
}

// Fixed values and a gauge without valid readings: the reset top is 0, which
// OK refuses until the automatic top gives one above the bottom.
TEST_F(SnowCtlFormTest, AGaugeWithoutReadingsNeedsATopAboveZero)
{
    // With the top fixed, a gauge change rounds the largest reading up to a multiple of 10. S3 has
    // none to round, which leaves 0.
    chart.AutoDataYMax = false;
    chart.AutoMePitch = false;
    ASSERT_TRUE(Open([this](SnowCtlForm& f) {
        ChooseGauge(f, 2);
        EXPECT_EQ(Shown(f, QStringLiteral("Text4")), QStringLiteral("-1.0"));
        EXPECT_DOUBLE_EQ(f.MePitch, 0.1);
        Press(f, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{CrossedScale});
        // Ticking the box switches to the automatic rule, which puts the top one pitch of 0.1
        // above 0, and OK then has a scale with some height.
        Click(f, QStringLiteral("Check1"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text6")), QStringLiteral("0.1"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.fileName(), QStringLiteral("S3"));
    EXPECT_DOUBLE_EQ(chart.DataYMax, 0.1);
}

TEST_F(SnowCtlFormTest, BarsOrLineEnableTheHatch)
{
    // A hatch fills bars, so its list and label are open for bars and closed for a line.
    chart.DrawStyle = SnowCtlForm::LineGraph;
    ASSERT_TRUE(Open([](SnowCtlForm& f) {
        EXPECT_TRUE(Ticked(f, QStringLiteral("Option4_0")));
        EXPECT_FALSE(Child<QComboBox>(f, QStringLiteral("ExCombo3"))->isEnabled());
        EXPECT_FALSE(Child<QLabel>(f, QStringLiteral("LblHat"))->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("OptKessokuType_1"))->isHidden());
        ToWholePage(f);
        // Tabbing from the tick labels reaches the drawing style before the grid lines.
        Child<QRadioButton>(f, QStringLiteral("Option3_1"))->setFocus();
        // Tab enters a group of exclusive radio buttons on the checked one and leaves the group
        // with the next press. The frame's name is compared for that reason, and a second Tab is
        // enough to reach Check5.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->parentWidget()->objectName(), QStringLiteral("FrameDrawStyle"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Check5"));
        Click(f, QStringLiteral("Option4_1"));
        EXPECT_EQ(f.DrawStyle, SnowCtlForm::BarGraph);
        EXPECT_TRUE(Child<QComboBox>(f, QStringLiteral("ExCombo3"))->isEnabled());
        EXPECT_TRUE(Child<QLabel>(f, QStringLiteral("LblHat"))->isEnabled());
        Click(f, QStringLiteral("Option4_0"));
        EXPECT_FALSE(Child<QComboBox>(f, QStringLiteral("ExCombo3"))->isEnabled());
        // The session ends on bars, so the saved style differs from the line the chart started
        // with.
        Click(f, QStringLiteral("Option4_1"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.DrawStyle, 1);
    // A style of a file that is neither keeps its value and draws as bars.
    chart.DrawStyle = 7;
    ASSERT_TRUE(Open([](SnowCtlForm& f) {
        // Neither button is ticked for the style 7. OK must not replace it by one of the two known
        // styles.
        EXPECT_FALSE(Ticked(f, QStringLiteral("Option4_0")));
        EXPECT_FALSE(Ticked(f, QStringLiteral("Option4_1")));
        EXPECT_TRUE(Child<QComboBox>(f, QStringLiteral("ExCombo3"))->isEnabled());
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.DrawStyle, 7);
}

TEST_F(SnowCtlFormTest, OkWritesEveryEditIntoTheChart)
{
    // The chart starts with bars so that the hatch list ExCombo3 is enabled and can take the keys
    // sent to it.
    chart.DrawStyle = SnowCtlForm::BarGraph;
    ASSERT_TRUE(Open([](SnowCtlForm& f) {
        TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("積雪深"));
        for (const char* name : {"ExCombo1_0", "ExCombo2_0", "ExCombo3"}) {
            auto* combo = Child<QComboBox>(f, QLatin1String(name));
            combo->setFocus();
            // Home followed by one step down lands on the second entry, index 1, whatever was
            // chosen on opening.
            QTest::keyClick(combo, Qt::Key_Home);
            QTest::keyClick(combo, Qt::Key_Down);
        }
        ToWholePage(f);
        Click(f, QStringLiteral("Option4_0"));
        Click(f, QStringLiteral("OptKessokuType_1"));
        Click(f, QStringLiteral("Option1_3"));
        Click(f, QStringLiteral("Option2_0"));
        Click(f, QStringLiteral("Option3_2"));
        Click(f, QStringLiteral("Check5"));
        Click(f, QStringLiteral("CheckMonthLine"));
        // Here ExCombo1_2 is the colour of the month line. In the rainfall dialog the list of that
        // name belongs to the effective-rainfall line, so these names cannot be carried over from
        // one dialog to the other.
        for (const char* name : {"ExCombo1_1", "ExCombo1_2"}) {
            auto* combo = Child<QComboBox>(f, QLatin1String(name));
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_End);
        }
        Click(f, QStringLiteral("OptMLineUnit_5"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.Title, QStringLiteral("積雪深"));
    EXPECT_EQ(chart.lColor, 1);
    // The hatch is saved although the style ended as a line, for which its list is closed.
    EXPECT_EQ(chart.HStyle, 1);
    EXPECT_EQ(chart.DrawStyle, 0);
    EXPECT_EQ(chart.LineKessokuType, 1);
    EXPECT_EQ(chart.MeStyle, 3);
    EXPECT_EQ(chart.MeSubStyle, 0);
    EXPECT_EQ(chart.MeFontPos, 2);
    EXPECT_TRUE(chart.DrawG1);
    EXPECT_EQ(chart.LColorG1, 15);
    EXPECT_TRUE(chart.DrawMonthLine);
    EXPECT_EQ(chart.LColorMonthLine, 15);
    EXPECT_FALSE(chart.DrawG2) << "the series charts' line group is no weather setting";
    // OptMLineUnit_5 stands for a pitch of 12 and a start of 4. Both are kept in the G2 fields,
    // while DrawG2 itself stays off.
    EXPECT_EQ(chart.LPitchG2, 12);
    EXPECT_EQ(chart.LStartG2, 4);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 200.0);
    EXPECT_DOUBLE_EQ(chart.MePitch, 50.0);
    EXPECT_EQ(chart.fileName(), QStringLiteral("S1"));
}

TEST_F(SnowCtlFormTest, CancelAndTheCloseBoxLeaveTheChartAsItWas)
{
    // The chart's record is taken as bytes, so the check is not limited to the settings touched
    // here.
    const QByteArray before = Record(chart);
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        const bool ok = Open([closeBox](SnowCtlForm& f) {
            TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("変更"));
            ChooseGauge(f, 1);
            ToWholePage(f);
            Click(f, QStringLiteral("Option4_1"));
            Click(f, QStringLiteral("CheckMonthLine"));
            TypeScale(f, QStringLiteral("Text6"), QStringLiteral("150"));
            if (closeBox)
                f.close();
            else
                Press(f, QStringLiteral("CANCELButton"));
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(Record(chart), before);
    }
}

// The plot-date button hands the dialog the chosen gauge, and nothing reaches
// the chart before OK: not the undrawn dates and not the gauge name.
TEST_F(SnowCtlFormTest, PlotDatesReachTheChartOnlyOnOk)
{
    const QByteArray before = Record(chart);
    // Cancel comes first and must leave the chart on S1, so the round with OK starts from the same
    // state.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        const bool result = Open([this, ok](SnowCtlForm& f) {
            ChooseGauge(f, 1);
            OnNextModal<PlotDateForm>([this](PlotDateForm& dates) {
                EXPECT_EQ(dates.LocalDateList.count(), 2);
                // Items count from 1, so item 2 is the last of S2's two dates, five days after
                // January 10.
                EXPECT_EQ(dates.LocalDateList.Item(2), Jan10 + 5.0);
                auto* target = dynamic_cast<CWeatherChartFigure*>(dates.TargetFigure());
                ASSERT_NE(target, nullptr);
                // The plot-date dialog gets a figure other than the chart. It already names S2
                // while the chart is still on S1, so the choice can be handed over before anything
                // is confirmed.
                EXPECT_NE(target, &chart);
                EXPECT_EQ(target->fileName(), QStringLiteral("S2"));
                EXPECT_EQ(chart.fileName(), QStringLiteral("S1"));
                Press(dates, QStringLiteral("CommandMakeFig2"));
                Press(dates, QStringLiteral("OKButton"));
            });
            Press(f, QStringLiteral("CommandPick"));
            // CommandMakeFig2 leaves both of S2's dates undrawn, and so far that is known to the
            // form alone.
            EXPECT_EQ(f.LstDateUndraw.count(), 2);
            EXPECT_EQ(chart.fileName(), QStringLiteral("S1"));
            Press(f, ok ? QStringLiteral("OKButton") : QStringLiteral("CANCELButton"));
        });
        EXPECT_EQ(result, ok);
        if (!ok) {
            EXPECT_EQ(Record(chart), before);
        }
    }
    EXPECT_EQ(chart.fileName(), QStringLiteral("S2"));
    // The count has to be right before Item(1) is read, so a wrong one ends the test here.
    ASSERT_EQ(chart.LstDateUndraw().count(), 2);
    EXPECT_EQ(chart.LstDateUndraw().Item(1), Jan10);
}

// A chart whose gauge is gone opens with nothing chosen: the scale and the
// plot dates are closed, OK asks for a gauge and the chart keeps its name.
TEST_F(SnowCtlFormTest, AGaugeThatCannotBeFoundIsLeftAlone)
{
    chart.SetfileName(QStringLiteral("消えた"));
    const QByteArray before = Record(chart);
    const bool ok = Open([this](SnowCtlForm& f) {
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("Combo1"))->currentIndex(), -1);
        for (const char* name : {"Text6", "Text8", "Text9"}) {
            EXPECT_FALSE(Box(f, QLatin1String(name))->isEnabled()) << name;
            EXPECT_TRUE(Box(f, QLatin1String(name))->text().isEmpty()) << name;
        }
        EXPECT_TRUE(Box(f, QStringLiteral("Text2"))->text().isEmpty());
        EXPECT_TRUE(Box(f, QStringLiteral("Text4"))->text().isEmpty());
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isEnabled());
        EXPECT_FALSE(Child<QPushButton>(f, QStringLiteral("Command5"))->isEnabled());
        EXPECT_FALSE(Child<QPushButton>(f, QStringLiteral("CommandPick"))->isEnabled());
        // OK is pressed from the second page so that the return to the first one, with the focus
        // on the gauge list, can be observed.
        ToWholePage(f);
        Press(f, QStringLiteral("OKButton"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages, QStringList{NoGauge});
        EXPECT_EQ(Tabs(f)->currentIndex(), 0);
        EXPECT_TRUE(Child<QComboBox>(f, QStringLiteral("Combo1"))->hasFocus());
        Press(f, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(Record(chart), before);
}

// A listed gauge whose data file cannot be read: the plot-date button opens
// nothing and the chart keeps its gauge.
TEST_F(SnowCtlFormTest, APlotDateButtonForAnUnreadableGaugeDoesNothing)
{
    const int32_t row = WeatherModule::FindWeatherGauge(CWeatherChartFigure::SnowKind, QStringLiteral("S2"), false);
    WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(row)];
    // The record stays in the list but is marked as not loaded and loses its readings. The dialog
    // would have to fetch them from a path to which this test writes no file.
    gauge.Loaded = false;
    gauge.Points.clear();
    gauge.DataPath = SiteFolder() + QStringLiteral("/S2.snw");
    const QByteArray before = Record(chart);
    const bool ok = Open([](SnowCtlForm& f) {
        ChooseGauge(f, 1);
        EXPECT_TRUE(Box(f, QStringLiteral("Text2"))->text().isEmpty());
        bool opened = false;
        // If a plot-date dialog opened, Press would wait inside it. The timer then fires in that
        // dialog's event loop, notes the opening and rejects it, so the test fails instead of
        // hanging.
        QTimer::singleShot(0, &f, [&opened] {
            if (auto* dates = qobject_cast<PlotDateForm*>(QApplication::activeModalWidget())) {
                opened = true;
                dates->reject();
            }
        });
        Press(f, QStringLiteral("CommandPick"));
        // Without a dialog the timer has not fired yet. It is run here, while the local variable
        // it refers to still exists.
        QApplication::processEvents();
        EXPECT_FALSE(opened);
        EXPECT_EQ(f.LstDateUndraw.count(), 0);
        Press(f, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(Record(chart), before);
}

TEST_F(SnowCtlFormTest, ASiteWithoutSnowDepthGaugesOffersNone)
{
    // Each gauge is looked up by name right before its removal, because removing a row can shift
    // the ones behind it.
    for (const QString& name : {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")})
        WeatherModule::RemoveSnowRow(WeatherModule::FindWeatherGauge(CWeatherChartFigure::SnowKind, name, false));
    const bool ok = Open([this](SnowCtlForm& f) {
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("Combo1"))->count(), 0);
        // OK can be pressed with an empty list and answers with the same request for a gauge as
        // for a missing one. Cancel is then the way out.
        Press(f, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{NoGauge});
        Press(f, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(ok);
}

TEST_F(SnowCtlFormTest, ShowPropertyOpensTheDialogWithHelpAndBothPagesShown)
{
    chart.DrawStyle = SnowCtlForm::BarGraph;
    // ShowProperty builds its own form, so the actions are queued for it directly and Open is not
    // involved.
    OnNextModal<SnowCtlForm>([](SnowCtlForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("積雪量の詳細設定"));
        EXPECT_EQ(Tabs(f)->tabText(0), QStringLiteral("データ"));
        EXPECT_EQ(Tabs(f)->tabText(1), QStringLiteral("全体"));
        // Help records its topic and leaves the dialog open, so both pages can still be shown and
        // the dialog confirmed. One press must give exactly one topic.
        Press(f, QStringLiteral("HELPButton"));
        SaveShot(f, QStringLiteral("SnowCtlForm"));
        ToWholePage(f);
        SaveShot(f, QStringLiteral("SnowCtlForm_全体"));
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(chart.ShowProperty());
    EXPECT_EQ(helpTopics, std::vector<int32_t>{40216});
}
