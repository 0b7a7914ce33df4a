// The regression settings dialog on a figure, driven as a user drives it:
// opening, the data lists and periods, the checks before a calculation, the
// calculation and the windows it opens, the number boxes, OK and Cancel.
#include "analysis/regression/figure/ARWCtlForm.h"

#include "DatePicking.h"
#include "RecordedMessageBoxes.h"
#include "RegressionSite.h"
#include "WindowDriving.h"
#include "analysis/regression/ARWEstimateForm.h"
#include "analysis/regression/figure/ARWCtlFormHooks.h"
#include "analysis/regression/figure/CFigCorrelation.h"
#include "common/BinaryWriter.h"
#include "common/HelpTopics.h"
#include "drawing/FontStyleForm.h"
#include "instruments/weather/GuideForm2.h"
#include "common/TypeModule.h"
#include "drawing/DrawDefine.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace regression_settings_dialog {
namespace {

using namespace RegressionSite;

// Turns a figure into the bytes its own FileSave writes, so a test can compare the whole figure
// before and after a dialog in one step. The arguments are fixed here, so two snapshots differ
// only where the figure does; a setting that FileSave does not write would go unnoticed.
QByteArray Record(const CFigCorrelation& figure)
{
    BinaryWriter writer;
    figure.FileSave(writer, 0, QStringLiteral("7.03.000"));
    return writer.TakeData();
}

// Seeds the in-memory site with instruments whose readings cover different days, so that a date
// seen in the dialog tells which instrument it came from. The tests build a figure, hand Open a
// lambda that plays the user, and check the figure once the dialog is closed.
class ARWCtlFormTest : public RegressionFixture {
protected:
    void SetUp() override
    {
        RegressionFixture::SetUp();
        TypeModule::InitCheckMessages();
        AddWeather(KindRain, QStringLiteral("R1"), IntervalDay, Daily({0, 10, 0, 5, 0}));
        // The second argument of Daily shifts the first reading: W1 runs from day 1 to day 5,
        // 2020/04/02 to 2020/04/06, one day later than R1 with its days 0 to 4.
        AddWater(QStringLiteral("W1"), Daily({1, 2, 3, 4, 5}, 1));
        // The hourly gauge, read on days 2 and 3. It must be missing from the target list of a
        // daily regression and present in that of an hourly one.
        AddWater(QStringLiteral("W2"), Daily({1, 2}, 2)).InputInterval = IntervalHour;
        // Lies on the same days as W1, so the readings of the two pair up one to one when loads
        // are regressed on water levels.
        AddAnchor(QStringLiteral("A1"), Daily({1, 3, 2, 5, 4}, 1));
    }
    void TearDown() override
    {
        // The hook is shared by the whole test program and outlives a test, so a scan installed by
        // one test must be taken out before another one expects none.
        ARWCtlFormHooks::RunConditionScan = nullptr;
        RegressionFixture::TearDown();
    }

    // Opens the dialog on the figure; `user` acts inside it and closes it.
    static bool Open(CFigCorrelation& figure, std::function<void(ARWCtlForm&)> user)
    {
        // The handler has to be in place before ShowInDirect, which returns once the dialog is
        // closed. The lambda must therefore end by pressing OKButton, for a result of true, or
        // CANCELButton, for false.
        OnNextModal<ARWCtlForm>(std::move(user));
        ARWCtlForm form;
        return form.ShowInDirect(figure);
    }

    // Keeps the order of the list, because the tests choose entries by index: with one instrument
    // on offer, entry 0 is that instrument and entry 1 is "なし".
    static QStringList Entries(QComboBox* list)
    {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        return entries;
    }
    // Reads a label or a line edit by its name. Labels are searched with findChild first, since
    // finding none is normal here and just leads on to the line edits.
    static QString Text(ARWCtlForm& form, const char* name)
    {
        auto* label = form.findChild<QLabel*>(QString::fromLatin1(name));
        if (label)
            return label->text();
        auto* box = Child<QLineEdit>(form, QString::fromLatin1(name));
        return box ? box->text() : QString();
    }
    static QComboBox* List(ARWCtlForm& form, const char* name)
    {
        return Child<QComboBox>(form, QString::fromLatin1(name));
    }
    // Grid 0 belongs to the base instrument and grid 1 to the target. Row 1 holds the range of the
    // instrument's readings, its start in column 1 and its end in column 2.
    static QString GridText(ARWCtlForm& form, int grid, int col)
    {
        QString text;
        Child<SpreadGrid>(form, QStringLiteral("SpreadSurveyTerm%1").arg(grid))->GetText(col, 1, text);
        return text;
    }
    // isVisibleTo asks whether the widget would show together with the form, so the answer does
    // not depend on the form itself being on screen. A widget on a tab page that is not in front
    // counts as hidden, so ask about the page that is open.
    static bool Shown(ARWCtlForm& form, const char* name)
    {
        auto* w = Child<QWidget>(form, QString::fromLatin1(name));
        return w && w->isVisibleTo(&form);
    }

    // Rain R1 on water W1, daily, both periods over the readings.
    static std::unique_ptr<CFigCorrelation> RainOnWater()
    {
        auto figure = std::make_unique<CFigCorrelation>();
        // The last argument puts the end of the periods on day 4, shown as 2020/04/05. W1 is still
        // read on day 5, so a stored period can be told from one taken from the readings.
        figure->ARWSystemData = Regression(EffectiveRainKind, QStringLiteral("R1"), WaterLevelKind,
                                           QStringLiteral("W1"), 4);
        return figure;
    }
};

TEST_F(ARWCtlFormTest, UnchosenKindsOpenAsRainOnWaterAndCancelLeavesTheFigure)
{
    CFigCorrelation figure;
    // -1 stands for a kind that is not chosen yet. The dialog has to fall back on rain against
    // water level and must not take it for a place in its lists.
    figure.ARWSystemData.MinIndexCheck = -1;
    figure.ARWSystemData.MaxIndexCheck = -1;
    // Taken after the kinds are set to -1, so the comparison at the end would also notice the
    // dialog writing its default kinds into the figure.
    const QByteArray before = Record(figure);
    // Records message boxes while it is in scope, so it has to exist before the dialog opens.
    RecordedMessageBoxes boxes;
    EXPECT_FALSE(Open(figure, [](ARWCtlForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("回帰分析図の詳細設定"));
        EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("OptionBaseRain"))->isChecked());
        EXPECT_TRUE(Shown(form, "LabelRain"));
        EXPECT_FALSE(Shown(form, "ComboBaseKind"));
        EXPECT_EQ(Entries(List(form, "ComboBaseData")), QStringList({"R1", "なし"}));
        EXPECT_EQ(List(form, "ComboTargetKind")->currentText(), QStringLiteral("孔内水位"));
        // Daily: the hourly gauge W2 is not offered.
        EXPECT_EQ(Entries(List(form, "ComboTargetData")), QStringList({"W1", "なし"}));
        EXPECT_EQ(List(form, "ComboTargetData")->currentText(), QStringLiteral("なし"));
        EXPECT_TRUE(Shown(form, "FrameJikkoSetting"));
        EXPECT_FALSE(Shown(form, "FrameWaterSetting"));
        EXPECT_FALSE(Shown(form, "ComboTiltTargetOption"));
        auto* tabs = Child<QTabWidget>(form, QStringLiteral("TabStrip1"));
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(tabs->tabText(0), QStringLiteral("データ"));
        EXPECT_EQ(tabs->tabText(1), QStringLiteral("全体"));
        SaveShot(form, QStringLiteral("ARWCtlForm_data"));
        tabs->setCurrentIndex(1);
        // Lets the newly chosen page be laid out and painted before its picture is taken.
        QApplication::processEvents();
        SaveShot(form, QStringLiteral("ARWCtlForm_overall"));
        tabs->setCurrentIndex(0);
        // Edits that Cancel must throw away.
        ChooseEntry(List(form, "ComboTargetData"), 0);
        Child<QLineEdit>(form, QStringLiteral("Text1"))->setText(QStringLiteral("変更"));
        Press(form, QStringLiteral("CANCELButton"));
    }));
    EXPECT_EQ(Record(figure), before);
    EXPECT_TRUE(boxes.boxes.empty());
}

// The lists offer instruments of the chosen interval. Going from daily to hourly therefore empties
// both choices and the periods with them, and the emptied state must survive OK and the next
// opening.
TEST_F(ARWCtlFormTest, AnotherIntervalDropsBothInstrumentsAndPeriods)
{
    auto figure = RainOnWater();
    EXPECT_TRUE(Open(*figure, [](ARWCtlForm& form) {
        EXPECT_EQ(List(form, "ComboBaseData")->currentText(), QStringLiteral("R1"));
        EXPECT_EQ(List(form, "ComboTargetData")->currentText(), QStringLiteral("W1"));
        EXPECT_EQ(Text(form, "LabelAnalyzeTermDate0"), QStringLiteral("2020/04/01"));
        EXPECT_EQ(Text(form, "LabelSamplingTermDate1"), QStringLiteral("2020/04/05"));
        // The grid shows W1's own first reading, day 1. The sampling end above stays at the stored
        // day 4 although W1 is read until day 5: opening the dialog does not recompute a stored
        // period.
        EXPECT_EQ(GridText(form, 1, 1), QStringLiteral("2020/04/02"));
        EXPECT_TRUE(Shown(form, "TextJ2"));

        QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("OptionSpan1")), Qt::LeftButton);
        EXPECT_EQ(Entries(List(form, "ComboBaseData")), QStringList({"なし"}));
        EXPECT_EQ(Entries(List(form, "ComboTargetData")), QStringList({"W2", "なし"}));
        // W2 is on offer now, but the dialog does not choose for the user: the target stays at
        // "なし" until an entry is picked.
        EXPECT_EQ(List(form, "ComboTargetData")->currentText(), QStringLiteral("なし"));
        for (const char* label : {"LabelAnalyzeTermDate0", "LabelAnalyzeTermDate1", "LabelSamplingTermDate0",
                                  "LabelSamplingTermDate1"})
            EXPECT_TRUE(Text(form, label).isEmpty()) << label;
        EXPECT_TRUE(GridText(form, 1, 1).isEmpty());
        // Hourly effective rain has only α.
        EXPECT_TRUE(Shown(form, "TextJ1"));
        EXPECT_FALSE(Shown(form, "TextJ2"));
        EXPECT_FALSE(Shown(form, "CheckPracticalFormula"));
        // With no period shown the date buttons open nothing.
        Press(form, QStringLiteral("CommandAnalyzeTerm0"));
        Press(form, QStringLiteral("CommandSamplingTerm1"));
        Press(form, QStringLiteral("OKButton"));
    }));
    const CDataARW& data = figure->ARWSystemData;
    // 1 is the hourly interval. An emptied choice is stored as the text "なし" and an emptied date
    // as NoDate, the same values that the checks before a calculation report as missing.
    EXPECT_EQ(data.dateSpan, 1);
    EXPECT_EQ(data.AnalyzeSetting, QStringLiteral("なし"));
    EXPECT_EQ(data.AnalyzeSampling, QStringLiteral("なし"));
    EXPECT_EQ(data.DateAnaStart, NoDate);
    EXPECT_EQ(data.DateSamplingEnd, NoDate);

    // Hourly periods are shown to the minute and picked with the hour.
    EXPECT_TRUE(Open(*figure, [](ARWCtlForm& form) {
        EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("OptionSpan1"))->isChecked());
        ChooseEntry(List(form, "ComboTargetData"), 0);
        EXPECT_EQ(Text(form, "LabelSamplingTermDate1"), QStringLiteral("2020/04/04 00:00"));
        // Neither start value passes the checks below, so they fail if the calendar does not open.
        int16_t inputMode = -1;
        QString caption;
        // Registered while the settings dialog is itself running, for the calendar that the button
        // opens on top of it.
        OnNextModal<DateForm>([&](DateForm& calendar) {
            inputMode = calendar.InpMode;
            caption = calendar.windowTitle();
            // Sets the calendar's date directly instead of clicking a day, then leaves by its OK.
            // Day 2 is W2's first reading, so the sampling end moves back from day 3 and the
            // stored value must follow.
            calendar.SysDate = Day(2);
            Press(calendar, QStringLiteral("ComOK"));
        });
        Press(form, QStringLiteral("CommandSamplingTerm1"));
        EXPECT_EQ(inputMode, 1);
        EXPECT_EQ(caption, QStringLiteral("サンプリング期間の設定"));
        Press(form, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(figure->ARWSystemData.AnalyzeSampling, QStringLiteral("W2"));
    EXPECT_DOUBLE_EQ(figure->ARWSystemData.DateSamplingEnd, Day(2));
}

// The windows opened here are closed without taking anything over and the dialog is cancelled, so
// the figure must afterwards be byte for byte what it was.
TEST_F(ARWCtlFormTest, TheExplanationHelpAndFontButtonsOpenTheirWindows)
{
    auto figure = RainOnWater();
    figure->ARWSystemData.dateSpan = 1;
    std::vector<int32_t> topics;
    // Replaces the program-wide help call with one that notes the topic. The lambda refers to the
    // local vector, so it must be removed again before the test ends.
    HelpTopics::ShowTopic = [&topics](int32_t topic) { topics.push_back(topic); };
    const QByteArray before = Record(*figure);
    Open(*figure, [](ARWCtlForm& form) {
        int16_t mode = -1;
        OnNextModal<GuideForm2>([&mode](GuideForm2& guide) {
            mode = GuideForm2::Mode();
            guide.reject();
        });
        Press(form, QStringLiteral("CommandPracticalFormula"));
        EXPECT_EQ(mode, 1);
        for (const char* button : {"Command1", "CommandLegendFont"}) {
            // Declared inside the loop, so that a window opened by the first button cannot count
            // for the second.
            bool opened = false;
            OnNextModal<FontStyleForm>([&opened](FontStyleForm& font) {
                opened = true;
                font.reject();
            });
            Press(form, QString::fromLatin1(button));
            EXPECT_TRUE(opened) << button;
        }
        Press(form, QStringLiteral("HELPButton"));
        Press(form, QStringLiteral("CANCELButton"));
    });
    HelpTopics::ShowTopic = nullptr;
    EXPECT_EQ(topics, std::vector<int32_t>{ARWCtlForm::HelpTopic});
    EXPECT_EQ(Record(*figure), before);
}

// Choosing a base sets the analysis period and choosing a target sets the sampling period, both
// from the first to the last reading. A date picked by hand afterwards wins.
TEST_F(ARWCtlFormTest, ChoosingInstrumentsSetsBothPeriodsFromTheirReadings)
{
    CFigCorrelation figure;
    // Days 30 to 40 lie after the last reading of the site. The label can show 2020/05/01 from the
    // stored value alone, and its change to 2020/04/01 proves that choosing R1 replaced it.
    figure.ARWSystemData.DateAnaStart = Day(30);
    figure.ARWSystemData.DateAnaEnd = Day(40);
    EXPECT_TRUE(Open(figure, [](ARWCtlForm& form) {
        // Stored periods are shown as they are when the dialog opens.
        EXPECT_EQ(Text(form, "LabelAnalyzeTermDate0"), QStringLiteral("2020/05/01"));
        ChooseEntry(List(form, "ComboBaseData"), 0);
        EXPECT_EQ(Text(form, "LabelAnalyzeTermDate0"), QStringLiteral("2020/04/01"));
        EXPECT_EQ(Text(form, "LabelAnalyzeTermDate1"), QStringLiteral("2020/04/05"));
        EXPECT_EQ(GridText(form, 0, 2), QStringLiteral("2020/04/05"));
        ChooseEntry(List(form, "ComboTargetData"), 0);
        EXPECT_EQ(Text(form, "LabelSamplingTermDate0"), QStringLiteral("2020/04/02"));
        EXPECT_EQ(Text(form, "LabelSamplingTermDate1"), QStringLiteral("2020/04/06"));
        // A date picked for the analysis end replaces it.
        PickDateThrough(form, "CommandAnalyzeTerm1", Day(3) + 0.75);
        // Day(3) + 0.75 is 18:00 on 2020/04/04; a daily label drops the time.
        EXPECT_EQ(Text(form, "LabelAnalyzeTermDate1"), QStringLiteral("2020/04/04"));
        Press(form, QStringLiteral("OKButton"));
    }));
    const CDataARW& data = figure.ARWSystemData;
    EXPECT_EQ(data.AnalyzeSetting, QStringLiteral("R1"));
    EXPECT_EQ(data.AnalyzeSampling, QStringLiteral("W1"));
    EXPECT_EQ(data.DateAnaStart, Day(0));
    // Cut to the day the label shows.
    EXPECT_EQ(data.DateAnaEnd, Day(3));
    // W1's first and last reading, not disturbed by the date picked for the other period.
    EXPECT_EQ(data.DateSamplingStart, Day(1));
    EXPECT_EQ(data.DateSamplingEnd, Day(5));
}

// A daily label has no time, so a time of day left in the stored date would be invisible to the
// user. Pressing a date button must store the same date whether the calendar is cancelled or
// confirmed.
TEST_F(ARWCtlFormTest, CancellingTheDateDialogStoresTheShownDateCutToTheLabel)
{
    // A daily period that came from readings with a time of day.
    auto figure = RainOnWater();
    // 18:00 on day 1. Cancelling the calendar still rewrites this start: Day(1) + 0.75 goes in and
    // Day(1) comes out, while the label reads 2020/04/02 before and after.
    figure->ARWSystemData.DateAnaStart = Day(1) + 0.75;
    figure->ARWSystemData.DateSamplingStart = Day(1) + 0.75;
    EXPECT_TRUE(Open(*figure, [](ARWCtlForm& form) {
        EXPECT_EQ(Text(form, "LabelAnalyzeTermDate0"), QStringLiteral("2020/04/02"));
        OnNextModal<DateForm>([](DateForm& calendar) { Press(calendar, QStringLiteral("ComCancel")); });
        Press(form, QStringLiteral("CommandAnalyzeTerm0"));
        EXPECT_EQ(Text(form, "LabelAnalyzeTermDate0"), QStringLiteral("2020/04/02"));
        PickDateThrough(form, "CommandSamplingTerm0", Day(1) + 0.75);
        Press(form, QStringLiteral("OKButton"));
    }));
    // Cancel and OK on the same day store the same date.
    EXPECT_EQ(figure->ARWSystemData.DateAnaStart, Day(1));
    EXPECT_EQ(figure->ARWSystemData.DateSamplingStart, Day(1));
}

TEST_F(ARWCtlFormTest, TheKindsDecideWhatThePageShows)
{
    // Must be there before the dialog opens so that its lists can offer it; the fixture itself has
    // no tilt gauge.
    AddTilt(QStringLiteral("T1"), 1, 1.0, {{Day(1), 1, 2}, {Day(2), 2, 3}});
    auto figure = RainOnWater();
    // Stored, but read hourly: a daily regression cannot offer it.
    figure->ARWSystemData.AnalyzeSampling = QStringLiteral("W2");
    // Belongs to tilt targets while the dialog opens on a water target. It has to reappear as
    // OptionNegative1 once the target kind is changed to tilt.
    figure->ARWSystemData.TiltSampling = AbsoluteOfNegative;
    EXPECT_TRUE(Open(*figure, [](ARWCtlForm& form) {
        EXPECT_EQ(List(form, "ComboTargetData")->currentText(), QStringLiteral("なし"));
        QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("OptionBaseEtc")), Qt::LeftButton);
        EXPECT_TRUE(Shown(form, "ComboBaseKind"));
        EXPECT_FALSE(Shown(form, "LabelRain"));
        EXPECT_EQ(Entries(List(form, "ComboBaseData")), QStringList({"W1", "なし"}));
        EXPECT_TRUE(Shown(form, "FrameWaterSetting"));
        EXPECT_FALSE(Shown(form, "FrameJikkoSetting"));
        // Entry 1 of both kind lists is ground tilt and entry 0 is water level.
        ChooseEntry(List(form, "ComboBaseKind"), 1);
        EXPECT_EQ(Entries(List(form, "ComboBaseData")), QStringList({"T1", "なし"}));
        EXPECT_TRUE(Shown(form, "ComboTiltBaseOption"));
        EXPECT_FALSE(Shown(form, "FrameWaterSetting"));
        ChooseEntry(List(form, "ComboTargetKind"), 1);
        EXPECT_TRUE(Shown(form, "ComboTiltTargetOption"));
        EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("OptionNegative1"))->isChecked());
        // The index of the entry is stored as it is, so 2 ends up in TiltAnaTarget.
        ChooseEntry(List(form, "ComboTiltTargetOption"), 2);
        // The keys of a number box move the focus and the box checks on leaving.
        QLineEdit* delay = Child<QLineEdit>(form, QStringLiteral("TextWaterDelay"));
        // Returning to a water base brings FrameWaterSetting back into view; its delay box could
        // not take the focus while hidden.
        QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("OptionBaseEtc")), Qt::LeftButton);
        ChooseEntry(List(form, "ComboBaseKind"), 0);
        TypeInto(delay, QStringLiteral("7"));
        QTest::keyClick(delay, Qt::Key_Down);
        // Remembered so that the Up key can be shown to lead somewhere else than the Down key.
        QWidget* next = QApplication::focusWidget();
        EXPECT_NE(next, delay);
        delay->setFocus();
        QTest::keyClick(delay, Qt::Key_Up);
        EXPECT_NE(QApplication::focusWidget(), delay);
        EXPECT_NE(QApplication::focusWidget(), next);
        EXPECT_EQ(delay->text().trimmed(), QStringLiteral("7"));
        Press(form, QStringLiteral("OKButton"));
    }));
    const CDataARW& data = figure->ARWSystemData;
    // The base went back to water for the key checks while the target stayed on tilt, so the two
    // stored kinds differ.
    EXPECT_EQ(data.MinIndexCheck, WaterLevelKind);
    EXPECT_EQ(data.MaxIndexCheck, GroundTiltKind);
    EXPECT_EQ(data.TiltAnaTarget, 2);
    EXPECT_EQ(data.WaterDelayDays, 7);
}

// The two pages work together: a target picked on the data page fills and enables the scale boxes
// of the other page at once, without that page being opened.
TEST_F(ARWCtlFormTest, ATargetChosenOnTheDataPageProposesTheScaleOfTheOverallPage)
{
    CFigCorrelation figure;
    EXPECT_TRUE(Open(figure, [](ARWCtlForm& form) {
        QLineEdit* largestDepth = Child<QLineEdit>(form, QStringLiteral("TextScale_1"));
        // The page of the other tab is disabled as a whole.
        QWidget* page = Child<QWidget>(form, QStringLiteral("Picture1_1"));
        ChooseEntry(List(form, "ComboTargetData"), 0);
        // isEnabledTo leaves the state of the page itself out and looks at the box and whatever
        // lies between the two, so the page being behind the other tab does not disturb the
        // answer.
        EXPECT_TRUE(largestDepth->isEnabledTo(page));
        EXPECT_FALSE(largestDepth->text().trimmed().isEmpty());
        // Entry 1 is "なし". Without a target there is nothing to scale, so the boxes are blanked
        // and disabled.
        ChooseEntry(List(form, "ComboTargetData"), 1);
        EXPECT_FALSE(largestDepth->isEnabledTo(page));
        EXPECT_TRUE(largestDepth->text().trimmed().isEmpty());
        ChooseEntry(List(form, "ComboTargetData"), 0);
        Press(form, QStringLiteral("OKButton"));
    }));
    // Water levels 1 to 5 below ground: the scale reaches from ground level down.
    EXPECT_EQ(figure.DataYMax, 0.0);
    // Depths are stored negated, so the deepest reading of 5 needs a minimum of -5 or lower. No
    // exact value is asked for, because the tick interval decides how far below it the scale ends.
    EXPECT_LE(figure.DataYMin, -5.0);
}

// The checks run in a fixed order: base, target, analysis period, sampling period. Pressing the
// button also drops the old result, so a refused calculation cannot leave a number that no longer
// fits the settings.
TEST_F(ARWCtlFormTest, ACalculationStopsAtTheFirstMissingSetting)
{
    struct Case {
        const char* base;
        const char* target;
        double anaStart;
        double samplingStart;
        const char* message;
    };
    // In the first row both instruments are missing, yet only the base is reported. "X" is a name
    // that no gauge has and counts as not set. In the last row the sampling start on day 9 lies
    // after its end on day 4, which is reported like a missing period.
    const Case cases[] = {
        {"なし", "なし", Day(0), Day(0), "基本データを設定してください"},
        {"R1", "X", Day(0), Day(0), "解析対象データを設定してください"},
        {"R1", "W1", NoDate, Day(0), "解析期間を設定してください"},
        {"R1", "W1", Day(0), NoDate, "サンプリング期間を設定してください"},
        {"R1", "W1", Day(0), Day(9), "サンプリング期間を設定してください"},
    };
    for (const Case& c : cases) {
        auto figure = RainOnWater();
        CDataARW& data = figure->ARWSystemData;
        data.AnalyzeSetting = QString::fromUtf8(c.base);
        data.AnalyzeSampling = QString::fromUtf8(c.target);
        data.DateAnaStart = c.anaStart;
        data.DateSamplingStart = c.samplingStart;
        data.corr = 0.5; // a result shown until the check empties it
        data.CorA = 1;
        data.CorB = 2;
        RecordedMessageBoxes boxes;
        Open(*figure, [](ARWCtlForm& form) {
            EXPECT_FALSE(Text(form, "TextAnswer").isEmpty());
            Press(form, QStringLiteral("CommandCalcCorrelation"));
            EXPECT_TRUE(Text(form, "TextAnswer").isEmpty());
            EXPECT_TRUE(Text(form, "LabelCorrelationFormula").isEmpty());
            EXPECT_FALSE(Child<QPushButton>(form, QStringLiteral("CommandEstimate"))->isEnabled());
            Press(form, QStringLiteral("CANCELButton"));
        });
        // A list of exactly one text: a second message for a later setting would fail here.
        EXPECT_EQ(boxes.Texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    }
}

// First a stored result is shown without any instrument, then a result is calculated, handed to
// the estimate window, dropped by another choice of target and calculated again.
TEST_F(ARWCtlFormTest, AResultIsShownWithFiveDecimalsAndOpensTheEstimate)
{
    CFigCorrelation figure;
    figure.ARWSystemData.corr = 0.91234;
    figure.ARWSystemData.CorA = 0.5;
    figure.ARWSystemData.CorB = 1.5;
    Open(figure, [](ARWCtlForm& form) {
        EXPECT_EQ(Text(form, "TextAnswer"), QStringLiteral(" 0.91234"));
        EXPECT_TRUE(Child<QPushButton>(form, QStringLiteral("CommandEstimate"))->isEnabled());
        Press(form, QStringLiteral("CANCELButton"));
    });

    // Anchor loads on water levels: r = 0.8 (the estimate window's own case).
    auto anchors = std::make_unique<CFigCorrelation>();
    // Worked by hand: the water levels 1, 2, 3, 4, 5 are x and the loads 1, 3, 2, 5, 4 are y, both
    // with mean 3. The products of the deviations sum to 4 + 0 + 0 + 2 + 2 = 8 and the squares to
    // 10 on either side. That gives r = 8 / 10 = 0.8, slope 8 / 10 = 0.8 and intercept 3 - 0.8 * 3
    // = 0.6.
    anchors->ARWSystemData = Regression(WaterLevelKind, QStringLiteral("W1"), AnchorLoadKind, QStringLiteral("A1"), 5);
    EXPECT_TRUE(Open(*anchors, [](ARWCtlForm& form) {
        EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("OptionBaseEtc"))->isChecked());
        EXPECT_EQ(List(form, "ComboBaseKind")->currentText(), QStringLiteral("孔内水位"));
        EXPECT_EQ(List(form, "ComboTargetKind")->currentText(), QStringLiteral("アンカー荷重計"));
        EXPECT_TRUE(Shown(form, "FrameWaterSetting"));
        EXPECT_FALSE(Shown(form, "FrameJikkoSetting"));
        // Both instruments are set, but nothing is calculated yet, and the estimate needs a
        // result.
        EXPECT_FALSE(Child<QPushButton>(form, QStringLiteral("CommandEstimate"))->isEnabled());
        Press(form, QStringLiteral("CommandCalcCorrelation"));
        EXPECT_EQ(Text(form, "TextAnswer"), QStringLiteral(" 0.80000"));
        EXPECT_EQ(Text(form, "LabelCorrelationFormula"), QStringLiteral("y=0.60000+0.80000x"));
        EXPECT_FALSE(Shown(form, "LabelMessage"));
        bool estimated = false;
        OnNextModal<ARWEstimateForm>([&estimated](ARWEstimateForm& estimate) {
            estimated = true;
            EXPECT_EQ(estimate.findChild<QLabel*>(QStringLiteral("LabelCorrelationValue"))->text(),
                      QStringLiteral("相関係数 = 0.80000"));
            estimate.reject();
        });
        Press(form, QStringLiteral("CommandEstimate"));
        EXPECT_TRUE(estimated);
        // Another instrument: the result no longer matches the settings.
        ChooseEntry(List(form, "ComboTargetData"), 1);
        EXPECT_FALSE(Child<QPushButton>(form, QStringLiteral("CommandEstimate"))->isEnabled());
        // Choosing A1 again does not bring the result back, so the calculation is repeated before
        // OK; the coefficient checked after the dialog comes from this second run.
        ChooseEntry(List(form, "ComboTargetData"), 0);
        Press(form, QStringLiteral("CommandCalcCorrelation"));
        Press(form, QStringLiteral("OKButton"));
    }));
    EXPECT_NEAR(anchors->ARWSystemData.corr, 0.8, 1E-9);
}

// Leaving the box runs the check. A refused entry brings a message, the last good value and the
// focus back; an accepted one is shown with three decimals.
TEST_F(ARWCtlFormTest, TheDecayCoefficientIsCheckedOnLeavingItsBox)
{
    struct Case {
        const char* typed;
        const char* message; // empty when accepted
        double stored;
    };
    const QString range = QStringLiteral("\r入力範囲(0.001～1)");
    // 0.0010 has four decimals, but the last is a zero, so it passes as 0.001. 0.0005 and 1.0001
    // lie just outside the limits. 0.0015 is within them and still refused, because it needs a
    // fourth decimal.
    const Case cases[] = {
        {"0.0010", nullptr, 0.001},
        {"0.0005", "値が有効範囲にありません。", 0.9},
        {"1.0001", "値が有効範囲にありません。", 0.9},
        {"0.0015", "値の精度が有効ではありません。", 0.9},
        {"", "", 0.9},
    };
    for (const Case& c : cases) {
        auto figure = RainOnWater();
        RecordedMessageBoxes boxes;
        EXPECT_TRUE(Open(*figure, [&c](ARWCtlForm& form) {
            QLineEdit* alpha = Child<QLineEdit>(form, QStringLiteral("TextJ1"));
            EXPECT_EQ(alpha->text().trimmed(), QStringLiteral("0.900"));
            TypeInto(alpha, QString::fromUtf8(c.typed));
            // Clicking another box takes the focus away from α, and that is what starts the check.
            ClickInto(Child<QLineEdit>(form, QStringLiteral("Text1")));
            EXPECT_EQ(alpha->text().trimmed(), c.message ? QStringLiteral("0.900") : QStringLiteral("0.001"))
                << c.typed;
            // The message is tested as a pointer: a null pointer marks the accepted row, and the
            // rows with a text, whatever its length, expect a refusal.
            if (c.message) {
                EXPECT_TRUE(alpha->hasFocus()) << c.typed;
            }
            // OK goes through after a refusal too, because the box holds the valid 0.900 again;
            // the single message expected below shows that the check does not complain twice.
            Press(form, QStringLiteral("OKButton"));
        })) << c.typed;
        if (c.message)
            EXPECT_EQ(boxes.Texts(), QStringList{QString::fromUtf8(c.message) + range}) << c.typed;
        else
            EXPECT_TRUE(boxes.boxes.empty()) << c.typed;
        EXPECT_DOUBLE_EQ(figure->ARWSystemData.JiAlpha, c.stored) << c.typed;
    }
}

// Unlike the decay coefficient, a mark size outside its limits is moved to the nearest limit
// without a message.
TEST_F(ARWCtlFormTest, MarkSizeIsHeldBetweenATenthAndTwoMillimetres)
{
    struct Case {
        const char* typed;
        int steps; // arrow presses after leaving the box, up when positive
        const char* shown;
        double stored;
    };
    // One arrow press changes the size by 0.1: 1.2 and two up give 1.4. Three up from 1.9 stop at
    // 2.0 and three down from 0.2 stop at 0.1. Text that is not a number ends at the lower limit.
    const Case cases[] = {
        {"5", 0, "2.0", 2.0}, {"0", 0, "0.1", 0.1}, {"abc", 0, "0.1", 0.1}, {"1.2", 2, "1.4", 1.4},
        {"1.9", 3, "2.0", 2.0}, {"0.2", -3, "0.1", 0.1},
    };
    for (const Case& c : cases) {
        auto figure = RainOnWater();
        EXPECT_TRUE(Open(*figure, [&c](ARWCtlForm& form) {
            QLineEdit* size = Child<QLineEdit>(form, QStringLiteral("TextMarkSize"));
            EXPECT_EQ(size->text(), QStringLiteral("0.5"));
            TypeInto(size, QString::fromUtf8(c.typed));
            // Leaving the box first lets the typed value be limited before the arrows start from
            // it.
            ClickInto(Child<QLineEdit>(form, QStringLiteral("Text1")));
            // With zero steps this names the down arrow, but the loop below then does not run.
            const QString arrow = c.steps > 0 ? QStringLiteral("UpDownMarkSizeUp") : QStringLiteral("UpDownMarkSizeDown");
            for (int i = 0; i < std::abs(c.steps); ++i)
                QTest::mouseClick(Child<QToolButton>(form, arrow), Qt::LeftButton);
            EXPECT_EQ(size->text(), QString::fromUtf8(c.shown)) << c.typed;
            Press(form, QStringLiteral("OKButton"));
        }));
        EXPECT_DOUBLE_EQ(figure->LSize, c.stored) << c.typed;
    }
}

TEST_F(ARWCtlFormTest, OkWritesTheSettingsAndCurveStylesBack)
{
    auto figure = RainOnWater();
    figure->ARWSystemData.JiAlphaFor = 0.1; // a scan range: OK returns it to its default
    EXPECT_TRUE(Open(*figure, [](ARWCtlForm& form) {
        Child<QLineEdit>(form, QStringLiteral("Text1"))->setText(QStringLiteral("水位の回帰"));
        // The number after the underscore is the curve: ExCombo1 sets its colour, ExCombo2 its
        // line style and ExCombo4 its mark.
        List(form, "ExCombo1_0")->setCurrentIndex(4);
        List(form, "ExCombo2_2")->setCurrentIndex(7);
        List(form, "ExCombo4_2")->setCurrentIndex(3);
        QTest::mouseClick(Child<QCheckBox>(form, QStringLiteral("CheckResultGraphSet0")), Qt::LeftButton);
        // Switching a curve off disables its lists but does not discard them: colour 4, chosen
        // before, is still stored below.
        EXPECT_FALSE(List(form, "ExCombo1_0")->isEnabled());
        QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("OptionFormulaChoice1")), Qt::LeftButton);
        QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("OptionNegative2")), Qt::LeftButton);
        QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("OptionAnalyzeTarget1")), Qt::LeftButton);
        QTest::mouseClick(Child<QCheckBox>(form, QStringLiteral("CheckPracticalFormula")), Qt::LeftButton);
        TypeInto(Child<QLineEdit>(form, QStringLiteral("TextJ2")), QStringLiteral("60"));
        ClickInto(Child<QLineEdit>(form, QStringLiteral("Text1")));
        Press(form, QStringLiteral("OKButton"));
    }));
    const CDataARW& data = figure->ARWSystemData;
    EXPECT_EQ(figure->Title, QStringLiteral("水位の回帰"));
    EXPECT_FALSE(figure->LDraw(0));
    EXPECT_EQ(figure->lColor(0), 4);
    int16_t thick = 0, pattern = 0;
    // The list holds one index for the whole line style, while the figure keeps thickness and
    // pattern apart. The expected pair comes from the same conversion, so the test does not depend
    // on the table behind it.
    DrawDefine::LineStyleToPenParts(7, thick, pattern);
    EXPECT_EQ(figure->LThick(2), thick);
    EXPECT_EQ(figure->LStyle(2), pattern);
    EXPECT_EQ(figure->LMark(2), 3);
    EXPECT_EQ(data.FormulaChoice, 1);
    EXPECT_EQ(data.WaterSampling, NegativeLinearOnly);
    EXPECT_EQ(data.AnalyzeSamplingTarget, 1);
    EXPECT_EQ(data.JiPracticalFormulaType, 1);
    EXPECT_EQ(data.JiDays, 60);
    EXPECT_EQ(data.JiAlphaFor, MissingValue);
}

// Covers a scan with no hook installed, a scan that returns better settings, and the run over all
// instruments when there are none.
TEST_F(ARWCtlFormTest, TheConditionScanAndAllRegressionsAnswerWhenTheyCannotRun)
{
    auto figure = RainOnWater();
    RecordedMessageBoxes boxes;
    Open(*figure, [](ARWCtlForm& form) {
        Press(form, QStringLiteral("CommandScanning"));
        Press(form, QStringLiteral("CANCELButton"));
    });
    EXPECT_EQ(boxes.Texts(), QStringList{ARWCtlForm::ScanUnavailableText});

    // A scan that copies its best settings back: the dialog shows them.
    ARWCtlFormHooks::RunConditionScan = [](CDataARW& data, QWidget*) {
        // The hook works directly on the settings the dialog is editing. Returning true makes the
        // dialog show what was changed in them, and OK then stores it in the figure.
        EXPECT_EQ(data.AnalyzeSampling, QStringLiteral("W1"));
        data.JiAlpha = 0.5;
        data.corr = 0.75;
        data.CorA = 1;
        data.CorB = 1;
        return true;
    };
    EXPECT_TRUE(Open(*figure, [](ARWCtlForm& form) {
        Press(form, QStringLiteral("CommandScanning"));
        EXPECT_EQ(Text(form, "TextJ1").trimmed(), QStringLiteral("0.500"));
        EXPECT_EQ(Text(form, "TextAnswer"), QStringLiteral(" 0.75000"));
        Press(form, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(figure->ARWSystemData.JiAlpha, 0.5);

    // No instrument with readings: the batch of all regressions declines.
    ClearTables();
    OpenGenba = GenbaRecord{};
    // Drops the scan message from above, so that the list below holds what the last dialog says.
    // The figure still names R1 and W1, which are gone from the tables.
    boxes.boxes.clear();
    Open(*figure, [](ARWCtlForm& form) {
        Press(form, QStringLiteral("CommandViewAllCorrelation"));
        Press(form, QStringLiteral("CANCELButton"));
    });
    EXPECT_EQ(boxes.Texts(), QStringList{ARWCtlForm::NoDataForAllText});
}

// Goes through ShowProperty, which creates its own dialog, where the other tests create one
// themselves in Open.
TEST_F(ARWCtlFormTest, TheFiguresSettingsTellAFailedRunOnceAndOpenANewDialog)
{
    auto figure = RainOnWater();
    figure->ARWSystemData.SetCorrelationErrorText(QStringLiteral("孔内水位データが存在しません"));
    RecordedMessageBoxes boxes;
    int opened = 0;
    for (int i = 0; i < 2; ++i) {
        // Registered anew in every round, since one handler serves one dialog.
        OnModalOnceShown<ARWCtlForm>([&opened](ARWCtlForm& form) {
            ++opened;
            Press(form, QStringLiteral("CANCELButton"));
        });
        EXPECT_FALSE(figure->ShowProperty());
    }
    EXPECT_EQ(opened, 2);
    // One text per opening: showing the error does not use it up, and a single opening does not
    // repeat it.
    EXPECT_EQ(boxes.Texts(),
              QStringList({QStringLiteral("孔内水位データが存在しません"), QStringLiteral("孔内水位データが存在しません")}));

    // A regression whose instruments were never chosen (fresh from a
    // template) opens without a warning.
    boxes.boxes.clear();
    // The error text is not cleared here; a target of "なし" is enough to keep the dialog silent.
    figure->ARWSystemData.AnalyzeSampling = QStringLiteral("なし");
    OnModalOnceShown<ARWCtlForm>([](ARWCtlForm& form) { Press(form, QStringLiteral("CANCELButton")); });
    EXPECT_FALSE(figure->ShowProperty());
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

} // namespace
} // namespace regression_settings_dialog
