#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The profiles of many surveys of one pipe strain gauge in one drawing pass.
// Each survey's depth index is built once for the pass and a reading followed
// back over a gap is remembered for the next survey, so that a pass over
// every survey grows with surveys times rows. The answers are those of the
// CalcDataLibrary calls of the same meaning (same codes); the gauge must stay
// unchanged while the pass lives.
class DistProfilePass {
public:
    explicit DistProfilePass(int32_t gauge);
    ~DistProfilePass();
    DistProfilePass(const DistProfilePass&) = delete;
    DistProfilePass& operator=(const DistProfilePass&) = delete;

    // CalcDataLibrary::CalcDistInterval, CalcDistCumulative and CalcDistIntervalDiff.
    void Interval(int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y, int16_t selector,
                  int16_t usePrevious);
    void Cumulative(int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y, int16_t selector,
                    int16_t usePrevious);
    void IntervalDiff(int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y, int16_t selector,
                      int16_t usePrevious);

    // Rows of the survey that have a depth cell.
    int32_t Rows(int32_t survey);
    // The first row of the survey whose depth matches, trying row `guess`
    // first; -1 when none does.
    int32_t FindRow(int32_t survey, double depth, int32_t guess);
    // The first row matching row `row`'s own depth (-1 for a row not held).
    int32_t OwnRow(int32_t survey, int32_t row);
    // CalcDataLibrary::CalcDistStrainAtRow.
    double StrainAtRow(int32_t survey, int32_t row, int16_t axis, int16_t roundFlag);

private:
    struct Reader;
    int32_t gauge_;
    std::unique_ptr<Reader> reader_;
};
