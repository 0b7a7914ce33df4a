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
    const double scale = rate / 10.0;
    const auto n = double(characters.size());
    const double s = size / scale;
    const double p = characters.size() > 1 ? pitch / scale : 0.0;
    const double u = (x - view.Left) / scale;
    const double v = (y - view.Top) / scale;
    const double w = fullWidth ? s : s / 2.0;
    if (direction != 0) {
        const double top = CellUnits(v + s / 2.0);
        const double bottom = CellUnits(v - s / 2.0);
        double left = CellUnits(u - (n * w + (n - 1.0) * p) / 2.0);
        for (const QString& c : characters) {
            const double right = left + CellUnits(w);
            DrawCellWithSurface(surface, left, top, right, bottom, c);
            left = right + CellUnits(p);
        }
        return;
    }
    const double half = fullWidth ? s / 2.0 : s / 4.0;
    const double left = CellUnits(u - half);
    const double right = CellUnits(u + half);
    double top = CellUnits(v + (n * s + (n - 1.0) * p) / 2.0);
    for (const QString& c : characters) {
        const double bottom = top - CellUnits(s);
        DrawCellWithSurface(surface, left, top, right, bottom, c);
        top = bottom - CellUnits(p);
    }
}

// The text in the stroke font with a thin pen of the text colour, in
// millimetres of output from the view's corner.
void DrawStrokeCells(CViewInfo& view, DrawSurface& surface, double rate, double x, double y, double pitch,
                     double size, int16_t direction, const QString& text, const QStringList& characters)
{
    const DrawDC::Pen previous = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, 0, view.curFontColor));
    // The strokes move the surface's current point; lines drawn after the text
    // go on from where they were.
    const QPoint position = surface.CurrentPosition();
    const StrokeFont::DeviceScale scale{PaperModule::DeviceFactorX * 10.0, PaperModule::DeviceFactorY * 10.0};
    const double xo = (x - view.Left) / rate;
    const double yo = (y - view.Top) / rate;
    const double s = size / rate;
    const double p = characters.size() > 1 ? pitch / rate : 0.0;
    if (direction != 0) {
        StrokeFont::GTextOut(surface, scale, text, xo, yo, s, s, p, 0.0, StrokeFont::CentredText);
    } else {
        double yk = yo + (s + p) * double(characters.size() - 1) / 2.0;
        for (const QString& c : characters) {
            StrokeFont::GTextOut(surface, scale, c, xo, yk, s, s, 0.0, 0.0, StrokeFont::CentredText);
            yk -= s + p;
        }
    }
    surface.MoveTo(position.x(), position.y());
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, previous));
}

void DrawCellText(CViewInfo& view, double rate, double x, double y, double pitch, double size, int16_t direction,
                  const QString& text, bool fullWidth)
{
    if (view.curFontMode == 2 || text.isEmpty() || !IsUsableCellText(x, y, pitch, size, rate))
        return;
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

void DrawRotatedText(CViewInfo& view, double rate, double x, double y, double pitch, double size,
                     int16_t /*direction*/, const QString& text, int16_t horizontalAlign, int16_t verticalAlign,
                     IRotatedTextBox& box)
{
    if (!IsUsableCellText(x, y, pitch, size, rate))
        return;
    if (FontsModuleHelpers::IsCadKind(view)) {
        const double angle = box.Angle();
        if (std::isfinite(angle))
            SaveDXFModule::CadRotatedText(view, rate, x, y, pitch, size, text, MathLib_::ToRad(angle),
                                          horizontalAlign, 2);
        return;
    }
    DrawSurface* surface = view.hdc();
    if (view.curFontMode != 0 || surface == nullptr)
        return;
    const QString shown = FullWidthForm(text);
    const double scale = rate / 10.0;
    const double s = size / scale;
    const double p = shown.toUcs4().size() > 1 ? pitch / scale : 0.0;
    const double u = (x - view.Left) / scale;
    const double v = (y - view.Top) / scale;

    const uint32_t align = FontsModuleHelpers::TextAlignFlags(horizontalAlign, verticalAlign);
    const uint32_t previous = surface->GetTextAlign();
    if (align != previous)
        surface->SetTextAlign(align);
    surface->SetTextCharacterExtra(DrawDCPoints::DeviceX(p));
    if (s > 4.0)
        surface->TextOut(DrawDCPoints::DeviceX(u), DrawDCPoints::DeviceY(v), shown);
    const QSize extent = surface->GetTextExtent(shown);
    box.SetTextWidth(PaperModule::FromDeviceX(extent.width() * rate) / 10.0);
    box.SetTextHeight(std::abs(PaperModule::FromDeviceY(std::abs(extent.height() * rate))) / 10.0);
    if (align != previous)
        surface->SetTextAlign(previous);
}

} // namespace FontsModule
