#pragma once

#include "instruments/inclinometer/correction/CInclinoCorrectionTable.h"
#include "instruments/inclinometer/correction/CInclinoVerificationTable.h"
#include "instruments/inclinometer/correction/OneBasedList.h"

#include <QString>

#include <cstdint>
#include <memory>

class BinaryReader;
class BinaryWriter;

// Availability of a correction step of one survey: 0 not examined, 77
// available, above 100 the reason why not.
namespace InclinoDataStatus {
inline constexpr int32_t NotExamined = 0;
inline constexpr int32_t Available = 77;
} // namespace InclinoDataStatus

// The correction state of one survey. Of it only Info's survey date, base
// survey date and drift requests are saved; the rest is rebuilt from the
// readings whenever the corrections are worked out.
class CHoseiInfoRow {
public:
    // Compares Info and VerifyInfo (their rows); statuses, orders and marks are not compared.
    bool Equal(const CHoseiInfoRow& other) const;
    // Info's saved fields; on a read error the row is left as it was.
    void FileLoad(BinaryReader& reader, int32_t mode = 0, const QString& version = {});
    void FileSave(BinaryWriter& writer, int32_t mode = 0, const QString& version = {}) const;
    // Copies Info and VerifyInfo; statuses, orders and marks stay.
    void CopyFrom(const CHoseiInfoRow& source);
    std::unique_ptr<CHoseiInfoRow> Clone() const;

    CInclinoCorrectionTable Info;
    CInclinoVerificationTable VerifyInfo;
    int32_t VerifyDataStatus = InclinoDataStatus::NotExamined;
    int32_t DriftDataStatus = InclinoDataStatus::NotExamined;
    int32_t NejireDataStatus = InclinoDataStatus::NotExamined;
    int32_t AnalisisDataStatus = InclinoDataStatus::NotExamined;
    int32_t DriftOrder = 0;
    int32_t DriftLoopOrder = 0;
    bool DataCheckedMark = false;
};

// One row per survey date, in the order added (survey order).
class CHoseiInfoTable : public OneBasedList<std::unique_ptr<CHoseiInfoRow>> {
public:
    void ClearDriftedMarks();
    // The row of the survey date (exact comparison); null when none.
    CHoseiInfoRow* GetItemFromDate(double date);
    const CHoseiInfoRow* GetItemFromDate(double date) const;
    // 1-based index of the first row of the survey date; -1 when none.
    int GetItemIndexFromDate(double date) const;

    bool Equal(const CHoseiInfoTable& other) const;
    // The row count and the rows; on a read error the table is left as it was.
    void FileLoad(BinaryReader& reader, int32_t mode = 0, const QString& version = {});
    void FileSave(BinaryWriter& writer, int32_t mode = 0, const QString& version = {}) const;
    void CopyFrom(const CHoseiInfoTable& source);
    std::unique_ptr<CHoseiInfoTable> Clone() const;
};
