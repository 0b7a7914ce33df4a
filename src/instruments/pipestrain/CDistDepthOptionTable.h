#pragma once

#include "instruments/pipestrain/CDistDepthOptionItem.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class BinaryReader;
class BinaryWriter;

// The depth options of one pipe strain gauge, addressed by position from 1.
// The table owns its options; Item hands out the option itself, so a change
// through it changes the table. Every table the program builds or reads
// holds 100 options.
class CDistDepthOptionTable {
public:
    // The number of options a gauge carries.
    static constexpr int16_t StandardCount = 100;

    int32_t count() const { return int32_t(items_.size()); }
    // Appends the option itself. The key is accepted and not used.
    void Add(std::unique_ptr<CDistDepthOptionItem> item, const QString& key = QString());
    // Removes the option at `position` (1 to count); later ones move up.
    // Any other position changes nothing.
    void Remove(int32_t position);
    // The option at `position` (1 to count); nullptr for any other position.
    CDistDepthOptionItem* Item(int32_t position);
    const CDistDepthOptionItem* Item(int32_t position) const;

    // A 32-bit count, then every option's block in order.
    void Save(BinaryWriter& file, const QString& version) const;
    // Reads a count and that many options, appended in order. The count is
    // checked against what the file can hold first; a bad count or a file
    // that ends early throws DataFileError and leaves the table as it was.
    void Load(BinaryReader& file, const QString& version);

    // Empties `target`, then gives it a clone of every option in order.
    void CopyTo(CDistDepthOptionTable& target) const;
    // A deep copy: its options can be edited without touching this table.
    std::unique_ptr<CDistDepthOptionTable> GetClone() const;
    void Clear();

    // The table of a new gauge: StandardCount options without depth, colours
    // 0 to 15 repeating, no comments.
    static std::shared_ptr<CDistDepthOptionTable> MakeDefault();

private:
    std::vector<std::unique_ptr<CDistDepthOptionItem>> items_;
};
