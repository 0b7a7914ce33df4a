#include "cadcontrol/formats/sxf/Cadcommon.h"

#include <optional>

namespace Cadcommon {

namespace {

struct PendingSxfMessage {
    QString message;
    int code = 0;
    QString title;
};

// One per thread: the control is apartment-threaded, each host thread has its own.
thread_local std::optional<PendingSxfMessage> pendingSxfMessage;

} // namespace

void SXFPushMsg(const QString& message, int code, const QString& title)
{
    pendingSxfMessage = PendingSxfMessage{message, code, title};
}

bool SXFPopMsg(QString& message, int& code, QString& title)
{
    if (!pendingSxfMessage) {
        message.clear();
        code = 0;
        title.clear();
        return false;
    }
    message = pendingSxfMessage->message;
    code = pendingSxfMessage->code;
    title = pendingSxfMessage->title;
    pendingSxfMessage.reset();
    return true;
}

} // namespace Cadcommon
