#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <bit>
#include <cstdint>

class QIODevice;

// Reads the fields of a binary data file: little-endian integers, doubles and
// dates, 16-bit Booleans and the two kinds of counted string, each following the
// previous with no padding. It reads from the whole file held in memory (the
// bytes are shared, not copied) or from a file in pieces, so that a large file
// is never held whole, and trusts nothing in it: reading past the end, or a
// count that the rest of the file cannot hold, throws DataFileError before
// anything is allocated.
class BinaryReader {
public:
    explicit BinaryReader(QByteArray data) : data_(std::move(data)), size_(data_.size()) {}
    // From the current position of `source` (a file, which must outlive the
    // reader) to its end. A file that cannot be read as far as its size says
    // reads as one that ends there.
    explicit BinaryReader(QIODevice& source);

    qsizetype Position() const { return start_ + pos_; }
    qsizetype Size() const { return size_; }
    qsizetype Remaining() const { return size_ - Position(); }
    bool AtEnd() const { return Position() >= size_; }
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
    // count of 0 or less is the empty text and nothing more is read; a count
    // beyond the end of the file throws DataFileCountError.
    QString ReadByteCountString()
    {
        const int16_t bytes = ReadInt16();
        if (bytes <= 0)
            return QString();
        if (bytes > Remaining())
            ThrowCountPastEnd();
        return ReadText(bytes);
    }

    // Checks a count read from the file before it sizes anything: `count`
    // elements of `elementSize` bytes each must fit in what is left of the file
    // (DataFileCountError otherwise, as for a negative count).
    void CheckCount(int64_t count, qsizetype elementSize) const;

private:
    // The next `bytes` bytes, after checking that the file holds them; valid
    // until the next read.
    const char* Take(qsizetype bytes)
    {
        if (bytes < 0 || bytes > data_.size() - pos_)
            Fetch(bytes);
        const char* p = data_.constData() + pos_;
        pos_ += bytes;
        return p;
    }
    // Makes the buffer hold the next `bytes` bytes from the source; throws when
    // the file does not hold them.
    void Fetch(qsizetype bytes);
    [[noreturn]] static void ThrowTruncated();
    [[noreturn]] static void ThrowCountPastEnd();
    // The next `bytes` bytes as text in the Japanese code page.
    QString ReadText(qsizetype bytes);

    QByteArray data_;        // the whole file, or the piece of it read last
    qsizetype size_ = 0;     // of the whole file
    qsizetype start_ = 0;    // where data_ begins in the file
    qsizetype pos_ = 0;      // in data_
    QIODevice* source_ = nullptr;
    qsizetype sourceBase_ = 0; // the source's position of the file's first byte
};
