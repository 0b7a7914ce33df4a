#pragma once

#include <QFileDialog>

// The program's save dialog for an output file the user names: a file the
// user may not write is refused before the overwrite question, so that the
// dialog stays open for another name. No meta-object of its own: to the
// program and its tests it is a file dialog.
class WritableSaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override;

    // Sets the dialog up as the program's own save dialog (the same on every
    // desktop) for files of `nameFilters`, adding `suffix` (without the dot) to
    // a bare name, offered in `folder` (the documents folder while it is empty).
    void PrepareForSaving(const QStringList& nameFilters, const QString& suffix, const QString& folder);

    // Asks for a CSV file to write, in our own dialog named `objectName`,
    // offered in `folder` (the documents folder while it is empty), which then
    // becomes the chosen file's folder. Empty when the user cancels.
    static QString AskCsvFileName(QWidget* owner, const QString& caption, const QString& objectName,
                                  QString& folder);

    // The same for a file of the name filter, given the default suffix
    // (without the dot) and the name first offered (may be empty).
    static QString AskFileName(QWidget* owner, const QString& caption, const QString& objectName,
                               const QString& nameFilter, const QString& suffix, const QString& offeredName,
                               QString& folder);
};
