/*
 * Lists a sheet's leaders in a grid, with the pointed point, the text point and two texts per row,
 * and writes edits into the leaders themselves. GridChange is the gate: it has a date judged, or
 * turns away an entry that would put both points in one place, and then passes the change to the
 * base class. ApplyRow reads a row into its leader, and FillGrid writes the rows from the list.
 * FormatFigure runs the style dialog and calls Rebind when the leader is to switch between a date
 * and paper x.
 */
#include "document/annotations/EditQuoteForm.h"

#include "common/Values.h"
#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "document/annotations/CFigQuote.h"
#include "document/elements/EditSamplePictForm.h"
#include "document/elements/EditTextForm.h"
#include "document/elements/FigureListCells.h"
#include "document/elements/ObjectStyleForm.h"
#include "drawing/Vector.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QPushButton>

#include <array>
#include <cmath>

namespace {

// Columns count from 1. The date parts sit at 2 to 6, so a part's number is its column less 1,
// which GridChange uses; inserting a column before them would break that.
enum QuoteListColumn : int32_t {
    ColP1X = 1,
    ColYear,
    ColMonth,
    ColDay,
    ColHour,
    ColMinute,
    ColP1Y,
    ColP2X,
    ColP2Y,
    ColStr,
    ColStr2
};
constexpr int32_t QuoteListColumns = ColStr2;
constexpr double PositionLimit = 9999.99;
constexpr int TextLimit = 60;

using FigureListCells::NumberCell;

QString QuotePosition(double value)
{
    return FigureListCells::Position(value, MissingValue);
}

} // namespace

EditQuoteForm::EditQuoteForm(QWidget* parent)
    : FigureListForm(QStringLiteral("グラフ内引出線一覧"), parent)
    , Command1(new QPushButton(QStringLiteral("簡略図を表示"), this))
{
    Command1->setObjectName(QStringLiteral("Command1"));
    // Keeps Enter from pressing the button, which Qt does with auto-default buttons in a dialog.
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this,
            [this] { EditSamplePictForm::DirectShow(EditSamplePictForm::QuotePattern, this); });
    SetUpGrid();
    BuildLayout(Command1);
}

EditQuoteForm::~EditQuoteForm() = default;

void EditQuoteForm::SetUpGrid()
{
    figSpread->SetMaxCols(QuoteListColumns);
    // Two header rows: the pointed point over its seven columns, the text point
    // over its two, each text's heading over both rows.
    figSpread->SetColHeaderRows(2);
    figSpread->SetColHeaderText(ColP1X, 0, QStringLiteral("指点"));
    // The span is 7 - 1 + 1 = 7 columns: x, the five date parts and y.
    figSpread->AddColHeaderSpan(ColP1X, 0, ColP1Y - ColP1X + 1, 1);
    figSpread->SetColHeaderText(ColP2X, 0, QStringLiteral("見出し点"));
    figSpread->AddColHeaderSpan(ColP2X, 0, 2, 1);
    figSpread->SetColHeaderText(ColStr, 0, QStringLiteral("文字列1"));
    figSpread->AddColHeaderSpan(ColStr, 0, 1, 2);
    figSpread->SetColHeaderText(ColStr2, 0, QStringLiteral("文字列2"));
    figSpread->AddColHeaderSpan(ColStr2, 0, 1, 2);
    // One name for each of columns 1 to 9, found at the column less 1. The text columns have no
    // second-row name because their headings cover both rows.
    const std::array<const char*, ColP2Y> names = {"X", "年", "月", "日", "時", "分", "Y", "X", "Y"};
    for (int32_t col = ColP1X; col <= ColP2Y; ++col)
        figSpread->SetColHeaderText(col, 1, QString::fromUtf8(names[size_t(col - 1)]));

    SpreadCellType text;
    text.maxLength = TextLimit;
    // Hour and minute are held to their real ranges by the cells. Month and day accept up to 99,
    // so a day 31 in a short month, or a month 13, is left to the date check in GridChange.
    FigureListCells::SetColumnTypes(*figSpread, {{ColP1X, NumberCell(PositionLimit, 2)},
                                                 {ColYear, NumberCell(0, 9999, 0)},
                                                 {ColMonth, NumberCell(0, 99, 0)},
                                                 {ColDay, NumberCell(1, 99, 0)},
                                                 {ColHour, NumberCell(0, 23, 0)},
                                                 {ColMinute, NumberCell(0, 59, 0)},
                                                 {ColP1Y, NumberCell(PositionLimit, 2)},
                                                 {ColP2X, NumberCell(PositionLimit, 2)},
                                                 {ColP2Y, NumberCell(PositionLimit, 2)},
                                                 {ColStr, text},
                                                 {ColStr2, text}});
    // Twelve widths: the row numbers first, then the eleven columns.
    FigureListCells::SizeColumns(*figSpread, {3.87, 9.0, 4.5, 3.0, 3.0, 3.0, 3.0, 9.0, 9.0, 9.0, 30.0, 30.0}, 9);
}

// Null when the row has no figure or its figure is no leader; callers return or skip the row.
CFigQuote* EditQuoteForm::QuoteAt(int32_t row) const
{
    return dynamic_cast<CFigQuote*>(FigureAt(row));
}

// No list gives an empty grid. Signals are blocked while filling so that the values written are
// not handled as edits, and a figure of another type keeps its row without being written.
void EditQuoteForm::FillGrid()
{
    const int32_t count = Figures() ? Figures()->count() : 0;
    const QSignalBlocker quiet(figSpread);
    figSpread->SetMaxRows(count);
    for (int32_t row = 1; row <= count; ++row) {
        const CFigQuote* quote = QuoteAt(row);
        if (quote == nullptr)
            continue;
        FigureListCells::WriteXOrDate(*figSpread, row, ColP1X, ColYear, quote->specifyDate,
                                      QuotePosition(quote->mP1X), quote->mdate);
        figSpread->SetText(ColP1Y, row, QuotePosition(quote->mP1Y));
        figSpread->SetText(ColP2X, row, QuotePosition(quote->mP2X));
        figSpread->SetText(ColP2Y, row, QuotePosition(quote->mP2Y));
        figSpread->SetText(ColStr, row, quote->str());
        figSpread->SetText(ColStr2, row, quote->str2);
    }
}

// Takes the row's cells into the leader and shows the resulting values again. Which cells count
// for the pointed x depends on the binding: the x cell of a free leader, the date cells of a dated
// one.
void EditQuoteForm::ApplyRow(int32_t row)
{
    CFigQuote* quote = QuoteAt(row);
    if (quote == nullptr)
        return;
    auto cell = [this, row](int32_t col) { return Cell(col, row); };
    // An emptied number cell keeps the value the leader had and shows it again.
    if (!quote->specifyDate) {
        // Done for a free leader alone. A dated one has a blank x cell, and its stored x is left
        // as it is.
        quote->mP1X = FigureListCells::PositionOr(cell(ColP1X), quote->mP1X);
        figSpread->SetText(ColP1X, row, QuotePosition(quote->mP1X));
    }
    quote->mP1Y = FigureListCells::PositionOr(cell(ColP1Y), quote->mP1Y);
    quote->mP2X = FigureListCells::PositionOr(cell(ColP2X), quote->mP2X);
    quote->mP2Y = FigureListCells::PositionOr(cell(ColP2Y), quote->mP2Y);
    figSpread->SetText(ColP1Y, row, QuotePosition(quote->mP1Y));
    figSpread->SetText(ColP2X, row, QuotePosition(quote->mP2X));
    figSpread->SetText(ColP2Y, row, QuotePosition(quote->mP2Y));
    quote->SetStr(cell(ColStr));
    quote->Text().Update();
    quote->str2 = cell(ColStr2);
    if (quote->specifyDate) {
        // Parts that form no date leave mdate unchanged, and the rewrite below then puts the old
        // date back into the cells.
        if (const std::optional<double> date =
                FigureListCells::DateFromCells(*figSpread, ColYear, row, quote->mdate))
            quote->mdate = *date;
        FigureListCells::WriteDateCells(*figSpread, ColYear, row, quote->mdate);
    }
}

// Compares the points as the cells now give them, before the leader is changed, so quote still
// holds the old value to put back. True means the entry was refused and must not be applied.
bool EditQuoteForm::RefusedAsOnePoint(int32_t col, int32_t row, const CFigQuote& quote)
{
    auto number = [this, row](int32_t c, double current) { return FigureListCells::PositionOr(Cell(c, row), current); };
    const double x1 = number(ColP1X, quote.mP1X);
    const double y1 = number(ColP1Y, quote.mP1Y);
    const double x2 = number(ColP2X, quote.mP2X);
    const double y2 = number(ColP2Y, quote.mP2Y);
    // Both axes must agree within the tolerance to count as one point: (50, 30) and (50, 42)
    // differ in y and pass.
    if (std::fabs(x1 - x2) > Vector::ToleranceLength || std::fabs(y1 - y2) > Vector::ToleranceLength)
        return false;
    MessageBoxes::Show(this, QStringLiteral("始点と終点が同じ位置になる入力はできません。"), MessageBoxes::Icon::None);
    // Just the cell that was changed gets its old value back; a text column needs no such step.
    switch (col) {
    case ColP1X: figSpread->SetText(col, row, QuotePosition(quote.mP1X)); break;
    case ColP1Y: figSpread->SetText(col, row, QuotePosition(quote.mP1Y)); break;
    case ColP2X: figSpread->SetText(col, row, QuotePosition(quote.mP2X)); break;
    case ColP2Y: figSpread->SetText(col, row, QuotePosition(quote.mP2Y)); break;
    default: break;
    }
    return true;
}

void EditQuoteForm::GridChange(int32_t col, int32_t row)
{
    CFigQuote* quote = QuoteAt(row);
    if (quote == nullptr)
        return;
    if (quote->specifyDate) {
        // A change outside the date cells has the five judged as a whole.
        const bool dateCell = col >= ColYear && col <= ColMinute;
        // The month in column 3 is passed as part 2, and 0 stands for a change elsewhere in the
        // row.
        FigureListCells::DateCellsStand(this, *figSpread, ColYear, row, quote->mdate,
                                        int16_t(dateCell ? col - 1 : 0), EditTextForm::CheckEntryDate);
    } else if (RefusedAsOnePoint(col, row, *quote)) {
        // A refused entry ends here without reaching the base class, but the highlight still moves
        // to the row being edited.
        if (row != HighlightedRow())
            HighlightRow(row);
        return;
    }
    FigureListForm::GridChange(col, row);
}

// The flag is set last, so the early return after a refusal leaves the leader free and unchanged.
// The dialog's wish lives in ObjectStyleForm and not in the leader, so there is nothing to undo.
void EditQuoteForm::Rebind(CFigQuote& quote, bool toDate)
{
    const CGraphInfo& frame = Sheet()->GraphInfo();
    if (toDate) {
        const double date = Sheet()->calcDate(quote.mP1X);
        // With no date under its x the leader stays free where it is.
        if (!FigureListCells::IsAxisDate(date)) {
            FigureListCells::RefuseDateBinding(this);
            return;
        }
        quote.mdate = date;
        // Where the next layout puts it; a real position even if none comes before a save.
        quote.mP1X = frame.calcSpecifyX(date);
    } else {
        // The x has to be computed before the date is cleared on the next line, as it comes from
        // that date.
        quote.mP1X = frame.calcSpecifyX(quote.mdate);
        quote.mdate = NoDate;
    }
    quote.specifyDate = toDate;
}

// The font copy gets ownColor because the leader itself may be wearing the highlight. Thickness
// and binding travel through static members, set before the dialog and taken back after a
// confirmation.
bool EditQuoteForm::FormatFigure(int32_t /*row*/, CFigure& figure, int16_t& ownColor)
{
    auto* quote = dynamic_cast<CFigQuote*>(&figure);
    if (quote == nullptr)
        return false;
    CFontParam font = quote->Font().Copy();
    font.Color = ownColor;
    ObjectStyleForm::rLineThick = quote->LineThick;
    ObjectStyleForm::rSpecifyDate = quote->specifyDate;
    const bool confirmed = ObjectStyleForm::ShowInDirect(font, ObjectStyleForm::LeaderMode, this);
    if (confirmed) {
        quote->LineThick = ObjectStyleForm::rLineThick;
        // Rebind runs only on a real change. Called for a leader already on a date, it would
        // derive the date anew from the stored x and could shift it.
        if (ObjectStyleForm::rSpecifyDate != quote->specifyDate)
            Rebind(*quote, ObjectStyleForm::rSpecifyDate);
        quote->SetLineThick();
    }
    // The colour and font are handed back after a cancel too, so the caller's colour and the
    // leader's font agree on either way out.
    ownColor = font.Color;
    quote->SetFont(font);
    return confirmed;
}
