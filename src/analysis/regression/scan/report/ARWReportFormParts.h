#pragma once

#include "print/LayoutForm.h"

#include <initializer_list>

// Building blocks of the report's templates: texts, variable labels, rules and
// the small raised or lowered marks (indices and exponents) after a symbol.
namespace ARWReportFormParts {

inline constexpr double TextSize = 11.25;
inline constexpr double MarkSize = 8.25;
inline constexpr double BraceSize = 27.75;

LayoutLabel& Caption(LayoutForm& form, const QString& text, int32_t x, int32_t top, double size = TextSize);
// A variable label, empty until a writer fills it.
LayoutLabel& Field(LayoutForm& form, const QString& name, int32_t x, int32_t top);
LayoutLine& Rule(LayoutForm& form, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t width = 1,
                 const QString& name = {});
// Four width-3 sides.
void Frame(LayoutForm& form, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// A table: a width-3 frame, its width-1 column dividers and row rules.
void Grid(LayoutForm& form, int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::initializer_list<int32_t> columns,
          std::initializer_list<int32_t> rows);

// A mark after the part of a line's text that ends with its symbol, as wide
// as that part prints: an index 120 twips below the line's top, an exponent
// 60 above it.
struct Mark {
    const char16_t* before;
    const char16_t* text;
    bool exponent = false;
};
void MarkedLine(LayoutForm& form, const QString& text, int32_t x, int32_t top, std::initializer_list<Mark> marks);

} // namespace ARWReportFormParts
