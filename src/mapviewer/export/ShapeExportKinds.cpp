#include "mapviewer/export/ShapeExportKinds.h"

#include "mapviewer/request/InstrumentKindNames.h"
#include "mapviewer/request/TextCodePage.h"

namespace {

constexpr std::array<ShapeExportKind, ShapeExportKinds::RowCount> KindRows = {{
    {u"孔内水位", u"WATER", "_WATER", nullptr, std::nullopt, 0},
    {u"孔内傾斜計", u"INCL、INCL_SINGLE", "_INCL", "_INCL_SINGLE", DisplacementKind::Inclino, -1},
    {u"パイプ式歪計", u"DIST、DIST_SINGLE", "_DIST", "_DIST_SINGLE", DisplacementKind::Dist, -1},
    {u"多層移動量計", u"STRATUM", "_STRATUM", nullptr, std::nullopt, 1},
    {u"地盤傾斜計", u"TILT、TILT_SINGLE", "_TILT", "_TILT_SINGLE", DisplacementKind::Tilt, -1},
    {u"地盤伸縮計", u"EXPAND、EXPAND_SINGLE", "_EXPAND", "_EXPAND_SINGLE", DisplacementKind::Expand, -1},
    {u"GPS", u"GPS、GPS_SINGLE", "_GPS", "_GPS_SINGLE", DisplacementKind::Gps, -1},
    {u"クリノポール", u"CLINOPOLE", "_CLINOPOLE", nullptr, std::nullopt, 2},
    {u"アンカー荷重計", u"ANCHORLDM", "_ANCHORLDM", nullptr, std::nullopt, 3},
    {u"流量計", u"FLOWMETER", "_FLOWMETER", nullptr, std::nullopt, 4},
    {u"その他時系列", u"OTHERS", "_OTHERS", nullptr, std::nullopt, 5},
    {u"降水量", u"RAIN", "_RAIN", nullptr, std::nullopt, 6},
    {u"積雪量", u"SNOW", "_SNOW", nullptr, std::nullopt, 7},
    {u"融雪量", u"MELTSNOW", "_MELTSNOW", nullptr, std::nullopt, 8},
    {u"気温", u"TEMP", "_TEMP", nullptr, std::nullopt, 9},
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
    return kind.displacement ? DisplacementKindName(*kind.displacement) : OtherKindName(kind.otherIndex);
}

QString DisplayName(const ShapeExportKind& kind) { return QString::fromUtf16(kind.item); }

} // namespace ShapeExportKinds

std::string OtherKindName(int index)
{
    for (const ShapeExportKind& kind : KindRows) {
        if (!kind.displacement && kind.otherIndex == index) {
            std::string narrow;
            WideToMultiByte(QString::fromUtf16(kind.item), narrow);
            return narrow;
        }
    }
    return {};
}
