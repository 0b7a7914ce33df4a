// The inclinometer calculation sheet's work table for 1,000 and 10,000
// surveys of 60 rows, with the casing-tilt correction and readings taken from
// earlier surveys, a tenth of the readings missing; beside it two baselines
// without depth look-ups: the plain arithmetic of the same rows (X tilt,
// change against the base, sum from the bottom), and the table's own
// arithmetic done bare (both axes, every column of the table written, missing
// readings carried from earlier surveys, the casing-tilt correction, the
// project's half-up rounding). Then the printed sheet of 200 and 1,000 pages.
// Counters: "x_plain" and "x_bare_table" time over each baseline,
// "us_per_survey" and "us_per_page", "bytes_per_page" of the page document.
#include "common/TypeModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/PrintModule.h"
#include "reports/inclinometer/InclinoRptModule.h"
#include "support/AlternatingRounds.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int IncRows = 60;

// The gauge the sheet is made of: clearing the records does not reset the
// module's own count, so a later gauge need not stand at index 0.
size_t benchGauge = 0;

void MakeInclinometer(int surveys, int rows)
{
    InclinoModule::InclinoRecords.clear();
    benchGauge = size_t(InclinoModule::NewInclinoGauge(QStringLiteral("B-1")));
    InclinoGaugeRecord& g = InclinoModule::InclinoRecords[benchGauge];
    g.Loaded = true;
    g.CasingTiltCorrection = -1;
    g.UsePreviousReading = -1;
    g.Surveys.resize(size_t(surveys));
    uint32_t seed = 12345;
    const auto missing = [&] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % 10 == 0;
    };
    for (int s = 0; s < surveys; ++s) {
        InclinoSurvey& survey = g.Surveys[size_t(s)];
        survey.SurveyDate = 40000 + s;
        InclinoModule::ResizeSurveyRows(survey, rows);
        survey.CorrectionDepth = 0.5 * (rows - 10);
        for (int r = 0; r < rows; ++r) {
            survey.Depth[size_t(r)] = 0.5 * (r + 1);
            survey.X0[size_t(r)] = missing() ? MissingValue : 100 + 0.01 * s + 0.001 * r;
            survey.X180[size_t(r)] = missing() ? MissingValue : 100 - 0.01 * s;
            survey.Y0[size_t(r)] = missing() ? MissingValue : 50 + 0.02 * s;
            survey.Y180[size_t(r)] = missing() ? MissingValue : 50;
        }
    }
    g.SurveyCount = surveys;
    PrintModule::PrintItemName = QStringLiteral("B-1");
    PrintModule::SheetPrintHeader.StartIndex = 0;
    PrintModule::SheetPrintHeader.EndIndex = surveys - 1;
}

void PrepareTable(int surveys)
{
    InclinoRptModule::PrepareCalcSheet(0);
    InclinoRptModule::SetBaseSurvey(0);
    for (int i = 0; i < surveys; ++i)
        InclinoRptModule::SetPrintFlag(-1, i);
}

// Tilts, changes against survey 0 and their sums from the bottom, row by row
// in place: the least the table can cost. Both baselines stay out of line so
// that an instruction profile tells them from the table.
[[gnu::noinline]] double PlainArithmetic()
{
    const InclinoGaugeRecord& g = InclinoModule::InclinoRecords[benchGauge];
    const InclinoSurvey& base = g.Surveys[0];
    double total = 0;
    std::vector<double> sums(IncRows);
    for (const InclinoSurvey& s : g.Surveys) {
        double sum = 0;
        for (int r = s.RowCount - 1; r >= 0; --r) {
            const double a = s.X0[size_t(r)], b = s.X180[size_t(r)];
            const double c = base.X0[size_t(r)], d = base.X180[size_t(r)];
            if (a == MissingValue || b == MissingValue || c == MissingValue || d == MissingValue)
                continue;
            sum += std::round(((a - b) / 2 * s.Coefficient) * 1000) / 1000 -
                   std::round(((c - d) / 2 * base.Coefficient) * 1000) / 1000;
            sums[size_t(r)] = sum;
        }
        total += sums[0];
    }
    return total;
}

// The table's own arithmetic done bare, into columns laid out like the
// table's (19 a survey, one value a row, touched before the timing): per row
// the four readings and the depth, both axes' tilts rounded half up from
// readings carried from the surveys before (down to the base) where missing,
// the base's tilts and the changes against them; per survey the casing-tilt
// correction amount over its zone, then the sums from the bottom, corrected,
// with each row's share of the correction. Row j of every survey is read
// against row j of the base and of the surveys before it: the bench's surveys
// share their depths, so no look-up is needed.
class BareTable {
public:
    static constexpr size_t Columns = 19;

    explicit BareTable(size_t surveys) : values_(surveys * Columns * IncRows, MissingValue) {}

    [[gnu::noinline]] double Run()
    {
        const InclinoGaugeRecord& g = InclinoModule::InclinoRecords[benchGauge];
        const std::vector<InclinoSurvey>& surveys = g.Surveys;
        double total = 0;
        for (size_t s = 0; s < surveys.size(); ++s) {
            const InclinoSurvey& survey = surveys[s];
            const InclinoSurvey& base = surveys[0];
            double* out = &values_[s * Columns * IncRows];
            const auto column = [out](size_t c) { return out + c * IncRows; };
            const int rows = survey.RowCount;
            std::array<double, IncRows> rawX{};
            std::array<double, IncRows> rawY{};
            for (int j = 0; j < rows; ++j) {
                std::array<double, 4> r{survey.X0[size_t(j)], survey.X180[size_t(j)], survey.Y0[size_t(j)],
                                        survey.Y180[size_t(j)]};
                for (size_t c = 0; c < 4; ++c)
                    column(14 + c)[j] = r[c];
                column(18)[j] = survey.Depth[size_t(j)];
                for (size_t i = s; i-- > 0;) {
                    const InclinoSurvey& earlier = surveys[i];
                    const double e[4] = {earlier.X0[size_t(j)], earlier.X180[size_t(j)], earlier.Y0[size_t(j)],
                                         earlier.Y180[size_t(j)]};
                    bool open = false;
                    for (size_t c = 0; c < 4; ++c) {
                        if (r[c] == MissingValue)
                            r[c] = e[c];
                        open = open || r[c] == MissingValue;
                    }
                    if (!open)
                        break;
                }
                rawX[size_t(j)] = Tilt(r[0], r[1], survey.Coefficient);
                rawY[size_t(j)] = Tilt(r[2], r[3], survey.Coefficient);
                const double tx = Rounded(rawX[size_t(j)]);
                const double ty = Rounded(rawY[size_t(j)]);
                const double bx = s == 0 ? tx : values_[0 * IncRows + size_t(j)];
                const double by = s == 0 ? ty : values_[6 * IncRows + size_t(j)];
                column(0)[j] = tx;
                column(6)[j] = ty;
                column(1)[j] = bx;
                column(7)[j] = by;
                column(2)[j] = Change(tx, bx);
                column(8)[j] = Change(ty, by);
            }
            // The correction amount: the mean unrounded change over the zone.
            const int zone = int(survey.CorrectionDepth / 0.5) - 1;
            std::array<double, 2> amount{0, 0};
            for (int j = rows - 1; j >= zone; --j) {
                const double baseX = Tilt(base.X0[size_t(j)], base.X180[size_t(j)], base.Coefficient);
                const double baseY = Tilt(base.Y0[size_t(j)], base.Y180[size_t(j)], base.Coefficient);
                if (rawX[size_t(j)] != MissingValue && baseX != MissingValue)
                    amount[0] += rawX[size_t(j)] - baseX;
                if (rawY[size_t(j)] != MissingValue && baseY != MissingValue)
                    amount[1] += rawY[size_t(j)] - baseY;
            }
            for (size_t a = 0; a < 2; ++a) {
                amount[a] /= double(rows - zone);
                double sum = 0;
                double previous = 0;
                for (int j = rows - 1; j >= 0; --j) {
                    const double delta = column(2 + 6 * a)[j];
                    if (delta == MissingValue)
                        continue;
                    sum += delta;
                    const double after = sum - amount[a] * double(rows - j);
                    column(3 + 6 * a)[j] = sum;
                    column(5 + 6 * a)[j] = after;
                    column(4 + 6 * a)[j] = (after - sum) - previous;
                    previous = after - sum;
                }
                total += sum;
            }
        }
        return total;
    }

private:
    static double Tilt(double r0, double r180, double coefficient)
    {
        return r0 == MissingValue || r180 == MissingValue ? MissingValue : (r0 - r180) / 2 * coefficient;
    }
    static double Rounded(double v) { return v == MissingValue ? MissingValue : TypeModule::RoundHalfUp(v, 3); }
    static double Change(double a, double b) { return a == MissingValue || b == MissingValue ? MissingValue : a - b; }

    std::vector<double> values_;
};

void BM_InclinoWorkTable(benchmark::State& state)
{
    const int surveys = int(state.range(0));
    MakeInclinometer(surveys, IncRows);
    const auto subject = [&] {
        PrepareTable(surveys);
        return SecondsOf([] { InclinoRptModule::RunCalcSheet(); });
    };
    const auto baseline = [] { return SecondsOf([] { benchmark::DoNotOptimize(PlainArithmetic()); }); };
    BareTable bare{size_t(surveys)};
    const auto bareBaseline = [&bare] { return SecondsOf([&bare] { benchmark::DoNotOptimize(bare.Run()); }); };
    for (auto _ : state)
        benchmark::DoNotOptimize(subject());
    const BestTimes best = BestOfAlternatingRounds(3, subject, baseline);
    const BestTimes bareBest = BestOfAlternatingRounds(3, subject, bareBaseline);
    state.counters["x_plain"] = best.Ratio();
    state.counters["x_bare_table"] = bareBest.Ratio();
    state.counters["us_per_survey"] = std::min(best.subject, bareBest.subject) * 1E6 / surveys;
    state.counters["plain_us_per_survey"] = best.baseline * 1E6 / surveys;
    state.counters["bare_table_us_per_survey"] = bareBest.baseline * 1E6 / surveys;
    InclinoRptModule::ClearCalcSheet();
}
BENCHMARK(BM_InclinoWorkTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_InclinoPrintedSheet(benchmark::State& state)
{
    // One survey of 30 rows a page after the first.
    const int pages = int(state.range(0));
    MakeInclinometer(pages, 30);
    int built = 0;
    size_t bytes = 0;
    const auto subject = [&] {
        PrepareTable(pages);
        return SecondsOf([&] {
            PrintDocument doc;
            PrintModule::PrintSheetByTitle(doc, InclinoRptModule::SheetTitle, QStringLiteral("B-1"), nullptr);
            built = doc.PageCount();
            bytes = doc.MemoryBytes();
        });
    };
    double seconds = 0;
    for (auto _ : state)
        seconds = subject();
    state.counters["pages"] = built;
    state.counters["us_per_page"] = seconds * 1E6 / std::max(built, 1);
    state.counters["bytes_per_page"] = double(bytes) / std::max(built, 1);
}
BENCHMARK(BM_InclinoPrintedSheet)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
