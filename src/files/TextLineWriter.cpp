/*
 * Gathers encoded lines in bytes_ and touches the disk only in SaveTo. The typed writers turn
 * their value into text and hand it to WriteLine, which alone encodes and adds the line ending.
 */
#include "files/TextLineWriter.h"

#include "files/FileModule.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "platform/Cp932.h"

#include <QSaveFile>

void TextLineWriter::WriteLine(const QString& text)
{
    // A line break inside a value would split it into lines of its own and shift
    // every line the reader takes after it.
    QString line = text;
    bytes_ += Cp932::Encode(FileModule::RemoveCrLf(line));
    bytes_ += "\r\n";
}

QString TextLineWriter::PrintedInteger(int64_t value)
{
    // Zero takes the blank as well, giving " 0 ".
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + QStringLiteral(" ");
}

bool TextLineWriter::WritesUnchanged(const QString& text)
{
    // A replaced character comes back as "?" and fails the comparison, while a "?" already in the
    // text passes.
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')) &&
           Cp932::Decode(Cp932::Encode(text)) == text;
}

void TextLineWriter::WriteInteger(int64_t value)
{
    WriteLine(PrintedInteger(value));
}

void TextLineWriter::WriteBoolean(bool value)
{
    WriteLine(value ? QStringLiteral("True") : QStringLiteral("False"));
}

void TextLineWriter::WriteDate(double date)
{
    WriteLine(TypeModule::FormatDateOrBlank(date, NoDate, 1));
}

bool TextLineWriter::SaveTo(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write counts as failure; the target is replaced only by commit.
    if (file.write(bytes_) != bytes_.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
