/*
 * Drives the rainfall chart's settings dialog as a user would, with key strokes and clicks on its
 * widgets, and compares the dialog's working values, its message boxes and the chart afterwards.
 * The fixture builds gauges R1 to R4 and a chart on R1. Open queues the user's actions and then
 * shows the modal dialog, so the actions run while ShowInDirect is still waiting. Edits go into
 * the form's public fields first and reach the chart on OK, which is why the lambdas check the
 * form and the lines after them check the chart.
 */
#include "instruments/weather/charts/RainCtlForm.h"

#include "WeatherSiteFixture.h"
#include "WindowDriving.h"

#include "common/HelpTopics.h"
#include "common/TypeModule.h"
#include "document/dates/PlotDateForm.h"
#include "instruments/weather/charts/CFigRain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Four font fields take part in the comparison; a change to another field of the font would pass
// unnoticed.
QString FontFields(const CFontParam& font)
{
    return QStringLiteral("%1/%2/%3/%4").arg(font.name).arg(font.Size).arg(font.Color).arg(font.Direction);
}

// Every setting of the chart as one text, so that an untouched chart compares equal.
QString RainFields(const CFigRain& c)
{
    // A chart setting added later has to be entered here as well. A field that is not listed could
    // change on Cancel without failing a test.
    QStringList f;
    f << c.fileName() << c.Title << FontFields(c.TiFont) << FontFields(c.MeFont) << FontFields(c.RainfallFont)
      << FontFields(c.DeFont);
    // Seventeen significant digits tell two different doubles apart, so a value that moved only in
    // its last bit still shows up.
    for (double v : {c.DataYMax, c.DataYMin, c.MePitch, c.MeSubPitch, c.Alpha, c.RDays, c.BarWidthUser,
                     c.HighBorderRainfall, c.DateStd, c.LSize})
        f << QString::number(v, 'g', 17);
    // Flags, enumerations and integers are cast to int so that one list can hold them. The order
    // has no meaning of its own, because both texts of a comparison are built here.
    for (int v : {int(c.DrawStyle), int(c.LStyle), int(c.LThick), int(c.lColor), int(c.HStyle), int(c.AutoDataYMax),
                  int(c.AutoDataYMin), int(c.AutoMePitch), int(c.AutoMeSubPitch), int(c.MeStyle), int(c.MeSubStyle),
                  int(c.MeFontPos), int(c.DrawJKRain), int(c.LStyleJK), int(c.LThickJK), int(c.LColorJK),
                  int(c.DrawG0), int(c.LStyleG0), int(c.LThickG0), int(c.LColorG0), int(c.DrawG1), int(c.LStyleG1),
                  int(c.LThickG1), int(c.LColorG1), int(c.DrawG2), int(c.LStyleG2), int(c.LThickG2),
                  int(c.LColorG2), int(c.DrawMonthLine), int(c.LStyleMonthLine), int(c.LThickMonthLine),
                  int(c.LColorMonthLine), int(c.LPitchG2), int(c.LStartG2), int(c.PracticalFormulaType),
                  int(c.BarWidthUserCheck), int(c.CanDrawRainfallNumber), int(c.PBLnDrawFrameRange),
                  int(c.LineKessokuType), int(c.DrawFigFromDateStd)})
        f << QString::number(v);
    // Item counts from 1, so the loop runs up to and including count(). Each undrawn date adds one
    // entry, so a list that grew or shrank changes the text too.
    for (int32_t i = 1; i <= c.LstDateUndraw().count(); ++i)
        f << QString::number(c.LstDateUndraw().Item(i), 'g', 17);
    return f.join(u'|');
}

// A reading at a date.
ObservationPoint At(double date, double value)
{
    return ObservationPoint{date, value, {}};
}

} // namespace

// Each test runs on a new fixture object, so the chart and the recorded help topics start fresh.
// The help hook and the date format are global and have to be put back by TearDown.
class RainCtlFormTest : public WeatherSiteFixture {
protected:
    void SetUp() override
    {
        WeatherSiteFixture::SetUp();
        // A fatal failure in the base leaves only the base's SetUp, so it has to be asked for here
        // before gauges are added to a site that did not open. TearDown still runs after this
        // return; dateFormat then holds its initial 1.
        if (HasFatalFailure())
            return;
        HelpTopics::ShowTopic = [this](int32_t topic) { helpTopics.push_back(topic); };
        // The format in force is saved before the tests' own one replaces it, since TearDown
        // writes back whatever this member holds.
        dateFormat = CurrentDateFormat;
        CurrentDateFormat = 1;
        // The snow gauge here and the temperature gauge below share the record table with the rain
        // gauges. They let a test see that the dialog's list leaves other kinds out.
        WeatherModule::NewSnowGauge(QStringLiteral("S1"));
        // R1 daily, largest 43.5; R2 hourly; R3 by the minute; R4 without readings.
        AddRain(QStringLiteral("R1"), 0,
                {At(Day(2024, 4, 1), 10.0), At(Day(2024, 4, 2), MissingValue), At(Day(2024, 4, 3), 43.5),
                 At(Day(2024, 4, 4), 0.0)});
        // Times are fractions of a day, so 1.0 / 24 is 01:00 and 2.0 / 24 is 02:00. The dialog
        // shows the first one as 2024/04/01 01:00.
        AddRain(QStringLiteral("R2"), 1, {At(Day(2024, 4, 1) + 1.0 / 24, 5.0), At(Day(2024, 4, 1) + 2.0 / 24, 7.5)});
        AddRain(QStringLiteral("R3"), 2, {At(Day(2024, 4, 1), 1.0)});
        AddRain(QStringLiteral("R4"), 0, {});
        WeatherModule::NewTempGauge(QStringLiteral("T1"));
        chart.SetfileName(QStringLiteral("R1"));
        // One undrawn date on R1 lets the tests tell a list that was kept, with a count of 1, from
        // one that a gauge change emptied.
        ColDate undrawn;
        undrawn.Add(Day(2024, 4, 2));
        chart.SetLstDateUndraw(undrawn);
    }
    void TearDown() override
    {
        CurrentDateFormat = dateFormat;
        // The hook captured this object, which is destroyed after the test, so it must be cleared
        // before then.
        HelpTopics::ShowTopic = nullptr;
        WeatherSiteFixture::TearDown();
    }

    // Creates the gauge and fills its record in place. The interval is 0 for daily, 1 for hourly
    // and 2 for readings by the minute. PointCount is set from the list so that the two agree; a
    // test that needs them to differ changes the record afterwards through the returned index.
    static int32_t AddRain(const QString& name, int16_t interval, const std::vector<ObservationPoint>& readings)
    {
        const int32_t index = WeatherModule::NewRainGauge(name);
        WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
        gauge.InputInterval = interval;
        gauge.Points = readings;
        gauge.PointCount = int32_t(readings.size());
        return index;
    }

    // Opens the chart's dialog and plays the user's actions in it; the result of ShowInDirect.
    bool Open(const std::function<void(RainCtlForm&)>& user)
    {
        // The actions are queued first, because ShowInDirect does not return until the dialog is
        // closed. They therefore have to end by closing it, with OK, Cancel or close().
        OnNextModal<RainCtlForm>(user);
        RainCtlForm form;
        return form.ShowInDirect(chart);
    }

    static QLineEdit* Box(QWidget& form, const QString& name) { return Child<QLineEdit>(form, name); }
    // Number boxes pad their text with blanks on the left, so the text is trimmed before it is
    // compared.
    static QString Shown(QWidget& form, const QString& name) { return Box(form, name)->text().trimmed(); }
    static void Click(QWidget& form, const QString& name)
    {
        // The click lands near the top left corner, where a check box or radio button has its
        // indicator. Such a button reacts on its indicator and text only, and the middle of a wide
        // one can lie beyond both.
        QTest::mouseClick(Child<QAbstractButton>(form, name), Qt::LeftButton, {}, QPoint(6, 6));
    }
    static void ToPage(QWidget& form, int page) { Child<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(page); }
    // Moves the gauge list by `steps` entries with the arrow keys.
    static void Choose(QWidget& form, int steps)
    {
        // Steps are relative to the current entry, and each entry passed on the way is selected
        // too. Choose(f, 2) from R2 therefore changes to R3 and then to R4, with the gauge change
        // handled both times.
        auto* combo = Child<QComboBox>(form, QStringLiteral("Combo1"));
        combo->setFocus();
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    CFigRain chart;
    std::vector<int32_t> helpTopics;
    int16_t dateFormat = 1;
};

TEST_F(RainCtlFormTest, OpensOnTheChartsGaugeWithItsPeriodAndAutomaticScale)
{
    Open([](RainCtlForm& f) {
        auto* gauges = Child<QComboBox>(f, QStringLiteral("Combo1"));
        ASSERT_EQ(gauges->count(), 4) << "the rain gauges only";
        EXPECT_EQ(gauges->itemText(3), QStringLiteral("R4"));
        EXPECT_EQ(gauges->currentIndex(), 0);
        EXPECT_EQ(gauges->maxVisibleItems(), 20);
        EXPECT_EQ(Shown(f, QStringLiteral("Text2")), QStringLiteral("2024/04/01"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text3")), QStringLiteral("2024/04/04"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text4")), QStringLiteral("43.5"));
        // Pitch from 0 to 43.5 over 50 mm, a fifth of it, the next pitch above 43.5.
        EXPECT_EQ(Shown(f, QStringLiteral("Text6")), QStringLiteral("60.0"));
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->text().startsWith(u' ')) << "right-aligned in its width";
        // 43.5 lies between 2 x 20 and 3 x 20, which makes the top 60, and a fifth of 20 gives
        // sub-ticks every 4.
        EXPECT_EQ(Shown(f, QStringLiteral("Text8")), QStringLiteral("20.0"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text9")), QStringLiteral("4.0"));
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("CheckMinimum"))->isVisibleTo(&f));
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("OptKessokuType_0"))->isVisibleTo(&f));
        EXPECT_EQ(f.LstDateUndraw.count(), 1);

        // Another gauge: its own scale and no undrawn dates of the one before.
        Choose(f, 1);
        EXPECT_EQ(f.fileName, QStringLiteral("R2"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text2")), QStringLiteral("2024/04/01 01:00"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text4")), QStringLiteral("7.5"));
        // A largest reading of 7.5 gives a pitch of 2, so the top is 4 x 2 = 8 and the sub-pitch 2
        // / 5 = 0.4.
        EXPECT_DOUBLE_EQ(f.MePitch, 2.0);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.4);
        EXPECT_DOUBLE_EQ(f.DataYMax, 8.0);
        EXPECT_EQ(f.LstDateUndraw.count(), 0);
        // A gauge without readings: empty boxes and the scale of an empty range.
        Choose(f, 2);
        EXPECT_TRUE(Shown(f, QStringLiteral("Text2")).isEmpty());
        EXPECT_TRUE(Shown(f, QStringLiteral("Text4")).isEmpty());
        // With no reading to go by, the pitch is 0.1 and the top lies one pitch above 0. A fifth
        // of that pitch would be 0.02, finer than the one decimal the boxes take, and the
        // sub-pitch is 0 instead.
        EXPECT_DOUBLE_EQ(f.MePitch, 0.1);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.0);
        EXPECT_DOUBLE_EQ(f.DataYMax, 0.1);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(RainCtlFormTest, FixedValuesReachTheAutomaticOnesAndAGaugeChangeResetsThem)
{
    // Both pitches start fixed, so only the maximum is still automatic when the dialog opens. The
    // first multiple of 50 above 43.5 is 50 itself.
    chart.AutoMePitch = false;
    chart.MePitch = 50.0;
    chart.AutoMeSubPitch = false;
    chart.MeSubPitch = 0.0;
    Open([](RainCtlForm& f) {
        ToPage(f, 1);
        // The automatic maximum follows the fixed pitch.
        EXPECT_DOUBLE_EQ(f.DataYMax, 50.0);
        // A new pitch clears its automatic box; the same value leaves it.
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("50"));
        // The dialog reads a typed text when the focus leaves its box, hence the click into
        // another one. The typed 50 equals the automatic 50.0 as a number, so Check1 stays ticked
        // and the maximum goes on following the pitch.
        ClickInto(Box(f, QStringLiteral("Text8")));
        EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isChecked());
        TypeInto(Box(f, QStringLiteral("Text8")), QStringLiteral("0"));
        ClickInto(Box(f, QStringLiteral("Text9")));
        // A pitch of 0 leaves the automatic maximum on the largest reading.
        EXPECT_DOUBLE_EQ(f.MePitch, 0.0);
        EXPECT_DOUBLE_EQ(f.DataYMax, 43.5);
        // Check4 makes the sub-pitch automatic again. It stays 0 while the pitch is 0, and follows
        // with 0.5 / 5 = 0.1 as soon as a pitch of 0.5 is typed.
        Click(f, QStringLiteral("Check4"));
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.0);
        TypeInto(Box(f, QStringLiteral("Text8")), QStringLiteral("0.5"));
        ClickInto(Box(f, QStringLiteral("Text9")));
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.1);
        // 43.5 is exactly 87 x 0.5, but the top has to lie above the largest reading, so it goes
        // one pitch further to 44.
        EXPECT_DOUBLE_EQ(f.DataYMax, 44.0);
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("120"));
        ClickInto(Box(f, QStringLiteral("Text8")));
        // 120 differs from the automatic 44, so this entry fixes the maximum and clears its box.
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isChecked());
        EXPECT_EQ(Shown(f, QStringLiteral("Text6")), QStringLiteral("120.0"));
        // Another gauge replaces even the fixed values: to a multiple of 10, the
        // nice pitch and a fifth of it.
        ToPage(f, 0);
        Choose(f, 1);
        // R2's 7.5 goes up to 10 here, not to 8 as it does with an automatic maximum, because the
        // typed 120 had fixed the value. The pitch and sub-pitch come out the same either way.
        EXPECT_DOUBLE_EQ(f.DataYMax, 10.0);
        EXPECT_DOUBLE_EQ(f.MePitch, 2.0);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.4);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(RainCtlFormTest, EveryNumericBoxRefusesWithItsRangeMessage)
{
    // The loop below ticks no option itself, so the two that go with TextBarWidth, TextJ1 and
    // TextJ2 are switched on in the chart beforehand.
    chart.BarWidthUserCheck = true;
    chart.DrawJKRain = true;
    struct Case {
        int page;
        const char* box;
        QString typed;
        QString message;
    };
    // The range line starts with its own line break, so it can be appended to a reason as it
    // stands. An empty box gets this line alone, without a reason.
    const QString scale = QStringLiteral("\r入力範囲(0.0～9999.9)");
    const QString invalid = QStringLiteral("値が有効ではありません。");
    const QString outside = QStringLiteral("値が有効範囲にありません。");
    const QString precision = QStringLiteral("値の精度が有効ではありません。");
    // The entries pin down which reason is given. In TextJ1, 1.5 is above the upper limit of 1 and
    // is refused for its range, while 0.0015 lies in range but has four decimals where three are
    // taken. 1.5 as a bar width and 12.5 in TextJ2 are in range but not whole numbers.
    const std::vector<Case> cases = {
        {1, "Text6", QStringLiteral("abc"), invalid + scale},
        {1, "Text6", QStringLiteral("10000"), outside + scale},
        {1, "Text6", QStringLiteral("12.34"), precision + scale},
        {1, "Text8", QString(), scale},
        {1, "Text9", QStringLiteral("-1"), outside + scale},
        {0, "TextBarWidth", QStringLiteral("3654"), outside + QStringLiteral("\r入力範囲(1～3653)")},
        {0, "TextBarWidth", QStringLiteral("1.5"), precision + QStringLiteral("\r入力範囲(1～3653)")},
        {0, "TextJ1", QStringLiteral("1.5"), outside + QStringLiteral("\r入力範囲(0.001～1)")},
        {0, "TextJ1", QStringLiteral("0.0015"), precision + QStringLiteral("\r入力範囲(0.001～1)")},
        {0, "TextJ2", QStringLiteral("12.5"), precision + QStringLiteral("\r入力範囲(1～999)")},
        {0, "TextJ2", QStringLiteral("0"), outside + QStringLiteral("\r入力範囲(1～999)")},
        {0, "TxtOverRain", QStringLiteral("0"), outside + QStringLiteral("\r入力範囲(0.1～9999.9)")},
        {0, "TxtOverRain", QStringLiteral("x1"), invalid + QStringLiteral("\r入力範囲(0.1～9999.9)")},
    };
    Open([&](RainCtlForm& f) {
        for (const Case& c : cases) {
            // Both records are emptied for each case, so the single message expected below can
            // only come from this entry.
            messages.clear();
            boxes.clear();
            ToPage(f, c.page);
            QLineEdit* box = Box(f, QLatin1String(c.box));
            const QString shown = box->text();
            TypeInto(box, c.typed);
            const bool top = QLatin1String(c.box) == QLatin1String("Text6");
            // The focus has to go to a different box on the same page, or nothing would be
            // checked. On the scale page Text6 leaves to Text9, and the other two leave to Text6.
            ClickInto(Box(f, c.page == 0 ? QStringLiteral("Text1") : top ? QStringLiteral("Text9") : QStringLiteral("Text6")));
            // This has to stop the lambda on failure, since boxes[0] is read next and needs a
            // recorded box.
            ASSERT_EQ(messages, QStringList{c.message}) << c.box << " " << c.typed.toStdString();
            EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(box->text().trimmed(), shown.trimmed()) << "the stored value comes back";
            // The refused box keeps the focus but holds its old, valid value again. The next case
            // can therefore move away from it without raising a second message.
            EXPECT_TRUE(box->hasFocus()) << c.box;
        }
        // Accepted values are stored and shown as the box shows them.
        messages.clear();
        ToPage(f, 0);
        TypeInto(Box(f, QStringLiteral("TextJ1")), QStringLiteral("0.85"));
        TypeInto(Box(f, QStringLiteral("TextJ2")), QStringLiteral("60"));
        // 3653 is the upper limit itself and is accepted, while the table above has 3654 refused.
        TypeInto(Box(f, QStringLiteral("TextBarWidth")), QStringLiteral("3653"));
        TypeInto(Box(f, QStringLiteral("TxtOverRain")), QStringLiteral("12.5"));
        ClickInto(Box(f, QStringLiteral("Text1")));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        // TextJ1 is shown with three decimals, so 0.85 comes back as 0.850; the field behind it
        // holds the plain number.
        EXPECT_EQ(Shown(f, QStringLiteral("TextJ1")), QStringLiteral("0.850"));
        EXPECT_DOUBLE_EQ(f.Alpha, 0.85);
        EXPECT_DOUBLE_EQ(f.RDays, 60.0);
        EXPECT_DOUBLE_EQ(f.BarWidthUser, 3653.0);
        EXPECT_DOUBLE_EQ(f.HighBorderRainfall, 12.5);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

// A click flips a check box, so the flags expected at the end depend on the chart's defaults. The
// rainfall numbers start on and end off; the effective rainfall, the bar width, the frame range
// and the month line start off and end on.
TEST_F(RainCtlFormTest, OkWritesEveryEditIntoTheChart)
{
    ASSERT_TRUE(Open([](RainCtlForm& f) {
        TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("日雨量"));
        Click(f, QStringLiteral("Check2"));
        TypeInto(Box(f, QStringLiteral("TextJ1")), QStringLiteral("0.5"));
        Click(f, QStringLiteral("CheckPracticalFormula"));
        Click(f, QStringLiteral("CheckBarWidthUser"));
        TypeInto(Box(f, QStringLiteral("TextBarWidth")), QStringLiteral("2"));
        Click(f, QStringLiteral("ChkOverRain"));
        Click(f, QStringLiteral("chkIsDrawFrameRange"));
        // End goes to the last entry whatever the list's length or its choice on opening. An
        // ExCombo1 list holds colours, while one entry of an ExCombo2 list sets thickness and line
        // style together, so ExCombo2_0 accounts for both LThick and LStyle below.
        for (const char* name : {"ExCombo1_0", "ExCombo2_0", "ExCombo3", "ExCombo1_2", "ExCombo2_2"}) {
            auto* combo = Child<QComboBox>(f, QLatin1String(name));
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_End);
        }
        ToPage(f, 1);
        Click(f, QStringLiteral("Option1_3"));
        Click(f, QStringLiteral("Option3_2"));
        Click(f, QStringLiteral("Check5"));
        Click(f, QStringLiteral("CheckMonthLine"));
        // One step down from the entry chosen on opening: the grid line's colour becomes 1 and the
        // month line gets thickness 3.
        for (const char* name : {"ExCombo1_1", "ExCombo2_3"}) {
            auto* combo = Child<QComboBox>(f, QLatin1String(name));
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
        }
        Click(f, QStringLiteral("OptMLineUnit_1"));
        TypeInto(Box(f, QStringLiteral("Text8")), QStringLiteral("25"));
        ClickInto(Box(f, QStringLiteral("Text6")));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.Title, QStringLiteral("日雨量"));
    EXPECT_EQ(chart.fileName(), QStringLiteral("R1"));
    EXPECT_TRUE(chart.DrawJKRain);
    EXPECT_DOUBLE_EQ(chart.Alpha, 0.5);
    EXPECT_EQ(chart.PracticalFormulaType, 1);
    EXPECT_TRUE(chart.BarWidthUserCheck);
    EXPECT_DOUBLE_EQ(chart.BarWidthUser, 2.0);
    EXPECT_FALSE(chart.CanDrawRainfallNumber);
    EXPECT_TRUE(chart.PBLnDrawFrameRange);
    // The last entries: colour 15, the thick two-dot chain line, the last hatch.
    EXPECT_EQ(chart.lColor, 15);
    EXPECT_EQ(chart.LThick, 5);
    EXPECT_EQ(chart.LStyle, 4);
    EXPECT_EQ(chart.HStyle, 6);
    EXPECT_EQ(chart.LColorJK, 15);
    EXPECT_EQ(chart.LThickJK, 5);
    EXPECT_EQ(chart.LStyleJK, 4);
    EXPECT_EQ(chart.MeStyle, 3);
    EXPECT_EQ(chart.MeFontPos, 2);
    EXPECT_TRUE(chart.DrawG1);
    EXPECT_EQ(chart.LColorG1, 1);
    EXPECT_TRUE(chart.DrawMonthLine);
    EXPECT_EQ(chart.LThickMonthLine, 3) << "the medium solid line";
    // The unit of the month line is stored in the G2 pitch and start fields, and OptMLineUnit_1
    // stands for 3 and 1. Writing them must not switch on DrawG2, which is checked next.
    EXPECT_EQ(chart.LPitchG2, 3);
    EXPECT_EQ(chart.LStartG2, 1);
    EXPECT_FALSE(chart.DrawG2) << "the series charts' group stays as it was";
    EXPECT_FALSE(chart.AutoMePitch);
    // Only the pitch was typed. The other two stayed automatic and follow it: 25 / 5 = 5 for the
    // sub-ticks and 2 x 25 = 50 as the first multiple above 43.5.
    EXPECT_DOUBLE_EQ(chart.MePitch, 25.0);
    EXPECT_DOUBLE_EQ(chart.MeSubPitch, 5.0);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 50.0);
    // The gauge was not changed, so its undrawn date is still there after OK.
    EXPECT_EQ(chart.LstDateUndraw().count(), 1);
}

TEST_F(RainCtlFormTest, CancelTheCloseBoxAndThePlotDateButtonLeaveTheChartAsItWas)
{
    const QString before = RainFields(chart);
    // Way 0 leaves with Cancel and way 1 closes the window. Both rounds use the same chart, so the
    // second also depends on the first having left it alone.
    for (int way = 0; way < 2; ++way) {
        const bool ok = Open([way](RainCtlForm& f) {
            TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("変更"));
            Click(f, QStringLiteral("Check2"));
            Click(f, QStringLiteral("chkIsDrawFrameRange"));
            Choose(f, 1);
            // The plot-date dialog lists the gauge chosen here and its OK
            // reaches this dialog's working values only.
            OnNextModal<PlotDateForm>([](PlotDateForm& dates) {
                // The two hourly readings of R2 are listed, not the four of R1, although the chart
                // itself still names R1. The dialog works on a figure that carries the form's
                // current choice.
                EXPECT_EQ(dates.LocalDateList.count(), 2);
                EXPECT_EQ(dates.Hosoku, QStringLiteral("※ 実効雨量の作図には適用されません。"));
                const auto* target = dynamic_cast<const CFigRain*>(dates.TargetFigure());
                // The cast gives null when the figure is not a rainfall chart, so the test stops
                // here before using the pointer.
                ASSERT_NE(target, nullptr);
                EXPECT_EQ(target->fileName(), QStringLiteral("R2"));
                TypeInto(Child<QLineEdit>(dates, QStringLiteral("TextMakeFig")), QStringLiteral("2"));
                Press(dates, QStringLiteral("CommandMakeFig3"));
                Press(dates, QStringLiteral("OKButton"));
            });
            Press(f, QStringLiteral("CommandPick"));
            // With 2 typed, one of R2's two dates ends up undrawn. That count is new: the date
            // undrawn for R1 was dropped when the gauge changed.
            EXPECT_EQ(f.DrawFigFromDateStd, 2);
            EXPECT_EQ(f.LstDateUndraw.count(), 1);
            ToPage(f, 1);
            Click(f, QStringLiteral("CheckMonthLine"));
            TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("150"));
            ClickInto(Box(f, QStringLiteral("Text8")));
            if (way == 0)
                Press(f, QStringLiteral("CANCELButton"));
            else
                f.close();
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(RainFields(chart), before) << "way " << way;
    }
    // The same steps confirmed with OK reach the chart.
    ASSERT_TRUE(Open([](RainCtlForm& f) {
        // This round proves that the steps have an effect, so the unchanged chart above cannot be
        // explained by actions that did nothing.
        Choose(f, 1);
        OnNextModal<PlotDateForm>([](PlotDateForm& dates) {
            TypeInto(Child<QLineEdit>(dates, QStringLiteral("TextMakeFig")), QStringLiteral("2"));
            Press(dates, QStringLiteral("CommandMakeFig3"));
            Press(dates, QStringLiteral("OKButton"));
        });
        Press(f, QStringLiteral("CommandPick"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.fileName(), QStringLiteral("R2"));
    EXPECT_EQ(chart.DrawFigFromDateStd, 2);
    EXPECT_EQ(chart.LstDateUndraw().count(), 1);
}

TEST_F(RainCtlFormTest, AMissingGaugeOpensWithNothingChosenAndOkAsksForOne)
{
    // No gauge has this name. The effective rainfall is on in the chart but off in the form, so
    // the comparison at the end also shows that this forced change stays out of the chart on
    // Cancel.
    chart.SetfileName(QStringLiteral("gone"));
    chart.DrawJKRain = true;
    const QString before = RainFields(chart);
    const bool ok = Open([this](RainCtlForm& f) {
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("Combo1"))->currentIndex(), -1);
        for (const char* name : {"Text6", "Text8", "Text9"}) {
            EXPECT_FALSE(Box(f, QLatin1String(name))->isEnabled()) << name;
            EXPECT_TRUE(Box(f, QLatin1String(name))->text().isEmpty()) << name;
        }
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isEnabled());
        EXPECT_FALSE(Child<QPushButton>(f, QStringLiteral("Command5"))->isEnabled());
        EXPECT_FALSE(Child<QPushButton>(f, QStringLiteral("CommandPick"))->isEnabled());
        EXPECT_FALSE(Child<QGroupBox>(f, QStringLiteral("Frame8"))->isEnabled());
        EXPECT_FALSE(f.DrawJKRain);
        EXPECT_TRUE(Shown(f, QStringLiteral("Text2")).isEmpty());
        // OK is pressed from the second page, so that the return to the first page and the focus
        // on the gauge list can be seen as the dialog's own doing.
        ToPage(f, 1);
        Press(f, QStringLiteral("OKButton"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages, QStringList{QStringLiteral("作図データを設定してください。")});
        EXPECT_EQ(Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->currentIndex(), 0);
        EXPECT_TRUE(Child<QComboBox>(f, QStringLiteral("Combo1"))->hasFocus());
        SaveShot(f, QStringLiteral("RainCtlForm_nogauge"));
        Press(f, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(RainFields(chart), before);
}

TEST_F(RainCtlFormTest, ThePlotDateButtonLeavesAGaugeThatCannotBeReadAlone)
{
    // R5 waits on disk for its readings, and its file is gone.
    const int32_t index = AddRain(QStringLiteral("R5"), 0, {});
    // AddRain set PointCount to 0 to match the empty list. It is overwritten here, together with
    // the loaded flag, so that the record announces three readings while holding none in memory.
    WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
    gauge.PointCount = 3;
    gauge.Loaded = false;
    gauge.DataPath = SiteFolder() + QStringLiteral("/R5.rai");
    const QString before = RainFields(chart);
    const bool ok = Open([this](RainCtlForm& f) {
        // R5 was added after R4 and so stands four entries below R1, where the dialog opens.
        Choose(f, 4);
        ASSERT_EQ(f.fileName, QStringLiteral("R5"));
        EXPECT_TRUE(Shown(f, QStringLiteral("Text2")).isEmpty());
        Press(f, QStringLiteral("CommandPick"));
        // Pending events are handled first, so that a dialog opened with a delay would already be
        // the active one when it is asked for.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), &f) << "no plot-date dialog opens";
        EXPECT_TRUE(messages.isEmpty());
        Press(f, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(RainFields(chart), before);
}

TEST_F(RainCtlFormTest, OkRefusesAMaximumNotAboveTheMinimum)
{
    ASSERT_TRUE(Open([this](RainCtlForm& f) {
        ToPage(f, 1);
        // 0 lies inside the box's own range, so leaving the box gives no message. The comparison
        // with the minimum is made when OK is pressed.
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("0"));
        ClickInto(Box(f, QStringLiteral("Text8")));
        EXPECT_TRUE(messages.isEmpty());
        ToPage(f, 0);
        Press(f, QStringLiteral("OKButton"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages, QStringList{QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。")});
        EXPECT_EQ(Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->currentIndex(), 1);
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->hasFocus());
        // OK is pressed with the focus still in the box, and the typed 30 has to be taken all the
        // same. It lies below the largest reading of 43.5 and is accepted, since it is compared
        // with the minimum and not with the readings.
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("30"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_DOUBLE_EQ(chart.DataYMax, 30.0);
    EXPECT_DOUBLE_EQ(chart.DataYMin, 0.0);
    EXPECT_FALSE(chart.AutoDataYMax);
}

TEST_F(RainCtlFormTest, EffectiveRainfallFollowsTheGaugesInterval)
{
    // The chart starts with everything on that a daily gauge allows. The test then walks down the
    // list from R1 to R2 and R3, whose intervals are 0, 1 and 2.
    chart.DrawJKRain = true;
    chart.PracticalFormulaType = 1;
    chart.RDays = 45.0;
    ASSERT_TRUE(Open([](RainCtlForm& f) {
        // A daily gauge: all of it.
        EXPECT_TRUE(Box(f, QStringLiteral("TextJ1"))->isEnabled());
        EXPECT_TRUE(Box(f, QStringLiteral("TextJ2"))->isEnabled());
        EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("CheckPracticalFormula"))->isEnabled());
        // An hourly gauge: the coefficient only; the days and the formula keep their values.
        Choose(f, 1);
        EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("Check2"))->isChecked());
        EXPECT_TRUE(Box(f, QStringLiteral("TextJ1"))->isEnabled());
        EXPECT_FALSE(Box(f, QStringLiteral("TextJ2"))->isEnabled());
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("CheckPracticalFormula"))->isEnabled());
        EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("CheckPracticalFormula"))->isChecked());
        // By the minute: none, and the line is off.
        Choose(f, 1);
        EXPECT_FALSE(Child<QGroupBox>(f, QStringLiteral("Frame8"))->isEnabled());
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check2"))->isChecked());
        EXPECT_FALSE(f.DrawJKRain);
        // Saving from R3 writes the line as off. The formula and the 45 days are written back
        // unchanged, although their controls were closed.
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.fileName(), QStringLiteral("R3"));
    EXPECT_FALSE(chart.DrawJKRain);
    EXPECT_EQ(chart.PracticalFormulaType, 1);
    EXPECT_DOUBLE_EQ(chart.RDays, 45.0);
}

TEST_F(RainCtlFormTest, ShowPropertyOpensTheDialogWithItsHelpTopic)
{
    chart.DrawJKRain = true;
    chart.BarWidthUserCheck = true;
    // ShowProperty creates the form by itself, so Open is not used. The actions are queued for the
    // next modal dialog of this type.
    OnNextModal<RainCtlForm>([](RainCtlForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("降水量の詳細設定"));
        EXPECT_EQ(Child<QGroupBox>(f, QStringLiteral("FrameScale"))->title(), QStringLiteral("降水量の目盛"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label13"))->text(), QStringLiteral("mm"));
        // Help runs through the hook set in SetUp and leaves the dialog open for the steps that
        // follow. The list compared at the end must hold this one topic and no other.
        Press(f, QStringLiteral("HELPButton"));
        SaveShot(f, QStringLiteral("RainCtlForm"));
        ToPage(f, 1);
        SaveShot(f, QStringLiteral("RainCtlForm_全体"));
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(chart.ShowProperty());
    EXPECT_EQ(helpTopics, std::vector<int32_t>{RainCtlForm::HelpTopic});
}
