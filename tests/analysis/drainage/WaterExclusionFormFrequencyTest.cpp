// The displacement frequency tables of the threshold effective-rainfall
// settings dialog on the results of real runs: the rows of a table, the
// widened classes, the period switch and its label, the grid of each
// displacement kind and a period without displacement days.

#include "WaterExclusionResultsFixture.h"

#include <QLabel>
#include <QRadioButton>

namespace {

using namespace WaterExclusionResults;

class WaterExclusionFormFrequencyTest : public ResultsFixture {
protected:
    // Ten days before the works and ten after on a prepared series: half the
    // days of each period rain 10 mm without displacement, the other half
    // `beforeRain` or `afterRain` with one, so that the thresholds are a
    // millimetre below them.
    WaterExclusionSettings TwoPeriodSite(double beforeRain, double afterRain, bool afterDisplaced = true)
    {
        std::vector<double> rain;
        std::vector<double> changes;
        for (int i = 0; i < 20; ++i) {
            const bool wet = i % 2 == 1;
            rain.push_back(wet ? (i < 10 ? beforeRain : afterRain) : 10.0);
            changes.push_back(wet && (i < 10 || afterDisplaced) ? 1.0 : 0.0);
        }
        WaterExclusionSettings settings = PreparedSite(rain, changes);
        settings.EndDateInBeforeExec = Day(9);
        settings.BeginDateInAfterExec = Day(10);
        return settings;
    }
};

int32_t GreenRow(const SpreadGrid& grid)
{
    int32_t found = 0;
    for (int32_t row = 1; row <= grid.MaxRows(); ++row)
        if (Back(grid, 2, row) == Green) {
            EXPECT_EQ(found, 0) << "a second green row " << row;
            found = row;
        }
    return found;
}

TEST_F(WaterExclusionFormFrequencyTest, WidenedClassesGiveTheTopAndTotalRowsUnderTheThresholdHeader)
{
    // Eleven days at 300 mm or more widen the classes to 400.
    std::vector<double> rain(11, 300.0);
    rain[0] = 512;
    std::vector<double> changes(11, 1.0);
    for (double wet : {5.0, 20.0, 7.0, 30.0}) {
        rain.push_back(wet);
        changes.push_back(0.0);
    }
    const WaterExclusionSettings settings = PreparedSite(rain, changes);
    CWaterExclusionCalc calc;
    ASSERT_TRUE(RunStratum(calc, settings));
    const TrialTally tally = Result(calc, true);
    ASSERT_EQ(tally.TopClass, 400);
    CFigWaterExclusion figure;
    KeepRun(figure, settings, 0, 0, 0);
    WaterExclusionForm form;
    Open(form, figure, 2);
    ASSERT_TRUE(Find<QRadioButton>(form, "optThresholdRainCalcOption0")->isChecked());
    SpreadGrid& grid = *Find<SpreadGrid>(form, "sprWaterLvDisplacement");
    EXPECT_TRUE(grid.isVisible());
    EXPECT_FALSE(Find<SpreadGrid>(form, "sprGroundDisplacement")->isVisible());
    ASSERT_EQ(grid.MaxRows(), 402);
    EXPECT_EQ(grid.ColHeaderText(4, 0), QStringLiteral("変動量 1以上"));
    EXPECT_EQ(grid.ColHeaderText(4, 1), QStringLiteral("変位あり\r\n度数"));
    EXPECT_EQ(grid.ColHeaderText(1, 0), QStringLiteral("実効雨量\r\n(mm)"));
    EXPECT_EQ(Text(grid, 1, 401), QStringLiteral("400(以上)"));
    EXPECT_EQ(Text(grid, 2, 401), QString::number(tally.Rows[400].DayCount));
    EXPECT_EQ(Text(grid, 1, 402), QStringLiteral("計"));
    EXPECT_EQ(Text(grid, 2, 402), QStringLiteral("15"));
    EXPECT_EQ(Text(grid, 3, 402), QString());
    EXPECT_EQ(Text(grid, 4, 402), QStringLiteral("11"));
    EXPECT_FALSE(Back(grid, 1, 402).isValid());
    // A class row as the tally holds it.
    const TrialTallyRow& row = tally.Rows[20];
    EXPECT_EQ(Text(grid, 1, 21), QStringLiteral("20"));
    EXPECT_EQ(Text(grid, 2, 21), QString::number(row.DayCount));
    EXPECT_EQ(Text(grid, 3, 21), QString::number(row.CumulativeAll, 'f', 3));
    EXPECT_EQ(Text(grid, 4, 21), QString::number(row.DisplacementDayCount));
    EXPECT_EQ(Text(grid, 5, 21), QString::number(row.CumulativeDisplacement, 'f', 3));
    EXPECT_EQ(Text(grid, 6, 21), QString::number(row.Difference, 'f', 3));
    EXPECT_EQ(Back(grid, 6, 21), tally.LargestDifferenceClass == 20 ? Green : QColor(255, 255, 255));
    EXPECT_EQ(GreenRow(grid), tally.LargestDifferenceClass + 1);
    // The green row is the active cell, scrolled into view.
    EXPECT_EQ(grid.ActiveRow(), tally.LargestDifferenceClass + 1);
    EXPECT_EQ(grid.ActiveCol(), 1);
    SavePng(form, QStringLiteral("WaterExclusionFormFrequency_widened.png"));
}

// 0.2345 lies just below its half in binary: every frequency column rounds it
// on its decimal form, as the shared number texts do.
TEST_F(WaterExclusionFormFrequencyTest, TheDifferenceColumnRoundsAsTheFrequencyColumns)
{
    const WaterExclusionSettings settings = TwoPeriodSite(46, 121);
    CFigWaterExclusion figure;
    KeepRun(figure, settings, 0, 0);
    TrialTallyTable before = figure.BeforeTrialTable();
    TrialTallyRow& row = before[0][0].Rows[20];
    row.CumulativeAll = row.CumulativeDisplacement = row.Difference = 0.2345;
    figure.BeforeTrialTable(std::move(before));
    WaterExclusionForm form;
    Open(form, figure, 2);
    const SpreadGrid& grid = *Find<SpreadGrid>(form, "sprGroundDisplacement");
    for (const int32_t col : {3, 5, 6})
        EXPECT_EQ(Text(grid, col, 21), QStringLiteral("0.235")) << col;
}

TEST_F(WaterExclusionFormFrequencyTest, ThePeriodSwitchChangesTheTableButNotTheLabel)
{
    const WaterExclusionSettings settings = TwoPeriodSite(46, 121);
    CFigWaterExclusion figure;
    KeepRun(figure, settings, 0, 0);
    WaterExclusionForm form;
    Open(form, figure, 2);
    SpreadGrid& grid = *Find<SpreadGrid>(form, "sprGroundDisplacement");
    const QString label = QStringLiteral("実効雨量値)施工前 45mm　施工後 120mm");
    EXPECT_EQ(LabelText(form, "lblExecEffectRainResult"), label);
    EXPECT_EQ(GreenRow(grid), 46);
    // Filled while its page was hidden, the table stands the green row in
    // the middle once shown.
    QTest::qWait(20);
    const QTableView* view = grid.findChild<QTableView*>();
    const QRect green = view->visualRect(view->model()->index(45, 0));
    EXPECT_NEAR(green.center().y(), view->viewport()->height() / 2, 2 * green.height());
    ASSERT_EQ(grid.MaxRows(), 302);
    EXPECT_EQ(Text(grid, 2, 11), QStringLiteral("5"));
    QTest::mouseClick(Find<QRadioButton>(form, "optDayClass1"), Qt::LeftButton);
    EXPECT_EQ(GreenRow(grid), 121);
    EXPECT_EQ(Text(grid, 4, 122), QStringLiteral("5"));
    EXPECT_EQ(LabelText(form, "lblExecEffectRainResult"), label);
    SavePng(form, QStringLiteral("WaterExclusionFormFrequency_after.png"));
    QTest::mouseClick(Find<QRadioButton>(form, "optDayClass0"), Qt::LeftButton);
    EXPECT_EQ(GreenRow(grid), 46);

    // The adoption shows the period chosen, and the trial page's labels.
    Find<QRadioButton>(form, "optDayClass1")->setChecked(true);
    Find<QTabBar>(form, "tabAnalyzeStage")->setCurrentIndex(1);
    Enter(*Find<SpreadGrid>(form, "sprTrialResult"), 1, 1);
    EXPECT_EQ(GreenRow(grid), 121);
    EXPECT_EQ(LabelText(form, "lblTrialSelectedBeforeRain"), QStringLiteral("45mm"));
    EXPECT_EQ(LabelText(form, "lblTrialSelectedAfterRain"), QStringLiteral("120mm"));
}

TEST_F(WaterExclusionFormFrequencyTest, AGroundKindShowsTheGroundGridWithItsOwnHeaders)
{
    for (const int32_t kind : {1, 3}) {
        const WaterExclusionSettings settings = TwoPeriodSite(46, 121);
        CFigWaterExclusion figure;
        KeepRun(figure, settings, 0, 0, kind);
        WaterExclusionForm form;
        Open(form, figure, 2);
        SpreadGrid& ground = *Find<SpreadGrid>(form, "sprGroundDisplacement");
        EXPECT_FALSE(Find<SpreadGrid>(form, "sprWaterLvDisplacement")->isVisible()) << kind;
        EXPECT_TRUE(ground.isVisible()) << kind;
        EXPECT_EQ(ground.ColHeaderText(4, 0), QStringLiteral("変位あり\r\n度数"));
        EXPECT_EQ(ground.ColHeaderText(4, 1), QStringLiteral("変異あり度数"));
        EXPECT_EQ(ground.ColHeaderText(5, 1), QStringLiteral("変異ありの累計相対度数"));
        EXPECT_EQ(ground.ColHeaderText(6, 1), QStringLiteral("相対度数の差(d)"));
        EXPECT_EQ(ground.ColHeaderText(3, 0), QStringLiteral("実効雨量の\r\n累計相対度数"));
        EXPECT_EQ(Find<SpreadGrid>(form, "sprWaterLvDisplacement")->ColHeaderText(4, 0), QStringLiteral("<="));
        if (kind == 1)
            SavePng(form, QStringLiteral("WaterExclusionFormFrequency_ground.png"));
    }
}

TEST_F(WaterExclusionFormFrequencyTest, APeriodWithoutDisplacementDaysMarksClassZero)
{
    const WaterExclusionSettings settings = TwoPeriodSite(46, 121, false);
    CFigWaterExclusion figure;
    KeepRun(figure, settings, 0, 0);
    WaterExclusionForm form;
    Open(form, figure, 2);
    QTest::mouseClick(Find<QRadioButton>(form, "optDayClass1"), Qt::LeftButton);
    SpreadGrid& grid = *Find<SpreadGrid>(form, "sprGroundDisplacement");
    EXPECT_EQ(GreenRow(grid), 1);
    EXPECT_EQ(Text(grid, 5, 122), QStringLiteral("0.000"));
    EXPECT_EQ(Text(grid, 4, grid.MaxRows()), QStringLiteral("0"));
    EXPECT_EQ(LabelText(form, "lblExecEffectRainResult"), QStringLiteral("実効雨量値)施工前 45mm　施工後 0mm"));
}

TEST_F(WaterExclusionFormFrequencyTest, NoAdoptedCaseLeavesTheDashedLabel)
{
    const WaterExclusionSettings settings = TwoPeriodSite(46, 121);
    CFigWaterExclusion figure;
    KeepRun(figure, settings);
    WaterExclusionForm form;
    Open(form, figure, 2);
    EXPECT_EQ(Find<SpreadGrid>(form, "sprGroundDisplacement")->MaxRows(), 0);
    EXPECT_EQ(LabelText(form, "lblExecEffectRainResult"), QStringLiteral("実効雨量値)施工前 --mm　施工後 --mm"));
    QTest::mouseClick(Find<QRadioButton>(form, "optDayClass1"), Qt::LeftButton);
    EXPECT_EQ(Find<SpreadGrid>(form, "sprGroundDisplacement")->MaxRows(), 0);
    // A trial the calculation does not hold empties the label, the grid keeps its rows.
    form.ShowFrequencyTable(true, 0, 0);
    const int32_t rows = Find<SpreadGrid>(form, "sprGroundDisplacement")->MaxRows();
    EXPECT_EQ(rows, 302);
    form.ShowFrequencyTable(true, 4, 0);
    EXPECT_EQ(LabelText(form, "lblExecEffectRainResult"), QString());
    EXPECT_EQ(Find<SpreadGrid>(form, "sprGroundDisplacement")->MaxRows(), rows);
}

} // namespace
