// The period-split scatter figure on a graph sheet of its own, over a year of
// the water level B-1 against the daily rain R-1 in two periods, recalculated
// from the site's readings into pairs, lines and monthly lines: saved in
// every save format and opened again (a blank row in its place before the
// format that holds it), printed to PDF (ScatterSpanSheet.pdf and .png in the
// build folder) where poppler renders the marks of each period in its colour
// and pdftotext reads the names, and written as DXF, which audits clean in
// ezdxf with one circle a pair and the periods' names.
#include "IndependentReaders.h"
#include "ScatterSheetFixture.h"
#include "SheetOutputChecks.h"

#include "analysis/scatter/CFigScatterSpan.h"
#include "common/OleDate.h"
#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "files/InstrumentKind.h"

#include <QImage>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

// A namespace of its own: a unity batch may join this file with other sheet
// tests that have readings and inks of the same names.
namespace {
namespace scatter_span_sheet {

constexpr int16_t Colours[2] = {12, 9};

// The rain of a day, none in a dry fortnight of winter.
bool Dry(int day)
{
    return day >= 250 && day < 264;
}
double Rain(int day)
{
    return std::round(10.0 * (12.0 + 10.0 * std::sin(day / 9.0))) / 10.0;
}
// The level follows the rain, more once the boring has lost its effect
// after half a year, and then a little higher every month.
double Level(int day)
{
    if (day < 183)
        return 100.0 + 0.03 * Rain(day);
    const int month = OleDate::ToParts(ChartRecordingView::Day0 + day)->month;
    return 99.6 + 0.06 * Rain(day) + 0.12 * ((month + 2) % 12); // October 0 to March 5
}

class ScatterSpanSheetTest : public ScatterSheetFixture {
protected:
    void SetUp() override
    {
        ScatterSheetFixture::SetUp();
        std::vector<std::pair<double, double>> level;
        std::vector<std::pair<double, double>> rain;
        for (int day = 0; day < 365; ++day) {
            level.emplace_back(day, Level(day));
            rain.emplace_back(day, Dry(day) ? MissingValue : Rain(day));
        }
        AddWater(QStringLiteral("B-1"), level);
        AddWeather(KindRain, QStringLiteral("R-1"), rain);
    }
};

TEST_F(ScatterSpanSheetTest, TheFigureOpensWithItsPeriodsPrintsAndDrawsToCad)
{
    CDrawInfo sheet;
    sheet.Caption = QStringLiteral("北山地区 排水ボーリング");
    CPaperInfo& paper = sheet.PaperInfo();
    paper.PaperView = 1;
    paper.SetPaperSize(5);
    paper.SetPaperSize(4); // A3 upright
    CGraphInfo& frame = sheet.GraphInfo();
    frame.SetWidthTotal(260.0);
    frame.DateStart = Day0;
    frame.DateEnd = Day0 + 365.0;

    auto figure = std::make_unique<CFigScatterSpan>();
    figure->SetHeight(150.0);
    figure->HeadTitle = QStringLiteral("排水ボーリング機能低下");
    figure->DateFigureStart = Day0;
    figure->DateFigureEnd = Day0 + 364;
    CDataScatter& x = figure->ScatAxis(0);
    x.fileName = QStringLiteral("R-1");
    x.DataKind = 0; // the day's rain
    x.TitleName = QStringLiteral("日雨量");
    CDataScatter& y = figure->ScatAxis(1);
    y.fileName = QStringLiteral("B-1");
    y.DataKind = 1; // the level as read
    for (CFontParam* font : {&figure->HeadFont, &figure->MeFont, &x.TiFont, &y.TiFont})
        font->name = QStringLiteral("IPAPGothic");
    const QString names[2] = {QStringLiteral("施工後"), QStringLiteral("機能低下")};
    for (int k = 0; k < 2; ++k) {
        CScatterSpan period;
        period.SpanName = names[k];
        period.StaDate = Day0 + 183 * k; // 2024-04-01, 2024-10-01
        period.EndDate = Day0 + (k == 0 ? 182 : 364);
        period.Color = Colours[k];
        period.KinjiFlg = FileTrue;
        period.DivType = k == 1 ? 2 : 0; // the second by month
        figure->mColSpan.push_back(period);
    }
    // Sampled from the site's readings: a pair a day but in the dry fortnight,
    // a line a period and, for the second, a line a month.
    figure->MustCalcCollelation();
    int32_t pairs[2] = {0, 0};
    for (int day = 0; day < 365; ++day)
        pairs[day < 183 ? 0 : 1] += Dry(day) ? 0 : 1;
    ASSERT_EQ(figure->mColSpanData.size(), 2u);
    for (size_t k = 0; k < 2; ++k)
        EXPECT_EQ(int32_t(figure->mColSpanData[k].size()), pairs[k]) << k;
    const CElementScatter& first = figure->mColSpanData[0].front();
    EXPECT_EQ(first.PlotDate, Day0);
    EXPECT_DOUBLE_EQ(first.DataX, Rain(0));
    EXPECT_DOUBLE_EQ(first.DataY, Level(0));
    ASSERT_EQ(figure->mColRegFormula.size(), 2u);
    EXPECT_EQ(figure->mColRegFormula[1].ColRegFormula.size(), 6u) << "October to March";
    EXPECT_NEAR(figure->mColRegFormula[0].analyzeA, 0.03, 0.01);
    EXPECT_NEAR(figure->mColRegFormula[1].analyzeA, 0.06, 0.01);
    sheet.LstFigure.Add(std::move(figure));
    sheet.LstFigure.SetGraphWidth(frame.WidthTotal());
    sheet.LstFigure.SetGraphsHeight();

    ExpectEveryFormatOpensAgain(sheet, {{CFigScatterSpan::TypeCode, "5.92.000"}}, 1,
                                [&pairs](const CDrawInfo& opened, const QString& version) {
                                    if (version < QLatin1String("5.92.000"))
                                        return;
                                    const auto& read = static_cast<const CFigScatterSpan&>(*opened.LstFigure.Item(1));
                                    ASSERT_EQ(read.mColSpanData.size(), 2u);
                                    EXPECT_EQ(int32_t(read.mColSpanData[1].size()), pairs[1]);
                                    EXPECT_EQ(read.mColRegFormula.size(), 2u);
                                    EXPECT_EQ(read.bRecalcNeed, FileFalse);
                                });

    const QString pdf = dir.filePath(QStringLiteral("scatterspan.pdf"));
    ASSERT_TRUE(PrintedToPdf(sheet, QPageSize::A3, QPageLayout::Portrait, pdf));
    const QImage page = KeptAndRendered(pdf, QStringLiteral("ScatterSpanSheet"));
    if (page.isNull())
        GTEST_SKIP() << "pdftoppm is not available";
    for (size_t k = 0; k < 2; ++k)
        EXPECT_GT(CountPixels(page, NearInk(PaletteInk(Colours[k]))), 4 * pairs[k]) << "the marks of period " << k;
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    const QString text = QString(read.text).remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
    for (const char* expected : {"排水ボーリング機能低下", "施工後", "機能低下", "２０２５年１月", "２０２４／０４／０１", "２０２５／０３／３１"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << read.text.toStdString();

    const QString path = dir.filePath(QStringLiteral("排水.dxf"));
    ASSERT_EQ(sheet.SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const QList<IndependentReaders::DxfEntity> entities = AuditedDxfEntities(path);
    const int circles = EntitiesOfKind(entities, QStringLiteral("CIRCLE"));
    EXPECT_EQ(int32_t(circles), pairs[0] + pairs[1]) << ListedEntities(entities);
    const QString texts = JoinedTexts(entities);
    for (const char* expected : {"施", "機", "低"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
}

} // namespace scatter_span_sheet
} // namespace
