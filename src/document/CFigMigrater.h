#pragma once

#include <cstdint>
#include <memory>

class CFigure;
class ColFigure;

// Lends a figure out of its list while it is dragged: a placeholder holds its
// place, and the figure goes back there when the drag ends.
class CFigMigrater {
public:
    // The tag of the placeholder, by which ReturnFigure finds the place again.
    static const char* const PlaceholderTag;

    // Takes the figure at `index` (1 to count) out of the list, leaving the
    // placeholder; nothing when a figure is already lent or the index is outside
    // the list.
    void Migrate(ColFigure& list, int32_t index);
    // Puts the lent figure back in the placeholder's place and returns it (it is
    // owned by the list again); none when nothing is lent or the placeholder has
    // gone, in which case the figure is dropped.
    CFigure* ReturnFigure();

    CFigure* MigratedFigure() const { return figure_.get(); }
    bool HasMigrated() const { return figure_ != nullptr; }

private:
    std::unique_ptr<CFigure> figure_;
    ColFigure* list_ = nullptr;
};
