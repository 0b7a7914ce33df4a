// The multi-layer calculation sheet's work table: cumulative values and
// differences of both value modes, base values matched by exact depth,
// elongations from the hole bottom, the use-previous option's floor and the
// figure path that the 3-D export reads.

#include "StratumSheetFixture.h"

#include "common/ColDate.h"

#include <gtest/gtest.h>

namespace stratumsheet {
namespace {

using StratumRptModule::StratumSheetRow;
using Column = std::vector<double> StratumSheetRow::*;

// Values compared exactly: each is a sum or difference of a few stored tenths.
void ExpectColumn(const StratumSheetRow& row, Column column, const std::vector<double>& expected)
{
    const std::vector<double>& values = row.*column;
    ASSERT_EQ(values.size(), expected.size());
    for (size_t r = 0; r < expected.size(); ++r) {
        if (expected[r] == Gap)
            EXPECT_EQ(values[r], Gap) << "row " << r;
        else
            EXPECT_DOUBLE_EQ(values[r], expected[r]) << "row " << r;
    }
}

class StratumRptModuleTest : public StratumSheetTest {};

TEST_F(StratumRptModuleTest, DifferencesAccumulateAndAreMeasuredFromTheBaseAndTheHoleBottom)
{
    AddSurvey(1, {1, 2, 3}, {1.0, 0.5, 0.0});
    AddSurvey(2, {1, 2, 3}, {2.0, 1.0, 0.0});
    const auto& t = Compute(0);
    ASSERT_EQ(t.Count, 2);
    const StratumSheetRow& s1 = t.Rows[1];
    const struct {
        const char* name;
        Column column;
        std::vector<double> values;
    } columns[] = {
        {"stored", &StratumSheetRow::StoredIncrement, {2.0, 1.0, 0.0}},
        {"difference", &StratumSheetRow::Difference, {2.0, 1.0, 0.0}},
        {"cumulative", &StratumSheetRow::Cumulative, {3.0, 1.5, 0.0}},
        {"base value", &StratumSheetRow::BaseValue, {1.0, 0.5, 0.0}},
        {"elongation", &StratumSheetRow::Elongation, {2.0, 1.0, 0.0}},
        {"interval elongation", &StratumSheetRow::IntervalElongation, {-1.0, -1.0, 0.0}},
        {"depth accumulation", &StratumSheetRow::DepthAccumulation, {-2.0, -1.0, 0.0}},
        {"stored cumulative", &StratumSheetRow::StoredCumulative, {Gap, Gap, Gap}},
    };
    for (const auto& c : columns) {
        SCOPED_TRACE(c.name);
        ExpectColumn(s1, c.column, c.values);
    }
    // The base survey measures nothing against itself.
    for (Column c : {&StratumSheetRow::Elongation, &StratumSheetRow::IntervalElongation,
                     &StratumSheetRow::DepthAccumulation})
        ExpectColumn(t.Rows[0], c, {0, 0, 0});
    ExpectColumn(t.Rows[0], &StratumSheetRow::Cumulative, {1.0, 0.5, 0.0});
}

// A later survey adds its difference to the latest earlier survey that holds
// the depth, past surveys that lack it; a depth met first starts there.
TEST_F(StratumRptModuleTest, ADifferenceBuildsOnTheLatestSurveyHoldingTheDepth)
{
    AddSurvey(1, {1, 2}, {1.0, 2.0});
    AddSurvey(2, {1}, {0.5});
    AddSurvey(3, {2, 1, 4}, {0.25, 1.0, 7.0});
    AddSurvey(4, {1, 2}, {Gap, 1.0});
    AddSurvey(5, {1, 2}, {1.0, 1.0});
    const auto& t = Compute(0);
    ExpectColumn(t.Rows[2], &StratumSheetRow::Cumulative, {2.25, 2.5, 7.0});
    // A missing difference leaves every later cumulative value of its depth missing.
    ExpectColumn(t.Rows[3], &StratumSheetRow::Cumulative, {Gap, 3.25});
    ExpectColumn(t.Rows[4], &StratumSheetRow::Cumulative, {Gap, 4.25});
    int32_t survey = 0, row = 0;
    StratumRptModule::FindPreviousDepthRow(1.0, 4, survey, row);
    EXPECT_EQ(survey, 3) << "a survey holding the depth with a missing value is still the previous one";
    EXPECT_EQ(row, 0);
    StratumRptModule::FindPreviousDepthRow(4.0, 4, survey, row);
    EXPECT_EQ(std::pair(survey, row), std::pair(2, 2));
    StratumRptModule::FindPreviousDepthRow(9.0, 4, survey, row);
    EXPECT_EQ(std::pair(survey, row), std::pair(-1, -1));
}

TEST_F(StratumRptModuleTest, CumulativeValuesGiveDifferencesAndAGapBreaksOnlyTheNextDifference)
{
    Gauge().Header.ValueMode = 1;
    AddSurvey(1, {1, 2}, {1.0, 2.0});
    AddSurvey(2, {1, 2}, {Gap, 3.0});
    AddSurvey(3, {1, 2}, {4.0, 3.5});
    const auto& t = Compute(0);
    ExpectColumn(t.Rows[0], &StratumSheetRow::Difference, {1.0, 2.0});
    ExpectColumn(t.Rows[1], &StratumSheetRow::Difference, {Gap, 1.0});
    ExpectColumn(t.Rows[2], &StratumSheetRow::Difference, {Gap, 0.5});
    ExpectColumn(t.Rows[2], &StratumSheetRow::Cumulative, {4.0, 3.5});
    ExpectColumn(t.Rows[2], &StratumSheetRow::StoredCumulative, {4.0, 3.5});
    ExpectColumn(t.Rows[2], &StratumSheetRow::Elongation, {3.0, 1.5});
    ExpectColumn(t.Rows[2], &StratumSheetRow::IntervalElongation, {-1.5, 0.0});
}

TEST_F(StratumRptModuleTest, DepthsMatchExactlyAndTheDeepestElongationStartsTheBottomUpWalks)
{
    Gauge().Header.ValueMode = 1;
    AddSurvey(1, {10, 12.50001, 15, 20}, {0, 0, 0, 0});
    AddSurvey(2, {10, 12.5, 15, 20, 25}, {3, 2, 1, Gap, 9});
    const auto& t = Compute(0);
    const StratumSheetRow& s = t.Rows[1];
    ExpectColumn(s, &StratumSheetRow::BaseValue, {0, Gap, 0, 0, Gap});
    ExpectColumn(s, &StratumSheetRow::Elongation, {3, Gap, 1, Gap, Gap});
    ExpectColumn(s, &StratumSheetRow::IntervalElongation, {-2, Gap, 0, Gap, Gap});
    ExpectColumn(s, &StratumSheetRow::DepthAccumulation, {-2, Gap, 0, Gap, Gap});
}

// With the option on, a missing reading is taken from an earlier survey, but
// from the base survey on never from one before it.
TEST_F(StratumRptModuleTest, UsePreviousLooksBackNoFurtherThanTheBaseSurvey)
{
    Gauge().Header.ValueMode = 1;
    Gauge().UseFollow = true;
    AddSurvey(1, {1, 2, 3}, {5, 5, 5});
    AddSurvey(2, {1, 2, 3}, {6, 6, 6});
    AddSurvey(3, {1, 2, 3}, {7, 7, 7});
    AddSurvey(4, {1, 2, 3}, {8, Gap, Gap});
    AddSurvey(5, {1, 2, 3}, {9, 9, Gap});
    AddSurvey(6, {1, 2, 3}, {Gap, Gap, Gap});
    const auto& t = Compute(3);
    ExpectColumn(t.Rows[5], &StratumSheetRow::Cumulative, {9, 9, Gap});
    // The sheet shows what was read.
    ExpectColumn(t.Rows[5], &StratumSheetRow::StoredCumulative, {Gap, Gap, Gap});
    ExpectColumn(t.Rows[4], &StratumSheetRow::Cumulative, {9, 9, Gap});
    ExpectColumn(t.Rows[3], &StratumSheetRow::Elongation, {0, Gap, Gap});
    // Before the base survey the whole history is open.
    ExpectColumn(t.Rows[1], &StratumSheetRow::Cumulative, {6, 6, 6});
}

class StratumFigurePathTest : public StratumSheetTest {
protected:
    // Ten surveys of three rows, survey k reading k at every depth (cumulative values).
    void TenSurveys()
    {
        Gauge().Header.ValueMode = 1;
        for (int k = 0; k < 10; ++k)
            AddSurvey(k + 1, {1, 2, 3}, {double(3 * k), double(2 * k), double(k)});
    }
    double SurveyDate(int k) const { return StratumModule::StratumRecords[size_t(gauge)].Surveys[size_t(k)].SurveyDate; }
    StratumRptModule::FigureSheetResult Run(const std::vector<int>& bases, const std::vector<double>& undrawn)
    {
        ColDate b, u;
        for (int k : bases)
            b.Add(SurveyDate(k));
        for (double d : undrawn)
            u.Add(d);
        return StratumRptModule::CalcSheetForFigure(gauge, {b, u}, copy, profile);
    }
    StratumRptModule::StratumSheetTable copy;
    DepthProfileExport profile;
};

TEST_F(StratumFigurePathTest, EachSurveyIsMeasuredFromTheLatestBaseDateAtOrBeforeIt)
{
    TenSurveys();
    ASSERT_TRUE(Run({0, 4}, {}));
    ASSERT_EQ(profile.Count, 10);
    EXPECT_EQ(profile.Name, QStringLiteral("M-1"));
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const DepthProfileDate& d = profile.Dates[size_t(k)];
        EXPECT_EQ(d.Date, SurveyDate(k));
        EXPECT_EQ(d.IsBaseDate, k == 0 || k == 4 ? -1 : 0);
        const int from = k < 4 ? 0 : 4;
        ASSERT_EQ(d.RowCount, 3);
        // Elongations 3j, 2j, j (j = k - from): intervals -j, -j, 0 from the bottom.
        EXPECT_DOUBLE_EQ(d.Rows[0].X, -2.0 * (k - from));
        EXPECT_DOUBLE_EQ(d.Rows[1].X, -1.0 * (k - from));
        EXPECT_EQ(d.Rows[2].X, 0.0);
        EXPECT_EQ(d.Rows[1].Depth, 2.0);
        EXPECT_EQ(d.Rows[1].Y, MissingValue);
    }
    EXPECT_EQ(copy.Count, 10);
    EXPECT_EQ(copy.Rows[7].Date, SurveyDate(7));
    EXPECT_EQ(copy.Rows[7].BaseValue[0], 12.0);
}

TEST_F(StratumFigurePathTest, WithoutBaseDatesSurveyZeroIsTheBaseAndUndrawnDatesAreLeftOut)
{
    TenSurveys();
    ASSERT_TRUE(Run({}, {SurveyDate(2), SurveyDate(7)}));
    ASSERT_EQ(profile.Count, 8);
    ASSERT_EQ(profile.Dates.size(), 8u);
    const std::vector<int> drawn{0, 1, 3, 4, 5, 6, 8, 9};
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(profile.Dates[i].Date, SurveyDate(drawn[i]));
        EXPECT_EQ(profile.Dates[i].IsBaseDate, 0);
        EXPECT_DOUBLE_EQ(profile.Dates[i].Rows[0].X, -2.0 * drawn[i]);
    }
}

// An undrawn date that no survey has, a gauge without surveys or an unknown
// gauge: the export is refused with its reason and nothing is filled.
TEST_F(StratumFigurePathTest, AnExportThatCannotBeFilledSaysWhyAndFillsNothing)
{
    TenSurveys();
    ASSERT_TRUE(Run({}, {}));
    const DepthProfileExport before = profile;
    const struct {
        const char* name;
        int32_t index;
        std::vector<double> undrawn;
        bool clearSurveys;
        const char* reason;
    } cases[] = {
        {"undrawn date without a survey", 0, {SurveyDate(2), Date(2030, 1, 1)}, false, "描画しない観測日"},
        {"no surveys", 0, {}, true, "観測データがありません"},
        {"unknown gauge", 5, {}, false, "見つかりません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.clearSurveys) {
            Gauge().Surveys.clear();
            Gauge().SurveyCount = 0;
        }
        gauge = c.index == 0 ? gauge : c.index;
        const auto result = Run({}, c.undrawn);
        gauge = 0;
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.reason.contains(QString::fromUtf8(c.reason))) << result.reason.toStdString();
        EXPECT_EQ(profile.Count, before.Count);
        EXPECT_EQ(profile.Dates.size(), before.Dates.size());
        EXPECT_EQ(copy.Count, 10) << "the copy of the last filled table stays";
    }
}

} // namespace
} // namespace stratumsheet
