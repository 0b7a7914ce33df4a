#pragma once

// Fills the site load and save tables (KindRegistry, the item field access of
// GenbaModule) for the anchor load meters and the clinopoles. Called once at
// start-up; calling it again replaces the entries.
void RegisterAnchorLdmClinoPoleKinds();
