#pragma once

#include "reports/timeseries/TsSheetFrame.h"

// The bands the two data lists (clinopole, anchor load) share: the head
// block's frame, title and first rows, the column rules and the closing rule.
namespace TsListBands {

// Frame from y 420 to `bottom` with row rules at `rules`, the title, the page
// label and the rows 現場名, 測線名, ブロック名 and 計器名 with 計器標高.
LayoutForm Head(const QString& name, int32_t bottom, std::initializer_list<int32_t> rules);
// A caption and its value label in a row of the head block.
void AddRow(LayoutForm& f, const QString& caption, std::initializer_list<int32_t> xs, int32_t top,
            const QString& label, int32_t width);
// Verticals at `xs` from y1 to y2: the outer ones wide, `thick` ones 2.
void AddColumnRules(LayoutForm& f, std::initializer_list<std::pair<const char*, int32_t>> lines, int32_t y1,
                    int32_t y2);
LayoutForm End(const QString& name);

} // namespace TsListBands
