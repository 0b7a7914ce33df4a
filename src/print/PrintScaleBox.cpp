/*
 * Holds a whole-number print scale in a line edit and lets typed text through only when it is in
 * range. Check is the gate: leaving the box and the Up, Down and Enter keys run it, and it either
 * stores and announces the value or puts the last accepted one back. SetValue bypasses the gate
 * and announces nothing.
 */
#include "print/PrintScaleBox.h"

#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/forms/RefusedInput.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

PrintScaleBox::PrintScaleBox(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
    setMaxLength(8);
    SetValue(value_);
    RefusedInput::Watch();
}

void PrintScaleBox::SetValue(int16_t value)
{
    value_ = value;
    refused_ = false;
    setText(QString::number(value));
}

bool PrintScaleBox::Check()
{
    // A nested call while a refusal is being told changes nothing and reports success, so the
    // refusal is not told twice.
    if (checking_)
        return true;
    const int16_t code = TypeModule::CheckNumericText(text(), Lowest, Highest, 3, 0);
    if (code != CheckValid) {
        checking_ = true;
        refused_ = true;
        RefusedInput::Tell(window(), TypeModule::GetInputRangeMessage(code, QStringLiteral("1～400")));
        setText(TypeModule::FormatIntOrBlank(value_, NoValue, 3, 5));
        checking_ = false;
        // Once the move that took the focus away has finished.
        QTimer::singleShot(0, this, [this] {
            // The box is also the timer's context, so Qt drops the call if the box is gone by
            // then.
            if (isEnabled() && isVisible())
                FormModule::EnterAnew(*this);
        });
        return false;
    }
    refused_ = false;
    value_ = TypeModule::TextToIntOr(text(), 100);
    setText(QString::number(value_));
    // Sent for each accepted check, whether the value changed or not. Moving on by key can check
    // once more through focusOutEvent, so receivers must bear repeats.
    emit ScaleAccepted(value_);
    return true;
}

void PrintScaleBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (FormModule::FocusMoved(*event))
        FormModule::SelectAllOnFocus(this);
}

void PrintScaleBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A message box or a drop-down list over the dialog is no leaving.
    if (!FormModule::FocusMoved(*event))
        return;
    QWidget* next = QApplication::focusWidget();
    // No check runs when no widget of the application takes the focus, or when the exempted one
    // does.
    if (!next || next == noCheckTarget_ || !isEnabled())
        return;
    Check();
}

void PrintScaleBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Return && key != Qt::Key_Enter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The key is the box's own: it neither steps the value nor presses the default button.
    event->accept();
    if (!Check())
        return;
    if (key == Qt::Key_Up)
        FormModule::FocusPrevious(window());
    else
        FormModule::FocusNext(window());
}
