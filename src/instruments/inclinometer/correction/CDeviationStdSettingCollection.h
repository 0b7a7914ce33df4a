#pragma once

#include "instruments/inclinometer/correction/CDeviationStdSetting.h"
#include "instruments/inclinometer/correction/OneBasedList.h"

#include <QString>

#include <cstdint>
#include <memory>

class BinaryReader;
class BinaryWriter;

// A list of named deviation standards (the library and the editor's copy of it).
class CDeviationStdSettingCollection : public OneBasedList<std::unique_ptr<CDeviationStdSetting>> {
public:
    bool Equal(const CDeviationStdSettingCollection& other) const;
    // Removes the standard at the 1-based index.
    void Remove(int index);
    // Puts the standard in front of the one at `index`; appends it when
    // `index` is past the end.
    void Insert(std::unique_ptr<CDeviationStdSetting> setting, int index);
    // The count and the records; on a read error the list is left as it was.
    void FileLoad(BinaryReader& reader, int32_t mode = 0, const QString& version = {});
    void FileSave(BinaryWriter& writer, int32_t mode = 0, const QString& version = {}) const;
    void CopyFrom(const CDeviationStdSettingCollection& source);
    std::unique_ptr<CDeviationStdSettingCollection> Clone() const;

    static std::unique_ptr<CDeviationStdRow> NewStdRow(double lowerDepth, double allowance);
    // Appends the two standards of the probe makers that a new library starts with.
    void AddDefaultSettings();
};
