#include "instruments/inclinometer/correction/dialogs/HoseiStepGuard.h"

#include "platform/MessageBoxes.h"

#include <exception>
#include <new>

namespace HoseiStepGuard {

QString UnexpectedErrorText(const QString& description)
{
    return QStringLiteral("予期せぬエラーが発生しました。( ") + description + QStringLiteral(" )");
}

bool Run(QWidget* owner, const std::function<void()>& step)
{
    QString description;
    try {
        step();
        return true;
    } catch (const std::bad_alloc&) {
        description = QStringLiteral("メモリが不足しています。");
    } catch (const std::exception& error) {
        description = QString::fromLocal8Bit(error.what());
    } catch (...) {
        description = QStringLiteral("原因不明のエラーです。");
    }
    MessageBoxes::Show(owner, UnexpectedErrorText(description), MessageBoxes::Icon::Critical);
    return false;
}

} // namespace HoseiStepGuard
