// The real numbers of the DXF encoder: every coordinate is written as the
// shortest text that reads back to the same double, exactly the text of
// std::to_chars, and a value that is not a number is written as 0.

#include "cadcontrol/formats/DxfPairWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace Brindle;

namespace {

// Appends the pair the encoder wrote before it had a formatter of its own.
void AppendReferencePair(std::string& out, double value)
{
    char number[32];
    const auto [end, ec] = std::to_chars(number, number + sizeof number, std::isfinite(value) ? value : 0.0);
    out.append(" 10\r\n", 5);
    out.append(number, ec == std::errc() ? size_t(end - number) : 0);
    out.append("\r\n", 2);
}

std::string ReferencePair(double value)
{
    std::string pair;
    AppendReferencePair(pair, value);
    return pair;
}

std::string WrittenPair(double value)
{
    DxfPairWriter w;
    w.Real(10, value);
    return w.Bytes();
}

// Writes the values in batches through one encoder each and compares every
// batch with the reference; a difference is reported by the value that made it.
void ExpectShortestTexts(const std::vector<double>& values)
{
    constexpr size_t Batch = 4096;
    for (size_t first = 0; first < values.size(); first += Batch) {
        const size_t last = std::min(values.size(), first + Batch);
        DxfPairWriter w;
        w.Reserve(Batch * 32);
        std::string expected;
        expected.reserve(Batch * 32);
        for (size_t i = first; i < last; ++i) {
            w.Real(10, values[i]);
            AppendReferencePair(expected, values[i]);
        }
        if (w.Bytes() == expected)
            continue;
        for (size_t i = first; i < last; ++i) {
            char hex[64];
            std::snprintf(hex, sizeof hex, "%a", values[i]);
            ASSERT_EQ(WrittenPair(values[i]), ReferencePair(values[i])) << "for " << hex;
        }
    }
}

double PowerOfTen(int k)
{
    double p = 1.0;
    for (int i = 0; i < k; ++i)
        p *= 10.0;
    return p;
}

// The values where a shortcut would go wrong first: zeros, what is not a
// number, the ends of the range, powers of ten and two and their neighbours,
// the first numbers written in exponent form, and decimals one or two units
// in the last place away from a short text.
std::vector<double> EdgeValues()
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> v = {0.0,
                             -0.0,
                             1e-7,
                             -1e-7,
                             0.5,
                             0.1,
                             1.0 / 3.0,
                             2.0 / 3.0,
                             100000.0,
                             99999.0,
                             12345.0,
                             1200.0,
                             1e4,
                             1e-3,
                             1e-4,
                             0.00012,
                             123456.789,
                             1e15,
                             1e16,
                             1e21,
                             1e22,
                             1e23,
                             9.999999999999999e22,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::epsilon(),
                             inf,
                             -inf,
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN()};
    for (int e = -330; e <= 310; ++e) {
        const double p = std::pow(10.0, e);
        for (double x : {p, -p, std::nextafter(p, 0.0), std::nextafter(p, inf), 5 * p, 25 * p, 9.5 * p})
            v.push_back(x);
    }
    for (int e = -1074; e <= 1023; ++e) {
        const double p = std::ldexp(1.0, e);
        for (double x : {p, std::nextafter(p, 0.0), std::nextafter(p, inf), -p, 3 * p})
            v.push_back(x);
    }
    // Each side of 2^50 / 10^k, where a formatter working with k decimals in
    // whole numbers would run out of exact integers.
    for (int k = 0; k <= 22; ++k) {
        const double edge = std::ldexp(1.0, 50) / PowerOfTen(k);
        double below = edge, above = edge;
        for (int i = 0; i < 8; ++i) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, inf);
            v.insert(v.end(), {below, above, -below, -above});
        }
    }
    return v;
}

TEST(DxfPairWriterTest, EdgeValuesAreWrittenAsTheirShortestText)
{
    ExpectShortestTexts(EdgeValues());
    EXPECT_EQ(WrittenPair(-0.0), " 10\r\n-0\r\n");
    EXPECT_EQ(WrittenPair(1e-7), " 10\r\n1e-07\r\n");
    EXPECT_EQ(WrittenPair(100000.0), " 10\r\n1e+05\r\n");
    EXPECT_EQ(WrittenPair(std::nan("")), " 10\r\n0\r\n");
    EXPECT_EQ(WrittenPair(-std::numeric_limits<double>::infinity()), " 10\r\n0\r\n");
}

// Two million values of the kinds a drawing holds and of no kind at all.
TEST(DxfPairWriterTest, MillionsOfRandomValuesAreWrittenAsTheirShortestText)
{
    std::mt19937_64 random(20261220);
    const auto unit = [&] { return double(random() >> 11) * 0x1p-53; };
    constexpr int PerKind = 1 << 18;
    std::vector<double> values;
    values.reserve(8 * PerKind);
    for (int i = 0; i < PerKind; ++i) {
        // Any bit pattern: every exponent, subnormals, NaNs and infinities.
        values.push_back(std::bit_cast<double>(uint64_t(random())));
        // Short decimals of up to twelve places, and one or two units in the
        // last place off them, where the shortest text turns long.
        const int places = int(random() % 13);
        const double shortDecimal = double(int64_t(random() % 2'000'000'000) - 1'000'000'000) / PowerOfTen(places);
        values.push_back(shortDecimal);
        const double towards = random() % 2 ? 1e300 : -1e300;
        values.push_back(std::nextafter(shortDecimal, towards));
        values.push_back(std::nextafter(std::nextafter(shortDecimal, towards), towards));
        // Paper millimetres rounded to six decimals, as the CAD join leaves
        // them, then moved to real-world units as the writer moves them.
        const double mm = std::nearbyint((unit() * 840.0 - 420.0) * 1e6) / 1e6;
        values.push_back(100.0 * (mm - 12.5) / 1000.0 + 3.25);
        values.push_back(1000.0 * (mm + 0.25) / 1.0 - 35000.0);
        // Any size from 1e-12 to 1e18, and near a half of the last decimal of
        // a short text (x.xxxxxx5 and its neighbours).
        values.push_back((random() % 2 ? 1 : -1) * std::pow(10.0, unit() * 30.0 - 12.0));
        const double half = (double(random() % 100'000'000) + 0.5) / PowerOfTen(int(random() % 9));
        values.push_back(random() % 2 ? half : std::nextafter(half, 0.0));
    }
    ExpectShortestTexts(values);
}

// The pairs of a long polyline's vertices, written by `w`.
void WriteVertices(DxfPairWriter& w, int count)
{
    w.Str(0, "POLYLINE");
    for (int i = 0; i < count; ++i)
        w.Point("  0\r\nVERTEX\r\n  8\r\n0\r\n", 10, i / 7.0, -i * 0.25);
    w.Str(0, "SEQEND");
}

// Sent in pieces, the bytes are those written whole, and no piece waits for
// the end of a shape; a sink that refused a piece is sent nothing more.
TEST(DxfPairWriterTest, BytesSentInPiecesAreTheBytesWrittenWhole)
{
    DxfPairWriter whole;
    WriteVertices(whole, 20'000);

    std::vector<std::string> pieces;
    DxfPairWriter sent;
    sent.SendTo([&](std::string_view piece) { pieces.emplace_back(piece); return true; }, 4096);
    WriteVertices(sent, 20'000);
    EXPECT_TRUE(sent.SendRest());
    ASSERT_GT(pieces.size(), 100u);
    std::string joined;
    for (const std::string& piece : pieces) {
        EXPECT_LT(piece.size(), 4096u + 200u);
        joined += piece;
    }
    EXPECT_EQ(joined, whole.Bytes());

    int offered = 0;
    DxfPairWriter refused;
    refused.SendTo([&](std::string_view) { return ++offered < 3; }, 4096);
    WriteVertices(refused, 20'000);
    EXPECT_FALSE(refused.SendRest());
    EXPECT_EQ(offered, 3);
}

} // namespace
