#pragma once

#include "common/Values.h"
#include "instruments/inclinometer/correction/OneBasedList.h"

#include <QString>

#include <cstdint>
#include <memory>

class BinaryReader;
class BinaryWriter;

// One row of a deviation standard: the allowance (mm) for the depths down to
// LowerDepth (m). The row of an individual-deviation standard may have no
// lower depth (MissingValue).
class CDeviationStdRow {
public:
    // Limits of a lower depth as the user types it; stored rows are not held to them.
    static constexpr double MaxLowerDepth = 99.9;
    static constexpr double MinLowerDepth = 0.0;
    static constexpr int16_t LowerDepthIntDigits = 2;
    static constexpr int16_t LowerDepthFloatDigits = 1;

    CDeviationStdRow() = default;
    CDeviationStdRow(double lowerDepth, double stdValue) : LowerDepth(lowerDepth), StdValue(stdValue) {}

    bool Equal(const CDeviationStdRow& other) const;
    void FileLoad(BinaryReader& reader, int32_t mode = 0, const QString& version = {});
    void FileSave(BinaryWriter& writer, int32_t mode = 0, const QString& version = {}) const;
    void CopyFrom(const CDeviationStdRow& source);
    std::unique_ptr<CDeviationStdRow> Clone() const;

    double LowerDepth = MissingValue;
    double StdValue = MissingValue;
};

// The rows of one standard, by increasing lower depth.
class CDeviationStdTable : public OneBasedList<std::unique_ptr<CDeviationStdRow>> {
public:
    bool Equal(const CDeviationStdTable& other) const;
    // The row count and the rows; on a read error the table is left as it was.
    void FileLoad(BinaryReader& reader, int32_t mode = 0, const QString& version = {});
    void FileSave(BinaryWriter& writer, int32_t mode = 0, const QString& version = {}) const;
    void CopyFrom(const CDeviationStdTable& source);
    std::unique_ptr<CDeviationStdTable> Clone() const;
};

// One named deviation standard. ErrorVerifyType 0 judges every individual
// deviation against the first row's allowance; any other value judges the
// standard deviation of the individual errors against the allowance of the
// depth range the survey reaches. A new standard has one row (0 m, 0 mm).
class CDeviationStdSetting {
public:
    CDeviationStdSetting();

    bool Equal(const CDeviationStdSetting& other) const;
    // The deviation-standard record; on a read error the standard is left as it was.
    void FileLoad(BinaryReader& reader, int32_t mode = 0, const QString& version = {});
    void FileSave(BinaryWriter& writer, int32_t mode = 0, const QString& version = {}) const;
    void CopyFrom(const CDeviationStdSetting& source);
    std::unique_ptr<CDeviationStdSetting> Clone() const;

    QString registName;
    int32_t ErrorVerifyType = 0;
    CDeviationStdTable DeviationStdTable;
    bool CanEdit = false;
};
