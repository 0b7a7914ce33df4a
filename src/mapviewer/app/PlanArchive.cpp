/*
 * Writes and reads the plan file's values byte by byte, lowest byte first, whatever the byte order
 * of the machine. The writer appends to one growing array. The reader moves a position through
 * bytes it does not own, which must therefore outlive it, and every read goes through Take, which
 * keeps the bounds and the failure flag. A failed read leaves the caller's variable as it was.
 */
#include "mapviewer/app/PlanArchive.h"

#include <bit>
#include <cstring>

namespace {

template <typename T>
void AppendLittleEndian(QByteArray& bytes, T value)
{
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes.append(static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF));
}

// Each byte passes through uint8_t before it is widened, as a negative char would otherwise fill
// the higher bits with ones. The bytes 2C 01 give 0x012C, which is 300.
template <typename T>
T FromLittleEndian(const char* data)
{
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<uint64_t>(static_cast<uint8_t>(data[i])) << (8 * i);
    return static_cast<T>(value);
}

} // namespace

void PlanArchiveWriter::WriteByte(uint8_t value) { bytes_.append(static_cast<char>(value)); }
void PlanArchiveWriter::WriteUInt16(uint16_t value) { AppendLittleEndian(bytes_, value); }
void PlanArchiveWriter::WriteInt32(int32_t value) { AppendLittleEndian(bytes_, static_cast<uint32_t>(value)); }
void PlanArchiveWriter::WriteUInt32(uint32_t value) { AppendLittleEndian(bytes_, value); }
void PlanArchiveWriter::WriteDouble(double value) { AppendLittleEndian(bytes_, std::bit_cast<uint64_t>(value)); }

// The length counts UTF-16 units, not characters, and takes the shortest of three forms. A length
// of 254 is the single byte FE; 300 is FF 2C 01; 70000 is FF FF FF followed by four bytes.
void PlanArchiveWriter::WriteWideString(const QString& text)
{
    // The marker tells a wide string from a narrow one of the same archive.
    WriteByte(0xFF);
    WriteUInt16(0xFFFE);
    const auto length = static_cast<uint64_t>(text.size());
    if (length < 0xFF) {
        WriteByte(static_cast<uint8_t>(length));
    } else {
        WriteByte(0xFF);
        // 0xFFFF must stay free here, because it tells the reader that a four-byte length follows.
        if (length < 0xFFFE) {
            WriteUInt16(static_cast<uint16_t>(length));
        } else {
            WriteUInt16(0xFFFF);
            WriteUInt32(static_cast<uint32_t>(length));
        }
    }
    for (QChar unit : text)
        WriteUInt16(unit.unicode());
}

// Hands out a pointer to the next bytes and steps over them. On failure the position stays, but
// the cleared flag makes all later calls fail too.
bool PlanArchiveReader::Take(qsizetype count, const char*& data)
{
    if (!ok_ || count < 0 || count > Remaining()) {
        ok_ = false;
        return false;
    }
    data = bytes_.data() + position_;
    position_ += count;
    return true;
}

bool PlanArchiveReader::ReadByte(uint8_t& value)
{
    const char* data = nullptr;
    if (!Take(1, data))
        return false;
    value = static_cast<uint8_t>(data[0]);
    return true;
}

bool PlanArchiveReader::ReadUInt16(uint16_t& value)
{
    const char* data = nullptr;
    if (!Take(2, data))
        return false;
    value = FromLittleEndian<uint16_t>(data);
    return true;
}

bool PlanArchiveReader::ReadUInt32(uint32_t& value)
{
    const char* data = nullptr;
    if (!Take(4, data))
        return false;
    value = FromLittleEndian<uint32_t>(data);
    return true;
}

bool PlanArchiveReader::ReadInt32(int32_t& value)
{
    uint32_t raw = 0;
    if (!ReadUInt32(raw))
        return false;
    value = static_cast<int32_t>(raw);
    return true;
}

bool PlanArchiveReader::ReadDouble(double& value)
{
    const char* data = nullptr;
    if (!Take(8, data))
        return false;
    value = std::bit_cast<double>(FromLittleEndian<uint64_t>(data));
    return true;
}

bool PlanArchiveReader::ReadWideString(QString& text)
{
    uint8_t marker = 0;
    uint16_t wide = 0;
    // The bytes may be there and still be the wrong marker, so the flag is cleared here as well.
    if (!ReadByte(marker) || !ReadUInt16(wide) || marker != 0xFF || wide != 0xFFFE) {
        ok_ = false;
        return false;
    }
    uint8_t shortLength = 0;
    if (!ReadByte(shortLength))
        return false;
    uint64_t length = shortLength;
    if (shortLength == 0xFF) {
        uint16_t middle = 0;
        if (!ReadUInt16(middle))
            return false;
        length = middle;
        if (middle == 0xFFFF) {
            uint32_t full = 0;
            if (!ReadUInt32(full))
                return false;
            length = full;
        }
    }
    // The length is checked against the bytes left before the text is made.
    if (length > static_cast<uint64_t>(Remaining()) / 2) {
        // Halving the bytes left, rather than doubling the length, keeps the test free of
        // overflow. With 7 bytes left, 3 units pass and 4 are refused.
        ok_ = false;
        return false;
    }
    const char* data = nullptr;
    if (!Take(static_cast<qsizetype>(length * 2), data))
        return false;
    QString result(static_cast<qsizetype>(length), Qt::Uninitialized);
    for (qsizetype i = 0; i < result.size(); ++i)
        result[i] = QChar(FromLittleEndian<uint16_t>(data + 2 * i));
    text = std::move(result);
    return true;
}
