#pragma once

// The processor's vector registers between library code and ours.
namespace VectorRegisters {

// Clears the upper halves of the wide vector registers where the processor
// has them. Some of Qt's fills and rasterisers return with those halves still
// in use; until they are cleared every one of our own (narrower) vector and
// floating-point instructions waits on them, which made the conversion of a
// series' points several times slower. Costs next to nothing; does nothing on
// processors without wide registers.
void ClearUpperHalves();

} // namespace VectorRegisters
