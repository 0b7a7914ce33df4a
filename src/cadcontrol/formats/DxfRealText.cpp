#include "cadcontrol/formats/DxfRealText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Brindle {

namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr int MaxPower = 22; // the largest power of ten a double holds exactly

template <class T, size_t N>
constexpr std::array<T, N> PowersOfTen()
{
    std::array<T, N> p{};
    p[0] = 1;
    for (size_t k = 1; k < N; ++k)
        p[k] = p[k - 1] * 10;
    return p;
}

constexpr auto DoublePowers = PowersOfTen<double, MaxPower + 1>();
constexpr auto WholePowers = PowersOfTen<Uint128, MaxPower + 1>();
constexpr auto SmallPowers = PowersOfTen<uint64_t, 19>();

constexpr char DigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                              "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                              "8081828384858687888990919293949596979899";

char* ToCharsText(char* out, double value)
{
    return std::to_chars(out, out + DxfRealTextRoom, value).ptr;
}

// The number of decimal digits of 0 < n < 10^18.
int DigitCount(uint64_t n)
{
    // 1233 / 4096 is log10(2) closely enough for 64 bits.
    const int t = (std::bit_width(n) * 1233) >> 12;
    return t + (n >= SmallPowers[size_t(t)] ? 1 : 0);
}

inline void EightDigits(char* out, uint32_t v)
{
    const uint32_t high = v / 10000;
    const uint32_t low = v % 10000;
    std::memcpy(out, DigitPairs + 2 * (high / 100), 2);
    std::memcpy(out + 2, DigitPairs + 2 * (high % 100), 2);
    std::memcpy(out + 4, DigitPairs + 2 * (low / 100), 2);
    std::memcpy(out + 6, DigitPairs + 2 * (low % 100), 2);
}

// The 18 digits of n < 10^18, zeros first, ending at `end`: three independent
// runs of whole-number steps rather than one long chain.
void EighteenDigits(char* end, uint64_t n)
{
    const uint64_t rest = n / 100000000;
    EightDigits(end - 8, uint32_t(n % 100000000));
    EightDigits(end - 16, uint32_t(rest % 100000000));
    std::memcpy(end - 18, DigitPairs + 2 * (rest / 100000000), 2);
}

// Takes `step` trailing zeros off n when it has them and as many decimals.
inline bool TakeZeros(uint64_t& n, int& decimals, int step, uint64_t power)
{
    if (decimals < step || n % power != 0)
        return false;
    n /= power;
    decimals -= step;
    return true;
}

void StripTrailingZeros(uint64_t& n, int& decimals)
{
    // Most numbers end in a digit other than zero: one test answers for them.
    if (n % 10 != 0)
        return;
    while (TakeZeros(n, decimals, 8, 100000000)) {
    }
    // Fewer than eight left: four, two and one take any of them.
    TakeZeros(n, decimals, 4, 10000);
    TakeZeros(n, decimals, 2, 100);
    TakeZeros(n, decimals, 1, 10);
}

// The text of n / 10^decimals, which is the shortest that reads back to
// `value`: in fixed notation as std::to_chars writes it, unless the exponent
// form is shorter, which std::to_chars then writes.
char* ShortestText(char* out, double value, uint64_t n, int decimals)
{
    StripTrailingZeros(n, decimals);
    // The digits end at the middle of zeros, so that copies of a fixed size
    // take a number's leading zeros with it and never read outside.
    char text[64];
    std::memset(text, '0', sizeof text);
    char* const digitEnd = text + 32;
    const int count = DigitCount(n);
    // Only the blocks of eight that hold digits: the zeros before them are there.
    if (count <= 8) {
        EightDigits(digitEnd - 8, uint32_t(n));
    } else if (count <= 16) {
        EightDigits(digitEnd - 8, uint32_t(n % 100000000));
        EightDigits(digitEnd - 16, uint32_t(n / 100000000));
    } else {
        EighteenDigits(digitEnd, n);
    }
    const int whole = count - decimals; // digits before the point; none below 1
    int significant = count;
    if (decimals == 0)
        while (significant > 1 && digitEnd[significant - count - 1] == '0')
            --significant;
    const int exponent = whole - 1;
    const int fixedLength = whole > 0 ? whole + (decimals > 0 ? decimals + 1 : 0) : decimals + 2;
    const int exponentLength = significant + (significant > 1 ? 1 : 0) + 2 + (std::abs(exponent) >= 100 ? 3 : 2);
    if (fixedLength > exponentLength)
        return ToCharsText(out, value);
    if (value < 0)
        *out++ = '-';
    if (whole <= 0) {
        *out++ = '0';
        *out++ = '.';
        std::memcpy(out, digitEnd - decimals, 24);
        return out + decimals;
    }
    // At most 15 whole digits below 2^49, at most 23 decimals above 2^-17.
    std::memcpy(out, digitEnd - count, 16);
    out += whole;
    if (decimals == 0)
        return out;
    *out = '.';
    std::memcpy(out + 1, digitEnd - decimals, 24);
    return out + 1 + decimals;
}

} // namespace

// Let a = |value| = m 2^-s. The decimals that read back to a are those within
// half a unit in the last place of it (a quarter below a power of two), the
// ends included when m is even. With k the most decimals for which a 10^k
// stays below 2^50, those numbers span less than half a unit of the k-th
// decimal: at most one number of k decimals reads back to a, the one nearest
// to a 10^k, and, as every shorter text is one of them, it is the shortest.
// Without one, the shortest has k + 1 or k + 2 decimals (16 or 17 digits),
// and of those the nearest to a, found exactly in 128-bit whole numbers.
char* DxfRealText(char* out, double value)
{
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const int biased = int(bits >> 52 & 0x7FF);
    // 2^-17 <= a < 2^49; zero, tiny, huge and not-a-number values go as they are.
    if (biased < 1023 - 17 || biased >= 1023 + 49)
        return ToCharsText(out, value);
    const double a = std::fabs(value);
    const int binaryExponent = biased - 1023;
    // 1233 / 4096 falls just short of log10(2): 10^k <= 2^(49 - e), a 10^k < 2^50.
    int k = ((49 - binaryExponent) * 1233) >> 12;
    if (a * DoublePowers[size_t(k + 1)] < 0x1p50)
        ++k;

    const double scaled = a * DoublePowers[size_t(k)];
    const auto nearest = uint64_t(scaled + 0.5);
    if (double(nearest) / DoublePowers[size_t(k)] == a)
        return ShortestText(out, value, nearest, k);

    const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
    const uint64_t m = fraction | (uint64_t(1) << 52);
    const int s = 1075 - biased;
    const bool even = (m & 1) == 0;
    const bool quarterBelow = fraction == 0; // the double below is half as far
    const Uint128 unit = Uint128(1) << s;
    const auto within = [even](Uint128 distanceTimesTwo, Uint128 power) {
        return distanceTimesTwo < power || (distanceTimesTwo == power && even);
    };
    for (int p = k + 1; p <= k + 2; ++p) {
        // a 10^p = x / 2^s exactly; q below it, q + 1 above.
        const Uint128 power = WholePowers[size_t(p)];
        const Uint128 x = Uint128(m) * power;
        const Uint128 q = x >> s;
        const Uint128 below = x - (q << s);
        const Uint128 above = unit - below;
        const bool lowIn = below == 0 || within(quarterBelow ? 4 * below : 2 * below, power);
        const bool highIn = within(2 * above, power);
        if (lowIn && highIn && below == above)
            return ToCharsText(out, value); // two texts as near: std::to_chars decides
        if (lowIn && (!highIn || below < above))
            return ShortestText(out, value, uint64_t(q), p);
        if (highIn)
            return ShortestText(out, value, uint64_t(q + 1), p);
    }
    return ToCharsText(out, value);
}

} // namespace Brindle
