/*
 * Compares, copies and serialises a named deviation standard at three nested levels: the setting,
 * its table and the table's rows. The setting handles its own scalar fields and hands the rows to
 * the table, which leaves the work on its items to OneBasedListOps. Mode and version are passed
 * down from the setting to the table, but the row format depends on neither. Each load must read
 * fields in the order the matching save writes them.
 */
#include "instruments/inclinometer/correction/CDeviationStdSetting.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "instruments/inclinometer/correction/OneBasedListOps.h"

namespace {

// LowerDepth and StdValue, 8 bytes each.
constexpr qsizetype DeviationRowBytes = 16;

} // namespace

bool CDeviationStdRow::Equal(const CDeviationStdRow& other) const
{
    // The comparison is exact, with no tolerance: a depth computed as 0.1 + 0.2 differs from a
    // stored 0.3.
    return this == &other || (LowerDepth == other.LowerDepth && StdValue == other.StdValue);
}

void CDeviationStdRow::FileLoad(BinaryReader& reader, int32_t, const QString&)
{
    // Both values are read before either member changes, so an exception from the second read
    // cannot leave a half-updated row.
    const double lowerDepth = reader.ReadDouble();
    const double stdValue = reader.ReadDouble();
    LowerDepth = lowerDepth;
    StdValue = stdValue;
}

void CDeviationStdRow::FileSave(BinaryWriter& writer, int32_t, const QString&) const
{
    writer.WriteDouble(LowerDepth);
    writer.WriteDouble(StdValue);
}

void CDeviationStdRow::CopyFrom(const CDeviationStdRow& source)
{
    LowerDepth = source.LowerDepth;
    StdValue = source.StdValue;
}

std::unique_ptr<CDeviationStdRow> CDeviationStdRow::Clone() const
{
    return OneBasedListOps::CloneOf(*this);
}

bool CDeviationStdTable::Equal(const CDeviationStdTable& other) const
{
    return OneBasedListOps::ItemsEqual(*this, other);
}

void CDeviationStdTable::FileLoad(BinaryReader& reader, int32_t mode, const QString& version)
{
    // DeviationRowBytes has to match what the row's FileLoad consumes: two doubles, so 3 rows take
    // 48 bytes. A field added to the row must change the constant too.
    OneBasedListOps::LoadCountedItems(*this, reader, DeviationRowBytes, mode, version);
}

void CDeviationStdTable::FileSave(BinaryWriter& writer, int32_t mode, const QString& version) const
{
    OneBasedListOps::SaveCountedItems(*this, writer, mode, version);
}

void CDeviationStdTable::CopyFrom(const CDeviationStdTable& source)
{
    OneBasedListOps::CopyItemsFrom(*this, source);
}

std::unique_ptr<CDeviationStdTable> CDeviationStdTable::Clone() const
{
    return OneBasedListOps::CloneOf(*this);
}

CDeviationStdSetting::CDeviationStdSetting()
{
    DeviationStdTable.Add(std::make_unique<CDeviationStdRow>(0.0, 0.0));
}

bool CDeviationStdSetting::Equal(const CDeviationStdSetting& other) const
{
    if (this == &other)
        return true;
    return registName == other.registName && ErrorVerifyType == other.ErrorVerifyType
        && DeviationStdTable.Equal(other.DeviationStdTable) && CanEdit == other.CanEdit;
}

void CDeviationStdSetting::FileLoad(BinaryReader& reader, int32_t mode, const QString& version)
{
    const QString name = reader.ReadLengthString();
    const bool canEdit = reader.ReadBool();
    const int32_t verifyType = reader.ReadInt32();
    // Loading into a local table keeps the current rows intact until the whole record has been
    // read; the members are replaced only after that.
    CDeviationStdTable table;
    table.FileLoad(reader, mode, version);

    registName = name;
    CanEdit = canEdit;
    ErrorVerifyType = verifyType;
    DeviationStdTable = std::move(table);
}

void CDeviationStdSetting::FileSave(BinaryWriter& writer, int32_t mode, const QString& version) const
{
    writer.WriteLengthString(registName);
    // CanEdit goes between the name and the verify type, unlike the member order in the class.
    writer.WriteBool(CanEdit);
    writer.WriteInt32(ErrorVerifyType);
    DeviationStdTable.FileSave(writer, mode, version);
}

void CDeviationStdSetting::CopyFrom(const CDeviationStdSetting& source)
{
    if (this == &source)
        return;
    registName = source.registName;
    CanEdit = source.CanEdit;
    ErrorVerifyType = source.ErrorVerifyType;
    DeviationStdTable.CopyFrom(source.DeviationStdTable);
}

std::unique_ptr<CDeviationStdSetting> CDeviationStdSetting::Clone() const
{
    return OneBasedListOps::CloneOf(*this);
}
