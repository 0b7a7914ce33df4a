#pragma once

#include <QString>

#include <array>
#include <cstdint>

// What the instrument text files of each kind hold: the kind code of the
// first line, the extension, the kind word of the refusal message, and the
// value columns with the limits the readers check and the widths the writer
// uses. The readers, the writer and the dialogs take everything kind-specific
// from here.
namespace InstTextKinds {

// The decimals of a column are the instrument's own.
inline constexpr int16_t InstrumentDigits = -1;

struct ValueColumn {
    double minimum = 0;
    double maximum = 0;
    int16_t intDigits = 0;
    int16_t decimals = 0;     // or InstrumentDigits
    bool cutCounts = false;   // surplus decimals cut count as unconvertible
    int16_t writeWidth = 0;   // the writer's width before the decimal point
    int16_t writeDecimals = 0; // or InstrumentDigits
};

enum class Family { Series, Depth };

struct Kind {
    int16_t kind = -1;
    const char* code = "";
    const char* extension = "";
    // Empty for the weather kinds: their refusal names the gauge's kind text.
    QString kindWord;
    // The kind's name in the dialogs' captions and file types.
    QString title;
    Family family = Family::Series;
    // Series: the values of a reading. Depth: the readings of a row, whose
    // columns are values[0] (the depth) and values[1] (every reading).
    int valueCount = 1;
    std::array<ValueColumn, 3> values{};
    // An unreadable date counts as an unconvertible value (weather: below the minute resolution).
    bool undatedCounts = false;
    // The finest time resolution of the file (0 day ... 3 second).
    int16_t maxResolution = 2;
    // Weather: the limits of resolutions 0 and 1 are the gauge's scale and digits.
    bool gaugeLimits = false;
};

// The kind's entry; nullptr for a kind without text files (sheets, plan views, cross sections).
const Kind* Find(int16_t kind);

// "このファイルは" + word + "データに変換できません。"
QString RefusalMessage(const QString& kindWord);
// "*" followed by the extension.
QString Pattern(const Kind& kind);

// Fields of a data line after the split (date, time parts, values, remark)
// and the item of the remark (the date one item, the time another).
inline int FieldCount(const Kind& kind, int resolution) { return 3 + resolution + kind.valueCount + 1; }
inline int RemarkItem(const Kind& kind, int resolution) { return 2 + kind.valueCount + (resolution > 0 ? 1 : 0); }

// The fixed limits of a weather file written by the minute.
ValueColumn WeatherMinuteColumn();

} // namespace InstTextKinds
