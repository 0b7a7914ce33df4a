/*
 * Words error messages and shows them as warning boxes. RunSettingsDialog turns exceptions from a
 * dialog into calls of ReportError, which passes the out-of-memory number on to
 * ShowLowMemoryWarning and words other errors itself.
 */
#include "common/CommonTXModule.h"

#include "common/CExeStart.h"
#include "platform/MessageBoxes.h"

#include <new>
#include <stdexcept>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString CloseAdvice = QStringLiteral("速やかに「キャンセル」をクリックして、グラフ設定画面を閉じてください。");

// Number 13 with the description "x" gives "内容： ( No. 13 ) x".
QString ErrorLine(int32_t number, const QString& description)
{
    return QStringLiteral("内容： ( No. ") + QString::number(number) + QStringLiteral(" ) ") + description;
}

} // namespace

namespace CommonTXModule {

void ShowLowMemoryWarning(QWidget* parent)
{
    const QString text = QStringLiteral("（ 警告 !! ）") + CrLf + CrLf
                         + QStringLiteral("メモリ不足のため、プログラムの動作が不安定になっています。") + CrLf
                         + CloseAdvice + CrLf + CrLf
                         + QStringLiteral("なお、このメッセージが何回も現れる場合は、すべてのデータをいったん保存し、")
                         + CrLf + QStringLiteral("コンピュータおよびプログラムを再起動することを推奨します。");
    MessageBoxes::Show(parent, text, MessageBoxes::Icon::Warning);
}

void ReportError(int32_t number, const QString& description, QWidget* parent)
{
    if (number == OutOfMemoryError) {
        ShowLowMemoryWarning(parent);
        return;
    }
    const QString text = QStringLiteral("エラーが発生しました。") + CrLf + CloseAdvice + CrLf + CrLf
                         + ErrorLine(number, description);
    MessageBoxes::Show(parent, text, MessageBoxes::Icon::Warning);
}

void ReportErrorBrief(int32_t number, const QString& description, QWidget* parent)
{
    const QString text = QStringLiteral("エラーが発生しました。") + CrLf + CrLf + ErrorLine(number, description);
    MessageBoxes::Show(parent, text, MessageBoxes::Icon::Warning);
}

// Exceptions not derived from std::exception pass through to the caller unreported.
bool RunSettingsDialog(const std::function<bool(QWidget* owner)>& show)
{
    try {
        // The owner is fetched inside the try, so an exception from MainWindow is reported too;
        // with no MainWindow set, the dialog gets a null owner.
        return show(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so this handler must stand first; behind the
        // general one, memory shortage would be reported as number 0 without the low-memory
        // warning.
        ReportError(OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        // A standard exception carries no error number, so the message shows 0.
        ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}

} // namespace CommonTXModule
