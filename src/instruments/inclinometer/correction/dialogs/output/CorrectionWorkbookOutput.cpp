/*
 * Frames the making of one workbook around a single writer. Start readies the writer, the caller
 * then adds its page sheets, and WriteOut copies them across and has the result saved. Each path
 * that gives up here quits the writer, except a QvXlsError out of WriteOut, which leaves that to
 * the caller.
 */
#include "instruments/inclinometer/correction/dialogs/output/CorrectionWorkbookOutput.h"

#include "common/ErrorMessages.h"
#include "common/WaitWindowModule.h"
#include "common/forms/WorkbookSaveDialog.h"
#include "files/SystemModule.h"
#include "xlswriter/QvExcel7.h"

namespace CorrectionWorkbookOutput {

namespace {

// The wait window goes whatever way the pages end.
struct ClosingWaitWindow {
    std::unique_ptr<WaitWindow> window = WaitWindowModule::NewWaitWindow();
    // Runs on a QvXlsError too, so the caller reports the failure with no wait window left open.
    ~ClosingWaitWindow() { window->Close(); }
};

} // namespace

bool Start(QvXlsWriter& writer, const QString& templateName, QWidget* owner)
{
    try {
        writer.CreateExcelApplication();
        writer.AddXlsFile(SystemModule::ExcelFilesPath() + templateName);
        return true;
    } catch (const QvXlsError& error) {
        writer.Quit();
        ErrorMessages::ReportExcelError(-1, error.Description(), owner);
        return false;
    }
}

void WriteOut(QvXlsWriter& writer, QWidget* owner, const QString& suggestedName)
{
    bool cancelled = false;
    {
        // This block ends before the save dialog opens, so the wait window is closed by then.
        ClosingWaitWindow wait;
        wait.window->Show(owner);
        const int16_t n = writer.Sheets() ? writer.Sheets()->Count() : 0;
        for (int16_t i = 1; i <= n; ++i) {
            if (wait.window->IsCancelled()) {
                cancelled = true;
                break;
            }
            WaitWindowModule::SetExcelProgress(*wait.window, i, n);
            writer.Flash(writer.Sheets()->IndexTo(i));
        }
        // Asked once more because a cancel during the last Flash comes after the loop's final
        // check.
        cancelled = cancelled || wait.window->IsCancelled();
    }
    if (cancelled) {
        writer.Quit();
        return;
    }
    writer.CleanUp();
    const QString path = WorkbookSaveDialog::AskPath(owner, suggestedName + QStringLiteral(".xlsx"),
                                                     QStringLiteral("CorrectionWorkbookSaveDialog"));
    if (path.isEmpty()) {
        writer.Quit();
        return;
    }
    writer.SetOutputPath(path);
    writer.Show();
}

} // namespace CorrectionWorkbookOutput
