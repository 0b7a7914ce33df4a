#include "document/elements/FigureListCells.h"

#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "platform/grid/SpreadGrid.h"

#include <QFontMetrics>
#include <QStyle>

#include <array>

namespace FigureListCells {

namespace {

constexpr int16_t SignColumn = 3;
constexpr int16_t PositionWidth = 4;
constexpr int16_t PositionDecimals = 2;
constexpr int DateCells = 5;

QString CellText(const SpreadGrid& grid, int32_t col, int32_t row)
{
    QString value;
    grid.GetText(col, row, value);
    return value;
}

} // namespace

SpreadCellType NumberCell(double minimum, double maximum, int decimals)
{
    SpreadCellType type;
    type.kind = SpreadCellType::Number;
    type.minimum = minimum;
    type.maximum = maximum;
    type.decimals = decimals;
    return type;
}

QString Digits(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString Position(double value, double missing)
{
    return TypeModule::FormatNumberOrBlank(value, missing, SignColumn, PositionWidth, PositionDecimals);
}

double NumberOr(const QString& cell, double current)
{
    return TypeModule::TextToDoubleOr(QString(cell).remove(QLatin1Char(' ')), current);
}

void WriteDateCells(SpreadGrid& grid, int32_t firstCol, int32_t row, double date)
{
    const std::optional<DateTimeParts> parts = date == NoDate ? std::nullopt : OleDate::ToParts(date);
    const std::array<QString, DateCells> cells =
        parts ? std::array<QString, DateCells>{Digits(parts->year, 4), Digits(parts->month, 2), Digits(parts->day, 2),
                                               Digits(parts->hour, 2), Digits(parts->minute, 2)}
              : std::array<QString, DateCells>{};
    for (int i = 0; i < DateCells; ++i)
        grid.SetText(firstCol + i, row, cells[size_t(i)]);
}

std::optional<double> ReadDateCells(const SpreadGrid& grid, int32_t firstCol, int32_t row, double previous)
{
    const DateTimeParts was = OleDate::ToParts(previous).value_or(DateTimeParts{});
    auto part = [&](int index, int current) {
        return TypeModule::TextToIntOr(CellText(grid, firstCol + index, row), int16_t(current));
    };
    return OleDate::FromParts(part(0, was.year), part(1, was.month), part(2, was.day), part(3, was.hour),
                              part(4, was.minute));
}

void SetColumnWidths(SpreadGrid& grid, std::initializer_list<double> widths, int rows)
{
    const QFontMetrics metrics(grid.font());
    const double unit = metrics.horizontalAdvance(QLatin1Char('0'));
    const int pad = 8;
    int total = 0;
    int32_t col = 0;
    for (const double width : widths) {
        const int pixels = int(width * unit) + pad;
        grid.SetColWidth(col++, pixels);
        total += pixels;
    }
    total += grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    grid.setMinimumSize(total, (metrics.height() + 6) * rows);
}

} // namespace FigureListCells
