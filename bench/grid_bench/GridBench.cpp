// The entry grid at the size of a long instrument record: 200,000 rows of six
// columns filled with redraw off, then the last row made active and shown, as an
// entry window does when it opens. Beside it a bare QAbstractTableModel holding
// the same texts as QStrings in a QTableView. Counters: "x_baseline" is the
// grid's time over the bare model's (best of alternating rounds), "x_text_size"
// the bytes of the grid's text storage over the texts' own UTF-16 bytes.
#include "common/SpreadConst.h"
#include "platform/grid/SpreadGrid.h"
#include "support/AlternatingRounds.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QTableView>

#include <chrono>
#include <vector>

namespace {

constexpr int32_t GridRows = 200000;
constexpr int32_t GridCols = 6;

// Texts as an entry window writes them: date, time, three readings and a remark on some rows.
const std::vector<QString>& Texts()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        t.reserve(size_t(GridRows) * GridCols);
        for (int32_t r = 0; r < GridRows; ++r) {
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

size_t TextBytes()
{
    size_t bytes = 0;
    for (const QString& text : Texts())
        bytes += size_t(text.size()) * 2;
    return bytes;
}

class BareModel : public QAbstractTableModel {
public:
    void Fill(const std::vector<QString>& texts)
    {
        beginResetModel();
        m_cells = texts;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_cells.size() / GridCols); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : GridCols; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return m_cells[size_t(index.row()) * GridCols + size_t(index.column())];
    }

private:
    std::vector<QString> m_cells;
};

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
        BareModel model;
        QTableView view;
        view.setModel(&model);
        view.resize(800, 600);
        view.show();
        model.Fill(Texts());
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
    Texts();
    for (auto _ : state)
        benchmark::DoNotOptimize(GridSeconds());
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
