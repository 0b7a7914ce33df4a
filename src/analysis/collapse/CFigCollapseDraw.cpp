// The failure-prediction figure's drawing pass.
#include "analysis/collapse/CFigCollapse.h"

void CFigCollapse::CacheClear()
{
    cache_.CacheClear();
}
