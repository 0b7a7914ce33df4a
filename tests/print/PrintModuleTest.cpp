/*
 * Checks how a sheet gets from its title to drawn page elements. PrintSheetByTitle picks paper,
 * orientation and origin, opens the document, runs the builder registered for the title, ends the
 * document and names it; builders draw bands with PrintLayoutForm, which turns labels, lines and
 * shapes into elements. The later tests cover the helpers around this: alignment, rounding, the
 * date grid and the water-level header. Much of the state is shared by the whole module (scales,
 * builders, hooks, headers), so tests set what they depend on and take their builders and hooks
 * out again.
 */
#include "print/PrintModule.h"

#include "files/GenbaRecord.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintJobName.h"

#include <gtest/gtest.h>

namespace {

using Kind = PrintDocument::ElementKind;

// A document with a page begun, as a page builder finds it.
class PrintModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scales are shared by the module, and the positions expected in these tests hold only
        // at scale 1.
        PrintModule::PrintScaleX = PrintModule::PrintScaleY = PrintModule::PrintFontScale = 1;
        // PrintLayoutForm is called directly in many tests, without PrintSheetByTitle to open the
        // document first.
        doc.StartDoc();
    }
    // Ends the document and returns what page 1 holds, in drawing order. Call it last: anything to
    // be read from the open document, such as the current font, has to be read before.
    std::vector<PrintDocument::Element> Drawn()
    {
        doc.EndDoc();
        return doc.Elements(1);
    }

    PrintDocument doc;
};

TEST_F(PrintModuleTest, DispatchChoosesPaperOrientationAndOriginByTitle)
{
    struct Case {
        const char16_t* title;
        int16_t paper, orientation, left, top;
    };
    // Orientation 0 is portrait and 1 is landscape. An unknown title gets the same A4 portrait and
    // origin 850, 420 as the ordinary portrait sheets, and titles must match to the character, as
    // the two spellings with different brackets show.
    const Case cases[] = {
        {u"孔内月報", PrintDocument::PaperA3, 1, 900, 1200},
        {u"ＧＰＳ計算書", PrintDocument::PaperA4, 1, 120, 420},
        {u"孔内水位測定表", PrintDocument::PaperA4, 0, 850, 420},
        {u"孔内傾斜計計算書", PrintDocument::PaperA4, 1, 620, 1200},
        {u"パイプ式歪計計算書 (2方向4ゲージ)", PrintDocument::PaperA4, 1, 620, 1200},
        {u"パイプ式歪計計算書（2方向4ゲージ）", PrintDocument::PaperA4, 0, 850, 420}, // full-width: another title
        {u"観測情報年報", PrintDocument::PaperA4, 1, 620, 1200},
        {u"現場概要", PrintDocument::PaperA4, 0, 850, 420},
        {u"知らない表", PrintDocument::PaperA4, 0, 850, 420},
    };
    for (const Case& c : cases) {
        const QString title = QString::fromUtf16(c.title);
        int16_t seenLeft = 0, seenTop = 0;
        // A marker that is never dereferenced. Finding nullptr here afterwards proves that the
        // builder ran and was handed the owner given to PrintSheetByTitle.
        QWidget* seenOwner = reinterpret_cast<QWidget*>(1);
        // The lambda refers to locals of this loop pass, so it is unregistered before the pass
        // ends.
        PrintModule::RegisterPageBuilder(title, [&](PrintDocument& control, const int16_t& left, const int16_t& top,
                                                    QWidget* owner) {
            seenLeft = left;
            seenTop = top;
            seenOwner = owner;
            // The builder finds the document already open; opening and ending it is the work of
            // PrintSheetByTitle.
            EXPECT_TRUE(control.IsOpen());
            PrintModule::RecordPageOrientation(control);
        });
        PrintDocument control;
        PrintModule::PrintSheetByTitle(control, title, QStringLiteral("W-1"), nullptr);
        PrintModule::RegisterPageBuilder(title, {});
        EXPECT_EQ(control.PagePaperSize(1), c.paper) << title.toStdString();
        EXPECT_EQ(control.PageOrientation(1), c.orientation) << title.toStdString();
        // The origin chosen for the title also stays in the module's own variables after the sheet
        // is done, not only in the builder's arguments.
        EXPECT_EQ(PrintModule::PrintLeft, c.left) << title.toStdString();
        EXPECT_EQ(PrintModule::PrintTop, c.top) << title.toStdString();
        EXPECT_EQ(seenLeft, c.left);
        EXPECT_EQ(seenTop, c.top);
        EXPECT_EQ(seenOwner, nullptr);
        // Filled by the builder's call to RecordPageOrientation and indexed by page number, which
        // starts at 1.
        EXPECT_EQ(PrintModule::PageOrientations[1], c.orientation);
        EXPECT_FALSE(control.IsOpen());
        EXPECT_EQ(PrintModule::PrintItemName, QStringLiteral("W-1"));
    }
}

TEST_F(PrintModuleTest, ATitleWithoutABuilderGivesAnEmptyEndedA4PortraitDocument)
{
    PrintDocument control;
    // Settings left over from another sheet; the dispatch must replace them although no builder
    // runs.
    control.SetPaperSize(PrintDocument::PaperA3);
    control.SetOrientation(PrintDocument::Landscape);
    PrintModule::PrintSheetByTitle(control, QStringLiteral("知らない表"), QString(), nullptr);
    EXPECT_FALSE(control.IsOpen());
    // Opening the document already begins page 1, so even a sheet that draws nothing has one page.
    EXPECT_EQ(control.PageCount(), 1);
    EXPECT_TRUE(control.Elements(1).empty());
    EXPECT_EQ(control.PagePaperSize(1), PrintDocument::PaperA4);
    EXPECT_EQ(control.PageOrientation(1), PrintDocument::Portrait);
}

// One control built over and over, as the preview window's: each sheet
// replaces the name the last one left, also where it has no item. A sheet is
// named after the heading label of the band it prints on its first page, with
// the sheet's kind where two sheets print that heading; one that prints none
// there keeps its title. A workbook named after the heading its sheet's first
// page prints proposes the file the sheet's PDF proposes, with ".xlsx".
TEST_F(PrintModuleTest, EverySheetNamesItsDocumentAfterTheHeadingItsFirstPagePrintsAndThePrintedItemName)
{
    // A band of one label, the heading when `heading` is set.
    const auto band = [](const char16_t* caption, bool heading, bool enabled = true,
                         const char16_t* jobHeading = u"") {
        // The line comes first in the band, so the heading has to be found among the labels rather
        // than taken from the first item.
        LayoutForm form(QStringLiteral("Head"));
        form.AddLine({.Name = QStringLiteral("Line1"), .X2 = 100});
        LayoutLabel& label = form.AddLabel(
            {.Name = QStringLiteral("Label1"), .Caption = QString::fromUtf16(caption), .FontSize = 15.75});
        label.Heading = heading;
        label.Enabled = enabled;
        // Empty in most cases, and then the caption gives the name; when set, it replaces the
        // caption in the job name, as for the sheet whose name ends in (変動量差).
        label.JobHeading = QString::fromUtf16(jobHeading);
        return form;
    };
    const struct {
        const char* road;
        const char16_t* title;
        const char16_t* item;
        // The bands of page 1 and of page 2 (none when empty).
        std::vector<LayoutForm> first, second;
        const char16_t* name;
    } cases[] = {
        {"heading of the first page", u"孔内水位測定表", u"W-1", {band(u"孔内水位計算書", true)}, {}, u"孔内水位計算書 W-1"},
        {"no item", u"現場概要", u"", {band(u"現場情報", true)}, {}, u"現場情報"},
        {"referenced item", u"孔内傾斜計計算書", u"<B-1> 別現場", {band(u"孔内傾斜計計算書", true)}, {},
         u"孔内傾斜計計算書 B-1"},
        {"one of two sheets of one heading", u"孔内傾斜計計算書", u"B-1",
         {band(u"孔内傾斜計計算書", true, true, u"孔内傾斜計計算書(変動量差)")}, {}, u"孔内傾斜計計算書(変動量差) B-1"},
        {"a band before the heading's", u"気象年報", u"R-2", {band(u"1/1", false), band(u"気象年報(降水量)", true)}, {},
         u"気象年報(降水量) R-2"},
        {"no heading marked", u"観測情報年報", u"", {band(u"観測情報", false)}, {}, u"観測情報年報"},
        {"a heading only on page 2", u"回帰解析報告書", u"W-1", {band(u"1. 概要", false)}, {band(u"表", true)},
         u"回帰解析報告書 W-1"},
        {"a heading not printed", u"実効雨量計算書", u"R-2", {band(u"実効雨量計算書", true, false)}, {},
         u"実効雨量計算書 R-2"},
        {"no builder", u"知らない表", u"", {}, {}, u"知らない表"},
    };
    PrintDocument control;
    for (const auto& c : cases) {
        const QString title = QString::fromUtf16(c.title);
        if (!c.first.empty())
            PrintModule::RegisterPageBuilder(title, [&c](PrintDocument& doc, const int16_t&, const int16_t&, QWidget*) {
                // By reference to the case, which outlives the builder: it is unregistered right
                // after the sheet is built.
                for (const LayoutForm& form : c.first) {
                    PrintModule::PrintLayoutForm(doc, form, 0, 0);
                }
                // Page 2 is begun in every built case, also when it has no bands. A heading
                // printed there must not rename the document, because only the first page counts.
                doc.NewPage();
                for (const LayoutForm& form : c.second) {
                    PrintModule::PrintLayoutForm(doc, form, 0, 0);
                }
            });
        // The item may carry the name in angle brackets: "<B-1> 別現場" ends up as "B-1" in the
        // document name. With an empty item the name has no trailing space.
        PrintModule::PrintSheetByTitle(control, title, QString::fromUtf16(c.item), nullptr);
        PrintModule::RegisterPageBuilder(title, {});
        EXPECT_EQ(control.DocName(), QString::fromUtf16(c.name)) << c.road;
        // What the first page's bands give a workbook's name, read without printing them.
        QString heading;
        // The first band that yields a heading wins. For the 気象年報 case the band "1/1" yields none,
        // so the search goes on to the second.
        for (const LayoutForm& form : c.first)
            if (heading.isEmpty())
                heading = PrintModule::JobHeadingOf(form);
        // Without a heading the name is made from title and item, the same way JobName makes it.
        // With one, the workbook's file name must match the one derived from the document name.
        if (heading.isEmpty())
            EXPECT_EQ(control.DocName(), PrintModule::JobName(title, QString::fromUtf16(c.item))) << c.road;
        else
            EXPECT_EQ(PrintModule::WorkbookFileName(heading, QString::fromUtf16(c.item)),
                      PrintJobName::FileName(control.DocName(), QStringLiteral("xlsx")))
                << c.road;
    }
}

TEST_F(PrintModuleTest, LabelsArePlacedByTheirTag)
{
    // Full-width characters of 10 pt are 200 twips wide: "ＡＢ" is 400.
    LayoutForm form;
    // The label's left edge is 850 + 100 = 950 and its width 1000, which leaves 600 beside the
    // text of 400. Tag "c" adds half of that, 1250, and "r" all of it, 1550; any other tag stays
    // at the left edge.
    const struct {
        const char* tag;
        double x;
    } cases[] = {{"c", 1250}, {"r", 1550}, {"", 950}, {"x", 950}};
    for (const auto& c : cases)
        form.AddLabel({.Caption = QStringLiteral("ＡＢ"), .Tag = QString::fromLatin1(c.tag), .FontSize = 10,
                       .Left = 100, .Top = 50, .Width = 1000});
    PrintModule::PrintLayoutForm(doc, form, 850, 420);
    const auto e = Drawn();
    ASSERT_EQ(e.size(), 4u);
    // Elements come in the order the labels were added, so each index matches its case. The
    // tolerance of 0.5 allows for measured text widths; the vertical position, 420 + 50, is exact.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(e[i].x1, cases[i].x, 0.5) << cases[i].tag;
        EXPECT_DOUBLE_EQ(e[i].y1, 470);
    }
}

TEST_F(PrintModuleTest, ASpreadLabelRunsFromItsLeftToItsRightEdge)
{
    LayoutForm form;
    // Each character becomes an element of its own. The last one, 200 wide, must end at 300 + 1500
    // = 1800 and so starts at 1600; the step between the three is (1500 - 200) / 2 = 650, which
    // puts the middle one at 950.
    form.AddLabel({.Caption = QStringLiteral("現場名"), .Tag = QStringLiteral("e"), .FontSize = 10, .Left = 300,
                   .Top = 0, .Width = 1500, .Enabled = false});
    form.AddLabel({.Caption = QStringLiteral("名"), .Tag = QStringLiteral("e"), .FontSize = 10, .Left = 300,
                   .Top = 500, .Width = 1500});
    PrintModule::PrintLayoutForm(doc, form, 0, 0);
    const auto e = Drawn();
    ASSERT_EQ(e.size(), 4u); // drawn although disabled
    EXPECT_NEAR(e[0].x1, 300, 0.5);
    EXPECT_NEAR(e[1].x1, 950, 0.5);
    EXPECT_NEAR(e[2].x1, 1600, 0.5);
    EXPECT_EQ(e[2].text, QStringLiteral("名"));
    EXPECT_NEAR(e[3].x1, 300, 0.5); // one character: at the left, no division by zero
}

TEST_F(PrintModuleTest, LabelFontsPrintAtWholePointSizesAndADisabledLabelOnlySetsTheFont)
{
    LayoutForm form;
    // Sizes are rounded to whole points but never down to nothing: 11.25 gives 11, 9.75 gives 10,
    // 15.75 gives 16, and 0.4 gives 1 rather than 0.
    for (double size : {11.25, 9.75, 0.4, 15.75})
        form.AddLabel({.Caption = QStringLiteral("値"), .FontSize = size});
    // Disabled, so it adds no element, yet its font stays set on the document for whatever is
    // drawn next.
    form.AddLabel({.Caption = QStringLiteral("隠"), .FontName = QStringLiteral("ＭＳ ゴシック"), .FontSize = 20,
                   .FontBold = true, .Enabled = false});
    PrintModule::PrintLayoutForm(doc, form, 0, 0);
    EXPECT_EQ(doc.FontName(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(doc.FontSize(), 20);
    EXPECT_TRUE(doc.FontBold());
    const auto e = Drawn();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].fontSize, 11);
    EXPECT_EQ(e[1].fontSize, 10);
    EXPECT_EQ(e[2].fontSize, 1);
    EXPECT_EQ(e[3].fontSize, 16);
}

TEST_F(PrintModuleTest, LinesSetThePenAndTheRectangleKeepsTheLastOne)
{
    LayoutForm form;
    // Not visible, so it is skipped altogether: it draws nothing, and its wide dashed pen must not
    // show up in the lines after it.
    form.AddLine({.Visible = false, .BorderStyle = 2, .BorderWidth = 9, .X1 = 0, .Y1 = 0, .X2 = 1, .Y2 = 1});
    // Border styles and pen styles are numbered differently: border 1, 0 and 3 give pen 0, 5 and
    // 2.
    form.AddLine({.BorderStyle = 1, .BorderWidth = 3, .X1 = 10, .Y1 = 20, .X2 = 1000, .Y2 = 20});
    form.AddLine({.BorderStyle = 0, .BorderWidth = 1, .X1 = 10, .Y1 = 30, .X2 = 1000, .Y2 = 30});
    form.AddLine({.BorderStyle = 3, .BorderWidth = 1, .X1 = 10, .Y1 = 40, .X2 = 1000, .Y2 = 40});
    // A shape sets no pen itself, so the result depends on the line printed before it. Its place
    // is origin plus offset: 850 + 100 = 950 to 950 + 300 = 1250 across, and 620 to 1020 down.
    form.AddShape({.Left = 100, .Top = 200, .Width = 300, .Height = 400});
    // Neither this shape, of another kind than the default, nor the invisible one below is drawn,
    // which leaves 4 elements from the 7 items.
    form.AddShape({.Shape = 3, .Left = 0, .Top = 0, .Width = 1, .Height = 1});
    form.AddShape({.Visible = false, .Left = 0, .Top = 0, .Width = 1, .Height = 1});
    PrintModule::PrintLayoutForm(doc, form, 850, 420);
    const auto e = Drawn();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].penStyle, 0);
    EXPECT_EQ(e[0].penWidth, 15);
    EXPECT_DOUBLE_EQ(e[0].x1, 860);
    EXPECT_DOUBLE_EQ(e[0].y2, 440);
    EXPECT_EQ(e[1].penStyle, 5); // transparent border: the null pen
    EXPECT_EQ(e[2].penStyle, 2);
    EXPECT_EQ(e[3].kind, Kind::Rectangle);
    EXPECT_EQ(e[3].penStyle, 2); // dotted, as the line before it
    EXPECT_EQ(e[3].brushStyle, PrintDocument::BrushTransparent);
    EXPECT_DOUBLE_EQ(e[3].x1, 950);
    EXPECT_DOUBLE_EQ(e[3].y1, 620);
    EXPECT_DOUBLE_EQ(e[3].x2, 1250);
    EXPECT_DOUBLE_EQ(e[3].y2, 1020);
}

TEST_F(PrintModuleTest, AlignersAnswerTheWorkedLefts)
{
    // Plain centring would give (2640 + 4260) / 2 - 600 / 2 = 3150; the expected value lies 38
    // further to the right.
    EXPECT_EQ(PrintModule::CenteredLeft(2640, 4260, 600, 9.75), 3188);
    EXPECT_EQ(PrintModule::RightAlignedLeft(5000, 1234), 3766);
    // Sized to the caption: 3 full-width characters of 10 pt.
    LayoutLabel label{.Caption = QStringLiteral("現場名"), .FontSize = 10, .Width = 5};
    const LayoutLine a{.X1 = 1000}, b{.X1 = 3000};
    // Works on the label as well as answering: it turns AutoSize on and replaces the width of 5 by
    // the measured one, about 3 x 200 = 600. The checks below read label.Width and so must come
    // after it.
    const int16_t centred = PrintModule::GetCenteredLeft(label, a, b);
    EXPECT_TRUE(label.AutoSize);
    EXPECT_EQ(centred, PrintModule::CenteredLeft(1000, 3000, label.Width, 10));
    EXPECT_NEAR(label.Width, 600, 6);
    EXPECT_EQ(PrintModule::GetRightAlignedLeft(label, 5000), 5000 - label.Width);
}

TEST_F(PrintModuleTest, PositionsRoundHalfToEvenIntoSixteenBits)
{
    // Exact halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
    EXPECT_EQ(PrintModule::ToTwips16(2.5), 2);
    EXPECT_EQ(PrintModule::ToTwips16(3.5), 4);
    EXPECT_EQ(PrintModule::ToTwips16(-2.5), -2);
    // Values above the 16-bit range stop at its upper end instead of wrapping round to a negative
    // position; a value that is not a number gives the lowest one.
    EXPECT_EQ(PrintModule::ToTwips16(40000), 32767);
    EXPECT_EQ(PrintModule::ToTwips16(std::nan("")), -32768);
}

TEST(PrintModuleItems, PrintedNamesAndDateClearing)
{
    // For an item with angle brackets only the text between them is printed; a plain name passes
    // unchanged.
    EXPECT_EQ(PrintModule::GetPrintItemName(QStringLiteral("<W-1> 別現場")), QStringLiteral("W-1"));
    EXPECT_EQ(PrintModule::GetPrintItemName(QStringLiteral("W-1")), QStringLiteral("W-1"));
    // Written through the single names and read back through SheetPrintHeader, which shows the
    // same data.
    PrintModule::PrintDates = {45000, 45001};
    PrintModule::PrintDateCount = 2;
    PrintModule::PrintGenbaName = QStringLiteral("現場");
    PrintModule::ClearPrintDates();
    EXPECT_TRUE(PrintModule::SheetPrintHeader.Dates.empty());
    // Clearing empties the dates but leaves the count, so PrintDateCount must not be taken for the
    // number of dates held.
    EXPECT_EQ(PrintModule::PrintDateCount, 2);
    EXPECT_EQ(PrintModule::SheetPrintHeader.GenbaName, QStringLiteral("現場"));
    // The water-level header keeps dates of its own, which have their own clearing function.
    PrintModule::WaterPrintHeader.Dates = {1};
    PrintModule::ClearWaterPrintDates();
    EXPECT_TRUE(PrintModule::WaterPrintHeader.Dates.empty());
}

TEST(PrintModuleDateRows, RowsInsideThePeriodAreTickedAndOutsideUntickedAndLocked)
{
    SpreadGrid grid;
    grid.SetMaxCols(2);
    grid.SetMaxRows(4);
    const char16_t* dates[] = {u"2005/01/10", u"(日付なし)", u"2005/01/20", u"2005/01/30"};
    for (int r = 1; r <= 4; ++r) {
        // Row 4 starts ticked, so that the check has a tick to remove outside the period.
        grid.SetText(1, r, r == 4 ? QStringLiteral("1") : QStringLiteral("0"));
        grid.SetText(2, r, QString::fromUtf16(dates[r - 1]));
    }
    // Only kind 4 has a grid here. The lambda refers to the local grid and is taken out at the end
    // of the test.
    PrintModule::DateGridOfKind = [&](int32_t kind) { return kind == 4 ? &grid : nullptr; };
    int16_t flag = 0;
    // First and last count from 0 while grid rows count from 1, so 0 to 2 means rows 1 to 3. Of
    // these, row 2 has no date and stays unticked; row 4 lies outside and loses its tick.
    PrintModule::CheckDateRowsInRange(4, 0, 2, flag);
    EXPECT_EQ(flag, 0); // kinds 3 to 5 keep the caller's flag
    QString t;
    const char* expected[] = {"1", "0", "1", "0"};
    for (int r = 1; r <= 4; ++r) {
        grid.GetText(1, r, t);
        EXPECT_EQ(t, QString::fromLatin1(expected[r - 1])) << r;
        // Lock answers for the current cell, so column and row are chosen first. With the flag at
        // 0 even the ticked rows are locked.
        grid.SetCol(1);
        grid.SetRow(r);
        EXPECT_TRUE(grid.Lock()) << r;
    }
    flag = 0;
    // The flag is passed by reference and is set to 1 for this kind although there is no grid to
    // go through.
    PrintModule::CheckDateRowsInRange(1, 0, 3, flag); // no grid of that kind
    EXPECT_EQ(flag, 1);
    // First after last: every row unticked and locked.
    PrintModule::CheckDateRowsInRange(grid, 3, 0, 1);
    for (int r = 1; r <= 4; ++r) {
        grid.GetText(1, r, t);
        EXPECT_EQ(t, QStringLiteral("0"));
    }
    // The same grid with flag 1: a dated row inside the period is now unlocked, even though the
    // call before had locked it.
    PrintModule::CheckDateRowsInRange(grid, 0, 3, 1);
    grid.SetRow(1);
    EXPECT_FALSE(grid.Lock());
    PrintModule::DateGridOfKind = {};
}

// The water-level header takes the plane coordinates only for a point given in
// them, the seconds with their fraction, and leaves everything for an unknown name.
TEST(PrintModuleWaterHeader, FilledFromTheInstrumentOfThatName)
{
    // A point given in plane coordinates, coordinate type 2. X and PlaneX hold clearly different
    // values, so the header shows which pair was taken.
    PrintModule::WaterGaugeFacts plane;
    plane.header.Remark = QStringLiteral("孔口保護");
    plane.header.BlockName = QStringLiteral("Aブロック");
    plane.header.LineName = QStringLiteral("測線1");
    plane.header.InstallPlace = QStringLiteral("頭部");
    plane.header.Position.CoordType = 2;
    plane.header.Position.Elevation = 123.4;
    plane.header.Position.X = 1;
    plane.header.Position.Y = 2;
    plane.header.Position.PlaneX = -12345.6;
    plane.header.Position.PlaneY = 6789.1;
    // The last part counts ten-thousandths of a second: 15 and 2500 make the 15.25 expected below.
    plane.header.Position.Latitude = {36, 30, 15, 2500};
    plane.readingCount = 44640;
    // A copy with the other coordinate type, so that the header must now take X and Y, 1 and 2,
    // though the plane values are still there.
    PrintModule::WaterGaugeFacts latLong = plane;
    latLong.header.Position.CoordType = 1;
    latLong.header.Position.Longitude = {138, 5, MissingInt16, 0};
    // Asked with the full item name, brackets included; nullopt stands for an unknown instrument.
    PrintModule::WaterGaugeOfName = [&](const QString& name) -> std::optional<PrintModule::WaterGaugeFacts> {
        if (name == QStringLiteral("W-1"))
            return plane;
        if (name == QStringLiteral("<他現場>W-2"))
            return latLong;
        return std::nullopt;
    };
    OpenGenba.Name = QStringLiteral("赤倉地区");
    auto& header = PrintModule::WaterPrintHeader;
    // Set beforehand to show that filling the header leaves the dates and the index range alone.
    header.Dates = {45000, 45001};
    header.StartIndex = 0;
    header.EndIndex = 1;

    PrintModule::SetWaterPrintHeader(QStringLiteral("W-1"));
    EXPECT_EQ(header.GenbaName, QStringLiteral("赤倉地区"));
    EXPECT_EQ(header.KeikiName, QStringLiteral("W-1"));
    EXPECT_EQ(header.Bikou, QStringLiteral("孔口保護"));
    EXPECT_EQ(header.BlockName, QStringLiteral("Aブロック"));
    EXPECT_EQ(header.Sokusen, QStringLiteral("測線1"));
    EXPECT_EQ(header.SetPosition, QStringLiteral("頭部"));
    EXPECT_DOUBLE_EQ(header.Hyoukou, 123.4);
    // The instrument's number of readings, not the size of Dates, which is 2 here.
    EXPECT_EQ(header.DateCount, 44640);
    EXPECT_EQ(header.CoordType, 2);
    EXPECT_DOUBLE_EQ(header.PosX, -12345.6);
    EXPECT_DOUBLE_EQ(header.PosY, 6789.1);
    EXPECT_EQ(header.LatDeg, 36);
    EXPECT_EQ(header.LatMin, 30);
    EXPECT_DOUBLE_EQ(header.LatSec, 15.25);
    EXPECT_EQ(header.EndIndex, 1) << "the printed range is the print dialog's";
    EXPECT_EQ(header.Dates.size(), 2u);

    PrintModule::SetWaterPrintHeader(QStringLiteral("<他現場>W-2"));
    // The header takes the text between the brackets, here 他現場, although the lookup used the whole
    // name.
    EXPECT_EQ(header.KeikiName, QStringLiteral("他現場"));
    EXPECT_EQ(header.CoordType, 1);
    EXPECT_DOUBLE_EQ(header.PosX, 1);
    EXPECT_DOUBLE_EQ(header.PosY, 2);
    EXPECT_EQ(header.LonDeg, 138);
    EXPECT_EQ(header.LonSec, MissingValue) << "seconds never given print as no value";

    PrintModule::SetWaterPrintHeader(QStringLiteral("W-9"));
    EXPECT_EQ(header.KeikiName, QStringLiteral("他現場")) << "an unknown name changes nothing";
    PrintModule::WaterGaugeOfName = {};
    // The open record is shared as well, so the name given to it above is removed.
    OpenGenba = {};
}


} // namespace
