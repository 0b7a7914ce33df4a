// The work table as the pipe strain gauge's figure compares its surveys, and
// the profiles handed to the 3-D CAD export: each survey against the base
// date at or before it, undrawn dates left out, and a clear "no" where the
// figure names no survey to compare with.

#include "DistSheetFixture.h"

#include "instruments/pipestrain/figure/CFigDist.h"

namespace {

class DistFigurePathTest : public DistSheetFixture {
protected:
    // Surveys on days 1 to 4 of three rows (day 3 of two), X strains rising
    // by row and day.
    void AddFourSurveys()
    {
        AddSurvey(1, {{1.0, 100, 100}, {2.0, 100, 100}, {3.0, 100, 100}});
        AddSurvey(2, {{1.0, 102, 100}, {2.0, 104, 100}, {3.0, 106, 100}});
        AddSurvey(3, {{1.0, 110, 100}, {2.0, 120, 100}});
        AddSurvey(4, {{1.0, 112, 100}, {2.0, 124, 100}, {3.0, 136, 100}});
    }
    bool Run(DistRptModule::DistSheetTable& copy, DepthProfileExport& profile)
    {
        return DistRptModule::CalcSheetForFigure(gauge, figure, copy, profile);
    }
    CFigDist figure;
};

// A second base date restarts the comparison from itself; the dates before the
// first base date compare with it; each sum stops at the rows its own base holds.
TEST_F(DistFigurePathTest, EachSurveyComparesWithTheBaseDateAtOrBeforeIt)
{
    AddFourSurveys();
    figure.ListDateStandard.Add(Date(2021, 4, 2));
    figure.ListDateStandard.Add(Date(2021, 4, 3));
    DistRptModule::DistSheetTable t;
    DepthProfileExport profile;
    ASSERT_TRUE(Run(t, profile));
    EXPECT_EQ(t.BaseIndex, 1);
    EXPECT_EQ(t.Dates[0].ChangeX, (std::vector<double>{-1, -2, -3}));
    EXPECT_EQ(t.Dates[1].ChangeX, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(t.Dates[2].ChangeX, (std::vector<double>{0, 0}));
    EXPECT_EQ(t.Dates[3].ChangeX, (std::vector<double>{1, 2, Gap}));
    EXPECT_EQ(t.Dates[3].CumulativeX, (std::vector<double>{3, 2, Gap}));
    EXPECT_EQ(t.Dates[0].CumulativeX, (std::vector<double>{-6, -5, -3}));
    for (int day = 1; day <= 4; ++day)
        EXPECT_EQ(t.Dates[size_t(day - 1)].Date, Date(2021, 4, day));

    // Every date is drawn: the sums from the bottom, base dates marked.
    ASSERT_EQ(profile.Count, 4);
    EXPECT_EQ(profile.Name, QStringLiteral("P-1"));
    std::vector<int16_t> marks;
    for (const DepthProfileDate& d : profile.Dates)
        marks.push_back(d.IsBaseDate);
    EXPECT_EQ(marks, (std::vector<int16_t>{0, -1, -1, 0}));
    EXPECT_EQ(profile.Dates[3].RowCount, 3);
    EXPECT_EQ(profile.Dates[3].Rows[0].Depth, 1.0);
    EXPECT_EQ(profile.Dates[3].Rows[0].X, 3);
    EXPECT_EQ(profile.Dates[3].Rows[0].Y, Gap);

    // Without the sums the profiles are the changes.
    figure.AccumFromBottom = 0;
    ASSERT_TRUE(Run(t, profile));
    EXPECT_EQ(profile.Dates[3].Rows[0].X, 1);
    EXPECT_EQ(profile.Dates[3].Rows[1].X, 2);
}

// Undrawn dates are left out of the export, not out of the table; with no
// base date the first survey is the base.
TEST_F(DistFigurePathTest, UndrawnDatesAreLeftOut)
{
    AddFourSurveys();
    figure.LstDateUndraw.Add(Date(2021, 4, 2));
    figure.LstDateUndraw.Add(Date(2021, 4, 4));
    DistRptModule::DistSheetTable t;
    DepthProfileExport profile;
    ASSERT_TRUE(Run(t, profile));
    EXPECT_EQ(t.DateCount, 4);
    EXPECT_EQ(t.BaseIndex, 0);
    ASSERT_EQ(profile.Count, 2);
    ASSERT_EQ(profile.Dates.size(), 2u);
    EXPECT_EQ(profile.Dates[0].Date, Date(2021, 4, 1));
    EXPECT_EQ(profile.Dates[1].Date, Date(2021, 4, 3));
    EXPECT_EQ(profile.Dates[1].Rows[1].X, 10);
    EXPECT_EQ(profile.Dates[1].Rows[0].X, 15);
    EXPECT_EQ(profile.Dates[0].IsBaseDate, 0);
}

// No survey on or after the first base date, no survey at all or no such
// gauge: false, and nothing the caller holds or the table holds is touched.
TEST_F(DistFigurePathTest, NoBaseSurveyAnswersFalseWithNothingFilled)
{
    AddFourSurveys();
    PrintModule::SheetPrintHeader.StartIndex = 0;
    PrintModule::SheetPrintHeader.EndIndex = 3;
    DistRptModule::SetBaseDateIndex(0);
    DistRptModule::CalcSheetValues();
    figure.ListDateStandard.Add(Date(2021, 4, 5));

    DistRptModule::DistSheetTable t;
    t.DateCount = 77;
    DepthProfileExport profile;
    profile.Count = 5;
    EXPECT_FALSE(Run(t, profile));
    EXPECT_EQ(t.DateCount, 77);
    EXPECT_TRUE(t.Dates.empty());
    EXPECT_EQ(profile.Count, 5);
    EXPECT_TRUE(profile.Name.isEmpty());
    DistRptModule::DistSheetTable kept;
    DistRptModule::GetSheetValues(kept, true);
    EXPECT_EQ(kept.BaseIndex, 0);
    EXPECT_EQ(kept.Dates[1].ChangeX, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(kept.Dates[1].Date, NoDate);

    EXPECT_FALSE(DistRptModule::CalcSheetForFigure(-1, figure, t, profile));
    EXPECT_FALSE(DistRptModule::CalcSheetForFigure(gauge + 1, figure, t, profile));

    const int32_t empty = DistModule::NewDistGauge(QStringLiteral("P-2"));
    figure.ListDateStandard.Reset();
    EXPECT_FALSE(DistRptModule::CalcSheetForFigure(empty, figure, t, profile));
    EXPECT_EQ(PrintModule::SheetPrintHeader.StartIndex, -1);
    EXPECT_EQ(PrintModule::SheetPrintHeader.EndIndex, -1);
    EXPECT_EQ(t.DateCount, 77);
    EXPECT_EQ(profile.Count, 5);
}

// The figure path fills the print header from the gauge: all its surveys.
TEST_F(DistFigurePathTest, HeaderHoldsTheGaugeAndAllItsSurveys)
{
    AddFourSurveys();
    Gauge().Header.BlockName = QStringLiteral("Aブロック");
    Gauge().Header.LineName = QStringLiteral("測線1");
    Gauge().Header.Remark = QStringLiteral("備考");
    Gauge().Header.InstallPlace = QStringLiteral("頭部");
    Gauge().Header.Position.Elevation = 123.5;
    PrintModule::SheetPrintHeader.StartIndex = 2;
    DistRptModule::DistSheetTable t;
    DepthProfileExport profile;
    ASSERT_TRUE(Run(t, profile));
    const PrintHeader& h = PrintModule::SheetPrintHeader;
    EXPECT_EQ(h.StartIndex, 0);
    EXPECT_EQ(h.EndIndex, 3);
    EXPECT_EQ(h.BlockName, QStringLiteral("Aブロック"));
    EXPECT_EQ(h.Sokusen, QStringLiteral("測線1"));
    EXPECT_EQ(h.Bikou, QStringLiteral("備考"));
    EXPECT_EQ(h.SetPosition, QStringLiteral("頭部"));
    EXPECT_EQ(h.Hyoukou, 123.5);
    EXPECT_EQ(h.DateCount, 4);
    EXPECT_EQ(h.Dates.back(), Date(2021, 4, 4));
}

} // namespace
