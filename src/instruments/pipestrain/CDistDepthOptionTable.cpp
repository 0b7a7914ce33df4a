/*
 * Holds a gauge's depth options in an owning vector and translates positions from 1 into indexes
 * from 0. Save writes a count and then lets each option write its own block; Load reverses this
 * and appends the result. Copies are deep, built from each option's GetClone.
 */
#include "instruments/pipestrain/CDistDepthOptionTable.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/Values.h"

namespace {

// The smallest option block: depth, colour and an empty comment.
constexpr qsizetype SmallestDepthOption = 8 + 2 + 2;

} // namespace

void CDistDepthOptionTable::Add(std::unique_ptr<CDistDepthOptionItem> item, const QString& /*key*/)
{
    // A null item is dropped here, so Save and CopyTo can use each stored pointer without a test.
    if (item)
        items_.push_back(std::move(item));
}

void CDistDepthOptionTable::Remove(int32_t position)
{
    if (position >= 1 && position <= count())
        items_.erase(items_.begin() + (position - 1));
}

CDistDepthOptionItem* CDistDepthOptionTable::Item(int32_t position)
{
    // Position 1 is items_[0]; 0 and count() + 1 give nullptr. The table keeps ownership, so the
    // pointer is valid only until that option is removed or the table is cleared.
    return position >= 1 && position <= count() ? items_[size_t(position - 1)].get() : nullptr;
}

const CDistDepthOptionItem* CDistDepthOptionTable::Item(int32_t position) const
{
    return position >= 1 && position <= count() ? items_[size_t(position - 1)].get() : nullptr;
}

void CDistDepthOptionTable::Save(BinaryWriter& file, const QString& version) const
{
    file.WriteInt32(count());
    for (const auto& item : items_)
        item->Save(file, version);
}

void CDistDepthOptionTable::Load(BinaryReader& file, const QString& version)
{
    const int32_t n = file.ReadInt32();
    // At 12 bytes or more per option, a count of 100 needs at least 1200 bytes. Checking first
    // keeps a damaged count from reaching reserve.
    file.CheckCount(n, SmallestDepthOption); // a negative count is refused too
    std::vector<std::unique_ptr<CDistDepthOptionItem>> read;
    read.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        auto item = std::make_unique<CDistDepthOptionItem>();
        item->Load(file, version);
        read.push_back(std::move(item));
    }
    // Options join the table only after all of them were read. Existing ones stay in front, so
    // clear the table first if the file is to replace them.
    for (auto& item : read)
        items_.push_back(std::move(item));
}

void CDistDepthOptionTable::CopyTo(CDistDepthOptionTable& target) const
{
    // Copying a table onto itself would clear the options before they could be cloned.
    if (&target == this)
        return;
    target.Clear();
    for (const auto& item : items_)
        target.Add(item->GetClone(), QString::number(item->Depth()));
}

std::unique_ptr<CDistDepthOptionTable> CDistDepthOptionTable::GetClone() const
{
    auto clone = std::make_unique<CDistDepthOptionTable>();
    CopyTo(*clone);
    return clone;
}

void CDistDepthOptionTable::Clear()
{
    items_.clear();
}

std::shared_ptr<CDistDepthOptionTable> CDistDepthOptionTable::MakeDefault()
{
    auto table = std::make_shared<CDistDepthOptionTable>();
    for (int16_t i = 0; i < StandardCount; ++i) {
        auto item = std::make_unique<CDistDepthOptionItem>();
        // A new item starts with depth 0, which is a real depth, so it is set to missing to match
        // no row.
        item->SetDepth(MissingValue);
        // Option 16 (i = 15) gets colour 15, option 17 starts again at 0, and option 100 gets 3.
        item->SetColorIndex(int16_t(i % 16));
        table->Add(std::move(item));
    }
    return table;
}
