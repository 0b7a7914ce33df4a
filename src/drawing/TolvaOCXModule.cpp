/*
 * Keeps one process-wide pen record that the setters write and the getters and CurrentCadLineType
 * read back. A part outside its permitted values is stored as 0, so the line type is always built
 * from valid parts. The date-scale accessors hand out references into the same record, so
 * ResetCadPen zeroes those values along with the pen. CadLineTypeName works from its arguments
 * alone.
 */
#include "drawing/TolvaOCXModule.h"

#include "drawing/DrawDefine.h"

namespace TolvaOCXModule {

namespace {

struct CadPenState {
    int16_t colour = 0;
    int16_t pattern = 0;
    int16_t thickness = 0;
    int16_t dateScaleTextColor = 0;
    int16_t dateScaleLineColor = 0;
    int16_t dateScaleLineThickness = 0;
};

CadPenState& Pen()
{
    static CadPenState pen;
    return pen;
}

} // namespace

void ResetCadPen()
{
    Pen() = CadPenState{};
}

int16_t SetCadColor(int16_t colour)
{
    // The caller gets its own argument back, not the stored value: 20 stores 0 and returns 20.
    Pen().colour = (colour >= 0 && colour <= 15) ? colour : int16_t(0);
    return colour;
}

void SetCadThickness(int16_t thickness)
{
    Pen().thickness = (thickness == 3 || thickness == 5) ? thickness : int16_t(0);
}

void SetCadPattern(int16_t pattern)
{
    Pen().pattern = (pattern >= 0 && pattern <= 4) ? pattern : int16_t(0);
}

int16_t GetCadColor()
{
    return Pen().colour;
}

int16_t CurrentCadLineType()
{
    // Colour stays below 16, so no two style and colour pairs share a number: style 2 with colour
    // 5 gives 37.
    return int16_t(DrawDefine::PenPartsToLineStyle(Pen().thickness, Pen().pattern) * 16 + Pen().colour);
}

QString CadLineTypeName(int16_t colour, int16_t pattern, int16_t thickness)
{
    static const char* const patternPrefixes[] = {"LN_", "DA_", "DT_", "D1_", "D2_"};
    QString name;
    // A part out of range adds nothing: colour 5, pattern 1, thickness 3 give "DA_M_05", while
    // colour 16 leaves off the digits.
    if (pattern >= 0 && pattern <= 4)
        name += QLatin1String(patternPrefixes[pattern]);
    if (thickness == 0)
        name += QLatin1String("S_");
    else if (thickness == 3)
        name += QLatin1String("M_");
    else if (thickness == 5)
        name += QLatin1String("L_");
    if (colour >= 0 && colour <= 15)
        name += QString::number(colour).rightJustified(2, QLatin1Char('0'));
    return name;
}

int16_t& DateScaleTextColor()
{
    return Pen().dateScaleTextColor;
}

int16_t& DateScaleLineColor()
{
    return Pen().dateScaleLineColor;
}

int16_t& DateScaleLineThickness()
{
    return Pen().dateScaleLineThickness;
}

} // namespace TolvaOCXModule
