#pragma once

#include "document/CCopingFigureInfo.h"

#include <cstdint>
#include <vector>

class CFigure;
class ColFigure;

// Copying the undrawn survey dates from another figure of the sheet being set
// up in the graph wizard. The wizard points TargetLstFigure at its working list
// while it is open (none otherwise) and notes which row and column's settings
// dialog is open.
namespace DrawingCheckDataCopier_ {

inline ColFigure* TargetLstFigure = nullptr;
inline int16_t TargetRowIndex = 0; // wizard row 1 to 10, from the top
inline int16_t TargetColIndex = 0; // 1 the row's figure, 2 its partner

// One row per figure of TargetLstFigure, in list order (row i - 1 for position
// i): the figure and its partner. Empty while no list is set.
std::vector<CCopingFigureInfo> GetCopingFigureInfoList(const CFigure* aFigure);

// aDestFigure's undrawn dates become an independent copy of aSrcFigure's; nothing
// when either figure keeps no such list.
void CopyUnDrawList(const CFigure* aSrcFigure, CFigure* aDestFigure);

// The kind of instrument data a figure type shows: 0 water level, 1
// inclinometer, 2 pipe strain, 3 multi-layer, 4 tiltmeter, 5 extensometer,
// 6 other series, 7 rain, 8 snow depth, 9 snow melt, 10 temperature; -1 none.
int16_t FigTypeToDataTypeId(int16_t aFigType);

} // namespace DrawingCheckDataCopier_
