/*
 * Supplies what two lists have in common on top of TsTableSheet: page and row measures, header
 * texts and the date heading. A derived list answers Timed and DateOf, and the code here turns
 * those answers into the heading and the period text. FillTop takes its caption from PageCells, so
 * the two show the same heading.
 */
#pragma once

#include "common/Values.h"
#include "print/PrintHeader.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/timeseries/detail/TsTableSheet.h"

#include <algorithm>

// What the two data lists share beyond their bands: the work table of flagged
// rows over the print range, the header texts and the date column.
template <class Table>
class TsListSheet : public TsTableSheet<Table> {
public:
    using TsTableSheet<Table>::TsTableSheet;
    using Cells = TsSheet::Cells;

    int32_t FirstRows() const override { return 40; }
    int32_t OtherRows() const override { return 50; }
    int32_t TopHeight() const override { return 780; }
    int32_t RowHeight() const override { return 270; }

    // Header cells of both lists; elevation width 7 on paper, 4 in the workbook.
    Cells CommonHeader(const QString& title, bool paper) const
    {
        // DateOf is asked only when the table has rows and the range has a start; otherwise the
        // period cell stays empty.
        const bool any = table_.RowCount > 0 && header_.StartIndex >= 0;
        return {{QStringLiteral("strTitle"), title},
                {QStringLiteral("strGenba"), header_.GenbaName},
                {QStringLiteral("strKouban"), header_.KeikiName},
                {QStringLiteral("strBlock"), header_.BlockName},
                {QStringLiteral("strBikou"), header_.Bikou},
                {QStringLiteral("strSokusen"), header_.Sokusen},
                {QStringLiteral("strHyoukou"), TsSheetFrame::NumberText(header_.Hyoukou, paper ? 7 : 4, 3)},
                {QStringLiteral("strKikan"),
                 any ? DateOf(header_.StartIndex) + QStringLiteral("～") + DateOf(header_.EndIndex) : QString()}};
    }

    Cells PageCells() override
    {
        return {{QStringLiteral("strKansokuBiTitle"), Timed() ? QStringLiteral("観測日時") : QStringLiteral("観測年月日")}};
    }

    void FillTop(LayoutForm& top) override
    {
        // The caption is the first entry of PageCells, so an override must keep the date heading
        // in front. It is set before centring, which works on the label itself.
        LayoutLabel& date = top.Label(QStringLiteral("LblDate"));
        date.Caption = PageCells().front().second;
        CentreDate(top, QStringLiteral("LblDate"));
    }

    // The form must already hold both rules named here, as the label is placed between them.
    static void CentreDate(LayoutForm& f, const QString& label)
    {
        TsTableSheet<Table>::Centre(f, label, TsSheetFrame::Indexed("Line5", 3), TsSheetFrame::Indexed("Line6", 0));
    }

protected:
    virtual bool Timed() const = 0;
    virtual QString DateOf(int32_t index) const = 0;
    using TsTableSheet<Table>::table_;
    using TsTableSheet<Table>::header_;
};
