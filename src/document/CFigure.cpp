/*
 * Supplies the default behaviour that figure classes inherit: the base record's reading, writing
 * and copying, and bodies that do little or nothing for the rest. Loading, saving and
 * CopyBaseRecordFrom use the fields directly, while moving and partner set-up go through the
 * virtual accessors and so respect overrides.
 */
#include "document/CFigure.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/Values.h"
#include "drawing/DrawDC.h"
#include "platform/MessageBoxes.h"

void CFigure::SetFigShare(std::unique_ptr<CFigure> /*partner*/) {}

void CFigure::FileLoad(BinaryReader& fn, int16_t /*Mode*/, int16_t /*FVersion*/, const QString& /*LoadVersion*/)
{
    // All values are read into locals first, so a read that throws leaves the figure unchanged.
    // Order and widths must match FileSave: 4 x 8 + 2 x 2 + 4 = 40 bytes.
    const double bottom = fn.ReadDouble();
    const double left = fn.ReadDouble();
    const double width = fn.ReadDouble();
    const double height = fn.ReadDouble();
    const int16_t color = fn.ReadInt16();
    const int16_t thick = fn.ReadInt16();
    const int32_t style = fn.ReadInt32();
    bottom_ = bottom;
    left_ = left;
    width_ = width;
    height_ = height;
    color_ = color;
    thick_ = thick;
    style_ = style;
}

void CFigure::FileSave(BinaryWriter& fn, int16_t /*Mode*/, const QString& /*SaveVersion*/) const
{
    fn.WriteDouble(bottom_);
    fn.WriteDouble(left_);
    fn.WriteDouble(width_);
    fn.WriteDouble(height_);
    fn.WriteInt16(color_);
    fn.WriteInt16(thick_);
    fn.WriteInt32(style_);
}

std::unique_ptr<CFigure> CFigure::Copy() const
{
    // Makes a plain CFigure, so a derived class that does not override this loses its type and its
    // own fields in the copy.
    auto copy = std::make_unique<CFigure>();
    copy->CopyBaseRecordFrom(*this);
    return copy;
}

void CFigure::Draw(CViewInfo& /*vinfo*/, CGraphInfo& /*ginfo*/, double /*rate*/) {}

void CFigure::Move(double dx, double dy)
{
    // With left 20 and width 100, a dx of 5 moves the right edge from 120 to 125, as the size is
    // untouched.
    SetLeft(Left() + dx);
    SetBottom(Bottom() + dy);
}

bool CFigure::ShowProperty()
{
    MessageBoxes::Show(nullptr, {.text = QStringLiteral("この図形に対するプロパティはありません"),
                                 .title = QStringLiteral("図形のプロパティ")});
    return false;
}

void CFigure::GetDataTerm(double& StartDate, double& EndDate) const
{
    StartDate = NoDate;
    EndDate = NoDate;
}

void CFigure::CopyBaseRecordFrom(const CFigure& other)
{
    bottom_ = other.bottom_;
    left_ = other.left_;
    width_ = other.width_;
    height_ = other.height_;
    color_ = other.color_;
    thick_ = other.thick_;
    style_ = other.style_;
}

void CFigure::PreparePartner(const CFigure& owner, CFigure& partner)
{
    // These setters do nothing in the base class; they take effect only in classes that override
    // them.
    partner.SetIsShared(true);
    partner.SetFigShare(nullptr);
    for (int16_t side = 0; side < 4; ++side)
        partner.SetWriteWaku(side, false);
    partner.SetBottom(owner.Bottom());
    partner.SetLeft(owner.Left());
    partner.SetHeight(owner.Height());
    partner.SetWidth(owner.Width());
    partner.SetStyle(owner.Style());
    partner.SetThick(owner.Thick());
    partner.SetColor(owner.Color());
}

void CFigure::DrawFrameSides(CViewInfo& vinfo, int16_t pattern, double rate, double left, double bottom, double right,
                             double top) const
{
    // The base WriteWaku is false for every side, so a class without an override draws no frame.
    if (WriteWaku(0))
        DrawDC::DrawClippedLine(vinfo, pattern, rate, left, top, right, top);
    if (WriteWaku(1))
        DrawDC::DrawClippedLine(vinfo, pattern, rate, left, bottom, right, bottom);
    if (WriteWaku(2))
        DrawDC::DrawClippedLine(vinfo, pattern, rate, left, top, left, bottom);
    if (WriteWaku(3))
        DrawDC::DrawClippedLine(vinfo, pattern, rate, right, top, right, bottom);
}
