#pragma once

// What a kind of entry window tells the shared entry-window core about its
// grid. A kind supplies one EntryKind (usually built when its window loads,
// since limits may follow the instrument, e.g. its decimal digits) and an
// EntryRecord adapter (EntryRecord.h). The grid's columns are, in order: the
// date columns 1 to `dateCols` (year, month, day, hour, minute and, with six,
// second), then value, derived and hidden columns in any order, and the
// comment column last.

#include "site/EditFormSlots.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What a grid column holds.
enum class EntryColumnRole {
    Date,    // one part of the reading's date
    Value,   // a number of the reading, typed and pasted; `valueIndex` names it
    Derived, // a number worked out from the reading, shown locked; `valueIndex` is passed to derivedText
    Comment, // the reading's remark
};

// The checks and display of a value column.
struct EntryValueLimits {
    double lowest = -99999.9;
    double highest = 99999.9;
    int16_t intDigits = 5;
    int16_t decimals = 1;
    // The range as messages show it, e.g. "-99999.9～99999.9".
    QString rangeText;
    // Decimals the cell shows when they differ from those accepted; -1: `decimals`.
    int16_t shownDecimals = -1;

    int16_t ShownDecimals() const { return shownDecimals >= 0 ? shownDecimals : decimals; }
};

struct EntryColumn {
    QString heading;
    // In the grid's character units (one unit about one half-width character).
    double width = 3;
    EntryColumnRole role = EntryColumnRole::Date;
    int valueIndex = 0;
    EntryValueLimits limits;
    // The checks of a pasted value where they differ from those of typing.
    std::optional<EntryValueLimits> pasteLimits;
    // Characters the cell editor takes; 0 for no limit.
    int maxLength = 0;
    bool hidden = false;

    const EntryValueLimits& PasteLimits() const { return pasteLimits ? *pasteLimits : limits; }
};

// One step of the active cell after an entry ended with Enter.
enum class EntryStep { Left, Right, Down };

struct EntryKind {
    // The window's caption word, e.g. "地盤傾斜計"; the caption is "<word> - <name>",
    // or "<name> - <word>" with `captionNameFirst`.
    QString caption;
    bool captionNameFirst = false;
    // The window pool the kind's windows live in.
    EditFormKind pool = EditFormKind::Tilt;
    // The kind code the edit pop-up and the site tree know the window by
    // (MainFrame.formkind: 4 tiltmeter, 5 extensometer, 12 GPS, ...).
    int16_t formKind = 0;
    // Index of the Enter direction in ProgramSettings.EnterDirection (4, 5, 8, ...).
    int16_t enterKind = 0;
    // The instrument kind given to the text-file and print dialogs and the site tree.
    int16_t instrumentKind = 0;
    int32_t helpTopic = 0;
    // 5 (year to minute) or 6 (with the second).
    int32_t dateCols = 5;
    double rowHeaderWidth = 5.37;
    // Grid columns from 1.
    std::vector<EntryColumn> columns;
    // Bytes of CP932 a typed or pasted comment may hold.
    int32_t commentBytes = 30;
    QString commentRangeText = QStringLiteral("半角30文字");
    // Caption of the range command.
    QString rangeCaption = QStringLiteral("範囲指定");
    // The steps after Enter from `col` in `direction` (0 down the column, 1
    // along the row) for the input interval; empty uses DefaultEnterSteps.
    std::function<std::vector<EntryStep>(const EntryKind& kind, int16_t direction, int32_t col, int16_t interval)>
        enterSteps;
    // The text of a derived column of reading `index` (from 0).
    std::function<QString(int32_t index, int derived)> derivedText;
    // True: the date-fill controls stay enabled beside the values and go off
    // only in the comment column; false: they are enabled in the date columns only.
    bool fillBesideValues = false;
    // True: a range deletion that finds no reading in its range still fills
    // the grid again, activates the row of the first reading after the start
    // and marks the instrument changed; false: it changes nothing at all.
    bool emptyRangeRefills = true;
    // True: the paste fills the grid before the instrument is looked up, and a
    // failed look-up leaves the pasted text in the grid.
    bool pasteBeforeLookUp = false;

    int32_t ColCount() const { return int32_t(columns.size()); }
    // The column (from 1) or nullptr outside the grid.
    const EntryColumn* Column(int32_t col) const
    {
        return col >= 1 && col <= ColCount() ? &columns[size_t(col - 1)] : nullptr;
    }
    bool IsDateCol(int32_t col) const { return col >= 1 && col <= dateCols; }
    bool IsValueCol(int32_t col) const
    {
        const EntryColumn* c = Column(col);
        return c && c->role == EntryColumnRole::Value;
    }
    bool IsCommentCol(int32_t col) const
    {
        const EntryColumn* c = Column(col);
        return c && c->role == EntryColumnRole::Comment;
    }
    // The comment column, 0 when the kind has none.
    int32_t CommentCol() const
    {
        for (int32_t c = ColCount(); c >= 1; --c)
            if (IsCommentCol(c))
                return c;
        return 0;
    }
    // The number of value fields of a reading (highest valueIndex + 1).
    int ValueCount() const
    {
        int n = 0;
        for (const EntryColumn& c : columns)
            if (c.role == EntryColumnRole::Value)
                n = std::max(n, c.valueIndex + 1);
        return n;
    }
    // The grid column of value `index`; 0 when none shows it.
    int32_t ValueCol(int index) const
    {
        for (int32_t c = 1; c <= ColCount(); ++c)
            if (IsValueCol(c) && columns[size_t(c - 1)].valueIndex == index)
                return c;
        return 0;
    }
    // The finest date column the input interval fills: 3 day, 4 hour, 5 minute, 6 second.
    static int32_t FinestDateCol(int16_t interval) { return 3 + std::clamp<int32_t>(interval, 0, 3); }
};

// The move after Enter that most kinds share: direction 0 runs down a column
// once the date is complete (from the second always); direction 1 runs along
// the row, and from the last value or the comment goes back to the finest date
// column of the next row.
std::vector<EntryStep> DefaultEnterSteps(const EntryKind& kind, int16_t direction, int32_t col, int16_t interval);
// As DefaultEnterSteps, except that down a column the minute goes on at the
// next row's hour (tiltmeter, extensometer, water level).
std::vector<EntryStep> MinuteToNextHourEnterSteps(const EntryKind& kind, int16_t direction, int32_t col,
                                                  int16_t interval);

// A value column with its limits; the range text is made from the limits.
EntryColumn ValueColumn(const QString& heading, double width, int valueIndex, double lowest, double highest,
                        int16_t intDigits, int16_t decimals);
// The date columns: "年" 4.5, "月", "日", "時", "分" and, with six, "秒", 3 each.
std::vector<EntryColumn> DateColumns(int32_t count);
EntryColumn CommentColumn(double width = 24);

// The single-value windows captioned "<name> - <word>" (clinopole, anchor load,
// flow meter): the kind code names the pool's window for the pop-up, the site
// tree and the dialogs; a range deletion that finds no reading changes nothing.
EntryKind PointWindowKind(const QString& caption, EditFormKind pool, int16_t kindCode, int16_t enterKind,
                          int32_t dateCols);
// Their remark column under `heading`, 30 characters at most.
EntryColumn RemarkColumn(const QString& heading);
