/*
 * Turns a finished scan into its printed report. CorrelationReportInFormModule first asks
 * HasCompletedScan, then hands the open document to the writer chosen by the best pattern's
 * MinIndexCheck. HasCompletedScan takes its count from ScanPatternCount, and the scan state is
 * only read.
 */
#include "analysis/regression/scan/ARWScanReport.h"

#include "common/TypeModule.h"
#include "common/Values.h"

#include <cmath>

namespace ARWScanReport {

QString FormatReportNumber(double value, int32_t length)
{
    if (value == MissingValue || !std::isfinite(value))
        return {};
    const QString digits = TypeModule::FormatNumberOrBlank(std::fabs(value), MissingValue, 0, 1, 6);
    // The sign stands outside `length`, and the digits are cut, not rounded: -0.98765 becomes
    // "0.987650", and a length of 5 gives "-0.987".
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits.left(std::max<int32_t>(length, 0));
}

int32_t ScanPatternCount(const ARWScanState& state)
{
    const int32_t best = state.MaxCorrelationData.ScanningPatterns;
    return best > 0 ? best : state.LastScanningSetData.ScanningPatterns;
}

bool HasCompletedScan(const ARWScanState& state)
{
    const int32_t patterns = ScanPatternCount(state);
    // A stopped scan fails on ScanCompleted, one in which no pattern succeeded on the last test.
    return state.ScanCompleted && patterns > 0 && state.ScanningPatternData.size() >= size_t(patterns) &&
           state.MaxCorrelationData.CorrelationValue() != MissingValue;
}

void CorrelationReportInFormModule(const ARWScanState& state, PrintDocument& vs, int16_t& scleft, int16_t& sctop,
                                   const Progress& progress)
{
    // The hook can be reached before any scan (the dialog is then made fresh):
    // default objects are no result to print.
    if (!HasCompletedScan(state))
        return;
    switch (state.MaxCorrelationData.MinIndexCheck) {
    case EffectiveRainKind: WriteRainBaseReport(state, vs, scleft, sctop, progress); break;
    case WaterLevelKind: WriteWaterBaseReport(state, vs, scleft, sctop, progress); break;
    default: WriteOtherBaseReport(state, vs, scleft, sctop, progress); break;
    }
}

} // namespace ARWScanReport
