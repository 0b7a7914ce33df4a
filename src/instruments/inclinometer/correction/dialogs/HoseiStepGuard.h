#pragma once

#include <QString>

#include <functional>

class QWidget;

// The correction dialog's steps run under this guard: an error that escapes a
// step is told to the user in one message, and the dialog stays open with its
// working copy, so the work done in it up to then is not lost.
namespace HoseiStepGuard {

// "予期せぬエラーが発生しました。( " description " )".
QString UnexpectedErrorText(const QString& description);

// Runs the step; true when it ended normally. When it throws, the error is
// shown with the error icon over `owner` and false returned; what the step
// held for its duration (busy state, wait pointers) has been given back by
// then.
bool Run(QWidget* owner, const std::function<void()>& step);

} // namespace HoseiStepGuard
