#include "document/elements/RowFrameSides.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "document/elements/detail/ElementPen.h"
#include "drawing/DrawDC.h"

int16_t RowFrameSides::Flag(int16_t index) const
{
    return IsSide(index) ? flags_[size_t(index)] : int16_t(0);
}

void RowFrameSides::SetFlag(int16_t index, int16_t value)
{
    if (IsSide(index))
        flags_[size_t(index)] = value;
}

void RowFrameSides::FileLoad(BinaryReader& fn)
{
    std::array<int16_t, SideCount> read{};
    for (int16_t& flag : read)
        flag = fn.ReadInt16();
    flags_ = read;
}

void RowFrameSides::FileSave(BinaryWriter& fn) const
{
    for (const int16_t flag : flags_)
        fn.WriteInt16(flag);
}

void RowFrameSides::Draw(CViewInfo& vinfo, int32_t style, double rate, double left, double bottom, double right,
                         double top) const
{
    const int16_t pattern = ElementPen::LinePattern(style);
    if (IsDrawn(0))
        DrawDC::DrawClippedLine(vinfo, pattern, rate, left, top, right, top);
    if (IsDrawn(1))
        DrawDC::DrawClippedLine(vinfo, pattern, rate, left, bottom, right, bottom);
    if (IsDrawn(2))
        DrawDC::DrawClippedLine(vinfo, pattern, rate, left, top, left, bottom);
    if (IsDrawn(3))
        DrawDC::DrawClippedLine(vinfo, pattern, rate, right, top, right, bottom);
}
