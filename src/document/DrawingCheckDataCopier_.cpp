/*
 * Pairs the figures of the wizard's working list with their partners for display, and copies
 * undrawn dates between two figures that FigTools_::Upcast accepts.
 */
#include "document/DrawingCheckDataCopier_.h"

#include "document/CFigure.h"
#include "document/ColFigure.h"
#include "document/FigTools_.h"
#include "document/ISingleInstrumentFigure.h"

namespace DrawingCheckDataCopier_ {

std::vector<CCopingFigureInfo> GetCopingFigureInfoList(const CFigure* /*aFigure*/)
{
    std::vector<CCopingFigureInfo> rows;
    if (!TargetLstFigure)
        return rows;
    for (const auto& figure : *TargetLstFigure) {
        CCopingFigureInfo row;
        // The row gets a bare pointer while the list's smart pointer keeps the figure, so rows
        // must not be used after the list drops it.
        row.SetFigure1(figure.get());
        row.SetFigure2(figure->FigShare());
        rows.push_back(row);
    }
    return rows;
}

void CopyUnDrawList(const CFigure* aSrcFigure, CFigure* aDestFigure)
{
    const ISingleInstrumentFigure* source = FigTools_::Upcast(aSrcFigure);
    ISingleInstrumentFigure* destination = FigTools_::Upcast(aDestFigure);
    // Upcast gives null for a null figure or an unsuitable type, so both ends are tested before
    // the destination changes.
    if (source && destination)
        destination->SetLstDateUndraw(source->LstDateUndraw().Copy());
}

// Types 21 to 23 pass the type test of FigTools_::Upcast but get -1 here.
int16_t FigTypeToDataTypeId(int16_t aFigType)
{
    switch (aFigType) {
    case 0: return 0;
    case 1: case 2: case 3: return 1;
    case 4: case 5: case 6: return 2;
    case 19: case 20: return 3;
    case 8: case 9: return 4;
    case 10: return 5;
    case 15: return 6;
    case 11: return 7;
    case 12: return 8;
    case 13: return 9;
    case 14: return 10;
    default: return -1;
    }
}

} // namespace DrawingCheckDataCopier_
