// The failure-prediction calculation sheet as a workbook of 1,000 pages (the
// secondary-creep sheet of minute readings from the calculation start, with
// its summary) through the program's QvExcel7 writer, against QvExcel7 itself
// writing the same cells bare: the same template pages, clones, texts and
// column tables set straight on its objects, the same pages flashed and the
// book saved. Both sides are timed in alternating rounds. Counters: "x_time"
// the export's time over the bare one, "x_heap" the most heap in use during
// the export above what was in use before it over the same of the bare run
// (each sampled at every page written), "us_per_page", "heap_peak_per_page".
#include "app_bench/WorkbookBenchRun.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/sheet/CCollapseReport.h"
#include "common/TypeModule.h"
#include "files/SystemModule.h"
#include "xlswriter/QvExcel7.h"

#include <map>

namespace {

constexpr int CollapseBookPages = 1000;

// What the export sets, in order, for the bare run to set again.
struct CollapseCells {
    // One text cell. A negative sheet number stands for the summary sheet, and other numbers count
    // the pages from 1, as WriteBare reads them.
    struct Text {
        int sheet;
        QString key;
        QString text;
        bool literal = false;
    };
    struct Column {
        int sheet;
        QString key;
        QStringList values;
        // Passed to the bare table as its row increase; columns set without a step carry 1.
        int step;
        bool literal = false;
    };
    std::vector<Text> texts;
    std::vector<Column> columns;
    int clones = 0;
};

// Takes the place of the workbook writer for one export and notes the cells instead of writing
// them. It keeps count of the pages so that SheetCount answers as the export goes on, and fills
// the CollapseCells that WriteBare later replays.
class CollapseCellsCapture final : public TsXlsWriter {
public:
    explicit CollapseCellsCapture(CollapseCells& cells) : cells_(cells) {}
    QString CreateExcelApplication() override { return {}; }
    QString AddXlsFile(const QString&) override { return {}; }
    QString GetTemplateSheet(int, const QString&) override { return {}; }
    QString AddTemplateSheet(int, const QString&) override
    {
        // Template pages and clones share one count. The sheet fetched by GetTemplateSheet is left
        // out of it, just as the summary stands outside the page numbers in WriteBare.
        ++count_;
        return {};
    }
    QString AddClone(int) override
    {
        ++count_;
        ++cells_.clones;
        return {};
    }
    int SheetCount() const override { return count_; }
    QString SetCellText(int sheet, const QString& key, const QString& text) override
    {
        cells_.texts.push_back({sheet, key, text});
        return {};
    }
    QString SetCellLiteral(int sheet, const QString& key, const QString& text) override
    {
        cells_.texts.push_back({sheet, key, text, true});
        return {};
    }
    QString SetCellLiteralColumn(int sheet, const QString& key, const QStringList& values) override
    {
        cells_.columns.push_back({sheet, key, values, 1, true});
        return {};
    }
    QString AppendCellText(int, const QString&, const QString&) override { return {}; }
    QString SetCellColumn(int sheet, const QString& key, const QStringList& values) override
    {
        // A plain column is a stepped one with step 1, so both are recorded in one place.
        return SetCellColumnStep(sheet, key, values, 1);
    }
    QString SetCellColumnStep(int sheet, const QString& key, const QStringList& values, int step) override
    {
        cells_.columns.push_back({sheet, key, values, step});
        return {};
    }
    // Flashing is not recorded, since WriteBare flashes the summary and each page by itself.
    QString Flash(int) override { return {}; }
    QString Flash2(int, const QString&) override { return {}; }
    QString Flash3(int, const QString&, const QString&) override { return {}; }
    QString CleanUp() override { return {}; }
    QString Show(QWidget*, const QString&) override { return {}; }
    void Quit() override {}

private:
    // Only a reference, so the cells must outlive the capture; the benchmark function owns them.
    CollapseCells& cells_;
    int count_ = 0;
};

// A secondary-creep figure whose sheet from the calculation start fills `pages` pages.
void FillCollapseFigure(CFigCollapse& fig, int pages)
{
    // The first page takes 22 readings and each further page 25: one page gives 22, and 1,000
    // pages give 22 + 25 * 999 = 24,997.
    const int n = 22 + 25 * (pages - 1);
    const double start = 45000.0;
    fig.CalcType = CollapseSecondaryCreep;
    fig.fileName = QStringLiteral("S-1");
    fig.CalcStartTime = start;
    fig.AnswerTime = start + n / 1440.0 + 0.5;
    fig.AnswerCollapse = 123.456;
    ColElementScatter readings, times;
    // One reading a minute, as a day has 1,440 minutes. The last reading has no third value and
    // gets MissingValue instead.
    for (int k = 0; k < n; ++k)
        readings.emplace_back(start + k / 1440.0, 0.01 * k, k + 1 < n ? 0.5 + 0.001 * k : MissingValue);
    // One entry fewer than the readings, 24,996 for 1,000 pages, which leaves out the last reading
    // with its missing value.
    for (int k = 0; k + 1 < n; ++k)
        times.emplace_back(readings[size_t(k)].PlotDate, start + 2 + k / 1440.0, 50.0 + 0.01 * k);
    // The readings are moved away here, so the times, which take their dates from them, have to be
    // filled first.
    fig.SetCollapseDataArray(CollapseSeriesPicked, std::move(readings));
    fig.SetCollapseDataArray(CollapseSeriesFailureTimes, std::move(times));
}

struct CollapseRun {
    double seconds = 0;
    double heap = 0;
};

// Writes the captured cells straight through the writer's objects, in the order summary, template
// pages, clones, texts, columns, flashing, saving. Returns the time of all this and the rise in
// heap.
CollapseRun WriteBare(const CollapseCells& cells, int pages, const QString& path)
{
    QFile::remove(path);
    const size_t before = HeapInUse();
    // Starting at the level before the run keeps the difference below from going under zero, which
    // would wrap round in an unsigned type.
    size_t peak = before;
    CollapseRun run;
    run.seconds = SecondsOf([&] {
        // Created inside the timed block, so building and destroying the writer count toward the
        // bare time as well.
        QvXlsWriter writer;
        writer.CreateExcelApplication();
        writer.AddXlsFile(SystemModule::ExcelFilesPath() + QStringLiteral("Col001.xlsx"));
        const std::shared_ptr<QvXlsSheet> summary = writer.GetTemplateSheet(1, QStringLiteral("Summary"));
        writer.AddTemplateSheet(1, QStringLiteral("1stPage"));
        writer.AddTemplateSheet(1, QStringLiteral("OtherPage"));
        // The clones are taken from page 2 before any cell is set, so they copy the template page
        // and not its filled form.
        for (int k = 0; k < cells.clones; ++k)
            writer.Sheets()->Add(writer.Sheets()->IndexTo(2)->Clone());
        const auto sheet = [&](int s) { return s < 0 ? summary : writer.Sheets()->IndexTo(int16_t(s)); };
        QvXlsLib_& lib = QvXlsLib_::Own();
        for (const CollapseCells::Text& t : cells.texts) {
            const std::shared_ptr<QvXlsCellText> value = lib.NewXlsCellTextValue(t.text, 0);
            value->SetLiteral(t.literal);
            sheet(t.sheet)->Cells()->Item(t.key)->SetCellValue(value);
        }
        for (const CollapseCells::Column& c : cells.columns) {
            auto table = std::make_shared<QvXlsCellTable>();
            // One column wide and as many rows long as there are values. The size is a 16-bit
            // number, which limits a column to 32,767 values.
            table->SetSize(1, int16_t(c.values.size()));
            table->SetIncreaseRowCount(int16_t(c.step));
            table->SetLiteral(c.literal);
            // Table positions count from 1, so value j goes to row j + 1. An empty value is
            // skipped and its row left unset, but it still takes up its place.
            for (qsizetype j = 0; j < c.values.size(); ++j)
                if (!c.values[j].isEmpty())
                    table->SetValue(1, int16_t(j + 1), c.values[j]);
            sheet(c.sheet)->Cells()->Item(c.key)->SetCellValue(table);
        }
        writer.Flash2(summary, QStringLiteral("概要"));
        for (int k = 1; k <= pages; ++k) {
            writer.Flash3(writer.Sheets()->IndexTo(int16_t(k)), QStringLiteral("p%1").arg(k),
                          QStringLiteral("%1/%2").arg(k).arg(pages));
            // Sampled after each page, so a rise that is over before the page is finished does not
            // show.
            peak = std::max(peak, HeapInUse());
        }
        writer.CleanUp();
        writer.SaveOutput(path);
        // One more sample while the writer is still alive, to take in what saving the book has
        // left in use.
        peak = std::max(peak, HeapInUse());
    });
    run.heap = double(peak - before);
    return run;
}

void BM_CollapseWorkbook(benchmark::State& state)
{
    ResourceFolder::SetPath(QStringLiteral(TERVIX_RESOURCE_DIR));
    CurrentDateFormat = 1;
    QTemporaryDir temp;
    const QString barePath = temp.filePath(QStringLiteral("bare.xlsx"));
    const QString exportPath = temp.filePath(QStringLiteral("export.xlsx"));
    CFigCollapse fig;
    FillCollapseFigure(fig, CollapseBookPages);
    CCollapseReport report;
    report.SetHeader(fig);
    report.IsPrintLastPageOnly = false;
    report.IsUseFilter = false;
    // The report data are made once, after the header and the two settings, and then serve the
    // capturing export and all timed ones. The cost of making them is in neither time.
    report.MakeReportData(fig);
    CollapseCells cells;
    // The export is run once into the capture, untimed, because WriteBare needs the cells before
    // the first round.
    TsXlsWriter::Create = [&] { return std::make_unique<CollapseCellsCapture>(cells); };
    report.CreateExcelFile(nullptr);
    // Taken out before the timed rounds, so that no timed export ends in the capture.
    TsXlsWriter::Create = {};

    // Both are overwritten in each round, so the heap figures below come from the last round,
    // while the times are the best ones.
    CollapseRun bare;
    BookRun exported;
    for (auto _ : state) {
        const BestTimes best = BestOfAlternatingRounds(
            2,
            [&] {
                // The assignment keeps the whole result for the counters below and passes only the
                // seconds on to the comparison.
                return (exported = RunBook(exportPath, CollapseBookPages, [&] { report.CreateExcelFile(nullptr); }))
                    .seconds;
            },
            [&] { return (bare = WriteBare(cells, CollapseBookPages, barePath)).seconds; });
        state.counters["x_time"] = best.Ratio();
        // Seconds for the whole book turned into microseconds a page: 2 s over 1,000 pages would
        // be 2,000.
        state.counters["us_per_page"] = best.subject * 1E6 / CollapseBookPages;
        state.counters["bare_us_per_page"] = best.baseline * 1E6 / CollapseBookPages;
    }
    state.counters["pages"] = CollapseBookPages;
    state.counters["heap_peak_per_page"] = exported.heapPerPage;
    state.counters["bare_heap_peak_per_page"] = bare.heap / CollapseBookPages;
    // Multiplying by the pages restores the export's total, so that totals are compared: 3,000
    // bytes a page against 1,500,000 for the bare book gives 2. The lower limit of 1 avoids
    // dividing by zero when the bare run shows no rise.
    state.counters["x_heap"] = exported.heapPerPage * CollapseBookPages / std::max(bare.heap, 1.0);
    // The sizes are read while the temporary folder still exists; it goes at the end of this
    // function.
    state.counters["file_bytes"] = double(QFileInfo(exportPath).size());
    state.counters["bare_file_bytes"] = double(QFileInfo(barePath).size());
    ResourceFolder::SetPath({});
}
// A single iteration is enough, as the alternating rounds inside it already repeat both sides.
BENCHMARK(BM_CollapseWorkbook)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
