// The entry grid at the size of a long instrument record: 200,000 rows of six
// columns filled with redraw off, then the last row made active and shown, as an
// entry window does when it opens. Beside it a bare QAbstractTableModel holding
// the same texts as QStrings in a QTableView. Counters: "x_baseline" is the
// grid's time over the bare model's (best of alternating rounds), "x_text_size"
// the bytes of the grid's text storage over the texts' own UTF-16 bytes.
//
// Two more cases with the same counters: ten years of minute readings (5,000,000
// rows of eight columns) set up, filled with redraw off, shown at the last row,
// then a block of 50,000 rows moved and cleared; and that move and clear alone
// in the grid of 200,000 rows. Their bare model holds the same texts, each taken
// from a small set of shared strings, so that it stays within memory.
#include "common/SpreadConst.h"
#include "platform/grid/SpreadGrid.h"
#include "support/AlternatingRounds.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QDate>
#include <QTableView>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Times SpreadGrid against a QTableView over a plain vector of strings, both sides building their
// widgets anew, doing the same work and pumping events so that pending painting counts. The texts
// come by row and column from 0, while the grid is addressed from 1. Timing functions for the two
// sides go to BestOfAlternatingRounds, and the ratios of the best times become counters, beside
// the storage size read while the grid still exists. main has to create the QApplication before
// the benchmarks run, since they make widgets.
constexpr int32_t GridRows = 200000;
constexpr int32_t GridCols = 6;

// Texts as an entry window writes them: date, time, three readings and a remark on some rows.
const std::vector<QString>& Texts()
{
    // Built on the first call and kept until the program ends, row by row, so cell (r, c) is at r
    // * GridCols + c. The lambdas and models that refer to it or copy from it can count on it
    // staying unchanged.
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        t.reserve(size_t(GridRows) * GridCols);
        for (int32_t r = 0; r < GridRows; ++r) {
            // Days stay within 1 to 28, so the date exists in any month. Row 8760 gives 2000 + 1,
            // month 1 + 12 % 12 = 1 and day 1 + 365 % 28 = 2, hence "2001/01/02".
            t.push_back(QStringLiteral("%1/%2/%3").arg(2000 + r / 8760).arg(1 + r / 730 % 12, 2, 10, QChar(u'0')).arg(1 + r / 24 % 28, 2, 10, QChar(u'0')));
            t.push_back(QStringLiteral("%1:00").arg(r % 24, 2, 10, QChar(u'0')));
            t.push_back(QString::number((r % 2000 - 1000) / 8.0, 'f', 3));
            t.push_back(QString::number(r % 977 * 0.25, 'f', 2));
            t.push_back(QString::number(r % 313 - 150));
            t.push_back(r % 10 == 0 ? QStringLiteral("孔内水位 点検") : QString());
        }
        return t;
    }();
    return texts;
}

// QString::size() counts UTF-16 units, hence two bytes for each. It walks all the texts at every
// call, so it belongs outside the timed parts.
size_t TextBytes()
{
    size_t bytes = 0;
    for (const QString& text : Texts())
        bytes += size_t(text.size()) * 2;
    return bytes;
}

class BareModel : public QAbstractTableModel {
public:
    explicit BareModel(int32_t cols = GridCols) : m_cols(cols) {}
    // Copying the vector copies QStrings that share their characters with the source, so no text
    // is duplicated. The reset has to enclose the assignment because the row count follows from
    // the size of m_cells.
    void Fill(const std::vector<QString>& texts)
    {
        beginResetModel();
        m_cells = texts;
        endResetModel();
    }
    // Takes over the caller's vector, so a large table never exists twice; chosen when the
    // argument is passed with std::move.
    void Fill(std::vector<QString>&& texts)
    {
        beginResetModel();
        m_cells = std::move(texts);
        endResetModel();
    }
    // Rows [from, from + count) to `to` (rows from 0), the rows left behind emptied, as the grid moves a block.
    void MoveRows(int32_t from, int32_t count, int32_t to)
    {
        const auto first = m_cells.begin() + ptrdiff_t(from) * m_cols;
        // The block is taken out whole before anything is written, so source and target may
        // overlap. With from 100000, count 50000 and to 120000, emptying the source after the
        // write would wipe rows 120000 to 149999 of the moved block. Neither range is checked:
        // both must lie within the table.
        std::vector<QString> moved(std::make_move_iterator(first), std::make_move_iterator(first + ptrdiff_t(count) * m_cols));
        std::fill(first, first + ptrdiff_t(count) * m_cols, QString());
        std::move(moved.begin(), moved.end(), m_cells.begin() + ptrdiff_t(to) * m_cols);
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_cols - 1));
    }
    void ClearRows(int32_t from, int32_t count)
    {
        const auto first = m_cells.begin() + ptrdiff_t(from) * m_cols;
        std::fill(first, first + ptrdiff_t(count) * m_cols, QString());
        emit dataChanged(index(from, 0), index(from + count - 1, m_cols - 1));
    }
    // A flat table has no children, so a valid parent gets 0 rows. The count is derived from the
    // cells, so it is 0 until Fill has run, and m_cols must not be 0.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_cells.size() / size_t(m_cols)); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_cols; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        // The index is used unchecked, so it must be a valid one of this model.
        return m_cells[size_t(index.row()) * size_t(m_cols) + size_t(index.column())];
    }

private:
    int32_t m_cols;
    std::vector<QString> m_cells;
};

// Set by GridSeconds just before its grid is destroyed and read by the benchmark afterwards; it
// holds the figure of the latest run.
size_t g_storageBytes = 0;

double GridSeconds()
{
    const auto start = std::chrono::steady_clock::now();
    {
        SpreadGrid grid;
        grid.resize(800, 600);
        grid.show();
        grid.SetMaxCols(GridCols);
        grid.SetReDraw(false);
        grid.SetMaxRows(GridRows);
        const std::vector<QString>& texts = Texts();
        // SetText takes the column first and counts from 1: column 6 of row 2 reads texts[1 * 6 +
        // 5], the twelfth text. ActivateCell below takes the row first.
        for (int32_t r = 1; r <= GridRows; ++r)
            for (int32_t c = 1; c <= GridCols; ++c)
                grid.SetText(c, r, texts[size_t(r - 1) * GridCols + size_t(c - 1)]);
        grid.SetReDraw(true);
        SpreadConst::ActivateCell(grid, GridRows, 1);
        QApplication::processEvents();
        g_storageBytes = grid.StorageBytes();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BareSeconds()
{
    const auto start = std::chrono::steady_clock::now();
    {
        // Declared before the view so that it is destroyed after it; the view holds a pointer to
        // the model.
        BareModel model;
        QTableView view;
        view.setModel(&model);
        view.resize(800, 600);
        view.show();
        model.Fill(Texts());
        // Valid only after Fill: on the empty model index() would return an invalid index and the
        // view would have nowhere to go.
        const QModelIndex last = model.index(GridRows - 1, 0);
        view.setCurrentIndex(last);
        view.setFocus();
        view.scrollTo(last, QAbstractItemView::PositionAtCenter);
        QApplication::processEvents();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SpreadGrid_Fill200kRowsAndGoToLast(benchmark::State& state)
{
    // Builds the texts before the loop, as otherwise the first timed run would also pay for making
    // 1.2 million strings.
    Texts();
    for (auto _ : state)
        benchmark::DoNotOptimize(GridSeconds());
    // These rounds run after the measured loop, so the counters come from their own five rounds
    // and not from the time the library reports.
    const BestTimes best = BestOfAlternatingRounds(5, GridSeconds, BareSeconds);
    const double bestGrid = best.subject;
    const double bestBare = best.baseline;
    const double ratio = best.Ratio();
    const double sizeRatio = double(g_storageBytes) / double(TextBytes());
    state.counters["x_baseline"] = ratio;
    state.counters["grid_ms"] = bestGrid * 1000;
    state.counters["bare_ms"] = bestBare * 1000;
    state.counters["storage_bytes"] = double(g_storageBytes);
    state.counters["text_bytes"] = double(TextBytes());
    state.counters["x_text_size"] = sizeRatio;
    state.SetLabel(QStringLiteral("%1x of a bare QAbstractTableModel; storage %2x the texts' size")
                       .arg(ratio, 0, 'f', 2)
                       .arg(sizeRatio, 0, 'f', 2)
                       .toStdString());
}
BENCHMARK(BM_SpreadGrid_Fill200kRowsAndGoToLast)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Baseline_BareTableModel(benchmark::State& state)
{
    Texts();
    for (auto _ : state)
        benchmark::DoNotOptimize(BareSeconds());
}
BENCHMARK(BM_Baseline_BareTableModel)->Unit(benchmark::kMillisecond)->Iterations(2);

// The block that both move cases shift: 50,000 rows moved down 20,000 rows (the
// two overlap), then emptied at their new place. Rows from 0.
constexpr int32_t MovedRows = 50000;
// Smaller than MovedRows, so 30,000 rows of the target lie inside the source.
constexpr int32_t MoveShift = 20000;

// The setters describe the block and SetAction acts on it, so they must come first. With from =
// 100000, rows 100001 to 150000 go to row 120001, then rows 120001 to 170000 are cleared. The
// columns are set once and serve both actions. Block mode is on only around the clear.
void MoveAndClearInGrid(SpreadGrid& grid, int32_t from, int32_t cols)
{
    grid.SetReDraw(false);
    grid.SetCol(1);
    grid.SetCol2(cols);
    grid.SetRow(from + 1);
    grid.SetRow2(from + MovedRows);
    grid.SetDestCol(1);
    grid.SetDestRow(from + MoveShift + 1);
    grid.SetAction(SpreadActionMoveRange);
    grid.SetBlockMode(true);
    grid.SetRow(from + MoveShift + 1);
    grid.SetRow2(from + MoveShift + MovedRows);
    grid.SetAction(SpreadActionClear);
    grid.SetBlockMode(false);
    grid.SetReDraw(true);
    QApplication::processEvents();
}

// Leaves the same rows empty as the grid's version: the move empties the first 20,000 and the
// clear the 50,000 after them. The table must hold at least from + 70,000 rows.
void MoveAndClearInBare(BareModel& model, int32_t from)
{
    model.MoveRows(from, MovedRows, from + MoveShift);
    model.ClearRows(from + MoveShift, MovedRows);
    QApplication::processEvents();
}

// The callable gets rows and columns from 0. It must return a reference to a string that outlives
// the call, so the lambdas passed here spell out their return type; without it they would return a
// copy, and the reference would dangle.
void FillGrid(SpreadGrid& grid, int32_t rows, int32_t cols, const std::function<const QString&(int32_t, int32_t)>& text)
{
    grid.SetMaxCols(cols);
    grid.SetReDraw(false);
    grid.SetMaxRows(rows);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c)
            grid.SetText(c + 1, r + 1, text(r, c));
    grid.SetReDraw(true);
}

void BM_SpreadGrid_Move50kRowsOf200k(benchmark::State& state)
{
    const std::vector<QString>& texts = Texts();
    const auto text = [&texts](int32_t r, int32_t c) -> const QString& { return texts[size_t(r) * GridCols + size_t(c)]; };
    constexpr int32_t from = 100000;
    const auto gridSeconds = [&] {
        SpreadGrid grid;
        grid.resize(800, 600);
        grid.show();
        FillGrid(grid, GridRows, GridCols, text);
        SpreadConst::ActivateCell(grid, from + 1, 1);
        QApplication::processEvents();
        // Only the move and clear are timed. The events of filling and showing are handled just
        // before, so their painting does not fall into this figure.
        return SecondsOf([&] { MoveAndClearInGrid(grid, from, GridCols); });
    };
    const auto bareSeconds = [&] {
        BareModel model;
        QTableView view;
        view.setModel(&model);
        view.resize(800, 600);
        view.show();
        model.Fill(texts);
        const QModelIndex at = model.index(from, 0);
        view.setCurrentIndex(at);
        view.scrollTo(at, QAbstractItemView::PositionAtCenter);
        QApplication::processEvents();
        return SecondsOf([&] { MoveAndClearInBare(model, from); });
    };
    BestTimes best;
    for (auto _ : state)
        best = BestOfAlternatingRounds(5, gridSeconds, bareSeconds);
    state.counters["x_baseline"] = best.Ratio();
    state.counters["grid_ms"] = best.subject * 1000;
    state.counters["bare_ms"] = best.baseline * 1000;
    state.SetLabel(QStringLiteral("%1x of a bare QAbstractTableModel").arg(best.Ratio(), 0, 'f', 2).toStdString());
}
BENCHMARK(BM_SpreadGrid_Move50kRowsOf200k)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ten years of minute readings: date, time, five readings and a remark on every hundredth row.
constexpr int32_t LongRows = 5000000;
constexpr int32_t LongCols = 8;

class MinuteTexts {
public:
    MinuteTexts()
    {
        const QDate first(2015, 1, 1);
        // The end is inclusive because 5,000,000 rows are 3472 full days and 320 minutes more: the
        // last row, 4999999, needs date 3472 and time 319, "05:19".
        for (int32_t d = 0; d <= LongRows / 1440; ++d)
            m_dates.push_back(first.addDays(d).toString(QStringLiteral("yyyy/MM/dd")));
        for (int32_t m = 0; m < 1440; ++m)
            m_times.push_back(QStringLiteral("%1:%2").arg(m / 60, 2, 10, QChar(u'0')).arg(m % 60, 2, 10, QChar(u'0')));
        for (int32_t i = 0; i < 4000; ++i)
            m_readings.push_back(QString::number((i - 2000) / 8.0, 'f', 3));
        m_remark = QStringLiteral("孔内水位 点検");
    }
    // Returns references to members, so the object must outlive their use. Copies made from them
    // share the few thousand stored strings, which keeps 40 million cells affordable.
    const QString& At(int32_t r, int32_t c) const
    {
        if (c == 0)
            return m_dates[size_t(r / 1440)];
        if (c == 1)
            return m_times[size_t(r % 1440)];
        if (c == LongCols - 1)
            return r % 100 == 0 ? m_remark : m_empty;
        // A step of 7 a row and 131 a column keeps neighbouring cells different. Row 1, column 2
        // gives 7 + 262 = 269, the text "-216.375".
        return m_readings[size_t((int64_t(r) * 7 + c * 131) % 4000)];
    }
    size_t Bytes() const
    {
        // Counts a shared string again for every cell that shows it, as if each cell held its own
        // text.
        size_t bytes = 0;
        for (int32_t r = 0; r < LongRows; ++r)
            for (int32_t c = 0; c < LongCols; ++c)
                bytes += size_t(At(r, c).size()) * 2;
        return bytes;
    }

private:
    std::vector<QString> m_dates, m_times, m_readings;
    QString m_remark, m_empty;
};

void BM_SpreadGrid_Fill5MRowsGoToLastMove50k(benchmark::State& state)
{
    const MinuteTexts texts;
    const auto text = [&texts](int32_t r, int32_t c) -> const QString& { return texts.At(r, c); };
    constexpr int32_t from = LongRows - 200000;
    size_t storageBytes = 0;
    // The lambdas keep the best times here themselves, because one costly fill serves two
    // measurements. They return 0.0 and the result of BestOfAlternatingRounds is dropped.
    BestTimes fill, move;
    const auto gridSeconds = [&] {
        SpreadGrid grid;
        grid.resize(800, 600);
        grid.show();
        fill.subject = std::min(fill.subject, SecondsOf([&] {
            FillGrid(grid, LongRows, LongCols, text);
            SpreadConst::ActivateCell(grid, LongRows, 1);
            QApplication::processEvents();
        }));
        // Read before the move and clear, so that it describes the full table, which is also what
        // texts.Bytes() counts.
        storageBytes = grid.StorageBytes();
        move.subject = std::min(move.subject, SecondsOf([&] { MoveAndClearInGrid(grid, from, LongCols); }));
        return 0.0;
    };
    const auto bareSeconds = [&] {
        BareModel model(LongCols);
        QTableView view;
        view.setModel(&model);
        view.resize(800, 600);
        view.show();
        fill.baseline = std::min(fill.baseline, SecondsOf([&] {
            // Building the cells is timed, as it is this side's counterpart to the grid's SetText
            // calls.
            std::vector<QString> cells;
            cells.reserve(size_t(LongRows) * LongCols);
            for (int32_t r = 0; r < LongRows; ++r)
                for (int32_t c = 0; c < LongCols; ++c)
                    cells.push_back(text(r, c));
            model.Fill(std::move(cells));
            const QModelIndex last = model.index(LongRows - 1, 0);
            view.setCurrentIndex(last);
            view.setFocus();
            view.scrollTo(last, QAbstractItemView::PositionAtCenter);
            QApplication::processEvents();
        }));
        move.baseline = std::min(move.baseline, SecondsOf([&] { MoveAndClearInBare(model, from); }));
        return 0.0;
    };
    for (auto _ : state)
        BestOfAlternatingRounds(2, gridSeconds, bareSeconds);
    const double sizeRatio = double(storageBytes) / double(texts.Bytes());
    // Covers filling and showing only; the move and clear have their own ratio in "x_move".
    state.counters["x_baseline"] = fill.Ratio();
    state.counters["grid_ms"] = fill.subject * 1000;
    state.counters["bare_ms"] = fill.baseline * 1000;
    state.counters["x_move"] = move.Ratio();
    state.counters["grid_move_ms"] = move.subject * 1000;
    state.counters["bare_move_ms"] = move.baseline * 1000;
    state.counters["storage_bytes"] = double(storageBytes);
    state.counters["x_text_size"] = sizeRatio;
    state.SetLabel(QStringLiteral("fill and show %1x, move and clear %2x of a bare QAbstractTableModel; storage %3x the texts' size")
                       .arg(fill.Ratio(), 0, 'f', 2)
                       .arg(move.Ratio(), 0, 'f', 2)
                       .arg(sizeRatio, 0, 'f', 2)
                       .toStdString());
}
BENCHMARK(BM_SpreadGrid_Fill5MRowsGoToLastMove50k)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed. A value
    // already set is kept; otherwise the program runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // QApplication and Initialize have by now taken out the options they know, so whatever is left
    // is a mistyped one and ends the program with 1 before anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
