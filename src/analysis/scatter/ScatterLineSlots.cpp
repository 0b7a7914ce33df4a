/*
 * Gives access to the line and frame-side settings by checked index and moves them to and from a
 * binary record. Indexed access goes through CheckedSlot, which throws std::out_of_range with the
 * setting's name. The values are written without counts or tags, so each load must read in the
 * exact order its save wrote.
 */
#include "analysis/scatter/ScatterLineSlots.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

#include <stdexcept>

namespace {

// Returning auto& keeps the array's constness, so one helper serves the const getters and, as an
// assignable reference, the setters.
template <class Array>
auto& CheckedSlot(Array& array, int16_t index, const char* what)
{
    if (index < 0 || size_t(index) >= array.size())
        throw std::out_of_range(what);
    return array[size_t(index)];
}

} // namespace

int16_t ScatterLineSlots::lColor(int16_t index) const
{
    return CheckedSlot(lColor_, index, "lColor");
}

void ScatterLineSlots::SetlColor(int16_t index, int16_t value)
{
    CheckedSlot(lColor_, index, "lColor") = value;
}

int16_t ScatterLineSlots::LThick(int16_t index) const
{
    return CheckedSlot(lThick_, index, "LThick");
}

void ScatterLineSlots::SetLThick(int16_t index, int16_t value)
{
    CheckedSlot(lThick_, index, "LThick") = value;
}

int16_t ScatterLineSlots::LStyle(int16_t index) const
{
    return CheckedSlot(lStyle_, index, "LStyle");
}

void ScatterLineSlots::SetLStyle(int16_t index, int16_t value)
{
    CheckedSlot(lStyle_, index, "LStyle") = value;
}

bool ScatterLineSlots::FrameSide(int16_t index) const
{
    return CheckedSlot(writeWaku_, index, "WriteWaku") != 0;
}

void ScatterLineSlots::SetFrameSide(int16_t index, bool value)
{
    CheckedSlot(writeWaku_, index, "WriteWaku") = value ? FileTrue : FileFalse;
}

void ScatterLineSlots::SaveSides(BinaryWriter& fn) const
{
    for (int16_t side : writeWaku_)
        fn.WriteInt16(side);
}

void ScatterLineSlots::LoadSides(BinaryReader& fn)
{
    // Values are kept as read and FrameSide takes a non-zero one as set, so saving writes the same
    // number back.
    for (int16_t& side : writeWaku_)
        side = fn.ReadInt16();
}

void ScatterLineSlots::SaveLines(BinaryWriter& fn) const
{
    for (size_t i = 0; i < lColor_.size(); ++i) {
        fn.WriteInt16(lColor_[i]);
        fn.WriteInt16(lStyle_[i]);
        fn.WriteInt16(lThick_[i]);
    }
}

void ScatterLineSlots::LoadLines(BinaryReader& fn)
{
    for (size_t i = 0; i < lColor_.size(); ++i) {
        lColor_[i] = fn.ReadInt16();
        lStyle_[i] = fn.ReadInt16();
        lThick_[i] = fn.ReadInt16();
    }
}
