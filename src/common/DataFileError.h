#pragma once

#include <QString>

#include <stdexcept>

// A data file that cannot be read or a field that cannot be written. The readers
// throw it from deep inside a record; the code that opened the file catches it
// and reports the file by name, leaving what it was loading as it was.
class DataFileError : public std::runtime_error {
public:
    explicit DataFileError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }

    // The reason in the user's words (Japanese), ready to stand under the file name.
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// A count or length read whole that the rest of the file cannot hold, or that
// is negative: the file is damaged there, not merely cut short inside a field.
class DataFileCountError : public DataFileError {
public:
    using DataFileError::DataFileError;
};
