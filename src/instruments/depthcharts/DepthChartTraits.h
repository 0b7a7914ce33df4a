#pragma once

#include <QString>

#include <cstdint>

// What sets one gauge family's variation-by-depth chart apart from the other
// two: its figure type, defaults and record differences, the store its gauges
// live in and the few numbers its scale and reference surveys follow.
struct DepthChartTraits {
    int16_t TypeCode;
    // The chart's name in messages, as the figure-row dialog calls it.
    const char16_t* Name;
    // The default chart title.
    const char16_t* Title;
    // The unit of the values, the scale and its pitches.
    const char16_t* Unit;
    // Whether the chart has the bottom-up accumulation setting and its record field.
    bool HasAccumFromBottom;
    // Whether the QZ drawing signature alone lets a record hold the line marks,
    // mark size and month-line group; otherwise only the version decides.
    bool MarksFollowQzSignature;
    // The least main scale interval the automatic scale gives.
    double MinimumPitch;
    // The automatic sub-interval is a fifth of the main one from this main one on, else 0.
    double SubPitchFrom;
    // The automatic scale ends and both value ranges stay within plus and minus this.
    double ValueLimit;
    // The reference surveys are keyed by day only, whatever the gauge's input interval.
    bool DayKeyOnly;

    // The index of the named gauge in its store, read from disk first when
    // `load`; -1 when there is none.
    int32_t (*Find)(const QString& name, bool load);
    // The first and last dated survey of gauge `index`; both NoDate when none.
    void (*DataTerm)(int32_t index, double& first, double& last);
    // The gauge's input interval (0 day, 1 hour, 2 minute, 3 second).
    int16_t (*InputInterval)(int32_t index);
    // The gauge's edit counter: what the recorded drawing is keyed by.
    int32_t (*Revision)(int32_t index);
    // The survey exactly at `date`; -1 when there is none.
    int32_t (*SurveyAtDate)(double date, int32_t index);
    // Whether survey `survey` holds readings at `depth` for direction
    // `drawStyle` (0 X, 1 Y, other both); null where the pass has its own rule.
    bool (*HasReadingAt)(int32_t index, int32_t survey, double depth, int16_t drawStyle);
};

namespace DepthChartFamilies {

extern const DepthChartTraits Inclino;
extern const DepthChartTraits Dist;
extern const DepthChartTraits Stratum;

} // namespace DepthChartFamilies
