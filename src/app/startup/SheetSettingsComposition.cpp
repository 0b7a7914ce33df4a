#include "app/startup/SheetSettingsComposition.h"

#include "app/mainframe/MainFrame.h"
#include "app/mainframe/PicExplorer.h"
#include "document/CDrawInfo.h"
#include "document/templates/SheetSettingsEntry.h"
#include "document/templates/TempWizardForm.h"
#include "files/InstrumentKind.h"

namespace {

// Shows the settings of the sheet; true after OK. A new sheet (mode 0) has no
// leaf yet: its command adds one once the sheet is in the site.
bool ShowSheetSettings(CDrawInfo& sheet, int16_t showmode)
{
    MainFrame* frame = MainFrame::Current();
    TempWizardForm form(frame);
    SheetSettingsEntry entry(sheet, form, showmode);
    form.exec();
    if (!entry.Confirmed())
        return false;
    const QString previousName = sheet.Caption;
    entry.TakeOver();
    if (showmode == 1 && frame)
        frame->Tree().RenameLeaf(KindGraph, previousName, sheet.Caption);
    return true;
}

} // namespace

namespace SheetSettingsComposition {

void Compose()
{
    CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::Property, ShowSheetSettings);
}

} // namespace SheetSettingsComposition
