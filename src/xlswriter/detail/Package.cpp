/*
 * Reads zip packages held in memory and bounds what they may cost in bytes, entries and
 * compression ratio. A file's bytes go from ReadPackageFile to FromBytes, which indexes the entry
 * names, and Read then fetches single entries by name. Plain deflate entries are inflated here
 * with zlib, so that their stored bytes can also be handed on unchanged; others go through libzip.
 * The reader keeps a running total and one inflate stream across calls, so its reads depend on
 * shared state.
 */
#include "xlswriter/detail/Package.h"

#include <QFile>

#include <zip.h>
#include <zlib.h>

#include <algorithm>

namespace QvXls::detail {

namespace {

QString ZipText(zip_error_t* error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

} // namespace

std::optional<QByteArray> ReadPackageFile(const QString& path, QString* why, const PackageLimits& limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return std::nullopt;
    }
    const qint64 size = file.size();
    if (size > limits.fileBytes) {
        *why = QStringLiteral("ファイルが大きすぎます。");
        return std::nullopt;
    }
    // A buffer of the file's own size: reading up to the limit would reserve the limit.
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    // Both tests are needed: a short read means the file shrank after its size was taken, and not
    // being at the end means it grew.
    if (file.read(bytes.data(), size) != size || !file.atEnd()) {
        *why = QStringLiteral("ファイルを読めません。");
        return std::nullopt;
    }
    return bytes;
}

// The archive reads from bytes_, and this body runs before the members are destroyed, so the bytes
// outlive it. Discarding closes the archive without writing anything.
PackageReader::~PackageReader()
{
    if (archive_)
        zip_discard(archive_);
}

std::unique_ptr<PackageReader> PackageReader::FromBytes(QByteArray bytes, QString* why, const PackageLimits& limits)
{
    if (bytes.size() > limits.fileBytes) {
        *why = QStringLiteral("ファイルが大きすぎます。");
        return nullptr;
    }
    std::unique_ptr<PackageReader> reader(new PackageReader);
    // Moved in before the source is made, because the source only borrows the pointer (the 0 below
    // tells libzip not to free it). bytes_ must not change while the archive is open.
    reader->bytes_ = std::move(bytes);
    reader->limits_ = limits;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(reader->bytes_.constData(), zip_uint64_t(reader->bytes_.size()),
                                                    0, &error);
    if (!source) {
        *why = ZipText(&error);
        zip_error_fini(&error);
        return nullptr;
    }
    reader->archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!reader->archive_) {
        *why = ZipText(&error);
        zip_error_fini(&error);
        // libzip takes over the source only when opening succeeds; after a failure it is still
        // ours to free.
        zip_source_free(source);
        return nullptr;
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(reader->archive_, 0);
    // From here on a plain return is enough, since the reader's destructor discards the archive.
    if (count < 0 || count > limits.entries) {
        *why = QStringLiteral("エントリが多すぎます。");
        return nullptr;
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(reader->archive_, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!name)
            continue;
        std::string key(name);
        // Entries skipped here or for want of a name are absent from the index, so Has and Read
        // treat them as missing.
        if (key.size() > 1024)
            continue;
        // The first of two entries of one name wins, as every reader takes it.
        reader->index_.emplace(std::move(key), i);
    }
    return reader;
}

// Bytes returned count towards the package's total, again for each repeated read of the same
// entry; a failed read counts nothing. `why` is written only on failure.
std::optional<std::string> PackageReader::Read(const std::string& name, QString* why,
                                               std::optional<DeflatedBytes>* stored)
{
    const auto found = index_.find(name);
    if (found == index_.end()) {
        *why = QStringLiteral("%1 がありません。").arg(QString::fromStdString(name));
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, zip_uint64_t(found->second), 0, &stat) != 0) {
        *why = QStringLiteral("%1 を読めません。").arg(QString::fromStdString(name));
        return std::nullopt;
    }
    // The smaller of the entry limit and what is left of the total: with the default limits and
    // 250 MB already read, 6 MB remain. It never falls below zero, because no entry larger than
    // the room is added.
    const int64_t room = std::min(limits_.entryBytes, limits_.totalBytes - readTotal_);
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(room)) {
        *why = QStringLiteral("%1 が大きすぎます。").arg(QString::fromStdString(name));
        return std::nullopt;
    }
    std::optional<std::string> data;
    const zip_uint64_t known = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                               ZIP_STAT_ENCRYPTION_METHOD;
    // Inflate relies on each of these header fields, so an entry lacking one, or stored by another
    // method or encrypted, is read through libzip instead.
    if ((stat.valid & known) == known && stat.comp_method == ZIP_CM_DEFLATE && stat.encryption_method == ZIP_EM_NONE) {
        data = Inflate(name, found->second, stat, why, stored);
        if (!data)
            return std::nullopt;
    } else {
        zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(found->second), 0);
        if (!file) {
            *why = QStringLiteral("%1 を開けません。").arg(QString::fromStdString(name));
            return std::nullopt;
        }
        data.emplace();
        // The header's size is only a hint here, capped at 1 MB so that a false claim cannot
        // reserve much.
        data->reserve(size_t(std::min<zip_uint64_t>((stat.valid & ZIP_STAT_SIZE) ? stat.size : 0, 1 << 20)));
        char buffer[65536];
        bool failed = false;
        for (;;) {
            const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
            if (got < 0) {
                failed = true;
                break;
            }
            if (got == 0)
                break;
            // Never more than the limit, whatever the header said.
            if (int64_t(data->size()) + got > room) {
                zip_fclose(file);
                *why = QStringLiteral("%1 が大きすぎます。").arg(QString::fromStdString(name));
                return std::nullopt;
            }
            data->append(buffer, size_t(got));
        }
        // The close comes first in the condition, so the handle is released even when reading
        // failed.
        if (zip_fclose(file) != 0 || failed) {
            *why = QStringLiteral("%1 が壊れています。").arg(QString::fromStdString(name));
            return std::nullopt;
        }
    }
    const int64_t compressed = (stat.valid & ZIP_STAT_COMP_SIZE) ? int64_t(stat.comp_size) : 0;
    // Entries up to 1 MB are exempt, as small repetitive parts can compress very well. At the
    // default ratio of 1000, an entry of 2097152 bytes needs at least 2098 compressed bytes. An
    // unknown or zero compressed size counts as 1.
    if (data->size() > (1u << 20) && int64_t(data->size()) > limits_.ratio * std::max<int64_t>(compressed, 1)) {
        *why = QStringLiteral("%1 の圧縮率が不正です。").arg(QString::fromStdString(name));
        return std::nullopt;
    }
    readTotal_ += int64_t(data->size());
    return data;
}

// Needs a stat whose sizes, checksum and methods are all valid, and whose size Read has already
// held to the room left. Works in three steps: fetch the raw deflate bytes, inflate them in one
// go, then compare size and checksum with the header.
std::optional<std::string> PackageReader::Inflate(const std::string& name, int64_t index, const zip_stat_t& stat,
                                                  QString* why, std::optional<DeflatedBytes>* stored)
{
    auto damaged = [&] {
        *why = QStringLiteral("%1 が壊れています。").arg(QString::fromStdString(name));
        return std::nullopt;
    };
    // The stored bytes lie inside the package's own.
    if (stat.comp_size > zip_uint64_t(bytes_.size()))
        return damaged();
    // The sizes are held to what comes out: a bomb is refused before it is inflated.
    if (stat.size > (1u << 20) && stat.size > zip_uint64_t(limits_.ratio) * std::max<zip_uint64_t>(stat.comp_size, 1)) {
        *why = QStringLiteral("%1 の圧縮率が不正です。").arg(QString::fromStdString(name));
        return std::nullopt;
    }
    // ZIP_FL_COMPRESSED makes libzip hand out the bytes as stored, without inflating them.
    zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(index), ZIP_FL_COMPRESSED);
    if (!file) {
        *why = QStringLiteral("%1 を開けません。").arg(QString::fromStdString(name));
        return std::nullopt;
    }
    std::string raw(size_t(stat.comp_size), '\0');
    const zip_int64_t got = zip_fread(file, raw.data(), stat.comp_size);
    if (zip_fclose(file) != 0 || got != zip_int64_t(stat.comp_size))
        return damaged();
    if (!inflater_) {
        auto* stream = new z_stream{};
        // Negative window bits mean raw deflate without a zlib header, which is how zip stores it.
        if (inflateInit2(stream, -MAX_WBITS) != Z_OK) {
            delete stream;
            return damaged();
        }
        // Handed to the smart pointer only after a successful init, so inflateEnd never runs on a
        // stream that was not set up.
        inflater_ = {stream, [](z_stream* made) {
                         inflateEnd(made);
                         delete made;
                     }};
    } else if (inflateReset(inflater_.get()) != Z_OK) {
        return damaged();
    }
    // Inflated into exactly the size the header gives, which the caller held
    // to the limit: an entry that would come out larger is damaged.
    z_stream& stream = *inflater_;
    std::string data(size_t(stat.size), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(raw.data());
    stream.avail_in = uInt(raw.size());
    stream.next_out = reinterpret_cast<Bytef*>(data.data());
    stream.avail_out = uInt(data.size());
    int result = inflate(&stream, Z_FINISH);
    if (result != Z_STREAM_END && stream.avail_out == 0) {
        // Room for one byte more tells an entry that ends right there from one that goes on.
        char more = 0;
        stream.next_out = reinterpret_cast<Bytef*>(&more);
        stream.avail_out = 1;
        result = inflate(&stream, Z_FINISH);
    }
    // Had the extra byte been filled, total_out would be stat.size + 1, so an entry that is longer
    // than its header says fails here even if its stream ended.
    if (result != Z_STREAM_END || stream.total_out != stat.size ||
        uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), data.size())) != stat.crc)
        return damaged();
    // Input left over means bytes follow the deflate stream, and such an entry is not offered for
    // copying. The raw bytes are moved out, as nothing below uses them.
    if (stored && stream.avail_in == 0)
        *stored = DeflatedBytes{std::move(raw), stat.crc, stat.size};
    return data;
}

// The counterpart of Inflate for bytes already taken out of a package: it uses a stream of its own
// and needs no reader.
std::optional<std::string> Inflated(const DeflatedBytes& deflated)
{
    // Deflate cannot expand by more than about 1032 to 1, so an impossible size is refused before
    // memory is reserved for it: 100 bytes may claim at most 103264.
    if (deflated.size > deflated.bytes.size() * 1032 + 64)
        return std::nullopt;
    std::string out(size_t(deflated.size), '\0');
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.bytes.data()));
    stream.avail_in = uInt(deflated.bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.total_out == deflated.size;
    // total_out is read before this call, and the stream is released before either return below.
    inflateEnd(&stream);
    if (!whole || uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(out.data()), out.size())) != deflated.crc)
        return std::nullopt;
    return out;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and an empty part gives "_rels/.rels", the
// relationships of the package itself.
std::string RelsNameOf(const std::string& part)
{
    const size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
    return folder + "_rels/" + part.substr(slash == std::string::npos ? 0 : slash + 1) + ".rels";
}

std::string FolderOf(const std::string& part)
{
    const size_t slash = part.rfind('/');
    return slash == std::string::npos ? "" : part.substr(0, slash + 1);
}

} // namespace QvXls::detail
