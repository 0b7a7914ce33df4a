// The multi-layer work table over random gauges, reduced to one digest of the
// bits of every value per seed, value mode and option: the table as the
// printed sheet computes it, step by step, and as the figure path fills it
// with its 3-D export. The digests were recorded from the table as it stood
// before its hot path was reworked: a changed digest is a changed result,
// however small.

#include "DepthSurveyShapes.h"
#include "StratumSheetFixture.h"

#include "common/ColDate.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

using namespace DepthSurveyShapes;
using stratumsheet::StratumSheetTest;

class StratumSheetIdentityTest : public StratumSheetTest {
protected:
    // Random shapes (one value column); with `sparse` the readings made whole
    // numbers and half of them missing besides, so that the use-previous
    // option carries readings along long chains.
    void AddSurveys(std::mt19937& rng, int32_t surveys, bool sparse)
    {
        Gauge().Surveys.clear();
        const std::vector<SurveyShape> shapes = RandomSurveys(rng, surveys);
        for (size_t i = 0; i < shapes.size(); ++i) {
            StratumSurvey s = SurveyOf<StratumSurvey, 1>(shapes[i], {&StratumSurvey::Value});
            s.SurveyDate = Date(2021, 4, 1) + double(i);
            if (sparse)
                for (double& v : s.Value)
                    v = rng() % 2 == 0 ? MissingValue : std::isfinite(v) && v != MissingValue ? std::round(v * 100) : v;
            Gauge().Surveys.push_back(std::move(s));
        }
        Gauge().SurveyCount = surveys;
    }

    static void AddTable(Digest& digest, const StratumRptModule::StratumSheetTable& t)
    {
        digest.Add(int64_t(t.Count));
        digest.Add(int64_t(t.BaseIndex));
        digest.Add(int64_t(t.Rows.size()));
        for (const StratumRptModule::StratumSheetRow& d : t.Rows) {
            digest.Add(int64_t(d.Selected));
            digest.Add(d.Date);
            digest.Add(int64_t(d.RowCount));
            for (const std::vector<double>* column :
                 {&d.Difference, &d.Cumulative, &d.BaseValue, &d.Elongation, &d.IntervalElongation,
                  &d.DepthAccumulation, &d.Depth, &d.StoredIncrement, &d.StoredCumulative})
                digest.Add(*column);
        }
    }

    // Every base, as the print dialog prepares it.
    template <class Compute>
    uint64_t TablesDigest(Compute compute)
    {
        Digest digest;
        const int32_t count = Gauge().SurveyCount;
        for (const int32_t base : {-1, 0, 2, count - 1, count + 2}) {
            PrintModule::SheetPrintHeader.StartIndex = 0;
            PrintModule::SheetPrintHeader.EndIndex = count - 1;
            StratumRptModule::PrepareCalcSheet();
            StratumRptModule::SetBaseDateIndex(base);
            for (int32_t i = 0; i < count; ++i)
                StratumRptModule::SetDateSelected(i % 4 != 3 ? -1 : 0, i);
            compute();
            AddTable(digest, StratumRptModule::SheetTable());
        }
        // The look-back of every depth the gauge holds, from every survey.
        for (int32_t survey = 0; survey <= count; ++survey) {
            for (const StratumSurvey& s : Gauge().Surveys) {
                for (const double depth : s.Depth) {
                    int32_t previousSurvey = 0, previousRow = 0;
                    StratumRptModule::FindPreviousDepthRow(depth, survey, previousSurvey, previousRow);
                    digest.Add(int64_t(previousSurvey));
                    digest.Add(int64_t(previousRow));
                }
            }
        }
        StratumRptModule::ClearCalcSheet();
        return digest.Value();
    }

    // No base date, one, two (one between surveys), three, and a first one
    // after the last survey; one date undrawn.
    uint64_t FigureDigest()
    {
        Digest digest;
        const double first = Date(2021, 4, 1);
        const double after = first + Gauge().SurveyCount + 3;
        const std::vector<std::vector<double>> baseDates = {
            {}, {first + 1}, {first + 1, first + 3.5}, {first + 2, first + 4, first + 6}, {after}};
        for (const std::vector<double>& dates : baseDates) {
            ColDate bases, undrawn;
            for (const double date : dates)
                bases.Add(date);
            undrawn.Add(first + 2);
            StratumRptModule::StratumSheetTable copy;
            DepthProfileExport out;
            const StratumRptModule::FigureSheetResult filled =
                StratumRptModule::CalcSheetForFigure(gauge, {bases, undrawn}, copy, out);
            digest.Add(int64_t(filled.filled));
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
            AddTable(digest, StratumRptModule::SheetTable());
            // The steps of the figure path on their own, over the table it left.
            StratumRptModule::CalcCumulativeValues(true);
            StratumRptModule::CalcBaseValues(true);
            StratumRptModule::CalcElongation();
            StratumRptModule::CalcIntervalElongation();
            StratumRptModule::CalcDepthAccumulation();
            AddTable(digest, StratumRptModule::SheetTable());
        }
        StratumRptModule::ClearCalcSheet();
        return digest.Value();
    }
    // What a reader meets around a prepared table: the table read before any
    // step (after one computed on other values), each step alone on a
    // prepared table, the sheet computed twice without preparing again, a
    // table prepared for the gauge and computed for another one or after the
    // gauge lost rows and surveys, and the figure path over surveys whose
    // dates repeat and run out of order.
    uint64_t PreparedTableDigest(std::mt19937& rng)
    {
        Digest digest;
        const int32_t count = Gauge().SurveyCount;
        const auto prepare = [&](int32_t base) {
            PrintModule::SheetPrintHeader.StartIndex = 0;
            PrintModule::SheetPrintHeader.EndIndex = count - 1;
            StratumRptModule::PrepareCalcSheet();
            StratumRptModule::SetBaseDateIndex(base);
        };
        const std::vector<void (*)()> steps = {
            [] { StratumRptModule::CalcCumulativeValues(false); }, [] { StratumRptModule::CalcBaseValues(false); },
            [] { StratumRptModule::CalcElongation(); },           [] { StratumRptModule::CalcIntervalElongation(); },
            [] { StratumRptModule::CalcDepthAccumulation(); },    [] {}};
        for (const int32_t base : {0, 2, -1}) {
            for (void (*step)() : steps) {
                prepare(1);
                StratumRptModule::CalcSheet();
                prepare(base);
                step();
                AddTable(digest, StratumRptModule::SheetTable());
            }
            StratumRptModule::CalcSheet();
            StratumRptModule::CalcSheet();
            AddTable(digest, StratumRptModule::SheetTable());
        }

        // A second gauge of other shapes, computed over the table of the first.
        const std::vector<StratumSurvey> own = Gauge().Surveys;
        const int32_t other = StratumModule::NewStratumGauge(QStringLiteral("M-2"));
        StratumModule::StratumRecords[size_t(other)].Loaded = true;
        StratumModule::StratumRecords[size_t(other)].Header.ValueMode = Gauge().Header.ValueMode;
        StratumModule::StratumRecords[size_t(other)].UseFollow = Gauge().UseFollow;
        AddSurveys(rng, count + 3, false);
        std::swap(StratumModule::StratumRecords[size_t(other)].Surveys, Gauge().Surveys);
        StratumModule::StratumRecords[size_t(other)].SurveyCount = count + 3;
        Gauge().Surveys = own;
        Gauge().SurveyCount = count;
        for (const bool toOther : {true, false}) {
            PrintModule::PrintItemName = toOther ? QStringLiteral("M-1") : QStringLiteral("M-2");
            prepare(2);
            PrintModule::PrintItemName = toOther ? QStringLiteral("M-2") : QStringLiteral("M-1");
            StratumRptModule::CalcSheet();
            AddTable(digest, StratumRptModule::SheetTable());
        }
        PrintModule::PrintItemName = QStringLiteral("M-1");
        StratumModule::StratumRecords.erase(StratumModule::StratumRecords.begin() + other);

        // The gauge edited after preparing: rows and the last survey gone.
        prepare(1);
        Gauge().Surveys[1].RowCount = int16_t(std::max(Gauge().Surveys[1].RowCount - 3, 0));
        Gauge().SurveyCount = count - 1;
        StratumRptModule::CalcSheet();
        AddTable(digest, StratumRptModule::SheetTable());
        Gauge().Surveys = own;
        Gauge().SurveyCount = count;

        // Repeated and unordered dates with base dates on them.
        const double first = Date(2021, 4, 1);
        Gauge().Surveys[4].SurveyDate = Gauge().Surveys[3].SurveyDate;
        std::swap(Gauge().Surveys[6].SurveyDate, Gauge().Surveys[7].SurveyDate);
        for (const std::vector<double>& dates :
             std::vector<std::vector<double>>{{first + 1, first + 3}, {first + 3, first + 7}, {first + 2, first + 6}}) {
            ColDate bases, undrawn;
            for (const double date : dates)
                bases.Add(date);
            StratumRptModule::StratumSheetTable copy;
            DepthProfileExport out;
            digest.Add(int64_t(StratumRptModule::CalcSheetForFigure(gauge, {bases, undrawn}, copy, out).filled));
            AddTable(digest, copy);
        }
        Gauge().Surveys = own;
        StratumRptModule::ClearCalcSheet();
        return digest.Value();
    }
};

struct Recorded {
    uint32_t Seed;
    bool Sparse;
    // Per value mode (differences, cumulative values) and use-previous option (off, on).
    uint64_t Sheet[2][2];
    uint64_t Steps[2][2];
    uint64_t Figure[2][2];
};

constexpr Recorded RecordedDigests[] = {
    {1, false,
     {{0xB7DD5128A5FDC13EULL, 0x562AFE4BF2B12B8BULL}, {0xE98FC2C634D1DFE0ULL, 0x2A3E8FE0AD1177B1ULL}},
     {{0xB7DD5128A5FDC13EULL, 0x562AFE4BF2B12B8BULL}, {0xE98FC2C634D1DFE0ULL, 0x2A3E8FE0AD1177B1ULL}},
     {{0xB934A153638F94C3ULL, 0x3D90D7A5DFEE54F3ULL}, {0x4129473A28993880ULL, 0x0567B42BEE26750DULL}}},
    {2, false,
     {{0x796B1CB38441DE87ULL, 0xD44B3015E92BEA41ULL}, {0x718D9C9036E3D928ULL, 0x03C54995EE3A50E1ULL}},
     {{0x796B1CB38441DE87ULL, 0xD44B3015E92BEA41ULL}, {0x718D9C9036E3D928ULL, 0x03C54995EE3A50E1ULL}},
     {{0x4AB45B4DBAFEC3BBULL, 0xD797FB673EDAFDF4ULL}, {0x3A108E621416DB55ULL, 0x986EB394BE015A2AULL}}},
    {3, true,
     {{0x5DDF42C32F372027ULL, 0xB53C4C539CC3FA09ULL}, {0x7E2C7385002639CDULL, 0xA6A23A3BD6D631ECULL}},
     {{0x5DDF42C32F372027ULL, 0xB53C4C539CC3FA09ULL}, {0x7E2C7385002639CDULL, 0xA6A23A3BD6D631ECULL}},
     {{0x1DD61C1590F7CE25ULL, 0x079E3AF507297F3DULL}, {0x08DDBC77A1AA065CULL, 0xEDCCC9EC6775678DULL}}},
    {4, true,
     {{0xBF8B19C722575B07ULL, 0x685C750B21DD4317ULL}, {0x9D094D602514FB78ULL, 0x86A41BB1B575986FULL}},
     {{0xBF8B19C722575B07ULL, 0x685C750B21DD4317ULL}, {0x9D094D602514FB78ULL, 0x86A41BB1B575986FULL}},
     {{0x21AE7E08685DC732ULL, 0x77CE3D2FFC47115CULL}, {0x7FCAF83FC9366144ULL, 0xD128BFCBE52EE2C9ULL}}},
};

TEST_F(StratumSheetIdentityTest, EveryValueOfTheTableOnRandomGaugesIsTheRecordedOneToTheLastBit)
{
    for (const Recorded& recorded : RecordedDigests) {
        SCOPED_TRACE(testing::Message() << "seed " << recorded.Seed);
        std::mt19937 rng(recorded.Seed);
        AddSurveys(rng, std::uniform_int_distribution<int32_t>(8, 14)(rng), recorded.Sparse);
        std::string got;
        for (int mode = 0; mode < 2; ++mode) {
            Gauge().Header.ValueMode = int16_t(mode);
            for (int option = 0; option < 2; ++option) {
                Gauge().UseFollow = option == 1;
                const uint64_t sheet = TablesDigest([] { StratumRptModule::CalcSheet(); });
                const uint64_t steps = TablesDigest([] {
                    StratumRptModule::CalcCumulativeValues(false);
                    StratumRptModule::CalcBaseValues(false);
                    StratumRptModule::CalcElongation();
                    StratumRptModule::CalcIntervalElongation();
                    StratumRptModule::CalcDepthAccumulation();
                });
                const uint64_t figure = FigureDigest();
                EXPECT_EQ(sheet, recorded.Sheet[mode][option]) << "printed sheet, mode " << mode << ", option " << option;
                EXPECT_EQ(steps, recorded.Steps[mode][option]) << "steps, mode " << mode << ", option " << option;
                EXPECT_EQ(figure, recorded.Figure[mode][option]) << "figure path, mode " << mode << ", option " << option;
                got += Hex(sheet) + " " + Hex(steps) + " " + Hex(figure) + "\n";
            }
        }
        if (HasFailure())
            std::printf("seed %u digests:\n%s", recorded.Seed, got.c_str());
    }
}

constexpr struct {
    uint32_t Seed;
    bool Sparse;
    uint64_t Digest[2][2];
    // Per value mode and use-previous option, as in RecordedDigests.
} RecordedPreparedDigests[] = {
    {5, false, {{0x224B39FA2993ECE3ULL, 0x5F05AA341A9AF684ULL}, {0x420167C8D187FFA3ULL, 0x7C4D845AF4EB0262ULL}}},
    {6, true, {{0x060C9FC37D6C7B59ULL, 0xBA2CAD4D53FCFCD2ULL}, {0x6A745DE0CAC5D51AULL, 0x8B034098F9D25B39ULL}}},
    {7, true, {{0xC59CC047CF6776FDULL, 0x36766A78AEFF8FBCULL}, {0x9D9A60471E09ABDAULL, 0x66C6259DF4C49F8DULL}}},
};

TEST_F(StratumSheetIdentityTest, APreparedTableReadsAndComputesAsRecordedWhateverCameBefore)
{
    for (const auto& recorded : RecordedPreparedDigests) {
        SCOPED_TRACE(testing::Message() << "seed " << recorded.Seed);
        std::string got;
        for (int mode = 0; mode < 2; ++mode) {
            for (int option = 0; option < 2; ++option) {
                std::mt19937 rng(recorded.Seed);
                AddSurveys(rng, std::uniform_int_distribution<int32_t>(9, 14)(rng), recorded.Sparse);
                Gauge().Header.ValueMode = int16_t(mode);
                Gauge().UseFollow = option == 1;
                const uint64_t digest = PreparedTableDigest(rng);
                EXPECT_EQ(digest, recorded.Digest[mode][option]) << "mode " << mode << ", option " << option;
                got += Hex(digest) + " ";
            }
        }
        if (HasFailure())
            std::printf("seed %u digests: %s\n", recorded.Seed, got.c_str());
    }
}

} // namespace
