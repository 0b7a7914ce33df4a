#pragma once

#include "common/Values.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class BinaryReader;
class BinaryWriter;

namespace CorrectionTwist {
struct Turn;
}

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

// One depth of a survey under correction: its depth and readings, the
// survey's own, which no correction changes. MissingValue marks every absent
// value. A row is held for every depth of every survey, so nothing that
// follows from other values is kept in it: the corrected readings, the
// displacements, the base readings and the graph values are worked out by the
// table for the survey shown (CInclinoCorrectionTable::Corrected,
// Displacements, BaseReadings, GraphValues).
class CInclinoCorrectionRow {
public:
    // Compares and copies the depth and the readings.
    bool Equal(const CInclinoCorrectionRow& other) const;
    void CopyFrom(const CInclinoCorrectionRow& source);
    std::unique_ptr<CInclinoCorrectionRow> Clone() const;

    double Depth = MissingValue;
    double X0 = MissingValue, X180 = MissingValue, y0 = MissingValue, Y180 = MissingValue;
};

// The readings of one row with its zero-point corrected (Drifted) and
// twist-corrected (Nejire) readings, as the table's corrections give them.
struct CInclinoCorrectedReadings {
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

    double X0 = MissingValue, X180 = MissingValue, y0 = MissingValue, Y180 = MissingValue;
    double DriftedX0 = MissingValue, DriftedX180 = MissingValue, DriftedY0 = MissingValue, DriftedY180 = MissingValue;
    double NejireX0 = MissingValue, NejireX180 = MissingValue, NejireY0 = MissingValue, NejireY180 = MissingValue;
};

// The interval (Kukan) and cumulative (Ruiseki) displacements of a row
// against the base survey.
struct CInclinoDisplacements {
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
// The rows hold the readings only: the table keeps what the corrections found
// (each axis's shift amount, each row's twist angle, whether the displacements
// were worked out) and works out the corrected values from them for the rows
// there were when each correction was made.
// Rows taken in by SetInputData are read from the survey in the store, not
// copied (an inclinometer's tables would otherwise fill as much memory as its
// readings): the survey must stay as it is while the table holds them. The
// table holds rows of its own once rows are added, changed through Items or
// Rows, or copied in; a copy always holds rows of its own, so that nothing
// that outlives the correction refers to the store.
// A reference to a row holds only until rows are added or the table is copied into.
class CInclinoCorrectionTable {
public:
    int count() const { return static_cast<int>(held_.view ? held_.view->rows : held_.rows.size()); }
    // The row at a 1-based index; an index outside 1..count() is an error of the caller.
    CInclinoCorrectionRow& Items(int index);
    const CInclinoCorrectionRow& Items(int index) const;
    // Appends a copy of the row; it has no corrected values.
    void Add(std::unique_ptr<CInclinoCorrectionRow> row);
    void Add(const CInclinoCorrectionRow& row);
    // Removes the rows and every correction of them.
    void Clear();
    std::span<CInclinoCorrectionRow> Rows();
    std::span<const CInclinoCorrectionRow> Rows() const;
    // The depth and readings of the 0-based row, and its depth, read where
    // the table holds them: the correction's own walks take these, so that
    // rows read from a survey are never copied for them.
    CInclinoCorrectionRow Row(size_t row) const;
    double DepthAt(size_t row) const;
    // Whether every row has all four readings.
    bool ReadingsComplete() const;
    // Whether the 0-based row has both readings of the axis (0 X, any other Y).
    bool PairPresent(size_t row, int32_t axis) const;

    // The X request for axis 0, the Y request for any other axis.
    bool RequestDrift(int32_t axis) const { return axis == 0 ? RequestDriftX : RequestDriftY; }

    // The readings of the row at a 1-based index with its corrected readings.
    CInclinoCorrectedReadings Corrected(int index) const;
    // The zero-point corrected reading where there is one, else the reading,
    // of a direction of the axis (0 X, any other Y) at a 0-based row.
    double ZeroPointReading(size_t row, int32_t axis, bool opposite) const;

    // Gives every row the zero-point corrected readings of the shift amount
    // on the axis (0 X, any other Y) when its drift is requested, none when
    // not (a row with an incomplete pair gets none), and keeps the amount.
    void ApplyShift(int32_t axis, double shiftAmount);
    // Sets the twist-corrected readings of every row to missing.
    void ClearNejire();
    // Twist-corrects the rows by these turns, one a row from the first (no
    // correction where there is none); they must stay as they are.
    void SetTurns(std::shared_ptr<const std::vector<CorrectionTwist::Turn>> turns);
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
    // The same with depths that the tables of an inclinometer share.
    bool SetInputData(int32_t inclinoIndex, int32_t surveyIndex,
                      const std::shared_ptr<const std::vector<double>>& depths);


    // 1-based index of the first row within 0.00001 m of the depth; -1 when none.
    int GetDepthIndex(double depth) const;
    CInclinoCorrectionRow* GetRowFromDepth(double depth);
    const CInclinoCorrectionRow* GetRowFromDepth(double depth) const;

    // Marks the displacements of every row as worked out against the base
    // survey's table (which may be this table): Displacements, BaseReadings
    // and GraphValues then work them out. A table without rows is left as it is.
    void CalcHeni(const CInclinoCorrectionTable& base);
    // The interval and cumulative displacements, one per row, against the
    // base survey's table as it is. A value derived from a missing one is
    // missing; all are missing where they were not worked out or were cleared.
    std::vector<CInclinoDisplacements> Displacements(const CInclinoCorrectionTable& base) const;
    // The direction shares, one per row, that the displacements against the
    // base are worked out through, whether or not they were.
    std::vector<CInclinoDirectionShares> CalcDirectionShares(const CInclinoCorrectionTable& base) const;
    // What the displacements were worked out against, one per row, from the
    // base survey's table as it is: the most corrected readings of the base's
    // row of the row's depth. Missing where there are no displacements (not
    // worked out, or cleared) or the base has no row of the depth.
    std::vector<CInclinoDirectionValues> BaseReadings(const CInclinoCorrectionTable& base) const;
    // The graph values, one per row: each direction's cumulative share less
    // the drift trend of the bottom rows, as the displacements against the
    // base give them. Missing after ClearHeni; 0 before any displacements were worked out.
    std::vector<CInclinoDirectionValues> GraphValues(const CInclinoCorrectionTable& base) const;

    // Compares the rows only (their readings), not the table's own fields.
    bool Equal(const CInclinoCorrectionTable& other) const;
    // The saved fields; on a read error the table is left as it was.
    void FileLoad(BinaryReader& reader, int32_t mode = 0, const QString& version = {});
    void FileSave(BinaryWriter& writer, int32_t mode = 0, const QString& version = {}) const;
    // Copies the dates, shift amounts, requests and coefficient, the rows and
    // their corrected readings and displacements; ValidValueRows and
    // DriftedMark stay. The copy has no base readings and its graph values are 0.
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
    // Whether the rows' displacements were worked out, copied from a table
    // where they were, cleared, or neither.
    enum class HeniState : uint8_t { NotWorked, Cleared, Copied, Worked };
    // The zero-point correction of one axis: the first `rows` rows have it.
    struct Shift {
        size_t rows = 0;
        double half = 0.0;
    };

    // The rows read from a survey of the store: row i is the depth at
    // `at[i].first` of the depths with the readings of the survey's row
    // `at[i].second`, or, with `at` empty, depth i with survey row i.
    struct SurveyRows {
        std::shared_ptr<const std::vector<double>> depths;
        const double* x0 = nullptr;
        const double* x180 = nullptr;
        const double* y0 = nullptr;
        const double* y180 = nullptr;
        std::vector<std::pair<int32_t, int32_t>> at;
        size_t rows = 0;
        // Whether every row has all four readings, found as they were taken in.
        bool complete = false;
    };

    size_t CheckedIndex(int index) const;
    // The rows, or the survey they are read from with, once they are asked
    // for as rows, a copy of them. A copy of it holds rows of its own.
    struct HeldRows {
        HeldRows() = default;
        HeldRows(const HeldRows& other);
        HeldRows& operator=(const HeldRows& other);
        HeldRows(HeldRows&&) noexcept = default;
        HeldRows& operator=(HeldRows&&) noexcept = default;
        CInclinoCorrectionRow Row(size_t row) const;

        mutable std::vector<CInclinoCorrectionRow> rows;
        std::optional<SurveyRows> view;
    };

    // held_.rows holding every row, copied from the survey where the table reads one.
    void FillHeldRows() const;
    // The rows held by the table itself, no longer read from a survey.
    void OwnRows();
    // The most corrected readings of the first `rows` rows.
    std::vector<CInclinoDirectionValues> CurrentReadings(size_t rows) const;
    // The displacements, shares and graph values of the first `rows` rows
    // against the base, one of each a row; `graph` may be empty for none.
    void WorkHeni(const CInclinoCorrectionTable& base, size_t rows, std::span<CInclinoDisplacements> heni,
                  std::span<CInclinoDirectionShares> shares, std::span<CInclinoDirectionValues> graph) const;

    HeldRows held_;
    Shift shift_[2];
    std::shared_ptr<const std::vector<CorrectionTwist::Turn>> turns_;
    HeniState heni_ = HeniState::NotWorked;
    // The rows there were when the displacements were worked out.
    size_t heniRows_ = 0;
};

inline CInclinoCorrectionRow CInclinoCorrectionTable::HeldRows::Row(size_t row) const
{
    if (!view)
        return rows[row];
    const SurveyRows& v = *view;
    const size_t k = v.at.empty() ? row : size_t(v.at[row].first);
    const size_t r = v.at.empty() ? row : size_t(v.at[row].second);
    return {(*v.depths)[k], v.x0[r], v.x180[r], v.y0[r], v.y180[r]};
}

inline CInclinoCorrectionRow CInclinoCorrectionTable::Row(size_t row) const
{
    return held_.Row(row);
}

inline double CInclinoCorrectionTable::DepthAt(size_t row) const
{
    if (!held_.view)
        return held_.rows[row].Depth;
    return (*held_.view->depths)[held_.view->at.empty() ? row : size_t(held_.view->at[row].first)];
}

inline bool CInclinoCorrectionTable::PairPresent(size_t row, int32_t axis) const
{
    if (!held_.view) {
        const CInclinoCorrectionRow& r = held_.rows[row];
        return axis == 0 ? r.X0 != MissingValue && r.X180 != MissingValue
                         : r.y0 != MissingValue && r.Y180 != MissingValue;
    }
    const SurveyRows& v = *held_.view;
    const size_t r = v.at.empty() ? row : size_t(v.at[row].second);
    return axis == 0 ? v.x0[r] != MissingValue && v.x180[r] != MissingValue
                     : v.y0[r] != MissingValue && v.y180[r] != MissingValue;
}

inline double CInclinoCorrectionTable::ZeroPointReading(size_t row, int32_t axis, bool opposite) const
{
    const CInclinoCorrectionRow r = Row(row);
    const Shift& shift = shift_[axis == 0 ? 0 : 1];
    const double w0 = axis == 0 ? r.X0 : r.y0;
    const double w180 = axis == 0 ? r.X180 : r.Y180;
    const bool drifted = row < shift.rows && w0 != MissingValue && w180 != MissingValue;
    const double working = opposite ? w180 : w0;
    const double corrected = !drifted ? MissingValue : opposite ? w180 - shift.half : w0 + shift.half;
    return corrected != MissingValue ? corrected : working;
}
