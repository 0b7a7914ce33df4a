// The scatter matrix on an A3 graph sheet of its own, three columns of daily
// rain gauges against two rows of water levels over four months, in one
// fitted period divided by month, recalculated from the site's readings into
// the pairs and lines of each cell: saved in every save format and opened
// again (a blank row in its place before the format that holds it), printed
// to PDF (ScatterMatrixSheet.pdf and .png in the build folder) where poppler
// renders the marks in the period's colour and pdftotext reads the names,
// and written as DXF, which audits clean in ezdxf with a circle a pair. It
// stands beside AllChartsSheetTest, which has no room left for it.
#include "IndependentReaders.h"
#include "ScatterSheetFixture.h"
#include "SheetOutputChecks.h"

#include "analysis/matrix/CFigScatterMatrix.h"
#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "files/InstrumentKind.h"

#include <QImage>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <cmath>

#include <gtest/gtest.h>

// A namespace of its own: a unity batch may join this file with other sheet
// tests that have readings of the same names.
namespace {
namespace scatter_matrix_sheet {

constexpr int Days = 120;
constexpr int16_t Columns = 3;
constexpr int16_t Rows = 2;
constexpr int16_t PeriodColour = 12;

QString RainName(int16_t col)
{
    return QStringLiteral("R-%1").arg(col + 1);
}
QString LevelName(int16_t row)
{
    return QStringLiteral("B-%1").arg(row + 1);
}

// Each gauge's day's rain, none in a dry week of its own.
bool Dry(int16_t col, int day)
{
    return day >= 40 + 20 * col && day < 47 + 20 * col;
}
double Rain(int16_t col, int day)
{
    return std::round(10.0 * (12.0 + 3.0 * col + 10.0 * std::sin((day + 5 * col) / 9.0))) / 10.0;
}
// Each level follows the first gauge's rain.
double Level(int16_t row, int day)
{
    return 100.0 + 2.0 * row + (0.03 + 0.02 * row) * Rain(0, day);
}

class ScatterMatrixSheetTest : public ScatterSheetFixture {
protected:
    void SetUp() override
    {
        ScatterSheetFixture::SetUp();
        for (int16_t row = 0; row < Rows; ++row) {
            std::vector<std::pair<double, double>> level;
            for (int day = 0; day < Days; ++day)
                level.emplace_back(day, Level(row, day));
            AddWater(LevelName(row), level);
        }
        for (int16_t col = 0; col < Columns; ++col) {
            std::vector<std::pair<double, double>> rain;
            for (int day = 0; day < Days; ++day)
                rain.emplace_back(day, Dry(col, day) ? MissingValue : Rain(col, day));
            AddWeather(KindRain, RainName(col), rain);
        }
    }
    // An A3 upright sheet over the readings' four months.
    static void ShapeSheet(CDrawInfo& sheet)
    {
        sheet.Caption = QStringLiteral("北山地区 相関一覧");
        CPaperInfo& paper = sheet.PaperInfo();
        paper.PaperView = 1;
        paper.SetPaperSize(5);
        paper.SetPaperSize(4);
        CGraphInfo& frame = sheet.GraphInfo();
        frame.SetWidthTotal(260.0);
        frame.DateStart = Day0;
        frame.DateEnd = Day0 + Days;
    }

    // The matrix of the six cells: each column's rain across, each row's level
    // upwards, one fitted period divided by month.
    static std::unique_ptr<CFigScatterMatrix> SixCells()
    {
        auto figure = std::make_unique<CFigScatterMatrix>();
        figure->SetHeight(240.0);
        figure->HeadTitle = QStringLiteral("降雨と地下水位");
        figure->DateFigureStart = Day0;
        figure->DateFigureEnd = Day0 + Days - 1;
        figure->UseDataCols = Columns;
        figure->UseDataRows = Rows;
        for (CFontParam* font : {&figure->HeadFont, &figure->MeFont, &figure->AxisColFont, &figure->AxisRowFont,
                                 &figure->FileNameFont})
            font->name = QStringLiteral("IPAPGothic");
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            CDataScatter& x = figure->ScatMatrix(0, col, row);
            CDataScatter& y = figure->ScatMatrix(1, col, row);
            x.DataKind = 0; // the day's rain
            y.DataKind = 1; // the level as read
            if (col < Columns && row < Rows) {
                x.fileName = RainName(col);
                y.fileName = LevelName(row);
            }
        });
        CScatterSpan period;
        period.SpanName = QStringLiteral("観測期間");
        period.StaDate = Day0;
        period.EndDate = Day0 + Days - 1;
        period.Color = PeriodColour;
        period.KinjiFlg = FileTrue;
        period.DivType = 2; // by month
        figure->mColSpan = {period};
        figure->isJiScatterSpanDiv = FileTrue;
        return figure;
    }

    // The pairs of a cell: a day on which its gauge had rain.
    static int32_t PairsOf(int16_t col)
    {
        int32_t pairs = 0;
        for (int day = 0; day < Days; ++day)
            pairs += Dry(col, day) ? 0 : 1;
        return pairs;
    }

};

TEST_F(ScatterMatrixSheetTest, TheMatrixOpensAgainInEveryFormatPrintsAndDrawsToCad)
{
    CDrawInfo sheet;
    ShapeSheet(sheet);
    auto figure = SixCells();
    figure->MustCalcCollelation();
    EXPECT_TRUE(figure->TakeRecalcFailure().isEmpty());
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        SCOPED_TRACE(testing::Message() << "cell " << col << "," << row);
        const auto& lists = figure->CollectionSpanData(col, row);
        const ColRegFormula& formulas = figure->CollectionRegFormula(col, row);
        if (col >= Columns || row >= Rows) {
            EXPECT_TRUE(lists.empty() || lists[0].empty());
            return;
        }
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(int32_t(lists[0].size()), PairsOf(col));
        EXPECT_EQ(lists[0].front().PlotDate, Day0);
        EXPECT_DOUBLE_EQ(lists[0].front().DataX, Rain(col, 0));
        EXPECT_DOUBLE_EQ(lists[0].front().DataY, Level(row, 0));
        ASSERT_EQ(formulas.size(), 1u);
        EXPECT_EQ(formulas[0].ColRegFormula.size(), 4u) << "a line a month of the four";
        if (col == 0) {
            // The level follows this gauge's rain exactly.
            EXPECT_NEAR(formulas[0].analyzeA, 0.03 + 0.02 * row, 1e-9);
            EXPECT_NEAR(formulas[0].analyzeR, 1.0, 1e-9);
        }
    });
    std::array<size_t, Columns * Rows> pairs{};
    for (int16_t col = 0; col < Columns; ++col)
        for (int16_t row = 0; row < Rows; ++row)
            pairs[size_t(col * Rows + row)] = figure->CollectionSpanData(col, row)[0].size();
    sheet.LstFigure.Add(std::move(figure));
    sheet.LstFigure.SetGraphWidth(sheet.GraphInfo().WidthTotal());
    sheet.LstFigure.SetGraphsHeight();

    ExpectEveryFormatOpensAgain(
        sheet, {{CFigScatterMatrix::TypeCode, CFigScatterMatrix::FirstRecordVersion}}, 1,
        [&pairs](const CDrawInfo& opened, const QString& version) {
            if (version < QLatin1String(CFigScatterMatrix::FirstRecordVersion))
                return;
            const auto& read = static_cast<const CFigScatterMatrix&>(*opened.LstFigure.Item(1));
            EXPECT_EQ(read.bRecalcNeed, FileFalse) << "an opened sheet shows the stored points";
            EXPECT_EQ(read.UseDataCols, Columns);
            for (int16_t col = 0; col < Columns; ++col) {
                for (int16_t row = 0; row < Rows; ++row) {
                    ASSERT_EQ(read.CollectionSpanData(col, row).size(), 1u);
                    EXPECT_EQ(read.CollectionSpanData(col, row)[0].size(), pairs[size_t(col * Rows + row)]);
                    ASSERT_EQ(read.CollectionRegFormula(col, row).size(), 1u);
                    EXPECT_EQ(read.CollectionRegFormula(col, row)[0].ColRegFormula.size(), 4u);
                }
            }
        });

    // Printed: the marks in the period's colour, the title, the period and
    // each cell's pair of instruments as pdftotext reads them.
    int32_t allPairs = 0;
    for (size_t n : pairs)
        allPairs += int32_t(n);
    const QString pdf = dir.filePath(QStringLiteral("scattermatrix.pdf"));
    ASSERT_TRUE(PrintedToPdf(sheet, QPageSize::A3, QPageLayout::Portrait, pdf));
    const QImage page = KeptAndRendered(pdf, QStringLiteral("ScatterMatrixSheet"));
    if (page.isNull())
        GTEST_SKIP() << "pdftoppm is not available";
    EXPECT_GT(CountPixels(page, NearInk(PaletteInk(PeriodColour))), allPairs) << "the marks";
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    const QString text = QString(read.text).remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
    QStringList expected{QStringLiteral("降雨と地下水位"), QStringLiteral("観測期間"),
                         QStringLiteral("２０２４／０４／０１")};
    for (int16_t col = 0; col < Columns; ++col)
        for (int16_t row = 0; row < Rows; ++row)
            expected << QStringLiteral("Ｒ－%1，Ｂ－%2").arg(QChar(u'１' + col)).arg(QChar(u'１' + row));
    for (const QString& e : expected)
        EXPECT_TRUE(text.contains(e)) << e.toStdString() << "\n" << read.text.toStdString();

    // As DXF: it audits clean, with a circle a pair and one in the legend.
    const QString path = dir.filePath(QStringLiteral("相関一覧.dxf"));
    ASSERT_EQ(sheet.SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const QList<IndependentReaders::DxfEntity> entities = AuditedDxfEntities(path);
    const int circles = EntitiesOfKind(entities, QStringLiteral("CIRCLE"));
    EXPECT_EQ(int32_t(circles), allPairs + 1) << ListedEntities(entities);
    const QString texts = JoinedTexts(entities);
    for (const char* e : {"降", "観", "Ｒ", "Ｂ"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(e))) << e << " in " << texts.toStdString();
}

} // namespace scatter_matrix_sheet
} // namespace
