#pragma once

#include "analysis/scatter/ScatterCtlCore.h"

#include <cstdint>

class CFigScatter;

// The settings dialog of one scatter figure: the dialog core's two pages as
// they are.
class ScatterCtlForm final : public ScatterCtlCore {
    Q_OBJECT
public:
    // Edits the figure in a new modal dialog; -1 after OK (the figure has
    // then been changed and marked), 0 after Cancel or closing the window.
    static int16_t ShowInDirect(CFigScatter& rFigOrg, QWidget* parent = nullptr);

private:
    explicit ScatterCtlForm(QWidget* parent);
};
