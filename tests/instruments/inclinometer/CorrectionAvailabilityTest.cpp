/*
 * Builds small survey tables in memory and checks the status codes, base rows and base-first order
 * that InclinoCorrection derives from them. Hand-made tables with known codes cover single
 * surveys, bases, loops and chains, while the randomized tests compare the result with a second,
 * simpler way of getting it. Table rows and the base vector count from 1, and a base of 0 means
 * that the row has none. The random generators have fixed seeds, so a failing round can be
 * repeated.
 */
#include "common/Values.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/InclinoCorrection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace {

// A survey row whose table holds the depths with every reading 1.0.
std::unique_ptr<CHoseiInfoRow> AvailSurvey(double date, double baseDate, std::vector<double> depths,
                                           double coefficient = 1.0)
{
    auto row = std::make_unique<CHoseiInfoRow>();
    row->Info.SurveyDate = date;
    row->Info.BaseSurveyDate = baseDate;
    row->Info.CoefReg = coefficient;
    for (double d : depths) {
        auto r = std::make_unique<CInclinoCorrectionRow>();
        r->Depth = d;
        r->X0 = r->X180 = r->y0 = r->Y180 = 1.0;
        row->Info.Add(std::move(r));
    }
    // Has to follow the loop: taken before the rows are in, the count would be 0 instead of 3 for
    // {0.5, 1.0, 1.5}.
    row->Info.ValidValueRows = row->Info.count();
    return row;
}

// The member order matters, because the expected values are written as bare lists: {102, 104, 101,
// 101} reads as verify 102, drift 104, nejire 101, analysis 101.
struct AvailStatuses {
    int verify, drift, nejire, analysis;
};

AvailStatuses StatusesOf(const CHoseiInfoRow& r)
{
    return {r.VerifyDataStatus, r.DriftDataStatus, r.NejireDataStatus, r.AnalisisDataStatus};
}

// Uses EXPECT rather than ASSERT, so one run reports every status that differs and the caller's
// loop goes on to its next case.
void ExpectStatuses(const CHoseiInfoRow& r, AvailStatuses want)
{
    const AvailStatuses got = StatusesOf(r);
    EXPECT_EQ(got.verify, want.verify);
    EXPECT_EQ(got.drift, want.drift);
    EXPECT_EQ(got.nejire, want.nejire);
    EXPECT_EQ(got.analysis, want.analysis);
}

} // namespace

TEST(CorrectionAvailability, OneSurveyOnItsOwn)
{
    struct Case {
        const char* name;
        std::vector<double> depths;
        double coefficient;
        AvailStatuses want;
    } cases[] = {
        {"one row", {0.5}, 1.0, {102, 104, 101, 101}},
        {"uniform pitch", {0.5, 1.0, 1.5}, 1.0, {77, 77, 77, 77}},
        {"step within 0.001 of the pitch", {0.5, 1.0, 1.5009}, 1.0, {77, 77, 77, 77}},
        {"step off the pitch", {0.5, 1.0, 1.502}, 1.0, {77, 102, 101, 101}},
        {"coefficient 0", {0.5, 1.0, 1.5}, 0.0, {77, 107, 101, 101}},
        {"coefficient missing", {0.5, 1.0, 1.5}, MissingValue, {77, 107, 101, 101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHoseiInfoTable table;
        table.Add(AvailSurvey(100, 100, c.depths, c.coefficient));
        InclinoCorrection::CheckAllAvailability(table, 0.5);
        ExpectStatuses(table.Items(1), c.want);
        EXPECT_TRUE(table.Items(1).DataCheckedMark);
    }
}

TEST(CorrectionAvailability, MissingReadingStopsVerification)
{
    CHoseiInfoTable table;
    table.Add(AvailSurvey(100, 100, {0.5, 1.0, 1.5}));
    // Blanked after the survey is built, so ValidValueRows still says 3 and the missing reading
    // alone accounts for verification giving 101 instead of 77.
    table.Items(1).Info.Items(2).Y180 = MissingValue;
    InclinoCorrection::CheckAllAvailability(table, 0.5);
    ExpectStatuses(table.Items(1), {101, 104, 101, 101});
}

// Column 1 of the table is the survey under test and its base stands below it, so the check has to
// deal with a base that comes later. The last case has two surveys of regular pitch and equal
// length, which shows that 108 comes from the depths having nothing in common.
TEST(CorrectionAvailability, AgainstItsBase)
{
    struct Case {
        const char* name;
        std::vector<double> baseDepths, depths;
        int wantDrift;
    } cases[] = {
        {"same depths", {0.5, 1.0, 1.5}, {0.5, 1.0, 1.5}, 77},
        {"base has one row more", {0.5, 1.0, 1.5, 2.0}, {0.5, 1.0, 1.5}, 101},
        {"base off the pitch", {0.5, 1.0, 1.7}, {0.5, 1.0, 1.5}, 103},
        {"no shared depth", {0.5, 1.0, 1.5}, {10.5, 11.0, 11.5}, 108},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHoseiInfoTable table;
        table.Add(AvailSurvey(200, 100, c.depths)); // based on a survey later in the table
        table.Add(AvailSurvey(100, 100, c.baseDepths));
        InclinoCorrection::CheckAllAvailability(table, 0.5);
        EXPECT_EQ(table.Items(1).DriftDataStatus, c.wantDrift);
        // The two later stages pass only when drift does; whatever the reason drift fails (101,
        // 103 or 108), they both report 101.
        const int follow = c.wantDrift == 77 ? 77 : 101;
        EXPECT_EQ(table.Items(1).NejireDataStatus, follow);
        EXPECT_EQ(table.Items(1).AnalisisDataStatus, follow);
    }
}

TEST(CorrectionAvailability, LoopsAndMissingBases)
{
    CHoseiInfoTable table;
    const std::vector<double> d{0.5, 1.0, 1.5};
    table.Add(AvailSurvey(100, 100, d));
    table.Add(AvailSurvey(200, 300, d)); // 200 and 300 name each other
    table.Add(AvailSurvey(300, 200, d));
    table.Add(AvailSurvey(400, 300, d)); // leads into the loop
    table.Add(AvailSurvey(500, 999, d)); // names no survey
    InclinoCorrection::CheckAllAvailability(table, 0.5);
    ExpectStatuses(table.Items(1), {77, 77, 77, 77});
    // Row 4 is not itself in the loop, but following its bases goes 300, 200, 300 and so on
    // without reaching a self-based survey, so it gets the same 105 as rows 2 and 3.
    for (int i : {2, 3, 4}) {
        SCOPED_TRACE(i);
        ExpectStatuses(table.Items(i), {77, 105, 101, 101});
    }
    ExpectStatuses(table.Items(5), {77, 106, 101, 101});
    EXPECT_TRUE(InclinoCorrection::IsUnavailable(105));
    EXPECT_FALSE(InclinoCorrection::IsUnavailable(77));
    EXPECT_FALSE(InclinoCorrection::IsUnavailable(0));
    // True here although row 5 is in no loop: its base date 999 names no survey, so a true result
    // also covers a chain that breaks off.
    EXPECT_TRUE(table.Items(5).FindBaseDataReferenceLoop(nullptr, table, 0));
}

TEST(CorrectionAvailability, BaseChainLimit)
{
    // Row k is based on row k + 1; only the last is its own base.
    auto chain = [](int rows) {
        CHoseiInfoTable table;
        for (int k = 1; k <= rows; ++k)
            table.Add(AvailSurvey(k, k == rows ? k : k + 1, {0.5, 1.0}));
        return table;
    };
    // Counted from row 1, the 21-row chain has 20 links to its self-based end and the 22-row chain
    // has 21. The look-up's limit lies between them: the longer chain is reported as a loop though
    // it ends properly.
    CHoseiInfoTable of22 = chain(22);
    CHoseiInfoTable of21 = chain(21);
    EXPECT_TRUE(of22.Items(1).FindBaseDataReferenceLoop(nullptr, of22, 0));
    EXPECT_FALSE(of21.Items(1).FindBaseDataReferenceLoop(nullptr, of21, 0));
    // The checking pass follows any chain that ends in a self-based row.
    InclinoCorrection::CheckAllAvailability(of22, 0.5);
    EXPECT_EQ(of22.Items(1).DriftDataStatus, 77);
}

// A pass walks the table from the top and takes a row whose base is already taken. With the bases
// standing below, pass 1 can take only row 3 (A), pass 2 row 2 (B) and pass 3 row 1 (C).
TEST(CorrectionAvailability, BaseFirstOrderPasses)
{
    CHoseiInfoTable table;
    table.Add(AvailSurvey(3, 2, {0.5})); // C based on B
    table.Add(AvailSurvey(2, 1, {0.5})); // B based on A
    table.Add(AvailSurvey(1, 1, {0.5})); // A its own base
    const auto order = InclinoCorrection::BaseFirstOrder(table);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].row, 3);
    EXPECT_EQ(order[0].pass, 1);
    EXPECT_EQ(order[1].row, 2);
    EXPECT_EQ(order[1].pass, 2);
    EXPECT_EQ(order[2].row, 1);
    EXPECT_EQ(order[2].pass, 3);
}

// Each survey's base row is the first row of its base date as the table's own
// date look-up finds it: dates out of order, repeated, both zeros and not a
// number among them.
TEST(CorrectionAvailability, BaseRowsAsTheDateLookUp)
{
    std::mt19937 random(11);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 0.0 and -0.0 compare equal though their bits differ, and a NaN equals nothing, not even
    // itself, so a look-up by bits or by sorted order could part from a plain comparison here.
    const std::vector<double> odd = {0.0, -0.0, nan, MissingValue};
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const int n = 1 + int(random() % 30);
        const auto date = [&]() -> double {
            // About one date in eight is an odd one. The rest come from just n different days, so
            // repeated dates and bases that name a survey are both common.
            const unsigned kind = random() % 8;
            return kind == 0 ? odd[random() % odd.size()] : 40000.0 + double(random() % unsigned(n));
        };
        CHoseiInfoTable table;
        for (int i = 0; i < n; ++i)
            table.Add(AvailSurvey(date(), date(), {0.5}));
        const std::vector<int> bases = InclinoCorrection::BaseRows(table);
        // Slot 0 is unused, hence n + 1 entries; the ASSERT protects the indexing up to n below.
        ASSERT_EQ(bases.size(), size_t(n) + 1);
        // std::max turns a negative look-up result into 0, the value BaseRows uses for no base.
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(bases[size_t(i)], std::max(table.GetItemIndexFromDate(table.Items(i).Info.BaseSurveyDate), 0)) << i;
    }
}

namespace {

// The order as passes over the table give it, one walk per pass.
std::vector<InclinoCorrection::BaseFirstVisit> PassByPassOrder(const std::vector<int>& bases)
{
    // The reference order for the test below. It takes one base per row, with slot 0 unused, and
    // returns the visits in the order they are made.
    const int n = int(bases.size()) - 1;
    std::vector<char> taken(size_t(n) + 1, 0);
    std::vector<InclinoCorrection::BaseFirstVisit> order;
    for (int pass = 1; pass <= n; ++pass) {
        bool any = false;
        for (int row = 1; row <= n; ++row) {
            const int base = bases[size_t(row)];
            // A self-based row needs nothing before it; another row waits until its base is taken.
            // Rows without a base are passed over for good.
            if (taken[size_t(row)] || base == 0 || (base != row && !taken[size_t(base)]))
                continue;
            // Marked at once, so a row further down can follow in the same pass: bases {0, 1, 1,
            // 2} finish in pass 1, while {0, 2, 3, 3} need three passes.
            taken[size_t(row)] = 1;
            order.push_back({row, base, pass});
            any = true;
        }
        // A pass that takes nothing would repeat itself unchanged; what is left is without a base,
        // in a loop or dependent on such a row.
        if (!any)
            break;
    }
    return order;
}

} // namespace

// Random bases: self-based surveys, chains up and down the table, loops and
// bases of no survey, each visit with the pass a walk per pass gives it.
TEST(CorrectionAvailability, BaseFirstOrderAsPassByPass)
{
    std::mt19937 random(5);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const int n = 1 + int(random() % 40);
        std::vector<int> bases(size_t(n) + 1, 0);
        for (int i = 1; i <= n; ++i) {
            const unsigned kind = random() % 10;
            // One row in ten is self-based and one has no base; the others name a random row,
            // which may be the row itself.
            bases[size_t(i)] = kind == 0 ? i : kind == 1 ? 0 : 1 + int(random() % unsigned(n));
        }
        const auto want = PassByPassOrder(bases);
        const auto got = InclinoCorrection::BaseFirstOrder(bases);
        ASSERT_EQ(got.size(), want.size());
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].row, want[k].row) << k;
            EXPECT_EQ(got[k].base, want[k].base) << k;
            EXPECT_EQ(got[k].pass, want[k].pass) << k;
        }
    }
    // Each survey based on the next, the last its own base: a pass each.
    std::vector<int> chain(20001, 0);
    // std::min makes row 20000 its own base. The reference walk would look at 20000 rows in each
    // of 20000 passes, 400 million in all, so here just the two ends of the order are checked.
    for (int i = 1; i <= 20000; ++i)
        chain[size_t(i)] = std::min(i + 1, 20000);
    const auto order = InclinoCorrection::BaseFirstOrder(chain);
    ASSERT_EQ(order.size(), 20000u);
    EXPECT_EQ(order.front().row, 20000);
    EXPECT_EQ(order.back().row, 1);
    EXPECT_EQ(order.back().pass, 20000);
}
