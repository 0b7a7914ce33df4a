#pragma once

#include "common/ObservationPoint.h"

#include <QString>

#include <cstdint>

// Bulk exchange files: one instrument item of a site, with the readings of a
// chosen period, in a file another site (or the same one) can take in. The
// file begins with the marker, the item's name, kind, first and last date and
// a few fields of its record, then holds the item's whole record as its own
// data file does, then one record per exported reading up to its end.
namespace BulkExchange {

inline constexpr char Marker[] = "OUTIN_V700";

// A row of the bulk export list.
struct BulkExportItem {
    int16_t kind = -1;
    bool selected = false;
    QString name;
    bool periodRestricted = false;
    int16_t inputInterval = 0;
    double periodStart = NoDate;
    double periodEnd = NoDate;
    bool paired = false;
};

// A bulk exchange file found in the import folder.
struct BulkImportItem {
    QString path;
    int16_t kind = -1;
    bool selected = false;
    QString name;
    int16_t inputInterval = 0;
    double firstDate = NoDate;
    double lastDate = NoDate;
    int32_t listRow = -1;
    int16_t importType = 0; // 0 add to the item's readings, 1 replace them
    int16_t paired = 0;
    int16_t ownerKind = 0;
};

// The file extension of the kind's bulk exchange file (".ewa" ...); empty for
// a kind that has none.
QString Extension(int kind);
bool HasBulkFile(int kind);

// Writes the item of the row's kind named `name` into `folder`/`fileName`.
// False when the row is not selected, the site holds no such item, the kind
// has no bulk file or the file could not be written whole (nothing is left of
// it then, and an older file of that name stays as it was); True otherwise,
// also when no reading fell in the period, when no file remains. The site's
// data, unsaved flags included, is unchanged.
bool ExportBulkDataFile(const BulkExportItem& row, const QString& folder, const QString& fileName,
                        const QString& name);

// Whether the file can be read and its first field is the marker.
bool HasMarker(const QString& path);

// Whether the file begins with the marker; its parts up to the kind fields
// fill `row` (name, kind, dates, interval, paired flag and owner kind).
bool ReadBulkHeader(const QString& path, BulkImportItem& row);

// Takes one bulk exchange file into the open site as the row's import type
// says, or as a new item when the site has none of that kind and name. The
// whole file is read before anything changes: on any fault the site is left
// as it was and `error` says what, naming the file. True when the item took
// the file's readings.
bool ImportBulkDataFile(const QString& path, BulkImportItem& row, QString* error = nullptr);

} // namespace BulkExchange
