#pragma once

#include "xlswriter/detail/Package.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QvXls::detail {

// Entries in the order given, deflated one after the other into a zip package
// that goes out as it is made: no more than one entry is ever held whole, and
// one compressor serves them all.
class PackageWriter {
public:
    void Add(std::string name, std::string data);
    // An entry made only when its turn comes and freed right after, so that a
    // package of many large parts never holds them all at once.
    void AddProduced(std::string name, std::function<std::string()> produce);
    // Takes the next piece of an entry's bytes.
    using Pieces = std::function<void(std::string_view piece)>;
    // An entry that hands its bytes over piece by piece when its turn comes,
    // so that not even it is held whole.
    void AddWritten(std::string name, std::function<void(const Pieces&)> write);
    // An entry deflated already (one copied from a package read), written as it is.
    void AddDeflated(std::string name, DeflatedBytes deflated);
    // Takes the next piece of the package; false refuses it.
    using Sink = std::function<bool(const char* data, size_t size)>;
    // Hands the package to `sink` piece by piece. False when an entry cannot be
    // made or the package outgrows the format (with the reason), or the sink
    // refuses a piece; the pieces handed out by then are no package.
    bool Finish(const Sink& sink, QString* why);
    // The package bytes; nothing, with the reason.
    std::optional<QByteArray> Finish(QString* why);

private:
    struct Entry {
        std::string name;
        std::string data;
        std::function<std::string()> produce;
        std::function<void(const Pieces&)> write;
        std::optional<DeflatedBytes> deflated;
    };
    std::vector<Entry> entries_;
};

} // namespace QvXls::detail
