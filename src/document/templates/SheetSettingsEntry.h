#pragma once

#include <cstdint>

class CDrawInfo;
class TempWizardForm;

// One run of the sheet settings dialog on a sheet: the dialog is handed
// copies of the sheet's frame, paper and five figure lists, its name and its
// auto-finish flag, so that a cancelled dialog leaves the sheet exactly as it
// was; only a confirmed dialog's copies are taken over as the sheet's own.
// While the run lasts, the undrawn-date copier offers the figures of the
// dialog's working list; it lets them go when the run ends, however it ends.
class SheetSettingsEntry {
public:
    // showmode: 0 a sheet that was just made, 1 a sheet of the site.
    SheetSettingsEntry(CDrawInfo& sheet, TempWizardForm& form, int16_t showmode);
    ~SheetSettingsEntry();
    SheetSettingsEntry(const SheetSettingsEntry&) = delete;
    SheetSettingsEntry& operator=(const SheetSettingsEntry&) = delete;

    // The dialog ended with OK.
    bool Confirmed() const;
    // The confirmed settings become the sheet's: the site and the sheet are
    // marked changed, the figures are stacked anew from the bottom of the
    // graph area at the graph's total width, the paper is centred anew, and
    // an open window takes the new name, its zoom again and redraws. Nothing
    // happens unless the dialog was confirmed, nor a second time.
    void TakeOver();

private:
    CDrawInfo& sheet_;
    TempWizardForm& form_;
    bool takenOver_ = false;
};
