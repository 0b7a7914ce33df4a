#pragma once

// Fills the water-level entries of the kind table of the whole-site load and
// save and of the site lookups. Called at start-up (and by tests).
namespace WaterModule {

void RegisterWaterKinds();

} // namespace WaterModule
