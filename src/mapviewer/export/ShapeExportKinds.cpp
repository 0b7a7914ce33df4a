#include "mapviewer/export/ShapeExportKinds.h"

#include "mapviewer/export/RequestOnlyKinds.h"
#include "mapviewer/request/InstrumentKindNames.h"

namespace {

// A kind that only the request knows, written as points of its parts.
constexpr ShapeExportKind OtherKind(RequestOnlyKinds::Index kind, const char16_t* layers, const char* suffix)
{
    return {RequestOnlyKinds::DisplayNames[size_t(kind)], layers, suffix, nullptr, std::nullopt, kind};
}

constexpr std::array<ShapeExportKind, ShapeExportKinds::RowCount> KindRows = {{
    OtherKind(RequestOnlyKinds::Water, u"WATER", "_WATER"),
    {u"孔内傾斜計", u"INCL、INCL_SINGLE", "_INCL", "_INCL_SINGLE", DisplacementKind::Inclino, -1},
    {u"パイプ式歪計", u"DIST、DIST_SINGLE", "_DIST", "_DIST_SINGLE", DisplacementKind::Dist, -1},
    OtherKind(RequestOnlyKinds::Stratum, u"STRATUM", "_STRATUM"),
    {u"地盤傾斜計", u"TILT、TILT_SINGLE", "_TILT", "_TILT_SINGLE", DisplacementKind::Tilt, -1},
    {u"地盤伸縮計", u"EXPAND、EXPAND_SINGLE", "_EXPAND", "_EXPAND_SINGLE", DisplacementKind::Expand, -1},
    {u"GPS", u"GPS、GPS_SINGLE", "_GPS", "_GPS_SINGLE", DisplacementKind::Gps, -1},
    OtherKind(RequestOnlyKinds::Clinopole, u"CLINOPOLE", "_CLINOPOLE"),
    OtherKind(RequestOnlyKinds::Anchor, u"ANCHORLDM", "_ANCHORLDM"),
    OtherKind(RequestOnlyKinds::Flowmeter, u"FLOWMETER", "_FLOWMETER"),
    OtherKind(RequestOnlyKinds::Others, u"OTHERS", "_OTHERS"),
    OtherKind(RequestOnlyKinds::Rain, u"RAIN", "_RAIN"),
    OtherKind(RequestOnlyKinds::Snow, u"SNOW", "_SNOW"),
    OtherKind(RequestOnlyKinds::MeltSnow, u"MELTSNOW", "_MELTSNOW"),
    OtherKind(RequestOnlyKinds::Temp, u"TEMP", "_TEMP"),
}};

constexpr std::array<int, ShapeExportKinds::RowCount> KindWriteOrder = {2, 3, 5, 6, 7, 1, 4, 8, 9, 10, 11, 12, 13, 14, 15};

const std::string& DisplacementKindName(DisplacementKind kind)
{
    switch (kind) {
    case DisplacementKind::Inclino:
        return InclinoKindName;
    case DisplacementKind::Dist:
        return DistKindName;
    case DisplacementKind::Tilt:
        return TiltKindName;
    case DisplacementKind::Gps:
        return GpsKindName;
    case DisplacementKind::Expand:
        break;
    }
    return ExpandKindName;
}

} // namespace

namespace ShapeExportKinds {

const std::array<ShapeExportKind, RowCount>& Rows() { return KindRows; }

const std::array<int, RowCount>& WriteOrder() { return KindWriteOrder; }

const ShapeExportKind& RowOf(DisplacementKind kind)
{
    for (const ShapeExportKind& row : KindRows)
        if (row.displacement == kind)
            return row;
    return KindRows[1];
}

std::string KindName(const ShapeExportKind& kind)
{
    return kind.displacement ? DisplacementKindName(*kind.displacement) : RequestOnlyKinds::KindName(kind.otherIndex);
}

QString DisplayName(const ShapeExportKind& kind) { return QString::fromUtf16(kind.item); }

} // namespace ShapeExportKinds
