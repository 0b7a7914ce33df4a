// The printed depth-wise fluctuation list: the header band, then per page its
// column header band and a fixed number of row rowSlots.

#include "reports/pipestrain/DistFluctuationList.h"

#include "drawing/ZColor_.h"
#include "instruments/pipestrain/DistModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/PrintModule.h"
#include "reports/pipestrain/DistFluctuationForms.h"
#include "reports/timeseries/TsSheetFrame.h"

#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace DistRptModule {

namespace {

// Fills one page's column header band. With no page the direction falls back to 1, which prints no
// direction text, and the date columns are not touched. The caller makes a new form for each page,
// so the unfilled columns of a page with fewer than six surveys cannot show the dates of the page
// before.
void FillFluctuationTopForm(PDistFluctuationTopForm& top, const CDistFluctuationReport& report,
                            const CDistFluctuationRptPage* page, bool pageShown, int32_t number, int32_t pages,
                            int16_t interval)
{
    LayoutForm& f = top.Form();
    f.Label(QStringLiteral("strKouban")).Caption = report.Kouban;
    f.Label(QStringLiteral("strKijunBi")).Caption = report.Kijyunbi;
    f.Label(QStringLiteral("strKikan")).Caption = report.Kikan;
    f.Label(QStringLiteral("strHyoukou")).Caption = report.Hyoukou;
    f.Label(QStringLiteral("strKouteiSindo")).Caption = report.KouteiSindo;
    const int32_t direction = page ? page->GuageDirection() : 1;
    f.Label(QStringLiteral("strDirection")).Caption =
        direction == 2 ? QStringLiteral("X方向") : direction == 3 ? QStringLiteral("Y方向") : QString();
    // A hidden label still prints its caption: the first page's is emptied too.
    top.SetIsFirstPage(!pageShown);
    f.Label(QStringLiteral("strPage")).Caption = pageShown ? QStringLiteral("%1/%2").arg(number).arg(pages) : QString();
    // ADate counts from 1 and the labels from 0, so label index 0 takes ADate(1). The null test
    // comes first in the condition, before the count is read.
    for (int32_t k = 0; page && k < std::min<int32_t>(page->datecount(), FluctuationDatesPerPage); ++k) {
        f.Label(TsSheetFrame::Indexed("strDate", k)).Caption = FluctuationDateText(page->ADate(k + 1));
        f.Label(TsSheetFrame::Indexed("strTime", k)).Caption = FluctuationTimeText(page->ADate(k + 1));
    }
    top.SetDateTimeType(interval);
}

// Fills one row slot. The caller reuses a single form for every slot, so each caption and colour
// is written on every call, blank for a slot without a row; a label left out would print the
// previous row's text again.
void FillFluctuationRowForm(PDistFluctuationRowForm& form, const CDistFluctuationRptRow* row, bool isTop,
                            bool isBottom, const CDistDepthOptionItem* option)
{
    LayoutForm& f = form.Form();
    // A row without an option, and an empty slot, take colour index 0. The colour goes to the
    // depth and the six values; the comment label's colour is not set here.
    const uint32_t colour = uint32_t(ZColor_::Instance().ToRGB(row && option ? option->ColorIndex() : 0));
    LayoutLabel& depth = f.Label(QStringLiteral("strDepth"));
    depth.Caption = row ? row->Depth() : QString();
    depth.ForeColor = colour;
    for (int k = 0; k < FluctuationDatesPerPage; ++k) {
        LayoutLabel& value = f.Label(TsSheetFrame::Indexed("strValue", k));
        value.Caption = row && k < row->FluctuationCount() ? row->Fluctuation(k + 1) : QString();
        value.ForeColor = colour;
    }
    f.Label(QStringLiteral("strBikou")).Caption = row && option ? option->Comment() : QString();
    form.SetIsTopRow(isTop);
    form.SetIsBottomRow(isBottom);
}

} // namespace

void BuildFluctuationList(PrintDocument& control, int16_t left, int16_t top, int32_t gauge,
                          const CDistFluctuationReport& report, const std::vector<CDistDepthOptionItem>& options,
                          QProgressBar* progress)
{
    // The negative test has to come before the cast to size_t. An index outside the gauges gives
    // interval 0.
    const int16_t interval = gauge >= 0 && size_t(gauge) < DistModule::DistGauges.size()
                                 ? DistModule::DistGauges[size_t(gauge)].InputInterval
                                 : int16_t(0);
    // A list without pages still prints its first page, numbered of one.
    const int32_t pages = std::max(report.pageCount(), 1);
    const auto setProgress = [&](int value) {
        if (progress)
            progress->setValue(value);
    };
    setProgress(0);
    int32_t y = top;
    PrintModule::RecordPageOrientation(control, 0);
    {
        PDistFluctuationHeaderForm header;
        LayoutForm& f = header.Form();
        f.Label(QStringLiteral("strGenba")).Caption = report.Gemba;
        f.Label(QStringLiteral("strSokusen")).Caption = report.Sokusen;
        f.Label(QStringLiteral("strBlock")).Caption = report.BlockName;
        f.Label(QStringLiteral("strPage")).Caption = QStringLiteral("1/%1").arg(pages);
        PrintModule::PrintLayoutForm(control, f, left, int16_t(y));
        // The header band appears once, so only page 1 starts its column headings below it, after
        // a gap of 300.
        y += header.EndLineY() + 300;
    }
    PDistFluctuationRowForm rowForm;
    for (int32_t p = 1; p <= pages; ++p) {
        const CDistFluctuationRptPage* page = report.page(p);
        PDistFluctuationTopForm topForm;
        FillFluctuationTopForm(topForm, report, page, p > 1, p, pages, interval);
        // Page 1 goes on below the header band on the document as it was started. Each later page
        // returns to the top margin and records its orientation anew after NewPage.
        if (p > 1) {
            y = top;
            control.NewPage();
            PrintModule::RecordPageOrientation(control, 0);
        }
        PrintModule::PrintLayoutForm(control, topForm.Form(), left, int16_t(y));
        y += topForm.EndLineY();
        // Every slot is printed, filled or not, so the grid always reaches the last slot, which
        // carries the bottom-row flag.
        const int32_t rowSlots = p == 1 ? FluctuationFirstRows : FluctuationOtherRows;
        for (int32_t s = 1; s <= rowSlots; ++s) {
            const CDistFluctuationRptRow* row = page ? page->Row(s) : nullptr;
            // options.size() stands for "no option". A negative depth index becomes a huge value
            // in the cast and fails the same bounds test, so it also gives no option.
            const size_t option = row ? size_t(row->depthindex()) : options.size();
            FillFluctuationRowForm(rowForm, row, s == 1, s == rowSlots, option < options.size() ? &options[option] : nullptr);
            PrintModule::PrintLayoutForm(control, rowForm.Form(), left, int16_t(y));
            y += rowForm.EndLineY();
        }
        // With three pages the bar moves to 67, 83 and 100.
        setProgress(50 + int(std::lround(50.0 * p / pages)));
    }
    setProgress(0);
}

} // namespace DistRptModule
