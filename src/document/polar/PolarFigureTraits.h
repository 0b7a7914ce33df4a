#pragma once

#include <QString>

#include <array>
#include <cstdint>

// What sets one kind of direction figure apart from the others: its type,
// defaults, the gates of its record and the store its instruments live in.
struct PolarFigureTraits {
    int16_t TypeCode;
    // The figure's name in messages, as the figure-row dialog calls it.
    const char16_t* Name;
    const char16_t* Title;
    // Default symbols of axis texts 0 to 3.
    std::array<const char16_t*, 4> AxisTexts;
    // The unit written at the scale.
    const char16_t* Unit;
    // The axis text shown at the top, bottom, right and left ends.
    std::array<int16_t, 4> TextAtEnd;
    // Whether the north mark tops the vertical axis.
    bool NorthMark;

    // Record gates: the oldest save version that holds the record at all, and
    // the versions from which the mark size, the latest-date flag, the axis
    // texts and the plot-date rows are held; null: every version.
    const char* RecordSince;
    const char* LatestSince;
    const char* AxisTextsSince;
    const char* PlotDatesSince;
    // Whether the mark size follows the tiltmeter's old rule (the QZ drawing
    // signature, "1.12.000" or "2.00.000" on) instead of being always held.
    bool SizeFollowsOldRule;

    // The index of the named instrument in its store, read from disk first
    // when `load`; -1 when there is none.
    int32_t (*Find)(const QString& name, bool load);
    // The first and last dated reading; both NoDate when none.
    void (*DataTerm)(int32_t index, double& first, double& last);
    // The input interval (0 day, 1 hour, 2 minute, 3 second).
    int16_t (*InputInterval)(int32_t index);
    // The edit counter: what the recorded drawing is keyed by.
    int32_t (*Revision)(int32_t index);

    // Default subscripts of axis texts 0 to 3; null: none.
    std::array<const char16_t*, 4> AxisSubscripts{};
    // A half-width text written over the unit, centred on it; null: none.
    const char16_t* UnitOverlay = nullptr;
    // The vertical axis reaches as far up as down: no room is kept above it
    // for a north arrow.
    bool EvenAxes = false;
};
