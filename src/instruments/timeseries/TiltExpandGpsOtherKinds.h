#pragma once

// Enters the ground tiltmeter, ground extensometer, other-series and GPS kinds
// into the site's kind table and field lookups. Called by the application at
// start-up (and by tests); calling it again replaces the entries.
void RegisterTiltExpandGpsOtherKinds();
