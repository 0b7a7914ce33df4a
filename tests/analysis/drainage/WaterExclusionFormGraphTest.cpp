// The graph settings page of the threshold effective-rainfall settings dialog
// and the rain choice behind its scale: the value range of the chosen rain,
// the automatic scale, the range checks of the scale boxes, and the style
// controls on the working copy.

#include "DrainageSite.h"
#include "../../support/RecordedMessageBoxes.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/WaterExclusionForm.h"
#include "document/dates/MonthLineOption.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace {

using namespace DrainageSite;

// Finds a control by its object name. The check is an EXPECT because a fatal assertion can only be
// used in a function returning void; it puts the missing name into the test output, and the null
// pointer still goes back to the caller.
template <class T>
T* Child(QWidget& form, const char* name)
{
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The controls that are switched on and off together, depending on whether the chosen rain has a
// value range. The four text boxes are listed again in ScaleBoxes, because they are also emptied
// when there is no range.
const char* const ScaleGroup[] = {"chkMaxValue",      "chkMinValue",          "chkScaleDistance",
                                  "chkSupportScaleDistance", "txtMaxValue",   "txtMinValue",
                                  "txtScaleInterval", "txtSupportScaleInterval", "cmdScaleNumberFormat",
                                  "lblMaxValueUnit",  "lblMinValueUnit",      "lblScaleIntervalUnit",
                                  "lblSupportScaleIntervalUnit"};
const char* const ScaleBoxes[] = {"txtMaxValue", "txtMinValue", "txtScaleInterval", "txtSupportScaleInterval"};

// Gives each test the same four rain gauges and helpers that act on the dialog as a user would.
// Tests prepare a figure with OnRain, load it into a form and read the result from WorkFigure, the
// dialog's own copy.
class WaterExclusionFormGraphTest : public DrainageFixture {
protected:
    void SetUp() override
    {
        DrainageFixture::SetUp();
        // The gauges cover the cases of the scale: a plain range of 3 to 120, a missing reading in
        // the middle, a value close to the upper limit of the scale, and no readings at all.
        AddWeather(KindRain, QStringLiteral("雨量A"), IntervalDay, Daily({120, 3, 50}));
        AddWeather(KindRain, QStringLiteral("雨量M"), IntervalDay, Daily({10, MissingValue, 4}));
        AddWeather(KindRain, QStringLiteral("雨量大"), IntervalDay, Daily({9995, 2}));
        AddWeather(KindRain, QStringLiteral("雨量空"), IntervalDay, {});
    }

    // A figure on the rain gauge `rain` whose tick interval is `pitch`
    // (automatic when 0); every other scale value automatic.
    static void OnRain(CFigWaterExclusion& figure, const QString& rain, double pitch = 20.0)
    {
        figure.CalcEffectRainClass = 1;
        figure.RainDataName = rain;
        figure.fileName = rain;
        // A given interval lets the expected ends of the scale be worked out by hand; with 0 the
        // dialog has to find the interval itself.
        figure.AutoMePitch = pitch == 0.0;
        if (pitch != 0.0)
            figure.MePitch = pitch;
        figure.SetHeight(80.0);
    }

    static void Choose(QComboBox& list, const QString& text)
    {
        const int index = list.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list.setCurrentIndex(index);
        // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the
        // signal is sent by hand to reach handlers connected to it.
        emit list.activated(index);
    }

    // Types `text` into the box and moves the focus on, as a user leaves it.
    static void Leave(WaterExclusionForm& form, const char* name, const QString& text)
    {
        auto* box = Child<QLineEdit>(form, name);
        // The box needs the focus first, since its input is checked when the focus leaves it. The
        // title box serves as the place to go because it has no range check of its own in these
        // tests.
        box->setFocus();
        box->setText(text);
        Child<QLineEdit>(form, "txtGraphTitle")->setFocus();
    }
};

TEST_F(WaterExclusionFormGraphTest, TheAutomaticScaleFollowsTheRangeOfTheChosenRain)
{
    struct Case {
        const char* why;
        const char16_t* rain;
        double pitch;
        double maxData, minData, top, bottom, subPitch;
    };
    // With interval 20 the largest value 120 is 6 intervals, so the top is 7 × 20 = 140, and the
    // sub-ticks are 20 / 5 = 4. With 0.4 it is 300 intervals and the top 301 × 0.4 = 120.4; the
    // smallest value 3 lies between 2.8 and 3.2, and the bottom goes one more interval down, to
    // 2.4. For 9995 the next multiple would be 10000, which is cut to 9999.9.
    const Case cases[] = {
        {"a top on a multiple still moves one interval up", u"雨量A", 20, 120, 3, 140, 0, 4},
        {"a missing reading makes the smallest 0, which stays 0", u"雨量M", 20, 10, 0, 20, 0, 4},
        {"a tick below 0.5 has no sub-ticks", u"雨量A", 0.4, 120, 3, 120.4, 2.4, 0},
        {"the top stops at 9999.9", u"雨量大", 20, 9995, 2, 9999.9, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CFigWaterExclusion figure;
        OnRain(figure, QString::fromUtf16(c.rain), c.pitch);
        WaterExclusionForm form;
        form.Load(figure);
        const CFigWaterExclusion& work = form.WorkFigure();
        EXPECT_EQ(work.MaxData, c.maxData);
        EXPECT_EQ(work.MinData, c.minData);
        EXPECT_NEAR(work.DataYMax, c.top, 1e-9);
        EXPECT_NEAR(work.DataYMin, c.bottom, 1e-9);
        EXPECT_EQ(work.MePitch, c.pitch);
        EXPECT_NEAR(work.MeSubPitch, c.subPitch, 1e-9);
        // The graph height comes from the height set on the figure in OnRain.
        EXPECT_EQ(work.GraphHeight, 80.0);
        // One decimal, the integer part right-aligned to six places.
        EXPECT_EQ(Child<QLineEdit>(form, "txtMaxValue")->text(), QString::number(c.top, 'f', 1).rightJustified(8));
        for (const char* name : ScaleGroup)
            EXPECT_TRUE(Child<QWidget>(form, name)->isEnabled()) << name;
    }

    // An automatic interval: a nice step of the range over the figure's height.
    CFigWaterExclusion figure;
    OnRain(figure, QStringLiteral("雨量A"), 0);
    WaterExclusionForm form;
    form.Load(figure);
    const CFigWaterExclusion& work = form.WorkFigure();
    // The interval itself is not pinned, only what must hold for it: it is at least 0.1, the top
    // lies above the largest reading on a whole number of intervals, and a sub-tick is a fifth of
    // it.
    EXPECT_GE(work.MePitch, 0.1);
    EXPECT_GT(work.DataYMax, 120.0);
    EXPECT_EQ(std::fmod(work.DataYMax, work.MePitch), 0.0);
    EXPECT_EQ(work.MeSubPitch, work.MePitch / 5);
}

TEST_F(WaterExclusionFormGraphTest, WithoutAChosenRainOrItsReadingsTheScaleGroupIsOff)
{
    // Set up before a form exists, so that a message raised while loading is recorded too. The
    // check at the end expects none: a rain without readings is not reported to the user here.
    RecordedMessageBoxes boxes;
    // Three ways to have no range: no name chosen, a gauge registered without readings, and a name
    // that no gauge has.
    for (const char16_t* rain : {u"", u"雨量空", u"消えた雨量"}) {
        const QString name = QString::fromUtf16(rain);
        SCOPED_TRACE(name.toStdString());
        CFigWaterExclusion figure;
        OnRain(figure, name);
        // These values differ from what a scale computed from the gauges here would give, so a
        // figure that was rescaled by mistake shows.
        figure.MaxData = 55.0;
        figure.MinData = 1.5;
        figure.DataYMax = 60.0;
        WaterExclusionForm form;
        form.Load(figure);
        for (const char* box : ScaleBoxes)
            EXPECT_TRUE(Child<QLineEdit>(form, box)->text().isEmpty()) << box;
        for (const char* control : ScaleGroup)
            EXPECT_FALSE(Child<QWidget>(form, control)->isEnabled()) << control;
        // No range to scale by: the figure keeps its own.
        EXPECT_EQ(form.WorkFigure().MaxData, 55.0);
        EXPECT_EQ(form.WorkFigure().MinData, 1.5);
        EXPECT_EQ(form.WorkFigure().DataYMax, 60.0);

        // Choosing a gauge with readings stores it with its range and opens the group.
        Choose(*Child<QComboBox>(form, "cmbRainDataName"), QStringLiteral("雨量A"));
        EXPECT_EQ(form.WorkFigure().fileName, QStringLiteral("雨量A"));
        EXPECT_EQ(form.WorkFigure().RainDataName, QStringLiteral("雨量A"));
        // The choice replaces the values kept until now: 120 is the largest reading of the new
        // gauge, and 140 is one interval of 20 above it.
        EXPECT_EQ(form.WorkFigure().MaxData, 120.0);
        EXPECT_EQ(form.WorkFigure().DataYMax, 140.0);
        for (const char* control : ScaleGroup)
            EXPECT_TRUE(Child<QWidget>(form, control)->isEnabled()) << control;
        EXPECT_TRUE(Child<QCheckBox>(form, "HasIncudedTodayCheckbox")->isEnabled());
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(WaterExclusionFormGraphTest, ThePreparedSeriesGivesTheRangeWhenItIsTheSource)
{
    CFigWaterExclusion figure;
    OnRain(figure, QStringLiteral("雨量A"));
    // Class 0 takes the range from the prepared series and class 1 from the rain gauge. Both names
    // are set, so the source matters: the gauge would give 120 and a top of 140, the series gives
    // 10 and 20.
    figure.CalcEffectRainClass = 0;
    figure.EffectRainDataName = QStringLiteral("雨量M");
    figure.fileName_EffectRain = QStringLiteral("雨量M");
    WaterExclusionForm form;
    form.Load(figure);
    EXPECT_EQ(form.WorkFigure().MaxData, 10.0);
    EXPECT_EQ(form.WorkFigure().MinData, 0.0);
    EXPECT_EQ(form.WorkFigure().DataYMax, 20.0);
    Choose(*Child<QComboBox>(form, "cmbEffectRainDataName"), QStringLiteral("雨量大"));
    // One choice writes both name fields, and the scale follows at once, here up to its limit.
    EXPECT_EQ(form.WorkFigure().fileName_EffectRain, QStringLiteral("雨量大"));
    EXPECT_EQ(form.WorkFigure().EffectRainDataName, QStringLiteral("雨量大"));
    EXPECT_EQ(form.WorkFigure().DataYMax, 9999.9);
}

TEST_F(WaterExclusionFormGraphTest, TheScaleBoxesCheckTheirInputAndATypedValueTurnsItsAutomaticOff)
{
    CFigWaterExclusion figure;
    OnRain(figure, QStringLiteral("雨量A"));
    WaterExclusionForm form;
    form.Load(figure);
    // The checks depend on focus changes, and Qt moves the focus only within the active window, so
    // the form is shown and activated. Page 1 holds the scale boxes.
    form.show();
    QApplication::setActiveWindow(&form);
    auto* pages = Child<QTabBar>(form, "tabDataState");
    pages->setCurrentIndex(1);
    RecordedMessageBoxes boxes;
    // A reference to the dialog's working copy, so the checks below see each change without
    // fetching it again.
    const CFigWaterExclusion& work = form.WorkFigure();

    // An emptied maximum: an empty first line, the range, the value back.
    Leave(form, "txtMaxValue", QString());
    // The recorder keeps the messages of the whole test, so the expected count grows from step to
    // step and a repeated or extra message is noticed.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("\r入力範囲(0.0～9999.9)"));
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(Child<QLineEdit>(form, "txtMaxValue")->text(), QStringLiteral("   140.0"));
    // A refused value puts the focus back into its box, although it was already on its way to the
    // title.
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(form, "txtMaxValue"));
    EXPECT_EQ(work.DataYMax, 140.0);

    // A letter in the minimum, left as the data page comes to the front: the
    // graph page comes back with the message.
    auto* minimum = Child<QLineEdit>(form, "txtMinValue");
    // The box is left by changing the page rather than through Leave, so the check runs while its
    // own page is being hidden.
    minimum->setFocus();
    minimum->setText(QStringLiteral("x"));
    pages->setCurrentIndex(0);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("値が有効ではありません。\r入力範囲(0～9999.9)"));
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(Child<QLineEdit>(form, "txtMinValue")->text(), QStringLiteral("     0.0"));
    // Beyond the gauge's scale, and an interval below 0.
    Leave(form, "txtMaxValue", QStringLiteral("10000"));
    Leave(form, "txtScaleInterval", QStringLiteral("-1"));
    ASSERT_EQ(boxes.boxes.size(), 4u);
    EXPECT_EQ(boxes.boxes[2].text, QStringLiteral("値が有効範囲にありません。\r入力範囲(0.0～9999.9)"));
    EXPECT_EQ(boxes.boxes[3].text, QStringLiteral("値が有効範囲にありません。\r入力範囲(0.0～9999.9)"));
    // The refused -1 has not reached the figure; the interval is still the one given by OnRain.
    EXPECT_EQ(work.MePitch, 20.0);

    // The value the figure holds, written otherwise: the automatic box stays on.
    Leave(form, "txtMaxValue", QStringLiteral("140.000"));
    EXPECT_EQ(boxes.boxes.size(), 4u);
    // Typing turns the automatic off only if the number changes. 140.000 equals the 140 held, so
    // the box is just written again in its usual form.
    EXPECT_TRUE(Child<QCheckBox>(form, "chkMaxValue")->isChecked());
    EXPECT_TRUE(work.AutoDataYMax);
    EXPECT_EQ(Child<QLineEdit>(form, "txtMaxValue")->text(), QStringLiteral("   140.0"));

    // A typed interval turns its automatic off; the automatic ends and
    // sub-ticks follow it.
    Leave(form, "txtScaleInterval", QStringLiteral("50"));
    EXPECT_EQ(boxes.boxes.size(), 4u);
    EXPECT_FALSE(Child<QCheckBox>(form, "chkScaleDistance")->isChecked());
    EXPECT_FALSE(work.AutoMePitch);
    EXPECT_EQ(work.MePitch, 50.0);
    // With interval 50 the value 120 lies in the third interval, so the top is 3 × 50 = 150, and
    // the sub-ticks become 50 / 5 = 10.
    EXPECT_EQ(work.DataYMax, 150.0);
    EXPECT_EQ(work.MeSubPitch, 10.0);
    EXPECT_EQ(Child<QLineEdit>(form, "txtSupportScaleInterval")->text(), QStringLiteral("    10.0"));

    // A typed maximum stays as typed; unchecking keeps it, checking recomputes.
    Leave(form, "txtMaxValue", QStringLiteral("300"));
    EXPECT_FALSE(work.AutoDataYMax);
    EXPECT_EQ(work.DataYMax, 300.0);
    // The typed 300 has already cleared this box, so the click ticks it, and the top goes back to
    // the computed 150.
    QTest::mouseClick(Child<QCheckBox>(form, "chkMaxValue"), Qt::LeftButton);
    EXPECT_TRUE(work.AutoDataYMax);
    EXPECT_EQ(work.DataYMax, 150.0);
    // This click goes the other way: the box was still ticked, and clearing it keeps the interval
    // of 10 it had worked out.
    QTest::mouseClick(Child<QCheckBox>(form, "chkSupportScaleDistance"), Qt::LeftButton);
    EXPECT_FALSE(work.AutoMeSubPitch);
    EXPECT_EQ(work.MeSubPitch, 10.0);
    EXPECT_EQ(boxes.boxes.size(), 4u);
    ASSERT_TRUE(form.grab().save(QDir::currentPath() + QStringLiteral("/WaterExclusionFormGraphScale.png")));
}

TEST_F(WaterExclusionFormGraphTest, TheStyleControlsShowAndEditTheWorkingCopy)
{
    CFigWaterExclusion figure;
    OnRain(figure, QStringLiteral("雨量A"));
    figure.Title = QStringLiteral("実効雨量の表題");
    // The stored number is the suffix of the radio button and the index in the colour list: 1
    // selects optScale1, 3 optSupportScale3 and colour 4 the fifth entry. The values differ from
    // each other, so a control bound to the wrong field shows.
    figure.MeStyle = 1;
    figure.MeSubStyle = 3;
    figure.MeFontPos = 2;
    figure.DrawMemoriLine = false;
    figure.DrawMonthLine = true;
    figure.LColorSJK = 4;
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    QApplication::setActiveWindow(&form);
    Child<QTabBar>(form, "tabDataState")->setCurrentIndex(1);
    // Read before anything is clicked, so these checks cover the way from the figure to the
    // controls; the clicks further down cover the way back.
    EXPECT_EQ(Child<QLineEdit>(form, "txtGraphTitle")->text(), figure.Title);
    EXPECT_TRUE(Child<QRadioButton>(form, "optScale1")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(form, "optSupportScale3")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(form, "optScaleNumber2")->isChecked());
    EXPECT_EQ(Child<QComboBox>(form, "icmbThresholdRainColor")->currentIndex(), 4);
    EXPECT_EQ(Child<QGroupBox>(form, "fraThresholdRain")->title(), QStringLiteral("しきい実行雨量"));
    EXPECT_EQ(Child<QComboBox>(form, "icmbEffectiveRainColor")->toolTip(), QStringLiteral("実効雨量の線色を設定します。"));
    ASSERT_TRUE(form.grab().save(QDir::currentPath() + QStringLiteral("/WaterExclusionFormGraphStyle.png")));

    // The scale lines are off: their lists are grey until the box is ticked.
    const char* scaleLine[] = {"lblScaleLineColorTitle", "lblScaleLineTypeTitle", "icmbScaleLineColor",
                               "icmbScaleLineType"};
    for (const char* name : scaleLine)
        EXPECT_FALSE(Child<QWidget>(form, name)->isEnabled()) << name;
    QTest::mouseClick(Child<QCheckBox>(form, "chkScaleLine"), Qt::LeftButton);
    for (const char* name : scaleLine)
        EXPECT_TRUE(Child<QWidget>(form, name)->isEnabled()) << name;
    // Month lines on, then off with their unit options.
    auto* monthUnit = Child<MonthLineOption>(form, "MonthLineOption1");
    // The first radio button found stands for the whole month-line option, which is switched
    // together with its check box.
    auto* firstUnit = monthUnit->findChild<QRadioButton*>();
    ASSERT_NE(firstUnit, nullptr);
    EXPECT_TRUE(firstUnit->isEnabled());
    QTest::mouseClick(Child<QCheckBox>(form, "chkMonthLine"), Qt::LeftButton);
    for (const char* name : {"lblMonthLineColorTitle", "lblMonthLineTypeTitle", "icmbMonthLineColor", "icmbMonthLineType"})
        EXPECT_FALSE(Child<QWidget>(form, name)->isEnabled()) << name;
    EXPECT_FALSE(firstUnit->isEnabled());

    QTest::mouseClick(Child<QRadioButton>(form, "optScale3"), Qt::LeftButton);
    QTest::mouseClick(Child<QRadioButton>(form, "optSupportScale0"), Qt::LeftButton);
    QTest::mouseClick(Child<QRadioButton>(form, "optScaleNumber0"), Qt::LeftButton);
    auto* title = Child<QLineEdit>(form, "txtGraphTitle");
    title->setFocus();
    // The old title is selected so that typing replaces it. Moving the focus to another box then
    // ends the edit as a user would, before the working copy is read.
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("New title"));
    Child<QLineEdit>(form, "txtMaxValue")->setFocus();
    auto* colour = Child<QComboBox>(form, "icmbEffectiveRainColor");
    colour->setCurrentIndex(6);
    // Sent by hand as in Choose, since setting the index alone does not count as a user's pick.
    emit colour->activated(6);
    const CFigWaterExclusion& work = form.WorkFigure();
    EXPECT_EQ(work.Title, QStringLiteral("New title"));
    EXPECT_EQ(work.LColorJK, 6);
    EXPECT_EQ(work.MeStyle, 3);
    EXPECT_EQ(work.MeSubStyle, 0);
    EXPECT_EQ(work.MeFontPos, 0);
    EXPECT_TRUE(work.DrawMemoriLine);
    EXPECT_FALSE(work.DrawMonthLine);
    EXPECT_EQ(figure.Title, QStringLiteral("実効雨量の表題")) << "only OK writes the figure";

    QTest::mouseClick(Child<QPushButton>(form, "cmdOKButton"), Qt::LeftButton);
    EXPECT_EQ(figure.Title, QStringLiteral("New title"));
    EXPECT_EQ(figure.MeStyle, 3);
    EXPECT_TRUE(figure.DrawMemoriLine);
    EXPECT_FALSE(figure.DrawMonthLine);
    // OK also hands over the scale computed while loading, not only what was edited: 140 and 120
    // come from the gauge.
    EXPECT_EQ(figure.DataYMax, 140.0);
    EXPECT_EQ(figure.MaxData, 120.0);
}

} // namespace

namespace {

// The figure's property command opens the dialog on the figure itself.
TEST_F(WaterExclusionFormGraphTest, TheFiguresPropertyCommandOpensTheDialog)
{
    // The same steps run once with Cancel and once with OK, so the two outcomes differ only by the
    // button pressed.
    for (const bool ok : {false, true}) {
        CFigWaterExclusion figure;
        OnRain(figure, QString());
        bool shown = false;
        // ShowProperty does not return until the dialog closes, so the clicks are queued
        // beforehand and run in the dialog's own event loop.
        QTimer::singleShot(0, [&shown, ok] {
            auto* form = qobject_cast<WaterExclusionForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            // Set only once the dialog has been found, so the check after the call fails if the
            // steps did not run.
            shown = true;
            EXPECT_EQ(form->windowTitle(), QStringLiteral("しきい実効雨量グラフの詳細設定"));
            Choose(*Child<QComboBox>(*form, "cmbRainDataName"), QStringLiteral("雨量A"));
            QTest::mouseClick(Child<QPushButton>(*form, ok ? "cmdOKButton" : "cmdCANCELButton"), Qt::LeftButton);
        });
        EXPECT_EQ(figure.ShowProperty(), ok);
        EXPECT_TRUE(shown);
        EXPECT_EQ(figure.RainDataName, ok ? QStringLiteral("雨量A") : QString());
        // Cancel leaves the figure without a gauge and with its range at 0, although the choice
        // had already changed the working copy.
        EXPECT_EQ(figure.MaxData, ok ? 120.0 : 0.0);
    }
}

} // namespace
