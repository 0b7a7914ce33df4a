#include "reports/pipestrain/DistRptModule.h"

#include "common/TypeModule.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/pipestrain/DistModule.h"
#include "print/PrintModule.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace DistRptModule {

namespace {

DistSheetTable table;

// Reading columns of the depth calculations.
constexpr int32_t ColumnXN = 5;
constexpr int32_t ColumnXR = 6;
constexpr int32_t ColumnYN = 7;
constexpr int32_t ColumnYR = 8;

bool Present(double v)
{
    return v != MissingValue;
}

int32_t GaugeIndex()
{
    return DistModule::FindDistGauge(PrintModule::PrintItemName, true);
}

int32_t SurveysHeld(const DistGaugeRecord& gauge)
{
    return int32_t(std::clamp<int64_t>(gauge.SurveyCount, 0, int64_t(gauge.Surveys.size())));
}

// The rows of a survey that every row array holds.
int32_t RowsHeld(const DistSurvey& survey)
{
    const size_t held = std::min({survey.Depth.size(), survey.XN.size(), survey.XR.size(), survey.YN.size(), survey.YR.size()});
    return std::clamp<int32_t>(survey.RowCount, 0, int32_t(std::min<size_t>(held, INT16_MAX)));
}

std::array<std::vector<double>*, 15> Columns(DistSheetDate& d)
{
    return {&d.StrainX,     &d.StrainY,     &d.BaseStrainX, &d.BaseStrainY, &d.ChangeX,
            &d.ChangeY,     &d.CumulativeX, &d.CumulativeY, &d.ChangeDiffX, &d.ChangeDiffY,
            &d.ReadingXN,   &d.ReadingXR,   &d.ReadingYN,   &d.ReadingYR,   &d.Depth};
}

double At(const std::vector<double>& values, int32_t row)
{
    return row >= 0 && size_t(row) < values.size() ? values[size_t(row)] : MissingValue;
}

// The entries the table holds for the selected gauge: never past either.
int32_t EntriesHeld(const DistGaugeRecord& gauge)
{
    return std::min<int32_t>(std::min<int32_t>(table.DateCount, int32_t(table.Dates.size())), SurveysHeld(gauge));
}

// c × (N − R) ÷ 2 rounded half away from zero to a whole number; missing
// when a factor is missing or the product leaves the double range.
double Strain(double n, double r, double c)
{
    if (!Present(n) || !Present(r) || !Present(c))
        return MissingValue;
    const double v = c * (n - r) / 2;
    return std::isfinite(v) ? TypeModule::RoundHalfUp(v, 0) : MissingValue;
}

// The survey range of the print header, within the table.
std::pair<int32_t, int32_t> Range()
{
    return {std::max(PrintModule::SheetPrintHeader.StartIndex, 0),
            std::min(PrintModule::SheetPrintHeader.EndIndex, std::min(table.DateCount, int32_t(table.Dates.size())) - 1)};
}

// The difference of two stored values, missing when one is missing or the
// result is no finite number.
double Difference(double a, double b)
{
    if (!Present(a) || !Present(b))
        return MissingValue;
    const double v = a - b;
    return std::isfinite(v) ? v : MissingValue;
}

} // namespace

void PrepareCalcSheet(int16_t kind)
{
    table.Kind = kind;
    const int32_t index = GaugeIndex();
    if (index < 0)
        return;
    const DistGaugeRecord& gauge = DistModule::DistGauges[size_t(index)];
    const int32_t count = SurveysHeld(gauge);
    table.Dates.resize(size_t(count));
    table.DateCount = count;
    for (int32_t i = 0; i < count; ++i) {
        DistSheetDate& d = table.Dates[size_t(i)];
        d.RowCount = RowsHeld(gauge.Surveys[size_t(i)]);
        for (std::vector<double>* column : Columns(d))
            column->assign(size_t(d.RowCount), MissingValue);
    }
}

void ClearCalcSheet()
{
    table.Dates.clear();
    table.Dates.shrink_to_fit();
    table.DateCount = 0;
}

void SetBaseDateIndex(int32_t survey)
{
    table.BaseIndex = survey;
}

void SetDatePrintFlag(bool flag, int32_t survey)
{
    if (survey >= 0 && size_t(survey) < table.Dates.size())
        table.Dates[size_t(survey)].PrintFlag = flag ? -1 : 0;
}

void CalcStrainColumns()
{
    const int32_t index = GaugeIndex();
    if (index < 0)
        return;
    if (DistModule::DistGauges[size_t(index)].UseFollow)
        CalcStrainsWithPrevious();
    else
        CalcStrainsOwnReadings();
}

namespace {

// Runs `fill(index, i, survey, entry, j, depth)` for every row j of every
// entry i of the selected gauge whose depth is present; a row without a
// depth keeps every field missing.
template <class Fill>
void EachDepthRow(Fill fill)
{
    const int32_t index = GaugeIndex();
    if (index < 0)
        return;
    const DistGaugeRecord& gauge = DistModule::DistGauges[size_t(index)];
    const int32_t count = EntriesHeld(gauge);
    for (int32_t i = 0; i < count; ++i) {
        const DistSurvey& survey = gauge.Surveys[size_t(i)];
        DistSheetDate& d = table.Dates[size_t(i)];
        for (int32_t j = 0; j < d.RowCount; ++j)
            if (const double depth = At(survey.Depth, j); Present(depth))
                fill(index, i, survey, d, j, depth);
    }
}

} // namespace

void CalcStrainsOwnReadings()
{
    EachDepthRow([](int32_t index, int32_t i, const DistSurvey& survey, DistSheetDate& d, int32_t j, double depth) {
        // The first row within 0.005 m of this depth gives the readings.
        const int32_t row = DistModule::FindDepthRow(depth, index, i);
        if (row < 0)
            return;
        double n = MissingValue;
        double r = MissingValue;
        for (int16_t axis = 0; axis < 2; ++axis) {
            const double strain = CalcDataLibrary::CalcDistStrain(index, i, depth, axis, n, r, 0);
            (axis == 0 ? d.StrainX : d.StrainY)[size_t(j)] = Present(strain) ? TypeModule::RoundHalfUp(strain, 0) : MissingValue;
        }
        d.ReadingXN[size_t(j)] = At(survey.XN, row);
        d.ReadingXR[size_t(j)] = At(survey.XR, row);
        d.ReadingYN[size_t(j)] = At(survey.YN, row);
        d.ReadingYR[size_t(j)] = At(survey.YR, row);
        d.Depth[size_t(j)] = depth;
    });
}

void CalcStrainsWithPrevious()
{
    EachDepthRow([](int32_t index, int32_t i, const DistSurvey& survey, DistSheetDate& d, int32_t j, double depth) {
        auto carried = [&](int32_t column) {
            return CalcDataLibrary::GetDistReadingOrPrevious(index, i, table.BaseIndex, depth, column);
        };
        d.StrainX[size_t(j)] = Strain(carried(ColumnXN), carried(ColumnXR), survey.Coefficient);
        d.StrainY[size_t(j)] = Strain(carried(ColumnYN), carried(ColumnYR), survey.Coefficient);
        // The sheet shows what this survey measured, not what was carried forward.
        auto own = [&](int32_t column) { return CalcDataLibrary::GetDistReadingOrPrevious(index, i, i, depth, column); };
        d.ReadingXN[size_t(j)] = own(ColumnXN);
        d.ReadingXR[size_t(j)] = own(ColumnXR);
        d.ReadingYN[size_t(j)] = own(ColumnYN);
        d.ReadingYR[size_t(j)] = own(ColumnYR);
        d.Depth[size_t(j)] = depth;
    });
}

void FillBaseStrains()
{
    const int32_t base = table.BaseIndex;
    const int32_t index = GaugeIndex();
    if (base < 0 || index < 0)
        return;
    const int32_t count = EntriesHeld(DistModule::DistGauges[size_t(index)]);
    if (base >= count)
        return;
    for (int32_t i = 0; i < count; ++i) {
        DistSheetDate& d = table.Dates[size_t(i)];
        for (int32_t j = 0; j < d.RowCount; ++j) {
            const int32_t row = DistModule::FindDepthRow(d.Depth[size_t(j)], index, base);
            if (row < 0)
                continue;
            // Read from the base entry afresh: `d` may be that entry.
            const DistSheetDate& b = table.Dates[size_t(base)];
            d.BaseStrainX[size_t(j)] = At(b.StrainX, row);
            d.BaseStrainY[size_t(j)] = At(b.StrainY, row);
        }
    }
}

void CalcStrainChanges()
{
    const auto [first, last] = Range();
    for (int32_t i = first; i <= last; ++i) {
        DistSheetDate& d = table.Dates[size_t(i)];
        for (int32_t j = 0; j < d.RowCount; ++j) {
            d.ChangeX[size_t(j)] = Difference(d.StrainX[size_t(j)], d.BaseStrainX[size_t(j)]);
            d.ChangeY[size_t(j)] = Difference(d.StrainY[size_t(j)], d.BaseStrainY[size_t(j)]);
        }
    }
}

void AccumulateChanges()
{
    const int32_t base = table.BaseIndex;
    if (base < 0 || size_t(base) >= table.Dates.size() || base >= table.DateCount)
        return;
    const int32_t baseRows = table.Dates[size_t(base)].RowCount;
    const auto [first, last] = Range();
    for (int32_t i = first; i <= last; ++i) {
        DistSheetDate& d = table.Dates[size_t(i)];
        const int32_t bottom = std::min(d.RowCount, baseRows) - 1;
        for (const auto& [change, cumulative] : {std::pair{&d.ChangeX, &d.CumulativeX}, std::pair{&d.ChangeY, &d.CumulativeY}}) {
            double sum = 0;
            for (int32_t j = bottom; j >= 0; --j) {
                const double v = (*change)[size_t(j)];
                if (!Present(d.Depth[size_t(j)]) || !Present(v))
                    continue;
                sum += v;
                (*cumulative)[size_t(j)] = std::isfinite(sum) ? sum : MissingValue;
            }
        }
    }
}

void CalcChangeDifferences()
{
    const auto [first, last] = Range();
    for (int32_t i = first; i <= last; ++i) {
        DistSheetDate& d = table.Dates[size_t(i)];
        for (const auto& [change, diff] : {std::pair{&d.ChangeX, &d.ChangeDiffX}, std::pair{&d.ChangeY, &d.ChangeDiffY}}) {
            double below = 0;
            for (int32_t j = d.RowCount - 1; j >= 0; --j) {
                const double v = (*change)[size_t(j)];
                if (!Present(v))
                    continue;
                (*diff)[size_t(j)] = Difference(v, below);
                below = v;
            }
        }
    }
}

void ComputeSheetValues()
{
    if (GaugeIndex() < 0)
        return;
    CalcStrainColumns();
    FillBaseStrains();
    CalcStrainChanges();
    AccumulateChanges();
    if (table.Kind == 1)
        CalcChangeDifferences();
}

void CalcSheetValues()
{
    PrepareCalcSheet(0);
    ComputeSheetValues();
}

void GetSheetValues(DistSheetTable& copy, bool take)
{
    if (take) {
        copy = table;
        return;
    }
    copy.Dates.clear();
    copy.Dates.shrink_to_fit();
    copy.DateCount = 0;
}

void ClearSheetValues()
{
    ClearCalcSheet();
}

} // namespace DistRptModule
