// The drawing range and the scale grid of the scatter matrix settings dialog:
// loading the grid, the checks of OK on the dates and the scale cells, and
// the drawing period that OK gives the figure.

#include "analysis/matrix/ScatterMatrixCtlForm.h"

#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/correlation/SoukanAllModule2ndPairing.h"
#include "analysis/correlation/SoukanAllModule3rd.h"
#include "analysis/scatter/ScatterFigureBase.h"
#include "analysis/scatter/ScatterScale.h"
#include "analysis/scatter/detail/ScatterCtlTexts.h"
#include "analysis/scatter/detail/ScatterPeriodParts.h"
#include "common/MathModule.h"
#include "common/OleDate.h"
#include "common/SpreadLib.h"
#include "common/TypeModule.h"
#include "common/basCommon.h"
#include "document/dates/DateForm.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "platform/grid/SpreadGrid.h"

#include <QGuiApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <cmath>

namespace {

// The hourglass while the preview samples, put back however it ends.
class WaitCursorScope {
public:
    WaitCursorScope() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursorScope() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;
};

constexpr int32_t ScaleRows = 5;
// The typed range of the X (column 2) and the Y (column 4) values.
constexpr double ScaleLimit[] = {99999.99, 99999.99};
constexpr int16_t ScaleDecimals[] = {2, 2};

// A value as its cell shows it: the column's decimals, more where the value
// needs them (an automatic interval of 0.01 on the Y axis), at most six.
QString ScaleCellText(double value, int16_t axis)
{
    int decimals = ScaleDecimals[axis];
    while (decimals < 6 && std::fabs(value - std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals))
                               > 1e-9 * std::max(1.0, std::fabs(value)))
        ++decimals;
    return QString::number(value, 'f', decimals);
}

} // namespace

void ScatterMatrixCtlForm::LoadScaleGrid()
{
    for (int16_t axis = 0; axis < 2; ++axis) {
        const CDataScatter& s = WorkSeries[size_t(axis)][0][0];
        const double values[] = {s.DataMiddle, s.DataMax, s.DataMin, s.DataPitch, s.DataSubPitch};
        const int16_t autos[] = {s.AutoDataMiddle, s.AutoDataMax, s.AutoDataMin, s.AutoDataPitch,
                                 s.AutoDataSubPitch};
        for (int32_t r = 1; r <= ScaleRows; ++r) {
            SetScaleCell(2 * axis + 2, r, values[r - 1]);
            SetScaleCellChecked(2 * axis + 1, r, autos[r - 1] != 0);
        }
    }
}

void ScatterMatrixCtlForm::SetScaleCell(int32_t col, int32_t row, double value)
{
    // A missing value is no number to show.
    vaSpreadAxisText->SetText(col, row, value == MissingValue ? QString() : ScaleCellText(value, col == 4 ? 1 : 0));
}

bool ScatterMatrixCtlForm::IsScaleCellChecked(int32_t col, int32_t row) const
{
    return basCommon::IsCellChecked(*vaSpreadAxisText, col, row);
}

void ScatterMatrixCtlForm::SetScaleCellChecked(int32_t col, int32_t row, bool on)
{
    vaSpreadAxisText->SetText(col, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ScatterMatrixCtlForm::ReadScaleValues(std::array<std::array<double, 5>, 2>& values)
{
    for (int16_t axis = 0; axis < 2; ++axis) {
        const int32_t col = 2 * axis + 2;
        for (int32_t row = 1; row <= ScaleRows; ++row) {
            const std::optional<double> v = SpreadLib_::Instance().GetDouble(*vaSpreadAxisText, col, row);
            if (v && std::isfinite(*v)) {
                values[size_t(axis)][size_t(row - 1)] = *v;
                continue;
            }
            // An empty or non-number cell would be stored as a scale of 0.
            const QString limit = TypeModule::FormatNumberOrBlank(ScaleLimit[axis], MissingValue, 0, 1,
                                                                  ScaleDecimals[axis]).trimmed();
            Warn(TypeModule::GetInputRangeMessage(1, QStringLiteral("-%1～%1").arg(limit)));
            TabStrip1->setCurrentIndex(2);
            SpreadGrid& grid = *vaSpreadAxisText;
            grid.setFocus(Qt::OtherFocusReason);
            grid.SetCol(col);
            grid.SetRow(row);
            grid.SetAction(SpreadActionActiveCell);
            return false;
        }
    }
    return true;
}

bool ScatterMatrixCtlForm::CheckOkDates()
{
    const QString s = TextDate[0]->text().trimmed();
    const QString e = TextDate[1]->text().trimmed();
    if (!s.isEmpty() && TypeModule::TextToDateOr(s, NoDate) == NoDate) {
        Warn(QStringLiteral("作図開始日を設定してください。"));
        return false;
    }
    // With no end date limit an end that is no date counts as empty.
    if (!e.isEmpty() && TypeModule::TextToDateOr(e, NoDate) == NoDate && !CheckNoDateLimit->isChecked()) {
        Warn(QStringLiteral("作図終了日を設定してください。"));
        return false;
    }
    return true;
}

void ScatterMatrixCtlForm::ExchangeDatesIfReversed()
{
    if (CheckNoDateLimit->isChecked())
        return;
    ScatterPeriodParts::ExchangeIfReversed(TextDate);
}

ColScatterSpan ScatterMatrixCtlForm::BuildDrawingPeriodList() const
{
    // One unnamed period over the drawing range, in the marks' colour, unfitted.
    CScatterSpan span;
    span.SpanName = QString();
    span.StaDate = TypeModule::TextToDateOr(TextDate[0]->text().trimmed(), NoDate);
    span.EndDate = TypeModule::TextToDateOr(TextDate[1]->text().trimmed(), NoDate);
    span.Color = lColor_[0];
    span.KinjiFlg = FileFalse;
    return {span};
}

void ScatterMatrixCtlForm::SampleScaleRanges()
{
    const WaitCursorScope wait;
    const int32_t columns = std::min<int32_t>(MatrixSizeOf(TextMatrixSize[0]->text()), Columns);
    const int32_t rows = std::min<int32_t>(MatrixSizeOf(TextMatrixSize[1]->text()), Rows);
    const double start = TypeModule::TextToDateOr(TextDate[0]->text().trimmed(), NoDate);
    const double end = CheckNoDateLimit->isChecked() ? ScatterFigureBase::OpenPeriodEnd
                                                     : TypeModule::TextToDateOr(TextDate[1]->text().trimmed(), NoDate);
    SampleList.clear();
    for (int16_t col = 0; col < columns; ++col) {
        for (int16_t row = 0; row < rows; ++row) {
            std::array<CDataScatter, 2> series;
            std::array<int32_t, 2> steps{};
            for (int16_t axis = 0; axis < 2; ++axis) {
                series[size_t(axis)] = PreviewSeries(axis, col, row);
                const CDataScatter& s = series[size_t(axis)];
                steps[size_t(axis)] = s.FileKind < 0 || s.fileName.isEmpty()
                                          ? -1
                                          : GenbaModule::GetInpType(s.FileKind, s.fileName);
            }
            int32_t step = std::min(steps[0], steps[1]);
            // Effective rainfall is computed from daily or hourly rain only.
            for (int16_t axis = 0; axis < 2; ++axis) {
                const CDataScatter& s = series[size_t(axis)];
                if (s.FileKind == KindRain && s.DataKind == 1 && steps[size_t(axis)] > 1)
                    step = -1;
            }
            if (step < 0)
                continue;
            ColElementScatter x;
            ColElementScatter y;
            SoukanAllModule3rd::SampleSeriesByKind(step, PickupType, series[0], start, end, x);
            SoukanAllModule3rd::SampleSeriesByKind(step, PickupType, series[1], start, end, y);
            ColElementScatter pairs;
            SoukanAllModule2nd::PairSeriesByDate(pairs, x, y);
            for (const CElementScatter& point : pairs)
                SampleList.push_back(point.Copy());
        }
    }
    for (int16_t axis = 0; axis < 2; ++axis) {
        double lo = 0.0;
        double hi = 0.0;
        if (!ScatterScale::ValueBounds(SampleList, axis == 1, lo, hi))
            lo = hi = 0.0;
        AxisDataMin[size_t(axis)] = lo;
        AxisDataMax[size_t(axis)] = hi;
    }
}

CDataScatter ScatterMatrixCtlForm::PreviewSeries(int16_t axis, int16_t col, int16_t row) const
{
    const size_t a = size_t(axis);
    CDataScatter s;
    s.FileKind = SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[a]->currentIndex()));
    s.fileName = GetCellInstrument(axis, col, row);
    if (IsBoreholeKind(s.FileKind)) {
        s.DataDepth = TypeModule::TextToDoubleOr(TextDep[a]->text(), MissingValue);
        s.DataSubKind = ComboSubdiv[a]->currentIndex();
    } else {
        s.DataKind = ComboKind[a]->currentIndex();
    }
    if (s.FileKind == KindRain) {
        const CDataScatter& work = WorkSeries[a][size_t(col)][size_t(row)];
        s.DataJiAlpha = work.DataJiAlpha;
        s.DataJiRDays = work.DataJiRDays;
        s.DataJiTodayNoadd = work.DataJiTodayNoadd;
    }
    return s;
}

double ScatterMatrixCtlForm::ScaleNumber(int32_t col, int32_t row) const
{
    return SpreadLib_::Instance().GetDouble(*vaSpreadAxisText, col, row).value_or(0.0);
}

void ScatterMatrixCtlForm::UpdateAutoScales()
{
    for (int16_t axis = 0; axis < 2; ++axis) {
        const int32_t value = 2 * axis + 2;
        const int32_t box = value - 1;
        // The grid's values under the grid's flags, renewed by the figure's rules.
        CDataScatter s;
        s.DataMax = ScaleNumber(value, 2);
        s.DataMin = ScaleNumber(value, 3);
        s.DataPitch = ScaleNumber(value, 4);
        s.DataSubPitch = ScaleNumber(value, 5);
        s.AutoDataMax = IsScaleCellChecked(box, 2) ? FileTrue : FileFalse;
        s.AutoDataMin = IsScaleCellChecked(box, 3) ? FileTrue : FileFalse;
        s.AutoDataPitch = IsScaleCellChecked(box, 4) ? FileTrue : FileFalse;
        s.AutoDataSubPitch = IsScaleCellChecked(box, 5) ? FileTrue : FileFalse;
        s.AutoDataMiddle = FileFalse; // from the rows written below
        ScatterScale::ProposeAutoScale(s, AxisDataMin[size_t(axis)], AxisDataMax[size_t(axis)], FigureHeight);
        SetScaleCell(value, 2, s.DataMax);
        SetScaleCell(value, 3, s.DataMin);
        SetScaleCell(value, 4, s.DataPitch);
        SetScaleCell(value, 5, s.DataSubPitch);
        if (IsScaleCellChecked(box, 1))
            SetScaleCell(value, 1, CalcAutoOrigin(axis));
    }
}

double ScatterMatrixCtlForm::CalcAutoOrigin(int16_t axis) const
{
    const int32_t value = 2 * axis + 2;
    return ScatterScale::AutoMiddle(ScaleNumber(value, 2), ScaleNumber(value, 3), ScaleNumber(value, 4));
}

void ScatterMatrixCtlForm::ScaleEditEnded(int32_t col, int32_t row, int mode, bool changeMade)
{
    if ((col != 2 && col != 4) || row < 1 || row > ScaleRows || mode != 0 || !changeMade)
        return;
    // A value typed by the user is no longer automatic.
    IsScaleGridBusy = true;
    SetScaleCellChecked(col - 1, row, false);
    if (row > 1)
        UpdateAutoScales();
    IsScaleGridBusy = false;
}

void ScatterMatrixCtlForm::ScaleBoxClicked(int32_t col, int32_t row)
{
    if (IsLoading || IsScaleGridBusy || (col != 1 && col != 3) || row < 1 || row > ScaleRows)
        return;
    const bool ticked = IsScaleCellChecked(col, row);
    if (ticked) {
        if (row == 1)
            SetScaleCell(col + 1, 1, CalcAutoOrigin(col == 3 ? 1 : 0));
        else
            UpdateAutoScales();
    }
    SpreadGrid& grid = *vaSpreadAxisText;
    grid.SetCol(col + 1);
    grid.SetCol2(col + 1);
    grid.SetRow(row);
    grid.SetRow2(row);
    grid.SetLock(ticked);
}

bool ScatterMatrixCtlForm::LeaveDate(int16_t index)
{
    QLineEdit* box = TextDate[size_t(index)];
    const QString text = box->text().trimmed();
    if (TypeModule::CheckDateTimeText(text) != 0) {
        Warn(QStringLiteral("日付の指定方法が違います。"));
        TabStrip1->setCurrentIndex(0);
        if (box->isEnabled())
            box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const double date = TypeModule::TextToDateOr(text, NoDate);
    if (date != NoDate)
        box->setText(ScatterCtlTexts::DateText(date));
    SampleScaleRanges();
    UpdateAutoScales();
    return true;
}

void ScatterMatrixCtlForm::PickDate(int16_t index)
{
    if (!ScatterPeriodParts::PickDate(this, TextDate[size_t(index)], index))
        return;
    SampleScaleRanges();
    UpdateAutoScales();
}

void ScatterMatrixCtlForm::SetDateTermFromInstruments()
{
    ScatterPeriodParts::SpanTerms(vaTerm, TextDate);
    SampleScaleRanges();
    UpdateAutoScales();
}

void ScatterMatrixCtlForm::NoDateLimitClicked()
{
    if (IsLoading)
        return;
    isDateNoLimit = CheckNoDateLimit->isChecked();
    ShowNoDateLimit(isDateNoLimit);
    SampleScaleRanges();
    UpdateAutoScales();
}
