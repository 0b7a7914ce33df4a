// A sheet whose time-series graph is marked with a leader, a dimension line
// and a bar, each with two Japanese texts: read back from the sheet's byte form
// through the figure table, printed to PDF and written as DXF, each file then
// opened by a reader we did not write.
#include "ElementFonts.h"
#include "IndependentReaders.h"
#include "SheetOutputFixture.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/FigureFactory.h"
#include "document/annotations/CFigBar.h"
#include "document/annotations/CFigDimensionLine.h"
#include "document/annotations/CFigQuote.h"
#include "document/timechart/CTimeChartFigure.h"
#include "drawing/CViewInfo.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// The texts above and below the leader, the dimension line and the bar.
const QStringList LeaderTexts = {QStringLiteral("豪雨"), QStringLiteral("7月3日")};
const QStringList BarTexts = {QStringLiteral("対策工"), QStringLiteral("施工期間")};
const QStringList DimensionTexts = {QStringLiteral("変位"), QStringLiteral("12mm")};

constexpr double June1st2024 = 45444.0;
constexpr double July3rd2024 = June1st2024 + 32.0;

// As the text boxes draw them: letters and digits in their full-width forms.
QStringList AllTexts()
{
    return {QStringLiteral("豪雨"), QStringLiteral("７月３日"), QStringLiteral("対策工"),
            QStringLiteral("施工期間"), QStringLiteral("変位"),     QStringLiteral("１２ｍｍ")};
}

} // namespace

class AnnotatedSheetOutputTest : public SheetOutputFixture {
protected:
    void SetUp() override
    {
        SheetOutputFixture::SetUp();
        UseElementFonts();
        // As the program's start-up enters them.
        FigureFactory::Register(CFigDimensionLine::TypeCode, [] { return std::make_unique<CFigDimensionLine>(); });
        FigureFactory::Register(CFigQuote::TypeCode, [] { return std::make_unique<CFigQuote>(); });
        FigureFactory::Register(CFigBar::TypeCode, [] { return std::make_unique<CFigBar>(); });

        CDrawInfo marked;
        marked.Caption = QStringLiteral("変位と降雨");
        CGraphInfo& frame = marked.GraphInfo();
        frame.SetWidthTitle(30.0);
        frame.SetWidthLegend(40.0);
        frame.SetWidthTotal(330.0);
        frame.DateStart = June1st2024;
        frame.DateEnd = June1st2024 + 91.0;
        CFontParam font;
        font.Size = 6.0;
        CViewInfo view;
        // The day of heavy rain, bound to its date on the graph's time axis.
        auto quote = CFigQuote::CreateBy2Point(font, LeaderTexts[0], LeaderTexts[1], {0, 150},
                                               {frame.calcSpecifyX(July3rd2024) + 20, 200}, 1, true, July3rd2024);
        quote->OptionalDraw(view, frame, 1.0);
        marked.LstQuote.Add(std::move(quote));
        auto line = CFigDimensionLine::CreateBy3Point(font, DimensionTexts[0], DimensionTexts[1],
                                                      CFigDimensionLine::Parallel, {250, 60}, {250, 120}, {280, 90}, 3,
                                                      false, NoDate, NoDate);
        line->OptionalDraw(view, frame, 1.0);
        marked.LstDimension.Add(std::move(line));
        auto bar = std::make_unique<CFigBar>();
        bar->barheight = 8.0;
        bar->SetStr(BarTexts[0]);
        bar->str2 = BarTexts[1];
        bar->Font().Size = 6.0;
        bar->hatch = 3;
        bar->SetPoint({80, 104}, {200, 96});
        bar->OptionalDraw(view, frame, 1.0);
        marked.lstbar.Add(std::move(bar));

        // Read back as a sheet file load reads it.
        BinaryWriter w;
        const QString version = QString::fromLatin1(CurrentFormatVersion);
        marked.FileSave(w, 0, version);
        BinaryReader r(w.Data());
        sheet.FileLoad(r, 0, version, QString());
        ASSERT_TRUE(r.AtEnd());
        ASSERT_EQ(sheet.LstQuote.count(), 1);
        ASSERT_EQ(sheet.LstDimension.count(), 1);
        ASSERT_EQ(sheet.lstbar.count(), 1);

        // The time-series graph whose time axis the leader is bound to (its
        // series are drawn by the instruments' charts, not at this level).
        auto chart = std::make_unique<CTimeChartFigure>();
        chart->Title = QStringLiteral("地盤伸縮計");
        chart->SetLeft(0.0);
        chart->SetBottom(40.0);
        chart->SetWidth(330.0);
        chart->SetHeight(180.0);
        sheet.LstFigure.Add(std::move(chart));
    }
    void TearDown() override
    {
        for (const int16_t code : {CFigDimensionLine::TypeCode, CFigQuote::TypeCode, CFigBar::TypeCode})
            FigureFactory::Unregister(code);
        SheetOutputFixture::TearDown();
    }
};

TEST_F(AnnotatedSheetOutputTest, ThePdfHoldsBothTextsOfEveryKind)
{
    const QString pdf = dir.filePath(QStringLiteral("注記付き.pdf"));
    ASSERT_EQ(PrintToPdf(pdf), SheetOutputResult::Done) << messages.join('\n').toStdString();
    const IndependentReaders::PdfSummary found = IndependentReaders::ReadPdf(pdf);
    if (!found.failure.isEmpty())
        GTEST_SKIP() << found.failure.toStdString();
    QString text = found.text;
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const QString& expected : AllTexts())
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
    // A page to look at: texts whole, the leader at July 3rd, the bar and the
    // dimension line where they were placed.
    const QString png = QDir::currentPath() + QStringLiteral("/AnnotatedSheetPage1.png");
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(pdf, 1, png, 100));
}

TEST_F(AnnotatedSheetOutputTest, TheDxfPassesTheAuditAndHoldsTheSameTexts)
{
    const QString path = dir.filePath(QStringLiteral("注記付き.dxf"));
    ASSERT_EQ(sheet.SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();

    if (IndependentReaders::HasOgrinfo()) {
        const IndependentReaders::OgrSummary ogr = IndependentReaders::ReadOgr(path);
        ASSERT_TRUE(ogr.failure.isEmpty()) << ogr.failure.toStdString();
        QString ogrTexts;
        for (const auto& feature : ogr.features)
            ogrTexts += feature.text + QLatin1Char('|');
        for (const QString& expected : AllTexts())
            EXPECT_TRUE(ogrTexts.contains(expected)) << expected.toStdString() << " in " << ogrTexts.toStdString();
    }
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(path);
    ASSERT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
    EXPECT_EQ(found.errors, 0) << "audit errors";
    const QString texts = found.texts.join(QLatin1Char('|'));
    for (const QString& expected : AllTexts())
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << " in " << texts.toStdString();
}
