/*
 * Keeps maker and model names in two parallel arrays, together with row numbers for the latest
 * choices, and turns them into a binary record and back. Rows are added and removed through
 * SetDimension, which leaves both arrays one entry longer than the row count; InsertData and
 * DeleteData rely on that extra entry when they shift texts. The latest choices are plain row
 * numbers, so a method that moves rows has to correct them in the same call. FileLoad and FileSave
 * go through the fields in the same order and must be changed together.
 */
#include "files/CInstReferenceBase.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

#include <algorithm>
#include <utility>

namespace {

// The writer always stores five slots, as the upper bound 4.
constexpr int32_t NearUseSlotBound = CInstReferenceBase::NearUseSlots - 1;

} // namespace

void CInstReferenceBase::InitData()
{
    instCount_ = 0;
    LastSetIndex = -1;
    nearUse_.fill(-1);
    makers_.clear();
    insts_.clear();
}

void CInstReferenceBase::CopyData(const CInstReferenceBase& basedata)
{
    // Copying a list onto itself would lose it, because InitData below empties the source as well.
    if (&basedata == this)
        return;
    InitData();
    LastSetIndex = basedata.LastSetIndex;
    nearUse_ = basedata.nearUse_;
    // A list without entries stays without them.
    if (basedata.makers_.empty())
        return;
    instCount_ = basedata.instCount_;
    makers_ = basedata.makers_;
    insts_ = basedata.insts_;
}

void CInstReferenceBase::FileLoad(BinaryReader& file, const QString& /*version*/)
{
    InitData();
    try {
        const int32_t count = file.ReadInt32();
        LastSetIndex = file.ReadInt32();
        const int32_t bound = file.ReadInt32();
        // The bound is the number of the last slot, so 4 fills all five. A larger one would write
        // past the array; a smaller or negative one leaves the remaining slots at the -1 set by
        // InitData.
        if (bound > NearUseSlotBound)
            throw DataFileError(QStringLiteral("最近使ったものの件数が正しくありません。"));
        for (int32_t slot = 0; slot <= bound; ++slot)
            nearUse_[size_t(slot)] = file.ReadInt32();
        if (count != 0) {
            // Every row holds two counted texts of at least their two count bytes.
            file.CheckCount(count, 4);
            SetDimension(true, count);
            for (int32_t row = 0; row < count; ++row) {
                makers_[size_t(row)] = file.ReadLengthString();
                insts_[size_t(row)] = file.ReadLengthString();
            }
        }
        // Runs after the rows because the indexes come first in the record and can be judged only
        // once the row count is set. With 3 rows a stored 2 stays and a stored 3 becomes -1.
        ForgetIndexesOutsideRows();
    } catch (const DataFileError&) {
        // Rows read before the damage are dropped too, so the caller is never left with half a
        // list.
        InitData();
        throw;
    }
}

void CInstReferenceBase::ForgetIndexesOutsideRows()
{
    // A stored index that names no row would only be carried along, and one
    // near the top of its range would overflow when a row is inserted.
    const auto forget = [this](int32_t& index) {
        if (!IsRow(index))
            index = -1;
    };
    for (int32_t& slot : nearUse_)
        forget(slot);
    forget(LastSetIndex);
}

void CInstReferenceBase::FileSave(BinaryWriter& file, const QString& /*version*/) const
{
    // Marks where this record begins, so that a failure takes back its own bytes and leaves the
    // records written before it.
    const qsizetype start = file.Size();
    try {
        file.WriteInt32(instCount_);
        file.WriteInt32(LastSetIndex);
        file.WriteInt32(NearUseSlotBound);
        for (int32_t slot : nearUse_)
            file.WriteInt32(slot);
        for (int32_t row = 0; row < instCount_; ++row) {
            file.WriteLengthString(MakerName(row));
            file.WriteLengthString(InstName(row));
        }
    } catch (const DataFileError&) {
        file.Truncate(start);
        throw;
    }
}

int32_t CInstReferenceBase::NearUseIndex(int32_t slot) const
{
    return slot >= 0 && slot < NearUseSlots ? nearUse_[size_t(slot)] : -1;
}

void CInstReferenceBase::SetNearUseIndex(int32_t slot, int32_t value)
{
    if (slot >= 0 && slot < NearUseSlots)
        nearUse_[size_t(slot)] = value;
}

QString CInstReferenceBase::MakerName(int32_t index) const
{
    return IsEntry(index) ? makers_[size_t(index)] : QString();
}

void CInstReferenceBase::SetMakerName(int32_t index, const QString& text)
{
    if (IsEntry(index))
        makers_[size_t(index)] = text;
}

QString CInstReferenceBase::InstName(int32_t index) const
{
    return IsEntry(index) ? insts_[size_t(index)] : QString();
}

void CInstReferenceBase::SetInstName(int32_t index, const QString& text)
{
    if (IsEntry(index))
        insts_[size_t(index)] = text;
}

void CInstReferenceBase::SetMakerInstName(int32_t index, const QString& vNewMaker, const QString& vNewInst)
{
    SetMakerName(index, vNewMaker);
    SetInstName(index, vNewInst);
}

void CInstReferenceBase::SetDimension(bool SinkiOrCopy, int32_t NewInstCount)
{
    instCount_ = std::max(NewInstCount, 0);
    if (SinkiOrCopy) {
        makers_.assign(size_t(instCount_) + 1, QString());
        insts_.assign(size_t(instCount_) + 1, QString());
    } else {
        // When the list grows from 3 rows to 4, the former spare at index 3 becomes the new row,
        // with any text set in it, and a new spare follows at index 4.
        makers_.resize(size_t(instCount_) + 1);
        insts_.resize(size_t(instCount_) + 1);
        // A shrink would otherwise leave the old row's texts in the spare.
        makers_.back().clear();
        insts_.back().clear();
    }
}

void CInstReferenceBase::AddData()
{
    SetDimension(false, instCount_ + 1);
}

void CInstReferenceBase::InsertData(int32_t InsertID)
{
    // The row after the last one is an append.
    if (InsertID < 0 || InsertID > instCount_)
        return;
    const int32_t n = instCount_;
    SetDimension(false, n + 1);
    // Works from the end so that no text is overwritten before it has been moved. With 3 rows and
    // InsertID 1, entries 3, 2 and 1 go to 4, 3 and 2, and row 1 is then blanked.
    for (int32_t i = n; i >= InsertID; --i) {
        makers_[size_t(i) + 1] = makers_[size_t(i)];
        insts_[size_t(i) + 1] = insts_[size_t(i)];
    }
    SetMakerInstName(InsertID, QString(), QString());
    for (int32_t& slot : nearUse_)
        if (slot != -1 && slot >= InsertID)
            ++slot;
    if (LastSetIndex != -1 && LastSetIndex >= InsertID)
        ++LastSetIndex;
}

void CInstReferenceBase::DeleteData(int32_t deleteID)
{
    if (!IsRow(deleteID))
        return;
    // The last pass reads the spare, which keeps i + 1 inside the arrays. The shift has to come
    // before SetDimension cuts off the end.
    for (int32_t i = deleteID; i < instCount_; ++i) {
        makers_[size_t(i)] = makers_[size_t(i) + 1];
        insts_[size_t(i)] = insts_[size_t(i) + 1];
    }
    SetDimension(false, instCount_ - 1);
    // With deleteID 1, index 3 becomes 2, index 0 stays and index 1 becomes -1. The slots are not
    // closed up, so a -1 can stand between used ones.
    const auto follow = [deleteID](int32_t& index) {
        if (index == -1)
            return;
        if (index > deleteID)
            --index;
        else if (index == deleteID)
            index = -1;
    };
    for (int32_t& slot : nearUse_)
        follow(slot);
    follow(LastSetIndex);
}

void CInstReferenceBase::DataUpDown(int32_t pickID, int32_t swapID)
{
    if (!IsRow(pickID) || !IsRow(swapID))
        return;
    std::swap(makers_[size_t(pickID)], makers_[size_t(swapID)]);
    std::swap(insts_[size_t(pickID)], insts_[size_t(swapID)]);
    // A recently used row keeps its slot only while the other row is not recently used too.
    const bool swapHeld = std::find(nearUse_.begin(), nearUse_.end(), swapID) != nearUse_.end();
    if (!swapHeld)
        for (int32_t& slot : nearUse_)
            if (slot != -1 && slot == pickID)
                slot = swapID;
    if (LastSetIndex != -1 && LastSetIndex == pickID)
        LastSetIndex = swapID;
}

// Moves the row to slot 0 without listing it twice. From 3, 7, 1, -1, -1, selecting 1 shifts just
// the slots before it and gives 1, 3, 7, -1, -1; selecting 9 instead shifts four slots and gives
// 9, 3, 7, 1, -1.
void CInstReferenceBase::UpdateNearIndex(int32_t selectID)
{
    const auto found = std::find(nearUse_.begin(), nearUse_.end(), selectID);
    // Not found: every slot moves down one and the last value drops out.
    const auto end = found == nearUse_.end() ? nearUse_.end() - 1 : found;
    std::move_backward(nearUse_.begin(), end, end + 1);
    nearUse_[0] = selectID;
    LastSetIndex = selectID;
}

bool CInstReferenceBase::IsNearUseExists() const
{
    return std::any_of(nearUse_.begin(), nearUse_.end(), [](int32_t slot) { return slot != -1; });
}

int32_t CInstReferenceBase::IsNearUseIndex(int32_t checkID) const
{
    return std::find(nearUse_.begin(), nearUse_.end(), checkID) != nearUse_.end() ? 1 : 0;
}

bool CInstReferenceBase::operator==(const CInstReferenceBase& other) const
{
    // Slots are compared in order, so the same recent rows in another order make the lists differ.
    if (instCount_ != other.instCount_ || LastSetIndex != other.LastSetIndex || nearUse_ != other.nearUse_)
        return false;
    for (int32_t row = 0; row < instCount_; ++row)
        if (MakerName(row) != other.MakerName(row) || InstName(row) != other.InstName(row))
            return false;
    return true;
}
