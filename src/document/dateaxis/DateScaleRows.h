#pragma once

#include <QString>

#include <vector>

class ColDate;

// What each row of the survey-date scale shows, worked out as numbers apart from
// drawing: the unit boundaries with their numbers, the tick marks at an
// interval, the survey-date ticks, or the error text of a row too dense to
// read. The scale element draws the items in the order given.
//
// Positions are paper millimetres (y up). The date area runs from x0 to x1 and
// covers the period linearly by whole seconds.
namespace DateScaleRows {

enum class RowKind {
    Year,
    Month,
    Day,
    Hour,
    Minute,
    DayTicks,
    HourTicks,
    MinuteTicks,
    SecondTicks,
    SurveyDateTicks,
};

// The row's place and the settings it is drawn with.
struct RowFrame {
    double x0 = 0.0;
    double x1 = 0.0;
    double yb = 0.0; // lower edge of the row
    double yt = 0.0; // upper edge of the row
    double dateStart = 0.0;
    double dateEnd = 0.0;
    // Height of the scale numbers: the unit of every spacing test.
    double numberHeight = 3.0;
    // Interval of a tick row, in the row's unit.
    double pitch = 10.0;
    bool eraYears = false;
};

struct Item {
    enum class Kind {
        Boundary,  // a unit boundary across the row, in the element's line style
        MajorTick, // 1 mm hanging from the top, solid
        MinorTick, // 0.5 mm hanging from the top, solid
        Number,    // a number centred on (x, y1)
        Error,     // the error text centred on (x, y1)
    };
    Kind kind;
    double x;
    double y1;
    double y2; // lower end of a line; unused for texts
    QString text;

    bool operator==(const Item&) const = default;
};

inline const QString ErrorText = QStringLiteral("エラー : 作図期間を短くするか、表示形式を変更してください");

// The unit's name in the title column: "年", "月", "日", "時", "分" or "秒".
QString Title(RowKind kind);

// The row's items in drawing order; none when the period has no length or a
// date cannot be placed. A tick row whose period holds no coarser boundary
// shows the plain boundary row of its unit instead. A tick interval below 1
// (or, for day ticks, not a day of the month once rounded) shows the error
// text, so a damaged interval can neither stall nor step backwards.
std::vector<Item> Plan(RowKind kind, const RowFrame& frame, const ColDate& surveyDates);

// The era part of a year label, "H 31" or "R 01": Reiwa for a date from
// 2019-05-01 on, and for the year 2019 when the period reaches into Reiwa.
QString EraYearText(int year, double dateStart, double dateEnd);

} // namespace DateScaleRows
