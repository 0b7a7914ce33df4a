// A sheet with a rain chart written as DXF and opened by a reader we did not
// write: the bars as open outlines and the effective-rainfall line joined into
// one polyline.
#include "IndependentReaders.h"
#include "SheetWindowTestSupport.h"
#include "WeatherChartTestSupport.h"

#include "drawing/SaveDXFModule.h"

#include <QTemporaryDir>

#include <algorithm>

namespace {

class CFigRainCadTest : public WeatherChartTest {
protected:
    void SetUp() override
    {
        WeatherChartTest::SetUp();
        FontsModule::BuildFontList();
    }
};

TEST_F(CFigRainCadTest, BarsAndTheJoinedEffectiveRainfallLineReachTheDxf)
{
    // Three rainy days in a month of dry ones.
    SetReadings(7, QStringLiteral("R-1"), {{5.0, 0.0}, {10.0, 40.0}, {11.0, 95.0}, {12.0, 10.0}, {40.0, 0.0}});
    CDrawInfo sheet;
    sheet.Caption = QStringLiteral("雨量");
    sheet.PaperInfo().SetPaperSize(4);
    CGraphInfo& frame = sheet.GraphInfo();
    frame.SetWidthTotal(260.0);
    frame.SetWidthTitle(45.0);
    frame.SetWidthLegend(30.0);
    frame.DateStart = Day0;
    frame.DateEnd = Day0 + 60.0;
    auto chart = std::make_unique<CFigRain>();
    chart->SetHeight(60.0);
    chart->SetfileName(QStringLiteral("R-1"));
    chart->HStyle = 0;
    chart->DrawJKRain = true;
    chart->RDays = 10.0;
    for (CFontParam* font : {&chart->TiFont, &chart->MeFont, &chart->RainfallFont})
        font->name = QStringLiteral("IPAPGothic");
    sheet.LstFigure.Add(std::move(chart));
    sheet.LstFigure.SetGraphWidth(frame.WidthTotal());
    sheet.LstFigure.SetGraphsHeight();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rain.dxf"));
    ASSERT_EQ(sheet.SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    EXPECT_FALSE(CadJoinSegments) << "joining is switched off after the line";
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(path);
    ASSERT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
    EXPECT_EQ(found.errors, 0);
    const QString texts = found.texts.join(QLatin1Char('|'));
    EXPECT_TRUE(texts.contains(QStringLiteral("95"))) << "the label over 80 mm " << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("降"))) << texts.toStdString();

    const QList<int>& polylines = found.polylineVertices;
    // The bars of the three rainy days, each its left side, top and right
    // side; a bar of 0 mm has no side to draw.
    EXPECT_EQ(std::count(polylines.begin(), polylines.end(), 4), 3);
    // The line rises on day 10 and decays over the ten-day window: one polyline
    // of at least a dozen points, not a segment each.
    EXPECT_GE(*std::max_element(polylines.begin(), polylines.end()), 12);
}

} // namespace
