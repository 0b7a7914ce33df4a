#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class CFigure;

// The table from figure-type code to the class that a list creates before the
// figure reads its own record. The figure classes live in the folders above
// this one, so each figure subsystem enters its classes here at start-up.
namespace FigureFactory {

using Maker = std::function<std::unique_ptr<CFigure>()>;

// Whether the code has a class in the figure-type table: 0 to 37 except 7, and
// 150, 151, 153, 154, 155.
bool IsFigureTypeCode(int16_t code);

// Enters (or replaces) the class of a code; false, and nothing entered, for a
// code outside the table or an empty maker.
bool Register(int16_t code, Maker maker);
void Unregister(int16_t code);
// Whether a class has been entered for the code, so that NewFigureOfType makes
// a figure of it; the dialogs that offer figure kinds ask this before making one.
bool IsRegistered(int16_t code);

} // namespace FigureFactory

namespace DrawDefine {

// A new figure of the code's class with the class's own defaults, owned by the
// caller; none for a code outside the table and for a code whose class has not
// been entered (the caller reports it).
std::unique_ptr<CFigure> NewFigureOfType(int16_t code);

} // namespace DrawDefine
