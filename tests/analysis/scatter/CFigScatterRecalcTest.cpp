// When and how a marked scatter figure samples its two series again.
#include "ScatterSite.h"
#include "../correlation/SamplingSite.h"

#include "analysis/correlation/SoukanAllModule2ndRecalcMarks.h"
#include "analysis/scatter/CFigScatter.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "site/InstrumentHooks.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

using namespace SamplingSite;

// Dates are counted in days, so Day + 1 is the next midnight and a fraction is a time of day: 3 /
// 24.0 is 03:00.
const double Day = At(2024, 6, 1);

// The hourly water gauge W-1 read twice on each of days 0 to 3, the daily
// rain gauge R-1 on days 1 to 4, and a figure of the first against the second
// on a sheet of the site.
class CFigScatterRecalc : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        std::vector<Reading> levels;
        // The two readings of day d are 10 + d and 12 + d, so their daily mean is 11 + d: 12 on
        // day 1, 13 on day 2 and 14 on day 3.
        for (int d = 0; d < 4; ++d) {
            levels.push_back({Day + d + 3 / 24.0, 10.0 + d});
            levels.push_back({Day + d + 15 / 24.0, 12.0 + d});
        }
        water = &AddWater(QStringLiteral("W-1"), levels);
        water->InputInterval = 1;
        // Rain begins a day after the water and ends a day after it. Day 0 has no rain and day 4
        // no level, so joining by day can leave just days 1 to 3.
        std::vector<Reading> rain;
        for (int d = 1; d < 5; ++d)
            rain.push_back({Day + d, 5.0 * d});
        AddWeather(KindRain, QStringLiteral("R-1"), 0, rain);

        auto plotted = std::make_unique<CFigScatter>();
        plotted->ScatAxis(0) = Series(KindWater, QStringLiteral("W-1"), 1);
        plotted->ScatAxis(1) = Series(KindRain, QStringLiteral("R-1"), 0);
        plotted->DateFigureStart = Day;
        // The end lies far past the last reading, so the period cuts nothing off unless a test
        // moves it.
        plotted->DateFigureEnd = Day + 100;
        // The list takes over the figure; the member keeps a plain pointer that is valid while
        // sheets holds it. The cast is sound because the object added was made as a CFigScatter
        // just above.
        figure = static_cast<CFigScatter*>(sheets.Add(std::make_shared<CDrawInfo>())->LstFigure.Add(std::move(plotted)));
    }

    // The pairs as (date, x, y).
    std::vector<std::array<double, 3>> Pairs() const
    {
        std::vector<std::array<double, 3>> pairs;
        for (const CElementScatter& p : figure->samplingArray)
            pairs.push_back({p.PlotDate, p.DataX, p.DataY});
        return pairs;
    }

    WaterGaugeRecord* water = nullptr;
    ColDrawInfo sheets;
    CFigScatter* figure = nullptr;
};

using Pairs3 = std::vector<std::array<double, 3>>;

TEST_F(CFigScatterRecalc, AMarkedFigureSamplesBothGaugesByDayPairsThemAndRescales)
{
    // Recalculate samples only while this mark is set, and clears it once the sampling has
    // succeeded.
    figure->bRecalcNeed = FileTrue;
    figure->Recalculate();
    EXPECT_EQ(figure->CalcStep, 0) << "hourly against daily: by day";
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
    EXPECT_EQ(Pairs(), (Pairs3{{Day + 1, 12, 5}, {Day + 2, 13, 10}, {Day + 3, 14, 15}})) << "daily means, joined";
    // The largest paired rain is 15. Day 4's reading of 20 has no partner, so a scale taken from
    // all the raw readings would have to reach beyond 16.
    EXPECT_EQ(figure->ScatAxis(1).DataMax, 16) << "the automatic scales follow the pairs";
}

// The whole road below the application: the water store tells of an edited
// reading, the marks find the figure, and only then does it sample again.
TEST_F(CFigScatterRecalc, AnEditedReadingResamplesThroughTheMarksAndNothingElseDoes)
{
    InstrumentHooks::SetRecalcNeedByKeiki = [this](int16_t kind, const QString& name) {
        SoukanAllModule2nd::SetRecalcNeedByKeiki(sheets, kind, name);
    };
    // The hook is global and captures this fixture, so it has to be emptied before the fixture
    // goes, also when the test body is left early.
    const auto reset = qScopeGuard([] { InstrumentHooks::SetRecalcNeedByKeiki = {}; });
    figure->bRecalcNeed = FileTrue;
    figure->Recalculate();
    const Pairs3 first = Pairs();

    // Each day has two readings, so index 2 is the first one of day 1. Writing to Points directly
    // bypasses the hook, which is why the figure stays unmarked. The new mean is (20 + 13) / 2 =
    // 16.5.
    water->Points[2].value = 20.0; // day 1, 03:00
    figure->Recalculate();
    EXPECT_EQ(Pairs(), first) << "not marked: the kept pairs stay";

    WaterModule::MarkWaterModified(*water);
    EXPECT_EQ(figure->bRecalcNeed, FileTrue);
    figure->Recalculate();
    EXPECT_EQ(Pairs(), (Pairs3{{Day + 1, 16.5, 5}, {Day + 2, 13, 10}, {Day + 3, 14, 15}}));

    // Another gauge's change leaves the figure unmarked.
    WaterModule::MarkWaterModified(AddWater(QStringLiteral("W-2"), {{Day, 1.0}}));
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
}

TEST_F(CFigScatterRecalc, AnOpenPeriodRunsPastTheStoredEnd)
{
    figure->DateFigureEnd = Day + 2;
    figure->bRecalcNeed = FileTrue;
    figure->Recalculate();
    EXPECT_EQ(figure->samplingArray.size(), 2u) << "days 1 and 2, the last one whole";
    // The stored end stays at day 2; the flag alone brings day 3 in.
    figure->isDateNoLimit = FileTrue;
    figure->bRecalcNeed = FileTrue;
    figure->Recalculate();
    EXPECT_EQ(figure->samplingArray.size(), 3u);
}

TEST_F(CFigScatterRecalc, AMissingInstrumentKeepsTheMarkThePointsAndTheScales)
{
    figure->bRecalcNeed = FileTrue;
    figure->Recalculate();
    const Pairs3 kept = Pairs();
    const double max = figure->ScatAxis(1).DataMax;
    figure->ScatAxis(0).fileName = QStringLiteral("W-9"); // renamed or deleted
    figure->bRecalcNeed = FileTrue;
    // The second pass shows that a failed sampling does not use up the mark, so each later call
    // tries again.
    for (int draw = 0; draw < 2; ++draw) {
        figure->Recalculate();
        EXPECT_EQ(figure->bRecalcNeed, FileTrue);
        EXPECT_EQ(figure->CalcStep, -1);
        EXPECT_EQ(Pairs(), kept);
        EXPECT_EQ(figure->ScatAxis(1).DataMax, max);
    }
}

TEST(CFigScatterSettings, SheetSettingsMarkAnInclinometerFigureAndRescaleTheOthers)
{
    ScatterSite site;
    const auto figure = ScatterSite::PlottedFigure({{45000, 3.2, 120.4}, {45001, 47.5, 135.9}});
    figure->SetHeight(200);
    figure->RenewAutoScalesAfterSettings();
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
    EXPECT_EQ(figure->ScatAxis(0).DataPitch, 5);
    EXPECT_EQ(figure->ScatAxis(1).DataMiddle, 128);

    figure->ScatAxis(1).FileKind = KindInclino;
    // A pitch of 7 differs from the automatic 5 found above, so a rescaling here would show. One
    // inclinometer axis is enough to hold back the scales of both.
    figure->ScatAxis(0).DataPitch = 7;
    figure->RenewAutoScalesAfterSettings();
    EXPECT_EQ(figure->bRecalcNeed, FileTrue);
    EXPECT_EQ(figure->ScatAxis(0).DataPitch, 7) << "the scales wait for the new sampling";
}

} // namespace
