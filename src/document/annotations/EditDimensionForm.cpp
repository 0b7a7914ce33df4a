/*
 * Lists a sheet's dimension lines in a grid and rebuilds a line from its row when a cell changes.
 * GridChange drives an edit in a fixed order: put back an emptied number, have a date judged, copy
 * the value the two points must share, refuse coinciding points, then call ApplyRow. ApplyRow
 * makes a new line from two points and a distance and copies it into the existing one.
 * FormatFigure runs the style dialog, trading values with it through static members of
 * ObjectStyleForm, and calls BindToDates or FreeFromDates when the binding changes.
 */
#include "document/annotations/EditDimensionForm.h"

#include "common/Enums.h"
#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "document/annotations/CFigDimensionLine.h"
#include "document/elements/EditSamplePictForm.h"
#include "document/elements/EditTextForm.h"
#include "document/elements/FigureListCells.h"
#include "document/elements/ObjectStyleForm.h"
#include "drawing/CViewInfo.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QColor>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Columns count from 1: the start point has 2 to 8 (x, five date parts, y) and the end point 9 to
// 15 in the same order. CopyToPartner and the constructor rely on the two blocks matching column
// for column, 7 apart.
enum DimensionListColumn : int32_t {
    DimKind = 1,
    DimStartX,
    DimStartYear,
    DimStartMinute = DimStartYear + 4,
    DimStartY,
    DimEndX,
    DimEndYear,
    DimEndMinute = DimEndYear + 4,
    DimEndY,
    DimLength,
    DimStr,
    DimStr2,
};
constexpr int32_t DimensionListColumns = DimStr2;
// The columns of the end point stand this far right of those of the start point.
constexpr int32_t DimEndOffset = DimEndX - DimStartX;

const QColor DimensionKindColor{200, 220, 240};

QString DimensionPosition(double value)
{
    return FigureListCells::Position(value, MissingValue);
}

bool IsDimStartDatePart(int32_t col)
{
    return col >= DimStartYear && col <= DimStartMinute;
}

bool IsDimEndDatePart(int32_t col)
{
    return col >= DimEndYear && col <= DimEndMinute;
}

// Covers columns 2 to 16, date parts included. The kind and the two texts fall outside it, so an
// emptied text stays empty.
bool IsDimNumberColumn(int32_t col)
{
    return col >= DimStartX && col <= DimLength;
}

} // namespace

EditDimensionForm::EditDimensionForm(QWidget* parent)
    : FigureListForm(QStringLiteral("グラフ内寸法線一覧"), parent)
    , Command1(new QPushButton(QStringLiteral("簡略図を表示"), this))
{
    Command1->setObjectName(QStringLiteral("Command1"));
    // Keeps Enter from pressing this button, as Qt allows for auto-default buttons in a dialog.
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this,
            [this] { EditSamplePictForm::DirectShow(EditSamplePictForm::DimensionPattern, this); });

    figSpread->SetMaxCols(DimensionListColumns);
    figSpread->SetColHeaderRows(2);
    // Top-row headings. The first four stand over both header rows, while the two point headings
    // spread over their seven columns and leave the second row to the part names.
    const std::array<std::pair<int32_t, const char*>, 6> whole = {
        std::pair{int32_t(DimKind), "種類"}, std::pair{int32_t(DimLength), "長さ"},
        std::pair{int32_t(DimStr), "文字列1"}, std::pair{int32_t(DimStr2), "文字列2"},
        std::pair{int32_t(DimStartX), "始点"}, std::pair{int32_t(DimEndX), "終点"}};
    for (const auto& [col, heading] : whole)
        figSpread->SetColHeaderText(col, 0, QString::fromUtf8(heading));
    for (const int32_t col : {int32_t(DimKind), int32_t(DimLength), int32_t(DimStr), int32_t(DimStr2)})
        figSpread->AddColHeaderSpan(col, 0, 1, 2);
    figSpread->AddColHeaderSpan(DimStartX, 0, DimEndOffset, 1);
    figSpread->AddColHeaderSpan(DimEndX, 0, DimEndOffset, 1);
    const std::array<const char*, DimEndOffset> parts = {"X", "年", "月", "日", "時", "分", "Y"};
    for (int32_t i = 0; i < DimEndOffset; ++i) {
        figSpread->SetColHeaderText(DimStartX + i, 1, QString::fromUtf8(parts[size_t(i)]));
        figSpread->SetColHeaderText(DimEndX + i, 1, QString::fromUtf8(parts[size_t(i)]));
    }

    const SpreadCellType coordinate = FigureListCells::NumberCell(9999.99, 2);
    const SpreadCellType year = FigureListCells::NumberCell(0, 9999, 0);
    const SpreadCellType part = FigureListCells::NumberCell(0, 99, 0);
    // For the end point first is 9, which puts the year at 10, the other date parts at 11 to 14
    // and y at 15.
    for (const int32_t first : {int32_t(DimStartX), int32_t(DimEndX)}) {
        FigureListCells::SetColumnTypes(*figSpread, {{first, coordinate}, {first + 1, year}, {first + 2, part},
                                                     {first + 3, part}, {first + 4, part}, {first + 5, part},
                                                     {first + 6, coordinate}});
    }
    FigureListCells::SetColumnTypes(*figSpread, {{DimLength, FigureListCells::NumberCell(0, 999.99, 2)},
                                                 {DimStr, SpreadCellType{}}, {DimStr2, SpreadCellType{}}});
    // The kind is shown, never typed: the editor never reads it into the line.
    figSpread->SetCol(DimKind);
    // The column and row chosen here are what the lock and the back colour then apply to, so they
    // must be set before both.
    figSpread->SetRow(-1);
    figSpread->SetLock(true);
    figSpread->SetBackColor(DimensionKindColor);

    // Widths in characters of the grid's font, from the row numbers on.
    FigureListCells::SizeColumns(
        *figSpread, {3.87, 5.62, 8, 4.5, 3, 3, 3, 3, 8, 8, 4.5, 3, 3, 3, 3, 8, 7, 30, 30}, 12);

    BuildLayout(Command1);
}

EditDimensionForm::~EditDimensionForm() = default;

// Null for a row without a figure or with one of another type; the callers leave such a row alone.
CFigDimensionLine* EditDimensionForm::LineAt(int32_t row) const
{
    return dynamic_cast<CFigDimensionLine*>(FigureAt(row));
}

// The start's y is filled whether dates or paper x place the line, so this cell is not one of
// those left blank.
int32_t EditDimensionForm::ColumnAfterDelete() const
{
    return DimStartY;
}

// Rows follow the list's order from 1, and no list means no rows. Signals are blocked so that the
// writes do not come back as edits through GridChange.
void EditDimensionForm::FillGrid()
{
    const int32_t count = Figures() ? Figures()->count() : 0;
    const QSignalBlocker quiet(figSpread);
    figSpread->SetMaxRows(count);
    for (int32_t row = 1; row <= count; ++row) {
        const CFigDimensionLine* line = LineAt(row);
        if (line == nullptr)
            continue;
        const bool dated = line->specifyDate;
        figSpread->SetText(DimKind, row, Enums::GetDimensionKindName(line->DimensionType));
        FigureListCells::WriteXOrDate(*figSpread, row, DimStartX, DimStartYear, dated, DimensionPosition(line->TargetStartX),
                                      line->mDateStart);
        FigureListCells::WriteXOrDate(*figSpread, row, DimEndX, DimEndYear, dated, DimensionPosition(line->TargetEndX),
                                      line->mDateEnd);
        figSpread->SetText(DimStartY, row, DimensionPosition(line->TargetStartY));
        figSpread->SetText(DimEndY, row, DimensionPosition(line->TargetEndY));
        figSpread->SetText(DimLength, row, DimensionPosition(line->distance()));
        figSpread->SetText(DimStr, row, line->str());
        figSpread->SetText(DimStr2, row, line->str2);
    }
}

// A number cell is restored alone, but a date part brings back the five cells of its end together,
// since a date is written as a whole. The kind and text columns fall through without effect.
// Blocked signals keep the restored value from being handled as a new edit.
void EditDimensionForm::RestoreCell(int32_t col, int32_t row, const CFigDimensionLine& line)
{
    const QSignalBlocker quiet(figSpread);
    switch (col) {
    case DimStartX: figSpread->SetText(col, row, DimensionPosition(line.TargetStartX)); return;
    case DimStartY: figSpread->SetText(col, row, DimensionPosition(line.TargetStartY)); return;
    case DimEndX: figSpread->SetText(col, row, DimensionPosition(line.TargetEndX)); return;
    case DimEndY: figSpread->SetText(col, row, DimensionPosition(line.TargetEndY)); return;
    case DimLength: figSpread->SetText(col, row, DimensionPosition(line.distance())); return;
    default: break;
    }
    if (IsDimStartDatePart(col))
        FigureListCells::WriteDateCells(*figSpread, DimStartYear, row, line.mDateStart);
    else if (IsDimEndDatePart(col))
        FigureListCells::WriteDateCells(*figSpread, DimEndYear, row, line.mDateEnd);
}

// Works on the cells and not on the line, so that ApplyRow later reads a matching pair. The kind
// is recognised by the name FillGrid wrote in the locked column. In a horizontal line y at 8 and
// 15 mirror each other; in a vertical one x and the date parts do, so a start month in column 4
// goes to 11 and an end day in 12 goes to 5. Lines of other kinds have no partner cell.
void EditDimensionForm::CopyToPartner(int32_t col, int32_t row)
{
    const QString kind = Cell(DimKind, row);
    int32_t partner = 0;
    if (kind == Enums::GetDimensionKindName(CFigDimensionLine::Horizontal)) {
        if (col == DimStartY)
            partner = DimEndY;
        else if (col == DimEndY)
            partner = DimStartY;
    } else if (kind == Enums::GetDimensionKindName(CFigDimensionLine::Vertical)) {
        if (col >= DimStartX && col <= DimStartMinute)
            partner = col + DimEndOffset;
        else if (col >= DimEndX && col <= DimEndMinute)
            partner = col - DimEndOffset;
    }
    // Zero can stand for no partner because columns start at 1.
    if (partner == 0)
        return;
    const QSignalBlocker quiet(figSpread);
    const QString value = Cell(col, row);
    if (IsDimStartDatePart(col) || IsDimEndDatePart(col)) {
        // A date part keeps its digits: four for the year, two for the others.
        const bool year = col == DimStartYear || col == DimEndYear;
        const double number = FigureListCells::PositionOr(value, MissingValue);
        // A month typed as 7 arrives in the partner as 07. Text that gives no number is copied as
        // it stands.
        figSpread->SetText(partner, row,
                           number == MissingValue ? value : FigureListCells::Digits(int(std::lround(number)), year ? 4 : 2));
        return;
    }
    figSpread->SetText(partner, row, DimensionPosition(FigureListCells::PositionOr(value, MissingValue)));
}

// Handles the whole change itself and does not pass it to the base class. The order matters,
// because every step reads the cells as the one before left them.
void EditDimensionForm::GridChange(int32_t col, int32_t row)
{
    CFigDimensionLine* line = LineAt(row);
    if (line == nullptr)
        return;
    // An emptied number cell keeps the value the line has.
    if (IsDimNumberColumn(col) && Cell(col, row).trimmed().isEmpty())
        RestoreCell(col, row, *line);

    // The date passed along is the one the line still holds, as ApplyRow has not run yet. Column
    // 12 gives part 12 - 10 + 1 = 3, the day of the end point.
    if (line->specifyDate && (IsDimStartDatePart(col) || IsDimEndDatePart(col))) {
        const bool start = IsDimStartDatePart(col);
        const int32_t first = start ? DimStartYear : DimEndYear;
        FigureListCells::DateCellsStand(this, *figSpread, first, row, start ? line->mDateStart : line->mDateEnd,
                                        int16_t(col - first + 1), EditTextForm::CheckEntryDate);
    }

    // Must come before the comparison and ApplyRow: in a vertical line a new start x would
    // otherwise meet the old end x and tilt the measured points.
    CopyToPartner(col, row);

    // A line placed by dates skips the comparison, since its x cells are blank and say nothing
    // about where the points lie.
    bool rebuild = line->specifyDate;
    if (!rebuild) {
        auto number = [this, row](int32_t c, double current) { return FigureListCells::PositionOr(Cell(c, row), current); };
        const double tol = Vector::ToleranceLength;
        // A difference along one axis is enough: (10, 20) and (10, 35) pass through y alone.
        rebuild = std::abs(number(DimStartX, line->TargetStartX) - number(DimEndX, line->TargetEndX)) > tol ||
                  std::abs(number(DimStartY, line->TargetStartY) - number(DimEndY, line->TargetEndY)) > tol;
        if (!rebuild) {
            MessageBoxes::Show(this, QStringLiteral("始点と終点が同じ位置になる入力はできません。"),
                               MessageBoxes::Icon::None);
            // Restoring the changed cell suffices for a horizontal line: both y agree by now, so
            // it is an x that brought the points together, and x has no partner cell there.
            if (col == DimStartX || col == DimStartY || col == DimEndX || col == DimEndY)
                RestoreCell(col, row, *line);
        }
    }
    if (rebuild) {
        ApplyRow(row);
        MarkEdited();
    }
    // Reached after a refused entry too. An edit in another row moves the highlight there, while
    // one in the highlighted row just refreshes the sheet.
    if (row != HighlightedRow())
        HighlightRow(row);
    else
        RefreshSheet();
}

// The line object stays the same and takes over the contents of a freshly built one, so pointers
// to it, such as the list's, remain valid. The sheet is required because its frame turns dates
// into x.
void EditDimensionForm::ApplyRow(int32_t row)
{
    CFigDimensionLine* line = LineAt(row);
    if (line == nullptr || Sheet() == nullptr)
        return;
    const CGraphInfo& frame = Sheet()->GraphInfo();
    auto number = [this, row](int32_t col, double current) {
        // Two fallbacks in turn: PositionOr covers a cell without a usable number, and the
        // finiteness test keeps an infinite or NaN value out of the geometry.
        const double value = FigureListCells::PositionOr(Cell(col, row), current);
        return std::isfinite(value) ? value : current;
    };
    double x1 = 0.0;
    double x2 = 0.0;
    if (line->specifyDate) {
        // Parts that form no date leave the line its date.
        if (const auto start = FigureListCells::DateFromCells(*figSpread, DimStartYear, row, line->mDateStart))
            line->mDateStart = *start;
        if (const auto end = FigureListCells::DateFromCells(*figSpread, DimEndYear, row, line->mDateEnd))
            line->mDateEnd = *end;
        // Taken after the dates were updated, so that the points follow the dates just typed.
        x1 = frame.calcSpecifyX(line->mDateStart);
        x2 = frame.calcSpecifyX(line->mDateEnd);
    } else {
        x1 = number(DimStartX, line->TargetStartX);
        x2 = number(DimEndX, line->TargetEndX);
    }
    const Vector point1{x1, number(DimStartY, line->TargetStartY)};
    const Vector point2{x2, number(DimEndY, line->TargetEndY)};
    // A negative distance counts as 0: -5 places the line as 0 does.
    const double dist = std::max(0.0, number(DimLength, line->distance()));

    const std::unique_ptr<CFigDimensionLine> rebuilt = line->CreateBy2PointAndDistance(point1, point2, dist);
    // The rebuilt line is drawn with the pens this one has, not a new figure's.
    rebuilt->SetColor(line->Color());
    rebuilt->SetThick(line->Thick());
    rebuilt->SetStyle(line->Style());
    rebuilt->SetFont(line->Font().Copy());
    rebuilt->SetStr(Cell(DimStr, row));
    CViewInfo view;
    // Runs before CopyFrom, so what drawing works out in the rebuilt line is carried over with it.
    // The view is a local one used for this call alone.
    rebuilt->OptionalDraw(view, frame, 1.0);
    rebuilt->str2 = Cell(DimStr2, row);
    line->CopyFrom(*rebuilt);

    const QSignalBlocker quiet(figSpread);
    // From here the row shows the line as rebuilt, which may differ from what was typed, for
    // instance where date parts formed no date.
    if (line->specifyDate) {
        FigureListCells::WriteDateCells(*figSpread, DimStartYear, row, line->mDateStart);
        FigureListCells::WriteDateCells(*figSpread, DimEndYear, row, line->mDateEnd);
    } else {
        figSpread->SetText(DimStartX, row, DimensionPosition(line->TargetStartX));
        figSpread->SetText(DimEndX, row, DimensionPosition(line->TargetEndX));
    }
    figSpread->SetText(DimStartY, row, DimensionPosition(line->TargetStartY));
    figSpread->SetText(DimEndY, row, DimensionPosition(line->TargetEndY));
    figSpread->SetText(DimLength, row, DimensionPosition(line->distance()));
}

// Both dates are found before the line is changed, so false means it is untouched. Telling the
// user is left to the caller.
bool EditDimensionForm::BindToDates(CFigDimensionLine& line)
{
    const double start = Sheet()->calcDate(line.TargetStartX);
    const double end = Sheet()->calcDate(line.TargetEndX);
    if (!FigureListCells::IsAxisDate(start) || !FigureListCells::IsAxisDate(end))
        return false;
    // The measured x stay stored; from here on the dates place the points.
    line.mDateStart = start;
    line.mDateEnd = end;
    line.specifyDate = true;
    return true;
}

// Dates are turned into x first and cleared last, since nothing else holds the position. How the
// drawn line follows depends on its kind.
void EditDimensionForm::FreeFromDates(CFigDimensionLine& line, int32_t row)
{
    const CGraphInfo& frame = Sheet()->GraphInfo();
    // The points stay where their dates put them.
    line.TargetStartX = frame.calcSpecifyX(line.mDateStart);
    line.TargetEndX = frame.calcSpecifyX(line.mDateEnd);
    // A horizontal line's ends take the measured x and keep their y. A vertical line's drawn ends
    // are left as they are. Other kinds have their ends computed anew from both points and the
    // distance.
    if (line.DimensionType == CFigDimensionLine::Horizontal) {
        line.StartX = line.TargetStartX;
        line.EndX = line.TargetEndX;
    } else if (line.DimensionType != CFigDimensionLine::Vertical) {
        // The distance is read from the row's cell, with the line's own as fallback, and is held
        // at 0 or more as in ApplyRow.
        const double dist = FigureListCells::PositionOr(Cell(DimLength, row), line.distance());
        const auto placed = line.CreateBy2PointAndDistance({line.TargetStartX, line.TargetStartY},
                                                           {line.TargetEndX, line.TargetEndY}, std::max(0.0, dist));
        line.StartX = placed->StartX;
        line.StartY = placed->StartY;
        line.EndX = placed->EndX;
        line.EndY = placed->EndY;
    }
    line.mDateStart = NoDate;
    line.mDateEnd = NoDate;
    line.specifyDate = false;
}

// ownColor is the line's real colour, which the highlight may be covering on the line itself, so
// the dialog's font is given that one. The static members must be set before the dialog opens and
// are read back only when it was confirmed.
bool EditDimensionForm::FormatFigure(int32_t row, CFigure& figure, int16_t& ownColor)
{
    auto* line = dynamic_cast<CFigDimensionLine*>(&figure);
    if (line == nullptr)
        return false;
    CFontParam font = line->Font().Copy();
    font.Color = ownColor;
    ObjectStyleForm::rLineThick = line->LineThick;
    ObjectStyleForm::rSpecifyDate = line->specifyDate;
    const bool confirmed = ObjectStyleForm::ShowInDirect(font, ObjectStyleForm::DimensionMode, this);
    if (confirmed) {
        line->LineThick = ObjectStyleForm::rLineThick;
        const bool dated = ObjectStyleForm::rSpecifyDate;
        // Nothing is done when the binding did not change. If binding is refused the line stays on
        // paper, but the thickness chosen in the same dialog is still kept.
        if (dated && !line->specifyDate) {
            if (!BindToDates(*line))
                FigureListCells::RefuseDateBinding(this);
        } else if (!dated && line->specifyDate) {
            FreeFromDates(*line, row);
        }
        // Comes after LineThick has its new value, and so covers the lines that binding or freeing
        // may have moved.
        line->SetLineThick();
    }
    // Without a face the dialog offers no colour: the line keeps its own.
    if (font.Color < 0)
        font.Color = ownColor;
    // Set after the check for a negative colour, so the caller never receives one from the dialog.
    // The font goes back to the line after a cancel as well.
    ownColor = font.Color;
    line->SetFont(font);
    return confirmed;
}
