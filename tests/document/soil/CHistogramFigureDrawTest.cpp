// The column drawn as its owners draw it: each used layer's box filled with the
// symbol's picture or its line work, on the screen, a PDF page and a CAD file.
#include "../../drawing/RecordingCadControl.h"
#include "DrawTestView.h"
#include "IndependentReaders.h"
#include "PdfPageDrawing.h"

#include "document/soil/CHistogramFigure.h"
#include "drawing/CadWriteSession.h"
#include "drawing/PatternFolder.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/TolvaOCXModule.h"
#include "platform/PainterSurface.h"

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QTemporaryDir>

namespace {

// Paper millimetres of the drawn column: boxes x 10 to 30, 10 mm per metre of
// depth downwards from y = -5.
constexpr double ColumnLeft = 10.0;
constexpr double ColumnRight = 30.0;
constexpr double ColumnTop = -5.0;
constexpr double MmPerMetre = 10.0;

double DepthY(double depth)
{
    return ColumnTop - depth * MmPerMetre;
}

// Sand, fill (line work), no symbol, gravel, cavity, then nothing after the
// first empty layer.
struct Layer {
    double lower;
    int32_t soil;
};
constexpr Layer ColumnLayers[] = {{1.0, 51}, {2.5, 60}, {3.0, 0}, {4.0, 58}, {5.0, 201}, {6.0, 3}};

void FillColumn(CHistogramFigure& column)
{
    double upper = 0.0;
    for (int16_t i = 0; i < int16_t(std::size(ColumnLayers)); ++i) {
        column.SetUpperDepth(i, upper);
        column.SetLowerDepth(i, ColumnLayers[i].lower);
        column.SetSoilId(i, ColumnLayers[i].soil);
        upper = ColumnLayers[i].lower;
    }
    // Beyond the first empty layer: never drawn.
    column.SetUpperDepth(7, 7.0);
    column.SetLowerDepth(7, 8.0);
    column.SetSoilId(7, 51);
}

// What an owner does for its column, in a black pen.
void DrawColumn(const CHistogramFigure& column, CViewInfo& view)
{
    const double rate = view.rate();
    const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, 0, 0));
    for (int32_t i = 0; i <= column.HistMaxIndex(); ++i)
        column.DrawLayerBox(i, view, 0, rate, ColumnLeft, DepthY(column.UpperDepth(int16_t(i))), ColumnRight,
                            DepthY(column.LowerDepth(int16_t(i))));
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
}

// Share of dark pixels in a rectangle of the image.
double InkShare(const QImage& image, const QRect& area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return double(ink) / (area.width() * area.height());
}

} // namespace

class SoilColumnDraw : public DrawTestView {
protected:
    void SetUp() override
    {
        DrawTestView::SetUp();
        PatternFolder::SetPath(QStringLiteral(TERVIX_PATTERN_DIR));
        FillColumn(column);
    }
    void TearDown() override
    {
        CadControl = nullptr;
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
        PatternFolder::SetPath({});
        SoilPatternPath.clear();
        DrawTestView::TearDown();
    }

    CHistogramFigure column;
};

TEST_F(SoilColumnDraw, LineWorkOfTheSymbolsWithoutPicture)
{
    struct Case {
        int32_t soil;
        QStringList drawn;
    };
    // Box x 10 to 20 mm, y -20 to -30 mm: 10 pixels per millimetre, c = 0.5 mm.
    const Case cases[] = {
        {1, {"MoveTo 100 200", "LineTo 200 300", "MoveTo 200 200", "LineTo 100 300"}},
        {2, {"MoveTo 100 200", "LineTo 200 300", "MoveTo 195 200", "LineTo 100 300", "MoveTo 200 200",
             "LineTo 105 300"}},
        {3, {"MoveTo 100 200", "LineTo 195 300", "MoveTo 105 200", "LineTo 200 300", "MoveTo 195 200",
             "LineTo 100 300", "MoveTo 200 200", "LineTo 105 300"}},
        {62, {"MoveTo 200 200", "LineTo 100 300"}},
        {0, {}},
        {201, {}},
        {51, {}}, // has a picture
        {211, {}},
    };
    for (const Case& c : cases) {
        column.SetSoilId(0, c.soil);
        surface.Clear();
        column.DrawLineSoilZone(0, view, 0, 1.0, 10, -20, 20, -30);
        EXPECT_EQ(Lines(), c.drawn) << c.soil;
    }
    for (int32_t same : {84, 85, 86}) {
        EXPECT_EQ(CHistogramFigure::SoilZoneLines(same, 10, -20, 20, -30),
                  CHistogramFigure::SoilZoneLines(3, 10, -20, 20, -30));
    }
    EXPECT_EQ(CHistogramFigure::SoilZoneLines(60, 10, -20, 20, -30),
              CHistogramFigure::SoilZoneLines(61, 10, -20, 20, -30));
    // Left and right given the other way round: the same formulas, c from the width.
    EXPECT_EQ(CHistogramFigure::SoilZoneLines(62, 20, -20, 10, -30), (std::vector<QLineF>{QLineF(10, -20, 20, -30)}));
    EXPECT_EQ(CHistogramFigure::SoilZoneLines(60, 20, -20, 10, -30),
              (std::vector<QLineF>{QLineF(9.5, -20, 20, -30), QLineF(10, -20, 20.5, -30)}));

    surface.Clear();
    column.DrawLineSoilZone(-1, view, 0, 1.0, 10, -20, 20, -30);
    column.DrawLineSoilZone(199, view, 0, 1.0, 10, -20, 20, -30);
    EXPECT_TRUE(surface.Calls().empty());
}

// On the screen: a picture for each layer with one, line work for the others,
// nothing for "no symbol", the cavity and the layer after the first empty one.
TEST_F(SoilColumnDraw, TheScreenShowsPicturesAndLineWork)
{
    DrawColumn(column, view);
    EXPECT_EQ(surface.Lines({"StretchImage"}),
              (QStringList{"StretchImage 100 50 300 150 64x32 and-bw", "StretchImage 100 350 300 450 64x32 and-bw"}))
        << surface.Lines({"StretchImage"}).join(QLatin1Char('\n')).toStdString();
    // Fill's doubled counter-diagonal, then the doubled cross of waste.
    EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), 2 + 4);

    QImage image(400, 750, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        PainterSurface painter(image);
        view.SetHdc(&painter);
        view.Height = 75;
        DrawColumn(column, view);
        painter.End();
        view.SetHdc(&surface);
    }
    EXPECT_TRUE(image.save(QDir::currentPath() + QStringLiteral("/soil-column.png")));
    const auto box = [](double upper, double lower) {
        return QRect(102, int(-DepthY(upper) * 10) + 2, 196, int((lower - upper) * 100) - 4);
    };
    EXPECT_GT(InkShare(image, box(0.0, 1.0)), 0.03) << "sand";
    EXPECT_GT(InkShare(image, box(3.0, 4.0)), 0.03) << "gravel";
    EXPECT_GT(InkShare(image, box(1.0, 2.5)), 0.0) << "fill";
    EXPECT_EQ(InkShare(image, box(2.5, 3.0)), 0.0) << "no symbol";
    EXPECT_EQ(InkShare(image, box(4.0, 5.0)), 0.0) << "cavity";
    EXPECT_EQ(InkShare(image, box(6.0, 7.0)), 0.0) << "after the column's end";
}

// A missing picture leaves its box empty and the rest of the column is drawn.
TEST_F(SoilColumnDraw, AMissingPictureLeavesOnlyItsBoxEmpty)
{
    QTemporaryDir empty;
    PatternFolder::SetPath(empty.path());
    DrawColumn(column, view);
    EXPECT_EQ(surface.Count(QStringLiteral("StretchImage")), 0);
    EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), 6);
}

TEST_F(SoilColumnDraw, APrintedPageShowsTheColumn)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("column.pdf"));
    DrawOnPdfPage(pdf, QPageLayout::Portrait, [this](CViewInfo& page) { DrawColumn(column, page); });
    const QString png = dir.filePath(QStringLiteral("column.png"));
    ASSERT_TRUE(IndependentReaders::RenderPdfPage(pdf, 1, png, 254)); // 10 pixels per millimetre
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    const auto box = [](double upper, double lower) {
        return QRect(102, int(-DepthY(upper) * 10) + 2, 196, int((lower - upper) * 100) - 4);
    };
    EXPECT_GT(InkShare(image, box(0.0, 1.0)), 0.03) << "sand";
    EXPECT_GT(InkShare(image, box(3.0, 4.0)), 0.03) << "gravel";
    EXPECT_GT(InkShare(image, box(5.0, 6.0)), 0.002) << "waste";
    EXPECT_EQ(InkShare(image, box(2.5, 3.0)), 0.0) << "no symbol";
    EXPECT_EQ(InkShare(image, box(6.0, 7.0)), 0.0) << "after the column's end";
}

// On the CAD target each picture becomes a pattern hatch of its box and the
// line work CAD lines; the written DXF passes a reader we did not write.
TEST_F(SoilColumnDraw, TheCadFileHatchesThePicturedLayers)
{
    TolvaOCXModule::ResetCadPen();
    auto log = std::make_shared<QStringList>();
    const auto recording = [log](const QString&) {
        return std::unique_ptr<Brindle::_DBrindle2>(std::make_unique<RecordingCadControl>(log));
    };
    const auto draw = [this](CViewInfo& cadView) { DrawColumn(column, cadView); };
    QTemporaryDir dir;
    ASSERT_EQ(CadWriteSession::Write(dir.filePath(QStringLiteral("log.dxf")), CadPaper{}, 20.0, 200.0, draw, recording),
              CadWriteResult::Saved);
    const QString folder = QStringLiteral(TERVIX_PATTERN_DIR);
    EXPECT_EQ(log->filter(QStringLiteral("CreatePatternHatch")),
              (QStringList{QStringLiteral("CreatePatternHatch ") + folder + QStringLiteral("/TOLVA5/土質/砂.hat"),
                           QStringLiteral("CreatePatternHatch ") + folder + QStringLiteral("/TOLVA5/土質/礫.hat")}));
    EXPECT_EQ(log->count(QStringLiteral("CreateLine")), 6) << log->join(QLatin1Char('\n')).toStdString();

    const QString path = dir.filePath(QStringLiteral("column.dxf"));
    ASSERT_EQ(CadWriteSession::Write(path, CadPaper{}, 20.0, 200.0, draw), CadWriteResult::Saved);
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(path);
    ASSERT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
    EXPECT_EQ(found.errors, 0);
    EXPECT_EQ(found.lines, 6);
}
