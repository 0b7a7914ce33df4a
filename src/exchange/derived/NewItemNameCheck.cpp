/*
 * Tidies a proposed name and tests its characters, then its length, then whether the site already
 * has it, stopping at the first refusal.
 */
#include "exchange/derived/NewItemNameCheck.h"

#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "platform/MessageBoxes.h"

namespace NewItemNameCheck {

QString Tidy(const QString& text)
{
    QString name = text;
    FileModule::RemoveCrLf(name);
    return name.trimmed();
}

QString FormRefusal(const QString& name)
{
    if (!FileModule::IsValidFileName(name))
        return FileModule::InvalidNameMessage();
    // The limit itself is allowed: thirty two-byte characters make 60 bytes and pass, one more is
    // refused.
    if (MathModule::AnsiByteLength(name) > MaxNameBytes)
        return TypeModule::GetInputRangeMessage(2, QStringLiteral("半角60文字"));
    return {};
}

// The name is tested as given; Tidy is not called.
bool IsFreeValidName(QWidget* owner, const QString& name)
{
    const QString refusal = FormRefusal(name);
    if (!refusal.isEmpty()) {
        MessageBoxes::Show(owner, refusal, MessageBoxes::Icon::Warning);
        return false;
    }
    // The kind's check shows its own warning.
    return !GenbaModule::ExistItemName(name);
}

} // namespace NewItemNameCheck
