#pragma once

#include "exchange/xml/XmlSheetReader.h"
#include "files/InstHeader.h"

#include <QString>

#include <algorithm>
#include <vector>

// The values a data-sheet reader takes from a sheet's texts, and the position
// part every kind's sheet carries.
namespace XmlSheetValues {

// The number of a text; the missing value for an empty or blank one.
double NumberOrMissing(const QString& text);
// The date of "yyyy-mm-dd" with the time of "h:nn" added when that is one;
// NoDate when the first is no date.
double DateAndTime(const QString& dateText, const QString& timeText);
// Shows the reader's warning; false, for the reader to return.
bool Warn(const QString& text);

// "要素「<name>」がありません。" with the line when there is one.
QString MissingElement(const QString& name, int64_t line = 0);

// The position items of a sheet: longitude, latitude, elevation, the local X
// and Y, and the comment, checked whole before any is taken.
class Location {
public:
    // `placeTag` names the element of the installation place, when the kind
    // carries one.
    explicit Location(const QString& placeTag = {}) : placeTag_(placeTag) {}

    // A "ローカル座標" record as it is read; false with nothing kept when
    // the file holds absurdly many.
    bool TakeLocal(const XmlSheetReader::XmlRecord& record);
    // Reads the items of the sheet; false with the reason when one is missing
    // or does not fit its field.
    bool Read(const XmlSheetReader::XmlSheetData& sheet, QString& reason);
    // Stores the items into `header` (and `paired` alongside): all of them for
    // a new instrument, else each the user agrees to where it differs.
    void Apply(InstHeader& header, InstHeader* paired, bool takeAll) const;

private:
    InstAngle longitude_;
    InstAngle latitude_;
    QString longitudeText_;
    QString latitudeText_;
    double elevation_ = MissingValue;
    bool hasX_ = false;
    bool hasY_ = false;
    double x_ = MissingValue;
    double y_ = MissingValue;
    QString placeTag_;
    bool hasPlace_ = false;
    QString place_;
    bool hasComment_ = false;
    QString comment_;
    std::vector<XmlSheetReader::XmlRecord> locals_;
};

// Puts `fresh` in before reading `at` (clamped to the readings) and keeps the
// readings in date order: undated ones after the dated, equal dates in the
// order they had. `points` holds `count` readings; a spare after them goes.
template <typename Point, typename DateOf>
void InsertInDateOrder(std::vector<Point>& points, int32_t& count, int32_t at, std::vector<Point>&& fresh,
                       DateOf dateOf)
{
    points.resize(size_t(std::max(count, 0)));
    const int32_t p = std::clamp<int32_t>(at, 0, int32_t(points.size()));
    points.insert(points.begin() + p, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    auto key = [&dateOf](const Point& point) { return dateOf(point) == NoDate ? 1e300 : dateOf(point); };
    std::stable_sort(points.begin(), points.end(),
                     [&key](const Point& a, const Point& b) { return key(a) < key(b); });
    count = int32_t(points.size());
}

} // namespace XmlSheetValues
