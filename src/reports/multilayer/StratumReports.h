#pragma once

// The multi-layer movement gauge's calculation sheet as the print engine reaches it.
namespace StratumReports {

// Registers the page builder of 多層移動量計計算書 by its title.
void RegisterPageBuilders();

} // namespace StratumReports
