/*
 * Turns numbers and text into little-endian bytes in memory and back. The writer appends to one
 * byte array; every read goes through Take, which compares the size asked for with the bytes left
 * before it moves the position on. The bytes carry no types or names, so fields have to be read in
 * the order and widths they were written in.
 */
#include "cadcontrol/formats/CadArchive.h"

#include "platform/Cp932.h"

#include <QtEndian>

#include <cstring>

namespace Brindle {

void CadArchiveWriter::WriteRaw(const void* data, qsizetype size)
{
    bytes_.append(static_cast<const char*>(data), size);
}

void CadArchiveWriter::WriteInt16(int16_t v)
{
    const int16_t le = qToLittleEndian(v);
    WriteRaw(&le, sizeof le);
}

void CadArchiveWriter::WriteInt32(int32_t v)
{
    const int32_t le = qToLittleEndian(v);
    WriteRaw(&le, sizeof le);
}

void CadArchiveWriter::WriteDouble(double v)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    bits = qToLittleEndian(bits);
    WriteRaw(&bits, sizeof bits);
}

void CadArchiveWriter::WriteString(const QString& text)
{
    const QByteArray bytes = Cp932::Encode(text);
    const auto length = static_cast<uint64_t>(bytes.size());
    // The length counts encoded bytes, not characters. 254 bytes give the prefix FE, 255 give FF
    // FF 00, and 65534 already needs the 32-bit form, because the reader takes a 16-bit FFFE as
    // the wide-string mark.
    if (length < 0xFF) {
        bytes_.append(static_cast<char>(length));
    } else if (length < 0xFFFE) {
        bytes_.append(static_cast<char>(0xFF));
        const uint16_t le = qToLittleEndian(static_cast<uint16_t>(length));
        WriteRaw(&le, sizeof le);
    } else {
        bytes_.append(static_cast<char>(0xFF));
        const uint16_t escape = qToLittleEndian(static_cast<uint16_t>(0xFFFF));
        WriteRaw(&escape, sizeof escape);
        const uint32_t le = qToLittleEndian(static_cast<uint32_t>(length));
        WriteRaw(&le, sizeof le);
    }
    bytes_.append(bytes);
}

const char* CadArchiveReader::Take(qsizetype size)
{
    // Checked before pos_ moves, so a refused read leaves the position where it was.
    if (size < 0 || size > Remaining())
        throw CadArchiveError("the drawing ends early");
    const char* p = bytes_.data() + pos_;
    pos_ += size;
    return p;
}

int16_t CadArchiveReader::ReadInt16()
{
    return qFromLittleEndian<int16_t>(Take(2));
}

int32_t CadArchiveReader::ReadInt32()
{
    return qFromLittleEndian<int32_t>(Take(4));
}

double CadArchiveReader::ReadDouble()
{
    const uint64_t bits = qFromLittleEndian<uint64_t>(Take(8));
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

QString CadArchiveReader::ReadString()
{
    uint64_t length = static_cast<uint8_t>(*Take(1));
    if (length == 0xFF) {
        length = qFromLittleEndian<uint16_t>(Take(2));
        // 0xFFFE marks a wide string in the platform's form, which no drawing holds.
        if (length == 0xFFFE)
            throw CadArchiveError("a wide string in the drawing");
        if (length == 0xFFFF)
            length = qFromLittleEndian<uint32_t>(Take(4));
    }
    // Compared while still 64-bit unsigned: a 32-bit length can reach 4294967295, which a narrower
    // signed size could not hold.
    if (length > static_cast<uint64_t>(Remaining()))
        throw CadArchiveError("a string runs past the end of the drawing");
    const auto size = static_cast<qsizetype>(length);
    return Cp932::Decode(QByteArrayView(Take(size), size));
}

void CadArchiveReader::CheckCount(int64_t count, qsizetype minBytesEach) const
{
    // Dividing avoids the overflow that count times size could cause: with 10 bytes left and 4
    // each, 2 items pass and 3 throw.
    if (count < 0 || (minBytesEach > 0 && count > Remaining() / minBytesEach))
        throw CadArchiveError("a count in the drawing is larger than the drawing");
}

} // namespace Brindle
