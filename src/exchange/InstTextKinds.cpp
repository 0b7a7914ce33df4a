/*
 * Builds the table of kinds on the first lookup and answers each lookup by a linear search through
 * it. One local builder adds the kinds that list readings by time, the other those that list depth
 * rows under dates. The table is const once built, so the pointers handed out stay good for as
 * long as it lives.
 */
#include "exchange/InstTextKinds.h"

#include "files/InstrumentKind.h"

#include <vector>

namespace InstTextKinds {

namespace {

using Col = ValueColumn;

// The default series limits of the other-series design.
constexpr Col SeriesValue{-99999.9999, 99999.9999, 5, InstrumentDigits, false, 6, InstrumentDigits};
// 250.01 has few enough digits but is above the maximum; 12.345 has one decimal too many, and
// cutting it counts as unconvertible.
constexpr Col DepthColumn{-9.99, 250, 3, 2, true, 4, 2};

std::vector<Kind> MakeKinds()
{
    std::vector<Kind> kinds;
    // The family stays at its default, Series. Columns not given are zeroed, and the count says
    // how many are in use.
    auto series = [&kinds](int16_t kind, const char* code, const char* ext, const QString& word, int count,
                           std::array<Col, 3> values, bool undatedCounts, int16_t maxResolution) {
        Kind k;
        k.kind = kind;
        k.code = code;
        k.extension = ext;
        k.kindWord = word;
        k.title = word;
        k.valueCount = count;
        k.values = values;
        k.undatedCounts = undatedCounts;
        k.maxResolution = maxResolution;
        kinds.push_back(k);
        // Points into the vector: the next kind added may move the entries, so a caller must
        // finish with it before that.
        return &kinds.back();
    };
    series(KindWater, "WAT", ".twa", QStringLiteral("孔内水位"), 1,
           {Col{-99.9999, 999.9999, 3, InstrumentDigits, false, 3, InstrumentDigits}}, false, 2);
    const Col tilt{-99999.9, 99999.9, 5, 1, true, 5, 1};
    series(KindTilt, "TLT", ".ttl", QStringLiteral("地盤傾斜計"), 2, {tilt, tilt}, false, 2);
    series(KindExpand, "EXP", ".tex", QStringLiteral("地盤伸縮計"), 1, {Col{-9999.9, 9999.9, 4, 1, true, 5, 1}}, false,
           2);
    series(KindOther, "OTH", ".tot", QStringLiteral("その他時系列"), 1, {SeriesValue}, true, 3);
    series(KindAnchorLdm, "ANW", ".tan", QStringLiteral("アンカー荷重計"), 1, {SeriesValue}, true, 3);
    series(KindFlowMeter, "FLW", ".tfl", QStringLiteral("流量計"), 1, {SeriesValue}, true, 3);
    const Col plane{-999999.999, 999999.999, 6, 3, true, 6, 3};
    series(KindGps, "GPS", ".tgp", QStringLiteral("ＧＰＳ"), 3, {plane, plane, Col{-99999.999, 99999.999, 5, 3, true, 6, 3}},
           true, 3);
    const Col tiltXY{-999.999, 999.999, 3, 3, true, 3, 3};
    series(KindClinoPole, "CLN", ".tcl", QStringLiteral("クリノポール"), 3,
           {tiltXY, tiltXY, Col{-999.9, 999.9, 3, 1, true, 3, 1}}, true, 3);
    const char* weatherCodes[] = {"RIN", "SNW", "MTS", "TPR"};
    const char* weatherExts[] = {".tri", ".tsn", ".tmt", ".ttp"};
    // The entry at i gets the number KindRain + i, so codes, extensions and titles must all follow
    // the order of the kind numbers.
    for (int i = 0; i < 4; ++i) {
        // The columns' limits come from the gauge; the writer's width is fixed.
        Kind* k = series(int16_t(KindRain + i), weatherCodes[i], weatherExts[i], QString(), 1,
                         {Col{0, 0, 0, 0, true, 5, 1}}, true, 2);
        // Makes the reader replace the zero limits above before it checks a value.
        k->gaugeLimits = true;
        const char* titles[] = {"降水量", "積雪量", "融雪量", "気温"};
        k->title = QString::fromUtf8(titles[i]);
    }
    auto depth = [&kinds](int16_t kind, const char* code, const char* ext, const QString& word, int count,
                          std::array<Col, 3> values) {
        Kind k;
        k.kind = kind;
        k.code = code;
        k.extension = ext;
        k.kindWord = word;
        k.title = word;
        k.family = Family::Depth;
        k.valueCount = count;
        k.values = values;
        kinds.push_back(k);
    };
    // All four readings of a row are checked against the second column; the third stays zeroed.
    depth(KindInclino, "ICL", ".tic", QStringLiteral("孔内傾斜計"), 4,
          {DepthColumn, Col{-99999.9999, 99999.9999, 5, InstrumentDigits, false, 5, InstrumentDigits}});
    depth(KindDist, "DST", ".tds", QStringLiteral("パイプ式歪計"), 4,
          {DepthColumn, Col{-99999, 99999, 5, 0, true, 6, 0}});
    depth(KindStratum, "STA", ".tst", QStringLiteral("多層移動量計"), 1,
          {DepthColumn, Col{-9999.9, 9999.9, 4, 1, true, 5, 1}});
    return kinds;
}

} // namespace

const Kind* Find(int16_t kind)
{
    static const std::vector<Kind> kinds = MakeKinds();
    for (const Kind& k : kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

QString RefusalMessage(const QString& kindWord)
{
    return QStringLiteral("このファイルは") + kindWord + QStringLiteral("データに変換できません。");
}

QString Pattern(const Kind& kind)
{
    // The extension brings its own dot: ".twa" gives "*.twa".
    return QLatin1Char('*') + QLatin1String(kind.extension);
}

ValueColumn WeatherMinuteColumn()
{
    // Reading accepts three decimals whatever the gauge's scale, while the width and decimals for
    // writing equal those of the weather entries, 5 and 1.
    return Col{-99.999, 999.999, 3, 3, true, 5, 1};
}

} // namespace InstTextKinds
