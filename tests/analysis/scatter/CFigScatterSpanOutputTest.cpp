// The period-split scatter figure on the real targets, read back by readers we
// did not write: a screen image, a PDF page rendered by pdftoppm and read by
// pdftotext, a DXF file read by ezdxf. Two periods in two colours, each with
// its fitted line and name.
#include "IndependentReaders.h"
#include "ScatterSite.h"
#include "ScatterTargets.h"

#include "analysis/scatter/CFigScatterSpan.h"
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

// The two numbers differ so that a mark or line drawn in the other period's colour is noticed.
constexpr int16_t PeriodColours[2] = {12, 9};

// The pairs and lines are placed in the figure directly and no test here asks for a recalculation,
// so the drawings show exactly the numbers set below.
class CFigScatterSpanOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        graph.SetWidthTotal(180);
        figure = std::make_unique<CFigScatterSpan>();
        figure->SetLeft(10);
        // Heights on the sheet are negative downwards: the figure reaches from -140 up to -10.
        figure->SetBottom(-140);
        figure->SetHeight(130);
        figure->HeadTitle = QStringLiteral("排水ボーリング効果");
        // The named font holds Japanese glyphs, which the titles and period names need to be drawn
        // and to be found as text in the printed page.
        for (CFontParam* font : {&figure->HeadFont, &figure->MeFont, &figure->ScatAxis(0).TiFont,
                                 &figure->ScatAxis(1).TiFont})
            font->name = QStringLiteral("IPAPGothic");
        ScatterSite::PlotRainAgainstWater(*figure, 0.5, 5);
        figure->LMark = 5;
        figure->LSize = 1.5;
        const QString names[2] = {QStringLiteral("施工前"), QStringLiteral("施工後")};
        for (int k = 0; k < 2; ++k) {
            CScatterSpan period;
            period.SpanName = names[k];
            period.Color = PeriodColours[k];
            period.KinjiFlg = FileTrue;
            figure->mColSpan.push_back(period);
            // Six pairs of a period along its line, the last outside the scales.
            ColElementScatter points;
            // X takes 1, 3, 5, 7, 9 and 11. The first period's Y is 8 times that and the second's
            // 4 times, so the pairs lie exactly on the lines set below, with b at 0 and r at 1.
            for (int i = 0; i < 6; ++i)
                points.emplace_back(45000 + 10 * k + i, 1.0 + 2.0 * i, (k == 0 ? 8.0 : 4.0) * (1.0 + 2.0 * i));
            figure->mColSpanData.push_back(points);
            CRegFormula line;
            line.Title = names[k];
            line.analyzeA = k == 0 ? 8.0 : 4.0;
            line.analyzeB = 0.0;
            line.analyzeR = 1.0;
            // The position counts from 1 and ties the line to its period.
            line.spanIndex = k + 1;
            figure->mColRegFormula.push_back(line);
        }
    }
    void TearDown() override
    {
        // These settings belong to the whole program and not to the figure, so a scale or origin
        // left by one drawing would reach the next test.
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::SetDeviceFactors(0);
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
    }

    // Each pair inside the scales has a disc in its period's colour, the
    // others none.
    void ExpectMarks(const QImage& page, double perMm) const
    {
        // The plot area holds missing values in a new figure, so the figure has to be drawn before
        // its marks can be looked for.
        for (size_t k = 0; k < 2; ++k)
            ExpectMarksInInk(page, perMm, figure->PlotArea(), figure->ScatAxis(0), figure->ScatAxis(1),
                             figure->mColSpanData[k], PeriodColours[k]);
    }

    CGraphInfo graph;
    ScatterSite site;
    // Declared last, the figure is destroyed before the graph and the site.
    std::unique_ptr<CFigScatterSpan> figure;
};

TEST_F(CFigScatterSpanOutput, TheScreenShowsEachPeriodInItsColour)
{
    constexpr double perMm = 4.0;
    const QImage image = DrawnOnScreen(perMm, [this](CViewInfo& view) { figure->Draw(view, graph, view.rate()); });
    // The picture stays in the working directory after the test, where it can be looked at; the
    // next run replaces it.
    EXPECT_TRUE(image.save(QDir::currentPath() + QStringLiteral("/scatterspan-screen.png")));
    ExpectMarks(image, perMm);
}

TEST_F(CFigScatterSpanOutput, APrintedPageShowsTheMarksTheLinesAndTheirNames)
{
    // The failure text is asserted only after the ink checks, so the marks and the line are still
    // judged when reading the page has failed.
    const PrintedPage page =
        PrintedAndRead(QStringLiteral("scatterspan-print"), [this](CViewInfo& p) { figure->Draw(p, graph, p.rate()); });
    ASSERT_FALSE(page.image.isNull());
    const QImage& image = page.image;
    ExpectMarks(image, 10.0);
    // The second period's line, halfway between two of its marks.
    const ScatterLayout::PlotArea a = figure->PlotArea();
    // The point is x = 6 on the second line, between its marks at 5 and 7, where y = 4 * 6 = 24.
    // On scales of 0 to 10 and 0 to 100 that is 0.6 of the width and 0.24 of the height. The page
    // has 10 pixels per mm, and the minus sign turns sheet heights into pixel rows.
    const QPoint onLine(int(std::lround((a.Left + 0.6 * a.Width) * 10)),
                        int(std::lround(-(a.Bottom + 0.24 * a.Height) * 10)));
    const QColor ink = PaletteInk(PeriodColours[1]);
    bool lineInked = false;
    // Two rows either way, 0.2 mm, allow for rounding in the position of a thin line.
    for (int dy = -2; dy <= 2; ++dy)
        lineInked |= ShowsInk(image.pixelColor(onLine + QPoint(0, dy)), ink);
    EXPECT_TRUE(lineInked) << "the fitted line of 施工後";
    ASSERT_TRUE(page.failure.isEmpty()) << page.failure.toStdString();
    for (const char* expected : {"排水ボーリング効果", "施工前", "施工後", "Ｘ軸：Ｒ－１"})
        EXPECT_TRUE(page.text.contains(QString::fromUtf8(expected))) << expected << "\n" << page.text.toStdString();
}

TEST_F(CFigScatterSpanOutput, TheCadFileHoldsTheMarksTheLinesAndTheNames)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scatterspan.dxf"));
    const CadDrawing cad = DrawnToCad(path, [this](CViewInfo& view) { figure->Draw(view, graph, 1.0); });
    ASSERT_TRUE(cad.saved);
    ASSERT_TRUE(cad.read.failure.isEmpty()) << cad.read.failure.toStdString();
    EXPECT_EQ(cad.read.auditErrors, 0);
    // The sixth pair of each period has x = 11, beyond the horizontal scale, and must leave no
    // circle.
    EXPECT_EQ(cad.circles, 5 + 5) << "six pairs a period, one outside the scales";
    // The signs are looked for one by one, so the check holds whether a name is stored as one text
    // or as a text per sign.
    for (const char* expected : {"施", "工", "前", "後"})
        EXPECT_TRUE(cad.texts.contains(QString::fromUtf8(expected))) << expected << " in " << cad.texts.toStdString();
}

} // namespace
