/*
 * Runs a dialog step under a catch-all and turns whatever it throws into a message box and a false
 * result, so the caller has only a flag to test.
 */
#include "instruments/inclinometer/correction/dialogs/detail/HoseiUnexpectedError.h"

#include "platform/MessageBoxes.h"

#include <QString>

#include <exception>

namespace {

void HoseiShowUnexpectedError(QWidget* owner, const QString& description)
{
    MessageBoxes::Show(owner, QStringLiteral("予期せぬエラーが発生しました。( ") + description + QStringLiteral(" )"),
                       MessageBoxes::Icon::Critical);
}

} // namespace

namespace HoseiUnexpectedError {

bool Run(QWidget* owner, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        HoseiShowUnexpectedError(owner, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        // Something thrown that is no std::exception has no text to show.
        HoseiShowUnexpectedError(owner, QStringLiteral("不明なエラー"));
    }
    return false;
}

} // namespace HoseiUnexpectedError
