#pragma once

#include "common/Values.h"
#include "files/InstHeader.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// What the instrument property dialog sees of one record besides its header:
// the fields that only some kinds carry. A kind leaves the fields it lacks alone.
struct InstrumentProperties {
    InstHeader Header;
    int32_t InputInterval = 0;
    // Pipe strain gauges: 0 one direction with two gauges, 1 two with four.
    int16_t GaugeLayout = 0;
    // Water levels: the borehole kind (1, 2, 3) that keeps it, 0 for a gauge of its own.
    int16_t OwnerKind = 0;
    // Other time series (name and unit) and GPS (name only).
    QString ValueName;
    QString ValueUnit;
    // Anchor load meters: Td, Ta, Tus, Tys, Tug and Pt in kN; the rest of the
    // record's reference-load block is kept as it is.
    std::array<double, 6> ReferenceLoads = {MissingValue, MissingValue, MissingValue,
                                            MissingValue, MissingValue, MissingValue};

    bool operator==(const InstrumentProperties&) const = default;
};

// How the property dialog reaches the records of a kind, whose stores are
// built above the site windows. Slots are those of the kind's entry in
// KindRegistry; the caller has found the record with loading on, so that what
// it stores lands in the whole record and no later load replaces it.
struct InstrumentPropertyAccessor {
    // The record at the slot; nothing when the slot holds none.
    std::function<std::optional<InstrumentProperties>(int32_t slot)> Read;
    // Writes the header whole and the kind's own fields; false when the slot holds no record.
    std::function<bool(int32_t slot, const InstrumentProperties& properties)> Store;
    // The kind's changed, unsaved and site-modified marks on the record.
    std::function<void(int32_t slot)> MarkModified;
    // Water levels only: adds `shift` to every reading value (missing ones stay missing).
    std::function<void(int32_t slot, double shift)> ShiftReadings;
    // An open entry window of the item called `oldName` shows the stored
    // name and fields; optional.
    std::function<void(const QString& oldName, const InstrumentProperties& stored)> RefreshWindow;
};

namespace InstrumentPropertyAccess {

// The entry of a kind, or nullptr when the kind has none.
const InstrumentPropertyAccessor* Find(int kind);
// Fills (or replaces) the entry of a kind; an accessor without Read or Store removes it.
void Register(int kind, InstrumentPropertyAccessor accessor);

} // namespace InstrumentPropertyAccess

namespace InstrumentPropertyAccess {

// The anchor details dialog: edits Td, Ta, Tus, Tys, Tug and Pt in place and
// answers true after OK. Without it the details button does nothing.
inline std::function<bool(QWidget* owner, std::array<double, 6>& loads)> EditAnchorReferenceLoads;

} // namespace InstrumentPropertyAccess
