/*
 * Draws an empty row as nothing but its frame sides, and loads, saves and copies it as a base
 * record followed by the side flags.
 */
#include "document/elements/CFigBlank.h"

#include "document/CGraphInfo.h"
#include "document/elements/detail/ElementPen.h"

CFigBlank::CFigBlank()
{
    SetHeight(10.0);
}

void CFigBlank::SetWriteWaku(int16_t index, bool value)
{
    Sides.SetFlag(index, value ? RowFrameSides::True : int16_t(0));
}

// Both parts are read into locals in the order FileSave writes them, so this row changes only
// after both reads have returned.
void CFigBlank::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    CFigure box;
    box.FileLoad(fn, Mode, FVersion, LoadVersion);
    RowFrameSides sides;
    sides.FileLoad(fn);
    CopyBaseRecordFrom(box);
    Sides = sides;
}

void CFigBlank::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    CFigure::FileSave(fn, Mode, SaveVersion);
    Sides.FileSave(fn);
}

std::unique_ptr<CFigure> CFigBlank::Copy() const
{
    auto copy = std::make_unique<CFigBlank>();
    copy->CopyBaseRecordFrom(*this);
    copy->Sides = Sides;
    return copy;
}

// The negated comparison also stops a height that is not a number. The width is set before Right
// is read for the frame.
void CFigBlank::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    if (!(Height() >= MinDrawnHeight))
        return;
    SetWidth(ginfo.WidthTotal());
    const ElementPen pen(vinfo, Thick(), Color());
    Sides.Draw(vinfo, Style(), rate, Left(), Bottom(), Right(), Top());
}
