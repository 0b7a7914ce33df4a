#pragma once

#include <cstdint>

class QWidget;

// What both graph print dialogs do around their load: the printer follows the
// system's default printer while they load; the first load of the program run
// saves the printer settings and every load puts the saved ones back, unless
// the user last left for the system's printer settings.
namespace GraphPrintLoad {

// Before the dialog fills itself; `linkFlag` is the dialog's own and is cleared.
void Begin(bool& linkFlag);
// After the dialog has filled itself.
void End();
// Loads of either dialog in the program run.
int32_t LoadCount();
// The link to the system's printer settings: the printer follows the default
// printer, the link flag is set, and the user is told where the settings are.
void FollowSystemPrinterSettings(QWidget* owner, bool& linkFlag);
// As at program start.
void Reset();

} // namespace GraphPrintLoad
