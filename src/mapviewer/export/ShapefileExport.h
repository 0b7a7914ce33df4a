#pragma once

#include "mapviewer/export/DisplacementShapefiles.h"
#include "mapviewer/export/ShapeExportKinds.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class CEpsgManager;

// The whole shapefile output of one chosen name: for every ticked kind its
// sets beside that name ("plan.shp" gives "plan_INCL.shp" and so on; the
// chosen file itself is never written), each set put in place only when whole.

struct ShapeExportInputs {
    // The request's parts; null exports nothing but empty sets.
    const PartsTable* parts = nullptr;
    DisplacementLayers displacements{};
    ShapeLocation location = ShapeLocation::LongitudeLatitude;
    // The plan's plane-rectangular zone (the request's baseJpProjNo).
    int32_t baseZone = 1;
    // The projection table, loaded; null writes no projection files.
    CEpsgManager* epsg = nullptr;
};

// One export flag per grid row; row r (from 1) is entry r - 1.
using ShapeExportFlags = std::array<bool, ShapeExportKinds::RowCount>;

struct ShapeExportOutcome {
    // The main files put in place, and those of the sets that failed, in
    // the order they were written.
    QStringList written;
    QStringList failed;
    // Ticked kinds written without displacements: their scale is 0.
    std::vector<DisplacementKind> kindsWithoutScale;
    // The chosen name ends in neither ".shp" nor ".SHP": nothing was written.
    bool wrongExtension = false;
    // Names whose Japanese code-page form passes what the files' names may
    // hold: nothing was written.
    QStringList namesTooLong;

    bool Refused() const { return wrongExtension || !namesTooLong.isEmpty(); }
    // What the user is told at the end: what was written, each failure.
    QString Message() const;
    bool HasTrouble() const { return !failed.isEmpty() || !kindsWithoutScale.empty() || Refused(); }
};

namespace ShapefileExport {

// The longest name, in bytes of the Japanese code page, that a set's files may have.
inline constexpr int MaxNarrowName = 258;

bool IsZoneValid(int32_t zone);
// What the user is told when the dialog opens with a zone outside 1..19.
QString ZoneNotice(int32_t zone);

// The main file of a kind: the chosen name without its last 4 characters,
// the suffix, and those 4 characters.
QString KindFileName(const QString& chosen, const char* suffix);

ShapeExportOutcome ExportAll(const QString& chosen, const ShapeExportFlags& flags, const ShapeExportInputs& inputs);

} // namespace ShapefileExport
