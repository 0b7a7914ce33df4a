#pragma once

// A change of an extensometer's or other series' readings marks the
// failure-prediction figures that read it, through the correlation figures'
// search (SoukanAllModule2nd::SetRecalcNeedByKeiki), which cannot see this
// figure's class: the program registers it there at start-up.
namespace CollapseRecalcMarks {

// Adds the failure-prediction figure to the search (again: no harm).
void Register();

} // namespace CollapseRecalcMarks
