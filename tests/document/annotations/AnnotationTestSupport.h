#pragma once

#include "ElementRecords.h"
#include "ElementTestView.h"

#include "common/BinaryReader.h"
#include "common/DataFileError.h"
#include "document/CGraphInfo.h"
#include "document/geometry/CHandle.h"
#include "drawing/Vector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace AnnotationTest {

using ElementRecords::Saved;

// The default font record of an annotation's text box: "ＭＳ Ｐ明朝", 5 mm,
// colour 0, horizontal (25 bytes).
inline constexpr const char* DefaultFontHex =
    "06 00 82 6C 82 72 20 82 6F 96 BE 92 A9  00 00 00 00 00 00 14 40  00 00 01 00";
inline constexpr const char* NoDateHex = "00 00 00 00 34 10 24 C1";

// A figure of class T read from what `figure` wrote for the version; the
// reader must have taken every byte.
template <typename T>
std::unique_ptr<T> ReadBack(const T& figure, const QString& version, int16_t mode = 0)
{
    const QByteArray bytes = Saved(figure, version, mode);
    auto read = std::make_unique<T>();
    BinaryReader r(bytes + TestBytes::FromHex("11 22"));
    read->FileLoad(r, mode, 2, version);
    EXPECT_EQ(r.Remaining(), 2) << version.toStdString();
    return read;
}

struct RecordGate {
    const char* version;
    int bytes;
};

// At each gate a new figure's record has that many bytes in either mode, and
// `filled` reads back equal; `check` looks at the fields read.
template <typename T, typename Check>
void ExpectRecordGates(std::initializer_list<RecordGate> gates, const T& filled, Check check)
{
    const T fresh;
    for (const RecordGate& gate : gates) {
        const QString v = QString::fromLatin1(gate.version);
        SCOPED_TRACE(gate.version);
        for (const int16_t mode : {0, 1})
            EXPECT_EQ(Saved(fresh, v, mode).size(), gate.bytes);
        const auto read = ReadBack(filled, v);
        EXPECT_EQ(Saved(*read, v), Saved(filled, v));
        check(*read, v);
    }
}

// Every cut of a valid record throws DataFileError and leaves a figure that
// held `figure`'s values as it was; so do thousands of damaged copies.
template <typename T>
void ExpectDamagedRecordsRefused(const T& figure, const QString& version)
{
    const QByteArray valid = Saved(figure, version);
    for (qsizetype cut = 0; cut < valid.size(); ++cut) {
        T held;
        const QByteArray before = Saved(held, version);
        BinaryReader r(valid.left(cut));
        EXPECT_THROW(held.FileLoad(r, 0, 2, version), DataFileError) << cut;
        EXPECT_EQ(Saved(held, version), before) << cut;
    }
    T target;
    DocumentTest::ExpectCleanFailures(
        valid, [&](BinaryReader& r) { target.FileLoad(r, 0, 2, version); },
        [&] { return Saved(target, version); });
}

// A string count in the text box record that runs past the end of the file.
inline QByteArray WithStringCountAt(QByteArray bytes, int offset, int16_t count)
{
    bytes[offset] = char(count & 0xFF);
    bytes[offset + 1] = char((count >> 8) & 0xFF);
    return bytes;
}

inline void ExpectNear(const Vector& actual, const Vector& expected, const char* what, double tol = 1e-9)
{
    EXPECT_NEAR(actual.X, expected.X, tol) << what;
    EXPECT_NEAR(actual.Y, expected.Y, tol) << what;
}

// A frame whose time axis runs from x 20 to x 120 mm over 100 days.
inline void SetHundredDayAxis(CGraphInfo& ginfo)
{
    ginfo.SetWidthTitle(20.0);
    ginfo.SetWidthLegend(30.0);
    ginfo.SetWidthTotal(150.0);
    ginfo.DateStart = DocumentTest::Jan1st2024;
    ginfo.DateEnd = DocumentTest::Jan1st2024 + 100.0;
}

// True when no value is an infinity or a NaN.
inline bool AllFinite(std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

} // namespace AnnotationTest
