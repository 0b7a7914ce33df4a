#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class BinaryReader;
class BinaryWriter;

// One series of a chart that plots up to 100 instruments: the instrument's
// name (empty for an unused slot) and how its line or bars look.
struct TimeChartSlot {
    QString data;
    int16_t style = 0;
    int16_t thick = 0;
    int16_t colour = 0;
    int16_t hatch = 0;
    int16_t mark = 0;
    // What of the instrument the slot plots, for kinds with more than one value.
    int32_t component = 0;
};

// The 100 series slots of a chart, with the defaults every such chart starts
// from (patterns, colours and hatches taking turns) and the loop of slot
// entries in its record.
class TimeChartSlots {
public:
    static constexpr int16_t Count = 100;
    // Files may list slots up to this index; those past Count are read and dropped.
    static constexpr int16_t LastIndexInFile = 198;

    TimeChartSlots();

    // An index outside 0 to 99 throws std::out_of_range.
    TimeChartSlot& At(int16_t index);
    const TimeChartSlot& At(int16_t index) const;

    auto begin() { return slots_.begin(); }
    auto end() { return slots_.end(); }
    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }

    using WriteFields = std::function<void(BinaryWriter&, const TimeChartSlot&)>;
    using ReadFields = std::function<void(BinaryReader&, TimeChartSlot&)>;

    // The last index, then slots 0 to it: each the name (empty in a template,
    // Mode 1) followed by what `fields` writes.
    void Write(BinaryWriter& fn, int16_t last, int16_t Mode, const WriteFields& fields) const;
    // The entries as the file lists them; slots past them keep what they hold,
    // entries past the 100 slots are read and dropped. A last index outside
    // `lowestLast` to `lastReadable` throws DataFileError naming `chartName`.
    void Read(BinaryReader& fn, const ReadFields& fields, const QString& chartName,
              int16_t lastReadable = LastIndexInFile, int16_t lowestLast = -1);

    // The pen of a line series as most records list it: pattern, thickness and
    // colour, then the mark where the record holds marks (else the mark is kept).
    static void WritePen(BinaryWriter& fn, const TimeChartSlot& slot, bool mark);
    static void ReadPen(BinaryReader& fn, TimeChartSlot& slot, bool mark);

private:
    std::array<TimeChartSlot, Count> slots_;
};
