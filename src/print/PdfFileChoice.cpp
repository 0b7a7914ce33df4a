/*
 * Asks for a PDF name in a save dialog and repeats until the files derived from it may be written
 * or the user cancels. Ask takes a starting name, expands the chosen one into one name per sheet
 * and has the whole set checked before anything is recorded. Only an accepted name reaches
 * ApiPrinterSetupModule, where the next call finds it as its suggestion.
 */
#include "print/PdfFileChoice.h"

#include "platform/MessageBoxes.h"
#include "platform/printdoc/PrintJobName.h"
#include "print/ApiPrinterSetupModule.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString DialogTitle = QStringLiteral("PDF ファイルへの出力");
// Beyond this many files the replace question names only the first ones.
constexpr int32_t NamedFiles = 10;

QString DocumentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The platform may report no documents folder, or one that does not exist; the home folder
    // then stands in.
    return folder.isEmpty() || !QFileInfo(folder).isDir() ? QDir::homePath() : folder;
}

// The last file, or the job's file in the last file's folder.
QString FirstSuggestion(const QString& jobName)
{
    const QString last = ApiPrinterSetupModule::PdfOutputFile();
    // Without a job name the last file is proposed unchanged; with one, only its folder is kept.
    if (!last.isEmpty() && jobName.isEmpty())
        return last;
    const QString folder = last.isEmpty() ? DocumentsFolder() : QFileInfo(last).absolutePath();
    const QString name =
        jobName.isEmpty() ? QStringLiteral("グラフ.pdf") : PrintJobName::FileName(jobName, QStringLiteral("pdf"));
    return QDir(folder).filePath(name);
}

QString AskName(QWidget* owner, const QString& start)
{
    QFileDialog dialog(owner, DialogTitle, QFileInfo(start).absolutePath(), QStringLiteral("PDF ファイル (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added to a name typed without an extension, so the existence check sees the name that will
    // be written.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The replace question is asked once for all the files of a print, below.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(start);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

// File names only, one a line, cut after NamedFiles: 12 paths give ten names and a last line
// counting the other 2.
QString Listed(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths.mid(0, NamedFiles))
        names << QFileInfo(path).fileName();
    if (paths.size() > NamedFiles)
        names << QStringLiteral("ほか %1 件").arg(paths.size() - NamedFiles);
    return names.join(QLatin1Char('\n'));
}

// True when the files may be written: none is in the way, or the user agreed to replace them.
bool MayWrite(QWidget* owner, const QStringList& files)
{
    QStringList existing, folders;
    for (const QString& file : files) {
        const QFileInfo info(file);
        // A folder also counts as existing, so it is tested first; it cannot be replaced by a file
        // and refuses the name without a question.
        if (info.isDir())
            folders << file;
        else if (info.exists())
            existing << file;
    }
    if (!folders.isEmpty()) {
        MessageBoxes::Box box;
        box.text = QStringLiteral("次の名前のフォルダがあるため、PDF ファイルを書けません。\n別の名前を指定してください。\n") +
                   Listed(folders);
        box.title = DialogTitle;
        box.icon = MessageBoxes::Icon::Warning;
        MessageBoxes::Show(owner, box);
        return false;
    }
    if (existing.isEmpty())
        return true;
    MessageBoxes::Box box;
    box.text = existing.size() == 1
                   ? QStringLiteral("%1 は既にあります。\n上書きしますか?").arg(QFileInfo(existing.first()).fileName())
                   : QStringLiteral("次のファイルは既にあります。上書きしますか?\n") + Listed(existing);
    box.title = DialogTitle;
    box.icon = MessageBoxes::Icon::Question;
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    // Enter on the question keeps the existing files; closing it without Yes does too.
    box.defaultButton = QMessageBox::No;
    return MessageBoxes::Show(owner, box) == QMessageBox::Yes;
}

} // namespace

namespace PdfFileChoice {

QStringList FileNames(const QString& chosen, int32_t sheets)
{
    // A count of zero or less is treated like one sheet and leaves the name unnumbered.
    if (sheets <= 1)
        return {chosen};
    const QFileInfo info(chosen);
    // Only the last extension is split off: "a.b.pdf" for two sheets gives "a.b_1.pdf" and
    // "a.b_2.pdf". A name without one gets no stray dot.
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = info.dir().filePath(info.completeBaseName());
    QStringList names;
    for (int32_t number = 1; number <= sheets; ++number)
        names << QStringLiteral("%1_%2%3").arg(stem).arg(number).arg(suffix);
    return names;
}

QString Ask(QWidget* owner, int32_t sheets, const QString& jobName)
{
    QString start = FirstSuggestion(jobName);
    for (;;) {
        const QString chosen = AskName(owner, start);
        if (chosen.isEmpty())
            return {};
        if (MayWrite(owner, FileNames(chosen, sheets))) {
            // Stored only after consent, so a cancelled or refused choice leaves the printer's
            // output file as it was.
            ApiPrinterSetupModule::SetPdfOutputFile(chosen);
            return chosen;
        }
        // The refused name becomes the next suggestion, so the user can edit it rather than start
        // over.
        start = chosen;
    }
}

} // namespace PdfFileChoice
