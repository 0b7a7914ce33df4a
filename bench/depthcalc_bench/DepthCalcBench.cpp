// The depth calculations beside a baseline measured in the same run: the
// plain arithmetic of the same profile (both surveys' rounded tilts taken row
// by row, no depth look-up).
//  - one cumulative profile of 100, 400 and 1,000 rows, plain and with the
//    casing-tilt correction and the use-previous option; the growth from 100
//    to 400 and 1,000 rows must stay near 4 and 10 (linear), far from 16 and
//    100 (rows squared);
//  - a figure's worth of profiles: the cumulative profile of each of 100 and
//    of 1,000 surveys against the first, 100 rows each; growth near 10.

#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/store/InclinoGaugeRecord.h"
#include "support/RatioReporter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <tuple>

namespace {

constexpr int32_t FigureRows = 100;

// One inclinometer of `surveys` surveys of `rows` rows every 0.5 m; about one
// reading in fifty missing, the correction depth in the lower third.
void FillInclinometer(int32_t surveys, int32_t rows)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> reading(-50.0, 50.0);
    std::uniform_int_distribution<int> gap(0, 49);
    InclinoModule::InclinoRecords.assign(1, InclinoGaugeRecord{});
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[0];
    record.SurveyCount = surveys;
    record.Loaded = true;
    record.Surveys.resize(size_t(surveys));
    for (int32_t s = 0; s < surveys; ++s) {
        InclinoSurvey& survey = record.Surveys[size_t(s)];
        survey.SurveyDate = 40000 + s;
        survey.RowCount = int16_t(rows);
        survey.CorrectionDepth = 0.5 * (rows - rows / 3);
        for (auto* column : {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180})
            column->assign(size_t(rows) + 1, MissingValue);
        for (int32_t r = 0; r < rows; ++r) {
            survey.Depth[size_t(r)] = 0.5 * (r + 1);
            for (auto* column : {&survey.X0, &survey.X180, &survey.Y0, &survey.Y180})
                (*column)[size_t(r)] = gap(rng) == 0 ? MissingValue : reading(rng);
        }
    }
}

void SetOptions(bool corrected)
{
    InclinoModule::InclinoRecords[0].CasingTiltCorrection = corrected ? -1 : 0;
    InclinoModule::InclinoRecords[0].UsePreviousReading = corrected ? -1 : 0;
}

// The arithmetic of one profile without look-ups: both surveys' rounded
// tilts per row and axis, summed from the bottom.
double PlainProfile(int32_t target, int32_t base)
{
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[0];
    const InclinoSurvey& t = record.Surveys[size_t(target)];
    const InclinoSurvey& b = record.Surveys[size_t(base)];
    auto tilt = [](const std::vector<double>& r0, const std::vector<double>& r180, size_t r, double coefficient) {
        return r0[r] == MissingValue || r180[r] == MissingValue
            ? MissingValue
            : TypeModule::RoundHalfUp((r0[r] - r180[r]) / 2 * coefficient, 3);
    };
    double sum = 0;
    for (size_t r = size_t(b.RowCount); r-- > 0;) {
        const double tx = tilt(t.X0, t.X180, r, t.Coefficient);
        const double bx = tilt(b.X0, b.X180, r, b.Coefficient);
        const double ty = tilt(t.Y0, t.Y180, r, t.Coefficient);
        const double by = tilt(b.Y0, b.Y180, r, b.Coefficient);
        if (tx != MissingValue && bx != MissingValue)
            sum += tx - bx;
        if (ty != MissingValue && by != MissingValue)
            sum += ty - by;
    }
    return sum;
}

void BaselinePlainProfile(benchmark::State& state, int32_t rows)
{
    FillInclinometer(2, rows);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainProfile(1, 0));
}

void CumulativeProfile(benchmark::State& state, int32_t rows, bool corrected)
{
    FillInclinometer(2, rows);
    SetOptions(corrected);
    std::vector<double> x;
    std::vector<double> y;
    for (auto _ : state) {
        CalcDataLibrary::CalcInclinoCumulative(0, 1, 0, x, y, -1, corrected ? -1 : 0);
        benchmark::DoNotOptimize(x.data());
    }
}

void BaselineFigure(benchmark::State& state, int32_t surveys)
{
    FillInclinometer(surveys, FigureRows);
    for (auto _ : state) {
        for (int32_t t = 0; t < surveys; ++t)
            benchmark::DoNotOptimize(PlainProfile(t, 0));
    }
}

void FigureOfProfiles(benchmark::State& state, int32_t surveys, bool corrected)
{
    FillInclinometer(surveys, FigureRows);
    SetOptions(corrected);
    std::vector<double> x;
    std::vector<double> y;
    for (auto _ : state) {
        for (int32_t t = 0; t < surveys; ++t) {
            CalcDataLibrary::CalcInclinoCumulative(0, t, 0, x, y, -1, corrected ? -1 : 0);
            benchmark::DoNotOptimize(x.data());
        }
    }
}

// The ratios to the baselines, then the growth of each profile with its rows
// and of each figure with its surveys.
class DepthCalcReporter : public RatioReporter {
public:
    DepthCalcReporter() : RatioReporter("x the plain arithmetic of the same rows") {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0)
                continue;
            // With repetitions, the quickest: the one the shared machine disturbed least.
            const double seconds = run.real_accumulated_time / double(run.iterations);
            const auto [it, added] = seconds_.try_emplace(run.benchmark_name(), seconds);
            if (!added)
                it->second = std::min(it->second, seconds);
        }
        RatioReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        RatioReporter::Finalize();
        for (const char* name : {"Baseline_PlainProfile", "CumulativeProfile", "CumulativeProfileCorrectedUsePrevious"}) {
            for (const auto& [rows, linear, squared] : {std::tuple{"400", 4, 16}, std::tuple{"1000", 10, 100}})
                Growth(std::string(name) + "/100rows", std::string(name) + "/" + rows + "rows", rows, "rows", linear,
                       squared);
        }
        for (const char* name : {"Baseline_Figure", "FigureOfProfiles", "FigureOfProfilesCorrectedUsePrevious"})
            Growth(std::string(name) + "/100surveys", std::string(name) + "/1000surveys", "1000", "surveys", 10, 100);
    }

private:
    void Growth(const std::string& from, const std::string& to, const char* size, const char* unit, int linear,
                int squared) const
    {
        const auto small = seconds_.find(from);
        const auto large = seconds_.find(to);
        if (small != seconds_.end() && large != seconds_.end())
            std::printf("%s from 100 to %s %s: %.2f x the time (linear %d, squared %d)\n",
                        from.substr(0, from.find('/')).c_str(), size, unit, large->second / small->second, linear,
                        squared);
    }

    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A baseline, then the plain and the corrected case, of one size.
    const auto registerSize = [](const char* unit, int32_t size, benchmark::TimeUnit timeUnit, const char* baseline,
                                 auto baselineRun, const char* subject, auto subjectRun) {
        const auto named = [unit, size](const std::string& name) {
            char text[96];
            std::snprintf(text, sizeof text, "%s/%d%s", name.c_str(), int(size), unit);
            return std::string(text);
        };
        benchmark::RegisterBenchmark(named(baseline).c_str(), baselineRun, size)->Unit(timeUnit);
        benchmark::RegisterBenchmark(named(subject).c_str(), subjectRun, size, false)->Unit(timeUnit);
        benchmark::RegisterBenchmark(named(std::string(subject) + "CorrectedUsePrevious").c_str(), subjectRun, size,
                                     true)
            ->Unit(timeUnit);
    };
    for (int32_t rows : {100, 400, 1000})
        registerSize("rows", rows, benchmark::kMicrosecond, "Baseline_PlainProfile", BaselinePlainProfile,
                     "CumulativeProfile", CumulativeProfile);
    for (int32_t surveys : {100, 1000})
        registerSize("surveys", surveys, benchmark::kMillisecond, "Baseline_Figure", BaselineFigure,
                     "FigureOfProfiles", FigureOfProfiles);
    benchmark::Initialize(&argc, argv);
    DepthCalcReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
