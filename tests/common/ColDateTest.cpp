/*
 * Exercises the date list: ordering, removal, searches and its binary record. Lists come from two
 * sources: Add, which sorts and drops repeats, and a handmade record read with FileLoad, which
 * lets repeated no-dates and unordered entries into the list. Searches are checked first with
 * fixed cases, then against a plain scan over random lists. List positions start at 1, and the
 * random tests use fixed seeds so that a failure can be repeated.
 */
#include "common/ColDate.h"
#include "common/DataFileError.h"
#include "common/Values.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using TestBytes::FromHex;
using TestBytes::ToHex;

namespace {

// Whole day numbers are exact doubles, so tests can compare list entries with == and still be
// reliable.
constexpr double May1 = 43952.0; // 2020/05/01
constexpr double May2 = 43953.0;
// About 1.16e-5 of a day, over a thousand times the 1E-8 tolerance of GetAnyDateIndex, so one
// second off always counts as another date.
constexpr double OneSecond = 1.0 / 86400.0;

std::vector<double> Entries(const ColDate& list)
{
    std::vector<double> out;
    for (int32_t i = 1; i <= list.count(); ++i)
        out.push_back(list.Item(i));
    return out;
}

// A list holding exactly `dates` in this order, as a record read from a file makes it.
ColDate Loaded(const std::vector<double>& dates)
{
    // The record is a 32-bit count followed by the dates. Going through FileLoad instead of Add is
    // what keeps duplicates and disorder, which several search tests need.
    BinaryWriter w;
    w.WriteInt32(static_cast<int32_t>(dates.size()));
    for (double d : dates)
        w.WriteDate(d);
    BinaryReader r(w.Data());
    ColDate list;
    list.FileLoad(r, 0);
    return list;
}

// n dates, one day apart plus a quarter, from May 1.
ColDate Days(int n)
{
    ColDate list;
    // Steps of 1.25 give each entry its own day and are exact in binary: Days(3) is May1, May1 +
    // 1.25 and May1 + 2.5.
    for (int i = 0; i < n; ++i)
        list.Add(May1 + i * 1.25);
    return list;
}

} // namespace

TEST(ColDate, AddKeepsAscendingOrderWithoutDuplicates)
{
    ColDate list;
    list.Add(May2);
    list.Add(May1);
    list.Add(May2);
    EXPECT_EQ(Entries(list), (std::vector<double>{May1, May2}));

    list.Add(NoDate);
    list.Add(May1 + 0.5);
    list.Add(May2 + OneSecond);
    // Duplicates are judged by the exact value, so entries half a day or one second apart both
    // stay. NoDate sorts before the real dates.
    EXPECT_EQ(Entries(list), (std::vector<double>{NoDate, May1, May1 + 0.5, May2, May2 + OneSecond}));
    EXPECT_EQ(list.Get1stDate(), NoDate);
    // An empty list gives the same answer as a list that starts with NoDate, so callers must use
    // count() to tell them apart.
    EXPECT_EQ(ColDate().Get1stDate(), NoDate);
}

TEST(ColDate, RecordBytesInNormalAndTemplateMode)
{
    ColDate list;
    list.Add(May2 + 0.5);
    list.Add(May1);
    list.inptype = 2;

    BinaryWriter normal;
    list.FileSave(normal, 0);
    // Little-endian count 2, then 43952.0 and 43953.5 as eight-byte doubles. May1 comes first
    // although it was added second.
    EXPECT_EQ(ToHex(normal.Data()), ToHex(FromHex("02 00 00 00  00 00 00 00 00 76 E5 40  00 00 00 00 30 76 E5 40")));

    BinaryWriter templ;
    list.FileSave(templ, 1);
    // Mode 1 writes a zero count and no dates, even though the list holds two.
    EXPECT_EQ(ToHex(templ.Data()), ToHex(FromHex("00 00 00 00")));

    // Bytes after the record stand for whatever follows it in a file; the load must stop at its
    // own end and leave these four unread.
    BinaryReader r(normal.Data() + "tail");
    ColDate back;
    back.inptype = 3;
    // This earlier entry must be gone after the load, which replaces the list and does not merge
    // into it.
    back.Add(May1 - 10);
    back.FileLoad(r, 0);
    EXPECT_EQ(Entries(back), Entries(list));
    EXPECT_EQ(back.inptype, 3); // not part of the record
    EXPECT_EQ(r.Remaining(), 4);

    BinaryReader rt(templ.Data());
    back.FileLoad(rt, 1);
    EXPECT_EQ(back.count(), 0);
}

TEST(ColDate, BadCountIsAnErrorAndLeavesTheList)
{
    // Each record must be refused before the list is changed. The second one claims 2147483647
    // dates while only eight bytes follow, so the count has to be checked against the remaining
    // data.
    const char* records[] = {
        "FF FF FF FF",                           // negative
        "FF FF FF 7F 00 00 00 00 00 76 E5 40",   // far more than the file holds
        "02 00 00 00 00 00 00 00 00 76 E5 40",   // one date short
        "01 00 00 00 00 00 00 00 00 76 E5",      // cut inside a date
        "01 00 00",                              // cut inside the count
    };
    for (const char* hex : records) {
        ColDate list = Days(3);
        BinaryReader r(FromHex(hex));
        EXPECT_THROW(list.FileLoad(r, 0), DataFileError) << hex;
        // The three entries from before the call are still there, so a caller that catches the
        // error keeps a usable list.
        EXPECT_EQ(Entries(list), Entries(Days(3))) << hex;
    }
}

TEST(ColDate, DamagedRecordsLoadOrFailCleanlyLeavingTheList)
{
    BinaryWriter w;
    Days(6).FileSave(w, 0);
    int errors = 0;
    // Damage may still leave a readable record, so both outcomes are accepted: a load that used
    // exactly its record, or an error with the old list intact.
    TestBytes::ForEachDamagedCopy(w.Data(), 3000, [&](const QByteArray& copy) {
        ColDate list = Days(2);
        BinaryReader r(copy);
        try {
            list.FileLoad(r, 0);
            // Four bytes of count plus eight for each date: the undamaged six dates end at
            // position 52.
            EXPECT_EQ(r.Position(), 4 + 8 * qsizetype(list.count()));
        } catch (const DataFileError&) {
            ++errors;
            EXPECT_EQ(Entries(list), Entries(Days(2)));
        }
    });
    // Makes sure the damage reached the error path at least once; otherwise the catch branch would
    // prove nothing.
    EXPECT_GT(errors, 0);
}

TEST(ColDate, RemoveByDateAndByPosition)
{
    ColDate list = Days(4);
    const std::vector<double> all = Entries(list);
    list.RemoveDate(all[2]);
    list.RemoveDate(May1 + 0.1); // not present: nothing
    EXPECT_EQ(Entries(list), (std::vector<double>{all[0], all[1], all[3]}));
    // Positions close up after a removal: with all[2] gone, position 2 is all[1].
    list.RemoveAt(2);
    EXPECT_EQ(Entries(list), (std::vector<double>{all[0], all[3]}));
}

TEST(ColDate, CopyAndResetClearTheInputInterval)
{
    // The record holds May2 twice and out of order, so the copy can only come out as May1, May2 if
    // it is rebuilt entry by entry.
    ColDate list = Loaded({May2, May1, May2});
    list.inptype = 3;
    const ColDate copy = list.Copy();
    EXPECT_EQ(copy.inptype, 0);
    EXPECT_EQ(Entries(copy), (std::vector<double>{May1, May2})); // filled through Add
    list.Reset();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.inptype, 0);
}

TEST(ColDate, SearchDateScansShortListsAndNarrowsLongOnes)
{
    // Lists of up to six entries are scanned and longer ones are narrowed, so 6 and 7 sit on
    // either side of that limit.
    for (int n : {6, 7, 40}) {
        const ColDate list = Days(n);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(list.SearchDate(list.Item(i)), 1) << n << " " << i;
            EXPECT_EQ(list.SearchDate(list.Item(i) + OneSecond), 0) << n << " " << i;
            EXPECT_EQ(list.SearchDate(list.Item(i) - OneSecond), 0) << n << " " << i;
        }
    }
    EXPECT_EQ(ColDate().SearchDate(May1), 0);
}

TEST(ColDate, GetAnyDateIndex)
{
    const ColDate list = Days(5); // May1, +1.25, +2.5, +3.75, +5
    struct Case {
        double date;
        int16_t mode;
        int32_t expected;
    };
    // Mode 0 wants an entry within 1E-8, mode -1 the last entry at or before the date, mode 1 the
    // first at or after it. May1 + 2.6 lies between +2.5 and +3.75, hence position 3 for -1 and 4
    // for 1. No match, another mode or NoDate gives -1.
    const Case cases[] = {
        {May1 + 2.5 + 0.5e-8, 0, 3},
        {May1 + 2.5 - 0.5e-8, 0, 3},
        {May1 + 2.5 + OneSecond, 0, -1},
        {May1 + 2.6, -1, 3},
        {May1 + 2.6, 1, 4},
        {May1 + 2.5, -1, 3},
        {May1 + 2.5, 1, 3},
        {May1 - 1, -1, -1},
        {May1 - 1, 1, 1},
        {May1 + 6, 1, -1},
        {May1 + 6, -1, 5},
        {May1 + 2.5, 2, -1},
        {NoDate, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.GetAnyDateIndex(c.date, c.mode), c.expected) << c.date << " mode " << c.mode;
    EXPECT_EQ(ColDate().GetAnyDateIndex(May1, 0), -1);
}

TEST(ColDate, NearestEarlierDate)
{
    const ColDate list = Days(3); // May1, +1.25, +2.5
    // Before the first entry there is nothing earlier, and the first entry is returned instead.
    // NoDate as the argument gives the same result; only an empty list gives NoDate.
    EXPECT_EQ(list.GetNearHistStandardDate(May1 - 3), May1);
    EXPECT_EQ(list.GetNearHistStandardDate(May1 + 2), May1 + 1.25);
    EXPECT_EQ(list.GetNearHistStandardDate(May1 + 1.25), May1 + 1.25);
    EXPECT_EQ(list.GetNearHistStandardDate(May1 + 99), May1 + 2.5);
    EXPECT_EQ(list.GetNearHistStandardDate(NoDate), May1);
    EXPECT_EQ(ColDate().GetNearHistStandardDate(May1), NoDate);
}

TEST(ColDate, LeadingNoDatesAreSkipped)
{
    // Three no-dates and eight dates make eleven entries, enough to take the narrowing path.
    std::vector<double> dates = {NoDate, NoDate, NoDate};
    for (int i = 0; i < 8; ++i)
        dates.push_back(May1 + i);
    const ColDate list = Loaded(dates);

    double start = 0;
    double end = 0;
    list.GetRangeDate(start, end);
    EXPECT_EQ(start, May1);
    EXPECT_EQ(end, May1 + 7);
    // On a long list the leading no-dates are left out of the search, so NoDate is not found
    // although it is there. A list of six or fewer would find it.
    EXPECT_EQ(list.SearchDate(NoDate), 0);
    EXPECT_EQ(list.SearchDate(May1 + 4), 1);
    // Skipped no-dates still count as positions, so the first real date is number 4.
    EXPECT_EQ(list.GetAnyDateIndex(May1 - 5, 1), 4);
    EXPECT_EQ(list.GetAnyDateIndex(May1 - 5, -1), -1);

    // With no real date to report, both outputs are overwritten with NoDate and do not keep the
    // values from the call above.
    Loaded({NoDate, NoDate}).GetRangeDate(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
    ColDate().GetRangeDate(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
}

TEST(ColDate, SearchEndsOnAListReadOutOfOrder)
{
    // No-date entries inside an unordered record must not stall the halving.
    const ColDate list = Loaded({May1, NoDate, NoDate, NoDate, NoDate, NoDate, NoDate, May1 + 5});
    EXPECT_EQ(list.SearchDate(May1 + 2), 0);
    EXPECT_EQ(list.SearchDate(May1 + 5), 1);
    std::vector<double> longer(30, NoDate);
    longer.front() = May1;
    longer.back() = May1 + 5;
    // May1 at position 1 is the only real date not after the probe; the 28 no-dates behind it must
    // not be returned.
    EXPECT_EQ(Loaded(longer).GetAnyDateIndex(May1 + 2, -1), 1);
}

// The narrowed searches must answer as a plain scan does on every sorted list.
TEST(ColDate, NarrowedSearchesAgreeWithALinearScan)
{
    std::mt19937 rng(31337);
    for (int n = 0; n <= 40; ++n) {
        for (int trial = 0; trial < 20; ++trial) {
            // Up to three leading no-dates, capped by n so that the total stays exactly n.
            const int leading = std::min(n, int(rng() % 4));
            ColDate dated;
            // Random draws can repeat and Add drops repeats, so the loop runs on the count reached
            // and not on the number of tries.
            while (dated.count() < n - leading)
                dated.Add(43000.0 + double(rng() % 2000) + double(rng() % 24) / 24.0);
            std::vector<double> dates(size_t(leading), NoDate);
            for (int i = 1; i <= dated.count(); ++i)
                dates.push_back(dated.Item(i));
            const ColDate list = Loaded(dates);

            // The two fixed dates lie below and above every generated entry, which fall between
            // 43000 and 45000.
            std::vector<double> probes = {NoDate, 42000.0, 46000.0};
            for (double d : dates) {
                // Half of 1E-8 stays inside the tolerance, one second and 0.3 days fall outside
                // it.
                for (double delta : {0.0, OneSecond, -OneSecond, 0.5e-8, -0.5e-8, 0.3, -0.3})
                    probes.push_back(d + delta);
            }
            for (double x : probes) {
                bool anyEqual = false;
                bool datedEqual = false;
                int32_t before = -1, just = -1, after = -1;
                for (int32_t i = 1; i <= n; ++i) {
                    const double e = dates[size_t(i - 1)];
                    anyEqual = anyEqual || e == x;
                    if (e == NoDate)
                        continue;
                    datedEqual = datedEqual || e == x;
                    // Overwritten on each match, so it ends as the last position, while just and
                    // after keep their first.
                    if (e <= x + 1E-8)
                        before = i;
                    if (just < 0 && std::fabs(e - x) < 1E-8)
                        just = i;
                    if (after < 0 && e >= x - 1E-8)
                        after = i;
                }
                if (x == NoDate)
                    before = just = after = -1;
                // SearchDate compares exactly. The short scan also sees no-date entries, the
                // narrowed search only real dates, so the expected answer for NoDate depends on n.
                const int16_t found = (n <= 6 ? anyEqual : datedEqual) ? 1 : 0;
                ASSERT_EQ(list.SearchDate(x), found) << n << " " << x;
                ASSERT_EQ(list.GetAnyDateIndex(x, -1), before) << n << " " << x;
                ASSERT_EQ(list.GetAnyDateIndex(x, 0), just) << n << " " << x;
                ASSERT_EQ(list.GetAnyDateIndex(x, 1), after) << n << " " << x;
            }
        }
    }
}

// The walk beside ascending dates answers as the search does: on sorted lists
// with no-date entries, on lists read out of order, for dates within the
// tolerance either side, repeated, going back, NaN and NoDate itself.
TEST(ColDate, JustDateWalkAnswersAsTheSearch)
{
    std::mt19937 rng(4242);
    // Fixed lists for the awkward shapes, joined below by random sorted ones with up to two
    // leading no-dates.
    std::vector<std::vector<double>> lists = {
        {},
        {NoDate, NoDate},
        {May1},
        {May1 + 3, May1, May1 + 1},                              // read out of order
        {May1, NoDate, NoDate, NoDate, NoDate, May1 + 5},        // no-dates inside
        {NoDate, May1, May1 + 0.5e-8, May1 + 2.0 * OneSecond}, // entries within the tolerance
    };
    for (int trial = 0; trial < 30; ++trial) {
        ColDate dated;
        // The limit is drawn again before every Add, so the loop ends at the first draw not above
        // the current count. There is at least one date and at most 60.
        while (dated.count() < 1 + int(rng() % 60))
            dated.Add(May1 + double(rng() % 400) / 24.0);
        std::vector<double> dates(size_t(rng() % 3), NoDate);
        for (int i = 1; i <= dated.count(); ++i)
            dates.push_back(dated.Item(i));
        lists.push_back(dates);
    }
    for (const std::vector<double>& dates : lists) {
        const ColDate list = Loaded(dates);
        std::vector<double> probes;
        for (int hour = -5; hour < 420; ++hour)
            for (double delta : {0.0, 0.5e-8, -0.5e-8, 2e-8, OneSecond})
                probes.push_back(May1 + hour / 24.0 + delta);
        // Drops from about five and a half days after May1 back to May1, then asks for one date
        // twice. The insert at 300 comes second so that it does not shift this position.
        probes.insert(probes.begin() + 700, {May1, May1 + 2.0, May1 + 2.0}); // back and repeated
        probes.insert(probes.begin() + 300, {NoDate, NoDate + 0.5e-8, std::nan("")});
        // One walk serves all probes of a list, because what it carries from one call to the next
        // is what is being tested.
        ColDate::JustDateWalk walk(list);
        for (const double date : probes)
            ASSERT_EQ(walk.Contains(date), list.GetAnyDateIndex(date, 0) > 0)
                << date << " in a list of " << dates.size();
    }
}
