#pragma once

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "document/CGraphInfo.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace DocumentTest {

inline constexpr double Jan1st2024 = 45292.0;
inline constexpr double Jan1st2025 = 45658.0;

// Sets the open site's start date for the life of the object.
class SiteStart {
public:
    explicit SiteStart(double date) { CGraphInfo::SiteStartDate = [date] { return date; }; }
    ~SiteStart() { CGraphInfo::SiteStartDate = nullptr; }
    SiteStart(const SiteStart&) = delete;
    SiteStart& operator=(const SiteStart&) = delete;
};

// Bytes written by `save` into a fresh writer.
template <typename Save>
QByteArray Written(Save save)
{
    BinaryWriter w;
    save(w);
    return w.TakeData();
}

// `bytes` with the 8 bytes at `offset` replaced by a little-endian double.
inline QByteArray WithDoubleAt(QByteArray bytes, int offset, double value)
{
    BinaryWriter w;
    w.WriteDouble(value);
    bytes.replace(offset, 8, w.TakeData());
    return bytes;
}

// Runs `load` over thousands of damaged copies of `valid`. Each must either
// succeed or throw DataFileError; after an error `snapshot()` must be what it
// was before the read.
template <typename Load, typename Snapshot>
void ExpectCleanFailures(const QByteArray& valid, Load load, Snapshot snapshot)
{
    int failures = 0;
    TestBytes::ForEachDamagedCopy(valid, 3000, [&](const QByteArray& bytes) {
        const auto before = snapshot();
        try {
            BinaryReader r(bytes);
            load(r);
        } catch (const DataFileError&) {
            ++failures;
            EXPECT_EQ(snapshot(), before) << "a failed read changed the object";
        }
    });
    EXPECT_GT(failures, 0);
}

} // namespace DocumentTest
