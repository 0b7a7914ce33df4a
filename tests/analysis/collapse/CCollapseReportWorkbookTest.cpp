// The failure-prediction sheet as a workbook: what the export asks of the
// workbook writer, page by page, and the workbook QvExcel7 writes from the
// shipped templates, read by openpyxl.
#include "CollapseNumpyGauges.h"

#include "IndependentReaders.h"
#include "RecordedMessageBoxes.h"
#include "SpreadsheetPrint.h"
#include "WaitWindowCancel.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/sheet/CCollapseReport.h"
#include "app/startup/TsWorkbookWriter.h"
#include "common/ResourceFolder.h"
#include "common/TypeModule.h"
#include "common/forms/WaitWindow.h"
#include "files/GenbaRecord.h"
#include "reports/timeseries/TsXlsWriter.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace CollapseNumpy;

// What the export asked of the writer. Sheet -1 is the summary page.
struct CollapseXlsLog {
    // One sheet as the export filled it, keyed by the mark names of the template without their #
    // signs. A key written twice keeps its last value, so the log shows the final content of a
    // cell and not the number of writes.
    struct Page {
        QString templateSheet;
        std::map<QString, QString> texts;
        std::map<QString, QStringList> columns;
        std::map<QString, int> rowSteps;
    };
    // Pages are numbered from 1 in the order they were added, because the writer raises the
    // counter before it stores. A sheet that was not added has no entry, so the tests can ask for
    // its absence with count.
    std::map<int, Page> pages;
    // Counts template sheets and clones together and is what SheetCount answers. The summary is
    // looked up and not added, so it leaves this number alone.
    int listed = 0;
    // Sheet names in the order of the Flash2 and Flash3 calls, which lets one comparison check
    // both the names and their order. Plain Flash calls leave no trace here.
    QStringList flashed;
    QStringList headers;
    // The label of the step that is to fail. The empty default matches no step that has a label,
    // so a fresh log lets the whole export succeed.
    QString failAt;
    bool quit = false;
    bool shown = false;
    bool cleaned = false;
    // A wait window was visible when the message came, or after the export.
    bool waitVisible = false;
};

// Stands in for the real writer and notes requests without making a workbook. It keeps a reference
// to the fixture's log, so the log must outlive it; the tests read the log after the export has
// let the writer go. Recording comes before the step's result is decided, so a failing step still
// leaves its entry.
class RecordingCollapseWriter final : public TsXlsWriter {
public:
    explicit RecordingCollapseWriter(CollapseXlsLog& log) : log_(log) {}
    QString CreateExcelApplication() override { return Call("CreateExcelApplication"); }
    QString AddXlsFile(const QString& path) override { return Call(QFileInfo(path).fileName()); }
    QString GetTemplateSheet(int, const QString& name) override
    {
        log_.pages[-1].templateSheet = name;
        return Call("GetTemplateSheet");
    }
    // The counter goes up first, so the first added sheet becomes page 1. The template name
    // doubles as the step label, which lets a test fail the adding of "OtherPage" while "1stPage"
    // succeeds.
    QString AddTemplateSheet(int, const QString& name) override
    {
        log_.pages[++log_.listed].templateSheet = name;
        return Call(name);
    }
    // A clone takes over the template name of the page it copies, but none of the texts or columns
    // already recorded there. An index that was not added makes at throw, which fails the test.
    QString AddClone(int index) override
    {
        log_.pages[++log_.listed].templateSheet = log_.pages.at(index).templateSheet;
        return Call("AddClone");
    }
    int SheetCount() const override { return log_.listed; }
    // Filling a sheet that was not added throws from at instead of creating a page, so a wrong
    // sheet number shows up at once. The key is the step label, and a failure can thus be placed
    // on one cell.
    QString SetCellText(int sheet, const QString& key, const QString& text) override
    {
        log_.pages.at(sheet).texts[key] = text;
        return Call(key);
    }
    // Literals are logged like other texts, so this log cannot tell the two apart. The difference
    // shows in the tests that read a real workbook, where digits must stay text.
    QString SetCellLiteral(int sheet, const QString& key, const QString& text) override
    {
        return SetCellText(sheet, key, text);
    }
    QString SetCellLiteralColumn(int sheet, const QString& key, const QStringList& values) override
    {
        return SetCellColumn(sheet, key, values);
    }
    QString AppendCellText(int, const QString&, const QString&) override { return Call("AppendCellText"); }
    QString SetCellColumn(int sheet, const QString& key, const QStringList& values) override
    {
        return SetCellColumnStep(sheet, key, values, 1);
    }
    // The three column calls end here, the two without a step passing 1. Each recorded column
    // therefore has an entry in rowSteps as well, and a test may read either map for the same key.
    QString SetCellColumnStep(int sheet, const QString& key, const QStringList& values, int rowStep) override
    {
        log_.pages.at(sheet).columns[key] = values;
        log_.pages.at(sheet).rowSteps[key] = rowStep;
        return Call(key);
    }
    QString Flash(int) override { return Call("Flash"); }
    QString Flash2(int, const QString& name) override
    {
        log_.flashed << name;
        return Call("Flash2");
    }
    // The page name is the label here, while Flash2 answers to its own method name. That is how
    // "p2" can fail the second page alone and "Flash2" the summary.
    QString Flash3(int, const QString& name, const QString& header) override
    {
        log_.flashed << name;
        log_.headers << header;
        return Call(name);
    }
    QString CleanUp() override
    {
        log_.cleaned = true;
        return Call("CleanUp");
    }
    QString Show(QWidget*, const QString&) override
    {
        log_.shown = true;
        return Call("Show");
    }
    void Quit() override { log_.quit = true; }

private:
    // Follows the writer's convention that an empty string means success and other text is the
    // reason of the failure. The reason is fixed, so a test can look for it at the end of the
    // message shown to the user.
    QString Call(const QString& step) { return step == log_.failAt ? QStringLiteral("キーがありません。") : QString(); }
    CollapseXlsLog& log_;
};

bool AnyWaitWindowVisible()
{
    // Qt lists hidden top-level widgets too, so a closed wait window that still exists must not
    // count; hence the visibility check beside the cast.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<WaitWindow*>(w) && w->isVisible())
            return true;
    return false;
}

// Runs the real report code against the recording writer. A test fills a figure, may set Adjust,
// calls Write and then reads xls. The date format, site name, resource folder and writer factory
// are global state, set for each test after the base class has prepared the site.
class CCollapseReportWorkbookTest : public CollapseSiteTest {
protected:
    void SetUp() override
    {
        CollapseSiteTest::SetUp();
        CurrentDateFormat = 1;
        OpenGenba.Name = QStringLiteral("赤倉地区");
        ResourceFolder::SetPath(QStringLiteral(TERVIX_RESOURCE_DIR));
        // The factory captures this, so it must not be called after the fixture is gone; TearDown
        // empties it for that reason. Each export gets a new writer, but they all write into the
        // same log until a test resets it.
        TsXlsWriter::Create = [this] { return std::make_unique<RecordingCollapseWriter>(xls); };
    }
    void TearDown() override
    {
        TsXlsWriter::Create = {};
        ResourceFolder::SetPath({});
        CollapseSiteTest::TearDown();
    }

    // A figure of n readings ten minutes apart from Base, displacements k/10 - 0.5
    // around a standard value of 0, with what the method's calculation leaves:
    // strain rates or inverse velocities, one failure time an interval (window)
    // or `trials` trials with their correlations.
    static void Fill(CFigCollapse& fig, int32_t method, int n, int trials = 0)
    {
        fig.CalcType = method;
        fig.fileName = QStringLiteral("S-1");
        fig.CalcStartTime = Base;
        fig.AnswerTime = Base + 1.5;
        fig.AnswerCollapse = 7.25;
        fig.AnswerTimeIndex = -1;
        ColElementScatter readings, times, tries, curve;
        // Reading k = 0 is -0.5 with a rate of 0.25, and k = 21, the last row of a first page, is
        // taken at 03:30 with a rate of 0.25 * 22 = 5.5. The last reading gets no rate, as no
        // interval follows it.
        for (int k = 0; k < n; ++k)
            readings.emplace_back(Base + k * 10 * Minute, k / 10.0 - 0.5, k + 1 < n ? 0.25 * (k + 1) : MissingValue);
        // A secondary-creep interval needs two readings and an inverse-velocity window three, so
        // 48 readings give 47 intervals and 30 readings give 28 windows. With n = 0 the result is
        // negative and the loop below does not run.
        const int windows = method == CollapseTertiaryCreep ? 0 : n - (method == CollapseSecondaryCreep ? 1 : 2);
        // Failure times lie a minute apart from one day after Base, so the minute tells the
        // window: 00:21 can only come from k = 21.
        for (int k = 0; k < windows; ++k)
            times.emplace_back(readings[size_t(k)].PlotDate, Base + 1 + k * Minute, 10.0 + k);
        // In a trial the date field holds the failure time and the next field the correlation, so
        // k = 2 reads 00:02 and 0.902.
        for (int k = 0; k < trials; ++k)
            tries.emplace_back(Base + 1 + k * Minute, 0.9 + k / 1000.0, MissingValue);
        // The curve is half as long as the trials: 4 trials give 2 points, at 20.0 and 21.0. The
        // later trial rows then have no displacement to show.
        for (int k = 0; k < trials / 2; ++k)
            curve.emplace_back(Base + 1 + k * Minute, 20.0 + k, MissingValue);
        fig.SetCollapseDataArray(CollapseSeriesPicked, readings);
        fig.SetCollapseDataArray(CollapseSeriesFailureTimes, times);
        fig.SetCollapseDataArray(CollapseSeriesTrials, tries);
        fig.SetCollapseDataArray(CollapseSeriesCurve, curve);
    }

    // The report of every page from the calculation start, written.
    CCollapseReport::WorkbookResult Write(CFigCollapse& fig, bool summary = true)
    {
        // The order matters. The header and the switches are set before the pages are built, and
        // Adjust comes after that so its values are not overwritten by SetHeader. The switches are
        // set on every call, so a test that needs other values has to call the report itself.
        report.SetHeader(fig);
        report.IsPrintLastPageOnly = false;
        report.IsUseFilter = false;
        report.IsPrintSummary = summary;
        report.MakeReportData(fig);
        Adjust(report);
        const CCollapseReport::WorkbookResult result = report.CreateExcelFile(nullptr);
        xls.waitVisible = xls.waitVisible || AnyWaitWindowVisible();
        return result;
    }
    // Changes to the built report before it is written.
    std::function<void(CCollapseReport&)> Adjust = [](CCollapseReport&) {};

    // The output thrown away: never shown, no wait window left open.
    void ExpectDiscarded() const
    {
        EXPECT_TRUE(xls.quit);
        EXPECT_FALSE(xls.shown);
        EXPECT_FALSE(xls.waitVisible);
    }

    // Numbers on the sheet are padded to a fixed width: "12.345" with 2 blanks makes 8 characters
    // in the header, "-0.500" with 4 and "0.250" with 5 make 10 in the table.
    static QString Blanks(int n, const QString& text) { return QString(n, u' ') + text; }

    CCollapseReport report;
    CollapseXlsLog xls;
};

// Follows 48 readings over three pages. Rows that depend on an interval are the delicate part,
// because the interval before a page's first reading belongs to the last row of the page before
// it.
TEST_F(CCollapseReportWorkbookTest, SecondaryCreepPagesCarryTheirFirstReadingAndThePreviousInterval)
{
    CFigCollapse fig;
    // 48 readings: pages of 22, 25 and 1 rows.
    Fill(fig, CollapseSecondaryCreep, 48);
    // Set on the built report, since the figure itself carries no elevation.
    Adjust = [](CCollapseReport& r) { r.Hyoukou = 12.345; };
    ASSERT_EQ(Write(fig), CCollapseReport::WorkbookResult::Shown);

    EXPECT_EQ(xls.flashed, QStringList({"概要", "p1", "p2", "p3"}));
    EXPECT_EQ(xls.headers, QStringList({"1/3", "2/3", "3/3"}));
    EXPECT_EQ(xls.pages.at(-1).templateSheet, u"Summary");
    EXPECT_EQ(xls.pages.at(1).templateSheet, u"1stPage");
    EXPECT_EQ(xls.pages.at(2).templateSheet, u"OtherPage");
    EXPECT_EQ(xls.pages.at(3).templateSheet, u"OtherPage");
    EXPECT_TRUE(xls.cleaned && xls.shown && !xls.quit && !xls.waitVisible);

    const auto& first = xls.pages.at(1);
    EXPECT_EQ(first.texts.at("strGenba"), u"赤倉地区");
    EXPECT_EQ(first.texts.at("strHyoukou"), Blanks(2, "12.345"));
    EXPECT_EQ(first.texts.at("strKuiKan"), Blanks(2, "10.000"));
    EXPECT_EQ(first.texts.at("strUnitHeni0"), u"(mm)");
    EXPECT_EQ(first.texts.at("strUnitHeni2"), u"mm");
    EXPECT_EQ(first.texts.at("strHoukaiTimeH"), u"2023/03/16 12:00");
    EXPECT_FALSE(xls.pages.at(2).texts.count("strGenba")) << "the sheet header is on page 1 only";
    // The first reading in its own cells; the other 21 one row up, the last table row empty.
    EXPECT_EQ(first.texts.at("strKansokuBi0"), u"2023/03/15 00:00");
    EXPECT_EQ(first.texts.at("strHeni0"), Blanks(4, "-0.500"));
    // The column has as many entries as the page has readings, but starts at the second one: 21
    // dates and one empty filler. Entry 0 is thus the reading at 00:10.
    const QStringList& dates = first.columns.at("strKansokuBi");
    ASSERT_EQ(dates.size(), 22);
    EXPECT_EQ(dates[0], u"2023/03/15 00:10");
    EXPECT_EQ(dates.count(QString()), 1);
    EXPECT_TRUE(dates[21].isEmpty());
    EXPECT_EQ(first.columns.at("strHeni")[0], Blanks(4, "-0.400"));
    EXPECT_EQ(first.columns.at("strHizumi")[0], Blanks(5, "0.250"));
    // A step of 2 puts the values on every second sheet row, which leaves the rows between them
    // for the values of the intervals.
    EXPECT_EQ(first.rowSteps.at("strKansokuBi"), 2);
    EXPECT_EQ(first.rowSteps.at("strYosokuHendo"), 2);

    const auto& second = xls.pages.at(2);
    EXPECT_EQ(second.texts.at("strHizumi0"), Blanks(5, "5.500")) << "the strain of page 1's last row";
    // Window 21 starts at page 1's last reading and fails at 00:21. Its time is repeated in the
    // cells above the table of page 2, beside the strain rate of the same interval.
    EXPECT_EQ(second.texts.at("strHoukaiTime0"), u"2023/03/16 00:21");
    EXPECT_EQ(second.columns.at("strKansokuBi").size(), 25);
    // Page 2 begins with reading k = 22, 220 minutes after midnight, which is 03:40.
    EXPECT_EQ(second.columns.at("strKansokuBi")[0], u"2023/03/15 03:40");
    // The last reading has no strain and no failure time.
    const auto& third = xls.pages.at(3);
    EXPECT_EQ(third.columns.at("strHizumi"), QStringList({QString()}));
    EXPECT_EQ(third.columns.at("strHoukaiTime"), QStringList({QString()}));

    const auto& summary = xls.pages.at(-1);
    EXPECT_EQ(summary.texts.at("strFileName"), u"S-1");
    // The last of 48 readings is k = 47, so 470 minutes give 07:50. Summary values are written
    // with their unit and without padding, unlike those of the page header.
    EXPECT_EQ(summary.texts.at("strSaisyuTime"), u"2023/03/15 07:50");
    EXPECT_EQ(summary.texts.at("strKuiKan"), u"10.000 m");
    EXPECT_EQ(summary.texts.at("strYosokuHendo"), u"7.250 mm");
}

TEST_F(CCollapseReportWorkbookTest, TertiaryRowsWriteOnlyValidCorrelationsAndFailureTimes)
{
    CFigCollapse fig;
    Fill(fig, CollapseTertiaryCreep, 3, 4);
    // The list is copied, changed and put back, so the figure takes the new trials the same way as
    // it took those from Fill.
    ColElementScatter trials = fig.CollapseDataArray(CollapseSeriesTrials);
    trials[0].DataX = 0;            // a correlation of exactly 0
    trials[1].DataX = MissingValue; // none
    trials[2].PlotDate = 0;         // a failure time of day 0
    fig.SetCollapseDataArray(CollapseSeriesTrials, trials);
    ASSERT_EQ(Write(fig), CCollapseReport::WorkbookResult::Shown);

    ASSERT_EQ(xls.flashed, QStringList({"概要", "p1"}));
    EXPECT_EQ(xls.headers, QStringList({"1/1"}));
    const auto& page = xls.pages.at(1);
    // Readings and trials share one table with a row each, so there are no interval rows to leave
    // free and the step is 1.
    EXPECT_EQ(page.rowSteps.at("strSoukan"), 1);
    // Three readings, then four trials.
    EXPECT_EQ(page.columns.at("strSoukan"),
              QStringList({"", "", "", "", "", Blanks(5, "0.902"), Blanks(5, "0.903")}));
    // The first three rows are readings. Trials 0, 1 and 3 keep their times, and trial 2 is blank
    // because its date is 0. The correlations are blank for trials 0 and 1, so each value is
    // judged by itself and a row may be half filled.
    EXPECT_EQ(page.columns.at("strHoukaiTime"),
              QStringList({"", "", "", "2023/03/16 00:00", "2023/03/16 00:01", "", "2023/03/16 00:03"}));
    EXPECT_EQ(page.columns.at("strYosokuHendo"),
              QStringList({"", "", "", Blanks(4, "20.000"), Blanks(4, "21.000"), "", ""}));
    // A trial row holds a single blank as its date, not an empty string, and the comparison would
    // fail on the latter.
    EXPECT_EQ(page.columns.at("strKansokuBi")[3], u" ") << "a trial row has no reading date";
    EXPECT_EQ(xls.pages.at(1).texts.at("strKaisu"), u"250");
    EXPECT_EQ(xls.pages.at(-1).texts.at("strKaisu"), u"250");
}

TEST_F(CCollapseReportWorkbookTest, InverseVelocityShowsAPageEndsFailureTimeOnTheNextPage)
{
    CFigCollapse fig;
    Fill(fig, CollapseInverseVelocity, 30);
    ASSERT_EQ(Write(fig, false), CCollapseReport::WorkbookResult::Shown);
    ASSERT_EQ(xls.flashed, QStringList({"p1", "p2"}));
    // Asked with count, as at would throw for the page that must be missing.
    EXPECT_FALSE(xls.pages.count(-1)) << "no summary asked, none looked up";

    // 30 readings make pages of 22 and 8 rows. Window 20 is on row 21, while window 21 leaves row
    // 22 empty and opens the column of page 2. Read across the pages the column is still in order,
    // with no time missing or doubled.
    const QStringList& first = xls.pages.at(1).columns.at("strHoukaiTime");
    ASSERT_EQ(first.size(), 22);
    EXPECT_EQ(first[20], u"2023/03/16 00:20");
    EXPECT_TRUE(first[21].isEmpty()) << "row 22's failure time is not on its own page";
    const auto& second = xls.pages.at(2);
    EXPECT_EQ(second.columns.at("strHoukaiTime")[0], u"2023/03/16 00:21");
    EXPECT_EQ(second.columns.at("strHoukaiTime")[1], u"2023/03/16 00:22");
    EXPECT_EQ(second.texts.at("strIdouSokudo0"), Blanks(5, "5.500"));
    EXPECT_EQ(second.texts.at("strUnitHeni3"), u"(分/mm)");
    EXPECT_EQ(xls.pages.at(1).texts.at("strUnitHeni3"), u"(分/mm)");
}

// Runs the same export once for each label, with 30 readings so that a second and last page
// exists. Whatever step fails, the outcome must be the same: Quit called, Show not called, no wait
// window and one message.
TEST_F(CCollapseReportWorkbookTest, EveryFailureDiscardsTheBookClosesTheWaitWindowAndSaysSoOnce)
{
    // From opening the template to the last page and the hand-over.
    for (const char* step : {"Col001.xlsx", "GetTemplateSheet", "OtherPage", "strSaisyuTime", "strGenba",
                             "strKansokuBi0", "strHizumi0", "strHizumi", "Flash2", "p2", "CleanUp"}) {
        SCOPED_TRACE(step);
        // A fresh log for each step; flags such as quit left over from the step before would make
        // the checks pass by themselves.
        xls = CollapseXlsLog{};
        xls.failAt = QString::fromUtf8(step);
        CFigCollapse fig;
        Fill(fig, CollapseSecondaryCreep, 30);
        // Made inside the loop, so the count of 1 is for this step alone.
        RecordedMessageBoxes boxes;
        EXPECT_EQ(Write(fig), CCollapseReport::WorkbookResult::Failed);
        ExpectDiscarded();
        ASSERT_EQ(boxes.Texts().size(), 1);
        EXPECT_EQ(boxes.Texts()[0], QStringLiteral("Excelファイルをオープンできませんでした。\rキーがありません。"));
    }
}

TEST_F(CCollapseReportWorkbookTest, EmptyReportsAndACancelWriteOnlyWhatTheyHold)
{
    CFigCollapse fig;
    Fill(fig, CollapseSecondaryCreep, 0);
    // No pages with the summary: the summary alone.
    EXPECT_EQ(Write(fig), CCollapseReport::WorkbookResult::Shown);
    EXPECT_EQ(xls.flashed, QStringList({"概要"}));

    // The deciding page of a figure without readings: one page without rows.
    xls = CollapseXlsLog{};
    // Written out here because Write would set IsPrintLastPageOnly back to false. The summary
    // switch is still on from the first export, which is why the summary comes before p1.
    report.SetHeader(fig);
    report.IsPrintLastPageOnly = true;
    report.MakeReportData(fig);
    RecordedMessageBoxes boxes;
    EXPECT_EQ(report.CreateExcelFile(nullptr), CCollapseReport::WorkbookResult::Shown);
    EXPECT_EQ(xls.flashed, QStringList({"概要", "p1"}));
    EXPECT_TRUE(xls.pages.at(1).columns.empty());
    EXPECT_TRUE(boxes.Texts().isEmpty());

    // A cancel at the first question: nothing is kept or shown.
    xls = CollapseXlsLog{};
    Fill(fig, CollapseSecondaryCreep, 30);
    // Created right before the export whose question it answers, so the exports above run without
    // a cancel.
    WaitWindowCancel cancel;
    EXPECT_EQ(Write(fig), CCollapseReport::WorkbookResult::Cancelled);
    // Shows that the wait window really came up and was cancelled, and that the result does not
    // stem from some other early return.
    EXPECT_TRUE(cancel.pressed);
    ExpectDiscarded();
    EXPECT_FALSE(xls.flashed.contains(u"p1"));
}

// Each shipped template marks on each page exactly the keys the export fills there.
TEST_F(CCollapseReportWorkbookTest, TemplatesMarkExactlyTheKeysEachPageGets)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    const struct {
        int32_t method;
        const char* file;
    } cases[] = {{CollapseTertiaryCreep, "Col003"}, {CollapseSecondaryCreep, "Col001"}, {CollapseInverseVelocity, "Col002"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        xls = CollapseXlsLog{};
        CFigCollapse fig;
        // Enough rows to reach page 2 with every method, since the keys of "OtherPage" are read
        // from there; secondary creep makes 22, 25 and 13 rows. The trials fill the columns that
        // tertiary creep alone uses.
        Fill(fig, c.method, 60, 30);
        ASSERT_EQ(Write(fig), CCollapseReport::WorkbookResult::Shown);
        // The script prints a line per template sheet: its title, a colon and the sorted names
        // found between # signs. Names are not made unique, so a mark standing twice on a sheet is
        // listed twice.
        const QStringList marks = IndependentReaders::ReadWorkbookLines(
            QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles/%1.xlsx").arg(QLatin1String(c.file)),
            QStringLiteral("import re\n"
                           "for ws in wb.worksheets:\n"
                           "    print(ws.title + ':' + ' '.join(sorted(k for r in ws.iter_rows() for x in r\n"
                           "        if isinstance(x.value, str) for k in re.findall('#([^#]+)#', x.value))))\n"));
        for (const auto& [sheet, title] : {std::pair{-1, "Summary"}, {1, "1stPage"}, {2, "OtherPage"}}) {
            QStringList keys;
            for (const auto& [key, text] : xls.pages.at(sheet).texts)
                keys << key;
            for (const auto& [key, column] : xls.pages.at(sheet).columns)
                keys << key;
            // Texts and columns come from two maps, each sorted by itself, so the joined list
            // needs sorting again before it can equal the script's line. Whole lines are compared,
            // so a mark without a value fails just like a value without a mark.
            keys.sort();
            EXPECT_TRUE(marks.contains(QLatin1String(title) + u':' + keys.join(u' '))) << title << ": "
                << keys.join(u' ').toStdString() << "\n" << marks.join(u'\n').toStdString();
        }
    }
}

// The workbook as QvExcel7 writes it from the shipped templates.
class CollapseWorkbookFileTest : public CCollapseReportWorkbookTest {
protected:
    void SetUp() override
    {
        CCollapseReportWorkbookTest::SetUp();
        path = dir.filePath(QStringLiteral("book.xlsx"));
        // Replaces the recording factory set by the base class, whose TearDown clears this one
        // too. The path is read when the export asks for a writer, so a test can change it between
        // two exports.
        TsXlsWriter::Create = [this] { return TsWorkbookWriter::CreateSavingTo(path); };
    }
    QStringList Read(const QString& body) const { return IndependentReaders::ReadWorkbookLines(path, body); }

    QTemporaryDir dir;
    QString path;
};

TEST_F(CollapseWorkbookFileTest, OnePageBookKeepsTypedTextsAsTextAndEmptiesOnlyTemplateMarks)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    CFigCollapse fig;
    Fill(fig, CollapseSecondaryCreep, 5);
    // Three texts a spreadsheet could take for something else: a template mark, a formula and an
    // entry starting with @. The first also names a mark that the export fills on the same page,
    // so a replacement run over text already filled in would alter it.
    Adjust = [](CCollapseReport& r) {
        r.genba = QStringLiteral("#strBlock#");
        r.Sokusen = QStringLiteral("=1+1");
        r.BlockName = QStringLiteral("@A");
        r.Hyoukou = 12.345;
    };
    ASSERT_EQ(Write(fig), CCollapseReport::WorkbookResult::Shown);
    // Each cell is printed with its openpyxl type, s for text and n for a number or an empty cell,
    // so a number stored as text is told apart. The cells are followed by the count of texts still
    // shaped like a mark.
    const QStringList lines = Read(QStringLiteral(
        "import re\n"
        "p = wb['p1']\n"
        "print(p.oddHeader.right.text)\n"
        "for a in ('B3', 'B4', 'B5', 'B7', 'B16', 'A18', 'B18', 'C17', 'C25'):\n"
        "    c = p[a]\n"
        "    print(a, c.data_type, repr(c.value), c.number_format)\n"
        "print(sum(1 for ws in wb.worksheets for r in ws.iter_rows() for c in r\n"
        "          if isinstance(c.value, str) and re.search('#[^#]+#', c.value)))\n"
        "print(wb['概要']['B3'].value, wb['概要']['B7'].value)\n"));
    // One line of sheet names from the reader, one for the page header, nine cells, the count and
    // the summary make 13. The assertion stops the test before a short answer is indexed out of
    // range.
    ASSERT_GE(lines.size(), 13);
    EXPECT_EQ(lines[0], u"概要,p1") << "no template page, no start sheet";
    EXPECT_EQ(lines[1], u"1/1");
    EXPECT_EQ(lines[2], u"B3 s '#strBlock#' General") << "a typed text shaped like a mark stays";
    EXPECT_EQ(lines[3], u"B4 s '=1+1' General") << "a typed text never becomes a formula";
    EXPECT_EQ(lines[4], u"B5 s '@A' General");
    EXPECT_EQ(lines[5], u"B7 n 12.345 0.000");
    // Readings stand on rows 16, 18, 20, 22 and 24 and rates on the rows between. The second
    // reading, -0.4, is thus in B18, the first rate in C17, and the fifth reading's missing rate
    // in C25.
    EXPECT_EQ(lines[6], u"B16 n -0.5 0.000");
    EXPECT_EQ(lines[7], u"A18 s '2023/03/15 00:10' General");
    EXPECT_EQ(lines[8], u"B18 n -0.4 0.000");
    EXPECT_EQ(lines[9], u"C17 n 0.25 0.000");
    EXPECT_EQ(lines[10], u"C25 n None General") << "the last reading has no strain rate";
    EXPECT_EQ(lines[11], u"1") << "only the typed mark is left";
    EXPECT_EQ(lines[12], u"S-1 10.000 m");
}

// A site, line, block and gauge named in digits that read as a number, and a
// figure named in twenty digits, stay the texts they are on the sheet and its
// summary as openpyxl reads them, while the elevation stays a number.
TEST_F(CollapseWorkbookFileTest, NamesOfDigitsStayTheTextsTheyAre)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    CFigCollapse fig;
    Fill(fig, CollapseSecondaryCreep, 5);
    fig.fileName = QStringLiteral("01234567890123456789");
    // Leading zeros, a sign and twenty digits would be lost or changed if a cell turned them into
    // a number, as a double holds about 16 digits.
    const QStringList names = {QStringLiteral("001"), QStringLiteral("-12"), QStringLiteral("2023"),
                               QStringLiteral("0012"), fig.fileName};
    // Captures the list by reference, so the export has to run while the list is in scope, as it
    // does below.
    Adjust = [&names](CCollapseReport& r) {
        r.genba = names[0];
        r.Sokusen = names[1];
        r.BlockName = names[2];
        r.Kouban = names[3];
        r.Hyoukou = 12.345;
    };
    ASSERT_EQ(Write(fig), CCollapseReport::WorkbookResult::Shown);
    IndependentReaders::ExpectCellsHold(path, names, {12.345});
}

TEST_F(CollapseWorkbookFileTest, NoPagesGiveTheSummaryAloneAndAMissingTemplateNothing)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    CFigCollapse fig;
    Fill(fig, CollapseInverseVelocity, 0);
    ASSERT_EQ(Write(fig), CCollapseReport::WorkbookResult::Shown);
    EXPECT_EQ(Read({}).value(0), u"概要");

    // The first export left a book at this path. Without removing it, the check that the failed
    // export writes no file would find the old one.
    QFile::remove(path);
    QTemporaryDir empty;
    ResourceFolder::SetPath(empty.path());
    RecordedMessageBoxes boxes;
    EXPECT_EQ(Write(fig), CCollapseReport::WorkbookResult::Failed);
    ASSERT_EQ(boxes.Texts().size(), 1);
    // Just the fixed opening is compared, as the reason after it comes from the real writer.
    EXPECT_TRUE(boxes.Texts()[0].startsWith(QStringLiteral("Excelファイルをオープンできませんでした。")));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(AnyWaitWindowVisible());
}

// Printed as a user's spreadsheet program prints them, the books of the
// three methods put each sheet on one paper page with every caption and
// value whole beside the header's longest names, each value at its caption's
// size, the dates in the longest date format.
TEST_F(CollapseWorkbookFileTest, EachSheetPrintsOnOnePaperPageWithEveryTextWhole)
{
    if (!SpreadsheetPrint::HasCalc())
        GTEST_SKIP() << "LibreOffice Calc is not installed (Debian package libreoffice-calc-nogui)";
    // The guard puts the format back on every way out, including the return of a failed assertion
    // in the loop.
    const auto restore = qScopeGuard([saved = CurrentDateFormat] { CurrentDateFormat = saved; });
    CurrentDateFormat = 4;
    Adjust = [](CCollapseReport& r) {
        r.genba = SpreadsheetPrint::LongName(30);
        r.Sokusen = r.BlockName = SpreadsheetPrint::LongName(25);
        r.Kouban = SpreadsheetPrint::LongName(30);
        r.Hyoukou = 1234.567;
    };
    QStringList books;
    for (const auto& [method, trials] : {std::pair{CollapseSecondaryCreep, 0}, std::pair{CollapseInverseVelocity, 0},
                                         std::pair{CollapseTertiaryCreep, 30}}) {
        CFigCollapse fig;
        Fill(fig, method, 30, trials);
        fig.fileName = SpreadsheetPrint::LongName(30);
        // A file of its own for each method, since all three books are printed together after the
        // loop.
        path = dir.filePath(QStringLiteral("book%1.xlsx").arg(method));
        ASSERT_EQ(Write(fig), CCollapseReport::WorkbookResult::Shown) << method;
        books << path;
    }
    // Three sheets in each book: the summary and two pages. With secondary creep the 30 readings
    // split into 22 and 8.
    SpreadsheetPrint::ExpectPagesPrinted(books, {3, 3, 3}, dir.path());
    SpreadsheetPrint::ExpectTextsDrawnWhole(books, dir.path());
    SpreadsheetPrint::ExpectValuesDrawnAtCaptionSize(books, dir.path());
}

// numpy's inverse-velocity lines of random extensometers give the failure
// times that the workbook lists, in window order over all its pages.
TEST_F(CollapseWorkbookFileTest, FailureTimesEqualNumpys)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("numpy")) ||
        !IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-numpy or python3-openpyxl is not installed";
    // The gauges are registered through AddExpand as numpy's input is made, so the figure and
    // numpy work from the same readings. If the run fails there is nothing to compare, and its own
    // error is shown.
    const NumpyGauges numpy = RunNumpyOnRandomGauges(12, dir.filePath(QStringLiteral("gauges.txt")), AddExpand);
    ASSERT_TRUE(numpy.run.ok) << numpy.run.failure.toStdString();
    const std::vector<RandomGauge>& gauges = numpy.gauges;

    int compared = 0;
    for (size_t s = 0; s < gauges.size(); ++s) {
        const QString name = QStringLiteral("E%1").arg(s);
        SCOPED_TRACE(name.toStdString());
        QStringList expected;
        // Builds the text of a cell from its two formats with a blank between them, so the
        // comparison is of what is shown and not of raw doubles.
        for (const double time : InverseVelocityTimes(numpy, s))
            expected << TypeModule::FormatDateOrBlank(time, NoDate, 1) + u' ' +
                            TypeModule::FormatDateOrBlank(time, NoDate, 70);

        CFigCollapse fig;
        fig.CalcType = CollapseInverseVelocity;
        fig.DataType = CFigCollapse::ExtensometerKind;
        fig.fileName = name;
        fig.CalcStartTime = gauges[s].creepStart;
        ASSERT_TRUE(fig.PickData(true));
        // The path is shared by all gauges; the book of the gauge before must not be read in place
        // of this one.
        QFile::remove(path);
        ASSERT_EQ(Write(fig, false), CCollapseReport::WorkbookResult::Shown);
        const QStringList times = Read(QStringLiteral(
            "for ws in wb.worksheets:\n"
            "    for row in ws.iter_rows(min_col=4, max_col=4):\n"
            "        v = row[0].value\n"
            "        if isinstance(v, str) and v[:1].isdigit():\n"
            "            print(v)\n"));
        // The first line holds the sheet names and is cut, as is the last. What is left runs over
        // the pages in sheet order, and a page's last window comes first on the next page, so the
        // list must match numpy's without gaps or repeats.
        EXPECT_EQ(times.mid(1, times.size() - 2), expected);
        compared += int(expected.size());
    }
    // Guards against an empty success: gauges that gave no windows would match numpy's empty
    // lists.
    EXPECT_GT(compared, 50);
}

} // namespace
