// The regression figure on the printed and CAD targets, read back by readers
// we did not write: a PDF page through pdftotext and pdftoppm, a DXF file
// through ezdxf.
#include "../scatter/ScatterTargets.h"
#include "RegressionSite.h"

#include "analysis/regression/figure/CFigCorrelation.h"
#include "document/CGraphInfo.h"
#include "drawing/SaveDXFModule.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace correlation_output {
namespace {

using namespace RegressionSite;

// Both tests draw the same figure, once to a PDF page and once to a DXF file. From the left edge
// at 10 mm, the title column ends at 60 mm and the legend column begins at 150 mm, which leaves 90
// mm for ten days, 9 mm a day.
class CFigCorrelationOutput : public RegressionFixture {
protected:
    void SetUp() override
    {
        RegressionFixture::SetUp();
        AddWater(QStringLiteral("W-1"), Daily({2.0, 3.5, 3.0, 4.5, 5.0}));
        AddAnchor(QStringLiteral("A-1"), Daily({1, 2, 3, 4, 5}));
        graph.SetWidthTotal(180);
        graph.SetWidthTitle(50);
        graph.SetWidthLegend(40);
        graph.DateStart = Day(0);
        graph.DateEnd = Day(10);
        figure.SetLeft(10);
        // Heights count negative downward: a bottom at -140 and a height of 130 put the top at -10
        // mm.
        figure.SetBottom(-140);
        figure.SetHeight(130);
        figure.ARWSystemData.CopyData(
            Regression(AnchorLoadKind, QStringLiteral("A-1"), WaterLevelKind, QStringLiteral("W-1"), 4));
    }
    void TearDown() override
    {
        // The paper scale, device factors and CAD origin are shared by the whole program; they are
        // put back so that the next test does not start with those of a printer or a CAD file.
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::SetDeviceFactors(0);
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
        RegressionFixture::TearDown();
    }

    CGraphInfo graph;
    CFigCorrelation figure;
};

TEST_F(CFigCorrelationOutput, APrintedPageShowsTheFrameTitleAxisAndLegend)
{
    const PrintedPage page = PrintedAndRead(QStringLiteral("regression-figure-print"),
                                            [this](CViewInfo& p) { figure.Draw(p, graph, p.rate()); });
    ASSERT_TRUE(page.failure.isEmpty()) << page.failure.toStdString();
    ASSERT_TRUE(figure.ARWSystemData.CorrelationErrorText().isEmpty());
    for (const char* expected : {"回帰分析図", "解析値", "Ｗ－１"})
        EXPECT_TRUE(page.text.contains(QString::fromUtf8(expected))) << expected << "\n" << page.text.toStdString();
    EXPECT_FALSE(page.text.contains(QLatin1Char('-'))) << "levels read downward " << page.text.toStdString();
    ASSERT_FALSE(page.image.isNull());
    const QColor ink = PaletteInk(figure.Color());
    // Searches 7 x 7 pixels around the point, since line thickness and rounding in the page image
    // can shift the ink by a few pixels.
    const auto inkNear = [&](int x, int y, const QColor& colour) {
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (ShowsInk(page.image.pixelColor(x + dx, y + dy), colour))
                    return true;
        return false;
    };
    // The page image has 10 pixels to the millimetre: 10 + 50 mm is x = 600, and 190 - 40 mm is x
    // = 1500.
    EXPECT_TRUE(inkNear(600, 750, ink)) << "the value axis at the title column's edge";
    EXPECT_TRUE(inkNear(1500, 750, ink)) << "the legend column's edge";
    // Day 0 at noon, 64.5 mm across; level 2 of 0..5 m, 52 mm under the top at -10 mm.
    EXPECT_TRUE(inkNear(645, 620, PaletteInk(figure.lColor(CFigCorrelation::MeasuredSlot)))) << "the measured curve";
    // 130 mm across is nearly day 8, while the last reading is on day 4. At mid height neither a
    // curve nor a frame line may cross here.
    EXPECT_FALSE(inkNear(1300, 750, ink)) << "nothing after the last reading";
}

TEST_F(CFigCorrelationOutput, TheCadFileHoldsTheFrameAndItsTexts)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("regression.dxf"));
    const CadDrawing cad = DrawnToCad(path, [this](CViewInfo& view) { figure.Draw(view, graph, 1.0); });
    ASSERT_TRUE(cad.saved);
    ASSERT_TRUE(cad.read.failure.isEmpty()) << cad.read.failure.toStdString();
    EXPECT_EQ(cad.read.auditErrors, 0);
    int lines = 0;
    QStringList kinds;
    for (const IndependentReaders::DxfEntity& e : cad.read.entities) {
        // Lines reach the file as POLYLINE entities. The count is a lower bound, as curves and
        // ticks may add more.
        lines += e.kind == QLatin1String("POLYLINE") ? 1 : 0;
        kinds << e.kind;
    }
    EXPECT_GE(lines, 6) << "four sides, the axis and the legend column's edge " << kinds.join(' ').toStdString();
    const IndependentReaders::DxfSummary summary = IndependentReaders::ReadDxf(path);
    // Joined without a separator, so a title is found even if it was written in pieces.
    const QString texts = summary.texts.join(QString());
    for (const char* expected : {"回帰分析図", "解析値"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " " << texts.toStdString();
}

} // namespace
} // namespace correlation_output
