#pragma once

#include "common/TypeModule.h"
#include "instruments/weather/RainRptModule.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The effective rainfall of a daily or hourly rain gauge over its whole
// observation term, kept between calls: every figure and fit that samples the
// same gauge with the same parameters reads one computation instead of
// repeating it (and the search for the term) per period.
//
// An entry answers only while the gauge's readings are those it was computed
// from: each lookup compares them with the entry's copy, so no edit, import or
// reload of the site can leave a stale table behind. Inside a `Batch` (one
// recalculation, during which nothing can change the readings) an entry
// compared once is trusted for the rest of the batch.
class EffectiveRainCache {
public:
    // The rows of the table from the request's start date on, in date order.
    struct Rows {
        std::vector<double> Dates;
        std::vector<double> EffectiveRain;
        // The gauge's data term (WeatherModule::GetWeatherDataTerm) over the
        // readings the rows were computed from, while those are still its
        // readings: a caller that needs the term is spared its pass. Not
        // known for a gauge found absent.
        bool TermKnown = false;
        double TermFirst = NoDate;
        double TermLast = NoDate;
    };

    // What the table is computed with: the rain gauge, the decay coefficient
    // α, the accumulated days n and whether the same day's rain is left out.
    struct Parameters {
        QString GaugeName;
        double Alpha = MissingValue;
        int32_t RDays = 0;
        bool TodayNoAdd = false;
        // -1: laid as the correlation lays it (by the gauge's interval, daily
        // rows from n days after its first reading). 0 to 2: rows from the
        // gauge's first reading on, computed as that calculation type (0
        // daily, 1 daily without the day's own rain, 2 hourly), as a
        // regression run samples them.
        int16_t CalcTypeFromFirst = -1;
    };

    // Whether a gauge of the input interval has an effective rainfall: it is
    // computed from daily and hourly readings only, never from a minute or
    // second gauge's.
    static bool IsComputedFor(int32_t inputInterval)
    {
        return inputInterval != IntervalMinute && inputInterval != IntervalSecond;
    }

    // The data item of a rain series (and the position in the dialogs' item
    // lists) that shows the effective rainfall; 0 is the rainfall as read.
    static constexpr int32_t EffectiveRainItem = 1;

    // The request of the parameters over the gauge's observation term: for an
    // hourly gauge hourly rows from its first observation, otherwise daily
    // rows from n days after it, up to its last (with CalcTypeFromFirst set,
    // rows of that type from the first observation). Nothing when the gauge is
    // absent or n does not fit the calculation's day count.
    static std::optional<EffectiveRainRequest> WholeTermRequest(const Parameters& parameters);

    // The rows of the whole-term request (as RainRptModule::PrepareEffectiveRain
    // and ComputeEffectiveRain give them), computed now unless an entry of the
    // same parameters still matches the gauge's readings. Empty rows when the
    // gauge is absent or has no dated reading.
    static std::shared_ptr<const Rows> Find(const Parameters& parameters);

    // Forgets every entry (a closed site, tests).
    static void Clear();

    // The number of the outermost batch open now; -1 when none is.
    static int64_t OpenBatch();

    // How many tables were computed since the program started (tests and benchmarks).
    static int64_t ComputeCount();

    // While one is alive, an entry compared once with the readings is not
    // compared again, and the samplers check the date order of a series once.
    // Open it around one recalculation, during which no reading changes; nest
    // freely.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // While one is alive the cache keeps up to `entries` tables within about
    // `bytes` (readings copies and rows together), beyond its usual few: a
    // scan that returns to each of its tables in turn computes each once.
    // When full it lets go of the table used last but one, not the oldest, so
    // that such a cycle keeps most of its tables rather than none. Nest
    // freely; the largest open hold counts, and the last to go trims the
    // cache back to its usual size.
    class Hold {
    public:
        Hold(size_t entries, size_t bytes);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        size_t entries_;
        size_t bytes_;
    };
};
