// The scale grid of the scatter dialogs and its live automatic values: every
// ticked value follows the preview's value range by the figures' own rules.

#include "analysis/scatter/detail/ScatterDialogBase.h"

#include "analysis/correlation/SoukanAllModule2ndAxisChoice.h"
#include "analysis/scatter/ScatterScale.h"
#include "common/SpreadLib.h"
#include "common/basCommon.h"
#include "platform/grid/SpreadGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Moves scale values and their automatic flags between the series and a grid, and recalculates the
// ticked values when a cell is edited or a box is ticked. Columns 1 and 2 hold the check and value
// of X, columns 3 and 4 those of Y. The row numbers here, less one, are also the positions in the
// five-value arrays, so the two orders must stay alike. The cells are the working state:
// UpdateAutoScales reads them, applies the figures' rules and writes back.
enum ScaleRow : int32_t { MiddleRow = 1, MaxRow = 2, MinRow = 3, PitchRow = 4, SubPitchRow = 5 };

// A value as its cell shows it: the column's decimals, more where the value
// needs them (an automatic interval of 0.01 on a one-decimal column), at most six.
QString ScaleCellText(double value, int least)
{
    // With 0.01 and one decimal, rounding gives 0.0, which is off by more than the tolerance, so a
    // second decimal is added and the text is "0.01". The tolerance grows with values above 1, as
    // a double's own error does.
    int decimals = least;
    while (decimals < 6 && std::fabs(value - std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals))
                               > 1e-9 * std::max(1.0, std::fabs(value)))
        ++decimals;
    return QString::number(value, 'f', decimals);
}

} // namespace

void ScatterDialogBase::LoadScaleGrid(const CDataScatter& x, const CDataScatter& y)
{
    for (int16_t a = 0; a < 2; ++a) {
        const CDataScatter& s = a == 0 ? x : y;
        // Axis 0 gives value column 2 and axis 1 gives column 4; the check sits one column to the
        // left.
        const int32_t value = 2 * a + 2;
        const double values[] = {s.DataMiddle, s.DataMax, s.DataMin, s.DataPitch, s.DataSubPitch};
        const int16_t autos[] = {s.AutoDataMiddle, s.AutoDataMax, s.AutoDataMin, s.AutoDataPitch,
                                 s.AutoDataSubPitch};
        for (int32_t r = MiddleRow; r <= SubPitchRow; ++r) {
            SetScaleCell(value, r, values[r - 1]);
            SetScaleCellChecked(value - 1, r, autos[r - 1] != 0);
        }
    }
}

void ScatterDialogBase::StoreScale(int16_t axis, const std::array<double, 5>& values, CDataScatter& s) const
{
    // The values come from the caller in row order, as ScaleNumbers returns them, while the flags
    // are read from the grid itself.
    s.DataMiddle = values[0];
    s.DataMax = values[1];
    s.DataMin = values[2];
    s.DataPitch = values[3];
    s.DataSubPitch = values[4];
    const int32_t box = 2 * axis + 1;
    const auto flag = [this, box](int32_t row) { return IsScaleCellChecked(box, row) ? FileTrue : FileFalse; };
    s.AutoDataMiddle = flag(MiddleRow);
    s.AutoDataMax = flag(MaxRow);
    s.AutoDataMin = flag(MinRow);
    s.AutoDataPitch = flag(PitchRow);
    s.AutoDataSubPitch = flag(SubPitchRow);
}

std::array<double, 5> ScatterDialogBase::ScaleNumbers(int16_t axis) const
{
    std::array<double, 5> values{};
    for (int32_t r = MiddleRow; r <= SubPitchRow; ++r)
        values[size_t(r - 1)] = ScaleNumber(2 * axis + 2, r);
    return values;
}

double ScatterDialogBase::ScaleNumber(int32_t col, int32_t row) const
{
    // A cell that yields no number counts as 0, so callers cannot tell it from a typed 0.
    return SpreadLib_::Instance().GetDouble(*vaSpreadAxisText, col, row).value_or(0.0);
}

bool ScatterDialogBase::CheckScaleEnds(double maximum, double minimum, bool refuseEqual)
{
    // Written so that a value that is not a number is refused only where equal ends are.
    const bool refused = refuseEqual ? !(maximum > minimum) : maximum < minimum;
    // Ends of 5 and 5 are refused with refuseEqual, since 5 > 5 is false, and accepted without it,
    // since 5 < 5 is false too. A refusal also shows the warning.
    if (refused)
        Warn(QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。"));
    return !refused;
}

void ScatterDialogBase::SetScaleCell(int32_t col, int32_t row, double value)
{
    // Where the dialog's rules ask for it, a missing value shows as an empty cell instead of its
    // marker number.
    if (scaleRules_.blankMissing && value == MissingValue) {
        vaSpreadAxisText->SetText(col, row, QString());
        return;
    }
    vaSpreadAxisText->SetText(col, row, ScaleCellText(value, scaleRules_.decimals[col == 4 ? 1 : 0]));
}

void ScatterDialogBase::SetScaleCellChecked(int32_t col, int32_t row, bool on)
{
    vaSpreadAxisText->SetText(col, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ScatterDialogBase::IsScaleCellChecked(int32_t col, int32_t row) const
{
    return basCommon::IsCellChecked(*vaSpreadAxisText, col, row);
}

void ScatterDialogBase::SetScaleGridEnabled()
{
    SoukanAllModule2nd::SetScaleGridEnabled(Combo1, TextDep, *vaTerm[0], *vaTerm[1], *vaSpreadAxisText);
}

void ScatterDialogBase::UpdateAutoScales()
{
    for (int16_t a = 0; a < 2; ++a) {
        const int32_t value = 2 * a + 2;
        const int32_t box = value - 1;
        // The grid's values under the grid's flags, renewed by the figures' rules.
        CDataScatter s;
        // Unticked values go in as well, so that the rules can work out the ticked ones around
        // them.
        s.DataMax = ScaleNumber(value, MaxRow);
        s.DataMin = ScaleNumber(value, MinRow);
        s.DataPitch = ScaleNumber(value, PitchRow);
        s.DataSubPitch = ScaleNumber(value, SubPitchRow);
        s.AutoDataMax = IsScaleCellChecked(box, MaxRow) ? FileTrue : FileFalse;
        s.AutoDataMin = IsScaleCellChecked(box, MinRow) ? FileTrue : FileFalse;
        s.AutoDataPitch = IsScaleCellChecked(box, PitchRow) ? FileTrue : FileFalse;
        s.AutoDataSubPitch = IsScaleCellChecked(box, SubPitchRow) ? FileTrue : FileFalse;
        s.AutoDataMiddle = FileFalse; // from the cells written below
        // Works on s in place, from the range TakeValueRanges stored for this axis.
        ScatterScale::ProposeAutoScale(s, AxisDataMin[size_t(a)], AxisDataMax[size_t(a)], FigureHeight);
        const std::pair<int32_t, double> renewed[] = {
            {MaxRow, s.DataMax}, {MinRow, s.DataMin}, {PitchRow, s.DataPitch}, {SubPitchRow, s.DataSubPitch}};
        // Unless the rules write every row, an unticked cell is left alone and keeps its text as
        // typed.
        for (const auto& [row, v] : renewed) {
            if (scaleRules_.writesEveryRow || IsScaleCellChecked(box, row))
                SetScaleCell(value, row, v);
        }
        // Must follow the loop above, because CalcAutoOrigin reads the maximum, minimum and
        // interval back from the cells; done earlier, it would use the old ones.
        if (IsScaleCellChecked(box, MiddleRow))
            SetScaleCell(value, MiddleRow, CalcAutoOrigin(a));
    }
}

double ScatterDialogBase::CalcAutoOrigin(int16_t axis) const
{
    const int32_t value = 2 * axis + 2;
    return ScatterScale::AutoMiddle(ScaleNumber(value, MaxRow), ScaleNumber(value, MinRow),
                                    ScaleNumber(value, PitchRow));
}

void ScatterDialogBase::ScaleEditEnded(int32_t col, int32_t row, int mode, bool changeMade)
{
    // Only a real change to a value cell goes on; an edit that changed nothing must not clear the
    // automatic check.
    if ((col != 2 && col != 4) || row < MiddleRow || row > SubPitchRow || mode != 0 || !changeMade)
        return;
    // A value typed by the user is no longer automatic.
    IsScaleGridBusy = true;
    // The busy flag is set around this, so ScaleBoxClicked returns at once if the change of the
    // check reaches it.
    SetScaleCellChecked(col - 1, row, false);
    // The other four values do not depend on the origin, so a typed origin renews nothing.
    if (row > MiddleRow)
        UpdateAutoScales();
    IsScaleGridBusy = false;
}

void ScatterDialogBase::ScaleBoxClicked(int32_t col, int32_t row)
{
    if (IsLoading || IsScaleGridBusy || (col != 1 && col != 3) || row < MiddleRow || row > SubPitchRow)
        return;
    const bool ticked = IsScaleCellChecked(col, row);
    if (ticked) {
        // Ticking the origin needs only its own cell. Any other row can shift the rest, so all
        // ticked values are renewed, a ticked origin included. Unticking leaves the value as the
        // starting point for typing.
        if (row == MiddleRow)
            SetScaleCell(col + 1, MiddleRow, CalcAutoOrigin(col == 3 ? 1 : 0));
        else
            UpdateAutoScales();
    }
    SpreadGrid& grid = *vaSpreadAxisText;
    // The block is narrowed to the one value cell beside the box before the lock is set: locked
    // while automatic, open for typing once unticked.
    grid.SetCol(col + 1);
    grid.SetCol2(col + 1);
    grid.SetRow(row);
    grid.SetRow2(row);
    grid.SetLock(ticked);
}
