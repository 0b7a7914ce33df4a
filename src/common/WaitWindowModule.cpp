/*
 * Creates the wait window, which the caller then owns, and words its export progress; each
 * progress call hands the window a complete new message, not an addition.
 */
#include "common/WaitWindowModule.h"

namespace WaitWindowModule {

std::unique_ptr<WaitWindow> NewWaitWindow()
{
    auto window = std::make_unique<WaitWindow>();
    window->SetMessage(QString());
    return window;
}

void SetExcelProgress(WaitWindow& window, int32_t i, int32_t n)
{
    window.SetMessage(QStringLiteral("Excel出力中 (%1/%2)").arg(i).arg(n));
}

void SetExcelProgressText(WaitWindow& window, const QString& text)
{
    window.SetMessage(QStringLiteral("Excel出力中 (") + text + QLatin1Char(')'));
}

} // namespace WaitWindowModule
