// The largest sheets the page limit allows, built through the print engine as
// their page builders do (a head band on every page, one layout form a row):
// 33,000 tiltmeter rows (1000 A4 landscape pages) and 50,000 water-level rows
// (1000 A4 portrait pages), then pages turned in the preview. Beside each the
// same lines and texts drawn straight onto one QPicture a page. Counters:
// "x_baseline" build time over the QPicture's (best of alternating rounds),
// "doc_MB" and "picture_MB" the bytes each keeps, "turn_ms" one page turn
// (paint of a page in the preview at 90 %), "peak_rss_MB" the process's peak.
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PrintModule.h"
#include "support/AlternatingRounds.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include <sys/resource.h>

#include <memory>
#include <vector>

namespace {

// The title is both the heading drawn on the page and the key under which the page builder is
// registered and called. Rows over rowsPerPage gives the page count: 33000 / 33 and 50000 / 50 are
// 1000 each.
struct SheetShape {
    const char16_t* title;
    int rows;
    int rowsPerPage;
    int columns;
};
constexpr SheetShape TiltSheet{u"地盤傾斜計計算書", 33000, 33, 9};
constexpr SheetShape WaterSheet{u"孔内水位測定表", 50000, 50, 6};
constexpr int RowHeight = 260;
constexpr int ColumnWidth = 1400;

// The band ends at 1400, the offset at which the builder and the QPicture side both start their
// first data row. One more vertical line than columns is drawn, to close the last column.
LayoutForm HeadBand(const SheetShape& shape)
{
    LayoutForm form(QStringLiteral("PHeadForm"));
    form.AddLabel({.Name = QStringLiteral("Title"), .Caption = QString::fromUtf16(shape.title),
                   .Tag = QStringLiteral("e"), .FontSize = 15.75, .Left = 3000, .Top = 0, .Width = 4000});
    form.AddLabel({.Name = QStringLiteral("Site"), .Caption = QStringLiteral("現場名　北山地区地すべり観測"),
                   .FontSize = 11.25, .Left = 0, .Top = 600, .Width = 6000});
    for (int c = 0; c <= shape.columns; ++c)
        form.AddLine({.X1 = c * ColumnWidth, .Y1 = 1000, .X2 = c * ColumnWidth, .Y2 = 1400});
    form.AddShape({.Left = 0, .Top = 1000, .Width = shape.columns * ColumnWidth, .Height = 400});
    return form;
}

// The labels carry no caption here; the builder finds them by the names V0, V1 and so on and fills
// them for each row, so the names must agree in both places.
LayoutForm DataBand(const SheetShape& shape)
{
    LayoutForm form(QStringLiteral("PDataForm"));
    for (int c = 0; c < shape.columns; ++c)
        form.AddLabel({.Name = QStringLiteral("V%1").arg(c), .Tag = c == 0 ? QString() : QStringLiteral("r"),
                       .FontSize = 9.75, .Left = c * ColumnWidth + 40, .Top = 30, .Width = ColumnWidth - 80});
    for (int c = 0; c <= shape.columns; ++c)
        form.AddLine({.BorderStyle = 1, .X1 = c * ColumnWidth, .Y1 = 0, .X2 = c * ColumnWidth, .Y2 = RowHeight});
    // Only the lower edge is drawn. The upper edge of a row is the line of the row above, or the
    // frame of the head band for the first row of a page.
    form.AddLine({.BorderStyle = 3, .X1 = 0, .Y1 = RowHeight, .X2 = shape.columns * ColumnWidth, .Y2 = RowHeight});
    return form;
}

// The text depends on nothing but row and column, so the print engine and the QPicture side draw
// the same strings. Row 2000, column 0 gives "2026/2/6 8:00"; the day stays at 28 or below, which
// suits every month.
QString CellText(int row, int column)
{
    if (column == 0)
        return QStringLiteral("2026/%1/%2 %3:00").arg(1 + row / 2000 % 12).arg(1 + row / 60 % 28).arg(row % 24);
    // The remainder is taken in whole numbers before the division, which keeps values from -10.000
    // to 9.999. Row 1, column 1 gives 138 / 1000.0 - 10 = -9.862.
    return QString::number((row * 37 + column * 101) % 20000 / 1000.0 - 10, 'f', 3);
}

void RegisterBuilder(const SheetShape& shape)
{
    // The shape is captured by value because the registered builder outlives this call.
    // Registration has to come before PrintSheetByTitle asks for the same title.
    PrintModule::RegisterPageBuilder(QString::fromUtf16(shape.title), [shape](PrintDocument& control,
                                                                                const int16_t& left,
                                                                                const int16_t& top, QWidget*) {
        LayoutForm head = HeadBand(shape);
        LayoutForm data = DataBand(shape);
        for (int row = 0; row < shape.rows; ++row) {
            const int onPage = row % shape.rowsPerPage;
            if (onPage == 0) {
                // The first page gets its head band without a NewPage, so 33,000 tilt rows make
                // 999 calls for 1000 pages.
                if (row > 0)
                    control.NewPage();
                PrintModule::RecordPageOrientation(control);
                PrintModule::PrintLayoutForm(control, head, left, top);
            }
            // One data form serves the whole sheet, so every label is set again for each row; one
            // left out would print the previous row's text.
            for (int c = 0; c < shape.columns; ++c)
                data.Label(QStringLiteral("V%1").arg(c)).Caption = CellText(row, c);
            // The lowest row of a water page lies at 1400 + 49 * 260 = 14140 below top, which fits
            // an int16_t for ordinary margins. Taller or more numerous rows must be checked
            // against 32767.
            PrintModule::PrintLayoutForm(control, data, left, int16_t(top + 1400 + onPage * RowHeight));
        }
    });
}

// The last build of each side is kept here after its timing ends. Both timed sections also release
// what the round before left.
std::unique_ptr<PrintDocument> g_doc;
std::vector<std::unique_ptr<QPicture>> g_pictures;

double BuildSeconds(const SheetShape& shape)
{
    return SecondsOf([&] {
        g_doc = std::make_unique<PrintDocument>();
        PrintModule::PrintSheetByTitle(*g_doc, QString::fromUtf16(shape.title), QStringLiteral("T-1"), nullptr);
    });
}

// The same drawing calls, each page recorded as one QPicture.
double PictureSeconds(const SheetShape& shape)
{
    return SecondsOf([&] {
        g_pictures.clear();
        const QFont title = PrintDocument::ToQFont(QStringLiteral("ＭＳ 明朝"), 16, false, false);
        const QFont body = PrintDocument::ToQFont(QStringLiteral("ＭＳ 明朝"), 10, false, false);
        std::unique_ptr<QPainter> painter;
        const int left = 620, top = 1200;
        for (int row = 0; row < shape.rows; ++row) {
            const int onPage = row % shape.rowsPerPage;
            if (onPage == 0) {
                // Ending the painter completes the recording of the page before the next picture
                // starts. The painter holds a plain pointer to the picture, which stays valid as
                // the vector grows because only the unique_ptr moves.
                if (painter)
                    painter->end();
                g_pictures.push_back(std::make_unique<QPicture>());
                painter = std::make_unique<QPainter>(g_pictures.back().get());
                painter->setFont(title);
                // drawText at a point takes the text's baseline, not its top, hence the 200 added
                // to the label's position.
                painter->drawText(QPointF(left + 3000, top + 200), QString::fromUtf16(shape.title));
                painter->setFont(body);
                painter->drawText(QPointF(left, top + 800), QStringLiteral("現場名　北山地区地すべり観測"));
                for (int c = 0; c <= shape.columns; ++c)
                    painter->drawLine(QPointF(left + c * ColumnWidth, top + 1000), QPointF(left + c * ColumnWidth, top + 1400));
                painter->drawRect(QRectF(left, top + 1000, shape.columns * ColumnWidth, 400));
            }
            const double y = top + 1400 + onPage * RowHeight;
            for (int c = 0; c < shape.columns; ++c)
                painter->drawText(QPointF(left + c * ColumnWidth + 40, y + 200), CellText(row, c));
            for (int c = 0; c <= shape.columns; ++c)
                painter->drawLine(QPointF(left + c * ColumnWidth, y), QPointF(left + c * ColumnWidth, y + RowHeight));
            painter->drawLine(QPointF(left, y + RowHeight), QPointF(left + shape.columns * ColumnWidth, y + RowHeight));
        }
        // Closes the last page, which no later row does. The shape must have at least one row, or
        // there is no painter here.
        painter->end();
    });
}

double PeakRssMb()
{
    // Linux reports ru_maxrss in kilobytes. It is the highest value since the process started and
    // never falls, so the second sheet's figure includes the peak of the first.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BuildAndPreview(benchmark::State& state, const SheetShape& shape)
{
    RegisterBuilder(shape);
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildSeconds(shape));
    const BestTimes best = BestOfAlternatingRounds(3, [&] { return BuildSeconds(shape); },
                                                   [&] { return PictureSeconds(shape); });
    // The sizes must be added up before the pictures are cleared; they are those of the last
    // round.
    size_t pictureBytes = 0;
    for (const auto& picture : g_pictures)
        pictureBytes += picture->size();
    g_pictures.clear();

    PrintPreviewControl preview;
    preview.resize(1000, 700);
    // Frees the document of the timed rounds, as the preview builds one of its own, and doc_MB is
    // read from that one.
    g_doc.reset();
    PrintModule::PrintSheetByTitle(preview.Document(), QString::fromUtf16(shape.title), QStringLiteral("T-1"), nullptr);
    preview.SetZoom(90);
    QImage screen(preview.size(), QImage::Format_RGB32);
    double turns = 0;
    const int pagesTurned = 50;
    for (int page = 1; page <= pagesTurned; ++page) {
        turns += SecondsOf([&] {
            // Steps of 19 pages jump about the document instead of turning to neighbours. With
            // 1000 pages the turns go from page 20 to page 951 without repeating one; the + 1
            // brings the remainder into the range 1 to PageCount.
            preview.SetPreviewPage(page * 19 % preview.PageCount() + 1);
            // Rendering into an image paints the widget within the call, so the timing includes
            // the paint and needs no screen.
            preview.render(&screen);
        });
    }
    state.counters["pages"] = preview.PageCount();
    state.counters["x_baseline"] = best.Ratio();
    state.counters["build_ms"] = best.subject * 1000;
    state.counters["picture_ms"] = best.baseline * 1000;
    state.counters["doc_MB"] = preview.Document().MemoryBytes() / 1048576.0;
    state.counters["picture_MB"] = pictureBytes / 1048576.0;
    state.counters["turn_ms"] = turns / pagesTurned * 1000;
    state.counters["peak_rss_MB"] = PeakRssMb();
}

void BM_Print_TiltSheet33000Rows(benchmark::State& state)
{
    BuildAndPreview(state, TiltSheet);
}
// One pass is enough, since BuildAndPreview runs its own rounds for the ratio.
BENCHMARK(BM_Print_TiltSheet33000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Print_WaterSheet50000Rows(benchmark::State& state)
{
    BuildAndPreview(state, WaterSheet);
}
BENCHMARK(BM_Print_WaterSheet50000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform on construction. A platform already
    // set in the environment is kept.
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
