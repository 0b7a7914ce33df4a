#pragma once

#include <QString>

class QWidget;

// The one answer of a command whose window or service is not part of the
// program yet, for commands that cannot simply be disabled (keys, double-clicks,
// buttons shared with working commands).
namespace NotYetAvailable {

// "<what>はまだ利用できません。"; "この機能" stands for an empty `what`.
QString Text(const QString& what = {});
// Tells the user so in an information box.
void Tell(QWidget* owner, const QString& what = {});

} // namespace NotYetAvailable
