#pragma once

#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

// Gauges of the three depth instruments registered with the open site by
// their stores and filled straight in, one row of a survey per line: depth,
// then the readings.
namespace DepthCalcFixtures {

inline constexpr double M = MissingValue;
// Value modes of the multi-layer gauge.
inline constexpr int16_t Increments = 0;
inline constexpr int16_t Cumulative = 1;

struct ReadingRow {
    double Depth;
    double Reading0 = M; // X0 / XN
    double Reading180 = M; // X180 / XR
    double Y0 = M; // Y0 / YN
    double Y180 = M; // Y180 / YR
};

// A column with the spare element after the rows, as the stores keep it.
inline std::vector<double> WithSpare(std::vector<double> values)
{
    if (!values.empty())
        values.push_back(M);
    return values;
}

template <class Survey>
void FillRows(Survey& s, const std::vector<ReadingRow>& rows, std::vector<double>& c0, std::vector<double>& c180,
              std::vector<double>& y0, std::vector<double>& y180)
{
    s.RowCount = int16_t(rows.size());
    std::vector<double> depth;
    for (const ReadingRow& row : rows) {
        depth.push_back(row.Depth);
        c0.push_back(row.Reading0);
        c180.push_back(row.Reading180);
        y0.push_back(row.Y0);
        y180.push_back(row.Y180);
    }
    s.Depth = WithSpare(depth);
    c0 = WithSpare(c0);
    c180 = WithSpare(c180);
    y0 = WithSpare(y0);
    y180 = WithSpare(y180);
}

// Random rows of survey `s` at 1 to 30 m: a row left out now and then past
// the first survey, depths off by 3 mm now and then, one reading in twenty
// missing and reading 0 at 5 m never read.
template <class Random>
std::vector<ReadingRow> RandomReadingRows(Random& random, int32_t s)
{
    std::uniform_real_distribution<double> reading(-50, 50);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<ReadingRow> rows;
    for (int32_t r = 0; r < 30; ++r) {
        if (s > 0 && unit(random) < 0.03)
            continue;
        const double depth = r + 1 + (unit(random) < 0.1 ? 0.003 : 0.0);
        const auto value = [&] { return unit(random) < 0.05 ? M : reading(random); };
        ReadingRow row{depth, value(), value(), value(), value()};
        if (r == 4)
            row.Reading0 = M;
        rows.push_back(row);
    }
    return rows;
}

inline InclinoSurvey Inclino(const std::vector<ReadingRow>& rows, double coefficient = 1.0,
                             double correctionDepth = M)
{
    InclinoSurvey s;
    s.SurveyDate = 45000;
    FillRows(s, rows, s.X0, s.X180, s.Y0, s.Y180);
    s.Coefficient = coefficient;
    s.CorrectionDepth = correctionDepth;
    return s;
}

// Rows whose X and Y tilts are the given values (readings 2t and 0), depths 1, 2, 3, ...
inline InclinoSurvey InclinoTilts(const std::vector<double>& tilts, double correctionDepth = M)
{
    std::vector<ReadingRow> rows;
    for (size_t i = 0; i < tilts.size(); ++i) {
        const double r0 = tilts[i] == M ? M : 2 * tilts[i];
        rows.push_back({double(i + 1), r0, r0 == M ? M : 0.0, r0, r0 == M ? M : 0.0});
    }
    return Inclino(rows, 1.0, correctionDepth);
}

inline int32_t AddInclinoGauge(std::vector<InclinoSurvey> surveys, int16_t casingTiltCorrection = 0,
                               int16_t usePreviousReading = 0)
{
    const int32_t index = InclinoModule::NewInclinoGauge(QStringLiteral("I%1").arg(InclinoModule::InclinoRecords.size()));
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    record.SurveyCount = int32_t(surveys.size());
    for (size_t i = 0; i < surveys.size(); ++i)
        surveys[i].SurveyDate = 45000 + double(i);
    record.Surveys = std::move(surveys);
    record.CasingTiltCorrection = casingTiltCorrection;
    record.UsePreviousReading = usePreviousReading;
    record.Loaded = true;
    return index;
}

inline DistSurvey Dist(const std::vector<ReadingRow>& rows, double coefficient = 1.0)
{
    DistSurvey s;
    FillRows(s, rows, s.XN, s.XR, s.YN, s.YR);
    s.Coefficient = coefficient;
    return s;
}

inline int32_t AddDistGauge(std::vector<DistSurvey> surveys)
{
    const int32_t index = DistModule::NewDistGauge(QStringLiteral("D%1").arg(OpenGenba.Count(KindDist)));
    DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
    record.SurveyCount = int32_t(surveys.size());
    for (size_t i = 0; i < surveys.size(); ++i)
        surveys[i].SurveyDate = 45000 + double(i);
    record.Surveys = std::move(surveys);
    record.Loaded = true;
    return index;
}

struct LayerRow {
    double Depth;
    double Value;
};

inline StratumSurvey Stratum(const std::vector<LayerRow>& rows)
{
    StratumSurvey s;
    s.RowCount = int16_t(rows.size());
    std::vector<double> depth;
    std::vector<double> value;
    for (const LayerRow& row : rows) {
        depth.push_back(row.Depth);
        value.push_back(row.Value);
    }
    s.Depth = WithSpare(depth);
    s.Value = WithSpare(value);
    return s;
}

// Value mode 0: the surveys hold increments; 1: cumulative values.
inline int32_t AddStratumGauge(std::vector<StratumSurvey> surveys, int16_t valueMode)
{
    const int32_t index = StratumModule::NewStratumGauge(QStringLiteral("S%1").arg(OpenGenba.Count(KindStratum)));
    StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(index)];
    record.Header.ValueMode = valueMode;
    record.SurveyCount = int32_t(surveys.size());
    for (size_t i = 0; i < surveys.size(); ++i)
        surveys[i].SurveyDate = 45000 + double(i);
    record.Surveys = std::move(surveys);
    record.Loaded = true;
    return index;
}

// Every site table empty before and after each test.
class DepthCalcTest : public ::testing::Test {
protected:
    void SetUp() override { ClearTables(); }
    void TearDown() override { ClearTables(); }

    static void ClearTables()
    {
        InclinoModule::InclinoRecords.clear();
        DistModule::DistGauges.clear();
        StratumModule::ClearStratumTable();
        StratumModule::ResizeStratumTable(0);
        OpenGenba = GenbaRecord{};
    }
};

// Entries 0 .. n - 1 of a profile, compared with a tolerance; MissingValue
// must match exactly.
inline void ExpectProfile(const std::vector<double>& actual, const std::vector<double>& expected,
                          const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_GE(actual.size(), expected.size() + 1) << "a profile holds indexes 0 .. n";
    for (size_t r = 0; r < expected.size(); ++r) {
        if (expected[r] == M) {
            EXPECT_EQ(actual[r], M) << "row " << r;
        } else {
            EXPECT_NEAR(actual[r], expected[r], 1E-9) << "row " << r;
        }
    }
}

} // namespace DepthCalcFixtures
