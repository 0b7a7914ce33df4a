#include "xlswriter/detail/PackageWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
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
// Pieces are gathered up to this size before they go to the sink; larger
// ones go to it as they are.
constexpr size_t PieceSize = size_t(1) << 14;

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
// and the bytes do not depend on the pieces the entry comes in, so each
// entry's bytes are the ones libzip would write.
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
    void Start()
    {
        crc_ = 0;
        size_ = 0;
        // A stream just made is reset already; clearing its tables again
        // would cost as much as a small entry's deflating.
        failed_ = used_ && deflateReset(&stream_) != Z_OK;
        used_ = true;
    }
    // Lets go of an output grown past what a page's part needs, so that a
    // kept stream does not hold on to the largest entry it ever made.
    void Trim()
    {
        if (out_.capacity() > KeptOutput)
            std::string().swap(out_);
    }
    void Feed(std::string_view piece)
    {
        crc_ = uint32_t(crc32_z(crc_, reinterpret_cast<const Bytef*>(piece.data()), piece.size()));
        size_ += piece.size();
        // zlib takes at most 4 GB a call.
        while (!piece.empty() && !failed_) {
            const size_t part = std::min<size_t>(piece.size(), size_t(1) << 30);
            stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
            stream_.avail_in = uInt(part);
            failed_ = !Run(Z_NO_FLUSH);
            piece.remove_prefix(part);
        }
    }
    // Ends the entry; false when zlib failed on any of it.
    bool End() { return !failed_ && Run(Z_FINISH); }
    // The entry's deflated bytes, once ended.
    std::string_view Deflated() const { return {out_.data(), size_t(stream_.total_out)}; }
    uint32_t Crc() const { return crc_; }
    uint64_t Size() const { return size_; }

private:
    // Deflates what is given into the output, which grows in steps and is
    // kept for the next entry.
    bool Run(int flush)
    {
        for (;;) {
            if (out_.size() - stream_.total_out < 256)
                out_.resize(out_.size() + std::max<size_t>(out_.size() / 2, size_t(1) << 14));
            stream_.next_out = reinterpret_cast<Bytef*>(out_.data() + stream_.total_out);
            stream_.avail_out = uInt(std::min<size_t>(out_.size() - stream_.total_out, size_t(1) << 30));
            const int result = deflate(&stream_, flush);
            if (result == Z_STREAM_END)
                return true;
            if (result != Z_OK && result != Z_BUF_ERROR)
                return false;
            if (flush == Z_NO_FLUSH && stream_.avail_in == 0)
                return true;
        }
    }

    static constexpr size_t KeptOutput = size_t(1) << 18;
    z_stream stream_{};
    bool ready_ = false;
    bool failed_ = false;
    bool used_ = false;
    std::string out_;
    uint32_t crc_ = 0;
    uint64_t size_ = 0;
};

// The compressor of this thread, kept from package to package: its tables
// (some 400 kB, which zlib clears for every entry) are made and first touched
// once instead of once a package, which costs a small package more than its
// deflating. A package made while another is (by one of its entries) gets a
// compressor of its own.
class KeptDeflater {
public:
    KeptDeflater()
    {
        static thread_local Deflater kept;
        static thread_local bool busy = false;
        if (busy) {
            own_ = std::make_unique<Deflater>();
            deflater_ = own_.get();
        } else {
            busy_ = &busy;
            busy = true;
            deflater_ = &kept;
        }
    }
    ~KeptDeflater()
    {
        if (busy_) {
            deflater_->Trim();
            *busy_ = false;
        }
    }
    KeptDeflater(const KeptDeflater&) = delete;
    KeptDeflater& operator=(const KeptDeflater&) = delete;

    Deflater& operator*() const { return *deflater_; }

private:
    std::unique_ptr<Deflater> own_;
    Deflater* deflater_ = nullptr;
    bool* busy_ = nullptr;
};

} // namespace

void PackageWriter::Add(std::string name, std::string data)
{
    AddWritten(std::move(name), [data = std::move(data)](const Pieces& piece) { piece(data); });
}

void PackageWriter::AddProduced(std::string name, std::function<std::string()> produce)
{
    AddWritten(std::move(name), [produce = std::move(produce)](const Pieces& piece) { piece(produce()); });
}

void PackageWriter::AddWritten(std::string name, std::function<void(const Pieces&)> write)
{
    entries_.push_back(Entry{std::move(name), std::move(write), nullptr});
}

void PackageWriter::AddDeflated(std::string name, DeflatedBytes deflated)
{
    entries_.push_back(Entry{std::move(name), {}, std::make_unique<DeflatedBytes>(std::move(deflated))});
}

bool PackageWriter::Finish(const Sink& sink, QString* why)
{
    const QString tooLarge = QStringLiteral("パッケージが大きすぎます。");
    if (entries_.size() > MaxEntries) {
        *why = tooLarge;
        return false;
    }
    const KeptDeflater kept;
    Deflater& deflater = *kept;
    if (!deflater.Ready()) {
        *why = QStringLiteral("圧縮を始められません。");
        return false;
    }
    const DosTime stamp = DosNow();
    std::string pending;
    pending.reserve(PieceSize);
    // What the central directory says of each entry, kept small until it is
    // written at the end.
    struct Written {
        uint32_t crc;
        uint32_t size;
        uint32_t dataSize;
        uint32_t offset;
        uint16_t flags;
    };
    std::vector<Written> written;
    written.reserve(entries_.size());
    // The fields the local and the central header share, from the version needed on.
    auto putCommon = [&stamp](std::string& out, const Written& entry, size_t nameSize) {
        for (uint32_t field : {Needed, uint32_t(entry.flags), Deflated, stamp.time, stamp.date})
            Put16(out, field);
        for (uint32_t field : {entry.crc, entry.size, entry.dataSize})
            Put32(out, field);
        Put16(out, uint32_t(nameSize));
        Put16(out, 0);
    };
    uint64_t offset = 0;
    auto flush = [&] {
        if (pending.empty())
            return true;
        const bool taken = sink(pending.data(), pending.size());
        pending.clear();
        return taken;
    };
    // Bytes for the sink: gathered while they fit in a piece, else handed on
    // as they are after what was gathered.
    auto put = [&](std::string_view bytes) {
        if (pending.size() + bytes.size() > PieceSize && !flush())
            return false;
        if (bytes.size() > PieceSize)
            return sink(bytes.data(), bytes.size());
        pending += bytes;
        return true;
    };
    for (const Entry& entry : entries_) {
        if (entry.name.size() > 0xFFFF) {
            *why = tooLarge;
            return false;
        }
        const QString name = QString::fromStdString(entry.name);
        bool deflated = true;
        if (!entry.deflated) {
            deflater.Start();
            try {
                entry.write([&deflater](std::string_view piece) { deflater.Feed(piece); });
            } catch (...) {
                *why = QStringLiteral("%1 を作れませんでした。").arg(name);
                return false;
            }
            deflated = deflater.End();
        }
        if (!deflated) {
            *why = QStringLiteral("%1 を圧縮できません。").arg(name);
            return false;
        }
        const std::string_view stored = entry.deflated ? std::string_view(entry.deflated->bytes) : deflater.Deflated();
        const uint64_t dataSize = entry.deflated ? entry.deflated->size : deflater.Size();
        const uint32_t crc = entry.deflated ? entry.deflated->crc : deflater.Crc();
        const uint64_t size = stored.size();
        if (dataSize > MaxField || size > MaxField || offset > MaxField) {
            *why = tooLarge;
            return false;
        }
        written.push_back(Written{crc, uint32_t(size), uint32_t(dataSize), uint32_t(offset),
                                  uint16_t(IsAscii(entry.name) ? 0 : Utf8Name)});

        std::string header;
        Put32(header, LocalSignature);
        putCommon(header, written.back(), entry.name.size());
        header += entry.name;
        if (!put(header) || !put(stored))
            return false;
        offset += LocalHeaderSize + entry.name.size() + size;
    }
    if (offset > MaxField) {
        *why = tooLarge;
        return false;
    }
    uint64_t centralSize = 0;
    std::string record;
    for (size_t i = 0; i < entries_.size(); ++i) {
        record.clear();
        Put32(record, CentralSignature);
        Put16(record, MadeBy);
        putCommon(record, written[i], entries_[i].name.size());
        for (uint32_t field : {0u, 0u, 0u})
            Put16(record, field);
        Put32(record, FileAttributes);
        Put32(record, written[i].offset);
        record += entries_[i].name;
        centralSize += record.size();
        if (centralSize > MaxField) {
            *why = tooLarge;
            return false;
        }
        if (!put(record))
            return false;
    }
    std::string end;
    Put32(end, EndSignature);
    for (uint32_t field : {0u, 0u, uint32_t(entries_.size()), uint32_t(entries_.size())})
        Put16(end, field);
    Put32(end, uint32_t(centralSize));
    Put32(end, uint32_t(offset));
    Put16(end, 0);
    return put(end) && flush();
}

std::optional<QByteArray> PackageWriter::Finish(QString* why)
{
    return Gathered([this, why](const Sink& sink) { return Finish(sink, why); });
}

std::optional<DeflatedBytes> DeflatedEntry(std::string_view text)
{
    const KeptDeflater kept;
    Deflater& deflater = *kept;
    if (!deflater.Ready())
        return std::nullopt;
    deflater.Start();
    deflater.Feed(text);
    if (!deflater.End())
        return std::nullopt;
    return DeflatedBytes{std::string(deflater.Deflated()), deflater.Crc(), deflater.Size()};
}

std::optional<QByteArray> Gathered(const std::function<bool(const PackageWriter::Sink&)>& make)
{
    QByteArray bytes;
    const bool made = make([&bytes](const char* data, size_t size) {
        bytes.append(data, qsizetype(size));
        return true;
    });
    if (!made)
        return std::nullopt;
    return bytes;
}

} // namespace QvXls::detail
