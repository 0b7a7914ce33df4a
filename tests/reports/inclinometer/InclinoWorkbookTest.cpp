// The inclinometer calculation-sheet workbook as its writer is asked for it:
// the template of the variant, a page per sheet page, the keyed texts, the
// base survey's empty columns, the masks and a failing template.

#include "DigitHeader.h"
#include "InclinoSheetFixture.h"
#include "RecordedMessageBoxes.h"
#include "timeseries/TemplateMarks.h"
#include "timeseries/TsSheetFixture.h"

#include "IndependentReaders.h"
#include "SpreadsheetPrint.h"
#include "timeseries/SavedWorkbook.h"

#include "instruments/water/WaterModule.h"
#include "reports/inclinometer/InclinoHendouRptModule.h"

#include <QProcess>
#include <QTemporaryDir>

#include <set>

#include <gtest/gtest.h>

#include <algorithm>

namespace inclinosheet {
namespace {

// Drives the calculation-sheet build against a recording writer, so a test reads what the module
// asked for instead of a saved file. Write runs the module's steps in order, the writer notes them
// in xls, and the tests compare its pages, texts and columns.
class InclinoWorkbookTest : public InclinoSheetTest {
protected:
    void SetUp() override
    {
        InclinoSheetTest::SetUp();
        // The date texts expected below, such as "2021/ 4/ 1 00:00", are written for this format.
        // The print test further down sets another one.
        OpenGenba.DateFormat = 1;
        // The lambda captures this fixture and hands its xls to each writer it makes. The log
        // therefore outlives the writer and can be read once the build has returned.
        TsXlsWriter::Create = [this] { return std::make_unique<RecordingXlsWriter>(xls); };
    }
    void TearDown() override
    {
        // The factory is a static that holds a pointer to this fixture, so it is emptied before
        // the fixture is destroyed. Left in place, it would point to a dead object in the next
        // test.
        TsXlsWriter::Create = {};
        InclinoSheetTest::TearDown();
    }
    // base and ticked are zero-based survey indexes, and type chooses between the two sheet kinds.
    // The table is prepared before the base and the flags are set on it, and the build comes last
    // because it reads them.
    void Write(int32_t base, const std::vector<int>& ticked, int16_t type = 0)
    {
        // The print period covers all the gauge's surveys, so the ticks alone decide what is
        // printed. Two surveys give the range 0 to 1.
        PrintModule::SheetPrintHeader.StartIndex = 0;
        PrintModule::SheetPrintHeader.EndIndex = Gauge().SurveyCount - 1;
        PrintModule::SheetPrintHeader.KeikiName = QStringLiteral("B-1");
        InclinoRptModule::PrepareCalcSheet(type);
        InclinoRptModule::SetBaseSurvey(base);
        // Each survey gets a flag, -1 for ticked and 0 for not, so nothing depends on the flags
        // the preparation left behind. With ticked {1} and two surveys, the flags become 0 and -1.
        for (int32_t i = 0; i < Gauge().SurveyCount; ++i)
            InclinoRptModule::SetPrintFlag(std::count(ticked.begin(), ticked.end(), i) ? -1 : 0, i);
        InclinoRptModule::BuildCalcSheetExcel(nullptr);
    }
    QStringList TemplateSheets() const
    {
        QStringList names;
        for (const XlsLog::Page& p : xls.sheets)
            names << p.templateSheet;
        return names;
    }
    // Calls and pages of successive builds gather here. A test that calls Write again first
    // assigns a fresh XlsLog, which also drops a failAt set earlier.
    XlsLog xls;
};

TEST_F(InclinoWorkbookTest, EverySurveyStartsAPageAndPageOneHolds21Rows)
{
    // Page one takes 21 rows and a following page 30. So 22 rows split into 21 and 1, while
    // surveys of 10 and 31 rows give one page of 10, then 30 and 1.
    const struct {
        std::vector<int> rows;
        QStringList sheets;
    } cases[] = {
        {{21}, {"1stPage"}},
        {{22}, {"1stPage", "OtherPage"}},
        {{10, 31}, {"1stPage", "OtherPage", "OtherPage"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheets.size());
        // Surveys and log carry over from the case before, so both are emptied. Otherwise the page
        // count would include the earlier cases.
        Gauge().Surveys.clear();
        xls = XlsLog{};
        int day = 1;
        for (int n : c.rows)
            AddSurvey(day++, Rows(n, 0.1));
        std::vector<int> all;
        for (size_t i = 0; i < c.rows.size(); ++i)
            all.push_back(int(i));
        Write(0, all);
        EXPECT_EQ(TemplateSheets(), c.sheets);
        EXPECT_EQ(xls.flashed, c.sheets.size());
        EXPECT_TRUE(xls.shown);
        // A column is as long as its page, whatever the survey holds: the 10-row survey still
        // sends 21 entries, the unused ones empty.
        EXPECT_EQ(xls.sheets[0].columns.at("strSindo").size(), 21);
        if (c.sheets.size() > 1) {
            EXPECT_EQ(xls.sheets[1].columns.at("strSindo").size(), 30);
        }
    }
    // 10 and 31 rows: the second survey never continues on page 1.
    EXPECT_EQ(xls.sheets[0].columns.at("strSindo")[9], QStringLiteral("  5.00"));
    // The log still holds the last case. Its first survey fills indexes 0 to 9, the tenth row at
    // depth 5.00, so index 10 has to be blank. A second survey continued on this page would begin
    // here.
    EXPECT_EQ(xls.sheets[0].columns.at("strSindo")[10], QString());
    // The second page ends with row 30 of the second survey at 15.00, so row 31, at 31 x 0.5 =
    // 15.50, opens the third.
    EXPECT_EQ(xls.sheets[2].columns.at("strSindo")[0], QStringLiteral(" 15.50"));
    EXPECT_EQ(InclinoRptModule::CalcSheet().Count, 0) << "the table is erased before the copy";
}

TEST_F(InclinoWorkbookTest, TheBaseSurveysPagesLeaveItsBaseChangeAndSumColumnsToTheCleanUp)
{
    Gauge().InputInterval = 1;
    Gauge().Header.WaterObserve = 1;
    // A note that looks like a formula has to reach the writer as the plain text it is, which the
    // strKiji check below confirms.
    AddSurvey(1, Rows(3, 0)).Note = QStringLiteral("=1+1");
    // The first row is built to overflow: half of 0 minus 40000.5 is -20000.25. With three
    // decimals that takes ten characters, one more than the nine of "    0.000", so a mask is
    // printed. The equal readings of the next rows give zero.
    AddSurvey(2, {{0.5, 0, 20000.25 * 2}, {1.0, 100, 100}, {1.5, 100, 100}});
    // The water record carries the gauge's name and the day of the second survey. Its level of 3.2
    // is therefore expected on the second page, as "  3.200".
    const int32_t w = AddWater(QStringLiteral("B-1"), {Date(2021, 4, 2)});
    WaterModule::WaterRecords[size_t(w)].Loaded = true;
    WaterModule::WaterRecords[size_t(w)].Points[0].value = 3.2;
    Write(0, {0, 1});
    ASSERT_EQ(xls.sheets.size(), 2u);
    const XlsLog::Page& base = xls.sheets[0];
    EXPECT_EQ(xls.files.value(0).section(u'/', -1), QStringLiteral("Icl001.xlsx"));
    EXPECT_EQ(base.texts.at("strSokutei"), QStringLiteral("2021/ 4/ 1 00:00 (基準日)"));
    EXPECT_EQ(base.texts.at("strKikan"), QStringLiteral("2021/ 4/ 1 00:00 ～ 2021/ 4/ 2 00:00"));
    EXPECT_EQ(base.texts.at("strKiji"), QStringLiteral("=1+1"));
    EXPECT_EQ(base.texts.at("strWaterTitle"), QStringLiteral("孔内水位："));
    // These keys must be missing from the page altogether. Columns sent with empty strings would
    // still be counted and fail here.
    for (const char* key : {"strXKijun", "strXDeltaM", "strXRuiseki", "strYKijun", "strYDeltaM", "strYRuiseki"})
        EXPECT_EQ(base.columns.count(key), 0u) << key;
    EXPECT_EQ(base.columns.count("strXKeisya"), 0u) << "the plain template has no error columns";
    const XlsLog::Page& later = xls.sheets[1];
    EXPECT_EQ(later.texts.at("strWater"), QStringLiteral("  3.200"));
    EXPECT_EQ(later.columns.at("strXHosei")[0], QStringLiteral("#####.###"));
    EXPECT_EQ(later.columns.at("strXRuiseki")[0], QStringLiteral("######.####")) << "-20000.250, ten characters";
    EXPECT_EQ(later.columns.at("strXHosei")[1], QStringLiteral("    0.000"));
}

TEST_F(InclinoWorkbookTest, CorrectedDifferenceSheetUsesItsTemplateAndAFailingOneIsReportedOnce)
{
    // The correction switch and type 1 together choose Icl004, the template with both the error
    // columns and the difference layout.
    Gauge().CasingTiltCorrection = -1;
    AddSurvey(1, Rows(4, 0));
    AddSurvey(2, Rows(4, 0.2)).CorrectionDepth = 1.0;
    Write(0, {0, 1}, 1);
    EXPECT_EQ(xls.files.value(0).section(u'/', -1), QStringLiteral("Icl004.xlsx"));
    // An error of -0.200 in the first row leaves 0.000 in the column after correction, so the pair
    // shows the whole change there being taken out.
    EXPECT_EQ(xls.sheets[1].columns.at("strXKeisya")[0], QStringLiteral(" -0.200"));
    EXPECT_EQ(xls.sheets[1].columns.at("strXAfterKeisya")[0], QStringLiteral("  0.000"));

    xls = XlsLog{};
    // The recording writer is told to fail at this call, which stands for a template that can't be
    // opened. The build must then quit the writer without showing it and report once.
    xls.failAt = QStringLiteral("AddXlsFile");
    RecordedMessageBoxes boxes;
    Write(0, {0, 1}, 1);
    EXPECT_TRUE(xls.quit);
    EXPECT_FALSE(xls.shown);
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith(QStringLiteral("Excelファイルをオープンできませんでした。")));
    // A successful build leaves a count of 0, so a count above 0 tells the two endings apart.
    EXPECT_GT(InclinoRptModule::CalcSheet().Count, 0) << "the table stays after a failed open";

    xls = XlsLog{};
    // With no survey ticked the build must stop before its first writer call, so even an opened
    // template would show up in calls.
    Write(0, {});
    EXPECT_TRUE(xls.calls.isEmpty()) << "no printable survey starts nothing";
}

TEST_F(InclinoWorkbookTest, EachTemplateMarksExactlyTheKeysOfItsVariant)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    // The correction switch and the type choose the file together: the switch adds one to the
    // number and type 1 adds two, so both give Icl004.
    const struct {
        bool keisya;
        int16_t type;
        const char* file;
    } cases[] = {{false, 0, "Icl001"}, {true, 0, "Icl002"}, {false, 1, "Icl003"}, {true, 1, "Icl004"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Gauge().Surveys.clear();
        Gauge().CasingTiltCorrection = c.keisya ? -1 : 0;
        xls = XlsLog{};
        AddSurvey(1, Rows(25, 0));
        AddSurvey(2, Rows(25, 0.1)).CorrectionDepth = 5.0;
        // Survey 2 alone, against survey 1: two pages that receive every key.
        Write(0, {1}, c.type);
        // 25 rows make 21 on the first page and 4 on the next, so both sheets of the template are
        // exercised.
        ASSERT_EQ(xls.sheets.size(), 2u);
        const auto marks = TemplateMarks::MarksOf(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles/") +
                                            QLatin1String(c.file) + QStringLiteral(".xlsx"));
        for (size_t p = 0; p < 2; ++p) {
            // The sets are compared for equality, which catches both directions: a mark that no
            // key fills and a key that has no mark. The base survey stays unticked because its
            // page leaves out six columns and could not match.
            const std::set<QString> keys = TemplateMarks::KeysOf(xls.sheets[p]);
            const QString sheet = p == 0 ? QStringLiteral("1stPage") : QStringLiteral("OtherPage");
            ASSERT_EQ(marks.count(sheet), 1u);
            EXPECT_EQ(marks.at(sheet), keys) << sheet.toStdString();
        }
    }
}

class InclinoWorkbookPrintTest : public InclinoSheetTest, protected SavedWorkbooks {
protected:
    void TearDown() override
    {
        // The table and the two depth indexes are static in the module, so they are reset here to
        // keep them from reaching the next test.
        InclinoHendouRptModule::ClearCalcSheet();
        InclinoHendouRptModule::TopDepthIndex = 0;
        InclinoHendouRptModule::BottomDepthIndex = 0;
        InclinoSheetTest::TearDown();
    }
};

// Written by QvExcel7 from the shipped templates and printed as a user's
// spreadsheet program prints them, the four calculation sheets and the
// interval composite sheet print one paper page for each page sheet, every
// caption and value whole: an elevation and a drilled depth beside their
// captions, the header's names as long as they may be, the water level shown,
// each value at its caption's size, the period in the longest date format.
TEST_F(InclinoWorkbookPrintTest, EachPageSheetPrintsOnOnePaperPageWithEveryTextWhole)
{
    if (!SpreadsheetPrint::HasCalc())
        GTEST_SKIP() << "LibreOffice Calc is not installed (Debian package libreoffice-calc-nogui)";
    OpenGenba.DateFormat = 4;
    PrintHeader& h = PrintModule::SheetPrintHeader;
    h.KeikiName = QStringLiteral("B-1");
    h.GenbaName = SpreadsheetPrint::LongName(30);
    h.Sokusen = h.BlockName = h.Bikou = h.SetPosition = SpreadsheetPrint::LongName(25);
    h.Hyoukou = 1234.567;
    Gauge().Header.DrillDepth = 35.5;
    Gauge().Header.WaterObserve = 1;
    Gauge().Header.DecimalDigits = 3;
    AddSurvey(1, Rows(25, 0));
    AddSurvey(2, Rows(25, 0.1)).CorrectionDepth = 5.0;
    h.StartIndex = 0;
    h.EndIndex = 1;
    // Survey 2 against survey 1 on two pages, in each of the four layouts.
    QStringList books;
    // The loops give the order sheet00, sheet01, sheet10, sheet11, and the page counts expected at
    // the end follow it.
    for (const bool keisya : {false, true})
        for (const int16_t type : {0, 1}) {
            // The switch is set before the table is prepared, so each preparation starts with the
            // layout it is meant for.
            Gauge().CasingTiltCorrection = keisya ? -1 : 0;
            InclinoRptModule::PrepareCalcSheet(type);
            InclinoRptModule::SetBaseSurvey(0);
            InclinoRptModule::SetPrintFlag(0, 0);
            InclinoRptModule::SetPrintFlag(-1, 1);
            books << SaveWorkbook(QStringLiteral("sheet%1%2.xlsx").arg(int(keisya)).arg(type),
                                  [] { InclinoRptModule::BuildCalcSheetExcel(nullptr); });
        }
    // The interval composite displacements of both surveys, on one page.
    InclinoHendouRptModule::TopDepthIndex = 2;
    InclinoHendouRptModule::BottomDepthIndex = 6;
    InclinoHendouRptModule::PrepareCalcSheet();
    InclinoHendouRptModule::SetBaseSurvey(0);
    // Both surveys are ticked here, the base included, whereas the calculation sheets above print
    // survey 2 alone.
    InclinoHendouRptModule::SetPrintFlag(-1, 0);
    InclinoHendouRptModule::SetPrintFlag(-1, 1);
    books << SaveWorkbook(QStringLiteral("interval.xlsx"),
                          [] { InclinoHendouRptModule::BuildCalcSheetExcel(nullptr); });
    // The three checks share this folder, which is deleted at the end of the test. The expected
    // counts match books in order: two pages for each 25-row sheet, then one for the interval
    // sheet.
    QTemporaryDir pdfs;
    SpreadsheetPrint::ExpectPagesPrinted(books, {2, 2, 2, 2, 1}, pdfs.path());
    SpreadsheetPrint::ExpectTextsDrawnWhole(books, pdfs.path());
    SpreadsheetPrint::ExpectValuesDrawnAtCaptionSize(books, pdfs.path());
}

// A site, gauge, block, line, remark and place named in digits that read as
// a number, and a survey's note of digits, stay the texts they are in the
// calculation sheet and the interval composite sheet as openpyxl reads them,
// while the elevation stays a number.
TEST_F(InclinoWorkbookPrintTest, NamesOfDigitsStayTheTextsTheyAre)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    PrintHeader& h = PrintModule::SheetPrintHeader;
    // Read as a number, "007" would come back as 7, so the leading zeros show whether the cell
    // kept its text.
    const QString note = QStringLiteral("007");
    const QStringList names = SetDigitHeader(h) << note;
    // Twenty digits are more than a double can hold exactly, and the leading zero would be lost
    // too. Any passage through a number would change this text.
    const QString place = h.SetPosition = QStringLiteral("01234567890123456789");
    h.Hyoukou = 123.456;
    AddSurvey(1, Rows(5, 0));
    AddSurvey(2, Rows(5, 0.1)).Note = note;
    h.StartIndex = 0;
    h.EndIndex = 1;
    InclinoRptModule::PrepareCalcSheet(0);
    InclinoRptModule::SetBaseSurvey(0);
    InclinoRptModule::SetPrintFlag(0, 0);
    InclinoRptModule::SetPrintFlag(-1, 1);
    const QString sheet = SaveWorkbook(QStringLiteral("sheet.xlsx"), [] { InclinoRptModule::BuildCalcSheetExcel(nullptr); });
    InclinoHendouRptModule::TopDepthIndex = 1;
    InclinoHendouRptModule::BottomDepthIndex = 3;
    InclinoHendouRptModule::PrepareCalcSheet();
    InclinoHendouRptModule::SetBaseSurvey(0);
    InclinoHendouRptModule::SetPrintFlag(-1, 0);
    InclinoHendouRptModule::SetPrintFlag(-1, 1);
    const QString interval =
        SaveWorkbook(QStringLiteral("interval.xlsx"), [] { InclinoHendouRptModule::BuildCalcSheetExcel(nullptr); });
    IndependentReaders::ExpectCellsHold(sheet, names, {123.456});
    // The place is expected in the interval sheet alone. Both sheets must hold the elevation as
    // the number 123.456.
    IndependentReaders::ExpectCellsHold(interval, names + QStringList{place}, {123.456});
}

} // namespace
} // namespace inclinosheet
