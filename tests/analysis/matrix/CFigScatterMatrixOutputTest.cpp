// The scatter matrix on the real targets, read back by readers we did not
// write: a screen image, a PDF page rendered by pdftoppm and read by
// pdftotext, a DXF file read by ezdxf. Two by two cells, two periods in two
// colours, each with its fitted line and name.
#include "../scatter/ScatterSite.h"
#include "../scatter/ScatterTargets.h"
#include "IndependentReaders.h"

#include "analysis/matrix/CFigScatterMatrix.h"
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

// SetUp gives these to the periods and ExpectMarks looks for them, by the same index k.
constexpr int16_t PeriodColours[2] = {12, 9};

// The points and lines are put into the figure by hand, not sampled from gauges, so each test
// knows exactly which marks must appear on its target.
class CFigScatterMatrixOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        graph.SetWidthTotal(180);
        graph.SetWidthLegend(40);
        figure = std::make_unique<CFigScatterMatrix>();
        figure->SetLeft(10);
        figure->SetBottom(-140);
        figure->SetHeight(130);
        figure->HeadTitle = QStringLiteral("排水ボーリング効果");
        // Dates are day numbers; 2024 is a leap year, so its last day is 365 after its first.
        figure->DateFigureStart = 45292; // 2024/01/01
        figure->DateFigureEnd = 45657;   // 2024/12/31
        figure->UseDataCols = 2;
        figure->UseDataRows = 2;
        for (CFontParam* font : {&figure->HeadFont, &figure->MeFont, &figure->FileNameFont, &figure->AxisColFont,
                                 &figure->AxisRowFont})
            font->name = QStringLiteral("IPAPGothic");
        figure->AxisColTitle = QStringLiteral("雨量");
        figure->AxisRowTitle = QStringLiteral("水位");
        figure->LMark = 5;
        figure->LSize = 1.5;
        const QString names[2] = {QStringLiteral("施工前"), QStringLiteral("施工後")};
        // The periods follow each other without a gap: 45292 to 45391 is 2024/01/01 to 2024/04/09,
        // and 45392 to 45491 is 2024/04/10 to 2024/07/18.
        for (int k = 0; k < 2; ++k) {
            CScatterSpan period;
            period.SpanName = names[k];
            period.StaDate = 45292 + 100 * k;
            period.EndDate = 45391 + 100 * k;
            period.Color = PeriodColours[k];
            period.KinjiFlg = FileTrue;
            figure->mColSpan.push_back(period);
        }
        // This visits the cells out of use as well, so they hold points too. If one were drawn,
        // the circle count of the CAD test would be too high.
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            CDataScatter& x = figure->ScatMatrix(0, col, row);
            x.FileKind = KindRain;
            x.fileName = QStringLiteral("R-1");
            // The scales end at 10 for x and 100 for y. Inside repeats these limits and has to
            // change with them.
            ScatterSite::SetScale(x, 0, 10, 0, 2, 0);
            CDataScatter& y = figure->ScatMatrix(1, col, row);
            y.FileKind = KindWater;
            y.fileName = QStringLiteral("W-1");
            ScatterSite::SetScale(y, 0, 100, 0, 20, 0);
            std::vector<ColElementScatter>& lists = figure->CollectionSpanData(col, row);
            ColRegFormula& lines = figure->CollectionRegFormula(col, row);
            for (int k = 0; k < 2; ++k) {
                // Four pairs a period along its line, the last outside the
                // scales, the others clear of the other period's marks and
                // of the names at the lines' ends.
                const double slope = (k == 0 ? 8.0 : 4.0) + col + row;
                ColElementScatter points;
                // The first period's x are 0.5, 3.5, 6.5 and 9.5; at the steepest slope, 10, the
                // last y is 95, still on the scale. The second period's are 2, 5, 8 and 11, and 11
                // is beyond the scale. That leaves seven marks in a cell.
                for (int i = 0; i < 4; ++i) {
                    const double x = 0.5 + 1.5 * k + 3.0 * i;
                    points.emplace_back(45300 + 100 * k + i, x, slope * x);
                }
                lists.push_back(points);
                CRegFormula line;
                line.Title = names[k];
                line.analyzeA = slope;
                line.analyzeB = 0.0;
                line.analyzeR = 1.0;
                // spanIndex counts the periods from 1.
                line.spanIndex = k + 1;
                lines.push_back(line);
            }
        });
    }
    // The pixel density, device factors and CAD origin are global to the program, not part of the
    // figure. Without the reset a later test in the same process could start from the values of
    // this one.
    void TearDown() override
    {
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::SetDeviceFactors(0);
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
    }

    // Only the upper limits are tested, because x starts at 0.5 and every slope is positive, so no
    // point falls below zero.
    static bool Inside(const CElementScatter& p) { return p.DataX <= 10 && p.DataY <= 100; }
    // With two by two cells in use this gives 4 * (4 + 3) = 28.
    int PointsInside() const
    {
        int n = 0;
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            if (figure->IsCellInUse(col, row))
                for (const ColElementScatter& list : figure->CollectionSpanData(col, row))
                    n += int(std::count_if(list.begin(), list.end(), Inside));
        });
        return n;
    }

    // Each pair inside the scales has a disc in its period's colour in its
    // cell, the others none.
    void ExpectMarks(const QImage& page, double perMm) const
    {
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            if (!figure->IsCellInUse(col, row))
                return;
            // Names the cell in a failure message, which would otherwise look alike for all four.
            SCOPED_TRACE(testing::Message() << "cell " << col << ", " << row);
            for (size_t k = 0; k < 2; ++k)
                ExpectMarksInInk(page, perMm, figure->CellPlotArea(col, row), figure->ScatMatrix(0, col, row),
                                 figure->ScatMatrix(1, col, row), figure->CollectionSpanData(col, row)[k],
                                 PeriodColours[k]);
        });
    }

    CGraphInfo graph;
    ScatterSite site;
    std::unique_ptr<CFigScatterMatrix> figure;
};

TEST_F(CFigScatterMatrixOutput, TheScreenShowsEachPeriodInItsColourInEveryCell)
{
    constexpr double perMm = 4.0;
    const QImage image = DrawnOnScreen(perMm, [this](CViewInfo& view) { figure->Draw(view, graph, view.rate()); });
    // The picture stays in the working directory, where it can be looked at after a failure.
    EXPECT_TRUE(image.save(QDir::currentPath() + QStringLiteral("/scattermatrix-screen.png")));
    ExpectMarks(image, perMm);
}

TEST_F(CFigScatterMatrixOutput, APrintedPageShowsTheMarksTheNamesAndTheLegend)
{
    const PrintedPage page = PrintedAndRead(QStringLiteral("scattermatrix-print"),
                                            [this](CViewInfo& p) { figure->Draw(p, graph, p.rate()); });
    ASSERT_FALSE(page.image.isNull());
    // The page image is taken at 10 pixels a millimetre, that is 254 dots an inch. Another
    // resolution would move every expected mark.
    ExpectMarks(page.image, 10.0);
    // Checked after the marks, so that a failure to read the text does not keep the marks from
    // being tested.
    ASSERT_TRUE(page.failure.isEmpty()) << page.failure.toStdString();
    // The gauge names R-1 and W-1 and the dates of the whole figure are expected in full-width
    // characters, the dates of a period in half-width ones. The readers must find exactly these
    // forms.
    for (const char* expected : {"排水ボーリング効果", "施工前", "施工後", "Ｒ－１，Ｗ－１", "雨量", "水位",
                                 "(2024/01/01-2024/04/09)",
                                 "２０２４／０１／０１〜２０２４／１２／３１"})
        EXPECT_TRUE(page.text.contains(QString::fromUtf8(expected))) << expected << "\n" << page.text.toStdString();
}

TEST_F(CFigScatterMatrixOutput, TheCadFileHoldsOneCirclePerPointAndTheNames)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scattermatrix.dxf"));
    const CadDrawing cad = DrawnToCad(path, [this](CViewInfo& view) { figure->Draw(view, graph, 1.0); });
    ASSERT_TRUE(cad.saved);
    ASSERT_TRUE(cad.read.failure.isEmpty()) << cad.read.failure.toStdString();
    EXPECT_EQ(cad.read.auditErrors, 0);
    // 28 points inside the scales and two legend marks make 30 circles. The second period's point
    // at x = 11 must leave none.
    EXPECT_EQ(cad.circles, PointsInside() + 2) << "the points inside the scales and a legend mark a period";
    // Single characters are looked for, so the check holds however a name is divided among the
    // text entities.
    for (const char* expected : {"施", "工", "前", "後", "Ｒ", "Ｗ"})
        EXPECT_TRUE(cad.texts.contains(QString::fromUtf8(expected))) << expected << " in " << cad.texts.toStdString();
}

} // namespace
