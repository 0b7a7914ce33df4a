#pragma once

// Fills the inclinometer entries of the kind table of the whole-site load and
// save and of the site lookups. Called at start-up (and by tests).
namespace InclinoModule {

void RegisterInclinometerKinds();

} // namespace InclinoModule
