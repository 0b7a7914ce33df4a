// The pipe strain work table over random gauges, reduced to one digest of the
// bits of every value per seed and option: the table as the printed sheets
// compute it, step by step, and as the figure path fills it with its 3-D
// export. The digests were recorded from the table as it stood before its hot
// path was reworked: a changed digest is a changed result, however small.

#include "DepthSurveyShapes.h"
#include "DistSheetFixture.h"

#include "instruments/pipestrain/figure/CFigDist.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

using namespace DepthSurveyShapes;

class DistSheetIdentityTest : public DistSheetFixture {
protected:
    // Random shapes; with `whole` the readings made whole numbers, so that
    // strains fall on whole numbers and halves, and half of them missing
    // besides, so that the use-previous option carries readings along long
    // chains.
    void AddSurveys(std::mt19937& rng, int32_t surveys, bool whole)
    {
        Gauge().Surveys.clear();
        const std::vector<SurveyShape> shapes = RandomSurveys(rng, surveys);
        for (size_t i = 0; i < shapes.size(); ++i) {
            DistSurvey s =
                SurveyOf<DistSurvey, 4>(shapes[i], {&DistSurvey::XN, &DistSurvey::XR, &DistSurvey::YN, &DistSurvey::YR});
            s.Coefficient = shapes[i].Coefficient;
            s.SurveyDate = Date(2021, 4, 1) + double(i);
            if (whole)
                for (std::vector<double>* column : {&s.XN, &s.XR, &s.YN, &s.YR})
                    for (double& v : *column)
                        v = rng() % 2 == 0 ? MissingValue : std::isfinite(v) && v != MissingValue ? std::round(v * 100) : v;
            Gauge().Surveys.push_back(std::move(s));
        }
        Gauge().SurveyCount = surveys;
    }

    static void AddTable(Digest& digest, const DistRptModule::DistSheetTable& t)
    {
        digest.Add(int64_t(t.Kind));
        digest.Add(int64_t(t.DateCount));
        digest.Add(int64_t(t.BaseIndex));
        digest.Add(int64_t(t.Dates.size()));
        for (const DistRptModule::DistSheetDate& d : t.Dates) {
            digest.Add(int64_t(d.PrintFlag));
            digest.Add(d.Date);
            digest.Add(int64_t(d.RowCount));
            for (const std::vector<double>* column :
                 {&d.StrainX, &d.StrainY, &d.BaseStrainX, &d.BaseStrainY, &d.ChangeX, &d.ChangeY, &d.CumulativeX,
                  &d.CumulativeY, &d.ChangeDiffX, &d.ChangeDiffY, &d.ReadingXN, &d.ReadingXR, &d.ReadingYN,
                  &d.ReadingYR, &d.Depth})
                digest.Add(*column);
        }
    }

    static void AddModuleTable(Digest& digest)
    {
        DistRptModule::DistSheetTable t;
        DistRptModule::GetSheetValues(t, true);
        AddTable(digest, t);
    }

    // Every kind, base and print range, as the print dialog prepares them.
    template <class Compute>
    uint64_t TablesDigest(Compute compute)
    {
        Digest digest;
        const int32_t count = Gauge().SurveyCount;
        for (const int16_t kind : {int16_t(0), int16_t(1)}) {
            for (const int32_t base : {-1, 0, 2, count - 1, count + 2}) {
                for (const auto& [first, last] : {std::pair{0, count - 1}, std::pair{2, count - 3}, std::pair{-3, count + 5}}) {
                    PrintModule::SheetPrintHeader.StartIndex = first;
                    PrintModule::SheetPrintHeader.EndIndex = last;
                    DistRptModule::PrepareCalcSheet(kind);
                    DistRptModule::SetBaseDateIndex(base);
                    for (int32_t i = 0; i < count; ++i)
                        DistRptModule::SetDatePrintFlag(i % 4 != 3, i);
                    compute();
                    AddModuleTable(digest);
                }
            }
        }
        DistRptModule::ClearCalcSheet();
        return digest.Value();
    }

    // No base date, one, two (one between surveys), and a first one after
    // the last survey; sums or changes; one date undrawn.
    uint64_t FigureDigest()
    {
        Digest digest;
        const double first = Date(2021, 4, 1);
        const double after = first + Gauge().SurveyCount + 3;
        const std::vector<std::vector<double>> baseDates = {{}, {first + 1}, {first + 1, first + 3.5}, {first + 2, first + 4, first + 6}, {after}};
        for (const std::vector<double>& dates : baseDates) {
            for (const int16_t sums : {int16_t(0), int16_t(-1)}) {
                CFigDist figure;
                for (const double date : dates)
                    figure.ListDateStandard.Add(date);
                figure.LstDateUndraw.Add(first + 2);
                figure.AccumFromBottom = sums;
                DistRptModule::DistSheetTable copy;
                DepthProfileExport out;
                digest.Add(int64_t(DistRptModule::CalcSheetForFigure(gauge, figure, copy, out)));
                AddTable(digest, copy);
                digest.Add(int64_t(out.Count));
                for (const DepthProfileDate& d : out.Dates) {
                    digest.Add(d.Date);
                    digest.Add(int64_t(d.IsBaseDate));
                    digest.Add(int64_t(d.RowCount));
                    for (const DepthProfileRow& row : d.Rows) {
                        digest.Add(row.Depth);
                        digest.Add(row.X);
                        digest.Add(row.Y);
                    }
                }
                AddModuleTable(digest);
                // The steps of the figure path on their own, over the table it left.
                DistRptModule::FillBaseStrainsForFigure();
                DistRptModule::CalcStrainChanges();
                DistRptModule::AccumulateChanges(true);
                AddModuleTable(digest);
            }
        }
        DistRptModule::ClearCalcSheet();
        return digest.Value();
    }
};

struct Recorded {
    uint32_t Seed;
    bool Whole;
    // Per use-previous option: off, on.
    uint64_t Sheet[2];
    uint64_t Steps[2];
    uint64_t Figure[2];
};

constexpr Recorded RecordedDigests[] = {
    {1, false,
     {0xCCB9EB5EA6AC5556ULL, 0x69B39284C2ECD1A9ULL},
     {0x068E62E18393F2A0ULL, 0x4E769CAACE8FB39CULL},
     {0x213C48B8E6AAB9A7ULL, 0xF97C6B350EB33B5DULL}},
    {2, false,
     {0x90B925F72F2F587AULL, 0xBD8085AA86FF8B7BULL},
     {0x262E2F2DD3910FA8ULL, 0x10A685A74C776634ULL},
     {0xF67EB786409BEE82ULL, 0x3053030D3EBEFFB7ULL}},
    {3, true,
     {0x1D36EA5082858F70ULL, 0xAA2FDE925B936B08ULL},
     {0x00A45F314CBBE738ULL, 0x2A6BA87CE06F9BECULL},
     {0x9D93C3E763228379ULL, 0xC7DE40AC79A240D5ULL}},
    {4, true,
     {0xDB277B9E7DA4AEB4ULL, 0x4148E8139F367004ULL},
     {0x0E232C649F58FBE0ULL, 0x5A34A7F2078C556CULL},
     {0x8A1FFCD73035F596ULL, 0x184F48E6D4140388ULL}},
};

TEST_F(DistSheetIdentityTest, EveryValueOfTheTableOnRandomGaugesIsTheRecordedOneToTheLastBit)
{
    for (const Recorded& recorded : RecordedDigests) {
        SCOPED_TRACE(testing::Message() << "seed " << recorded.Seed);
        std::mt19937 rng(recorded.Seed);
        AddSurveys(rng, std::uniform_int_distribution<int32_t>(8, 14)(rng), recorded.Whole);
        std::string got;
        for (int option = 0; option < 2; ++option) {
            Gauge().UseFollow = option == 1;
            const uint64_t sheet = TablesDigest([] { DistRptModule::ComputeSheetValues(); });
            const uint64_t steps = TablesDigest([] {
                DistRptModule::CalcStrainColumns();
                DistRptModule::FillBaseStrains();
                DistRptModule::CalcStrainChanges();
                DistRptModule::AccumulateChanges();
                DistRptModule::CalcChangeDifferences();
            });
            const uint64_t figure = FigureDigest();
            EXPECT_EQ(sheet, recorded.Sheet[option]) << "printed sheet, option " << option;
            EXPECT_EQ(steps, recorded.Steps[option]) << "steps, option " << option;
            EXPECT_EQ(figure, recorded.Figure[option]) << "figure path, option " << option;
            got += Hex(sheet) + " " + Hex(steps) + " " + Hex(figure) + "\n";
        }
        if (HasFailure())
            std::printf("seed %u digests:\n%s", recorded.Seed, got.c_str());
    }
}

} // namespace
