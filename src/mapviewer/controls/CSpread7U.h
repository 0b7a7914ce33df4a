#pragma once

#include "platform/grid/SpreadGrid.h"

#include <QString>

#include <cstdint>

// The grid of the viewer's panes and export dialogs. Its layout is set up by the
// pane that owns it; the panes read cells through these members.
class CSpread7U : public SpreadGrid {
    Q_OBJECT
public:
    // The column that holds each row's hidden key in the layer state grid.
    static constexpr int32_t PrimaryIdColumn = 10;

    using SpreadGrid::SpreadGrid;

    // The text of the cursor cell; a check-box cell holds "1" when checked, "0" when not.
    QString GetValue() const;
    QString GetText() const { return Text(); }
    // The key of `row`: the cursor is left on that row's key cell.
    QString GetPrimaryId(int32_t row);
};
