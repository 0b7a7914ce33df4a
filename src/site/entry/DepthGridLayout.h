#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct DepthSurveyRows;

// The regular depth column of a borehole survey: from a start depth down at a
// pitch, ending exactly at the drilled depth. Depths are counted in whole
// centimetres, as the stored depth files hold them in 16 bits.
namespace DepthGridLayout {

// Metres to centimetres, halves to even; none beyond the 16-bit range.
std::optional<int32_t> Centimetres(double metres);
// The number of rows, Int((drilled - start - 1) / pitch) + 2: the 1 keeps the
// drilled depth from being repeated when the span is a whole number of pitches.
// Below 1 when the drilled depth lies a pitch or more above the start.
int32_t RowCount(int32_t start, int32_t drilled, int32_t pitch);
// The depths in metres: start, start + pitch, ... and last the drilled depth.
// Empty for fewer than one row or a pitch below 1 cm.
std::vector<double> Depths(int32_t start, int32_t drilled, int32_t pitch);
// Writes the depths into a survey: rows past them lose their depth, the
// survey is sized to them (rows past them stay only while they hold a
// reading), and the rows keep their readings. `resize` grows the survey to n
// rows or trims its trailing rows empty in every column.
void Apply(const DepthSurveyRows& rows, const std::function<void(int32_t n)>& resize, const std::vector<double>& depths);

} // namespace DepthGridLayout
