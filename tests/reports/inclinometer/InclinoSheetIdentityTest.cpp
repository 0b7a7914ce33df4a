// The inclinometer calculation sheet's work table over random inclinometers,
// reduced to one digest of the bits of every value per gauge and option: the
// table as the printed sheet computes it, step by step as the print dialog
// does, and as a figure's 3-D export does. The digests were recorded from the
// table as it stood before its hot path was reworked: a changed digest is a
// changed result, however small.

#include "DepthSurveyShapes.h"
#include "InclinoSheetFixture.h"

#include "instruments/inclinometer/figure/CFigInclino.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

namespace inclinosheet {
namespace {

using namespace DepthSurveyShapes;
using InclinoRptModule::InclinoCalcSheetRecord;

// Folds whole tables into one number per gauge and option. The order in which values enter the
// digest is part of the result, so reordering the loops or the fields below changes it even when
// the table is the same.
class InclinoSheetIdentityTest : public InclinoSheetTest {
protected:
    // Replaces the gauge's surveys instead of appending. The dates run one day apart from 1 April
    // 2021, which FigureDigest relies on to hit surveys by date.
    void AddSurveys(const std::vector<SurveyShape>& shapes)
    {
        Gauge().Surveys.clear();
        for (size_t i = 0; i < shapes.size(); ++i) {
            InclinoSurvey s = ToInclinoSurvey(shapes[i]);
            s.SurveyDate = Date(2021, 4, 1) + double(i);
            Gauge().Surveys.push_back(std::move(s));
        }
        Gauge().SurveyCount = int32_t(shapes.size());
    }

    // Reads the module's current table, so it has to run after a calculation and before
    // ClearCalcSheet.
    static void AddTable(Digest& digest)
    {
        const InclinoRptModule::InclinoCalcSheetTable& t = InclinoRptModule::CalcSheet();
        digest.Add(int64_t(t.SheetType));
        digest.Add(int64_t(t.Count));
        digest.Add(int64_t(t.BaseIndex));
        digest.Add(int64_t(t.Records.size()));
        for (const InclinoCalcSheetRecord& r : t.Records) {
            digest.Add(int64_t(r.PrintFlag));
            digest.Add(r.Date);
            digest.Add(int64_t(r.RowCount));
            // The six X result columns, the six Y ones, the two depth differences, then the raw
            // readings and Sindo; a new column would need new recorded digests.
            for (const std::vector<double>* column :
                 {&r.XHosei, &r.XKijun, &r.XDeltaM, &r.XRuiseki, &r.XKeisya, &r.XRuisekiAfterKeisya, &r.YHosei,
                  &r.YKijun, &r.YDeltaM, &r.YRuiseki, &r.YKeisya, &r.YRuisekiAfterKeisya, &r.XDeltaMDiff,
                  &r.YDeltaMDiff, &r.X0, &r.X180, &r.Y0, &r.Y180, &r.Sindo})
                digest.Add(*column);
        }
    }

    // Every sheet type, base and print range; a few surveys left unticked.
    template <class Compute>
    uint64_t TablesDigest(Compute compute)
    {
        // One digest covers 2 types × 5 bases × 3 ranges = 30 tables. With 6 surveys the bases are
        // -1, 0, 2, 5 and 8 and the ranges 0 to 5, 2 to 3 and -3 to 11, so indexes outside the
        // survey list are part of the recorded behaviour.
        Digest digest;
        const int32_t count = Gauge().SurveyCount;
        for (const int16_t type : {int16_t(0), int16_t(1)}) {
            for (const int32_t base : {-1, 0, 2, count - 1, count + 2}) {
                for (const auto& [first, last] : {std::pair{0, count - 1}, std::pair{2, count - 3}, std::pair{-3, count + 5}}) {
                    PrintModule::SheetPrintHeader.StartIndex = first;
                    PrintModule::SheetPrintHeader.EndIndex = last;
                    // The sheet is prepared afresh for each combination, after the print range is
                    // set and before base and flags, the same order as in Compute of the fixture.
                    InclinoRptModule::PrepareCalcSheet(type);
                    InclinoRptModule::SetBaseSurvey(base);
                    // Index 3, and 7 where there is one, stays unticked. The flags are set for all
                    // surveys, also those outside the narrower print range.
                    for (int32_t i = 0; i < count; ++i)
                        InclinoRptModule::SetPrintFlag(i % 4 == 3 ? 0 : -1, i);
                    compute();
                    AddTable(digest);
                }
            }
        }
        InclinoRptModule::ClearCalcSheet();
        return digest.Value();
    }

    // Makes 3 × 2 × 2 = 12 exports: none, one or two base dates, each with both settings of the
    // two figure options.
    uint64_t FigureDigest()
    {
        Digest digest;
        const double first = Gauge().Surveys.empty() ? 0 : Gauge().Surveys[0].SurveyDate;
        for (int bases = 0; bases < 3; ++bases) {
            for (const int16_t accumulate : {int16_t(0), int16_t(-1)}) {
                for (const int16_t sinceLast : {int16_t(0), int16_t(-1)}) {
                    CFigInclino figure;
                    // The dates meet surveys exactly, as AddSurveys spaces them by whole days:
                    // first + 1 is the survey at index 1, first + 3 the one at index 3, and the
                    // undrawn first + 2 the one at index 2.
                    if (bases >= 1)
                        figure.ListDateStandard.Add(first + 1);
                    if (bases >= 2)
                        figure.ListDateStandard.Add(first + 3);
                    figure.LstDateUndraw.Add(first + 2);
                    figure.AccumFromBottom = accumulate;
                    figure.bDeltaLastSurvey = sinceLast;
                    InclinoRptModule::DepthProfileExport out;
                    // The export runs inside this call, so `out` is filled before the next line
                    // reads it. Its return value is digested too.
                    digest.Add(int64_t(InclinoRptModule::CalcSheetForFigure(gauge, figure, out)));
                    digest.Add(int64_t(out.Count));
                    for (const InclinoRptModule::DepthProfileDate& d : out.Dates) {
                        digest.Add(d.Date);
                        digest.Add(int64_t(d.IsBaseDate));
                        digest.Add(int64_t(d.RowCount));
                        for (const InclinoRptModule::DepthProfileRow& row : d.Rows) {
                            digest.Add(row.Depth);
                            digest.Add(row.X);
                            digest.Add(row.Y);
                        }
                    }
                    // The export also leaves its work table in the module; digesting it catches a
                    // change that the exported rows alone would not show.
                    AddTable(digest);
                }
            }
        }
        InclinoRptModule::ClearCalcSheet();
        return digest.Value();
    }
};

struct Recorded {
    uint32_t Seed;
    // Per option pair (correction, use previous: off off, on off, off on, on on).
    uint64_t Sheet[4];
    uint64_t Steps[4];
    uint64_t Figure[4];
};

// One entry per seed. The sheet and step digests of an entry differ from each other, so each is
// compared only with its own recorded value.
constexpr Recorded RecordedDigests[] = {
    {1,
     {0xD634616CA51EDB10ULL, 0xCCDA03D797F9BDB8ULL, 0xF9C047192B3DAEBFULL, 0x3D9326518D951380ULL},
     {0xBA9FF8F6A11A83CCULL, 0x6AD51CBA5D5A6CA8ULL, 0xB3145720814F4EDCULL, 0xDA4DC5E52801F450ULL},
     {0xE2BB696BDB91C3ADULL, 0x11BA49E51983407FULL, 0x2B61F105301FE21FULL, 0xC99B3278FAD9DCA7ULL}},
    {2,
     {0xE297A5A65810A419ULL, 0x095822885425594FULL, 0xD34C33331AAD5D8EULL, 0x2B9342BD35380F84ULL},
     {0xE7C6A70B05688F88ULL, 0x4A261770BE3EF6F8ULL, 0xB5DA07821872E5C0ULL, 0x52281A855C0F70DCULL},
     {0xCF24F7AAF8C965FCULL, 0xFCE971F226DEDD2CULL, 0x10F293ADF463A0E2ULL, 0x55250D78C0163852ULL}},
    {3,
     {0x7D520BF4B8EC0C7AULL, 0x398DB5C5D15D77ACULL, 0x1BA3E838C782D8F8ULL, 0x5E77E67EFC5E9EEBULL},
     {0x182C99826597F3CCULL, 0x3DE2CDED06922BA4ULL, 0xD94381F750C26F60ULL, 0x29327F0DC9A3B5C4ULL},
     {0x21F77BEC6EEEACC3ULL, 0x3D54FEF151D14545ULL, 0x2897BA035444D63FULL, 0x4768799F3FA3C13FULL}},
};

TEST_F(InclinoSheetIdentityTest, EveryValueOfTheTableOnRandomSurveysIsTheRecordedOneToTheLastBit)
{
    for (const Recorded& recorded : RecordedDigests) {
        SCOPED_TRACE(testing::Message() << "seed " << recorded.Seed);
        // The engine's sequence is fixed by the C++ standard, but the mapping done by
        // uniform_int_distribution is left to the library, so the surveys behind a seed can depend
        // on the standard library in use.
        std::mt19937 rng(recorded.Seed);
        // With six to nine surveys, base 2 and the figure's dates up to three days after the first
        // always meet an existing survey.
        AddSurveys(RandomSurveys(rng, std::uniform_int_distribution<int32_t>(6, 9)(rng)));
        std::string got;
        for (int option = 0; option < 4; ++option) {
            // The low bit of `option` is the correction and the high bit the previous reading:
            // option 1 gives -1 and 0, option 2 gives 0 and -1. This has to match the order of the
            // recorded arrays.
            Gauge().CasingTiltCorrection = option % 2 ? -1 : 0;
            Gauge().UsePreviousReading = option / 2 ? -1 : 0;
            const uint64_t sheet = TablesDigest([] { InclinoRptModule::RunCalcSheet(); });
            // The same combinations as above, but with the stages called one by one in the
            // dialog's order instead of through RunCalcSheet.
            const uint64_t steps = TablesDigest([] {
                InclinoRptModule::CalcTilts();
                InclinoRptModule::CopyBaseTilts();
                InclinoRptModule::CalcDifferences();
                InclinoRptModule::CalcCumulative();
                InclinoRptModule::CalcDepthDifferences();
            });
            const uint64_t figure = FigureDigest();
            // Expectations that do not stop the test, so one run reports all differing options.
            EXPECT_EQ(sheet, recorded.Sheet[option]) << "printed sheet, options " << option;
            EXPECT_EQ(steps, recorded.Steps[option]) << "steps, options " << option;
            EXPECT_EQ(figure, recorded.Figure[option]) << "figure export, options " << option;
            got += Hex(sheet) + " " + Hex(steps) + " " + Hex(figure) + "\n";
        }
        // HasFailure covers the whole test so far: after one seed has failed, the digests of the
        // later seeds are printed as well, even where they match.
        if (HasFailure())
            std::printf("seed %u digests:\n%s", recorded.Seed, got.c_str());
    }
}

} // namespace
} // namespace inclinosheet
