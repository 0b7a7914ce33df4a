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
};
