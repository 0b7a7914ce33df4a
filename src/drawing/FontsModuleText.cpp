/*
 * Draws texts on a view, either centred as a run of character cells or as one string at an angle.
 * The cell functions share one routine, which checks the input and then hands the text to the CAD
 * back end, the outline cells or the stroke font. Outline cells are laid out in picture units of
 * 0.1 mm of output, stroke text in millimetres of output. A font must have been selected into the
 * view first, since curFontMode, curFontColor and the surface's current font decide how the text
 * appears.
 */
#include "drawing/FontsModule.h"

#include "common/QvMath.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FullWidthForm.h"
#include "drawing/IRotatedTextBox.h"
#include "drawing/PaperModule.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/detail/DrawDCPoints.h"
#include "drawing/detail/FontsModuleHelpers.h"
#include "drawing/detail/TextCharacters.h"
#include "platform/StrokeFont.h"

#include <QStringList>

#include <cmath>

namespace {

// Cell edges are whole picture units (0.1 mm of output), kept where the device
// conversion holds them.
double CellUnits(double v)
{
    return DrawDCPoints::ToPictureUnits(v);
}

// Both drawing paths test their input here first, because the code after it divides by the rate
// and converts coordinates to device units, where a NaN or infinity has no usable result.
bool IsUsableCellText(double x, double y, double pitch, double size, double rate)
{
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(pitch)
           && FontsModuleHelpers::IsUsableTextScale(size, rate);
}

void DrawCellWithSurface(DrawSurface& surface, double left, double top, double right, double bottom,
                         const QString& character)
{
    surface.DrawTextInCell(DrawDCPoints::DeviceX(left), DrawDCPoints::DeviceY(top), DrawDCPoints::DeviceX(right),
                           DrawDCPoints::DeviceY(bottom), character);
}

// Each character by itself in its cell on the surface, in picture units.
void DrawOutlineCells(CViewInfo& view, DrawSurface& surface, double rate, double x, double y, double pitch,
                      double size, int16_t direction, const QStringList& characters, bool fullWidth)
{
    // The scale is paper millimetres per picture unit: at rate 1 it is 0.1, so a 3 mm character is
    // 30 units high; at rate 2 it is 15.
    const double scale = rate / 10.0;
    const auto n = double(characters.size());
    const double s = size / scale;
    const double p = characters.size() > 1 ? pitch / scale : 0.0;
    const double u = (x - view.OriginLeft()) / scale;
    const double v = (y - view.OriginTop()) / scale;
    const double w = fullWidth ? s : s / 2.0;
    // Three full-width characters with s = 30 and p = 5 make a run of 100 units, so the cells span
    // -50 to -20, -15 to 15 and 20 to 50 around u.
    if (direction != 0) {
        const double top = CellUnits(v + s / 2.0);
        const double bottom = CellUnits(v - s / 2.0);
        double left = CellUnits(u - (n * w + (n - 1.0) * p) / 2.0);
        for (const QString& c : characters) {
            // Each step adds the same rounded width, so the cells of a run are equally wide, and
            // without pitch neighbours share an edge.
            const double right = left + CellUnits(w);
            DrawCellWithSurface(surface, left, top, right, bottom, c);
            left = right + CellUnits(p);
        }
        return;
    }
    // Stacked half-width cells are s / 2 wide but keep the full height s, so only the sideways
    // extent depends on fullWidth.
    const double half = fullWidth ? s / 2.0 : s / 4.0;
    const double left = CellUnits(u - half);
    const double right = CellUnits(u + half);
    // The y axis points up, so the first character takes the highest cell and each later one moves
    // down by height and pitch.
    double top = CellUnits(v + (n * s + (n - 1.0) * p) / 2.0);
    for (const QString& c : characters) {
        const double bottom = top - CellUnits(s);
        DrawCellWithSurface(surface, left, top, right, bottom, c);
        top = bottom - CellUnits(p);
    }
}

// A thin pen of the stroke-font text colour for the strokes that follow; the
// surface's pen and current point are put back afterwards, so lines drawn after
// the text go on from where they were.
class StrokeTextPen {
public:
    // The current position is read before any stroke moves it; the members are initialised in the
    // order of their declaration.
    StrokeTextPen(CViewInfo& view, DrawSurface& surface)
        : view_(view), surface_(surface),
          previous_(DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, 0, view.curFontColor))),
          position_(surface.CurrentPosition())
    {
    }
    // Selecting the previous pen returns the one made in the constructor, which is then deleted.
    // This relies on no other pen being left selected in between.
    ~StrokeTextPen()
    {
        surface_.MoveTo(position_.x(), position_.y());
        DrawDC::DeletePen(view_, DrawDC::SelectPen(view_, previous_));
    }
    // A copy would restore the pen and delete it a second time.
    StrokeTextPen(const StrokeTextPen&) = delete;
    StrokeTextPen& operator=(const StrokeTextPen&) = delete;

private:
    CViewInfo& view_;
    DrawSurface& surface_;
    DrawDC::Pen previous_;
    QPoint position_;
};

// Stroke text is laid out in millimetres, ten picture units each, hence the factor of 10.
StrokeFont::DeviceScale StrokeDeviceScale()
{
    return {PaperModule::DeviceFactorX * 10.0, PaperModule::DeviceFactorY * 10.0};
}

// The text in the stroke font, in millimetres of output from the view's corner.
void DrawStrokeCells(CViewInfo& view, DrawSurface& surface, double rate, double x, double y, double pitch,
                     double size, int16_t direction, const QString& text, const QStringList& characters)
{
    // The pen must live until the last stroke is drawn; its destructor puts the surface back when
    // the function returns.
    const StrokeTextPen pen(view, surface);
    const StrokeFont::DeviceScale scale = StrokeDeviceScale();
    const double xo = (x - view.OriginLeft()) / rate;
    const double yo = (y - view.OriginTop()) / rate;
    const double s = size / rate;
    const double p = characters.size() > 1 ? pitch / rate : 0.0;
    if (direction != 0) {
        StrokeFont::GTextOut(surface, scale, text, xo, yo, s, s, p, 0.0, StrokeFont::CentredText);
    } else {
        // This is the centre of the top character. Three characters with s = 3 and p = 1 are
        // centred at yo + 4, yo and yo - 4.
        double yk = yo + (s + p) * double(characters.size() - 1) / 2.0;
        for (const QString& c : characters) {
            StrokeFont::GTextOut(surface, scale, c, xo, yk, s, s, 0.0, 0.0, StrokeFont::CentredText);
            yk -= s + p;
        }
    }
}

// A rotated box's text in the stroke font: the run of cells turned about its
// middle, which the alignments place against the origin. Stores the run's size
// in the box; a text 0.4 mm of output high or less is measured but not drawn,
// as in an outline face.
void DrawStrokeRotated(CViewInfo& view, DrawSurface& surface, double rate, double x, double y, double pitch,
                       double size, const QString& text, int16_t horizontalAlign, int16_t verticalAlign,
                       IRotatedTextBox& box)
{
    // An angle that is not finite ends the call with the box's stored size unchanged.
    const double angle = MathLib_::ToRad(box.Angle());
    if (!std::isfinite(angle))
        return;
    const QString shown = FullWidthForm(text);
    // Counting code points makes a surrogate pair one character, so a lone character gets no
    // pitch.
    const double p = shown.toUcs4().size() > 1 ? pitch : 0.0;
    const double length = StrokeFont::TextLength(shown, size, p);
    // The offset runs from the origin to the middle of the text along its own direction: a
    // left-aligned text has its middle half a length ahead, a right-aligned one half a length
    // behind.
    const double along = horizontalAlign == 0 ? length / 2.0 : horizontalAlign == 2 ? -length / 2.0 : 0.0;
    // The baseline lies close to the bottom of the cells.
    const double across = verticalAlign == 1 || verticalAlign == 2 ? size / 2.0 : -size / 2.0;
    // Turns the offset by the angle. A left- and bottom-aligned text of length 20 and size 4 at 90
    // degrees has offsets 10 and 2, which puts its middle at x - 2, y + 10.
    const double cx = x + std::cos(angle) * along - std::sin(angle) * across;
    const double cy = y + std::sin(angle) * along + std::cos(angle) * across;
    // The height is compared in picture units: size 2 at rate 5 gives exactly 4 and is not drawn,
    // while at rate 4 it gives 5 and is.
    if (size / (rate / 10.0) > 4.0) {
        const StrokeTextPen pen(view, surface);
        StrokeFont::GTextOutTurned(surface, StrokeDeviceScale(), shown, (cx - view.OriginLeft()) / rate,
                                   (cy - view.OriginTop()) / rate, size / rate, size / rate, p / rate, angle);
    }
    // Length and size are paper millimetres, not divided by the rate, so the stored size is the
    // same at every output scale.
    box.SetTextWidth(length);
    box.SetTextHeight(size);
}

// Mode 2 is tested before the target, so a no-text face suppresses cell text on CAD as well.
void DrawCellText(CViewInfo& view, double rate, double x, double y, double pitch, double size, int16_t direction,
                  const QString& text, bool fullWidth)
{
    if (view.curFontMode == 2 || text.isEmpty() || !IsUsableCellText(x, y, pitch, size, rate))
        return;
    // This branch comes before the surface is fetched, so a CAD view needs none. It passes the
    // text on unconverted.
    if (FontsModuleHelpers::IsCadKind(view)) {
        if (fullWidth)
            SaveDXFModule::CadFullWidthText(view, rate, x, y, pitch, size, direction, text);
        else
            SaveDXFModule::CadHalfWidthText(view, rate, x, y, pitch, size, direction, text);
        return;
    }
    DrawSurface* surface = view.hdc();
    if (surface == nullptr)
        return;
    const QString shown = fullWidth ? FullWidthForm(text) : text;
    const QStringList characters = TextCharacters(shown);
    // The stroke branch does not receive fullWidth; there the two cell functions differ only in
    // the text they pass. Any other mode draws nothing.
    if (view.curFontMode == 0)
        DrawOutlineCells(view, *surface, rate, x, y, pitch, size, direction, characters, fullWidth);
    else if (view.curFontMode == 1)
        DrawStrokeCells(view, *surface, rate, x, y, pitch, size, direction, shown, characters);
}

} // namespace

namespace FontsModule {

void DrawFullWidthText(CViewInfo& view, double rate, double x, double y, double pitch, double size,
                       int16_t direction, const QString& text)
{
    DrawCellText(view, rate, x, y, pitch, size, direction, text, true);
}

void DrawHalfWidthText(CViewInfo& view, double rate, double x, double y, double pitch, double size,
                       int16_t direction, const QString& text)
{
    DrawCellText(view, rate, x, y, pitch, size, direction, text, false);
}

// In an outline face the turn comes from the font that SelectRotatedFont selected; the box's angle
// is read only for CAD and the stroke font.
void DrawRotatedText(CViewInfo& view, double rate, double x, double y, double pitch, double size,
                     int16_t /*direction*/, const QString& text, int16_t horizontalAlign, int16_t verticalAlign,
                     IRotatedTextBox& box)
{
    if (!IsUsableCellText(x, y, pitch, size, rate))
        return;
    if (FontsModuleHelpers::IsCadKind(view)) {
        // CAD takes the angle in radians and a fixed vertical alignment of 2, and the box's stored
        // size is not updated.
        const double angle = box.Angle();
        if (std::isfinite(angle))
            SaveDXFModule::CadRotatedText(view, rate, x, y, pitch, size, text, MathLib_::ToRad(angle),
                                          horizontalAlign, 2);
        return;
    }
    DrawSurface* surface = view.hdc();
    if (surface == nullptr)
        return;
    if (view.curFontMode == 1) {
        DrawStrokeRotated(view, *surface, rate, x, y, pitch, size, text, horizontalAlign, verticalAlign, box);
        return;
    }
    if (view.curFontMode != 0)
        return;
    const QString shown = FullWidthForm(text);
    const double scale = rate / 10.0;
    const double s = size / scale;
    const double p = shown.toUcs4().size() > 1 ? pitch / scale : 0.0;
    const double u = (x - view.OriginLeft()) / scale;
    const double v = (y - view.OriginTop()) / scale;

    const uint32_t align = FontsModuleHelpers::TextAlignFlags(horizontalAlign, verticalAlign);
    const uint32_t previous = surface->GetTextAlign();
    if (align != previous)
        surface->SetTextAlign(align);
    // Set before measuring as well as drawing, and to 0 for a lone character, so spacing left by
    // an earlier text does not apply.
    surface->SetTextCharacterExtra(DrawDCPoints::DeviceX(p));
    if (s > 4.0)
        surface->TextOut(DrawDCPoints::DeviceX(u), DrawDCPoints::DeviceY(v), shown);
    const QSize extent = surface->GetTextExtent(shown);
    // The extent is at output scale, so the rate brings it back to paper: 150 units at rate 2
    // become 300, or 30 mm.
    box.SetTextWidth(PaperModule::FromDeviceX(extent.width() * rate) / 10.0);
    // The outer abs drops a sign that the y conversion may introduce.
    box.SetTextHeight(std::abs(PaperModule::FromDeviceY(std::abs(extent.height() * rate))) / 10.0);
    if (align != previous)
        surface->SetTextAlign(previous);
}

} // namespace FontsModule
