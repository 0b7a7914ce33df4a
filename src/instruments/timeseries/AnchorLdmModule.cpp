/*
 * Keeps the table of anchor load meters and moves their records to and from the binary site data.
 * Table work such as finding, adding, removing and window handling is passed to the shared
 * KindTable, which reaches back through AnchorLdmSeriesKind for the table and the clear and read
 * functions. Reading and writing must keep the same field order, and the two anchor blocks exist
 * only from BlocksVersion on. With loading on demand a read stops after the count, and the rest
 * has to be loaded before the record can be written.
 */
#include "instruments/timeseries/AnchorLdmModule.h"

#include "files/ObservationPointIO.h"
#include "instruments/timeseries/GaugeSeriesTable.h"

namespace {

constexpr int AnchorKind = KindAnchorLdm;
// Date, value and the remark's count: the least a reading takes in a file.
constexpr qsizetype AnchorReadingMinBytes = 18;

// The description KindTable is instantiated with. Its function pointers are fixed at compile time,
// so their signatures must fit what the template calls.
struct AnchorLdmSeriesKind {
    using Record = AnchorLdmGaugeRecord;
    static constexpr int16_t Code = AnchorKind;
    static constexpr EditFormKind Pool = EditFormKind::AnchorLdm;
    static constexpr bool DatesByInterval = false;
    static std::vector<Record>& Table() { return AnchorLdmModule::Gauges(); }
    static constexpr auto Clear = &AnchorLdmModule::ClearAnchorLdmRecord;
    static constexpr auto Read = &AnchorLdmModule::ReadAnchorLdmRecord;
};

using AnchorTable = GaugeSeries::KindTable<AnchorLdmSeriesKind>;

// Versions are compared as text, character by character, so the order holds for versions written
// in the same pattern. The gate version itself counts as reached.
bool AnchorVersionFrom(const QString& version, const char* gate)
{
    return version.compare(QLatin1String(gate)) >= 0;
}

} // namespace

namespace AnchorLdmModule {

std::vector<AnchorLdmGaugeRecord>& Gauges()
{
    // Built on the first call and kept until the program ends. Adding a gauge can move the records
    // in memory, so a reference or pointer to one must not be held across an insertion.
    static std::vector<AnchorLdmGaugeRecord> gauges;
    return gauges;
}

void ClearObservationPoint(ObservationPoint& reading)
{
    reading.Clear();
}

void ClearAnchorSpec(AnchorSpec& block)
{
    block = AnchorSpec{};
}

void ClearAnchorReferenceLoads(AnchorReferenceLoads& block)
{
    block = AnchorReferenceLoads{};
}

void ClearAnchorLdmRecord(AnchorLdmGaugeRecord& record)
{
    record = AnchorLdmGaugeRecord{};
    // The header is cleared after the assignment; the other way round, the fresh record would
    // overwrite it.
    InstModule::ClearInstHeader(record.Header);
}

void CopyAnchorLdmRecord(AnchorLdmGaugeRecord& destination, const AnchorLdmGaugeRecord& source)
{
    // Copies the whole state, including the unsaved mark, the on-demand path and the change count,
    // not only the readings.
    destination = source;
}

void MarkAnchorLdmModified(AnchorLdmGaugeRecord& record)
{
    AnchorTable::MarkModified(record);
}

void ResizeAnchorLdmPoints(AnchorLdmGaugeRecord& record, int32_t n)
{
    GaugeSeries::ResizePoints(record, n);
}

int32_t NewAnchorLdmGauge(const QString& name)
{
    return AnchorTable::New(name);
}

void RemoveAnchorLdmRow(int32_t index)
{
    AnchorTable::RemoveRowAt(index);
}

bool RemoveAnchorLdmGauge(const QString& name)
{
    return AnchorTable::Remove(name);
}

bool CheckAnchorLdmNameUnique(const QString& name, int32_t ownIndex)
{
    return AnchorTable::CheckName(name, ownIndex);
}

int32_t FindAnchorLdmGauge(const QString& name, bool load)
{
    return AnchorTable::Find(name, load);
}

bool EnsureAnchorLdmLoaded(int32_t index)
{
    return AnchorTable::EnsureLoadedAt(index);
}

double GetAnchorLdmPointDate(int32_t index, int32_t position)
{
    return AnchorTable::PointDate(index, position);
}

int32_t FindAnchorLdmPointAtDate(double date, int32_t index)
{
    return AnchorTable::PointAtDate(date, index);
}

void GetAnchorLdmDataTerm(int32_t index, double& first, double& last)
{
    AnchorTable::DataTermAt(index, first, last);
}

void ReadAnchorSpec(BinaryReader& file, AnchorSpec& block, const QString& version)
{
    // Filled aside and moved at the end, so an exception in the middle leaves `block` as it was.
    // For a version before the blocks nothing is read and `block` is reset to its empty defaults.
    AnchorSpec read;
    if (AnchorVersionFrom(version, BlocksVersion)) {
        read.Text1 = file.ReadLengthString();
        read.Text2 = file.ReadLengthString();
        read.Text3 = file.ReadLengthString();
        read.Value = file.ReadDouble();
        // The file has always held the integers in the order 1, 3, 2.
        read.Integer1 = file.ReadInt32();
        read.Integer3 = file.ReadInt32();
        read.Integer2 = file.ReadInt32();
        read.Text4 = file.ReadLengthString();
        read.Text5 = file.ReadLengthString();
    }
    block = std::move(read);
}

void WriteAnchorSpec(BinaryWriter& file, const AnchorSpec& block, const QString& version)
{
    // An older version gets no placeholder either: the reader skips the block by the same test,
    // and a single extra byte would shift all that follows.
    if (!AnchorVersionFrom(version, BlocksVersion))
        return;
    file.WriteLengthString(block.Text1);
    file.WriteLengthString(block.Text2);
    file.WriteLengthString(block.Text3);
    file.WriteDouble(block.Value);
    file.WriteInt32(block.Integer1);
    // Integer3 goes before Integer2 to match the reader; putting them in numeric order would swap
    // the two values on the next load.
    file.WriteInt32(block.Integer3);
    file.WriteInt32(block.Integer2);
    file.WriteLengthString(block.Text4);
    file.WriteLengthString(block.Text5);
}

void ReadAnchorReferenceLoads(BinaryReader& file, AnchorReferenceLoads& block, const QString& version)
{
    AnchorReferenceLoads read;
    if (AnchorVersionFrom(version, BlocksVersion)) {
        // No counts are stored for the four texts and twelve loads, so the array sizes in the
        // structure are part of the file format.
        for (QString& text : read.Texts)
            text = file.ReadLengthString();
        read.Value1 = file.ReadDouble();
        read.Value2 = file.ReadDouble();
        read.Text5 = file.ReadLengthString();
        for (double& load : read.Loads)
            load = file.ReadDouble();
    }
    block = std::move(read);
}

void WriteAnchorReferenceLoads(BinaryWriter& file, const AnchorReferenceLoads& block, const QString& version)
{
    if (!AnchorVersionFrom(version, BlocksVersion))
        return;
    for (const QString& text : block.Texts)
        file.WriteLengthString(text);
    file.WriteDouble(block.Value1);
    file.WriteDouble(block.Value2);
    file.WriteLengthString(block.Text5);
    for (double load : block.Loads)
        file.WriteDouble(load);
}

// Returns true for a whole record and also for one left to be loaded on demand; `Loaded` tells
// them apart. A DataFileError becomes false, while other exceptions pass to the caller.
bool ReadAnchorLdmRecord(BinaryReader& file, AnchorLdmGaugeRecord& record, const QString& version,
                         const QString& path)
{
    // Read into a copy: a damaged file leaves the record as it was.
    AnchorLdmGaugeRecord read = GaugeSeries::CopyWithoutReadings(record);
    const ObservationPointIO::Form form = ObservationPointIO::FormOf(version);
    try {
        // Set before the header is read, so that the default stands wherever the header read does
        // not replace it.
        read.Header.DecimalDigits = InstModule::GetDefaultDecimalDigits(AnchorKind);
        InstModule::ReadInstHeader(file, read.Header, version, GenbaModule::GetGenbaSignature());
        read.DataPath = file.ReadLengthString();
        read.Count = file.ReadInt32();
        // The count is tested before memory is reserved from it: 1000 readings take at least 18000
        // bytes.
        file.CheckCount(read.Count, AnchorReadingMinBytes);
        // On demand only the header, path and count are taken. `Points` stays empty while `Count`
        // already holds the stored number, so `Loaded` has to be checked before indexing by it.
        // The file position is left just after the count, not at the end of the record.
        if (!path.isEmpty() && FileModule::LoadDynaActive) {
            read.DynaPath = path;
            read.Loaded = false;
            read.NeedSave = false;
            record = std::move(read);
            return true;
        }
        if (read.Count > 0) {
            // One place more than the count, for the spare empty reading at the end: 3 readings
            // give 4 elements, with the spare at index 3. A count of 0 leaves the vector empty,
            // without a spare.
            read.Points.reserve(size_t(read.Count) + 1);
            for (int32_t i = 0; i < read.Count; ++i)
                ObservationPointIO::Read(file, read.Points.emplace_back(), form);
            read.Points.emplace_back();
        }
        read.InpType = file.ReadInt32();
        // A record read in the field-by-field form is marked unsaved from the start, though nobody
        // has edited it.
        read.NeedSave = form == ObservationPointIO::Form::FieldByField;
        read.Loaded = true;
        ReadAnchorSpec(file, read.Spec, version);
        ReadAnchorReferenceLoads(file, read.RefLoads, version);
    } catch (const DataFileError&) {
        return false;
    }
    // The only point where a full read reaches the caller's record, after both blocks have been
    // read without error.
    record = std::move(read);
    return true;
}

bool WriteAnchorLdmRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    // A record still waiting on demand has a count but no readings, so it is loaded first; if that
    // fails, nothing is written.
    if (!EnsureAnchorLdmLoaded(index))
        return false;
    AnchorLdmGaugeRecord& record = Gauges()[size_t(index)];
    // Guards the loop below, which indexes `Points` up to `Count`. The spare element makes the
    // vector longer than the count, so only a shorter one is refused.
    if (record.Count < 0 || size_t(record.Count) > record.Points.size())
        return false;
    // A text too long for its count field fails the write and takes back
    // what was written of the record, so no half record is left.
    const qsizetype start = file.Size();
    const ObservationPointIO::Form form = ObservationPointIO::FormOf(version);
    try {
        InstModule::WriteInstHeader(file, record.Header, version);
        file.WriteLengthString(record.DataPath);
        file.WriteInt32(record.Count);
        // Reserves the least the readings can take, 18 bytes each; remarks can make the record
        // longer.
        file.Reserve(qsizetype(record.Count) * AnchorReadingMinBytes);
        for (int32_t i = 0; i < record.Count; ++i)
            ObservationPointIO::Write(file, record.Points[size_t(i)], form);
        file.WriteInt32(record.InpType);
        WriteAnchorSpec(file, record.Spec, version);
        WriteAnchorReferenceLoads(file, record.RefLoads, version);
    } catch (const DataFileError&) {
        file.Truncate(start);
        return false;
    }
    // Cleared only after the last field is written, so a failed write leaves the record marked as
    // it was.
    record.NeedSave = false;
    return true;
}

int32_t AllocAnchorLdmWindow()
{
    return AnchorTable::AllocWindow();
}

int32_t FindAnchorLdmWindow(const QString& name)
{
    return AnchorTable::FindWindow(name);
}

void OpenAnchorLdmWindow(int32_t index)
{
    AnchorTable::OpenWindow(index);
}

} // namespace AnchorLdmModule
