#pragma once

#include "common/Values.h"

#include <QString>

#include <cstdint>
#include <vector>

class BinaryReader;
class BinaryWriter;

// One period of a period-split scatter figure or a scatter matrix: its name,
// first and last date, colour, whether a line is fitted to its points (with
// extra lines per calendar year or month), and its own effective-rainfall
// parameters, used in place of the axes' while the figure asks for them.
class CScatterSpan {
public:
    // The first format whose period record holds the effective-rainfall fields.
    static constexpr const char* RainFieldsVersion = "5.97.000";

    QString SpanName;
    double StaDate = 0.0;
    double EndDate = 0.0;
    int16_t Color = 0;    // palette colour code
    int32_t DivType = 0;  // 0 none, 1 a line per calendar year, 2 per calendar month
    int16_t KinjiFlg = FileFalse;
    double JiAlpha = 0.9;
    int32_t JiRDays = 30;
    int16_t JiTodayNoadd = FileFalse;

    // The record; a version before RainFieldsVersion (compared as text) has no
    // rainfall fields, and reading it keeps those this period holds. A bad
    // record throws DataFileError and leaves the period as it was.
    void DataFileLoad(BinaryReader& reader, int16_t mode, const QString& version);
    void DataFileSave(BinaryWriter& writer, int16_t mode, const QString& version) const;

    CScatterSpan Copy() const { return *this; }

    bool operator==(const CScatterSpan&) const = default;

    static bool HasRainFields(const QString& version);
};

// The periods of a figure, 1-based in the file, in the user's order.
using ColScatterSpan = std::vector<CScatterSpan>;

// The period a stored 1-based index names; nullptr for an index outside the
// list (a stored index is not trusted).
inline const CScatterSpan* PeriodAtIndex(const ColScatterSpan& periods, int32_t spanIndex)
{
    if (spanIndex < 1 || size_t(spanIndex) > periods.size())
        return nullptr;
    return &periods[size_t(spanIndex) - 1];
}
