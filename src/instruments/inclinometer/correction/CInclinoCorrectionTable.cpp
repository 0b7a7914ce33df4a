/*
 * Holds one survey's depth rows and works out corrected readings, displacements and graph values
 * from them on demand. SetInputData normally leaves the readings in the survey and keeps only a
 * view of them; asking for changeable rows turns the view into rows of the table's own.
 * ApplyShift, SetTurns and CalcHeni store just a shift, a list of turns and a state with a row
 * count. Corrected combines the first two for a row, and WorkHeni builds on its results together
 * with the base table, which callers pass in on each request.
 */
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
#include <type_traits>

bool CInclinoCorrectionRow::Equal(const CInclinoCorrectionRow& o) const
{
    if (this == &o)
        return true;
    // Exact comparison, with no tolerance as in GetDepthIndex.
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
    // Valid indexes run from 1 to count(), so on an empty table every index throws.
    if (index < 1 || index > count())
        throw std::out_of_range("list index out of range");
    return static_cast<size_t>(index - 1);
}

// The view is not named among the initializers, so the copy starts without one and refers to no
// survey.
CInclinoCorrectionTable::HeldRows::HeldRows(const HeldRows& other)
    : rows(other.view ? other.view->rows : other.rows.size())
{
    // Row reads through the other's view when it has one, so it does not matter whether the
    // other's own rows were filled yet.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = other.Row(i);
}

CInclinoCorrectionTable::HeldRows& CInclinoCorrectionTable::HeldRows::operator=(const HeldRows& other)
{
    // The copy is built in full before it is moved in, so if memory runs out this object keeps its
    // rows. The temporary selects the move assignment; a named copy would call this operator
    // again.
    if (this != &other)
        *this = HeldRows(other);
    return *this;
}

void CInclinoCorrectionTable::FillHeldRows() const
{
    // The size tells whether the rows were already filled: beside a view, held_.rows is either
    // empty or complete. Though const, this function writes the mutable rows, so threads sharing a
    // table need a lock around the const accessors as well.
    if (!held_.view || held_.rows.size() == held_.view->rows)
        return;
    held_.rows.resize(held_.view->rows);
    for (size_t i = 0; i < held_.rows.size(); ++i)
        held_.rows[i] = Row(i);
}

void CInclinoCorrectionTable::OwnRows()
{
    // The rows are copied before the view is dropped, since the view is the only way to the
    // readings. Without a view both steps do nothing.
    FillHeldRows();
    held_.view.reset();
}

CInclinoCorrectionRow& CInclinoCorrectionTable::Items(int index)
{
    // Even a mere read through a non-const table copies all rows and detaches it from the survey;
    // Row and DepthAt avoid that.
    OwnRows();
    return held_.rows[CheckedIndex(index)];
}

const CInclinoCorrectionRow& CInclinoCorrectionTable::Items(int index) const
{
    // The view stays in place here, so the returned row is a copy made for reading and the table
    // still reads its survey.
    FillHeldRows();
    return held_.rows[CheckedIndex(index)];
}

std::span<CInclinoCorrectionRow> CInclinoCorrectionTable::Rows()
{
    OwnRows();
    return held_.rows;
}

std::span<const CInclinoCorrectionRow> CInclinoCorrectionTable::Rows() const
{
    FillHeldRows();
    return held_.rows;
}

bool CInclinoCorrectionTable::ReadingsComplete() const
{
    // A view carries the answer found by SetInputData; own rows may have been changed since, so
    // they are scanned each time.
    if (held_.view)
        return held_.view->complete;
    return std::all_of(held_.rows.begin(), held_.rows.end(), [](const CInclinoCorrectionRow& r) {
        return r.X0 != MissingValue && r.X180 != MissingValue && r.y0 != MissingValue && r.Y180 != MissingValue;
    });
}

void CInclinoCorrectionTable::Add(std::unique_ptr<CInclinoCorrectionRow> row)
{
    if (!row)
        throw std::invalid_argument("no item to add");
    // The row is copied in and the passed object is freed on return, so a pointer kept to it does
    // not lead into the table.
    Add(*row);
}

void CInclinoCorrectionTable::Add(const CInclinoCorrectionRow& row)
{
    // The shift and displacement row counts are left alone. After a shift over 10 rows, an
    // eleventh has 0-based index 10, which is not below 10, and so has no zero-point values.
    OwnRows();
    held_.rows.push_back(row);
}

void CInclinoCorrectionTable::Clear()
{
    held_.rows.clear();
    held_.view.reset();
    shift_[0].rows = shift_[1].rows = 0;
    turns_.reset();
    // heni_ keeps its state, but with a count of 0 the rows added later have missing displacements
    // until CalcHeni runs again.
    heniRows_ = 0;
}

CInclinoCorrectedReadings CInclinoCorrectionTable::Corrected(int index) const
{
    const size_t i = CheckedIndex(index);
    const CInclinoCorrectionRow row = Row(i);
    CInclinoCorrectedReadings r;
    r.X0 = row.X0;
    r.X180 = row.X180;
    r.y0 = row.y0;
    r.Y180 = row.Y180;
    // As the zero-point correction gave them: a pair of readings with one
    // missing has none.
    const auto drift = [i](const Shift& shift, double w0, double w180, double& d0, double& d180) {
        // Each direction takes half the shift, with opposite signs. For a shift amount of 4,
        // readings 100 and -96 become 102 and -98: their sum stays 4 and their difference grows
        // from 196 to 200.
        const bool drifted = i < shift.rows && w0 != MissingValue && w180 != MissingValue;
        d0 = drifted ? w0 + shift.half : MissingValue;
        d180 = drifted ? w180 - shift.half : MissingValue;
    };
    drift(shift_[0], r.X0, r.X180, r.DriftedX0, r.DriftedX180);
    drift(shift_[1], r.y0, r.Y180, r.DriftedY0, r.DriftedY180);
    // Turning comes last, when r already holds the readings and the zero-point values of both
    // axes. Rows beyond the list of turns keep missing twist values, and the GetCurrent functions
    // then fall back to the zero-point value or the reading.
    if (turns_ && i < turns_->size())
        CorrectionTwist::TurnReadings(r, (*turns_)[i]);
    return r;
}

void CInclinoCorrectionTable::ApplyShift(int32_t axis, double shiftAmount)
{
    (axis == 0 ? ShiftAmountX : ShiftAmountY) = shiftAmount;
    Shift& shift = shift_[axis == 0 ? 0 : 1];
    // The request is read now, so it has to be set before this call; changing it later has no
    // effect until the shift is applied again. The row count is frozen here too.
    shift.rows = RequestDrift(axis) ? static_cast<size_t>(count()) : 0;
    shift.half = shiftAmount / 2;
}

void CInclinoCorrectionTable::ClearNejire()
{
    // Only this table's hold on the turns is given up; other tables sharing the list keep it.
    turns_.reset();
}

void CInclinoCorrectionTable::SetTurns(std::shared_ptr<const std::vector<CorrectionTwist::Turn>> turns)
{
    turns_ = std::move(turns);
}

void CInclinoCorrectionTable::ClearDrift(int32_t axis)
{
    (axis == 0 ? ShiftAmountX : ShiftAmountY) = MissingValue;
    // A count of 0 switches the correction off for every row, so the half shift left behind is not
    // applied.
    shift_[axis == 0 ? 0 : 1].rows = 0;
}

void CInclinoCorrectionTable::ClearHeni()
{
    // Cleared differs from NotWorked in GraphValues, which gives missing values for the first and
    // zeros for the second.
    heni_ = HeniState::Cleared;
    heniRows_ = 0;
}

int CInclinoCorrectionTable::GetDepthIndex(double depth) const
{
    for (size_t i = 0; i < static_cast<size_t>(count()); ++i) {
        // The first row within the tolerance wins, not the nearest. A NaN depth fails every
        // comparison and gives -1.
        if (std::abs(DepthAt(i) - depth) < CorrectionDepthIndex::Tolerance)
            return static_cast<int>(i) + 1;
    }
    return -1;
}

CInclinoCorrectionRow* CInclinoCorrectionTable::GetRowFromDepth(double depth)
{
    const int index = GetDepthIndex(depth);
    // A found row goes through the non-const Items and so detaches the table from its survey; a
    // depth that is not found leaves the view alone.
    return index < 0 ? nullptr : &Items(index);
}

const CInclinoCorrectionRow* CInclinoCorrectionTable::GetRowFromDepth(double depth) const
{
    const int index = GetDepthIndex(depth);
    return index < 0 ? nullptr : &Items(index);
}

void CInclinoCorrectionTable::CalcHeni(const CInclinoCorrectionTable&)
{
    if (count() == 0)
        return;
    // Nothing is calculated yet and the base is not remembered. The caller passes the base again
    // when asking for values, and they follow whatever both tables hold at that time.
    heni_ = HeniState::Worked;
    heniRows_ = static_cast<size_t>(count());
}

std::vector<CInclinoDirectionValues> CInclinoCorrectionTable::CurrentReadings(size_t rows) const
{
    std::vector<CInclinoDirectionValues> readings(rows);
    for (size_t i = 0; i < rows; ++i) {
        // Corrected checks the index, so asking for more rows than count() throws.
        const CInclinoCorrectedReadings r = Corrected(static_cast<int>(i) + 1);
        readings[i] = {r.GetCurrentX0(), r.GetCurrentX180(), r.GetCurrentY0(), r.GetCurrentY180()};
    }
    return readings;
}

// The heni and shares spans, and graph unless it is empty, need at least `rows` elements. Elements
// past that are not touched and keep the missing values they were created with.
void CInclinoCorrectionTable::WorkHeni(const CInclinoCorrectionTable& base, size_t rows,
                                       std::span<CInclinoDisplacements> heni, std::span<CInclinoDirectionShares> shares,
                                       std::span<CInclinoDirectionValues> graph) const
{
    if (rows == 0)
        return;
    const std::vector<CInclinoDirectionValues> own = CurrentReadings(rows);
    // The base always supplies all its rows, because a match may point to any of them. A
    // self-based table worked in full reuses the readings just gathered.
    const std::vector<CInclinoDirectionValues> baseOwn =
        &base == this && rows == static_cast<size_t>(count()) ? own : base.CurrentReadings(static_cast<size_t>(base.count()));
    std::vector<double> depths(rows);
    for (size_t i = 0; i < rows; ++i)
        depths[i] = DepthAt(i);
    // Each survey brings its own coefficient. An empty graph is passed on as it is, since taking
    // the first rows of an empty span is undefined.
    CorrectionHeni::CalcHeni(depths, own, CoefReg, baseOwn, base.CoefReg, CorrectionRowMatch(base, *this),
                             heni.first(rows), shares.first(rows), graph.empty() ? graph : graph.first(rows));
}

std::vector<CInclinoDisplacements> CInclinoCorrectionTable::Displacements(const CInclinoCorrectionTable& base) const
{
    std::vector<CInclinoDisplacements> heni(static_cast<size_t>(count()));
    if (heni_ != HeniState::Worked && heni_ != HeniState::Copied)
        return heni;
    std::vector<CInclinoDirectionShares> shares(static_cast<size_t>(count()));
    // Rows added after CalcHeni stay missing: with 10 rows worked and 12 held, the last two have
    // no displacements.
    WorkHeni(base, std::min(heniRows_, static_cast<size_t>(count())), heni, shares, {});
    return heni;
}

std::vector<CInclinoDirectionShares> CInclinoCorrectionTable::CalcDirectionShares(const CInclinoCorrectionTable& base) const
{
    std::vector<CInclinoDirectionShares> shares(static_cast<size_t>(count()));
    std::vector<CInclinoDisplacements> heni(static_cast<size_t>(count()));
    // All rows are worked whatever heni_ says. The displacements are needed only as a target for
    // WorkHeni and are dropped.
    WorkHeni(base, static_cast<size_t>(count()), heni, shares, {});
    return shares;
}

std::vector<CInclinoDirectionValues> CInclinoCorrectionTable::BaseReadings(const CInclinoCorrectionTable& base) const
{
    std::vector<CInclinoDirectionValues> readings(static_cast<size_t>(count()));
    // A copied table stops here as well: it gives displacements but no base readings.
    if (heni_ != HeniState::Worked)
        return readings;
    const CorrectionRowMatch baseRows(base, *this);
    const size_t worked = std::min(heniRows_, static_cast<size_t>(count()));
    for (size_t i = 0; i < worked; ++i) {
        // Find takes this table's 1-based row and gives the base's 1-based row, negative when
        // there is none; such a row keeps its missing values.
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
    // The state picks the filler: zeros for NotWorked and Copied, missing values for Cleared. Only
    // Worked goes on to the calculation.
    if (heni_ == HeniState::NotWorked || heni_ == HeniState::Copied)
        return std::vector<CInclinoDirectionValues>(static_cast<size_t>(count()), CInclinoDirectionValues{0.0, 0.0, 0.0, 0.0});
    std::vector<CInclinoDirectionValues> graph(static_cast<size_t>(count()));
    if (heni_ == HeniState::Cleared)
        return graph;
    std::vector<CInclinoDisplacements> heni(static_cast<size_t>(count()));
    std::vector<CInclinoDirectionShares> shares(static_cast<size_t>(count()));
    WorkHeni(base, std::min(heniRows_, static_cast<size_t>(count())), heni, shares, graph);
    return graph;
}

bool CInclinoCorrectionTable::Equal(const CInclinoCorrectionTable& other) const
{
    if (this == &other)
        return true;
    if (count() != other.count())
        return false;
    for (size_t i = 0; i < static_cast<size_t>(count()); ++i) {
        if (!Row(i).Equal(other.Row(i)))
            return false;
    }
    // Corrected values count too: two tables with the same readings but different shifts or turns
    // are unequal. Displacement states are not compared.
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
    // All four values are read into locals before any member is set, so a read that throws partway
    // changes nothing. The order has to match FileSave.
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
    // Rows of its own: a copy may outlive the survey the source reads.
    held_ = source.held_;
    // The shifts come along with their row counts, so Corrected gives the same zero-point values
    // in the copy.
    shift_[0] = source.shift_[0];
    shift_[1] = source.shift_[1];
    // The turns are shared, not duplicated, which works because the list is const for every
    // holder.
    turns_ = source.turns_;
    // The displacements come along, what was worked out on the way to them not.
    const bool worked = source.heni_ == HeniState::Worked || source.heni_ == HeniState::Copied;
    // The state becomes Copied even when the source was cleared or never worked. The row count of
    // 0 then keeps the displacements missing, while GraphValues gives zeros.
    heni_ = HeniState::Copied;
    heniRows_ = worked ? source.heniRows_ : 0;
}

std::unique_ptr<CInclinoCorrectionTable> CInclinoCorrectionTable::Clone() const
{
    return OneBasedListOps::CloneOf(*this);
}

// A table reads its survey where the store holds it: adding an inclinometer
// while the correction is open moves the records, and a move must leave each
// survey's readings where they are.
static_assert(std::is_nothrow_move_constructible_v<InclinoGaugeRecord>
              && std::is_nothrow_move_constructible_v<InclinoSurvey>);

bool CInclinoCorrectionTable::SetInputData(int32_t inclinoIndex, int32_t surveyIndex, const std::vector<double>& depths)
{
    // The depths are copied into a list the table can co-own, so the caller's vector may go away
    // afterwards.
    return SetInputData(inclinoIndex, surveyIndex, std::make_shared<const std::vector<double>>(depths));
}

bool CInclinoCorrectionTable::SetInputData(int32_t inclinoIndex, int32_t surveyIndex,
                                           const std::shared_ptr<const std::vector<double>>& depthList)
{
    // This is the only way to a false result, and it comes before any member changes.
    const InclinoSurvey* survey = CorrectionSurveyRows::FindSurvey(inclinoIndex, surveyIndex);
    if (!survey)
        return false;
    const std::vector<double>& depths = *depthList;
    CoefReg = survey->Coefficient;
    // Counts the rows matched by this call alone: 8 depths matched on top of 10 held rows give 8
    // here and a count() of 18.
    ValidValueRows = 0;
    // With both lists in depth order, the first row near each depth lies at or
    // after the one found for the depth before: one walk finds them all.
    const int32_t held = CorrectionSurveyRows::RowsHeld(*survey);
    const auto inOrder = [](auto first, auto last) {
        // NaN has to be ruled out separately, because comparisons with it are false and is_sorted
        // would accept 1, NaN, 0.5 as ordered.
        return std::none_of(first, last, [](double d) { return std::isnan(d); }) && std::is_sorted(first, last);
    };
    const bool walk = inOrder(depths.begin(), depths.end()) && inOrder(survey->Depth.begin(), survey->Depth.begin() + held);
    int32_t cursor = 0;
    // The depth of each row taken and the survey's row of its readings.
    std::vector<std::pair<int32_t, int32_t>> at;
    at.reserve(depths.size());
    for (size_t k = 0; k < depths.size(); ++k) {
        const double depth = depths[k];
        int32_t r = -1;
        if (!walk) {
            r = CorrectionSurveyRows::FindDepthRow(*survey, depth);
        } else if (depth != MissingValue) {
            // Rows at least 0.005 shallower than this depth are too shallow for the later depths
            // as well, so the cursor never goes back. It stays on a matched row: with a survey row
            // at 1.500, wanted depths 1.500 and 1.503 both take it.
            while (cursor < held && survey->Depth[size_t(cursor)] - depth <= -0.005)
                ++cursor;
            if (cursor < held && std::abs(survey->Depth[size_t(cursor)] - depth) < 0.005)
                r = cursor;
        }
        if (r >= 0)
            at.emplace_back(int32_t(k), r);
    }
    ValidValueRows = int32_t(at.size());
    // Finding no depth still counts as success; the rows already held stay, and the coefficient is
    // the new survey's.
    if (at.empty())
        return true;
    if (count() > 0) {
        // Appended to rows there are: copies, as the table's own rows.
        OwnRows();
        held_.rows.reserve(held_.rows.size() + at.size());
        for (const auto& [k, r] : at) {
            const auto row = size_t(r);
            // A missing reading is MissingValue in the row too.
            held_.rows.push_back({depths[size_t(k)], survey->X0[row], survey->X180[row], survey->Y0[row], survey->Y180[row]});
        }
        return true;
    }
    SurveyRows view;
    // Only the depth list is co-owned. The four pointers lead into the survey's arrays, so
    // resizing those would leave the view dangling.
    view.depths = depthList;
    view.x0 = survey->X0.data();
    view.x180 = survey->X180.data();
    view.y0 = survey->Y0.data();
    view.y180 = survey->Y180.data();
    view.rows = at.size();
    // Mostly each depth has the survey's row at its own place: then nothing
    // is kept a row.
    const bool inPlace = std::all_of(at.begin(), at.end(), [n = int32_t(0)](const auto& p) mutable {
        const bool same = p.first == n && p.second == n;
        ++n;
        return same;
    });
    // Each row's readings are read here once, while the survey's are at hand,
    // for the checks that ask whether any is missing.
    view.complete = true;
    for (const auto& [k, r] : at) {
        const auto row = size_t(r);
        view.complete &= (view.x0[row] != MissingValue) & (view.x180[row] != MissingValue)
            & (view.y0[row] != MissingValue) & (view.y180[row] != MissingValue);
    }
    // Moving empties `at`, so the row count, the in-place test and the completeness check all have
    // to come before this.
    if (!inPlace)
        view.at = std::move(at);
    // FillHeldRows takes a matching size as already filled, so no earlier rows may remain beside a
    // new view.
    held_.rows.clear();
    held_.view = std::move(view);
    return true;
}
