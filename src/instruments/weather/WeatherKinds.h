#pragma once

// Registers the rain, snow-depth, snow-melt and temperature kinds with the
// whole-site load and save and the site lookups. Each kind has its own entry
// over the one shared weather table and only ever touches its own block.
void RegisterWeatherKinds();
