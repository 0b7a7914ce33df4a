#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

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
    // The entry's bytes; nothing, with the reason, when it is missing, damaged or too large.
    std::optional<std::string> Read(const std::string& name, QString* why);

private:
    PackageReader() = default;

    QByteArray bytes_;
    PackageLimits limits_;
    zip* archive_ = nullptr;
    std::map<std::string, int64_t> index_;
    int64_t readTotal_ = 0;
};

// Entries in the order given, deflated into one package in memory.
class PackageWriter {
public:
    void Add(std::string name, std::string data);
    // An entry made only when it is compressed, and freed right after, so
    // that a package of many large parts never holds them all at once.
    void AddProduced(std::string name, std::function<std::string()> produce);
    // Takes the next piece of the finished package; false refuses it.
    using Sink = std::function<bool(const char* data, size_t size)>;
    // Makes the package whole, then hands it to `sink` piece by piece. False
    // when libzip fails (with the reason) or the sink refuses a piece.
    bool Finish(const Sink& sink, QString* why);
    // The package bytes; nothing, with the reason, when libzip fails.
    std::optional<QByteArray> Finish(QString* why);

private:
    struct Entry {
        std::string name;
        std::string data;
        std::function<std::string()> produce;
    };
    std::vector<Entry> entries_;
};

} // namespace QvXls::detail
