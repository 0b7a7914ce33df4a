/*
 * Stores, saves and draws a row holding one line of title text. Drawing paints the frame sides
 * first, then the title centred on a point derived from the alignment and the estimated title
 * length, and last the underline, which spans that same length. The length is calculated from the
 * character count, not measured, so text and underline agree only while characters fill square
 * cells.
 */
#include "document/elements/CFigTitle.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "document/elements/TitleCtlForm.h"
#include "document/elements/detail/ElementPen.h"
#include "drawing/FontsModule.h"

#include <QApplication>

namespace {

constexpr double DefaultRowHeight = 10.0;
constexpr double DefaultTitleSize = 5.0;
// The underline lies this many character sizes below the title's centre.
constexpr double UnderlineDrop = 0.6;

} // namespace

CFigTitle::CFigTitle()
{
    SetHeight(DefaultRowHeight);
    TiFont.Size = DefaultTitleSize;
}

void CFigTitle::SetWriteWaku(int16_t index, bool value)
{
    // Sides are kept as int16_t flags, so the bool is turned into the flag value here.
    Sides.SetFlag(index, value ? RowFrameSides::True : int16_t(0));
}

void CFigTitle::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // The base record goes into a temporary figure and the rest into locals; the row changes only
    // after the last read, so a read that throws leaves it whole.
    CFigure box;
    box.FileLoad(fn, Mode, FVersion, LoadVersion);
    RowFrameSides sides;
    sides.FileLoad(fn);
    QString title = fn.ReadLengthString();
    CFontParam font;
    font.FileLoad(fn, Mode);
    const int16_t drawStyle = fn.ReadInt16();
    const bool underLine = fn.ReadBool();

    CopyBaseRecordFrom(box);
    Sides = sides;
    Title = std::move(title);
    TiFont = std::move(font);
    DrawStyle = drawStyle;
    UnderLine = underLine;
}

void CFigTitle::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    CFigure::FileSave(fn, Mode, SaveVersion);
    Sides.FileSave(fn);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    fn.WriteInt16(DrawStyle);
    fn.WriteBool(UnderLine);
}

std::unique_ptr<CFigure> CFigTitle::Copy() const
{
    auto copy = std::make_unique<CFigTitle>();
    copy->CopyBaseRecordFrom(*this);
    copy->Sides = Sides;
    copy->Title = Title;
    copy->TiFont = TiFont.Copy();
    copy->DrawStyle = DrawStyle;
    copy->UnderLine = UnderLine;
    return copy;
}

double CFigTitle::HalfTitleLength() const
{
    // Eight characters of size 5 give 20. size() counts UTF-16 units, so a character outside the
    // basic plane counts as two.
    return double(Title.size()) * TiFont.Size / 2.0;
}

double CFigTitle::TitleCentreX() const
{
    // The text is placed by its centre, so the side cases add half its length to the margin: with
    // Left 10 and half length 20, the centre is 35 and the text starts at 15.
    switch (DrawStyle) {
    case AlignLeft: return Left() + HalfTitleLength() + SideMargin;
    case AlignCentre: return Left() + Width() / 2.0;
    case AlignRight: return Right() - HalfTitleLength() - SideMargin;
    default: return 0.0;
    }
}

void CFigTitle::Draw(CViewInfo& vinfo, CGraphInfo& /*ginfo*/, double rate)
{
    ElementPen pen(vinfo, Thick(), Color());
    Sides.Draw(vinfo, Style(), rate, Left(), Bottom(), Right(), Top());

    const double a = HalfTitleLength();
    const double x = TitleCentreX();
    const double y = Bottom() + Height() / 2.0;
    FontsModule::SelectTextFont(vinfo, TiFont.name, TiFont.Size, TiFont.Color, rate);
    // The fixed 1 is the horizontal direction, passed in place of the font's own.
    FontsModule::DrawFullWidthText(vinfo, rate, x, y, 0.0, TiFont.Size, 1, Title);

    if (UnderLine) {
        // The underline takes the text's colour but the frame's thickness and style. In a row from
        // 100 to 110 with size 5 it lies at 102.
        pen.Replace(Thick(), TiFont.Color);
        const double underlineY = y - UnderlineDrop * TiFont.Size;
        DrawDC::DrawClippedLine(vinfo, ElementPen::LinePattern(Style()), rate, x - a, underlineY, x + a, underlineY);
    }
}

bool CFigTitle::ShowProperty()
{
    // The active window becomes the dialog's parent; it is null when the application has none.
    return TitleCtlForm::ShowInDirect(*this, QApplication::activeWindow());
}
