#pragma once

#include "files/InstrumentKind.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class CItem;

// The request "Request.xml" that tells the map viewer what to show: the asking
// program and its mode, the map centre and one marker part per item of the
// plan. Elements and attributes stand in the order in which they are added;
// the file is in the Japanese code page, as its declaration says.
class CPlaneXml {
public:
    // Appends "hostApp" with the name "Tervix" and the mode ("Map" or "Figure").
    void SetMode(const QString& mode);
    // Appends "centerPos"; the caller passes coordinates that are not missing.
    void SetCenterPos(double lonX, double latY, int16_t jpRectNo, int16_t baseJpProjNo);
    // Appends the item's "parts" with its "points" and "point". lonX and latY
    // are MissingValue when not known; `coordType` and `jpCoordNo` are the plan's.
    void AddPoint(const CItem& item, double lonX, double latY, int16_t coordType, int16_t jpCoordNo);

    // The whole document as it is saved.
    QByteArray ToBytes() const;
    // Replaces the file only once the new one is complete. False (with the
    // reason in `errorText` when given) when it could not be written.
    bool Save(const QString& path, QString* errorText = nullptr) const;

    // The "parts" name of an other-series item: its series' own kind name, or
    // the general kind name when it has none or cannot be found.
    static QString GetOtherKindName(const QString& itemName);
    // Fixed six decimals, "" for a missing value.
    static QString FormatCoordinate(double value);
    // A colour 0x00BBGGRR as the six hexadecimal digits BBGGRR.
    static QString FormatColor(int32_t color);
    // "1" degrees, "2" plane rectangular of a known zone, "3" drawing coordinates.
    static QString ReferType(int16_t coordType, int16_t jpCoordNo);

private:
    void Grow(size_t bytes);
    void Put(std::string_view bytes);
    template <size_t N>
    void Put(const char (&text)[N]);
    // Appends ` name="value"`, `lead` being ` name="`.
    template <size_t N>
    void PutAttribute(const char (&lead)[N], std::string_view value);

    // The children of "param" as they are written, in the order they were
    // added, already in the code page: the first `used_` bytes of `body_`.
    std::string body_;
    size_t used_ = 0;
    // Each kind's name in the file's bytes, converted on its first item.
    std::array<QByteArray, InstrumentKindCount> kindNames_;
    // The last text converted, kept to reuse its buffer.
    QByteArray scratch_;
};
