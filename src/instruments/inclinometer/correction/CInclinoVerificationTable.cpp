/*
 * Holds the probe errors of both axes side by side and judges them against an allowance.
 * MakeDataTable creates the rows from a verifier's depths, SetDataRows then fills in one axis per
 * call, and Verify judges what is there, either deviation by deviation or by one standard
 * deviation per axis. SetDataRows adds no rows, so MakeDataTable has to come first, and the
 * verifier must have run CalcErrors before its errors are copied.
 */
#include "instruments/inclinometer/correction/CInclinoVerificationTable.h"

#include "instruments/inclinometer/correction/CDeviationStdSetting.h"
#include "instruments/inclinometer/correction/CInclinoErrorVerifier.h"
#include "instruments/inclinometer/correction/OneBasedListOps.h"

#include <algorithm>
#include <cmath>

// Values are compared exactly, without a tolerance. A field added to the row has to be added here
// and in CopyFrom, or differences in it go unnoticed and copies lose it.
bool CInclinoVerificationRow::Equal(const CInclinoVerificationRow& o) const
{
    if (this == &o)
        return true;
    return Depth == o.Depth && X0 == o.X0 && X180 == o.X180 && y0 == o.y0 && Y180 == o.Y180
        && XIndividualError == o.XIndividualError && XIndividualDeviation == o.XIndividualDeviation
        && YIndividualError == o.YIndividualError && YIndividualDeviation == o.YIndividualDeviation
        && XVerifyResult == o.XVerifyResult && YVerifyResult == o.YVerifyResult;
}

void CInclinoVerificationRow::CopyFrom(const CInclinoVerificationRow& s)
{
    Depth = s.Depth;
    X0 = s.X0;
    X180 = s.X180;
    y0 = s.y0;
    Y180 = s.Y180;
    XIndividualError = s.XIndividualError;
    YIndividualError = s.YIndividualError;
    XIndividualDeviation = s.XIndividualDeviation;
    YIndividualDeviation = s.YIndividualDeviation;
    XVerifyResult = s.XVerifyResult;
    YVerifyResult = s.YVerifyResult;
}

std::unique_ptr<CInclinoVerificationRow> CInclinoVerificationRow::Clone() const
{
    return OneBasedListOps::CloneOf(*this);
}

bool CInclinoVerificationTable::Equal(const CInclinoVerificationTable& other) const
{
    return OneBasedListOps::ItemsEqual(*this, other);
}

void CInclinoVerificationTable::Verify(const CDeviationStdSetting& standard)
{
    HasOverAllowance = false;
    if (standard.ErrorVerifyType != 0) {
        VerifyOfIndividualErrorSD(standard.DeviationStdTable);
        return;
    }
    // The deviation check uses one allowance for all depths, taken from the first row of the
    // standard; Items counts from 1.
    AllowanceValue = standard.DeviationStdTable.count() > 0 ? standard.DeviationStdTable.Items(1).StdValue
                                                             : MissingValue;
    VerifyOfIndividualDeviation(AllowanceValue);
}

// With an allowance of 0.5, deviations of 0.3, -0.7 and 0.2 are judged within, over and within,
// and the axis ends as over. A deviation of exactly 0.5 is still within.
void CInclinoVerificationTable::VerifyOfIndividualDeviation(double allowableError)
{
    VerifyResultX = VerifyResult::NotJudged;
    VerifyResultY = VerifyResult::NotJudged;
    HasOverAllowance = false;
    // A judgement of an earlier allowance is not kept under this one.
    for (auto& row : items_)
        row->XVerifyResult = row->YVerifyResult = VerifyResult::NotJudged;
    if (allowableError == MissingValue)
        return; // no allowance to judge against
    // An axis is within the allowance once one of its deviations was judged
    // and over it once one deviation exceeds it.
    auto judge = [allowableError](double deviation, int32_t& rowResult, int32_t& tableResult) {
        if (deviation == MissingValue)
            return;
        if (std::abs(deviation) > allowableError) {
            rowResult = VerifyResult::Over;
            tableResult = VerifyResult::Over;
        } else {
            rowResult = VerifyResult::Within;
            // Only an unjudged axis is raised to within, so a later good row can't hide an earlier
            // one that was over.
            if (tableResult == VerifyResult::NotJudged)
                tableResult = VerifyResult::Within;
        }
    };
    for (auto& row : items_) {
        judge(row->XIndividualDeviation, row->XVerifyResult, VerifyResultX);
        judge(row->YIndividualDeviation, row->YVerifyResult, VerifyResultY);
    }
    HasOverAllowance = VerifyResultX == VerifyResult::Over || VerifyResultY == VerifyResult::Over;
}

// Picks the allowance by the deepest row, then judges each axis once by its standard deviation.
// The judgements stored in the rows are not touched.
void CInclinoVerificationTable::VerifyOfIndividualErrorSD(const CDeviationStdTable& standard)
{
    double deepest = -100000.0;
    for (const auto& row : items_)
        deepest = std::max(deepest, row->Depth);
    AllowanceValue = MissingValue;
    for (int i = 1; i <= standard.count(); ++i) {
        // The first range reaching the deepest row wins, so the standard's rows need ascending
        // lower depths. With lower depths of 10, 20 and 30, a survey down to 15 takes the second
        // row.
        if (standard.Items(i).LowerDepth >= deepest) {
            AllowanceValue = standard.Items(i).StdValue;
            break;
        }
    }
    // A survey deeper than every range uses the last row: with the ranges above, a depth of 35
    // takes the allowance of 30. The same happens when the matching row holds no value.
    if (AllowanceValue == MissingValue && standard.count() > 0)
        AllowanceValue = standard.Items(standard.count()).StdValue;

    // Without an allowance or a standard deviation there is nothing to judge.
    auto judge = [this](double sd) {
        if (sd == MissingValue || AllowanceValue == MissingValue)
            return VerifyResult::NotJudged;
        return std::abs(sd) > AllowanceValue ? VerifyResult::Over : VerifyResult::Within;
    };
    VerifyResultX = judge(IndividualErrorSdX);
    VerifyResultY = judge(IndividualErrorSdY);
    HasOverAllowance = VerifyResultX == VerifyResult::Over || VerifyResultY == VerifyResult::Over;
}

// Rows are paired by position, not by depth, so the verifier must hold the same survey the rows
// were made from. If the counts differ, the surplus rows on either side are left alone.
void CInclinoVerificationTable::SetDataRows(const CInclinoErrorVerifier& verifier, int32_t axis)
{
    const int rows = std::min(count(), verifier.count());
    for (int k = 0; k < rows; ++k) {
        // The verifier counts its rows from 0, this table from 1.
        CInclinoVerificationRow& row = Items(k + 1);
        if (axis == 0) {
            row.X0 = verifier.Z0(k);
            row.X180 = verifier.Z180(k);
            row.XIndividualError = verifier.IndividualError(k);
            row.XIndividualDeviation = verifier.IndividualDeviation(k);
        } else {
            row.y0 = verifier.Z0(k);
            row.Y180 = verifier.Z180(k);
            row.YIndividualError = verifier.IndividualError(k);
            row.YIndividualDeviation = verifier.IndividualDeviation(k);
        }
    }
    if (axis == 0)
        IndividualErrorSdX = verifier.IndividualErrorSD();
    else
        IndividualErrorSdY = verifier.IndividualErrorSD();
}

// Rows are added behind those already present, so a second call on the same table would list the
// depths twice and SetDataRows would fill only the first set. One call serves both axes, as the
// depths don't depend on the axis.
void CInclinoVerificationTable::MakeDataTable(const CInclinoErrorVerifier& verifier)
{
    for (int32_t k = 0; k < verifier.count(); ++k) {
        auto row = std::make_unique<CInclinoVerificationRow>();
        row->Depth = verifier.Depth(k);
        Add(std::move(row));
    }
    VerifiedDepthBegin = verifier.VerifiedDepthBegin;
}

// The row judgements come along because they are stored in the rows, but the axis results,
// standard deviations and allowance of this table remain what they were before the call.
void CInclinoVerificationTable::CopyFrom(const CInclinoVerificationTable& source)
{
    OneBasedListOps::CopyItemsFrom(*this, source);
}

std::unique_ptr<CInclinoVerificationTable> CInclinoVerificationTable::Clone() const
{
    return OneBasedListOps::CloneOf(*this);
}
