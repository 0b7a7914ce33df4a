#pragma once

// Fills the pipe strain gauge entries of the kind table of the whole-site load
// and save and of the site lookups. Called at start-up (and by tests).
namespace DistModule {

void RegisterPipeStrainKinds();

} // namespace DistModule
