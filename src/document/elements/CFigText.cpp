/*
 * Holds a text of one or two strings by its centre point and derives its box from character count,
 * font size and pitch. Setting a box edge moves the centre, while setting the length along the
 * writing direction changes the pitch. A text anchored to a date takes its x from the graph each
 * time it is drawn, and its handle does the same. Loading and saving follow one field order, with
 * the newer fields behind version gates.
 */
#include "document/elements/CFigText.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/geometry/CRectangleHandle.h"
#include "drawing/FontsModule.h"

#include <algorithm>

namespace {

// Compares character by character, which orders versions correctly while their parts have equal
// numbers of digits.
bool VersionAtLeast(const QString& version, const char* gate)
{
    return version >= QLatin1String(gate);
}

// Versions from which the record holds the date anchor, and the second string.
constexpr const char* DateAnchorVersion = "6.90.006";
constexpr const char* SecondStringVersion = "7.00.001";

// The length of a run of n character cells.
double RunLength(qsizetype n, double size, double pitch)
{
    // Pitch is the gap between cells, so there is one fewer than there are characters: 4
    // characters of size 5 with pitch 1 give 20 + 3 = 23.
    return size * double(n) + double(n - 1) * pitch;
}

} // namespace

CFigText::CFigText() : mdate_(NoDate)
{
    font_.Size = 5.0;
}

// The empty string is handled apart because RunLength would give it minus one pitch. The second
// string takes no part in either extent.
double CFigText::AlongExtent() const
{
    return str_.isEmpty() ? 0.0 : RunLength(str_.size(), font_.Size, pitch_);
}

double CFigText::AcrossExtent() const
{
    return str_.isEmpty() ? 0.0 : font_.Size;
}

// The origin is the middle of the box: a horizontal text of size 5 with its origin at y 50 has its
// bottom at 47.5.
double CFigText::Bottom() const
{
    return orgY_ - (IsVertical() ? AlongExtent() : AcrossExtent()) / 2.0;
}

// Uses the current extent, so string, font and pitch should be set before the edge is placed.
void CFigText::SetBottom(double value)
{
    orgY_ = value + (IsVertical() ? AlongExtent() : AcrossExtent()) / 2.0;
}

double CFigText::Left() const
{
    return orgX_ - (IsVertical() ? AcrossExtent() : AlongExtent()) / 2.0;
}

void CFigText::SetLeft(double value)
{
    orgX_ = value + (IsVertical() ? AcrossExtent() : AlongExtent()) / 2.0;
}

double CFigText::Width() const
{
    return IsVertical() ? AcrossExtent() : AlongExtent();
}

// Solves RunLength for the pitch: 4 characters of size 5 in a width of 26 give (26 - 20) / 3 = 2.
// A width below 20 gives a negative pitch. With fewer than two characters there is no gap to
// adjust, and the call does nothing.
void CFigText::SetWidth(double value)
{
    const qsizetype n = str_.size();
    if (font_.Direction == 1 && n >= 2)
        pitch_ = (value - font_.Size * double(n)) / double(n - 1);
}

double CFigText::Height() const
{
    return IsVertical() ? AlongExtent() : AcrossExtent();
}

void CFigText::SetHeight(double value)
{
    const qsizetype n = str_.size();
    if (font_.Direction == 0 && n >= 2)
        pitch_ = (value - font_.Size * double(n)) / double(n - 1);
}

// The colour is held twice, in the base record and in the font. Draw uses the font's, so both are
// set together.
void CFigText::SetColor(int16_t value)
{
    CFigure::SetColor(value);
    font_.Color = value;
}

void CFigText::FileLoad(BinaryReader& fn, int16_t Mode, int16_t /*FVersion*/, const QString& LoadVersion)
{
    const QString text = fn.ReadLengthString();
    const double orgX = fn.ReadDouble();
    const double orgY = fn.ReadDouble();
    const double pitch = fn.ReadDouble();
    const int16_t colour = fn.ReadInt16();
    const int16_t thick = fn.ReadInt16();
    const int32_t style = fn.ReadInt32();
    CFontParam font;
    font.FileLoad(fn, Mode);
    bool specifyDate = false;
    double date = NoDate;
    if (VersionAtLeast(LoadVersion, DateAnchorVersion)) {
        specifyDate = fn.ReadBool();
        date = fn.ReadDate();
    }
    QString text2;
    if (VersionAtLeast(LoadVersion, SecondStringVersion))
        text2 = fn.ReadLengthString();

    // Members are assigned only after the last read has returned. Fields an older version lacks
    // get their defaults: no anchor, NoDate and an empty second string.
    str_ = text;
    orgX_ = orgX;
    orgY_ = orgY;
    pitch_ = pitch;
    CFigure::SetColor(colour);
    SetThick(thick);
    SetStyle(style);
    font_ = font;
    specifyDate_ = specifyDate;
    mdate_ = date;
    str2_ = text2;
}

// The order must match FileLoad. Saving to a version before a gate drops the anchor or the second
// string from the file.
void CFigText::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    fn.WriteLengthString(str_);
    fn.WriteDouble(orgX_);
    fn.WriteDouble(orgY_);
    fn.WriteDouble(pitch_);
    fn.WriteInt16(Color());
    fn.WriteInt16(Thick());
    fn.WriteInt32(Style());
    font_.FileSave(fn, Mode);
    if (VersionAtLeast(SaveVersion, DateAnchorVersion)) {
        fn.WriteBool(specifyDate_);
        fn.WriteDate(mdate_);
    }
    if (VersionAtLeast(SaveVersion, SecondStringVersion))
        fn.WriteLengthString(str2_);
}

std::unique_ptr<CFigure> CFigText::Copy() const
{
    auto copy = std::make_unique<CFigText>();
    copy->CFigure::SetColor(Color());
    copy->SetThick(Thick());
    copy->SetStyle(Style());
    copy->str_ = str_;
    copy->str2_ = str2_;
    copy->orgX_ = orgX_;
    copy->orgY_ = orgY_;
    copy->pitch_ = pitch_;
    copy->specifyDate_ = specifyDate_;
    copy->mdate_ = mdate_;
    copy->font_ = font_.Copy();
    return copy;
}

void CFigText::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    // Stores the x, so the box getters, ControlPoint and a later save use the position last drawn.
    if (specifyDate_)
        orgX_ = ginfo.calcSpecifyX(mdate_);
    const double size = font_.Size;
    FontsModule::SelectTextFont(vinfo, font_.name, size, font_.Color, rate);
    if (str2_.isEmpty()) {
        FontsModule::DrawFullWidthText(vinfo, rate, orgX_, orgY_, pitch_, size, font_.Direction, str_);
    } else if (font_.Direction == 1) {
        // Two rows that meet at the origin, the first above.
        FontsModule::DrawFullWidthText(vinfo, rate, orgX_, orgY_ + size / 2.0, pitch_, size, 1, str_);
        FontsModule::DrawFullWidthText(vinfo, rate, orgX_, orgY_ - size / 2.0, pitch_, size, 1, str2_);
    } else {
        // Two columns that meet at the origin, the first on the left.
        FontsModule::DrawFullWidthText(vinfo, rate, orgX_ - size / 2.0, orgY_, pitch_, size, font_.Direction, str_);
        FontsModule::DrawFullWidthText(vinfo, rate, orgX_ + size / 2.0, orgY_, pitch_, size, font_.Direction, str2_);
    }
}

// For an anchored text the shift in x lasts only until the next Draw, which sets x from the date
// again.
void CFigText::Move(double dx, double dy)
{
    orgX_ += dx;
    orgY_ += dy;
}

int32_t CFigText::HandleType(int16_t /*index*/) const
{
    return HandleKindRectangle;
}

std::unique_ptr<CHandle> CFigText::Handle(int16_t /*index*/, const CGraphInfo& ginfo)
{
    auto handle = std::make_unique<CRectangleHandle>();
    // Worked out afresh, since orgX_ may be older than the graph's present settings.
    const double x = specifyDate_ ? ginfo.calcSpecifyX(mdate_) : orgX_;
    handle->Center = {x, orgY_};
    handle->SetAngle(0.0);
    const double size = font_.Size;
    // The longer string decides the length, so the handle spans both rows or columns.
    const double along = RunLength(std::max(str_.size(), str2_.size()), size, pitch_);
    handle->SetWidth(font_.Direction == 1 ? along : size);
    handle->SetHeight(font_.Direction == 1 ? size : along);
    handle->SetHandledPointIndex(1);
    // The handle is given a pointer to this figure, so the figure has to outlive it.
    handle->SetFigure(this);
    return handle;
}

void CFigText::MoveControlPoint(int16_t /*index*/, double x, double y, ControlPointMoveType /*aMoveType*/,
                                const CGraphInfo& /*ginfo*/)
{
    // Dragging an anchored text changes only its height on the sheet; the date keeps control of x.
    orgY_ = y;
    if (!specifyDate_)
        orgX_ = x;
}

Vector CFigText::ControlPoint(int16_t /*index*/) const
{
    return {orgX_, orgY_};
}
