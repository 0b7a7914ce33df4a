#include "instruments/inclinometer/correction/CHoseiInfoTable.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "instruments/inclinometer/correction/OneBasedListOps.h"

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
    return OneBasedListOps::CloneOf(*this);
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
    return OneBasedListOps::ItemsEqual(*this, other);
}

void CHoseiInfoTable::FileLoad(BinaryReader& reader, int32_t mode, const QString& version)
{
    OneBasedListOps::LoadCountedItems(*this, reader, HoseiInfoRowBytes, mode, version);
}

void CHoseiInfoTable::FileSave(BinaryWriter& writer, int32_t mode, const QString& version) const
{
    OneBasedListOps::SaveCountedItems(*this, writer, mode, version);
}

void CHoseiInfoTable::CopyFrom(const CHoseiInfoTable& source)
{
    OneBasedListOps::CopyItemsFrom(*this, source);
}

std::unique_ptr<CHoseiInfoTable> CHoseiInfoTable::Clone() const
{
    return OneBasedListOps::CloneOf(*this);
}
