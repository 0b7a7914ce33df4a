#pragma once

#include "common/Values.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class BinaryReader;
class BinaryWriter;

// The correction levels a reader can ask a row for.
namespace HoseiLevel {
inline constexpr int32_t Working = 0;
inline constexpr int32_t ZeroPointCorrected = 1;
inline constexpr int32_t MostCorrected = 2;

// The reading at a level from a direction's working, zero-point corrected and
// twist-corrected readings; 0 for any other level.
inline double ReadingAt(int32_t level, double working, double drifted, double nejire)
{
    switch (level) {
    case Working:
        return working;
    case ZeroPointCorrected:
        return drifted != MissingValue ? drifted : working;
    case MostCorrected:
        return nejire != MissingValue ? nejire : (drifted != MissingValue ? drifted : working);
    default:
        return 0.0;
    }
}
} // namespace HoseiLevel

// One depth of a survey under correction: its readings (the survey's own,
// which no correction changes: each step adds readings of its own), the
// zero-point corrected and twist-corrected readings, and the displacement
// against the base survey. MissingValue marks every absent value. A row is
// held for every depth of every survey, so what follows from other values is
// not kept: the shares of the two directions (see CInclinoDirectionShares),
// the base readings and the graph values, which the table works out for the
// one survey shown (CInclinoCorrectionTable::BaseReadings, GraphValues).
class CInclinoCorrectionRow {
public:
    // The reading of a direction at a correction level: 0 the reading itself,
    // 1 the zero-point corrected one where there is one, 2 the twist-corrected
    // one where there is one; 0 for any other level.
    double GetX0(int32_t level) const { return HoseiLevel::ReadingAt(level, X0, DriftedX0, NejireX0); }
    double GetX180(int32_t level) const { return HoseiLevel::ReadingAt(level, X180, DriftedX180, NejireX180); }
    double GetY0(int32_t level) const { return HoseiLevel::ReadingAt(level, y0, DriftedY0, NejireY0); }
    double GetY180(int32_t level) const { return HoseiLevel::ReadingAt(level, Y180, DriftedY180, NejireY180); }
    double GetCurrentX0() const { return GetX0(HoseiLevel::MostCorrected); }
    double GetCurrentX180() const { return GetX180(HoseiLevel::MostCorrected); }
    double GetCurrentY0() const { return GetY0(HoseiLevel::MostCorrected); }
    double GetCurrentY180() const { return GetY180(HoseiLevel::MostCorrected); }

    // Compares and copies the depth, the readings, the corrected readings and
    // the displacements.
    bool Equal(const CInclinoCorrectionRow& other) const;
    void CopyFrom(const CInclinoCorrectionRow& source);
    std::unique_ptr<CInclinoCorrectionRow> Clone() const;

    double Depth = MissingValue;
    double X0 = MissingValue, X180 = MissingValue, y0 = MissingValue, Y180 = MissingValue;
    double DriftedX0 = MissingValue, DriftedX180 = MissingValue, DriftedY0 = MissingValue, DriftedY180 = MissingValue;
    double NejireX0 = MissingValue, NejireX180 = MissingValue, NejireY0 = MissingValue, NejireY180 = MissingValue;
    double KukanHeniX = MissingValue, KukanHeniY = MissingValue;
    double RuisekiHeniX = MissingValue, RuisekiHeniY = MissingValue;
};

// One value for each of a row's four directions.
struct CInclinoDirectionValues {
    double X0 = MissingValue, X180 = MissingValue, Y0 = MissingValue, Y180 = MissingValue;
};

// The shares of a row's 0° and 180° directions in its interval (Kukan) and
// cumulative (Ruiseki) displacements against the base survey.
struct CInclinoDirectionShares {
    double KukanX0 = MissingValue, KukanX180 = MissingValue, KukanY0 = MissingValue, KukanY180 = MissingValue;
    double RuisekiX0 = MissingValue, RuisekiX180 = MissingValue, RuisekiY0 = MissingValue, RuisekiY180 = MissingValue;
};

// The correction data of one survey, one row per depth (shallow to deep when
// built by SetInputData). Only the survey date, the base survey date and the
// two drift requests are saved; the rows are rebuilt from the readings.
// The rows lie side by side, as every step walks them all in turn: a
// reference to a row holds only until rows are added or the table is copied into.
class CInclinoCorrectionTable {
public:
    int count() const { return static_cast<int>(rows_.size()); }
    // The row at a 1-based index; an index outside 1..count() is an error of the caller.
    CInclinoCorrectionRow& Items(int index) { return rows_[CheckedIndex(index)]; }
    const CInclinoCorrectionRow& Items(int index) const { return rows_[CheckedIndex(index)]; }
    // Appends a copy of the row.
    void Add(std::unique_ptr<CInclinoCorrectionRow> row);
    void Add(const CInclinoCorrectionRow& row) { rows_.push_back(row); }
    void Clear() { rows_.clear(); }
    std::span<CInclinoCorrectionRow> Rows() { return rows_; }
    std::span<const CInclinoCorrectionRow> Rows() const { return rows_; }

    // The X request for axis 0, the Y request for any other axis.
    bool RequestDrift(int32_t axis) const { return axis == 0 ? RequestDriftX : RequestDriftY; }

    // Sets the twist-corrected readings of every row to missing.
    void ClearNejire();
    // Sets the axis's shift amount and zero-point corrected readings to
    // missing (0 X, any other value Y); the working readings stay.
    void ClearDrift(int32_t axis);
    // Sets the displacements of every row to missing, and so its base
    // readings and graph values, for a survey whose analysis is not available.
    void ClearHeni();

    // Takes in the survey `surveyIndex` of the inclinometer `inclinoIndex`:
    // one row, appended, for each depth of `depths` (ascending) that the
    // survey has within 0.005 m. False, with nothing changed, when either
    // index is not in the store or the survey's readings are not loaded.
    bool SetInputData(int32_t inclinoIndex, int32_t surveyIndex, const std::vector<double>& depths);


    // 1-based index of the first row within 0.00001 m of the depth; -1 when none.
    int GetDepthIndex(double depth) const;
    CInclinoCorrectionRow* GetRowFromDepth(double depth);
    const CInclinoCorrectionRow* GetRowFromDepth(double depth) const;

    // The interval and cumulative displacements of every row against the base
    // survey's table (which may be this table). A value derived from a missing
    // one is missing. A table without rows is left as it is.
    void CalcHeni(const CInclinoCorrectionTable& base);
    // The direction shares, one per row, that CalcHeni against the base works
    // out on the way to the displacements; the rows are left as they are.
    std::vector<CInclinoDirectionShares> CalcDirectionShares(const CInclinoCorrectionTable& base) const;
    // What the displacements were worked out against, one per row, from the
    // base survey's table as it is: the most corrected readings of the base's
    // row of the row's depth. Missing where there are no displacements (not
    // worked out, or cleared) or the base has no row of the depth.
    std::vector<CInclinoDirectionValues> BaseReadings(const CInclinoCorrectionTable& base) const;
    // The graph values, one per row: each direction's cumulative share less
    // the drift trend of the bottom rows, as CalcHeni against the base finds
    // them. Missing after ClearHeni; 0 before any displacements were worked out.
    std::vector<CInclinoDirectionValues> GraphValues(const CInclinoCorrectionTable& base) const;

    // Compares the rows only, not the table's own fields.
    bool Equal(const CInclinoCorrectionTable& other) const;
    // The saved fields; on a read error the table is left as it was.
    void FileLoad(BinaryReader& reader, int32_t mode = 0, const QString& version = {});
    void FileSave(BinaryWriter& writer, int32_t mode = 0, const QString& version = {}) const;
    // Copies the dates, shift amounts, requests and coefficient and clones the
    // rows; ValidValueRows and DriftedMark stay. The copy's displacements
    // count as not worked out (no base readings, graph values 0).
    void CopyFrom(const CInclinoCorrectionTable& source);
    std::unique_ptr<CInclinoCorrectionTable> Clone() const;

    double SurveyDate = 0.0;
    double BaseSurveyDate = 0.0;
    double CoefReg = 0.0;
    int32_t ValidValueRows = 0;
    bool DriftedMark = false;
    bool RequestDriftX = false;
    bool RequestDriftY = false;
    double ShiftAmountX = MissingValue;
    double ShiftAmountY = MissingValue;

private:
    // Whether the rows' displacements were worked out, cleared, or neither.
    enum class HeniState : uint8_t { NotWorked, Cleared, Worked };

    size_t CheckedIndex(int index) const;

    std::vector<CInclinoCorrectionRow> rows_;
    HeniState heni_ = HeniState::NotWorked;
};
