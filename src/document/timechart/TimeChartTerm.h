#pragma once

#include <cstdint>

// The data period of a chart over its instruments.
namespace TimeChartTerm {

// Widens start..end (NoDate in both before the first instrument) over an
// instrument's first and last reading dates; an instrument without dated
// readings (first NoDate) changes nothing. The first instrument whose two dates
// are the same reading time for its input interval spans one unit of it.
void Widen(double& start, double& end, double first, double last, int16_t inputInterval);

} // namespace TimeChartTerm
