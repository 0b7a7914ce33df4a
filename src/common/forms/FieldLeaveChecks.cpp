#include "common/forms/FieldLeaveChecks.h"

#include "common/FormModule.h"
#include "common/forms/RefusedInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

void FieldLeaveChecks::Add(QLineEdit* box, std::function<bool()> check)
{
    checks_[box] = std::move(check);
    box->installEventFilter(this);
    RefusedInput::Watch();
}

bool FieldLeaveChecks::CheckFocusedBox()
{
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return !box || !checks_.contains(box) || Run(box);
}

bool FieldLeaveChecks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    if (!FormModule::FocusMoved(*event))
        return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || !checks_.contains(box))
        return false;
    // No control takes the focus while the window closes.
    QWidget* next = QApplication::focusWidget();
    if (!next || next == noCheckTarget_)
        return false;
    Run(box);
    return false;
}

bool FieldLeaveChecks::Run(QLineEdit* box)
{
    // The warning box of a refusal moves the focus again.
    if (running_)
        return true;
    running_ = true;
    const bool accepted = RefusedInput::Checked(checks_.at(box));
    running_ = false;
    if (!accepted) {
        // Once the move that took the focus away has finished.
        QTimer::singleShot(0, box, [box] {
            if (box->isEnabled() && box->isVisible())
                FormModule::EnterAnew(*box);
        });
    }
    return accepted;
}
