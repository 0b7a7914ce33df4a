/*
 * Brackets a dialog's load between Begin and End, which turn following the default printer on and
 * off, while a counter for the whole run lets only the first load save the printer settings.
 */
#include "print/GraphPrintLoad.h"

#include "platform/MessageBoxes.h"
#include "print/ApiPrinterSetupModule.h"

namespace {

int32_t loadCount = 0;

} // namespace

namespace GraphPrintLoad {

void Begin(bool& linkFlag)
{
    ApiPrinterSetupModule::FollowDefaultPrinter(true);
    if (loadCount == 0) {
        linkFlag = false;
        ApiPrinterSetupModule::SavePrinterSettings();
    }
    ++loadCount;
    // A set flag skips the restore for one load, as it is cleared below; the first load has just
    // cleared it, so it restores what it saved.
    if (!linkFlag)
        ApiPrinterSetupModule::RestorePrinterSettings();
    linkFlag = false;
}

void End()
{
    ApiPrinterSetupModule::FollowDefaultPrinter(false);
}

int32_t LoadCount()
{
    return loadCount;
}

void FollowSystemPrinterSettings(QWidget* owner, bool& linkFlag)
{
    ApiPrinterSetupModule::FollowDefaultPrinter(true);
    linkFlag = true;
    // There is no system printer settings window to start on this platform.
    MessageBoxes::Show(owner,
                       QStringLiteral("このコンピュータには、システムのプリンタ設定画面がありません。\n"
                                      "プリンタの設定は、OS のプリンタ設定から行ってください。\n"
                                      "次に印刷するときは、既定のプリンタの設定で始まります。"),
                       MessageBoxes::Icon::Information);
}

void Reset()
{
    loadCount = 0;
}

} // namespace GraphPrintLoad
