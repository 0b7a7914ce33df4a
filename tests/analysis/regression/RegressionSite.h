#pragma once

// A regression over an in-memory site: instruments of every kind added with
// the readings a test gives, and a CDataARW set up for one run.

#include "../correlation/SamplingSite.h"

#include "analysis/regression/ARWRunContext.h"
#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/CDataARW.h"

#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/weather/RainRptModule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace RegressionSite {

using namespace SamplingSite;

// The first day of the tests' working periods.
inline double Day(int i)
{
    return At(2020, 4, 1) + i;
}

// Readings of value v[i] on Day(i); MissingValue entries are left out.
inline std::vector<Reading> Daily(const std::vector<double>& values, int firstDay = 0)
{
    std::vector<Reading> readings;
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] != MissingValue)
            readings.push_back({Day(firstDay + int(i)), values[i]});
    return readings;
}

// The effective rainfall of the gauge from `first` to `last` computed directly
// (RainRptModule), row r on the day first - n + r.
inline std::vector<double> EffectiveRainRows(const QString& gauge, double alpha, int16_t n, int16_t type,
                                             double first, double last)
{
    EffectiveRainRequest request;
    request.GaugeName = gauge;
    request.Alpha = alpha;
    request.RDays = n;
    request.DateStart = first;
    request.DateEnd = last;
    request.CalcType = type;
    EffectiveRainTable table;
    RainRptModule::PrepareEffectiveRain(table, request);
    RainRptModule::ComputeEffectiveRain(table, request);
    std::vector<double> rows;
    for (int32_t r = 0; r < table.Count; ++r)
        rows.push_back(table.Rows[size_t(r)].EffectiveRain);
    RainRptModule::ClearEffectiveRain(table);
    return rows;
}

class RegressionFixture : public SamplingSite::Fixture {
protected:
    static AnchorLdmGaugeRecord& AddAnchor(const QString& name, const std::vector<Reading>& readings)
    {
        AnchorLdmGaugeRecord& gauge = AnchorLdmModule::Gauges()[size_t(Add(KindAnchorLdm, name))];
        gauge.Points = Points(readings);
        gauge.Count = int32_t(readings.size());
        gauge.Loaded = true;
        return gauge;
    }

    static FlowMeterGaugeRecord& AddFlow(const QString& name, const std::vector<Reading>& readings)
    {
        FlowMeterGaugeRecord& gauge = FlowMeterModule::FlowMeterTable[size_t(Add(KindFlowMeter, name))];
        gauge.Points = Points(readings);
        gauge.PointCount = int32_t(readings.size());
        gauge.Loaded = true;
        return gauge;
    }

    static ExpandGaugeRecord& AddExpandMode(const QString& name, int16_t valueMode, const std::vector<Reading>& readings)
    {
        ExpandGaugeRecord& gauge = AddExpand(name, readings);
        gauge.Header.ValueMode = valueMode;
        return gauge;
    }

    // A regression of `target` of kind `targetKind` on `base` of kind
    // `baseKind`, both periods Day(0) to Day(last).
    static CDataARW Regression(int16_t baseKind, const QString& base, int16_t targetKind, const QString& target,
                               int last)
    {
        CDataARW data;
        data.MinIndexCheck = baseKind;
        data.MaxIndexCheck = targetKind;
        data.AnalyzeSetting = base;
        data.AnalyzeSampling = target;
        data.DateSamplingStart = data.DateAnaStart = Day(0);
        data.DateSamplingEnd = data.DateAnaEnd = Day(last);
        return data;
    }

    // The bits of each value of a series: what a bit-for-bit comparison compares.
    static std::vector<uint64_t> Bits(const std::vector<double>& series)
    {
        std::vector<uint64_t> bits(series.size());
        if (!series.empty())
            std::memcpy(bits.data(), series.data(), series.size() * sizeof(double));
        return bits;
    }

    // Two calls of one correlation held to each other to the bit: the
    // failure text, every result of the fit, the count and direction, and
    // every array of their contexts.
    static void ExpectSameCallResults(const CDataARW& walkedData, const CDataARW& samplersData,
                                      const ARWRunContext& walked, const ARWRunContext& samplers,
                                      const std::string& at)
    {
        EXPECT_EQ(walkedData.CorrelationErrorText(), samplersData.CorrelationErrorText()) << at;
        const auto results = [](const CDataARW& d) {
            return std::vector<double>{d.CorA, d.CorB, d.corr, d.corExpA, d.corExpB, d.corExpR,
                                       d.AveX, d.AveY, d.vx,   d.vy,      d.vxy};
        };
        EXPECT_EQ(Bits(results(walkedData)), Bits(results(samplersData))) << at;
        EXPECT_EQ(walkedData.numbersampling, samplersData.numbersampling) << at;
        EXPECT_EQ(walkedData.FinalActionSgn, samplersData.FinalActionSgn) << at;
        const std::vector<double> ARWRunContext::*arrays[] = {
            &ARWRunContext::ARWBaseValues,     &ARWRunContext::ARWTargetValues, &ARWRunContext::ARWMeasuredValues,
            &ARWRunContext::ARWAnalysedValues, &ARWRunContext::ARWDates,        &ARWRunContext::ARWAccumulatedValues,
            &ARWRunContext::ARWSampledX,       &ARWRunContext::ARWSampledY};
        for (size_t a = 0; a < std::size(arrays); ++a)
            EXPECT_EQ(Bits(walked.*arrays[a]), Bits(samplers.*arrays[a])) << at << " array " << a;
    }

    // The entries of a series, MissingValue shown as such.
    static std::vector<double> Slice(const std::vector<double>& series, size_t from, size_t to)
    {
        return std::vector<double>(series.begin() + long(from), series.begin() + long(to) + 1);
    }
};

} // namespace RegressionSite
