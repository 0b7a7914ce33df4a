#include "instruments/inclinometer/correction/CHoseiInfoTable.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

namespace {

// Survey date, base survey date and the two drift requests.
constexpr qsizetype HoseiInfoRowBytes = 8 + 8 + 2 + 2;

} // namespace

bool CHoseiInfoRow::Equal(const CHoseiInfoRow& other) const
{
    if (this == &other)
        return true;
    return Info.Equal(other.Info) && VerifyInfo.Equal(other.VerifyInfo);
}

void CHoseiInfoRow::FileLoad(BinaryReader& reader, int32_t mode, const QString& version)
{
    Info.FileLoad(reader, mode, version);
}

void CHoseiInfoRow::FileSave(BinaryWriter& writer, int32_t mode, const QString& version) const
{
    Info.FileSave(writer, mode, version);
}

void CHoseiInfoRow::CopyFrom(const CHoseiInfoRow& source)
{
    if (this == &source)
        return;
    Info.CopyFrom(source.Info);
    VerifyInfo.CopyFrom(source.VerifyInfo);
}

std::unique_ptr<CHoseiInfoRow> CHoseiInfoRow::Clone() const
{
    auto row = std::make_unique<CHoseiInfoRow>();
    row->CopyFrom(*this);
    return row;
}

void CHoseiInfoTable::ClearDriftedMarks()
{
    for (auto& row : items_)
        row->Info.DriftedMark = false;
}

CHoseiInfoRow* CHoseiInfoTable::GetItemFromDate(double date)
{
    const int index = GetItemIndexFromDate(date);
    return index < 0 ? nullptr : &Items(index);
}

const CHoseiInfoRow* CHoseiInfoTable::GetItemFromDate(double date) const
{
    const int index = GetItemIndexFromDate(date);
    return index < 0 ? nullptr : &Items(index);
}

int CHoseiInfoTable::GetItemIndexFromDate(double date) const
{
    for (int i = 1; i <= count(); ++i) {
        if (Items(i).Info.SurveyDate == date)
            return i;
    }
    return -1;
}

bool CHoseiInfoTable::Equal(const CHoseiInfoTable& other) const
{
    if (this == &other)
        return true;
    if (count() != other.count())
        return false;
    for (int i = 1; i <= count(); ++i) {
        if (!Items(i).Equal(other.Items(i)))
            return false;
    }
    return true;
}

void CHoseiInfoTable::FileLoad(BinaryReader& reader, int32_t mode, const QString& version)
{
    const int32_t n = reader.ReadInt32();
    reader.CheckCount(n, HoseiInfoRowBytes);
    List rows;
    rows.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        auto row = std::make_unique<CHoseiInfoRow>();
        row->FileLoad(reader, mode, version);
        rows.push_back(std::move(row));
    }
    items_ = std::move(rows);
}

void CHoseiInfoTable::FileSave(BinaryWriter& writer, int32_t mode, const QString& version) const
{
    writer.WriteInt32(count());
    for (const auto& row : items_)
        row->FileSave(writer, mode, version);
}

void CHoseiInfoTable::CopyFrom(const CHoseiInfoTable& source)
{
    if (this == &source)
        return;
    List rows;
    for (const auto& row : source.items_)
        rows.push_back(row->Clone());
    items_ = std::move(rows);
}

std::unique_ptr<CHoseiInfoTable> CHoseiInfoTable::Clone() const
{
    auto table = std::make_unique<CHoseiInfoTable>();
    table->CopyFrom(*this);
    return table;
}
