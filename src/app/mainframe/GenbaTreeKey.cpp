/*
 * Ties a kind code to its place, key, caption and pictures in the site tree. The functions keep no
 * state: they read two constant tables here and the shared InstrumentKinds table. The kind code is
 * the row index in Looks and InstrumentKinds, whereas FolderOrder holds kind codes in display
 * order.
 */
#include "app/mainframe/GenbaTreeKey.h"

#include "files/InstrumentKind.h"

namespace GenbaTreeKey {

namespace {

// The unit carries the closing bracket of the caption. A Looks row missing at the end would
// compile and be zero-filled, with a null unit, so a new kind needs its own row.
struct FolderLook {
    int spaces;
    const char16_t* unit;
    int folderPicture;
    int leafPicture;
};

// Indexed by kind.
constexpr std::array<FolderLook, InstrumentKindCount> Looks = {{
    {5, u"孔)", 2, 5},   // water level
    {3, u"孔)", 2, 6},   // inclinometer
    {1, u"孔)", 2, 7},   // pipe strain gauge
    {1, u"孔)", 2, 8},   // multi-layer movement gauge
    {3, u"基)", 2, 9},   // ground tiltmeter
    {3, u"基)", 2, 10},  // ground extensometer
    {1, u"個)", 2, 11},  // other time series
    {7, u"箇所)", 3, 12}, // rain
    {7, u"箇所)", 3, 13}, // snow depth
    {7, u"箇所)", 3, 14}, // snow melt
    {9, u"箇所)", 3, 15}, // temperature
    {7, u"枚)", 4, 16},  // graph sheet
    {7, u"個)", 2, 37},  // GPS
    {7, u"枚)", 4, 36},  // plan view
    {7, u"枚)", 4, 35},  // cross section
    {1, u"個)", 2, 47},  // clinopole
    {1, u"個)", 2, 46},  // anchor load meter
    {1, u"個)", 2, 45},  // flow meter
}};

} // namespace

// The groups must stay contiguous: eleven instruments, four weather kinds, three drawings,
// matching InstrumentFolderEnd and WeatherFolderEnd.
const std::array<int16_t, FolderCount> FolderOrder = {
    KindWater,    KindInclino,   KindDist,      KindStratum, KindTilt,  KindExpand,
    KindGps,      KindClinoPole, KindAnchorLdm, KindFlowMeter, KindOther, KindRain,
    KindSnow,     KindMeltSnow,  KindTemperat,  KindGraph,   KindPlane, KindCross,
};

QString Key(int kind)
{
    return IsValidKind(kind) ? QString::fromLatin1(InstrumentKinds[kind].treeKey) : QString();
}

// Reverses Key by scanning the same treeKey column, so both directions follow one table.
std::optional<int> KindOfFolderKey(const QString& key)
{
    for (int kind = 0; kind < InstrumentKindCount; ++kind) {
        if (key == QLatin1String(InstrumentKinds[kind].treeKey))
            return kind;
    }
    return std::nullopt;
}

// KindGps sits at index 6 of FolderOrder, so its position is 7.
int Position(int kind)
{
    for (int i = 0; i < FolderCount; ++i) {
        if (FolderOrder[i] == kind)
            return i + 1;
    }
    return 0;
}

QString FolderCaption(int kind, int32_t count)
{
    if (!IsValidKind(kind))
        return QString();
    // The check above must come first, as the kind indexes both tables directly.
    const FolderLook& look = Looks[kind];
    return QString::fromUtf8(InstrumentKinds[kind].name) + QString(look.spaces, QLatin1Char(' ')) +
           QLatin1Char('(') + QString::number(count) + QString::fromUtf16(look.unit);
}

int FolderPicture(int kind)
{
    return IsValidKind(kind) ? Looks[kind].folderPicture : 0;
}

int LeafPicture(int kind)
{
    return IsValidKind(kind) ? Looks[kind].leafPicture : 0;
}

} // namespace GenbaTreeKey
