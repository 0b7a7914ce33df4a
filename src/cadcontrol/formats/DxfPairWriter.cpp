/*
 * Appends each pair to one buffer as a code line and a value line. Without a sink the bytes stay
 * there for the caller; after SendTo(), Point() and SendFullPiece() pass the buffer on once it
 * reaches the piece size, and SendRest() must be called last to deliver the remainder. Str(),
 * Int() and the other single-pair methods never send by themselves.
 */
#include "cadcontrol/formats/DxfPairWriter.h"

#include "cadcontrol/formats/DxfRealText.h"
#include "platform/Cp932.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace Brindle {

namespace {

// The code line of a code from 0 to 999 in "%3d" without the formatting
// machinery: the hot path of every pair.
char* CodeLine(char* out, int code)
{
    // Code 8 gives two blanks and "8", code 70 one blank and "70"; a larger code than 999 would
    // not fit the three places.
    out[0] = code >= 100 ? char('0' + code / 100) : ' ';
    out[1] = code >= 10 ? char('0' + code / 10 % 10) : ' ';
    out[2] = char('0' + code % 10);
    out[3] = '\r';
    out[4] = '\n';
    return out + 5;
}

bool IsShortCode(int code)
{
    return code >= 0 && code < 1000;
}

// A real pair of a short code: its code line, the number and the line end.
char* RealPair(char* out, int code, double value)
{
    out = CodeLine(out, code);
    out = DxfRealText(out, std::isfinite(value) ? value : 0.0);
    out[0] = '\r';
    out[1] = '\n';
    return out + 2;
}

// Five bytes of code line, the number and two of line end; the stack buffers of Real() and Point()
// rely on this bound.
constexpr size_t RealPairMax = 5 + DxfRealTextRoom + 2;

} // namespace

void DxfPairWriter::Code(int code)
{
    char line[16];
    if (IsShortCode(code)) {
        buf_.append(line, size_t(CodeLine(line, code) - line));
        return;
    }
    // Codes such as 1071 take more than three places; even the longest int with its line end fits
    // the 16 bytes.
    const int n = std::snprintf(line, sizeof line, "%3d\r\n", code);
    buf_.append(line, size_t(n));
}

void DxfPairWriter::Str(int code, std::string_view value)
{
    Code(code);
    buf_.append(value);
    EndLine();
}

std::string DxfPairWriter::EncodeText(const QString& text)
{
    QString clean = text;
    clean.replace(QLatin1Char('\r'), QLatin1Char(' '));
    clean.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray bytes = Cp932::Encode(clean);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

void DxfPairWriter::Text(int code, const QString& text)
{
    Str(code, EncodeText(text));
}

template <typename T>
void DxfPairWriter::Printed(int code, const char* format, T value)
{
    Code(code);
    // The largest double in "%f" has 309 digits before the point and six after it, so it fits.
    // snprintf returns the untruncated length, so a longer result would make the append read past
    // the array.
    char line[400];
    const int n = std::snprintf(line, sizeof line, format, value);
    buf_.append(line, size_t(n));
    EndLine();
}

void DxfPairWriter::Int(int code, int value)
{
    Printed(code, "%4d", value);
}

void DxfPairWriter::Handle(int code, unsigned handle)
{
    Printed(code, "%X", handle);
}

void DxfPairWriter::Fixed(int code, double value)
{
    Printed(code, "%f", std::isfinite(value) ? value : 0.0);
}

void DxfPairWriter::Real(int code, double value)
{
    if (!IsShortCode(code)) {
        Code(code);
        char number[DxfRealTextRoom];
        buf_.append(number, size_t(DxfRealText(number, std::isfinite(value) ? value : 0.0) - number));
        EndLine();
        return;
    }
    char pair[RealPairMax];
    buf_.append(pair, size_t(RealPair(pair, code, value) - pair));
}

void DxfPairWriter::Point(std::string_view head, int code, double x, double y)
{
    constexpr size_t HeadMax = 64;
    // A long head or a wide code would overrun the stack buffer, so these go through separate
    // appends that give the same bytes.
    if (head.size() > HeadMax || !IsShortCode(code + 10)) {
        Raw(head);
        Real(code, x);
        Real(code + 10, y);
        SendFullPiece();
        return;
    }
    char bytes[HeadMax + 2 * RealPairMax];
    std::memcpy(bytes, head.data(), head.size());
    char* end = RealPair(bytes + head.size(), code, x);
    end = RealPair(end, code + 10, y);
    buf_.append(bytes, size_t(end - bytes));
    SendFullPiece();
}

void DxfPairWriter::SendTo(std::function<bool(std::string_view)> sink, size_t pieceBytes)
{
    sink_ = std::move(sink);
    sendAt_ = pieceBytes;
    // Room for a piece and the pairs that pass its end: the buffer never grows.
    buf_.reserve(buf_.size() + 2 * pieceBytes);
}

void DxfPairWriter::SendPiece()
{
    if (!sink_)
        return;
    // Once the sink has refused, sent_ stays false and later pieces are discarded; clearing the
    // buffer even then keeps it from growing.
    if (sent_)
        sent_ = sink_(buf_);
    buf_.clear();
}

bool DxfPairWriter::SendRest()
{
    // The sink is called even when the buffer is empty; without a sink the bytes stay and the
    // answer is true.
    SendPiece();
    return sent_;
}

} // namespace Brindle
