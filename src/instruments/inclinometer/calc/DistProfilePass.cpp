#include "instruments/inclinometer/calc/DistProfilePass.h"

#include "instruments/inclinometer/calc/detail/DistProfiles.h"

using namespace DepthCalc;

struct DistProfilePass::Reader : DistReader {
    using DistReader::DistReader;
};

DistProfilePass::DistProfilePass(int32_t gauge) : gauge_(gauge), reader_(std::make_unique<Reader>(gauge))
{
    reader_->KeepEverySurvey();
}

DistProfilePass::~DistProfilePass() = default;

void DistProfilePass::Interval(int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y,
                               int16_t selector, int16_t usePrevious)
{
    DistIntervalProfile(*reader_, target, base, x, y, selector, usePrevious);
}

void DistProfilePass::Cumulative(int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y,
                                 int16_t selector, int16_t usePrevious)
{
    DistCumulativeProfile(*reader_, target, base, x, y, selector, usePrevious);
}

void DistProfilePass::IntervalDiff(int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y,
                                   int16_t selector, int16_t usePrevious)
{
    DistIntervalDiffProfile(*reader_, target, base, x, y, selector, usePrevious);
}

int32_t DistProfilePass::Rows(int32_t survey)
{
    return reader_->Rows(survey);
}

int32_t DistProfilePass::FindRow(int32_t survey, double depth, int32_t guess)
{
    return reader_->ViewOf(survey).FindRow(depth, guess);
}

int32_t DistProfilePass::OwnRow(int32_t survey, int32_t row)
{
    return reader_->ViewOf(survey).OwnRow(row);
}

double DistProfilePass::StrainAtRow(int32_t survey, int32_t row, int16_t axis, int16_t roundFlag)
{
    int32_t cN = 0;
    int32_t cR = 0;
    if (gauge_ < 0 || survey < 0 || row < 0 || row >= reader_->Rows(survey) || !AxisColumns(axis, cN, cR))
        return MissingValue;
    return DistRounded(RawTiltAtRow(*reader_, survey, row, axis), roundFlag);
}
