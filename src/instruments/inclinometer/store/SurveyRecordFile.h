#pragma once

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "files/SafeFile.h"
#include "files/WorkFolder.h"

#include <QString>

#include <cstdint>
#include <new>
#include <optional>

// The record of a depth gauge (inclinometer, pipe strain gauge) in its own
// data file: reading the surveys of a gauge that waits on disk, and writing
// a record whose surveys are in memory.
namespace SurveyRecordFile {

// Reads the record's surveys when it waits on disk (`read(file, record,
// version)` reads the body); true when they are in memory. A file that went
// away, became another kind's (or, with refuseUnknownVersion, names a version
// this build does not know), fails to read or does not fit in memory leaves
// the record waiting, so the next use tries again. The name the gauge is
// registered under wins over the one in the file.
template <class Record, class Read>
bool LoadWaiting(Record& record, const char* signature, bool refuseUnknownVersion, const Read& read)
{
    if (record.DataPath.isEmpty() || record.Loaded)
        return true;
    const QString name = record.Header.Name;
    std::optional<QByteArray> bytes;
    try {
        bytes = SafeFile::ReadFileWhole(FileModule::ResolveDataPath(record.DataPath));
    } catch (const std::bad_alloc&) {
        return false; // a file larger than memory holds is a failed read
    }
    if (!bytes)
        return false;
    BinaryReader file(*bytes);
    QString version;
    const auto header = FileModule::ReadFileHeader(file, QString::fromLatin1(signature), version);
    if (header == FileModule::HeaderCheckResult::OtherKind ||
        (refuseUnknownVersion && header == FileModule::HeaderCheckResult::UnknownVersion))
        return false;
    if (!read(file, record, version))
        return false;
    record.Header.Name = name;
    record.Loaded = true;
    return true;
}

// Writes the record's body, built apart by `write(body)` and handed to `file`
// only when complete. Refused (false) when the surveys are not in memory, when
// the layout's 16-bit survey count (without longCount) cannot hold them, or
// when a field overflows its count while writing.
template <class Record, class Write>
bool WriteWhole(BinaryWriter& file, Record& record, bool longCount, const Write& write)
{
    if (record.SurveyCount < 0 || record.Surveys.size() != size_t(record.SurveyCount))
        return false;
    if (!longCount && record.SurveyCount > INT16_MAX)
        return false;
    BinaryWriter body;
    try {
        write(body);
    } catch (const DataFileError&) {
        return false;
    }
    file.WriteBytes(body.Data());
    record.Unsaved = false;
    return true;
}

// The survey count in the layout's width.
inline void WriteSurveyCount(BinaryWriter& file, int32_t count, bool longCount)
{
    if (longCount)
        file.WriteInt32(count);
    else
        file.WriteInt16(int16_t(count));
}

} // namespace SurveyRecordFile
