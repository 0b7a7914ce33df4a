// The trial results page of the threshold effective-rainfall settings dialog
// on the results of real runs: the rows of every trial, the adoption of a case
// and what it writes into the working copy, the user sort, the preview, the
// reopening on a saved figure, and the copy of a page's table by its title.

#include "WaterExclusionResultsFixture.h"

#include "../../support/RecordedMessageBoxes.h"

#include "analysis/drainage/CWaterExclusionGraphDrawer.h"
#include "common/ResourceFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using namespace WaterExclusionResults;

// Cells are addressed column first, then row, both from 1. In sprTrialResult column 1 is the
// adoption tick, 2 is α, 3 is n, 4 and 5 are the thresholds before and after the works, 6 is their
// difference, and 7 and 8 are the zero-based α and n indexes that identify a trial wherever a sort
// puts it.
class WaterExclusionFormTrialsTest : public ResultsFixture {};

// A prepared effective-rainfall series has no α or n to vary, so the page shows dashes for both
// while index 0 still stands for the only case. The test keeps these two apart: the stored indexes
// become 0, the α and n labels stay dashed.
TEST_F(WaterExclusionFormTrialsTest, APreparedSeriesGivesOneRowThatAdoptsIndexesZeroAndKeepsTheLabels)
{
    const WaterExclusionSettings settings =
        PreparedSite({0, 12, 30, 5, 48, 3, 30, 0, 22, 41}, {0, 0, 1, 0, 1, 0, 1, 0, 0, 1});
    CFigWaterExclusion figure;
    KeepRun(figure, settings);
    WaterExclusionForm form;
    Open(form, figure, 1);
    SpreadGrid& grid = *Find<SpreadGrid>(form, "sprTrialResult");
    ASSERT_EQ(grid.MaxRows(), 1);
    EXPECT_EQ(Text(grid, 2, 1), QStringLiteral("-"));
    EXPECT_EQ(Text(grid, 3, 1), QStringLiteral("-"));
    EXPECT_EQ(Text(grid, 7, 1), QStringLiteral("0"));
    EXPECT_EQ(Text(grid, 8, 1), QStringLiteral("0"));
    // The expected colours come from the form's own palette, so the check does not depend on the
    // desktop theme. The dashed α and n cells take the inactive window colour, the threshold cell
    // the ordinary base colour.
    const QColor inactive = form.palette().color(QPalette::Inactive, QPalette::Window);
    EXPECT_EQ(Back(grid, 2, 1), inactive);
    EXPECT_EQ(Back(grid, 3, 1), inactive);
    EXPECT_EQ(Back(grid, 4, 1), form.palette().color(QPalette::Active, QPalette::Base));
    // Nothing adopted yet: the run left no case.
    EXPECT_EQ(form.AdoptedTrialRow, -1);
    EXPECT_EQ(LabelText(form, "lblTrialSelectedAlpha"), QStringLiteral("--"));
    EXPECT_EQ(LabelText(form, "lblTrialSelectedBeforeRain"), QStringLiteral("--mm"));
    // α and n cannot be sorted by with a prepared series.
    EXPECT_FALSE(grid.ColUserSortable(2));
    // Columns 2 and 3 hold only dashes here, and column 7 is an index, so of the columns checked
    // only the increase in column 6 offers a sort.
    EXPECT_FALSE(grid.ColUserSortable(3));
    EXPECT_TRUE(grid.ColUserSortable(6));
    EXPECT_FALSE(grid.ColUserSortable(7));

    // Moving into column 1 is the adopting gesture; there is no separate button press. The row
    // number it leaves in AdoptedTrialRow counts from 1, and -1 stands for none.
    Enter(grid, 1, 1);
    const CFigWaterExclusion& work = form.WorkFigure();
    EXPECT_EQ(form.AdoptedTrialRow, 1);
    EXPECT_EQ(work.lngTrialAlphaSelectedIndex, 0);
    EXPECT_EQ(work.lngTrialNSelectedIndex, 0);
    EXPECT_EQ(LabelText(form, "lblTrialSelectedAlpha"), QStringLiteral("--"));
    EXPECT_EQ(LabelText(form, "lblTrialSelectedN"), QStringLiteral("--"));
    EXPECT_EQ(LabelText(form, "lblTrialSelectedBeforeRain"), Text(grid, 4, 1) + QStringLiteral("mm"));
    // The label and the stored threshold must both come from column 4 of the adopted row, the
    // label with the unit appended and the figure as a plain integer.
    EXPECT_EQ(work.lngBeforeExecRainFall, Text(grid, 4, 1).toInt());
    EXPECT_EQ(work.AnalyzeRainName, QStringLiteral("計算済実効雨量:E"));
    EXPECT_TRUE(work.PBLNKeepTrialInfoFlg());
    EXPECT_EQ(Text(grid, 1, 1), QStringLiteral("1"));
    for (int32_t col = 1; col <= 8; ++col)
        EXPECT_EQ(Back(grid, col, 1), Green) << col;
    SavePng(form, QStringLiteral("WaterExclusionFormTrials_prepared.png"));
}

TEST_F(WaterExclusionFormTrialsTest, EveryTrialGetsItsRowAndAdoptionTakesTheRunsPeriods)
{
    const WaterExclusionSettings settings = MixedTrialSite();
    CWaterExclusionCalc calc;
    // A second calculation, run apart from the form on the same settings, supplies the expected
    // numbers, so the grid is not checked against itself.
    ASSERT_TRUE(RunStratum(calc, settings));
    CFigWaterExclusion figure;
    KeepRun(figure, settings);
    WaterExclusionForm form;
    Open(form, figure, 1);
    SpreadGrid& grid = *Find<SpreadGrid>(form, "sprTrialResult");
    // Three values of α times three of n give nine rows.
    ASSERT_EQ(grid.MaxRows(), 9);
    // α outer, n inner; each row's numbers are its trial's.
    for (int32_t i = 0; i < 3; ++i) {
        for (int32_t k = 0; k < 3; ++k) {
            // The α index i picks a block of three rows and the n index k the place inside it. For
            // example i = 1 and k = 2 give row 6, with α 0.700 and n 09.
            const int32_t row = i * 3 + k + 1;
            // Result takes the n index before the α index, the reverse of the row order; the kept
            // trial tables are indexed the same way round. Swapping the two would still pass on
            // the diagonal, where i equals k.
            const TrialTally before = Result(calc, true, k, i);
            const TrialTally after = Result(calc, false, k, i);
            EXPECT_EQ(Text(grid, 2, row), QString::number(0.5 + 0.2 * i, 'f', 3)) << row;
            // n runs 1, 5, 9 and is padded to two digits, so the column reads 01, 05, 09.
            EXPECT_EQ(Text(grid, 3, row), QStringLiteral("%1").arg(1 + 4 * k, 2, 10, QLatin1Char('0'))) << row;
            EXPECT_EQ(Text(grid, 4, row), QString::number(before.LargestDifferenceClass)) << row;
            EXPECT_EQ(Text(grid, 5, row), QString::number(after.LargestDifferenceClass)) << row;
            // The increase is the threshold after the works minus the one before, so its sign
            // shows the direction of the change.
            EXPECT_EQ(Text(grid, 6, row),
                      QString::number(after.LargestDifferenceClass - before.LargestDifferenceClass)) << row;
            EXPECT_EQ(Text(grid, 7, row), QString::number(i));
            EXPECT_EQ(Text(grid, 8, row), QString::number(k));
            EXPECT_EQ(Text(grid, 1, row), QStringLiteral("0"));
        }
    }
    // Typed periods that were not run are not taken by the adoption.
    Find<QLineEdit>(form, "txtBeginDateInBeforeExec")->setText(QStringLiteral("2011/01/01"));
    // Row 5 is i = 1, k = 1, because 1 * 3 + 1 + 1 = 5. It therefore stands for α 0.700 and n 5.
    Enter(grid, 1, 5);
    const CFigWaterExclusion& work = form.WorkFigure();
    EXPECT_EQ(work.lngTrialAlphaSelectedIndex, 1);
    EXPECT_EQ(work.lngTrialNSelectedIndex, 1);
    // The four dates are compared with the settings of the run, not with the edit boxes, because
    // the thresholds in the row were computed for the run's periods. The date typed just above
    // must leave no trace here.
    EXPECT_EQ(work.BeginDateInBeforeExec, settings.BeginDateInBeforeExec);
    EXPECT_EQ(work.EndDateInBeforeExec, settings.EndDateInBeforeExec);
    EXPECT_EQ(work.BeginDateInAfterExec, settings.BeginDateInAfterExec);
    EXPECT_EQ(work.EndDateInAfterExec, settings.EndDateInAfterExec);
    EXPECT_EQ(LabelText(form, "lblTrialSelectedAlpha"), QStringLiteral("0.700"));
    // The adoption writes n plainly, not as column 3 shows it.
    EXPECT_EQ(LabelText(form, "lblTrialSelectedN"), QStringLiteral("5"));
    EXPECT_EQ(LabelText(form, "lblTrialSelectedBeforeRain"), Text(grid, 4, 5) + QStringLiteral("mm"));
    EXPECT_EQ(LabelText(form, "lblTrialSelectedAfterRain"), Text(grid, 5, 5) + QStringLiteral("mm"));
    EXPECT_EQ(work.lngAfterExecRainFall, Text(grid, 5, 5).toInt());
    EXPECT_EQ(work.AnalyzeRainName, QStringLiteral("トライアル計算:R"));
    // The whole tables are kept, the frequency table shows the case.
    ASSERT_EQ(work.BeforeTrialTable().size(), 3u);
    EXPECT_EQ(work.BeforeTrialTable()[1][1].LargestDifferenceClass, Result(calc, true, 1, 1).LargestDifferenceClass);
    EXPECT_EQ(work.AfterTrialTable()[2][0].DayCount, Result(calc, false, 2, 0).DayCount);
    // The frequency table has one row for each rainfall class from 0 to at least 300, and a total
    // row after them, so a filled table has more than 300 rows.
    EXPECT_GT(Find<SpreadGrid>(form, "sprGroundDisplacement")->MaxRows(), 300);
    EXPECT_FALSE(Picture(form, "picGraphAreaBefore").isNull());
    SavePng(form, QStringLiteral("WaterExclusionFormTrials_adopted.png"));

    // Another row's column 1 moves the tick and the colour.
    Enter(grid, 3, 2);
    // Column 3 of row 2 was entered first, which only previews it. The adoption must still happen
    // when column 1 of that same row is entered next.
    Enter(grid, 1, 2);
    EXPECT_EQ(form.AdoptedTrialRow, 2);
    EXPECT_EQ(Text(grid, 1, 5), QStringLiteral("0"));
    EXPECT_NE(Back(grid, 4, 5), Green);
    EXPECT_EQ(Text(grid, 1, 2), QStringLiteral("1"));
    EXPECT_EQ(Back(grid, 4, 2), Green);
    // work is a reference into the form, so it now shows the second adoption. Row 2 is i = 0, k =
    // 1: the n index stays at 1 while the α index falls from 1 to 0.
    EXPECT_EQ(work.lngTrialNSelectedIndex, 1);
    EXPECT_EQ(work.lngTrialAlphaSelectedIndex, 0);
}

// The adopted case is tied to its trial, not to a row position. After each sort AdoptedTrialRow,
// the tick and the green background must all have followed the trial to its new row.
TEST_F(WaterExclusionFormTrialsTest, ASortByTheIncreaseKeepsTheAdoptedRowGreen)
{
    const WaterExclusionSettings settings = MixedTrialSite();
    CFigWaterExclusion figure;
    KeepRun(figure, settings);
    WaterExclusionForm form;
    Open(form, figure, 1);
    SpreadGrid& grid = *Find<SpreadGrid>(form, "sprTrialResult");
    Enter(grid, 1, 4);
    // The index pair in columns 7 and 8 is remembered because the row number stops identifying the
    // trial once the grid is sorted. Row 4 starts out as α index 1 and n index 0.
    const QString alphaKey = Text(grid, 7, 4);
    const QString nKey = Text(grid, 8, 4);
    // Twice, so that both orders are seen.
    QHeaderView* header = grid.findChild<QTableView*>()->horizontalHeader();
    for (int click = 0; click < 2; ++click) {
        // Header sections count from 0, so section 5 is column 6, the increase. The click lands
        // five pixels inside the section.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(5) + 5, 5));
        for (int32_t row = 2; row <= grid.MaxRows(); ++row) {
            // Neighbouring rows are compared as numbers, since as text 10 would come before 9.
            // Equal increases pass in both directions, so ties may stand in any order.
            const int previous = Text(grid, 6, row - 1).toInt();
            const int current = Text(grid, 6, row).toInt();
            // The first click sorts upwards and the second downwards.
            EXPECT_TRUE(click == 0 ? previous <= current : previous >= current) << click << " " << row;
        }
        // The row is read again after each click, because each sort may move it.
        const int32_t adopted = form.AdoptedTrialRow;
        ASSERT_GE(adopted, 1);
        EXPECT_EQ(Text(grid, 7, adopted), alphaKey);
        EXPECT_EQ(Text(grid, 8, adopted), nKey);
        EXPECT_EQ(Text(grid, 1, adopted), QStringLiteral("1"));
        // The equality covers both sides at once: the adopted row must be green, and no other row
        // may have kept the colour from its earlier position.
        for (int32_t row = 1; row <= grid.MaxRows(); ++row)
            EXPECT_EQ(Back(grid, 4, row) == Green, row == adopted) << row;
    }
    SavePng(form, QStringLiteral("WaterExclusionFormTrials_sorted.png"));
    // The sort moved the adopted row: adopting another clears the right one.
    const int32_t old = form.AdoptedTrialRow;
    // Picks a row that is certain not to be the adopted one: row 2 if row 1 is adopted, otherwise
    // row 1.
    const int32_t other = old == 1 ? 2 : 1;
    Enter(grid, 1, other);
    EXPECT_EQ(Text(grid, 1, old), QStringLiteral("0"));
    EXPECT_NE(Back(grid, 4, old), Green);
    // After the sort the α index can no longer be worked out from the row number, so the expected
    // value is read from column 7 of the row.
    EXPECT_EQ(form.WorkFigure().lngTrialAlphaSelectedIndex, Text(grid, 7, other).toInt());
}

// Entering a column other than 1 redraws the graphs for that row and changes nothing else. The
// tick, the labels, the working copy and the frequency table must all stay with the adopted row 1.
TEST_F(WaterExclusionFormTrialsTest, EnteringAnotherColumnPreviewsTheRowWithoutAdoptingIt)
{
    const WaterExclusionSettings settings = MixedTrialSite();
    CFigWaterExclusion figure;
    KeepRun(figure, settings);
    WaterExclusionForm form;
    Open(form, figure, 1);
    SpreadGrid& grid = *Find<SpreadGrid>(form, "sprTrialResult");
    Enter(grid, 1, 1);
    const QImage adoptedBefore = Picture(form, "picGraphAreaBefore");
    const QString label = LabelText(form, "lblTrialSelectedAlpha");
    SpreadGrid& table = *Find<SpreadGrid>(form, "sprGroundDisplacement");
    // Two cells near the top serve as a fingerprint of the frequency table, to show later that the
    // preview did not refill it.
    const QString tableTop = Text(table, 2, 1) + Text(table, 3, 2);
    // The row with the farthest trial parts from row 1 in its curves.
    Enter(grid, 2, 9);
    // The image taken after the adoption of row 1 must differ from this one; if both were equal,
    // the checks below would pass even when the preview did nothing.
    EXPECT_NE(Picture(form, "picGraphAreaBefore"), adoptedBefore);
    EXPECT_EQ(form.AdoptedTrialRow, 1);
    EXPECT_EQ(LabelText(form, "lblTrialSelectedAlpha"), label);
    EXPECT_EQ(Text(grid, 1, 9), QStringLiteral("0"));
    EXPECT_EQ(Text(grid, 1, 1), QStringLiteral("1"));
    EXPECT_EQ(form.WorkFigure().lngTrialAlphaSelectedIndex, 0);
    // The graph has moved on to row 9, but the table still belongs to the adopted case, so graph
    // and table deliberately show different trials at this point.
    EXPECT_EQ(Text(table, 2, 1) + Text(table, 3, 2), tableTop);
    CWaterExclusionCalc calc;
    ASSERT_TRUE(RunStratum(calc, settings));
    EXPECT_EQ(form.BeforeGraphDrawer().LastClass(), Result(calc, true, 0, 0).TopClass);
}

TEST_F(WaterExclusionFormTrialsTest, ASavedFigureReopensOnTheAdoptedCase)
{
    const WaterExclusionSettings settings = MixedTrialSite();
    CFigWaterExclusion figure;
    KeepRun(figure, settings);
    // These labels outlive the first form, so that the reopened form can be compared with what the
    // user saw at adoption.
    QString before;
    QString after;
    {
        WaterExclusionForm form;
        Open(form, figure, 1);
        SpreadGrid& grid = *Find<SpreadGrid>(form, "sprTrialResult");
        Enter(grid, 1, 6);
        before = LabelText(form, "lblTrialSelectedBeforeRain");
        after = LabelText(form, "lblTrialSelectedAfterRain");
        // Adoption changes the form's working copy; the OK button carries it into the figure,
        // which is why the figure's indexes are checked only after this click.
        QTest::mouseClick(Find<QPushButton>(form, "cmdOKButton"), Qt::LeftButton);
    }
    // Row 6 is α index 1 and n index 2, because 1 * 3 + 2 + 1 = 6.
    ASSERT_EQ(figure.lngTrialAlphaSelectedIndex, 1);
    ASSERT_EQ(figure.lngTrialNSelectedIndex, 2);
    // Through the figure's record, as a saved sheet reopens.
    CFigWaterExclusion reread;
    // Saving and loading are given the same format version, so the record is read back by the
    // layout it was written in.
    ASSERT_TRUE(WaterExclusionFigureFixture::Load(reread, WaterExclusionFigureFixture::Saved(figure, "6.90.000"),
                                                  "6.90.000"));
    WaterExclusionForm form;
    Open(form, reread, 1);
    SpreadGrid& grid = *Find<SpreadGrid>(form, "sprTrialResult");
    // The adopted row is found again from the two saved indexes, as the figure is asserted to hold
    // only those above.
    EXPECT_EQ(form.AdoptedTrialRow, 6);
    EXPECT_EQ(Text(grid, 1, 6), QStringLiteral("1"));
    EXPECT_EQ(Back(grid, 5, 6), Green);
    EXPECT_EQ(LabelText(form, "lblTrialSelectedAlpha"), QStringLiteral("0.700"));
    // Reopened, the n label shows column 3's text.
    EXPECT_EQ(LabelText(form, "lblTrialSelectedN"), QStringLiteral("09"));
    EXPECT_EQ(LabelText(form, "lblTrialSelectedBeforeRain"), before);
    EXPECT_EQ(LabelText(form, "lblTrialSelectedAfterRain"), after);
    // The cursor rests on column 2 of row 1, because entering column 1 would adopt a row. The
    // active row thus differs from the adopted row 6, and the graphs have to follow the latter.
    EXPECT_EQ(grid.ActiveRow(), 1);
    EXPECT_EQ(grid.ActiveCol(), 2);
    // The before-works table of the case, and the case's graphs, not row 1's.
    SpreadGrid& table = *Find<SpreadGrid>(form, "sprGroundDisplacement");
    EXPECT_GT(table.MaxRows(), 300);
    CWaterExclusionCalc calc;
    ASSERT_TRUE(RunStratum(calc, settings));
    const TrialTally tally = Result(calc, true, 2, 1);
    // Class c stands in row c + 1, since class 0 takes row 1. The green mark lies on the class
    // with the largest difference between the two cumulative frequencies, which is the threshold.
    EXPECT_EQ(Back(table, 1, tally.LargestDifferenceClass + 1), Green);
    EXPECT_EQ(Text(table, 2, 1), QString::number(tally.Rows[0].DayCount));
    EXPECT_FALSE(Picture(form, "picGraphAreaAfter").isNull());
    SavePng(form, QStringLiteral("WaterExclusionFormTrials_reopened.png"));
}

TEST_F(WaterExclusionFormTrialsTest, KeptIndexesThatMatchNoRowAdoptNothing)
{
    const WaterExclusionSettings settings = MixedTrialSite();
    // With three values each, valid indexes run from 0 to 2. The pairs put α one past the end,
    // then n one past the end, then leave α at -1 with a valid n, so a match on one index alone
    // must not be enough.
    for (const auto& [alpha, n] : {std::pair{3, 0}, std::pair{0, 3}, std::pair{-1, 2}}) {
        CFigWaterExclusion figure;
        KeepRun(figure, settings, alpha, n);
        WaterExclusionForm form;
        Open(form, figure, 1);
        SpreadGrid& grid = *Find<SpreadGrid>(form, "sprTrialResult");
        // The rows are still filled in full; only the adoption fails.
        EXPECT_EQ(grid.MaxRows(), 9);
        EXPECT_EQ(form.AdoptedTrialRow, -1) << alpha << "," << n;
        EXPECT_EQ(LabelText(form, "lblTrialSelectedAlpha"), QStringLiteral("--"));
        EXPECT_EQ(LabelText(form, "lblTrialSelectedN"), QStringLiteral("--"));
        EXPECT_EQ(LabelText(form, "lblTrialSelectedBeforeRain"), QStringLiteral("--mm"));
        EXPECT_EQ(LabelText(form, "lblTrialSelectedAfterRain"), QStringLiteral("--mm"));
        for (int32_t row = 1; row <= grid.MaxRows(); ++row)
            EXPECT_EQ(Text(grid, 1, row), QStringLiteral("0"));
    }
}

TEST_F(WaterExclusionFormTrialsTest, ClearingTheResultsLeavesNothingAdoptable)
{
    const WaterExclusionSettings settings = MixedTrialSite();
    CFigWaterExclusion figure;
    KeepRun(figure, settings, 1, 1);
    WaterExclusionForm form;
    Open(form, figure, 1);
    ASSERT_EQ(form.AdoptedTrialRow, 5);
    // Starts from an adopted row 5, so that every reset below has something to undo: the
    // calculation, the grids, the labels and the choice kept in the working copy.
    form.ClearTrialResults();
    EXPECT_EQ(form.Calculation(), nullptr);
    EXPECT_EQ(form.AdoptedTrialRow, -1);
    EXPECT_EQ(Find<SpreadGrid>(form, "sprTrialResult")->MaxRows(), 0);
    EXPECT_EQ(Find<SpreadGrid>(form, "sprGroundDisplacement")->MaxRows(), 0);
    EXPECT_EQ(LabelText(form, "lblTrialSelectedBeforeRain"), QStringLiteral("--mm"));
    EXPECT_EQ(LabelText(form, "lblExecEffectRainResult"), QStringLiteral("実効雨量値)施工前 --mm　施工後 --mm"));
    EXPECT_FALSE(form.WorkFigure().PBLNKeepTrialInfoFlg());
    // -1 is the index for no choice; 0 would name the first trial.
    EXPECT_EQ(form.WorkFigure().lngTrialAlphaSelectedIndex, -1);
    EXPECT_TRUE(form.BeforeGraphEmpty);
    // Showing results again without a calculation writes nothing.
    form.ShowTrialResults();
    EXPECT_EQ(Find<SpreadGrid>(form, "sprTrialResult")->MaxRows(), 0);
}

TEST_F(WaterExclusionFormTrialsTest, AStoppedCalculationFillsNoMoreRowsAndAdoptsNothing)
{
    const WaterExclusionSettings settings = MixedTrialSite();
    CFigWaterExclusion figure;
    KeepRun(figure, settings, 1, 1);
    WaterExclusionForm form;
    Open(form, figure, 1);
    ASSERT_EQ(form.AdoptedTrialRow, 5);
    // The stop button of a run sets the flag while the fill lets events run.
    const_cast<CWaterExclusionCalc*>(form.Calculation())->FSUBSetJobCancelFlg(true);
    form.ShowTrialResults();
    SpreadGrid& grid = *Find<SpreadGrid>(form, "sprTrialResult");
    // Counts the rows that hold data, not the rows of the grid, so empty rows left behind by the
    // stopped fill do not matter.
    EXPECT_EQ(grid.DataRowCnt(), 0);
    // Row 5 was adopted before the refill. The stopped fill must drop that adoption, or the labels
    // would describe a row that is no longer shown.
    EXPECT_EQ(form.AdoptedTrialRow, -1);
    EXPECT_EQ(LabelText(form, "lblTrialSelectedBeforeRain"), QStringLiteral("--mm"));
    EXPECT_EQ(Find<QProgressBar>(form, "pbrJobState")->value(), 0);
    // The frequency table stops the same way and keeps the dashed label.
    form.ShowFrequencyTable(true, 1, 1);
    EXPECT_EQ(LabelText(form, "lblExecEffectRainResult"), QStringLiteral("実効雨量値)施工前 --mm　施工後 --mm"));
    EXPECT_EQ(Find<QProgressBar>(form, "pbrJobState")->value(), 0);
}

TEST_F(WaterExclusionFormTrialsTest, APageTitleCopiesItsTableWithTheHeaders)
{
    const WaterExclusionSettings settings = MixedTrialSite();
    CFigWaterExclusion figure;
    KeepRun(figure, settings, 0, 0);
    WaterExclusionForm form;
    Open(form, figure, 1);
    // A known text is put on the clipboard first, so a click that copies nothing cannot pass on
    // leftovers.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    QTest::mouseClick(Find<QLabel>(form, "lblFrameTitle2"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    // Two header rows (the first with quoted two-line headers), nine rows, a last CR LF.
    ASSERT_EQ(lines.size(), 2 + 9 + 1 + 2) << QGuiApplication::clipboard()->text().toStdString();
    // Column 1 has no header, so the text opens with a tab. The two-line headers break with CR LF
    // inside their quotes, so splitting there spreads the first header row over pieces 0 to 2; the
    // second header row is piece 3 and the data start at piece 4.
    EXPECT_EQ(lines[0], QStringLiteral("\t\"逓減"));
    EXPECT_EQ(lines[1], QStringLiteral("係数α\"\t\"累積"));
    EXPECT_EQ(lines[2], QStringLiteral("日数ｎ\"\tしきい実効雨量\t\t増加分\tαIndex\tnIndex"));
    EXPECT_EQ(lines[3], QStringLiteral("\t\t\t施工前\t施工後\t\t\t"));
    SpreadGrid& grid = *Find<SpreadGrid>(form, "sprTrialResult");
    QStringList first;
    for (int32_t col = 1; col <= 8; ++col)
        first << Text(grid, col, 1);
    EXPECT_EQ(lines[4], first.join(u'\t'));
    // The text ends in CR LF, which leaves one empty piece after the nine data rows.
    EXPECT_TRUE(lines.last().isEmpty());

    Find<QTabBar>(form, "tabAnalyzeStage")->setCurrentIndex(2);
    QTest::mouseClick(Find<QLabel>(form, "lblFrameTitle0"), Qt::LeftButton);
    const QStringList table = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    SpreadGrid& ground = *Find<SpreadGrid>(form, "sprGroundDisplacement");
    // Four of the upper header cells hold two lines.
    EXPECT_EQ(table.size(), 5 + 1 + ground.MaxRows() + 1);
    // The last piece is empty, so the total row is the one before it. It carries values in columns
    // 2 and 4 only; columns 3, 5 and 6 stay blank but keep their tabs.
    EXPECT_EQ(table[table.size() - 2], QStringLiteral("計\t%1\t\t%2\t\t").arg(Text(ground, 2, ground.MaxRows()),
                                                                             Text(ground, 4, ground.MaxRows())));

    // The KS page's title copies its result table.
    Find<QTabBar>(form, "tabAnalyzeStage")->setCurrentIndex(3);
    QTest::mouseClick(Find<QLabel>(form, "lblKsFrameTitle"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Find<SpreadGrid>(form, "sprKsTestResult")->TableClip());
}

TEST_F(WaterExclusionFormTrialsTest, TheExplanationButtonsOpenPagesZeroAndOneAndTheManualButtonNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("HtmlHelp")));
    // Only this one help page is created. The page behind cmdShowDataTermHelp is left out on
    // purpose, for the failure case at the end.
    QFile page(folder.filePath(QStringLiteral("HtmlHelp/変動量について.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>threshold</p></body></html>");
    page.close();
    ResourceFolder::SetPath(folder.path());
    CFigWaterExclusion figure;
    WaterExclusionForm form;
    form.Load(figure);
    QStringList captions;
    for (const char* name : {"cmdShowChangeQuantityHelp0", "cmdShowChangeQuantityHelp1"}) {
        // The timer is set before the click because click() does not return while the modal window
        // is open. The timer fires in that window's own event loop, notes the title and closes it
        // with reject(), which lets click() return.
        QTimer::singleShot(0, [&captions] {
            QWidget* shown = QApplication::activeModalWidget();
            ASSERT_NE(shown, nullptr);
            captions << shown->windowTitle();
            qobject_cast<QDialog*>(shown)->reject();
        });
        // Both buttons read with an ASCII colon, unlike the other reference buttons.
        EXPECT_EQ(Find<QPushButton>(form, name)->text(), QStringLiteral("参考:変動量について")) << name;
        Find<QPushButton>(form, name)->click();
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("変動量について"), QStringLiteral("変動量について")}));
    EXPECT_EQ(Find<QPushButton>(form, "cmdShowDataTermHelp")->text(), QStringLiteral("参考：観測期間について"));
    EXPECT_TRUE(form.grab().save(QDir::currentPath() + QStringLiteral("/WaterExclusionFormReferences.png")));
    // Page 1 is missing: told, and no window; the manual button does nothing.
    RecordedMessageBoxes boxes;
    Find<QPushButton>(form, "cmdShowDataTermHelp")->click();
    Find<QPushButton>(form, "cmdDokenManualLink")->click();
    // Two buttons were clicked but exactly one message is recorded, so it belongs to the missing
    // page and the manual button stayed silent.
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Helpを表示できません。")});
    EXPECT_EQ(captions.size(), 2);
    // The resource path is shared state outside the form, so it is cleared again before other
    // tests use it.
    ResourceFolder::SetPath(QString());
}

} // namespace
