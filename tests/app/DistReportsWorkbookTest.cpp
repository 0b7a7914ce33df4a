// The pipe strain gauge workbooks written by QvExcel7 and read back by
// openpyxl: a two-page calculation sheet and a coloured depth-wise
// fluctuation list, every mark filled or emptied, each page printed by a
// spreadsheet program on a paper page of its own; a missing template writes
// nothing.

#include "DigitHeader.h"
#include "EmptySiteTest.h"
#include "IndependentReaders.h"
#include "SpreadsheetPrint.h"

#include "app/startup/TsWorkbookWriter.h"
#include "common/OleDate.h"
#include "common/ResourceFolder.h"
#include "drawing/ZColor_.h"
#include "instruments/pipestrain/CDistDepthOptionTable.h"
#include "instruments/pipestrain/DistModule.h"
#include "print/PrintModule.h"
#include "reports/pipestrain/DistCalcSheet.h"
#include "reports/pipestrain/DistFluctuationList.h"
#include "reports/pipestrain/DistRptModule.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class DistReportsWorkbookTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        DistModule::DistGauges.clear();
        const int32_t index = DistModule::NewDistGauge(QStringLiteral("P-1"));
        DistGaugeRecord& gauge = DistModule::DistGauges[size_t(index)];
        gauge.GaugeLayout = 0;
        gauge.Loaded = true;
        for (int d = 0; d < 2; ++d) {
            DistSurvey s;
            s.SurveyDate = *OleDate::FromParts(2021, 4, 1 + d);
            DistModule::SizeSurveyRows(s, 45, false);
            for (int r = 0; r < 45; ++r) {
                s.Depth[size_t(r)] = 0.5 * (r + 1);
                s.XN[size_t(r)] = 1000 - 24 * d;
                s.XR[size_t(r)] = 1000;
            }
            gauge.Surveys.push_back(std::move(s));
        }
        gauge.SurveyCount = 2;
        CDistDepthOptionItem* option = gauge.DepthOptions->Item(1);
        option->SetDepth(0.5);
        option->SetColorIndex(4);
        option->SetComment(QStringLiteral("すべり面"));
        PrintModule::PrintItemName = QStringLiteral("P-1");
        PrintModule::SheetPrintHeader = PrintHeader{};
        PrintModule::SheetPrintHeader.StartIndex = 0;
        PrintModule::SheetPrintHeader.EndIndex = 1;
        PrintModule::SheetPrintHeader.KeikiName = QStringLiteral("P-1");
        PrintModule::SheetPrintHeader.GenbaName = QStringLiteral("赤倉地区");
        path = dir.filePath(QStringLiteral("out.xlsx"));
        TsXlsWriter::Create = [this] { return TsWorkbookWriter::CreateSavingTo(path); };
    }
    void TearDown() override
    {
        TsXlsWriter::Create = {};
        DistRptModule::ClearSheetValues();
        DistModule::DistGauges.clear();
        PrintModule::PrintItemName.clear();
        PrintModule::SheetPrintHeader = PrintHeader{};
        EmptySiteTest::TearDown();
    }
    void Prepare()
    {
        DistRptModule::PrepareCalcSheet(0);
        DistRptModule::SetBaseDateIndex(0);
        DistRptModule::SetDatePrintFlag(true, 0);
        DistRptModule::SetDatePrintFlag(true, 1);
    }
    // What openpyxl reads: the sheet names, the marks left, then the body's lines.
    QStringList Read(const QString& body) const
    {
        return IndependentReaders::ReadWorkbookLines(
            path, QStringLiteral("print(sum(1 for ws in wb.worksheets for r in ws.iter_rows() for c in r "
                                 "if isinstance(c.value, str) and c.value.count('#') >= 2))\n") +
                      body);
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(DistReportsWorkbookTest, TheCalculationSheetKeepsItsTextsAndNoMark)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    Prepare();
    DistRptModule::BuildCalcSheetExcel(0, nullptr);
    ASSERT_TRUE(QFileInfo::exists(path));
    const QStringList lines =
        Read(QStringLiteral("vals = [c.value for r in wb['p3'].iter_rows() for c in r if c.value is not None]\n"
                            "print(-12 in vals, -540 in vals, '2021/ 4/ 2' in vals)\n"
                            "print('2021/ 4/ 1 (基準日)' in [c.value for r in wb['p1'].iter_rows() for c in r])\n"));
    EXPECT_EQ(lines.value(0), QStringLiteral("p1,p2,p3")) << "40 + 5 rows, then the second date";
    EXPECT_EQ(lines.value(1), QStringLiteral("0")) << "no mark is left";
    EXPECT_EQ(lines.value(2), QStringLiteral("True True True")) << "the strain and the sum from the bottom of the second date";
    EXPECT_EQ(lines.value(3), QStringLiteral("True"));
}

TEST_F(DistReportsWorkbookTest, TheFluctuationListColoursItsDepthsAndValues)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    Prepare();
    DistRptModule::FluctuationListExcel(nullptr);
    ASSERT_TRUE(QFileInfo::exists(path));
    const int32_t bgr = ZColor_::Instance().ToRGB(4);
    const QString rgb = QStringLiteral("%1%2%3")
                            .arg(bgr & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((bgr >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((bgr >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
                            .toUpper();
    const QStringList lines = Read(QStringLiteral(
        "ws = wb['p1']\n"
        "cells = {}\n"
        "for r in ws.iter_rows():\n"
        "    for c in r:\n"
        "        if c.value is not None:\n"
        "            cells.setdefault(c.value, c)\n"
        "def colour(text):\n"
        "    c = cells.get(text)\n"
        "    return c.font.color.rgb[-6:] if c is not None and c.font.color is not None else None\n"
        "print(colour(0.5), colour(-12), colour(1))\n"
        "print('すべり面' in cells, '赤倉地区' in cells)\n"));
    EXPECT_EQ(lines.value(0), QStringLiteral("p1"));
    EXPECT_EQ(lines.value(1), QStringLiteral("0"));
    EXPECT_EQ(lines.value(2), QStringLiteral("%1 %1 000000").arg(rgb)) << "colour 4 on the depth and its value";
    EXPECT_EQ(lines.value(3), QStringLiteral("True True"));
}

// A site, gauge, block, line and remark named in digits that read as a
// number, a survey's remark and a depth's comment of digits stay the texts
// they are in the calculation sheet and the fluctuation list as openpyxl
// reads them, while the depths and strains stay numbers.
TEST_F(DistReportsWorkbookTest, NamesOfDigitsStayTheTextsTheyAre)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    DistGaugeRecord& gauge = DistModule::DistGauges[0];
    const QStringList names = SetDigitHeader(PrintModule::SheetPrintHeader);
    PrintModule::PrintItemName = gauge.Header.Name = names[0];
    gauge.Header.BlockName = names[3];
    gauge.Surveys[1].Remark = QStringLiteral("007");
    gauge.DepthOptions->Item(1)->SetComment(QStringLiteral("01234567890123456789"));
    Prepare();
    DistRptModule::BuildCalcSheetExcel(0, nullptr);
    IndependentReaders::ExpectCellsHold(path, names + QStringList{QStringLiteral("007")}, {0.5, -12});
    ASSERT_TRUE(QFile::remove(path));
    Prepare();
    DistRptModule::FluctuationListExcel(nullptr);
    // The list's header: the site, the line, the block and the gauge.
    IndependentReaders::ExpectCellsHold(path, names.mid(0, 4) + QStringList{QStringLiteral("01234567890123456789")},
                                        {0.5, -12});
}

// Printed as a user's spreadsheet program prints them, each page sheet of
// the calculation sheets of every layout and kind, with and without the
// readings, and of the fluctuation list on one paper page, every caption and
// value whole: an elevation and a drilled depth beside their captions, the
// header's names as long as they may be, the water level shown, each value at
// its caption's size, the period in the longest date format.
TEST_F(DistReportsWorkbookTest, EachPageSheetPrintsOnOnePaperPageWithEveryTextWhole)
{
    if (!SpreadsheetPrint::HasCalc())
        GTEST_SKIP() << "LibreOffice Calc is not installed (Debian package libreoffice-calc-nogui)";
    DistGaugeRecord& gauge = DistModule::DistGauges[0];
    gauge.Header.DrillDepth = 35.5;
    gauge.Header.WaterObserve = 1;
    for (DistSurvey& s : gauge.Surveys)
        for (int r = 0; r < 45; ++r) {
            s.YN[size_t(r)] = 990;
            s.YR[size_t(r)] = 1000;
        }
    OpenGenba.DateFormat = 4;
    PrintHeader& h = PrintModule::SheetPrintHeader;
    h.GenbaName = SpreadsheetPrint::LongName(30);
    h.Sokusen = h.BlockName = h.Bikou = SpreadsheetPrint::LongName(25);
    h.Hyoukou = 1234.567;
    QStringList books;
    for (const int16_t layout : {0, 1})
        for (const int16_t kind : {0, 1})
            for (const int16_t inputs : {0, 1}) {
                gauge.GaugeLayout = layout;
                h.InputValuesOption = inputs;
                DistRptModule::PrepareCalcSheet(kind);
                DistRptModule::SetBaseDateIndex(0);
                DistRptModule::SetDatePrintFlag(true, 0);
                DistRptModule::SetDatePrintFlag(true, 1);
                path = dir.filePath(QStringLiteral("sheet%1%2%3.xlsx").arg(layout).arg(kind).arg(inputs));
                DistRptModule::BuildCalcSheetExcel(layout, nullptr);
                books << path;
            }
    gauge.GaugeLayout = 0;
    Prepare();
    path = dir.filePath(QStringLiteral("list.xlsx"));
    DistRptModule::FluctuationListExcel(nullptr);
    books << path;
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    SpreadsheetPrint::ExpectPagesPrinted(books, {3, 3, 3, 3, 4, 4, 4, 4, 1}, dir.path());
    SpreadsheetPrint::ExpectTextsDrawnWhole(books, dir.path());
    SpreadsheetPrint::ExpectValuesDrawnAtCaptionSize(books, dir.path());
}

TEST_F(DistReportsWorkbookTest, AMissingTemplateIsReportedAndNothingIsWritten)
{
    const QString shipped = ResourceFolder::Path();
    ResourceFolder::SetPath(dir.path());
    Prepare();
    DistRptModule::BuildCalcSheetExcel(0, nullptr);
    Prepare();
    DistRptModule::FluctuationListExcel(nullptr);
    ResourceFolder::SetPath(shipped);
    ASSERT_EQ(messages.size(), 2);
    for (const QString& text : messages)
        EXPECT_TRUE(text.startsWith(QStringLiteral("Excelファイルをオープンできませんでした。"))) << text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
