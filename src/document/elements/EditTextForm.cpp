/*
 * Puts the free texts of a sheet into a nine-column grid and writes edited cells back into them.
 * The constructor sets up the columns, FillGrid writes the texts into the rows, and a changed cell
 * arrives in GridChange, which checks date cells before the base class calls ApplyRow. A text is
 * either free, with its x cell open, or bound to a date, with the five date cells open instead;
 * SpecifyDate decides which. FormatFigure can switch a text between the two states and keeps x and
 * date in step when it does.
 */
#include "document/elements/EditTextForm.h"

#include "common/SpreadConst.h"
#include "common/Values.h"
#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "document/elements/CFigText.h"
#include "document/elements/FigureListCells.h"
#include "document/elements/ObjectStyleForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QColor>

#include <array>

namespace {

// Grid columns count from 1, since column 0 holds the row headers. Year to minute must stay
// adjacent and in this order, because the date helpers address them as offsets 0 to 4 from
// TextColYear.
enum TextListColumn : int32_t { TextColX = 1, TextColYear, TextColMonth, TextColDay, TextColHour, TextColMinute, TextColY, TextColStr, TextColStr2 };
constexpr int32_t TextListColumns = 9;

using FigureListCells::NumberCell;

QString TextListPosition(double value)
{
    return FigureListCells::Position(value, NoDate);
}

} // namespace

EditTextForm::EditTextForm(QWidget* parent)
    : FigureListForm(QStringLiteral("グラフ内文字列一覧"), parent)
{
    figSpread->SetMaxCols(TextListColumns);
    // The grid has one header row: the centre's heading stands over its first column.
    const std::array<const char*, TextListColumns> headings = {"中心\nX", "\n年", "\n月", "\n日", "\n時",
                                                           "\n分",     "\nY", "文字列1", "文字列2"};
    for (int32_t c = 1; c <= TextListColumns; ++c)
        figSpread->SetText(c, 0, QString::fromUtf8(headings[size_t(c - 1)]));
    const SpreadCellType date = NumberCell(9999999.99, 0);
    FigureListCells::SetColumnTypes(*figSpread, {{TextColX, NumberCell(9999.99, 2)},
                                                 {TextColYear, date},
                                                 {TextColMonth, date},
                                                 {TextColDay, date},
                                                 {TextColHour, date},
                                                 {TextColMinute, date},
                                                 {TextColY, NumberCell(9999999.99, 2)},
                                                 {TextColStr, SpreadCellType{}},
                                                 {TextColStr2, SpreadCellType{}}});
    // Ten widths for nine columns: the first, 3.87, belongs to the row headers, so 9.0 is X, 4.5
    // the year and the two 40.0 the strings.
    FigureListCells::SizeColumns(*figSpread, {3.87, 9.0, 4.5, 3.0, 3.0, 3.0, 3.0, 11.0, 40.0, 40.0}, 12);

    BuildLayout(nullptr);
}

EditTextForm::~EditTextForm() = default;

CFigText* EditTextForm::TextAt(int32_t row) const
{
    // Gives null both for a row outside the list and for a figure that is no CFigText, so one test
    // covers both in the callers.
    return dynamic_cast<CFigText*>(FigureAt(row));
}

int16_t EditTextForm::OwnColor(const CFigure& figure) const
{
    const auto* text = dynamic_cast<const CFigText*>(&figure);
    return text != nullptr ? text->Font().Color : figure.Color();
}

void EditTextForm::SetOwnColor(CFigure& figure, int16_t colour)
{
    figure.SetColor(colour);
}

int32_t EditTextForm::ColumnAfterDelete() const
{
    // WriteXOrDate locks either the x cell or the date cells but leaves Y alone, so the cursor
    // lands on an open cell for both kinds of text.
    return TextColY;
}

void EditTextForm::WriteDateCells(int32_t row, double date)
{
    FigureListCells::WriteDateCells(*figSpread, TextColYear, row, date);
}

void EditTextForm::FillGrid()
{
    const int32_t count = Figures() ? Figures()->count() : 0;
    // Keeps the grid's Change signal quiet, so that filling the cells is not taken for edits by
    // the user.
    const QSignalBlocker quiet(figSpread);
    figSpread->SetMaxRows(count);
    for (int32_t row = 1; row <= count; ++row) {
        const CFigText* text = TextAt(row);
        if (text == nullptr)
            continue;
        FigureListCells::WriteXOrDate(*figSpread, row, TextColX, TextColYear, text->SpecifyDate(),
                                      TextListPosition(text->OrgX()), text->mdate());
        figSpread->SetText(TextColY, row, TextListPosition(text->OrgY()));
        figSpread->SetText(TextColStr, row, text->str());
        figSpread->SetText(TextColStr2, row, text->str2());
    }
}

void EditTextForm::ApplyRow(int32_t row)
{
    CFigText* text = TextAt(row);
    if (text == nullptr)
        return;
    auto cell = [this, row](int32_t col) { return Cell(col, row); };
    // An emptied number cell keeps the value the text had.
    text->SetOrgX(FigureListCells::PositionOr(cell(TextColX), text->OrgX()));
    // Position cells are read against the present value. For a date-bound text the x cell is
    // blank, so its x comes through this step unchanged.
    text->SetOrgY(FigureListCells::PositionOr(cell(TextColY), text->OrgY()));
    text->SetStr(cell(TextColStr));
    text->SetStr2(cell(TextColStr2));
    if (text->SpecifyDate()) {
        // Parts that make no date leave mdate as it was, and the write below then shows the old
        // date again.
        const std::optional<double> date = FigureListCells::DateFromCells(*figSpread, TextColYear, row, text->mdate());
        if (date)
            text->Setmdate(*date);
        WriteDateCells(row, text->mdate());
    } else {
        figSpread->SetText(TextColX, row, TextListPosition(text->OrgX()));
    }
    // Written back so that the cell shows the stored value in the grid's own format, also after it
    // was emptied.
    figSpread->SetText(TextColY, row, TextListPosition(text->OrgY()));
}

void EditTextForm::GridChange(int32_t col, int32_t row)
{
    CFigText* text = TextAt(row);
    if (text == nullptr)
        return;
    // The part number is the column less one: year is column 2 and part 1, minute column 6 and
    // part 5. The answer is not needed here, because a refused date has already been replaced in
    // the cells by the previous one, which the base call then reads back.
    if (text->SpecifyDate() && col >= TextColYear && col <= TextColMinute)
        FigureListCells::DateCellsStand(this, *figSpread, TextColYear, row, text->mdate(), int16_t(col - 1),
                                        CheckEntryDate);
    FigureListForm::GridChange(col, row);
}

bool EditTextForm::FormatFigure(int32_t /*row*/, CFigure& figure, int16_t& ownColor)
{
    auto* text = dynamic_cast<CFigText*>(&figure);
    if (text == nullptr)
        return false;
    // Works on a copy whose colour is the text's own, since the text itself carries the highlight
    // colour while its row is current.
    CFontParam font = text->Font().Copy();
    font.Color = ownColor;
    // The date choice travels through this static in both directions: set before the dialog opens,
    // read after it was confirmed.
    ObjectStyleForm::rSpecifyDate = text->SpecifyDate();
    const bool confirmed = ObjectStyleForm::ShowInDirect(font, ObjectStyleForm::FreeTextMode, this);
    if (confirmed) {
        const bool anchored = ObjectStyleForm::rSpecifyDate;
        if (anchored != text->SpecifyDate()) {
            const CGraphInfo& frame = Sheet()->GraphInfo();
            const double date = anchored ? Sheet()->calcDate(text->OrgX()) : NoDate;
            if (anchored && !FigureListCells::IsAxisDate(date)) {
                // With no date under its x the text stays free where it is.
                FigureListCells::RefuseDateBinding(this);
            } else if (anchored) {
                // The text stays at the date under its present x.
                text->Setmdate(date);
                // Recomputed from the date, so that x and mdate agree from the moment the text is
                // bound.
                text->SetOrgX(frame.calcSpecifyX(date));
                text->SetSpecifyDate(true);
            } else {
                // The text stays where its date put it.
                text->SetOrgX(frame.calcSpecifyX(text->mdate()));
                text->Setmdate(NoDate);
                text->SetSpecifyDate(false);
            }
        }
    }
    ownColor = font.Color;
    // Also runs after a cancel, when the font still holds the values it went in with; the caller
    // puts the highlight back on top.
    text->SetFont(font);
    return confirmed;
}
