// One page with every drawing primitive and every kind of text, drawn through
// one pass on three targets: a PDF printer page, a screen image and a DXF file
// written by the CAD control, each opened or inspected afterwards.
#include "RecordingCadControl.h"
#include "drawing/CViewInfo.h"
#include "drawing/CadWriteSession.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/IRotatedTextBox.h"
#include "drawing/PaperModule.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/TolvaOCXModule.h"
#include "platform/PainterSurface.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRectF>
#include <QTemporaryDir>

#include <array>
#include <functional>

#include "IndependentReaders.h"

#include <gtest/gtest.h>

namespace {

// A4 landscape; the page is drawn in paper-centred millimetres.
constexpr double PageWidth = 297.0;
constexpr double PageHeight = 210.0;

// The rectangle serves as a holder for four numbers. Since y goes up on paper, the lower edge is y
// minus height, and QRectF's own bottom(), which adds the height, would point the wrong way.
struct PageRegion {
    const char* name;
    QRectF area;  // paper mm: x left, y top (y up), width, height going right and down
};

// Nine regions of 90 x 60 mm, three rows of three.
PageRegion RegionAt(const char* name, int column, int row)
{
    // Steps of 95 and 65 mm leave 5 mm between neighbours. Columns start at -140, -45 and 50 and
    // rows at 100, 35 and -30, so the last region ends at x 140 and y -90, inside the page's 148.5
    // and 105.
    return {name, QRectF(-140.0 + column * 95.0, 100.0 - row * 65.0, 90.0, 60.0)};
}

// The order matters: DrawEveryPrimitivePage picks the regions by index, while the names serve the
// failure messages.
const std::array<PageRegion, 9> PageRegions = {
    RegionAt("lines", 0, 0),        RegionAt("shapes", 1, 0),      RegionAt("marks", 2, 0),
    RegionAt("hatches", 0, 1),      RegionAt("outline text", 1, 1), RegionAt("stroke text", 2, 1),
    RegionAt("rotated text", 0, 2), RegionAt("large text", 1, 2),  RegionAt("colours", 2, 2),
};

// Gives the text drawing its angle and keeps the size it is told, in place of a real control.
struct PageTextBox : IRotatedTextBox {
    double angle = 0.0;
    double width = 0.0;
    double height = 0.0;
    double Angle() const override { return angle; }
    void SetTextWidth(double w) override { width = w; }
    void SetTextHeight(double h) override { height = h; }
};

// Draws with a pen (and brush) of its own and puts the previous ones back.
void WithPen(CViewInfo& view, int16_t thickness, int16_t colour, const std::function<void()>& draw)
{
    // Selecting a pen hands back the one selected before. The closing line uses this twice over:
    // putting the old pen back returns the pen made here, which is then deleted while it is no
    // longer selected.
    const DrawDC::Pen previous = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, thickness, colour));
    draw();
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, previous));
}

void WithBrush(CViewInfo& view, int16_t colour, bool solid, const std::function<void()>& draw)
{
    // Works as WithPen does. When nested inside it, the brush is put back before the pen.
    const DrawDC::Brush previous = DrawDC::SelectBrush(view, DrawDC::CreateBrush(view, colour, solid));
    draw();
    DrawDC::DeleteBrush(view, DrawDC::SelectBrush(view, previous));
}

void DrawLinesRegion(CViewInfo& view, double rate, double x0, double y0)
{
    WithPen(view, 0, 0, [&] {
        for (int16_t pattern = 0; pattern <= 4; ++pattern) {
            // The dash phase is state shared by DrawDC calls; setting it to 0 makes the start of a
            // line independent of what was drawn earlier.
            DrawDC::SetDashPhase(pattern, 0.0);
            DrawDC::DrawLine(view, pattern, rate, x0 + 5, y0 - 6 - pattern * 6, x0 + 85, y0 - 6 - pattern * 6);
        }
    });
    WithPen(view, 5, 1, [&] { DrawDC::DrawLine(view, 0, rate, x0 + 5, y0 - 36, x0 + 85, y0 - 36); });
    // Lines clipped to a dashed rectangle, and one clipped by the page's edge.
    WithPen(view, 3, 4, [&] {
        DrawDC::DrawClippedRect(view, 1, rate, x0 + 25, y0 - 42, x0 + 65, y0 - 58);
        // The slanted lines start below the rectangle and end above it, so all five need cutting.
        // The first rises from (10, -60) to (40, -40), enters through the left edge at (25, -50)
        // and leaves through the top at (37, -42). The last enters through the bottom at (53, -58)
        // and leaves through the right edge at (65, -50).
        for (int i = 0; i < 5; ++i)
            DrawDC::DrawLineInRect(view, 0, rate, x0 + 10 + i * 10, y0 - 60, x0 + 40 + i * 10, y0 - 40, x0 + 25,
                                   y0 - 58, x0 + 65, y0 - 42);
        // With x0 at -140 this line runs to x -540, far past the page's left edge at -148.5.
        DrawDC::DrawClippedLine(view, 0, rate, x0 + 10, y0 - 50, x0 - 400, y0 - 50);
    });
}

void DrawShapesRegion(CViewInfo& view, double rate, double x0, double y0)
{
    WithPen(view, 3, 0, [&] {
        DrawDC::DrawClippedRect(view, 0, rate, x0 + 5, y0 - 5, x0 + 30, y0 - 25);
        // The bar's edges are named variables and are all set again before the second outline, so
        // the second bar does not depend on what the first call leaves in them.
        double left = x0 + 35;
        double right = x0 + 50;
        double bottom = y0 - 25;
        double top = y0 - 8;
        DrawDC::DrawBarOutline(view, 0, rate, left, right, bottom, top, x0, x0 + 90, true);
        left = x0 + 55;
        right = x0 + 70;
        bottom = y0 - 25;
        top = y0 - 15;
        DrawDC::DrawBarOutline(view, 2, rate, left, right, bottom, top, x0, x0 + 90, false);
        DrawDC::DrawDoubleArrow(view, rate, x0 + 5, x0 + 85, y0 - 32);
        DrawDC::DrawDoubleArrow(view, rate, x0 + 20, x0 + 70, y0 - 38);
    });
    WithPen(view, 0, 2, [&] {
        WithBrush(view, 10, true, [&] { DrawDC::DrawCircle(view, 0, rate, x0 + 15, y0 - 50, 8); });
        WithBrush(view, 0, false, [&] { DrawDC::DrawCircle(view, 0, rate, x0 + 40, y0 - 50, 8); });
        WithBrush(view, 12, true, [&] { DrawDC::DrawCircle(view, 0, rate, x0 + 65, y0 - 50, 5); });
    });
}

void DrawMarksRegion(CViewInfo& view, double rate, double x0, double y0)
{
    WithPen(view, 0, 9, [&] {
        WithBrush(view, 9, true, [&] {
            // Kind 0 means no mark, so the loop starts at 1.
            for (int16_t kind = 1; kind <= 10; ++kind) {
                // Five marks to a row, 18 mm apart. The division in the next line is done on
                // integers before the multiplication, which gives whole rows: kind 7 has column 6
                // % 5 = 1 and row 6 / 5 = 1, so it lands at x0 + 26, y0 - 30.
                const double x = x0 + 8 + (kind - 1) % 5 * 18.0;
                const double y = y0 - 12 - (kind - 1) / 5 * 18.0;
                DrawDC::DrawMark(view, kind, rate, x, y, 2.5, true);
                // The same mark at about half the size, 36 mm lower, so both sizes of a kind share
                // a column.
                DrawDC::DrawMark(view, kind, rate, x, y - 36, 1.2, true);
            }
        });
    });
}

void DrawHatchesRegion(CViewInfo& view, double rate, double x0, double y0)
{
    WithPen(view, 0, 13, [&] {
        for (int16_t kind = 1; kind <= 6; ++kind) {
            // Three squares of 25 mm to a row with 4 mm between them; kind 5 gets left x0 + 32 and
            // top y0 - 32.
            const double left = x0 + 3 + (kind - 1) % 3 * 29.0;
            const double top = y0 - 3 - (kind - 1) / 3 * 29.0;
            // The outline goes on after the hatch. The two calls take the same square in different
            // orders: left, right, bottom, top here, but left, bottom, right, top for the outline.
            DrawDC::HatchRect(view, kind, rate, left, left + 25, top - 25, top);
            DrawDC::DrawClippedRect(view, 0, rate, left, top - 25, left + 25, top);
        }
    });
}

// Full-width, half-width and vertical texts in one face.
void DrawCellTexts(CViewInfo& view, double rate, double x0, double y0, const QString& face, int16_t colour)
{
    // The size selected has to match the size passed to the text calls that follow, so a new
    // selection is made whenever the size changes; the two texts of 4 mm share one.
    FontsModule::SelectTextFont(view, face, 6.0, colour, rate);
    FontsModule::DrawFullWidthText(view, rate, x0 + 38, y0 - 10, 0.5, 6.0, 1, QStringLiteral("地すべり観測"));
    FontsModule::SelectTextFont(view, face, 4.0, colour, rate);
    FontsModule::DrawHalfWidthText(view, rate, x0 + 38, y0 - 24, 0.0, 4.0, 1, QStringLiteral("2024/05/01 12.5mm"));
    FontsModule::DrawFullWidthText(view, rate, x0 + 38, y0 - 36, 0.0, 4.0, 1, QStringLiteral("No.3 ｶﾞｲﾄﾞ孔"));
    FontsModule::SelectTextFont(view, face, 5.0, colour, rate);
    // Direction 0 sets the text vertically, where the calls above pass 1 for horizontal text.
    FontsModule::DrawFullWidthText(view, rate, x0 + 82, y0 - 30, 0.5, 5.0, 0, QStringLiteral("傾斜計"));
    FontsModule::DrawHalfWidthText(view, rate, x0 + 75, y0 - 30, 0.0, 5.0, 0, QStringLiteral("123"));
}

void DrawRotatedTexts(CViewInfo& view, double rate, double x0, double y0)
{
    struct Rotated {
        double angle;
        double x, y;
        int16_t horizontal, vertical;
        const char16_t* text;
    };
    // Offsets are from the region's top left corner. The angles include zero, a right angle and a
    // negative one, and the two alignment codes vary along with them.
    const Rotated texts[] = {
        {0.0, 5, -10, 0, 0, u"水平 Text"},
        {30.0, 10, -50, 0, 2, u"三十度の文字"},
        {90.0, 80, -55, 0, 2, u"縦の文字"},
        {-20.0, 60, -25, 1, 1, u"右下がり"},
    };
    for (const Rotated& t : texts) {
        int32_t height = 0;
        // The angle goes into the font itself, so the selection is repeated for each text. It also
        // fills in the height tested below.
        FontsModule::SelectRotatedFont(view, QStringLiteral("ＭＳ ゴシック"), 5.0, 6, rate, t.angle, height);
        // A new box for each text keeps the size of one from reaching the next.
        PageTextBox box;
        box.angle = t.angle;
        // The height is a whole number, so a text is drawn from 1 upwards and skipped when the
        // selection leaves 0.
        if (height > 0.5)
            FontsModule::DrawRotatedText(view, rate, x0 + t.x, y0 + t.y, 0.3, 5.0, 1, QString::fromUtf16(t.text),
                                         t.horizontal, t.vertical, box);
    }
}

void DrawLargeTexts(CViewInfo& view, double rate, double x0, double y0)
{
    // The same word at the same size in an outline face and in the stroke face, one above the
    // other, so the two can be compared by eye.
    FontsModule::SelectTextFont(view, QStringLiteral("ＭＳ Ｐ明朝"), 10.0, 0, rate);
    FontsModule::DrawFullWidthText(view, rate, x0 + 45, y0 - 15, 0.0, 10.0, 1, QStringLiteral("孔内傾斜計"));
    FontsModule::SelectTextFont(view, FontsModule::StrokeFontFace(), 10.0, 4, rate);
    FontsModule::DrawFullWidthText(view, rate, x0 + 45, y0 - 40, 0.0, 10.0, 1, QStringLiteral("孔内傾斜計"));
}

void DrawColoursRegion(CViewInfo& view, double rate, double x0, double y0)
{
    for (int16_t colour = 0; colour < 16; ++colour) {
        const double y = y0 - 4 - colour * 3.5;
        WithPen(view, 3, colour, [&] { DrawDC::DrawLine(view, 0, rate, x0 + 15, y, x0 + 85, y); });
    }
    FontsModule::SelectTextFont(view, QStringLiteral("ＭＳ ゴシック"), 2.5, 0, rate);
    // Labels every third colour, 0 to 15, using the same y as the lines, so a number stands beside
    // its own colour.
    for (int16_t colour = 0; colour < 16; colour += 3)
        FontsModule::DrawHalfWidthText(view, rate, x0 + 7, y0 - 4 - colour * 3.5, 0.0, 2.5, 1,
                                       QString::number(colour));
}

// The page: every primitive in its own region, bracketed by the pass's font
// selection as a sheet pass brackets its texts.
void DrawEveryPrimitivePage(CViewInfo& view)
{
    const double rate = view.rate();
    // The handle returned here must be kept until the last text is drawn; the closing call gives
    // it back, after which the fonts selected by the regions are no longer in use on the surface.
    const DrawSurface::Handle saved = FontsModule::SelectFontObject(view, -1, false);
    const auto at = [](std::size_t i) { return PageRegions[i].area; };
    DrawLinesRegion(view, rate, at(0).x(), at(0).y());
    DrawShapesRegion(view, rate, at(1).x(), at(1).y());
    DrawMarksRegion(view, rate, at(2).x(), at(2).y());
    DrawHatchesRegion(view, rate, at(3).x(), at(3).y());
    DrawCellTexts(view, rate, at(4).x(), at(4).y(), QStringLiteral("ＭＳ ゴシック"), 0);
    DrawCellTexts(view, rate, at(5).x(), at(5).y(), FontsModule::StrokeFontFace(), 1);
    DrawRotatedTexts(view, rate, at(6).x(), at(6).y());
    DrawLargeTexts(view, rate, at(7).x(), at(7).y());
    DrawColoursRegion(view, rate, at(8).x(), at(8).y());
    FontsModule::SelectFontObject(view, saved, true);
}

} // namespace

class EveryPrimitivePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Half of the text regions use the stroke face, so a font that fails to open ends the test
        // here instead of failing later on missing ink or entities.
        ASSERT_TRUE(FontsModule::OpenStrokeFont());
        FontsModule::BuildFontList();
        TolvaOCXModule::ResetCadPen();
    }

    void TearDown() override
    {
        // The factors and the CAD origin are module-wide values, which would otherwise carry over
        // into whichever test runs next.
        FontsModule::CloseStrokeFont();
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::DeviceFactorX = 0.0;
        PaperModule::DeviceFactorY = 0.0;
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
    }
};

TEST_F(EveryPrimitivePageTest, PrinterPageBecomesAPdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("every-primitive-page.pdf"));
    {
        // The block ends the life of the surface and then of the writer before the file is read.
        // Together with End() this makes sure that the trailer checked below has been written.
        QPdfWriter pdf(path);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        pdf.setResolution(600);
        PainterSurface surface(pdf);
        surface.SetMapMode(DrawSurface::MapMode::LoMetric);
        CViewInfo view;
        view.SetHdc(&surface);
        view.SetMode(10);
        view.Zoom = 1.0;
        // Puts paper (0, 0) in the middle of the page. The width is a whole number of millimetres,
        // so dividing by 2.0 keeps the half: 297 gives -148.5 at rate 1.
        view.Left = -view.Width / 2.0 * view.rate();
        view.Top = view.Height / 2.0 * view.rate();
        PaperModule::SetDeviceFactors(10);
        // The width was not assigned in this test, so this confirms that the view took up the
        // page; a tolerance of 1 allows for whole millimetres.
        ASSERT_NEAR(view.Width, PageWidth, 1);
        DrawEveryPrimitivePage(view);
        surface.End();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // A PDF with next to nothing on it would also pass the header and trailer checks; the size
    // shows that drawing commands arrived.
    EXPECT_GT(bytes.size(), 10000);
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
}

// The screen image is kept in the build folder for a look; every region has ink.
TEST_F(EveryPrimitivePageTest, ScreenPageHasInkInEveryRegion)
{
    constexpr double PixelsPerMm = 4.0;
    QImage image(int(PageWidth * PixelsPerMm), int(PageHeight * PixelsPerMm), QImage::Format_RGB32);
    // A new QImage has undefined contents, and the ink count below treats anything not white as
    // ink.
    image.fill(Qt::white);
    {
        PainterSurface surface(image);
        PaperModule::ScreenPixelsPerMm = PixelsPerMm;
        CViewInfo view;
        view.SetHdc(&surface);
        view.SetMode(0);
        view.Zoom = 1.0;
        view.Width = int32_t(PageWidth);
        view.Height = int32_t(PageHeight);
        // Unlike the printer test, the size is given by hand here, and left and top again place
        // paper (0, 0) at the centre.
        view.Left = -PageWidth / 2;
        view.Top = PageHeight / 2;
        PaperModule::SetDeviceFactors(0);
        DrawEveryPrimitivePage(view);
        surface.End();
    }
    const QString path = QDir::currentPath() + QStringLiteral("/every-primitive-page.png");
    EXPECT_TRUE(image.save(path)) << path.toStdString();

    for (const PageRegion& region : PageRegions) {
        // Turns paper millimetres into pixels by moving the origin to the top left and flipping y.
        // The "lines" region gives x (-140 + 148.5) * 4 = 34 and y (105 - 100) * 4 = 20, with 360
        // by 240 pixels.
        const QRect pixels(int((region.area.x() + PageWidth / 2) * PixelsPerMm),
                           int((PageHeight / 2 - region.area.y()) * PixelsPerMm), int(region.area.width() * PixelsPerMm),
                           int(region.area.height() * PixelsPerMm));
        int ink = 0;
        // QRect's bottom and right are the last pixels inside, hence the inclusive loops.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        const int area = pixels.width() * pixels.height();
        // A region has 86400 pixels, so the ink must lie between 864 and 51840. The lower limit
        // catches a region left blank and the upper one a region flooded by a fill.
        EXPECT_GT(ink, area / 100) << region.name;
        EXPECT_LT(ink, area * 6 / 10) << region.name;
    }
}

// The page written as a DXF file by the CAD control holds one entity for each
// shape the pass handed over, and a reader we did not write finds no fault.
TEST_F(EveryPrimitivePageTest, CadPageBecomesADxfThatEzdxfAudits)
{
    // The factors are set inside the callback so that both writes below draw under the same
    // settings.
    const auto drawPage = [](CViewInfo& view) {
        PaperModule::SetDeviceFactors(50);
        DrawEveryPrimitivePage(view);
    };
    const CadPaper paper{5, 2, PageWidth, PageHeight};
    QTemporaryDir dir;

    // The log is shared because the control belongs to the session that asked for it, while the
    // entries are read after that write has returned.
    auto log = std::make_shared<QStringList>();
    const auto recording = [log](const QString&) {
        return std::unique_ptr<Brindle::_DBrindle2>(std::make_unique<RecordingCadControl>(log));
    };
    // The first write goes to a recording control and supplies the expected counts. The second
    // passes the same paper, origin and drawing without it, so the counts can be held against a
    // real file.
    ASSERT_EQ(CadWriteSession::Write(dir.filePath(QStringLiteral("count.dxf")), paper, PageWidth / 2, PageHeight / 2,
                                     drawPage, recording),
              CadWriteResult::Saved);
    const auto shapes = log->count(QStringLiteral("EntryShape"));
    const auto texts = int(std::count_if(log->begin(), log->end(),
                                         [](const QString& l) { return l.startsWith(QLatin1String("CreateText")); }));
    // Without these floors, a page that drew nothing would agree with an empty file.
    ASSERT_GT(shapes, 200);
    ASSERT_GT(texts, 20);

    const QString path = dir.filePath(QStringLiteral("every-primitive-page.dxf"));
    ASSERT_EQ(CadWriteSession::Write(path, paper, PageWidth / 2, PageHeight / 2, drawPage), CadWriteResult::Saved);

    // The skip comes after both writes, so their results are checked even where Python is not
    // installed.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    // Prints a single JSON object, so that the counts can be read back by key.
    const QString script = QStringLiteral(R"(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()
texts = [e.dxf.text for e in msp.query('TEXT')]
print(json.dumps({'errors': len(auditor.errors), 'entities': len(msp), 'texts': len(texts),
                  'japanese': sum(1 for t in texts if '地' in t or '傾' in t)}))
)");
    const IndependentReaders::PythonRun reader = IndependentReaders::RunPython(script, {path});
    ASSERT_TRUE(reader.ok) << reader.failure.toStdString();
    const QJsonObject found = QJsonDocument::fromJson(reader.output).object();
    EXPECT_EQ(found.value(QStringLiteral("errors")).toInt(), 0);
    // The model space length includes the TEXT entities, so a text counts as one entered shape
    // too.
    EXPECT_EQ(found.value(QStringLiteral("entities")).toInt(), shapes);
    EXPECT_EQ(found.value(QStringLiteral("texts")).toInt(), texts);
    // The page passes six strings containing one of the two characters; finding them again shows
    // that Japanese text survives the file's encoding.
    EXPECT_GE(found.value(QStringLiteral("japanese")).toInt(), 4);
}
