/*
 * Lends a sheet's settings to the dialog as copies and moves them back once the dialog is
 * confirmed. The object has to be made before the dialog is shown, and TakeOver runs after it has
 * closed; the sheet and the form are held by reference and must outlive it. In between, the
 * copier's shared pointer names the form's figure list, so that list must not go away either.
 */
#include "document/templates/SheetSettingsEntry.h"

#include "document/CDrawInfo.h"
#include "document/DrawingCheckDataCopier_.h"
#include "document/ISheetWindow.h"
#include "document/templates/TempWizardForm.h"

SheetSettingsEntry::SheetSettingsEntry(CDrawInfo& sheet, TempWizardForm& form, int16_t showmode)
    : sheet_(sheet), form_(form)
{
    form_.showmode = showmode;
    form_.GraphInfo = sheet_.GraphInfo().Copy();
    form_.PaperInfo = sheet_.PaperInfo().Copy();
    form_.LstFigure = sheet_.LstFigure.Copy();
    // Figure dialogs opened from the settings copy plot dates among the figures being edited.
    DrawingCheckDataCopier_::TargetLstFigure = &form_.LstFigure;
    form_.LstText = sheet_.LstText.Copy();
    form_.LstQuote = sheet_.LstQuote.Copy();
    form_.LstDimension = sheet_.LstDimension.Copy();
    form_.lstbar = sheet_.lstbar.Copy();
    form_.GraphName = sheet_.Caption;
    form_.bAutoFinish = sheet_.AutoFinish;
}

SheetSettingsEntry::~SheetSettingsEntry()
{
    DrawingCheckDataCopier_::TargetLstFigure = nullptr;
}

bool SheetSettingsEntry::Confirmed() const
{
    // The dialog's OK handler stores -1 in ret, its cancel handler 0.
    return form_.ret == -1;
}

void SheetSettingsEntry::TakeOver()
{
    if (!Confirmed() || takenOver_)
        return;
    // Set before anything moves: a second pass would move the emptied lists and the null frame and
    // paper into the sheet.
    takenOver_ = true;
    if (CDrawInfo::SetGenbaChanged)
        CDrawInfo::SetGenbaChanged();
    sheet_.IsChanged = true;

    sheet_.TakeFrameAndPaper(std::move(form_.GraphInfo), std::move(form_.PaperInfo));
    sheet_.LstFigure = std::move(form_.LstFigure);
    sheet_.LstText = std::move(form_.LstText);
    sheet_.LstQuote = std::move(form_.LstQuote);
    sheet_.LstDimension = std::move(form_.LstDimension);
    sheet_.lstbar = std::move(form_.lstbar);
    sheet_.Caption = form_.GraphName;
    sheet_.AutoFinish = form_.bAutoFinish;
    // The dialog keeps no reference to what the sheet now owns.
    form_.GraphInfo.reset();
    form_.PaperInfo.reset();
    form_.LstFigure = ColFigure();
    form_.LstText = ColFigure();
    form_.LstQuote = ColFigure();
    form_.LstDimension = ColFigure();
    form_.lstbar = ColFigure();

    // Stacking has to wait for the moves above: it works on the list just received and takes its
    // width from the frame just received.
    sheet_.LstFigure.SetGraphsHeight();
    sheet_.LstFigure.SetGraphWidth(sheet_.GraphInfo().WidthTotal());

    ISheetWindow* window = sheet_.PaperView();
    if (sheet_.IsShown && window) {
        window->SetCaption(sheet_.Caption);
        // The same zoom again fits the scroll ranges to the new paper.
        window->SetZoom(window->Zoom());
        window->DoInvalidate();
    }
}
