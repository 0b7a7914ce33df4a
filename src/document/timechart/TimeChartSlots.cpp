/*
 * Holds a chart's series slots and moves them to and from its record: a last index, then for each
 * entry a name and the fields a caller's callback handles. The callbacks given to Write and Read
 * must handle the same fields in the same order, or the entries after the first fall out of step.
 * WritePen and ReadPen serve such callbacks and match only under the same mark flag.
 */
#include "document/timechart/TimeChartSlots.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

#include <stdexcept>

TimeChartSlots::TimeChartSlots()
{
    // The three cycles differ in length: slot 16 gets style 1, colour 1 and hatch 2.
    for (int16_t i = 0; i < Count; ++i) {
        TimeChartSlot& slot = slots_[size_t(i)];
        slot.style = int16_t(i % 5);
        slot.colour = int16_t(i % 15);
        slot.hatch = int16_t(i % 7);
    }
}

TimeChartSlot& TimeChartSlots::At(int16_t index)
{
    if (index < 0 || index >= Count)
        throw std::out_of_range("chart series slot");
    return slots_[size_t(index)];
}

const TimeChartSlot& TimeChartSlots::At(int16_t index) const
{
    if (index < 0 || index >= Count)
        throw std::out_of_range("chart series slot");
    return slots_[size_t(index)];
}

void TimeChartSlots::Write(BinaryWriter& fn, int16_t last, int16_t Mode, const WriteFields& fields) const
{
    fn.WriteInt16(last);
    for (int16_t i = 0; i <= last && i < Count; ++i) {
        const TimeChartSlot& slot = slots_[size_t(i)];
        fn.WriteLengthString(Mode == 1 ? QString() : slot.data);
        fields(fn, slot);
    }
}

void TimeChartSlots::Read(BinaryReader& fn, const ReadFields& fields, const QString& chartName, int16_t lastReadable,
                          int16_t lowestLast)
{
    const int16_t last = fn.ReadInt16();
    // Checked before a slot is touched, so a refused index leaves them all unchanged.
    if (last < lowestLast || last > lastReadable)
        throw DataFileError(QStringLiteral("%1の系列数が正しくありません。(%2)").arg(chartName).arg(int(last) + 1));
    TimeChartSlot dropped;
    for (int16_t i = 0; i <= last; ++i) {
        // Surplus entries still pass through the callback, which leaves the reader just behind the
        // list.
        TimeChartSlot& slot = i < Count ? slots_[size_t(i)] : dropped;
        slot.data = fn.ReadLengthString();
        fields(fn, slot);
    }
}

void TimeChartSlots::WritePen(BinaryWriter& fn, const TimeChartSlot& slot, bool mark)
{
    fn.WriteInt16(slot.style);
    fn.WriteInt16(slot.thick);
    fn.WriteInt16(slot.colour);
    if (mark)
        fn.WriteInt16(slot.mark);
}

void TimeChartSlots::ReadPen(BinaryReader& fn, TimeChartSlot& slot, bool mark)
{
    slot.style = fn.ReadInt16();
    slot.thick = fn.ReadInt16();
    slot.colour = fn.ReadInt16();
    if (mark)
        slot.mark = fn.ReadInt16();
}
