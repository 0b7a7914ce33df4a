#include "cadcontrol/formats/DxfPairWriter.h"

#include "platform/Cp932.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Brindle {

void DxfPairWriter::Code(int code)
{
    if (code >= 0 && code < 1000) {
        // "%3d" without the formatting machinery: the hot path of every pair.
        char line[5] = {' ', ' ', ' ', '\r', '\n'};
        line[2] = char('0' + code % 10);
        if (code >= 10)
            line[1] = char('0' + code / 10 % 10);
        if (code >= 100)
            line[0] = char('0' + code / 100);
        buf_.append(line, sizeof line);
        return;
    }
    char line[16];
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
    Code(code);
    char number[32];
    const auto [end, ec] = std::to_chars(number, number + sizeof number, std::isfinite(value) ? value : 0.0);
    buf_.append(number, ec == std::errc() ? size_t(end - number) : 0);
    EndLine();
}

} // namespace Brindle
