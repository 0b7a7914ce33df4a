#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <bit>
#include <cstdint>

// Reads the fields of a binary data file: little-endian integers, doubles and
// dates, 16-bit Booleans and the two kinds of counted string, each following the
// previous with no padding. It reads from the whole file held in memory (the
// bytes are shared, not copied) and trusts nothing in it: reading past the end, or a count that the rest of the
// file cannot hold, throws DataFileError before anything is allocated.
class BinaryReader {
public:
    explicit BinaryReader(QByteArray data) : data_(std::move(data)) {}

    qsizetype Position() const { return pos_; }
    qsizetype Size() const { return data_.size(); }
    qsizetype Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ >= data_.size(); }
    void Seek(qsizetype position);

    uint8_t ReadByte() { return static_cast<uint8_t>(*Take(1)); }
    int16_t ReadInt16() { return qFromLittleEndian<int16_t>(Take(2)); }
    int32_t ReadInt32() { return qFromLittleEndian<int32_t>(Take(4)); }
    float ReadSingle() { return std::bit_cast<float>(qFromLittleEndian<uint32_t>(Take(4))); }
    double ReadDouble() { return std::bit_cast<double>(qFromLittleEndian<uint64_t>(Take(8))); }
    double ReadDate() { return ReadDouble(); }
    // Numbers and dates that stand one after the other, as in a reading, with
    // one check that the file holds them all.
    template <class... Doubles>
    void ReadDoubles(Doubles&... values)
    {
        const char* at = Take(qsizetype(sizeof(double) * sizeof...(values)));
        ((values = std::bit_cast<double>(qFromLittleEndian<uint64_t>(at)), at += sizeof(double)), ...);
    }
    // A 16-bit Boolean: any value but 0 is True.
    bool ReadBool() { return ReadInt16() != 0; }
    QByteArray ReadBytes(qsizetype count);

    // A 16-bit character count, then that many characters in the Japanese code
    // page (a double-byte character counts once). A negative count is an error.
    QString ReadLengthString();
    // A 16-bit byte count, then that many bytes in the Japanese code page. A
    // count of 0 or less is the empty text and nothing more is read.
    QString ReadByteCountString()
    {
        const int16_t bytes = ReadInt16();
        return bytes <= 0 ? QString() : ReadText(bytes);
    }

    // Checks a count read from the file before it sizes anything: `count`
    // elements of `elementSize` bytes each must fit in what is left of the file.
    void CheckCount(int64_t count, qsizetype elementSize) const;

private:
    // The next `bytes` bytes, after checking that the file holds them.
    const char* Take(qsizetype bytes)
    {
        if (bytes < 0 || bytes > Remaining())
            ThrowTruncated();
        const char* p = data_.constData() + pos_;
        pos_ += bytes;
        return p;
    }
    [[noreturn]] static void ThrowTruncated();
    // The next `bytes` bytes as text in the Japanese code page.
    QString ReadText(qsizetype bytes);

    QByteArray data_;
    qsizetype pos_ = 0;
};
