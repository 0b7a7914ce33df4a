#include "xlswriter/detail/PackageWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string_view>

namespace QvXls::detail {

namespace {

constexpr uint32_t LocalSignature = 0x04034b50;
constexpr uint32_t CentralSignature = 0x02014b50;
constexpr uint32_t EndSignature = 0x06054b50;
// Made by a Unix zip of format 6.3 and needing 2.0 (deflate) to be read, each
// entry a regular file anyone may read and write: as libzip writes them.
constexpr uint32_t MadeBy = (3u << 8) | 63;
constexpr uint32_t Needed = 20;
constexpr uint32_t FileAttributes = 0100666u << 16;
constexpr uint32_t Utf8Name = 1u << 11;
constexpr uint32_t Deflated = 8;
constexpr size_t LocalHeaderSize = 30;
// Sizes, offsets and counts past these need the format's 64-bit extension,
// which no workbook needs: such a package is refused rather than written wrong.
constexpr uint64_t MaxField = 0xFFFFFFFEu;
constexpr size_t MaxEntries = 0xFFFF;
// Pieces are gathered up to this size before they go to the sink.
constexpr size_t PieceSize = size_t(1) << 16;

void Put16(std::string& out, uint32_t value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

struct DosTime {
    uint32_t time = 0;
    uint32_t date = 0;
};

// The local time in the format's two fields; years before 1980 are 1980.
DosTime DosNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int year = std::max(local.tm_year, 80);
    return {uint32_t((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2)),
            uint32_t(((year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday)};
}

bool IsAscii(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// One raw deflate stream for the whole package, reset for each entry: its
// tables are made once instead of once an entry. The settings are libzip's,
// so each entry's bytes are the ones libzip would write.
class Deflater {
public:
    Deflater() { ready_ = deflateInit2(&stream_, 6, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Deflater()
    {
        if (ready_)
            deflateEnd(&stream_);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    bool Ready() const { return ready_; }
    // `data` (under 4 GB) deflated into `out`; false when zlib fails.
    bool Deflate(std::string_view data, std::string& out)
    {
        if (deflateReset(&stream_) != Z_OK)
            return false;
        out.resize(deflateBound(&stream_, uLong(data.size())));
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream_.avail_in = uInt(data.size());
        stream_.next_out = reinterpret_cast<Bytef*>(out.data());
        stream_.avail_out = uInt(out.size());
        if (deflate(&stream_, Z_FINISH) != Z_STREAM_END || stream_.total_out > out.size())
            return false;
        out.erase(size_t(stream_.total_out));
        return true;
    }

private:
    z_stream stream_{};
    bool ready_ = false;
};

} // namespace

void PackageWriter::Add(std::string name, std::string data)
{
    entries_.push_back(Entry{std::move(name), std::move(data), {}});
}

void PackageWriter::AddProduced(std::string name, std::function<std::string()> produce)
{
    entries_.push_back(Entry{std::move(name), {}, std::move(produce)});
}

bool PackageWriter::Finish(const Sink& sink, QString* why)
{
    const QString tooLarge = QStringLiteral("パッケージが大きすぎます。");
    if (entries_.size() > MaxEntries) {
        *why = tooLarge;
        return false;
    }
    Deflater deflater;
    if (!deflater.Ready()) {
        *why = QStringLiteral("圧縮を始められません。");
        return false;
    }
    const DosTime stamp = DosNow();
    std::string pending;
    std::string central;
    std::string compressed;
    uint64_t offset = 0;
    auto flush = [&] {
        if (pending.empty())
            return true;
        const bool taken = sink(pending.data(), pending.size());
        pending.clear();
        return taken;
    };
    for (const Entry& entry : entries_) {
        std::string made;
        if (entry.produce) {
            try {
                made = entry.produce();
            } catch (...) {
                *why = QStringLiteral("%1 を作れませんでした。").arg(QString::fromStdString(entry.name));
                return false;
            }
        }
        const std::string& data = entry.produce ? made : entry.data;
        if (data.size() > MaxField || entry.name.size() > 0xFFFF) {
            *why = tooLarge;
            return false;
        }
        if (!deflater.Deflate(data, compressed)) {
            *why = QStringLiteral("%1 を圧縮できません。").arg(QString::fromStdString(entry.name));
            return false;
        }
        const uint64_t size = compressed.size();
        if (size > MaxField || offset > MaxField) {
            *why = tooLarge;
            return false;
        }
        const uint32_t crc = uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));
        const uint32_t flags = IsAscii(entry.name) ? 0 : Utf8Name;
        // The fields the local and the central header share, from the version needed on.
        std::string common;
        for (uint32_t field : {Needed, flags, Deflated, stamp.time, stamp.date})
            Put16(common, field);
        for (uint32_t field : {crc, uint32_t(size), uint32_t(data.size())})
            Put32(common, field);
        Put16(common, uint32_t(entry.name.size()));
        Put16(common, 0);

        Put32(pending, LocalSignature);
        pending += common;
        pending += entry.name;
        if (pending.size() + size > PieceSize) {
            if (!flush())
                return false;
            if (size >= PieceSize && !sink(compressed.data(), compressed.size()))
                return false;
        }
        if (size < PieceSize)
            pending += compressed;

        Put32(central, CentralSignature);
        Put16(central, MadeBy);
        central += common;
        for (uint32_t field : {0u, 0u, 0u})
            Put16(central, field);
        Put32(central, FileAttributes);
        Put32(central, uint32_t(offset));
        central += entry.name;
        offset += LocalHeaderSize + entry.name.size() + size;
    }
    if (offset > MaxField || central.size() > MaxField) {
        *why = tooLarge;
        return false;
    }
    pending += central;
    Put32(pending, EndSignature);
    for (uint32_t field : {0u, 0u, uint32_t(entries_.size()), uint32_t(entries_.size())})
        Put16(pending, field);
    Put32(pending, uint32_t(central.size()));
    Put32(pending, uint32_t(offset));
    Put16(pending, 0);
    return flush();
}

std::optional<QByteArray> PackageWriter::Finish(QString* why)
{
    QByteArray bytes;
    const bool made = Finish(
        [&bytes](const char* data, size_t size) {
            bytes.append(data, qsizetype(size));
            return true;
        },
        why);
    if (!made)
        return std::nullopt;
    return bytes;
}

} // namespace QvXls::detail
