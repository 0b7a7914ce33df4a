#include "instruments/inclinometer/correction/dialogs/output/CorrectionWorkbookOutput.h"

#include "common/ErrorMessages.h"
#include "common/WaitWindowModule.h"
#include "files/SystemModule.h"
#include "xlswriter/QvExcel7.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace CorrectionWorkbookOutput {

namespace {

// The folder of the last workbook saved, so that a run of outputs lands together.
QString& CorrectionWorkbookFolder()
{
    static QString folder;
    return folder;
}

QString AskCorrectionWorkbookPath(QWidget* owner, const QString& suggestedName)
{
    QFileDialog dialog(owner, QStringLiteral("名前を付けて保存"));
    dialog.setObjectName(QStringLiteral("CorrectionWorkbookSaveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Excel ブック (*.xlsx)"));
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    QString& folder = CorrectionWorkbookFolder();
    dialog.setDirectory(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                         : folder);
    // An instrument's name may hold characters that no file name can.
    QString name = suggestedName;
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")), QStringLiteral("_"));
    dialog.selectFile(name + QStringLiteral(".xlsx"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    folder = QFileInfo(chosen).absolutePath();
    return chosen;
}

// The wait window goes whatever way the pages end.
struct ClosingWaitWindow {
    std::unique_ptr<WaitWindow> window = WaitWindowModule::NewWaitWindow();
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
        cancelled = cancelled || wait.window->IsCancelled();
    }
    if (cancelled) {
        writer.Quit();
        return;
    }
    writer.CleanUp();
    const QString path = AskCorrectionWorkbookPath(owner, suggestedName);
    if (path.isEmpty()) {
        writer.Quit();
        return;
    }
    writer.SetOutputPath(path);
    writer.Show();
}

} // namespace CorrectionWorkbookOutput
