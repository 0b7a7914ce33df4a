/*
 * Registers the regression report under its title and checks that printing it hands the document
 * and the origin to the callback in ScanReportBuilder. The callback and the page builders are
 * shared beyond this test, so it puts both back at the end.
 */
#include "analysis/regression/ARWcalcModuleReport.h"

#include "platform/printdoc/PrintDocument.h"
#include "print/PrintModule.h"

#include <gtest/gtest.h>

namespace ARWcalcModuleReportTests {

TEST(ARWcalcModuleReportTest, TheReportTitleHandsTheDocumentAndOriginToTheScanReport)
{
    const QString title = QString::fromUtf16(ARWcalcModule::RegressionReportTitle);
    EXPECT_EQ(title, QStringLiteral("回帰解析報告書"));
    ARWcalcModule::RegisterRegressionReport();
    ASSERT_TRUE(PrintModule::HasPageBuilder(title));

    PrintDocument doc;
    // Nothing fills the scan's report yet: the sheet is built with nothing on it.
    ARWcalcModule::ScanReportBuilder = nullptr;
    PrintModule::PrintSheetByTitle(doc, title, QString(), nullptr);
    for (int32_t page = 0; page < doc.PageCount(); ++page)
        EXPECT_TRUE(doc.Elements(page).empty());

    int calls = 0;
    PrintDocument* reached = nullptr;
    // Neither start value can be taken for an origin, and the two passed below differ, so a
    // missing or swapped coordinate would show.
    int16_t left = -1, top = -1;
    ARWcalcModule::ScanReportBuilder = [&](PrintDocument& preview, int16_t& x, int16_t& y) {
        ++calls;
        reached = &preview;
        left = x;
        top = y;
    };
    ARWcalcModule::PrintRegressionReport(doc, int16_t(720), int16_t(1440));
    // The callback holds references to local variables and must not outlive them.
    ARWcalcModule::ScanReportBuilder = nullptr;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reached, &doc);
    EXPECT_EQ(left, 720);
    EXPECT_EQ(top, 1440);
    PrintModule::RegisterPageBuilder(title, {});
}

} // namespace ARWcalcModuleReportTests
