#include "instruments/multilayer/StratumModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "files/DoubleArrayBlock.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "files/SafeFile.h"
#include "files/WorkFolder.h"

#include <QLatin1String>

#include <new>
#include <optional>

namespace {

// Versions up to this one store the survey count in 16 bits.
constexpr char StratumShortCountUpTo[] = "2.02.902";
// From this version the body ends with the missing-reading option.
constexpr char StratumUseFollowFrom[] = "4.00.004";
// From this version each survey is stored whole, its arrays with their bounds;
// files older than it are rewritten at the next save.
constexpr char StratumRecordLayoutFrom[] = "5.90.000";

// The smallest survey on disk: date, row count and an empty remark; in the
// whole-record layout two empty array blocks besides.
constexpr qsizetype StratumMinFieldSurveyBytes = 8 + 2 + 2;
constexpr qsizetype StratumMinRecordSurveyBytes = 8 + 2 + 2 + 2 + 2;

bool StratumHoldsRecordLayout(const QString& version)
{
    return version >= QLatin1String(StratumRecordLayoutFrom);
}

bool StratumHoldsLongCount(const QString& version)
{
    return version > QLatin1String(StratumShortCountUpTo);
}

size_t StratumArraySizeFor(int16_t rowCount)
{
    return rowCount > 0 ? size_t(rowCount) + 1 : 0;
}

void WriteStratumArrayBlock(BinaryWriter& file, const std::vector<double>& elements, int16_t rowCount)
{
    if (rowCount <= 0) {
        file.WriteInt16(0);
        return;
    }
    const size_t size = StratumArraySizeFor(rowCount);
    file.WriteInt16(1);
    file.WriteInt32(int32_t(size));
    file.WriteInt32(0);
    for (size_t i = 0; i < size; ++i)
        file.WriteDouble(i < elements.size() ? elements[i] : MissingValue);
}

// The rows count: each array gets exactly RowCount + 1 elements (none
// without rows), what lies beyond dropped and a missing spare added.
void FitStratumArrays(StratumSurvey& survey)
{
    const size_t size = StratumArraySizeFor(survey.RowCount);
    for (std::vector<double>* column : {&survey.Depth, &survey.Value}) {
        if (column->size() != size)
            column->resize(size, MissingValue);
    }
}

void ReadStratumFieldSurvey(BinaryReader& file, StratumSurvey& survey)
{
    survey.SurveyDate = file.ReadDate();
    survey.RowCount = file.ReadInt16();
    if (survey.RowCount < 0)
        throw DataFileError(QStringLiteral("件数が正しくありません。"));
    file.CheckCount(survey.RowCount, 16);
    survey.Depth.assign(StratumArraySizeFor(survey.RowCount), MissingValue);
    survey.Value.assign(StratumArraySizeFor(survey.RowCount), MissingValue);
    for (int16_t i = 0; i < survey.RowCount; ++i) {
        survey.Depth[size_t(i)] = file.ReadDouble();
        survey.Value[size_t(i)] = file.ReadDouble();
    }
    survey.Remark = file.ReadLengthString();
}

void ReadStratumRecordSurvey(BinaryReader& file, StratumSurvey& survey)
{
    survey.SurveyDate = file.ReadDate();
    survey.RowCount = file.ReadInt16();
    if (survey.RowCount < 0)
        throw DataFileError(QStringLiteral("件数が正しくありません。"));
    // Each array block: a dimension count (0, or 1 followed by the element
    // count and the lower bound), then the elements; both must hold the rows.
    DoubleArrayBlock::ReadColumns(file, survey.RowCount, {&survey.Depth, &survey.Value},
                                  QStringLiteral("配列の形式が正しくありません。"));
    survey.Remark = file.ReadByteCountString();
    FitStratumArrays(survey);
}

void WriteStratumSurvey(BinaryWriter& file, const StratumSurvey& survey, bool recordLayout)
{
    file.WriteDate(survey.SurveyDate);
    const int16_t rows = survey.RowCount > 0 ? survey.RowCount : int16_t(0);
    file.WriteInt16(rows);
    if (recordLayout) {
        WriteStratumArrayBlock(file, survey.Depth, rows);
        WriteStratumArrayBlock(file, survey.Value, rows);
        file.WriteByteCountString(survey.Remark);
        return;
    }
    for (int16_t i = 0; i < rows; ++i) {
        file.WriteDouble(size_t(i) < survey.Depth.size() ? survey.Depth[size_t(i)] : MissingValue);
        file.WriteDouble(size_t(i) < survey.Value.size() ? survey.Value[size_t(i)] : MissingValue);
    }
    file.WriteLengthString(survey.Remark);
}

StratumGaugeRecord* StratumFileEntry(int32_t index)
{
    auto& table = StratumModule::StratumRecords;
    if (index < 0 || index >= OpenGenba.Count(KindStratum) || size_t(index) >= table.size())
        return nullptr;
    return &table[size_t(index)];
}

} // namespace

namespace StratumModule {

bool ReadStratumRecord(BinaryReader& file, StratumGaugeRecord& record, const QString& version,
                       const QString& path)
{
    // Read into a copy: a damaged body leaves the record as it was.
    StratumGaugeRecord read = record;
    const bool recordLayout = StratumHoldsRecordLayout(version);
    try {
        read.Header.DecimalDigits = InstModule::GetDefaultDecimalDigits(KindStratum);
        InstModule::ReadInstHeader(file, read.Header, version, GenbaModule::GetGenbaSignature());
        read.Memo = file.ReadLengthString();
        const int32_t count = StratumHoldsLongCount(version) ? file.ReadInt32() : int32_t(file.ReadInt16());
        if (count < 0)
            throw DataFileError(QStringLiteral("件数が正しくありません。"));
        file.CheckCount(count, recordLayout ? StratumMinRecordSurveyBytes : StratumMinFieldSurveyBytes);
        read.SurveyCount = count;
        read.Surveys.clear();
        if (!path.isEmpty() && FileModule::LoadDynaActive) {
            read.DataFilePath = path;
            read.Loaded = false;
            read.Unsaved = false;
            record = std::move(read);
            return true;
        }
        if (count > 0) {
            read.Surveys.resize(size_t(count) + 1);
            for (int32_t i = 0; i < count; ++i) {
                StratumSurvey& survey = read.Surveys[size_t(i)];
                if (recordLayout)
                    ReadStratumRecordSurvey(file, survey);
                else
                    ReadStratumFieldSurvey(file, survey);
            }
        }
        read.CurrentDate = file.ReadDate();
        if (version >= QLatin1String(StratumUseFollowFrom))
            read.UseFollow = file.ReadBool();
        read.Unsaved = !recordLayout;
        read.Loaded = true;
    } catch (const DataFileError&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false; // more than memory holds: unreadable like a damaged file
    }
    record = std::move(read);
    return true;
}

bool WriteStratumRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    StratumGaugeRecord* record = StratumFileEntry(index);
    // A gauge still waiting on disk would announce surveys it does not hold.
    if (!record || (!record->Loaded && !record->DataFilePath.isEmpty()) || record->SurveyCount < 0 ||
        (record->SurveyCount > 0 && record->Surveys.size() < size_t(record->SurveyCount)))
        return false;
    const bool longCount = StratumHoldsLongCount(version);
    if (!longCount && record->SurveyCount > INT16_MAX)
        return false; // the old layouts cannot hold the count
    const bool recordLayout = StratumHoldsRecordLayout(version);
    // The body is built apart and handed over only when complete.
    BinaryWriter body;
    try {
        InstModule::WriteInstHeader(body, record->Header, version);
        body.WriteLengthString(record->Memo);
        if (longCount)
            body.WriteInt32(record->SurveyCount);
        else
            body.WriteInt16(int16_t(record->SurveyCount));
        for (int32_t i = 0; i < record->SurveyCount; ++i)
            WriteStratumSurvey(body, record->Surveys[size_t(i)], recordLayout);
        body.WriteDate(record->CurrentDate);
        if (version >= QLatin1String(StratumUseFollowFrom))
            body.WriteBool(record->UseFollow);
    } catch (const DataFileError&) {
        return false;
    }
    file.WriteBytes(body.Data());
    record->Unsaved = false;
    return true;
}

bool EnsureStratumLoaded(int32_t index)
{
    StratumGaugeRecord* record = StratumFileEntry(index);
    if (!record)
        return false;
    if (record->DataFilePath.isEmpty() || record->Loaded)
        return true;
    std::optional<QByteArray> bytes;
    try {
        bytes = SafeFile::ReadFileWhole(FileModule::ResolveDataPath(record->DataFilePath));
    } catch (const std::bad_alloc&) {
        return false; // a file larger than memory holds is a failed read
    }
    if (!bytes)
        return false;
    BinaryReader reader(*bytes);
    QString version;
    // A file replaced by another kind's since the site opened is not read as
    // this gauge; an unknown version is read in the layout its text names.
    if (FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Stratum), version) ==
        FileModule::HeaderCheckResult::OtherKind)
        return false;
    StratumGaugeRecord read = *record;
    if (!ReadStratumRecord(reader, read, version, QString()))
        return false;
    // The name in the site's list wins over the one stored in the file.
    read.Header.Name = record->Header.Name;
    read.Unsaved = record->Unsaved || read.Unsaved;
    read.Loaded = true;
    *record = std::move(read);
    return true;
}

} // namespace StratumModule
