#pragma once

#include "xlswriter/detail/Package.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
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
    // An entry's bytes come from `write`, or are deflated already.
    struct Entry {
        std::string name;
        std::function<void(const Pieces&)> write;
        std::unique_ptr<DeflatedBytes> deflated;
    };
    std::vector<Entry> entries_;
};

// The entry of `text` as a package stores it, deflated as every entry is;
// nothing when it cannot be made.
std::optional<DeflatedBytes> DeflatedEntry(std::string_view text);

// The bytes `make` hands to its sink, gathered whole; nothing when it fails.
std::optional<QByteArray> Gathered(const std::function<bool(const PackageWriter::Sink&)>& make);

// Gathers the text of an entry written in pieces and hands it on a few
// kilobytes at a time.
class PieceBuffer {
public:
    // Room for a piece and what the last addition takes past it, so that the
    // text does not grow to twice a piece.
    explicit PieceBuffer(const PackageWriter::Pieces& piece) : piece_(piece) { text_.reserve(Size + Size / 4); }
    PieceBuffer(const PieceBuffer&) = delete;
    PieceBuffer& operator=(const PieceBuffer&) = delete;

    std::string& Text() { return text_; }
    // Hands the text on once there is enough of it.
    void Next()
    {
        if (text_.size() >= Size) {
            piece_(text_);
            text_.clear();
        }
    }
    // Hands on the rest.
    void End()
    {
        piece_(text_);
        text_.clear();
    }

private:
    static constexpr size_t Size = size_t(1) << 14;
    const PackageWriter::Pieces& piece_;
    std::string text_;
};

} // namespace QvXls::detail
