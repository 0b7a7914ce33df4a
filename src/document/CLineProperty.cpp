/*
 * Reads and writes four 16-bit codes in the order pattern, thickness, colour, mark, and leaves the
 * conversion to and from picker indexes to DrawDefine.
 */
#include "document/CLineProperty.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "drawing/DrawDefine.h"

void CLineProperty::DataFileLoad(BinaryReader& fn, int16_t /*Mode*/, const QString& /*LoadVersion*/)
{
    const int16_t style = fn.ReadInt16();
    const int16_t thick = fn.ReadInt16();
    const int16_t color = fn.ReadInt16();
    const int16_t mark = fn.ReadInt16();
    // Reached only when all four reads succeeded, so a throw cannot leave a half-read style.
    SetLine(style, thick, color, mark);
}

void CLineProperty::DataFileSave(BinaryWriter& fn, int16_t /*Mode*/, const QString& /*SaveVersion*/) const
{
    fn.WriteInt16(LStyle);
    fn.WriteInt16(LThick);
    fn.WriteInt16(lColor);
    fn.WriteInt16(LMark);
}

void CLineProperty::SetLine(int16_t stl, int16_t thk, int16_t col, int16_t mak)
{
    LStyle = stl;
    LThick = thk;
    lColor = col;
    LMark = mak;
}

void CLineProperty::SetComboIDToStyle(int16_t comboID)
{
    // Zeroed first so that no part of the old pen survives an unknown index; colour and mark stay
    // untouched.
    LThick = 0;
    LStyle = 0;
    DrawDefine::LineStyleToPenParts(comboID, LThick, LStyle);
}

int16_t CLineProperty::GetComboIDFromStyle() const
{
    return DrawDefine::PenPartsToLineStyle(LThick, LStyle);
}
