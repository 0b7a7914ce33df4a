/*
 * Runs a stack-built QInputDialog preloaded with the caller's text, and hands the edited text back
 * through the same reference.
 */
#include "site/InputBox.h"

#include <QInputDialog>
#include <QLineEdit>

bool InputBox(QWidget* owner, const QString& prompt, const QString& title, QString& text)
{
    QInputDialog box(owner);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(text);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("キャンセル"));
    // Room for a whole folder path in the box.
    box.resize(480, box.sizeHint().height());
    // The caller's string is written only past this test, so a cancelled edit is dropped.
    if (box.exec() != QDialog::Accepted)
        return false;
    text = box.textValue();
    return true;
}
