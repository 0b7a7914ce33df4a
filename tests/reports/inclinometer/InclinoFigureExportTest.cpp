// The work table as an inclinometer figure compares its surveys, handed to
// the 3-D export: each survey against the base date at or before it, the
// undrawn dates left out, and the values of the figure's drawing mode.

#include "InclinoSheetFixture.h"

#include "instruments/inclinometer/figure/CFigInclino.h"

#include <gtest/gtest.h>

namespace inclinosheet {
namespace {

class InclinoFigureExportTest : public InclinoSheetTest {
protected:
    // Six surveys of two rows whose X tilt is the survey index.
    void SixSurveys()
    {
        for (int s = 0; s < 6; ++s)
            AddSurvey(1 + s, Rows(2, s, 0));
    }
    CFigInclino figure;
};

TEST_F(InclinoFigureExportTest, EachSurveyIsComparedWithTheLatestBaseDateAndUndrawnDatesAreLeftOut)
{
    SixSurveys();
    figure.ListDateStandard.Add(Date(2021, 4, 1));
    figure.ListDateStandard.Add(Date(2021, 4, 5));
    figure.LstDateUndraw.Add(Date(2021, 4, 3));
    figure.AccumFromBottom = 0;
    InclinoRptModule::DepthProfileExport out;
    ASSERT_TRUE(InclinoRptModule::CalcSheetForFigure(gauge, figure, out));
    EXPECT_EQ(out.Name, QStringLiteral("B-1"));
    ASSERT_EQ(out.Count, 5);
    const int surveys[] = {0, 1, 3, 4, 5};
    const double changes[] = {0, 1, 3, 0, 1};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(surveys[k]);
        const InclinoRptModule::DepthProfileDate& d = out.Dates[size_t(k)];
        EXPECT_EQ(d.Date, Date(2021, 4, 1 + surveys[k]));
        EXPECT_EQ(d.IsBaseDate, surveys[k] == 0 || surveys[k] == 4 ? -1 : 0);
        ASSERT_EQ(d.RowCount, 2);
        EXPECT_DOUBLE_EQ(d.Rows[0].Depth, 0.5);
        EXPECT_NEAR(d.Rows[0].X, changes[k], 1E-9);
        EXPECT_NEAR(d.Rows[1].Y, 0, 1E-9);
    }

    figure.AccumFromBottom = -1;
    ASSERT_TRUE(InclinoRptModule::CalcSheetForFigure(gauge, figure, out));
    EXPECT_NEAR(out.Dates[2].Rows[0].X, 6, 1E-9) << "survey 3: two rows of 3 summed from the bottom";
}

TEST_F(InclinoFigureExportTest, ChangeSincePreviousModeAndAFirstBaseDateAfterEverySurvey)
{
    SixSurveys();
    figure.AccumFromBottom = 0;
    figure.bDeltaLastSurvey = -1;
    InclinoRptModule::DepthProfileExport out;
    ASSERT_TRUE(InclinoRptModule::CalcSheetForFigure(gauge, figure, out));
    ASSERT_EQ(out.Count, 6);
    EXPECT_NEAR(out.Dates[3].Rows[1].X, 1, 1E-9) << "survey 3 against survey 2";
    EXPECT_EQ(out.Dates[0].IsBaseDate, 0) << "no base dates: survey 0 serves unmarked";

    figure.ListDateStandard.Add(Date(2021, 5, 1));
    EXPECT_FALSE(InclinoRptModule::CalcSheetForFigure(gauge, figure, out));
    EXPECT_FALSE(InclinoRptModule::CalcSheetForFigure(gauge + 5, figure, out));
}

} // namespace
} // namespace inclinosheet
