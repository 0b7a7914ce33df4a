#pragma once

#include "files/CPlaneMark.h"

#include <QString>

#include <cstdint>
#include <vector>

class TextLineReader;
class TextLineWriter;

// The open site's plan-view marks: one per instrument and weather kind, fifteen
// in a fixed order of positions 1 to 15. Kept in the site file as the block
// "[平面図マーク]", counted in newer files and without the last three
// instrument kinds in older ones.
class CPlaneMarkCol {
public:
    static constexpr int32_t MarkCount = 15;

    // Every mark at its default.
    CPlaneMarkCol();
    void InitPlaneMark();

    int32_t count() const { return int32_t(marks_.size()); }
    // The mark at a position from 1; nullptr outside 1 to count.
    CPlaneMark* Item(int32_t position);
    const CPlaneMark* Item(int32_t position) const;
    // The position of the kind's mark; -1 when no mark has that kind.
    int16_t itemIndex(int16_t kind) const;

    // Reset the marks, then read the block from the file's position. False when
    // the block is not found; throws DataFileError when the file ends inside the
    // block or its count is no number. A mark line that cannot be converted
    // leaves its mark at the default and is listed in SkippedLines; lines
    // counted beyond the fifteen marks are read past (PassedOverLines).
    bool LoadPlaneMarkV7(TextLineReader& file);
    bool LoadPlaneMarkV6(TextLineReader& file);

    // A mark line the last load passed over: the mark's position and the line.
    struct SkippedLine {
        int32_t position;
        QString line;
    };
    const std::vector<SkippedLine>& SkippedLines() const { return skippedLines_; }
    // The mark lines of the last load counted beyond the fifteen marks, read
    // past and not applied: lines 16 to 15 + PassedOverLines of the block.
    int32_t PassedOverLines() const { return passedOverLines_; }

    bool SavePlaneMarkV7(TextLineWriter& file) const;
    bool SavePlaneMark(TextLineWriter& file) const;

private:
    void ApplyMarkLine(int32_t position, const QString& line);

    std::vector<CPlaneMark> marks_;
    std::vector<SkippedLine> skippedLines_;
    int32_t passedOverLines_ = 0;
};

// The open site's one mark collection, replaced by a new one whenever a site is
// opened or closed.
namespace ProgramPlaneMarks {

CPlaneMarkCol& Current();
void Replace();

} // namespace ProgramPlaneMarks
