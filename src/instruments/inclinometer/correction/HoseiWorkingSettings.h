#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CTaoreNejireHoseiInfo;
struct InclinoGaugeRecord;

// The copy of an inclinometer's correction settings that the verification
// and correction dialog works on, and its way back into the instrument.
namespace HoseiWorkingSettings {

struct Prepared {
    std::unique_ptr<CTaoreNejireHoseiInfo> settings;
    // The distinct depths of all surveys, ascending.
    std::vector<double> sortedDepths;
    // The date format of every survey date the dialog shows.
    int16_t dateFormatCode = 1;
    // Empty when prepared; else the reason, for a message box with the error icon.
    QString failure;
};

// A copy of the settings without their per-survey table, then one per-survey
// row for each dated survey of the inclinometer at `inclinoIndex`, its
// correction table filled from the readings, based on the first survey and
// with no zero-point request. The stored rows' requests and base dates come
// back for the surveys that still exist (a base date only when its survey
// does). Missing target and immovable-layer depths become the shallowest depth.
// The tables read the surveys' readings where the store holds them: the
// inclinometer's surveys must stay as they are while the settings are worked on.
Prepared PrepareWorkingSettings(const CTaoreNejireHoseiInfo& master, int32_t inclinoIndex);

// OK of the dialog: the instrument is marked modified when the settings
// differ, and the working copy is copied into the instrument's own object.
void ApplyOk(CTaoreNejireHoseiInfo& master, const CTaoreNejireHoseiInfo& working, InclinoGaugeRecord& record);

} // namespace HoseiWorkingSettings
