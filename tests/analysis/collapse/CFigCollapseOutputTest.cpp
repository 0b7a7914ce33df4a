// The failure-prediction figure on the printed and CAD targets, read back by
// readers we did not write: a PDF page through pdftotext and pdftoppm, a DXF
// file through ezdxf.
#include "../scatter/ScatterTargets.h"
#include "CollapseFigureFixture.h"

#include "analysis/collapse/CFigCollapse.h"
#include "common/OleDate.h"
#include "document/CGraphInfo.h"
#include "drawing/SaveDXFModule.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace collapse_output {
namespace {

using namespace CollapseFigureFixture;

// Draws one failure-prediction figure to a printed page and to a CAD file, then checks what
// outside readers find there. SetUp gives both tests the same sheet: four readings on a straight
// line, fixed scales and a ready-made answer, so texts and positions can be worked out by hand.
// The drawing helpers take the figure's Draw as a callback and hand back what was read. TearDown
// resets the device state that drawing shares with the rest of the process.
class CFigCollapseOutput : public SiteTest {
protected:
    void SetUp() override
    {
        SiteTest::SetUp();
        OpenGenba.DateFormat = 1;
        day0 = double(OleDate::DayNumber(2008, 5, 1));
        AddExpand(QStringLiteral("Ｓ－１"), {{day0, 0.0}});
        // The plot is what the title and legend columns leave: 250 - 40 - 40 = 170 mm for the 40
        // days from DateStart to DateEnd.
        graph.SetWidthTotal(250);
        graph.SetWidthTitle(40);
        graph.SetWidthLegend(40);
        graph.DateStart = day0;
        graph.DateEnd = day0 + 40.0;
        figure.SetLeft(10);
        figure.SetBottom(-140);
        figure.SetHeight(130);
        figure.fileName = QStringLiteral("Ｓ－１");
        figure.SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMax, 40.0);
        figure.SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMin, 0.0);
        figure.SetMemoriValue(CollapseAxisDisplacement, CollapseScalePitch, 10.0);
        figure.SetMemoriValue(CollapseAxisDisplacement, CollapseScaleSubPitch, 0.0);
        ColElementScatter readings;
        for (int i = 1; i <= 4; ++i)
            readings.emplace_back(day0 + 5.0 * i, 4.0 * i, MissingValue);
        figure.SetCollapseDataArray(CollapseSeriesAllReadings, readings);
        // 31 days after 1 May is 1 June, and 12.5 / 24 of a day is 12:30, the date and time
        // expected on the page.
        figure.AnswerTime = day0 + 31.0 + 12.5 / 24.0;
        figure.AnswerCollapse = 35.12;
    }
    void TearDown() override
    {
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::SetDeviceFactors(0);
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
        SiteTest::TearDown();
    }

    double day0 = 0.0;
    CGraphInfo graph;
    CFigCollapse figure;
};

TEST_F(CFigCollapseOutput, APrintedPageShowsTitlesResultAndLegend)
{
    const PrintedPage page = PrintedAndRead(QStringLiteral("collapse-figure-print"),
                                            [this](CViewInfo& p) { figure.Draw(p, graph, p.rate()); });
    ASSERT_TRUE(page.failure.isEmpty()) << page.failure.toStdString();
    for (const char* expected : {"変動量", "（ｍｍ）", "崩壊予測時間", "２００８／０６／０１", "１２：３０",
                                 "崩壊時予測変動量", "３５．１２０", "予測変動量", "相関図"})
        EXPECT_TRUE(page.text.contains(QString::fromUtf8(expected))) << expected << "\n" << page.text.toStdString();
    ASSERT_FALSE(page.image.isNull());
    // The second reading, 8 of 0..40 on day 10 of 40, lies 26 mm above the
    // bottom of the 130 mm box and 42.5 mm into the 170 mm plot.
    const QColor ink = PaletteInk(figure.LineData(CollapseGraphMeasured).lColor);
    bool found = false;
    // Pixel 925 is 10 mm left edge + 40 mm title + 42.5 mm, and 1140 is 140 - 26 mm down the page,
    // at ten pixels per mm. The 7 by 7 window allows 0.3 mm either way.
    for (int dx = -3; dx <= 3 && !found; ++dx)
        for (int dy = -3; dy <= 3 && !found; ++dy)
            found = ShowsInk(page.image.pixelColor(925 + dx, 1140 + dy), ink);
    EXPECT_TRUE(found) << "the measured line";
}

TEST_F(CFigCollapseOutput, TheCadFileJoinsTheReadingsIntoOnePolyline)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("collapse.dxf"));
    const CadDrawing cad = DrawnToCad(path, [this](CViewInfo& view) { figure.Draw(view, graph, 1.0); });
    ASSERT_TRUE(cad.saved);
    ASSERT_TRUE(cad.read.failure.isEmpty()) << cad.read.failure.toStdString();
    EXPECT_EQ(cad.read.auditErrors, 0);
    int fourPoint = 0;
    // Readings drawn as separate segments would give no four-vertex polyline, and a second such
    // polyline would also fail the count of one.
    for (const IndependentReaders::DxfEntity& e : cad.read.entities)
        fourPoint += e.kind == QLatin1String("POLYLINE") && e.vertices == 4 ? 1 : 0;
    EXPECT_EQ(fourPoint, 1) << "the four readings as one joined line";
    EXPECT_FALSE(CadJoinSegments) << "joining ends with the series";
    for (const char* expected : {"崩壊予測時間", "相関図", "予測変動量"})
        EXPECT_TRUE(cad.texts.contains(QString::fromUtf8(expected))) << expected << " " << cad.texts.toStdString();
}

} // namespace
} // namespace collapse_output
