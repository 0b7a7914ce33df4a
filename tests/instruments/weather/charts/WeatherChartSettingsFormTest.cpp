/*
 * Checks the settings dialog shared by the weather charts in two ways. The scale proposal and the
 * number text are static functions and are called directly on a table of cases. The dialog itself
 * is run through a small subclass shaped like the temperature's dialog: the chart is copied in,
 * the modal loop runs while a handler registered beforehand types and clicks in it, and the values
 * are written back to the chart after OK. The handler's last act must be to press OK, as the
 * checks on the chart follow the dialog's return.
 */
#include "instruments/weather/charts/WeatherChartSettingsForm.h"

#include "WeatherSiteFixture.h"
#include "WindowDriving.h"

#include "instruments/weather/charts/CFigTemp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>

using AutoScale = TimeChartSettingsForm::AutoScale;

// The automatic scale of the bar kinds (no minimum, at most 9999.9) and of
// the temperature (a scale that holds 0, within +-99.9), from the data range.
TEST(WeatherChartSettingsForm, ProposesTheWeatherScaleOfEachKind)
{
    struct Case {
        const char* what;
        // False for the bar kinds: the given minimum then comes back as it was, even with its
        // automatic flag set, which is why some rows start with a minimum of 7.
        bool withMinimum;
        double dataMax;
        double dataMin;
        double height;
        AutoScale given;
        AutoScale proposed;
    };
    // Data of 12000 is cut to this, with pitch 5000 and sub-pitch 1000.
    const double limitBars = 9999.9;
    const double limitTemp = 99.9;
    // Flags: max, min, pitch, sub-pitch; values: max, min, pitch, sub-pitch.
    const Case cases[] = {
        {"bars over a fixed pitch", false, 100.0, 0.0, 50.0, {true, true, false, true, 0, 7, 50, 0}, {true, true, false, true, 150, 7, 50, 10}},
        {"bars of zeros", false, 0.0, 0.0, 50.0, {true, true, true, true, 0, 7, 0, 0}, {true, true, true, true, 0.1, 7, 0.1, 0}},
        {"bars above the limit", false, 12000.0, 0.0, 50.0, {true, true, true, true, 0, 0, 0, 0}, {true, true, true, true, 9999.9, 0, 5000, 1000}},
        {"a pitch below 0.5", false, 43.5, 0.0, 50.0, {true, true, false, true, 0, 0, 0.4, 9}, {true, true, false, true, 43.6, 0, 0.4, 0}},
        {"a pitch of 0.5", false, 43.5, 0.0, 50.0, {false, true, false, true, 5, 0, 0.5, 9}, {false, true, false, true, 5, 0, 0.5, 0.1}},
        {"a pitch of 0", false, 43.5, 0.0, 50.0, {true, true, false, true, 0, 0, 0, 9}, {true, true, false, true, 43.5, 0, 0, 0}},
        {"a chart 0 high", false, 43.5, 0.0, 0.0, {true, true, true, true, 0, 0, 0, 0}, {true, true, true, true, 43.6, 0, 0.1, 0}},
        {"temperature", true, 23.4, -3.2, 50.0, {true, true, false, true, 0, 0, 10, 0}, {true, true, false, true, 30, -10, 10, 2}},
        {"ends on a tick", true, 30.0, -10.0, 50.0, {true, true, false, true, 0, 0, 10, 0}, {true, true, false, true, 40, -10, 10, 2}},
        {"all below 0", true, -2.0, -5.0, 50.0, {true, true, false, true, 0, 0, 10, 0}, {true, true, false, true, 0, -10, 10, 2}},
        {"all above 0", true, 95.0, 1.5, 50.0, {true, true, false, true, 0, 0, 10, 0}, {true, true, false, true, 99.9, 0, 10, 2}},
        {"down to the limit", true, 5.0, -95.0, 50.0, {true, true, false, true, 0, 0, 10, 0}, {true, true, false, true, 10, -99.9, 10, 2}},
    };
    // A fixed pitch rounds the maximum up to a tick: 43.5 at pitch 0.4 gives 109 steps, 43.6. A
    // maximum already on a tick goes one further, 30 to 40 at pitch 10, while a minimum of -10
    // stays. The sub-pitch is a fifth of the pitch from 0.5 upwards and 0 below that.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, because the call changes the scale in place and the given flags are compared
        // afterwards.
        AutoScale scale = c.given;
        WeatherChartSettingsForm::ProposeWeatherScale(scale, c.dataMax, c.dataMin, c.height,
                                                      c.withMinimum ? limitTemp : limitBars, c.withMinimum);
        EXPECT_NEAR(scale.max, c.proposed.max, 1e-9);
        EXPECT_NEAR(scale.min, c.proposed.min, 1e-9);
        EXPECT_NEAR(scale.pitch, c.proposed.pitch, 1e-9);
        EXPECT_NEAR(scale.subPitch, c.proposed.subPitch, 1e-9);
        EXPECT_EQ(scale.autoMin, c.given.autoMin) << "the flags stay the caller's";
    }
    // One decimal is shown only where there is one: 3653.0 reads 3653.
    EXPECT_EQ(WeatherChartSettingsForm::RangeNumberText(9999.9), QStringLiteral("9999.9"));
    EXPECT_EQ(WeatherChartSettingsForm::RangeNumberText(-99.9), QStringLiteral("-99.9"));
    EXPECT_EQ(WeatherChartSettingsForm::RangeNumberText(3653.0), QStringLiteral("3653"));
}

namespace {

// A dialog of the temperature's shape made from the shared blocks alone.
class TemperatureShapedForm final : public WeatherChartSettingsForm {
public:
    // The shape comes from a static function because the base is constructed before this object
    // exists.
    TemperatureShapedForm() : WeatherChartSettingsForm(Shape(), nullptr) {}

    // Returns true only after OK; on any other way out WriteWeatherBack is not reached.
    bool ShowInDirect(CFigTemp& chart)
    {
        CopyWeatherIn(chart);
        RunWeatherModal(chart);
        if (!DialogOK)
            return false;
        WriteWeatherBack(chart);
        return true;
    }

private:
    static Kind Shape()
    {
        Kind kind;
        kind.caption = QStringLiteral("気温の詳細設定");
        kind.gaugeKind = CWeatherChartFigure::TempKind;
        kind.kindText = QStringLiteral("気温");
        kind.unit = QStringLiteral("℃");
        kind.zeroLineCaption = QStringLiteral("0 ℃ 線を表示する");
        kind.withMinimum = true;
        kind.withHatch = false;
        kind.withMissingRule = true;
        kind.monthSlot = 3;
        // Bounds the typed values too: the maximum and minimum accept -99.9 to 99.9, the pitch 0.0
        // to 99.9.
        kind.scaleLimit = 99.9;
        return kind;
    }
};

ObservationPoint Reading(double date, double value)
{
    return ObservationPoint{date, value, {}};
}

} // namespace

class WeatherDialogBaseTest : public WeatherSiteFixture {};

TEST_F(WeatherDialogBaseTest, AScaleWithAMinimumShowsTheSmallestReadingAndChecksBothEnds)
{
    // A gauge of another kind, so that the single entry in Combo1 shows that only temperature
    // gauges are listed.
    WeatherModule::NewRainGauge(QStringLiteral("R1"));
    const int32_t index = WeatherModule::NewTempGauge(QStringLiteral("T1"));
    // Taken after both gauges are made, since adding a record can move the ones already held.
    WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
    // The missing reading in the middle must count neither as the smallest nor as the largest
    // value.
    gauge.Points = {Reading(Day(2024, 1, 5), -3.2), Reading(Day(2024, 1, 6), MissingValue),
                    Reading(Day(2024, 1, 7), 23.4)};
    gauge.PointCount = 3;
    CFigTemp chart;
    chart.SetfileName(QStringLiteral("T1"));
    // Starts at 0 so that the 1 found at the end can only come from the option clicked in the
    // dialog.
    chart.LineKessokuType = 0;
    // Registered before the dialog runs, because ShowInDirect does not return until it is closed.
    OnNextModal<WeatherChartSettingsForm>([this](WeatherChartSettingsForm& f) {
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("Combo1"))->count(), 1);
        EXPECT_EQ(Child<QLineEdit>(f, QStringLiteral("Text2"))->text(), QStringLiteral("2024/01/05"));
        EXPECT_EQ(Child<QLineEdit>(f, QStringLiteral("Text4"))->text().trimmed(), QStringLiteral("23.4"));
        EXPECT_EQ(Child<QLineEdit>(f, QStringLiteral("Text5"))->text().trimmed(), QStringLiteral("-3.2"));
        EXPECT_EQ(f.findChild<QComboBox*>(QStringLiteral("ExCombo3")), nullptr) << "a line has no hatch";
        // Readings from -3.2 to 23.4 at pitch 10 widen to the ticks -10 and 30.
        EXPECT_DOUBLE_EQ(f.DataYMax, 30.0);
        EXPECT_DOUBLE_EQ(f.DataYMin, -10.0);
        EXPECT_DOUBLE_EQ(f.MePitch, 10.0);
        // Qt reports widgets on a hidden tab page as not visible, so the page must be turned
        // before these checks and the input that follows.
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        EXPECT_TRUE(Child<QLineEdit>(f, QStringLiteral("Text7"))->isVisible());
        EXPECT_TRUE(Child<QRadioButton>(f, QStringLiteral("OptKessokuType_1"))->isVisible());
        const std::pair<const char*, QString> refusals[] = {
            {"Text6", QStringLiteral("値が有効範囲にありません。\r入力範囲(-99.9～99.9)")},
            {"Text7", QStringLiteral("値が有効範囲にありません。\r入力範囲(-99.9～99.9)")},
            {"Text8", QStringLiteral("値が有効範囲にありません。\r入力範囲(0.0～99.9)")},
        };
        // -100 lies below all three ranges. The value is judged when the focus leaves the box,
        // hence the click into Text9.
        for (const auto& [box, message] : refusals) {
            messages.clear();
            TypeInto(Child<QLineEdit>(f, QLatin1String(box)), QStringLiteral("-100"));
            ClickInto(Child<QLineEdit>(f, QStringLiteral("Text9")));
            EXPECT_EQ(messages, QStringList{message}) << box;
        }
        messages.clear();
        TypeInto(Child<QLineEdit>(f, QStringLiteral("Text7")), QStringLiteral("-20"));
        ClickInto(Child<QLineEdit>(f, QStringLiteral("Text9")));
        // Typing a minimum takes its automatic tick off, which the chart later shows as
        // AutoDataYMin false.
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check2"))->isChecked());
        // Clicks near the left edge, on the box itself; the default is the widget's centre, which
        // may lie beyond the caption and do nothing.
        QTest::mouseClick(Child<QCheckBox>(f, QStringLiteral("Check6")), Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(Child<QCheckBox>(f, QStringLiteral("CheckMonthLine")), Qt::LeftButton, {}, QPoint(6, 6));
        // The colour lists are usable once their lines are ticked. End picks the last entry, which
        // reaches the chart as colour 15.
        for (const char* name : {"ExCombo1_2", "ExCombo1_3"}) {
            auto* combo = Child<QComboBox>(f, QLatin1String(name));
            EXPECT_TRUE(combo->isEnabled()) << name;
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_End);
        }
        QTest::mouseClick(Child<QRadioButton>(f, QStringLiteral("OptKessokuType_1")), Qt::LeftButton, {}, QPoint(6, 6));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        SaveShot(f, QStringLiteral("WeatherChartSettingsForm_全体"));
        Press(f, QStringLiteral("OKButton"));
    });
    TemperatureShapedForm form;
    ASSERT_TRUE(form.ShowInDirect(chart));
    EXPECT_DOUBLE_EQ(chart.DataYMin, -20.0);
    EXPECT_FALSE(chart.AutoDataYMin);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 30.0);
    EXPECT_TRUE(chart.DrawG0);
    EXPECT_EQ(chart.LColorG0, 15);
    EXPECT_TRUE(chart.DrawMonthLine);
    EXPECT_EQ(chart.LColorMonthLine, 15);
    // The line left unticked keeps its colour 0, so the two colours chosen went to their own lines
    // only.
    EXPECT_FALSE(chart.DrawG2);
    EXPECT_EQ(chart.LColorG2, 0);
    EXPECT_EQ(chart.LineKessokuType, 1);
}
