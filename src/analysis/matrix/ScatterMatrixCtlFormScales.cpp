// The drawing range and the scale grid of the scatter matrix settings dialog:
// loading the grid, the checks of OK on the dates and the scale cells, and
// the drawing period that OK gives the figure.

#include "analysis/matrix/ScatterMatrixCtlForm.h"

#include "analysis/scatter/detail/ScatterCtlTexts.h"
#include "common/SpreadLib.h"
#include "common/TypeModule.h"
#include "common/basCommon.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <cmath>

namespace {

constexpr int32_t ScaleRows = 5;
// The typed range of the X (column 2) and the Y (column 4) values.
constexpr double ScaleLimit[] = {99999.99, 99999.9};
constexpr int16_t ScaleDecimals[] = {2, 1};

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
    const double s = TypeModule::TextToDateOr(TextDate[0]->text().trimmed(), NoDate);
    const double e = TypeModule::TextToDateOr(TextDate[1]->text().trimmed(), NoDate);
    if (s == NoDate || e == NoDate || !(s > e))
        return;
    TextDate[0]->setText(ScatterCtlTexts::DateText(e));
    TextDate[1]->setText(ScatterCtlTexts::DateText(s));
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

// The live preview sampling of the automatic scales belongs to the drawing
// range and scales; until it is in place the grid keeps the loaded values.
void ScatterMatrixCtlForm::SampleScaleRanges() {}

void ScatterMatrixCtlForm::UpdateAutoScales() {}
