// The page "全体" of the failure-prediction settings dialog: the enabling of
// the scales, the typed values of the displacement and correlation scales, the
// failure-time rows, the automatic check boxes, the scale-line rows, the
// focus keys, the scale checks of OK with the month-line choice, and a picture
// of the page.
#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/CollapseCtlForm.h"

#include "../../support/RecordedMessageBoxes.h"
#include "CollapseCtlFormFixture.h"

#include "common/TypeModule.h"
#include "document/dates/DateForm.h"
#include "document/dates/MonthLineOption.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace collapse_ctl_scales {
namespace {

using namespace CollapseFigureFixture;
using namespace CollapseCtlFormFixture;

// A whole number stands for midnight and the fraction for the time of day, so Day0 + 0.25 is 06:00
// on that day.
constexpr double Day0 = 45000.0; // 2023-03-15

// The Open and Leave declared here hide the base's longer ones, so a test in this class passes
// neither the page nor the next control. Every call of Open builds a new dialog, so pointers and
// references taken from the previous one must not be used afterwards.
class CollapseCtlFormScalesTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The name has to match the fileName that Scaled gives its figures.
        AddExpand(QStringLiteral("S"), {{Day0, 0.0}, {Day0 + 1.0, 1.0}});
    }

    // Scales set on all three axes, none automatic, no points.
    static void Scaled(CFigCollapse& figure, int32_t method)
    {
        // Must run before Open: the dialog edits its own copy of the figure, so values set here
        // later would not reach it.
        figure.CalcType = method;
        figure.fileName = QStringLiteral("S");
        // The rows are indexed by the axis constants and the columns run maximum, minimum, pitch,
        // sub-pitch. Correlation gets 1.0, 0.0, 0.5, 0.1 and displacement 10.0, 0.0, 5.0, 1.0. The
        // loop never reads the middle row of zeros, as the failure-time scale lives in its own
        // fields below. The control names count differently: suffix 0 is displacement, 1
        // correlation and 2 failure time.
        const double values[3][4] = {{1.0, 0.0, 0.5, 0.1}, {0, 0, 0, 0}, {10.0, 0.0, 5.0, 1.0}};
        for (const int16_t axis : {int16_t(CollapseAxisCorrelation), int16_t(CollapseAxisDisplacement)})
            for (int16_t item = 0; item < 4; ++item) {
                figure.SetMemoriValue(axis, item, values[axis][item]);
                // With the flags off, the numbers above count as typed ones, and a flag found set
                // later was set by the dialog or the test.
                figure.SetIsAutoMemori(axis, item, false);
            }
        for (int16_t item = 0; item < 4; ++item)
            figure.SetIsAutoMemori(CollapseAxisFailureTime, item, false);
        // The failure-time scale spans ten days, with a pitch of 1 day 6 hours and a sub-pitch of
        // 6 hours. These fractions are exact in binary, which lets the tests compare some spans
        // for equality.
        figure.MemoriTimeStart = Day0;
        figure.MemoriTimeEnd = Day0 + 10.0;
        figure.MemoriTimePitch = 1.25;
        figure.MemoriTimeSubPitch = 0.25;
    }

    // Page 1 is 全体, which holds the scale controls. It has to be in front for the checks that use
    // isVisible().
    void Open(CFigCollapse& figure) { DialogTest::Open(figure, 1); }
    void Leave(const QString& name, const QString& text)
    {
        // The check of a typed value runs when its box loses the focus, so the focus goes to one
        // fixed control that is none of the tested boxes.
        DialogTest::Leave(name, text, QStringLiteral("MeFontFormatButton"));
    }
};

TEST_F(CollapseCtlFormScalesTest, ANewFigureHasItsScalesDisabledUntilACalculationGivesValues)
{
    // Both methods are tried because each hides a frame that the other shows, while the disabled
    // state has to hold for both.
    for (const int32_t method : {int32_t(CollapseTertiaryCreep), int32_t(CollapseSecondaryCreep)}) {
        // Only the method is set, so the figure has neither scale values nor points to compute
        // them from.
        CFigCollapse figure;
        figure.CalcType = method;
        Open(figure);
        // The number is the frame suffix. The hidden frame is checked too, since isEnabled() does
        // not depend on whether a control is visible.
        for (int f = 0; f < 3; ++f)
            for (const char* name : {"AutoMemoriMaxCheckBox", "AutoMemoriMinCheckBox", "AutoMemoriPitchCheckBox",
                                     "AutoMemoriSubPitchCheckBox", "LabelAuto"})
                EXPECT_FALSE(Child<QWidget>(Form(), QString::fromLatin1(name) + QString::number(f))->isEnabled())
                    << name << f;
        for (const char* name : {"MemoriMaxTextbox0", "MemoriSubPitchTextbox1", "LabelUnit3", "MemoriMaxDateTextbox",
                                 "MemoriSubPitchTimeTextbox", "MemoriMinDateButton", "LabelTime5"})
            EXPECT_FALSE(Child<QWidget>(Form(), QString::fromLatin1(name))->isEnabled()) << name;
        // Disabled does not mean off: the automatic choice is already ticked and takes effect once
        // values exist.
        EXPECT_TRUE(Child<QCheckBox>(Form(), QStringLiteral("AutoMemoriMaxCheckBox0"))->isChecked());
        // A null QString compares equal to an empty one, so this asks for a blank box rather than
        // a formatted zero.
        EXPECT_EQ(Box(QStringLiteral("MemoriMaxTextbox0"))->text(), QString());
        // The method decides which of the correlation and failure-time frames shows.
        const bool tertiary = method == CollapseTertiaryCreep;
        EXPECT_EQ(Child<QGroupBox>(Form(), QStringLiteral("GraphMemoriFrame1"))->isVisible(), tertiary);
        EXPECT_EQ(Child<QGroupBox>(Form(), QStringLiteral("GraphMemoriFrame2"))->isVisible(), !tertiary);
    }
}

// All rows of the table run in one dialog, so a refused row expects what an earlier row, or
// Scaled, left behind. The order of the rows therefore matters.
TEST_F(CollapseCtlFormScalesTest, TypedScaleValuesAreCheckedStoredAndShownWithThreeDecimals)
{
    CFigCollapse figure;
    Scaled(figure, CollapseTertiaryCreep);
    Open(figure);
    RecordedMessageBoxes boxes;
    // A reference to the dialog's copy, not a snapshot, so each later read sees the latest stored
    // value.
    const CFigCollapse& work = Form().WorkFigure();

    // The field stored is what the copy holds after the box is left: the new number if accepted,
    // the previous one if refused.
    struct Case {
        const char* box;
        const char16_t* text;
        const char16_t* message; // empty: accepted
        int16_t axis, item;
        double stored;
    };
    // The first row stores 100 as displacement maximum. The second types 1.2345, whose fourth
    // decimal is refused, so 100 stays. A correlation maximum of 2.5 lies above the limit 2.000
    // and leaves the 1.0 from Scaled. An empty box has no reason to report, so its message starts
    // directly with the line break before the range.
    const Case cases[] = {
        {"MemoriMaxTextbox0", u"100", u"", CollapseAxisDisplacement, CollapseScaleMax, 100.0},
        {"MemoriMaxTextbox0", u"1.2345", u"値の精度が有効ではありません。\r入力範囲(-99999.999 ～ 99999.999)",
         CollapseAxisDisplacement, CollapseScaleMax, 100.0},
        {"MemoriMinTextbox0", u"", u"\r入力範囲(-99999.999 ～ 99999.999)", CollapseAxisDisplacement,
         CollapseScaleMin, 0.0},
        {"MemoriPitchTextbox0", u"-5", u"値が有効範囲にありません。\r入力範囲(0.0 ～ 99999.999)",
         CollapseAxisDisplacement, CollapseScalePitch, 5.0},
        {"MemoriSubPitchTextbox0", u"0", u"", CollapseAxisDisplacement, CollapseScaleSubPitch, 0.0},
        {"MemoriMaxTextbox1", u"2.5", u"値が有効範囲にありません。\r入力範囲(0.000 ～ 2.000)", CollapseAxisCorrelation,
         CollapseScaleMax, 1.0},
        {"MemoriMinTextbox1", u"x", u"値が有効ではありません。\r入力範囲(0.000 ～ 2.000)", CollapseAxisCorrelation,
         CollapseScaleMin, 0.0},
        {"MemoriMinTextbox1", u"0.25", u"", CollapseAxisCorrelation, CollapseScaleMin, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        // The recorder keeps collecting, so it is emptied for each row; otherwise the count of one
        // below would include older messages.
        boxes.boxes.clear();
        // Another page is put in front first, so that finding page 1 afterwards proves the refusal
        // switched to it.
        Form().TabStrip1->setCurrentIndex(0);
        Leave(QString::fromLatin1(c.box), QString::fromUtf16(c.text));
        const QString message = QString::fromUtf16(c.message);
        EXPECT_EQ(work.MemoriValue(c.axis, c.item), c.stored);
        // The box is refilled from the stored value in both outcomes: "100" becomes "100.000", and
        // so does the refused "1.2345". The padding is trimmed here and checked once after the
        // loop.
        EXPECT_EQ(Box(QString::fromLatin1(c.box))->text().trimmed(), QString::number(c.stored, 'f', 3));
        if (message.isEmpty()) {
            EXPECT_TRUE(boxes.boxes.empty());
            EXPECT_FALSE(work.IsAutoMemori(c.axis, c.item));
            continue;
        }
        // An assertion that stops the test, because the next lines read element 0.
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, message);
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
        EXPECT_EQ(Form().TabStrip1->currentIndex(), 1) << "the page 全体 is shown with the message";
        EXPECT_EQ(QApplication::focusWidget(), Box(QString::fromLatin1(c.box))) << "the focus goes back";
    }
    // Right-aligned: the refill after an accepted value puts the integer part in six places.
    EXPECT_EQ(Box(QStringLiteral("MemoriMaxTextbox0"))->text(), QStringLiteral("   100.000"));

    // The stored value typed again only reformats the box: the automatic flag stays.
    Form().WorkFigure().SetIsAutoMemori(CollapseAxisDisplacement, CollapseScaleMax, true);
    // 100.0 reads as the stored 100, so nothing is stored, and the flag, set by hand just before,
    // would show it if an entry had been taken.
    Leave(QStringLiteral("MemoriMaxTextbox0"), QStringLiteral("100.0"));
    EXPECT_TRUE(work.IsAutoMemori(CollapseAxisDisplacement, CollapseScaleMax));
    EXPECT_EQ(figure.MemoriValue(CollapseAxisDisplacement, CollapseScaleMax), 10.0) << "nothing reaches the figure";
}

// A pitch is one number of days split over a day box and a time box, while each end is a date box
// and a time box. Leaving either box of a pair rebuilds the whole value from both. The steps build
// on one another, so their order counts.
TEST_F(CollapseCtlFormScalesTest, TheFailureTimeRowsShowAndTakeDatesTimesAndSpans)
{
    CFigCollapse figure;
    Scaled(figure, CollapseSecondaryCreep);
    Open(figure);
    RecordedMessageBoxes boxes;
    CFigCollapse& work = Form().WorkFigure();

    // A pitch of 1.25 days: one day and six hours.
    EXPECT_EQ(Box(QStringLiteral("MemoriPitchDayTextbox"))->text(), QStringLiteral("  1"));
    EXPECT_EQ(Box(QStringLiteral("MemoriPitchTimeTextbox"))->text(), QStringLiteral("06:00"));
    EXPECT_EQ(Box(QStringLiteral("MemoriSubPitchDayTextbox"))->text(), QStringLiteral("  0"));
    EXPECT_EQ(Box(QStringLiteral("MemoriSubPitchTimeTextbox"))->text(), QStringLiteral("06:00"));
    EXPECT_EQ(Box(QStringLiteral("MemoriMinDateTextbox"))->text(), QStringLiteral("2023/03/15"));
    EXPECT_EQ(Box(QStringLiteral("MemoriMinTimeTextbox"))->text(), QStringLiteral("00:00"));

    // Day count 2 and 06:30 give 2.2708333 days; the seconds of 06:30:45 are dropped.
    Leave(QStringLiteral("MemoriPitchDayTextbox"), QStringLiteral("2"));
    // The time box still reads 06:00, so the sum is 2 + 0.25.
    EXPECT_DOUBLE_EQ(work.MemoriTimePitch, 2.25);
    Leave(QStringLiteral("MemoriPitchTimeTextbox"), QStringLiteral("06:30"));
    // 06:30 is 6 * 60 + 30 = 390 minutes of the day's 1440.
    EXPECT_NEAR(work.MemoriTimePitch, 2.0 + 390.0 / 1440.0, 1e-12);
    EXPECT_NEAR(work.MemoriTimePitch, 2.2708333, 1e-7);
    Leave(QStringLiteral("MemoriPitchTimeTextbox"), QStringLiteral("06:30:45"));
    EXPECT_NEAR(work.MemoriTimePitch, 2.0 + 390.0 / 1440.0, 1e-12);
    EXPECT_FALSE(work.IsAutoMemori(CollapseAxisFailureTime, CollapseScalePitch));
    // Without its seconds the entry equals the stored span, so the box is not refilled.
    EXPECT_EQ(Box(QStringLiteral("MemoriPitchTimeTextbox"))->text(), QStringLiteral("06:30:45")) << "unchanged: as typed";
    // An empty time box with 3 days is exactly 3 days.
    Leave(QStringLiteral("MemoriPitchTimeTextbox"), QString());
    Leave(QStringLiteral("MemoriPitchDayTextbox"), QStringLiteral("3"));
    EXPECT_EQ(work.MemoriTimePitch, 3.0);
    EXPECT_TRUE(boxes.boxes.empty());

    // An emptied day box shows the stored span again, without a message.
    Leave(QStringLiteral("MemoriPitchDayTextbox"), QString());
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(Box(QStringLiteral("MemoriPitchDayTextbox"))->text(), QStringLiteral("  3"));
    // 1000 is one above the limit and 1.5 is not a whole number of days. Only the closing range
    // line of the message is compared, and the stored 3 days must survive both.
    for (const char16_t* text : {u"1000", u"1.5"}) {
        boxes.boxes.clear();
        Leave(QStringLiteral("MemoriPitchDayTextbox"), QString::fromUtf16(text));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].text.endsWith(QStringLiteral("\r入力範囲(0～999)"))) << boxes.boxes[0].text.toStdString();
        EXPECT_EQ(work.MemoriTimePitch, 3.0);
    }
    boxes.boxes.clear();
    Leave(QStringLiteral("MemoriSubPitchTimeTextbox"), QStringLiteral("ab"));
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("時間の指定方法が違います。")});
    // The refill comes from the stored sub-pitch of 0.25 day.
    EXPECT_EQ(Box(QStringLiteral("MemoriSubPitchTimeTextbox"))->text(), QStringLiteral("06:00"));

    // The ends: an emptied or unreadable box is refused on the page 全体.
    const struct {
        const char* box;
        const char16_t* message;
    } refusals[] = {{"MemoriMaxDateTextbox", u"日付の指定方法が違います。"},
                    {"MemoriMaxTimeTextbox", u"時間の指定方法が違います。"},
                    {"MemoriMinDateTextbox", u"日付の指定方法が違います。"}};
    // An empty time box is accepted in a pitch row but refused here, since an end needs a complete
    // date and time.
    for (const auto& r : refusals) {
        boxes.boxes.clear();
        Form().TabStrip1->setCurrentIndex(0);
        Leave(QString::fromLatin1(r.box), QString());
        EXPECT_EQ(boxes.Texts(), QStringList{QString::fromUtf16(r.message)}) << r.box;
        EXPECT_EQ(Form().TabStrip1->currentIndex(), 1) << r.box;
        // The box was left empty, so any text in it shows that the stored end was written back.
        EXPECT_FALSE(Box(QString::fromLatin1(r.box))->text().isEmpty()) << r.box;
    }
    // Exact equality, since a refusal must not even rebuild the value from its boxes.
    EXPECT_EQ(work.MemoriTimeEnd, Day0 + 10.0);
    boxes.boxes.clear();
    Leave(QStringLiteral("MemoriMaxTimeTextbox"), QStringLiteral("12:30"));
    EXPECT_TRUE(boxes.boxes.empty());
    // 12:30 is 12.5 / 24 of a day. Doubles near 45000 are about 7e-12 apart, so the tolerance has
    // to be wider than the 1e-12 used for the short spans; 1e-9 day is still below a millisecond.
    EXPECT_NEAR(work.MemoriTimeEnd, Day0 + 10.0 + 12.5 / 24.0, 1e-9);
    EXPECT_FALSE(work.IsAutoMemori(CollapseAxisFailureTime, CollapseScaleMax));

    // The calendar gives the day; the time stays the row's.
    QTimer::singleShot(0, [] {
        auto* calendar = qobject_cast<DateForm*>(QApplication::activeModalWidget());
        // On failure this leaves only the lambda, not the test.
        ASSERT_NE(calendar, nullptr);
        calendar->findChild<QPushButton*>(QStringLiteral("ComOK"))->click();
    });
    // The text is set without leaving the box, so 08:15 is not stored yet and the calendar's
    // handler has to read it from the box.
    Box(QStringLiteral("MemoriMinTimeTextbox"))->setText(QStringLiteral("08:15"));
    // Set by hand, so that the check below can see the calendar clear it.
    work.SetIsAutoMemori(CollapseAxisFailureTime, CollapseScaleMin, true);
    Child<QPushButton>(Form(), QStringLiteral("MemoriMinDateButton"))->click();
    // The calendar is confirmed without picking another day, so the day stays Day0, and 08:15 adds
    // 8.25 / 24 = 0.34375.
    EXPECT_NEAR(work.MemoriTimeStart, Day0 + 8.25 / 24.0, 1e-9);
    EXPECT_FALSE(work.IsAutoMemori(CollapseAxisFailureTime, CollapseScaleMin));
    EXPECT_EQ(Box(QStringLiteral("MemoriMinTimeTextbox"))->text(), QStringLiteral("08:15"));
}

TEST_F(CollapseCtlFormScalesTest, AnAutomaticCheckBoxRecomputesTheAxisOfItsFrame)
{
    CFigCollapse figure;
    Scaled(figure, CollapseInverseVelocity);
    ColElementScatter times;
    // The second number is the failure time, the one the scale has to cover; the extremes checked
    // below come from it, not from the first number.
    times.emplace_back(Day0, Day0 + 3.2, MissingValue);
    times.emplace_back(Day0 + 1.0, Day0 + 7.7, MissingValue);
    figure.SetCollapseDataArray(CollapseSeriesFailureTimes, times);
    Open(figure);
    const CFigCollapse& work = Form().WorkFigure();
    // Index 2 is the suffix of the failure-time frame.
    EXPECT_EQ(Form().DataMin[2], Day0 + 3.2);
    EXPECT_EQ(Form().DataMax[2], Day0 + 7.7);

    // The flag starts off, so the click turns it on and recomputes the maximum from the points.
    // The latest is 7.7 days after Day0, so the new end falls between that and the old 10.
    Child<QCheckBox>(Form(), QStringLiteral("AutoMemoriMaxCheckBox2"))->click();
    EXPECT_TRUE(work.IsAutoMemori(CollapseAxisFailureTime, CollapseScaleMax));
    EXPECT_GE(work.MemoriTimeEnd, Day0 + 7.7);
    EXPECT_LT(work.MemoriTimeEnd, Day0 + 10.0) << "the failure-time axis was recomputed";
    EXPECT_EQ(work.MemoriValue(CollapseAxisDisplacement, CollapseScaleMax), 10.0) << "not the displacement";
    EXPECT_EQ(Box(QStringLiteral("MemoriMaxDateTextbox"))->text(),
              TypeModule::FormatDateOrBlank(work.MemoriTimeEnd, NoDate, 1));
    // Clearing it freezes the value.
    const double end = work.MemoriTimeEnd;
    // Switching to manual keeps the computed end rather than bringing back the earlier 10 days.
    Child<QCheckBox>(Form(), QStringLiteral("AutoMemoriMaxCheckBox2"))->click();
    EXPECT_FALSE(work.IsAutoMemori(CollapseAxisFailureTime, CollapseScaleMax));
    EXPECT_EQ(work.MemoriTimeEnd, end);
}

TEST_F(CollapseCtlFormScalesTest, AScaleChangeKeepsTheCreepStartAndResultsTheDataPageShows)
{
    CFigCollapse figure;
    Scaled(figure, CollapseInverseVelocity);
    figure.CalcStartTime = Day0;
    figure.AnswerTime = Day0 + 5.0;
    Open(figure);
    // A start picked for another instrument, not calculated yet: the copy
    // still holds the old start and answer.
    const QString picked = CollapseCtlForm::SurveyDateText(Day0 + 1.0, IntervalDay);
    // Put in the box only, so box and copy now differ on purpose.
    Box(QStringLiteral("CalcStartTimeTextbox"))->setText(picked);
    // Blanks the shown answer, while the copy keeps its AnswerTime of Day0 + 5.
    Form().ClearResults();
    // A scale change may refresh the scale controls but not the data page: refilling that page
    // from the copy would bring back the old start and answer.
    Child<QCheckBox>(Form(), QStringLiteral("AutoMemoriMaxCheckBox2"))->click();
    EXPECT_EQ(Box(QStringLiteral("CalcStartTimeTextbox"))->text(), picked);
    EXPECT_TRUE(Box(QStringLiteral("AnswerTimeTextbox"))->text().isEmpty());
    EXPECT_EQ(Form().WorkFigure().CalcStartTime, Day0) << "the copy changes only with a calculation or OK";
}

TEST_F(CollapseCtlFormScalesTest, TheScaleLineRowsEnableTheirListsWithTheirSwitches)
{
    CFigCollapse figure;
    Scaled(figure, CollapseTertiaryCreep);
    figure.bMonthFlag = true;
    // A colour number is the list index itself, whereas a style index is translated into a line
    // style and a thickness.
    figure.MonthLine.lColor = 4;
    Open(figure);
    CFigCollapse& work = Form().WorkFigure();
    EXPECT_EQ(Child<QComboBox>(Form(), QStringLiteral("MemoriLineColorImageCombo2"))->currentIndex(), 4);
    auto* monthOption = Child<QRadioButton>(Form(), QStringLiteral("OptMLineUnit_0"));
    auto* month = Child<QCheckBox>(Form(), QStringLiteral("MemoriLineVisibleCheckBox2"));
    const char* const row2[] = {"MemoriLineColorImageCombo2", "MemoriLineStyleImageCombo2", "LabelCL2", "LabelLN2"};
    EXPECT_TRUE(monthOption->isEnabled());
    // The flag starts on, so the first click switches the row off and the second switches it on
    // again.
    month->click();
    EXPECT_FALSE(work.bMonthFlag);
    EXPECT_FALSE(monthOption->isEnabled());
    for (const char* name : row2)
        EXPECT_FALSE(Child<QWidget>(Form(), QString::fromLatin1(name))->isEnabled()) << name;
    month->click();
    EXPECT_TRUE(work.bMonthFlag);
    EXPECT_TRUE(monthOption->isEnabled());
    for (const char* name : row2)
        EXPECT_TRUE(Child<QWidget>(Form(), QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_FALSE(Child<QWidget>(Form(), QStringLiteral("LabelCL0"))->isEnabled()) << "the grid lines are off";

    // A line style takes effect on the click, a colour when its list is left.
    auto* style = Child<QComboBox>(Form(), QStringLiteral("MemoriLineStyleImageCombo2"));
    style->setCurrentIndex(3);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a user's choice, so the
    // test sends it itself.
    emit style->activated(3);
    CLineProperty expected;
    // The expected style and thickness come from the same index translation, so the test does not
    // repeat its table.
    expected.SetComboIDToStyle(3);
    EXPECT_EQ(work.MonthLine.LStyle, expected.LStyle);
    EXPECT_EQ(work.MonthLine.LThick, expected.LThick);
    auto* colour = Child<QComboBox>(Form(), QStringLiteral("MemoriLineColorImageCombo2"));
    colour->setFocus();
    colour->setCurrentIndex(9);
    // Choosing in the list alone stores nothing yet; the old colour 4 holds until the focus moves
    // on.
    EXPECT_EQ(work.MonthLine.lColor, 4);
    style->setFocus();
    EXPECT_EQ(work.MonthLine.lColor, 9);

    // The tick options and the gap rule.
    Child<QRadioButton>(Form(), QStringLiteral("MemoriStyleOption3"))->click();
    Child<QRadioButton>(Form(), QStringLiteral("SubMemoriStyleOption0"))->click();
    Child<QRadioButton>(Form(), QStringLiteral("MemoriFontPosOption2"))->click();
    Child<QRadioButton>(Form(), QStringLiteral("OptKessokuType1"))->click();
    EXPECT_EQ(work.MeStyle, 3);
    EXPECT_EQ(work.MeSubStyle, 0);
    EXPECT_EQ(work.MeFontPos, 2);
    EXPECT_EQ(Form().KessokuType, 1);
}

// Up goes to the check box of the same row. Down and Enter go on to the next stop, which after a
// value box is the next row's check box. The rows run maximum, minimum, pitch, sub-pitch.
TEST_F(CollapseCtlFormScalesTest, ArrowsAndEnterMoveAlongTheScaleBoxes)
{
    CFigCollapse figure;
    Scaled(figure, CollapseTertiaryCreep);
    Open(figure);
    QLineEdit* minimum = Box(QStringLiteral("MemoriMinTextbox0"));
    minimum->setFocus();
    QTest::keyClick(minimum, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>(Form(), QStringLiteral("AutoMemoriMinCheckBox0")));
    // Each key moved the focus away, so it is put back before the next one.
    minimum->setFocus();
    QTest::keyClick(minimum, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>(Form(), QStringLiteral("AutoMemoriPitchCheckBox0")));
    minimum->setFocus();
    QTest::keyClick(minimum, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>(Form(), QStringLiteral("AutoMemoriPitchCheckBox0")));
    EXPECT_EQ(Form().DlgResult, CollapseCtlForm::ResultNone) << "Enter does not press OK";

    // In the failure-time frame each row runs check box, date box, calendar button, time box.
    CFigCollapse other;
    Scaled(other, CollapseSecondaryCreep);
    // This replaces the first dialog, so the pointer to its minimum box is no longer valid and the
    // loop looks up each box anew.
    Open(other);
    const struct {
        const char* from;
        Qt::Key key;
        const char* to;
    } moves[] = {{"MemoriMaxDateTextbox", Qt::Key_Up, "AutoMemoriMaxCheckBox2"},
                 {"MemoriMaxDateTextbox", Qt::Key_Down, "MemoriMaxDateButton"},
                 {"MemoriMaxTimeTextbox", Qt::Key_Return, "AutoMemoriMinCheckBox2"},
                 {"MemoriPitchDayTextbox", Qt::Key_Down, "MemoriPitchTimeTextbox"},
                 {"MemoriPitchTimeTextbox", Qt::Key_Down, "AutoMemoriSubPitchCheckBox2"}};
    for (const auto& m : moves) {
        QLineEdit* box = Box(QString::fromLatin1(m.from));
        box->setFocus();
        QTest::keyClick(box, m.key);
        EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>(Form(), QString::fromLatin1(m.to))) << m.from;
    }
}

TEST_F(CollapseCtlFormScalesTest, OkRefusesAScaleWhoseMaximumIsBelowItsMinimum)
{
    struct Case {
        const char* why;
        int32_t method;
        std::function<void(CFigCollapse&)> set;
        const char16_t* message; // empty: the dialog closes
    };
    // A scale is refused only if its maximum is below its minimum, so 5 to 5 passes. The
    // correlation rows set a minimum of 1.5 against the maximum 1.0 from Scaled. Only scales the
    // method shows are checked: correlation for tertiary creep, failure time for secondary creep
    // and inverse velocity. A failure-time scale with a missing end passes as well.
    const Case cases[] = {
        {"displacement 10 to 5", CollapseSecondaryCreep,
         [](CFigCollapse& f) {
             f.SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMin, 10.0);
             f.SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMax, 5.0);
         },
         u"変動量目盛の最大値は最小値よりも大きく設定してください。"},
        {"displacement 5 to 5", CollapseSecondaryCreep,
         [](CFigCollapse& f) {
             f.SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMin, 5.0);
             f.SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMax, 5.0);
         },
         u""},
        {"correlation reversed, tertiary", CollapseTertiaryCreep,
         [](CFigCollapse& f) { f.SetMemoriValue(CollapseAxisCorrelation, CollapseScaleMin, 1.5); },
         u"相関係数目盛の最大値は最小値よりも大きく設定してください。"},
        {"correlation reversed, secondary", CollapseSecondaryCreep,
         [](CFigCollapse& f) { f.SetMemoriValue(CollapseAxisCorrelation, CollapseScaleMin, 1.5); }, u""},
        {"failure time reversed, inverse velocity", CollapseInverseVelocity,
         [](CFigCollapse& f) { f.MemoriTimeStart = f.MemoriTimeEnd + 1.0; },
         u"崩壊予測時刻の最大値は最小値よりも大きく設定してください。"},
        {"failure time reversed, tertiary", CollapseTertiaryCreep,
         [](CFigCollapse& f) { f.MemoriTimeStart = f.MemoriTimeEnd + 1.0; }, u""},
        {"failure time with only an end", CollapseSecondaryCreep, [](CFigCollapse& f) { f.MemoriTimeEnd = NoDate; },
         u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CFigCollapse figure;
        Scaled(figure, c.method);
        // After Scaled, which would overwrite the change, and before Open, which takes the copy.
        c.set(figure);
        Open(figure);
        Form().TabStrip1->setCurrentIndex(0);
        RecordedMessageBoxes boxes;
        Form().OKButton->click();
        const QString message = QString::fromUtf16(c.message);
        if (message.isEmpty()) {
            EXPECT_TRUE(boxes.boxes.empty());
            EXPECT_EQ(Form().DlgResult, CollapseCtlForm::ResultOk);
            continue;
        }
        EXPECT_EQ(boxes.Texts(), QStringList{message});
        EXPECT_EQ(Form().TabStrip1->currentIndex(), 1);
        // A refusal must leave the dialog open, so that the user can correct the value.
        EXPECT_NE(Form().DlgResult, CollapseCtlForm::ResultOk);
        EXPECT_TRUE(Form().isVisible());
    }
}

// One option sets two numbers, and the start does not follow from the pitch: 6 and 12 both go with
// 4, but 3 goes with 1.
TEST_F(CollapseCtlFormScalesTest, OkStoresTheMonthLineChoice)
{
    const struct {
        const char* option;
        int16_t pitch, start;
    } cases[] = {{"OptMLineUnit_3", 6, 4}, {"OptMLineUnit_1", 3, 1}, {"OptMLineUnit_5", 12, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        CFigCollapse figure;
        Scaled(figure, CollapseTertiaryCreep);
        // The options are enabled only while the month lines are on, and click() does nothing on a
        // disabled button.
        figure.bMonthFlag = true;
        Open(figure);
        Child<QRadioButton>(Form(), QString::fromLatin1(c.option))->click();
        Form().OKButton->click();
        ASSERT_EQ(Form().DlgResult, CollapseCtlForm::ResultOk);
        // The copy can still be read after OK, because the fixture keeps the dialog object alive.
        EXPECT_EQ(Form().WorkFigure().LPitchG2, c.pitch);
        EXPECT_EQ(Form().WorkFigure().LStartG2, c.start);
    }
}

TEST_F(CollapseCtlFormScalesTest, ThePageWholeIsLaidOutWithEveryTextShown)
{
    CFigCollapse figure;
    Scaled(figure, CollapseSecondaryCreep);
    // Switches the grid lines on, which Scaled leaves off, so their row is enabled in the picture.
    figure.bMemoriFlag = true;
    Open(figure);
    // Lets pending layout and show events finish, so that the widths measured below are final.
    QApplication::processEvents();
    // A control narrower than its size hint would cut off its text. Controls in the hidden frame
    // are skipped, as are buttons without text in the next loop.
    for (QLabel* label : Form().TabPictureBox[1]->findChildren<QLabel*>()) {
        if (label->isVisible()) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
    }
    for (QAbstractButton* button : Form().TabPictureBox[1]->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty()) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
    }
    for (QComboBox* list : Form().TabPictureBox[1]->findChildren<QComboBox*>()) {
        if (list->isVisible()) {
            EXPECT_GE(list->width(), list->sizeHint().width()) << list->objectName().toStdString();
        }
    }
    // The picture goes to the working directory for viewing by eye; the test checks only that it
    // could be written.
    ASSERT_TRUE(Form().grab().save(QDir::currentPath() + QStringLiteral("/CollapseCtlFormWholeSecondary.png")));
    Form().WorkFigure().CalcType = CollapseTertiaryCreep;
    // Changing the method in the copy does not alter the display by itself; this call swaps the
    // frames for the second picture.
    Form().ApplyMethodToStyleAndScale();
    QApplication::processEvents();
    ASSERT_TRUE(Form().grab().save(QDir::currentPath() + QStringLiteral("/CollapseCtlFormWholeTertiary.png")));
}

} // namespace
} // namespace collapse_ctl_scales
