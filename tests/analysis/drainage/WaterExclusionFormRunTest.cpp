// The trial settings and the calculation run of the threshold effective-
// rainfall settings dialog: the checks before a run with their messages in
// order, a run with its progress, its stop and its closing messages, the
// dialog held open while it runs, the results dropped when an input changes,
// and the boxes, choosers and the recession scan that set the trial inputs.

#include "DrainageSite.h"
#include "WaterExclusionFigureFixture.h"
#include "../../support/RecordedMessageBoxes.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/RecessionScanHook.h"
#include "analysis/drainage/SelectFluctuationDefault.h"
#include "analysis/drainage/WaterExclusionForm.h"
#include "instruments/water/WaterModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using namespace DrainageSite;

// Finds a child by object name on any widget, so it serves the chooser dialog as well as the form.
// A missing child is reported by name and returned as null, which the callers do not test for.
template <class T>
T* RunWidget(QWidget& form, const char* name)
{
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Runs an action at every turn of the event loop until it answers true or
// the watch goes.
class EveryTurn {
public:
    // A timer of zero interval fires each time the event loop has nothing else to do. The action
    // is therefore reached during a run only because the run lets events through. Actions that
    // capture locals by reference need those locals to outlive the watch.
    explicit EveryTurn(std::function<bool()> action) : action_(std::move(action))
    {
        // The connection captures this object, so the watch must stay where it was built. The
        // timer member already rules out copying, which is why the helper that returns a watch
        // hands it out by pointer.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (action_())
                timer_.stop();
        });
        timer_.start(0);
    }

private:
    // Declared before the timer, so it is destroyed after it and no timeout can reach a destroyed
    // action.
    std::function<bool()> action_;
    QTimer timer_;
};

// A completed run adds a line break to this text, and after it a section for a period without
// displacement. The stop text comes alone.
const QString RunFinishedText = QStringLiteral("しきい実効雨量の計算が終了しました。");
const QString RunStoppedText = QStringLiteral("計算処理は中断されました。");

// Builds a small site in which rain falls on fixed days and the gauges answer one day later, so
// that a run has something to find. The short, late and one-sided gauges beside them exist for the
// checks that refuse a run or report an empty period.
class WaterExclusionFormRunTest : public DrainageFixture {
protected:
    void SetUp() override
    {
        DrainageFixture::SetUp();
        // Connects the calculation to the site's records through two lookups by index, weather
        // first and water second. Both return views into the global records, not copies, so a view
        // is good just as long as the record's points stay in place.
        CDataHelper::SetGaugeReadings(
            {[](int32_t i) -> std::span<const ObservationPoint> {
                 // An index outside the records, including a negative one for a gauge not found,
                 // gives an empty view instead of reading past the list.
                 if (i < 0 || size_t(i) >= WeatherModule::WeatherRecords.size())
                     return {};
                 const WeatherGaugeRecord& g = WeatherModule::WeatherRecords[size_t(i)];
                 // The view stops at the count of points in use, which may be smaller than the
                 // storage behind it.
                 return std::span(g.Points).first(size_t(g.PointCount));
             },
             [](int32_t i) -> std::span<const ObservationPoint> {
                 if (i < 0 || size_t(i) >= WaterModule::WaterRecords.size())
                     return {};
                 const WaterGaugeRecord& g = WaterModule::WaterRecords[size_t(i)];
                 return std::span(g.Points).first(size_t(g.PointCount));
             }});
        // Rain of 40 mm every tenth day, 2007 to 2009.
        std::vector<Reading> rain;
        // Rain falls on day numbers that end in 0: day 39090 gets 40 mm, and the nine days after
        // it get an explicit 0, so the series has no gaps.
        for (double day = At(2007, 1, 1); day <= At(2009, 12, 31); day += 1)
            rain.push_back({day, int(day) % 10 == 0 ? 40.0 : 0.0});
        AddWeather(KindRain, QStringLiteral("雨量D"), IntervalDay, rain);
        // Ends on 2009/12/30, one day before the last day of the runnable figure's second period,
        // which is just enough for the period check to refuse it.
        AddWeather(KindRain, QStringLiteral("雨量短"), IntervalDay, {{At(2007, 1, 1), 1}, {At(2009, 12, 30), 1}});
        // The first two cover both periods and differ in whether they still move from 2008 on. The
        // third starts in April 2007, too late for the first period; the fourth also ends that
        // October, inside it.
        AddDailyWater(QStringLiteral("水位D"), At(2006, 6, 1), At(2010, 3, 31), true);
        AddDailyWater(QStringLiteral("水位前"), At(2006, 6, 1), At(2010, 3, 31), false);
        AddDailyWater(QStringLiteral("水位07"), At(2007, 4, 1), At(2010, 3, 31), true);
        AddDailyWater(QStringLiteral("水位短"), At(2007, 4, 1), At(2007, 10, 31), true);
        // Covers 2008, the year between the two periods of the runnable figure, and so neither of
        // them.
        AddExpand(QStringLiteral("伸縮X"), {{At(2008, 1, 1), 0.0}, {At(2008, 12, 31), 1.0}});
        // Ground gauges over the whole term that move 2 mm the day after each rain.
        std::vector<Reading> expand;
        std::vector<double> days;
        std::vector<std::vector<double>> moves;
        double total = 0;
        for (double day = At(2006, 6, 1); day <= At(2010, 3, 31); day += 1) {
            // Day 39091 follows the rain of day 39090 and moves by 2 mm; other days do not move.
            // One gauge gets the running total and the other the single moves, so both kinds
            // describe the same ground.
            const double move = int(day - 1) % 10 == 0 ? 2.0 : 0.0;
            total += move;
            expand.push_back({day, total});
            days.push_back(day);
            moves.push_back({move});
        }
        AddExpand(QStringLiteral("伸縮D"), expand);
        // One row of moves belongs to each day and one value in a row to each depth, so the day
        // list and the move list must stay the same length.
        AddStratum(QStringLiteral("多層D"), 0, days, {5.0}, moves);
        AddStratum(QStringLiteral("多層X"), 0, {At(2008, 1, 1), At(2008, 12, 31)}, {5.0}, {{0.0}, {1.0}});
        AddStratum(QStringLiteral("多層短"), 0, {At(2007, 4, 1), At(2007, 10, 31)}, {5.0}, {{0.0}, {1.0}});
    }
    void TearDown() override
    {
        // The hook is global and a test may leave in it a function that refers to its own locals.
        // Emptying it here keeps a later test from calling into a stack frame that is gone.
        RecessionScanHook::Run = {};
        DrainageFixture::TearDown();
    }

    // A daily water level (a depth) that rises 0.5 m the day after each rain,
    // in the after-works year only when `after` is set.
    static void AddDailyWater(const QString& name, double first, double last, bool after)
    {
        std::vector<Reading> levels;
        for (double day = first; day <= last; day += 1) {
            // The values are depths, so 4.5 after 5.0 is a rise of 0.5 m, and the next day falls
            // back to 5.0. Without the flag the level stays flat at 5.0 from 2008/01/01 on.
            const bool rise = int(day - 1) % 10 == 0 && (after || day < At(2008, 1, 1));
            levels.push_back({day, rise ? 4.5 : 5.0});
        }
        AddWater(name, levels);
    }

    // A figure that runs: one trial over the water level 水位D, before the
    // works in 2007, after them in 2009.
    static void Runnable(CFigWaterExclusion& figure)
    {
        // With class 1 the run works out effective rainfall from the rain gauge over the α and n
        // trials. With 0 it takes a prepared series; its name is filled in below too, so a test
        // can switch the class alone.
        figure.CalcEffectRainClass = 1;
        figure.RainDataName = QStringLiteral("雨量D");
        figure.EffectRainDataName = QStringLiteral("雨量D");
        // Equal start and end make one α, and likewise one n below, hence a single trial. The
        // steps must still be given, because the checks refuse a blank one.
        figure.AlphaTrialBegin = figure.AlphaTrialEnd = 0.5;
        figure.AlphaTrialInc = 0.1;
        figure.NTrialBegin = figure.NTrialEnd = 3;
        figure.NTrialInc = 1;
        figure.FluctuationDataType = 0;
        figure.FluctuationDataName = QStringLiteral("水位D");
        // Lies under the 0.5 m rises of the daily gauge, so those rises count as displacement.
        figure.FluctuationForJudge = 0.3;
        figure.DepthForJudge = 0;
        figure.WaterLvDiffJudgment = 0;
        // The year 2008 is left out between the periods, which gives room to move a date without
        // at once breaking the order of the four days.
        figure.BeginDateInBeforeExec = At(2007, 1, 1);
        figure.EndDateInBeforeExec = At(2007, 12, 31);
        figure.BeginDateInAfterExec = At(2009, 1, 1);
        figure.EndDateInAfterExec = At(2009, 12, 31);
    }

    static void Click(QWidget& form, const char* name)
    {
        // For the start button the whole run takes place inside this click, so results and
        // messages can be read on the next line. Anything that is to act during the run has to be
        // set up before it.
        QTest::mouseClick(RunWidget<QPushButton>(form, name), Qt::LeftButton);
    }

    // Presses the stop button once the run reaches its rain step.
    static std::unique_ptr<EveryTurn> StopInTheRainStep(WaterExclusionForm& form)
    {
        auto* label = RunWidget<QLabel>(form, "lblJobState");
        // The caller has to hold the returned watch across the start click; a discarded one would
        // be destroyed before the run begins. The label text also carries a step count, hence the
        // comparison of its beginning. Answering true after the press keeps the button from being
        // pressed twice.
        return std::make_unique<EveryTurn>([&form, label] {
            if (!label->text().startsWith(QStringLiteral("実効雨量テーブル")))
                return false;
            Click(form, "cmdCalcStop");
            return true;
        });
    }

    static void Choose(WaterExclusionForm& form, const char* list, const QString& item)
    {
        auto* combo = RunWidget<QComboBox>(form, list);
        const int index = combo->findText(item);
        // Returns from this helper alone when the item is missing, so the calling test goes on
        // with its old choice and the failure already recorded.
        ASSERT_GE(index, 0) << list;
        combo->setCurrentIndex(index);
        // Qt sends this signal for a choice made by the user and not for an index set in code, so
        // it is sent by hand to reach the dialog's handling of a choice.
        emit combo->activated(index);
    }

    // Leaves a value box after typing `text` into it.
    static void Type(WaterExclusionForm& form, const char* box, const QString& text)
    {
        auto* edit = RunWidget<QLineEdit>(form, box);
        // The box must hold the focus first, or moving it to the tab bar afterwards would not
        // count as leaving the box and its rule would not run. Callers make the form the active
        // window beforehand for the same reason.
        edit->setFocus();
        edit->setText(text);
        RunWidget<QTabBar>(form, "tabDataState")->setFocus();
    }
};

TEST_F(WaterExclusionFormRunTest, TheChecksStopAtTheFirstFailureWithItsMessage)
{
    struct Case {
        const char* label;
        std::function<void(CFigWaterExclusion&)> figure;
        std::function<void(WaterExclusionForm&)> form;
        QString expected;
    };
    const auto none = [](WaterExclusionForm&) {};
    // Each case breaks one thing in a figure that otherwise runs. The first ends at 18:00 on its
    // own start day and still counts as one day. Most faults are put in the figure before loading;
    // those that need a text in a box use the second function, after the form is shown.
    const Case cases[] = {
        {"same day before", [](CFigWaterExclusion& f) { f.EndDateInBeforeExec = At(2007, 1, 1, 18); }, none,
         QStringLiteral("施工前 開始日と施工前 終了日が同一日です。")},
        {"before end after the after start", [](CFigWaterExclusion& f) { f.EndDateInBeforeExec = At(2009, 2, 1); },
         none, QStringLiteral("施工前 終了日を施工後 開始日以後にはできません。")},
        {"no rain chosen", [](CFigWaterExclusion& f) { f.RainDataName.clear(); }, none,
         QStringLiteral("降雨量が未設定です。")},
        {"rain a day short", [](CFigWaterExclusion& f) { f.RainDataName = QStringLiteral("雨量短"); }, none,
         QStringLiteral("施工期間が観測期間外を選択しています。")},
        {"alpha reversed", [](CFigWaterExclusion& f) { f.AlphaTrialBegin = 0.6; }, none,
         QStringLiteral("逓減係数αが 開始値＞終了値です。")},
        {"n reversed", [](CFigWaterExclusion& f) { f.NTrialBegin = 4; }, none,
         QStringLiteral("累積日数ｎが 開始値＞終了値です。")},
        {"alpha blank", [](CFigWaterExclusion& f) { f.AlphaTrialEnd = MissingValue; }, none,
         QStringLiteral("逓減係数αの終了値が未設定、又は数値以外です。")},
        {"alpha step blank", [](CFigWaterExclusion& f) { f.AlphaTrialInc = MissingValue; }, none,
         QStringLiteral("逓減係数αの増減値が未設定、又は数値以外です。")},
        {"n step blank", [](CFigWaterExclusion& f) { f.NTrialInc = MissingInt16; }, none,
         QStringLiteral("累積日数ｎの増減値が未設定、又は数値以外です。")},
        {"n step zero", [](CFigWaterExclusion&) {},
         [](WaterExclusionForm& form) { RunWidget<QLineEdit>(form, "txtNInc")->setText(QStringLiteral("0")); },
         QStringLiteral("累積日数ｎの増減値は 1～99の範囲で入力してください。")},
        {"no water chosen", [](CFigWaterExclusion& f) { f.FluctuationDataName.clear(); }, none,
         QStringLiteral("孔内水位が未設定です。")},
        {"water from April", [](CFigWaterExclusion& f) { f.FluctuationDataName = QStringLiteral("水位07"); }, none,
         QStringLiteral("孔内水位観測期間が施工期間外に設定されています。")},
        {"water within 2007", [](CFigWaterExclusion& f) { f.FluctuationDataName = QStringLiteral("水位短"); }, none,
         QStringLiteral("施工前期間が孔内水位観測期間外に設定されています。")},
        {"threshold 0.05", [](CFigWaterExclusion&) {},
         [](WaterExclusionForm& form) {
             // The text is set without leaving the box, so 0.05 is still there when the start
             // button is pressed and the check of the run itself has to catch it. Leaving the box
             // would already have refused the value and put back the old one.
             RunWidget<QLineEdit>(form, "txtWaterFluctuation")->setText(QStringLiteral("0.05"));
         },
         QStringLiteral("変動量は 0.1以上です。")},
        // The ground kinds are held to the periods as the water level is.
        {"extensometer of 2008",
         [](CFigWaterExclusion& f) {
             f.FluctuationDataType = 1;
             f.FluctuationDataName = QStringLiteral("伸縮X");
         },
         none, QStringLiteral("地盤伸縮計観測期間が施工期間外に設定されています。")},
        {"multi-layer gauge of 2008",
         [](CFigWaterExclusion& f) {
             f.FluctuationDataType = 3;
             f.FluctuationDataName = QStringLiteral("多層X");
         },
         none, QStringLiteral("多層移動量計観測期間が施工期間外に設定されています。")},
        {"multi-layer gauge within 2007",
         [](CFigWaterExclusion& f) {
             // This gauge ends inside the first period, and the message names that period. The
             // gauges of 2008 and the water level from April 2007 reach past the end of the first
             // period but start too late for it, and get the general message about the gauge's own
             // span.
             f.FluctuationDataType = 3;
             f.FluctuationDataName = QStringLiteral("多層短");
         },
         none, QStringLiteral("施工前期間が多層移動量計観測期間外に設定されています。")},
    };
    for (const Case& c : cases) {
        CFigWaterExclusion figure;
        Runnable(figure);
        c.figure(figure);
        WaterExclusionForm form;
        form.Load(figure);
        form.show();
        c.form(form);
        RecordedMessageBoxes boxes;
        Click(form, "cmdCalcStart");
        // One box and no more: a failed check ends the sequence, so later checks add nothing. The
        // texts are printed on failure to show which message came instead.
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.label << " " << boxes.Texts().join(u'|').toStdString();
        EXPECT_EQ(boxes.boxes[0].text, c.expected) << c.label;
        EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("入力チェック")) << c.label;
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning) << c.label;
        // No calculation object exists after a refused start, which separates this outcome from a
        // run that was begun and then stopped or failed.
        EXPECT_EQ(form.Calculation(), nullptr) << c.label;
        EXPECT_FALSE(form.IsRunning()) << c.label;
    }
}

TEST_F(WaterExclusionFormRunTest, WhatPassesTheChecks)
{
    struct Case {
        const char* label;
        std::function<void(CFigWaterExclusion&)> figure;
        QString threshold;
    };
    const Case cases[] = {
        {"one trial", [](CFigWaterExclusion&) {}, QStringLiteral("0.3")},
        {"threshold 0.1", [](CFigWaterExclusion&) {}, QStringLiteral("0.1")},
        // A prepared series: the trial boxes are neither tested nor used.
        {"prepared with reversed and blank trials",
         [](CFigWaterExclusion& f) {
             f.CalcEffectRainClass = 0;
             // Without a rain gauge this would be refused under class 1. Here the prepared series
             // 雨量D set by the runnable figure is used, and α from 0.6 to 0.5 with a blank n step
             // goes unnoticed.
             f.RainDataName.clear();
             f.AlphaTrialBegin = 0.6;
             f.NTrialInc = MissingInt16;
         },
         QStringLiteral("0.3")},
    };
    for (const Case& c : cases) {
        CFigWaterExclusion figure;
        Runnable(figure);
        c.figure(figure);
        WaterExclusionForm form;
        form.Load(figure);
        form.show();
        // The limit itself is allowed: 0.1 passes here, while 0.05 is refused by the checks.
        RunWidget<QLineEdit>(form, "txtWaterFluctuation")->setText(c.threshold);
        RecordedMessageBoxes boxes;
        Click(form, "cmdCalcStart");
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.label << " " << boxes.Texts().join(u'|').toStdString();
        EXPECT_EQ(boxes.boxes[0].text, RunFinishedText + QStringLiteral("\r\n")) << c.label;
        ASSERT_NE(form.Calculation(), nullptr) << c.label;
        int32_t ns = 0, alphas = 0;
        form.Calculation()->GetTrialCount(ns, alphas);
        // The counts come back through the two arguments, n first. The prepared series counts as a
        // single trial too, whatever its trial boxes hold.
        EXPECT_EQ(ns * alphas, 1) << c.label;
    }
}

TEST_F(WaterExclusionFormRunTest, ARunEndsIdleWithItsResultsAndItsMessage)
{
    CFigWaterExclusion figure;
    Runnable(figure);
    // Stands for a trial adopted earlier, with the wish to keep it. The run has to set both
    // indices to -1 and clear the flag, which is checked after it.
    figure.lngTrialAlphaSelectedIndex = 0;
    figure.lngTrialNSelectedIndex = 0;
    figure.PBLNKeepTrialInfoFlg(true);
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    RecordedMessageBoxes boxes;
    std::vector<QString> steps;
    std::vector<int> progress;
    auto* label = RunWidget<QLabel>(form, "lblJobState");
    auto* bar = RunWidget<QProgressBar>(form, "pbrJobState");
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [&progress](int value) { progress.push_back(value); });
    // Answers false throughout, so it keeps watching until the test ends. A text is noted when it
    // differs from the last one noted, so a step that spans many turns of the event loop appears
    // once.
    const EveryTurn watch([&] {
        if (!label->text().isEmpty() && (steps.empty() || steps.back() != label->text())) {
            steps.push_back(label->text());
            // The fourth new text is the summary table step, half way through; the picture then
            // shows the dialog in the middle of a run.
            if (steps.size() == 4)
                form.grab().save(QDir::currentPath() + QStringLiteral("/WaterExclusionFormRunning.png"));
        }
        return false;
    });
    Click(form, "cmdCalcStart");

    EXPECT_EQ(boxes.Texts(), QStringList{RunFinishedText + QStringLiteral("\r\n")});
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Information);
    // The texts must come in this order and without extras. The sequence goes from 6/8 straight to
    // 8/8, and the third names the water level because that is the chosen kind.
    const std::vector<QString> expected{
        QStringLiteral("トライアル条件 処理中... 1/8"),        QStringLiteral("実効雨量テーブル 処理中... 2/8"),
        QStringLiteral("孔内水位変位量 処理中... 3/8"),        QStringLiteral("しきい実効雨量集計表 処理中... 4/8"),
        QStringLiteral("変異度数分布表(施工前) 処理中... 5/8"), QStringLiteral("変異度数分布表(施工後) 処理中... 6/8"),
        QStringLiteral("トライアル結果表示 処理中... 8/8"),
    };
    EXPECT_EQ(steps, expected);
    // From here on the idle state is checked: start can be pressed again, stop cannot, and label
    // and bar are back to blank and 0.
    EXPECT_FALSE(form.IsRunning());
    EXPECT_TRUE(RunWidget<QPushButton>(form, "cmdCalcStart")->isEnabled());
    EXPECT_FALSE(RunWidget<QPushButton>(form, "cmdCalcStop")->isEnabled());
    EXPECT_EQ(label->text(), QString());
    EXPECT_EQ(bar->value(), 0);
    // A finished run moves to the second tab. After a stop or a failed step the first one stays in
    // front, so the tab tells the outcomes apart.
    EXPECT_EQ(RunWidget<QTabBar>(form, "tabAnalyzeStage")->currentIndex(), 1);
    EXPECT_FALSE(form.BeforeGraphEmpty);
    EXPECT_FALSE(form.AfterGraphEmpty);
    const CFigWaterExclusion& work = form.WorkFigure();
    // Built from the caption of the kind, a full-width colon and the gauge name.
    EXPECT_EQ(work.AnalyzeDataName, QStringLiteral("孔内水位：水位D"));
    EXPECT_EQ(work.lngTrialAlphaSelectedIndex, -1);
    EXPECT_EQ(work.lngTrialNSelectedIndex, -1);
    EXPECT_FALSE(work.PBLNKeepTrialInfoFlg());
    ASSERT_NE(form.Calculation(), nullptr);
    EXPECT_GT(form.Calculation()->FLNGGetHitEffectRainCount(false), 0);
    EXPECT_FALSE(form.Calculation()->FBLNGetJobCancelFlg());
    EXPECT_EQ(figure.AnalyzeDataName, QString()) << "only OK writes the figure";
    ASSERT_TRUE(form.grab().save(QDir::currentPath() + QStringLiteral("/WaterExclusionFormRun.png")));
}

TEST_F(WaterExclusionFormRunTest, EachKindRunsWithItsOwnDataThresholdAndDepth)
{
    struct Case {
        int32_t kind;
        QString name;
        const char* threshold;
        QString analyzed;
        double depth;
    };
    const Case cases[] = {
        {1, QStringLiteral("伸縮D"), "txtExpandFluctuation", QStringLiteral("地盤伸縮計：伸縮D"), 0.0},
        {3, QStringLiteral("多層D"), "txtStratumFluctuation", QStringLiteral("多層移動量計：多層D"), 5.0},
    };
    for (const Case& c : cases) {
        CFigWaterExclusion figure;
        Runnable(figure);
        figure.FluctuationDataType = c.kind;
        figure.FluctuationDataName = c.name;
        // Given to both kinds. The extensometer has no depths, so its run must end with 0 instead
        // of this 5, while the multi-layer gauge keeps it.
        figure.DepthForJudge = 5.0;
        figure.FluctuationForJudge = 1.0;
        WaterExclusionForm form;
        form.Load(figure);
        form.show();
        // The depth list belongs to the multi-layer kind; the entry is found by its shown text, 5
        // and not 5.0.
        if (c.kind == 3)
            Choose(form, "cmbStratumDepth", QStringLiteral("5"));
        // The run takes the threshold from the box of the kind.
        RunWidget<QLineEdit>(form, c.threshold)->setText(QStringLiteral("1.5"));
        RecordedMessageBoxes boxes;
        Click(form, "cmdCalcStart");
        EXPECT_EQ(boxes.Texts(), QStringList{RunFinishedText + QStringLiteral("\r\n")}) << c.kind;
        EXPECT_EQ(form.WorkFigure().AnalyzeDataName, c.analyzed);
        // The figure was loaded with 1.0, so 1.5 can have come from the box alone. Both values lie
        // under the 2 mm moves of the gauges, and hits are found either way.
        EXPECT_EQ(form.WorkFigure().FluctuationForJudge, 1.5);
        EXPECT_EQ(form.WorkFigure().DepthForJudge, c.depth);
        ASSERT_NE(form.Calculation(), nullptr);
        EXPECT_GT(form.Calculation()->FLNGGetHitEffectRainCount(true), 0) << c.kind;
    }
}

TEST_F(WaterExclusionFormRunTest, NoDisplacementInAPeriodIsSaidInTheClosingMessage)
{
    CFigWaterExclusion figure;
    Runnable(figure);
    // This level rises in 2007 and is flat from 2008 on, so the period in 2009 has nothing to
    // detect.
    figure.FluctuationDataName = QStringLiteral("水位前");
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    RecordedMessageBoxes boxes;
    Click(form, "cmdCalcStart");
    // An empty period does not fail the run. The usual closing text stays and a section naming the
    // period after the works follows it, while the period before them has its graph.
    EXPECT_EQ(boxes.Texts(), QStringList{RunFinishedText + QStringLiteral("\r\n\r\n施工後：\r\n"
                                                                   "　変位が検出できない為、算出できませんでした。\r\n")});
    EXPECT_FALSE(form.BeforeGraphEmpty);
    EXPECT_TRUE(form.AfterGraphEmpty);
}

TEST_F(WaterExclusionFormRunTest, AStopInTheRainStepEndsTheRunWithItsMessageOnly)
{
    CFigWaterExclusion figure;
    Runnable(figure);
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    RecordedMessageBoxes boxes;
    auto* label = RunWidget<QLabel>(form, "lblJobState");
    // Made before the start click and kept in a local until the test ends, since the watch has to
    // be alive while the run is inside that click.
    const auto stop = StopInTheRainStep(form);
    Click(form, "cmdCalcStart");
    EXPECT_EQ(boxes.Texts(), QStringList{RunStoppedText});
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Information);
    // Unlike a refused start, a stopped run leaves its calculation object behind, and the cancel
    // flag in it tells a stop from a failure.
    ASSERT_NE(form.Calculation(), nullptr);
    EXPECT_TRUE(form.Calculation()->FBLNGetJobCancelFlg());
    EXPECT_EQ(form.Calculation()->DayTable(true).Size(), 0u) << "the water step must not have run";
    EXPECT_EQ(RunWidget<QProgressBar>(form, "pbrJobState")->value(), 0);
    EXPECT_EQ(label->text(), QString());
    EXPECT_FALSE(form.IsRunning());
    EXPECT_EQ(RunWidget<QTabBar>(form, "tabAnalyzeStage")->currentIndex(), 0);
}

TEST_F(WaterExclusionFormRunTest, AStopInTheRainStepLeavesNoResultsOfTheRunBefore)
{
    CFigWaterExclusion figure;
    Runnable(figure);
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    RecordedMessageBoxes boxes;
    Click(form, "cmdCalcStart");
    auto* trials = RunWidget<SpreadGrid>(form, "sprTrialResult");
    auto* water = RunWidget<SpreadGrid>(form, "sprWaterLvDisplacement");
    auto* ground = RunWidget<SpreadGrid>(form, "sprGroundDisplacement");
    // Without a filled table from the first run, the zero rows expected after the second would
    // prove nothing.
    ASSERT_EQ(trials->MaxRows(), 1) << "the first run shows its trial";

    // Created after the first run on purpose; an earlier watch would have stopped that one. The
    // list of boxes is then emptied, so the message checked below belongs to the second run.
    const auto stop = StopInTheRainStep(form);
    boxes.boxes.clear();
    Click(form, "cmdCalcStart");
    EXPECT_EQ(boxes.Texts(), QStringList{RunStoppedText});
    // The old results must already be gone at the second of the eight steps. A stop there would
    // otherwise leave the tables of the first run beside the settings of the second.
    EXPECT_EQ(trials->MaxRows(), 0);
    EXPECT_EQ(water->MaxRows(), 0);
    EXPECT_EQ(ground->MaxRows(), 0);
    EXPECT_EQ(form.AdoptedTrialRow, -1);
    EXPECT_EQ(RunWidget<QProgressBar>(form, "pbrJobState")->value(), 0);
    EXPECT_EQ(form.WorkFigure().lngTrialAlphaSelectedIndex, -1);
    EXPECT_EQ(form.WorkFigure().lngTrialNSelectedIndex, -1);
}

TEST_F(WaterExclusionFormRunTest, TheCloseBoxAndEscAreRefusedWhileARunLetsEventsRun)
{
    CFigWaterExclusion figure;
    Runnable(figure);
    // The saved bytes stand for the whole figure, so a change in any saved field shows in one
    // comparison after the dialog has closed.
    const QByteArray before = WaterExclusionFigureFixture::Saved(figure, "6.90.000");
    WaterExclusionForm form;
    bool tried = false;
    bool openAfterwards = false;
    RecordedMessageBoxes boxes;
    std::unique_ptr<EveryTurn> attempt;
    // The dialog is modal and its call below does not return until it closes, so all the work on
    // it is queued first and runs inside its event loop.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<WaterExclusionForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        attempt = std::make_unique<EveryTurn>([&, shown] {
            // Waits for the run to be under way. Tried earlier, the same three actions would
            // simply close the idle dialog.
            if (!shown->IsRunning())
                return false;
            // Three ways out are tried in one turn: the close box, the Esc key and the Cancel
            // button. The flag set after them proves that the attempt took place, as an open
            // dialog alone would not.
            shown->close();
            QTest::keyClick(shown, Qt::Key_Escape);
            Click(*shown, "cmdCANCELButton");
            tried = true;
            return true;
        });
        Click(*shown, "cmdCalcStart");
        openAfterwards = shown->isVisible();
        // With the run over, Cancel works again. It is also what ends the modal call, so without
        // it the test would not return.
        Click(*shown, "cmdCANCELButton");
    });
    EXPECT_FALSE(form.ShowInDirect(figure));
    EXPECT_TRUE(tried);
    EXPECT_TRUE(openAfterwards);
    // One box with the normal closing text shows that the attempts neither stopped the run nor
    // raised a message of their own.
    EXPECT_EQ(boxes.Texts(), QStringList{RunFinishedText + QStringLiteral("\r\n")});
    EXPECT_EQ(WaterExclusionFigureFixture::Saved(figure, "6.90.000"), before) << "Cancel after a run leaves the figure";
}

TEST_F(WaterExclusionFormRunTest, AFailedStepSaysWhy)
{
    CFigWaterExclusion figure;
    Runnable(figure);
    // 1000 α values by 3 n values: more trials than one run holds.
    figure.AlphaTrialBegin = 0.001;
    figure.AlphaTrialEnd = 1;
    figure.AlphaTrialInc = 0.001;
    figure.NTrialEnd = 5;
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    RecordedMessageBoxes boxes;
    Click(form, "cmdCalcStart");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // Each range is in order and each step is set, so the input checks have nothing to refuse; it
    // is the product, 1000 by 3 = 3000 against a limit of 2000, that ends the run. The start of
    // the text is enough to pin both numbers.
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(QStringLiteral("試行回数(3000回)が上限の2000回を超えています。")))
        << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_FALSE(form.IsRunning());
    EXPECT_EQ(RunWidget<QTabBar>(form, "tabAnalyzeStage")->currentIndex(), 0);
}

TEST_F(WaterExclusionFormRunTest, AFailedRainStepSaysWhyAndLeavesNoResults)
{
    CFigWaterExclusion figure;
    Runnable(figure);
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    RecordedMessageBoxes boxes;
    // The rain gauge is gone from the site once the checks have passed.
    auto* label = RunWidget<QLabel>(form, "lblJobState");
    // The index is taken while the name still matches; after the renaming a search for it would
    // find nothing.
    const int32_t gauge = WeatherModule::FindWeatherGauge(KindRain, QStringLiteral("雨量D"), false);
    ASSERT_GE(gauge, 0);
    // The first step's label appears after the checks have passed and before the rain is read, so
    // the renaming falls between the two. The rain step then looks for the old name and fails.
    const EveryTurn rename([&] {
        if (!label->text().startsWith(QStringLiteral("トライアル条件")))
            return false;
        WeatherModule::WeatherRecords[size_t(gauge)].Name = QStringLiteral("雨量D旧");
        return true;
    });
    Click(form, "cmdCalcStart");
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.Texts().join(u'|').toStdString();
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("降雨データ「雨量D」が見つかりません。"));
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    ASSERT_NE(form.Calculation(), nullptr);
    // A failed step is not a stop: the calculation object is there, but its cancel flag stays
    // clear. The empty day table shows that the run went no further to the water level.
    EXPECT_FALSE(form.Calculation()->FBLNGetJobCancelFlg());
    EXPECT_EQ(form.Calculation()->DayTable(true).Size(), 0u);
    EXPECT_EQ(RunWidget<SpreadGrid>(form, "sprTrialResult")->MaxRows(), 0);
    EXPECT_EQ(form.AdoptedTrialRow, -1);
    EXPECT_FALSE(form.IsRunning());
    EXPECT_EQ(RunWidget<QTabBar>(form, "tabAnalyzeStage")->currentIndex(), 0);
}

TEST_F(WaterExclusionFormRunTest, AChangeOfARunInputDropsTheResults)
{
    struct Case {
        const char* label;
        std::function<void(WaterExclusionForm&)> change;
        bool drops;
    };
    // The first case leaves a box with the value it had, which must keep the results; leaving a
    // box is not in itself a change. The others alter one input each, by a typed value, a chosen
    // gauge or a radio button.
    const Case cases[] = {
        {"the same period typed again",
         [](WaterExclusionForm& f) { Type(f, "txtBeginDateInAfterExec", QStringLiteral("2009/01/01")); }, false},
        {"a period", [](WaterExclusionForm& f) { Type(f, "txtBeginDateInAfterExec", QStringLiteral("2009/01/02")); },
         true},
        {"the threshold", [](WaterExclusionForm& f) { Type(f, "txtWaterFluctuation", QStringLiteral("0.4")); }, true},
        {"the n range", [](WaterExclusionForm& f) { Type(f, "txtNEnd", QStringLiteral("5")); }, true},
        {"the water gauge", [](WaterExclusionForm& f) { Choose(f, "cmbWaterDataName", QStringLiteral("水位前")); },
         true},
        {"the rain gauge", [](WaterExclusionForm& f) { Choose(f, "cmbRainDataName", QStringLiteral("雨量短")); }, true},
        {"the rise measure",
         [](WaterExclusionForm& f) {
             QTest::mouseClick(RunWidget<QRadioButton>(f, "optCalcWaterDiffClass1"), Qt::LeftButton);
         },
         true},
        {"the kind",
         [](WaterExclusionForm& f) {
             QTest::mouseClick(RunWidget<QRadioButton>(f, "optThresholdRainCalcOption1"), Qt::LeftButton);
         },
         true},
    };
    for (const Case& c : cases) {
        CFigWaterExclusion figure;
        Runnable(figure);
        WaterExclusionForm form;
        form.Load(figure);
        form.show();
        QApplication::setActiveWindow(&form);
        RecordedMessageBoxes boxes;
        Click(form, "cmdCalcStart");
        // A run that failed to start would also leave no calculation object and would pass for a
        // dropped result, so its presence is required before the change.
        ASSERT_NE(form.Calculation(), nullptr) << c.label;
        c.change(form);
        EXPECT_EQ(form.Calculation() == nullptr, c.drops) << c.label;
    }
}

// Name, threshold and depth belong to one kind of gauge. A change of kind clears them all, so that
// 0.5 entered for an extensometer cannot be taken for a water level.
TEST_F(WaterExclusionFormRunTest, AKindSwitchStartsWithoutDataOrThreshold)
{
    CFigWaterExclusion figure;
    Runnable(figure);
    figure.FluctuationDataType = 1;
    figure.FluctuationDataName = QStringLiteral("伸縮X");
    figure.FluctuationForJudge = 0.5;
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    QTest::mouseClick(RunWidget<QRadioButton>(form, "optThresholdRainCalcOption0"), Qt::LeftButton);
    const CFigWaterExclusion& work = form.WorkFigure();
    EXPECT_EQ(work.FluctuationDataType, 0);
    EXPECT_EQ(work.FluctuationDataName, QString());
    EXPECT_EQ(work.FluctuationForJudge, MissingValue);
    EXPECT_EQ(work.DepthForJudge, MissingValue);
    EXPECT_EQ(RunWidget<QLineEdit>(form, "txtWaterFluctuation")->text(), QString());
    // With a gauge chosen again the check for missing data passes, and the next one reached is the
    // blank threshold.
    Choose(form, "cmbWaterDataName", QStringLiteral("水位D"));
    RecordedMessageBoxes boxes;
    Click(form, "cmdCalcStart");
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("変動量が未設定、又は数値以外です。")});

    // The number of the button is not the number of the kind: the third button stands for kind 3,
    // the multi-layer gauge. The reference taken above follows the change.
    QTest::mouseClick(RunWidget<QRadioButton>(form, "optThresholdRainCalcOption2"), Qt::LeftButton);
    EXPECT_EQ(work.FluctuationDataType, 3);
}

TEST_F(WaterExclusionFormRunTest, TheValueBoxesTakeWhatTheirRulesAllow)
{
    CFigWaterExclusion figure;
    Runnable(figure);
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    QApplication::setActiveWindow(&form);
    RecordedMessageBoxes boxes;
    Type(form, "txtAlphaBegin", QStringLiteral("0.25"));
    EXPECT_EQ(form.WorkFigure().AlphaTrialBegin, 0.25);
    EXPECT_EQ(RunWidget<QLineEdit>(form, "txtAlphaBegin")->text(), QStringLiteral("0.250"));
    // Leaving the box accepts 0 for the n start, and below an empty n step, which is stored as the
    // missing mark. Neither raises a message here; a blank or zero step is refused when a run is
    // started.
    Type(form, "txtNBegin", QStringLiteral("0"));
    EXPECT_EQ(form.WorkFigure().NTrialBegin, 0);
    Type(form, "txtNInc", QStringLiteral(""));
    EXPECT_EQ(form.WorkFigure().NTrialInc, MissingInt16);
    EXPECT_TRUE(boxes.boxes.empty());

    // The threshold is judged on leaving its box. A value under 0.1 brings up the range message,
    // and both the figure and the box go back to the 0.3 they held.
    Type(form, "txtWaterFluctuation", QStringLiteral("0.05"));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.endsWith(QStringLiteral("\r入力範囲(0.1～99)")) ||
                boxes.boxes[0].text.endsWith(QStringLiteral("入力範囲(0.1～99)")))
        << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(form.WorkFigure().FluctuationForJudge, 0.3);
    EXPECT_EQ(RunWidget<QLineEdit>(form, "txtWaterFluctuation")->text().trimmed(), QStringLiteral("0.3"));
}

TEST_F(WaterExclusionFormRunTest, TheStandardThresholdGoesIntoTheBoxOfTheKind)
{
    CFigWaterExclusion figure;
    Runnable(figure);
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    // Answers the chooser, once shown, with option `option` and OK, or Cancel for -1.
    const auto answer = [](int option) {
        // Queued before the button is pressed, because the press waits in the chooser until it
        // closes. The option is copied into the function, as the call that queued it has returned
        // by then.
        QTimer::singleShot(0, [option] {
            auto* chooser = qobject_cast<SelectFluctuationDefault*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            if (option < 0) {
                Click(*chooser, "cmdCancel");
                return;
            }
            // Kept in a local so that the pointer passed to the search stays valid; option 2 gives
            // the name optVDefaultValues2.
            const QByteArray name = "optVDefaultValues" + QByteArray::number(option);
            QTest::mouseClick(RunWidget<QRadioButton>(*chooser, name.constData()), Qt::LeftButton);
            Click(*chooser, "cmdOK");
        });
    };
    answer(2);
    Click(form, "cmdSelectFluctuationDefault0");
    EXPECT_EQ(RunWidget<QLineEdit>(form, "txtWaterFluctuation")->text(), QStringLiteral("1.0"));
    EXPECT_EQ(form.WorkFigure().FluctuationForJudge, 1.0);
    // Cancel comes after a value has been taken, so the unchanged 1.0 shows that it neither clears
    // nor replaces the threshold.
    answer(-1);
    Click(form, "cmdSelectFluctuationDefault0");
    EXPECT_EQ(form.WorkFigure().FluctuationForJudge, 1.0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(WaterExclusionFormRunTest, TheRecessionScanSetsOneAlphaAndOneN)
{
    CFigWaterExclusion figure;
    Runnable(figure);
    // The recorded call starts with this flag off, so finding it on later proves that the dialog
    // passed it along.
    figure.HasIncludedTodayData = true;
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    RecordedMessageBoxes boxes;
    auto* button = RunWidget<QPushButton>(form, "cmdRecessionCoeff");

    // Without the scan composed the button says so and changes nothing.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(form.WorkFigure().AlphaTrialBegin, 0.5);

    struct Call {
        QString rain;
        double begin = 0, end = 0;
        bool today = false;
    } call;
    bool ok = false;
    // Both results are filled in even when the answer is false. The ranges staying at 0.5 then
    // shows that the dialog goes by the answer and not by the values. The answer is captured by
    // reference, so the test can change it without setting the hook again.
    RecessionScanHook::Run = [&](QWidget* owner, const QString& rain, double begin, double end, bool today,
                                 double& alpha, int16_t& n) {
        EXPECT_EQ(owner, &form);
        call = {rain, begin, end, today};
        alpha = 0.35;
        n = 12;
        return ok;
    };
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(call.rain, QStringLiteral("雨量D"));
    // The scan is given one span from the start before the works to the end after them, 2007/01/01
    // to 2009/12/31, including the year between the periods.
    EXPECT_EQ(call.begin, At(2007, 1, 1));
    EXPECT_EQ(call.end, At(2009, 12, 31));
    EXPECT_TRUE(call.today);
    EXPECT_EQ(form.WorkFigure().AlphaTrialBegin, 0.5) << "Cancel keeps the ranges";

    ok = true;
    QTest::mouseClick(button, Qt::LeftButton);
    const CFigWaterExclusion& work = form.WorkFigure();
    // Start and end both take the scanned value, which leaves one α and one n, a single trial. The
    // boxes follow at once, α with three decimals.
    EXPECT_EQ(work.AlphaTrialBegin, 0.35);
    EXPECT_EQ(work.AlphaTrialEnd, 0.35);
    EXPECT_EQ(work.NTrialBegin, 12);
    EXPECT_EQ(work.NTrialEnd, 12);
    EXPECT_EQ(RunWidget<QLineEdit>(form, "txtAlphaEnd")->text(), QStringLiteral("0.350"));
    EXPECT_EQ(RunWidget<QLineEdit>(form, "txtNBegin")->text().trimmed(), QStringLiteral("12"));
    EXPECT_EQ(work.AlphaTrialInc, 0.1) << "the steps stay";
}

} // namespace
