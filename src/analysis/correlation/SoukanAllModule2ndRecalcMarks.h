#pragma once

#include <QString>

#include <cstdint>
#include <span>

class CFigure;
class ColDrawInfo;

// Telling the correlation figures of the open site that an instrument's data
// changed: each figure that plots it is marked (bRecalcNeed) and samples
// again the next time it is drawn. Nothing is ever cleared or redrawn here.
namespace SoukanAllModule2nd {

// The kind argument besides the InstrumentKind codes 0 to 17.
inline constexpr int32_t RecalcEveryFigure = -1;       // every correlation figure, whatever it plots
inline constexpr int32_t RecalcBoreholeInstrument = -2; // kinds 0 to 3 of the name

// What the searches need of one type of correlation figure: whether a figure
// of the type's code is of its class (others are passed over), its flag, and
// whether it plots the instrument of a name under a kind (asked only of an
// unmarked figure of the class). Types whose class stands above this folder
// (the failure prediction) are registered by the program at start-up.
struct RecalcFigureTraits {
    bool (*IsOfClass)(const CFigure& figure);
    bool (*IsMarked)(const CFigure& figure);
    void (*Mark)(CFigure& figure);
    // True when it plots the name under any of the kinds.
    bool (*UsesInstrument)(const CFigure& figure, std::span<const int32_t> kinds, const QString& name);
    // A figure whose instrument never is a borehole one: -2 marks every
    // figure of the type, and a kind is tested alone.
    bool BoreholeMarksEvery = false;
};
// The traits of a FigureTypeCode, or none.
const RecalcFigureTraits* RecalcTraitsOf(int16_t figureType);
// Adds the traits of a type the searches do not know (replacing one added
// before); false, and nothing changed, for a type they know or traits
// without their functions.
bool RegisterRecalcTraits(int16_t figureType, const RecalcFigureTraits& traits);
void UnregisterRecalcTraits(int16_t figureType);

// Marks every correlation figure of the sheets (shared partners included)
// that uses the instrument of `kind` and `name`: the scatter figures, the
// period-split scatter figures, the scatter matrices, then the
// failure-prediction figures.
void SetRecalcNeedByKeiki(const ColDrawInfo& sheets, int32_t kind, const QString& name);

} // namespace SoukanAllModule2nd
