/*
 * Drives the water chart's settings dialog through clicks and key strokes on its named child
 * widgets, and checks what it shows and what it leaves in the chart. SetUp provides two gauges and
 * one chart. Open queues a callback for the next modal WaterCtlForm and then shows the form on
 * that chart, so the expectations inside run while the dialog is up, and the callback ends by
 * pressing a button or closing the form. OK gives a true result and writes to the chart; Cancel
 * and closing give false and leave it as it was.
 */
#include "instruments/water/charts/WaterCtlForm.h"

#include "WaterChartTestSupport.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/HelpTopics.h"
#include "document/dates/MonthLineOption.h"
#include "document/timechart/TimeChartSeriesList.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

const QString Version = QStringLiteral("7.03.000");

// Saves the chart into memory so that two states can be compared over all that FileSave writes.
// The same 0 and version go in each time, which leaves the chart as the only thing that can
// differ.
QByteArray ChartBytes(const CFigure& chart)
{
    BinaryWriter writer;
    chart.FileSave(writer, 0, Version);
    return writer.TakeData();
}

class WaterCtlFormTest : public WaterChartTest {
protected:
    void SetUp() override
    {
        WaterChartTest::SetUp();
        // The hook is global and captures this fixture, so TearDown has to reset it; a later call
        // would push into a destroyed vector.
        HelpTopics::ShowTopic = [this](int32_t topic) { helpTopics.push_back(topic); };
        // W1 at elevation 100 m, levels 2.5 to 4.0 m deep; W2 without an elevation.
        const int32_t w1 = AddWater(QStringLiteral("W1"), {{0, 2.5}, {1, MissingValue}, {2, 4.0}, {3, 3.0}});
        Gauge(w1).Header.Position.Elevation = 100.0;
        AddWater(QStringLiteral("W2"), {{0, 1.2}, {1, 3.4}});
        PlaceInView(chart);
        chart.SetData(0, QStringLiteral("W1"));
        // With the automatic pitch off, ticks stand 1 m apart and automatic scale ends fall on
        // whole metres.
        chart.AutoMePitch = false;
        chart.MePitch = 1.0;
    }
    void TearDown() override
    {
        HelpTopics::ShowTopic = nullptr;
        WaterChartTest::TearDown();
    }

    // Opens the chart's dialog and plays the user's actions in it; the result of ShowInDirect.
    bool Open(const std::function<void(WaterCtlForm&)>& user)
    {
        // The callback has to be queued before ShowInDirect, which returns only when the dialog is
        // closed and there is nothing left to drive.
        OnNextModal<WaterCtlForm>(user);
        WaterCtlForm form;
        return form.ShowInDirect(chart);
    }

    static QLineEdit* Box(QWidget& form, const QString& name) { return Child<QLineEdit>(form, name); }
    static QString Shown(QWidget& form, const QString& name) { return Box(form, name)->text().trimmed(); }
    static void Click(QWidget& form, const QString& name)
    {
        // The point lies near the left end, where a check box or radio button draws its indicator.
        // QTest clicks the centre by default, and that can miss the sensitive area of such a
        // button when the widget is wider than its label.
        QTest::mouseClick(Child<QAbstractButton>(form, name), Qt::LeftButton, {}, QPoint(6, 6));
    }
    // The scale settings are on the page with index 1, which must be in front before a test clicks
    // or types there.
    static void ToWholePage(QWidget& form) { Child<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(1); }

    CFigWater chart;
    std::vector<int32_t> helpTopics;
};

} // namespace

TEST_F(WaterCtlFormTest, DepthPreviewStartsAtTheGroundSurface)
{
    // Replaces W1, so the range comes from W2 alone. Depths are held as negative heights: the
    // readings 1.2 and 3.4 give a lowest value of -3.4, while the highest is the ground surface at
    // 0 and not -1.2. With ticks 1 m apart, -3.4 goes down to -4.0.
    chart.SetData(0, QStringLiteral("W2"));
    Open([](WaterCtlForm& f) {
        EXPECT_TRUE(Child<QRadioButton>(f, QStringLiteral("Option4_0"))->isChecked());
        EXPECT_DOUBLE_EQ(f.DataMax, 0.0);
        EXPECT_DOUBLE_EQ(f.DataMin, -3.4);
        EXPECT_DOUBLE_EQ(f.DataYMax, 0.0);
        EXPECT_DOUBLE_EQ(f.DataYMin, -4.0);
        // Depths read as positive numbers, to the millimetre.
        EXPECT_EQ(Shown(f, QStringLiteral("Text6")), QStringLiteral("0.000"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text7")), QStringLiteral("4.000"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text8")), QStringLiteral("1.000"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text9")), QStringLiteral("0.200"));
        EXPECT_EQ(Child<QCheckBox>(f, QStringLiteral("Check1"))->text(), QStringLiteral("最小深度"));
        EXPECT_EQ(Child<QCheckBox>(f, QStringLiteral("Check2"))->text(), QStringLiteral("最大深度"));
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(WaterCtlFormTest, ElevationPreviewMovesAnEndOnATickOutwards)
{
    // Elevation less depth gives 100 - 2.5 = 97.5 and 100 - 4.0 = 96.0; the missing reading takes
    // no part. 97.5 goes up to the tick at 98, and 96.0, being on a tick already, goes one further
    // down to 95.
    chart.DrawStyle = 1;
    Open([](WaterCtlForm& f) {
        EXPECT_TRUE(Child<QRadioButton>(f, QStringLiteral("Option4_1"))->isEnabled());
        EXPECT_DOUBLE_EQ(f.DataMax, 97.5);
        EXPECT_DOUBLE_EQ(f.DataMin, 96.0);
        EXPECT_DOUBLE_EQ(f.DataYMax, 98.0);
        EXPECT_DOUBLE_EQ(f.DataYMin, 95.0);
        EXPECT_EQ(Child<QCheckBox>(f, QStringLiteral("Check1"))->text(), QStringLiteral("最大値"));
        // Back to depths: the same readings from the ground surface.
        Click(f, QStringLiteral("Option4_0"));
        EXPECT_EQ(f.DrawStyle, 0);
        EXPECT_DOUBLE_EQ(f.DataYMax, 0.0);
        // The deepest reading of 4.0 lies on a tick here too, yet the end stays at -4.0 and is not
        // pushed outwards as 96.0 was.
        EXPECT_DOUBLE_EQ(f.DataYMin, -4.0);
        EXPECT_EQ(Child<QCheckBox>(f, QStringLiteral("Check1"))->text(), QStringLiteral("最小深度"));
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(WaterCtlFormTest, ElevationRangesReachTheBoxLimitsAndNeverComeInverted)
{
    chart.DrawStyle = 1;
    // A level deeper below sea level than four nines reach is still the top.
    Gauge(0).Header.Position.Elevation = -10000.0;
    Open([](WaterCtlForm& f) {
        // -10000 - 2.5 = -10002.5, which is below -9999. A search for the maximum that began at
        // -9999 would keep its seed and lose the reading.
        EXPECT_DOUBLE_EQ(f.DataMax, -10002.5);
        EXPECT_DOUBLE_EQ(f.DataMin, -10004.0);
        EXPECT_DOUBLE_EQ(f.DataYMax, -10002.0);
        EXPECT_DOUBLE_EQ(f.DataYMin, -10004.0);
        Press(f, QStringLiteral("CANCELButton"));
    });
    // An instrument with an elevation and no readings: the seeds stay crossed,
    // and the automatic scale is that of an empty range, not an inverted one.
    Gauge(0).Points.clear();
    // PointCount is kept apart from Points, so a test that empties one has to set the other.
    Gauge(0).PointCount = 0;
    chart.AutoMePitch = true;
    ASSERT_TRUE(Open([](WaterCtlForm& f) {
        EXPECT_GT(f.DataYMax, f.DataYMin);
        // With nothing to measure, the automatic pitch comes to 0.001, and the two ends stay apart
        // in the dialog and, after OK, in the chart.
        EXPECT_DOUBLE_EQ(f.MePitch, 0.001);
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_GT(chart.DataYMax, chart.DataYMin);
    EXPECT_EQ(chart.DrawStyle, 1);
}

TEST_F(WaterCtlFormTest, OneInstrumentWithoutAnElevationKeepsTheDepthDrawing)
{
    chart.DrawStyle = 1;
    // W1 in series 0 has an elevation, W2 in series 7 has none. One such instrument is enough to
    // disable the elevation style, so the dialog opens in depths although the chart asks for style
    // 1.
    chart.SetData(7, QStringLiteral("W2"));
    ASSERT_TRUE(Open([](WaterCtlForm& f) {
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option4_1"))->isEnabled());
        EXPECT_TRUE(Child<QRadioButton>(f, QStringLiteral("Option4_0"))->isChecked());
        EXPECT_EQ(Child<QCheckBox>(f, QStringLiteral("Check1"))->text(), QStringLiteral("最小深度"));
        EXPECT_EQ(Child<QCheckBox>(f, QStringLiteral("Check2"))->text(), QStringLiteral("最大深度"));
        // Choosing "なし" for it offers the elevation again.
        auto* row = Child<QComboBox>(f, QStringLiteral("ExCombo3_7"));
        row->setFocus();
        // End jumps to the last entry of the list, the one for no instrument, which is stored as
        // an empty name.
        QTest::keyClick(row, Qt::Key_End);
        EXPECT_TRUE(f.Series().SeriesName[7].isEmpty());
        EXPECT_TRUE(Child<QRadioButton>(f, QStringLiteral("Option4_1"))->isEnabled());
        Press(f, QStringLiteral("OKButton"));
    }));
    // Offering the elevation again does not select it: the depths chosen on opening are what OK
    // writes.
    EXPECT_EQ(chart.DrawStyle, 0);
    EXPECT_TRUE(chart.Data(7).isEmpty());
}

TEST_F(WaterCtlFormTest, AChartWithoutKnownInstrumentsConfirmsAsItStands)
{
    // No gauge bears this name, so there is nothing to scale. OK refuses equal ends while a scale
    // is in use, so the pair of 5.0 passing below shows that the check is left out along with the
    // disabled boxes.
    chart.SetData(0, QStringLiteral("gone"));
    chart.DrawStyle = 1;
    chart.AutoDataYMax = false;
    chart.AutoDataYMin = false;
    chart.DataYMax = 5.0;
    chart.DataYMin = 5.0;
    ASSERT_TRUE(Open([](WaterCtlForm& f) {
        for (const char* name : {"Text6", "Text7", "Text8", "Text9"}) {
            EXPECT_FALSE(Box(f, QLatin1String(name))->isEnabled()) << name;
            EXPECT_TRUE(Box(f, QLatin1String(name))->text().isEmpty()) << name;
        }
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option4_1"))->isEnabled());
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("ExCombo3_0"))->currentIndex(), -1);
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(chart.DrawStyle, 0);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 5.0);
    EXPECT_DOUBLE_EQ(chart.DataYMin, 5.0);
    EXPECT_DOUBLE_EQ(chart.MePitch, 1.0);
    EXPECT_EQ(chart.Data(0), QStringLiteral("gone"));
}

TEST_F(WaterCtlFormTest, ScaleBoxesRefuseWithTheRangeMessage)
{
    struct Case {
        const char* box;
        QString typed;
        QString message;
    };
    const QString values = QStringLiteral("\r入力範囲(-99999.999～99999.999)");
    const QString pitches = QStringLiteral("\r入力範囲(0.0～99999.999)");
    // The boxes take three decimals, so 12.3456 and 0.0001 fail on precision although both lie
    // within their range. An empty box gets the range text alone, with no reason in front.
    const std::vector<Case> cases = {
        {"Text6", QStringLiteral("12.3456"), QStringLiteral("値の精度が有効ではありません。") + values},
        {"Text6", QStringLiteral("abc"), QStringLiteral("値が有効ではありません。") + values},
        {"Text7", QStringLiteral("100000"), QStringLiteral("値が有効範囲にありません。") + values},
        {"Text8", QStringLiteral("-1"), QStringLiteral("値が有効範囲にありません。") + pitches},
        {"Text8", QString(), pitches},
        {"Text9", QStringLiteral("0.0001"), QStringLiteral("値の精度が有効ではありません。") + pitches},
    };
    Open([&](WaterCtlForm& f) {
        ToWholePage(f);
        for (const Case& c : cases) {
            messages.clear();
            boxes.clear();
            QLineEdit* box = Box(f, QLatin1String(c.box));
            const QString shown = box->text();
            TypeInto(box, c.typed);
            // Leaving the box is what has the entry checked. The form must then bring its second
            // page back to the front by itself, which also leaves the next case on the right page.
            Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(0);
            ClickInto(Box(f, QStringLiteral("Text1")));
            ASSERT_EQ(messages, QStringList{c.message}) << c.box << " " << c.typed.toStdString();
            EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->currentIndex(), 1);
            EXPECT_EQ(box->text().trimmed(), shown.trimmed()) << "the stored value comes back";
        }
        // Depths typed as positive numbers are stored below the ground.
        messages.clear();
        // The sign turns on entry: 5 is stored as -5.0 and shown again as 5.000. A value other
        // than the one shown also clears the automatic check of that end.
        TypeInto(Box(f, QStringLiteral("Text7")), QStringLiteral("5"));
        ClickInto(Box(f, QStringLiteral("Text6")));
        EXPECT_DOUBLE_EQ(f.DataYMin, -5.0);
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check2"))->isChecked());
        EXPECT_EQ(Shown(f, QStringLiteral("Text7")), QStringLiteral("5.000"));
        // The value already shown keeps the automatic flag.
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("0"));
        ClickInto(Box(f, QStringLiteral("Text8")));
        EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isChecked());
        // Both ends now stand at -5.0 and still no message comes: leaving a box checks that box's
        // value alone, and comparing the two ends is left to OK.
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("5"));
        ClickInto(Box(f, QStringLiteral("Text8")));
        EXPECT_DOUBLE_EQ(f.DataYMax, -5.0);
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isChecked());
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(WaterCtlFormTest, OkRefusesACrossedScaleWithTheStylesMessage)
{
    // Only fixed ends can be set to a crossed scale here; automatic ones are worked out from the
    // readings. Equal ends count as crossed.
    chart.AutoDataYMax = false;
    chart.AutoDataYMin = false;
    chart.DataYMax = -2.0;
    chart.DataYMin = -2.0;
    ASSERT_TRUE(Open([this](WaterCtlForm& f) {
        Press(f, QStringLiteral("OKButton"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages, QStringList{QStringLiteral("目盛の最大深度は最小深度よりも大きく設定してください。")});
        EXPECT_EQ(Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->currentIndex(), 1);
        // The focus goes to the end that the message names first: the largest depth in Text7 for
        // depths, the largest value in Text6 for elevations.
        EXPECT_TRUE(Box(f, QStringLiteral("Text7"))->hasFocus());
        // As elevations the fixed number stays what it was.
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(0);
        // In depths the stored -2.0 reads as 2.000. Switching the style changes how the number is
        // read, not the number.
        Click(f, QStringLiteral("Option4_1"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text6")), QStringLiteral("-2.000"));
        messages.clear();
        Press(f, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。")});
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->hasFocus());
        // 99 is above the lower end of -2.0, so the scale passes. OK is pressed with the cursor
        // still in the box, so the pending entry has to be taken in before the ends are compared.
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("99"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.DrawStyle, 1);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 99.0);
    EXPECT_DOUBLE_EQ(chart.DataYMin, -2.0);
}

TEST_F(WaterCtlFormTest, ASharedChartLeavesItsScaleToTheDepthFigure)
{
    chart.IsSharedByT = true;
    chart.AutoDataYMax = false;
    chart.AutoDataYMin = false;
    // Equal ends, which OK refuses for a chart that edits its own scale. For a shared chart no
    // message may come, because its scale boxes are disabled.
    chart.DataYMax = 1.0;
    chart.DataYMin = 1.0;
    ASSERT_TRUE(Open([](WaterCtlForm& f) {
        ToWholePage(f);
        EXPECT_FALSE(Box(f, QStringLiteral("Text6"))->isEnabled());
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->text().isEmpty());
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option1_1"))->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option2_1"))->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option3_1"))->isEnabled());
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check5"))->isEnabled());
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check6"))->isEnabled());
        EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("CheckMonthLine"))->isEnabled());
        EXPECT_TRUE(Child<QRadioButton>(f, QStringLiteral("OptKessokuType_1"))->isEnabled());
        SaveShot(f, QStringLiteral("WaterCtlForm_shared"));
        Click(f, QStringLiteral("OptKessokuType_1"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(chart.LineKessokuType, 1);
    EXPECT_TRUE(chart.IsSharedByT);
}

TEST_F(WaterCtlFormTest, OkWritesTheEditsIntoTheChart)
{
    // Colours are noted for the series that will be edited and for the one at the same position on
    // the first page. Series 2 would change in its place if the page offset were dropped.
    const int16_t colourBefore = chart.lColor(12);
    const int16_t colourOfRow = chart.lColor(2);
    ASSERT_TRUE(Open([](WaterCtlForm& f) {
        TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("水位"));
        Click(f, QStringLiteral("chkIsDrawFrameRange"));
        Click(f, QStringLiteral("Option4_1"));
        // On the page from series 11 on, row 3 is series 13.
        for (int i = 0; i < 2; ++i)
            Press(f, QStringLiteral("ComNext"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label6_0"))->text(), QStringLiteral("11"));
        // The suffix 2 is a position on the page. With series 11 in the top row, the index into
        // the chart is 10 + 2 = 12.
        auto* instrument = Child<QComboBox>(f, QStringLiteral("ExCombo3_2"));
        instrument->setFocus();
        QTest::keyClick(instrument, Qt::Key_Home);
        auto* colour = Child<QComboBox>(f, QStringLiteral("ExCombo4_2"));
        colour->setFocus();
        QTest::keyClick(colour, Qt::Key_Down);
        // The box shows one decimal but the chart keeps what was typed: 0.25 appears as 0.3, and
        // LSize ends as 0.25.
        TypeInto(Box(f, QStringLiteral("TextMarkSize")), QStringLiteral("0.25"));
        ClickInto(Box(f, QStringLiteral("Text1")));
        EXPECT_EQ(Shown(f, QStringLiteral("TextMarkSize")), QStringLiteral("0.3"));
        ToWholePage(f);
        Click(f, QStringLiteral("Option1_3"));
        Click(f, QStringLiteral("CheckMonthLine"));
        Click(f, QStringLiteral("Check6"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.Title, QStringLiteral("水位"));
    EXPECT_TRUE(chart.PBLnDrawFrameRange);
    EXPECT_EQ(chart.DrawStyle, 1);
    EXPECT_EQ(chart.Data(12), QStringLiteral("W1"));
    EXPECT_EQ(chart.lColor(12), colourBefore + 1);
    EXPECT_EQ(chart.lColor(2), colourOfRow);
    EXPECT_TRUE(chart.Data(2).isEmpty());
    EXPECT_DOUBLE_EQ(chart.LSize, 0.25);
    EXPECT_EQ(chart.MeStyle, 3);
    EXPECT_TRUE(chart.DrawG2);
    EXPECT_TRUE(chart.DrawG0);
    // W1 as series 13 brings no new readings, so the range is still that of its elevations, 96.0
    // to 97.5, widened to 95 and 98.
    EXPECT_DOUBLE_EQ(chart.DataYMax, 98.0);
    EXPECT_DOUBLE_EQ(chart.DataYMin, 95.0);
}

TEST_F(WaterCtlFormTest, CancelAndTheCloseBoxLeaveTheChartByteIdentical)
{
    const QByteArray before = ChartBytes(chart);
    // Both ways out follow the same edits to text, choices, an instrument and a scale end. The
    // chart stays unchanged only if the form works on values of its own until OK.
    for (bool closeBox : {false, true}) {
        const bool ok = Open([closeBox](WaterCtlForm& f) {
            TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("変更"));
            Click(f, QStringLiteral("Option4_1"));
            Click(f, QStringLiteral("chkIsDrawFrameRange"));
            auto* instrument = Child<QComboBox>(f, QStringLiteral("ExCombo3_1"));
            instrument->setFocus();
            QTest::keyClick(instrument, Qt::Key_Home);
            TypeInto(Box(f, QStringLiteral("TextMarkSize")), QStringLiteral("1.5"));
            ToWholePage(f);
            Click(f, QStringLiteral("CheckMonthLine"));
            TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("150"));
            ClickInto(Box(f, QStringLiteral("Text7")));
            if (closeBox)
                f.close();
            else
                Press(f, QStringLiteral("CANCELButton"));
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(ChartBytes(chart), before) << "close box " << closeBox;
    }
}

TEST_F(WaterCtlFormTest, AMonthLineOptionLeftUnselectedGivesTheDefaultPitch)
{
    chart.LPitchG2 = 12;
    chart.LStartG2 = 4;
    ASSERT_TRUE(Open([](WaterCtlForm& f) {
        auto* unit = Child<MonthLineOption>(f, QStringLiteral("MonthLineOption1"));
        // An exclusive group, like auto-exclusive siblings, does not let its checked button be
        // unchecked. Both have to be off before setChecked(false) can leave the option with no
        // choice at all.
        for (QButtonGroup* group : unit->findChildren<QButtonGroup*>())
            group->setExclusive(false);
        for (QRadioButton* option : unit->findChildren<QRadioButton*>()) {
            option->setAutoExclusive(false);
            option->setChecked(false);
        }
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.LPitchG2, 1);
    EXPECT_EQ(chart.LStartG2, 1);
}

TEST_F(WaterCtlFormTest, ShowPropertyOpensTheDialogAndHelpItsTopic)
{
    // ShowProperty creates the dialog itself, so the callback is queued directly; Open would show
    // a form of its own.
    OnNextModal<WaterCtlForm>([](WaterCtlForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("孔内水位の詳細設定"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label8"))->text(), QStringLiteral("孔番号"));
        // Help leaves the dialog open, and the hook from SetUp records the topic. The list
        // compared at the end must hold it exactly once.
        Press(f, QStringLiteral("HELPButton"));
        SaveShot(f, QStringLiteral("WaterCtlForm"));
        ToWholePage(f);
        SaveShot(f, QStringLiteral("WaterCtlForm_全体"));
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(chart.ShowProperty());
    EXPECT_EQ(helpTopics, std::vector<int32_t>{WaterCtlForm::HelpTopic});
}
