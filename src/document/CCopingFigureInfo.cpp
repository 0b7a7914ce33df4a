/*
 * Tells whether two figures show the same data. Figures of different types can match, as the data
 * types they map to are compared, then the file names. A null figure, or one Upcast gives null
 * for, matches nothing.
 */
#include "document/CCopingFigureInfo.h"

#include "document/CFigure.h"
#include "document/DrawingCheckDataCopier_.h"
#include "document/FigTools_.h"
#include "document/ISingleInstrumentFigure.h"

bool CCopingFigureInfo::IsEqualData(const CFigure* rowFigure, const CFigure* aFigure)
{
    if (!rowFigure || !aFigure)
        return false;
    if (DrawingCheckDataCopier_::FigTypeToDataTypeId(aFigure->FigType())
        != DrawingCheckDataCopier_::FigTypeToDataTypeId(rowFigure->FigType()))
        return false;
    const ISingleInstrumentFigure* a = FigTools_::Upcast(aFigure);
    const ISingleInstrumentFigure* row = FigTools_::Upcast(rowFigure);
    if (!a || !row)
        return false;
    return a->fileName() == row->fileName();
}
