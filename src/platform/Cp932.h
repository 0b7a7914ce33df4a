#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>

// The Windows Japanese code page in which every text of the data files, the
// settings, the text exports and the CAD files is stored. Texts are converted
// here, at the file boundary; inside the programs every text is a QString.
namespace Cp932 {

// True for the first byte of a double-byte character (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsLeadByte(uint8_t byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The bytes of `text`. A character the code page cannot hold is written as "?",
// so the text stays the same length in characters. `charsWritten` receives the
// number of characters written.
QByteArray Encode(const QString& text, qsizetype* charsWritten = nullptr);

// Encode, appending the bytes to `out` instead of making a new array.
void AppendEncoded(const QString& text, QByteArray& out, qsizetype* charsWritten = nullptr);

// The text of `bytes`. A byte sequence that is no character becomes U+FFFD.
QString Decode(QByteArrayView bytes);

// How many bytes the first `chars` characters of `bytes` take, walking lead
// bytes; -1 when the bytes end before that many characters.
qsizetype ByteLengthOfChars(QByteArrayView bytes, qsizetype chars);

// The lines of a text file: a line ends at CR LF, or at a lone CR or LF, and the
// end of the bytes ends the last line without adding an empty one.
QStringList DecodeLines(const QByteArray& bytes);
// Every line followed by CR LF.
QByteArray EncodeLines(const QStringList& lines);

// Number of bytes `text` takes in the code page (a double-byte character counts 2).
qsizetype ByteLength(const QString& text);

} // namespace Cp932
