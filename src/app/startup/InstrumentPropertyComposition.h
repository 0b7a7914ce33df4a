#pragma once

// Gives the instrument property dialog of the site windows its way to the
// records of every instrument kind and to their open entry windows.
namespace InstrumentPropertyComposition {

void RegisterPropertyAccess();

} // namespace InstrumentPropertyComposition
