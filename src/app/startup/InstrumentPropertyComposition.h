#pragma once

// Gives the instrument property dialog of the site windows its way to the
// records of every instrument kind, to their open entry windows and to the
// anchor details dialog.
namespace InstrumentPropertyComposition {

void RegisterPropertyAccess();

} // namespace InstrumentPropertyComposition
