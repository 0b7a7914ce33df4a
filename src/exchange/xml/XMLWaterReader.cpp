/*
 * Reads a water-level sheet and merges it into a gauge. While the file is parsed, a callback
 * gathers measurements and local coordinates into local variables; then the test code and the
 * location are checked. After that the values go into copies of the gauge and of the paired
 * instrument's header, which replace the originals in the last step, so a refused file changes
 * neither. ReadWaterXmlForGauge() does this for a gauge of the site's list, loading it beforehand
 * and marking it afterwards.
 */
#include "exchange/xml/XMLWaterModule.h"

#include "exchange/xml/XmlSheetDocument.h"
#include "exchange/xml/XmlSheetValues.h"
#include "files/GenbaRecord.h"
#include "instruments/inclinometer/store/InclinoGaugeRecord.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistGaugeRecord.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/water/WaterModule.h"
#include "platform/MessageBoxes.h"

#include <algorithm>

namespace XMLWaterModule {

namespace {

// The header of the borehole instrument that keeps this water level; none
// when there is no such instrument.
InstHeader* PairedHeader(const WaterGaugeRecord& gauge)
{
    const QString& name = gauge.Header.Name;
    // The owner kind picks the list and the shared name picks the record. The pointer leads into
    // that list, so it must not be kept across a change of the list's size.
    switch (gauge.OwnerKind) {
    case 1: {
        const int32_t i = InclinoModule::FindInclinoGauge(name, true);
        return i < 0 ? nullptr : &InclinoModule::InclinoRecords[size_t(i)].Header;
    }
    case 2: {
        const int32_t i = DistModule::FindDistGauge(name, true);
        return i < 0 ? nullptr : &DistModule::DistGauges[size_t(i)].Header;
    }
    case 3: {
        const int32_t i = StratumModule::FindStratumGauge(name, true);
        return i < 0 ? nullptr : &StratumModule::StratumRecords[size_t(i)].Header;
    }
    default:
        return nullptr;
    }
}

} // namespace

bool ReadWaterXml(const QString& path, WaterGaugeRecord& gauge, int32_t insertPosition, bool newGauge)
{
    std::vector<ObservationPoint> read;
    XmlSheetValues::Location location;
    XmlSheetReader::XmlReadOptions options;
    options.recordTags = {QStringLiteral("測定"), QStringLiteral("ローカル座標")};
    // Both tags arrive here: coordinates go to the location, measurements to `read`. Returning
    // false with a reason refuses the sheet.
    options.onRecord = [&read, &location](const XmlSheetReader::XmlRecord& record, QString& reason) {
        if (record.tag != QStringLiteral("測定"))
            return location.TakeLocal(record);
        // Only date and level are required; time and remark are read without this test.
        for (const char16_t* child : {u"年月日", u"水位"})
            if (!record.Has(QString::fromUtf16(child))) {
                reason = XmlSheetValues::MissingElement(QString::fromUtf16(child), record.line);
                return false;
            }
        ObservationPoint p;
        p.date = XmlSheetValues::DateAndTime(record.Leaf(QStringLiteral("年月日")), record.Leaf(QStringLiteral("時刻")));
        const double level = XmlSheetValues::NumberOrMissing(record.Leaf(QStringLiteral("水位")));
        // The sheet's sign is the reverse of the stored one: -3.20 in the file becomes 3.20.
        // MissingValue has to pass unchanged, since its negative would look like a real reading.
        p.value = level == MissingValue ? MissingValue : 0.0 - level;
        p.remark = record.Leaf(QStringLiteral("備考"));
        read.push_back(std::move(p));
        return true;
    };
    XmlSheetReader::XmlReadResult result = XmlSheetReader::ReadFile(path, options);
    if (!result.ok)
        return XmlSheetValues::Warn(XmlSheetReader::FailureMessage(path, result));
    const XmlSheetReader::XmlSheetData& sheet = result.data;
    if (!sheet.Has(QStringLiteral("試験コード")) || sheet.First(QStringLiteral("試験コード")).trimmed() != QLatin1String("B1312"))
        return XmlSheetValues::Warn(QStringLiteral("このデータファイルは孔内水位データに反映できません"));
    QString reason;
    if (!location.Read(sheet, reason))
        return XmlSheetValues::Warn(XmlSheetReader::FailureMessage(path, {false, 0, reason, {}}));

    // Everything is checked: from here on the copy takes what it is given.
    WaterGaugeRecord copy = gauge;
    if (newGauge)
        copy.InputInterval = 2;
    else
        XMLStandardModule::OfferSiteNamesFromXml(sheet, OpenGenba);
    InstHeader* paired = PairedHeader(copy);
    // Apply() works on a copy of the paired header too, so that both records change together at
    // the end.
    InstHeader pairedCopy = paired ? *paired : InstHeader{};
    location.Apply(copy.Header, paired ? &pairedCopy : nullptr, newGauge);

    copy.Header.DrillDepth = XmlSheetValues::NumberOrMissing(sheet.First(QStringLiteral("下端深度")));

    // A sheet without measurements still updates the location, but leaves the points and the
    // Unsaved flag alone.
    if (!read.empty()) {
        XmlSheetValues::InsertInDateOrder(copy.Points, copy.PointCount, insertPosition, std::move(read),
                                          [](const ObservationPoint& p) { return p.date; });
        WaterModule::ResizeWaterPoints(copy, copy.PointCount);
        copy.Unsaved = true;
    }
    gauge = std::move(copy);
    // The paired header belongs to another instrument's list, so replacing the water gauge above
    // leaves this pointer valid.
    if (paired)
        *paired = pairedCopy;
    return true;
}

bool ReadWaterXmlForGauge(const QString& path, int32_t index, int32_t insertPosition)
{
    // Loading comes last in the test, so it is tried just for a valid index, and before the merge,
    // which copies the gauge's present points.
    if (index < 0 || size_t(index) >= WaterModule::WaterRecords.size() || !WaterModule::EnsureWaterLoaded(index))
        return false;
    WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(index)];
    if (!ReadWaterXml(path, gauge, insertPosition, false))
        return false;
    // Reached only after a successful read; a refused file does not mark the gauge.
    WaterModule::MarkWaterModified(gauge);
    return true;
}

} // namespace XMLWaterModule
