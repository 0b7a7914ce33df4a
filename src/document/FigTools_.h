#pragma once

class CFigure;
class ISingleInstrumentFigure;

// Access to a figure's own class from its type code, for the settings that are
// copied between figures showing the same data.
namespace FigTools_ {

// The figure as a single-instrument figure when its type is one of the data
// figure types (0 to 6, 8 to 15, 19 to 23) and its class shows one instrument;
// none otherwise.
ISingleInstrumentFigure* Upcast(CFigure* aFig);
const ISingleInstrumentFigure* Upcast(const CFigure* aFig);

} // namespace FigTools_
