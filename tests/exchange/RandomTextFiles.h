#pragma once

// Random instrument text files for comparing the text readers with digests
// recorded from earlier runs. Only the generator's own output is used (never
// a distribution, whose results the standard leaves open), so that one seed
// gives the same files on every build.

#include "platform/Cp932.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <QStringList>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

class RandomTextFiles {
public:
    explicit RandomTextFiles(uint32_t seed) : rng_(seed) {}

    uint32_t Below(uint32_t n) { return uint32_t(rng_() % n); }
    bool OneIn(uint32_t n) { return Below(n) == 0; }
    template <class T>
    const T& PickOf(const std::vector<T>& items)
    {
        return items[Below(uint32_t(items.size()))];
    }

    // A value field: mostly a plain number, now and then one that only the
    // full checks judge, a text, a blank or nothing.
    QString Field()
    {
        static const std::vector<QString> plain = {"0.5", "12.3", "-3", "1.25", "0", "10", "-0.75", "250.5", "7"};
        static const std::vector<QString> odd = {"01.5", "+1", "1e3", "1.", ".5", "-0", "1.23456", "99999999",
                                                 "-",    "",   " 2.5 ", "１．５", "備考", "ｱ", "\t1.5", "1.50",
                                                 "0.0001", "-99999.9999", "1 2", "00"};
        return Below(4) != 0 ? PickOf(plain) : PickOf(odd);
    }

    // The fields joined by the separator (blank 1: a blank, else a comma),
    // with stray blanks now and then.
    QString Join(const QStringList& fields, int16_t blank)
    {
        const QString separator = blank != 0 ? QStringLiteral(" ") : QStringLiteral(",");
        QString line = OneIn(8) ? QStringLiteral(" ") : QString();
        for (qsizetype k = 0; k < fields.size(); ++k) {
            if (k > 0)
                line += OneIn(6) ? separator + separator : separator;
            line += fields[k];
        }
        if (OneIn(8))
            line += QLatin1Char(' ');
        return line;
    }

    // The lines in CP932 with mixed line ends; now and then a line gets a byte
    // that is no character, or a NUL.
    QByteArray Bytes(const QStringList& lines)
    {
        static const char* const ends[] = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
        QByteArray bytes;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            bytes += Cp932::Encode(lines[k]);
            if (OneIn(150))
                bytes += OneIn(2) ? QByteArray("\x81", 1) : QByteArray(1, '\0');
            if (k + 1 < lines.size() || !OneIn(3))
                bytes += ends[Below(5)];
        }
        return bytes;
    }

private:
    std::mt19937 rng_;
};

// What a comparison digests: numbers to the bit, texts as their UTF-16.
inline void AddToDigest(QCryptographicHash& digest, double value)
{
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    digest.addData(QByteArrayView(reinterpret_cast<const char*>(&bits), sizeof bits));
}

inline void AddToDigest(QCryptographicHash& digest, const QString& text)
{
    digest.addData(QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    digest.addData(QByteArrayView("\0", 1));
}

inline void AddToDigest(QCryptographicHash& digest, const std::vector<double>& values)
{
    AddToDigest(digest, double(values.size()));
    for (const double value : values)
        AddToDigest(digest, value);
}
