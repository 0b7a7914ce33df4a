#pragma once

#include "mapviewer/view/MapOverlay.h"

#include <QString>

#include <array>
#include <optional>
#include <string>

// The fifteen instrument kinds of the shapefile output, one per row of its
// grid: five displacement kinds written as polylines of their paths and net
// displacements, ten other kinds written as points of the request's parts.
struct ShapeExportKind {
    // Columns 2 and 3 of the grid.
    const char16_t* item;
    const char16_t* layers;
    // The file suffix; a displacement kind adds its segment file's suffix.
    const char* suffix;
    const char* singleSuffix;
    // Set for the five displacement kinds; the other kinds have their
    // RequestOnlyKinds index.
    std::optional<DisplacementKind> displacement;
    int otherIndex;
};

namespace ShapeExportKinds {

inline constexpr int RowCount = 15;

// Row r of the grid (from 1) is entry r - 1.
const std::array<ShapeExportKind, RowCount>& Rows();

// The rows (from 1) in the order the export writes them: the displacement
// kinds first, then the other kinds by their index.
const std::array<int, RowCount>& WriteOrder();

// The row of a displacement kind.
const ShapeExportKind& RowOf(DisplacementKind kind);

// The kind name that the request's part ids begin with, in the Japanese code page.
std::string KindName(const ShapeExportKind& kind);

// The kind's name as the user reads it.
QString DisplayName(const ShapeExportKind& kind);

} // namespace ShapeExportKinds
