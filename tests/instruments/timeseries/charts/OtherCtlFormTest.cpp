/*
 * Drives the settings dialog of a CFigOther chart with key presses and mouse clicks and checks
 * both its live preview and what it writes back. A test prepares the fixture's chart and passes a
 * callback that acts inside the modal dialog and closes it. The form's working values are read in
 * the callback, the chart's own after it returns. The automatic scale depends on the draw style,
 * the accumulation and the reference date, so clicks build on one another within a test. On OK the
 * scale is checked before the unit, and leaving by any other way must not alter the chart.
 */
#include "instruments/timeseries/charts/OtherCtlForm.h"

#include "ChartTestSupport.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/HelpTopics.h"
#include "document/timechart/TimeChartSeriesList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Everything FileSave writes, as one block of bytes to compare. The version string is fixed so
// that two calls differ only if the chart does.
QByteArray OtherChartBytes(const CFigure& chart)
{
    BinaryWriter writer;
    chart.FileSave(writer, 0, QStringLiteral("7.03.000"));
    return writer.TakeData();
}

// Holds a chart that OK accepts as it stands: row 1 plots O1, and a unit is set because an empty
// one is refused. O2, with values below 0, is there to be chosen.
class OtherCtlFormTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // Help requests are recorded here instead of being shown.
        HelpTopics::ShowTopic = [this](int32_t topic) { helpTopics.push_back(topic); };
        AddOther(QStringLiteral("O1"), {{0, 10.0}, {1, 12.0}, {2, 15.0}});
        AddOther(QStringLiteral("O2"), {{0, -5.0}, {1, -2.0}});
        PlaceInView(chart);
        chart.SetData(0, QStringLiteral("O1"));
        chart.Unit = QStringLiteral("mm");
    }
    void TearDown() override
    {
        // The hook captured this fixture, which is destroyed after the test, so it must not stay
        // installed.
        HelpTopics::ShowTopic = nullptr;
        ChartTest::TearDown();
    }

    bool Open(const std::function<void(OtherCtlForm&)>& user)
    {
        // Registered first, because ShowInDirect does not return until the callback has closed the
        // dialog.
        OnNextModal<OtherCtlForm>(user);
        OtherCtlForm form;
        return form.ShowInDirect(chart);
    }

    static QLineEdit* Box(QWidget& form, const QString& name) { return Child<QLineEdit>(form, name); }
    static void Click(QWidget& form, const QString& name)
    {
        // Looks the control up as a general button, so the same helper serves radio buttons and
        // check boxes. The point near the corner hits the indicator even when the control is wider
        // than its text.
        QTest::mouseClick(Child<QAbstractButton>(form, name), Qt::LeftButton, {}, QPoint(6, 6));
    }
    static void Steps(QWidget& form, const QString& combo, int steps)
    {
        auto* list = Child<QComboBox>(form, combo);
        list->setFocus();
        // Steps count from the present entry; a row without a series starts before the first one,
        // so two steps reach O2.
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(list, Qt::Key_Down);
    }
    static void ShowWhole(QWidget& form) { Child<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(1); }

    CFigOther chart;
    std::vector<int32_t> helpTopics;
};

} // namespace

TEST_F(OtherCtlFormTest, OkWritesTheEditsIntoTheChart)
{
    // Starting values other than 0, so the test can tell a hatch moved by two from one set to 2,
    // and a mark that was kept from one that was reset.
    chart.SetHStyle(0, 1);
    chart.SetLMark(0, 2);
    const bool ok = Open([](OtherCtlForm& f) {
        TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("雨量"));
        // Row 2 takes the second series.
        Steps(f, QStringLiteral("ExCombo3_1"), 2);
        ShowWhole(f);
        // Switches from lines to bars, which also decides which of the two pattern columns on the
        // first tab can be used.
        Click(f, QStringLiteral("Option4_1"));
        Click(f, QStringLiteral("Check7"));
        TypeInto(Box(f, QStringLiteral("Text2")), QStringLiteral("mm/日"));
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(0);
        // Bars: the hatch column is open, the mark column closed.
        EXPECT_TRUE(Child<QComboBox>(f, QStringLiteral("ExCombo6_0"))->isEnabled());
        EXPECT_FALSE(Child<QComboBox>(f, QStringLiteral("ExComboMark_0"))->isEnabled());
        Steps(f, QStringLiteral("ExCombo6_0"), 2);
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(chart.Title, QStringLiteral("雨量"));
    EXPECT_EQ(chart.Data(1), QStringLiteral("O2"));
    EXPECT_EQ(chart.DrawStyle, 1);
    EXPECT_TRUE(chart.IsAccum);
    EXPECT_EQ(chart.Unit, QStringLiteral("mm/日"));
    // The hatch started at 1 and moved two entries down.
    EXPECT_EQ(chart.HStyle(0), 3);
    EXPECT_EQ(chart.LMark(0), 2) << "the mark column keeps its value under bars";
}

TEST_F(OtherCtlFormTest, CancelAndTheCloseBoxLeaveTheChartByteIdentical)
{
    chart.DateStd = Day0 + 1.0;
    // Taken once for both passes, so the second also shows that the first left no trace.
    const QByteArray before = OtherChartBytes(chart);
    for (bool closeBox : {false, true}) {
        const bool ok = Open([closeBox](OtherCtlForm& f) {
            TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("変更"));
            Steps(f, QStringLiteral("ExCombo3_0"), 1);
            // Has to come before the change to bars further down, which closes the mark column.
            Steps(f, QStringLiteral("ExComboMark_0"), 3);
            Click(f, QStringLiteral("Check8"));
            ShowWhole(f);
            Click(f, QStringLiteral("Option4_1"));
            Click(f, QStringLiteral("Check7"));
            TypeInto(Box(f, QStringLiteral("Text2")), QStringLiteral("kN"));
            TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("50"));
            // The click elsewhere commits the 50 to the working scale before the dialog is left.
            ClickInto(Box(f, QStringLiteral("Text7")));
            if (closeBox)
                f.close();
            else
                Press(f, QStringLiteral("CANCELButton"));
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(OtherChartBytes(chart), before) << "close box " << closeBox;
    }
}

TEST_F(OtherCtlFormTest, AutomaticPreviewFollowsStyleAndAccumulation)
{
    // O1 reads 10, 12, 15 and O2 -5, -2; the chart is 100 mm high.
    struct Step {
        const char* what;
        const char* click; // the control clicked before the values are read
        double max;
        double min;
        double pitch;
        double subPitch;
    };
    // The clicks add up from row to row: sum on, then bars, then sum off again. The sums of O1 are
    // 10, 22 and 37, hence the maximum 40. A line's limit moves on even from an exact multiple, so
    // 10 gives 8 and 0 gives -10, while bars keep their base at 0.
    const Step steps[] = {
        {"line: the values alone", nullptr, 16.0, 8.0, 2.0, 0.4},
        {"summed line: from 0", "Check7", 40.0, -10.0, 10.0, 2.0},
        {"summed bars: base line at 0", "Option4_1", 40.0, 0.0, 10.0, 2.0},
        {"bars", "Check7", 16.0, 0.0, 2.0, 0.4},
    };
    Open([&](OtherCtlForm& f) {
        ShowWhole(f);
        for (const Step& s : steps) {
            // The first row reads the preview as the dialog opened, without a click.
            if (s.click)
                Click(f, QLatin1String(s.click));
            EXPECT_DOUBLE_EQ(f.DataYMax, s.max) << s.what;
            EXPECT_DOUBLE_EQ(f.DataYMin, s.min) << s.what;
            EXPECT_DOUBLE_EQ(f.MePitch, s.pitch) << s.what;
            EXPECT_NEAR(f.MeSubPitch, s.subPitch, 1e-12) << s.what;
        }
        EXPECT_EQ(Box(f, QStringLiteral("Text6"))->text(), QStringLiteral("    16.000"));
        EXPECT_EQ(Box(f, QStringLiteral("Text7"))->text(), QStringLiteral("     0.000"));
        // Bars of values all below 0 end at 0.
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(0);
        Steps(f, QStringLiteral("ExCombo3_0"), 1);
        EXPECT_EQ(f.Series().SeriesName[0], QStringLiteral("O2"));
        EXPECT_DOUBLE_EQ(f.DataYMax, 0.0);
        // The lowest value -5 is carried down to -6, while the upper end is the base line and not
        // the highest value -2.
        EXPECT_DOUBLE_EQ(f.DataYMin, -6.0);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

// Only readings after the reference date count: 10 lies before it and 12 exactly on it. The 15 is
// used as it is, not as a change from an earlier reading.
TEST_F(OtherCtlFormTest, AReadingOnTheReferenceDateIsNotCounted)
{
    chart.DateStd = Day0 + 1.0;
    Open([](OtherCtlForm& f) {
        // Only 15 is left: a range of one value.
        EXPECT_DOUBLE_EQ(f.DataMax, 15.0);
        EXPECT_DOUBLE_EQ(f.DataMin, 15.0);
        EXPECT_DOUBLE_EQ(f.MePitch, 0.001);
        // A range without width gets the interval 0.001 and one step on each side of 15.
        EXPECT_NEAR(f.DataYMax, 15.001, 1e-9);
        EXPECT_NEAR(f.DataYMin, 14.999, 1e-9);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(OtherCtlFormTest, AChartWithoutDataConfirmsWithAScaleTheRightWayUp)
{
    // This series exists by name but has no value, unlike "gone", which is no series at all. The
    // dialog must tell the two apart.
    AddOther(QStringLiteral("empty"), {{0, MissingValue}});
    struct Case {
        const char* what;
        const char* series;
        int16_t drawStyle;
        bool boxesEnabled;
        double max;
        double min;
    };
    // Bars of an empty range would end both at 0; a line's crossed seeds
    // would turn the scale over. Both get one pitch from the empty range.
    const Case cases[] = {
        {"line, no series", "gone", 0, false, 0.001, -0.001},
        {"bars, no series", "gone", 1, false, 0.001, 0.0},
        {"line, no valued reading", "empty", 0, true, 0.001, -0.001},
        {"bars, no valued reading", "empty", 1, true, 0.001, 0.0},
    };
    for (const Case& c : cases) {
        chart.SetData(0, QLatin1String(c.series));
        chart.DrawStyle = c.drawStyle;
        // The chart is reused and the previous case ended with OK, so the automatic settings are
        // switched on again for each case.
        chart.AutoDataYMax = chart.AutoDataYMin = chart.AutoMePitch = chart.AutoMeSubPitch = true;
        messages.clear();
        const bool ok = Open([&](OtherCtlForm& f) {
            // The boxes open for a known series even if it has no value; for an unknown one they
            // are closed and empty.
            EXPECT_EQ(Box(f, QStringLiteral("Text6"))->isEnabled(), c.boxesEnabled) << c.what;
            EXPECT_EQ(Box(f, QStringLiteral("Text6"))->text().isEmpty(), !c.boxesEnabled) << c.what;
            EXPECT_TRUE(Box(f, QStringLiteral("Text2"))->isEnabled()) << c.what;
            Press(f, QStringLiteral("OKButton"));
        });
        EXPECT_TRUE(ok) << c.what << " " << messages.join(u'|').toStdString();
        EXPECT_DOUBLE_EQ(chart.MePitch, 0.001) << c.what;
        // A fifth of 0.001 is 0.0002, which is 0 in three decimals.
        EXPECT_DOUBLE_EQ(chart.MeSubPitch, 0.0) << c.what;
        EXPECT_DOUBLE_EQ(chart.DataYMax, c.max) << c.what;
        EXPECT_DOUBLE_EQ(chart.DataYMin, c.min) << c.what;
    }
}

// Tries refused entries in all four scale boxes and then one that looks too long but is accepted.
TEST_F(OtherCtlFormTest, ScaleBoxesTakeThreeDecimals)
{
    struct Case {
        const char* box;
        QString typed;
        QString message;
    };
    const QString values = QStringLiteral("\r入力範囲(-99999.999～99999.999)");
    const QString pitches = QStringLiteral("\r入力範囲(0.0～99999.999)");
    // 12.3456 is refused both as an interval and as a limit, each with the range of its own box.
    // The last case is an empty box, which gets only the range line.
    const std::vector<Case> cases = {
        {"Text8", QStringLiteral("12.3456"), QStringLiteral("値の精度が有効ではありません。") + pitches},
        {"Text6", QStringLiteral("-100000"), QStringLiteral("値が有効範囲にありません。") + values},
        {"Text7", QStringLiteral("12.3456"), QStringLiteral("値の精度が有効ではありません。") + values},
        {"Text9", QString(), pitches},
    };
    Open([&](OtherCtlForm& f) {
        ShowWhole(f);
        for (const Case& c : cases) {
            messages.clear();
            QLineEdit* box = Box(f, QLatin1String(c.box));
            const QString shown = box->text();
            TypeInto(box, c.typed);
            // Text2, the unit, is not among the tested boxes, so clicking it takes the focus away
            // in every case.
            ClickInto(Box(f, QStringLiteral("Text2")));
            EXPECT_EQ(messages, QStringList{c.message}) << c.box;
            EXPECT_EQ(box->text(), shown) << c.box;
        }
        messages.clear();
        // Four decimals are typed, but the last is a zero, so the value fits into three and is
        // taken as 12.345.
        TypeInto(Box(f, QStringLiteral("Text8")), QStringLiteral("12.3450"));
        ClickInto(Box(f, QStringLiteral("Text2")));
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(Box(f, QStringLiteral("Text8"))->text(), QStringLiteral("    12.345"));
        EXPECT_DOUBLE_EQ(f.MePitch, 12.345);
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check3"))->isChecked());
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(OtherCtlFormTest, OkChecksTheScaleFirstThenTheUnit)
{
    // Both faults are present from the start, so the first message shows which check comes first.
    chart.Unit.clear();
    chart.AutoDataYMax = chart.AutoDataYMin = false;
    chart.DataYMax = 1.0;
    chart.DataYMin = 1.0;
    const QString scaleMessage = QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。");
    const QString unitMessage = QStringLiteral("観測値の単位を設定してください。");
    const bool ok = Open([&](OtherCtlForm& f) {
        Press(f, QStringLiteral("OKButton"));
        // One message only: after the scale is refused, the unit is not checked in the same
        // attempt.
        EXPECT_EQ(messages, QStringList{scaleMessage});
        ShowWhole(f);
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("20"));
        ClickInto(Box(f, QStringLiteral("Text7")));
        // Back to the first tab, so that finding the second one in front after OK is the dialog's
        // own doing.
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(0);
        messages.clear();
        Press(f, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{unitMessage});
        EXPECT_EQ(Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->currentIndex(), 1);
        EXPECT_TRUE(Box(f, QStringLiteral("Text2"))->hasFocus());
        // A unit of blanks passes.
        TypeInto(Box(f, QStringLiteral("Text2")), QStringLiteral(" "));
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    // The blank is stored untrimmed; only a really empty unit is refused.
    EXPECT_EQ(chart.Unit, QStringLiteral(" "));
    EXPECT_DOUBLE_EQ(chart.DataYMax, 20.0);
}

TEST_F(OtherCtlFormTest, PagingKeepsHatchesAndMarks)
{
    chart.SetHStyle(21, 4);
    chart.SetLMark(21, 6);
    chart.SetData(21, QStringLiteral("O2"));
    Open([](OtherCtlForm& f) {
        // Each press moves five series on, so four lead from 1 to 21. Index 21 is series 22 and
        // stands in the second row.
        for (int i = 0; i < 4; ++i)
            Press(f, QStringLiteral("ComNext"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label6_1"))->text(), QStringLiteral("22"));
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("ExCombo3_1"))->currentText(), QStringLiteral("O2"));
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("ExCombo6_1"))->currentIndex(), 4);
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("ExComboMark_1"))->currentIndex(), 6);
        // Lines: the mark column is open.
        Steps(f, QStringLiteral("ExComboMark_1"), 1);
        // The change must arrive at the series' own index 21 and not at the row number 1, and it
        // must leave the hatch beside it alone.
        EXPECT_EQ(f.Series().SeriesMark[21], 7);
        EXPECT_EQ(f.Series().SeriesHatch[21], 4);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(OtherCtlFormTest, ShowPropertyOpensTheDialogAndHelpItsTopic)
{
    chart.DrawStyle = 1;
    OnNextModal<OtherCtlForm>([](OtherCtlForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("その他時系列データの詳細設定"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label8"))->text(), QStringLiteral("データ名"));
        EXPECT_EQ(Child<QCheckBox>(f, QStringLiteral("Check6"))->text(), QStringLiteral("0 線を表示する"));
        // Help must leave the dialog open, since the screenshots and OK still follow.
        Press(f, QStringLiteral("HELPButton"));
        SaveShot(f, QStringLiteral("OtherCtlForm"));
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        SaveShot(f, QStringLiteral("OtherCtlForm_全体"));
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(chart.ShowProperty());
    // Exactly one request, with the dialog's own topic.
    EXPECT_EQ(helpTopics, std::vector<int32_t>{OtherCtlForm::HelpTopic});
}
