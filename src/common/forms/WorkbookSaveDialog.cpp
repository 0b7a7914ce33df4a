/*
 * Runs the save dialog for an .xlsx workbook and remembers the folder of the accepted choice.
 * AskPath works through a reference to one static string, so the folder is shared by all callers
 * and lasts until the program ends. A cancelled dialog returns before the string is written, which
 * leaves the earlier folder in force.
 */
#include "common/forms/WorkbookSaveDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace WorkbookSaveDialog {

namespace {

QString& LastWorkbookFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString AskPath(QWidget* owner, const QString& suggestedFileName, const QString& objectName)
{
    QFileDialog dialog(owner, QStringLiteral("名前を付けて保存"));
    dialog.setObjectName(objectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Excel ブック (*.xlsx)"));
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    QString& folder = LastWorkbookFolder();
    dialog.setDirectory(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                         : folder);
    // An item's name may hold characters that a file name cannot.
    QString name = suggestedFileName;
    // Each forbidden character becomes an underscore of its own, so "A/B:1" is offered as "A_B_1".
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")), QStringLiteral("_"));
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    folder = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace WorkbookSaveDialog
