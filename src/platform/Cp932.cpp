#include "platform/Cp932.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <vector>
#include <iconv.h>

static_assert(std::endian::native == std::endian::little, "the UTF-16 buffers below are little-endian");

namespace {

// One converter per direction and thread: opening a converter is far dearer than
// a conversion, and the program converts many short texts.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t Handle()
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return cd_;
    }

private:
    iconv_t cd_;
};

Converter& Encoder()
{
    thread_local Converter c("CP932", "UTF-16LE");
    return c;
}

Converter& Decoder()
{
    thread_local Converter c("UTF-16LE", "CP932");
    return c;
}

bool IsAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<uint8_t>(c) >= 0x80)
            return false;
    return true;
}

bool IsAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Unicode characters that Japanese input methods on this platform produce where
// the code page has a neighbour of the same look (the JIS and Windows mappings
// of the same glyph).
char16_t CodePageNeighbour(char16_t c)
{
    switch (c) {
    case 0x301C: return 0xFF5E; // wave dash -> full-width tilde
    case 0x2016: return 0x2225; // double vertical line -> parallel to
    case 0x2212: return 0xFF0D; // minus sign -> full-width hyphen-minus
    case 0x00A2: return 0xFFE0; // cent sign
    case 0x00A3: return 0xFFE1; // pound sign
    case 0x00AC: return 0xFFE2; // not sign
    case 0x2014: return 0x2015; // em dash -> horizontal bar
    default: return 0;
    }
}

// Converts one UTF-16 character (one or two code units); false when the code
// page has no form for it.
bool EncodeOne(const char16_t* unit, size_t units, QByteArray& out)
{
    char buf[8];
    char* in = reinterpret_cast<char*>(const_cast<char16_t*>(unit));
    size_t inLeft = units * 2;
    char* outPtr = buf;
    size_t outLeft = sizeof buf;
    if (iconv(Encoder().Handle(), &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
        return false;
    out.append(buf, outPtr - buf);
    return true;
}

// Converts a whole buffer in one call; false when any part of it fails, so that
// the caller can take the character-by-character path.
bool ConvertWhole(Converter& converter, const char* in, size_t inBytes, char* out, size_t outBytes, size_t& written)
{
    if (!converter.IsOpen())
        return false;
    char* inPtr = const_cast<char*>(in);
    char* outPtr = out;
    size_t inLeft = inBytes;
    size_t outLeft = outBytes;
    if (iconv(converter.Handle(), &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
        return false;
    written = outBytes - outLeft;
    return true;
}

// The code page's bytes of each character of the Basic Multilingual Plane,
// asked of the converter the first time the character is met and kept: the
// texts written hold few distinct characters, and a call of the converter
// costs many times a look-up. The code page is stateless, so the bytes of a
// text are the bytes of its characters one after another.
class CharCodes {
public:
    // One byte as its value (below 0x100); two as lead * 0x100 + trail (every
    // lead byte is 0x81 or above); or one of the marks below.
    static constexpr uint16_t NoForm = 0xFFFE;   // the code page has no form for it
    static constexpr uint16_t Unknown = 0xFFFF;  // not asked yet

    CharCodes() : codes_(0x10000, Unknown) {}

    uint16_t Of(char16_t c)
    {
        uint16_t& code = codes_[c];
        if (code == Unknown)
            code = Ask(c);
        return code;
    }

private:
    static uint16_t Ask(char16_t c)
    {
        QByteArray bytes;
        if (!Encoder().IsOpen() || !EncodeOne(&c, 1, bytes))
            return NoForm;
        const auto byte = [&bytes](qsizetype i) { return static_cast<uint16_t>(static_cast<uint8_t>(bytes[i])); };
        if (bytes.size() == 1)
            return byte(0);
        // The code page has no other lengths; anything else cannot be kept in one value.
        if (bytes.size() == 2 && byte(0) >= 0x81)
            return static_cast<uint16_t>(byte(0) << 8 | byte(1));
        return NoForm;
    }

    std::vector<uint16_t> codes_;
};

CharCodes& Codes()
{
    thread_local CharCodes codes;
    return codes;
}

} // namespace

namespace Cp932 {

void AppendEncoded(const QString& text, QByteArray& out, qsizetype* charsWritten)
{
    const qsizetype start = out.size();
    const qsizetype n = text.size();
    // constData, not utf16: that one copies a null or borrowed text to end it with a zero.
    const auto* units = reinterpret_cast<const char16_t*>(text.constData());
    if (IsAscii(text)) {
        out.resize(start + n);
        char* bytes = out.data() + start;
        for (qsizetype i = 0; i < n; ++i)
            bytes[i] = static_cast<char>(units[i]);
        if (charsWritten)
            *charsWritten = n;
        return;
    }

    // Two bytes per UTF-16 unit always suffice; the unused end is cut off.
    out.resize(start + n * 2);
    char* bytes = out.data() + start;
    qsizetype size = 0;
    CharCodes& codes = Codes();
    qsizetype chars = 0;
    for (qsizetype i = 0; i < n; ++chars) {
        const char16_t c = units[i];
        if (c < 0x80) {
            bytes[size++] = static_cast<char>(c);
            ++i;
            continue;
        }
        uint16_t code = CharCodes::NoForm;
        qsizetype len = 1;
        if (!QChar::isSurrogate(c)) {
            code = codes.Of(c);
            const char16_t alt = code == CharCodes::NoForm ? CodePageNeighbour(c) : 0;
            if (alt != 0)
                code = codes.Of(alt);
        } else {
            // Characters beyond the plane, and halves of a pair standing alone.
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(units[i + 1]))
                len = 2;
            QByteArray one;
            if (Encoder().IsOpen() && EncodeOne(units + i, size_t(len), one) && one.size() <= len * 2) {
                std::copy(one.cbegin(), one.cend(), bytes + size);
                size += one.size();
                i += len;
                continue;
            }
        }
        if (code == CharCodes::NoForm) {
            bytes[size++] = '?';
        } else {
            if (code >= 0x100)
                bytes[size++] = static_cast<char>(code >> 8);
            bytes[size++] = static_cast<char>(code & 0xFF);
        }
        i += len;
    }
    out.truncate(start + size);
    if (charsWritten)
        *charsWritten = chars;
}

QByteArray Encode(const QString& text, qsizetype* charsWritten)
{
    QByteArray out;
    AppendEncoded(text, out, charsWritten);
    return out;
}

QString Decode(QByteArrayView bytes)
{
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes.data(), bytes.size());

    {
        QString whole(bytes.size(), Qt::Uninitialized);
        size_t written = 0;
        if (ConvertWhole(Decoder(), bytes.data(), static_cast<size_t>(bytes.size()), reinterpret_cast<char*>(whole.data()),
                         static_cast<size_t>(whole.size()) * 2, written)) {
            whole.truncate(static_cast<qsizetype>(written / 2));
            return whole;
        }
    }

    QString out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            out.append(QChar(p[i]));
            ++i;
            continue;
        }
        const qsizetype len = (IsLeadByte(p[i]) && i + 1 < n) ? 2 : 1;
        char16_t buf[2];
        char* in = reinterpret_cast<char*>(const_cast<uint8_t*>(p + i));
        size_t inLeft = static_cast<size_t>(len);
        char* outPtr = reinterpret_cast<char*>(buf);
        size_t outLeft = sizeof buf;
        if (Decoder().IsOpen()
            && iconv(Decoder().Handle(), &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)
            && inLeft == 0) {
            const auto units = (reinterpret_cast<char16_t*>(outPtr) - buf);
            out.append(reinterpret_cast<const QChar*>(buf), units);
        } else {
            out.append(QChar(QChar::ReplacementCharacter));
        }
        i += len;
    }
    return out;
}

qsizetype ByteLengthOfChars(QByteArrayView bytes, qsizetype chars)
{
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype pos = 0;
    for (qsizetype c = 0; c < chars; ++c) {
        if (pos >= n)
            return -1;
        pos += IsLeadByte(p[pos]) ? 2 : 1;
    }
    return pos <= n ? pos : -1;
}

qsizetype ByteLength(const QString& text)
{
    return Encode(text).size();
}

QStringList DecodeLines(const QByteArray& bytes)
{
    // CR and LF are never the second byte of a double-byte character, so the
    // lines can be cut before they are decoded.
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines.append(Decode(QByteArrayView(bytes).sliced(start, end - start)));
        if (end + 1 < size && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

QByteArray EncodeLines(const QStringList& lines)
{
    qsizetype units = 0;
    for (const QString& line : lines)
        units += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(units);
    for (const QString& line : lines) {
        AppendEncoded(line, bytes);
        bytes.append("\r\n", 2);
    }
    return bytes;
}

} // namespace Cp932
