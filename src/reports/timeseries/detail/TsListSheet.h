#pragma once

#include "common/Values.h"
#include "print/PrintHeader.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"

#include <algorithm>

// What the two data lists share beyond their bands: the work table of flagged
// rows over the print range, the header texts and the date column.
template <class Table, class Gauge>
class TsListSheet : public TsSheet {
public:
    TsListSheet(Table& table, const PrintHeader& header) : table_(table), header_(header) {}

    int32_t FirstRows() const override { return 40; }
    int32_t OtherRows() const override { return 50; }
    int32_t PrintedRows() const override { return table_.PrintCount; }
    bool Flagged(int32_t row) const override
    {
        return row >= 0 && row < table_.RowCount && table_.Rows[size_t(row)].PrintFlag != 0;
    }
    int32_t RangeStart() const override { return table_.RowCount > 0 ? header_.StartIndex : -1; }
    int32_t RangeEnd() const override { return std::min(header_.EndIndex, table_.RowCount - 1); }
    int32_t TopHeight() const override { return 780; }
    int32_t RowHeight() const override { return 270; }

    // Header cells of both lists; elevation width 7 on paper, 4 in the workbook.
    Cells CommonHeader(const QString& title, bool paper) const
    {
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
        LayoutLabel& date = top.Label(QStringLiteral("LblDate"));
        date.Caption = PageCells().front().second;
        Centre(top, date);
    }

    static void Centre(LayoutForm& f, LayoutLabel& label)
    {
        label.Left = PrintModule::GetCenteredLeft(label, f.Line(TsSheetFrame::Indexed("Line5", 3)),
                                                  f.Line(TsSheetFrame::Indexed("Line6", 0)));
    }

protected:
    virtual bool Timed() const = 0;
    virtual QString DateOf(int32_t index) const = 0;

    Table& table_;
    const PrintHeader& header_;
};
