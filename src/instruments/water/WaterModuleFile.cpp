/*
 * Reads and writes the body of a water-level record and fetches readings that were left on disk.
 * Reading and writing pass the same fields in the same order, and the version tests below decide
 * for both which fields a layout has, so a change on one side needs its match on the other. A
 * first read may stop after the level option; EnsureWaterLoaded later opens the stored path and
 * repeats the read in full.
 */
#include "instruments/water/WaterModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "common/TypeModule.h"
#include "files/GenbaModule.h"
#include "files/LoadOnDemand.h"
#include "files/ObservationPointIO.h"
#include "files/SafeFile.h"
#include "files/WorkFolder.h"

#include <limits>

namespace {

// Versions are compared as text.
bool HoldsLongPointCount(const QString& version) { return version > QLatin1String("2.02.902"); }
bool HoldsPipeType(const QString& version) { return version >= QLatin1String("6.90.004"); }
// Used in both directions: a file read in such a version leaves the record marked unsaved, and a
// save to one rounds the values.
bool IsOlderThanRecordForm(const QString& version)
{
    return version < QLatin1String(ObservationPointIO::FirstRecordVersion);
}

// The smallest a reading takes in either form: date, value and an empty remark.
constexpr qsizetype SmallestWaterReading = 8 + 8 + 2;

// A DataFileError leaves the record half filled, so this has to work on a copy; ReadWaterRecord
// gives it one.
void ReadWaterBody(BinaryReader& file, WaterGaugeRecord& record, const QString& version, const QString& path)
{
    record.Header.DecimalDigits = InstModule::GetDefaultDecimalDigits(KindWater);
    InstModule::ReadInstHeader(file, record.Header, version, GenbaModule::GetGenbaSignature());
    record.Memo = file.ReadLengthString();
    // Version 2.02.902 itself still has the 16-bit count; only a text that sorts after it has 32
    // bits.
    const int32_t count = HoldsLongPointCount(version) ? file.ReadInt32() : file.ReadInt16();
    // Also checked when the readings stay on disk: callers loop over the count.
    file.CheckCount(count, SmallestWaterReading);
    record.PointCount = count;
    if (HoldsPipeType(version))
        record.PipeType = file.ReadInt16();

    // Stopping here leaves PointCount at, say, 120 with Points empty, and the fields stored after
    // the readings keep the values the record came in with. An empty path forces the whole read
    // even while LoadDynaActive is set.
    if (!path.isEmpty() && FileModule::LoadDynaActive) {
        record.Points.clear();
        record.DataPath = path;
        record.Loaded = false;
        record.Unsaved = false;
        return;
    }

    // Sized from the file's own count, so CheckCount has to run before this line.
    std::vector<ObservationPoint> points(static_cast<size_t>(count));
    for (ObservationPoint& point : points)
        ObservationPointIO::Read(file, point, version);
    record.Points = std::move(points);
    record.InputInterval = file.ReadInt16();
    record.OwnerKind = file.ReadInt16();
    if (XMLStandardModule::HoldsXmlSettings(version)) {
        XMLStandardModule::ReadXmlHeaderSettings(file, version, record.XmlHeader);
        XMLStandardModule::ReadXmlWaterSettings(file, version, record.XmlWater);
    }
    if (IsOlderThanRecordForm(version))
        record.Unsaved = true; // rewritten in the current layout at the next save
    record.Loaded = true;
}

} // namespace

namespace WaterModule {

bool ReadWaterRecord(BinaryReader& file, WaterGaugeRecord& record, const QString& version, const QString& path)
{
    // Starts as a copy, not a blank record, because what the layout lacks, such as PipeType before
    // 6.90.004, has to carry over.
    WaterGaugeRecord read = record;
    try {
        ReadWaterBody(file, read, version, path);
    } catch (const DataFileError&) {
        return false;
    }
    record = std::move(read);
    return true;
}

bool WriteWaterRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    if (index < 0 || size_t(index) >= WaterRecords.size())
        return false;
    WaterGaugeRecord& record = WaterRecords[size_t(index)];
    // A record whose read stopped early has a count but no readings; writing it would store a
    // count with nothing behind it.
    if (record.PointCount < 0 || record.Points.size() != size_t(record.PointCount))
        return false; // the readings are not in memory
    const bool longCount = HoldsLongPointCount(version);
    // For example, 40000 readings exceed 32767, and the cast below would change the number.
    if (!longCount && record.PointCount > std::numeric_limits<int16_t>::max())
        return false; // that layout's count cannot hold them
    try {
        InstModule::WriteInstHeader(file, record.Header, version);
        file.WriteLengthString(record.Memo);
        if (longCount)
            file.WriteInt32(record.PointCount);
        else
            file.WriteInt16(int16_t(record.PointCount));
        if (HoldsPipeType(version))
            file.WriteInt16(record.PipeType);
        const bool rounded = IsOlderThanRecordForm(version);
        for (const ObservationPoint& point : record.Points) {
            // Rounds a copy, 12.3456 to 12.346, so the reading in memory keeps its digits.
            if (rounded) {
                ObservationPoint written = point;
                written.value = TypeModule::RoundHalfUp(point.value, 3);
                ObservationPointIO::Write(file, written, version);
            } else {
                ObservationPointIO::Write(file, point, version);
            }
        }
        file.WriteInt16(record.InputInterval);
        file.WriteInt16(record.OwnerKind);
        if (XMLStandardModule::HoldsXmlSettings(version)) {
            XMLStandardModule::WriteXmlHeaderSettings(file, version, record.XmlHeader);
            XMLStandardModule::WriteXmlWaterSettings(file, version, record.XmlWater);
        }
    } catch (const DataFileError&) {
        return false; // a text longer than its count field can hold
    }
    record.Unsaved = false;
    return true;
}

bool EnsureWaterLoaded(int32_t index)
{
    if (index < 0 || size_t(index) >= WaterRecords.size())
        return false;
    WaterGaugeRecord& record = WaterRecords[size_t(index)];
    // DataPath stays set after a load, so Loaded is what prevents a second read. After a failure
    // it stays false and the next call tries again.
    if (record.DataPath.isEmpty() || record.Loaded)
        return true;
    // Copied now, because ReadWaterRecord replaces the whole header.
    const QString name = record.Header.Name;
    const auto bytes = SafeFile::ReadFileWhole(FileModule::ResolveDataPath(record.DataPath));
    if (!bytes)
        return false;
    BinaryReader file(*bytes);
    QString version;
    const auto header =
        FileModule::ReadFileHeader(file, QString::fromLatin1(DataFileSignature::Water), version);
    if (header == FileModule::HeaderCheckResult::OtherKind || header == FileModule::HeaderCheckResult::UnknownVersion)
        return false;
    if (!ReadWaterRecord(file, record, version, QString()))
        return false;
    record.Header.Name = name; // another site's item keeps the name it has here
    record.Loaded = true;
    return true;
}

} // namespace WaterModule
