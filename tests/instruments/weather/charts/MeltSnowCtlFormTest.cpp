/*
 * Drives the snow melt chart's settings dialog as a user would and checks what it shows, what it
 * refuses and what it writes back. Each test registers a callback for the next modal dialog and
 * then opens the form on a chart; the callback types, clicks and closes it while the opening call
 * waits. OK must carry the edits into the chart, while Cancel must leave it as it was. Gauges,
 * messages and help topics come from the shared fixture, so tests that look at messages depend on
 * what was collected before.
 */
#include "instruments/weather/charts/MeltSnowCtlForm.h"

#include "SnowDialogFixture.h"

#include "document/dates/PlotDateForm.h"
#include "instruments/weather/charts/CFigMeltSnow.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

class MeltSnowCtlFormTest : public SnowDialogFixture {
protected:
    void SetUp() override
    {
        SnowDialogFixture::SetUp();
        chart.SetHeight(50.0);
        chart.SetfileName(QStringLiteral("M1"));
    }

    // The callback must be registered before ShowInDirect(), which does not return until the
    // dialog closes. The result is true after OK and false after Cancel. A callback that leaves
    // the form open would keep the test waiting.
    bool Open(const std::function<void(MeltSnowCtlForm&)>& user)
    {
        OnNextModal<MeltSnowCtlForm>(user);
        MeltSnowCtlForm form;
        return form.ShowInDirect(chart);
    }

    // Set to gauge M1 and a height of 50 before each test. The form works on this object directly,
    // so tests read the outcome from it after Open() returns.
    CFigMeltSnow chart;
};

TEST_F(MeltSnowCtlFormTest, ListsTheSnowMeltGaugesWithTheirScaleInMillimetres)
{
    Open([](MeltSnowCtlForm& f) {
        auto* gauges = Child<QComboBox>(f, QStringLiteral("Combo1"));
        ASSERT_EQ(gauges->count(), 3);
        EXPECT_EQ(gauges->itemText(0), QStringLiteral("M1"));
        EXPECT_EQ(gauges->currentIndex(), 0);
        EXPECT_EQ(Shown(f, QStringLiteral("Text2")), QStringLiteral("2024/03/01"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text3")), QStringLiteral("2024/03/03"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text4")), QStringLiteral("12.5"));
        // 12.5 mm over 50 mm: ticks every 5, sub-ticks every 1, the top one tick above.
        EXPECT_EQ(Shown(f, QStringLiteral("Text6")), QStringLiteral("15.0"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text8")), QStringLiteral("5.0"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text9")), QStringLiteral("1.0"));
        for (const char* unit : {"Label7", "Label13", "Label15", "Label16"})
            EXPECT_EQ(Child<QLabel>(f, QLatin1String(unit))->text(), QStringLiteral("mm")) << unit;
        EXPECT_EQ(Child<QGroupBox>(f, QStringLiteral("FrameSeries"))->title(), QStringLiteral("融雪量"));
        EXPECT_EQ(Child<QGroupBox>(f, QStringLiteral("FrameScale"))->title(), QStringLiteral("融雪量の目盛"));
        EXPECT_EQ(qobject_cast<QGroupBox*>(Child<QCheckBox>(f, QStringLiteral("Check5"))->parentWidget())->title(),
                  QStringLiteral("目盛線"));
        // Always bars: no choice of bars or line, nor of a line across gaps.
        EXPECT_EQ(f.findChild<QRadioButton*>(QStringLiteral("Option4_0")), nullptr);
        EXPECT_EQ(f.findChild<QRadioButton*>(QStringLiteral("Option4_1")), nullptr);
        // The controls exist but their group is hidden. The parent is asked because isHidden() is
        // false for a child that is out of sight only through its parent.
        EXPECT_TRUE(Child<QRadioButton>(f, QStringLiteral("OptKessokuType_0"))->parentWidget()->isHidden());
        EXPECT_TRUE(Child<QPushButton>(f, QStringLiteral("CmdRef"))->parentWidget()->isHidden());
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(MeltSnowCtlFormTest, ScaleChecksAndTheCrossedScaleAreRefused)
{
    // One case for each way an entry can fail: empty, too many decimals, out of range and not a
    // number. An empty box gives the range line alone; the others put their reason in front of it.
    const struct {
        const char* box;
        QString typed;
        QString message;
    } cases[] = {
        {"Text6", QString(), RangeLine},
        {"Text6", QStringLiteral("12.34"), QStringLiteral("値の精度が有効ではありません。") + RangeLine},
        {"Text8", QStringLiteral("10000"), QStringLiteral("値が有効範囲にありません。") + RangeLine},
        {"Text9", QStringLiteral("?"), QStringLiteral("値が有効ではありません。") + RangeLine},
    };
    ASSERT_TRUE(Open([&](MeltSnowCtlForm& f) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed.toStdString());
            messages.clear();
            // Taken before typing, because a refused entry must put the former text back. Both
            // sides are trimmed so that padding in the box does not matter.
            const QString shown = Box(f, QLatin1String(c.box))->text().trimmed();
            TypeScale(f, QLatin1String(c.box), c.typed);
            ASSERT_EQ(messages, QStringList{c.message});
            EXPECT_EQ(Box(f, QLatin1String(c.box))->text().trimmed(), shown);
        }
        messages.clear();
        // Zero is a valid entry for the box itself, so the refusal comes only at OK, when top and
        // bottom are compared. The form stays open after it, and 20 is then accepted.
        TypeScale(f, QStringLiteral("Text6"), QStringLiteral("0"));
        Press(f, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{CrossedScale});
        TypeScale(f, QStringLiteral("Text6"), QStringLiteral("20"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_DOUBLE_EQ(chart.DataYMax, 20.0);
    // Typing a top value also turns the automatic top off; otherwise it could be worked out again
    // over the 20.
    EXPECT_FALSE(chart.AutoDataYMax);
}

// The chart's DrawStyle is neither shown nor written; the hatch is always offered.
TEST_F(MeltSnowCtlFormTest, OkWritesTheEditsAndKeepsTheDrawingStyle)
{
    chart.DrawStyle = 0;
    chart.LineKessokuType = 1;
    ASSERT_TRUE(Open([](MeltSnowCtlForm& f) {
        EXPECT_TRUE(Child<QComboBox>(f, QStringLiteral("ExCombo3"))->isEnabled());
        EXPECT_TRUE(Child<QLabel>(f, QStringLiteral("LblHat"))->isEnabled());
        // The index counts from 0, so 1 picks M2.
        ChooseGauge(f, 1);
        TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("融雪"));
        auto* hatch = Child<QComboBox>(f, QStringLiteral("ExCombo3"));
        hatch->setFocus();
        // The End key moves to the last entry of the list, which comes back as HStyle 6.
        QTest::keyClick(hatch, Qt::Key_End);
        ToWholePage(f);
        Click(f, QStringLiteral("CheckMonthLine"));
        Click(f, QStringLiteral("OptMLineUnit_1"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.fileName(), QStringLiteral("M2"));
    EXPECT_EQ(chart.Title, QStringLiteral("融雪"));
    EXPECT_EQ(chart.HStyle, 6);
    EXPECT_TRUE(chart.DrawMonthLine);
    // The second month-line unit stands for a pitch of 3, and the start stays at 1.
    EXPECT_EQ(chart.LPitchG2, 3);
    EXPECT_EQ(chart.LStartG2, 1);
    // Largest reading 33 on a new gauge: top 40, ticks every 10.
    EXPECT_DOUBLE_EQ(chart.DataYMax, 40.0);
    EXPECT_DOUBLE_EQ(chart.MePitch, 10.0);
    EXPECT_EQ(chart.DrawStyle, 0);
    // The control for this rule is hidden in this dialog, so OK must pass the chart's own value
    // through instead of resetting it.
    EXPECT_EQ(chart.LineKessokuType, 1);
}

TEST_F(MeltSnowCtlFormTest, CancelAfterThePlotDatesLeavesTheChartAsItWas)
{
    ColDate undrawn;
    undrawn.Add(Mar1 + 1.0);
    chart.SetLstDateUndraw(undrawn);
    chart.DrawStyle = 5;
    // The saved record serves as a snapshot, so one comparison at the end covers all recorded
    // members.
    const QByteArray before = Record(chart);
    const bool ok = Open([this](MeltSnowCtlForm& f) {
        ChooseGauge(f, 2);
        // The largest reading of M3 is below zero, yet the automatic scale must still have its top
        // above its bottom.
        EXPECT_EQ(Shown(f, QStringLiteral("Text4")), QStringLiteral("-1.0"));
        EXPECT_GT(f.DataYMax, f.DataYMin);
        // Registered before the button is pressed, as the press opens the inner dialog and returns
        // only once that has closed.
        OnNextModal<PlotDateForm>([](PlotDateForm& dates) {
            EXPECT_EQ(dates.LocalDateList.count(), 1);
            // The inner dialog works on a figure with the gauge chosen in the form, M3, while the
            // chart itself still says M1. That is how its choices can be dropped on Cancel.
            auto* target = dynamic_cast<CWeatherChartFigure*>(dates.TargetFigure());
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(target->fileName(), QStringLiteral("M3"));
            Press(dates, QStringLiteral("CommandMakeFig2"));
            Press(dates, QStringLiteral("OKButton"));
        });
        Press(f, QStringLiteral("CommandPick"));
        EXPECT_EQ(f.LstDateUndraw.count(), 1);
        Press(f, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(Record(chart), before);
}

TEST_F(MeltSnowCtlFormTest, ASiteWithoutSnowMeltGaugesOffersNone)
{
    for (const QString& name : {QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3")})
        WeatherModule::RemoveMeltSnowRow(
            WeatherModule::FindWeatherGauge(CWeatherChartFigure::MeltSnowKind, name, false));
    const bool ok = Open([this](MeltSnowCtlForm& f) {
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("Combo1"))->count(), 0);
        EXPECT_FALSE(Child<QPushButton>(f, QStringLiteral("CommandPick"))->isEnabled());
        // OK without a gauge gives a message and leaves the form open, so Cancel is needed to end
        // it. The chart keeps the name M1 although that gauge is gone.
        Press(f, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{NoGauge});
        Press(f, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(chart.fileName(), QStringLiteral("M1"));
}

TEST_F(MeltSnowCtlFormTest, ShowPropertyOpensTheDialogWithItsOwnHelpTopic)
{
    // ShowProperty() creates the form itself, so the callback is registered directly here and not
    // through Open().
    OnNextModal<MeltSnowCtlForm>([](MeltSnowCtlForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("融雪量の詳細設定"));
        Press(f, QStringLiteral("HELPButton"));
        SaveShot(f, QStringLiteral("MeltSnowCtlForm"));
        ToWholePage(f);
        SaveShot(f, QStringLiteral("MeltSnowCtlForm_全体"));
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(chart.ShowProperty());
    // Comparing the whole list also shows that the help button asked for one topic only.
    EXPECT_EQ(helpTopics, std::vector<int32_t>{40217});
}
