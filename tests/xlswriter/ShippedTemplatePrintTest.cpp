// The shipped templates printed as a user's spreadsheet program prints them:
// every page sheet on one paper page of the size and orientation it sets.

#include "IndependentReaders.h"
#include "SpreadsheetPrint.h"

#include "xlswriter/QvExcel7.h"
#include "xlswriter/detail/Workbook.h"
#include "xlswriter/detail/Xml.h"

#include <QDir>
#include <QSizeF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace {

// The paper a sheet's set-up asks for, in points as pdfinfo gives it.
QSizeF PaperOf(const QvXlsWorksheet& sheet)
{
    const pugi::xml_node setup = QvXls::detail::Child(std::as_const(*sheet.Detail()).Document().document_element(), "pageSetup");
    // A4 (code 9) unless A3 (code 8), the only other paper of the templates.
    QSizeF paper = setup.attribute("paperSize").as_int() == 8 ? QSizeF(841.89, 1190.55) : QSizeF(595.28, 841.89);
    if (std::string_view(setup.attribute("orientation").as_string()) == "landscape")
        paper.transpose();
    return paper;
}

TEST(ShippedTemplatePrintTest, EveryPageSheetPrintsOnOnePaperPageOfItsSize)
{
    if (!SpreadsheetPrint::HasCalc())
        GTEST_SKIP() << "LibreOffice Calc is not installed (Debian package libreoffice-calc-nogui)";
    const QDir folder(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles"));
    QStringList templates;
    // The 3-D view is a chart over its data sheet, looked at on screen: it stands for no printed page.
    for (const QString& name : folder.entryList({QStringLiteral("*.xlsx")}, QDir::Files))
        if (name != u"3d_view_g.xlsx")
            templates << folder.filePath(name);
    ASSERT_EQ(templates.size(), 39);
    QTemporaryDir pdfs;
    const QString failure = SpreadsheetPrint::PrintToPdf(templates, pdfs.path());
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    for (const QString& path : templates) {
        SCOPED_TRACE(path.toStdString());
        const QvXlsWorkbook book = QvXlsWorkbook::Open(path);
        const IndependentReaders::PdfSummary printed = IndependentReaders::ReadPdf(SpreadsheetPrint::PdfOf(path, pdfs.path()));
        ASSERT_TRUE(printed.failure.isEmpty()) << printed.failure.toStdString();
        EXPECT_EQ(printed.pageSizes.size(), book.WorksheetCount()) << "a paper page for each page sheet";
        if (printed.pageSizes.size() != book.WorksheetCount())
            continue;
        for (int32_t s = 1; s <= book.WorksheetCount(); ++s) {
            const QSizeF paper = PaperOf(book.Worksheet(s));
            const QSizeF page = printed.pageSizes[s - 1];
            EXPECT_NEAR(page.width(), paper.width(), 1) << book.Worksheet(s).Name().toStdString();
            EXPECT_NEAR(page.height(), paper.height(), 1) << book.Worksheet(s).Name().toStdString();
        }
    }
}

} // namespace
