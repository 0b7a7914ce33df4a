#pragma once

// Makes multi-layer movement gauges known to the whole-site load and save and
// to the site lookups. Called once at start-up (and by tests).
void RegisterMultiLayerKinds();
