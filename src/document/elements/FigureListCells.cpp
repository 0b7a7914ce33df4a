/*
 * Formats, reads and locks the grid cells that the figure list editors share. Values go out
 * through Position and WriteDateCells and come back through PositionOr and DateFromCells, which
 * take the figure's present value as a fallback. The functions keep no state of their own: the
 * grid, the first date column and the previous date come from the caller with each call.
 */
#include "document/elements/FigureListCells.h"

#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QFontMetrics>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <array>
#include <cmath>

namespace FigureListCells {

namespace {

constexpr int16_t PositionSignColumn = 3;
// The dialog's own margins and frame around its grid, in pixels.
constexpr int ScreenMargin = 60;
constexpr int16_t PositionWidth = 4;
constexpr int16_t PositionDecimals = 2;
constexpr int32_t DateCellCount = 5;

} // namespace

SpreadCellType NumberCell(double limit, int decimals)
{
    return NumberCell(-limit, limit, decimals);
}

SpreadCellType NumberCell(double minimum, double maximum, int decimals)
{
    SpreadCellType type;
    type.kind = SpreadCellType::Number;
    type.minimum = minimum;
    type.maximum = maximum;
    type.decimals = decimals;
    return type;
}

void SetColumnTypes(SpreadGrid& grid, std::initializer_list<std::pair<int32_t, SpreadCellType>> types)
{
    for (const auto& [col, type] : types) {
        grid.SetCol(col);
        // Row -1 addresses the whole column, so the type set next applies to all its rows.
        grid.SetRow(-1);
        grid.SetCellType(type);
    }
}

void SizeColumns(SpreadGrid& grid, std::initializer_list<double> characters, int rows)
{
    const QFontMetrics metrics(grid.font());
    const double unit = metrics.horizontalAdvance(QLatin1Char('0'));
    const int pad = 8;
    int total = 0;
    int32_t col = 0;
    for (const double width : characters) {
        // The product is cut to whole pixels before the padding: with a digit 7 pixels wide, 3.87
        // characters give 27 + 8 = 35.
        const int pixels = int(width * unit) + pad;
        // Counting starts at column 0, the row headers, so the list needs one width more than
        // there are data columns.
        grid.SetColWidth(col++, pixels);
        total += pixels;
    }
    // Leaves room for the vertical scroll bar, which would otherwise cover part of the last
    // column.
    total += grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    // On a screen narrower than every column the dialog stays on the screen
    // and the grid scrolls sideways.
    if (const QScreen* screen = grid.screen())
        total = std::min(total, screen->availableGeometry().width() - ScreenMargin);
    grid.setMinimumSize(total, (metrics.height() + 6) * rows);
}

QString Digits(int value, int width)
{
    // Pads but never cuts: 7 at width 2 gives "07", while 2024 at width 2 stays "2024".
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString Position(double value, double noValue)
{
    return TypeModule::FormatNumberOrBlank(value, noValue, PositionSignColumn, PositionWidth, PositionDecimals);
}

double PositionOr(const QString& cell, double current)
{
    // The minus sign stands apart from the digits.
    return TypeModule::TextToDoubleOr(QString(cell).remove(QLatin1Char(' ')), current);
}

QString CellText(const SpreadGrid& grid, int32_t col, int32_t row)
{
    QString value;
    grid.GetText(col, row, value);
    return value;
}

void WriteDateCells(SpreadGrid& grid, int32_t firstCol, int32_t row, double date)
{
    // NoDate is tested before the conversion, and a date that cannot be split ends the same way,
    // as five blank cells.
    const std::optional<DateTimeParts> parts = date == NoDate ? std::nullopt : OleDate::ToParts(date);
    const std::array<QString, DateCellCount> cells =
        parts ? std::array<QString, DateCellCount>{Digits(parts->year, 4), Digits(parts->month, 2),
                                                   Digits(parts->day, 2), Digits(parts->hour, 2),
                                                   Digits(parts->minute, 2)}
              : std::array<QString, DateCellCount>{};
    for (int32_t i = 0; i < DateCellCount; ++i)
        grid.SetText(firstCol + i, row, cells[size_t(i)]);
}

void WriteXOrDate(SpreadGrid& grid, int32_t row, int32_t xCol, int32_t firstDateCol, bool bound, const QString& x,
                  double date)
{
    // SetRow and SetCol choose the cell that the following SetLock acts on, so they have to come
    // first; the row stays set for the loop over the date cells.
    grid.SetRow(row);
    grid.SetCol(xCol);
    grid.SetLock(bound);
    for (int32_t i = 0; i < DateCellCount; ++i) {
        grid.SetCol(firstDateCol + i);
        grid.SetLock(!bound);
    }
    grid.SetText(xCol, row, bound ? QString() : x);
    // A free figure passes NoDate here, which clears any date left from the time it was bound.
    WriteDateCells(grid, firstDateCol, row, bound ? date : NoDate);
}

std::optional<double> DateFromCells(const SpreadGrid& grid, int32_t firstCol, int32_t row, double previous)
{
    // When the previous value is itself no date, emptied cells fall back on the parts of a default
    // DateTimeParts.
    const DateTimeParts was = OleDate::ToParts(previous).value_or(DateTimeParts{});
    auto part = [&](int32_t offset, int current) {
        return TypeModule::TextToIntOr(CellText(grid, firstCol + offset, row), int16_t(current));
    };
    // With 2024, 05, an emptied day, 10 and 30 in the cells and a previous day of 17, this builds
    // 2024-05-17 10:30. Seconds have no cell and are not carried over from the previous date.
    return OleDate::FromParts(part(0, was.year), part(1, was.month), part(2, was.day), part(3, was.hour),
                              part(4, was.minute));
}

void RefuseDateCells(QWidget* owner, SpreadGrid& grid, int32_t firstCol, int32_t row, double previous)
{
    MessageBoxes::Show(owner, QStringLiteral("その値では日時が正しく認識できません。"), MessageBoxes::Icon::Warning);
    WriteDateCells(grid, firstCol, row, previous);
}

bool IsAxisDate(double date)
{
    // The order matters: the no-date value and infinities or NaN are turned away before ToParts
    // has to deal with them.
    return date != NoDate && std::isfinite(date) && OleDate::ToParts(date).has_value();
}

void RefuseDateBinding(QWidget* owner)
{
    MessageBoxes::Show(owner, QStringLiteral("日時の指定方法が違います。"), MessageBoxes::Icon::Warning);
}

} // namespace FigureListCells
