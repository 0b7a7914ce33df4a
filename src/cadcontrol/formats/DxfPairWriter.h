#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace Brindle {

// The encoder of ASCII DXF: appends group-code/value pairs to one byte buffer,
// every line ending in CR LF. The code line is right-aligned in three
// characters, integers in four ("%4d"); texts go out in code page 932.
class DxfPairWriter {
public:
    void Reserve(size_t bytes) { buf_.reserve(bytes); }

    // A value written as it stands (names, fixed reals such as "0.0").
    void Str(int code, std::string_view value);
    // A text of the drawing in code page 932; a line break inside it would end
    // the pair early, so CR and LF become blanks.
    void Text(int code, const QString& text);
    // An integer in "%4d".
    void Int(int code, int value);
    // A computed real of the frame in "%f".
    void Fixed(int code, double value);
    // A handle, in upper-case hexadecimal.
    void Handle(int code, unsigned handle);
    // A coordinate or size in the shortest form that reads back to the same
    // double. Infinity and NaN, which no reader accepts, are written as 0.
    void Real(int code, double value);

    // Appends bytes that are already encoded pairs.
    void Raw(std::string_view bytes) { buf_.append(bytes); }
    // Encoded pairs `head`, then a point as Real(code, x) and Real(code + 10,
    // y), in one append: the pairs of a vertex.
    void Point(std::string_view head, int code, double x, double y);

    const std::string& Bytes() const { return buf_; }
    // Empties the buffer and keeps its room, for the next piece of a file.
    void Clear() { buf_.clear(); }
    size_t Size() const { return buf_.size(); }

    // From now on the bytes go to `sink` in pieces of about `pieceBytes`, at
    // the end of a vertex or whenever SendFullPiece() is called: a polyline of
    // millions of vertices never stands whole in memory, nor grows the buffer
    // (each growth copies what was made and faults in fresh pages). The sink
    // answers false when it could not take a piece; nothing is sent after it.
    void SendTo(std::function<bool(std::string_view)> sink, size_t pieceBytes);
    // Sends the buffer once it holds a piece.
    void SendFullPiece()
    {
        if (buf_.size() >= sendAt_)
            SendPiece();
    }
    // Sends what is left; false when the sink refused this or an earlier piece.
    bool SendRest();

    // The bytes of a text in code page 932 with CR and LF made blanks.
    static std::string EncodeText(const QString& text);

private:
    void Code(int code);
    // A value in a printf format that fits one line.
    template <typename T>
    void Printed(int code, const char* format, T value);
    void EndLine() { buf_.append("\r\n", 2); }
    void SendPiece();

    std::string buf_;
    std::function<bool(std::string_view)> sink_;
    size_t sendAt_ = std::numeric_limits<size_t>::max(); // never without a sink
    bool sent_ = true;
};

} // namespace Brindle
