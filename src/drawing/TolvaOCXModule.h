#pragma once

#include <QString>

#include <cstdint>

// The CAD pen state (colour, line pattern, thickness) that the pen routines set
// on the CAD target, and the naming of the 240 CAD line types through which every
// shape gets its colour, pattern and width.
namespace TolvaOCXModule {

void ResetCadPen();
int16_t SetCadColor(int16_t colour);
void SetCadThickness(int16_t thickness);
void SetCadPattern(int16_t pattern);
int16_t GetCadColor();
// DrawDefine::PenPartsToLineStyle(thickness, pattern) * 16 + colour.
int16_t CurrentCadLineType();
QString CadLineTypeName(int16_t colour, int16_t pattern, int16_t thickness);

// Kept between the drawing steps of the survey-date scale on the CAD target.
int16_t& DateScaleTextColor();
int16_t& DateScaleLineColor();
int16_t& DateScaleLineThickness();

} // namespace TolvaOCXModule
