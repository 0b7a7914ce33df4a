#pragma once

#include "instruments/inclinometer/correction/CInclinoCorrectionTable.h"
#include "instruments/inclinometer/correction/CInclinoVerificationTable.h"
#include "instruments/inclinometer/correction/OneBasedList.h"

#include <QString>

#include <cstdint>
#include <memory>

class BinaryReader;
class BinaryWriter;
class CHoseiInfoTable;

// Availability of a correction step of one survey: 0 not examined, 77
// available, above 100 the reason why not.
namespace InclinoDataStatus {
inline constexpr int32_t NotExamined = 0;
inline constexpr int32_t Available = 77;
// Verification: a reading is missing. Zero point: the row count differs from
// the base survey's. Twist and analysis: the zero point is not available.
inline constexpr int32_t IncompleteOrMismatch = 101;
// Verification: fewer than two rows. Zero point: a depth step is not the pitch.
inline constexpr int32_t TooFewRowsOrPitch = 102;
inline constexpr int32_t BaseUnavailable = 103;
inline constexpr int32_t NotVerifiable = 104;
inline constexpr int32_t BaseLoop = 105;
// Zero point: the base date names no survey of the table.
inline constexpr int32_t BaseMissing = 106;
// Zero point: the survey's coefficient is 0 or missing, so no shift amount
// can be divided out of it.
inline constexpr int32_t NoCoefficient = 107;
// Zero point: the survey and its base share no depth.
inline constexpr int32_t NoSharedDepth = 108;
} // namespace InclinoDataStatus

// The correction state of one survey. Of it only Info's survey date, base
// survey date and drift requests are saved; the rest is rebuilt from the
// readings whenever the corrections are worked out.
class CHoseiInfoRow {
public:
    // The availability checks: each stores its status in the row and returns it.
    int32_t CheckAvailableVerify();
    // True when the chain of base surveys from this row does not reach a
    // self-based row within 21 rows, or names a date of no row.
    bool FindBaseDataReferenceLoop(const CHoseiInfoRow* checkObject, const CHoseiInfoTable& table,
                                   int32_t count = 0) const;
    // Needs this row's VerifyDataStatus and, unless the row is its own base,
    // the base's DriftDataStatus to be current. A null base gives BaseMissing.
    int32_t CheckAvailableDrift(const CHoseiInfoRow* baseInclinoData, const CHoseiInfoTable& table,
                                double surveyInterval);
    int32_t CheckAvailableNejire();
    int32_t CheckAvailableAnalysis();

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
    // The table of the survey's base survey, the first row of its base date
    // as the recalculation finds it; an empty table when there is none.
    const CInclinoCorrectionTable& BaseTableOf(const CInclinoCorrectionTable& survey) const;

    bool Equal(const CHoseiInfoTable& other) const;
    // The row count and the rows; on a read error the table is left as it was.
    void FileLoad(BinaryReader& reader, int32_t mode = 0, const QString& version = {});
    void FileSave(BinaryWriter& writer, int32_t mode = 0, const QString& version = {}) const;
    void CopyFrom(const CHoseiInfoTable& source);
    std::unique_ptr<CHoseiInfoTable> Clone() const;
};
