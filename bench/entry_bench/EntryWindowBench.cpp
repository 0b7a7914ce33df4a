// The extensometer's entry window on a year of minute readings (526,000) and on
// ten years (5,000,000), and the flow meter's on a year (525,600): the window opens (its grid filled from the readings,
// the last one active), scrolls to the grid's end, takes a paste of 50,000
// rows through its paste command, deletes a week of readings by date, and
// closes. Beside it a bare QAbstractTableModel of QStrings in a QTableView does
// the same with the same texts: fills itself from the readings, scrolls to the
// end, appends the pasted rows and removes the week's rows.
//
// Counters: "x_baseline" is the window's time over the bare model's (best of
// alternating rounds; each phase's best also shown), "x_baseline_cpu" the same
// in processor time, steadier on a busy machine; "x_text_size" the bytes of
// the grid's text storage over the texts' own UTF-16 bytes; "x_bare_memory" the
// process's resident growth while the window opens over the bare model's.
#include "common/OleDate.h"
#include "common/SpreadConst.h"
#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/flowmeter/FlowMeterEditForm.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/entry/ExpandForm.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "site/EntryWindowPool.h"
#include "site/OpenSite.h"
#include "site/entry/EntryForm.h"
#include "support/AlternatingRounds.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QList>
#include <QMessageBox>
#include <QTableView>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int32_t PastedRows = 50000;
// 7 days of 1,440 minutes give 10,080 readings, which is also the number of rows the bare model
// drops.
constexpr int32_t DeletedRows = 7 * 1440;
const QString GaugeName = QStringLiteral("計器-1");

double FirstReading()
{
    return *OleDate::FromParts(2016, 1, 1);
}

// Reading i is i minutes after the first, counted in whole seconds so that no
// date drifts off its minute.
double MinuteDate(int64_t i)
{
    // Each date is computed from the start and never by adding to the one before, so rounding
    // cannot build up over millions of readings. For i = 1440 the sum grows by 86,400 seconds,
    // exactly one day.
    return (std::round(FirstReading() * 86400.0) + double(i) * 60.0) / 86400.0;
}

double ReadingValue(int64_t i)
{
    // The values climb from -1000.0 (i = 0) to 999.9 (i = 19999) in steps of 0.1 and then start
    // again, so one decimal is enough to show them in full.
    return double(i % 20000 - 10000) / 10.0;
}

QString ReadingRemark(int64_t i)
{
    // Reading 0 and every thousandth after it carry a remark; the others get a null string, which
    // becomes an empty cell.
    return i % 1000 == 0 ? QStringLiteral("点検") : QString();
}

// The window kind measured: its grid's shape, its store and its window.
struct Kind {
    // Year, month, day, hour, minute (and second with `seconds`), value, remark.
    int32_t columns = 7;
    // Must agree with `columns`: AppendRowTexts emits 7 cells without the second and 8 with it,
    // and the bare model finds its rows by dividing by `columns`.
    bool seconds = false;
    // Digits after the decimal point in the texts AppendRowTexts makes, for the clipboard and the
    // bare model alike.
    int decimals = 1;
    EditFormKind pool = EditFormKind::Expand;
    // Puts one instrument of minute readings into the open site; its readings after.
    std::function<std::vector<ObservationPoint>&(int32_t count)> make;
    // Reads the reading count back from the instrument's record, not from the grid, once the paste
    // and the deletion are done.
    std::function<int32_t()> count;
    // Makes the window for a slot that WindowRound has just taken from the pool named by `pool`.
    std::function<EntryForm*(int32_t slot)> create;
};

// Runs at the start of every round, so that no round builds on what the one before pasted or
// deleted. The gauge tables live outside OpenGenba and are emptied by each kind's `make`.
void OpenEmptySite()
{
    OpenGenba = GenbaRecord{};
    OpenGenba.DateFormat = 1;
    OpenGenba.StartDate = FirstReading();
    FileModule::LoadDynaActive = false;
    GenbaModule::InitEditFormSlots();
}

void FillMinutes(std::vector<ObservationPoint>& points, int32_t count)
{
    // The vector is one element longer than the readings, so its size is not the reading count.
    // The caller has to set PointCount itself, and whoever walks the readings must stop there.
    points.resize(size_t(count) + 1);
    for (int32_t i = 0; i < count; ++i)
        points[size_t(i)] = {MinuteDate(i), ReadingValue(i), ReadingRemark(i)};
}

const Kind& Extensometer()
{
    static const Kind kind = [] {
        Kind k;
        // The table and its name list are emptied first, so the new gauge is the only one and
        // `count` can read the front record. The record is looked up by index after the gauge
        // exists, so growth of the table cannot leave the reference dangling.
        k.make = [](int32_t count) -> std::vector<ObservationPoint>& {
            ExpandGauges.clear();
            OpenGenba.NameList[KindExpand].clear();
            ExpandGaugeRecord& record = ExpandGauges[size_t(ExpandModule::NewExpandGauge(GaugeName))];
            record.InpType = IntervalMinute;
            FillMinutes(record.Points, count);
            record.PointCount = count;
            return record.Points;
        };
        k.count = [] { return ExpandGauges.front().PointCount; };
        k.create = [](int32_t slot) -> EntryForm* { return new ExpandForm(GaugeName, slot); };
        return k;
    }();
    return kind;
}

const Kind& FlowMeter()
{
    static const Kind kind = [] {
        Kind k;
        // One column more than the extensometer, for the second that `seconds` adds to each row.
        k.columns = 8;
        k.seconds = true;
        k.decimals = 3;
        k.pool = EditFormKind::FlowMeter;
        k.make = [](int32_t count) -> std::vector<ObservationPoint>& {
            FlowMeterModule::ClearFlowMeterTable();
            OpenGenba.NameList[KindFlowMeter].clear();
            FlowMeterGaugeRecord& record =
                FlowMeterModule::FlowMeterTable[size_t(FlowMeterModule::NewFlowMeterGauge(GaugeName))];
            record.InputInterval = IntervalMinute;
            FillMinutes(record.Points, count);
            record.PointCount = count;
            return record.Points;
        };
        k.count = [] { return FlowMeterModule::FlowMeterTable.front().PointCount; };
        k.create = [](int32_t slot) -> EntryForm* { return new FlowMeterEditForm(GaugeName, slot); };
        return k;
    }();
    return kind;
}

// An open site holding one instrument of the kind with `count` minute readings.
std::vector<ObservationPoint>& MakeSite(const Kind& kind, int32_t count)
{
    // The site has to be reset before `make`, which works on the name lists inside OpenGenba; the
    // other way round the reset would wipe them.
    OpenEmptySite();
    return kind.make(count);
}

// Pads to two digits with a leading zero, so 7 becomes "07" and 12 stays "12".
QString Two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
}

// The grid texts of one reading, as a plain program would make them.
void AppendRowTexts(const Kind& kind, QList<QString>& cells, double date, double value, const QString& remark)
{
    // The order of the cells is the column order of the grid and of the pasted text. Reading 0 of
    // the extensometer gives 2016, 01, 01, 00, 00, -1000.0 and its remark.
    const DateTimeParts p = *OleDate::ToParts(date);
    cells.push_back(QString::number(p.year));
    cells.push_back(Two(p.month));
    cells.push_back(Two(p.day));
    cells.push_back(Two(p.hour));
    cells.push_back(Two(p.minute));
    if (kind.seconds)
        cells.push_back(QString()); // a minute interval leaves the second empty
    // A missing value becomes an empty cell instead of the number that marks it.
    cells.push_back(value == MissingValue ? QString() : QString::number(value, 'f', kind.decimals));
    cells.push_back(remark);
}

// The clipboard text of the pasted rows: the minutes after the last reading,
// TAB between cells, CR LF after every row.
QString PasteText(const Kind& kind, int32_t count)
{
    QList<QString> cells;
    cells.reserve(kind.columns);
    QString text;
    // 32 characters cover the longest row: a flow meter's with -1000.000 and a remark takes
    // exactly 32 with its seven tabs and CR LF, an extensometer's at most 29.
    text.reserve(qsizetype(PastedRows) * 32);
    for (int32_t r = 0; r < PastedRows; ++r) {
        cells.clear();
        // Continues the numbering of the readings, so the first pasted row lies one minute after
        // the last reading and the dates keep rising.
        const int64_t i = int64_t(count) + r;
        AppendRowTexts(kind, cells, MinuteDate(i), ReadingValue(i), ReadingRemark(i));
        for (int32_t c = 0; c < kind.columns; ++c) {
            if (c > 0)
                text += u'\t';
            text += cells[c];
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

// A week in the middle of the readings.
void DeletedWeek(int32_t count, double& from, double& to)
{
    // Both ends belong to the week. With 526,000 readings it runs from reading 263,000 to reading
    // 273,079, which is 10,080 readings.
    const int64_t first = count / 2;
    from = MinuteDate(first);
    to = MinuteDate(first + DeletedRows - 1);
}

// The second field of statm is the resident size in pages, hence the product with the page size.
// If the file cannot be opened or parsed the result is 0.
size_t ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return size_t(resident) * size_t(sysconf(_SC_PAGESIZE));
}

// Best seconds of each phase over the rounds, and the sizes seen.
struct Phases {
    // The times start far above any real phase, so the first round measured always replaces them
    // through Keep.
    double open = 1e9;
    double paste = 1e9;
    double remove = 1e9;
    double close = 1e9;
    // Overwritten by each round, not kept as a best, so it describes the last round run.
    size_t residentGrowth = 0;
    // Processor seconds of the whole round, which a busy machine disturbs less.
    double cpu = 1e9;
};

// Shared by all rounds of one benchmark run: the times keep their best, while the sizes and row
// counts are those of the last round.
struct Measured {
    Phases window;
    Phases bare;
    size_t storageBytes = 0;
    size_t textBytes = 0;
    int32_t rowsAfter = 0;
    int32_t bareRowsAfter = 0;
};

// Counts the processor time of all threads of the process, so waiting adds nothing and several
// busy threads add up.
double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void Keep(double& best, double seconds)
{
    best = std::min(best, seconds);
}

// processEvents leaves deferred deletions alone, so they are sent explicitly. An object released
// with deleteLater is thus destroyed inside the phase that released it and not in a later one.
void ProcessEvents()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Prepares the site and the clipboard untimed, then times opening, pasting, deleting and closing
// one after the other. Each phase works on the state the previous one left, so their order is
// fixed.
double WindowRound(const Kind& kind, int32_t count, const QString& pasteText, Measured& m)
{
    MakeSite(kind, count);
    QGuiApplication::clipboard()->setText(pasteText);
    double from = 0;
    double to = 0;
    DeletedWeek(count, from, to);
    ProcessEvents();
    // Hands free heap memory back to the system. Otherwise the window could reuse pages freed by
    // an earlier round, and the resident growth would come out too small.
    malloc_trim(0);
    const size_t residentBefore = ResidentBytes();

    EntryForm* form = nullptr;
    // The processor clock runs from here to the end of the closing, across the size measurements
    // between the phases, which the wall-clock sum leaves out.
    const double cpuStart = CpuSeconds();
    const double open = SecondsOf([&] {
        const int32_t slot = EntryWindowPool(kind.pool, "InfoName", EntryWindowRestore::ShowNormal).Alloc();
        form = kind.create(slot);
        form->resize(900, 640);
        form->show();
        // Lets the events queued by showing the window, painting among them, count towards the
        // opening time.
        ProcessEvents();
        SpreadGrid& grid = form->Grid();
        SpreadConst::ActivateCell(grid, grid.MaxRows(), 1);
        ProcessEvents();
    });
    const size_t residentAfter = ResidentBytes();
    // The sizes are unsigned, so a process that shrank would otherwise give a huge number; it
    // counts as no growth.
    m.window.residentGrowth = residentAfter > residentBefore ? residentAfter - residentBefore : 0;
    // Taken before the paste, because the bare model's text bytes are also counted right after its
    // filling and the two are divided.
    m.storageBytes = form->Grid().StorageBytes();

    const double paste = SecondsOf([&] {
        // With the readings on rows 1 to `count`, this is the first row below them, where the
        // pasted minutes belong by date.
        SpreadConst::ActivateCell(form->Grid(), count + 1, 1);
        form->SpreadPaste();
        ProcessEvents();
    });
    const double remove = SecondsOf([&] {
        form->Sheet().DeleteRange(from, to);
        ProcessEvents();
    });
    m.rowsAfter = kind.count();
    const double close = SecondsOf([&] {
        form->close();
        ProcessEvents();
    });
    Keep(m.window.cpu, CpuSeconds() - cpuStart);
    Keep(m.window.open, open);
    Keep(m.window.paste, paste);
    Keep(m.window.remove, remove);
    Keep(m.window.close, close);
    // The sum of the four phases only, without the preparation and the size measurements; this is
    // the figure the alternating rounds compare.
    return open + paste + remove + close;
}

// Holds all cells in one flat list, row after row, so the cell at row r and column c is element r
// * m_columns + c. The list must always hold whole rows, since the row count is its size divided
// by the columns.
class BareModel : public QAbstractTableModel {
public:
    explicit BareModel(int32_t columns) : m_columns(columns) {}
    void Fill(QList<QString> cells)
    {
        beginResetModel();
        m_cells = std::move(cells);
        endResetModel();
    }
    void Append(const QList<QString>& cells)
    {
        const int first = RowCount();
        // The last row is inclusive: 50,000 rows added to 526,000 are announced as 526,000 to
        // 575,999. `cells` must hold at least one full row, or the range would end before it
        // begins.
        beginInsertRows({}, first, first + int(cells.size() / m_columns) - 1);
        m_cells.append(cells);
        endInsertRows();
    }
    void RemoveRows(int first, int count)
    {
        beginRemoveRows({}, first, first + count - 1);
        // Rows turn into cells by the column count: with 7 columns, row 263,000 starts at element
        // 1,841,000.
        m_cells.remove(qsizetype(first) * m_columns, qsizetype(count) * m_columns);
        endRemoveRows();
    }
    int RowCount() const { return int(m_cells.size() / m_columns); }
    const QList<QString>& Cells() const { return m_cells; }

    // A table has no child rows, so any valid parent reports none.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : RowCount(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return m_cells[qsizetype(index.row()) * m_columns + index.column()];
    }

private:
    int32_t m_columns;
    QList<QString> m_cells;
};

// Counts two bytes for each UTF-16 unit and nothing for the string objects or spare capacity, so
// the storage is compared with the bare characters.
size_t TextBytesOf(const QList<QString>& cells)
{
    size_t bytes = 0;
    for (const QString& text : cells)
        bytes += size_t(text.size()) * 2;
    return bytes;
}

double BareRound(const Kind& kind, int32_t count, const QString& pasteText, Measured& m)
{
    // The same site is built although the model needs only the readings, so that both sides start
    // from the same data and memory.
    const std::vector<ObservationPoint>& points = MakeSite(kind, count);
    QGuiApplication::clipboard()->setText(pasteText);
    double from = 0;
    double to = 0;
    DeletedWeek(count, from, to);
    ProcessEvents();
    malloc_trim(0);
    const size_t residentBefore = ResidentBytes();

    auto* model = new BareModel(kind.columns);
    auto* view = new QTableView;
    const double cpuStart = CpuSeconds();
    const double open = SecondsOf([&] {
        view->setModel(model);
        view->resize(900, 640);
        view->show();
        // The texts are made inside the timed part, because the window too fills its grid from the
        // readings while it opens.
        QList<QString> cells;
        cells.reserve(qsizetype(count) * kind.columns);
        for (int32_t i = 0; i < count; ++i) {
            const ObservationPoint& p = points[size_t(i)];
            AppendRowTexts(kind, cells, p.date, p.value, p.remark);
        }
        model->Fill(std::move(cells));
        const QModelIndex last = model->index(model->RowCount() - 1, 0);
        view->setCurrentIndex(last);
        view->scrollTo(last);
        view->setFocus();
        ProcessEvents();
    });
    const size_t residentAfter = ResidentBytes();
    m.bare.residentGrowth = residentAfter > residentBefore ? residentAfter - residentBefore : 0;
    m.textBytes = TextBytesOf(model->Cells());

    const double paste = SecondsOf([&] {
        QList<QString> cells;
        cells.reserve(qsizetype(PastedRows) * kind.columns);
        const QString text = QGuiApplication::clipboard()->text();
        // The views point into `text`, which has to outlive them; toString copies each cell out.
        // Skipping empty parts drops the one after the final CR LF.
        for (QStringView line : QStringView(text).split(u"\r\n", Qt::SkipEmptyParts)) {
            const QList<QStringView> parts = line.split(u'\t');
            // A line with too few cells is filled up with empty ones, so the list keeps whole
            // rows.
            for (int32_t c = 0; c < kind.columns; ++c)
                cells.push_back(c < parts.size() ? parts[c].toString() : QString());
        }
        model->Append(cells);
        ProcessEvents();
    });
    const double remove = SecondsOf([&] {
        // Ends at the last reading, leaving out the extra element behind it, as the binary
        // searches need the dates in order.
        const auto end = points.begin() + count;
        auto before = [](const ObservationPoint& p, double date) { return p.date < date - 1e-9; };
        const auto first = std::lower_bound(points.begin(), end, from, before);
        // The added 1e-6 of a day, about 0.09 seconds, carries the bound past the reading at `to`
        // but not to the next one a minute later, so the last day of the week goes completely.
        const auto last = std::lower_bound(points.begin(), end, to + 1e-6, before);
        // A reading's index is also its row here, because the pasted rows were added behind all
        // readings.
        model->RemoveRows(int(first - points.begin()), int(last - first));
        ProcessEvents();
    });
    m.bareRowsAfter = model->RowCount();
    const double close = SecondsOf([&] {
        // The view goes first because it still refers to the model.
        delete view;
        delete model;
        ProcessEvents();
    });
    Keep(m.bare.cpu, CpuSeconds() - cpuStart);
    Keep(m.bare.open, open);
    Keep(m.bare.paste, paste);
    Keep(m.bare.remove, remove);
    Keep(m.bare.close, close);
    return open + paste + remove + close;
}

void OpenPasteDeleteRange(benchmark::State& state, const Kind& kind)
{
    const auto count = int32_t(state.range(0));
    const QString pasteText = PasteText(kind, count);
    Measured m;
    // This loop gives the time the library reports for the window; the ratios come from the rounds
    // after it, which also update `m`.
    for (auto _ : state)
        benchmark::DoNotOptimize(WindowRound(kind, count, pasteText, m));
    const BestTimes best = BestOfAlternatingRounds(
        3, [&] { return WindowRound(kind, count, pasteText, m); },
        [&] { return BareRound(kind, count, pasteText, m); });
    // The two sizes come from different sides, so this can only be worked out once both a window
    // round and a bare round have run.
    const double sizeRatio = double(m.storageBytes) / double(m.textBytes);
    // A bare model that showed no growth counts as one byte, which avoids a division by zero.
    const double memoryRatio = double(m.window.residentGrowth) / double(std::max<size_t>(m.bare.residentGrowth, 1));
    state.counters["x_baseline"] = best.Ratio();
    state.counters["x_baseline_cpu"] = m.window.cpu / m.bare.cpu;
    state.counters["x_text_size"] = sizeRatio;
    state.counters["x_bare_memory"] = memoryRatio;
    state.counters["window_ms"] = best.subject * 1000;
    state.counters["bare_ms"] = best.baseline * 1000;
    // The best phases may stem from different rounds, so their sum can be less than window_ms.
    state.counters["open_ms"] = m.window.open * 1000;
    state.counters["paste_ms"] = m.window.paste * 1000;
    state.counters["delete_ms"] = m.window.remove * 1000;
    state.counters["close_ms"] = m.window.close * 1000;
    state.counters["bare_open_ms"] = m.bare.open * 1000;
    state.counters["bare_paste_ms"] = m.bare.paste * 1000;
    state.counters["bare_delete_ms"] = m.bare.remove * 1000;
    state.counters["bare_close_ms"] = m.bare.close * 1000;
    state.counters["storage_bytes"] = double(m.storageBytes);
    state.counters["text_bytes"] = double(m.textBytes);
    // Equal figures here and in the next counter show that both sides did the same work; the bare
    // model ends at 526,000 + 50,000 - 10,080 = 565,920 rows for the year of the extensometer.
    state.counters["readings_after"] = m.rowsAfter;
    state.counters["bare_rows_after"] = m.bareRowsAfter;
    state.SetLabel(QStringLiteral("%1x of a bare QAbstractTableModel; storage %2x the texts' size; "
                                  "resident growth %3x the bare model's")
                       .arg(best.Ratio(), 0, 'f', 2)
                       .arg(sizeRatio, 0, 'f', 2)
                       .arg(memoryRatio, 0, 'f', 2)
                       .toStdString());
}
void BM_ExpandForm_OpenPasteDeleteRange(benchmark::State& state)
{
    OpenPasteDeleteRange(state, Extensometer());
}
// One iteration is a whole round from opening to closing, so the count is fixed instead of being
// left to the library.
BENCHMARK(BM_ExpandForm_OpenPasteDeleteRange)
    ->Arg(526000)
    ->Arg(5000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_FlowMeterEditForm_OpenPasteDeleteRange(benchmark::State& state)
{
    OpenPasteDeleteRange(state, FlowMeter());
}
BENCHMARK(BM_FlowMeterEditForm_OpenPasteDeleteRange)->Arg(525600)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which chooses its platform when constructed. A
    // platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Message boxes (the paste's notice) answer OK without showing.
    MessageBoxes::SetHandler([](QWidget*, const MessageBoxes::Box&) { return QMessageBox::Ok; });
    // Runs after the application object has taken Qt's own options out of argv, so that only truly
    // unknown arguments are reported and end the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
