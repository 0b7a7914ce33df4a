// The multi-layer calculation-sheet workbook written by QvExcel7 and read back
// by openpyxl: a date of 100 rows on three sheets (38 + 48 + 14), every mark
// filled or emptied, the base date's comparison columns blank; and printed by
// a spreadsheet program, each sheet on a paper page with its texts whole.

#include "DigitHeader.h"
#include "EmptySiteTest.h"
#include "IndependentReaders.h"
#include "SpreadsheetPrint.h"

#include "app/startup/TsWorkbookWriter.h"
#include "common/OleDate.h"
#include "common/ResourceFolder.h"
#include "instruments/multilayer/StratumModule.h"
#include "print/PrintModule.h"
#include "reports/multilayer/StratumCalcSheet.h"
#include "reports/multilayer/StratumRptModule.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class StratumWorkbookTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        StratumModule::StratumRecords.clear();
        const int32_t index = StratumModule::NewStratumGauge(QStringLiteral("M-1"));
        StratumGaugeRecord& gauge = StratumModule::StratumRecords[size_t(index)];
        gauge.Loaded = true;
        gauge.Header.ValueMode = 1;
        for (int d = 0; d < 2; ++d) {
            StratumSurvey s;
            s.SurveyDate = *OleDate::FromParts(2021, 4, 1 + d);
            s.RowCount = 100;
            for (int r = 0; r < 100; ++r) {
                s.Depth.push_back(r + 1);
                s.Value.push_back(d == 0 ? 0.0 : 0.5);
            }
            s.Depth.push_back(MissingValue);
            s.Value.push_back(MissingValue);
            gauge.Surveys.push_back(std::move(s));
        }
        gauge.SurveyCount = 2;
        PrintModule::PrintItemName = QStringLiteral("M-1");
        PrintModule::SheetPrintHeader = PrintHeader{};
        PrintModule::SheetPrintHeader.StartIndex = 0;
        PrintModule::SheetPrintHeader.EndIndex = 1;
        PrintModule::SheetPrintHeader.KeikiName = QStringLiteral("M-1");
        PrintModule::SheetPrintHeader.GenbaName = QStringLiteral("赤倉地区");
        path = dir.filePath(QStringLiteral("out.xlsx"));
        TsXlsWriter::Create = [this] { return TsWorkbookWriter::CreateSavingTo(path); };
    }
    void TearDown() override
    {
        TsXlsWriter::Create = {};
        StratumRptModule::ClearCalcSheet();
        StratumModule::StratumRecords.clear();
        PrintModule::PrintItemName.clear();
        PrintModule::SheetPrintHeader = PrintHeader{};
        EmptySiteTest::TearDown();
    }
    void Prepare()
    {
        StratumRptModule::PrepareCalcSheet();
        StratumRptModule::SetBaseDateIndex(0);
        StratumRptModule::SetDateSelected(-1, 0);
        StratumRptModule::SetDateSelected(-1, 1);
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(StratumWorkbookTest, AHundredRowDateFillsThreeSheetsAndNoMarkIsLeft)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    Prepare();
    StratumRptModule::BuildCalcSheetExcel(nullptr);
    ASSERT_TRUE(QFileInfo::exists(path));
    const QStringList lines = IndependentReaders::ReadWorkbookLines(
        path, QStringLiteral(
                  "print(sum(1 for ws in wb.worksheets for r in ws.iter_rows() for c in r "
                  "if isinstance(c.value, str) and c.value.count('#') >= 2))\n"
                  "def texts(ws):\n"
                  "    return [str(c.value).strip() for r in ws.iter_rows() for c in r if c.value is not None]\n"
                  "def depths(ws):\n"
                  "    head = [c for r in ws.iter_rows() for c in r if c.value == '深度'][0]\n"
                  "    return [c.value for (c,) in ws.iter_rows(min_row=head.row + 2, min_col=head.column, "
                  "max_col=head.column) if isinstance(c.value, (int, float))]\n"
                  "print(' '.join(str(len(depths(ws))) for ws in wb.worksheets))\n"
                  "print('2021/ 4/ 1(基準日)' in texts(wb['p1']), '0.5' in texts(wb['p1']))\n"
                  "print('2021/ 4/ 2' in texts(wb['p4']), texts(wb['p4']).count('0.5'))\n"));
    EXPECT_EQ(lines.value(0), QStringLiteral("p1,p2,p3,p4,p5,p6")) << "100 rows on three sheets a date";
    EXPECT_EQ(lines.value(1), QStringLiteral("0")) << "no mark is left";
    EXPECT_EQ(lines.value(2), QStringLiteral("38 48 14 48 48 4"));
    EXPECT_EQ(lines.value(3), QStringLiteral("True False")) << "the base date's pages compare nothing";
    EXPECT_EQ(lines.value(4), QStringLiteral("True 144")) << "the reading, difference and elongation of 48 rows";
}

// A site, gauge, block, line and remark named in digits that read as a
// number, and a date's remark of digits, stay the texts they are in the
// calculation sheet as openpyxl reads it, while the depths stay numbers.
TEST_F(StratumWorkbookTest, NamesOfDigitsStayTheTextsTheyAre)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    StratumGaugeRecord& gauge = StratumModule::StratumRecords[0];
    const QStringList names = SetDigitHeader(PrintModule::SheetPrintHeader);
    PrintModule::PrintItemName = gauge.Header.Name = names[0];
    gauge.Surveys[1].Remark = QStringLiteral("007");
    Prepare();
    StratumRptModule::BuildCalcSheetExcel(nullptr);
    IndependentReaders::ExpectCellsHold(path, names + QStringList{gauge.Surveys[1].Remark}, {50, 100});
}

// Printed as a user's spreadsheet program prints it, each page sheet on one
// paper page, every caption and value whole: an elevation and a drilled depth
// beside their captions, the header's names as long as they may be, the
// water level shown, each value at its caption's size, the period in the
// longest date format.
TEST_F(StratumWorkbookTest, EachPageSheetPrintsOnOnePaperPageWithEveryTextWhole)
{
    if (!SpreadsheetPrint::HasCalc())
        GTEST_SKIP() << "LibreOffice Calc is not installed (Debian package libreoffice-calc-nogui)";
    StratumGaugeRecord& gauge = StratumModule::StratumRecords[0];
    gauge.Header.DrillDepth = 35.5;
    gauge.Header.WaterObserve = 1;
    OpenGenba.DateFormat = 4;
    PrintHeader& h = PrintModule::SheetPrintHeader;
    h.GenbaName = SpreadsheetPrint::LongName(30);
    h.Sokusen = h.BlockName = h.Bikou = SpreadsheetPrint::LongName(25);
    h.Hyoukou = 1234.567;
    Prepare();
    StratumRptModule::BuildCalcSheetExcel(nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    SpreadsheetPrint::ExpectPagesPrinted({path}, {6}, dir.path());
    SpreadsheetPrint::ExpectTextsDrawnWhole({path}, dir.path());
    SpreadsheetPrint::ExpectValuesDrawnAtCaptionSize({path}, dir.path());
}

TEST_F(StratumWorkbookTest, AMissingTemplateIsReportedAndNothingIsWritten)
{
    const QString shipped = ResourceFolder::Path();
    ResourceFolder::SetPath(dir.path());
    Prepare();
    StratumRptModule::BuildCalcSheetExcel(nullptr);
    ResourceFolder::SetPath(shipped);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Excelファイルをオープンできませんでした。"))) << messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
