/*
 * Drives the list editor for a sheet's dimension lines and checks the lines it leaves behind. A
 * row holds two measured points, placed by x or by dates, and the length that sets the line off
 * from them; an edit rebuilds the line from its row. The tests watch what such a rebuild could
 * lose: pens, side, the coordinates shared by horizontal and vertical lines, and the highlight on
 * the current row. SetUp supplies one line of each kind and a date check, and the tests act inside
 * Run, which returns the form's answer. Edits go directly into the sheet's lines, and Cancel
 * replaces them with copies.
 */
#include "FigureListFormFixture.h"

#include "document/annotations/CFigDimensionLine.h"
#include "document/annotations/EditDimensionForm.h"
#include "document/elements/EditTextForm.h"
#include "drawing/CViewInfo.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include <cmath>

namespace EditDimensionFormTesting {

// The columns of the grid.
enum : int32_t {
    // Columns count from 1 and must follow the grid's order: 2 to 8 for the start and 9 to 15 for
    // the end, each with x, five date parts and y, then length and the two texts up to 18. The
    // tests run over ranges such as StartYear to StartMinute, so a column put in between changes
    // them.
    Kind = 1, StartX, StartYear, StartMonth, StartDay, StartHour, StartMinute, StartY,
    EndX, EndYear, EndMonth, EndDay, EndHour, EndMinute, EndY, Length, Str, Str2
};

// What a test compares of a line: everything the editor may change.
struct LineState {
    QString str, str2;
    CFontParam font;
    int16_t color, thick, lineThick;
    int32_t style, kind;
    double startX, startY, endX, endY, targetStartX, targetStartY, targetEndX, targetEndY, dateStart, dateEnd;
    bool dated;
    // Compares the numbers exactly. That suits Cancel, which puts copies back; a rebuilt line
    // needs tolerances instead.
    bool operator==(const LineState&) const = default;
};

LineState StateOf(const CFigure* figure)
{
    const auto* d = dynamic_cast<const CFigDimensionLine*>(figure);
    EXPECT_NE(d, nullptr);
    // The values are matched to LineState by position, so a new field has to go into the same
    // place in both.
    return {d->str(),       d->str2,         d->Font(),        d->Color(),        d->Thick(),
            d->LineThick,   d->Style(),      d->DimensionType, d->StartX,         d->StartY,
            d->EndX,        d->EndY,         d->TargetStartX,  d->TargetStartY,   d->TargetEndX,
            d->TargetEndY,  d->mDateStart,   d->mDateEnd,      d->specifyDate};
}

// Which side of its measured points a line stands on.
double SideOf(const CFigDimensionLine& d)
{
    // The sign of a cross product: direction between the measured points times the step from the
    // measured start to the line's start. For points (30, 40) and (70, 60) and a line start of
    // (20, 60) it is 40 · 20 - 20 · (-10) = 1000, which gives +1. The size is dropped, so changing
    // the length does not change the result.
    const double mx = d.TargetEndX - d.TargetStartX;
    const double my = d.TargetEndY - d.TargetStartY;
    return std::copysign(1.0, mx * (d.StartY - d.TargetStartY) - my * (d.StartX - d.TargetStartX));
}

// The site's date check as far as the editor meets it: an emptied part stands,
// any other must make a date from 1900 to 2100.
bool SiteDateCheck(double, int16_t part, const QString& y, const QString& m, const QString& d, const QString& h,
                   const QString& n, const QString&)
{
    // part counts from 1, year to minute, hence the index less one. An emptied part passes here so
    // that the editor itself can put the old value back without a message.
    const QString parts[] = {y, m, d, h, n};
    if (parts[part - 1].trimmed().isEmpty())
        return true;
    // Text that is no number becomes 0 and falls out of the year range. The range is tested apart
    // from FromParts, since 1899 and 2101 can form real dates too.
    const int year = y.toInt();
    return year >= 1900 && year <= 2100 && OleDate::FromParts(year, m.toInt(), d.toInt(), h.toInt(), n.toInt());
}

// Sets up a sheet with a parallel, a horizontal and a vertical line in rows 1 to 3. The tests
// refer to the lines by these numbers and by their colours 3, 5 and 6.
class EditDimensionFormTest : public FigureListFormFixture<EditDimensionForm> {
protected:
    void SetUp() override
    {
        FigureListFormFixture::SetUp();
        EditTextForm::CheckEntryDate = SiteDateCheck;
        AddLine(CFigDimensionLine::Parallel, {30, 40}, {70, 60}, {60, 80}, 3, QStringLiteral("L=44.7"))
            ->str2 = QStringLiteral("斜距離");
        AddLine(CFigDimensionLine::Horizontal, {40, 20}, {120, 20}, {120, 30}, 5, QStringLiteral("80m"));
        CFigDimensionLine* dated =
            AddLine(CFigDimensionLine::Vertical, {100, 10}, {100, 50}, {90, 50}, 6, QStringLiteral("沈下"));
        dated->specifyDate = true;
        dated->mDateStart = *OleDate::FromParts(2024, 1, 5, 6, 30);
        // The measured points of a vertical line share one x, so both ends must carry the same
        // date.
        dated->mDateEnd = dated->mDateStart;
        // Values that differ from a plain new line, so a rebuild that forgets to carry the pens
        // over is noticed.
        Line(1)->SetThick(2);
        Line(1)->SetStyle(1);
    }
    void TearDown() override
    {
        // The hook is static and would otherwise stay set for tests outside this fixture.
        EditTextForm::CheckEntryDate = nullptr;
        FigureListFormFixture::TearDown();
    }
    ColFigure& List() const override { return sheet->LstDimension; }

    // p1 and p2 are the measured points, p3 a point the line passes through: (120, 30) over points
    // at y 20 gives the second line its length of 10. The list owns the result.
    CFigDimensionLine* AddLine(int32_t kind, Vector p1, Vector p2, Vector p3, int16_t colour, const QString& str)
    {
        CFontParam font;
        font.Color = colour;
        auto line = CFigDimensionLine::CreateBy3Point(font, str, {}, kind, p1, p2, p3, 1, false, NoDate, NoDate);
        CViewInfo view;
        // One layout on the sheet's own axis before the line joins the list, so the editor meets a
        // line that has already been placed.
        line->OptionalDraw(view, sheet->GraphInfo(), 1.0);
        return static_cast<CFigDimensionLine*>(sheet->LstDimension.Add(std::move(line)));
    }
    // Fetches the line anew by an index from 1, because Cancel exchanges the objects in the list.
    CFigDimensionLine* Line(int32_t i) const { return dynamic_cast<CFigDimensionLine*>(sheet->LstDimension.Item(i)); }
    std::vector<LineState> States() const
    {
        std::vector<LineState> states;
        for (int32_t i = 1; i <= sheet->LstDimension.count(); ++i)
            states.push_back(StateOf(sheet->LstDimension.Item(i)));
        return states;
    }

    // A cell's text without the blanks of the number layout.
    QString Cell(int32_t col, int32_t row) const { return FigureListFormFixture::Cell(col, row).trimmed(); }
    QStringList Cells(int32_t first, int32_t last, int32_t row) const
    {
        QStringList cells;
        for (int32_t col = first; col <= last; ++col)
            cells << Cell(col, row);
        return cells;
    }
    // An entry committed into a cell without moving the cursor there.
    void CommitCell(int32_t col, int32_t row, const QString& text) const
    {
        // The grid counts rows and columns from 1, the model from 0. Writing to the model leaves
        // the current row where it is, which typing would not.
        View()->model()->setData(View()->model()->index(row - 1, col - 1), text);
        QApplication::processEvents();
    }
    // Opens the format dialog of the current row; `user` acts in it.
    void Format(std::function<void(QDialog&)> user)
    {
        // Queued before the click, since the click returns after the modal dialog has closed.
        // `user` therefore has to close the dialog itself, usually through ConfirmFormat.
        OnNextModal<QDialog>(std::move(user));
        Click("FormatSettingButton");
        // The closed dialog may have taken the focus with it.
        QApplication::setActiveWindow(form);
    }
    static void ConfirmFormat(QDialog& style)
    {
        QTest::mouseClick(Child<QPushButton>(style, QStringLiteral("CommandOk")), Qt::LeftButton);
    }
};

TEST_F(EditDimensionFormTest, ShowsOneRowPerLineWithTheFirstHighlightedAndOkKeepsTheEdits)
{
    const int16_t result = Run([this] {
        ExpectGridOf(QStringLiteral("グラフ内寸法線一覧"), 3, 18);
        // Wider than a small screen, the list stays on it and its grid scrolls sideways.
        EXPECT_LE(form->frameGeometry().width(), form->screen()->availableGeometry().width());
        // The form may be narrower than its 18 columns, so headers are asked of the grid and not
        // looked for on the screen.
        SpreadGrid* grid = Grid();
        EXPECT_EQ(grid->ColHeaderText(StartX, 0), QStringLiteral("始点"));
        // Asked at the last column of the group: the header over it spans all seven from x to y.
        EXPECT_EQ(grid->ColHeaderSpan(StartY, 0), 7);
        EXPECT_EQ(grid->ColHeaderText(EndYear, 1), QStringLiteral("年"));
        EXPECT_EQ(grid->ColHeaderText(Length, 0), QStringLiteral("長さ"));
        EXPECT_EQ(Cells(Kind, Kind, 1) + Cells(Kind, Kind, 2) + Cells(Kind, Kind, 3),
                  (QStringList{"平行", "水平", "垂直"}));

        // Placed by x: the x cells, blank locked date cells.
        EXPECT_EQ(Cells(StartX, Str2, 1),
                  (QStringList{"30.00", "", "", "", "", "", "40.00", "70.00", "", "", "", "", "", "60.00",
                               QString::number(std::hypot(20.0, 10.0) * 1, 'f', 2), "L=44.7", "斜距離"}));
        // The first and last date part of each end stand for the five, which are locked together.
        for (const int32_t col : {StartYear, StartMinute, EndYear, EndMinute})
            EXPECT_TRUE(Locked(col, 1)) << col;
        for (const int32_t col : {StartX, StartY, EndX, EndY, Length, Str, Str2})
            EXPECT_FALSE(Locked(col, 1)) << col;
        // Bound to dates: blank locked x cells, the dates.
        EXPECT_EQ(Cells(StartX, EndMinute, 3), (QStringList{"", "2024", "01", "05", "06", "30", "10.00", "", "2024",
                                                            "01", "05", "06", "30"}));
        EXPECT_TRUE(Locked(StartX, 3));
        EXPECT_TRUE(Locked(EndX, 3));
        EXPECT_FALSE(Locked(StartHour, 3));
        // The kind decides how the other cells depend on one another, so it can be read here but
        // not edited.
        EXPECT_TRUE(Locked(Kind, 3));

        EXPECT_EQ(Colours(), (std::vector<int16_t>{HighlightColour, 5, 6}));
        EXPECT_EQ(Line(1)->Line().Color(), HighlightColour) << "the whole line turns";
        SaveShot(*form, QStringLiteral("EditDimensionForm"));

        TypeCell(Str, 2, QStringLiteral("水平距離"));
        EXPECT_EQ(Colours(), (std::vector<int16_t>{3, HighlightColour, 6}));
        EXPECT_EQ(Line(2)->str(), QStringLiteral("水平距離")) << "the sheet's own line changes at once";
        EXPECT_EQ(siteChanged, 0);
        Click("OkButton");
    });
    EXPECT_EQ(result, EditDimensionForm::Ok);
    EXPECT_EQ(Colours(), (std::vector<int16_t>{3, 5, 6}));
    // The highlight colours the text as well, so it has to be restored there too.
    EXPECT_EQ(Line(2)->Text().Font().Color, 5);
    EXPECT_TRUE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 1);
    EXPECT_TRUE(messages.boxes.empty());
}

// A rebuilt row used to take a new line's pens: colour, thickness and style 0.
TEST_F(EditDimensionFormTest, ARebuiltLineKeepsItsPensItsSideAndFollowsTheLength)
{
    // Taken before the first rebuild. A length has no sign and so cannot tell the side by itself.
    const double side = SideOf(*Line(1));
    Run([&] {
        TypeCell(Length, 1, QStringLiteral("7"));
        EXPECT_NEAR(Line(1)->distance(), 7.0, 1e-9);
        EXPECT_EQ(SideOf(*Line(1)), side) << "a new length keeps the side";
        // At length 0 the line lies on its points and the side can no longer be read from its
        // geometry. The next entry must still produce a line.
        TypeCell(Length, 1, QStringLiteral("0"));
        EXPECT_NEAR(Line(1)->StartX, 30.0, 1e-9) << "length 0: the line runs through the measured points";
        EXPECT_NEAR(Line(1)->EndY, 60.0, 1e-9);
        TypeCell(Length, 1, QStringLiteral("5"));
        EXPECT_NEAR(Line(1)->distance(), 5.0, 1e-9) << "from no offset the whole length";
        // Three rebuilds later the line must still wear the highlight, while its own colour 3 is
        // kept for the end.
        EXPECT_EQ(Line(1)->Color(), HighlightColour);

        // A change that arrives for a row that is not highlighted.
        CommitCell(EndY, 2, QStringLiteral("33"));
        EXPECT_EQ(Line(2)->TargetEndY, 33.0);
        EXPECT_EQ(Cell(StartY, 2), QStringLiteral("33.00")) << "a horizontal line's y are shared";
        ClickCell(Str, 3);
        Click("OkButton");
    });
    EXPECT_EQ(Colours(), (std::vector<int16_t>{3, 5, 6}));
    EXPECT_EQ(Line(1)->Thick(), 2);
    EXPECT_EQ(Line(1)->Style(), 1);
    EXPECT_EQ(Line(1)->Line().Color(), 3);
    EXPECT_EQ(Line(1)->Line().Style(), 1);
    EXPECT_EQ(Line(2)->Line().Color(), 5);
}

TEST_F(EditDimensionFormTest, HorizontalAndVerticalRowsKeepTheirSharedCoordinates)
{
    Run([this] {
        // Serves as the counter-example: the ends of a parallel line are independent, so y 45 at
        // the start leaves the end at 60.
        TypeCell(StartY, 1, QStringLiteral("45"));
        EXPECT_EQ(Cell(EndY, 1), QStringLiteral("60.00")) << "a parallel row copies nothing";
        EXPECT_EQ(Line(1)->TargetStartY, 45.0);

        TypeCell(StartY, 2, QStringLiteral("25"));
        EXPECT_EQ(Cell(EndY, 2), QStringLiteral("25.00"));
        EXPECT_EQ(Line(2)->TargetEndY, 25.0);

        // A vertical row bound to dates: each part of one date goes to the other.
        TypeCell(EndHour, 3, QStringLiteral("12"));
        EXPECT_EQ(Cell(StartHour, 3), QStringLiteral("12"));
        TypeCell(StartMinute, 3, QStringLiteral("5"));
        EXPECT_EQ(Cell(EndMinute, 3), QStringLiteral("05"));
        EXPECT_EQ(Line(3)->mDateStart, *OleDate::FromParts(2024, 1, 5, 12, 5));
        EXPECT_EQ(Line(3)->mDateEnd, Line(3)->mDateStart);
        // The measured points follow the dates on the time axis.
        EXPECT_NEAR(Line(3)->TargetStartX, sheet->GraphInfo().calcSpecifyX(Line(3)->mDateStart), 1e-9);
        Click("OkButton");
    });
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(EditDimensionFormTest, MeasuredPointsOnOneSpotAreRefusedAndTheCellGetsItsValueBack)
{
    const LineState before = StateOf(Line(1));
    Run([&] {
        // Brings the points to the same height first. With x still 30 and 70 this is a valid line
        // and gives no message.
        TypeCell(StartY, 1, QStringLiteral("60"));
        ASSERT_TRUE(messages.boxes.empty());
        const LineState level = StateOf(Line(1));
        // Now both points would be (70, 60), which gives the line no direction to be offset from.
        TypeCell(StartX, 1, QStringLiteral("70"));
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].text, QStringLiteral("始点と終点が同じ位置になる入力はできません。"));
        EXPECT_EQ(messages.boxes[0].icon, MessageBoxes::Icon::None);
        EXPECT_EQ(Cell(StartX, 1), QStringLiteral("30.00"));
        EXPECT_EQ(StateOf(Line(1)), level) << "the line keeps its geometry";
        // The points are compared exactly, not as rounded for display, so 0.01 apart is enough.
        TypeCell(StartX, 1, QStringLiteral("70.01"));
        EXPECT_EQ(messages.boxes.size(), 1u) << "any difference is a line";
        EXPECT_EQ(Line(1)->TargetStartX, 70.01);
        Click("CancelButton");
    });
    // Cancel also undoes the edits accepted before and after the refusal.
    EXPECT_EQ(StateOf(Line(1)), before);
}

TEST_F(EditDimensionFormTest, DatePartsThatMakeNoDateAreRefusedAndTheLineKeepsItsDate)
{
    struct Case {
        int32_t col;
        const char* typed;
    };
    // Month, day, hour and minute each go just past what FromParts can accept. The two years form
    // dates but lie outside the range of SiteDateCheck.
    const Case cases[] = {{StartMonth, "13"}, {StartDay, "32"},     {StartHour, "24"},
                          {StartMinute, "60"}, {StartYear, "1899"}, {StartYear, "2101"}};
    const double date = Line(3)->mDateStart;
    Run([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            // Emptied for each case, so exactly one message has to come from each entry.
            messages.boxes.clear();
            TypeCell(c.col, 3, QString::fromLatin1(c.typed));
            ASSERT_EQ(messages.boxes.size(), 1u);
            EXPECT_EQ(messages.boxes[0].text, QStringLiteral("その値では日時が正しく認識できません。"));
            EXPECT_EQ(messages.boxes[0].icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(Cells(StartYear, StartMinute, 3), (QStringList{"2024", "01", "05", "06", "30"}));
            // A vertical row copies a part to the other date, so a refusal has to leave both sets
            // of cells as they were.
            EXPECT_EQ(Cells(EndYear, EndMinute, 3), (QStringList{"2024", "01", "05", "06", "30"}));
            EXPECT_EQ(Line(3)->mDateStart, date);
            EXPECT_EQ(Line(3)->mDateEnd, date);
            // A lost date would show in the point's x as a value that is no number.
            EXPECT_TRUE(std::isfinite(Line(3)->TargetStartX));
        }
        Click("OkButton");
    });
}

// Emptied cells used to be read as 0 or as no date.
TEST_F(EditDimensionFormTest, AnEmptiedCellKeepsTheValueTheLineHad)
{
    const std::vector<LineState> before = States();
    Run([&] {
        struct Case {
            int32_t col, row;
            const char* shown;
        };
        // The rows cover an x, a y, a length, a shared y and parts of both dates, one kind of
        // value at a time.
        for (const Case& c : {Case{StartX, 1, "30.00"}, Case{EndY, 1, "60.00"}, Case{Length, 2, "10.00"},
                              Case{StartY, 2, "20.00"}, Case{StartHour, 3, "06"}, Case{EndYear, 3, "2024"}}) {
            SCOPED_TRACE(c.col);
            EmptyCell(c.col, c.row);
            EXPECT_EQ(Cell(c.col, c.row), QString::fromLatin1(c.shown));
        }
        Click("OkButton");
    });
    // The row is read back as the cells show it, to the hundredth.
    const std::vector<LineState> after = States();
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i].dateStart, before[i].dateStart);
        EXPECT_EQ(after[i].dateEnd, before[i].dateEnd);
        // Cells show two decimals, so a value read back can be off by half a hundredth at most.
        EXPECT_NEAR(after[i].targetStartY, before[i].targetStartY, 0.005);
        EXPECT_NEAR(after[i].targetEndY, before[i].targetEndY, 0.005);
        // A bound line takes its measured x from the axis once it is rebuilt, so the x stored by
        // SetUp is no measure for it.
        if (!before[i].dated) {
            EXPECT_NEAR(after[i].targetStartX, before[i].targetStartX, 0.005);
        }
        EXPECT_NEAR(StateOf(sheet->LstDimension.Item(int32_t(i + 1))).startY - after[i].targetStartY,
                    before[i].startY - before[i].targetStartY, 0.01);
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(EditDimensionFormTest, TheFormatDialogSetsThicknessAndBindingAndANoneFaceKeepsTheColour)
{
    Run([this] {
        // Kept because the date the line is expected to get is the one under this x.
        const double startX = Line(1)->TargetStartX;
        Format([](QDialog& style) {
            EXPECT_EQ(Child<QComboBox>(style, QStringLiteral("ComboColor"))->currentIndex(), 3)
                << "the line's own colour, not the highlight";
            auto* check = Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck"));
            EXPECT_FALSE(check->isChecked());
            QTest::mouseClick(check, Qt::LeftButton);
            Child<QComboBox>(style, QStringLiteral("ThickCombo"))->setCurrentIndex(2);
            // The face "なし" offers no colour.
            auto* face = Child<QComboBox>(style, QStringLiteral("ComboFont"));
            // The entry without a face stands last in the list, so it is found by the count and
            // not by a fixed index.
            face->setCurrentIndex(face->count() - 1);
            ConfirmFormat(style);
        });
        // Entry 2 gives thickness 5, and entry 1, used in a later test, gives 3: the index is not
        // the thickness. The inner line must follow as well.
        EXPECT_EQ(Line(1)->LineThick, 5);
        EXPECT_EQ(Line(1)->Line().Thick(), 5);
        ASSERT_TRUE(Line(1)->specifyDate);
        EXPECT_EQ(Line(1)->mDateStart, sheet->calcDate(startX));
        EXPECT_EQ(Line(1)->TargetStartX, startX) << "the measured x stays stored";
        EXPECT_EQ(Cell(StartX, 1), QString());
        EXPECT_EQ(Cell(StartYear, 1), QStringLiteral("2024"));
        EXPECT_EQ(Line(1)->Color(), HighlightColour) << "the line stays highlighted";

        // Back to x: a parallel line is placed anew from its points and the length.
        const double dateX = sheet->GraphInfo().calcSpecifyX(Line(1)->mDateStart);
        const double side = SideOf(*Line(1));
        // Changes the length while the line is bound, so that freeing it has to use the new 4 and
        // not the length from before.
        TypeCell(Length, 1, QStringLiteral("4"));
        Format([](QDialog& style) {
            QTest::mouseClick(Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck")), Qt::LeftButton);
            ConfirmFormat(style);
        });
        EXPECT_FALSE(Line(1)->specifyDate);
        EXPECT_EQ(Line(1)->mDateStart, NoDate);
        EXPECT_EQ(Line(1)->TargetStartX, dateX);
        EXPECT_NEAR(Line(1)->distance(), 4.0, 1e-9);
        EXPECT_EQ(SideOf(*Line(1)), side);
        EXPECT_EQ(Cell(StartYear, 1), QString());
        Click("OkButton");
    });
    // A face without colour leaves the combo with nothing chosen. That must not be taken over as a
    // colour, neither for the line nor for its text.
    EXPECT_EQ(Line(1)->Color(), 3) << "never the colour -1";
    EXPECT_EQ(Line(1)->Text().Font().Color, 3);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(EditDimensionFormTest, FreeingLinesFromDatesFollowsTheirKind)
{
    for (int32_t i = 1; i <= 2; ++i) {
        Line(i)->specifyDate = true;
        Line(i)->mDateStart = Day(2024, 1, 3);
        Line(i)->mDateEnd = Day(2024, 1, 6);
    }
    const double x1 = sheet->GraphInfo().calcSpecifyX(Day(2024, 1, 3));
    const double x2 = sheet->GraphInfo().calcSpecifyX(Day(2024, 1, 6));
    const LineState vertical = StateOf(Line(3));
    Run([&] {
        for (int32_t row = 1; row <= 3; ++row) {
            // The format button works on the current row, so the row has to be chosen before each
            // dialog.
            ClickCell(Str, row);
            Format([](QDialog& style) {
                QTest::mouseClick(Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck")), Qt::LeftButton);
                ConfirmFormat(style);
            });
        }
        Click("OkButton");
    });
    EXPECT_EQ(Line(1)->TargetStartX, x1);
    // Both ends have the same x distance from their measured points; ends left at the old x would
    // fail this.
    EXPECT_NEAR(Line(1)->StartX - Line(1)->TargetStartX, Line(1)->EndX - Line(1)->TargetEndX, 1e-9)
        << "a parallel line stands parallel to its points again";
    EXPECT_EQ(Line(2)->StartX, x1) << "a horizontal line's ends take the x of its points";
    EXPECT_EQ(Line(2)->EndX, x2);
    // Its ends do not take the x of the measured points: moving them there would lay the line on
    // its points and lose the length.
    EXPECT_EQ(Line(3)->StartX, vertical.startX) << "a vertical line keeps its ends";
    EXPECT_FALSE(Line(3)->specifyDate);
}

// With no date under its x a line used to be bound to no date at all.
TEST_F(EditDimensionFormTest, SwitchingToDatesWithNoDateUnderTheXKeepsTheX)
{
    sheet->GraphInfo().DateStart = NoDate;
    sheet->GraphInfo().DateEnd = NoDate;
    const double startX = Line(1)->TargetStartX;
    Run([&] {
        Format([](QDialog& style) {
            QTest::mouseClick(Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck")), Qt::LeftButton);
            // A second choice in the same dialog, to show that refusing the dates does not refuse
            // the rest.
            Child<QComboBox>(style, QStringLiteral("ThickCombo"))->setCurrentIndex(1);
            ConfirmFormat(style);
        });
        EXPECT_EQ(Cell(StartX, 1), QStringLiteral("30.00"));
        Click("OkButton");
    });
    EXPECT_FALSE(Line(1)->specifyDate);
    EXPECT_EQ(Line(1)->mDateStart, NoDate);
    // Exactly equal: the line is not moved to a rounded or recalculated x.
    EXPECT_EQ(Line(1)->TargetStartX, startX);
    EXPECT_EQ(Line(1)->LineThick, 3) << "the rest of the format applies";
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("日時の指定方法が違います。"));
}

TEST_F(EditDimensionFormTest, DeletingMovesTheHighlightAndAnEmptyListDoesNothing)
{
    Run([this] {
        ClickCell(Str, 3);
        Click("DeleteRowButton");
        ASSERT_EQ(sheet->LstDimension.count(), 2);
        EXPECT_EQ(Colours(), (std::vector<int16_t>{3, HighlightColour})) << "the new last row";
        // The grid has to lose its row together with the list, or rows and lines would no longer
        // match.
        EXPECT_EQ(Grid()->MaxRows(), 2);
        Click("DeleteRowButton");
        Click("DeleteRowButton");
        EXPECT_EQ(sheet->LstDimension.count(), 0);
        EXPECT_EQ(Grid()->MaxRows(), 0);
        // With nothing left to act on, both buttons must return without a message or a dialog.
        Click("DeleteRowButton");
        Click("FormatSettingButton");
        Click("OkButton");
    });
    EXPECT_TRUE(sheet->IsChanged);
    // Opens the editor again on the empty list, where there is no first line to highlight and
    // nothing to put back.
    EXPECT_EQ(Run([this] {
                  EXPECT_EQ(Grid()->MaxRows(), 0);
                  Click("CancelButton");
              }),
              EditDimensionForm::Cancelled);
}

TEST_F(EditDimensionFormTest, CancelPutsBackEveryLineAsItWasInItsOrder)
{
    const std::vector<LineState> before = States();
    const CFigure* firstBefore = sheet->LstDimension.Item(1);
    const int16_t result = Run([this] {
        TypeCell(Str, 1, QStringLiteral("変更"));
        // Changes both dates of the vertical line through its shared parts, so Cancel has two
        // values to restore there.
        TypeCell(StartHour, 3, QStringLiteral("8"));
        ClickCell(Str, 2);
        Format([](QDialog& style) {
            Child<QComboBox>(style, QStringLiteral("ComboColor"))->setCurrentIndex(11);
            QTest::mouseClick(Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck")), Qt::LeftButton);
            ConfirmFormat(style);
        });
        ClickCell(Str, 1);
        // Removing the first line shifts the others up. Cancel must put it back in front, as
        // States() compares by position.
        Click("DeleteRowButton");
        Click("CancelButton");
    });
    EXPECT_EQ(result, EditDimensionForm::Cancelled);
    EXPECT_EQ(States(), before);
    // Compares addresses without using the old one: pointers to lines taken before Cancel are
    // stale afterwards.
    EXPECT_NE(sheet->LstDimension.Item(1), firstBefore) << "copies of the lines";
    EXPECT_FALSE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 0);
}

TEST_F(EditDimensionFormTest, TheCloseBoxAfterEditsAnswersZeroAndKeepsThem)
{
    const int16_t result = Run([this] {
        TypeCell(Str2, 2, QStringLiteral("残す"));
        // No button is involved, so taking off the highlight and reporting the change must happen
        // on closing as well.
        form->close();
    });
    EXPECT_EQ(result, EditDimensionForm::Closed);
    EXPECT_EQ(Line(2)->str2, QStringLiteral("残す"));
    EXPECT_EQ(Colours(), (std::vector<int16_t>{3, 5, 6}));
    // What the user kept by the close box is saved with the sheet.
    EXPECT_TRUE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 1);
}

TEST_F(EditDimensionFormTest, TheSketchButtonShowsTheDimensionLineSketch)
{
    Run([this] {
        OnNextModal<QDialog>([](QDialog& sketch) {
            EXPECT_EQ(sketch.windowTitle(), QStringLiteral("寸法線の簡略図"));
            // The sketch has to close itself here, because the click that opened it waits until it
            // is gone.
            sketch.close();
        });
        Click("Command1");
        Click("OkButton");
    });
}

} // namespace EditDimensionFormTesting
