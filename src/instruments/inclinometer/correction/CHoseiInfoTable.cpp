/*
 * Holds the correction state of each survey and decides which correction steps can be carried out
 * on it. The checks form a chain: the verification status feeds the zero-point check, and the
 * zero-point status alone decides twist and analysis. A survey refers to its base by date, which
 * the table resolves by a linear search. A base other than the survey itself therefore has to be
 * checked before the surveys that refer to it. Comparing, copying and storing pass through to Info
 * and, except for storing, VerifyInfo.
 */
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/QvMath.h"
#include "instruments/inclinometer/correction/InclinoCorrection.h"
#include "instruments/inclinometer/correction/OneBasedListOps.h"
#include "instruments/inclinometer/correction/detail/CorrectionRowMatch.h"

#include <cmath>

namespace {

// Survey date, base survey date and the two drift requests.
constexpr qsizetype HoseiInfoRowBytes = 8 + 8 + 2 + 2;

// Longest chain of base references followed before it counts as a loop.
constexpr int32_t BaseChainLimit = 20;

} // namespace

int32_t CHoseiInfoRow::CheckAvailableVerify()
{
    VerifyDataStatus = InclinoDataStatus::Available;
    // ValidValueRows comes from SetInputData, so the readings are taken in before this check. The
    // row count is tested first because ReadingsComplete is also true for a table without rows.
    if (Info.ValidValueRows < 2) {
        VerifyDataStatus = InclinoDataStatus::TooFewRowsOrPitch;
    } else if (!Info.ReadingsComplete()) {
        VerifyDataStatus = InclinoDataStatus::IncompleteOrMismatch;
    }
    return VerifyDataStatus;
}

bool CHoseiInfoRow::FindBaseDataReferenceLoop(const CHoseiInfoRow*, const CHoseiInfoTable& table,
                                              int32_t count) const
{
    // Follows base dates from row to row. If A is based on B and B on A, the walk alternates
    // between them until steps reaches 21, and the answer is true.
    const CHoseiInfoRow* row = this;
    for (int32_t steps = count;; ++steps) {
        if (steps > BaseChainLimit)
            return true;
        const CHoseiInfoRow* base = table.GetItemFromDate(row->Info.BaseSurveyDate);
        if (!base)
            return true;
        // Dates are compared, not row addresses: a row whose base date is its own survey date ends
        // the chain here at once.
        if (base->Info.SurveyDate == row->Info.SurveyDate)
            return false;
        row = base;
    }
}

// The tests run in a fixed order and the first one that fails gives the stored reason, so
// reordering them changes which status is reported.
int32_t CHoseiInfoRow::CheckAvailableDrift(const CHoseiInfoRow* base, const CHoseiInfoTable&, double surveyInterval)
{
    auto result = [this](int32_t status) { return DriftDataStatus = status; };
    if (InclinoCorrection::IsUnavailable(VerifyDataStatus))
        return result(InclinoDataStatus::NotVerifiable);
    if (!base)
        return result(InclinoDataStatus::BaseMissing);
    // Each step as QvMath_::IsEqual compares it to three decimals.
    const double pitchTolerance = QvMath_::Instance().EqualityTolerance(3);
    // Starting at 1 compares each row with the one above it, and a table of no or one row passes
    // without a comparison.
    const size_t rows = size_t(Info.count());
    for (size_t i = 1; i < rows; ++i) {
        // The negated comparison also rejects a NaN step. With a pitch of 0.5, depths 1.0, 1.5,
        // 2.5 fail at the third row, whose step is 1.0.
        if (!(std::fabs(Info.DepthAt(i) - Info.DepthAt(i - 1) - surveyInterval) < pitchTolerance))
            return result(InclinoDataStatus::TooFewRowsOrPitch);
    }
    if (Info.ValidValueRows != base->Info.ValidValueRows)
        return result(InclinoDataStatus::IncompleteOrMismatch);
    if (Info.CoefReg == 0.0 || Info.CoefReg == MissingValue || !std::isfinite(Info.CoefReg))
        return result(InclinoDataStatus::NoCoefficient);
    // For a self-based row, base->DriftDataStatus is the very field being worked out here and
    // still holds its former value, so ownBase has to bypass it below.
    const bool ownBase = &base->Info == &Info;
    if (!ownBase && !CorrectionRowMatch(base->Info, Info).Any())
        return result(InclinoDataStatus::NoSharedDepth);
    if (ownBase || base->DriftDataStatus == InclinoDataStatus::Available)
        return result(InclinoDataStatus::Available);
    return result(InclinoDataStatus::BaseUnavailable);
}

int32_t CHoseiInfoRow::CheckAvailableNejire()
{
    // Every zero-point status other than Available ends here as 101, NotExamined included, so
    // CheckAvailableDrift has to run first.
    NejireDataStatus = DriftDataStatus == InclinoDataStatus::Available ? InclinoDataStatus::Available
                                                                        : InclinoDataStatus::IncompleteOrMismatch;
    return NejireDataStatus;
}

int32_t CHoseiInfoRow::CheckAvailableAnalysis()
{
    AnalisisDataStatus = DriftDataStatus == InclinoDataStatus::Available ? InclinoDataStatus::Available
                                                                          : InclinoDataStatus::IncompleteOrMismatch;
    return AnalisisDataStatus;
}

bool CHoseiInfoRow::Equal(const CHoseiInfoRow& other) const
{
    if (this == &other)
        return true;
    return Info.Equal(other.Info) && VerifyInfo.Equal(other.VerifyInfo);
}

void CHoseiInfoRow::FileLoad(BinaryReader& reader, int32_t mode, const QString& version)
{
    Info.FileLoad(reader, mode, version);
}

void CHoseiInfoRow::FileSave(BinaryWriter& writer, int32_t mode, const QString& version) const
{
    Info.FileSave(writer, mode, version);
}

void CHoseiInfoRow::CopyFrom(const CHoseiInfoRow& source)
{
    if (this == &source)
        return;
    // ValidValueRows is not copied. In a newly made row it stays 0, and CheckAvailableVerify gives
    // TooFewRowsOrPitch there until it is set.
    Info.CopyFrom(source.Info);
    VerifyInfo.CopyFrom(source.VerifyInfo);
}

std::unique_ptr<CHoseiInfoRow> CHoseiInfoRow::Clone() const
{
    return OneBasedListOps::CloneOf(*this);
}

void CHoseiInfoTable::ClearDriftedMarks()
{
    for (auto& row : items_)
        row->Info.DriftedMark = false;
}

CHoseiInfoRow* CHoseiInfoTable::GetItemFromDate(double date)
{
    const int index = GetItemIndexFromDate(date);
    return index < 0 ? nullptr : &Items(index);
}

const CHoseiInfoRow* CHoseiInfoTable::GetItemFromDate(double date) const
{
    const int index = GetItemIndexFromDate(date);
    return index < 0 ? nullptr : &Items(index);
}

int CHoseiInfoTable::GetItemIndexFromDate(double date) const
{
    for (int i = 1; i <= count(); ++i) {
        // When two rows share a date, the later one cannot be reached by date.
        if (Items(i).Info.SurveyDate == date)
            return i;
    }
    return -1;
}

const CInclinoCorrectionTable& CHoseiInfoTable::BaseTableOf(const CInclinoCorrectionTable& survey) const
{
    // The result is a reference, so the empty table has to outlive the call; one static instance
    // serves every survey without a base.
    static const CInclinoCorrectionTable none;
    const CHoseiInfoRow* base = GetItemFromDate(survey.BaseSurveyDate);
    return base ? base->Info : none;
}

bool CHoseiInfoTable::Equal(const CHoseiInfoTable& other) const
{
    return OneBasedListOps::ItemsEqual(*this, other);
}

void CHoseiInfoTable::FileLoad(BinaryReader& reader, int32_t mode, const QString& version)
{
    // HoseiInfoRowBytes describes the two dates and two requests that Info.FileSave writes, so a
    // change to those fields has to be carried over to it.
    OneBasedListOps::LoadCountedItems(*this, reader, HoseiInfoRowBytes, mode, version);
}

void CHoseiInfoTable::FileSave(BinaryWriter& writer, int32_t mode, const QString& version) const
{
    OneBasedListOps::SaveCountedItems(*this, writer, mode, version);
}

void CHoseiInfoTable::CopyFrom(const CHoseiInfoTable& source)
{
    OneBasedListOps::CopyItemsFrom(*this, source);
}

std::unique_ptr<CHoseiInfoTable> CHoseiInfoTable::Clone() const
{
    return OneBasedListOps::CloneOf(*this);
}
