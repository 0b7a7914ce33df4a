/*
 * Runs a save dialog that turns down a read-only file and stays open for another name.
 * AskCsvFileName fills in the CSV filter, suffix and offered name for AskFileName, which builds
 * the dialog, sets it up through PrepareForSaving and runs it. Qt calls accept() when the user
 * confirms, so the test sits between the click and the end of exec(). The caller owns the folder
 * string, which changes on an accepted choice alone.
 */
#include "common/forms/WritableSaveDialog.h"

#include "platform/MessageBoxes.h"

#include <QFileInfo>
#include <QStandardPaths>

void WritableSaveDialog::accept()
{
    const QStringList chosen = selectedFiles();
    if (!chosen.isEmpty()) {
        const QFileInfo file(chosen.constFirst());
        // Only an existing file is tested; a new name goes straight on to the base class.
        if (file.isFile() && !file.isWritable()) {
            MessageBoxes::Show(this,
                               QStringLiteral("%1 は読み取り専用です。\n別の名前を指定してください。").arg(file.fileName()),
                               MessageBoxes::Icon::Warning);
            // Without the base call the dialog is not finished and exec() keeps running.
            return;
        }
    }
    QFileDialog::accept();
}

void WritableSaveDialog::PrepareForSaving(const QStringList& nameFilters, const QString& suffix,
                                          const QString& folder)
{
    // Our own dialog on every desktop, so that it looks and answers the same.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilters(nameFilters);
    setDefaultSuffix(suffix);
    setDirectory(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder);
}

QString WritableSaveDialog::AskCsvFileName(QWidget* owner, const QString& caption, const QString& objectName,
                                           QString& folder)
{
    return AskFileName(owner, caption, objectName, QStringLiteral("CSV Files (*.csv)"), QStringLiteral("csv"),
                       QStringLiteral("*.csv"), folder);
}

QString WritableSaveDialog::AskFileName(QWidget* owner, const QString& caption, const QString& objectName,
                                        const QString& nameFilter, const QString& suffix,
                                        const QString& offeredName, QString& folder)
{
    WritableSaveDialog dialog(owner, caption);
    dialog.setObjectName(objectName);
    dialog.PrepareForSaving({nameFilter}, suffix, folder);
    if (!offeredName.isEmpty())
        dialog.selectFile(offeredName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    folder = QFileInfo(chosen).absolutePath();
    return chosen;
}
