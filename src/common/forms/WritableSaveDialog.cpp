#include "common/forms/WritableSaveDialog.h"

#include "platform/MessageBoxes.h"

#include <QFileInfo>

void WritableSaveDialog::accept()
{
    const QStringList chosen = selectedFiles();
    if (!chosen.isEmpty()) {
        const QFileInfo file(chosen.constFirst());
        if (file.isFile() && !file.isWritable()) {
            MessageBoxes::Show(this,
                               QStringLiteral("%1 は読み取り専用です。\n別の名前を指定してください。").arg(file.fileName()),
                               MessageBoxes::Icon::Warning);
            return;
        }
    }
    QFileDialog::accept();
}
