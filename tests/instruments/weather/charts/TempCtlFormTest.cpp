/*
 * Drives the temperature chart's settings dialog as a user would and checks both what it shows and
 * what it leaves in the chart. A test prepares the fixture's chart and gauges, then hands Open a
 * function that works the controls while the modal dialog is up. The dialog edits values of its
 * own, so checks inside that function look at the form, and checks after it look at the chart: OK
 * copies the values over, Cancel leaves the chart as it was. Refusals are read from the recorded
 * message boxes, which have to be cleared between steps that compare the whole list. Dialogs
 * opened from within the dialog need their own action queued before the button that opens them is
 * pressed.
 */
#include "instruments/weather/charts/TempCtlForm.h"

#include "WeatherChartTestSupport.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/HelpTopics.h"
#include "common/forms/DoubleInput.h"
#include "document/dates/PlotDateForm.h"
#include "drawing/FontStyleForm.h"
#include "drawing/frmRefConnectLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QAbstractItemView>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>

namespace {

// Comparing the saved record covers every setting that FileSave writes, including ones that no
// test names, so "nothing changed" needs no list of fields.
QByteArray ChartBytes(const CFigure& chart)
{
    BinaryWriter writer;
    chart.FileSave(writer, 0, QStringLiteral("7.03.000"));
    return writer.TakeData();
}

} // namespace

// Fixture with one chart bound to the gauge T1. GoogleTest builds a new fixture object for each
// test, so changes to the chart or to the recorded help topics do not carry over.
class TempCtlFormTest : public WeatherChartSiteTest {
protected:
    void SetUp() override
    {
        WeatherChartSiteTest::SetUp();
        // The hook keeps a pointer to this fixture, so TearDown has to take it out again.
        HelpTopics::ShowTopic = [this](int32_t topic) { helpTopics.push_back(topic); };
        // A rain gauge first, so that the temperature block starts further on.
        WeatherModule::NewRainGauge(QStringLiteral("R1"));
        // The temperature gauges are listed in the order added here: T1 is entry 0, T2 entry 1 and
        // Empty entry 2, and tests choose them by these numbers. T1's missing middle reading must
        // not affect its range, which stays -3.2 to 23.4, while its period runs over three days.
        AddTemp(QStringLiteral("T1"), {{0, 23.4}, {1, MissingValue}, {2, -3.2}});
        AddTemp(QStringLiteral("T2"), {{0, 12.0}, {5, 4.0}});
        AddTemp(QStringLiteral("Empty"), {});
        chart.SetfileName(QStringLiteral("T1"));
        // A fixed pitch of 10 makes the automatic ends easy to follow.
        chart.AutoMePitch = false;
        // With this pitch, T1's readings of 23.4 and -3.2 give automatic ends of 30 and -10, the
        // starting scale that many checks below rely on.
        chart.MePitch = 10.0;
    }
    void TearDown() override
    {
        // Left in place, the hook would write into the topic list of a fixture that has been
        // destroyed.
        HelpTopics::ShowTopic = nullptr;
        WeatherChartSiteTest::TearDown();
    }

    // Opens the chart's dialog and plays the user's actions in it; the result of ShowInDirect.
    bool Open(const std::function<void(TempCtlForm&)>& user)
    {
        // The action is queued first because ShowInDirect comes back only when the dialog closes.
        // The action therefore has to end by pressing OK or Cancel.
        OnNextModal<TempCtlForm>(user);
        TempCtlForm form;
        return form.ShowInDirect(chart);
    }

    // Replaces the gauge's readings with one per day from Day0 on: {23.4, -3.2} becomes 23.4 on
    // the first day and -3.2 on the second.
    static void SetReadings(const QString& name, const std::vector<double>& values)
    {
        WeatherGaugeRecord& gauge = Temp(name);
        gauge.Points.clear();
        for (size_t i = 0; i < values.size(); ++i)
            gauge.Points.push_back({Day0 + double(i), values[i], {}});
        // The count is stored apart from the points and has to be brought into step with them by
        // hand.
        gauge.PointCount = int32_t(values.size());
    }

    static QLineEdit* Box(QWidget& form, const char* name) { return Child<QLineEdit>(form, QLatin1String(name)); }
    // Trims the padding that right-aligns numbers, so "    30.0" compares as "30.0". Where the
    // padding itself is under test, the box's text is read directly.
    static QString Shown(QWidget& form, const char* name) { return Box(form, name)->text().trimmed(); }
    static QTabWidget* Tabs(QWidget& form) { return Child<QTabWidget>(form, QStringLiteral("TabStrip1")); }
    static void Click(QWidget& form, const char* name)
    {
        // A point near the top left corner hits the indicator of a check box or radio button. The
        // default, the middle of the widget, can lie beyond the label, where Qt ignores the click.
        QTest::mouseClick(Child<QAbstractButton>(form, QLatin1String(name)), Qt::LeftButton, {}, QPoint(6, 6));
    }
    // Selects the entry of a closed combo with the arrow keys, as the user
    // does, passing no other entry on the way.
    static void Pick(QWidget& form, const char* name, int index)
    {
        // The index must exist in the list and the combo must be enabled; otherwise the arrow keys
        // stop changing the current entry and the loops below do not end.
        auto* combo = Child<QComboBox>(form, QLatin1String(name));
        combo->setFocus();
        // With no entry chosen the index is -1. Home takes the first entry, from which the arrows
        // go on.
        if (combo->currentIndex() < 0)
            QTest::keyClick(combo, Qt::Key_Home);
        while (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
    }
    // Chooses the entry already shown again from the drop-down list.
    static void PickAgain(QWidget& form, const char* name)
    {
        auto* combo = Child<QComboBox>(form, QLatin1String(name));
        // Choosing the entry already shown leaves the index unchanged, so currentIndexChanged
        // stays silent. The activated signal is emitted even then, and counting it proves that the
        // choice really took place.
        QSignalSpy chosen(combo, &QComboBox::activated);
        combo->showPopup();
        QApplication::processEvents();
        // The popup opens with the current entry marked, so Return alone chooses that entry again.
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(chosen.count(), 1);
    }
    // Types into a scale box and leaves it for the title box on the other page.
    static void Enter(QWidget& form, const char* name, const QString& text)
    {
        // The scale boxes are on the second page, which has to be showing before a box can take
        // the focus and the typing.
        Tabs(form)->setCurrentIndex(1);
        TypeInto(Box(form, name), text);
        QTest::keyClick(Box(form, name), Qt::Key_Return);
        // Runs whatever the key press has queued, so that callers can check the form and the focus
        // straight away.
        QApplication::processEvents();
    }

    CFigTemp chart;
    std::vector<int32_t> helpTopics;
};

TEST_F(TempCtlFormTest, OpensOnTheChartsGaugeWithItsPeriodAndRange)
{
    // With the automatic sub-pitch off, the 2.5 has to come through as stored instead of being
    // worked out from the pitch.
    chart.AutoMeSubPitch = false;
    chart.MeSubPitch = 2.5;
    const bool ok = Open([this](TempCtlForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("気温の詳細設定"));
        auto* gauges = Child<QComboBox>(f, QStringLiteral("Combo1"));
        ASSERT_EQ(gauges->count(), 3) << "the temperature gauges alone";
        EXPECT_EQ(gauges->itemText(0), QStringLiteral("T1"));
        EXPECT_EQ(gauges->currentIndex(), 0);
        EXPECT_EQ(Shown(f, "Text2"), QStringLiteral("2024/04/01"));
        EXPECT_EQ(Shown(f, "Text3"), QStringLiteral("2024/04/03"));
        EXPECT_EQ(Shown(f, "Text4"), QStringLiteral("23.4"));
        EXPECT_EQ(Shown(f, "Text5"), QStringLiteral("-3.2"));
        // The automatic ends on the fixed pitch, the fixed values as stored.
        EXPECT_EQ(Box(f, "Text6")->text(), QStringLiteral("    30.0"));
        EXPECT_EQ(Box(f, "Text7")->text(), QStringLiteral("   -10.0"));
        EXPECT_EQ(Box(f, "Text8")->text(), QStringLiteral("    10.0"));
        EXPECT_EQ(Box(f, "Text9")->text(), QStringLiteral("     2.5"));
        for (const char* unit : {"Label13", "Label14", "Label15", "Label16"})
            EXPECT_EQ(Child<QLabel>(f, QLatin1String(unit))->text(), QStringLiteral("℃")) << unit;
        EXPECT_EQ(Child<QCheckBox>(f, QStringLiteral("Check6"))->text(), QStringLiteral("0 ℃ 線を表示する"));
        EXPECT_TRUE(Child<QPushButton>(f, QStringLiteral("CommandPick"))->isEnabled());
        // The line slots of the lines switched off are closed.
        EXPECT_FALSE(Child<QComboBox>(f, QStringLiteral("ExCombo1_2"))->isEnabled());
        EXPECT_FALSE(Child<QComboBox>(f, QStringLiteral("ExCombo2_3"))->isEnabled());
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    // The automatic ends reach the chart as numbers on OK, although the user changed nothing: 23.4
    // has become 30 and -3.2 has become -10.
    EXPECT_EQ(chart.DataYMax, 30.0);
    EXPECT_EQ(chart.DataYMin, -10.0);
    EXPECT_EQ(chart.MeSubPitch, 2.5);
}

TEST_F(TempCtlFormTest, TheAutomaticEndsHoldZeroAndStayWithin99point9)
{
    // Readings and the ends expected on the fixed pitch of 10. The maximum is the next multiple
    // above the highest reading, so -2.0 gives 0.0. The minimum is the multiple at or below the
    // lowest, so 1.5 gives 0.0 and -10.0 stays. Readings of 95.0 and -95.0 would lead to 100 and
    // -100 and are cut to 99.9 and -99.9.
    struct Case {
        std::vector<double> readings;
        double max;
        double min;
    };
    const Case cases[] = {
        {{23.4, -3.2}, 30.0, -10.0},
        {{30.0, -10.0}, 40.0, -10.0}, // a multiple moves one pitch up, never down
        {{-2.0, -5.0}, 0.0, -10.0},
        {{5.0, 1.5}, 10.0, 0.0},
        {{95.0, -95.0}, 99.9, -99.9},
    };
    // Cancel leaves the chart untouched, so each pass opens with automatic ends and the pitch of
    // 10 again.
    for (const Case& c : cases) {
        SetReadings(QStringLiteral("T1"), c.readings);
        Open([&c](TempCtlForm& f) {
            EXPECT_DOUBLE_EQ(f.DataYMax, c.max) << c.readings[0];
            EXPECT_DOUBLE_EQ(f.DataYMin, c.min) << c.readings[0];
            Press(f, QStringLiteral("CANCELButton"));
        });
    }
    // An automatic pitch below 0.5 has no sub-ticks.
    chart.AutoMePitch = true;
    // The pitch becomes 0.1, and the maximum goes one step above 1.2 to 1.3. The minimum does not
    // stop near 1.0 but goes down to 0.0, because the automatic range has to include zero.
    SetReadings(QStringLiteral("T1"), {1.2, 1.0});
    Open([](TempCtlForm& f) {
        EXPECT_DOUBLE_EQ(f.MePitch, 0.1);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.0);
        EXPECT_DOUBLE_EQ(f.DataYMax, 1.3);
        EXPECT_DOUBLE_EQ(f.DataYMin, 0.0);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(TempCtlFormTest, ScaleBoxesRefuseWithTheRangeMessageAndKeepTheirValue)
{
    // A box, the text typed into it and the full warning expected. The warning is a reason
    // followed by the permitted range; an emptied box gets the range alone.
    struct Case {
        const char* box;
        QString typed;
        QString message;
    };
    // The two ends may be negative, the two pitches may not, hence two range lines. Both kinds
    // take one decimal place, so 12.34 and 0.05 are refused for their precision although they lie
    // within the range.
    const QString values = QStringLiteral("\r入力範囲(-99.9～99.9)");
    const QString pitches = QStringLiteral("\r入力範囲(0.0～99.9)");
    const Case cases[] = {
        {"Text6", QStringLiteral("12.34"), QStringLiteral("値の精度が有効ではありません。") + values},
        {"Text6", QStringLiteral("100"), QStringLiteral("値が有効範囲にありません。") + values},
        {"Text6", QStringLiteral("abc"), QStringLiteral("値が有効ではありません。") + values},
        {"Text6", QString(), values},
        {"Text7", QStringLiteral("-100"), QStringLiteral("値が有効範囲にありません。") + values},
        {"Text7", QStringLiteral("123"), QStringLiteral("値が有効範囲にありません。") + values},
        {"Text8", QStringLiteral("-1"), QStringLiteral("値が有効範囲にありません。") + pitches},
        {"Text8", QStringLiteral("0.05"), QStringLiteral("値の精度が有効ではありません。") + pitches},
        {"Text9", QStringLiteral("100"), QStringLiteral("値が有効範囲にありません。") + pitches},
        {"Text9", QString(), pitches},
    };
    Open([&](TempCtlForm& f) {
        // The cases share one open dialog. This works because a refused box gets its old value
        // back, which leaves the scale unchanged for the next case.
        for (const Case& c : cases) {
            messages.clear();
            boxes.clear();
            // Read before typing, since this is the text that has to return after the refusal.
            const QString shown = Shown(f, c.box);
            Tabs(f)->setCurrentIndex(1);
            TypeInto(Box(f, c.box), c.typed);
            QTest::keyClick(Box(f, c.box), Qt::Key_Tab);
            // The focus comes back once the move that took it away has finished.
            QApplication::processEvents();
            QApplication::processEvents();
            ASSERT_EQ(messages, QStringList{c.message}) << c.box << " " << c.typed.toStdString();
            EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(Shown(f, c.box), shown) << "the stored value comes back";
            EXPECT_TRUE(Box(f, c.box)->hasFocus()) << c.box;
        }
        // Leaving a refused box for the other page brings the page "全体" back.
        messages.clear();
        // The second page is still showing here. Switching pages and clicking the title are two
        // moves away from the box, yet the warning must appear once.
        TypeInto(Box(f, "Text6"), QStringLiteral("abc"));
        Tabs(f)->setCurrentIndex(0);
        ClickInto(Box(f, "Text1"));
        EXPECT_EQ(messages.size(), 1);
        EXPECT_EQ(Tabs(f)->currentIndex(), 1);
        EXPECT_DOUBLE_EQ(f.DataYMax, 30.0);
        EXPECT_TRUE(f.AutoDataYMax);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

// The steps build on one another within one dialog, so their order matters: the maximum is fixed
// first, then the pitch changes, then the maximum is made automatic again.
TEST_F(TempCtlFormTest, ATypedValueFixesItsEndAndTheOthersFollow)
{
    Open([this](TempCtlForm& f) {
        // The value already shown keeps the automatic flag.
        Enter(f, "Text6", QStringLiteral("30"));
        EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isChecked());
        EXPECT_TRUE(f.AutoDataYMax);
        // Trailing zeros count for nothing; the maximum is now fixed.
        Enter(f, "Text6", QStringLiteral("12.30"));
        EXPECT_DOUBLE_EQ(f.DataYMax, 12.3);
        EXPECT_EQ(Shown(f, "Text6"), QStringLiteral("12.3"));
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isChecked());
        EXPECT_FALSE(f.AutoDataYMax);
        // Enter moved the focus on; a new pitch moves the automatic minimum with it.
        EXPECT_FALSE(Box(f, "Text6")->hasFocus());
        // On a pitch of 2 the automatic minimum for -3.2 moves from -10 to -4, and the sub-pitch
        // follows as a fifth of the pitch, 0.4.
        Enter(f, "Text8", QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(f.MePitch, 2.0);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.4);
        EXPECT_DOUBLE_EQ(f.DataYMin, -4.0);
        EXPECT_DOUBLE_EQ(f.DataYMax, 12.3) << "a fixed end stays";
        // Ticking the box again computes the value anew.
        Click(f, "Check1");
        // The maximum is worked out with the pitch typed above, not the original 10: the next
        // multiple of 2 above 23.4 is 24.
        EXPECT_TRUE(f.AutoDataYMax);
        EXPECT_DOUBLE_EQ(f.DataYMax, 24.0);
        // A pitch of 0 puts the automatic ends on the readings themselves.
        Enter(f, "Text8", QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(f.MePitch, 0.0);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.0);
        EXPECT_DOUBLE_EQ(f.DataYMax, 23.4);
        EXPECT_DOUBLE_EQ(f.DataYMin, -3.2);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        Press(f, QStringLiteral("CANCELButton"));
    });
}

// Equal ends are refused as well as crossed ones. Both automatic flags are off, since computed
// ends would otherwise replace the equal values on opening.
TEST_F(TempCtlFormTest, OkRefusesAMaximumNotAboveTheMinimum)
{
    chart.AutoDataYMax = false;
    chart.AutoDataYMin = false;
    chart.DataYMax = 5.0;
    chart.DataYMin = 5.0;
    const QString refusal = QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。");
    const bool ok = Open([&](TempCtlForm& f) {
        Press(f, QStringLiteral("OKButton"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages, QStringList{refusal});
        EXPECT_EQ(boxes.at(0).icon, MessageBoxes::Icon::Warning);
        // The refusal also turns to the page with the scale and puts the focus in the maximum's
        // box, although the dialog opened on the first page.
        EXPECT_EQ(Tabs(f)->currentIndex(), 1);
        EXPECT_TRUE(Box(f, "Text6")->hasFocus());
        // Below the minimum is refused the same way.
        Enter(f, "Text6", QStringLiteral("-5"));
        // Drops the first refusal, because the check after the next OK expects a list of exactly
        // one message.
        messages.clear();
        Press(f, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{refusal});
        // Cleared before typing this time, so the empty list checked below covers both the entry
        // of 20 and the OK.
        messages.clear();
        Enter(f, "Text6", QStringLiteral("20"));
        Press(f, QStringLiteral("OKButton"));
        EXPECT_TRUE(messages.isEmpty());
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(chart.DataYMax, 20.0);
    EXPECT_EQ(chart.DataYMin, 5.0);
}

// Gives the controls distinct choices where possible, so that a value written to the wrong line's
// fields shows up.
TEST_F(TempCtlFormTest, OkWritesEverySettingIntoTheChart)
{
    // Three values that the dialog has no control for; they are compared again after OK.
    const double left = chart.Left();
    chart.HStyle = 6;
    chart.DrawStyle = 3;
    const bool ok = Open([this](TempCtlForm& f) {
        TypeInto(Box(f, "Text1"), QStringLiteral("日平均気温"));
        Pick(f, "ExCombo1_0", 12);
        // One entry of this list stands for a style and a thickness together. For the entries
        // picked in this test, the style is the index divided by 3, and remainders 0, 1 and 2 give
        // thickness 0, 3 and 5. Entry 4 is thus style 1 with thickness 3, and entry 14 is style 4
        // with thickness 5.
        Pick(f, "ExCombo2_0", 4);
        Tabs(f)->setCurrentIndex(1);
        Click(f, "Check5");
        Pick(f, "ExCombo1_1", 7);
        Pick(f, "ExCombo2_1", 3);
        Click(f, "Check6");
        // The line's lists open once its box is ticked. Picking from them earlier would fail,
        // since a disabled list ignores the keys.
        EXPECT_TRUE(Child<QComboBox>(f, QStringLiteral("ExCombo1_2"))->isEnabled());
        Pick(f, "ExCombo1_2", 5);
        Pick(f, "ExCombo2_2", 8);
        Click(f, "CheckMonthLine");
        // This button's number is not what gets stored: button 3 sets a pitch of 6 and a start of
        // 4. For the option groups clicked further down, the number in the name is the stored
        // value.
        Click(f, "OptMLineUnit_3");
        Pick(f, "ExCombo1_3", 2);
        Pick(f, "ExCombo2_3", 14);
        Click(f, "Option1_3");
        Click(f, "Option2_0");
        Click(f, "Option3_2");
        Click(f, "OptKessokuType_1");
        // Unticking fixes the minimum at the value then shown, so the chart receives the computed
        // -10 with its automatic flag off.
        Click(f, "Check2");
        EXPECT_FALSE(f.AutoDataYMin);
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(chart.Title, QStringLiteral("日平均気温"));
    EXPECT_EQ(chart.fileName(), QStringLiteral("T1"));
    EXPECT_EQ(chart.lColor, 12);
    EXPECT_EQ(chart.LThick, 3);
    EXPECT_EQ(chart.LStyle, 1);
    EXPECT_TRUE(chart.DrawG1);
    EXPECT_EQ(chart.LColorG1, 7);
    EXPECT_EQ(chart.LThickG1, 0);
    EXPECT_EQ(chart.LStyleG1, 1);
    EXPECT_TRUE(chart.DrawG0);
    EXPECT_EQ(chart.LColorG0, 5);
    EXPECT_EQ(chart.LThickG0, 5);
    EXPECT_EQ(chart.LStyleG0, 2);
    EXPECT_TRUE(chart.DrawMonthLine);
    EXPECT_EQ(chart.LPitchG2, 6);
    EXPECT_EQ(chart.LStartG2, 4);
    EXPECT_EQ(chart.LColorMonthLine, 2);
    EXPECT_EQ(chart.LThickMonthLine, 5);
    EXPECT_EQ(chart.LStyleMonthLine, 4);
    EXPECT_EQ(chart.MeStyle, 3);
    EXPECT_EQ(chart.MeSubStyle, 0);
    EXPECT_EQ(chart.MeFontPos, 2);
    EXPECT_EQ(chart.LineKessokuType, 1);
    EXPECT_FALSE(chart.AutoDataYMin);
    EXPECT_TRUE(chart.AutoDataYMax);
    EXPECT_DOUBLE_EQ(chart.DataYMin, -10.0);
    // What the dialog does not edit passes through.
    EXPECT_EQ(chart.HStyle, 6);
    EXPECT_EQ(chart.DrawStyle, 3);
    EXPECT_EQ(chart.Left(), left);
}

TEST_F(TempCtlFormTest, CancelLeavesTheChartByteIdenticalAfterFontsAndPlotDates)
{
    // Gives the chart a date list, so that the gauge change below has something to empty and the
    // byte comparison has something to lose.
    ColDate undrawn;
    undrawn.Add(Day0 + 2.0);
    chart.SetLstDateUndraw(undrawn);
    // Taken after the last change made to the chart by the test itself; from here on any
    // difference comes from the dialog.
    const QByteArray before = ChartBytes(chart);
    const bool ok = Open([this](TempCtlForm& f) {
        OnNextModal<FontStyleForm>([](FontStyleForm& font) {
            auto* size = Child<DoubleInput>(font, QStringLiteral("SizeInput"));
            TypeInto(size->findChild<QLineEdit*>(), QStringLiteral("9"));
            Press(font, QStringLiteral("CommandOK"));
        });
        Press(f, QStringLiteral("Command1"));
        // The font dialog's OK changes the form's font. Cancelling the outer dialog still has to
        // discard it.
        EXPECT_EQ(f.TiFont.Size, 9.0);
        Pick(f, "Combo1", 1);
        EXPECT_EQ(f.fileName, QStringLiteral("T2"));
        EXPECT_EQ(f.LstDateUndraw.count(), 0) << "another gauge empties the undrawn dates";
        OnNextModal<PlotDateForm>([this](PlotDateForm& dates) {
            // The dialog compares other charts with a copy showing the gauge chosen here.
            auto* target = dynamic_cast<CWeatherChartFigure*>(dates.TargetFigure());
            ASSERT_NE(target, nullptr);
            EXPECT_NE(target, static_cast<CWeatherChartFigure*>(&chart));
            EXPECT_EQ(target->fileName(), QStringLiteral("T2"));
            // T2 has two readings, so two dates are on offer; T1 would offer its own three days.
            EXPECT_EQ(dates.LocalDateList.count(), 2);
            Press(dates, QStringLiteral("CommandMakeFig2"));
            Press(dates, QStringLiteral("OKButton"));
        });
        Press(f, QStringLiteral("CommandPick"));
        // The plot-date dialog's OK fills the list that the gauge change had emptied, but in the
        // form alone.
        EXPECT_EQ(f.LstDateUndraw.count(), 2);
        EXPECT_EQ(chart.fileName(), QStringLiteral("T1")) << "nothing reaches the chart before OK";
        Press(f, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(chart.fileName(), QStringLiteral("T1"));
    EXPECT_EQ(ChartBytes(chart), before);
}

TEST_F(TempCtlFormTest, PlotDatesReachTheChartOnOk)
{
    const bool ok = Open([](TempCtlForm& f) {
        OnNextModal<PlotDateForm>([](PlotDateForm& dates) {
            Press(dates, QStringLiteral("CommandMakeFig2"));
            TypeInto(Child<QLineEdit>(dates, QStringLiteral("TextMakeFig")), QStringLiteral("3"));
            Press(dates, QStringLiteral("OKButton"));
        });
        Press(f, QStringLiteral("CommandPick"));
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    // The number typed is kept as a setting of its own, next to the three dates that result from
    // it.
    EXPECT_EQ(chart.DrawFigFromDateStd, 3);
    ASSERT_EQ(chart.LstDateUndraw().count(), 3);
    EXPECT_EQ(chart.LstDateUndraw().Item(1), Day0);
}

TEST_F(TempCtlFormTest, AGaugeThatCannotBeFoundIsLeftAlone)
{
    chart.SetfileName(QStringLiteral("gone"));
    // A fixed maximum is stored on purpose: its box has to stay empty too, and the 40 must still
    // be in the chart afterwards.
    chart.AutoDataYMax = false;
    chart.DataYMax = 40.0;
    const QByteArray before = ChartBytes(chart);
    EXPECT_FALSE(Open([this](TempCtlForm& f) {
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("Combo1"))->currentIndex(), -1);
        for (const char* name : {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"})
            EXPECT_TRUE(Box(f, name)->text().isEmpty()) << name;
        for (const char* name : {"Check1", "Check2", "Check3", "Check4", "CommandPick", "Command5"})
            EXPECT_FALSE(Child<QWidget>(f, QLatin1String(name))->isEnabled()) << name;
        for (const char* name : {"Text6", "Text7", "Text8", "Text9"})
            EXPECT_FALSE(Box(f, name)->isEnabled()) << name;
        EXPECT_FALSE(Child<QLabel>(f, QStringLiteral("Label13"))->isEnabled());
        // The plot-date button does nothing without a gauge.
        Press(f, QStringLiteral("CommandPick"));
        // Turns away from the gauge's page first, so that finding page 0 below proves that the
        // refusal brought it back.
        Tabs(f)->setCurrentIndex(1);
        Press(f, QStringLiteral("OKButton"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages, QStringList{QStringLiteral("作図データを設定してください。")});
        EXPECT_EQ(Tabs(f)->currentIndex(), 0);
        EXPECT_TRUE(Child<QComboBox>(f, QStringLiteral("Combo1"))->hasFocus());
        Press(f, QStringLiteral("CANCELButton"));
    }));
    EXPECT_EQ(chart.fileName(), QStringLiteral("gone"));
    EXPECT_EQ(ChartBytes(chart), before);
}

// Starts from fixed ends, a fixed sub-pitch and an undrawn date, so that each of them has
// something to lose when the gauge changes.
TEST_F(TempCtlFormTest, AnotherGaugeResetsEvenAFixedScaleAndTheSameGaugeChangesNothing)
{
    chart.AutoDataYMax = false;
    chart.AutoDataYMin = false;
    chart.AutoMeSubPitch = false;
    chart.DataYMax = 50.0;
    chart.DataYMin = -50.0;
    chart.MeSubPitch = 4.0;
    ColDate undrawn;
    undrawn.Add(Day0);
    chart.SetLstDateUndraw(undrawn);
    const bool ok = Open([](TempCtlForm& f) {
        EXPECT_EQ(Shown(f, "Text6"), QStringLiteral("50.0")) << "loading keeps the stored scale";
        Pick(f, "Combo1", 1);
        EXPECT_EQ(Shown(f, "Text4"), QStringLiteral("12.0"));
        EXPECT_EQ(Shown(f, "Text5"), QStringLiteral("4.0"));
        // Outward to tens from 4 to 12, the pitch from that range over 50 mm.
        EXPECT_DOUBLE_EQ(f.DataYMax, 20.0);
        // This reset goes further down than the automatic minimum on a pitch of 10, which would
        // put 1.5 at 0: here a lowest reading of 4 gives -10. The range of 30 then leads to a
        // pitch of 2 and a sub-pitch of 0.4, replacing the stored 4.0.
        EXPECT_DOUBLE_EQ(f.DataYMin, -10.0);
        EXPECT_DOUBLE_EQ(f.MePitch, 2.0);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.4);
        EXPECT_EQ(f.LstDateUndraw.count(), 0);
        // Moves the maximum off the proposed 20, so that a reset caused by choosing the same gauge
        // again would be noticed.
        Enter(f, "Text6", QStringLiteral("15"));
        PickAgain(f, "Combo1");
        EXPECT_DOUBLE_EQ(f.DataYMax, 15.0) << "the gauge already chosen resets nothing";
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(chart.fileName(), QStringLiteral("T2"));
    EXPECT_EQ(chart.DataYMax, 15.0);
    EXPECT_EQ(chart.LstDateUndraw().count(), 0);
}

TEST_F(TempCtlFormTest, AGaugeWithoutValidReadingsProposesAnEmptyRange)
{
    // Readings that are all missing count as none; their seeds outside the
    // gauge's limits are never shown nor made a fixed scale.
    AddTemp(QStringLiteral("AllMissing"), {{0, MissingValue}, {1, MissingValue}});
    chart.AutoDataYMax = false;
    chart.AutoDataYMin = false;
    const bool ok = Open([](TempCtlForm& f) {
        // Entry 3 is the gauge added just above and entry 2 is Empty. Both passes change the
        // gauge, and the loop ends on Empty, the name expected in the chart.
        for (int entry : {3, 2}) {
            Pick(f, "Combo1", entry);
            EXPECT_TRUE(Box(f, "Text4")->text().isEmpty()) << entry;
            EXPECT_TRUE(Box(f, "Text5")->text().isEmpty()) << entry;
            EXPECT_DOUBLE_EQ(f.DataYMax, 10.0) << entry;
            EXPECT_DOUBLE_EQ(f.DataYMin, -10.0) << entry;
            EXPECT_DOUBLE_EQ(f.MePitch, 0.1) << entry;
        }
        // Asked after the loop, with Empty chosen. The gauge whose readings are all missing still
        // has dates, and nothing is claimed about its period.
        EXPECT_EQ(Shown(f, "Text2"), QString()) << "no reading, no period";
        Press(f, QStringLiteral("OKButton"));
    });
    // The proposed range of -10 to 10 has its ends in order, so OK accepts it without any typing.
    ASSERT_TRUE(ok);
    EXPECT_EQ(chart.fileName(), QStringLiteral("Empty"));
    EXPECT_DOUBLE_EQ(chart.DataYMax, 10.0);
}

TEST_F(TempCtlFormTest, ShowPropertyOpensTheDialogWithHelpAndTheExplanation)
{
    // Switching these lines on opens their colour and style lists, which are closed otherwise, for
    // the pictures taken below.
    chart.DrawG0 = true;
    chart.DrawMonthLine = true;
    // Queued directly instead of through Open, because here the chart itself creates and shows the
    // dialog.
    OnNextModal<TempCtlForm>([](TempCtlForm& f) {
        Press(f, QStringLiteral("HELPButton"));
        SaveShot(f, QStringLiteral("TempCtlForm"));
        Tabs(f)->setCurrentIndex(1);
        SaveShot(f, QStringLiteral("TempCtlForm_全体"));
        OnNextModal<frmRefConnectLine>(
            [](frmRefConnectLine& explanation) { Press(explanation, QStringLiteral("CommandClose")); });
        Press(f, QStringLiteral("CmdRef"));
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(chart.ShowProperty());
    // Comparing the whole list also shows that neither the explanation window nor OK asked for a
    // help topic.
    EXPECT_EQ(helpTopics, std::vector<int32_t>{TempCtlForm::HelpTopic});
    // Pins the number itself: the comparison above would still pass if the form's constant were
    // changed.
    EXPECT_EQ(helpTopics[0], 40218);
}
