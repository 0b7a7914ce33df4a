/*
 * Shows a sheet's bars as grid rows and writes edited cells straight back into those bars.
 * FillGrid goes from bars to cells; ApplyRow goes from one row's cells to its bar and then
 * rewrites the cells from what the bar ended up holding. GridChange has typed dates judged before
 * it hands the change to the base class. FormatFigure runs the format dialog and lets
 * SwitchDateBinding trade paper x for dates or back. SetOwnColor and FormatFigure share
 * savedTextColor_, which holds the bar's real text colour while the highlight covers it.
 */
#include "document/annotations/EditBarForm.h"

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "document/annotations/BarStyleForm.h"
#include "document/annotations/CFigBar.h"
#include "document/elements/EditSamplePictForm.h"
#include "document/elements/EditTextForm.h"
#include "document/elements/FigureListCells.h"
#include "drawing/ZColor_.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Columns count from 1. An end takes six of them, x and then year to minute: the start has 1 to 6
// and the end 7 to 12, followed by centre 13, height 14 and the texts 15 and 16. The constructor
// and GridChange reach month, day and hour by offset from the year column, so the five date cells
// must stay adjacent and in this order.
enum BarListColumn : int32_t {
    BarColStartX = 1,
    BarColStartYear,
    BarColStartMinute = BarColStartYear + 4,
    BarColEndX,
    BarColEndYear,
    BarColEndMinute = BarColEndYear + 4,
    BarColCenterY,
    BarColHeight,
    BarColStr,
    BarColStr2,
};
constexpr int32_t BarListColumns = BarColStr2;
constexpr int32_t BarDateCells = 5;
constexpr double BarPositionLimit = 9999.99;

QString BarListNumber(double value)
{
    return FigureListCells::Position(value, MissingValue);
}

// The height the grid shows: the layout never lets it past the limit, and the
// bar stretches half of it either side of the centre, whatever its sign.
double BarShownHeight(const CFigBar& bar)
{
    // A stored -12.5 shows as 12.5. The finiteness test comes first because std::min would hand a
    // NaN through instead of replacing it with the limit.
    return std::isfinite(bar.barheight) ? std::min(std::abs(bar.barheight), CFigBar::HeightLimit) : 0.0;
}

} // namespace

EditBarForm::EditBarForm(QWidget* parent)
    : FigureListForm(QStringLiteral("グラフ内バー一覧"), parent)
    , Command1(new QPushButton(QStringLiteral("簡略図を表示"), this))
{
    Command1->setObjectName(QStringLiteral("Command1"));
    // Qt lets the Enter key press an auto-default button in a dialog; this keeps Enter from
    // opening the sketch.
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this,
            [this] { EditSamplePictForm::DirectShow(EditSamplePictForm::BarPattern, this); });

    figSpread->SetMaxCols(BarListColumns);
    // Two header rows: each end over its x and date cells, the other headings
    // over both rows.
    figSpread->SetColHeaderRows(2);
    const std::array<const char*, 1 + BarDateCells> endParts = {"X", "年", "月", "日", "時", "分"};
    // With first at 7 the heading spans columns 7 to 12, and the second header row fills the same
    // six from endParts.
    for (const auto& [first, heading] : {std::pair{BarColStartX, "始点"}, {BarColEndX, "終点"}}) {
        figSpread->SetColHeaderText(first, 0, QString::fromUtf8(heading));
        figSpread->AddColHeaderSpan(first, 0, 1 + BarDateCells, 1);
        for (int32_t i = 0; i <= BarDateCells; ++i)
            figSpread->SetColHeaderText(first + i, 1, QString::fromUtf8(endParts[size_t(i)]));
    }
    const std::array<const char*, 4> singles = {"中心Y", "高さ", "文字列1", "文字列2"};
    for (int32_t col = BarColCenterY; col <= BarColStr2; ++col) {
        figSpread->SetColHeaderText(col, 0, QString::fromUtf8(singles[size_t(col - BarColCenterY)]));
        figSpread->AddColHeaderSpan(col, 0, 1, 2);
    }

    using FigureListCells::NumberCell;
    // The height's range starts at 0 because the grid shows its magnitude, while the positions
    // take a single limit.
    FigureListCells::SetColumnTypes(*figSpread, {{BarColStartX, NumberCell(BarPositionLimit, 2)},
                                                 {BarColEndX, NumberCell(BarPositionLimit, 2)},
                                                 {BarColCenterY, NumberCell(BarPositionLimit, 2)},
                                                 {BarColHeight, NumberCell(0, CFigBar::HeightLimit, 2)},
                                                 {BarColStr, SpreadCellType{}},
                                                 {BarColStr2, SpreadCellType{}}});
    // The two-digit cells accept 0 to 99, so a month of 13 can be typed; GridChange is what has
    // the date judged.
    for (const int32_t year : {BarColStartYear, BarColEndYear}) {
        FigureListCells::SetColumnTypes(*figSpread, {{year, NumberCell(0, 9999, 0)}});
        for (int32_t col = year + 1; col < year + BarDateCells; ++col)
            FigureListCells::SetColumnTypes(*figSpread, {{col, NumberCell(0, 99, 0)}});
    }
    // Seventeen widths: one for the row numbers, then one per column. A new column needs its width
    // here at the same place as in the enum.
    FigureListCells::SizeColumns(*figSpread, {3.87, 10, 4.5, 3, 3, 3, 3, 10, 4.5, 3, 3, 3, 3, 10, 10, 30, 30}, 10);

    BuildLayout(Command1);
}

EditBarForm::~EditBarForm() = default;

// Null when the row has no figure or one that is not a bar; callers test for it before use.
CFigBar* EditBarForm::BarAt(int32_t row) const
{
    return dynamic_cast<CFigBar*>(FigureAt(row));
}

// The centre is filled for a bar of either binding, whereas the x or the date cells are blank
// depending on specifyDate.
int32_t EditBarForm::ColumnAfterDelete() const
{
    return BarColCenterY;
}

// The colour itself tells the two cases apart: the highlight colour marks the bar, another one
// gives it back its own look. With a highlight of 6 and a text colour of 2, the first call saves 2
// and paints the text 6, and the later call restores 2. The calls must alternate, since a second
// highlight in a row would save 6 as the text colour.
void EditBarForm::SetOwnColor(CFigure& figure, int16_t colour)
{
    auto* bar = dynamic_cast<CFigBar*>(&figure);
    if (bar == nullptr) {
        figure.SetColor(colour);
        return;
    }
    const int16_t highlight = ZColor_::Instance().activeFigure();
    if (colour == highlight) {
        savedTextColor_ = bar->Font().Color;
        bar->SetColor(highlight);
        bar->Font().Color = highlight;
        bar->DisplayCenterY = true;
        return;
    }
    bar->SetColor(colour);
    // A picture held from the freeze box shows the bar's own outline, while its
    // texts and centre line still mark the bar the editor is on.
    if (sender() == FixedScreenCheckbox)
        return;
    bar->Font().Color = savedTextColor_;
    bar->DisplayCenterY = false;
}

// Without a list the grid gets no rows. The grid's signals are blocked so that filling is not
// taken for the user's edits.
void EditBarForm::FillGrid()
{
    const int32_t count = Figures() ? Figures()->count() : 0;
    const QSignalBlocker quiet(figSpread);
    figSpread->SetMaxRows(count);
    for (int32_t row = 1; row <= count; ++row) {
        const CFigBar* bar = BarAt(row);
        // A figure that is no bar still keeps its row, so row numbers go on matching places in the
        // list.
        if (bar == nullptr)
            continue;
        FigureListCells::WriteXOrDate(*figSpread, row, BarColStartX, BarColStartYear, bar->specifyDate,
                                      BarListNumber(bar->StartX), bar->mDateStart);
        FigureListCells::WriteXOrDate(*figSpread, row, BarColEndX, BarColEndYear, bar->specifyDate,
                                      BarListNumber(bar->EndX), bar->mDateEnd);
        figSpread->SetText(BarColCenterY, row, BarListNumber(bar->centerY));
        figSpread->SetText(BarColHeight, row, BarListNumber(BarShownHeight(*bar)));
        figSpread->SetText(BarColStr, row, bar->str());
        figSpread->SetText(BarColStr2, row, bar->str2);
    }
}

// Reads the cells that apply to the bar's binding, then writes the same cells back from the bar.
void EditBarForm::ApplyRow(int32_t row)
{
    CFigBar* bar = BarAt(row);
    if (bar == nullptr)
        return;
    auto number = [this, row](int32_t col, double current) {
        return FigureListCells::PositionOr(Cell(col, row), current);
    };
    // The cells that do not place the bar (the x of a bar given by dates, the
    // dates of one on paper) are blank: its values there stay as they are.
    if (bar->specifyDate) {
        // DateFromCells may give no date, as it returns an optional; the end then keeps the date
        // it had.
        bar->mDateStart = FigureListCells::DateFromCells(*figSpread, BarColStartYear, row, bar->mDateStart)
                              .value_or(bar->mDateStart);
        bar->mDateEnd =
            FigureListCells::DateFromCells(*figSpread, BarColEndYear, row, bar->mDateEnd).value_or(bar->mDateEnd);
    } else {
        bar->StartX = number(BarColStartX, bar->StartX);
        bar->EndX = number(BarColEndX, bar->EndX);
    }
    bar->centerY = number(BarColCenterY, bar->centerY);
    // Applying the row settles the stored height on the shown one: a bar holding -20 shows 20 and
    // holds 20 afterwards.
    bar->barheight = std::abs(number(BarColHeight, BarShownHeight(*bar)));
    bar->Text().SetStr(Cell(BarColStr, row));
    bar->Text().Update();
    bar->str2 = Cell(BarColStr2, row);

    // The row shows what the bar now holds: an emptied cell gets its value back.
    const QSignalBlocker quiet(figSpread);
    // This must follow the last read of a cell. The cells of the other binding are not written, so
    // they stay blank.
    if (bar->specifyDate) {
        FigureListCells::WriteDateCells(*figSpread, BarColStartYear, row, bar->mDateStart);
        FigureListCells::WriteDateCells(*figSpread, BarColEndYear, row, bar->mDateEnd);
    } else {
        figSpread->SetText(BarColStartX, row, BarListNumber(bar->StartX));
        figSpread->SetText(BarColEndX, row, BarListNumber(bar->EndX));
    }
    figSpread->SetText(BarColCenterY, row, BarListNumber(bar->centerY));
    figSpread->SetText(BarColHeight, row, BarListNumber(BarShownHeight(*bar)));
}

void EditBarForm::GridChange(int32_t col, int32_t row)
{
    const CFigBar* bar = BarAt(row);
    if (bar == nullptr)
        return;
    // Only a change of a date cell has that end's five cells judged.
    if (bar->specifyDate) {
        const auto ends = {std::pair{BarColStartYear, bar->mDateStart}, {BarColEndYear, bar->mDateEnd}};
        for (const auto& [firstCol, date] : ends) {
            // Column 10 lies in the end's block, which starts at 8, and is passed on as part 10 -
            // 8 + 1 = 3, the day.
            if (col >= firstCol && col < firstCol + BarDateCells)
                FigureListCells::DateCellsStand(this, *figSpread, firstCol, row, date, int16_t(col - firstCol + 1),
                                                EditTextForm::CheckEntryDate);
        }
    }
    FigureListForm::GridChange(col, row);
}

// The dialog has already set bar.specifyDate when this runs, so success leaves the flag alone and
// a refusal has to take it back. Both dates are worked out before the bar is touched, so it is
// never bound at one end only.
void EditBarForm::SwitchDateBinding(CFigBar& bar, bool toDates)
{
    if (toDates) {
        const double start = Sheet()->calcDate(bar.StartX);
        const double end = Sheet()->calcDate(bar.EndX);
        // With no date under an end the bar stays on paper where it is.
        if (!FigureListCells::IsAxisDate(start) || !FigureListCells::IsAxisDate(end)) {
            FigureListCells::RefuseDateBinding(this);
            bar.specifyDate = false;
            return;
        }
        bar.mDateStart = start;
        bar.mDateEnd = end;
        // The bar holds one kind of placement at a time: paper x is cleared here, and the dates
        // are cleared on the way back.
        bar.StartX = MissingValue;
        bar.EndX = MissingValue;
        return;
    }
    // The bar stays where its dates put it.
    const CGraphInfo& frame = Sheet()->GraphInfo();
    // The x must be taken before the dates are reset below, as they are its only source.
    bar.StartX = frame.calcSpecifyX(bar.mDateStart);
    bar.EndX = frame.calcSpecifyX(bar.mDateEnd);
    bar.mDateStart = NoDate;
    bar.mDateEnd = NoDate;
}

// The dialog works on the bar itself, so the highlight is removed first and the old binding is
// remembered to notice a change. ownColor comes in as the bar's line colour and goes out as the
// one it has after the dialog, confirmed or not.
bool EditBarForm::FormatFigure(int32_t /*row*/, CFigure& figure, int16_t& ownColor)
{
    auto* bar = dynamic_cast<CFigBar*>(&figure);
    if (bar == nullptr)
        return false;
    // The dialog shows the bar's own colours; its centre line stays on.
    bar->SetColor(ownColor);
    bar->Font().Color = savedTextColor_;
    const bool wasByDates = bar->specifyDate;
    const bool confirmed = BarStyleForm::ShowInDirect(*bar, this);
    if (confirmed && bar->specifyDate != wasByDates)
        SwitchDateBinding(*bar, bar->specifyDate);
    ownColor = bar->Color();
    return confirmed;
}
