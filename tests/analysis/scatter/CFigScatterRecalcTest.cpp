// When and how a marked scatter figure samples its two series again.
#include "ScatterSite.h"

#include "analysis/scatter/CFigScatter.h"

#include <gtest/gtest.h>

namespace {

// What the sampler was asked, and a series it hands back: the water gauge
// on days 1 to 4, the rain gauge on days 2 to 5.
struct SamplerLog {
    std::vector<int16_t> steps;
    std::vector<double> ends;
};

class CFigScatterRecalc : public ::testing::Test {
protected:
    void SetUp() override
    {
        CFigScatter::SampleSeries = [this](int16_t step, int16_t, const CDataScatter& series, double, double end,
                                           ColElementScatter& into) {
            log.steps.push_back(step);
            log.ends.push_back(end);
            const double first = series.FileKind == KindWater ? 1 : 2;
            for (double d = first; d < first + 4; ++d)
                into.emplace_back(45000 + d, d * 10 + (series.FileKind == KindWater ? 0 : 5), MissingValue);
        };
    }

    ScatterSite site;
    SamplerLog log;
};

TEST_F(CFigScatterRecalc, AMarkedFigureSamplesAtTheCoarserStepAndPairs)
{
    site.waterInterval = 1; // hourly
    site.rainInterval = 0;  // daily
    const auto figure = ScatterSite::PlottedFigure();
    figure->bRecalcNeed = FileTrue;
    figure->DateFigureEnd = 45100;
    figure->Recalculate();
    EXPECT_EQ(figure->CalcStep, 0);
    EXPECT_EQ(log.steps, (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(log.ends, (std::vector<double>{45100, 45100}));
    ASSERT_EQ(figure->samplingArray.size(), 3u);
    EXPECT_EQ(figure->samplingArray[0].PlotDate, 45002);
    EXPECT_EQ(figure->samplingArray[0].DataX, 20);
    EXPECT_EQ(figure->samplingArray[0].DataY, 25);
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
    EXPECT_EQ(figure->ScatAxis(0).DataMax, 45) << "the automatic scales follow the pairs";

    // Not marked: nothing is sampled.
    figure->Recalculate();
    EXPECT_EQ(log.steps.size(), 2u);

    // Up to the latest reading: the open end.
    figure->bRecalcNeed = FileTrue;
    figure->isDateNoLimit = FileTrue;
    figure->Recalculate();
    EXPECT_EQ(log.ends.back(), CFigScatter::OpenPeriodEnd);
}

TEST_F(CFigScatterRecalc, AMissingInstrumentKeepsTheMarkAndThePoints)
{
    const auto figure = ScatterSite::PlottedFigure({{45000, 1, 2}});
    figure->bRecalcNeed = FileTrue;
    site.DeleteWaterGauge();
    for (int draw = 0; draw < 2; ++draw) {
        figure->Recalculate();
        EXPECT_EQ(figure->bRecalcNeed, FileTrue);
        EXPECT_EQ(figure->CalcStep, -1);
        EXPECT_EQ(figure->samplingArray.size(), 1u);
        EXPECT_EQ(figure->ScatAxis(0).DataMax, 10) << "the scales stay";
    }
    EXPECT_TRUE(log.steps.empty());
}

TEST_F(CFigScatterRecalc, WithoutTheSamplersAMarkedFigureStaysAsItIs)
{
    CFigScatter::SampleSeries = {};
    const auto figure = ScatterSite::PlottedFigure({{45000, 1, 2}});
    figure->bRecalcNeed = FileTrue;
    figure->CalcStep = 2;
    figure->Recalculate();
    EXPECT_EQ(figure->bRecalcNeed, FileTrue);
    EXPECT_EQ(figure->CalcStep, 2);
    EXPECT_EQ(figure->samplingArray.size(), 1u);
}

TEST_F(CFigScatterRecalc, SheetSettingsMarkAnInclinometerFigureAndRescaleTheOthers)
{
    const auto figure = ScatterSite::PlottedFigure({{45000, 3.2, 120.4}, {45001, 47.5, 135.9}});
    figure->SetHeight(200);
    figure->RenewAutoScalesAfterSettings();
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
    EXPECT_EQ(figure->ScatAxis(0).DataPitch, 5);
    EXPECT_EQ(figure->ScatAxis(1).DataMiddle, 128);

    figure->ScatAxis(1).FileKind = KindInclino;
    figure->ScatAxis(0).DataPitch = 7;
    figure->RenewAutoScalesAfterSettings();
    EXPECT_EQ(figure->bRecalcNeed, FileTrue);
    EXPECT_EQ(figure->ScatAxis(0).DataPitch, 7) << "the scales wait for the new sampling";
}

} // namespace
