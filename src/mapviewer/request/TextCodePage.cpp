/*
 * Converts text between QString and the narrow code-page form, splits it at delimiters and formats
 * numbers, with no state kept between calls. The encoding functions go through Cp932, and
 * WideToMultiByteBuffer builds on WideToMultiByte, adding only the cut to the buffer's size.
 */
#include "mapviewer/request/TextCodePage.h"

#include "platform/Cp932.h"

#include <cstring>
#include <locale>
#include <sstream>

int MultiByteToWide(const std::string& text, QString& out)
{
    out = Cp932::Decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return out.contains(QChar(QChar::ReplacementCharacter)) ? -1 : 0;
}

int WideToMultiByte(const QString& text, std::string& out)
{
    const QByteArray bytes = Cp932::Encode(text);
    out.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Encode writes "?" for what the code page cannot hold; a text that does not
    // come back whole lost a character.
    return Cp932::Decode(bytes) == text ? 0 : -1;
}

int NarrowLength(const QString& text)
{
    return static_cast<int>(Cp932::Encode(text).size());
}

int WideToMultiByteBuffer(const QString& text, char* buffer, std::size_t size)
{
    if (!buffer || size == 0)
        return -1;
    std::string bytes;
    const int status = WideToMultiByte(text, bytes);
    std::size_t length = 0;
    // Whole characters only, leaving room for the terminator.
    while (length < bytes.size()) {
        // A buffer of 4 bytes and three two-byte characters: the first brings length to 2, the
        // second would need 4 of the 3 bytes free for text, so the loop stops and the terminator
        // goes to index 2.
        const std::size_t step =
            Cp932::IsLeadByte(static_cast<uint8_t>(bytes[length])) && length + 1 < bytes.size() ? 2 : 1;
        if (length + step > size - 1)
            break;
        length += step;
    }
    std::memcpy(buffer, bytes.data(), length);
    buffer[length] = '\0';
    // The status speaks of the conversion alone: a text cut to fit still gives 0.
    return status;
}

void SplitString(const std::string& delimiter, std::vector<std::string>& out, const std::string& text)
{
    if (text.empty())
        return;
    if (delimiter.empty()) {
        out.push_back(text);
        return;
    }
    std::size_t position = 0;
    while (true) {
        const std::size_t found = text.find(delimiter, position);
        if (found == std::string::npos) {
            out.push_back(text.substr(position));
            return;
        }
        out.push_back(text.substr(position, found - position));
        position = found + delimiter.size();
        // "a," with delimiter "," gives "a", then position 2 equals the size and no empty piece
        // follows.
        if (position >= text.size())
            return;
    }
}

std::string FormatFixed(double value)
{
    std::ostringstream stream;
    // Keeps the decimal point a "." whatever global locale is set.
    stream.imbue(std::locale::classic());
    stream.setf(std::ios::fixed, std::ios::floatfield);
    stream.precision(6);
    stream << value;
    return stream.str();
}
