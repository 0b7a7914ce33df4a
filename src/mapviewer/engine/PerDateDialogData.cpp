/*
 * Carries a kind's instruments, dates and settings from the case into the dialog's record and back
 * again. Reading the data files again supplies what the case does not store: depths, dates and
 * refusals. Both directions use the same rule for the depth of an instrument without one, so what
 * was shown and what is compared on return agree.
 */
#include "mapviewer/engine/PerDateDialogData.h"

#include "mapviewer/engine/CCase.h"

#include <algorithm>
#include <cmath>

namespace {

// Dates of two files closer than this are one date.
constexpr double DialogDayTolerance = 1E-8;

// The depth the drawers read an instrument at: its own, or without one the
// shallowest its file holds.
double EffectiveDepth(const CEngineInstrument& instrument, const PerDateFileFacts& facts)
{
    // With no depths in the file the unset marker itself comes back, so callers must expect it.
    if (instrument.depth != Geo::UnsetCoordinate || facts.depths.empty())
        return instrument.depth;
    return facts.depths.front();
}

// An absent date passes, since choosing none is a valid state; NaN and infinity do not.
bool IsFiniteDate(const std::optional<double>& date) { return !date || std::isfinite(*date); }

} // namespace

namespace PerDateDialogData {

KindDialogState StateOf(const CCase& activeCase, EngineKind kind)
{
    KindDialogState state;
    state.kind = kind;
    std::vector<double> dates;
    for (const CEngineInstrument& instrument : activeCase.Instruments(kind)) {
        const PerDateFileFacts facts = PerDateData::ReadFileFacts(kind, instrument);
        KindDialogInstrument shown;
        shown.name = instrument.name;
        shown.directionAngle = instrument.directionAngle;
        shown.refusal = facts.refusal;
        if (PerDateData::TakesDepth(kind)) {
            shown.depths = facts.depths;
            shown.depth = EffectiveDepth(instrument, facts);
        }
        dates.insert(dates.end(), facts.dates.begin(), facts.dates.end());
        state.instruments.push_back(std::move(shown));
    }
    std::sort(dates.begin(), dates.end());
    // Each date is compared with the last one kept, not with its neighbour: 0, 0.6E-8 and 1.2E-8
    // leave 0 and 1.2E-8. This needs the sorted order.
    for (double date : dates)
        if (state.dates.empty() || date - state.dates.back() > DialogDayTolerance)
            state.dates.push_back(date);
    state.chosenDates = activeCase.Dates(kind);
    state.settings = activeCase.Settings(kind);
    return state;
}

bool Apply(CCase& activeCase, EngineKind kind, const KindDialogState& state)
{
    bool changed = false;
    std::vector<CEngineInstrument>& instruments = activeCase.Instruments(kind);
    const size_t n = std::min(instruments.size(), state.instruments.size());
    for (size_t i = 0; i < n; ++i) {
        CEngineInstrument& instrument = instruments[i];
        const KindDialogInstrument& edited = state.instruments[i];
        // Place and name must both agree, so a record that no longer fits the case's list cannot
        // put its numbers on another instrument.
        if (edited.name != instrument.name)
            continue;
        if (PerDateData::TakesDepth(kind) && std::isfinite(edited.depth) && edited.depth != Geo::UnsetCoordinate) {
            // An instrument without a depth of its own showed the shallowest:
            // taking that back unchanged chooses nothing.
            const double shown = instrument.depth == Geo::UnsetCoordinate
                                     ? EffectiveDepth(instrument, PerDateData::ReadFileFacts(kind, instrument))
                                     : instrument.depth;
            // With file depths 2 and 5 and none chosen, 2 was shown: 2 coming back leaves the
            // depth unset, 5 is stored.
            if (edited.depth != shown) {
                instrument.depth = edited.depth;
                changed = true;
            }
        }
        if (std::isfinite(edited.directionAngle) && edited.directionAngle != instrument.directionAngle) {
            instrument.directionAngle = edited.directionAngle;
            changed = true;
        }
    }
    // The two dates are taken together or not at all: one that is not finite keeps both old ones.
    if (state.chosenDates != activeCase.Dates(kind) && IsFiniteDate(state.chosenDates.baseDate) &&
        IsFiniteDate(state.chosenDates.activeDate)) {
        activeCase.Dates(kind) = state.chosenDates;
        changed = true;
    }
    const DisplacementSettings& settings = state.settings;
    // The settings are also replaced as a whole, so one scale number that is not finite keeps all
    // the old ones.
    if (settings != activeCase.Settings(kind) && std::isfinite(settings.scaleAmount) &&
        std::isfinite(settings.scaleLength)) {
        activeCase.Settings(kind) = settings;
        changed = true;
    }
    if (changed)
        activeCase.SetModify();
    return changed;
}

} // namespace PerDateDialogData
