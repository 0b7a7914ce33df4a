// The scatter figure on the real targets, read back by readers we did not
// write: a screen image, a PDF page rendered by pdftoppm, a DXF file read by
// ezdxf.
#include "IndependentReaders.h"
#include "ScatterSite.h"
#include "ScatterTargets.h"

#include "analysis/scatter/CFigScatter.h"
#include "document/CGraphInfo.h"
#include "drawing/CViewInfo.h"
#include "drawing/PaperModule.h"
#include "drawing/SaveDXFModule.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Paper: the figure's box 10..190 mm across and -140..-10 mm up.
constexpr double BoxLeft = 10;
constexpr double BoxBottom = -140;
// Number of a palette colour; ExpectMarks turns it into the ink that it looks for in the pixels.
constexpr int16_t MarkColour = 12;

// Twelve pairs along a rising line, two of them outside the scales.
ColElementScatter Pairs()
{
    ColElementScatter points;
    // The first pair is (-1, -5) and the last (10, 105), both outside the scales. The ten between
    // run from (0, 5), on the left border, to (9, 95).
    for (int i = 0; i < 12; ++i)
        points.emplace_back(45000 + i, i * 1.0 - 1.0, i * 10.0 - 5.0);
    return points;
}

class CFigScatterOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drawing takes the figure's width from the graph, so 180 mm here gives the box its right
        // edge at 190.
        graph.SetWidthTotal(180);
        figure = ScatterSite::PlottedFigure(Pairs());
        figure->SetLeft(BoxLeft);
        figure->SetBottom(BoxBottom);
        figure->SetHeight(130);
        figure->HeadTitle = QStringLiteral("地下水位と雨量");
        figure->ScatAxis(0).TitleName = QStringLiteral("水位 (m)");
        figure->ScatAxis(1).TitleName = QStringLiteral("雨量 (mm)");
        figure->ScatAxis(1).TiFont.Direction = 0;
        figure->isSubLine = FileTrue;
        figure->SetlColor(0, MarkColour);
        figure->SetlColor(1, 1);
        figure->SetLStyle(1, 2);
        // A filled mark has its ink at the centre, the one pixel that ExpectMarks looks at. A
        // hollow one would show what lies behind it.
        figure->LMark = 5;
        figure->LSize = 1.5;
        // Fixed scales from 0 to 10 and 0 to 100, the same numbers that MarkPixel divides by and
        // ExpectMarks compares with. Changing one requires changing the others.
        ScatterSite::SetScale(figure->ScatAxis(0), 0, 10, 0, 2, 0.5);
        ScatterSite::SetScale(figure->ScatAxis(1), 0, 100, 0, 20, 5);
    }
    void TearDown() override
    {
        // These settings are static and outlive the view, so they are put back lest one target's
        // scale or origin carry over into the next test.
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::SetDeviceFactors(0);
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
    }

    // The centre of a pair's mark in pixels of a page at `perMm`, y down.
    QPoint MarkPixel(const CElementScatter& p, double perMm) const
    {
        // The plot area is laid out while drawing, so the figure must have been drawn before
        // pixels are computed.
        const ScatterLayout::PlotArea a = figure->PlotArea();
        const double x = a.Left + p.DataX / 10.0 * a.Width;
        const double y = a.Bottom + p.DataY / 100.0 * a.Height;
        // Heights on paper are negative below the top edge. Negating them gives rows that count
        // downwards, as in an image.
        return {int(std::lround(x * perMm)), int(std::lround(-y * perMm))};
    }

    // Each pair inside the scales has a mark-coloured disc, the others none.
    void ExpectMarks(const QImage& page, double perMm) const
    {
        const QColor ink = PaletteInk(MarkColour);
        for (const CElementScatter& p : figure->samplingArray) {
            // The borders count as inside, so the pair at X = 0 must show its mark. For the two
            // outside pairs the pixel must not have the mark colour.
            const bool inside = p.DataX >= 0 && p.DataX <= 10 && p.DataY >= 0 && p.DataY <= 100;
            EXPECT_EQ(ShowsInk(page.pixelColor(MarkPixel(p, perMm)), ink), inside) << p.DataX << " " << p.DataY;
        }
    }

    CGraphInfo graph;
    ScatterSite site;
    // Declared last, so the figure is destroyed before the site and the graph.
    std::unique_ptr<CFigScatter> figure;
};

TEST_F(CFigScatterOutput, TheScreenShowsTheMarksOfThePairs)
{
    constexpr double perMm = 4.0;
    const QImage image = DrawnOnScreen(perMm, [this](CViewInfo& view) { figure->Draw(view, graph, view.rate()); });
    // The image is left in the working directory, where it can be looked at after the run.
    EXPECT_TRUE(image.save(QDir::currentPath() + QStringLiteral("/scatter-screen.png")));
    ExpectMarks(image, perMm);
}

TEST_F(CFigScatterOutput, APrintedPageShowsTheMarksAndTexts)
{
    const PrintedPage page =
        PrintedAndRead(QStringLiteral("scatter-print"), [this](CViewInfo& p) { figure->Draw(p, graph, p.rate()); });
    ASSERT_FALSE(page.image.isNull());
    // The marks are checked before the text reader's failure is asserted, so a missing reader does
    // not hide a wrong picture.
    ExpectMarks(page.image, 10.0);
    ASSERT_TRUE(page.failure.isEmpty()) << page.failure.toStdString();
    // The title appears as entered, the instrument line in full-width letters and the scale number
    // in half-width digits.
    for (const char* expected : {"地下水位と雨量", "Ｘ軸：Ｗ－１", "100"})
        EXPECT_TRUE(page.text.contains(QString::fromUtf8(expected))) << expected << "\n" << page.text.toStdString();
}

TEST_F(CFigScatterOutput, TheCadFileHoldsOneMarkForEachPairInsideTheScales)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scatter.dxf"));
    const CadDrawing cad = DrawnToCad(path, [this](CViewInfo& view) { figure->Draw(view, graph, 1.0); });
    ASSERT_TRUE(cad.saved);
    ASSERT_TRUE(cad.read.failure.isEmpty()) << cad.read.failure.toStdString();
    EXPECT_EQ(cad.read.auditErrors, 0);
    // Unlike the pixel checks, this count would also catch a mark drawn twice or one standing in
    // an unexpected place.
    EXPECT_EQ(cad.circles, 10) << "twelve pairs, two outside the scales";
    const IndependentReaders::DxfSummary summary = IndependentReaders::ReadDxf(path);
    // Joining the texts lets the title be found even where it is stored in several pieces.
    EXPECT_TRUE(summary.texts.join(QString()).contains(QStringLiteral("地下水位と雨量")))
        << summary.texts.join(QLatin1Char('|')).toStdString();
}

} // namespace
