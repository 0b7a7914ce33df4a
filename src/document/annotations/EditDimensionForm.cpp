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

enum DimensionListColumn : int32_t {
    ColKind = 1,
    ColStartX,
    ColStartYear,
    ColStartMinute = ColStartYear + 4,
    ColStartY,
    ColEndX,
    ColEndYear,
    ColEndMinute = ColEndYear + 4,
    ColEndY,
    ColLength,
    ColStr,
    ColStr2,
};
constexpr int32_t DimensionListColumns = ColStr2;
// The columns of the end point stand this far right of those of the start point.
constexpr int32_t EndOffset = ColEndX - ColStartX;

const QColor KindColor{200, 220, 240};

QString Position(double value)
{
    return FigureListCells::Position(value, MissingValue);
}

bool IsStartDatePart(int32_t col)
{
    return col >= ColStartYear && col <= ColStartMinute;
}

bool IsEndDatePart(int32_t col)
{
    return col >= ColEndYear && col <= ColEndMinute;
}

bool IsNumberColumn(int32_t col)
{
    return col >= ColStartX && col <= ColLength;
}

// A date the sheet's time axis can stand for.
bool IsDate(double date)
{
    return date != NoDate && OleDate::ToParts(date).has_value();
}

} // namespace

EditDimensionForm::EditDimensionForm(QWidget* parent)
    : FigureListForm(QStringLiteral("グラフ内寸法線一覧"), parent)
    , Command1(new QPushButton(QStringLiteral("簡略図を表示"), this))
{
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this,
            [this] { EditSamplePictForm::DirectShow(EditSamplePictForm::DimensionPattern, this); });

    figSpread->SetMaxCols(DimensionListColumns);
    figSpread->SetColHeaderRows(2);
    const std::array<std::pair<int32_t, const char*>, 6> whole = {
        std::pair{int32_t(ColKind), "種類"}, std::pair{int32_t(ColLength), "長さ"},
        std::pair{int32_t(ColStr), "文字列1"}, std::pair{int32_t(ColStr2), "文字列2"},
        std::pair{int32_t(ColStartX), "始点"}, std::pair{int32_t(ColEndX), "終点"}};
    for (const auto& [col, heading] : whole)
        figSpread->SetColHeaderText(col, 0, QString::fromUtf8(heading));
    for (const int32_t col : {int32_t(ColKind), int32_t(ColLength), int32_t(ColStr), int32_t(ColStr2)})
        figSpread->AddColHeaderSpan(col, 0, 1, 2);
    figSpread->AddColHeaderSpan(ColStartX, 0, EndOffset, 1);
    figSpread->AddColHeaderSpan(ColEndX, 0, EndOffset, 1);
    const std::array<const char*, EndOffset> parts = {"X", "年", "月", "日", "時", "分", "Y"};
    for (int32_t i = 0; i < EndOffset; ++i) {
        figSpread->SetColHeaderText(ColStartX + i, 1, QString::fromUtf8(parts[size_t(i)]));
        figSpread->SetColHeaderText(ColEndX + i, 1, QString::fromUtf8(parts[size_t(i)]));
    }

    auto setColumn = [this](int32_t col, const SpreadCellType& type) {
        figSpread->SetCol(col);
        figSpread->SetRow(-1);
        figSpread->SetCellType(type);
    };
    const SpreadCellType coordinate = FigureListCells::NumberCell(-9999.99, 9999.99, 2);
    for (const int32_t first : {int32_t(ColStartX), int32_t(ColEndX)}) {
        setColumn(first, coordinate);
        setColumn(first + 1, FigureListCells::NumberCell(0, 9999, 0));
        for (int32_t col = first + 2; col <= first + 5; ++col)
            setColumn(col, FigureListCells::NumberCell(0, 99, 0));
        setColumn(first + 6, coordinate);
    }
    setColumn(ColLength, FigureListCells::NumberCell(0, 999.99, 2));
    setColumn(ColStr, SpreadCellType{});
    setColumn(ColStr2, SpreadCellType{});
    // The kind is shown, never typed: the editor never reads it into the line.
    figSpread->SetCol(ColKind);
    figSpread->SetRow(-1);
    figSpread->SetLock(true);
    figSpread->SetBackColor(KindColor);

    // Widths in characters of the grid's font, from the row numbers on.
    FigureListCells::SetColumnWidths(
        *figSpread, {3.87, 5.62, 8, 4.5, 3, 3, 3, 3, 8, 8, 4.5, 3, 3, 3, 3, 8, 7, 30, 30}, 12);

    BuildLayout(Command1);
}

EditDimensionForm::~EditDimensionForm() = default;

CFigDimensionLine* EditDimensionForm::LineAt(int32_t row) const
{
    return dynamic_cast<CFigDimensionLine*>(FigureAt(row));
}

int32_t EditDimensionForm::ColumnAfterDelete() const
{
    return ColStartY;
}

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
        figSpread->SetText(ColKind, row, Enums::GetDimensionKindName(line->DimensionType));
        figSpread->SetRow(row);
        for (const int32_t first : {int32_t(ColStartX), int32_t(ColEndX)}) {
            figSpread->SetCol(first);
            figSpread->SetLock(dated);
            for (int32_t col = first + 1; col <= first + 5; ++col) {
                figSpread->SetCol(col);
                figSpread->SetLock(!dated);
            }
        }
        figSpread->SetText(ColStartX, row, dated ? QString() : Position(line->TargetStartX));
        figSpread->SetText(ColEndX, row, dated ? QString() : Position(line->TargetEndX));
        FigureListCells::WriteDateCells(*figSpread, ColStartYear, row, dated ? line->mDateStart : NoDate);
        FigureListCells::WriteDateCells(*figSpread, ColEndYear, row, dated ? line->mDateEnd : NoDate);
        figSpread->SetText(ColStartY, row, Position(line->TargetStartY));
        figSpread->SetText(ColEndY, row, Position(line->TargetEndY));
        figSpread->SetText(ColLength, row, Position(line->distance()));
        figSpread->SetText(ColStr, row, line->str());
        figSpread->SetText(ColStr2, row, line->str2);
    }
}

void EditDimensionForm::RestoreCell(int32_t col, int32_t row, const CFigDimensionLine& line)
{
    const QSignalBlocker quiet(figSpread);
    switch (col) {
    case ColStartX: figSpread->SetText(col, row, Position(line.TargetStartX)); return;
    case ColStartY: figSpread->SetText(col, row, Position(line.TargetStartY)); return;
    case ColEndX: figSpread->SetText(col, row, Position(line.TargetEndX)); return;
    case ColEndY: figSpread->SetText(col, row, Position(line.TargetEndY)); return;
    case ColLength: figSpread->SetText(col, row, Position(line.distance())); return;
    default: break;
    }
    if (IsStartDatePart(col))
        FigureListCells::WriteDateCells(*figSpread, ColStartYear, row, line.mDateStart);
    else if (IsEndDatePart(col))
        FigureListCells::WriteDateCells(*figSpread, ColEndYear, row, line.mDateEnd);
}

void EditDimensionForm::CopyToPartner(int32_t col, int32_t row)
{
    const QString kind = Cell(ColKind, row);
    int32_t partner = 0;
    if (kind == Enums::GetDimensionKindName(CFigDimensionLine::Horizontal)) {
        if (col == ColStartY)
            partner = ColEndY;
        else if (col == ColEndY)
            partner = ColStartY;
    } else if (kind == Enums::GetDimensionKindName(CFigDimensionLine::Vertical)) {
        if (col >= ColStartX && col <= ColStartMinute)
            partner = col + EndOffset;
        else if (col >= ColEndX && col <= ColEndMinute)
            partner = col - EndOffset;
    }
    if (partner == 0)
        return;
    const QSignalBlocker quiet(figSpread);
    const QString value = Cell(col, row);
    if (IsStartDatePart(col) || IsEndDatePart(col)) {
        // A date part keeps its digits: four for the year, two for the others.
        const bool year = col == ColStartYear || col == ColEndYear;
        const double number = FigureListCells::NumberOr(value, MissingValue);
        figSpread->SetText(partner, row,
                           number == MissingValue ? value : FigureListCells::Digits(int(std::lround(number)), year ? 4 : 2));
        return;
    }
    figSpread->SetText(partner, row, Position(FigureListCells::NumberOr(value, MissingValue)));
}

void EditDimensionForm::GridChange(int32_t col, int32_t row)
{
    CFigDimensionLine* line = LineAt(row);
    if (line == nullptr)
        return;
    // An emptied number cell keeps the value the line has.
    if (IsNumberColumn(col) && Cell(col, row).trimmed().isEmpty())
        RestoreCell(col, row, *line);

    if (line->specifyDate && (IsStartDatePart(col) || IsEndDatePart(col)) && EditTextForm::CheckEntryDate) {
        const bool start = IsStartDatePart(col);
        const int32_t first = start ? ColStartYear : ColEndYear;
        const double previous = start ? line->mDateStart : line->mDateEnd;
        auto cell = [this, row, first](int32_t part) { return Cell(first + part, row); };
        if (!EditTextForm::CheckEntryDate(previous, int16_t(col - first + 1), cell(0), cell(1), cell(2), cell(3),
                                          cell(4), QStringLiteral("0"))) {
            MessageBoxes::Show(this, QStringLiteral("その値では日時が正しく認識できません。"),
                               MessageBoxes::Icon::Warning);
            const QSignalBlocker quiet(figSpread);
            FigureListCells::WriteDateCells(*figSpread, first, row, previous);
        }
    }

    CopyToPartner(col, row);

    bool rebuild = line->specifyDate;
    if (!rebuild) {
        auto number = [this, row](int32_t c, double current) { return FigureListCells::NumberOr(Cell(c, row), current); };
        const double tol = Vector::ToleranceLength;
        rebuild = std::abs(number(ColStartX, line->TargetStartX) - number(ColEndX, line->TargetEndX)) > tol ||
                  std::abs(number(ColStartY, line->TargetStartY) - number(ColEndY, line->TargetEndY)) > tol;
        if (!rebuild) {
            MessageBoxes::Show(this, QStringLiteral("始点と終点が同じ位置になる入力はできません。"),
                               MessageBoxes::Icon::None);
            if (col == ColStartX || col == ColStartY || col == ColEndX || col == ColEndY)
                RestoreCell(col, row, *line);
        }
    }
    if (rebuild) {
        ApplyRow(row);
        MarkEdited();
    }
    if (row != HighlightedRow())
        HighlightRow(row);
    else
        RefreshSheet();
}

void EditDimensionForm::ApplyRow(int32_t row)
{
    CFigDimensionLine* line = LineAt(row);
    if (line == nullptr || Sheet() == nullptr)
        return;
    const CGraphInfo& frame = Sheet()->GraphInfo();
    auto number = [this, row](int32_t col, double current) {
        const double value = FigureListCells::NumberOr(Cell(col, row), current);
        return std::isfinite(value) ? value : current;
    };
    double x1 = 0.0;
    double x2 = 0.0;
    if (line->specifyDate) {
        // Parts that form no date leave the line its date.
        if (const auto start = FigureListCells::ReadDateCells(*figSpread, ColStartYear, row, line->mDateStart))
            line->mDateStart = *start;
        if (const auto end = FigureListCells::ReadDateCells(*figSpread, ColEndYear, row, line->mDateEnd))
            line->mDateEnd = *end;
        x1 = frame.calcSpecifyX(line->mDateStart);
        x2 = frame.calcSpecifyX(line->mDateEnd);
    } else {
        x1 = number(ColStartX, line->TargetStartX);
        x2 = number(ColEndX, line->TargetEndX);
    }
    const Vector point1{x1, number(ColStartY, line->TargetStartY)};
    const Vector point2{x2, number(ColEndY, line->TargetEndY)};
    const double dist = std::max(0.0, number(ColLength, line->distance()));

    const std::unique_ptr<CFigDimensionLine> rebuilt = line->CreateBy2PointAndDistance(point1, point2, dist);
    // The rebuilt line is drawn with the pens this one has, not a new figure's.
    rebuilt->SetColor(line->Color());
    rebuilt->SetThick(line->Thick());
    rebuilt->SetStyle(line->Style());
    rebuilt->SetFont(line->Font().Copy());
    rebuilt->SetStr(Cell(ColStr, row));
    CViewInfo view;
    rebuilt->OptionalDraw(view, frame, 1.0);
    rebuilt->str2 = Cell(ColStr2, row);
    line->CopyFrom(*rebuilt);

    const QSignalBlocker quiet(figSpread);
    if (line->specifyDate) {
        FigureListCells::WriteDateCells(*figSpread, ColStartYear, row, line->mDateStart);
        FigureListCells::WriteDateCells(*figSpread, ColEndYear, row, line->mDateEnd);
    } else {
        figSpread->SetText(ColStartX, row, Position(line->TargetStartX));
        figSpread->SetText(ColEndX, row, Position(line->TargetEndX));
    }
    figSpread->SetText(ColStartY, row, Position(line->TargetStartY));
    figSpread->SetText(ColEndY, row, Position(line->TargetEndY));
    figSpread->SetText(ColLength, row, Position(line->distance()));
}

bool EditDimensionForm::BindToDates(CFigDimensionLine& line)
{
    const double start = Sheet()->calcDate(line.TargetStartX);
    const double end = Sheet()->calcDate(line.TargetEndX);
    if (!IsDate(start) || !IsDate(end))
        return false;
    // The measured x stay stored; from here on the dates place the points.
    line.mDateStart = start;
    line.mDateEnd = end;
    line.specifyDate = true;
    return true;
}

void EditDimensionForm::FreeFromDates(CFigDimensionLine& line, int32_t row)
{
    const CGraphInfo& frame = Sheet()->GraphInfo();
    // The points stay where their dates put them.
    line.TargetStartX = frame.calcSpecifyX(line.mDateStart);
    line.TargetEndX = frame.calcSpecifyX(line.mDateEnd);
    if (line.DimensionType == CFigDimensionLine::Horizontal) {
        line.StartX = line.TargetStartX;
        line.EndX = line.TargetEndX;
    } else if (line.DimensionType != CFigDimensionLine::Vertical) {
        const double dist = FigureListCells::NumberOr(Cell(ColLength, row), line.distance());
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
        if (dated && !line->specifyDate) {
            if (!BindToDates(*line))
                MessageBoxes::Show(this, QStringLiteral("日時の指定方法が違います。"), MessageBoxes::Icon::Warning);
        } else if (!dated && line->specifyDate) {
            FreeFromDates(*line, row);
        }
        line->SetLineThick();
    }
    // Without a face the dialog offers no colour: the line keeps its own.
    if (font.Color < 0)
        font.Color = ownColor;
    ownColor = font.Color;
    line->SetFont(font);
    return confirmed;
}
