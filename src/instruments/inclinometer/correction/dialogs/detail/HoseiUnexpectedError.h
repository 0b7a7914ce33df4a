#pragma once

#include <functional>

class QWidget;

namespace HoseiUnexpectedError {

// Runs a step of the correction dialog. An error the step did not expect is
// shown as "予期せぬエラーが発生しました。( ... )" with the error icon instead
// of ending the program; false then, so that the dialog closes without
// writing its working copy back.
bool Run(QWidget* owner, const std::function<void()>& step);

} // namespace HoseiUnexpectedError
