#include "app/startup/AnnotationComposition.h"

#include "document/FigureFactory.h"
#include "document/SheetListConverters.h"
#include "document/annotations/CFigBar.h"
#include "document/annotations/CFigDimensionLine.h"
#include "document/annotations/CFigQuote.h"
#include "document/annotations/DataConvertor_.h"

namespace AnnotationComposition {

void Compose()
{
    FigureFactory::Register(CFigDimensionLine::TypeCode, [] { return std::make_unique<CFigDimensionLine>(); });
    FigureFactory::Register(CFigQuote::TypeCode, [] { return std::make_unique<CFigQuote>(); });
    FigureFactory::Register(CFigBar::TypeCode, [] { return std::make_unique<CFigBar>(); });
    SheetListConverters::CFigTextToDownConvertNotSpecifyDate = DataConvertor_::CFigTextToDownConvertNotSpecifyDate;
    SheetListConverters::CFigQuoteToDownConvertNotSpecifyDate = DataConvertor_::CFigQuoteToDownConvertNotSpecifyDate;
    SheetListConverters::CFigDimensionToDownConvertNotSpecifyDate =
        DataConvertor_::CFigDimensionToDownConvertNotSpecifyDate;
    SheetListConverters::CFigQuoteToDownConvertQuote = DataConvertor_::CFigQuoteToDownConvertQuote;
    SheetListConverters::OldQuoteDataToCFigQuote = DataConvertor_::OldQuoteDataToCFigQuote;
}

} // namespace AnnotationComposition
