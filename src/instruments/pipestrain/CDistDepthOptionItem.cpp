/*
 * Writes, reads and copies one depth option; Save and Load must keep the same field order and
 * widths.
 */
#include "instruments/pipestrain/CDistDepthOptionItem.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

void CDistDepthOptionItem::Save(BinaryWriter& file, const QString& /*version*/) const
{
    file.WriteDouble(depth_);
    file.WriteInt16(colorIndex_);
    file.WriteLengthString(comment_);
}

void CDistDepthOptionItem::Load(BinaryReader& file, const QString& /*version*/)
{
    const double depth = file.ReadDouble();
    const int16_t colorIndex = file.ReadInt16();
    // This is the last read that can throw, and no member has changed before it, so a block cut
    // short leaves the option as it was.
    comment_ = file.ReadLengthString();
    depth_ = depth;
    colorIndex_ = colorIndex;
}

void CDistDepthOptionItem::CopyTo(CDistDepthOptionItem& target) const
{
    target.depth_ = depth_;
    target.colorIndex_ = colorIndex_;
    target.comment_ = comment_;
}

std::unique_ptr<CDistDepthOptionItem> CDistDepthOptionItem::GetClone() const
{
    auto clone = std::make_unique<CDistDepthOptionItem>();
    // Clones get their fields through CopyTo, so a new member must be added there too.
    CopyTo(*clone);
    return clone;
}
