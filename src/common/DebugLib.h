#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Stopwatches for finding where time goes: eleven slots, each a start mark and
// a sum of the measured times in seconds. The readings go to the diagnostic
// trace (category "tervix.timing", off unless enabled); nothing is shown or stored.
class DebugLib_ {
public:
    static constexpr int16_t SlotCount = 11;

    // The program's one set of stopwatches, made on first use.
    static DebugLib_& Instance();

    // A slot outside 0 to 10 is ignored by every call.
    void CountStart(int16_t slot, bool resetSum);
    // Adds the time since the slot's start to its sum; a label traces it.
    void CountResult(int16_t slot, const QString& label);
    void ResetSum();
    void PrintSum() const;

    double Sum(int16_t slot) const;

    // Seconds since midnight with fractions, as the clock is read; tests
    // replace it. A measurement across midnight adds a negative time.
    using Clock = double (*)();
    void SetClock(Clock clock);

private:
    static bool IsSlot(int16_t slot) { return slot >= 0 && slot < SlotCount; }

    std::array<double, SlotCount> start_{};
    std::array<double, SlotCount> sum_{};
    Clock clock_;

    DebugLib_();
};
