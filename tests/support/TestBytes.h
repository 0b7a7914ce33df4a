#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <random>

namespace TestBytes {

// "03 00 61 62 63" -> the five bytes; blanks between the pairs are optional.
inline QByteArray FromHex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// The bytes as upper-case pairs separated by blanks, for readable failures.
inline QString ToHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// Calls `read` on `count` damaged copies of `valid`: truncated at every length,
// then with random bytes overwritten, inserted or removed (fixed seed, so a
// failure repeats). `read` must end in success or a clean error on each.
inline void ForEachDamagedCopy(const QByteArray& valid, int count,
                               const std::function<void(const QByteArray&)>& read)
{
    for (qsizetype len = 0; len < valid.size(); ++len)
        read(valid.left(len));

    std::mt19937 rng(20261216);
    auto pick = [&rng](qsizetype n) { return std::uniform_int_distribution<qsizetype>(0, n - 1)(rng); };
    for (int i = 0; i < count; ++i) {
        QByteArray copy = valid;
        const int edits = 1 + int(pick(4));
        for (int e = 0; e < edits; ++e) {
            const auto byte = char(pick(256));
            switch (pick(4)) {
            case 0:
                if (!copy.isEmpty()) copy[pick(copy.size())] = byte;
                break;
            case 1:
                copy.insert(pick(copy.size() + 1), byte);
                break;
            case 2:
                if (!copy.isEmpty()) copy.remove(pick(copy.size()), 1);
                break;
            default:
                // Extreme count bytes are the ones a careless reader trusts.
                if (!copy.isEmpty()) copy[pick(copy.size())] = (pick(2) != 0) ? char(0xFF) : char(0x7F);
                break;
            }
        }
        read(copy);
    }
}

} // namespace TestBytes
