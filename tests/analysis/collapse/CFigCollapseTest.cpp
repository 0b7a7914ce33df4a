// The failure-prediction figure's members: the query texts, the instrument
// lookups and period, the ranges and connection point of the collections, the
// scan check and the settings command.
#include "CollapseFigureFixture.h"

#include "RecordedMessageBoxes.h"

#include <gtest/gtest.h>

using namespace CollapseFigureFixture;

namespace {

// Adds nothing to SiteTest; it only gives these tests their suite name.
class CFigCollapseTest : public SiteTest {};

// The instrument is looked up through fileName and DataType together, so changing either one
// changes the texts, without any refresh call.
TEST_F(CFigCollapseTest, TheIntervalAndUnitTextsFollowTheSettingsAndTheInstrument)
{
    CFigCollapse figure;
    figure.CalcStep = 3;
    figure.CalcStepType = 1;
    EXPECT_EQ(figure.GetCalcStepText(), QStringLiteral("3 時間"));
    figure.CalcStepType = 0;
    EXPECT_EQ(figure.GetCalcStepText(), QStringLiteral("3 日"));
    figure.CalcStepType = 7;
    // An unknown unit leaves the number and its blank with no unit word after it.
    EXPECT_EQ(figure.GetCalcStepText(), QStringLiteral("3 "));

    figure.fileName = QStringLiteral("S-1");
    // No instrument has this name yet, so the unit falls back to mm.
    EXPECT_EQ(figure.GetReverseVunitString(), QStringLiteral("(分/mm)"));
    OtherGaugeRecord& other = AddOther(QStringLiteral("S-1"), {{39000.0, 1.0}});
    other.ValueUnit = QStringLiteral("cm");
    other.Header.LineName = QStringLiteral("A測線");
    other.Header.BlockName = QStringLiteral("Bブロック");
    other.Header.Position.Elevation = 123.4;
    // The record now exists, but as an other series. The figure's kind still points to the
    // extensometers, so the lookup fails and the defaults remain: mm, an empty line name, no
    // altitude.
    EXPECT_EQ(figure.GetUnitString(), QStringLiteral("mm"));
    EXPECT_TRUE(figure.GetSokusen().isEmpty());
    EXPECT_EQ(figure.GetAltitude(), MissingValue);
    figure.DataType = CFigCollapse::OtherSeriesKind;
    EXPECT_EQ(figure.GetReverseVunitString(), QStringLiteral("(分/cm)"));
    EXPECT_EQ(figure.GetSokusen(), QStringLiteral("A測線"));
    EXPECT_EQ(figure.GetBlockName(), QStringLiteral("Bブロック"));
    EXPECT_EQ(figure.GetAltitude(), 123.4);
    other.ValueUnit.clear();
    // An instrument that was found but has an empty unit gives an empty text; mm is only for an
    // instrument that was not found.
    EXPECT_TRUE(figure.GetUnitString().isEmpty());
    figure.DataType = 3;
    // A kind that is neither of the two finds no instrument, even with a matching name.
    EXPECT_EQ(figure.GetFileIndex(), -1);
    EXPECT_EQ(figure.GetUnitString(), QStringLiteral("mm"));
}

TEST_F(CFigCollapseTest, TheInstrumentIsMatchedByItsExactNameAndKind)
{
    AddExpand(QStringLiteral("E-1"), {{39000.0, 0.0}});
    CFigCollapse figure;
    figure.fileName = QStringLiteral("E-1");
    EXPECT_TRUE(figure.IsExistKeikiName(CFigCollapse::ExtensometerKind, QStringLiteral("E-1")));
    EXPECT_TRUE(figure.IsExistKeikiName(-1, QStringLiteral("E-1")));
    EXPECT_FALSE(figure.IsExistKeikiName(CFigCollapse::OtherSeriesKind, QStringLiteral("E-1")));
    // The comparison is case-sensitive.
    EXPECT_FALSE(figure.IsExistKeikiName(-1, QStringLiteral("e-1")));
    // Kind -1 matches on the name, but the figure's own kind must still find it.
    figure.DataType = CFigCollapse::OtherSeriesKind;
    EXPECT_FALSE(figure.IsExistKeikiName(-1, QStringLiteral("E-1")));
}

// The end is the latest of up to three times, so the steps below move it outward one by one and
// then take the trials away again.
TEST_F(CFigCollapseTest, ThePeriodRunsFromTheFirstReadingToTheLatestOfLastReadingAnswerAndTrial)
{
    CFigCollapse figure;
    double start = 0.0;
    double end = 0.0;
    figure.GetDataTerm(start, end);
    // The variables start at 0.0, so NoDate here proves that the call wrote both of them.
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);

    AddExpand(QStringLiteral("E-1"), {{39000.5, 0.0}, {39000.5, 1.0}});
    figure.fileName = QStringLiteral("E-1");
    figure.GetDataTerm(start, end);
    EXPECT_EQ(start, 39000.5);
    // Both readings have the same time, which would give a period of no length. The end is
    // therefore set one day after the start, 39001.5.
    EXPECT_EQ(end, 39001.5);

    figure.AnswerTime = 39010.0;
    figure.GetDataTerm(start, end);
    EXPECT_EQ(end, 39010.0);
    figure.SetCollapseDataArray(CollapseSeriesTrials, {{39020.0, 0.9, MissingValue}});
    figure.GetDataTerm(start, end);
    EXPECT_EQ(end, 39020.0);
    // Trials count only for a method that makes them. Secondary creep ignores the stored trial of
    // 39020, and the end returns to the answer time 39010.
    figure.CalcType = CollapseSecondaryCreep;
    figure.GetDataTerm(start, end);
    EXPECT_EQ(end, 39010.0);
}

// When nothing valid is left, the failure times answer with NoDate and the other collections with
// MissingValue, because the failure times are dates. Unknown collections, 5 and -1, answer like an
// empty one.
TEST_F(CFigCollapseTest, RangesSkipMissingValuesAndTheFailureTimesAnswerDates)
{
    CFigCollapse figure;
    figure.SetCollapseDataArray(CollapseSeriesPicked, {{1.0, MissingValue, 0}, {2.0, 4.0, 0}, {3.0, -2.0, 0}});
    figure.SetCollapseDataArray(CollapseSeriesFailureTimes, {{1.0, NoDate, 0}, {2.0, NoDate, 0}});
    struct Case {
        int16_t course;
        double min;
        double max;
    };
    const Case cases[] = {
        {CollapseSeriesPicked, -2.0, 4.0},
        {CollapseSeriesFailureTimes, NoDate, NoDate},
        {CollapseSeriesTrials, MissingValue, MissingValue},
        {5, MissingValue, MissingValue},
        {-1, MissingValue, MissingValue},
    };
    for (const Case& c : cases) {
        // Starting at 0.0 makes an output left unwritten fail every case.
        double lo = 0.0;
        double hi = 0.0;
        figure.GetRangeData(c.course, lo, hi);
        EXPECT_EQ(lo, c.min) << c.course;
        EXPECT_EQ(hi, c.max) << c.course;
    }
    EXPECT_TRUE(figure.IsCollectionExist(CollapseSeriesPicked));
    EXPECT_FALSE(figure.IsCollectionExist(CollapseSeriesCurve));
    // An unknown collection number is answered with false.
    EXPECT_FALSE(figure.IsCollectionExist(7));
}

// Stored readings are relative to StandardValue, and the connection point adds it: 3.0 + 10.0 =
// 13.0. The addition goes to a copy; the stored reading must remain 3.0, or each call would shift
// it again.
TEST_F(CFigCollapseTest, TheConnectionPointIsAnAbsoluteCopyOfThePickedReading)
{
    CFigCollapse figure;
    figure.StandardValue = 10.0;
    // The last two points each lack one half, the value or the date, so the third is the last
    // valid one.
    figure.SetCollapseDataArray(CollapseSeriesPicked, {{1.0, 1.0, MissingValue},
                                                       {2.0, 2.0, 0.5},
                                                       {3.0, 3.0, 0.4},
                                                       {4.0, MissingValue, 0.3},
                                                       {NoDate, 5.0, 0.2}});
    // The tertiary method draws from the last valid reading.
    std::optional<CElementScatter> point = figure.GetConnectionPoint();
    ASSERT_TRUE(point);
    EXPECT_EQ(point->PlotDate, 3.0);
    EXPECT_EQ(point->DataX, 13.0);
    EXPECT_EQ(figure.CollapseDataArray(CollapseSeriesPicked)[2].DataX, 3.0);

    figure.CalcType = CollapseSecondaryCreep;
    // This method needs the index of the adopted reading, which has not been set yet.
    EXPECT_FALSE(figure.GetConnectionPoint());
    figure.AnswerTimeIndex = 1;
    EXPECT_EQ(figure.GetConnectionPoint()->PlotDate, 2.0);
    figure.CalcType = CollapseInverseVelocity;
    // Inverse velocity takes the reading after the index: index 1 gives the third reading, where
    // secondary creep gave the second.
    EXPECT_EQ(figure.GetConnectionPoint()->PlotDate, 3.0);
    // One past index 4 lies beyond the five readings, so there is no point.
    figure.AnswerTimeIndex = 4;
    EXPECT_FALSE(figure.GetConnectionPoint());
    figure.CalcType = 5;
    figure.AnswerTimeIndex = 1;
    EXPECT_FALSE(figure.GetConnectionPoint());
}

// The result is doubted when the correlation still rises at the end of the trials or when the last
// trial itself was adopted. A rise of 1E-6 counts, one of 1E-9 is taken as level, and a fall is
// fine unless the answer is the last trial.
TEST_F(CFigCollapseTest, TheScanCountsAsStoppedShortWhileTheCorrelationStillRises)
{
    struct Case {
        double rise;
        bool adoptedLast;
        bool right;
    };
    const Case cases[] = {{1E-6, false, false}, {1E-9, false, true}, {-0.01, false, true}, {-0.01, true, false}};
    for (const Case& c : cases) {
        CFigCollapse figure;
        figure.SetCollapseDataArray(CollapseSeriesTrials,
                                    {{39001.0, 0.95, MissingValue}, {39002.0, 0.95 + c.rise, MissingValue}});
        figure.AnswerTime = c.adoptedLast ? 39002.0 : 39001.0;
        EXPECT_EQ(figure.IsCollapseTimeRight(), c.right) << c.rise;
        // Inverse velocity does not search by trials, so the same trials raise no doubt.
        figure.CalcType = CollapseInverseVelocity;
        EXPECT_TRUE(figure.IsCollapseTimeRight());
    }
    // Without trials there is nothing to doubt.
    EXPECT_TRUE(CFigCollapse().IsCollapseTimeRight());
}

// Move adds its offsets to the corner that Fill set, so a negative second offset lowers Bottom.
TEST_F(CFigCollapseTest, MovesByItsCorner)
{
    CFigCollapse figure;
    Fill(figure);
    figure.Move(1.0, -2.0);
    EXPECT_EQ(figure.Left(), 8.25);
    EXPECT_EQ(figure.Bottom(), 10.5);
    EXPECT_EQ(figure.FigType(), 24);
}

} // namespace
