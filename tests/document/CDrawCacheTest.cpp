/*
 * Records drawing calls into a CDrawCache, then checks what was stored and what a replay puts on a
 * recording surface. A recording runs from CacheStart, which takes a size estimate, a data number
 * and optionally the values it was drawn from, to CacheEnd; CacheCheck compares number and values
 * and drops a held recording that no longer fits. DrawCache replays the entries for a data range.
 * The last tests cover CacheModule: what identifies a drawing, when to cache, size estimates and
 * the per-type handlers that clear figures. Handlers and the UseDrawingCache switch outlive a
 * test, so they are put back.
 */
#include "DocumentTestSupport.h"
#include "DrawTestView.h"
#include "TestFigures.h"

#include "document/CDrawCache.h"
#include "document/CacheModule.h"
#include "document/ColFigure.h"

TEST(CDrawCacheTest, RecordingGrowsByTheStepOfItsEstimate)
{
    CDrawCache cache;
    cache.CacheStart(10, 1);
    EXPECT_EQ(cache.Capacity(), 10);
    // Each turn adds three entries, two for the ends of the line and one for the pen deletion, so
    // ten turns make 30. An estimate below 1000 grows by 100, and the resulting 110 leaves room
    // for the rest.
    for (int i = 0; i < 10; ++i)
        cache.CacheLineDCCare(0, i, 0, i, 1), cache.CacheDeletePenDC();
    EXPECT_EQ(cache.AryNum(), 30);
    EXPECT_EQ(cache.Capacity(), 110); // grew once from 10, at the eleventh entry

    cache.CacheClear();
    cache.CacheStart(0, 1);
    EXPECT_EQ(cache.Capacity(), 100);

    // The estimates sit on both sides of the limits 1000, 5000 and 10000, where the growth step
    // changes: 4999 still grows by 1000, but 5000 grows by 2000.
    const std::pair<int32_t, int32_t> steps[] = {{999, 100},     {1000, 1000},  {4999, 1000},
                                                  {5000, 2000},   {9999, 2000},  {10000, 10000}};
    for (const auto& [estimate, step] : steps) {
        CDrawCache c;
        c.CacheStart(estimate, 1);
        EXPECT_EQ(c.GrowthStep(), step) << estimate;
        EXPECT_EQ(c.Capacity(), estimate);
    }
}

TEST(CDrawCacheTest, RepeatedPensAndBrushesAndEmptyKindsAreNotRecorded)
{
    CDrawCache cache;
    cache.CachePenDC(2, 3);
    cache.CachePenDC(2, 3);
    cache.CacheBrushDCMark(3, 5);
    // This asks for the same brush as mark kind 5 did, so it adds nothing. Kind 4 below differs in
    // its fill, which the entry keeps in y, and is recorded.
    cache.CacheBrushDC(3, true);
    cache.CacheDrawMarkInBox(0, 1, 1);
    cache.CacheDrawHatch(0, 0, 1, 0, 1);
    cache.CacheDrawHatchWithRange(0, 0, 1, 0, 1);
    EXPECT_EQ(cache.AryNum(), 2);
    cache.CacheBrushDCMark(3, 4); // hollow now
    EXPECT_EQ(cache.AryNum(), 3);
    EXPECT_EQ(cache.Entries().back().y, 0.0);

    // Clearing also forgets which pen came last; otherwise the same pen would be taken for a
    // repeat and left out.
    cache.CacheClear();
    cache.CachePenDC(2, 3);
    EXPECT_EQ(cache.AryNum(), 1);

    // Bars and hatches take x1, x2, y1, y2; their entries hold the two corners.
    cache.CacheDrawBarGraph(1, 10, 20, 30, 40);
    ASSERT_EQ(cache.AryNum(), 3);
    EXPECT_EQ(cache.Entries()[1].x, 10.0);
    EXPECT_EQ(cache.Entries()[1].y, 30.0);
    EXPECT_EQ(cache.Entries()[2].x, 20.0);
    EXPECT_EQ(cache.Entries()[2].style, 1);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    cache.RestoreBarGraph(x1, x2, y1, y2);
    EXPECT_EQ((std::array<double, 4>{x1, x2, y1, y2}), (std::array<double, 4>{10, 20, 30, 40}));
}

TEST(CDrawCacheTest, KeptValuesAndTexts)
{
    CDrawCache cache;
    // While nothing is kept, the getters leave their arguments alone, so 7 and 8 must survive both
    // calls.
    double a = 7, b = 8;
    cache.GetMaxMinData(a, b);
    cache.GetPosData(a, b);
    EXPECT_EQ(a, 7.0);
    EXPECT_EQ(b, 8.0);
    cache.CacheMaxMinData(100, -5);
    cache.GetMaxMinData(a, b);
    EXPECT_EQ(a, 100.0);
    EXPECT_EQ(b, -5.0);
    cache.CachePosData(1, 2);
    cache.GetPosData(a, b);
    EXPECT_EQ(a, 1.0);

    ColDate dates;
    dates.Add(DocumentTest::Jan1st2024);
    cache.CacheLstInpDate(&dates);
    dates.Add(DocumentTest::Jan1st2025);
    ASSERT_TRUE(cache.LstInpDate());
    EXPECT_EQ(cache.LstInpDate()->count(), 1); // an own copy

    CFontParam font;
    font.Size = 4.5;
    cache.CacheTextDC(1, 10, 20, QStringLiteral("観測"), 3, font, 0);
    // A last argument of 0 takes the size from the font, 4.5 here; the 2 in this call replaces it.
    cache.CacheTextDC(2, 10, 20, QStringLiteral("12"), 3, font, 2);
    font.name = QStringLiteral("changed");
    ASSERT_EQ(cache.Texts()->size(), 2u);
    EXPECT_EQ(cache.Texts()->at(0).Size, 4.5);
    EXPECT_EQ(cache.Texts()->at(1).Size, 2.0);
    EXPECT_NE(cache.Texts()->at(0).FontParam.name, font.name);

    cache.CacheDouble = 3;
    cache.CacheClear();
    EXPECT_FALSE(cache.IsCacheMaxMin() || cache.IsCachePos() || cache.LstInpDate() || cache.Texts());
    EXPECT_EQ(cache.CacheDouble, 0.0);
}

TEST(CDrawCacheTest, RecordingIsDroppedWhenWhatItWasDrawnFromChanges)
{
    const std::vector<double> placed{10, 20, 100, 50};
    auto held = [&] {
        auto c = std::make_unique<CDrawCache>();
        c->CacheStart(10, 7, placed);
        c->CacheLineDCCare(0, 0, 0, 1, 1);
        c->CacheEnd();
        return c;
    };
    struct Case {
        const char* name;
        int32_t number;
        std::vector<double> drawnFrom;
        bool kept;
    };
    const Case cases[] = {
        {"unchanged", 7, placed, true},
        {"data changed", 8, placed, false},
        {"figure moved", 7, {11, 20, 100, 50}, false},
        {"nothing given", 7, {}, false},
    };
    for (const auto& c : cases) {
        auto cache = held();
        // Both the number and the whole list of values must match; an empty list does not match
        // the four recorded values.
        cache->CacheCheck(c.number, c.drawnFrom);
        EXPECT_EQ(cache->IsCache(), c.kept) << c.name;
        EXPECT_EQ(cache->AryNum(), c.kept ? 2 : 0) << c.name;
    }

    // A recording under way is not a held one: the check leaves it alone.
    CDrawCache recording;
    recording.CacheStart(10, 7);
    recording.CacheLineDCCare(0, 0, 0, 1, 1);
    recording.CacheCheck(9);
    EXPECT_EQ(recording.AryNum(), 2);

    // Starting over a held recording drops it.
    auto cache = held();
    cache->CacheStart(10, 8);
    EXPECT_FALSE(cache->IsCache());
    EXPECT_EQ(cache->AryNum(), 0);
}

TEST(CDrawCacheTest, DrawnFromFollowsTheFigureAndThePeriod)
{
    DocumentTest::SiteStart site(DocumentTest::Jan1st2024);
    CGraphInfo graph;
    TestFigure figure;
    const auto before = CacheModule::DrawnFrom(figure, graph);
    figure.Move(1, 0);
    EXPECT_NE(CacheModule::DrawnFrom(figure, graph), before);
    figure.Move(-1, 0);
    EXPECT_EQ(CacheModule::DrawnFrom(figure, graph), before);
    graph.DateEnd += 1;
    EXPECT_NE(CacheModule::DrawnFrom(figure, graph), before);
}

using CDrawCacheReplayTest = DrawTestView;

TEST_F(CDrawCacheReplayTest, LineInBoxIsClippedToTheDataRangeAcrossTheViewHeight)
{
    CDrawCache cache;
    cache.CacheStart(10, 1);
    // The range 20 to 60 cuts this line at both ends, and ten surface units to one of data give
    // 200 and 600. The second line keeps its x of 30, but its y is cut to the view, from -100 to
    // 0, hence 1000 and 0.
    cache.CacheLineDCInBox(0, 0, -50, 100, -50);
    cache.CacheLineDCInBox(0, 30, -150, 30, 50);
    cache.CacheEnd();
    ASSERT_EQ(cache.AryNum(), 4);
    cache.DrawCache(view, 1.0, 20, 60, 2);
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 200 500", "LineTo 600 500", "MoveTo 300 1000", "LineTo 300 0"}));

    // Replays as often as asked, the same each time.
    surface.Clear();
    cache.DrawCache(view, 1.0, 20, 60, 2);
    EXPECT_EQ(Lines().size(), 4);

    CDrawCache empty;
    surface.Clear();
    empty.DrawCache(view, 1.0, 0, 100, 2);
    EXPECT_TRUE(surface.Calls().empty());
}

TEST_F(CDrawCacheReplayTest, ReplayPutsTheViewsPenAndBrushBackAndLeavesNoObject)
{
    const DrawSurface::Handle own = surface.CreatePen(0, 1, 0);
    const DrawSurface::Handle stock = surface.SelectPen(own);
    // Emptying the log keeps the pen made above out of the counts below; that pen stays selected.
    surface.Clear();

    CDrawCache cache;
    cache.CacheStart(10, 1);
    cache.CachePenDC(1, 2);
    cache.CacheLineDCCare(0, 10, -10, 20, -10);
    cache.CachePenDC(3, 4);
    cache.CacheCreatePenDC(1, 2, 5);
    cache.CacheCreatePenDC(2, 2, 6);
    cache.CacheCreatePenDC(9, 2, 6); // no such slot
    cache.CacheSelectPenDC(1);
    cache.CacheLineDCCare(0, 10, -20, 20, -20);
    cache.CacheSelectPenDC(2);
    cache.CacheSelectPenDC(7);
    cache.CacheLineDCCare(0, 10, -30, 20, -30);
    cache.CacheDeletePenDC();
    cache.CacheBrushDC(3, true);
    cache.CacheCreateBrushDC(1, 4, false);
    cache.CacheSelectBrushDC(1);
    cache.CacheDrawMarkInBox(5, 50, -50);
    cache.CacheEnd();
    cache.DrawCache(view, 1.0, 0, 100, 2);

    // Two pens come from CachePenDC and two from slots 1 and 2. Slot 9 makes none, and selecting
    // slot 7, which was not created, adds none either.
    EXPECT_EQ(surface.Count(QStringLiteral("CreatePen")), 4);
    EXPECT_EQ(surface.Count(QStringLiteral("CreateBrush")), 2);
    EXPECT_EQ(Lines().size(), 6);
    // The view's own pen is selected again.
    EXPECT_EQ(surface.SelectPen(stock), own);
}

TEST(CacheModuleTest, CacheOnlyForTheScreenWhileTheSettingIsOn)
{
    RecordingSurface surface(400, 300);
    struct Case {
        int16_t kind;
        bool setting, expected;
    };
    const Case cases[] = {
        {0, true, true}, {0, false, false}, {10, true, false}, {11, true, false}, {50, true, false},
        {100, true, false},
    };
    for (const auto& c : cases) {
        CViewInfo view;
        view.SetHdc(&surface);
        view.SetMode(c.kind);
        UseDrawingCache = c.setting;
        EXPECT_EQ(CacheModule::IsUseCache(view), c.expected) << c.kind;
        EXPECT_EQ(CacheModule::IsScreenView(view), c.kind == 0) << c.kind;
    }
    // The switch is shared between tests, and the last case leaves it on.
    UseDrawingCache = false;

    // The estimate is the points times the factor plus 10, so 100 points at 8 give 810. The
    // largest count is held at INT32_MAX instead of overflowing.
    EXPECT_EQ(CacheModule::CacheSize8PerPoint(100), 810);
    EXPECT_EQ(CacheModule::CacheSize3PerPoint(100), 310);
    EXPECT_EQ(CacheModule::CacheSize2PerPoint(100), 210);
    EXPECT_EQ(CacheModule::CacheSize8PerPoint(INT32_MAX), INT32_MAX);
}

TEST(CacheModuleTest, ClearingDispatchesByTypeAndListsClearInOrder)
{
    QStringList log;
    for (const int16_t code : {0, 11})
        ASSERT_TRUE(CacheModule::RegisterCacheClear(
            code, [&log](CFigure& f) { log << QString::number(static_cast<TestFigure&>(f).Id()); }));
    EXPECT_FALSE(CacheModule::RegisterCacheClear(17, [](CFigure&) {}));
    EXPECT_FALSE(CacheModule::RegisterCacheClear(1, nullptr));

    ColFigure list;
    // Types 17, 23 and 151 have no handler, so ids 2, 4 and 5 stay out of the log.
    for (const auto& [type, id] : {std::pair{0, 1}, {17, 2}, {11, 3}, {23, 4}, {151, 5}, {0, 6}})
        list.Add(std::make_unique<TestFigure>(int16_t(type), int16_t(id)));
    list.CacheClear();
    EXPECT_EQ(log, (QStringList{"1", "3", "6"}));

    CacheModule::ClearFigureCache(nullptr);
    // The handlers hold a reference to the local log and must be gone before it is.
    for (const int16_t code : {0, 11})
        CacheModule::UnregisterCacheClear(code);
    log.clear();
    list.CacheClear();
    EXPECT_TRUE(log.isEmpty());
}
