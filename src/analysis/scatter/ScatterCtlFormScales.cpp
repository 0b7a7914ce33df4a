// The scale grid of the scatter settings dialog and its live automatic
// values: both axes are sampled and paired from the current controls with the
// figure's own procedures, and every ticked value follows the pairs' range by
// the figure's own rules.

#include "analysis/scatter/ScatterCtlForm.h"

#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/correlation/SoukanAllModule2ndPairing.h"
#include "analysis/correlation/SoukanAllModule3rd.h"
#include "analysis/scatter/ScatterFigureBase.h"
#include "analysis/scatter/ScatterScale.h"
#include "common/SpreadLib.h"
#include "common/TypeModule.h"
#include "common/basCommon.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {

// Keeps the settings dialog's scale grid and the two series in axis_ in step, and works out the
// automatic values. LoadScaleGrid fills the cells from axis_ and ReadScaleGrid takes them back; in
// between, the grid is the working copy that the calculations read. SampleDataRanges leaves the
// range of the paired data in dataMin_ and dataMax_, and UpdateAutoScales turns it into new values
// for the ticked rows, so sampling has to come first for those values to match the current
// controls. The row numbers are grid rows, and each axis has a tick column with its value column
// to the right.
enum ScaleRow : int32_t { MiddleRow = 1, MaxRow = 2, MinRow = 3, PitchRow = 4, SubPitchRow = 5 };

// The decimals the grid gives a typed value in column 2 and in column 4.
constexpr int TypedDecimals[] = {2, 1};

// A value as its cell shows it: the column's decimals, more where the value
// needs them (an automatic interval of 0.01 on the Y axis), at most six.
QString ScaleCellText(double value, int32_t col)
{
    // Column 4 starts from one decimal, any other column from two.
    const int least = TypedDecimals[col == 4 ? 1 : 0];
    int decimals = least;
    // Adds decimals until rounding no longer changes the value: 0.25 in column 4 would round to
    // 0.3 with one decimal, so it is shown as 0.25, while 12.5 in column 2 stays 12.50. The
    // tolerance grows with values above 1, so binary rounding noise adds no digits.
    while (decimals < 6 && std::fabs(value - std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals))
                               > 1e-9 * std::max(1.0, std::fabs(value)))
        ++decimals;
    return QString::number(value, 'f', decimals);
}

} // namespace

// A cell that yields no number counts as 0.
double ScatterCtlForm::ScaleValue(int32_t col, int32_t row) const
{
    return SpreadLib_::Instance().GetDouble(*vaSpreadAxisText, col, row).value_or(0.0);
}

// The cell's text is what ScaleValue reads later, so calculations continue with the rounded value:
// one third becomes 0.333333.
void ScatterCtlForm::SetScaleValue(int32_t col, int32_t row, double value)
{
    vaSpreadAxisText->SetText(col, row, ScaleCellText(value, col));
}

void ScatterCtlForm::SetAutoCheck(int32_t col, int32_t row, bool value)
{
    vaSpreadAxisText->SetText(col, row, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ScatterCtlForm::GetAutoCheck(int32_t col, int32_t row) const
{
    return basCommon::IsCellChecked(*vaSpreadAxisText, col, row);
}

void ScatterCtlForm::LoadScaleGrid()
{
    for (int16_t a = 0; a < 2; ++a) {
        const CDataScatter& s = axis_[size_t(a)];
        // Axis 0 has its values in column 2 and its ticks in column 1; axis 1 uses columns 4 and
        // 3.
        const int32_t value = 2 * a + 2;
        // Both arrays must keep the order of ScaleRow, because row r takes entry r - 1: MaxRow,
        // which is 2, takes entry 1, DataMax.
        const double values[] = {s.DataMiddle, s.DataMax, s.DataMin, s.DataPitch, s.DataSubPitch};
        const int16_t autos[] = {s.AutoDataMiddle, s.AutoDataMax, s.AutoDataMin, s.AutoDataPitch,
                                 s.AutoDataSubPitch};
        for (int32_t r = MiddleRow; r <= SubPitchRow; ++r) {
            SetScaleValue(value, r, values[r - 1]);
            SetAutoCheck(value - 1, r, autos[r - 1] != 0);
        }
    }
}

// Only the five values and five flags of each series are replaced; its other fields stay as they
// were. A value comes back as its cell shows it, so digits beyond the sixth decimal are lost.
void ScatterCtlForm::ReadScaleGrid()
{
    for (int16_t a = 0; a < 2; ++a) {
        CDataScatter& s = axis_[size_t(a)];
        const int32_t value = 2 * a + 2;
        s.DataMiddle = ScaleValue(value, MiddleRow);
        s.DataMax = ScaleValue(value, MaxRow);
        s.DataMin = ScaleValue(value, MinRow);
        s.DataPitch = ScaleValue(value, PitchRow);
        s.DataSubPitch = ScaleValue(value, SubPitchRow);
        const auto flag = [this, value](int32_t row) { return GetAutoCheck(value - 1, row) ? FileTrue : FileFalse; };
        s.AutoDataMiddle = flag(MiddleRow);
        s.AutoDataMax = flag(MaxRow);
        s.AutoDataMin = flag(MinRow);
        s.AutoDataPitch = flag(PitchRow);
        s.AutoDataSubPitch = flag(SubPitchRow);
    }
}

void ScatterCtlForm::SampleDataRanges()
{
    // Sampling works on local series, so trying out the current controls leaves axis_ unchanged.
    std::array<CDataScatter, 2> t;
    for (int16_t i = 0; i < 2; ++i) {
        const size_t a = size_t(i);
        CDataScatter& s = t[a];
        s.FileKind = SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[a]->currentIndex()));
        s.fileName = Combo2[a]->currentText();
        // A borehole kind is identified by depth and sub-kind, the other kinds by data kind alone.
        // Depth text that is not a number becomes MissingValue.
        if (IsBoreholeKind(s.FileKind)) {
            s.DataDepth = TypeModule::TextToDoubleOr(TextDep[a]->text(), MissingValue);
            s.DataSubKind = Combo4[a]->currentIndex();
        } else {
            s.DataKind = ComboKind[a]->currentIndex();
        }
        // These rain settings are not read from controls here, so they come from the stored
        // series.
        if (s.FileKind == KindRain) {
            s.DataJiAlpha = axis_[a].DataJiAlpha;
            s.DataJiRDays = axis_[a].DataJiRDays;
            s.DataJiTodayNoadd = axis_[a].DataJiTodayNoadd;
        }
    }
    const double start = TypeModule::TextToDateOr(TextDate[0]->text(), NoDate);
    const double end = CheckNoDateLimit->isChecked() ? ScatterFigureBase::OpenPeriodEnd
                                                     : TypeModule::TextToDateOr(TextDate[1]->text(), NoDate);
    // The coarser input interval of the two instruments; none without both.
    const auto stepOf = [](const CDataScatter& s) {
        return s.FileKind < 0 || s.fileName.isEmpty() ? -1 : GenbaModule::GetInpType(s.FileKind, s.fileName);
    };
    // An axis without an instrument gives -1, which also wins the minimum: -1 and 3 give -1. The
    // function then returns and the previous bounds stay.
    const int32_t step = std::min(stepOf(t[0]), stepOf(t[1]));
    if (step < 0)
        return;
    ColElementScatter x;
    ColElementScatter y;
    SoukanAllModule3rd::SampleSeriesByKind(step, PickupType, t[0], start, end, x);
    SoukanAllModule3rd::SampleSeriesByKind(step, PickupType, t[1], start, end, y);
    ColElementScatter pairs;
    SoukanAllModule2nd::PairSeriesByDate(pairs, x, y);
    for (int16_t a = 0; a < 2; ++a) {
        double lo = 0.0;
        double hi = 0.0;
        // Without bounds both ends become 0, so whatever the call left in lo and hi is not kept.
        if (!ScatterScale::ValueBounds(pairs, a == 1, lo, hi))
            lo = hi = 0.0;
        dataMin_[size_t(a)] = lo;
        dataMax_[size_t(a)] = hi;
    }
}

void ScatterCtlForm::UpdateAutoScales()
{
    for (int16_t a = 0; a < 2; ++a) {
        const int32_t c = 2 * a + 1;
        // The grid's values under the grid's flags, renewed by the figure's rules.
        CDataScatter s;
        // Unticked values are passed in as well, since the rules may need a fixed maximum or
        // interval to work out the others.
        s.DataMax = ScaleValue(c + 1, MaxRow);
        s.DataMin = ScaleValue(c + 1, MinRow);
        s.DataPitch = ScaleValue(c + 1, PitchRow);
        s.DataSubPitch = ScaleValue(c + 1, SubPitchRow);
        s.AutoDataMax = GetAutoCheck(c, MaxRow) ? FileTrue : FileFalse;
        s.AutoDataMin = GetAutoCheck(c, MinRow) ? FileTrue : FileFalse;
        s.AutoDataPitch = GetAutoCheck(c, PitchRow) ? FileTrue : FileFalse;
        s.AutoDataSubPitch = GetAutoCheck(c, SubPitchRow) ? FileTrue : FileFalse;
        s.AutoDataMiddle = FileFalse; // from the cells written below
        ScatterScale::ProposeAutoScale(s, dataMin_[size_t(a)], dataMax_[size_t(a)], height_);
        const std::pair<int32_t, double> renewed[] = {
            {MaxRow, s.DataMax}, {MinRow, s.DataMin}, {PitchRow, s.DataPitch}, {SubPitchRow, s.DataSubPitch}};
        for (const auto& [row, v] : renewed) {
            // Only ticked rows are rewritten, so a typed value keeps its text even if the proposal
            // changed it in s.
            if (GetAutoCheck(c, row))
                SetScaleValue(c + 1, row, v);
        }
        // This has to follow the loop: CalcAutoMiddle reads the maximum, minimum and interval from
        // the cells, and would otherwise use the old ones.
        if (GetAutoCheck(c, MiddleRow))
            SetScaleValue(c + 1, MiddleRow, CalcAutoMiddle(a));
    }
}

// Reads the grid and not axis_, so edits not yet taken back by ReadScaleGrid already count.
double ScatterCtlForm::CalcAutoMiddle(int16_t axis) const
{
    const int32_t value = 2 * axis + 2;
    return ScatterScale::AutoMiddle(ScaleValue(value, MaxRow), ScaleValue(value, MinRow),
                                    ScaleValue(value, PitchRow));
}

void ScatterCtlForm::ScaleEditEnded(int32_t col, int32_t row, int mode, bool changeMade)
{
    if ((col != 2 && col != 4) || row < 1 || mode != 0 || !changeMade)
        return;
    // A value typed by the user is no longer automatic.
    gridEditGuard_ = true;
    // The tick is cleared before the update, or UpdateAutoScales would overwrite the value just
    // typed. While the guard is set, AutoCheckClicked returns at once, so these cell writes cannot
    // start a second round.
    SetAutoCheck(col - 1, row, false);
    // A typed middle value affects no other row, since UpdateAutoScales does not hand it to the
    // proposal.
    if (row > MiddleRow)
        UpdateAutoScales();
    gridEditGuard_ = false;
}

void ScatterCtlForm::AutoCheckClicked(int32_t col, int32_t row)
{
    if (loading_ || gridEditGuard_ || (col != 1 && col != 3) || row < 1)
        return;
    const bool ticked = GetAutoCheck(col, row);
    // Unticking keeps the last automatic value as the starting point for typing. Ticking the
    // middle row renews that cell alone; another row can move the rest of the scale, so everything
    // ticked is renewed.
    if (ticked) {
        if (row == MiddleRow)
            SetScaleValue(col + 1, MiddleRow, CalcAutoMiddle(col == 3 ? 1 : 0));
        else
            UpdateAutoScales();
    }
    SpreadGrid& grid = *vaSpreadAxisText;
    // SetLock takes no position and acts on the cell chosen here. Ticking column 3, row 2 locks
    // the value in column 4, row 2; unticking unlocks it.
    grid.SetCol(col + 1);
    grid.SetRow(row);
    grid.SetLock(ticked);
}
