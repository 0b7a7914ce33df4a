#pragma once

#include "instruments/weather/RainRptModule.h"

#include <cstdint>
#include <memory>
#include <vector>

// The effective rainfall of a rain gauge over a request's whole period, kept
// between calls: every figure and fit that samples the same gauge with the
// same parameters reads one computation instead of repeating it per period.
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
    };

    // The rows of `request` (as RainRptModule::PrepareEffectiveRain and
    // ComputeEffectiveRain give them), computed now unless an entry of the same
    // request still matches the gauge's readings. Empty rows when the gauge is
    // absent or the period is not set.
    static std::shared_ptr<const Rows> Find(const EffectiveRainRequest& request);

    // Forgets every entry (a closed site, tests).
    static void Clear();

    // How many tables were computed since the program started (tests and benchmarks).
    static int64_t ComputeCount();

    // While one is alive, an entry compared once with the readings is not
    // compared again. Open it around one recalculation; nest freely.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};
