/*
 * Drives the effective-rainfall parameter dialog the way a user would, checks what it shows,
 * refuses and hands back, and feeds the accepted values into the rain calculation. A test fills
 * the dialog's public fields, opens it through Run and works its named widgets inside the
 * callback, then reads the fields after it has closed. One dialog object serves a whole test, so
 * values accepted in one run are the starting values of the next. Rain gauges and the guide's mode
 * are global state, which the fixture or the test itself has to put in order.
 */
#include "WeatherSiteFixture.h"
#include "WindowDriving.h"

#include "instruments/weather/GuideForm2.h"
#include "instruments/weather/JikkouRainParamForm.h"
#include "instruments/weather/RainRptModule.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

using WeatherModule::WeatherRecords;

// The expected refusal text is the reason, a carriage return and the allowed range. With an empty
// reason the range line remains, so the result is never empty and a cleared box still counts as
// refused in the tables below.
QString ParamRange(const char* first, const char* range)
{
    return QString::fromUtf8(first) + QStringLiteral("\r入力範囲(") + QString::fromUtf8(range) + QLatin1Char(')');
}

class JikkouRainParamFormTest : public WeatherSiteFixture {
protected:
    void SetUp() override
    {
        // The guide's mode is static and outlives a test. Without the reset to days, the mode left
        // by one test would decide how the guide opens in the next.
        WeatherSiteFixture::SetUp();
        GuideForm2::SetMode(0);
    }

    // The user callback acts while the dialog is open. Statements after Run see the closed
    // dialog's results.
    void Run(const std::function<void()>& user) { ExecWith(form, user); }
    QLineEdit* Box(const char* name) { return Child<QLineEdit>(form, QString::fromLatin1(name)); }
    // Return makes the box check its entry at once, and the pending events are handled before the
    // caller looks at the text or the messages.
    void Enter(const char* name, const QString& text)
    {
        TypeInto(Box(name), text);
        QTest::keyClick(Box(name), Qt::Key_Return);
        QApplication::processEvents();
    }
    void Press(const char* name) { ClickInto(Child<QWidget>(form, QString::fromLatin1(name))); }

    // A rain gauge "R" with one reading per step from `first`.
    void RainGauge(int16_t interval, double first, double step, const std::vector<double>& rain)
    {
        const int32_t index = WeatherModule::NewRainGauge(QStringLiteral("R"));
        WeatherGaugeRecord& gauge = WeatherRecords[size_t(index)];
        gauge.InputInterval = interval;
        // Dates count in days, so with a step of 1.0 / 24 the reading at i = 3 lies three hours
        // after the first.
        for (size_t i = 0; i < rain.size(); ++i)
            gauge.Points.push_back({first + double(i) * step, rain[i], QString()});
        // The count is stored apart from the readings and has to agree with them.
        gauge.PointCount = int32_t(gauge.Points.size());
    }

    // The table of the dialog's parameters, as the scatter figures ask for it.
    std::vector<double> Effective(double start, double end, bool hourly) const
    {
        EffectiveRainRequest request;
        request.GaugeName = QStringLiteral("R");
        request.Alpha = form.rAlpha;
        request.RDays = int16_t(form.rRDays);
        request.DateStart = start;
        request.DateEnd = end;
        // The hourly flag wins over the check box: 2 is hourly, 1 is daily without the day's own
        // rain, 0 is daily with it.
        request.CalcType = hourly ? int16_t(2) : form.bIsTodayDataNoadd ? int16_t(1) : int16_t(0);
        EffectiveRainTable table;
        RainRptModule::PrepareEffectiveRain(table, request);
        RainRptModule::ComputeEffectiveRain(table, request);
        std::vector<double> values;
        // Rows in front of FirstIndex stay out of the result. The values are copied because the
        // table is cleared before returning.
        for (int32_t i = table.FirstIndex; i < table.Count; ++i)
            values.push_back(table.Rows[size_t(i)].EffectiveRain);
        RainRptModule::ClearEffectiveRain(table);
        return values;
    }

    JikkouRainParamForm form;
};

TEST_F(JikkouRainParamFormTest, LoadShowsTheValuesAndTheAxisInTheCaption)
{
    struct Case {
        int32_t textOption;
        double alpha;
        int32_t days;
        bool noAdd;
        const char* caption;
        const char* alphaText;
        const char* daysText;
    };
    // Alpha is shown with three decimals padded to seven characters, days padded to four, so 0.5
    // becomes two blanks and 0.500. A missing alpha leaves its box empty. Option -1 names no axis,
    // yet the caption keeps its trailing blank.
    const std::vector<Case> cases = {
        {0, 0.5, 30, false, "実効雨量の設定 (X軸データ側)", "  0.500", "  30"},
        {1, 1, 999, true, "実効雨量の設定 (Y軸データ側)", "  1.000", " 999"},
        {-1, MissingValue, 1, false, "実効雨量の設定 ", "", "   1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        form.TextOption = c.textOption;
        form.rAlpha = c.alpha;
        form.rRDays = c.days;
        form.bIsTodayDataNoadd = c.noAdd;
        Run([&] {
            EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(Box("TextJ1")->text(), QString::fromUtf8(c.alphaText));
            EXPECT_EQ(Box("TextJ2")->text(), QString::fromUtf8(c.daysText));
            EXPECT_EQ(Child<QCheckBox>(form, "CheckPracticalFormula")->isChecked(), c.noAdd);
            if (c.textOption == 0)
                SaveShot(form, QStringLiteral("JikkouRainParamForm"));
            // Something in the callback has to close the dialog, or Run would not return. Cancel
            // does it here without accepting anything.
            Press("CANCELButton");
        });
        EXPECT_FALSE(form.IsDialogOK);
    }
}

TEST_F(JikkouRainParamFormTest, EntriesAreCheckedWithTheirRangeAndRefusalsKeepTheLastAcceptedValue)
{
    const char* const outOfRange = "値が有効範囲にありません。";
    struct Case {
        const char* box;
        const char* text;
        QString message; // empty: accepted
        const char* shown;
    };
    // The rows share one open dialog, so their order matters. Refusals come first and must show
    // the starting values 0.5 and 30, and the last accepted row of each box, 0.001 and 5.0, is
    // what OK hands back. The entry 5.0 passes as a whole number while 5.5 fails on precision.
    const std::vector<Case> cases = {
        {"TextJ1", "0.0005", ParamRange(outOfRange, "0.001～1"), "  0.500"},
        {"TextJ1", "0.1234", ParamRange("値の精度が有効ではありません。", "0.001～1"), "  0.500"},
        {"TextJ1", "abc", ParamRange("値が有効ではありません。", "0.001～1"), "  0.500"},
        {"TextJ1", "", ParamRange("", "0.001～1"), "  0.500"},
        {"TextJ1", "1.000", {}, "  1.000"},
        {"TextJ1", "0.001", {}, "  0.001"},
        {"TextJ2", "0", ParamRange(outOfRange, "1～999"), "  30"},
        {"TextJ2", "1000", ParamRange(outOfRange, "1～999"), "  30"},
        {"TextJ2", "5.5", ParamRange("値の精度が有効ではありません。", "1～999"), "  30"},
        {"TextJ2", "", ParamRange("", "1～999"), "  30"},
        {"TextJ2", "5.0", {}, "   5"},
    };
    form.rAlpha = 0.5;
    form.rRDays = 30;
    form.TextOption = 0;
    Run([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.text);
            messages.clear();
            boxes.clear();
            Enter(c.box, QString::fromUtf8(c.text));
            EXPECT_EQ(messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
            // A refusal has to be a warning and has to bring the user back to the same box.
            // Pending events run before the focus is checked.
            if (!boxes.empty()) {
                EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
                QApplication::processEvents();
                EXPECT_TRUE(Box(c.box)->hasFocus());
            }
            // A refused box has the focus again, which drops its leading blanks.
            EXPECT_EQ(Box(c.box)->text(),
                      c.message.isEmpty() ? QString::fromUtf8(c.shown) : QString::fromUtf8(c.shown).trimmed());
        }
        Press("OKButton");
    });
    EXPECT_TRUE(form.IsDialogOK);
    EXPECT_EQ(form.rAlpha, 0.001);
    EXPECT_EQ(form.rRDays, 5);

    // A missing coefficient left empty stays empty after the message.
    form.rAlpha = MissingValue;
    // There is no accepted value to fall back on here, so the refusal must not put a number such
    // as 0 into the box.
    Run([&] {
        messages.clear();
        Enter("TextJ1", QString());
        EXPECT_EQ(messages, QStringList{ParamRange("", "0.001～1")});
        EXPECT_TRUE(Box("TextJ1")->text().isEmpty());
        Press("CANCELButton");
    });
    EXPECT_FALSE(form.IsDialogOK);
    EXPECT_EQ(form.rAlpha, MissingValue);
}

TEST_F(JikkouRainParamFormTest, CancelAfterAnEarlierOkAnswersFalseAndHourlyGaugesEditOnlyAlpha)
{
    form.rAlpha = 0.5;
    form.rRDays = 3;
    Run([&] { Press("OKButton"); });
    EXPECT_TRUE(form.IsDialogOK);
    // The dialog object still holds the true answer of the first run, so this shows that each
    // opening starts from a fresh answer.
    Run([&] {
        Enter("TextJ1", QStringLiteral("0.8"));
        Press("CANCELButton");
    });
    EXPECT_FALSE(form.IsDialogOK);

    form.rAlpha = 0.5;
    form.rRDays = 12;
    form.bIsTodayDataNoadd = true;
    form.setDayParamControlEnable(false);
    Run([&] {
        EXPECT_FALSE(Box("TextJ2")->isEnabled());
        EXPECT_FALSE(Child<QCheckBox>(form, "CheckPracticalFormula")->isEnabled());
        EXPECT_TRUE(Box("TextJ1")->isEnabled());
        EXPECT_EQ(Box("TextJ2")->text(), QStringLiteral("  12"));
        // The box is disabled, so the click must change nothing. It starts checked, and the flag
        // has to be true still after OK, just as the 12 days survive.
        QTest::mouseClick(Child<QCheckBox>(form, "CheckPracticalFormula"), Qt::LeftButton);
        SaveShot(form, QStringLiteral("JikkouRainParamForm_hourly"));
        Press("OKButton");
    });
    EXPECT_TRUE(form.IsDialogOK);
    EXPECT_EQ(form.rRDays, 12);
    EXPECT_TRUE(form.bIsTodayDataNoadd);
    form.setDayParamControlEnable(true);
}

TEST_F(JikkouRainParamFormTest, TheChosenParametersFeedTheEffectiveRainfallTables)
{
    // Days 0 to 3: 10, 0, 5, 20 mm.
    const double day0 = 45000.0;
    RainGauge(IntervalDay, day0, 1.0, {10, 0, 5, 20});
    form.rAlpha = MissingValue;
    form.rRDays = 1;
    // The fields start as a missing alpha and one day, so the expected table can only come out of
    // what is typed here.
    Run([&] {
        Enter("TextJ1", QStringLiteral("0.5"));
        Enter("TextJ2", QStringLiteral("2"));
        Press("OKButton");
    });
    ASSERT_TRUE(form.IsDialogOK);
    // E = r(d) + 0.5 r(d - 1) + 0.25 r(d - 2).
    EXPECT_EQ(Effective(day0 + 2, day0 + 3, false), (std::vector<double>{7.5, 22.5}));

    // Alpha and days are not typed again; the dialog reopens with 0.5 and 2 from the run before.
    Run([&] {
        QTest::mouseClick(Child<QCheckBox>(form, "CheckPracticalFormula"), Qt::LeftButton);
        Press("OKButton");
    });
    ASSERT_TRUE(form.bIsTodayDataNoadd);
    // Without the day's own rain.
    EXPECT_EQ(Effective(day0 + 2, day0 + 3, false), (std::vector<double>{2.5, 2.5}));

    // Hourly: D(T) = D(T - 1) α + r(T) α^(1/2), with α = 0.25 and each hour rounded to 0.1.
    WeatherRecords.clear();
    // The name list is emptied together with the records, so that R can be registered anew and
    // both lists match again.
    OpenGenba.NameList[KindRain].clear();
    RainGauge(IntervalHour, day0, 1.0 / 24, {4, 3, 0, 1});
    Run([&] {
        Enter("TextJ1", QStringLiteral("0.25"));
        Press("OKButton");
    });
    // The sum starts at the first requested hour, so the 4 mm before it do not count. The hours
    // give 3 * 0.5 = 1.5, then 1.5 * 0.25 = 0.375 rounded to 0.4, then 0.4 * 0.25 + 1 * 0.5 = 0.6.
    const std::vector<double> hourly = Effective(day0 + 1.0 / 24, day0 + 3.0 / 24, true);
    ASSERT_EQ(hourly.size(), 3u);
    EXPECT_DOUBLE_EQ(hourly[0], 1.5);
    EXPECT_DOUBLE_EQ(hourly[1], 0.4);
    EXPECT_DOUBLE_EQ(hourly[2], 0.6);
}

TEST_F(JikkouRainParamFormTest, TheExplanationShowsTheDailyAndHourlyFormulasAndKeepsItsMode)
{
    // The regression dialog asked for hours; the parameter dialog's button then opens in hours.
    GuideForm2::SetMode(1);
    form.rAlpha = 0.5;
    form.rRDays = 3;
    Run([&] {
        // The handler is set up before the button is pressed, because the guide is modal and holds
        // up the press until it is closed.
        OnNextModal<GuideForm2>([](GuideForm2& guide) {
            EXPECT_EQ(guide.windowTitle(), QStringLiteral("実効雨量について"));
            EXPECT_TRUE(Child<QRadioButton>(guide, "OptionMode_1")->isChecked());
            EXPECT_FALSE(Child<QWidget>(guide, "Frame_0")->isVisible());
            EXPECT_TRUE(Child<QWidget>(guide, "Frame_1")->isVisible());
            auto* formula = Child<QLabel>(guide, "PicturePracticalFormula_0");
            EXPECT_EQ(formula->text(),
                      QStringLiteral("D<sub>m</sub>(T) = D<sub>m</sub>(T−1)·α + r(T)·α<sup>1/2</sup>"));
            EXPECT_TRUE(formula->isVisible());
            SaveShot(guide, QStringLiteral("GuideForm2_hour"));
            // Choosing the day shows the daily window's formula.
            QTest::mouseClick(Child<QRadioButton>(guide, "OptionMode_0"), Qt::LeftButton);
            EXPECT_TRUE(Child<QWidget>(guide, "Frame_0")->isVisible());
            EXPECT_FALSE(Child<QWidget>(guide, "Frame_1")->isVisible());
            auto* daily = Child<QLabel>(guide, "PicturePracticalFormula_2");
            EXPECT_EQ(daily->text(), QStringLiteral("D<sub>n</sub> = α<sup>n−0</sup>·r<sub>0</sub> + "
                                                    "α<sup>n−1</sup>·r<sub>1</sub> + … + "
                                                    "α<sup>1</sup>·r<sub>n−1</sub> + r<sub>n</sub>"));
            EXPECT_TRUE(daily->isVisible());
            QApplication::processEvents();
            SaveShot(guide, QStringLiteral("GuideForm2_day"));
            ::Press(guide, QStringLiteral("CommandClose"));
        });
        Press("CommandPracticalFormula");
        QApplication::processEvents();
        Press("CANCELButton");
    });
    // Choosing the day inside the guide changed the shared mode, and closing the guide keeps that
    // choice for the next opening.
    EXPECT_EQ(GuideForm2::Mode(), 0);

    // A rain gauge read per minute is explained by the hourly formula.
    GuideForm2::SetMode(2);
    // Mode has two answers here: the value 2 is turned into 1, not stored as a third mode.
    EXPECT_EQ(GuideForm2::Mode(), 1);
}

} // namespace
