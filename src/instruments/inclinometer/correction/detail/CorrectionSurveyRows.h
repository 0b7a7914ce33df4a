#pragma once

#include "common/Values.h"
#include "instruments/inclinometer/store/InclinoGaugeRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Read access to the surveys of the inclinometer store for the correction
// model: only what is actually held is read, whatever the counts say.
namespace CorrectionSurveyRows {

inline const InclinoGaugeRecord* FindGauge(int32_t inclinoIndex)
{
    const auto& records = InclinoModule::InclinoRecords;
    if (inclinoIndex < 0 || static_cast<size_t>(inclinoIndex) >= records.size())
        return nullptr;
    return &records[static_cast<size_t>(inclinoIndex)];
}

// The survey, or null when the gauge or the survey is not held.
inline const InclinoSurvey* FindSurvey(int32_t inclinoIndex, int32_t surveyIndex)
{
    const InclinoGaugeRecord* gauge = FindGauge(inclinoIndex);
    if (!gauge || surveyIndex < 0 || surveyIndex >= gauge->SurveyCount
        || static_cast<size_t>(surveyIndex) >= gauge->Surveys.size())
        return nullptr;
    return &gauge->Surveys[static_cast<size_t>(surveyIndex)];
}

// The rows of the survey that every one of its five arrays holds.
inline int32_t RowsHeld(const InclinoSurvey& s)
{
    size_t held = static_cast<size_t>(std::max<int16_t>(s.RowCount, 0));
    for (const std::vector<double>* column : {&s.Depth, &s.X0, &s.X180, &s.Y0, &s.Y180})
        held = std::min(held, column->size());
    return static_cast<int32_t>(held);
}

// The first row, from row 0, within 0.005 m of the depth; -1 when none or
// when the depth is missing.
inline int32_t FindDepthRow(const InclinoSurvey& s, double depth)
{
    if (depth == MissingValue)
        return -1;
    const int32_t rows = RowsHeld(s);
    for (int32_t r = 0; r < rows; ++r) {
        if (std::abs(s.Depth[static_cast<size_t>(r)] - depth) < 0.005)
            return r;
    }
    return -1;
}

} // namespace CorrectionSurveyRows
