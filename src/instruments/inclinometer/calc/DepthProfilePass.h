#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace DepthCalc {
template <class Traits>
class DepthGaugeReader;
} // namespace DepthCalc

// What a drawing pass over many surveys of one depth gauge keeps: every
// survey's view and depth index, built once for the pass, and each reading
// followed back over a gap, remembered for the next survey, so that a pass
// over every survey grows with surveys times rows. A kind's pass adds its
// profiles (DistProfilePass, InclinoProfilePass); the gauge must stay
// unchanged while the pass lives.
template <class Traits>
class DepthProfilePass {
public:
    explicit DepthProfilePass(int32_t gauge);
    ~DepthProfilePass();
    DepthProfilePass(const DepthProfilePass&) = delete;
    DepthProfilePass& operator=(const DepthProfilePass&) = delete;

    // The kind's CalcDataLibrary interval, cumulative and interval-difference
    // profiles (CalcInclinoInterval, CalcDistInterval, ...), same codes.
    void Interval(int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y, int16_t selector,
                  int16_t usePrevious);
    void Cumulative(int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y, int16_t selector,
                    int16_t usePrevious);
    void IntervalDiff(int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y, int16_t selector,
                      int16_t usePrevious);

    // The kind's CalcDataLibrary variations at one depth (CalcInclinoIntervalAtDepth,
    // CalcDistCumulativeAtDepth, ...), same codes.
    void IntervalAtDepth(int32_t target, int32_t base, double depth, double& x, double& y, int16_t selector,
                         int16_t usePrevious);
    void CumulativeAtDepth(int32_t target, int32_t base, double depth, double& x, double& y, int16_t selector,
                           int16_t usePrevious);

    // Rows of the survey that have a depth cell.
    int32_t Rows(int32_t survey);
    // The first row of the survey whose depth matches, trying row `guess`
    // first; -1 when none does.
    int32_t FindRow(int32_t survey, double depth, int32_t guess);
    // The first row matching row `row`'s own depth (-1 for a row not held).
    int32_t OwnRow(int32_t survey, int32_t row);

protected:
    DepthCalc::DepthGaugeReader<Traits>& Reader() { return *reader_; }
    // The unrounded tilt (or strain) of an axis at a row; missing for a
    // gauge, survey, row or axis not held.
    double UnroundedTiltAt(int32_t survey, int32_t row, int16_t axis);

private:
    std::unique_ptr<DepthCalc::DepthGaugeReader<Traits>> reader_;
};
