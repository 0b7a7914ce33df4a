// The regression report written as a PDF and read back by poppler-utils, a
// reader we did not write: the heads, the delay columns and the page count,
// and the table page rendered for a look.
#include "ARWScanReportFixture.h"

#include "IndependentReaders.h"
#include "platform/printdoc/PrintDocumentOutput.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ReportFixture;

namespace {

TEST(ARWScanReportPdf, HeadsDelayColumnsAndPagesReadBack)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    CDataARW best = Best(WaterLevelKind, GroundTiltKind);
    SetDelayRange(best, 0, 10, 1);
    // Two components of 20 rows: the second starts its own page in both sections.
    const Printed report(Scan(best, 40, 11, [](CDataARW& p, int row) {
        p.TiltAnaTarget = int16_t(row / 20);
        p.TiltSampling = int16_t(row % 3);
        p.FormulaChoice = int16_t(row % 2);
    }));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(report.document, pdf).Ok());

    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    // Chapters 1 and 2, chapters 3 and 4 on one page, the guide, 2 sections ×
    // 2 components, statistics.
    EXPECT_EQ(read.pageSizes.size(), 4 + 4 + 1);
    EXPECT_EQ(read.pageSizes.size(), report.Pages());
    const QStringList pages = read.text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 9);
    for (const char16_t* head : {u"1. 重回帰分析の概要", u"2. 分析方法", u"3. 分析結果", u"4. まとめ", u"＜巻末資料＞"})
        EXPECT_TRUE(read.text.contains(QString::fromUtf16(head))) << QString::fromUtf16(head).toStdString();
    for (int page = 4; page < 8; ++page)
        EXPECT_TRUE(pages[page].contains(QStringLiteral("相関係数一覧表"))) << page;
    EXPECT_TRUE(pages[4].contains(QStringLiteral("d=0")));
    EXPECT_TRUE(pages[4].contains(QStringLiteral("合成成分")));
    EXPECT_TRUE(pages[5].contains(QStringLiteral("N-S方向")));
    EXPECT_TRUE(pages[6].contains(QStringLiteral("d=6")));
    EXPECT_TRUE(pages[6].contains(QStringLiteral("合成成分")));
    EXPECT_TRUE(pages[7].contains(QStringLiteral("N-S方向")));
    EXPECT_TRUE(pages[8].contains(QStringLiteral("回帰係数の決定")));

    // Kept beside the tests for a look at the table page and the statistics.
    const QString kept = QDir::currentPath() + QStringLiteral("/regression_report");
    QFile::remove(kept + QStringLiteral(".pdf"));
    QFile::copy(pdf, kept + QStringLiteral(".pdf"));
    for (const int page : {2, 3, 5, 9}) {
        const QString png = kept + QStringLiteral("_p%1.png").arg(page);
        ASSERT_TRUE(IndependentReaders::RenderPdfPage(pdf, page, png, 100));
        EXPECT_FALSE(QImage(png).isNull());
    }
}

TEST(ARWScanReportPdf, RainBaseReadsBackWithItsOwnColumns)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    CDataARW best = Best(EffectiveRainKind, WaterLevelKind);
    best.JiPracticalFormulaType = 1;
    SetDelayRange(best, 0, 2, 1);
    const Printed report(Scan(best, 12, 3, [](CDataARW& p, int row) {
        p.JiAlpha = 0.5 + 0.1 * (row % 4);
        p.JiDays = 10 + 10 * (row / 4);
    }));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rain.pdf"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(report.document, pdf).Ok());
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    // Chapters 1 to 4 and the guide on pages of their own, one table page, statistics.
    EXPECT_EQ(read.pageSizes.size(), 7);
    const QStringList pages = read.text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 7);
    EXPECT_TRUE(pages[2].contains(QStringLiteral("3.1. 実効雨量の算定")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("当日の日雨量を加算していません")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("4. まとめ")));
    for (const char16_t* cell : {u"回帰式", u"α", u"d=0", u"0.800", u" 30"})
        EXPECT_TRUE(pages[5].contains(QString::fromUtf16(cell).trimmed())) << QString::fromUtf16(cell).toStdString();
    EXPECT_TRUE(pages[6].contains(QStringLiteral("実効雨量 (α=0.900, n=30)")));

    const QString kept = QDir::currentPath() + QStringLiteral("/regression_report_rain");
    for (const int page : {1, 3, 5, 6}) {
        const QString png = kept + QStringLiteral("_p%1.png").arg(page);
        ASSERT_TRUE(IndependentReaders::RenderPdfPage(pdf, page, png, 100));
        EXPECT_FALSE(QImage(png).isNull());
    }
}

} // namespace
