// The depth-wise fluctuation list as a workbook: a worksheet per page of the
// report from the template DstList001, depths and values in the colours of
// their depth options.

#include "reports/pipestrain/DistFluctuationList.h"

#include "drawing/ZColor_.h"
#include "instruments/pipestrain/DistModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/timeseries/TsXlsWriter.h"

#include <QStringList>

#include <cmath>
#include <memory>

namespace DistRptModule {

namespace {

// The rounded share of `scale`, a half going up: Share(1, 4, 50) is 12.5 and gives 13. A whole of
// 0, as for a report without pages, counts as finished and avoids the division.
int Share(int64_t part, int64_t whole, int scale)
{
    return whole > 0 ? int(std::lround(double(part) / double(whole) * scale)) : scale;
}

} // namespace

void BuildFluctuationListExcel(int32_t gauge, const CDistFluctuationReport& report,
                               const std::vector<CDistDepthOptionItem>& options, QWidget* owner)
{
    // Create is itself a callable that may be unset, so it is tested before the call, and its
    // result is tested again after it.
    if (!TsXlsWriter::Create)
        return;
    std::unique_ptr<TsXlsWriter> writer = TsXlsWriter::Create();
    if (!writer)
        return;
    const bool timed = gauge >= 0 && size_t(gauge) < DistModule::DistGauges.size() &&
                       DistModule::DistGauges[size_t(gauge)].InputInterval != 0;
    const int32_t pages = report.pageCount();
    // The run is built on the writer and declared after it, so it is destroyed first. Each write
    // below passes through run.Step, and a false answer leaves the function before any later cell
    // or the finishing call.
    TsSheetFrame::WorkbookRun run(*writer, owner);
    if (!TsSheetFrame::OpenTemplatePages(*writer, run, QStringLiteral("DstList001.xlsx"), QStringLiteral("1stPage"),
                                         QStringLiteral("OtherPage"), pages))
        return;
    TsSheetFrame::SetProgress(owner, 0);
    // These three texts go to worksheet 1 only. They are written outside the page loop because
    // that loop does not run for a report without pages.
    for (const auto& [key, text] : {std::pair{"strGenba", report.Gemba}, std::pair{"strSokusen", report.Sokusen},
                                    std::pair{"strBlock", report.BlockName}})
        if (!run.Step(writer->SetCellLiteral(1, QLatin1String(key), text)))
            return;
    TsSheetFrame::SetProgress(owner, Share(1, pages, 50));

    for (int32_t p = 1; p <= pages; ++p) {
        const CDistFluctuationRptPage& page = *report.page(p);
        std::vector<std::pair<QString, QString>> cells{
            {"strKouban", report.Kouban},         {"strKijunBi", report.Kijyunbi}, {"strKikan", report.Kikan},
            {"strHyoukou", report.Hyoukou},       {"strKouteiSindo", report.KouteiSindo},
        };
        // For any other direction the cell is not written at all.
        if (page.GuageDirection() == 2 || page.GuageDirection() == 3)
            cells.emplace_back("strDirection",
                               page.GuageDirection() == 2 ? QStringLiteral("X方向") : QStringLiteral("Y方向"));
        // A gauge with an input interval gets the time as a second line in the same cell as the
        // date; otherwise the cell holds the date alone.
        for (int n = 1; n <= std::min<int>(page.datecount(), FluctuationDatesPerPage); ++n)
            cells.emplace_back(QStringLiteral("strDateTime%1").arg(n), FluctuationDateText(page.ADate(n)) +
                                   (timed ? QStringLiteral("\r\n") + FluctuationTimeText(page.ADate(n)) : QString()));
        for (const auto& [key, text] : cells)
            if (!run.Step(writer->WriteText(p, key, text, {QStringLiteral("strKouban")})))
                return;

        // Depth, the six values and the comment, a row slot each.
        const int32_t rowSlots = FluctuationOtherRows;
        // The arrays are held by column: index 0 is the depth, 1 to 6 are the values and 7 is the
        // comment, each with 53 entries. Value k therefore sits at index k. Rows the page does not
        // have stay as empty texts with colour 0.
        std::vector<QStringList> texts(2 + FluctuationDatesPerPage, QStringList(rowSlots));
        std::vector<std::vector<int32_t>> colours(2 + FluctuationDatesPerPage, std::vector<int32_t>(size_t(rowSlots), 0));
        for (int32_t r = 1; r <= std::min(page.count(), rowSlots); ++r) {
            const CDistFluctuationRptRow& row = *page.Row(r);
            // An index outside the options, a negative one included after the cast, means no
            // option: colour index 0 and an empty comment.
            const size_t at = size_t(row.depthindex());
            const CDistDepthOptionItem* option = at < options.size() ? &options[at] : nullptr;
            const int32_t colour = ZColor_::Instance().ToRGB(option ? option->ColorIndex() : 0);
            texts[0][r - 1] = row.Depth();
            colours[0][size_t(r - 1)] = colour;
            for (int k = 1; k <= std::min<int>(row.FluctuationCount(), FluctuationDatesPerPage); ++k) {
                texts[size_t(k)][r - 1] = row.Fluctuation(k);
                colours[size_t(k)][size_t(r - 1)] = colour;
            }
            // Only the text is set for the comment column; its colours keep the initial 0.
            texts.back()[r - 1] = option ? option->Comment() : QString();
        }
        for (size_t t = 0; t < texts.size(); ++t) {
            // The depths' comments as the user typed them.
            const bool comments = t == texts.size() - 1;
            // Index 0 gives strDepth, 1 to 6 give strValue1 to strValue6, and the last gives
            // strKiji.
            const QString key = t == 0 ? QStringLiteral("strDepth")
                                : comments ? QStringLiteral("strKiji")
                                           : QStringLiteral("strValue%1").arg(t);
            if (!run.Step(comments ? writer->SetCellLiteralColorColumn(p, key, texts[t], colours[t])
                                   : writer->SetCellColorColumn(p, key, texts[t], colours[t])))
                return;
        }
        // Four pages move the bar to 13, 25, 38 and 50.
        TsSheetFrame::SetProgress(owner, Share(p, pages, 50));
    }
    TsSheetFrame::SetProgress(owner, 50);
    // Reached only when every step succeeded. The count is at least 1, since a report without
    // pages still has its header cells on worksheet 1.
    TsSheetFrame::FinishWorkbook(*writer, run, owner, std::max(pages, 1), FluctuationListTitle);
}

} // namespace DistRptModule
