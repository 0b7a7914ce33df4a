#include "instruments/inclinometer/correction/CInclinoCorrectionTable.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "instruments/inclinometer/correction/OneBasedListOps.h"
#include "instruments/inclinometer/correction/detail/CorrectionDepthIndex.h"
#include "instruments/inclinometer/correction/detail/CorrectionSurveyRows.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double CorrectionDepthTolerance = 0.00001;
// The bottom rows whose mean drift is taken out of the graph values lie less
// than this many metres above the deepest row.
constexpr double DriftTrendSpan = 5.0;

double CorrectionReadingAtLevel(int32_t level, double working, double drifted, double nejire)
{
    switch (level) {
    case HoseiLevel::Working:
        return working;
    case HoseiLevel::ZeroPointCorrected:
        return drifted != MissingValue ? drifted : working;
    case HoseiLevel::MostCorrected:
        return nejire != MissingValue ? nejire : (drifted != MissingValue ? drifted : working);
    default:
        return 0.0;
    }
}

bool HeniAnyMissing(std::initializer_list<double> values)
{
    for (double v : values) {
        if (v == MissingValue)
            return true;
    }
    return false;
}

// A result that overflowed is no value.
double HeniFiniteOrMissing(double value)
{
    return std::isfinite(value) ? value : MissingValue;
}

double HeniSumOrMissing(double a, double b)
{
    return (a == MissingValue || b == MissingValue) ? MissingValue : HeniFiniteOrMissing(a + b);
}

struct HeniAxisReadings {
    double t0, t180, b0, b180;
};

// Interval displacement and the shares of the two directions for one axis.
void HeniIntervalOfAxis(const HeniAxisReadings& r, double cT, double cB, double& heni, double& share0, double& share180)
{
    share0 = HeniAnyMissing({r.t0, r.b0, cT, cB}) ? MissingValue : HeniFiniteOrMissing(cT * r.t0 / 2 - cB * r.b0 / 2);
    share180 = HeniAnyMissing({r.t180, r.b180, cT, cB}) ? MissingValue
                                                     : HeniFiniteOrMissing(-(cT * r.t180 / 2 - cB * r.b180 / 2));
    heni = HeniAnyMissing({r.t0, r.t180, r.b0, r.b180, cT, cB})
        ? MissingValue
        : HeniFiniteOrMissing((cT * r.t0 - cT * r.t180) / 2 - (cB * r.b0 - cB * r.b180) / 2);
}

} // namespace

double CInclinoCorrectionRow::GetX0(int32_t level) const { return CorrectionReadingAtLevel(level, X0, DriftedX0, NejireX0); }
double CInclinoCorrectionRow::GetX180(int32_t level) const { return CorrectionReadingAtLevel(level, X180, DriftedX180, NejireX180); }
double CInclinoCorrectionRow::GetY0(int32_t level) const { return CorrectionReadingAtLevel(level, y0, DriftedY0, NejireY0); }
double CInclinoCorrectionRow::GetY180(int32_t level) const { return CorrectionReadingAtLevel(level, Y180, DriftedY180, NejireY180); }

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

void CInclinoCorrectionTable::ClearNejire()
{
    for (auto& row : items_) {
        row->NejireX0 = MissingValue;
        row->NejireX180 = MissingValue;
        row->NejireY0 = MissingValue;
        row->NejireY180 = MissingValue;
    }
}

void CInclinoCorrectionTable::ClearDrift(int32_t axis)
{
    if (axis == 0) {
        ShiftAmountX = MissingValue;
        for (auto& row : items_) {
            row->DriftedX0 = MissingValue;
            row->DriftedX180 = MissingValue;
        }
    } else {
        ShiftAmountY = MissingValue;
        for (auto& row : items_) {
            row->DriftedY0 = MissingValue;
            row->DriftedY180 = MissingValue;
        }
    }
}

void CInclinoCorrectionTable::ClearHeni()
{
    for (auto& row : items_) {
        for (double* v : {&row->KukanHeniX, &row->KukanHeniY, &row->RuisekiHeniX, &row->RuisekiHeniY, &row->BaseX0,
                          &row->BaseX180, &row->BaseY0, &row->BaseY180, &row->KukanX0, &row->KukanX180,
                          &row->KukanY0, &row->KukanY180, &row->RuisekiX0, &row->RuisekiX180, &row->RuisekiY0,
                          &row->RuisekiY180, &row->GraphX0, &row->GraphX180, &row->GraphY0, &row->GraphY180})
            *v = MissingValue;
    }
}

int CInclinoCorrectionTable::GetDepthIndex(double depth) const
{
    for (int i = 1; i <= count(); ++i) {
        if (std::abs(Items(i).Depth - depth) < CorrectionDepthTolerance)
            return i;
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
    if (items_.empty())
        return;
    const double cT = CoefReg;
    const double cB = base.CoefReg;

    const CorrectionDepthIndex baseRows(base);
    for (auto& row : items_) {
        const int at = baseRows.Find(row->Depth);
        const CInclinoCorrectionRow* b = at < 0 ? nullptr : &base.Items(at);
        if (!b) {
            row->KukanHeniX = row->KukanX0 = row->KukanX180 = MissingValue;
            row->KukanHeniY = row->KukanY0 = row->KukanY180 = MissingValue;
            continue;
        }
        // Read the base first: the base may be this very row.
        const HeniAxisReadings x{row->GetCurrentX0(), row->GetCurrentX180(), b->GetCurrentX0(), b->GetCurrentX180()};
        const HeniAxisReadings y{row->GetCurrentY0(), row->GetCurrentY180(), b->GetCurrentY0(), b->GetCurrentY180()};
        row->BaseX0 = x.b0;
        row->BaseX180 = x.b180;
        row->BaseY0 = y.b0;
        row->BaseY180 = y.b180;
        HeniIntervalOfAxis(x, cT, cB, row->KukanHeniX, row->KukanX0, row->KukanX180);
        HeniIntervalOfAxis(y, cT, cB, row->KukanHeniY, row->KukanY0, row->KukanY180);
    }

    const size_t last = items_.size() - 1;
    for (size_t i = items_.size(); i-- > 0;) {
        CInclinoCorrectionRow& r = *items_[i];
        if (i == last) {
            r.RuisekiHeniX = r.KukanHeniX;
            r.RuisekiX0 = r.KukanX0;
            r.RuisekiX180 = r.KukanX180;
            r.RuisekiHeniY = r.KukanHeniY;
            r.RuisekiY0 = r.KukanY0;
            r.RuisekiY180 = r.KukanY180;
            continue;
        }
        const CInclinoCorrectionRow& below = *items_[i + 1];
        if (r.KukanHeniX == MissingValue) {
            r.RuisekiHeniX = r.RuisekiX0 = r.RuisekiX180 = MissingValue;
        } else {
            r.RuisekiHeniX = HeniSumOrMissing(below.RuisekiHeniX, r.KukanHeniX);
            r.RuisekiX0 = HeniSumOrMissing(below.RuisekiX0, r.KukanX0);
            r.RuisekiX180 = HeniSumOrMissing(below.RuisekiX180, r.KukanX180);
        }
        if (r.KukanHeniY == MissingValue) {
            r.RuisekiHeniY = r.RuisekiY0 = r.RuisekiY180 = MissingValue;
        } else {
            r.RuisekiHeniY = HeniSumOrMissing(below.RuisekiHeniY, r.KukanHeniY);
            r.RuisekiY0 = HeniSumOrMissing(below.RuisekiY0, r.KukanY0);
            r.RuisekiY180 = HeniSumOrMissing(below.RuisekiY180, r.KukanY180);
        }
    }

    // Mean drift of the bottom rows; missing when a share among them is.
    const double deepest = items_[last]->Depth;
    double sumX0 = 0, sumX180 = 0, sumY0 = 0, sumY180 = 0;
    int n = 0;
    for (size_t i = items_.size(); i-- > 0;) {
        const CInclinoCorrectionRow& r = *items_[i];
        if (i != last && !(deepest - r.Depth < DriftTrendSpan))
            break;
        sumX0 = HeniSumOrMissing(sumX0, r.KukanX0);
        sumX180 = HeniSumOrMissing(sumX180, r.KukanX180);
        sumY0 = HeniSumOrMissing(sumY0, r.KukanY0);
        sumY180 = HeniSumOrMissing(sumY180, r.KukanY180);
        ++n;
    }
    const double tX = HeniAnyMissing({sumX0, sumX180}) ? MissingValue : (sumX0 / n - sumX180 / n) / 2;
    const double tY = HeniAnyMissing({sumY0, sumY180}) ? MissingValue : (sumY0 / n - sumY180 / n) / 2;

    auto trendOff = [](double cumulative, double k, double t, double sign) {
        return HeniAnyMissing({cumulative, t}) ? MissingValue : HeniFiniteOrMissing(cumulative + sign * k * t);
    };
    double k = 1;
    for (size_t i = items_.size(); i-- > 0; k += 1) {
        CInclinoCorrectionRow& r = *items_[i];
        r.GraphX0 = trendOff(r.RuisekiX0, k, tX, -1);
        r.GraphX180 = trendOff(r.RuisekiX180, k, tX, +1);
        r.GraphY0 = trendOff(r.RuisekiY0, k, tY, -1);
        r.GraphY180 = trendOff(r.RuisekiY180, k, tY, +1);
    }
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
    ReplaceItems(OneBasedListOps::ClonedItems(source));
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
        auto row = std::make_unique<CInclinoCorrectionRow>();
        row->Depth = depth;
        row->inX0 = survey->X0[at];
        row->InX180 = survey->X180[at];
        row->inY0 = survey->Y0[at];
        row->InY180 = survey->Y180[at];
        // A missing raw reading is MissingValue, which the working reading then holds too.
        row->X0 = row->inX0;
        row->X180 = row->InX180;
        row->y0 = row->inY0;
        row->Y180 = row->InY180;
        items_.push_back(std::move(row));
        ++ValidValueRows;
    }
    return true;
}
