/*
 * Draws the parts the report's page templates are built from, by adding labels and lines to a
 * LayoutForm at positions counted from its top-left corner. Caption, Field and Rule wrap AddLabel
 * and AddLine and hand back the new item for the caller to adjust; Frame, Grid and MarkedLine are
 * composed of these.
 */
#include "analysis/regression/scan/report/ARWReportFormParts.h"

#include "platform/printdoc/PrintDocument.h"

#include <cmath>

namespace ARWReportFormParts {

LayoutLabel& Caption(LayoutForm& form, const QString& text, int32_t x, int32_t top, double size)
{
    return form.AddLabel({.Caption = text, .FontSize = size, .Left = x, .Top = top, .AutoSize = true});
}

LayoutLabel& Field(LayoutForm& form, const QString& name, int32_t x, int32_t top)
{
    return form.AddLabel({.Name = name, .FontSize = TextSize, .Left = x, .Top = top, .AutoSize = true});
}

LayoutLine& Rule(LayoutForm& form, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t width, const QString& name)
{
    return form.AddLine({.Name = name, .BorderWidth = width, .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2});
}

void Frame(LayoutForm& form, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Rule(form, x1, y1, x2, y1, 3);
    Rule(form, x1, y2, x2, y2, 3);
    Rule(form, x1, y1, x1, y2, 3);
    Rule(form, x2, y1, x2, y2, 3);
}

void Grid(LayoutForm& form, int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::initializer_list<int32_t> columns,
          std::initializer_list<int32_t> rows)
{
    Frame(form, x1, y1, x2, y2);
    for (const int32_t x : columns)
        Rule(form, x, y1, x, y2);
    for (const int32_t y : rows)
        Rule(form, x1, y, x2, y);
}

void MarkedLine(LayoutForm& form, const QString& text, int32_t x, int32_t top, std::initializer_list<Mark> marks)
{
    Caption(form, text, x, top);
    for (const Mark& mark : marks) {
        // The width runs from the start of the text, not from the previous mark, so `before` must
        // repeat the line from its first character up to the symbol. With "X  , X" the mark lands
        // after the second X, in the blanks left there for it.
        const double advance = PrintDocument::MeasureWidth(LayoutLabel{}.FontName, std::nearbyint(TextSize), false,
                                                           false, QString::fromUtf16(mark.before));
        Caption(form, QString::fromUtf16(mark.text), x + int32_t(std::lround(advance)),
                mark.exponent ? top - 60 : top + 120, MarkSize);
    }
}

} // namespace ARWReportFormParts
