// Items of every kind changing places within their kind: whole records move,
// those still waiting on disk with them, and the site keeps the new order.

#include "AllKindsSite.h"

#include "files/InstModuleMoves.h"
#include "files/KindRegistry.h"
#include "files/SiteLoad.h"
#include "instruments/weather/WeatherModule.h"

#include <QStringList>

#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace AllKindsSite;

// Checks that exchanging two neighbours of a kind moves their whole records, with readings,
// unsaved flags and on-disk state, and that a save keeps the new order. The instrument test makes
// two items per kind, saves, reopens on demand, moves and edits, then saves again and compares
// after a whole and an on-demand opening. Expected readings are held in vectors of the test,
// because reopening clears the tables. The weather test uses no files and swaps rows of the shared
// table directly.
class KindMoveTest : public AllKindsSiteFixture {
protected:
    static QString First(const SiteKind& c) { return c.name + QStringLiteral("甲"); }
    static QString Second(const SiteKind& c) { return c.name + QStringLiteral("乙"); }

    void Reopen(bool onDemand)
    {
        ClearTables();
        FileModule::LoadDynaActive = onDemand;
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    }
};

TEST_F(KindMoveTest, InstrumentsMoveWithTheirReadingsAndTheSiteReopensInTheNewOrder)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    std::vector<const SiteKind*> instruments;
    // Weather kinds stay out because they share one table, while the steps below count on each
    // kind's two items sitting in slots 0 and 1.
    for (const SiteKind& c : kinds)
        if (!IsWeatherKind(c.kind))
            instruments.push_back(&c);
    std::vector<QStringList> firstReadings;
    std::vector<QStringList> secondReadings;
    for (const SiteKind* c : instruments) {
        const int32_t first = Ops(c->kind).New(First(*c));
        c->fill(first, {});
        const int32_t second = Ops(c->kind).New(Second(*c));
        c->fill(second, {});
        // Both items get the same fill, so only this edit makes their readings differ; with equal
        // readings, an exchange that left the data behind would pass unnoticed.
        c->edit(second);
        Ops(c->kind).SetUnsaved(first, true);
        Ops(c->kind).SetUnsaved(second, true);
        firstReadings.push_back(c->readings(first));
        secondReadings.push_back(c->readings(second));
        ASSERT_NE(firstReadings.back(), secondReadings.back());
    }
    ASSERT_TRUE(Saved());

    // Opened on demand: the moved item is read by the move, its neighbour still waits on disk.
    Reopen(true);
    for (size_t k = 0; k < instruments.size(); ++k) {
        const SiteKind& c = *instruments[k];
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(InstModule::MoveItemUp(c.kind, Second(c)), First(c));
        ASSERT_EQ(OpenGenba.NameList[c.kind], QStringList({Second(c), First(c)}));
        EXPECT_EQ(Ops(c.kind).RecordName(0), Second(c));
        EXPECT_EQ(Ops(c.kind).RecordName(1), First(c));
        EXPECT_EQ(c.readings(0), secondReadings[k]);
        EXPECT_TRUE(c.readings(1).isEmpty()) << "the neighbour is not read by the move";
        // Find with true reads the waiting item in. Its slot is now 1, and it must still get its
        // own saved readings although its record has moved.
        EXPECT_EQ(Ops(c.kind).Find(First(c), true), 1);
        EXPECT_EQ(c.readings(1), firstReadings[k]);
        // Only the moved item's edit is pending; the flag travels with its record.
        c.edit(0);
        Ops(c.kind).SetUnsaved(0, true);
        secondReadings[k] = c.readings(0);
        // Down and up again: [Second, First] becomes [First, Second], the flag going from slot 0
        // to slot 1, then returns to [Second, First], which is the order saved below.
        EXPECT_EQ(InstModule::MoveItemDown(c.kind, Second(c)), First(c));
        EXPECT_TRUE(Ops(c.kind).IsUnsaved(1));
        EXPECT_FALSE(Ops(c.kind).IsUnsaved(0));
        EXPECT_EQ(InstModule::MoveItemUp(c.kind, Second(c)), First(c));
    }
    OpenGenba.Changed = true;
    ASSERT_TRUE(Saved());

    for (bool onDemand : {false, true}) {
        SCOPED_TRACE(onDemand ? "on demand" : "whole");
        Reopen(onDemand);
        for (size_t k = 0; k < instruments.size(); ++k) {
            const SiteKind& c = *instruments[k];
            SCOPED_TRACE(c.kind);
            EXPECT_EQ(OpenGenba.NameList[c.kind], QStringList({Second(c), First(c)}));
            EXPECT_EQ(c.readings(Ops(c.kind).Find(Second(c), true)), secondReadings[k]);
            EXPECT_EQ(c.readings(Ops(c.kind).Find(First(c), true)), firstReadings[k]);
        }
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// The four weather kinds share one table: a gauge changes places only within its kind.
TEST_F(KindMoveTest, WeatherGaugesExchangeOnlyWithinTheirKind)
{
    const KindDescriptor& rain = Ops(KindRain);
    const KindDescriptor& snow = Ops(KindSnow);
    rain.New(QStringLiteral("R1"));
    rain.New(QStringLiteral("R2"));
    snow.New(QStringLiteral("S1"));
    snow.New(QStringLiteral("S2"));
    // Slot 3 is S2, the last of the four made, so its star in the list shows where the flag goes.
    WeatherModule::WeatherRecords[3].Unsaved = true;
    const auto names = [] {
        QStringList texts;
        for (const WeatherGaugeRecord& r : WeatherModule::WeatherRecords)
            texts << r.Name + (r.Unsaved ? QStringLiteral("*") : QString());
        return texts;
    };
    EXPECT_TRUE(snow.Swap(2, 3));
    EXPECT_EQ(names(), QStringList({"R1", "R2", "S2*", "S1"}));
    // Slot 1 holds R2 and slot 2 holds S2, so neither kind may make this exchange, and slot 4 lies
    // past the last record. The list compared afterwards shows that refused swaps leave the table
    // as it was.
    EXPECT_FALSE(snow.Swap(1, 2)) << "a rain gauge is not the snow kind's to move";
    EXPECT_FALSE(rain.Swap(1, 2));
    EXPECT_FALSE(rain.Swap(1, 4));
    EXPECT_EQ(names(), QStringList({"R1", "R2", "S2*", "S1"}));
}

} // namespace
