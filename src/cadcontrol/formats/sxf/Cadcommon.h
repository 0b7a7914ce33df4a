#pragma once

#include <QString>

// The message library of the SXF and STEP layer: a failing call of that layer
// leaves one pending message, which the caller may pop.
namespace Cadcommon {

// Replaces the pending message.
void SXFPushMsg(const QString& message, int code, const QString& title);

// Takes the pending message; false (and the outputs emptied) when there is none.
bool SXFPopMsg(QString& message, int& code, QString& title);

} // namespace Cadcommon
