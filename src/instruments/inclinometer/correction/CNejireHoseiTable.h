#pragma once

#include "instruments/inclinometer/correction/OneBasedList.h"

#include <QString>

#include <cstdint>
#include <memory>

class BinaryReader;
class BinaryWriter;

// The twist of the casing at one depth: the angle as entered or interpolated,
// and the twist relative to the table's first row that the correction applies.
class CNejireHoseiRow {
public:
    CNejireHoseiRow() = default;
    CNejireHoseiRow(double depth, double angle, double nejireAngle)
        : Depth(depth), Angle(angle), NejireAngle(nejireAngle)
    {
    }

    bool Equal(const CNejireHoseiRow& other) const;
    void FileLoad(BinaryReader& reader, int32_t mode = 0, const QString& version = {});
    void FileSave(BinaryWriter& writer, int32_t mode = 0, const QString& version = {}) const;
    void CopyFrom(const CNejireHoseiRow& source);
    std::unique_ptr<CNejireHoseiRow> Clone() const;

    double Depth = 0.0;       // m
    double Angle = 0.0;       // degree
    double NejireAngle = 0.0; // degree
};

// Twist angles by depth. A row never changes once it is in a table, so copies
// of a table share its rows.
class CNejireHoseiTable : public OneBasedList<std::shared_ptr<const CNejireHoseiRow>> {
public:
    using OneBasedList::Add;
    void Add(const CNejireHoseiRow& row) { Add(std::make_shared<const CNejireHoseiRow>(row)); }

    // The twist of the row at the depth; MissingValue when no row has it
    // (nothing is interpolated).
    double GetNejireAngleFromDepth(double depth) const;
    // 1-based index of the first row within 0.00001 m of the depth; -1 when none.
    int GetRowIndexFromDepth(double depth) const;

    bool Equal(const CNejireHoseiTable& other) const;
    // The row count and the rows; on a read error the table is left as it was.
    void FileLoad(BinaryReader& reader, int32_t mode = 0, const QString& version = {});
    void FileSave(BinaryWriter& writer, int32_t mode = 0, const QString& version = {}) const;
    void CopyFrom(const CNejireHoseiTable& source);
    std::unique_ptr<CNejireHoseiTable> Clone() const;
};
