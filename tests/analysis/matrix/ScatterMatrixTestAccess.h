#pragma once

// The way into the scatter matrix's recalculation run for tests that make it
// fail on purpose.

#include "analysis/matrix/CFigScatterMatrix.h"

#include <functional>

class CFigScatterMatrixTestAccess {
public:
    static void Run(CFigScatterMatrix& figure, const std::function<void(CFigScatterMatrix&)>& recalculate)
    {
        figure.RunRecalculation(recalculate);
    }
};
