#include "xlswriter/detail/Package.h"

#include <QFile>

#include <zip.h>

#include <algorithm>
#include <cstring>

namespace QvXls::detail {

namespace {

QString ZipText(zip_error_t* error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// A package entry whose bytes are made when libzip asks for them and given
// back when it has read them.
struct ProducedEntry {
    std::function<std::string()> produce;
    std::string data;
    bool made = false;
    bool sizeKnown = false;
    zip_uint64_t size = 0;
    zip_uint64_t offset = 0;
    zip_error_t error;

    bool Make()
    {
        if (made)
            return true;
        try {
            data = produce();
        } catch (...) {
            // Nothing may pass through libzip: the failure is its error.
            zip_error_set(&error, ZIP_ER_MEMORY, 0);
            return false;
        }
        made = true;
        sizeKnown = true;
        size = data.size();
        return true;
    }
};

zip_int64_t ProducedSource(void* state, void* buffer, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* entry = static_cast<ProducedEntry*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        if (!entry->Make())
            return -1;
        entry->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t count = std::min<zip_uint64_t>(length, entry->data.size() - entry->offset);
        std::memcpy(buffer, entry->data.data() + entry->offset, size_t(count));
        entry->offset += count;
        return zip_int64_t(count);
    }
    case ZIP_SOURCE_CLOSE:
        std::string().swap(entry->data);
        entry->made = false;
        return 0;
    case ZIP_SOURCE_STAT: {
        if (length < sizeof(zip_stat_t)) {
            zip_error_set(&entry->error, ZIP_ER_INVAL, 0);
            return -1;
        }
        if (!entry->sizeKnown && !entry->Make())
            return -1;
        auto* stat = static_cast<zip_stat_t*>(buffer);
        zip_stat_init(stat);
        stat->size = entry->size;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&entry->error, buffer, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&entry->error);
        delete entry;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&entry->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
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
    if (file.read(bytes.data(), size) != size || !file.atEnd()) {
        *why = QStringLiteral("ファイルを読めません。");
        return std::nullopt;
    }
    return bytes;
}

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
        zip_source_free(source);
        return nullptr;
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(reader->archive_, 0);
    if (count < 0 || count > limits.entries) {
        *why = QStringLiteral("エントリが多すぎます。");
        return nullptr;
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(reader->archive_, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!name)
            continue;
        std::string key(name);
        if (key.size() > 1024)
            continue;
        // The first of two entries of one name wins, as every reader takes it.
        reader->index_.emplace(std::move(key), i);
    }
    return reader;
}

std::optional<std::string> PackageReader::Read(const std::string& name, QString* why)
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
    const int64_t room = std::min(limits_.entryBytes, limits_.totalBytes - readTotal_);
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(room)) {
        *why = QStringLiteral("%1 が大きすぎます。").arg(QString::fromStdString(name));
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(found->second), 0);
    if (!file) {
        *why = QStringLiteral("%1 を開けません。").arg(QString::fromStdString(name));
        return std::nullopt;
    }
    std::string data;
    data.reserve(size_t(std::min<zip_uint64_t>((stat.valid & ZIP_STAT_SIZE) ? stat.size : 0, 1 << 20)));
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
        if (int64_t(data.size()) + got > room) {
            zip_fclose(file);
            *why = QStringLiteral("%1 が大きすぎます。").arg(QString::fromStdString(name));
            return std::nullopt;
        }
        data.append(buffer, size_t(got));
    }
    if (zip_fclose(file) != 0 || failed) {
        *why = QStringLiteral("%1 が壊れています。").arg(QString::fromStdString(name));
        return std::nullopt;
    }
    const int64_t compressed = (stat.valid & ZIP_STAT_COMP_SIZE) ? int64_t(stat.comp_size) : 0;
    if (data.size() > (1u << 20) && int64_t(data.size()) > limits_.ratio * std::max<int64_t>(compressed, 1)) {
        *why = QStringLiteral("%1 の圧縮率が不正です。").arg(QString::fromStdString(name));
        return std::nullopt;
    }
    readTotal_ += int64_t(data.size());
    return data;
}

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
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        *why = ZipText(&error);
        zip_error_fini(&error);
        if (target)
            zip_source_free(target);
        return false;
    }
    zip_error_fini(&error);
    zip_source_keep(target);
    auto fail = [&](const QString& reason) {
        *why = reason;
        zip_discard(archive);
        zip_source_free(target);
        return false;
    };
    for (const Entry& entry : entries_) {
        zip_source_t* part = nullptr;
        if (entry.produce) {
            auto* produced = new ProducedEntry;
            produced->produce = entry.produce;
            zip_error_init(&produced->error);
            part = zip_source_function(archive, ProducedSource, produced);
            if (!part) {
                zip_error_fini(&produced->error);
                delete produced;
            }
        } else {
            part = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        }
        if (!part)
            return fail(QString::fromLocal8Bit(zip_strerror(archive)));
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), part, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(part);
            return fail(QString::fromLocal8Bit(zip_strerror(archive)));
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    }
    if (zip_close(archive) != 0) {
        *why = QString::fromLocal8Bit(zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(target);
        return false;
    }
    // The finished package goes out in pieces, so that it is never held twice.
    zip_int64_t total = 0;
    bool refused = false;
    bool unread = true;
    if (zip_source_open(target) == 0) {
        std::vector<char> piece(size_t(1) << 16);
        zip_int64_t got = 0;
        while (!refused && (got = zip_source_read(target, piece.data(), piece.size())) > 0) {
            refused = !sink(piece.data(), size_t(got));
            total += got;
        }
        unread = got < 0;
        zip_source_close(target);
    }
    zip_source_free(target);
    if (refused)
        return false;
    if (unread || total == 0) {
        *why = QStringLiteral("パッケージを作れませんでした。");
        return false;
    }
    return true;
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
