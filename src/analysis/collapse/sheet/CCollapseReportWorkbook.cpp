// The failure-prediction calculation sheet as a workbook: the pages of the
// report prepared on the method's template pages, then written one after the
// other under the wait window.
#include "analysis/collapse/sheet/CCollapseReport.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/sheet/CollapseSheetLayouts.h"
#include "common/ErrorMessages.h"
#include "common/NotYetAvailable.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/WaitWindowModule.h"
#include "files/SystemModule.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsXlsWriter.h"

namespace {

// The summary page is the one page taken apart from the writer's page list.
constexpr int CollapseSummarySheet = -1;
constexpr int16_t CollapseDecimals = 3;

// Holds what differs between the methods' templates: the file, the key of the method's own column,
// and the row step passed along with each column table. The pointers refer to string literals, so
// copies stay valid.
struct CollapseBook {
    const char* file;
    const char* methodKey;
    int rowStep;
};

// A type other than the two named gets the third template. The switches that choose the summary
// and row fillers use the same default, so a new type has to be added to all of them together.
CollapseBook CollapseBookOf(int32_t calcType)
{
    switch (calcType) {
    case CollapseSecondaryCreep:
        return {"Col001.xlsx", "strHizumi", 2};
    case CollapseInverseVelocity:
        return {"Col002.xlsx", "strIdouSokudo", 2};
    default:
        return {"Col003.xlsx", "strSoukan", 1};
    }
}

// The date in the site's format, a blank and "hh:nn": a lone blank for no date.
QString CollapseDateTimeText(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, CurrentDateFormat) + u' ' +
           TypeModule::FormatDateOrBlank(date, NoDate, 70);
}

// A MissingValue becomes a blank text, so fillers may pass it on without a test of their own where
// a blank cell is wanted.
QString CollapseNumberText(double value, int16_t width)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, width, CollapseDecimals);
}

// The heading the printed sheet's first page prints, which names its job: the
// method's summary when it leads, else the table pages' head band.
QString FirstPageHeading(int32_t calcType, bool summary)
{
    // This has to follow the same choice as the printed sheet, where the summary, if asked for, is
    // the first page.
    if (summary)
        return PrintModule::JobHeadingOf(CollapseSheetLayouts::MakeSummary(calcType));
    const CollapseBand head = calcType == CollapseTertiaryCreep    ? CollapseBand::Saito3Head
                              : calcType == CollapseSecondaryCreep ? CollapseBand::Saito2Head
                                                                   : CollapseBand::HukuzonoHead;
    return PrintModule::JobHeadingOf(CollapseSheetLayouts::Band(head).Form());
}

// A failure time worth a table cell: neither no date nor day 0.
bool IsWrittenFailureTime(double date)
{
    return date != NoDate && date != 0.0;
}

// Runs the steps of one export until one fails. The first failure discards the
// output and closes the wait window before it is reported, so nothing half
// made stays and no window is left open behind the message.
class CollapseExport {
public:
    // Writer and owner are only borrowed; the writer has to outlive this object.
    CollapseExport(TsXlsWriter& writer, QWidget* owner) : writer_(writer), owner_(owner) {}
    // Takes the error text of a writer call, empty for success, and answers whether to go on. The
    // argument is evaluated before the call, so the failed_ test cannot hold back the writer's
    // work. Callers have to chain steps with || or return on false.
    bool Step(const QString& error)
    {
        if (failed_)
            return false;
        if (error.isEmpty())
            return true;
        // Set before the clean-up and the message, so a further Step just answers false and the
        // user sees one message.
        failed_ = true;
        writer_.Quit();
        // There is no wait window while the pages are being filled, and after a normal close the
        // pointer is reset to null.
        if (wait_)
            wait_->Close();
        ErrorMessages::ReportExcelError(0, error, owner_);
        return false;
    }
    bool Failed() const { return failed_; }
    void SetWait(WaitWindow* wait) { wait_ = wait; }

private:
    TsXlsWriter& writer_;
    QWidget* owner_;
    WaitWindow* wait_ = nullptr;
    bool failed_ = false;
};

} // namespace

// Works in two stages. First the template pages are prepared and filled from the report; then,
// under the wait window, the pages are written one by one. Step ends the run at the first error,
// so a later stage never starts on a half-filled book.
CCollapseReport::WorkbookResult CCollapseReport::CreateExcelFile(QWidget* owner)
{
    // Create itself can be empty, which is a different case from a call that returns no writer;
    // both end in Failed.
    if (!TsXlsWriter::Create) {
        NotYetAvailable::Tell(owner, QStringLiteral("Excel出力"));
        return WorkbookResult::Failed;
    }
    if (!SourceFigure)
        return WorkbookResult::Failed;
    const CollapseBook book = CollapseBookOf(SourceFigure->CalcType);
    const std::unique_ptr<TsXlsWriter> writer = TsXlsWriter::Create();
    if (!writer)
        return WorkbookResult::Failed;
    // Declared after the writer because it keeps a reference to it.
    CollapseExport run(*writer, owner);

    // The application, the template and its pages; the summary stays out of the page list.
    if (!run.Step(writer->CreateExcelApplication()) ||
        !run.Step(writer->AddXlsFile(SystemModule::ExcelFilesPath() + QLatin1String(book.file))) ||
        (IsPrintSummary && !run.Step(writer->GetTemplateSheet(1, QStringLiteral("Summary")))) ||
        !run.Step(writer->AddTemplateSheet(1, QStringLiteral("1stPage"))) ||
        !run.Step(writer->AddTemplateSheet(1, QStringLiteral("OtherPage"))))
        return WorkbookResult::Failed;
    // The summary is filled through its own sheet number and not as page 1, which keeps sheet k
    // equal to report page k in the loops below.
    if (IsPrintSummary) {
        QString error;
        switch (SourceFigure->CalcType) {
        case CollapseSecondaryCreep:
            error = FillSummarySaito2(*writer, CollapseSummarySheet);
            break;
        case CollapseInverseVelocity:
            error = FillSummaryHukuzono(*writer, CollapseSummarySheet);
            break;
        default:
            error = FillSummarySaito3(*writer, CollapseSummarySheet);
            break;
        }
        if (!run.Step(error))
            return WorkbookResult::Failed;
    }

    const int n = int(RptPages.size());
    // Pages 1 and 2 come from the two templates added above, so clones are needed from page 3 on:
    // five pages take three clones. They are made before any rows are filled in, while page 2 is
    // still an unfilled template.
    for (int k = 3; k <= n; ++k)
        if (!run.Step(writer->AddClone(2)))
            return WorkbookResult::Failed;
    if (!run.Step(FillSheetHeader(*writer)))
        return WorkbookResult::Failed;
    // Sheets count from 1 and positions from 0, so report page k goes to sheet k with position k -
    // 1. Position 0 tells the fillers that this is the first page.
    for (int k = 1; k <= n; ++k) {
        const CCollapseRptPage& page = RptPages[size_t(k - 1)];
        const int m = page.count();
        // Clearing first drops the previous page's texts. Resizing to m then gives empty strings
        // that the fillers assign by index, so an entry they skip stays empty and an index of m or
        // more would be out of range.
        for (QStringList& table : XlsTables) {
            table.clear();
            table.resize(m);
        }
        QString error;
        switch (SourceFigure->CalcType) {
        case CollapseSecondaryCreep:
            error = FillRowsSaito2(page, *writer, k, k - 1);
            break;
        case CollapseInverseVelocity:
            error = FillRowsHukuzono(page, *writer, k, k - 1);
            break;
        default:
            error = FillRowsSaito3(page, *writer, k, k - 1);
            break;
        }
        if (!run.Step(error))
            return WorkbookResult::Failed;
        // A page without rows has no table to write: its marks are emptied at the end.
        if (m == 0)
            continue;
        // The order has to match XlsTableIndex, because the loop below pairs key c with table c.
        const QString keys[XlsTableCount] = {QStringLiteral("strKansokuBi"), QStringLiteral("strHeni"),
                                             QLatin1String(book.methodKey), QStringLiteral("strHoukaiTime"),
                                             QStringLiteral("strYosokuHendo")};
        for (int c = 0; c < XlsTableCount; ++c)
            if (!run.Step(writer->SetCellColumnStep(k, keys[c], XlsTables[size_t(c)], book.rowStep)))
                return WorkbookResult::Failed;
    }

    // Window events run from here on: nothing of the report or the figure is read after it.
    const bool summary = IsPrintSummary;
    const QString suggested =
        PrintModule::WorkbookFileName(FirstPageHeading(SourceFigure->CalcType, summary), SourceFigure->fileName);
    const std::unique_ptr<WaitWindow> wait = WaitWindowModule::NewWaitWindow();
    wait->Show(owner);
    // From here on a failing step closes this window before its message appears.
    run.SetWait(wait.get());
    if (summary && !run.Step(writer->Flash2(CollapseSummarySheet, QStringLiteral("概要"))))
        return WorkbookResult::Failed;
    bool cancelled = false;
    for (int k = 1; k <= n; ++k) {
        // Cancelling is looked at between pages, so a page already begun is finished first.
        if (wait->IsCancelled()) {
            cancelled = true;
            break;
        }
        WaitWindowModule::SetExcelProgress(*wait, k, n);
        // Page 3 of 5 gets the sheet name "p3" and the page text "3/5".
        if (!run.Step(writer->Flash3(k, QStringLiteral("p%1").arg(k), QStringLiteral("%1/%2").arg(k).arg(n))))
            return WorkbookResult::Failed;
    }
    // Asked once more after the loop, so that a cancel during the last page still counts.
    cancelled = cancelled || wait->IsCancelled();
    wait->Close();
    // The window is closed already, so a failure in the last steps must not close it again.
    run.SetWait(nullptr);
    if (cancelled) {
        // A cancel is no error, so the output is discarded here directly and not through Step,
        // which would show a message.
        writer->Quit();
        return WorkbookResult::Cancelled;
    }
    // The clean-up has to succeed before the workbook is shown; a failure in either step still
    // discards the output.
    if (!run.Step(writer->CleanUp()) || !run.Step(writer->Show(owner, suggested)))
        return WorkbookResult::Failed;
    return WorkbookResult::Shown;
}

// Writes the head fields to sheet 1, the first table page, and so needs that page to be prepared.
// It stops at the first error and returns it; discarding what was already written is left to the
// caller.
QString CCollapseReport::FillSheetHeader(TsXlsWriter& writer)
{
    std::vector<std::pair<QString, QString>> cells = {
        {QStringLiteral("strGenba"), genba},
        {QStringLiteral("strSokusen"), Sokusen},
        {QStringLiteral("strBlock"), BlockName},
        {QStringLiteral("strKouban"), Kouban},
        {QStringLiteral("strKankaku"), KeisanKankaku},
        {QStringLiteral("strHoukaiTimeH"), CollapseDateTimeText(HoukaiTime)},
        {QStringLiteral("strHyoukou"), CollapseNumberText(Hyoukou, 4)},
        {QStringLiteral("strKaisiTime"), CollapseDateTimeText(KaisiTime)},
    };
    // Adds the one field that belongs to the method alone.
    switch (SourceFigure->CalcType) {
    case CollapseSecondaryCreep:
        cells.emplace_back(QStringLiteral("strKuiKan"), CollapseNumberText(Kuikan, 4));
        break;
    case CollapseInverseVelocity:
        cells.emplace_back(QStringLiteral("strUnitHeni3"), SourceFigure->GetReverseVunitString());
        break;
    default:
        cells.emplace_back(QStringLiteral("strKaisu"), QString::number(Kaisu));
        break;
    }
    cells.emplace_back(QStringLiteral("strYosokuHendoH"), CollapseNumberText(YosokuHendo, 4));
    cells.emplace_back(QStringLiteral("strUnitHeni0"), GetUnitTextParen());
    cells.emplace_back(QStringLiteral("strUnitHeni1"), GetUnitTextParen());
    cells.emplace_back(QStringLiteral("strUnitHeni2"), GetUnitText());
    // The site's, the line's, the block's and the gauge's names as they were typed.
    const QStringList literal = {QStringLiteral("strGenba"), QStringLiteral("strSokusen"), QStringLiteral("strBlock"),
                                 QStringLiteral("strKouban")};
    // The complete literal list goes along with each write, and the key decides whether it applies
    // to that text.
    for (const auto& [key, text] : cells) {
        const QString error = writer.WriteText(1, key, text, literal);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

// The three summaries differ only in the line after the interval.
QString CCollapseReport::FillSummary(TsXlsWriter& writer, int sheet, const QString& methodKey,
                                     const QString& methodText)
{
    std::vector<std::pair<QString, QString>> cells = {
        {QStringLiteral("strFileName"), SourceFigure->fileName},
        {QStringLiteral("strKaisiTime"), CollapseDateTimeText(KaisiTime)},
    };
    // The last creep reading that has a date and a value.
    const ColElementScatter& readings = SourceFigure->CollapseDataArray(CollapseSeriesPicked);
    // Searching from the back skips trailing readings without a date or value. If none is left, no
    // cell is added and the key is not written at all.
    for (auto p = readings.rbegin(); p != readings.rend(); ++p)
        if (p->PlotDate != NoDate && p->DataX != MissingValue) {
            cells.emplace_back(QStringLiteral("strSaisyuTime"), CollapseDateTimeText(p->PlotDate));
            break;
        }
    cells.emplace_back(QStringLiteral("strKankaku"), KeisanKankaku);
    // An empty key means that the method has no line of its own, as for inverse velocity.
    if (!methodKey.isEmpty())
        cells.emplace_back(methodKey, methodText);
    cells.emplace_back(QStringLiteral("strHoukaiTime"), CollapseDateTimeText(HoukaiTime));
    // Number and unit form one text, so a missing value still leaves the blank and the unit.
    cells.emplace_back(QStringLiteral("strYosokuHendo"), CollapseNumberText(YosokuHendo, 0) + u' ' + GetUnitText());
    for (const auto& [key, text] : cells) {
        // The figure's name as it was typed.
        const QString error = writer.WriteText(sheet, key, text, {QStringLiteral("strFileName")});
        if (!error.isEmpty())
            return error;
    }
    return {};
}

QString CCollapseReport::FillSummarySaito3(TsXlsWriter& writer, int sheet)
{
    return FillSummary(writer, sheet, QStringLiteral("strKaisu"), QString::number(Kaisu));
}

QString CCollapseReport::FillSummarySaito2(TsXlsWriter& writer, int sheet)
{
    return FillSummary(writer, sheet, QStringLiteral("strKuiKan"), CollapseNumberText(Kuikan, 0) + QStringLiteral(" m"));
}

QString CCollapseReport::FillSummaryHukuzono(TsXlsWriter& writer, int sheet)
{
    return FillSummary(writer, sheet, {}, {});
}

// Each reading keeps its own table row on every page, so nothing is carried over from the page
// before and the position is not needed.
QString CCollapseReport::FillRowsSaito3(const CCollapseRptPage& page, TsXlsWriter& writer, int sheet, int position)
{
    (void)position;
    const int m = page.count();
    for (int r = 1; r <= m; ++r) {
        const CCollapseRptRow& row = page.Item(int16_t(r));
        const qsizetype t = r - 1;
        XlsTables[XlsDate][t] = CollapseDateTimeText(row.KansokuBi);
        XlsTables[XlsHeni][t] = CollapseNumberText(row.Heni, 6);
        // Both a missing value and 0 leave the entry empty.
        if (row.Soukan != MissingValue && row.Soukan != 0.0)
            XlsTables[XlsMethod][t] = CollapseNumberText(row.Soukan, 6);
        if (IsWrittenFailureTime(row.HoukaiTime))
            XlsTables[XlsTime][t] = CollapseDateTimeText(row.HoukaiTime);
        // Tested on its own value and not on the failure time.
        if (row.YosokuHeni != MissingValue)
            XlsTables[XlsPredicted][t] = CollapseNumberText(row.YosokuHeni, 6);
    }
    return FillPageUnits(writer, sheet, false);
}

// A later page first repeats the last row of the page before in the cells whose keys end in 0,
// then its own rows follow. The method's column and the predictions use table row r - 1 on every
// page; only date and displacement are shifted, by FillReadingCells.
QString CCollapseReport::FillRowsSaito2(const CCollapseRptPage& page, TsXlsWriter& writer, int sheet, int position)
{
    const int m = page.count();
    if (position > 0) {
        // Position 2 is the third page, so the page before it is RptPages[1].
        const CCollapseRptPage& before = RptPages[size_t(position - 1)];
        if (before.count() > 0) {
            const CCollapseRptRow& last = before.Item(before.count());
            QString error = writer.SetCellText(sheet, QStringLiteral("strHizumi0"), CollapseNumberText(last.Hizumi, 6));
            if (error.isEmpty() && last.HoukaiTime != NoDate) {
                error = writer.SetCellText(sheet, QStringLiteral("strHoukaiTime0"), CollapseDateTimeText(last.HoukaiTime));
                if (error.isEmpty())
                    error = writer.SetCellText(sheet, QStringLiteral("strYosokuHendo0"),
                                               CollapseNumberText(last.YosokuHeni, 6));
            }
            if (!error.isEmpty())
                return error;
        }
    }
    for (int r = 1; r <= m; ++r) {
        const CCollapseRptRow& row = page.Item(int16_t(r));
        const qsizetype t = r - 1;
        if (const QString error = FillReadingCells(row, writer, sheet, position, r); !error.isEmpty())
            return error;
        // Not shifted on the first page: with three readings this table holds 1, 2, 3, while the
        // date table holds 2, 3 and an empty entry.
        XlsTables[XlsMethod][t] = CollapseNumberText(row.Hizumi, 6);
        // Time and predicted displacement are written as a pair, so a row without a usable time
        // leaves both entries empty.
        if (IsWrittenFailureTime(row.HoukaiTime)) {
            XlsTables[XlsTime][t] = CollapseDateTimeText(row.HoukaiTime);
            XlsTables[XlsPredicted][t] = CollapseNumberText(row.YosokuHeni, 6);
        }
    }
    return FillPageUnits(writer, sheet, false);
}

// Here the prediction of a page's last reading moves to the next page, so the time tables run one
// row behind the readings there. Dates and displacements are placed by FillReadingCells, and the
// method's column stays at r - 1.
QString CCollapseReport::FillRowsHukuzono(const CCollapseRptPage& page, TsXlsWriter& writer, int sheet, int position)
{
    const int m = page.count();
    // On later pages the failure times stand one table row down: row 1 is the
    // previous page's last reading.
    const qsizetype shift = position > 0 ? 1 : 0;
    if (position > 0) {
        const CCollapseRptPage& before = RptPages[size_t(position - 1)];
        if (before.count() > 0) {
            const CCollapseRptRow& last = before.Item(before.count());
            if (last.IdouSokudo != MissingValue) {
                const QString error =
                    writer.SetCellText(sheet, QStringLiteral("strIdouSokudo0"), CollapseNumberText(last.IdouSokudo, 6));
                if (!error.isEmpty())
                    return error;
            }
            // Entry 0 exists only if this page has rows of its own, hence the test of m. The loop
            // below leaves this entry free, because its first write goes to index 1.
            if (last.HoukaiTime != NoDate && m > 0) {
                XlsTables[XlsTime][0] = CollapseDateTimeText(last.HoukaiTime);
                XlsTables[XlsPredicted][0] = CollapseNumberText(last.YosokuHeni, 6);
            }
        }
    }
    for (int r = 1; r <= m; ++r) {
        const CCollapseRptRow& row = page.Item(int16_t(r));
        const qsizetype t = r - 1;
        if (const QString error = FillReadingCells(row, writer, sheet, position, r); !error.isEmpty())
            return error;
        if (row.IdouSokudo != MissingValue)
            XlsTables[XlsMethod][t] = CollapseNumberText(row.IdouSokudo, 6);
        // The page's last reading has its failure time on the next page.
        if (IsWrittenFailureTime(row.HoukaiTime) && r < m) {
            // On a later page with 4 readings, entry 0 is from the page before, readings 1 to 3 go
            // to entries 1 to 3, and reading 4 waits for the next page. As r stays below m, t +
            // shift is at most m - 1. On the first page the same readings fill entries 0 to 2.
            XlsTables[XlsTime][t + shift] = CollapseDateTimeText(row.HoukaiTime);
            XlsTables[XlsPredicted][t + shift] = CollapseNumberText(row.YosokuHeni, 6);
        }
    }
    return FillPageUnits(writer, sheet, true);
}

// Date and displacement of a reading: on the first page of the two interval
// methods the first reading has its own cells and the others move one table row up.
QString CCollapseReport::FillReadingCells(const CCollapseRptRow& row, TsXlsWriter& writer, int sheet, int position,
                                          int r)
{
    const QString date = CollapseDateTimeText(row.KansokuBi);
    const QString heni = CollapseNumberText(row.Heni, 6);
    // On later pages reading r takes table row r - 1, and no cell is written directly.
    if (position > 0) {
        XlsTables[XlsDate][r - 1] = date;
        XlsTables[XlsHeni][r - 1] = heni;
        return {};
    }
    // Reading 2 goes to entry 0, reading 3 to entry 1 and so on, so the last entry of both tables
    // stays empty on the first page.
    if (r >= 2) {
        XlsTables[XlsDate][r - 2] = date;
        XlsTables[XlsHeni][r - 2] = heni;
        return {};
    }
    // Only the first reading of the first page gets here. It is written at once, so this is the
    // one path that can return an error.
    QString error = writer.SetCellText(sheet, QStringLiteral("strKansokuBi0"), date);
    if (error.isEmpty())
        error = writer.SetCellText(sheet, QStringLiteral("strHeni0"), heni);
    return error;
}

// The unit cells are written on each page, as the row fillers end with this call. A write is tried
// only if the one before succeeded, so the first error is the one returned.
QString CCollapseReport::FillPageUnits(TsXlsWriter& writer, int sheet, bool inverseVelocity)
{
    QString error = writer.SetCellText(sheet, QStringLiteral("strUnitHeni0"), GetUnitTextParen());
    if (error.isEmpty())
        error = writer.SetCellText(sheet, QStringLiteral("strUnitHeni1"), GetUnitTextParen());
    if (error.isEmpty() && inverseVelocity)
        error = writer.SetCellText(sheet, QStringLiteral("strUnitHeni3"), SourceFigure->GetReverseVunitString());
    return error;
}
