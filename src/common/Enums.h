#pragma once

#include <QString>

#include <cstdint>

// Names and codes that several windows share.
namespace Enums {

// The CAD writer for a file name, by its last three letters in any case:
// 0 "tlv", 1 "dxf", 2 "sfc", 3 "p21", -1 anything else. A name shorter than
// three characters is compared whole.
int32_t GetCadFileType(const QString& fileName);

// "平行", "水平" or "垂直" for a dimension line's kind 0, 1 or 2; empty otherwise.
QString GetDimensionKindName(int32_t kind);

// "日", "時", "分" or "秒" for an input interval 0 to 3; empty otherwise.
QString GetTimeUnitName(int32_t unit);

} // namespace Enums
