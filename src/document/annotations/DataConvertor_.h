#pragma once

#include "document/ColFigure.h"

class CGraphInfo;

// Conversions of a sheet's text, leader and dimension line lists between the
// current forms and the forms older sheet files hold. Each returns a new list
// and leaves its input alone; a figure lent out of the list for a drag is
// converted in its place.
namespace DataConvertor_ {

// Copies of the texts in which every date-anchored text is anchored no more and
// stands at the x its date has on the frame's time axis, where it was drawn.
ColFigure CFigTextToDownConvertNotSpecifyDate(const ColFigure& list, const CGraphInfo& frame);

// The same for leaders: P1's x is taken from the date. The date stays in the copy.
ColFigure CFigQuoteToDownConvertNotSpecifyDate(const ColFigure& list, const CGraphInfo& frame);

// The same for dimension lines: the measured points' x are taken from the
// dates, and the line is placed where it is drawn for them.
ColFigure CFigDimensionToDownConvertNotSpecifyDate(const ColFigure& list, const CGraphInfo& frame);

// The leaders in the form of files before "4.00.000": per leader its leader
// line, arrow strokes and underline, then a plain text centred over the
// underline. Each leader is laid out on the frame first, so that a leader never
// drawn, or one bound to a date, is written where it would be drawn.
ColFigure CFigQuoteToDownConvertQuote(const ColFigure& list, const CGraphInfo& frame);

// The leaders of a file before "4.00.000": one per complete group of five
// figures, four lines and a text, taking its points from the first line and
// its text, pitch and font from the text. A group of other figures throws
// DataFileError.
ColFigure OldQuoteDataToCFigQuote(const ColFigure& list);

} // namespace DataConvertor_
