#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

// The little-endian archive form of the plan file: fixed-size integers and
// reals, and wide strings marked by 0xFF 0xFFFE before their length.
class PlanArchiveWriter {
public:
    void WriteByte(uint8_t value);
    void WriteUInt16(uint16_t value);
    void WriteInt32(int32_t value);
    void WriteUInt32(uint32_t value);
    void WriteDouble(double value);
    void WriteWideString(const QString& text);

    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// Reads what the writer made. Every read checks the bytes left first, and a
// string's length is checked against them before anything is allocated; after
// the first failure every read fails, so a caller may test once at the end.
class PlanArchiveReader {
public:
    explicit PlanArchiveReader(QByteArrayView bytes) : bytes_(bytes) {}

    bool ReadByte(uint8_t& value);
    bool ReadUInt16(uint16_t& value);
    bool ReadInt32(int32_t& value);
    bool ReadUInt32(uint32_t& value);
    bool ReadDouble(double& value);
    bool ReadWideString(QString& text);

    bool Ok() const { return ok_; }
    qsizetype Remaining() const { return bytes_.size() - position_; }

private:
    bool Take(qsizetype count, const char*& data);

    QByteArrayView bytes_;
    qsizetype position_ = 0;
    bool ok_ = true;
};
