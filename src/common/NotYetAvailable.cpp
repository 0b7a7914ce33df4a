/*
 * Composes the Japanese "cannot be used yet" sentence in Text, which Tell shows in a message box
 * over `owner`.
 */
#include "common/NotYetAvailable.h"

#include "platform/MessageBoxes.h"

namespace NotYetAvailable {

QString Text(const QString& what)
{
    return (what.isEmpty() ? QStringLiteral("この機能") : what) + QStringLiteral("はまだ利用できません。");
}

void Tell(QWidget* owner, const QString& what)
{
    MessageBoxes::Show(owner, Text(what), MessageBoxes::Icon::Information);
}

} // namespace NotYetAvailable
