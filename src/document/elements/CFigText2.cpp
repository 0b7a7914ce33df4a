/*
 * Keeps one line of turned text and works out its corners and the upright box around them. The
 * text size comes from SetTextSizeFromViewInfo, from Draw or from the owner; Update then combines
 * it with the origin, angle and alignments into the corners, limits and figure size that the
 * getters report. Setting the origin, angle or size refreshes none of these, so Update has to come
 * last; Move calls it by itself. FileLoad and FileSave share one field order, which leaves the
 * geometry out.
 */
#include "document/elements/CFigText2.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/QvMath.h"
#include "document/geometry/VectorLib_.h"
#include "drawing/CViewInfo.h"
#include "drawing/FontsModule.h"
#include "drawing/FullWidthForm.h"

#include <cmath>

CFigText2::CFigText2()
{
    font_.Size = 5.0;
}

void CFigText2::SetAngle(double value)
{
    // The angle becomes a font's escapement, an integer: no angle is 0.
    if (!std::isfinite(value))
        value = 0.0;
    // For example, 725.2 becomes 5, and -90.4 becomes -90 and then 270.
    double angle = std::fmod(std::nearbyint(value), 360.0);
    if (angle < 0.0)
        angle += 360.0;
    // fmod keeps the sign of a negative whole multiple of 360.
    angle_ = angle == 0.0 ? 0.0 : angle;
}

Vector CFigText2::Center() const
{
    // Uses the origin and text size, not the corners, so it does not depend on Update. With origin
    // (100, 50), size 20 by 5, angle 0, align 2 and valign 0, the centre is (90, 47.5).
    const double a = MathLib_::ToRad(angle_);
    const Vector u = Vector{1.0, 0.0}.Rotate(a);
    const Vector v = Vector{0.0, 1.0}.Rotate(a);
    const double along = align == 0 ? textWidth_ / 2.0 : align == 2 ? -textWidth_ / 2.0 : 0.0;
    const double across = valign == 0 ? -textHeight_ / 2.0 : valign == 2 ? textHeight_ / 2.0 : 0.0;
    return Vector{orgX_, orgY_} + u * along + v * across;
}

void CFigText2::Update()
{
    const VectorLib_& lib = VectorLib_::Instance();
    const double w = textWidth_;
    const double h = textHeight_;
    const double alongAngle = MathLib_::ToRad(angle_);
    // Pointing from the top of the text towards its bottom.
    const double acrossAngle = MathLib_::ToRad(360.0 - (90.0 - angle_));
    // Steps from the origin to the top-left corner. The across direction runs downwards, so -h
    // climbs: origin (100, 50), size 20 by 5, angle 0, align 2 and valign 2 put p1 at (80, 55).
    const double along = align == 1 ? -w / 2.0 : align == 2 ? -w : 0.0;
    const double across = valign == 2 ? -h : 0.0;

    const Vector p1 = Vector{orgX_, orgY_} + lib.PolarTo(along, alongAngle) + lib.PolarTo(across, acrossAngle);
    const Vector s = lib.PolarTo(w, alongAngle);
    const Vector t = lib.PolarTo(h, acrossAngle);
    p1_ = p1;
    p2_ = p1 + s;
    p4_ = p1 + t;
    p3_ = p1 + (s + t);

    // The box restarts from p1, because the old limits, at first plus and minus 10000000, would
    // keep it from shrinking.
    minX_ = maxX_ = p1.X;
    minY_ = maxY_ = p1.Y;
    for (const Vector& corner : {*p2_, *p3_, *p4_}) {
        minX_ = std::min(minX_, corner.X);
        maxX_ = std::max(maxX_, corner.X);
        minY_ = std::min(minY_, corner.Y);
        maxY_ = std::max(maxY_, corner.Y);
    }
    // The size of the upright box, not of the text: 20 by 5 turned by 90 degrees gives width 5 and
    // height 20.
    width_ = maxX_ - minX_;
    height_ = maxY_ - minY_;
}

void CFigText2::SetTextSizeFromViewInfo(CViewInfo& vinfo)
{
    double width = 0.0;
    double height = 0.0;
    FontsModule::MeasureText(vinfo, font_.name, font_.Size, font_.Color, pitch_, angle_, int16_t(align),
                             int16_t(valign), FullWidthForm(str_), width, height);
    textWidth_ = width;
    textHeight_ = height;
}

void CFigText2::SetMinMax(double minX, double minY, double maxX, double maxY)
{
    minX_ = minX;
    minY_ = minY;
    maxX_ = maxX;
    maxY_ = maxY;
}

void CFigText2::SetColor(int16_t value)
{
    // The colour is held twice: the figure's is the one saved as the pen colour, the font's is the
    // one used for measuring and drawing.
    CFigure::SetColor(value);
    font_.Color = value;
}

void CFigText2::FileLoad(BinaryReader& fn, int16_t Mode, int16_t /*FVersion*/, const QString& /*LoadVersion*/)
{
    // Read into locals first, so a read that throws leaves the figure unchanged. Alignments, text
    // size and corners are not in the record and keep their values until the owner renews them.
    const QString text = fn.ReadLengthString();
    const double orgX = fn.ReadDouble();
    const double orgY = fn.ReadDouble();
    const double pitch = fn.ReadDouble();
    const int16_t colour = fn.ReadInt16();
    const int16_t thick = fn.ReadInt16();
    const int32_t style = fn.ReadInt32();
    const double angle = fn.ReadDouble();
    CFontParam font;
    font.FileLoad(fn, Mode);

    str_ = text;
    orgX_ = orgX;
    orgY_ = orgY;
    pitch_ = pitch;
    CFigure::SetColor(colour);
    SetThick(thick);
    SetStyle(style);
    // A stored angle is kept as it is, a fractional one too, but the font
    // takes it in tenths of a degree as an integer: one that is no number,
    // or whose tenths are none, is read as 0.
    angle_ = std::isfinite(angle * 10.0) ? angle : 0.0;
    font_ = font;
}

void CFigText2::FileSave(BinaryWriter& fn, int16_t Mode, const QString& /*SaveVersion*/) const
{
    // The order and widths must match FileLoad, or every later field is misread.
    fn.WriteLengthString(str_);
    fn.WriteDouble(orgX_);
    fn.WriteDouble(orgY_);
    fn.WriteDouble(pitch_);
    fn.WriteInt16(Color());
    fn.WriteInt16(Thick());
    fn.WriteInt32(Style());
    fn.WriteDouble(angle_);
    font_.FileSave(fn, Mode);
}

std::unique_ptr<CFigure> CFigText2::Copy() const
{
    auto copy = std::make_unique<CFigText2>();
    // The base setter leaves the font alone, so a font colour that differs from the pen colour
    // survives the copy.
    copy->CFigure::SetColor(Color());
    copy->SetThick(Thick());
    copy->SetStyle(Style());
    copy->width_ = width_;
    copy->height_ = height_;
    copy->str_ = str_;
    copy->orgX_ = orgX_;
    copy->orgY_ = orgY_;
    copy->pitch_ = pitch_;
    copy->SetAngle(angle_);
    copy->font_ = font_.Copy();
    copy->align = align;
    copy->valign = valign;
    copy->p1_ = p1_;
    copy->p2_ = p2_;
    copy->p3_ = p3_;
    copy->p4_ = p4_;
    copy->SetMinMax(minX_, minY_, maxX_, maxY_);
    copy->textWidth_ = textWidth_;
    copy->textHeight_ = textHeight_;
    return copy;
}

void CFigText2::Draw(CViewInfo& vinfo, CGraphInfo& /*ginfo*/, double rate)
{
    int32_t height = 0;
    FontsModule::SelectRotatedFont(vinfo, font_.name, font_.Size, font_.Color, rate, angle_, height);
    // The stroke font reports no height, but its texts are drawn too.
    const bool strokeFont = vinfo.curFontMode == 1;
    // height is an integer, so this stops at 0 or below, and the text size keeps its earlier
    // value.
    if (height <= 0.5 && !strokeFont)
        return;
    FontsModule::DrawRotatedText(vinfo, rate, orgX_, orgY_, pitch_, font_.Size, font_.Direction, str_,
                                 int16_t(align), int16_t(valign), *this);
}

void CFigText2::Move(double dx, double dy)
{
    orgX_ += dx;
    orgY_ += dy;
    // Rebuilds the corners from the last known text size; while that is still 0 by 0, all four
    // fall on the origin.
    Update();
}
