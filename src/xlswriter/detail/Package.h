#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct zip;
struct zip_stat;
struct z_stream_s;

namespace QvXls::detail {

// What a package read from outside may hold before it is refused.
struct PackageLimits {
    int64_t fileBytes = 256LL << 20;
    int64_t entryBytes = 64LL << 20;
    int64_t totalBytes = 256LL << 20;
    int64_t entries = 20000;
    // Uncompressed to compressed, for entries beyond a megabyte.
    int64_t ratio = 1000;
};

// A package file's bytes, read whole once it is known to be within the
// limits; nothing, with the reason, for a file that cannot be read or is too large.
std::optional<QByteArray> ReadPackageFile(const QString& path, QString* why, const PackageLimits& limits = {});

// An entry's bytes as its package stores them, deflated, with what a package
// writer needs to copy them as they are.
struct DeflatedBytes {
    std::string bytes;
    uint32_t crc = 0;
    uint64_t size = 0;
};

// The bytes an entry deflated as its package stores it stands for; nothing
// when they do not inflate to its size and checksum.
std::optional<std::string> Inflated(const DeflatedBytes& deflated);

// A zip package opened read-only from bytes; entries are read on request,
// each checked against the limits however large its header claims it is.
class PackageReader {
public:
    ~PackageReader();
    PackageReader(const PackageReader&) = delete;
    PackageReader& operator=(const PackageReader&) = delete;

    // Nothing, with the reason in `why`, for bytes that are no zip package.
    static std::unique_ptr<PackageReader> FromBytes(QByteArray bytes, QString* why,
                                                    const PackageLimits& limits = {});
    bool Has(const std::string& name) const { return index_.count(name) != 0; }
    // The entry's bytes; nothing, with the reason, when it is missing, damaged
    // or too large. With `stored`, also the entry as the package stores it,
    // when that is a deflate stream of exactly these bytes and nothing more.
    std::optional<std::string> Read(const std::string& name, QString* why,
                                    std::optional<DeflatedBytes>* stored = nullptr);

private:
    PackageReader() = default;
    // A deflated entry, inflated by the reader's one stream.
    std::optional<std::string> Inflate(const std::string& name, int64_t index, const struct zip_stat& stat, QString* why,
                                       std::optional<DeflatedBytes>* stored);

    QByteArray bytes_;
    PackageLimits limits_;
    zip* archive_ = nullptr;
    std::map<std::string, int64_t> index_;
    int64_t readTotal_ = 0;
    // One inflate stream for every entry, made on first use.
    std::unique_ptr<z_stream_s, void (*)(z_stream_s*)> inflater_{nullptr, nullptr};
};

// The relationships part of a part ("xl/drawings/_rels/drawing1.xml.rels").
std::string RelsNameOf(const std::string& part);
// The folder of a part with its closing slash ("xl/drawings/"); empty at the root.
std::string FolderOf(const std::string& part);

} // namespace QvXls::detail
