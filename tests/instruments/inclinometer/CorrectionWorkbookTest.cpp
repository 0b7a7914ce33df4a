// The correction result workbooks: which template pages each table takes for
// its rows, what openpyxl reads back from the written workbooks, and how a
// spreadsheet program prints them.

#include "CorrectionTestSupport.h"
#include "IndependentReaders.h"
#include "SpreadsheetPrint.h"
#include "WindowDriving.h"

#include "common/ResourceFolder.h"
#include "common/forms/WaitWindow.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/output/CInclinoExcelMaker.h"
#include "instruments/inclinometer/correction/dialogs/output/CorrectionWorkbookOutput.h"
#include "instruments/inclinometer/correction/dialogs/output/InclinoCorrectionOutputs.h"
#include "platform/MessageBoxes.h"
#include "xlswriter/QvExcel7.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Makes correction workbooks from tables built by hand and looks at them in three ways: the pages
// in the writer before saving, the saved file through openpyxl, and its printout. Usually a test
// opens a template with Start, has CInclinoExcelMaker add pages and writes them with Save; others
// go through the export functions with their dialogs. Message boxes are answered with OK and noted
// in `messages`, and saved files go into `temp`.
class CorrectionWorkbookTest : public CorrectionStoreTest {
protected:
    void SetUp() override
    {
        CorrectionStoreTest::SetUp();
        // The export functions look for their templates below this folder. Tests that need a
        // missing or a wrong template point it at `temp` instead.
        ResourceFolder::SetPath(QStringLiteral(TERVIX_RESOURCE_DIR));
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages << box.text;
            return QMessageBox::Ok; // also "no" to opening a saved workbook
        });
    }
    void TearDown() override
    {
        // The handler captures the fixture and the path is global, so both are reset before the
        // next test.
        MessageBoxes::SetHandler({});
        ResourceFolder::SetPath({});
        CorrectionStoreTest::TearDown();
    }

    // An inclinometer named `name` with no surveys: the tables are made by hand.
    static int16_t NamedGauge(const QString& name)
    {
        const int32_t index = AddGauge({});
        InclinoModule::InclinoRecords[size_t(index)].Header.Name = name;
        return int16_t(index);
    }

    // Opens the template straight from the source resources, without the message and the result
    // that CorrectionWorkbookOutput::Start gives when that fails.
    static void Start(QvXlsWriter& writer, const char* templateName)
    {
        writer.CreateExcelApplication();
        writer.AddXlsFile(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles/") + QLatin1String(templateName));
    }

    // The template sheet of every page added.
    static QStringList PageTemplates(const QvXlsWriter& writer)
    {
        QStringList names;
        // Sheets count from 1. A writer to which no page was added gives an empty list, which is
        // how a refused table shows.
        for (int16_t i = 1; i <= writer.Sheets()->Count(); ++i)
            names << writer.Sheets()->IndexTo(i)->ExcelWorksheet().Name();
        return names;
    }

    // Flashes every page and saves the workbook where openpyxl can read it.
    QString Save(QvXlsWriter& writer, const QString& name)
    {
        // The pages have to be flashed before CleanUp and the saving. Read back, the file has the
        // sheets p1, p2 and so on, without the template sheet.
        for (int16_t i = 1; i <= writer.Sheets()->Count(); ++i)
            writer.Flash(writer.Sheets()->IndexTo(i));
        writer.CleanUp();
        const QString path = temp.filePath(name);
        writer.SaveOutput(path);
        return path;
    }

    // The output lines of an openpyxl script given the workbook and its template.
    static QStringList ReadBack(const QString& script, const QString& path, const char* templateName)
    {
        // key() looks a '#name#' mark up in the template and returns its row and column, so the
        // scripts find the cells without fixed addresses. A mark that is not there gives None, on
        // which the scripts fail, and the run is reported as not ok.
        const IndependentReaders::PythonRun run = IndependentReaders::RunPython(
            QStringLiteral("import sys, openpyxl\n"
                           "wb = openpyxl.load_workbook(sys.argv[1])\n"
                           "tp = openpyxl.load_workbook(sys.argv[2])\n"
                           "def key(ws, k):\n"
                           "    for r in ws.iter_rows():\n"
                           "        for c in r:\n"
                           "            if c.value == '#' + k + '#':\n"
                           "                return c.row, c.column\n") +
                script,
            {path, QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles/") + QLatin1String(templateName)});
        EXPECT_TRUE(run.ok) << run.failure.toStdString();
        // Output without a line still splits into one empty string, so the callers compare the
        // number of lines before they index them.
        return QString::fromUtf8(run.output).trimmed().split(u'\n');
    }

    static void TwistRows(CNejireHoseiTable& table, int n)
    {
        // Depth and angle both follow from the row number, so a cell read back tells which row it
        // came from: row 111 has the depth 55.5, row 56 the angle 14. A count of 0 adds nothing.
        for (int i = 1; i <= n; ++i)
            table.Add(CNejireHoseiRow(0.5 * i, 0.25 * i, 0.0));
    }

    // A survey row of `depths` depths every 0.5 m, zero-point corrected by
    // 0.125 in X and -0.5 in Y to r, -r, 0.5r and -0.5r at its r-th depth.
    static std::unique_ptr<CHoseiInfoRow> DriftSurvey(double date, int depths, bool requestY)
    {
        auto survey = std::make_unique<CHoseiInfoRow>();
        survey->Info.SurveyDate = date;
        survey->Info.BaseSurveyDate = Day(2021, 1, 5);
        survey->Info.CoefReg = 1.0;
        // The requests decide what the sheet prints as the shift amount: with requestY false it
        // says 補正無し for Y, although the shift in Y is still applied below.
        survey->Info.RequestDriftX = true;
        survey->Info.RequestDriftY = requestY;
        for (int r = 1; r <= depths; ++r) {
            auto row = std::make_unique<CInclinoCorrectionRow>();
            row->Depth = 0.5 * r;
            // A shift is shared between the two directions with opposite signs. With 0.125 in X
            // the first depth goes from 0.9375 and -0.9375 to 1 and -1; with -0.5 in Y it goes
            // from 0.75 and -0.75 to 0.5 and -0.5. These fractions are exact in binary, so the
            // results can be compared as text.
            row->X0 = r - 0.0625;
            row->X180 = -r + 0.0625;
            row->y0 = 0.5 * r + 0.25;
            row->Y180 = -0.5 * r - 0.25;
            survey->Info.Add(std::move(row));
        }
        // The first argument is the axis, 0 for X and 1 for Y. The shifts come after the rows
        // whose readings they correct.
        survey->Info.ApplyShift(0, 0.125);
        survey->Info.ApplyShift(1, -0.5);
        return survey;
    }

    // The base of a DriftSurvey of as many depths, whose X displacement at
    // the r-th depth is 0.001r.
    static CInclinoCorrectionTable DriftBase(int depths)
    {
        CInclinoCorrectionTable base;
        base.CoefReg = 1.0;
        for (int r = 1; r <= depths; ++r) {
            CInclinoCorrectionRow row;
            row.Depth = 0.5 * r;
            // Half the difference of the readings is 0.999r here and r in the corrected survey,
            // which leaves a displacement of 0.001r.
            row.X0 = 0.999 * r;
            row.X180 = -0.999 * r;
            row.y0 = row.Y180 = 0.0;
            base.Add(row);
        }
        return base;
    }

    // The analysis table of a zero-point corrected survey of 31 depths
    // against its DriftBase, written and saved as `name`.
    QString SavedAnalysis(int16_t index, const QString& name)
    {
        QvXlsWriter writer;
        Start(writer, "IncAnalysis.xlsx");
        const auto survey = DriftSurvey(Day(2021, 3, 4), 31, true);
        const CInclinoCorrectionTable base = DriftBase(31);
        // The displacements are worked out against the base before the table is written, since the
        // sheet shows them.
        survey->Info.CalcHeni(base);
        CInclinoExcelMaker().MakeAnalysisExcelTable(index, *survey, base, writer);
        return Save(writer, name);
    }

    // The verification of 41 depths of the gauge `gauge` (the first over the
    // allowance in X) saved as `fileName` through the save dialog, which
    // proposes "<gauge>_検定表.xlsx".
    QString SavedVerification(const QString& gauge, const QString& fileName)
    {
        // The gauge and its name are also what the save dialog's proposed file name is made from.
        const int16_t index = NamedGauge(gauge);
        CTaoreNejireHoseiInfo settings;
        // Starts with a plus sign, as a formula could; it must come back as plain text.
        settings.DeviationStdSetting.registName = QStringLiteral("+標準");
        settings.DeviationStdSetting.ErrorVerifyType = 1;
        settings.ExtraPipeLength = 0.5;
        CInclinoVerificationTable verification;
        verification.AllowanceValue = 1.5;
        // One decimal more than the sheet shows: it reads back as 0.123.
        verification.IndividualErrorSdX = 0.1234;
        verification.VerifyResultX = VerifyResult::Over;
        verification.VerifyResultY = VerifyResult::Within;
        // A page takes 40 rows, so the 41st opens a second page.
        for (int r = 1; r <= 41; ++r) {
            auto row = std::make_unique<CInclinoVerificationRow>();
            row->Depth = 0.5 * r;
            // All 41 deviations are above the allowance of 1.5, in X and in Y, while only the
            // first X result says Over. The red mark therefore has to follow the stored result and
            // not a new comparison.
            row->XIndividualDeviation = 2.0;
            row->YIndividualDeviation = 2.5;
            row->XVerifyResult = r == 1 ? VerifyResult::Over : VerifyResult::Within;
            row->YVerifyResult = VerifyResult::Within;
            verification.Add(std::move(row));
        }
        // Needs no depths: the rows of the sheet come from the verification table.
        const auto survey = DriftSurvey(Day(2021, 4, 1), 0, true);
        const QString path = temp.filePath(fileName);
        // Has to be set up before the table is made, because that call opens the dialog and waits
        // in it.
        OnModalOnceShown<QFileDialog>([&](QFileDialog& save) {
            EXPECT_EQ(save.objectName(), QStringLiteral("CorrectionWorkbookSaveDialog"));
            auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // A failed ASSERT leaves just this callback. The dialog then stays open, without a
            // name entered.
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->text(), gauge + QStringLiteral("_検定表.xlsx"));
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QvXlsWriter writer;
        Start(writer, "Verify.xlsx");
        // Unlike the other tables this one is saved by the maker itself, so Save is not used. The
        // path is returned in either case; the caller checks that the file is there.
        CInclinoExcelMaker().MakeVerificationExcelTable(nullptr, index, verification, settings, *survey, writer);
        return path;
    }

    QTemporaryDir temp;
    QStringList messages;
};

} // namespace

TEST_F(CorrectionWorkbookTest, TwistTablesTakeTheLayoutTheirRowCountsAllow)
{
    struct Case {
        int measured, interpolated;
        QStringList pages;
    };
    const QStringList page3 = {QStringLiteral("Page3"), QStringLiteral("Page3")};
    // The limits are whole blocks of 55 rows. One page holds both tables up to 110 and 110 rows (2
    // + 2 blocks) on Page1, or up to 110 and 275 (2 + 5 blocks) on Page2. Beyond that each table
    // gets a Page3 of its own, up to 440 rows (8 blocks), even if the other table is empty. One
    // table with 441 rows refuses both.
    const Case cases[] = {
        {110, 110, {QStringLiteral("Page1")}}, {110, 111, {QStringLiteral("Page2")}}, {110, 275, {QStringLiteral("Page2")}},
        {111, 0, page3}, {110, 276, page3}, {440, 440, page3}, {441, 0, {}}, {0, 441, {}},
    };
    const int16_t index = NamedGauge(QStringLiteral("K-1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.measured << "/" << c.interpolated);
        CTaoreNejireHoseiInfo settings;
        TwistRows(settings.NejireHoseiValues, c.measured);
        TwistRows(settings.NejireHoseiCalcValues, c.interpolated);
        // A fresh writer for each case, as the pages of earlier cases would be counted too.
        QvXlsWriter writer;
        Start(writer, "Nejire.xlsx");
        CInclinoExcelMaker maker;
        // The return value and the pages must agree: a refused table gives false and leaves no
        // page behind.
        EXPECT_EQ(maker.MakeNejireExcelTable(index, settings, writer), !c.pages.isEmpty());
        EXPECT_EQ(PageTemplates(writer), c.pages);
    }
}

TEST_F(CorrectionWorkbookTest, FiftyFiveTwistRowsFillOneBlockAndTheFiftySixthOpensTheNext)
{
    const int16_t index = NamedGauge(QStringLiteral("K-1"));
    CTaoreNejireHoseiInfo settings;
    // With 55 and 56 rows Page1 is taken, where blocks 1 and 2 hold measured rows and blocks 3 and
    // 4 interpolated ones.
    TwistRows(settings.NejireHoseiValues, 55);
    TwistRows(settings.NejireHoseiCalcValues, 56);
    QvXlsWriter writer;
    Start(writer, "Nejire.xlsx");
    ASSERT_TRUE(CInclinoExcelMaker().MakeNejireExcelTable(index, settings, writer));
    const std::shared_ptr<QvXlsCellList> cells = writer.Sheets()->IndexTo(1)->Cells();
    const auto block = [&](const char* key) { return cells->Item(QLatin1String(key))->CellValue(); };
    // Null when the cell holds something other than a table of values, which is how a block
    // without rows is told from a filled one.
    const auto table = [&](const char* key) { return std::dynamic_pointer_cast<QvXlsCellTable>(block(key)); };
    EXPECT_NE(table("Depth1"), nullptr);
    EXPECT_EQ(table("Depth2"), nullptr) << "55 rows fill block 1 alone";
    const auto fourth = table("Angle4");
    ASSERT_NE(fourth, nullptr) << "the 56th interpolated row opens block 4";
    // The 56th row has the angle 0.25 * 56 = 14, written with two decimals.
    EXPECT_EQ(fourth->GetValue(1, 1).toString(), QStringLiteral("14.00"));
    // Nothing follows it: the block has this one value.
    EXPECT_FALSE(fourth->GetValue(1, 2).isValid());
}

TEST_F(CorrectionWorkbookTest, TheTwistWorkbookReadsBackWithTheNameAsText)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    // A name that looks like a number keeps its zero.
    const int16_t index = NamedGauge(QStringLiteral("012"));
    CTaoreNejireHoseiInfo settings;
    // One row more than the shared pages take, so the measured and the interpolated values get a
    // sheet each, although there are just 3 of the latter.
    TwistRows(settings.NejireHoseiValues, 111);
    TwistRows(settings.NejireHoseiCalcValues, 3);
    QvXlsWriter writer;
    Start(writer, "Nejire.xlsx");
    ASSERT_TRUE(CInclinoExcelMaker().MakeNejireExcelTable(index, settings, writer));
    const QString path = Save(writer, QStringLiteral("nejire.xlsx"));
    const QStringList lines = ReadBack(
        QStringLiteral("t = tp['Page3']\n"
                       "for ws in wb.worksheets:\n"
                       "    r, c = key(t, 'FileName'); h = key(t, 'RowHeader'); d = key(t, 'Depth3'); a = key(t, 'Angle1')\n"
                       "    print(ws.title, repr(ws.cell(r, c).value), ws.cell(*h).value, ws.cell(*d).value,\n"
                       "          ws.cell(a[0] + 1, a[1]).value, ws.cell(a[0] + 1, a[1]).number_format)\n"),
        path, "Nejire.xlsx");
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    // Block 3 starts with row 2 * 55 + 1 = 111, whose depth is 0.5 * 111 = 55.5. The second angle
    // of block 1 is 0.25 * 2 = 0.5, a number shown as 0.00.
    EXPECT_EQ(lines[0].toStdString(), "p1 '012' ねじれ測定値 55.5 0.5 0.00");
    // Three rows fill a part of block 1, so block 3 is empty on the second sheet.
    EXPECT_EQ(lines[1].toStdString(), "p2 '012' ねじれ測定値の深度別補正値 None 0.5 0.00");
}

TEST_F(CorrectionWorkbookTest, ZeroPointSurveysFillHalfPagesOneAfterAnother)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    const int16_t index = NamedGauge(QStringLiteral("K-1"));
    QvXlsWriter writer;
    Start(writer, "Drift.xlsx");
    CInclinoExcelMaker maker;
    // The number of half pages used so far. The calls share it, so a survey goes on in the half
    // after the last one used instead of starting a new page.
    int32_t blocks = 0;
    // A half takes 50 rows: 20 rows need one, 120 need three (50, 50 and 20) and 10 need one. That
    // makes 5 halves on 3 pages, the last half being empty.
    const int depths[] = {20, 120, 10};
    for (int s = 0; s < 3; ++s)
        maker.MakeDriftExcelTable(index, blocks, *DriftSurvey(Day(2021, 2, 1 + s), depths[s], s != 1), writer);
    EXPECT_EQ(blocks, 5);
    ASSERT_EQ(writer.Sheets()->Count(), 3);
    const QString path = Save(writer, QStringLiteral("drift.xlsx"));
    // Per page and half: the survey date, both shift amounts and the filled depth rows.
    const QStringList lines = ReadBack(
        QStringLiteral("t = tp['Page']\n"
                       "for ws in wb.worksheets:\n"
                       "    out = [ws.title]\n"
                       "    for h in '12':\n"
                       "        d = key(t, 'Depth' + h); v = key(t, 'Values' + h)\n"
                       "        n = sum(1 for i in range(50) if ws.cell(d[0] + i, d[1]).value is not None)\n"
                       "        out.append('%s %s %s %d' % (ws.cell(*key(t, 'SurveyDate' + h)).value,\n"
                       "            ws.cell(*key(t, 'ShiftAmountX' + h)).value, ws.cell(*key(t, 'ShiftAmountY' + h)).value, n))\n"
                       "        if h == '1' and ws.title == 'p1':\n"
                       "            out.append('%s %s %s %s' % tuple(ws.cell(v[0], v[1] + 5 * k).value for k in range(4)))\n"
                       "    print('|'.join(out))\n"),
        path, "Drift.xlsx");
    ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    // The shift of 0.125 is shown with two decimals as 0.13. The readings 1, -1, 0.5 and -0.5 are
    // the corrected ones of the first depth. The second survey starts on the same page, with its
    // correction in Y not requested.
    EXPECT_EQ(lines[0].toStdString(), "p1|2021/02/01 0.13 -0.5 20|1 -1 0.5 -0.5|2021/02/02 0.13 補正無し 50");
    // The second survey goes on over both halves, and its date and shift amounts are repeated in
    // each.
    EXPECT_EQ(lines[1].toStdString(), "p2|2021/02/02 0.13 補正無し 50|2021/02/02 0.13 補正無し 20");
    // The unused half must be blank and show no marks of the template.
    EXPECT_EQ(lines[2].toStdString(), "p3|2021/02/03 0.13 -0.5 10|None None None 0");
}

TEST_F(CorrectionWorkbookTest, AnalysisOfThirtyOneDepthsTakesTwoPagesWithTheSameDates)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    const QString path = SavedAnalysis(NamedGauge(QStringLiteral("K-1")), QStringLiteral("analysis.xlsx"));
    const QStringList lines = ReadBack(
        QStringLiteral("t = tp['Page']\n"
                       "for ws in wb.worksheets:\n"
                       "    d = key(t, 'Depth'); v = key(t, 'Values')\n"
                       "    n = sum(1 for i in range(30) if ws.cell(d[0] + i, d[1]).value is not None)\n"
                       "    print(ws.title, ws.cell(*key(t, 'TargetSurveyDate')).value, ws.cell(*key(t, 'BaseSurveyDate')).value, n,\n"
                       "          ws.cell(d[0], d[1]).value, ws.cell(v[0], v[1]).value, ws.cell(v[0], v[1] + 20).value)\n"),
        path, "IncAnalysis.xlsx");
    // 30 depths fit on a page, so the 31st makes the second one.
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    // The zero-point corrected readings of a survey without twist correction.
    EXPECT_EQ(lines[0].toStdString(), "p1 2021/03/04 2021/01/05 30 0.5 1 0.001");
    // The 31st depth is 0.5 * 31 = 15.5 m, with the reading 31 and the displacement 0.001 * 31 =
    // 0.031.
    EXPECT_EQ(lines[1].toStdString(), "p2 2021/03/04 2021/01/05 1 15.5 31 0.031");
}

TEST_F(CorrectionWorkbookTest, VerificationPagesMarkOnlyTheDeviationOverTheAllowanceRed)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    // Written as a formula, this name would be lost; repr in the script shows that the text came
    // back with its equals sign.
    const QString path = SavedVerification(QStringLiteral("=K-1"), QStringLiteral("verify.xlsx"));
    // Stops here if the save dialog did not lead to a file, and shows the messages that came up
    // instead.
    ASSERT_TRUE(QFileInfo::exists(path)) << messages.join(u'|').toStdString();
    const QStringList lines = ReadBack(
        QStringLiteral("t = tp['Page']\n"
                       "def red(c):\n"
                       "    return c.font.color is not None and str(c.font.color.rgb).endswith('FF0000')\n"
                       "for ws in wb.worksheets:\n"
                       "    d = key(t, 'Depth'); v = key(t, 'Values')\n"
                       "    n = sum(1 for i in range(40) if ws.cell(d[0] + i, d[1]).value is not None)\n"
                       "    print(ws.title, repr(ws.cell(*key(t, 'FileName')).value), repr(ws.cell(*key(t, 'KeikiName')).value),\n"
                       "          ws.cell(*key(t, 'DepthRange')).value, ws.cell(*key(t, 'VerifyMethod')).value,\n"
                       "          ws.cell(*key(t, 'StdValueX')).value, ws.cell(*key(t, 'VerifyResultX')).value,\n"
                       "          ws.cell(*key(t, 'VerifyResultY')).value, n, type(ws.cell(d[0], d[1]).value).__name__,\n"
                       "          red(ws.cell(v[0], v[1] + 15)), red(ws.cell(v[0], v[1] + 35)), red(ws.cell(v[0] + 1, v[1] + 15)))\n"),
        path, "Verify.xlsx");
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    // The three marks at the end are the first row's X deviation, its Y deviation and the second
    // row's X deviation. The first alone is red.
    EXPECT_EQ(lines[0].toStdString(), "p1 '=K-1' '+標準' 0.50m 以深 固有誤差の標準偏差 0.123 異常値あり 正常値 40 float True False False");
    EXPECT_EQ(lines[1].toStdString(), "p2 '=K-1' '+標準' 0.50m 以深 固有誤差の標準偏差 0.123 異常値あり 正常値 1 float False False False");
}

// Printed as a user's spreadsheet program prints them, each page of the
// twist tables of both layouts, the zero-point, the analysis and the
// verification tables on one paper page, with every caption and value whole.
TEST_F(CorrectionWorkbookTest, EachPageSheetPrintsOnOnePaperPageWithEveryTextWhole)
{
    if (!SpreadsheetPrint::HasCalc())
        GTEST_SKIP() << "LibreOffice Calc is not installed (Debian package libreoffice-calc-nogui)";
    // A long name tests the narrowest captions, since the name is printed on the sheets.
    const int16_t index = NamedGauge(SpreadsheetPrint::LongName(30));
    QStringList books;
    // 110 rows still share Page1 with the interpolated ones, one sheet; 111 rows take Page3 twice,
    // two sheets.
    for (const int measured : {110, 111}) {
        CTaoreNejireHoseiInfo settings;
        TwistRows(settings.NejireHoseiValues, measured);
        TwistRows(settings.NejireHoseiCalcValues, 110);
        QvXlsWriter writer;
        Start(writer, "Nejire.xlsx");
        ASSERT_TRUE(CInclinoExcelMaker().MakeNejireExcelTable(index, settings, writer));
        books << Save(writer, QStringLiteral("nejire%1.xlsx").arg(measured));
    }
    QvXlsWriter zeroPoint;
    Start(zeroPoint, "Drift.xlsx");
    CInclinoExcelMaker maker;
    int32_t blocks = 0;
    // Three surveys of 50 rows fill three halves, which makes two pages.
    for (int s = 0; s < 3; ++s)
        maker.MakeDriftExcelTable(index, blocks, *DriftSurvey(Day(2021, 2, 1 + s), 50, true), zeroPoint);
    books << Save(zeroPoint, QStringLiteral("drift.xlsx"));
    books << SavedAnalysis(index, QStringLiteral("analysis.xlsx"));
    books << SavedVerification(SpreadsheetPrint::LongName(30), QStringLiteral("verify.xlsx"));
    // The page counts stand in the order in which the books were added: twist 110, twist 111,
    // zero-point, analysis, verification.
    SpreadsheetPrint::ExpectPagesPrinted(books, {1, 2, 2, 2, 2}, temp.path());
    SpreadsheetPrint::ExpectTextsDrawnWhole(books, temp.path());
    SpreadsheetPrint::ExpectValuesDrawnAtCaptionSize(books, temp.path());
}

TEST_F(CorrectionWorkbookTest, TwistTablesOverTheLimitAreRefusedBeforeAnyWorkbookIsMade)
{
    const int16_t index = NamedGauge(QStringLiteral("K-1"));
    CTaoreNejireHoseiInfo settings;
    TwistRows(settings.NejireHoseiValues, 10);
    // One table over the limit is enough, even with 10 rows in the other.
    TwistRows(settings.NejireHoseiCalcValues, 441);
    // No save dialog may open: the test would hang on it.
    InclinoCorrectionOutputs::ExportNejireTable(nullptr, index, settings);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("ねじれ測定値または補間後方位角が 440 行を超えるので、Excel出力できません。"));
}

TEST_F(CorrectionWorkbookTest, AMissingTemplateIsReportedAndNothingStarted)
{
    // The temporary folder is empty, so the template cannot be found in it.
    ResourceFolder::SetPath(temp.path());
    QvXlsWriter writer;
    EXPECT_FALSE(CorrectionWorkbookOutput::Start(writer, QStringLiteral("Drift.xlsx"), nullptr));
    // No spreadsheet is left open in the writer after the failed start.
    EXPECT_TRUE(writer.XlsApp().IsNone());
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.join(u'|').contains(QvXlsOpenFailedText())) << messages.join(u'|').toStdString();
}

TEST_F(CorrectionWorkbookTest, ACancelInTheWaitWindowDiscardsTheWorkbookUnasked)
{
    const int16_t index = NamedGauge(QStringLiteral("K-1"));
    QvXlsWriter writer;
    Start(writer, "IncAnalysis.xlsx");
    const auto survey = DriftSurvey(Day(2021, 3, 4), 31, true);
    // The survey serves as its own base: what the pages say does not matter here, only that there
    // is a workbook to write.
    CInclinoExcelMaker().MakeAnalysisExcelTable(index, *survey, survey->Info, writer);
    bool cancelled = false, asked = false;
    // Fires once WriteOut processes events. The wait window is looked for among the top-level
    // windows, and `cancelled` stays false if it is not up, so the test cannot pass without the
    // cancel having happened.
    QTimer::singleShot(0, [&cancelled] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* wait = qobject_cast<WaitWindow*>(window); wait && wait->isVisible()) {
                wait->reject();
                cancelled = true;
            }
    });
    // A save dialog would be a failure: it is closed so that the test ends.
    QTimer refuse;
    // Looks every 20 ms for a modal save dialog, as the moment it might open is not known.
    QObject::connect(&refuse, &QTimer::timeout, [&asked] {
        if (auto* save = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            save->reject();
        }
    });
    refuse.start(20);
    // Runs the event loop in which both timers fire, and returns when the writing was ended by the
    // cancel.
    CorrectionWorkbookOutput::WriteOut(writer, nullptr, QStringLiteral("K-1"));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(writer.XlsApp().IsNone()) << "the workbook is discarded";
}

TEST_F(CorrectionWorkbookTest, ATemplateWithoutItsPageIsAnUnexpectedErrorAndNothingIsSaved)
{
    // A Drift template that is another table's.
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("ExcelFiles")));
    // The file opens as a workbook, so the start succeeds and the failure comes when the
    // zero-point table asks for a page that this template does not have.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles/Nejire.xlsx"),
                            temp.filePath(QStringLiteral("ExcelFiles/Drift.xlsx"))));
    ResourceFolder::SetPath(temp.path());
    const int16_t index = NamedGauge(QStringLiteral("K-1"));
    CTaoreNejireHoseiInfo settings;
    settings.HoseiInfoTable.Add(DriftSurvey(Day(2021, 2, 1), 3, true));
    // Otherwise the survey would count as one that cannot be corrected, and the export would ask
    // about it before it got to the template.
    settings.HoseiInfoTable.Items(1).DriftDataStatus = InclinoDataStatus::Available;
    InclinoCorrectionOutputs::ExportDriftTables(nullptr, index, settings, {true});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("予期せぬエラーが発生しました。( "))) << messages[0].toStdString();
    // Looks at the top of the temporary folder alone; the copied template lies in ExcelFiles below
    // it and does not count.
    EXPECT_EQ(QDir(temp.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files), QStringList());
}

TEST_F(CorrectionWorkbookTest, ZeroPointTablesAskBeforeLeavingOutSurveysThatCannotBeCorrected)
{
    const int16_t index = NamedGauge(QStringLiteral("K-1"));
    CTaoreNejireHoseiInfo settings;
    settings.HoseiInfoTable.Add(DriftSurvey(Day(2021, 2, 1), 3, true));
    settings.HoseiInfoTable.Add(DriftSurvey(Day(2021, 2, 2), 3, true));
    settings.HoseiInfoTable.Items(1).DriftDataStatus = InclinoDataStatus::Available;
    settings.HoseiInfoTable.Items(2).DriftDataStatus = InclinoDataStatus::TooFewRowsOrPitch;
    // The fixture's handler answers OK, which would go on to the save dialog. This one stays in
    // place for the second export as well, where no question may come up.
    MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
        messages << box.text;
        return QMessageBox::Cancel;
    });
    // Cancel ends it before anything starts: no save dialog, which would hold the test.
    InclinoCorrectionOutputs::ExportDriftTables(nullptr, index, settings, {true, true});
    EXPECT_EQ(messages, QStringList{QStringLiteral("０点補正が出来ない観測日は出力に含まれませんが、よろしいですか？")});
    // An unticked survey that cannot be corrected asks nothing.
    messages.clear();
    bool asked = false;
    // The export now gets as far as the save dialog, which is closed without saving so that the
    // call returns.
    OnModalOnceShown<QFileDialog>([&asked](QFileDialog& save) {
        asked = true;
        save.reject();
    });
    // The flags stand for the survey rows in order. The second survey is still not correctable but
    // is not ticked, so it is left out without a question.
    InclinoCorrectionOutputs::ExportDriftTables(nullptr, index, settings, {true, false});
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_TRUE(asked) << "the workbook of the first survey is offered for saving";
}
