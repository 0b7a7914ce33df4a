// The printed failure-prediction sheet: page numbers, new pages and the
// progress of each method's table, the heights of full pages, the small date
// size of the long date formats, what rows print, a report without pages,
// and the sheet through the print engine to a PDF read back by pdftotext.
#include "CollapseNumpyGauges.h"
#include "CollapseReportFixture.h"
#include "CollapseSite.h"
#include "IndependentReaders.h"

#include "analysis/collapse/sheet/CCollapseReport.h"
#include "analysis/collapse/sheet/CollapseSheetLayouts.h"
#include "common/TypeModule.h"
#include "files/GenbaRecord.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "print/PrintModule.h"

#include <QDir>
#include <QProgressBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace collapse_report_print {
namespace {

using namespace CollapseReportFixture;

// Print hands these to PrintReport as the sheet's position. Heights on the page are counted from
// Top, so the tests add it to a band offset to get a drawn y, and Height takes it off again.
constexpr int16_t Left = 850;
constexpr int16_t Top = 420;

// Print makes a new report and starts the document again each time, so one test can print many
// sheets. The report, the document and the bar's values stay here afterwards for the checks.
class CCollapseReportPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The format is a global that the tests overwrite. TearDown also runs when an ASSERT
        // leaves a test early, so the value saved here is put back in that case too.
        savedFormat = CurrentDateFormat;
        CurrentDateFormat = 1;
    }
    void TearDown() override { CurrentDateFormat = savedFormat; }

    // The report of the figure, all pages or the deciding one, printed on a
    // new document; the bar's values as it ran.
    bool Print(const CFigCollapse& figure, bool summary, bool allPages = true)
    {
        report = std::make_unique<CCollapseReport>();
        report->SetHeader(figure);
        report->IsPrintSummary = summary;
        report->IsPrintLastPageOnly = !allPages;
        report->MakeReportData(figure);
        values.clear();
        // The slot appends to a member, and Print may run many times in one test. Each run
        // therefore clears the list first and drops the connection at its end.
        QObject::connect(&bar, &QProgressBar::valueChanged, [this](int v) { values.push_back(v); });
        bar.setVisible(false);
        // reset puts the bar below its minimum without a signal. QProgressBar signals changes
        // only, so after a run that ended at 0 the next run's opening 0 would otherwise go unseen
        // and the list would start at 1.
        bar.reset();
        doc.StartDoc();
        const bool printed = report->PrintReport(doc, Left, Top, &bar);
        doc.EndDoc();
        // With null arguments this removes all connections from the bar's signals. If the slot
        // stayed, a second Print would record each value twice.
        QObject::disconnect(&bar, nullptr, nullptr, nullptr);
        return printed;
    }

    // Pages count from 1. Texts of blanks alone are left out, so a page with nothing to read gives
    // an empty list, while the texts that are kept keep their padding.
    QStringList Texts(int page) const
    {
        QStringList texts;
        for (const auto& e : doc.Elements(page))
            if (e.kind == PrintDocument::ElementKind::Text && !e.text.trimmed().isEmpty())
                texts << e.text;
        return texts;
    }
    // The lowest y a line of the page reaches, below the top position.
    double Height(int page) const
    {
        // Because the search starts at 0, a page without lines gives -420 and not 0, which keeps
        // it apart from a sheet of no height. A full first page has its lowest line at 15390 and
        // gives 14970.
        double bottom = 0;
        for (const auto& e : doc.Elements(page))
            if (e.kind == PrintDocument::ElementKind::Line)
                bottom = std::max({bottom, e.y1, e.y2});
        return bottom - Top;
    }
    // The texts drawn at a height, left to right.
    QStringList LineAt(int page, double y) const
    {
        std::vector<std::pair<double, QString>> found;
        // The heights are compared exactly. That works because the positions asked for are sums of
        // whole numbers, which a double holds without rounding; a text one unit higher or lower is
        // not found.
        for (const auto& e : doc.Elements(page))
            if (e.kind == PrintDocument::ElementKind::Text && e.y1 == y && !e.text.trimmed().isEmpty())
                found.push_back({e.x1, e.text});
        // Pairs sort by x first and by text where two share an x, so the result does not depend on
        // the order in which the labels were drawn.
        std::sort(found.begin(), found.end());
        QStringList texts;
        for (const auto& f : found)
            texts << f.second;
        return texts;
    }
    // The pointer leads into a static copy of the page's elements and holds only until the next
    // call, which replaces that copy. It is null when no text equals the wanted one to the last
    // blank, so callers check it before use.
    const PrintDocument::Element* TextElement(int page, const QString& text) const
    {
        static std::vector<PrintDocument::Element> kept;
        kept = doc.Elements(page);
        for (const auto& e : kept)
            if (e.kind == PrintDocument::ElementKind::Text && e.text == text)
                return &e;
        return nullptr;
    }

    int16_t savedFormat = 1;
    PrintDocument doc;
    QProgressBar bar;
    std::vector<int> values;
    std::unique_ptr<CCollapseReport> report;
};

// Three pages of each method: 48 readings for the two-line methods, 30
// readings and 100 trials (43, 50 and 37 rows) for the tertiary creep.
void BuildThreePages(CFigCollapse& figure, int32_t calcType)
{
    // The tertiary sheet gives a row to each reading and then to each trial, 30 + 100 = 130 rows.
    // The other two methods have no trials, so their page count follows from the readings alone.
    if (calcType == CollapseTertiaryCreep)
        Build(figure, calcType, 30, 100, 10);
    else
        Build(figure, calcType, 48);
}

TEST_F(CCollapseReportPrint, ThreePagesAreNumberedAndStartedOnce)
{
    for (const int32_t calcType : {CollapseTertiaryCreep, CollapseSecondaryCreep, CollapseInverseVelocity}) {
        SCOPED_TRACE(calcType);
        CFigCollapse figure;
        BuildThreePages(figure, calcType);
        for (const bool summary : {false, true}) {
            ASSERT_TRUE(Print(figure, summary));
            ASSERT_EQ(report->PageCount(), 3);
            // The summary, when printed, takes page 1 and moves the table down by one. Table page
            // k then stands on page first + k - 1, so "2/3" is on page 3 with a summary and on
            // page 2 without.
            const int first = summary ? 2 : 1;
            // Two new pages for the table, a third after the summary.
            ASSERT_EQ(doc.PageCount(), first + 2);
            for (int k = 1; k <= 3; ++k) {
                const QString number = QStringLiteral("%1/3").arg(k);
                // Comparing the two truth values on each page shows both that the number stands
                // where it should and that it is missing everywhere else.
                for (int page = 1; page <= doc.PageCount(); ++page)
                    EXPECT_EQ(Texts(page).contains(number), page == first + k - 1) << number.toStdString() << " " << page;
            }
            EXPECT_EQ(bar.maximum(), 3);
            // The bar opens at 0, steps once for each table page and goes back to 0 at the end.
            // The summary is no step of its own: the list and the maximum of 3 are the same with
            // and without it.
            EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 3, 0}));
            EXPECT_FALSE(bar.isVisibleTo(nullptr));
            EXPECT_EQ(Texts(first).contains(QStringLiteral("崩壊予測時間一覧表")), true);
            if (summary) {
                EXPECT_FALSE(Texts(1).contains(QStringLiteral("1/3")));
            }
        }
    }
}

TEST_F(CCollapseReportPrint, EveryPageIsAsLongAsAFullOne)
{
    for (const int32_t calcType : {CollapseTertiaryCreep, CollapseSecondaryCreep, CollapseInverseVelocity}) {
        SCOPED_TRACE(calcType);
        CFigCollapse figure;
        BuildThreePages(figure, calcType);
        ASSERT_TRUE(Print(figure, false));
        // Both row heights fill the first page to the same length: 3360 + 43 * 270 for the
        // tertiary creep, and 3630 + 20 * 540 + 540 with the end band for the two-line methods.
        EXPECT_EQ(Height(1), 14970);
        // Later pages have the lower top band: 1140 + 50 * 270, or 1140 + 24 * 540 + 540. On the
        // last tertiary page 37 rows alone would end at 1140 + 37 * 270 = 11130, so the equal
        // height there comes from empty rows.
        EXPECT_EQ(Height(2), 14640);
        // The last page holds fewer rows and still prints its whole grid.
        EXPECT_EQ(Height(3), 14640);
        for (const CollapseBand band : {CollapseBand::Saito3Data, CollapseBand::Saito2End})
            EXPECT_GT(CollapseSheetLayouts::Band(band).EndLineY(), 0);
    }
    // This ties the printed length to the bands themselves, 3630 + 20 * 540 + 540. A changed band
    // height shows here even where the printed page still looks consistent.
    EXPECT_EQ(CollapseSheetLayouts::Band(CollapseBand::HukuzonoHead).EndLineY() +
                  20 * CollapseSheetLayouts::Band(CollapseBand::HukuzonoData).EndLineY() +
                  CollapseSheetLayouts::Band(CollapseBand::HukuzonoEnd).EndLineY(),
              14970);
}

TEST_F(CCollapseReportPrint, LongDateFormatsPrintTheDatesSmall)
{
    const struct {
        int16_t format;
        double size;
    } cases[] = {{1, 10}, {2, 8}, {3, 10}, {4, 8}};
    for (const int32_t calcType : {CollapseTertiaryCreep, CollapseSecondaryCreep, CollapseInverseVelocity}) {
        CFigCollapse figure;
        BuildThreePages(figure, calcType);
        for (const auto& c : cases) {
            // The format is changed between prints of the same figure, so the size has to be
            // chosen when the sheet is printed and not when the figure is built.
            CurrentDateFormat = c.format;
            ASSERT_TRUE(Print(figure, false));
            // Reading 2 is looked up because it stands in a data band. On the inverse-velocity
            // sheet reading 1 belongs to the head band, which would not show how the repeated rows
            // are set.
            const QString reading = TypeModule::FormatDateOrBlank(Day0 + 20 * Minute, NoDate, c.format) +
                                    QStringLiteral(" 00:20");
            const PrintDocument::Element* date = TextElement(1, reading);
            ASSERT_NE(date, nullptr) << reading.toStdString();
            EXPECT_EQ(date->fontSize, c.size) << calcType << " " << c.format;
        }
    }
}

TEST_F(CCollapseReportPrint, RowsPrintTheirValuesAndEmptyCells)
{
    // The sheet's head takes the site name from this shared record and not from the figure, so the
    // name is cleared again at the end of the test.
    OpenGenba.Name = QStringLiteral("北山地区");
    CFigCollapse figure;
    figure.fileName = QStringLiteral("S-1");
    Build(figure, CollapseInverseVelocity, 48);
    ColElementScatter picked = figure.CollapseDataArray(CollapseSeriesPicked);
    // The sheet prints displacements 2.5 above the stored value here, so -3.0 becomes -0.500. A
    // value between -1 and 0 is chosen because its whole part is 0 and cannot carry the sign by
    // itself.
    picked[0].DataX = -3.0; // displacement -0.5
    figure.SetCollapseDataArray(CollapseSeriesPicked, picked);
    figure.AnswerCollapse = MissingValue;
    ASSERT_TRUE(Print(figure, false));
    const QStringList first = Texts(1);
    EXPECT_TRUE(first.contains(QStringLiteral("北山地区")));
    EXPECT_TRUE(first.contains(QStringLiteral("福囿式")));
    EXPECT_TRUE(first.contains(QStringLiteral("(分/mm)")));
    // The first line: the reading, its displacement with the sign before the
    // digits, and the dashes of the columns that have nothing yet.
    EXPECT_EQ(LineAt(1, Top + 3420), (QStringList{QStringLiteral("2023/03/15 00:10"), QStringLiteral("    -0.500"),
                                                  QStringLiteral("-"), QStringLiteral("-")}));
    // The inverse velocity is the second line of its cell, 120 below the reading's line. The built
    // values run with the reading number, 101 for reading 1 and 122 for reading 22, so a row
    // shifted by one shows at once.
    EXPECT_EQ(LineAt(1, Top + 3540), QStringList{QStringLiteral("   101.000")});
    // Reading 1's failure time stands on the line of reading 2.
    EXPECT_EQ(LineAt(1, Top + 3630 + 180),
              (QStringList{QStringLiteral("2023/03/15 00:20"), QStringLiteral("     4.500"),
                           QStringLiteral("2025/12/10 00:00"), QStringLiteral("   501.000")}));
    // The end band: reading 22's inverse velocity and no failure time; page 2's
    // top band repeats it with reading 22's failure time on its first line.
    const double end = Top + 3630 + 20 * 540;
    // Twenty data bands below the head hold readings 2 to 21, so the end band is reading 22, at 22
    // * 10 minutes = 03:40. The failure time beside it is reading 21's, as 521.000 tells.
    EXPECT_EQ(LineAt(1, end + 180), (QStringList{QStringLiteral("2023/03/15 03:40"), QStringLiteral("    24.500"),
                                                QStringLiteral("2025/12/30 00:00"), QStringLiteral("   521.000")}));
    EXPECT_EQ(LineAt(1, end + 300), QStringList{QStringLiteral("   122.000")});
    // The top band is 1140 high, so this text reaches 60 into the first data row. It stays clear
    // of that row's own line, which is drawn at 1140 + 180 = 1320.
    EXPECT_EQ(LineAt(2, Top + 1200), QStringList{QStringLiteral("   122.000")});
    EXPECT_EQ(LineAt(2, Top + 1140 + 180), (QStringList{QStringLiteral("2023/03/15 03:50"), QStringLiteral("    25.500"),
                                                       QStringLiteral("2025/12/31 00:00"), QStringLiteral("   522.000")}));
    // No elevation and no predicted displacement: empty head cells.
    EXPECT_FALSE(first.contains(QStringLiteral("0.000")));

    // Secondary creep: the top band carries rate, time and displacement only.
    Build(figure, CollapseSecondaryCreep, 48);
    ASSERT_TRUE(Print(figure, false));
    EXPECT_EQ(LineAt(2, Top + 1200), (QStringList{QStringLiteral("   122.000"), QStringLiteral("2025/12/31 00:00"),
                                                  QStringLiteral("   522.000")}));
    EXPECT_TRUE(LineAt(2, Top + 330).isEmpty());
    EXPECT_TRUE(Texts(1).contains(QStringLiteral("斉藤式（2次クリープ）")));

    // Tertiary creep: one line a row; a trial of no date or day 0 prints no
    // correlation, time or displacement.
    Build(figure, CollapseTertiaryCreep, 30, 20, 3);
    ColElementScatter trials = figure.CollapseDataArray(CollapseSeriesTrials);
    // Index 1 is the second trial. Trial 1 stays whole, so the two rows can be compared one below
    // the other.
    trials[1].PlotDate = 0;
    figure.SetCollapseDataArray(CollapseSeriesTrials, trials);
    // The series holds 20 trials, so a printed 250 can only come from the figure's setting and not
    // from a count of the rows.
    figure.CalcCount = 250;
    ASSERT_TRUE(Print(figure, false));
    EXPECT_TRUE(Texts(1).contains(QStringLiteral("250")));
    // Trials follow the readings, so trial 1 is row 31, below 30 rows of 270, and its text stands
    // 60 under the top of the row. Row 31 is still on page 1, which holds 43.
    const double trial1 = Top + 3360 + 30 * 270 + 60;
    EXPECT_EQ(LineAt(1, trial1), (QStringList{QStringLiteral("     0.501"), QStringLiteral("2025/12/10 00:00"),
                                              QStringLiteral("   901.000")}));
    EXPECT_TRUE(LineAt(1, trial1 + 270).isEmpty());
    // A reading's row ends after its displacement: the columns for correlation, time and failure
    // displacement belong to the trials and stay empty here.
    EXPECT_EQ(LineAt(1, Top + 3360 + 60), (QStringList{QStringLiteral("2023/03/15 00:10"), QStringLiteral("     3.500")}));
    OpenGenba.Name.clear();
}

TEST_F(CCollapseReportPrint, AReportWithoutPagesPrintsNothing)
{
    CFigCollapse figure;
    Build(figure, CollapseSecondaryCreep, 0);
    // A maximum that no run of this report would set. Finding 7 again afterwards shows that a
    // report without pages leaves the bar alone, its range included.
    bar.setMaximum(7);
    EXPECT_FALSE(Print(figure, true));
    EXPECT_EQ(report->PageCount(), 0);
    EXPECT_TRUE(Texts(1).isEmpty());
    // The one page is the blank one that StartDoc opens; the report adds none, not even the
    // summary that was asked for.
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(bar.maximum(), 7);

    // A deciding page of no rows prints its header and an empty grid.
    for (const int32_t calcType : {CollapseTertiaryCreep, CollapseSecondaryCreep, CollapseInverseVelocity}) {
        Build(figure, calcType, 0);
        // With all pages asked for, no rows meant no pages. The deciding page exists even without
        // rows, so the same empty figure now prints, is numbered 1/1 and moves the bar one step.
        ASSERT_TRUE(Print(figure, false, false));
        ASSERT_EQ(doc.PageCount(), 1);
        EXPECT_TRUE(Texts(1).contains(QStringLiteral("1/1")));
        EXPECT_EQ(Height(1), 14970);
        EXPECT_EQ(values, (std::vector<int>{0, 1, 0}));
    }
}

TEST(CollapseSheetLayouts, BandHeightsMembersAndHiddenLines)
{
    using CollapseSheetLayouts::MakeBand;
    const struct {
        CollapseBand band;
        int32_t height;
        std::vector<const char*> small;
    } cases[] = {
        {CollapseBand::HukuzonoHead, 3630, {"strKansokuBi", "strHoukaiTime"}},
        {CollapseBand::HukuzonoTop, 1140, {"strHoukaiTime"}},
        {CollapseBand::HukuzonoData, 540, {"strKansokuBi", "strHoukaiTime"}},
        {CollapseBand::HukuzonoEnd, 540, {"strKansokuBi"}},
        {CollapseBand::Saito2Head, 3630, {"strKansokuBi", "strHoukaiTime"}},
        {CollapseBand::Saito2Top, 1140, {"strHoukaiTime"}},
        {CollapseBand::Saito2Data, 540, {"strKansokuBi", "strHoukaiTime"}},
        {CollapseBand::Saito2End, 540, {"strKansokuBi", "strHoukaiTime"}},
        {CollapseBand::Saito3Head, 3360, {}},
        {CollapseBand::Saito3Top, 1140, {}},
        {CollapseBand::Saito3Data, 270, {"strKansokuBi", "strHoukaiTime"}},
    };
    for (const auto& c : cases) {
        CollapseBandForm band = MakeBand(c.band);
        const QString name = CollapseSheetLayouts::BandName(c.band);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(band.Form().Name(), name);
        EXPECT_EQ(band.EndLineY(), c.height);
        // The switch is set on a fresh band, and then all labels of size 8 are gathered. The lists
        // must match in order and in full, so a label missed by the switch fails, and so does one
        // that became small without being listed.
        band.SetIsSmallFont(true);
        std::vector<QString> small;
        for (const auto& control : band.Form().Controls())
            if (const auto* label = std::get_if<LayoutLabel>(&control); label && label->FontSize == 8)
                small.push_back(label->Name);
        std::vector<QString> expected;
        for (const char* label : c.small)
            expected.push_back(QLatin1String(label));
        EXPECT_EQ(small, expected);
        // Drawn, the band shows none of its marker lines and no line below its height but the grid's overlap.
        PrintDocument doc;
        doc.StartDoc();
        // Drawn at 0, 0, the elements have the band's own coordinates and can be compared with its
        // height directly.
        PrintModule::PrintLayoutForm(doc, band.Form(), 0, 0);
        doc.EndDoc();
        for (const auto& e : doc.Elements(1))
            if (e.kind == PrintDocument::ElementKind::Line) {
                EXPECT_LE(e.x2, 9720);
                EXPECT_LE(std::max(e.y1, e.y2), c.height + 300.0);
            }
        for (const char* hidden : {"EndLine", "SideLines(0)", "SideLines(1)"})
            EXPECT_FALSE(band.Form().Line(QLatin1String(hidden)).Visible);
    }
    // The tertiary bottom rule is thick only while it is the last row.
    CollapseBandForm data = MakeBand(CollapseBand::Saito3Data);
    // The rule is switched on and off on one form, which shows that a band drawn as the last row
    // can serve for an inner row afterwards.
    data.SetEndRow(true);
    EXPECT_EQ(data.Form().Line(QStringLiteral("BottomLine")).BorderWidth, 3);
    data.SetEndRow(false);
    EXPECT_EQ(data.Form().Line(QStringLiteral("BottomLine")).BorderWidth, 1);
    // The Fukuzono end band's failure-time labels print their empty design texts.
    CollapseBandForm end = MakeBand(CollapseBand::HukuzonoEnd);
    EXPECT_TRUE(end.Form().Label(QStringLiteral("strHoukaiTime")).Caption.isEmpty());
    EXPECT_FALSE(MakeBand(CollapseBand::HukuzonoTop).Form().Line(QStringLiteral("Line2")).Visible);
    // Every summary page carries the labels the printer fills and fits its page.
    for (const int32_t calcType : {0, 1, 2}) {
        LayoutForm summary = CollapseSheetLayouts::MakeSummary(calcType);
        // The lookup is the check: a name the form does not hold would make Label throw. The
        // printer fills these labels by name, so renaming one in a layout has to be matched there.
        for (const char* label : {"strFileName", "strKaisiTime", "strSaisyuTime", "strKankaku", "strHoukaiTime",
                                  "strYosokuHendo"})
            EXPECT_NO_THROW(summary.Label(QLatin1String(label)));
        EXPECT_NO_THROW(summary.Label(QLatin1String(calcType == 0 ? "strKaisu" : "strGenba")));
        if (calcType == 1) {
            EXPECT_NO_THROW(summary.Label(QStringLiteral("strKuikan")));
        }
        for (const auto& control : summary.Controls()) {
            if (const auto* label = std::get_if<LayoutLabel>(&control)) {
                // Label positions count from the top of the sheet, which is itself printed 420
                // down the page. The limit takes that and a margin of 300 off: 16838 - 420 - 300 =
                // 16118.
                EXPECT_LT(label->Top, 16838 - 420 - 300) << label->Name.toStdString();
            }
        }
    }
}

TEST_F(CCollapseReportPrint, TheSheetReadsBackFromThePdf)
{
    const QString title = QStringLiteral("崩壊予測計算書");
    // The PDFs go with this directory when the test ends. The page pictures rendered at the end of
    // the loop go to the working directory instead and stay for viewing.
    QTemporaryDir dir;
    for (const int32_t calcType : {CollapseTertiaryCreep, CollapseSecondaryCreep, CollapseInverseVelocity}) {
        SCOPED_TRACE(calcType);
        // The long era format on one of them, for a look at the widest dates.
        CurrentDateFormat = calcType == CollapseInverseVelocity ? 4 : 1;
        CFigCollapse figure;
        figure.fileName = QStringLiteral("伸縮計Ｓ－１");
        BuildThreePages(figure, calcType);
        figure.CalcStartTime = Day0 + 10 * Minute;
        // A date is a day number whose fraction is the time of day, so .5 must print as 12:00. The
        // displacement 612.25 must come out with three decimals and its unit.
        figure.AnswerTime = 46012.5;
        figure.AnswerCollapse = 612.25;
        CCollapseReport sheet;
        sheet.SetHeader(figure);
        sheet.IsPrintLastPageOnly = false;
        sheet.MakeReportData(figure);
        // The builder holds the sheet by reference, and the sheet lives for one turn of this loop.
        // The null bar shows that the report also prints without progress.
        PrintModule::RegisterPageBuilder(title, [&](PrintDocument& control, const int16_t& left, const int16_t& top,
                                                    QWidget*) { sheet.PrintReport(control, left, top, nullptr); });
        PrintModule::PrintSheetByTitle(doc, title, figure.fileName, nullptr);
        // An empty builder takes the lambda's place before the sheet is destroyed. It stands ahead
        // of the first ASSERT after printing, since a failing ASSERT would leave the function with
        // the lambda still registered.
        PrintModule::RegisterPageBuilder(title, {});
        // The summary comes first and the three table pages follow; IsPrintSummary was left at its
        // default.
        ASSERT_EQ(doc.PageCount(), 4);
        const QString path = dir.filePath(QStringLiteral("sheet%1.pdf").arg(calcType));
        ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, path).Ok());
        const auto pdf = IndependentReaders::ReadPdf(path);
        ASSERT_TRUE(pdf.failure.isEmpty()) << pdf.failure.toStdString();
        ASSERT_EQ(pdf.pageSizes.size(), 4);
        EXPECT_NEAR(pdf.pageSizes[0].width(), 595.3, 0.5);
        // Text read from a PDF has blanks that follow the layout, so they are removed before
        // comparing. The expected texts are therefore written without them, such as a date joined
        // directly to 12:00.
        const QString text = QString(pdf.text).remove(QLatin1Char(' '));
        // The calculation type is the index here and for the picture names below, so both arrays
        // must keep the order of the constants' values: tertiary, secondary, inverse velocity.
        static const char16_t* const titles[] = {u"斉藤式の３次クリープによる崩壊予測法", u"斉藤式の２次クリープによる崩壊予測法",
                                                 u"福囿式の2次クリープ式（移動速度の逆数）による崩壊予測法"};
        for (const QString& expected :
             {QString::fromUtf16(titles[calcType]), QStringLiteral("崩壊予測時間一覧表"), QStringLiteral("1/3"),
              QStringLiteral("2/3"), QStringLiteral("3/3"), QStringLiteral("伸縮計Ｓ－１"),
              TypeModule::FormatDateOrBlank(46012.5, NoDate, CurrentDateFormat) + QStringLiteral("12:00"),
              QStringLiteral("612.250mm")})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
        const char* names[] = {"CollapseSheetSaito3", "CollapseSheetSaito2", "CollapseSheetHukuzono"};
        for (int page : {1, 2, 3})
            EXPECT_TRUE(IndependentReaders::RenderPdfPage(
                path, page, QDir::currentPath() + QStringLiteral("/%1-%2.png").arg(QLatin1String(names[calcType])).arg(page),
                110));
    }
}

} // namespace
} // namespace collapse_report_print

// The sheet of a figure that its own calculation filled, from an accelerating
// extensometer: the deciding page holds the interval or trial that gave the
// answer, and the printed head and that row carry the figure's failure time.
namespace collapse_report_calculated {
namespace {

// The base class supplies the gauge tables and AddExpand. It is not the printing fixture above, so
// each test here saves and restores the date format itself.
class CalculatedSheet : public CollapseSiteTest {};

TEST_F(CalculatedSheet, TheDecidingRowCarriesTheFiguresAnswer)
{
    const int16_t savedFormat = CurrentDateFormat;
    CurrentDateFormat = 1;
    std::vector<CollapseReading> readings;
    const double failure = Base + 60 * 10 * Minute;
    // The 58 readings end 570 minutes after Base, 30 before the failure, so the logarithm's
    // argument stays positive; k = 60 would make it 0. The displacement rises from about 53.5 to
    // 65.5, faster towards the end.
    for (int k = 0; k < 58; ++k) {
        const double date = Base + k * 10 * Minute;
        readings.push_back({date, 50.0 - 4.0 * std::log(failure - date)});
    }
    // The returned reference is the stored record, so the header fields set through it are what
    // SetHeader later finds under the name E-1.
    ExpandGaugeRecord& gauge = AddExpand(QStringLiteral("E-1"), readings);
    gauge.Header.LineName = QStringLiteral("測線A");
    gauge.Header.BlockName = QStringLiteral("Bブロック");
    gauge.Header.Position.Elevation = 12.345;
    for (const int32_t calcType : {CollapseTertiaryCreep, CollapseSecondaryCreep, CollapseInverseVelocity}) {
        SCOPED_TRACE(calcType);
        CFigCollapse figure;
        figure.CalcType = calcType;
        figure.DataType = CFigCollapse::ExtensometerKind;
        figure.fileName = QStringLiteral("E-1");
        figure.CalcStartTime = Base;
        figure.CalcStep = 10;
        figure.CalcStepType = 2;
        figure.CalcCount = 250;
        figure.PickData(true);
        // Without an answer the search for the deciding row below would have nothing to match, so
        // the test stops here.
        ASSERT_NE(figure.AnswerTime, NoDate);
        ASSERT_GT(figure.AnswerTimeIndex, 0);
        CCollapseReport report;
        report.SetHeader(figure);
        EXPECT_EQ(report.Sokusen, QStringLiteral("測線A"));
        EXPECT_EQ(report.BlockName, QStringLiteral("Bブロック"));
        EXPECT_EQ(report.Hyoukou, 12.345);
        report.IsPrintSummary = false;
        report.IsUseFilter = false;
        report.MakeReportData(figure);
        // IsPrintLastPageOnly keeps its default, which yields the deciding page alone; the 58
        // readings would need more than one page.
        ASSERT_EQ(report.PageCount(), 1);
        const CCollapseRptPage& page = report.Page(1);
        // The deciding row: the chosen trial, or the reading that starts the interval.
        const int32_t readingsUsed = int32_t(figure.CollapseDataArray(CollapseSeriesPicked).size());
        bool found = false;
        // Page items count from 1 to count() inclusive. The times are compared exactly, so the row
        // must carry the very value the figure chose and not one worked out again.
        for (int16_t i = 1; i <= page.count(); ++i)
            found = found || page.Item(i).HoukaiTime == figure.AnswerTime;
        EXPECT_TRUE(found);
        if (calcType != CollapseTertiaryCreep) {
            // The page ends with the last reading the deciding calculation used.
            const double last = page.Item(page.count()).KansokuBi;
            // A secondary-creep interval starting at reading 40 ends at 41, an inverse-velocity
            // one at 42. Near the end the sum can pass the data: 57 + 2 = 59 is held to 58. The
            // result counts from 1, hence the - 1 at the array.
            const int32_t lastUsed = std::min(readingsUsed, figure.AnswerTimeIndex + (calcType == CollapseInverseVelocity ? 2 : 1));
            EXPECT_EQ(last, figure.CollapseDataArray(CollapseSeriesPicked)[size_t(lastUsed - 1)].PlotDate);
        }
        PrintDocument doc;
        doc.StartDoc();
        ASSERT_TRUE(report.PrintReport(doc, 850, 420, nullptr));
        doc.EndDoc();
        QStringList texts;
        for (const auto& e : doc.Elements(1))
            if (e.kind == PrintDocument::ElementKind::Text)
                texts << e.text;
        const QString answer = TypeModule::FormatDateOrBlank(figure.AnswerTime, NoDate, 1) + QLatin1Char(' ') +
                               TypeModule::FormatDateOrBlank(figure.AnswerTime, NoDate, 70);
        // Two is the least that shows both places, the head and the deciding row; one alone would
        // satisfy a plain contains.
        EXPECT_GE(texts.count(answer), 2) << answer.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("  12.345")));
        EXPECT_TRUE(texts.contains(QStringLiteral("1/1")));
    }
    CurrentDateFormat = savedFormat;
}

// numpy's inverse-velocity lines of random extensometers give the failure
// times that the printed sheet lists, read back from its PDF.
TEST_F(CalculatedSheet, PdfFailureTimesEqualNumpys)
{
    // The comparison needs numpy, so it is skipped where that is not installed. The skip stands
    // before the date format is changed, so nothing has to be restored on this way out.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("numpy")))
        GTEST_SKIP() << "python3-numpy is not installed";
    const int16_t savedFormat = CurrentDateFormat;
    CurrentDateFormat = 1;
    QTemporaryDir dir;
    const CollapseNumpy::NumpyGauges numpy =
        CollapseNumpy::RunNumpyOnRandomGauges(12, dir.filePath(QStringLiteral("gauges.txt")), AddExpand);
    ASSERT_TRUE(numpy.run.ok) << numpy.run.failure.toStdString();
    int compared = 0;
    for (size_t s = 0; s < numpy.gauges.size(); ++s) {
        const QString name = QStringLiteral("E%1").arg(s);
        SCOPED_TRACE(name.toStdString());
        QStringList expected;
        // Date and time are joined without a blank, unlike on the sheet, because the blanks are
        // taken out of the PDF's text before the search.
        for (const double time : CollapseNumpy::InverseVelocityTimes(numpy, s))
            expected << TypeModule::FormatDateOrBlank(time, NoDate, 1) + TypeModule::FormatDateOrBlank(time, NoDate, 70);

        CFigCollapse figure;
        figure.CalcType = CollapseInverseVelocity;
        figure.DataType = CFigCollapse::ExtensometerKind;
        figure.fileName = name;
        // Both sides must start from the same reading, since another creep start would give other
        // intervals and so other failure times.
        figure.CalcStartTime = numpy.gauges[s].creepStart;
        ASSERT_TRUE(figure.PickData(true));
        CCollapseReport report;
        report.SetHeader(figure);
        // The failure times of all intervals are looked for, not just the deciding one, so the
        // whole table has to be printed.
        report.IsPrintLastPageOnly = false;
        report.IsUseFilter = false;
        report.IsPrintSummary = false;
        report.MakeReportData(figure);
        PrintDocument doc;
        doc.StartDoc();
        ASSERT_TRUE(report.PrintReport(doc, 850, 420, nullptr));
        doc.EndDoc();
        const QString path = dir.filePath(name + QStringLiteral(".pdf"));
        ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, path).Ok());
        const auto pdf = IndependentReaders::ReadPdf(path);
        ASSERT_TRUE(pdf.failure.isEmpty()) << pdf.failure.toStdString();
        const QString text = QString(pdf.text).remove(QLatin1Char(' '));
        // This shows that each of numpy's times is on the sheet; it does not check their order or
        // whether the sheet lists more.
        for (const QString& time : expected)
            EXPECT_TRUE(text.contains(time)) << time.toStdString();
        compared += int(expected.size());
    }
    // Gauges that yield no times would let the loop pass without comparing anything, so a least
    // number of comparisons is required over all of them.
    EXPECT_GT(compared, 50);
    CurrentDateFormat = savedFormat;
}

} // namespace
} // namespace collapse_report_calculated
