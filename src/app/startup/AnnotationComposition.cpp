/*
 * Fills three shared registries for the annotation figures: factories by type code, conversion
 * hooks and list dialogs. Compose only stores callables; figures are created and editors opened
 * later, when those are called. Until it has run, lookups there find none of these entries from
 * this code.
 */
#include "app/startup/AnnotationComposition.h"

#include "document/CDrawInfo.h"
#include "document/FigureFactory.h"
#include "document/ISheetWindow.h"
#include "document/SheetListConverters.h"
#include "document/annotations/CFigBar.h"
#include "document/annotations/CFigDimensionLine.h"
#include "document/annotations/CFigQuote.h"
#include "document/annotations/DataConvertor_.h"
#include "document/annotations/EditBarForm.h"
#include "document/annotations/EditDimensionForm.h"
#include "document/annotations/EditQuoteForm.h"
#include "document/elements/EditTextForm.h"

#include <QWidget>

namespace {

// Opens a list editor of the sheet's window on one of its lists; true on OK.
template <class Editor>
CDrawInfo::DialogOpener ListEditor(ColFigure CDrawInfo::*list)
{
    // Only the member pointer is captured, so one opener serves any sheet: with
    // &CDrawInfo::LstText it edits the LstText of the sheet passed in. The number argument is not
    // used.
    return [list](CDrawInfo& sheet, int16_t) {
        // A view that is null or no QWidget casts to null, and the editor then gets no parent. The
        // editor lives only for this call.
        Editor editor(dynamic_cast<QWidget*>(sheet.PaperView()));
        return editor.ShowForm(sheet.*list, sheet) == FigureListForm::Ok;
    };
}

} // namespace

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
    // The list editors; the 3D export still waits for its dialog.
    CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::TextList, ListEditor<EditTextForm>(&CDrawInfo::LstText));
    // All these lists have the type ColFigure, so the compiler does not notice an editor paired
    // with the wrong list.
    CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::QuoteList, ListEditor<EditQuoteForm>(&CDrawInfo::LstQuote));
    CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::DimensionList,
                              ListEditor<EditDimensionForm>(&CDrawInfo::LstDimension));
    CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::BarList, ListEditor<EditBarForm>(&CDrawInfo::lstbar));
}

} // namespace AnnotationComposition
