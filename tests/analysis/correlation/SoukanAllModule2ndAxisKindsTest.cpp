// The kind combo's order, the item lists, the instrument names of a kind and
// the observation period of an instrument of every kind, loaded on demand.

#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"

#include "../../instruments/AllKindsSite.h"

#include "common/Values.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace SoukanAllModule2nd;

namespace {

// One expected pair of a combo position and the kind offered there.
struct ScatterOfferedKind {
    int16_t comboIndex;
    int16_t kind;
};

// Written out by hand rather than derived from the mapping, so that a change of order in the code
// shows as a failure here. The indexes run from 0 to 12 without a gap.
const ScatterOfferedKind ScatterOfferedKinds[] = {
    {0, KindWater}, {1, KindInclino},   {2, KindDist},   {3, KindStratum},    {4, KindTilt},
    {5, KindExpand}, {6, KindAnchorLdm}, {7, KindFlowMeter}, {8, KindOther}, {9, KindRain},
    {10, KindSnow}, {11, KindMeltSnow}, {12, KindTemperat},
};

TEST(ScatterKindCombo, MapsKindsAndComboIndexesBothWays)
{
    for (const ScatterOfferedKind& k : ScatterOfferedKinds) {
        EXPECT_EQ(ComboIndexToFileKind(k.comboIndex), k.kind) << k.comboIndex;
        EXPECT_EQ(FileKindToComboIndex(k.kind), k.comboIndex) << k.kind;
        // The round trip from index to kind and back must end where it began, so no two entries
        // can share a kind.
        EXPECT_EQ(FileKindToComboIndex(ComboIndexToFileKind(k.comboIndex)), k.comboIndex);
    }
    // Kinds that exist but are not offered, and numbers outside the list, must give -1, which a
    // combo takes as no choice.
    for (int16_t notOffered : std::initializer_list<int16_t>{KindGraph, KindGps, KindPlane, KindCross, KindClinoPole, -1, 18})
        EXPECT_EQ(FileKindToComboIndex(notOffered), -1) << notOffered;
    // The last index is 12, so 13 is the first one past the end. The -1 of an empty combo must
    // come back as no kind.
    for (int16_t index : std::initializer_list<int16_t>{-1, 13, 14})
        EXPECT_EQ(ComboIndexToFileKind(index), -1) << index;
}

TEST(ScatterItemLists, GiveEachKindItsItemsAndSubItemsInSamplerOrder)
{
    const QStringList components = {QStringLiteral("X成分変動量"), QStringLiteral("Y成分変動量"),
                                    QStringLiteral("合成変位")};
    const QStringList changeThenValue = {QStringLiteral("前回差"), QStringLiteral("観測値")};
    struct Case {
        int kind;
        QStringList items;
        QStringList subItems;
    };
    // The order matters as much as the names, since a kind change puts the axis on the first
    // entry: 前回差 for the water level but 観測値 for the temperature. Kinds without entries must leave
    // both lists empty.
    const Case cases[] = {
        {KindWater, {QStringLiteral("前回差"), QStringLiteral("観測値"), QStringLiteral("観測値(標高)")}, {}},
        {KindInclino, {}, components},
        {KindDist, {}, components},
        {KindStratum, {}, {}},
        {KindTilt, {QStringLiteral("N-S方向"), QStringLiteral("E-W方向"), QStringLiteral("最大傾斜角")}, {}},
        {KindExpand, {QStringLiteral("前回差")}, {}},
        {KindOther, changeThenValue, {}},
        {KindAnchorLdm, changeThenValue, {}},
        {KindFlowMeter, changeThenValue, {}},
        {KindRain, {QStringLiteral("降水量"), QStringLiteral("実効雨量")}, {}},
        {KindSnow, {QStringLiteral("観測値")}, {}},
        {KindMeltSnow, {QStringLiteral("観測値")}, {}},
        // Temperature alone puts the reading first.
        {KindTemperat, {QStringLiteral("観測値"), QStringLiteral("前回差")}, {}},
        {KindGps, {}, {}},
        {KindClinoPole, {}, {}},
        {-1, {}, {}},
    };
    for (const Case& c : cases) {
        // Left-overs of the kind chosen before must go.
        QStringList items = {QStringLiteral("前の種別")};
        QStringList subItems = {QStringLiteral("前の細別")};
        // Both lists go in filled and are expected to be replaced as a whole, even for a kind that
        // has nothing to offer.
        SetDataItemList(c.kind, items, subItems);
        EXPECT_EQ(items, c.items) << c.kind;
        EXPECT_EQ(subItems, c.subItems) << c.kind;
    }
}

class ScatterKeikiSite : public AllKindsSite::AllKindsSiteFixture {
protected:
    // One instrument of every kind, each kind's readings (and surveys) on
    // dates of its own, so that a period taken from another instrument shows.
    void AddDistinctInstruments()
    {
        for (size_t i = 0; i < kinds.size(); ++i) {
            const AllKindsSite::SiteKind& c = kinds[i];
            AllKindsSite::SiteSample sample;
            // Shifts the dates by 100 days for each position in the list of kinds: the kind at
            // index 3 has all its dates 300 days later than the sample. The loop variable is a
            // reference, so the sample itself is changed.
            for (double& date : sample.readingDates)
                date += 100.0 * double(i);
            for (double& date : sample.surveyDates)
                date += 100.0 * double(i);
            // One instrument and one sample are added per kind in the order of the list, so
            // samples[i] belongs to kinds[i]. The period test relies on this.
            const int32_t slot = Ops(c.kind).New(c.name);
            ASSERT_GE(slot, 0) << c.kind;
            c.fill(slot, sample);
            // The instrument and, after the loop, the site are marked as changed before
            // ReopenOnDemand saves them.
            Ops(c.kind).SetUnsaved(slot, true);
            samples.push_back(sample);
        }
        OpenGenba.Changed = true;
    }

    // Saves the site and opens it again with loading on demand, so that every
    // instrument waits on disk.
    void ReopenOnDemand()
    {
        ASSERT_TRUE(Saved());
        ClearTables();
        // The order counts: save, empty the tables, switch loading on demand on, and load last.
        // With the switch set after the load the readings would already be in memory.
        FileModule::LoadDynaActive = true;
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    }

    // Gives an empty name for a kind that the site does not have.
    QString NameOf(int kind) const
    {
        for (const AllKindsSite::SiteKind& c : kinds)
            if (c.kind == kind)
                return c.name;
        return {};
    }

    // Runs parallel to the list of kinds and keeps the dates that were written, since the tables
    // are emptied before the period is asked for.
    std::vector<AllKindsSite::SiteSample> samples;
};

TEST_F(ScatterKeikiSite, DataTermReadsEachInstrumentKeptOnDiskAndAnswersItsOwnPeriod)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    AddDistinctInstruments();
    ReopenOnDemand();
    for (size_t i = 0; i < kinds.size(); ++i) {
        const AllKindsSite::SiteKind& c = kinds[i];
        SCOPED_TRACE(c.kind);
        const int32_t slot = Ops(c.kind).Find(c.name, false);
        ASSERT_GE(slot, 0);
        // Proves that the call below has to fetch the data itself, which is the point of the test.
        ASSERT_TRUE(c.readings(slot).isEmpty()) << "the readings wait on disk";
        // Both ends start from a value of their own, so a call that left them untouched would not
        // pass for an answer.
        double first = 1.0;
        double last = 1.0;
        GetKeikiDataTerm(c.kind, c.name, first, last);
        if (FileKindToComboIndex(int16_t(c.kind)) < 0) {
            // GPS stations and clinopoles are not offered to the scatter figures.
            EXPECT_EQ(first, NoDate);
            EXPECT_EQ(last, NoDate);
            continue;
        }
        // A borehole instrument takes its period from its survey dates, the others from their
        // reading dates. The sample has both, so using the wrong list would show.
        const bool surveys = IsBoreholeKind(c.kind);
        EXPECT_EQ(first, surveys ? samples[i].surveyDates.front() : samples[i].readingDates.front());
        EXPECT_EQ(last, surveys ? samples[i].surveyDates.back() : samples[i].readingDates.back());
    }
}

TEST_F(ScatterKeikiSite, DataTermIsNoDateForAnUnknownNameAnotherKindOrAnUnreadableFile)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    AddDistinctInstruments();
    ReopenOnDemand();
    const QString waterName = NameOf(KindWater);
    const QString rainName = NameOf(KindRain);
    struct Case {
        int kind;
        QString name;
    };
    // Kind and name must both fit. The water gauge's name is a real one, yet it gives no period
    // under the inclinometer, under a kind that is not offered or under no kind.
    const Case cases[] = {
        {KindWater, QStringLiteral("ない計器")},
        {KindWater, QString()},
        // A weather name is found only in its own kind's block.
        {KindSnow, rainName},
        {KindInclino, waterName},
        {KindGraph, waterName},
        {-1, waterName},
    };
    for (const Case& c : cases) {
        double first = 1.0;
        double last = 1.0;
        GetKeikiDataTerm(c.kind, c.name, first, last);
        EXPECT_EQ(first, NoDate) << c.kind << ' ' << c.name.toStdString();
        EXPECT_EQ(last, NoDate) << c.kind << ' ' << c.name.toStdString();
    }

    // The water level waits on disk; a file that is gone cannot give a period.
    const int32_t slot = Ops(KindWater).Find(waterName, false);
    ASSERT_GE(slot, 0);
    // The gauge is still listed by name, so the lookup succeeds and it is the reading of its data
    // that fails. The answer must then be NoDate at both ends, not the starting 1.0.
    ASSERT_TRUE(QFile::remove(Ops(KindWater).DataPath(slot)));
    double first = 1.0;
    double last = 1.0;
    GetKeikiDataTerm(KindWater, waterName, first, last);
    EXPECT_EQ(first, NoDate);
    EXPECT_EQ(last, NoDate);
}

TEST_F(ScatterKeikiSite, NameListHoldsTheKindsInstrumentsInSiteOrderAndWeatherBlocksApart)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    AddDistinctInstruments();
    for (const QString& name : {QStringLiteral("雨-2"), QStringLiteral("雨-3")})
        ASSERT_GE(Ops(KindRain).New(name), 0);
    // Added after 水位-1 although its name would sort before it. The expected order below therefore
    // shows that the list follows the site and is not sorted by name.
    ASSERT_GE(Ops(KindWater).New(QStringLiteral("水位-0")), 0);

    // The same list is passed to every call that follows, so each one must drop the names of the
    // kind before.
    QStringList names = {QStringLiteral("前の計器")};
    SetKeikiNameList(KindRain, names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("雨-1"), QStringLiteral("雨-2"), QStringLiteral("雨-3")}));
    SetKeikiNameList(KindSnow, names);
    EXPECT_EQ(names, QStringList{QStringLiteral("雪-1")});
    SetKeikiNameList(KindTemperat, names);
    EXPECT_EQ(names, QStringList{QStringLiteral("気温-1")});
    SetKeikiNameList(KindWater, names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("水位-1"), QStringLiteral("水位-0")}));
    // The kinds that are not offered have an instrument in the site as well, but their name list
    // must still come out empty.
    for (const AllKindsSite::SiteKind& c : kinds) {
        SetKeikiNameList(c.kind, names);
        if (FileKindToComboIndex(int16_t(c.kind)) >= 0)
            EXPECT_TRUE(names.contains(c.name)) << c.kind;
        else
            EXPECT_TRUE(names.isEmpty()) << c.kind;
    }
    SetKeikiNameList(-1, names);
    EXPECT_TRUE(names.isEmpty());
}

} // namespace
