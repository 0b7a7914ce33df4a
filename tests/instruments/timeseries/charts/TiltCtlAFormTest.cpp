/*
 * Drives the TiltCtlAForm dialog with simulated clicks and keys over a CFigTiltA chart and checks
 * what reaches the chart after OK and after Cancel. The fixture registers two tiltmeters, places
 * the chart in the view and collects requested help topics in a list. Open queues a lambda for the
 * next modal window and then shows the dialog, so the lambda runs while ShowInDirect is still
 * waiting. Inside the lambda the tests look at the dialog's own fields; once it has returned they
 * look at the chart.
 */
#include "instruments/timeseries/charts/TiltCtlAForm.h"

#include "ChartTestSupport.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/HelpTopics.h"
#include "document/dates/PlotDateForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace {

// The chart in its saved form, so that two states can be compared as a whole, including saved
// fields that a test does not name.
QByteArray TiltChartBytes(const CFigure& chart)
{
    BinaryWriter writer;
    chart.FileSave(writer, 0, QStringLiteral("7.03.000"));
    return writer.TakeData();
}

class TiltCtlAFormTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // The hook captures this fixture, so TearDown has to clear it; a call after that would
        // reach a destroyed object.
        HelpTopics::ShowTopic = [this](int32_t topic) { helpTopics.push_back(topic); };
        // Cumulative N-S 10, 12, 15 with the E-W values missing.
        AddTilt(QStringLiteral("T1"), {{0, 10.0, MissingValue}, {1, 12.0, MissingValue}, {2, 15.0, MissingValue}});
        // One reading leaves no difference between readings to draw as bars. T2 is registered
        // after T1, so one Down key leads from T1 to it.
        AddTilt(QStringLiteral("T2"), {{0, 4.0, 1.0}});
        PlaceInView(chart);
    }
    void TearDown() override
    {
        HelpTopics::ShowTopic = nullptr;
        ChartTest::TearDown();
    }

    // Gives back the result of ShowInDirect, which the tests expect to be true after OK and false
    // after Cancel. The lambda must be queued first, because the call blocks until the dialog
    // closes, and the lambda itself has to press the button that closes it.
    bool Open(const std::function<void(TiltCtlAForm&)>& user)
    {
        OnNextModal<TiltCtlAForm>(user);
        TiltCtlAForm form;
        return form.ShowInDirect(chart);
    }

    // Index 0 is the N-S bars and index 2 the N-S line, as the range cases below use them. All
    // four flags are written, so nothing carries over from an earlier case.
    void DrawOnly(std::array<bool, 4> draw)
    {
        for (int16_t i = 0; i < 4; ++i)
            chart.SetIsDraw(i, draw[size_t(i)]);
    }

    // Steps count from the current entry: one step selects T1 when nothing is chosen yet, and T2
    // when T1 is.
    static void Choose(QWidget& form, int steps)
    {
        auto* combo = Child<QComboBox>(form, QStringLiteral("Combo1"));
        combo->setFocus();
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }
    static QLineEdit* Box(QWidget& form, const QString& name) { return Child<QLineEdit>(form, name); }

    CFigTiltA chart;
    std::vector<int32_t> helpTopics;
};

} // namespace

TEST_F(TiltCtlAFormTest, OkNeedsAnInstrumentAndWritesTheChoice)
{
    // No instrument is set yet, so the reference check box and the date button are disabled. OK
    // pressed on the second tab must show the message, keep the dialog open and return to the
    // first tab, where the instrument is chosen.
    const bool ok = Open([this](TiltCtlAForm& f) {
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check8"))->isEnabled());
        EXPECT_FALSE(Child<QPushButton>(f, QStringLiteral("CommandPick"))->isEnabled());
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        Press(f, QStringLiteral("OKButton"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages, QStringList{QStringLiteral("作図データを設定してください。")});
        EXPECT_EQ(Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->currentIndex(), 0);
        Choose(f, 1);
        EXPECT_EQ(f.fileName, QStringLiteral("T1"));
        // The click aims at the tick mark near the left edge. The default point is the widget's
        // centre, which can miss the clickable part of a check box wider than its label.
        QTest::mouseClick(Child<QCheckBox>(f, QStringLiteral("CheckShowNEWS")), Qt::LeftButton, {}, QPoint(6, 6));
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(chart.fileName, QStringLiteral("T1"));
    EXPECT_EQ(chart.ShowTextNEWS, 1);
    EXPECT_EQ(helpTopics, std::vector<int32_t>{});
}

TEST_F(TiltCtlAFormTest, DataRangeOfTheDrawnSeries)
{
    struct Case {
        const char* what;
        std::array<bool, 4> draw;
        bool reference;
        double max;
        double min;
    };
    // Measured from the first reading, 10, 12, 15 become 0, 2, 5, so the line spans 0 to 5. Bars
    // are the steps between readings, 2 and 3. Without a reference the line keeps 10 to 15, yet
    // its range takes in zero, hence 0 to 15. The missing E-W values add nothing.
    const Case cases[] = {
        {"N-S line from the reference reading", {false, false, true, false}, true, 5.0, 0.0},
        {"N-S bars from the reference reading", {true, false, false, false}, true, 3.0, 2.0},
        {"N-S line without reference", {false, false, true, false}, false, 15.0, 0.0},
    };
    chart.fileName = QStringLiteral("T1");
    for (const Case& c : cases) {
        DrawOnly(c.draw);
        chart.DateStd = c.reference ? Day0 : CTimeChartFigure::NoDateStd;
        Open([&c](TiltCtlAForm& f) {
            EXPECT_DOUBLE_EQ(f.DataMax, c.max) << c.what;
            EXPECT_DOUBLE_EQ(f.DataMin, c.min) << c.what;
            Press(f, QStringLiteral("CANCELButton"));
        });
    }
}

TEST_F(TiltCtlAFormTest, ChoosingAnInstrumentProposesAScaleTheRightWayUp)
{
    // Bars alone of a tiltmeter with one reading count nothing: the range comes in crossed.
    chart.fileName = QStringLiteral("T1");
    DrawOnly({true, false, false, false});
    const bool ok = Open([](TiltCtlAForm& f) {
        Choose(f, 1);
        EXPECT_EQ(f.fileName, QStringLiteral("T2"));
        EXPECT_GT(f.DataYMax, f.DataYMin);
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    EXPECT_GT(chart.DataYMax, chart.DataYMin);
}

TEST_F(TiltCtlAFormTest, ScaleBoxesTakeTheWiderRange)
{
    chart.fileName = QStringLiteral("T1");
    Open([this](TiltCtlAForm& f) {
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("999999.9"));
        // A box is checked when the focus leaves it, so the click into the next box triggers the
        // check.
        ClickInto(Box(f, QStringLiteral("Text7")));
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(Box(f, QStringLiteral("Text6"))->text(), QStringLiteral(" 999999.9"));
        // 1000000 lies just past the limit and is refused, so DataYMax still holds the 999999.9
        // accepted before. Text8 starts at 0, so -5 is refused there although it lies inside the
        // range of Text6.
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("1000000"));
        ClickInto(Box(f, QStringLiteral("Text7")));
        TypeInto(Box(f, QStringLiteral("Text8")), QStringLiteral("-5"));
        ClickInto(Box(f, QStringLiteral("Text9")));
        EXPECT_EQ(messages, (QStringList{QStringLiteral("値が有効範囲にありません。\r入力範囲(-999999.9～999999.9)"),
                                         QStringLiteral("値が有効範囲にありません。\r入力範囲(0～999999.9)")}));
        EXPECT_DOUBLE_EQ(f.DataYMax, 999999.9);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(TiltCtlAFormTest, TheReferenceDateIsAReadingDate)
{
    chart.fileName = QStringLiteral("T1");
    // T1 has readings on Day0, Day0 + 1 and Day0 + 2, so this date is kept. The Day0 + 1.5 used
    // further down falls between two of them.
    chart.DateStd = Day0 + 1.0;
    ASSERT_TRUE(Open([](TiltCtlAForm& f) {
        EXPECT_FALSE(Child<QLabel>(f, QStringLiteral("LabelDate"))->text().isEmpty());
        EXPECT_DOUBLE_EQ(f.DateStd, Day0 + 1.0);
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_DOUBLE_EQ(chart.DateStd, Day0 + 1.0);

    // A stored date that is no reading's is dropped; ticking again takes the first reading.
    chart.DateStd = Day0 + 1.5;
    ASSERT_TRUE(Open([](TiltCtlAForm& f) {
        EXPECT_TRUE(Child<QLabel>(f, QStringLiteral("LabelDate"))->text().isEmpty());
        EXPECT_DOUBLE_EQ(f.DateStd, CTimeChartFigure::NoDateStd);
        auto* check8 = Child<QCheckBox>(f, QStringLiteral("Check8"));
        // Two clicks: the first clears the box, the second ticks it and so picks a new date.
        QTest::mouseClick(check8, Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(check8, Qt::LeftButton, {}, QPoint(6, 6));
        EXPECT_DOUBLE_EQ(f.DateStd, Day0);
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_DOUBLE_EQ(chart.DateStd, Day0);
}

TEST_F(TiltCtlAFormTest, CancelAfterPlotDatesLeavesTheChartByteIdentical)
{
    chart.fileName = QStringLiteral("T1");
    chart.LstDateUndraw.Add(Day0 + 1.0);
    // Taken after the undrawn date was added, so the comparison covers that list too: the dialog
    // empties its own list, and Cancel must leave the chart's entry in place.
    const QByteArray before = TiltChartBytes(chart);
    const bool ok = Open([](TiltCtlAForm& f) {
        Choose(f, 1);
        EXPECT_EQ(f.LstDateUndraw.count(), 0) << "another instrument empties the undrawn dates";
        // Queued before CommandPick is pressed, because that press opens a second modal window and
        // returns only when it has closed.
        OnNextModal<PlotDateForm>([](PlotDateForm& dates) { Press(dates, QStringLiteral("OKButton")); });
        Press(f, QStringLiteral("CommandPick"));
        Press(f, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(chart.fileName, QStringLiteral("T1"));
    EXPECT_EQ(TiltChartBytes(chart), before);
}

TEST_F(TiltCtlAFormTest, ShowPropertyOpensTheDialog)
{
    chart.fileName = QStringLiteral("T1");
    chart.SetHStyle(2, 5);
    // ShowProperty creates the dialog itself, so the handler is queued here directly instead of
    // through Open.
    OnNextModal<TiltCtlAForm>([](TiltCtlAForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("地盤傾斜計(累積図)の詳細設定"));
        Press(f, QStringLiteral("HELPButton"));
        SaveShot(f, QStringLiteral("TiltCtlAForm"));
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        SaveShot(f, QStringLiteral("TiltCtlAForm_全体"));
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(chart.ShowProperty());
    EXPECT_EQ(chart.HStyle(2), 5) << "the line series' hatches pass through";
    EXPECT_EQ(helpTopics, std::vector<int32_t>{TiltCtlAForm::HelpTopic});
}
