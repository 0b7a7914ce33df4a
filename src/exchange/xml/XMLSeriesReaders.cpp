/*
 * Reads tiltmeter and extensometer sheets into their records and tells whether an instrument has
 * readings worth saving. Each reader collects points through callbacks while the file is parsed,
 * then checks the sheet's code and location, and only then changes a copy of the record that
 * replaces the original at the end. The Load functions wrap the readers for instruments in the
 * global tables: they make sure the data is loaded, read with questions enabled, and mark the
 * record modified only on success.
 */
#include "exchange/xml/XMLSeriesModules.h"

#include "common/TypeModule.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "exchange/xml/XmlSheetValues.h"
#include "files/GenbaRecord.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/timeseries/TiltModule.h"
#include "platform/MessageBoxes.h"

#include <cmath>
#include <map>

namespace {

// A sheet without the code element is treated like one with a different code.
bool CodeIs(const XmlSheetReader::XmlSheetData& sheet, const char* code)
{
    return sheet.Has(QStringLiteral("試験コード")) &&
           sheet.First(QStringLiteral("試験コード")).trimmed() == QLatin1String(code);
}

// "date,value" of a series point; false when either part is unusable.
bool ParseXyValue(const QString& text, double& date, double& value)
{
    // Splits at the first comma, so anything after it belongs to the number. Both outputs may have
    // been written even when the result is false, so callers use them only on true.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    date = TypeModule::TextToDateOr(text.left(comma).trimmed(), NoDate);
    value = TypeModule::TextToDoubleOr(text.mid(comma + 1), MissingValue);
    return date != NoDate && value != MissingValue;
}

} // namespace

namespace XMLTiltModule {

bool HasTiltReadings(int32_t index)
{
    // The index is checked before it is handed on, and the points are looked at only after loading
    // has succeeded.
    if (index < 0 || size_t(index) >= TiltGauges.size() || !TiltModule::EnsureTiltLoaded(index))
        return false;
    const TiltGaugeRecord& r = TiltGauges[size_t(index)];
    // PointCount and the vector's size are both respected, so a count larger than the stored
    // points does not run past the end.
    for (int32_t i = 0; i < r.PointCount && size_t(i) < r.Points.size(); ++i) {
        const TiltObservationPoint& p = r.Points[size_t(i)];
        if (p.Date != NoDate && (p.TiltNS != MissingValue || p.TiltEW != MissingValue))
            return true;
    }
    return false;
}

// Works in stages: parse and collect series, check code, input form and location, merge the two
// directions by date, then replace the record. Every refusal happens before `record` is touched.
bool ReadTiltXml(const QString& path, TiltGaugeRecord& record, int32_t insertAt, bool silent)
{
    // The usable points of each numbered series, by its place in the sheet.
    struct Series {
        // -1 stands for a series without a usable number, -2 for one whose points are still coming
        // in.
        int number = -1;
        std::vector<std::pair<double, double>> points;
    };
    std::vector<Series> series;
    std::vector<int> itemNumbers;
    XmlSheetValues::Location location;
    XmlSheetReader::XmlReadOptions options;
    options.recordTags = {QStringLiteral("データ系列"), QStringLiteral("ローカル座標")};
    options.streamLeafTag = QStringLiteral("XY値");
    // Turns the item number into an int, so "2.4" gives 2. The limit keeps the conversion within
    // int range, and writing it as a negated comparison also sends NaN to -1.
    auto numberOf = [](const XmlSheetReader::XmlRecord& r) {
        const double n = TypeModule::TextToDoubleOr(r.Leaf(QStringLiteral("データ項目番号")), MissingValue);
        return n == MissingValue || !(std::abs(n) < 1e9) ? -1 : int(std::nearbyint(n));
    };
    options.onStreamLeaf = [&](const XmlSheetReader::XmlRecord& r, const QString& text, QString&) {
        if (r.tag != QStringLiteral("データ系列"))
            return true;
        // Points of series numbered outside 1 to 4 are passed over, as are unusable points below;
        // neither makes the read fail.
        const int n = numberOf(r);
        if (n < 1 || n > 4)
            return true;
        double date = NoDate, value = MissingValue;
        if (ParseXyValue(text, date, value)) {
            if (series.empty() || series.back().number != -2)
                series.push_back({-2, {}}); // open; numbered when the series ends
            series.back().points.emplace_back(date, value);
        }
        return true;
    };
    options.onRecord = [&](const XmlSheetReader::XmlRecord& r, QString&) {
        if (r.tag != QStringLiteral("データ系列"))
            return location.TakeLocal(r);
        const int n = numberOf(r);
        // Each series is noted here, even one without usable points, because the input form check
        // below looks at numbers and not at points.
        itemNumbers.push_back(n);
        // Closes the entry opened by the first usable point. A series that had none gets an empty
        // entry of its own; if it is the last of its number, it is the one chosen in the merge.
        if (!series.empty() && series.back().number == -2)
            series.back().number = n;
        else
            series.push_back({n, {}});
        return true;
    };
    XmlSheetReader::XmlReadResult result = XmlSheetReader::ReadFile(path, options);
    if (!result.ok)
        return XmlSheetValues::Warn(XmlSheetReader::FailureMessage(path, result));
    if (!CodeIs(result.data, "B1721"))
        return XmlSheetValues::Warn(QStringLiteral("このデータファイルは地盤傾斜計データに反映できません"));
    // The series of the record's input form: 1 and 2 for differences, 3 and 4 cumulative.
    const int ns = record.Header.ValueMode == 0 ? 1 : record.Header.ValueMode == 1 ? 3 : -1;
    // One of the two directions is enough. With ValueMode 1, ns is 3, so a sheet holding only
    // series 4 passes while one holding only 1 and 2 is refused. A ValueMode other than 0 or 1
    // refuses every sheet.
    if (ns < 0 || std::none_of(itemNumbers.begin(), itemNumbers.end(), [ns](int n) { return n == ns || n == ns + 1; }))
        return XmlSheetValues::Warn(QStringLiteral("このデータファイルはデータ入力形式（前回差⇔累積）が違います。"));
    QString reason;
    if (!location.Read(result.data, reason))
        return XmlSheetValues::Warn(XmlSheetReader::FailureMessage(path, {false, 0, reason, {}}));

    // Merged by date: the last point of a date in a series counts.
    std::map<double, TiltObservationPoint> merged;
    // Side 0 fills N-S and side 1 E-W. N-S points on days 1 and 2 with E-W points on days 2 and 3
    // give three readings, the middle one holding both values. Dates are map keys, so two points
    // meet only when their dates are exactly equal.
    for (int side = 0; side < 2; ++side) {
        const Series* chosen = nullptr;
        for (const Series& s : series)
            if (s.number == ns + side)
                chosen = &s; // the last of that number
        if (!chosen)
            continue;
        for (const auto& [date, value] : chosen->points) {
            TiltObservationPoint& p = merged[date];
            p.Date = date;
            (side == 0 ? p.TiltNS : p.TiltEW) = value;
        }
    }

    // Nothing refuses the sheet from here on; the changes are made on a copy that is moved into
    // the record in one step.
    TiltGaugeRecord copy = record;
    if (!silent)
        XMLStandardModule::OfferSiteNamesFromXml(result.data, OpenGenba);
    location.Apply(copy.Header, nullptr, silent);
    // A sheet without usable points still counts as read: its location is applied and the readings
    // stay as they were.
    if (!merged.empty()) {
        std::vector<TiltObservationPoint> fresh;
        fresh.reserve(merged.size());
        // The map is walked in key order, so the new points are already ascending by date.
        for (auto& [date, point] : merged)
            fresh.push_back(std::move(point));
        XmlSheetValues::InsertInDateOrder(copy.Points, copy.PointCount, insertAt, std::move(fresh),
                                          [](const TiltObservationPoint& p) { return p.Date; });
        TiltModule::ResizeTiltPoints(copy, copy.PointCount);
    }
    record = std::move(copy);
    return true;
}

bool LoadTiltXml(const QString& path, int32_t index, int32_t insertAt)
{
    if (index < 0 || size_t(index) >= TiltGauges.size() || !TiltModule::EnsureTiltLoaded(index))
        return false;
    if (!ReadTiltXml(path, TiltGauges[size_t(index)], insertAt, false))
        return false;
    // Reached only after a successful read, so a refused sheet does not mark the instrument as
    // changed.
    TiltModule::MarkTiltModified(TiltGauges[size_t(index)]);
    return true;
}

} // namespace XMLTiltModule

namespace XMLExpandModule {

// Needs date and value in the same reading; unlike the tiltmeter there is only one value to look
// for.
bool HasExpandReadings(int32_t index)
{
    if (index < 0 || size_t(index) >= ExpandGauges.size() || !ExpandModule::EnsureExpandLoaded(index))
        return false;
    const ExpandGaugeRecord& r = ExpandGauges[size_t(index)];
    for (int32_t i = 0; i < r.PointCount && size_t(i) < r.Points.size(); ++i)
        if (r.Points[size_t(i)].date != NoDate && r.Points[size_t(i)].value != MissingValue)
            return true;
    return false;
}

// Each measurement record becomes one reading, with no merging by date as for the tiltmeter.
// Readings gather in a local list, so the record is unchanged if the parse, the code or the
// location fails.
bool ReadExpandXml(const QString& path, ExpandGaugeRecord& record, int32_t insertAt, bool silent)
{
    std::vector<ObservationPoint> read;
    XmlSheetValues::Location location(QStringLiteral("杭_記録器_の設置場所"));
    XmlSheetReader::XmlReadOptions options;
    options.recordTags = {QStringLiteral("測定"), QStringLiteral("ローカル座標")};
    options.onRecord = [&](const XmlSheetReader::XmlRecord& r, QString& reason) {
        if (r.tag != QStringLiteral("測定"))
            return location.TakeLocal(r);
        // A missing date element stops the whole read, and the reason carries the line for the
        // message. Only the element's presence is tested here, not whether its text is a date.
        if (!r.Has(QStringLiteral("測定日"))) {
            reason = XmlSheetValues::MissingElement(QStringLiteral("測定日"), r.line);
            return false;
        }
        ObservationPoint p;
        p.date = XmlSheetValues::DateAndTime(r.Leaf(QStringLiteral("測定日")), {});
        // A missing or blank displacement stays missing.
        p.value = XmlSheetValues::NumberOrMissing(r.Leaf(QStringLiteral("変位量")));
        read.push_back(std::move(p));
        return true;
    };
    XmlSheetReader::XmlReadResult result = XmlSheetReader::ReadFile(path, options);
    if (!result.ok)
        return XmlSheetValues::Warn(XmlSheetReader::FailureMessage(path, result));
    // The code is known only once the file has been parsed, so a sheet of another kind may be
    // turned down earlier for its structure.
    if (!CodeIs(result.data, "B1725"))
        return XmlSheetValues::Warn(QStringLiteral("このデータファイルは地盤伸縮計データに反映できません"));
    QString reason;
    if (!location.Read(result.data, reason))
        return XmlSheetValues::Warn(XmlSheetReader::FailureMessage(path, {false, 0, reason, {}}));
    // As with the tiltmeter, all refusals lie above and the finished copy replaces the record at
    // the end.
    ExpandGaugeRecord copy = record;
    if (!silent)
        XMLStandardModule::OfferSiteNamesFromXml(result.data, OpenGenba);
    location.Apply(copy.Header, nullptr, silent);
    if (!read.empty()) {
        XmlSheetValues::InsertInDateOrder(copy.Points, copy.PointCount, insertAt, std::move(read),
                                          [](const ObservationPoint& p) { return p.date; });
        ExpandModule::ResizeExpandPoints(copy, copy.PointCount);
    }
    record = std::move(copy);
    return true;
}

bool LoadExpandXml(const QString& path, int32_t index, int32_t insertAt)
{
    if (index < 0 || size_t(index) >= ExpandGauges.size() || !ExpandModule::EnsureExpandLoaded(index))
        return false;
    if (!ReadExpandXml(path, ExpandGauges[size_t(index)], insertAt, false))
        return false;
    // Marks the record only when the sheet was taken.
    ExpandModule::MarkExpandModified(ExpandGauges[size_t(index)]);
    return true;
}

} // namespace XMLExpandModule
