#include "instruments/inclinometer/correction/CInclinoCorrectionTable.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "instruments/inclinometer/correction/OneBasedListOps.h"
#include "instruments/inclinometer/correction/detail/CorrectionHeni.h"
#include "instruments/inclinometer/correction/detail/CorrectionRowMatch.h"
#include "instruments/inclinometer/correction/detail/CorrectionSurveyRows.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

bool CInclinoCorrectionRow::Equal(const CInclinoCorrectionRow& o) const
{
    if (this == &o)
        return true;
    return Depth == o.Depth && X0 == o.X0 && X180 == o.X180 && y0 == o.y0 && Y180 == o.Y180
        && DriftedX0 == o.DriftedX0 && DriftedX180 == o.DriftedX180 && DriftedY0 == o.DriftedY0
        && DriftedY180 == o.DriftedY180 && NejireX0 == o.NejireX0 && NejireX180 == o.NejireX180
        && NejireY0 == o.NejireY0 && NejireY180 == o.NejireY180 && KukanHeniX == o.KukanHeniX
        && KukanHeniY == o.KukanHeniY && RuisekiHeniX == o.RuisekiHeniX && RuisekiHeniY == o.RuisekiHeniY;
}

void CInclinoCorrectionRow::CopyFrom(const CInclinoCorrectionRow& s)
{
    Depth = s.Depth;
    X0 = s.X0;
    X180 = s.X180;
    y0 = s.y0;
    Y180 = s.Y180;
    DriftedX0 = s.DriftedX0;
    DriftedX180 = s.DriftedX180;
    DriftedY0 = s.DriftedY0;
    DriftedY180 = s.DriftedY180;
    NejireX0 = s.NejireX0;
    NejireX180 = s.NejireX180;
    NejireY0 = s.NejireY0;
    NejireY180 = s.NejireY180;
    KukanHeniX = s.KukanHeniX;
    KukanHeniY = s.KukanHeniY;
    RuisekiHeniX = s.RuisekiHeniX;
    RuisekiHeniY = s.RuisekiHeniY;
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

void CInclinoCorrectionTable::ClearNejire()
{
    for (CInclinoCorrectionRow& row : rows_)
        row.NejireX0 = row.NejireX180 = row.NejireY0 = row.NejireY180 = MissingValue;
}

void CInclinoCorrectionTable::ClearDrift(int32_t axis)
{
    if (axis == 0) {
        ShiftAmountX = MissingValue;
        for (CInclinoCorrectionRow& row : rows_)
            row.DriftedX0 = row.DriftedX180 = MissingValue;
    } else {
        ShiftAmountY = MissingValue;
        for (CInclinoCorrectionRow& row : rows_)
            row.DriftedY0 = row.DriftedY180 = MissingValue;
    }
}

void CInclinoCorrectionTable::ClearHeni()
{
    for (CInclinoCorrectionRow& row : rows_)
        row.KukanHeniX = row.KukanHeniY = row.RuisekiHeniX = row.RuisekiHeniY = MissingValue;
    heni_ = HeniState::Cleared;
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

void CInclinoCorrectionTable::CalcHeni(const CInclinoCorrectionTable& base)
{
    if (rows_.empty())
        return;
    // One survey's shares at a time, reused from survey to survey.
    thread_local std::vector<CInclinoDirectionShares> shares;
    shares.resize(rows_.size());
    CorrectionHeni::CalcHeni(rows_, CoefReg, base.rows_, base.CoefReg, CorrectionRowMatch(base, *this), shares, {});
    heni_ = HeniState::Worked;
}

std::vector<CInclinoDirectionShares> CInclinoCorrectionTable::CalcDirectionShares(const CInclinoCorrectionTable& base) const
{
    std::vector<CInclinoDirectionShares> shares(rows_.size());
    if (rows_.empty())
        return shares;
    std::vector<CInclinoCorrectionRow> rows = rows_;
    CorrectionHeni::CalcHeni(rows, CoefReg, base.rows_, base.CoefReg, CorrectionRowMatch(base, *this), shares, {});
    return shares;
}

std::vector<CInclinoDirectionValues> CInclinoCorrectionTable::BaseReadings(const CInclinoCorrectionTable& base) const
{
    std::vector<CInclinoDirectionValues> readings(rows_.size());
    if (heni_ != HeniState::Worked)
        return readings;
    const CorrectionRowMatch baseRows(base, *this);
    for (size_t i = 0; i < readings.size(); ++i) {
        const int at = baseRows.Find(static_cast<int>(i) + 1);
        if (at < 0)
            continue;
        const CInclinoCorrectionRow& b = base.rows_[static_cast<size_t>(at - 1)];
        readings[i] = {b.GetCurrentX0(), b.GetCurrentX180(), b.GetCurrentY0(), b.GetCurrentY180()};
    }
    return readings;
}

std::vector<CInclinoDirectionValues> CInclinoCorrectionTable::GraphValues(const CInclinoCorrectionTable& base) const
{
    if (heni_ == HeniState::NotWorked)
        return std::vector<CInclinoDirectionValues>(rows_.size(), CInclinoDirectionValues{0.0, 0.0, 0.0, 0.0});
    std::vector<CInclinoDirectionValues> graph(rows_.size());
    if (heni_ == HeniState::Cleared || rows_.empty())
        return graph;
    std::vector<CInclinoCorrectionRow> rows = rows_;
    std::vector<CInclinoDirectionShares> shares(rows_.size());
    CorrectionHeni::CalcHeni(rows, CoefReg, base.rows_, base.CoefReg, CorrectionRowMatch(base, *this), shares, graph);
    return graph;
}

bool CInclinoCorrectionTable::Equal(const CInclinoCorrectionTable& other) const
{
    return OneBasedListOps::ItemsEqual(*this, other);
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
    // As each row's Clone: only what CopyFrom copies, the rest as a new row has it.
    std::vector<CInclinoCorrectionRow> rows(source.rows_.size());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].CopyFrom(source.rows_[i]);
    rows_ = std::move(rows);
    heni_ = HeniState::NotWorked;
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
        // A copy of a new row: emplace_back() would first clear it to zeros.
        static const CInclinoCorrectionRow newRow;
        CInclinoCorrectionRow& row = rows_.emplace_back(newRow);
        row.Depth = depth;
        // A missing reading is MissingValue in the row too.
        row.X0 = survey->X0[at];
        row.X180 = survey->X180[at];
        row.y0 = survey->Y0[at];
        row.Y180 = survey->Y180[at];
        ++ValidValueRows;
    }
    return true;
}
