// A sheet of title rows, blank rows and a line written through the CAD back
// end and printed to PDF, each opened afterwards.
#include "ElementFonts.h"
#include "IndependentReaders.h"
#include "SheetOutputFixture.h"

#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "document/elements/CFigBlank.h"
#include "document/elements/CFigLine.h"
#include "document/elements/CFigTitle.h"
#include "drawing/SaveDXFModule.h"
#include "platform/MessageBoxes.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

// Adds three rows to the sheet of the base fixture: a blank row, an underlined title 15 mm high
// and a line row. Both tests write this same sheet, one to DXF and one to PDF.
class RowElementsOutputTest : public SheetOutputFixture {
protected:
    void SetUp() override
    {
        SheetOutputFixture::SetUp();
        UseElementFonts();
        sheet.Caption = QStringLiteral("変位図");
        sheet.GraphInfo().SetWidthTotal(150.0);
        sheet.LstFigure.Add(std::make_unique<CFigBlank>());
        auto title = std::make_unique<CFigTitle>();
        title->Title = QStringLiteral("北山地区 観測結果");
        title->UnderLine = true;
        title->SetHeight(15.0);
        sheet.LstFigure.Add(std::move(title));
        auto line = std::make_unique<CFigLine>();
        line->StartX = 0.0;
        line->StartY = 5.0;
        line->EndX = 150.0;
        // The line runs from 0 to 150, the full graph width set on the sheet and on the row list.
        line->EndY = 5.0;
        sheet.LstFigure.Add(std::move(line));
        sheet.LstFigure.SetGraphWidth(150.0);
        // Heights are worked out last, when every row is in the list and the title has its own
        // height.
        sheet.LstFigure.SetGraphsHeight();
    }
};

TEST_F(RowElementsOutputTest, TheDxfHoldsTheFramesTheUnderlineTheLineAndTheTitle)
{
    const QString path = dir.filePath(QStringLiteral("変位図.dxf"));
    ASSERT_EQ(sheet.SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    // The skip comes after the save, so the export itself is still tested where the Python reader
    // is missing.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(path);
    ASSERT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
    EXPECT_EQ(found.errors, 0);
    // Four sides of each row, the underline and the line.
    EXPECT_GE(found.lines, 10);
    // The texts are joined before searching, so the title is found even if it is spread over
    // neighbouring entries.
    const QString texts = found.texts.join(QString());
    EXPECT_TRUE(texts.contains(QStringLiteral("北山地区"))) << texts.toStdString();
}

TEST_F(RowElementsOutputTest, ThePrintedSheetIsAPdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    printer.setOutputFileName(pdf);
    CDrawInfo::CurrentPrinter = [&] { return &printer; };
    // Answers the scale question with 100 in place of a dialog, which would otherwise wait for a
    // user.
    CDrawInfo::AskPrintScale = [](double, double, int16_t, const QString&) { return int16_t(100); };
    ASSERT_EQ(sheet.PrintOut(1.0), SheetOutputResult::Done) << messages.join('\n').toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file starts with these four bytes. The size check then rules out a file holding little
    // more than a header.
    EXPECT_TRUE(file.read(4) == "%PDF");
    EXPECT_GT(file.size(), 1000);
}
