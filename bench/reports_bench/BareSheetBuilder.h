/*
 * Lays a plain table of made-up numbers into a print document, to be timed beside the real report
 * builders. Build makes a head form and a data form once, then refills and prints the data form
 * for every row. Starting and ending the document is left to the caller.
 */
#pragma once

// The bare builder the report benchmarks measure against: a head band a page
// and one layout form a row, as the print benchmark lays a sheet out.

#include "platform/printdoc/PrintDocument.h"
#include "print/LayoutForm.h"
#include "print/PrintModule.h"

#include <QString>

namespace BareSheetBuilder {

struct Shape {
    QString title;
    int rows;
    int firstRows, laterRows, columns;
};

inline void Build(PrintDocument& control, int16_t left, int16_t top, const Shape& s)
{
    constexpr int RowHeight = 260;
    constexpr int ColumnWidth = 1400;
    LayoutForm head(QStringLiteral("PHeadForm"));
    head.AddLabel({.Name = QStringLiteral("Title"), .Caption = s.title, .FontSize = 15.75, .Left = 3000, .Width = 4000});
    LayoutForm data(QStringLiteral("PDataForm"));
    for (int k = 0; k < s.columns; ++k)
        data.AddLabel({.Name = QStringLiteral("V%1").arg(k), .FontSize = 9.75, .Left = k * ColumnWidth + 40, .Top = 30});
    for (int k = 0; k <= s.columns; ++k)
        data.AddLine({.X1 = k * ColumnWidth, .Y1 = 0, .X2 = k * ColumnWidth, .Y2 = RowHeight});
    int onPage = 0, quota = s.firstRows;
    for (int row = 0; row < s.rows; ++row) {
        // The break waits for a further row, so a full last page leaves no empty one behind. With
        // quotas of 18 and 33, row 18 opens page two and row 51 page three.
        if (row == 0 || onPage == quota) {
            if (row > 0) {
                control.NewPage();
                quota = s.laterRows;
            }
            onPage = 0;
            PrintModule::RecordPageOrientation(control);
            PrintModule::PrintLayoutForm(control, head, left, top);
        }
        for (int k = 0; k < s.columns; ++k)
            data.Label(QStringLiteral("V%1").arg(k)).Caption = QString::number(row * 0.001 + k, 'f', 3);
        // The slot is used before it is raised: with top 1200, slot 0 prints at 2600 and slot 32
        // at 10920.
        PrintModule::PrintLayoutForm(control, data, left, int16_t(top + 1400 + onPage++ * RowHeight));
    }
}

} // namespace BareSheetBuilder
