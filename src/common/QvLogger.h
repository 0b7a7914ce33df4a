#pragma once

#include <QFile>
#include <QString>

#include <cstdint>
#include <stdexcept>

// A failure of the line logger, with its component error number.
class QvLoggerError : public std::runtime_error {
public:
    QvLoggerError(int32_t number, const QString& description);
    int32_t Number() const { return number_; }
    const QString& Description() const { return description_; }

private:
    int32_t number_;
    QString description_;
};

// Appends lines to a text log file (CP932, CR LF). Either the file stays open
// from StartLogging on, or it is opened and closed around every line.
class QvLogger {
public:
    // LogEvent before StartLogging.
    static constexpr int32_t NotStartedError = -2147220991; // 0x80040201

    QvLogger() = default;
    ~QvLogger();
    QvLogger(const QvLogger&) = delete;
    QvLogger& operator=(const QvLogger&) = delete;

    const QString& LogPath() const { return path_; }

    // Appends the line and a line end. Throws QvLoggerError before
    // StartLogging, and when the file cannot be opened or written.
    void LogEvent(const QString& line);

    // Keeps the path; unless closeEachTime, opens the file for appending now
    // (throws QvLoggerError when it cannot).
    void StartLogging(const QString& logPath, bool closeEachTime);

    // Closes the kept file; nothing in close-each-time mode.
    void CloseLogFile();

private:
    void Append(QFile& file, const QString& line);

    QString path_;
    bool closeEachTime_ = false;
    QFile file_;
};
