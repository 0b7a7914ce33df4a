#pragma once

// Makes plan views and cross sections known to the whole-site load and save,
// the site-wide name check and the item moves. Called once at start-up (and by tests).
void RegisterPlanViewKinds();
