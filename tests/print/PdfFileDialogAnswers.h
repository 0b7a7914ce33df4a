#pragma once

// Answers the save dialogs of prints to PDF files in turn, as the user does:
// each is given the next name and saved, or cancelled for an empty name. The
// name each dialog started on is added to `startedOn`.

#include "../support/WindowDriving.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>

inline void AnswerPdfFileDialogs(const QStringList& names, QStringList* startedOn = nullptr)
{
    if (names.isEmpty())
        return;
    OnModalOnceShown<QFileDialog>([names, startedOn](QFileDialog& dialog) {
        if (startedOn)
            *startedOn << dialog.selectedFiles().value(0);
        // The next dialog is looked for only once this one is on its way out.
        AnswerPdfFileDialogs(names.mid(1), startedOn);
        // The dialog's own buttons: "保存" takes the name in the name box.
        if (names.first().isEmpty()) {
            static_cast<QDialog&>(dialog).reject();
            return;
        }
        auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nameBox) {
            ADD_FAILURE() << "the save dialog has no name box";
            static_cast<QDialog&>(dialog).reject();
            return;
        }
        nameBox->setText(names.first());
        static_cast<QDialog&>(dialog).accept();
    });
}
