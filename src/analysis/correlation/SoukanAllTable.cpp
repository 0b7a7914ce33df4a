/*
 * Builds the all-instrument table column by column: one pass lays down the date cells of every
 * line, then each chosen column adds one cell to the end of every line. The lines stay aligned
 * because a column's width is settled before its first cell is written. Widths count bytes in the
 * Windows Japanese code page, so text is encoded before it is padded. A column whose cells cannot
 * be filled touches no line and is only listed as left out.
 */
#include "analysis/correlation/SoukanAllTable.h"

#include "analysis/correlation/SoukanAllCells.h"
#include "analysis/correlation/SoukanProgressCaption.h"
#include "common/LocaleDate.h"
#include "platform/Cp932.h"

#include <algorithm>
#include <cstring>

namespace SoukanAllModule {
namespace {

constexpr int32_t DateWidth = 10;

QByteArray DateCell(double date)
{
    return LocaleDate::Format(date, QStringLiteral("yyyy/mm/dd")).toLatin1();
}

// Text followed by blanks up to the width, then ",".
void AppendLeft(QByteArray& line, const QByteArray& text, int32_t width)
{
    line += text;
    // Text as wide as the column or wider gets no blanks and is not cut. At width 10 a 4-byte text
    // gets 6 blanks and the comma, 11 bytes in all.
    line.append(std::max<qsizetype>(0, width - text.size()), ' ');
    line += ',';
}

// Blanks up to the width, then the text and ",".
void AppendRight(QByteArray& line, QByteArrayView text, int32_t width)
{
    // Written in place: the line has room for its cells from the start.
    const qsizetype pad = std::max<qsizetype>(0, width - text.size());
    // The old end is noted before the resize moves it, and data() is taken after, since growing
    // may move the buffer.
    const qsizetype at = line.size();
    line.resize(at + pad + text.size() + 1);
    char* cell = line.data() + at;
    std::memset(cell, ' ', size_t(pad));
    std::memcpy(cell + pad, text.data(), size_t(text.size()));
    cell[pad + text.size()] = ',';
}

// "テキスト作成中 - <name> " with the depth or tilt headings of the column.
QString ProgressLead(const SoukanColumnRecord& column)
{
    // The lead ends in a blank and the percentage brings its own, so two blanks part them.
    QString lead = QStringLiteral("テキスト作成中 - ") + column.Name + QLatin1Char(' ');
    if (column.Kind == SoukanInclino || column.Kind == SoukanDist || column.Kind == SoukanStratum)
        lead += column.Heading2 + column.Heading3 + QLatin1Char(' ');
    else if (column.Kind == SoukanTilt)
        lead += column.Heading2 + QLatin1Char(' ');
    return lead;
}

// Begin must run once before any AppendColumn, as it creates the lines that columns extend; Take
// ends the builder's use.
class TableBuilder {
public:
    TableBuilder(double periodStart, double periodEnd, SoukanProgressCaption& progress)
        : period_(TablePeriod::Of(periodStart, periodEnd)), progress_(progress)
    {
    }

    // The count of chosen columns only sizes the reservation, so a column left out later does no
    // harm.
    void Begin(int32_t chosen)
    {
        auto& lines = table_.HeaderLines;
        lines[0] = QByteArray(DateWidth, ' ') + ',';
        lines[1] = lines[0];
        // Two kanji are 4 bytes in this code page, so 6 blanks fill the 10 bytes of DateWidth; the
        // four-kanji labels below need 2.
        lines[2] = Cp932::Encode(QStringLiteral("日付      ,"));
        lines[3] = QByteArray(DateWidth, '-') + ',';
        lines[4] = Cp932::Encode(QStringLiteral("観測開始  ,"));
        lines[5] = Cp932::Encode(QStringLiteral("観測終了  ,"));
        lines[6] = lines[3];
        table_.RowTexts.resize(size_t(period_.RowCount));
        // Most cells take about twelve bytes; one allocation per line.
        const qsizetype reserve = qsizetype(chosen + 1) * 12 + 2;
        for (int32_t i = 0; i < period_.RowCount; ++i) {
            QByteArray& row = table_.RowTexts[size_t(i)];
            // The date is assigned before reserving, because the assignment would replace a buffer
            // reserved earlier. Three chosen columns reserve 4 * 12 + 2 = 50 bytes.
            row = DateCell(period_.RowDate(i));
            row.reserve(reserve);
            row += ',';
        }
    }

    void AppendColumn(const SoukanColumnRecord& column)
    {
        // This comes before any line is extended, so a failure leaves all lines with the same
        // cells.
        if (!FillColumnCells(column, period_, cells_)) {
            table_.LeftOutColumns << column.Heading1 + QLatin1Char(' ') + column.Heading2
                                         + (column.Heading3.isEmpty() ? QString() : QLatin1Char(' ') + column.Heading3);
            return;
        }
        // A value wider than the headings widens the column: nothing is cut
        // and every line of the column keeps one width.
        const int32_t width = std::max(HeadingWidth(column), cells_.Widest());
        AppendColumnHeader(column, width);
        progress_.BeginSteps(ProgressLead(column));
        const int64_t rows = period_.RowCount;
        for (int32_t i = 0; i < period_.RowCount; ++i) {
            // Tenths are rounded down: with 25 rows, row 7 gives 70 / 25 = 2, shown as 20, and the
            // last row gives 90. With no rows the loop, and so the division, is never reached.
            progress_.Step(int32_t(i * 10 / rows) * 10);
            AppendRight(table_.RowTexts[size_t(i)], cells_.Cell(i), width);
        }
    }

    SoukanTable Take() { return std::move(table_); }

private:
    void AppendColumnHeader(const SoukanColumnRecord& column, int32_t width)
    {
        auto& lines = table_.HeaderLines;
        // Quoting comes before padding, so the blanks fall outside the quotes.
        AppendLeft(lines[0], Cp932::Encode(CsvHeading(column.Heading1)), width);
        AppendLeft(lines[1], Cp932::Encode(CsvHeading(column.Heading2)), width);
        AppendLeft(lines[2], Cp932::Encode(CsvHeading(column.Heading3)), width);
        lines[3] += QByteArray(width, '-') + ',';
        // These are the column's own observation dates, not cut to the table's period.
        AppendLeft(lines[4], DateCell(column.FirstDate), width);
        AppendLeft(lines[5], DateCell(column.LastDate), width);
        lines[6] += QByteArray(width, '-') + ',';
    }

    TablePeriod period_;
    SoukanProgressCaption& progress_;
    SoukanTable table_;
    // Refilled for each column, so its width and cells are used before the next one is filled.
    ColumnCells cells_;
};

} // namespace

// The heading a,"b becomes "a,""b"; an empty one is returned as it is.
QString CsvHeading(const QString& heading)
{
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(heading.begin(), heading.end(), [](QChar c) { return special.contains(c); }))
        return heading;
    return QLatin1Char('"') + QString(heading).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Measures the quoted form that the header lines hold: a 12-byte heading with a comma counts as
// 14.
int32_t HeadingWidth(const SoukanColumnRecord& column)
{
    int32_t width = DateWidth;
    for (const QString* heading : {&column.Heading1, &column.Heading2, &column.Heading3})
        width = std::max(width, int32_t(Cp932::ByteLength(CsvHeading(*heading))));
    return width;
}

SoukanTable BuildTable(const SoukanColumnList& columns, double periodStart, double periodEnd,
                       SoukanProgressCaption& progress)
{
    TableBuilder builder(periodStart, periodEnd, progress);
    builder.Begin(int32_t(std::count_if(columns.begin(), columns.end(), [](const auto& c) { return c.Chosen; })));
    // Columns keep the order of the list; with none chosen the table has only its date column.
    for (const SoukanColumnRecord& column : columns)
        if (column.Chosen)
            builder.AppendColumn(column);
    return builder.Take();
}

} // namespace SoukanAllModule
