#pragma once

#include <QFileDialog>

// The program's save dialog for an output file the user names: a file the
// user may not write is refused before the overwrite question, so that the
// dialog stays open for another name.
class WritableSaveDialog : public QFileDialog {
    Q_OBJECT
public:
    using QFileDialog::QFileDialog;

    void accept() override;
};
