#include "document/annotations/EditBarForm.h"

#include "common/OleDate.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "document/annotations/BarStyleForm.h"
#include "document/annotations/CFigBar.h"
#include "document/elements/EditSamplePictForm.h"
#include "document/elements/EditTextForm.h"
#include "drawing/ZColor_.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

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
constexpr int32_t DateCells = 5;
// Blanks the date cells of a bar on paper.
constexpr double BlankDate = std::numeric_limits<double>::quiet_NaN();

SpreadCellType BarListNumberCell(double minimum, double maximum, int decimals)
{
    SpreadCellType type;
    type.kind = SpreadCellType::Number;
    type.minimum = minimum;
    type.maximum = maximum;
    type.decimals = decimals;
    return type;
}

QString BarListNumber(double value)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 3, 4, 2);
}

// Numbers are shown with the minus sign in a column of its own; an emptied
// cell keeps the value the bar had.
double BarListRead(QString text, double current)
{
    return TypeModule::TextToDoubleOr(text.remove(QLatin1Char(' ')), current);
}

// The height the grid shows: the layout never lets it past the limit, and the
// bar stretches half of it either side of the centre, whatever its sign.
double ShownHeight(const CFigBar& bar)
{
    return std::isfinite(bar.barheight) ? std::min(std::abs(bar.barheight), CFigBar::HeightLimit) : 0.0;
}

// A date the time axis can show; the no-date value is none.
bool IsAxisDate(double date)
{
    return date != NoDate && OleDate::ToParts(date).has_value();
}

} // namespace

EditBarForm::EditBarForm(QWidget* parent)
    : FigureListForm(QStringLiteral("グラフ内バー一覧"), parent)
    , Command1(new QPushButton(QStringLiteral("簡略図を表示"), this))
{
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this,
            [this] { EditSamplePictForm::DirectShow(EditSamplePictForm::BarPattern, this); });

    figSpread->SetMaxCols(BarListColumns);
    figSpread->SetColHeaderRows(2);
    for (const int32_t first : {BarColStartX, BarColEndX}) {
        figSpread->SetColHeaderText(first, 0, first == BarColStartX ? QStringLiteral("始点") : QStringLiteral("終点"));
        figSpread->AddColHeaderSpan(first, 0, 1 + DateCells, 1);
        const std::array<QString, 1 + DateCells> parts = {QStringLiteral("X"),  QStringLiteral("年"), QStringLiteral("月"),
                                                          QStringLiteral("日"), QStringLiteral("時"), QStringLiteral("分")};
        for (int32_t i = 0; i <= DateCells; ++i)
            figSpread->SetColHeaderText(first + i, 1, parts[size_t(i)]);
    }
    const std::array<QString, 4> singles = {QStringLiteral("中心Y"), QStringLiteral("高さ"), QStringLiteral("文字列1"),
                                            QStringLiteral("文字列2")};
    for (int32_t col = BarColCenterY; col <= BarColStr2; ++col) {
        figSpread->SetColHeaderText(col, 0, singles[size_t(col - BarColCenterY)]);
        figSpread->AddColHeaderSpan(col, 0, 1, 2);
    }

    auto setType = [this](int32_t col, const SpreadCellType& type) {
        figSpread->SetCol(col);
        figSpread->SetRow(-1);
        figSpread->SetCellType(type);
    };
    for (const int32_t col : {BarColStartX, BarColEndX, BarColCenterY})
        setType(col, BarListNumberCell(-9999.99, 9999.99, 2));
    setType(BarColHeight, BarListNumberCell(0, CFigBar::HeightLimit, 2));
    for (const int32_t year : {BarColStartYear, BarColEndYear}) {
        setType(year, BarListNumberCell(0, 9999, 0));
        for (int32_t col = year + 1; col < year + DateCells; ++col)
            setType(col, BarListNumberCell(0, 99, 0));
    }
    setType(BarColStr, SpreadCellType{});
    setType(BarColStr2, SpreadCellType{});

    // Widths in characters of the grid's font.
    const QFontMetrics metrics(figSpread->font());
    const double unit = metrics.horizontalAdvance(QLatin1Char('0'));
    const int pad = 8;
    const std::array<double, BarListColumns + 1> widths = {3.87, 10, 4.5, 3, 3, 3, 3, 10, 4.5, 3,
                                                           3,    3,  3,   10, 10, 30, 30};
    int total = 0;
    for (int32_t c = 0; c <= BarListColumns; ++c) {
        const int pixels = int(widths[size_t(c)] * unit) + pad;
        figSpread->SetColWidth(c, pixels);
        total += pixels;
    }
    total += style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    figSpread->setMinimumSize(total, (metrics.height() + 6) * 10);

    BuildLayout(Command1);
}

EditBarForm::~EditBarForm() = default;

CFigBar* EditBarForm::BarAt(int32_t row) const
{
    return dynamic_cast<CFigBar*>(FigureAt(row));
}

int32_t EditBarForm::ColumnAfterDelete() const
{
    return BarColCenterY;
}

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

void EditBarForm::WriteDateCells(int32_t row, int32_t firstCol, double date)
{
    const std::optional<DateTimeParts> parts = OleDate::ToParts(date);
    const std::array<int, DateCells> values =
        parts ? std::array<int, DateCells>{parts->year, parts->month, parts->day, parts->hour, parts->minute}
              : std::array<int, DateCells>{};
    for (int32_t i = 0; i < DateCells; ++i) {
        const QString text = QStringLiteral("%1").arg(values[size_t(i)], i == 0 ? 4 : 2, 10, QLatin1Char('0'));
        figSpread->SetText(firstCol + i, row, parts ? text : QString());
    }
}

double EditBarForm::ReadDateCells(int32_t row, int32_t firstCol, double previous) const
{
    const DateTimeParts was = OleDate::ToParts(previous).value_or(DateTimeParts{});
    const std::array<int, DateCells> wasParts = {was.year, was.month, was.day, was.hour, was.minute};
    std::array<int, DateCells> parts{};
    for (int32_t i = 0; i < DateCells; ++i)
        parts[size_t(i)] = TypeModule::TextToIntOr(Cell(firstCol + i, row), int16_t(wasParts[size_t(i)]));
    return OleDate::FromParts(parts[0], parts[1], parts[2], parts[3], parts[4]).value_or(previous);
}

void EditBarForm::FillGrid()
{
    const int32_t count = Figures() ? Figures()->count() : 0;
    const QSignalBlocker quiet(figSpread);
    figSpread->SetMaxRows(count);
    for (int32_t row = 1; row <= count; ++row) {
        const CFigBar* bar = BarAt(row);
        if (bar == nullptr)
            continue;
        const bool byDates = bar->specifyDate;
        figSpread->SetRow(row);
        for (const int32_t x : {BarColStartX, BarColEndX}) {
            figSpread->SetCol(x);
            figSpread->SetLock(byDates);
            for (int32_t col = x + 1; col <= x + DateCells; ++col) {
                figSpread->SetCol(col);
                figSpread->SetLock(!byDates);
            }
        }
        figSpread->SetText(BarColStartX, row, byDates ? QString() : BarListNumber(bar->StartX));
        figSpread->SetText(BarColEndX, row, byDates ? QString() : BarListNumber(bar->EndX));
        WriteDateCells(row, BarColStartYear, byDates ? bar->mDateStart : BlankDate);
        WriteDateCells(row, BarColEndYear, byDates ? bar->mDateEnd : BlankDate);
        figSpread->SetText(BarColCenterY, row, BarListNumber(bar->centerY));
        figSpread->SetText(BarColHeight, row, BarListNumber(ShownHeight(*bar)));
        figSpread->SetText(BarColStr, row, bar->str());
        figSpread->SetText(BarColStr2, row, bar->str2);
    }
}

void EditBarForm::ApplyRow(int32_t row)
{
    CFigBar* bar = BarAt(row);
    if (bar == nullptr)
        return;
    auto number = [this, row](int32_t col, double current) { return BarListRead(Cell(col, row), current); };
    // The cells that do not place the bar (the x of a bar given by dates, the
    // dates of one on paper) are blank: its values there stay as they are.
    if (bar->specifyDate) {
        bar->mDateStart = ReadDateCells(row, BarColStartYear, bar->mDateStart);
        bar->mDateEnd = ReadDateCells(row, BarColEndYear, bar->mDateEnd);
    } else {
        bar->StartX = number(BarColStartX, bar->StartX);
        bar->EndX = number(BarColEndX, bar->EndX);
    }
    bar->centerY = number(BarColCenterY, bar->centerY);
    bar->barheight = std::abs(number(BarColHeight, ShownHeight(*bar)));
    bar->Text().SetStr(Cell(BarColStr, row));
    bar->Text().Update();
    bar->str2 = Cell(BarColStr2, row);

    // The row shows what the bar now holds: an emptied cell gets its value back.
    const QSignalBlocker quiet(figSpread);
    if (bar->specifyDate) {
        WriteDateCells(row, BarColStartYear, bar->mDateStart);
        WriteDateCells(row, BarColEndYear, bar->mDateEnd);
    } else {
        figSpread->SetText(BarColStartX, row, BarListNumber(bar->StartX));
        figSpread->SetText(BarColEndX, row, BarListNumber(bar->EndX));
    }
    figSpread->SetText(BarColCenterY, row, BarListNumber(bar->centerY));
    figSpread->SetText(BarColHeight, row, BarListNumber(ShownHeight(*bar)));
}

void EditBarForm::CheckDateEntry(int32_t col, int32_t row, int32_t firstCol, double date)
{
    if (col < firstCol || col >= firstCol + DateCells || !EditTextForm::CheckEntryDate)
        return;
    auto cell = [this, row, firstCol](int32_t i) { return Cell(firstCol + i, row); };
    if (EditTextForm::CheckEntryDate(date, int16_t(col - firstCol + 1), cell(0), cell(1), cell(2), cell(3), cell(4),
                                     QStringLiteral("0")))
        return;
    MessageBoxes::Show(this, QStringLiteral("その値では日時が正しく認識できません。"), MessageBoxes::Icon::Warning);
    const QSignalBlocker quiet(figSpread);
    WriteDateCells(row, firstCol, date);
}

void EditBarForm::GridChange(int32_t col, int32_t row)
{
    const CFigBar* bar = BarAt(row);
    if (bar == nullptr)
        return;
    if (bar->specifyDate) {
        CheckDateEntry(col, row, BarColStartYear, bar->mDateStart);
        CheckDateEntry(col, row, BarColEndYear, bar->mDateEnd);
    }
    FigureListForm::GridChange(col, row);
}

void EditBarForm::SwitchDateBinding(CFigBar& bar, bool toDates)
{
    if (toDates) {
        const double start = Sheet()->calcDate(bar.StartX);
        const double end = Sheet()->calcDate(bar.EndX);
        if (!IsAxisDate(start) || !IsAxisDate(end)) {
            bar.specifyDate = false;
            MessageBoxes::Show(this, QStringLiteral("バーの位置に当たる日時がないため、日時では指定できません。"),
                               MessageBoxes::Icon::Warning);
            return;
        }
        bar.mDateStart = start;
        bar.mDateEnd = end;
        bar.StartX = MissingValue;
        bar.EndX = MissingValue;
        return;
    }
    // The bar stays where its dates put it.
    const CGraphInfo& frame = Sheet()->GraphInfo();
    bar.StartX = frame.calcSpecifyX(bar.mDateStart);
    bar.EndX = frame.calcSpecifyX(bar.mDateEnd);
    bar.mDateStart = NoDate;
    bar.mDateEnd = NoDate;
}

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
