/*
 * Builds the column descriptions a window kind is put together from, and works out the path the
 * active cell takes after Enter. The column builders fill plain EntryColumn values that the caller
 * adds to a kind's list in grid order. The step functions only read the finished list and answer
 * relative moves, so the caller has to play them back in order from the column they were asked
 * for.
 */
#include "site/entry/EntryKind.h"

#include "common/LocaleNumber.h"

std::vector<EntryStep> DefaultEnterSteps(const EntryKind& kind, int16_t direction, int32_t col, int16_t interval)
{
    // Everything in the date part turns on this column: with the hour interval (1) it is 4, so
    // Enter runs right through columns 1 to 3 and treats 4 as the end of the date.
    const int32_t finest = EntryKind::FinestDateCol(interval);
    int32_t lastValue = 0;
    int32_t firstValue = 0;
    for (int32_t c = 1; c <= kind.ColCount(); ++c) {
        if (kind.IsValueCol(c)) {
            lastValue = c;
            if (firstValue == 0)
                firstValue = c;
        }
    }
    std::vector<EntryStep> steps;
    // Down the columns the second goes down whatever the interval: no part of
    // the date stands right of it.
    if (direction == 0 && col == 6 && kind.IsDateCol(col)) {
        steps.push_back(EntryStep::Down);
        return steps;
    }
    if (kind.IsDateCol(col)) {
        if (col != finest) {
            steps.push_back(EntryStep::Right);
        } else if (direction == 0) {
            steps.push_back(EntryStep::Down);
        } else {
            // Skips the locked finer date columns: with the day interval, column 3 and a first
            // value in column 6, three steps right are made. A kind without value columns still
            // gets one step.
            for (int32_t c = col; c < std::max(firstValue, col + 1); ++c)
                steps.push_back(EntryStep::Right);
        }
        return steps;
    }
    if (direction == 0) {
        steps.push_back(EntryStep::Down);
        return steps;
    }
    // A hidden value column counts here like a shown one, as only the role is tested.
    if (kind.IsValueCol(col) && col != lastValue) {
        steps.push_back(EntryStep::Right);
        return steps;
    }
    // From the last value or the comment back to where the next row's date starts.
    for (int32_t c = col; c > finest; --c)
        steps.push_back(EntryStep::Left);
    // With the minute interval, Enter in column 8 gives three steps left to column 5, then one
    // down.
    steps.push_back(EntryStep::Down);
    return steps;
}

std::vector<EntryStep> MinuteToNextHourEnterSteps(const EntryKind& kind, int16_t direction, int32_t col,
                                                  int16_t interval)
{
    // Left from the minute (5) reaches the hour (4) before the step down.
    if (direction == 0 && col == 5)
        return {EntryStep::Left, EntryStep::Down};
    return DefaultEnterSteps(kind, direction, col, interval);
}

EntryColumn ValueColumn(const QString& heading, double width, int valueIndex, double lowest, double highest,
                        int16_t intDigits, int16_t decimals)
{
    EntryColumn column;
    column.heading = heading;
    column.width = width;
    column.role = EntryColumnRole::Value;
    column.valueIndex = valueIndex;
    column.limits.lowest = lowest;
    column.limits.highest = highest;
    column.limits.intDigits = intDigits;
    column.limits.decimals = decimals;
    // Both ends are written with the accepted decimals, so the message matches what typing allows.
    // For 5 digits and 1 decimal the editor then takes 5 + 1 + 2 = 8 characters, just enough for
    // "-99999.9".
    column.limits.rangeText =
        LocaleNumber::FormatFixed(lowest, decimals) + QStringLiteral("～") + LocaleNumber::FormatFixed(highest, decimals);
    // Digits, a sign and a point.
    column.maxLength = intDigits + decimals + 2;
    return column;
}

std::vector<EntryColumn> DateColumns(int32_t count)
{
    static const char16_t* const headings[] = {u"年", u"月", u"日", u"時", u"分", u"秒"};
    std::vector<EntryColumn> columns;
    // The clamp keeps the index inside the six headings; a count of zero or less gives an empty
    // list.
    for (int32_t i = 0; i < std::clamp(count, 0, 6); ++i) {
        EntryColumn column;
        column.heading = QString::fromUtf16(headings[i]);
        column.width = i == 0 ? 4.5 : 3;
        column.role = EntryColumnRole::Date;
        column.maxLength = i == 0 ? 4 : 2;
        columns.push_back(column);
    }
    return columns;
}

EntryColumn CommentColumn(double width)
{
    EntryColumn column;
    column.heading = QStringLiteral("記 事");
    column.width = width;
    column.role = EntryColumnRole::Comment;
    return column;
}

EntryKind PointWindowKind(const QString& caption, EditFormKind pool, int16_t kindCode, int16_t enterKind,
                          int32_t dateCols)
{
    EntryKind kind;
    kind.caption = caption;
    kind.captionNameFirst = true;
    kind.pool = pool;
    kind.formKind = kindCode;
    kind.enterKind = enterKind;
    kind.instrumentKind = kindCode;
    kind.dateCols = dateCols;
    kind.emptyRangeRefills = false;
    kind.rowHeaderWidth = 5.75;
    kind.columns = DateColumns(dateCols);
    return kind;
}

EntryColumn RemarkColumn(const QString& heading)
{
    EntryColumn remark = CommentColumn(24.12);
    remark.heading = heading;
    remark.maxLength = 30;
    return remark;
}
