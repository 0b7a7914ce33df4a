/*
 * Appends lines to a log file as code page 932 text, either through one file kept open or by
 * opening it for each line. StartLogging chooses the mode and must come before LogEvent; failures
 * to open or write are thrown as QvLoggerError.
 */
#include "common/QvLogger.h"

#include "platform/Cp932.h"

namespace {

constexpr int32_t WriteError = -2147220990; // the next number of the logger's range

} // namespace

QvLoggerError::QvLoggerError(int32_t number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description)
{
}

QvLogger::~QvLogger()
{
    file_.close(); // errors on closing are of no use to anyone now
}

void QvLogger::LogEvent(const QString& line)
{
    if (path_.isEmpty())
        throw QvLoggerError(NotStartedError, QStringLiteral("最初にStartLoggingメソッドを実行して下さい。"));
    if (!closeEachTime_) {
        Append(file_, line);
        return;
    }
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw QvLoggerError(WriteError, QStringLiteral("ログファイルを開けませんでした。"));
    Append(file, line);
    file.close();
}

void QvLogger::StartLogging(const QString& logPath, bool closeEachTime)
{
    // A log still open from an earlier start is closed first, since QFile must not be renamed
    // while open.
    file_.close();
    path_ = logPath;
    closeEachTime_ = closeEachTime;
    // In this mode a path that cannot be opened shows up only at the first LogEvent.
    if (closeEachTime_)
        return;
    file_.setFileName(path_);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append))
        throw QvLoggerError(WriteError, QStringLiteral("ログファイルを開けませんでした。"));
}

void QvLogger::CloseLogFile()
{
    if (!closeEachTime_)
        file_.close();
}

void QvLogger::Append(QFile& file, const QString& line)
{
    QByteArray bytes = Cp932::Encode(line);
    bytes.append("\r\n");
    // The flush hands each line to the system at once. The open check also catches a LogEvent
    // after CloseLogFile, which leaves the path set.
    if (!file.isOpen() || file.write(bytes) != bytes.size() || !file.flush())
        throw QvLoggerError(WriteError, QStringLiteral("ログファイルに書き込めませんでした。"));
}
