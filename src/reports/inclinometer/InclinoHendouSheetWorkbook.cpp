// The interval composite displacement sheet as a workbook: the pages of the
// printed sheet (40 rows, then 50) on the template Icl005, the same texts in
// its keyed cells.

#include "reports/inclinometer/InclinoHendouRptModule.h"

#include "common/TypeModule.h"
#include "files/InstHeader.h"
#include "files/InstrumentKind.h"
#include "files/SystemModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "print/PrintModule.h"
#include "reports/inclinometer/InclinoRptModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/timeseries/TsXlsWriter.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace InclinoHendouRptModule {

// Works in a fixed order: find the gauge, calculate the composite table, open the template with
// its pages, write the header, then fill page after page from one walk over the printed rows. A
// failed step returns at once, so the later steps can rely on the earlier ones.
void BuildCalcSheetExcel(QWidget* owner)
{
    // The factory itself can be unset, so it is tested before it is called; the writer it returns
    // is tested separately below.
    if (!TsXlsWriter::Create)
        return;
    const int32_t index = InclinoModule::FindInclinoGauge(PrintModule::PrintItemName, true);
    if (index < 0)
        return;
    CalcCompositeValues();
    // A count of zero or less ends here, before a writer exists, so an empty period produces no
    // workbook.
    const int32_t rows = std::max(RowCount(), 0);
    if (rows == 0)
        return;
    const InclinoGaugeRecord& gauge = InclinoModule::InclinoRecords[size_t(index)];
    const std::vector<GouseiHendouRow>& table = GouseiHendouTable();
    const int64_t pages = PageCount(rows);
    const SheetFacts facts = FactsOf(gauge);
    const PrintHeader& h = PrintModule::SheetPrintHeader;

    std::unique_ptr<TsXlsWriter> writer = TsXlsWriter::Create();
    if (!writer)
        return;
    TsSheetFrame::WorkbookRun run(*writer, owner);
    if (!TsSheetFrame::OpenTemplatePages(*writer, run, QStringLiteral("Icl005.xlsx"), QStringLiteral("1stPage"),
                                         QStringLiteral("OtherPage"), pages))
        return;

    const std::pair<const char*, QString> header[] = {
        {"strGenba", h.GenbaName},
        {"strSokusen", h.Sokusen},
        {"strBlock", h.BlockName},
        {"strKouban", h.KeikiName},
        {"strPosition", h.SetPosition},
        {"strTaisyouSindo", facts.depthInterval},
        {"strHyoukou", facts.elevation},
        {"strbikou", h.Bikou},
        {"strSakukouSindo", facts.drillDepth},
        {"strKijyunbi", facts.baseDate},
        {"strKikan", facts.period},
    };
    // The same key list goes with the header texts and the row columns; the fixed note texts are
    // written without it.
    const QStringList literal = TsSheetFrame::UserTextKeys();
    for (const auto& [key, text] : header)
        if (!run.Step(writer->WriteText(1, QLatin1String(key), text, literal)))
            return;

    static const char* const columnKeys[] = {"strKansokuTime", "strXHeni", "strYHeni", "strGousei",
                                             "strHenkaku",     "strKiji",  "strXCome", "strYCome"};
    TsSheetFrame::SetProgress(owner, 0);
    // Keeps the walk's test from indexing past the table: with 60 rows and an EndIndex of 99, the
    // last index is 59.
    const int32_t last = std::min(h.EndIndex, int32_t(table.size()) - 1);
    // Declared outside the page loop so that its position carries over: page 1 takes the first 40
    // flagged rows and page 2 goes on with the 41st.
    TsSheetFrame::RowWalk walk([&table](int32_t v) { return table[size_t(v)].PrintFlag == -1; }, h.StartIndex, last);
    for (int64_t page = 1; page <= pages; ++page) {
        const int sheet = int(page);
        const int32_t n = page == 1 ? 40 : 50;
        std::array<QStringList, 8> columns;
        // Gives each column its full page length up front, since rows are assigned by index and
        // unfilled ones must remain as empty texts.
        for (QStringList& column : columns)
            column.resize(n);
        if (facts.usePrevious) {
            const std::pair<const char*, QString> note[] = {
                {"strComment1", QStringLiteral("※")},
                {"strComment2", QStringLiteral("変位量についた※印は対象深度内に欠損した区間があり、その変位量については")},
                {"strComment3", QStringLiteral("直前のデータを用いている。")},
            };
            for (const auto& [key, text] : note)
                if (!run.Step(writer->SetCellText(sheet, QLatin1String(key), text)))
                    return;
        }
        // Rows after the period's last survey stay empty.
        for (int32_t k = 0; k < n; ++k) {
            const int32_t v = walk.Next();
            if (v < 0)
                continue;
            const RowTexts t = TextsOf(table[size_t(v)], facts.decimals, facts.interval, facts.usePrevious);
            // Must keep the order of columnKeys, because the two are matched by index alone: entry
            // 3 pairs strGousei with t.gousei.
            const QString* values[] = {&t.date, &t.x, &t.y, &t.gousei, &t.henkaku, &t.kiji, &t.comeX, &t.comeY};
            for (size_t c = 0; c < columns.size(); ++c)
                columns[c][k] = *values[c];
        }
        for (size_t c = 0; c < columns.size(); ++c)
            if (!run.Step(writer->WriteColumn(sheet, QLatin1String(columnKeys[c]), columns[c], literal)))
                return;
        // Filling the pages takes the bar to 50: page 1 of 3 gives 16.67, shown as 17. The
        // division is done in double because an integer one would give 0 until the last page.
        TsSheetFrame::SetProgress(owner, int(std::nearbyint(double(page) / double(pages) * 50)));
        // Pending events are handled between pages, so other handlers can run while `table` is
        // still being read.
        QCoreApplication::processEvents();
    }
    // The row texts have all been passed to the writer by now, and `table` must not be read after
    // this.
    ClearCalcSheet();
    TsSheetFrame::FinishWorkbook(*writer, run, owner, pages, SheetHeading);
    TsSheetFrame::SetProgress(owner, 0);
}

} // namespace InclinoHendouRptModule
