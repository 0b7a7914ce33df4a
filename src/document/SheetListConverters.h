#pragma once

#include "document/ColFigure.h"

#include <functional>

class CGraphInfo;

// The conversions between the current forms of texts, leaders and dimension
// lines and the forms older sheet files hold. The converters belong to the file
// code in a folder above this one, which enters them here at start-up. Each
// returns a new list and leaves its input alone.
namespace SheetListConverters {

using Convert = std::function<ColFigure(const ColFigure& list)>;
using ConvertWithFrame = std::function<ColFigure(const ColFigure& list, const CGraphInfo& frame)>;

// Every five figures of the old leader form become one leader. A group that is
// not four lines and a text throws DataFileError.
inline Convert OldQuoteDataToCFigQuote;
// Every leader into the old five-figure form, laid out on the frame first.
inline ConvertWithFrame CFigQuoteToDownConvertQuote;
// Date-anchored texts, leaders and dimension lines become position-anchored.
inline ConvertWithFrame CFigTextToDownConvertNotSpecifyDate;
inline ConvertWithFrame CFigQuoteToDownConvertNotSpecifyDate;
inline ConvertWithFrame CFigDimensionToDownConvertNotSpecifyDate;

} // namespace SheetListConverters
