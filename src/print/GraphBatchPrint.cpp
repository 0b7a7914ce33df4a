#include "print/GraphBatchPrint.h"

#include "common/forms/WaitCursor.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/SheetCaptions.h"
#include "drawing/CViewInfo.h"
#include "platform/MessageBoxes.h"
#include "print/ApiPrinterSetupModule.h"
#include "print/PdfFileChoice.h"
#include "print/PrintScaleBox.h"
#include "print/frmSelectSerialPrintGraph.h"

#include <QThread>

namespace GraphBatchPrint {

int32_t Run(ColDrawInfo* sheets, QWidget* owner, std::chrono::milliseconds pause)
{
    QStringList captions;
    basCommon::GetSheetCaptions(sheets, captions);

    frmSelectSerialPrintGraph dialog(owner);
    dialog.SetPINtPrintScaleRate(100);
    dialog.SetPBLnUseRefPrintScaleRate(false);
    dialog.SetPCOlPrintGraphList(captions);
    dialog.FSUbSetData();
    if (!dialog.ShowForm() || dialog.PINtPrintScaleRate() == PrintScaleBox::NoValue)
        return 0;
    const bool useReference = dialog.PBLnUseRefPrintScaleRate();
    const int16_t scale = dialog.PINtPrintScaleRate();
    QStringList chosen;
    dialog.FSubGetSelectGrpList(chosen);
    if (sheets == nullptr)
        return 0;
    const auto isChosen = [&chosen](const CDrawInfo* sheet) {
        return sheet != nullptr && chosen.contains(sheet->Caption);
    };
    int32_t toPrint = 0;
    QString firstCaption;
    for (int32_t index = 1; index <= sheets->count(); ++index) {
        const CDrawInfo* sheet = sheets->Item(index);
        if (!isChosen(sheet))
            continue;
        if (toPrint++ == 0)
            firstCaption = sheet->Caption;
    }
    if (toPrint == 0)
        return 0;
    // On the printer to a PDF file every sheet gets a file of its own, all
    // named at once, so no sheet's file takes the place of another's; the file
    // of a single sheet is named after its job.
    QString chosenFile;
    QStringList files;
    if (ApiPrinterSetupModule::PrintsToPdfFile()) {
        chosenFile = PdfFileChoice::Ask(owner, toPrint, toPrint == 1 ? firstCaption : QString());
        if (chosenFile.isEmpty())
            return 0;
        files = PdfFileChoice::FileNames(chosenFile, toPrint);
    }

    int32_t printed = 0;
    {
        WaitCursor wait;
        int32_t number = 0;
        for (int32_t index = 1; index <= sheets->count(); ++index) {
            CDrawInfo* sheet = sheets->Item(index);
            if (!isChosen(sheet))
                continue;
            // Only the sheets counted above have a file of their own.
            if (!files.isEmpty() && number >= files.size())
                break;
            const QString file = files.isEmpty() ? QString() : files.at(number);
            ++number;
            // A body that cannot be read would print as an empty sheet.
            if (!sheet->ShowView(true, false)) {
                MessageBoxes::Show(owner, sheet->LoadError(), MessageBoxes::Icon::Warning);
                continue;
            }
            ApiPrinterSetupModule::RestorePrinterSettings();
            if (!file.isEmpty())
                ApiPrinterSetupModule::SetPdfOutputFile(file);
            CViewInfo view;
            int16_t sheetScale = scale;
            if (useReference) {
                if (pause.count() > 0)
                    QThread::msleep(static_cast<unsigned long>(pause.count()));
                sheetScale = sheet->FIntGetPrintScaleRate();
            }
            view.Zoom = sheetScale / 100.0;
            const SheetOutputResult result = sheet->PrintOutSerial(view, useReference);
            sheet->ShowView(false, false);
            // A job that failed was told by the print itself and is not counted.
            if (result == SheetOutputResult::Done)
                ++printed;
        }
        if (!chosenFile.isEmpty())
            ApiPrinterSetupModule::SetPdfOutputFile(chosenFile);
    }
    if (printed > 0) {
        MessageBoxes::Box box;
        box.text = QStringLiteral("%1枚を一括印刷しました。").arg(printed);
        box.title = QStringLiteral("一括印刷");
        box.icon = MessageBoxes::Icon::Information;
        MessageBoxes::Show(owner, box);
    }
    return printed;
}

} // namespace GraphBatchPrint
