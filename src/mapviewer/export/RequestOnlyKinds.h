#pragma once

#include <array>
#include <string>

// The ten instrument kinds that only the request knows (no per-date data):
// the exports draw and write them as the markers and names of the request's
// parts. Each index is the kind's number in both outputs.
namespace RequestOnlyKinds {

enum Index : int {
    Water = 0,
    Stratum = 1,
    Clinopole = 2,
    Anchor = 3,
    Flowmeter = 4,
    Others = 5,
    Rain = 6,
    Snow = 7,
    MeltSnow = 8,
    Temp = 9,
};
inline constexpr int Count = 10;

// The kind names as the user reads them.
inline constexpr std::array<const char16_t*, Count> DisplayNames = {
    u"孔内水位", u"多層移動量計", u"クリノポール", u"アンカー荷重計", u"流量計",
    u"その他時系列", u"降水量", u"積雪量", u"融雪量", u"気温",
};

// The kind name that the request's part ids hold, in the Japanese code page;
// empty outside 0..9.
const std::string& KindName(int index);

} // namespace RequestOnlyKinds
