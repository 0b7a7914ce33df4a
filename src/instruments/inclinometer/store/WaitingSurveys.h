#pragma once

#include "common/BinaryReader.h"
#include "common/DataFileHeader.h"
#include "files/SafeFile.h"
#include "files/WorkFolder.h"

#include <QString>

// Reading the surveys of a depth gauge that waits on disk (loading on
// demand): the record's own data file, whose body `read(file, record,
// version)` reads into the record.
namespace WaitingSurveys {

// Reads the record's surveys when it waits on disk; true when they are in
// memory. A file that went away, became another kind's (or, with
// refuseUnknownVersion, names a version this build does not know) or fails to
// read leaves the record waiting, so the next use tries again. The name the
// gauge is registered under wins over the one in the file.
template <class Record, class Read>
bool Load(Record& record, const char* signature, bool refuseUnknownVersion, const Read& read)
{
    if (record.DataPath.isEmpty() || record.Loaded)
        return true;
    const QString name = record.Header.Name;
    const auto bytes = SafeFile::ReadFileWhole(FileModule::ResolveDataPath(record.DataPath));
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

} // namespace WaitingSurveys
