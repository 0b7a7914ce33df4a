// A thousand leaders, a thousand dimension lines and a thousand bars read from
// the byte form of a sheet's annotation lists (as a sheet file load reads them)
// and drawn onto a recording surface, beside the same lines and texts drawn
// straight through the drawing primitives. The counter "x_baseline" is the
// figures' time over the primitives', both measured interleaved in the same run.
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/ColFigure.h"
#include "document/FigureFactory.h"
#include "document/annotations/CFigBar.h"
#include "document/annotations/CFigDimensionLine.h"
#include "document/annotations/CFigQuote.h"
#include "document/elements/CFigLine.h"
#include "document/elements/CFigText2.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/PaperModule.h"
#include "platform/RecordingSurface.h"
#include "support/AlternatingRounds.h"
#include "support/RatioReporter.h"
#include "support/ScreenSheet.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <memory>
#include <vector>

namespace {

constexpr int FiguresOfEachKind = 1000;
constexpr double SheetWidth = 400.0;  // mm
constexpr double SheetHeight = 280.0; // mm

// The figures on a grid over the sheet, every one in view.
Vector GridPoint(int i)
{
    // Forty figures a row. The last, i = 999, falls in column 39 and row 24, at 380.5, 262.0; the
    // widest reach from there, 8 mm across and 7 mm along Y, still ends inside the 400 by 280
    // sheet. The three kinds share the same points.
    return {10.0 + (i % 40) * 9.5, 10.0 + (i / 40) * 10.5};
}

CFontParam AnnotationFont()
{
    CFontParam font;
    font.Size = 3.0;
    return font;
}

// The three lists as a sheet file holds them.
QByteArray SavedLists(const CGraphInfo& frame)
{
    ColFigure quotes;
    ColFigure dimensions;
    ColFigure bars;
    CViewInfo view;
    for (int i = 0; i < FiguresOfEachKind; ++i) {
        const Vector at = GridPoint(i);
        auto quote = CFigQuote::CreateBy2Point(AnnotationFont(), QStringLiteral("豪雨"), QStringLiteral("7月3日"), at,
                                               {at.X + 4.0, at.Y + 5.0}, 1, false, NoDate);
        quote->OptionalDraw(view, frame, 1.0);
        // The list takes ownership here and leaves the pointer empty, so everything done to the
        // figure has to come before this line.
        quotes.Add(std::move(quote));
        auto line = CFigDimensionLine::CreateBy3Point(
            AnnotationFont(), QStringLiteral("変位"), QStringLiteral("12mm"), CFigDimensionLine::Parallel, at,
            {at.X + 8.0, at.Y}, {0, 3.0}, 3, false, NoDate, NoDate);
        line->OptionalDraw(view, frame, 1.0);
        dimensions.Add(std::move(line));
        auto bar = std::make_unique<CFigBar>();
        bar->barheight = 2.0;
        bar->SetStr(QStringLiteral("対策工"));
        bar->str2 = QStringLiteral("施工期間");
        bar->Font().Size = 3.0;
        bar->hatch = 3;
        // The corners span 8 mm by 2 mm, the same height as barheight.
        bar->SetPoint({at.X, at.Y + 7.0}, {at.X + 8.0, at.Y + 5.0});
        bar->OptionalDraw(view, frame, 1.0);
        bars.Add(std::move(bar));
    }
    BinaryWriter w;
    const QString version = QString::fromLatin1(CurrentFormatVersion);
    // The lists follow one another in a single buffer, with nothing written between them here. The
    // Annotations constructor has to read them in this same order and with the same version text.
    quotes.FileSave(w, 0, version);
    dimensions.FileSave(w, 0, version);
    bars.FileSave(w, 0, version);
    return w.Data();
}

// A line as the baseline draws it.
struct PlainLine {
    double x1, y1, x2, y2;
    int16_t thick, colour, pattern;
};
// A bar's hatch as the baseline draws it.
struct PlainHatch {
    int16_t kind, colour;
    double x1, x2, y1, y2;
};

// Holds both sides of the comparison. The constructor saves and reloads the figures, then takes
// the plain lines, hatches and texts from the reloaded ones, so the baseline draws the geometry
// the figures themselves worked out. Per leader, dimension line and bar together that is 4 + 7 + 4
// lines, one hatch and six texts, or 15,000 lines, 1,000 hatches and 6,000 texts in all.
struct Annotations {
    CGraphInfo frame;
    ColFigure quotes;
    ColFigure dimensions;
    ColFigure bars;
    // What the figures draw, as plain lines and texts.
    std::vector<PlainLine> lines;
    std::vector<PlainHatch> hatches;
    std::vector<std::unique_ptr<CFigText2>> texts;

    Annotations()
    {
        // The makers are registered under their type codes before any list is loaded, since the
        // figures come back from bytes alone.
        FigureFactory::Register(CFigDimensionLine::TypeCode, [] { return std::make_unique<CFigDimensionLine>(); });
        FigureFactory::Register(CFigQuote::TypeCode, [] { return std::make_unique<CFigQuote>(); });
        FigureFactory::Register(CFigBar::TypeCode, [] { return std::make_unique<CFigBar>(); });
        // The width is set before SavedLists, which passes this frame to each figure's
        // OptionalDraw.
        frame.SetWidthTotal(SheetWidth);
        const QByteArray bytes = SavedLists(frame);
        BinaryReader r(bytes);
        const QString version = QString::fromLatin1(CurrentFormatVersion);
        quotes.FileLoad(r, 0, 2, version);
        dimensions.FileLoad(r, 0, 2, version);
        bars.FileLoad(r, 0, 2, version);
        // Stops the program unless each list has its full count and the buffer is used up exactly.
        // Bytes left over would mean that saving and loading disagree on the layout, and the
        // timings would then stand for something else.
        if (quotes.count() != FiguresOfEachKind || dimensions.count() != FiguresOfEachKind
            || bars.count() != FiguresOfEachKind || !r.AtEnd())
            qFatal("the annotation lists did not read back");
        CViewInfo view;
        // List items are numbered from 1, so the last index is the count itself.
        for (int i = 1; i <= FiguresOfEachKind; ++i) {
            // The unchecked cast holds because SavedLists puts a single kind of figure in each
            // list.
            auto& quote = static_cast<CFigQuote&>(*quotes.Item(i));
            // Run on the reloaded figure before its lines are read, against the same frame as
            // before saving.
            quote.OptionalDraw(view, frame, 1.0);
            for (CFigLine* line : {&quote.Line1(), &quote.ArrowLine1(), &quote.ArrowLine2(), &quote.Line2()})
                AddLine(*line);
            AddTexts(quote);
            auto& dimension = static_cast<CFigDimensionLine&>(*dimensions.Item(i));
            dimension.OptionalDraw(view, frame, 1.0);
            for (CFigLine* line : {&dimension.Line(), &dimension.StartArrowLine1(), &dimension.StartArrowLine2(),
                                   &dimension.EndArrowLine1(), &dimension.EndArrowLine2(),
                                   &dimension.StartAssistLine(), &dimension.EndAssistLine()})
                AddLine(*line);
            AddTexts(dimension);
            auto& bar = static_cast<CFigBar&>(*bars.Item(i));
            bar.OptionalDraw(view, frame, 1.0);
            for (CFigLine* line : {&bar.LineTop(), &bar.LineBottom(), &bar.LineLeft(), &bar.LineRight()})
                AddLine(*line);
            // The hatch takes its X range and upper Y from the top line and its lower Y from the
            // bottom line. The values follow the field order of PlainHatch, both X before both Y,
            // unlike the point by point order of PlainLine.
            hatches.push_back({bar.hatch, bar.LineTop().Color(), bar.LineTop().StartX, bar.LineTop().EndX,
                               bar.LineTop().StartY, bar.LineBottom().StartY});
            AddTexts(bar);
        }
    }

    void AddLine(const CFigLine& line)
    {
        // A style outside 0 to 4 is drawn as pattern 0: style 3 stays 3, while 5 or -1 becomes 0.
        lines.push_back({line.StartX, line.StartY, line.EndX, line.EndY, line.Thick(), line.Color(),
                         int16_t(line.Style() >= 0 && line.Style() <= 4 ? line.Style() : 0)});
    }

    // Both texts of a figure: its text box, and the same box holding the
    // second text (the figures put it just across the line).
    void AddTexts(const AnnotationFigure& figure)
    {
        // Copy hands back an owning pointer to a base type. It is released, cast and wrapped again
        // in one expression, so the copy has an owner throughout; the cast relies on the copy
        // being a CFigText2 like its source.
        std::unique_ptr<CFigText2> upper(static_cast<CFigText2*>(figure.Text().Copy().release()));
        std::unique_ptr<CFigText2> lower(static_cast<CFigText2*>(figure.Text().Copy().release()));
        lower->SetStr(figure.str2);
        lower->valign = 0;
        // Update comes after both the text and the alignment have changed, so that it works from
        // the final values.
        lower->Update();
        texts.push_back(std::move(upper));
        texts.push_back(std::move(lower));
    }
};

Annotations& TheAnnotations()
{
    // Built on the first call and then kept for the whole run, so both benchmarks work on the same
    // figures.
    static Annotations annotations;
    return annotations;
}

// The surface is declared before the view because members are built in that order and the
// constructor points the view at it. Both live in one object, so they last equally long.
struct RecordingTarget {
    RecordingSurface surface{int(SheetWidth), int(SheetHeight)};
    CViewInfo view;

    RecordingTarget()
    {
        PointScreenView(view, surface, 4.0, SheetHeight, int32_t(SheetWidth), int32_t(SheetHeight));
    }
};

RecordingTarget& Target()
{
    static RecordingTarget target;
    return target;
}

void DrawFigures()
{
    Annotations& a = TheAnnotations();
    RecordingTarget& t = Target();
    // Empties the recording first. Without this the calls would pile up over the iterations, and
    // the counts taken at the end would cover more than one pass.
    t.surface.Clear();
    for (ColFigure* list : {&a.quotes, &a.dimensions, &a.bars})
        for (int i = 1; i <= list->count(); ++i)
            list->Item(i)->Draw(t.view, a.frame, 1.0);
}

void DrawPlainLinesAndTexts()
{
    Annotations& a = TheAnnotations();
    RecordingTarget& t = Target();
    t.surface.Clear();
    for (const PlainLine& line : a.lines) {
        // Each line gets a pen of its own, made, selected and deleted within the pass, so pen
        // handling is part of the baseline's cost.
        const DrawDC::Pen previous = DrawDC::SelectPen(t.view, DrawDC::CreateSolidPen(t.view, line.thick, line.colour));
        DrawDC::DrawClippedLine(t.view, line.pattern, 1.0, line.x1, line.y1, line.x2, line.y2);
        // Selecting the previous pen returns the line's own pen, which is then deleted. The
        // nesting puts the deletion after the pen has left the view.
        DrawDC::DeletePen(t.view, DrawDC::SelectPen(t.view, previous));
    }
    for (const PlainHatch& hatch : a.hatches) {
        const DrawDC::Pen previous = DrawDC::SelectPen(t.view, DrawDC::CreateSolidPen(t.view, 0, hatch.colour));
        DrawDC::HatchRect(t.view, hatch.kind, 1.0, hatch.x1, hatch.x2, hatch.y1, hatch.y2);
        DrawDC::DeletePen(t.view, DrawDC::SelectPen(t.view, previous));
    }
    for (const auto& text : a.texts) {
        int32_t height = 0;
        const CFontParam& font = text->Font();
        // The font is selected again for every text, even when it equals the last one. The height
        // is filled in by the call and not used further.
        FontsModule::SelectRotatedFont(t.view, font.name, font.Size, font.Color, 1.0, text->Angle(), height);
        FontsModule::DrawRotatedText(t.view, 1.0, text->OrgX(), text->OrgY(), text->Pitch(), font.Size,
                                     font.Direction, text->str(), int16_t(text->align), int16_t(text->valign),
                                     *text);
    }
}

void BM_Baseline_PlainLinesAndTexts(benchmark::State& state)
{
    // Builds the figures and the surface outside the loop; otherwise the first iteration would
    // carry the cost of saving and loading them.
    TheAnnotations();
    Target();
    for (auto _ : state)
        DrawPlainLinesAndTexts();
    // Items are figures, not lines or texts, in both benchmarks, so their rates can be set side by
    // side.
    state.SetItemsProcessed(state.iterations() * 3 * FiguresOfEachKind);
}
BENCHMARK(BM_Baseline_PlainLinesAndTexts)->Unit(benchmark::kMillisecond);

void BM_Annotations_LoadedAndDrawn(benchmark::State& state)
{
    TheAnnotations();
    Target();
    for (auto _ : state)
        DrawFigures();
    state.SetItemsProcessed(state.iterations() * 3 * FiguresOfEachKind);

    // Measured apart from the loop above, in five rounds that switch between the two sides, so a
    // slow spell of the machine is less likely to fall on one side alone.
    const double ratio =
        BestOfAlternatingRounds(5, [] { return SecondsOf(DrawFigures); }, [] { return SecondsOf(DrawPlainLinesAndTexts); })
            .Ratio();
    state.counters["x_baseline"] = ratio;
    // Both sides draw the same: as many lines and texts reach the surface.
    DrawFigures();
    // Each count is read straight after its own drawing, because both sides record on the one
    // surface and clear it first.
    state.counters["drawn_calls"] = double(Target().surface.Calls().size());
    DrawPlainLinesAndTexts();
    state.counters["baseline_calls"] = double(Target().surface.Calls().size());
    state.SetLabel(
        QStringLiteral("%1x of the same lines and texts through the primitives").arg(ratio, 0, 'f', 2).toStdString());
}
BENCHMARK(BM_Annotations_LoadedAndDrawn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when the application object is built, so the variable has to be set
    // before that. A value already given by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize takes out the options it knows; anything left over ends the program with 1 before
    // a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter("x the same lines and texts through the primitives (" + std::to_string(FiguresOfEachKind)
                           + " leaders, dimension lines and bars)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
