// The GPS chart's settings dialog driven as a user does: the series with their
// components, the legend texts and the elevation option written on OK, the
// chart byte-identical after Cancel, the automatic preview of a small site,
// the scale boxes' range messages in three decimals, and the states without
// survey points and inside a host's frame.
#include "instruments/timeseries/charts/GpsCtlAForm.h"

#include "ChartTestSupport.h"
#include "GridTyping.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "document/dates/MonthLineOption.h"
#include "document/templates/CurrentGraphPeriod.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "instruments/timeseries/charts/CFigGpsA.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Both snapshots of a comparison are saved under this one version string, so a difference in the
// bytes comes from the chart and not from the file format.
const QString GpsDialogVersion = QStringLiteral("7.03.000");

// Saves the chart through its own FileSave, so a comparison covers every field that goes into a
// document without the test naming them. A field FileSave does not write would change unnoticed.
QByteArray GpsChartBytes(const CFigure& chart)
{
    BinaryWriter writer;
    chart.FileSave(writer, 0, GpsDialogVersion);
    return writer.TakeData();
}

// Gives each test a chart with two plotted rows of G-1: component 0 (the X movement, legend NS)
// and component 2 (the elevation Z). The second point, G-2, is in the lists but not plotted until
// a test chooses it.
class GpsCtlAFormTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // The period is global state. It is emptied before and after each test because the
        // dialog's proposed reference date depends on whether a wizard has filled it.
        CurrentGraphPeriod = {};
        // X moves 0, +0.2, +0.5 from the first reading; Z 0, +0.05, -0.1.
        AddGps(QStringLiteral("G-1"), {{0, 100.0, 50.0, 10.0}, {1, 100.2, 50.0, 10.05}, {2, 100.5, 50.0, 9.9}});
        // The second reading lies 3 and 4 away from the first, so its horizontal composite is a
        // round 5.
        AddGps(QStringLiteral("G-2"), {{0, 0.0, 0.0, 0.0}, {1, 3.0, 4.0, 0.0}});
        chart.SetData(0, QStringLiteral("G-1"));
        chart.SetGpsVal(0, 0);
        chart.SetData(1, QStringLiteral("G-1"));
        chart.SetGpsVal(1, 2);
    }
    void TearDown() override
    {
        CurrentGraphPeriod = {};
        ChartTest::TearDown();
    }

    // Opens the chart's dialog and plays the user's actions in it; the result of ShowInDirect.
    bool Open(const std::function<void(GpsCtlAForm&)>& user)
    {
        // The user's actions are registered before the dialog is shown, because ShowInDirect
        // returns only after the dialog has closed. The callback therefore has to close it itself,
        // by OK, Cancel or the close box.
        OnNextModal<GpsCtlAForm>(user);
        // A new form for each call: what a second opening shows can only come from the chart.
        GpsCtlAForm form;
        return form.ShowInDirect(chart);
    }

    static QLineEdit* Box(QWidget& form, const QString& name) { return Child<QLineEdit>(form, name); }
    static QCheckBox* Check(QWidget& form, const QString& name) { return Child<QCheckBox>(form, name); }
    static void Tick(QWidget& form, const QString& name)
    {
        // Clicks near the top left corner, where the tick box is. The middle of a wide check box
        // can lie beside its text, where a click does nothing. The click toggles, so the result
        // depends on the state before it.
        QTest::mouseClick(Check(form, name), Qt::LeftButton, {}, QPoint(6, 6));
    }
    static void ShowTab(QWidget& form, int index) { Child<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(index); }
    // Moves the combo box's choice by keys, as the user does with the focus in it.
    static void KeyChoose(QWidget& form, const QString& name, Qt::Key key, int times = 1)
    {
        auto* combo = Child<QComboBox>(form, name);
        combo->setFocus();
        // Each key moves one entry from the present choice, so the number of presses is relative:
        // three presses from entry 0 end on entry 3.
        for (int i = 0; i < times; ++i)
            QTest::keyClick(combo, key);
    }

    // Kept for the whole test, so a second Open starts from whatever the first one confirmed.
    CFigGpsA chart;
};

} // namespace

// Changes one control of each kind on both tabs and reads the results from the chart after OK,
// together with neighbouring values that must not move.
TEST_F(GpsCtlAFormTest, OkWritesTheEditsIntoTheChart)
{
    // Outside a host's frame the chart has a scale of its own, which the last three checks read.
    chart.IsSharedByT = false;
    // Read beforehand because the key press below moves one entry on from the chart's own default
    // colour.
    const int16_t colourBefore = chart.lColor(2);
    const bool ok = Open([](GpsCtlAForm& f) {
        TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("ＧＰＳ変位"));
        // Row 3 takes the horizontal composite, G-2 and the next colour; the
        // preview follows the choice of a point, not of a component.
        KeyChoose(f, QStringLiteral("ExCombo7_2"), Qt::Key_Down, 3);
        // Row 3 has no point yet and its list starts without a choice, so the first press lands on
        // G-1 and the second on G-2.
        KeyChoose(f, QStringLiteral("ExCombo3_2"), Qt::Key_Down, 2);
        KeyChoose(f, QStringLiteral("ExCombo4_2"), Qt::Key_Down);
        QTest::mouseClick(Child<QRadioButton>(f, QStringLiteral("optDrawZValAtAlti")), Qt::LeftButton);
        // The following controls are on the second tab, which must be in front before a mouse
        // click can reach them.
        ShowTab(f, 1);
        QTest::mouseClick(Child<QRadioButton>(f, QStringLiteral("Option1_3")), Qt::LeftButton);
        QTest::mouseClick(Child<QRadioButton>(f, QStringLiteral("Option3_2")), Qt::LeftButton);
        QTest::mouseClick(Child<QRadioButton>(f, QStringLiteral("OptKessokuType_1")), Qt::LeftButton);
        Tick(f, QStringLiteral("Check6"));
        // Grid rows count from 1 and legend texts from 0, so row 4 is LegendText(3), the text of
        // the horizontal composite.
        GridTyping::TypeEnter(*Child<SpreadGrid>(f, QStringLiteral("vaSpreadLegend")), 4, 1, QStringLiteral("水平"));
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(chart.Title, QStringLiteral("ＧＰＳ変位"));
    EXPECT_EQ(chart.Data(2), QStringLiteral("G-2"));
    EXPECT_EQ(chart.GpsVal(2), 3);
    EXPECT_EQ(chart.lColor(2), colourBefore + 1);
    EXPECT_EQ(chart.Data(0), QStringLiteral("G-1"));
    EXPECT_EQ(chart.GpsVal(1), 2);
    EXPECT_TRUE(chart.PBLnDrawZValAtAltiFlg());
    EXPECT_EQ(chart.MeStyle, 3);
    EXPECT_EQ(chart.MeFontPos, 2);
    EXPECT_EQ(chart.LineKessokuType, 1);
    EXPECT_TRUE(chart.DrawG0);
    EXPECT_EQ(chart.LegendText(3), QStringLiteral("水平"));
    // A legend text that was not edited keeps its default.
    EXPECT_EQ(chart.LegendText(0), QStringLiteral("NS"));
    // G-2 adds its horizontal composite 5 to the range of G-1: -0.1 to 5.
    EXPECT_DOUBLE_EQ(chart.MePitch, 2.0);
    // The limits are multiples of the interval 2 outside the range: 5 goes up to 6 and -0.1 down
    // to -2.
    EXPECT_DOUBLE_EQ(chart.DataYMax, 6.0);
    EXPECT_DOUBLE_EQ(chart.DataYMin, -2.0);
}

// Leaves the dialog in two ways after the same edits. Both passes use one chart and one snapshot,
// so anything the first pass left behind would fail the second as well.
TEST_F(GpsCtlAFormTest, CancelAndTheCloseBoxLeaveTheChartByteIdentical)
{
    // With a reference date stored, Check8 opens ticked, and the click on it below takes the date
    // away in the dialog.
    chart.DateStd = Day0 + 1.0;
    const QByteArray before = GpsChartBytes(chart);
    for (bool closeBox : {false, true}) {
        const bool ok = Open([closeBox](GpsCtlAForm& f) {
            TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("変更"));
            // This and the edits around it must stay in the form's working copies of the series,
            // fonts and scale, which only OK writes back.
            KeyChoose(f, QStringLiteral("ExCombo3_0"), Qt::Key_Down);
            KeyChoose(f, QStringLiteral("ExCombo7_1"), Qt::Key_Down);
            QTest::mouseClick(Child<QRadioButton>(f, QStringLiteral("optDrawZValAtAlti")), Qt::LeftButton);
            Tick(f, QStringLiteral("Check8"));
            // What a confirmed font dialog leaves in the working fonts.
            f.TiFont.Size = 9.0;
            f.DeFont.Color = 3;
            ShowTab(f, 1);
            GridTyping::TypeEnter(*Child<SpreadGrid>(f, QStringLiteral("vaSpreadLegend")), 1, 1, QStringLiteral("北"));
            TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("50"));
            // Moving to another box makes the dialog take over the typed 50, so the working scale
            // has really changed before it is abandoned.
            ClickInto(Box(f, QStringLiteral("Text7")));
            if (closeBox)
                f.close();
            else
                Press(f, QStringLiteral("CANCELButton"));
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(GpsChartBytes(chart), before) << "close box " << closeBox;
    }
}

// Follows the preview through three states: no reference date, one switched on and off in the
// dialog, and one stored in the chart.
TEST_F(GpsCtlAFormTest, AutomaticPreviewCountsFromTheReferenceReading)
{
    // With elevations drawn, a preview of the heights themselves would reach about 10.05. The
    // limits below show that it still uses changes from the reference reading.
    chart.SetPBLnDrawZValAtAltiFlg(true);
    Open([this](GpsCtlAForm& f) {
        // From the first reading: X 0 to 0.5, Z (as a change, elevation drawn or not) -0.1 to 0.05.
        EXPECT_NEAR(f.DataMax, 0.5, 1e-9);
        EXPECT_NEAR(f.DataMin, -0.1, 1e-9);
        EXPECT_DOUBLE_EQ(f.MePitch, 0.2);
        // The sub-interval is a fifth of the interval: 0.2 / 5 = 0.04.
        EXPECT_NEAR(f.MeSubPitch, 0.04, 1e-12);
        // 0.5 is carried up to 0.6, the next multiple of 0.2, and -0.1 down to -0.2.
        EXPECT_NEAR(f.DataYMax, 0.6, 1e-9);
        EXPECT_NEAR(f.DataYMin, -0.2, 1e-9);
        // The boxes show three decimals, padded on the left to ten characters.
        EXPECT_EQ(Box(f, QStringLiteral("Text6"))->text(), QStringLiteral("     0.600"));
        EXPECT_EQ(Box(f, QStringLiteral("Text7"))->text(), QStringLiteral("    -0.200"));
        EXPECT_EQ(Box(f, QStringLiteral("Text9"))->text(), QStringLiteral("     0.040"));
        // No wizard has run: the proposed reference date is today, a date the
        // box accepts; no reading lies on or after it, so nothing is counted.
        Tick(f, QStringLiteral("Check8"));
        EXPECT_DOUBLE_EQ(f.DateStd, OleDate::Today());
        EXPECT_FALSE(Box(f, QStringLiteral("Text3"))->text().isEmpty());
        // The maximum still holds its starting value, since no reading was compared with it. The
        // scale built from it must be upright all the same, as the next check asks.
        EXPECT_DOUBLE_EQ(f.DataMax, -99999.999);
        EXPECT_GT(f.DataYMax, f.DataYMin);
        // Typing a date does not recompute; only the check box does.
        TypeInto(Box(f, QStringLiteral("Text3")), QStringLiteral("2024/04/02"));
        // Leaving the date box commits the date; the time in Text4 is committed in the same way by
        // the click into Text1.
        ClickInto(Box(f, QStringLiteral("Text4")));
        TypeInto(Box(f, QStringLiteral("Text4")), QStringLiteral("00:00"));
        ClickInto(Box(f, QStringLiteral("Text1")));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        // The time of day is the fraction of the date number, so 00:00 adds nothing and the result
        // is exactly one day after Day0.
        EXPECT_DOUBLE_EQ(f.DateStd, Day0 + 1.0);
        EXPECT_TRUE(Child<QLabel>(f, QStringLiteral("Label27"))->isEnabled());
        // DateStd has changed, yet the range still shows that nothing was counted, because the
        // preview was not run again.
        EXPECT_DOUBLE_EQ(f.DataMax, -99999.999);
        Tick(f, QStringLiteral("Check8"));
        // DateStd holds this number while no reference date is set. The date box is then empty,
        // and the preview counts from the first reading again.
        EXPECT_DOUBLE_EQ(f.DateStd, -657403.0);
        EXPECT_TRUE(Box(f, QStringLiteral("Text3"))->text().isEmpty());
        EXPECT_FALSE(Child<QLabel>(f, QStringLiteral("Label27"))->isEnabled());
        EXPECT_NEAR(f.DataMax, 0.5, 1e-9);
        Press(f, QStringLiteral("CANCELButton"));
    });

    // From the second reading on: X 0 to 0.3, Z -0.15 to 0; the first reading no longer counts.
    chart.DateStd = Day0 + 1.0;
    Open([](GpsCtlAForm& f) {
        EXPECT_NEAR(f.DataMax, 0.3, 1e-9);
        // The reading on the reference date is itself the zero: X ends at 100.5 - 100.2 = 0.3 and
        // Z at 9.9 - 10.05 = -0.15.
        EXPECT_NEAR(f.DataMin, -0.15, 1e-9);
        EXPECT_NEAR(f.DataYMax, 0.4, 1e-9);
        EXPECT_NEAR(f.DataYMin, -0.2, 1e-9);
        // The tick is derived from the stored date when the dialog opens.
        EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("Check8"))->isChecked());
        Press(f, QStringLiteral("CANCELButton"));
    });
}

// Types one unacceptable entry after another, leaves the box each time and expects one warning and
// the old value back. The second half follows an accepted interval through the automatic values.
TEST_F(GpsCtlAFormTest, ScaleBoxesRefuseWithTheRangeMessage)
{
    struct Case {
        const char* box;
        QString typed;
        QString message;
    };
    // The range line begins with its own line break because it follows a sentence saying what is
    // wrong. An empty box gets the range line alone, as in the last case.
    const QString values = QStringLiteral("\r入力範囲(-99999.999～99999.999)");
    const QString pitches = QStringLiteral("\r入力範囲(0.0～99999.999)");
    // In order: four decimals where three are allowed, a value above 99999.999, an interval below
    // 0, text that is no number, and an empty box.
    const std::vector<Case> cases = {
        {"Text8", QStringLiteral("0.0001"), QStringLiteral("値の精度が有効ではありません。") + pitches},
        {"Text6", QStringLiteral("100000"), QStringLiteral("値が有効範囲にありません。") + values},
        {"Text9", QStringLiteral("-1"), QStringLiteral("値が有効範囲にありません。") + pitches},
        {"Text7", QStringLiteral("abc"), QStringLiteral("値が有効ではありません。") + values},
        {"Text7", QString(), values},
    };
    Open([&](GpsCtlAForm& f) {
        ShowTab(f, 1);
        for (const Case& c : cases) {
            messages.clear();
            boxes.clear();
            QLineEdit* box = Box(f, QLatin1String(c.box));
            // Taken before typing, since a refused entry is replaced by this text.
            const QString shown = box->text();
            TypeInto(box, c.typed);
            // The check runs when the box loses the focus, so the click must go to a different
            // box: Text7 when Text6 is tested, otherwise Text6.
            ClickInto(Box(f, QLatin1String(c.box) == QLatin1String("Text6") ? QStringLiteral("Text7") : QStringLiteral("Text6")));
            // The whole list is compared, so a second message would fail too. It is an ASSERT
            // because the next line reads boxes[0].
            ASSERT_EQ(messages, QStringList{c.message}) << c.box << " " << c.typed.toStdString();
            EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(box->text().trimmed(), shown.trimmed()) << "the stored value comes back in three decimals";
        }
        // A fixed interval of 2: the automatic limits become multiples of 2.
        messages.clear();
        TypeInto(Box(f, QStringLiteral("Text8")), QStringLiteral("2"));
        ClickInto(Box(f, QStringLiteral("Text9")));
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(Box(f, QStringLiteral("Text8"))->text(), QStringLiteral("     2.000"));
        // A typed interval switches off only its own automatic setting. The limits and the
        // sub-interval stay automatic and follow it.
        EXPECT_FALSE(Check(f, QStringLiteral("Check3"))->isChecked());
        EXPECT_FALSE(f.AutoMePitch);
        // With interval 2 the range -0.1 to 0.5 widens to -2 and 2, and the sub-interval becomes 2
        // / 5 = 0.4.
        EXPECT_DOUBLE_EQ(f.DataYMax, 2.0);
        EXPECT_DOUBLE_EQ(f.DataYMin, -2.0);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.4);
        // The value a box already holds leaves its automatic box ticked.
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("2.000"));
        // Text6 already showed 2.000, so leaving it is no change and the maximum stays automatic.
        ClickInto(Box(f, QStringLiteral("Text7")));
        EXPECT_TRUE(Check(f, QStringLiteral("Check1"))->isChecked());
        // Ticking the automatic box again brings the automatic interval back.
        Tick(f, QStringLiteral("Check3"));
        // The interval is worked out afresh from the readings; the typed 2 is forgotten.
        EXPECT_DOUBLE_EQ(f.MePitch, 0.2);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(GpsCtlAFormTest, OkRefusesAScaleWhoseMaximumIsNotAboveItsMinimum)
{
    // Both limits have to be fixed by hand, otherwise the preview would replace the equal values
    // and nothing would be refused.
    chart.AutoDataYMax = false;
    chart.AutoDataYMin = false;
    chart.DataYMax = 1.0;
    chart.DataYMin = 1.0;
    const bool ok = Open([this](GpsCtlAForm& f) {
        Press(f, QStringLiteral("OKButton"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages, QStringList{QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。")});
        // The refusal brings the tab with the scale to the front and puts the focus into the
        // maximum, so the correction can be typed straight away.
        EXPECT_EQ(Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->currentIndex(), 1);
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->hasFocus());
        // No other box is clicked afterwards: pressing OK has to take over the 1.5 itself before
        // it compares the limits.
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("1.5"));
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 1.5);
    EXPECT_FALSE(chart.AutoDataYMax);
}

TEST_F(GpsCtlAFormTest, SeriesWithoutAnyCountedValueStillConfirmWithAnUprightScale)
{
    // Every reading of G-2 lies before the reference date: nothing is counted.
    chart.SetData(0, QStringLiteral("G-2"));
    chart.SetData(1, QString());
    // G-2 was read on days 0 and 1 only, both before day 5.
    chart.DateStd = Day0 + 5.0;
    const bool ok = Open([](GpsCtlAForm& f) {
        // The scale is available because a known point is chosen; whether any of its readings
        // counts does not matter here.
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->isEnabled());
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok) << messages.join(u'|').toStdString();
    EXPECT_GT(chart.DataYMax, chart.DataYMin);
    // Without a range the interval falls back to 0.001, the smallest step three decimals can show.
    EXPECT_DOUBLE_EQ(chart.MePitch, 0.001);
}

// Checks the opposite case to a point without counted values: no row names a known point, so the
// scale is closed and its stored values are neither checked nor changed.
TEST_F(GpsCtlAFormTest, WithoutSurveyPointsTheScaleIsOffAndOkAcceptsItsFields)
{
    // A stored name no point has: it shows as an empty box, counts as no data, and is kept.
    chart.SetData(0, QStringLiteral("gone"));
    chart.SetData(1, QString());
    chart.AutoDataYMax = false;
    chart.AutoDataYMin = false;
    // Equal limits would be refused if the scale were in use, so an accepted OK proves that the
    // check is skipped.
    chart.DataYMax = 3.0;
    chart.DataYMin = 3.0;
    const bool ok = Open([](GpsCtlAForm& f) {
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("ExCombo3_0"))->currentIndex(), -1);
        for (const char* name : {"Text6", "Text7", "Text8", "Text9"}) {
            EXPECT_FALSE(Box(f, QLatin1String(name))->isEnabled()) << name;
            EXPECT_TRUE(Box(f, QLatin1String(name))->text().isEmpty()) << name;
        }
        EXPECT_FALSE(Check(f, QStringLiteral("Check1"))->isEnabled());
        EXPECT_FALSE(Child<QPushButton>(f, QStringLiteral("Command5"))->isEnabled());
        // Paging there and back keeps the name.
        Press(f, QStringLiteral("ComNext"));
        Press(f, QStringLiteral("ComBefore"));
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok) << messages.join(u'|').toStdString();
    EXPECT_EQ(chart.Data(0), QStringLiteral("gone"));
    // The boxes were empty on OK, and that emptiness must not be written back as a value.
    EXPECT_DOUBLE_EQ(chart.DataYMax, 3.0);
    EXPECT_DOUBLE_EQ(chart.DataYMin, 3.0);

    // Choosing "なし" in the only plotted row turns the scale off at once.
    chart.SetData(0, QStringLiteral("G-1"));
    Open([](GpsCtlAForm& f) {
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->isEnabled());
        // End jumps to the last entry, "なし". The dialog turns it into no choice at all, hence the
        // index -1 and the empty series name.
        KeyChoose(f, QStringLiteral("ExCombo3_0"), Qt::Key_End);
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("ExCombo3_0"))->currentIndex(), -1);
        EXPECT_TRUE(f.Series().SeriesName[0].isEmpty());
        EXPECT_FALSE(Box(f, QStringLiteral("Text6"))->isEnabled());
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->text().isEmpty());
        EXPECT_FALSE(f.HasData);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

// G-1 has readings here, so the closed scale boxes are due to the frame alone and not to missing
// data.
TEST_F(GpsCtlAFormTest, AChartInAHostFrameHasNoScaleOfItsOwn)
{
    chart.IsSharedByT = true;
    chart.AutoDataYMax = false;
    chart.AutoDataYMin = false;
    // Equal limits again: OK passes only because a framed chart's scale is not checked.
    chart.DataYMax = 0.0;
    chart.DataYMin = 0.0;
    const bool ok = Open([](GpsCtlAForm& f) {
        EXPECT_FALSE(Box(f, QStringLiteral("Text6"))->isEnabled());
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->text().isEmpty());
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option1_2"))->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option2_2"))->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option3_1"))->isEnabled());
        EXPECT_FALSE(Check(f, QStringLiteral("Check5"))->isEnabled());
        EXPECT_FALSE(Check(f, QStringLiteral("Check6"))->isEnabled());
        // The month lines remain the chart's own setting even inside a frame.
        EXPECT_TRUE(Check(f, QStringLiteral("CheckMonthLine"))->isEnabled());
        // The reference date check leaves the boxes empty too.
        Tick(f, QStringLiteral("Check8"));
        // Check8 runs the preview again, which must not fill boxes that are closed.
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->text().isEmpty());
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok) << messages.join(u'|').toStdString();
    EXPECT_TRUE(chart.IsSharedByT);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 0.0);
}

// A page shows ten rows and moves by five. Index 7 is series 8, so it stands in the third row of
// the page that starts at 6, and index 8 in the fourth.
TEST_F(GpsCtlAFormTest, PagingShowsEachSeriesComponentAndKeepsAnUnknownOne)
{
    chart.SetData(7, QStringLiteral("G-2"));
    chart.SetGpsVal(7, 6);
    chart.SetGpsVal(8, 9); // no component of the list
    const bool ok = Open([](GpsCtlAForm& f) {
        // Paging back from the first page stays there.
        Press(f, QStringLiteral("ComBefore"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label6_0"))->text(), QStringLiteral("1"));
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("ExCombo7_1"))->currentText(), QStringLiteral("標高Z"));
        Press(f, QStringLiteral("ComNext"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label6_0"))->text(), QStringLiteral("6"));
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("ExCombo3_2"))->currentText(), QStringLiteral("G-2"));
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("ExCombo7_2"))->currentText(), QStringLiteral("全合成(XYZ)"));
        // A stored component outside the list shows as no choice.
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("ExCombo7_3"))->currentIndex(), -1);
        // Seventeen presses lead from 6 to the last page, 91 to 100; the remaining three must not
        // go beyond it.
        for (int i = 0; i < 20; ++i)
            Press(f, QStringLiteral("ComNext"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label6_9"))->text(), QStringLiteral("100"));
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    // The empty combo box was never touched, so OK must keep the 9 rather than write its index -1.
    EXPECT_EQ(chart.GpsVal(8), 9);
    EXPECT_EQ(chart.GpsVal(7), 6);
}

TEST_F(GpsCtlAFormTest, AMonthLineOptionLeftUnselectedGivesTheDefaultPitch)
{
    // Both values differ from the default 1, so the result shows that OK really wrote it.
    chart.LPitchG2 = 6;
    chart.LStartG2 = 4;
    ASSERT_TRUE(Open([](GpsCtlAForm& f) {
        auto* unit = Child<MonthLineOption>(f, QStringLiteral("MonthLineOption1"));
        EXPECT_EQ(qobject_cast<QGroupBox*>(unit->parentWidget())->title(), QStringLiteral("区切り線"));
        // An exclusive group does not let its checked button be cleared. Both the groups and the
        // buttons' own exclusivity have to be switched off to reach a state without a choice.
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

TEST_F(GpsCtlAFormTest, ShowPropertyOpensTheDialog)
{
    chart.SetData(12, QStringLiteral("G-2"));
    // The chart creates the dialog itself here, so the callback is registered directly instead of
    // through Open.
    OnNextModal<GpsCtlAForm>([](GpsCtlAForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("ＧＰＳの詳細設定"));
        EXPECT_FALSE(Child<QPushButton>(f, QStringLiteral("HELPButton"))->isVisible());
        SaveShot(f, QStringLiteral("GpsCtlAForm"));
        ShowTab(f, 1);
        SaveShot(f, QStringLiteral("GpsCtlAForm_全体"));
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(chart.ShowProperty());
}
