#pragma once

#include "common/Values.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// One reading of any time-series kind as a text file carries it: a date, up
// to three values and a remark.
struct InstTextReading {
    double date = NoDate;
    std::array<double, 3> values{MissingValue, MissingValue, MissingValue};
    QString remark;
};

// How the text files reach the time-series instruments of the open site,
// whatever their record: the same operations for every kind.
struct InstTextSeries {
    // The instrument's index with its readings in memory (read first when kept
    // on demand); -1 when there is none or its file cannot be read.
    std::function<int32_t(const QString& name)> find;
    std::function<int16_t(int32_t index)> decimalDigits;
    std::function<int16_t(int32_t index)> inputInterval;
    std::function<int32_t(int32_t index)> count;
    // Level offset added by the writer (water levels whose level includes the pipe height).
    std::function<double(int32_t index)> writeOffset;
    std::function<void(int32_t index, const std::function<void(const InstTextReading&)>&)> forEach;
    // Inserts the block before reading `row`, keeps the list in date order,
    // drops the empty readings at its end and marks the instrument modified.
    std::function<void(int32_t index, int32_t row, std::vector<InstTextReading>&& block)> insertBlock;
    std::function<void(int32_t index)> markModified;
    // Weather gauges: the gauge's kind text and the limits of its scale.
    std::function<QString(int32_t index)> kindText;
    std::function<void(int32_t index, double& minimum, double& maximum, int16_t& intDigits, int16_t& decimals)> scale;
};

struct InstHeader;

namespace InstTextSeriesAccess {

// The instrument's decimals: its own, or the kind's default when it has none.
int16_t DigitsOf(const InstHeader& header, int kind);

// The access of a time-series kind (0, 4 to 10, 12, 15 to 17); empty
// functions for any other kind.
InstTextSeries For(int16_t kind);

} // namespace InstTextSeriesAccess
