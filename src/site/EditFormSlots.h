#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The data-entry window kinds; the four weather kinds share one.
enum class EditFormKind : int16_t {
    Water,
    Inclino,
    Dist,
    Stratum,
    Tilt,
    Expand,
    Gps,
    Other,
    Weather,
    ClinoPole,
    AnchorLdm,
    FlowMeter,
};
inline constexpr int EditFormKindCount = 12;

// One place for an open entry window. A free slot may be taken by the next
// window of its kind.
struct EditFormSlot {
    QPointer<QWidget> Window;
    bool Free = true;
};

// The tables of entry-window slots, one per window kind. The kind modules take
// a free slot or add one when they open a window and free it when it closes.
namespace EditFormSlots {

// Slots numbered from 1: slot n is element n - 1.
std::vector<EditFormSlot>& Table(EditFormKind kind);

// Closes the window in `slot` (from 1) and frees the slot; a closed window is
// deleted, as nothing holds it any more. True when the slot holds no window or
// it closed; false, with the window and its slot kept, when it refused.
bool UnloadSlot(EditFormKind kind, int32_t slot);

// How a window of the kind shows its item again; set by the kind's module.
void SetRefresh(EditFormKind kind, std::function<void(QWidget& window)> refresh);
const std::function<void(QWidget& window)>& Refresh(EditFormKind kind);

} // namespace EditFormSlots
