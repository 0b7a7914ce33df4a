#include "instruments/inclinometer/correction/CInclinoCorrectionTable.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "instruments/inclinometer/correction/OneBasedListOps.h"
#include "instruments/inclinometer/correction/detail/CorrectionHeni.h"
#include "instruments/inclinometer/correction/detail/CorrectionRowMatch.h"
#include "instruments/inclinometer/correction/detail/CorrectionSurveyRows.h"
#include "instruments/inclinometer/correction/detail/CorrectionTwist.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

bool CInclinoCorrectionRow::Equal(const CInclinoCorrectionRow& o) const
{
    if (this == &o)
        return true;
    return Depth == o.Depth && X0 == o.X0 && X180 == o.X180 && y0 == o.y0 && Y180 == o.Y180;
}

void CInclinoCorrectionRow::CopyFrom(const CInclinoCorrectionRow& s)
{
    Depth = s.Depth;
    X0 = s.X0;
    X180 = s.X180;
    y0 = s.y0;
    Y180 = s.Y180;
}

std::unique_ptr<CInclinoCorrectionRow> CInclinoCorrectionRow::Clone() const
{
    return OneBasedListOps::CloneOf(*this);
}

size_t CInclinoCorrectionTable::CheckedIndex(int index) const
{
    if (index < 1 || index > count())
        throw std::out_of_range("list index out of range");
    return static_cast<size_t>(index - 1);
}

void CInclinoCorrectionTable::Add(std::unique_ptr<CInclinoCorrectionRow> row)
{
    if (!row)
        throw std::invalid_argument("no item to add");
    rows_.push_back(*row);
}

void CInclinoCorrectionTable::Clear()
{
    rows_.clear();
    shift_[0].rows = shift_[1].rows = 0;
    turns_.reset();
    heniRows_ = 0;
}

CInclinoCorrectedReadings CInclinoCorrectionTable::Corrected(int index) const
{
    const size_t i = CheckedIndex(index);
    const CInclinoCorrectionRow& row = rows_[i];
    CInclinoCorrectedReadings r;
    r.X0 = row.X0;
    r.X180 = row.X180;
    r.y0 = row.y0;
    r.Y180 = row.Y180;
    // As the zero-point correction gave them: a pair of readings with one
    // missing has none.
    const auto drift = [i](const Shift& shift, double w0, double w180, double& d0, double& d180) {
        const bool drifted = i < shift.rows && w0 != MissingValue && w180 != MissingValue;
        d0 = drifted ? w0 + shift.half : MissingValue;
        d180 = drifted ? w180 - shift.half : MissingValue;
    };
    drift(shift_[0], r.X0, r.X180, r.DriftedX0, r.DriftedX180);
    drift(shift_[1], r.y0, r.Y180, r.DriftedY0, r.DriftedY180);
    if (turns_ && i < turns_->size())
        CorrectionTwist::TurnReadings(r, (*turns_)[i]);
    return r;
}

void CInclinoCorrectionTable::ApplyShift(int32_t axis, double shiftAmount)
{
    (axis == 0 ? ShiftAmountX : ShiftAmountY) = shiftAmount;
    Shift& shift = shift_[axis == 0 ? 0 : 1];
    shift.rows = RequestDrift(axis) ? rows_.size() : 0;
    shift.half = shiftAmount / 2;
}

void CInclinoCorrectionTable::ClearNejire()
{
    turns_.reset();
}

void CInclinoCorrectionTable::SetTurns(std::shared_ptr<const std::vector<CorrectionTwist::Turn>> turns)
{
    turns_ = std::move(turns);
}

void CInclinoCorrectionTable::ClearDrift(int32_t axis)
{
    (axis == 0 ? ShiftAmountX : ShiftAmountY) = MissingValue;
    shift_[axis == 0 ? 0 : 1].rows = 0;
}

void CInclinoCorrectionTable::ClearHeni()
{
    heni_ = HeniState::Cleared;
    heniRows_ = 0;
}

int CInclinoCorrectionTable::GetDepthIndex(double depth) const
{
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (std::abs(rows_[i].Depth - depth) < CorrectionDepthIndex::Tolerance)
            return static_cast<int>(i) + 1;
    }
    return -1;
}

CInclinoCorrectionRow* CInclinoCorrectionTable::GetRowFromDepth(double depth)
{
    const int index = GetDepthIndex(depth);
    return index < 0 ? nullptr : &Items(index);
}

const CInclinoCorrectionRow* CInclinoCorrectionTable::GetRowFromDepth(double depth) const
{
    const int index = GetDepthIndex(depth);
    return index < 0 ? nullptr : &Items(index);
}

void CInclinoCorrectionTable::CalcHeni(const CInclinoCorrectionTable&)
{
    if (rows_.empty())
        return;
    heni_ = HeniState::Worked;
    heniRows_ = rows_.size();
}

std::vector<CInclinoDirectionValues> CInclinoCorrectionTable::CurrentReadings(size_t rows) const
{
    std::vector<CInclinoDirectionValues> readings(rows);
    for (size_t i = 0; i < rows; ++i) {
        const CInclinoCorrectedReadings r = Corrected(static_cast<int>(i) + 1);
        readings[i] = {r.GetCurrentX0(), r.GetCurrentX180(), r.GetCurrentY0(), r.GetCurrentY180()};
    }
    return readings;
}

void CInclinoCorrectionTable::WorkHeni(const CInclinoCorrectionTable& base, size_t rows,
                                       std::span<CInclinoDisplacements> heni, std::span<CInclinoDirectionShares> shares,
                                       std::span<CInclinoDirectionValues> graph) const
{
    if (rows == 0)
        return;
    const std::vector<CInclinoDirectionValues> own = CurrentReadings(rows);
    const std::vector<CInclinoDirectionValues> baseOwn =
        &base == this && rows == rows_.size() ? own : base.CurrentReadings(base.rows_.size());
    const std::span<const CInclinoCorrectionRow> depthRows(rows_.data(), rows);
    CorrectionHeni::CalcHeni(depthRows, own, CoefReg, baseOwn, base.CoefReg, CorrectionRowMatch(base, *this),
                             heni.first(rows), shares.first(rows), graph.empty() ? graph : graph.first(rows));
}

std::vector<CInclinoDisplacements> CInclinoCorrectionTable::Displacements(const CInclinoCorrectionTable& base) const
{
    std::vector<CInclinoDisplacements> heni(rows_.size());
    if (heni_ != HeniState::Worked && heni_ != HeniState::Copied)
        return heni;
    std::vector<CInclinoDirectionShares> shares(rows_.size());
    WorkHeni(base, std::min(heniRows_, rows_.size()), heni, shares, {});
    return heni;
}

std::vector<CInclinoDirectionShares> CInclinoCorrectionTable::CalcDirectionShares(const CInclinoCorrectionTable& base) const
{
    std::vector<CInclinoDirectionShares> shares(rows_.size());
    std::vector<CInclinoDisplacements> heni(rows_.size());
    WorkHeni(base, rows_.size(), heni, shares, {});
    return shares;
}

std::vector<CInclinoDirectionValues> CInclinoCorrectionTable::BaseReadings(const CInclinoCorrectionTable& base) const
{
    std::vector<CInclinoDirectionValues> readings(rows_.size());
    if (heni_ != HeniState::Worked)
        return readings;
    const CorrectionRowMatch baseRows(base, *this);
    const size_t worked = std::min(heniRows_, rows_.size());
    for (size_t i = 0; i < worked; ++i) {
        const int at = baseRows.Find(static_cast<int>(i) + 1);
        if (at < 0)
            continue;
        const CInclinoCorrectedReadings b = base.Corrected(at);
        readings[i] = {b.GetCurrentX0(), b.GetCurrentX180(), b.GetCurrentY0(), b.GetCurrentY180()};
    }
    return readings;
}

std::vector<CInclinoDirectionValues> CInclinoCorrectionTable::GraphValues(const CInclinoCorrectionTable& base) const
{
    if (heni_ == HeniState::NotWorked || heni_ == HeniState::Copied)
        return std::vector<CInclinoDirectionValues>(rows_.size(), CInclinoDirectionValues{0.0, 0.0, 0.0, 0.0});
    std::vector<CInclinoDirectionValues> graph(rows_.size());
    if (heni_ == HeniState::Cleared)
        return graph;
    std::vector<CInclinoDisplacements> heni(rows_.size());
    std::vector<CInclinoDirectionShares> shares(rows_.size());
    WorkHeni(base, std::min(heniRows_, rows_.size()), heni, shares, graph);
    return graph;
}

bool CInclinoCorrectionTable::Equal(const CInclinoCorrectionTable& other) const
{
    if (!OneBasedListOps::ItemsEqual(*this, other))
        return false;
    for (int i = 1; i <= count(); ++i) {
        const CInclinoCorrectedReadings a = Corrected(i), b = other.Corrected(i);
        if (!(a.DriftedX0 == b.DriftedX0 && a.DriftedX180 == b.DriftedX180 && a.DriftedY0 == b.DriftedY0
              && a.DriftedY180 == b.DriftedY180 && a.NejireX0 == b.NejireX0 && a.NejireX180 == b.NejireX180
              && a.NejireY0 == b.NejireY0 && a.NejireY180 == b.NejireY180))
            return false;
    }
    return true;
}

void CInclinoCorrectionTable::FileLoad(BinaryReader& reader, int32_t, const QString&)
{
    const double surveyDate = reader.ReadDate();
    const double baseSurveyDate = reader.ReadDate();
    const bool requestX = reader.ReadBool();
    const bool requestY = reader.ReadBool();
    SurveyDate = surveyDate;
    BaseSurveyDate = baseSurveyDate;
    RequestDriftX = requestX;
    RequestDriftY = requestY;
}

void CInclinoCorrectionTable::FileSave(BinaryWriter& writer, int32_t, const QString&) const
{
    writer.WriteDate(SurveyDate);
    writer.WriteDate(BaseSurveyDate);
    writer.WriteBool(RequestDriftX);
    writer.WriteBool(RequestDriftY);
}

void CInclinoCorrectionTable::CopyFrom(const CInclinoCorrectionTable& source)
{
    if (this == &source)
        return;
    SurveyDate = source.SurveyDate;
    BaseSurveyDate = source.BaseSurveyDate;
    ShiftAmountX = source.ShiftAmountX;
    ShiftAmountY = source.ShiftAmountY;
    RequestDriftX = source.RequestDriftX;
    RequestDriftY = source.RequestDriftY;
    CoefReg = source.CoefReg;
    rows_ = source.rows_;
    shift_[0] = source.shift_[0];
    shift_[1] = source.shift_[1];
    turns_ = source.turns_;
    // The displacements come along, what was worked out on the way to them not.
    const bool worked = source.heni_ == HeniState::Worked || source.heni_ == HeniState::Copied;
    heni_ = HeniState::Copied;
    heniRows_ = worked ? source.heniRows_ : 0;
}

std::unique_ptr<CInclinoCorrectionTable> CInclinoCorrectionTable::Clone() const
{
    return OneBasedListOps::CloneOf(*this);
}

bool CInclinoCorrectionTable::SetInputData(int32_t inclinoIndex, int32_t surveyIndex, const std::vector<double>& depths)
{
    const InclinoSurvey* survey = CorrectionSurveyRows::FindSurvey(inclinoIndex, surveyIndex);
    if (!survey)
        return false;
    CoefReg = survey->Coefficient;
    ValidValueRows = 0;
    // With both lists in depth order, the first row near each depth lies at or
    // after the one found for the depth before: one walk finds them all.
    const int32_t held = CorrectionSurveyRows::RowsHeld(*survey);
    const auto inOrder = [](auto first, auto last) {
        return std::none_of(first, last, [](double d) { return std::isnan(d); }) && std::is_sorted(first, last);
    };
    const bool walk = inOrder(depths.begin(), depths.end()) && inOrder(survey->Depth.begin(), survey->Depth.begin() + held);
    int32_t cursor = 0;
    rows_.reserve(rows_.size() + depths.size());
    for (double depth : depths) {
        int32_t r = -1;
        if (!walk) {
            r = CorrectionSurveyRows::FindDepthRow(*survey, depth);
        } else if (depth != MissingValue) {
            while (cursor < held && survey->Depth[size_t(cursor)] - depth <= -0.005)
                ++cursor;
            if (cursor < held && std::abs(survey->Depth[size_t(cursor)] - depth) < 0.005)
                r = cursor;
        }
        if (r < 0)
            continue;
        const auto at = static_cast<size_t>(r);
        // A missing reading is MissingValue in the row too.
        rows_.push_back({depth, survey->X0[at], survey->X180[at], survey->Y0[at], survey->Y180[at]});
        ++ValidValueRows;
    }
    return true;
}
