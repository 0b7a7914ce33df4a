// The scales of the scatter matrix settings dialog: the preview sampling of
// every cell in use, the check of OK on the scale cells, and the drawing
// period that OK gives the figure.

#include "analysis/matrix/ScatterMatrixCtlForm.h"

#include "common/SpreadLib.h"
#include "common/TypeModule.h"
#include "common/forms/WaitCursor.h"
#include "platform/grid/SpreadGrid.h"

#include <QLineEdit>
#include <QTabWidget>

#include <cmath>
#include <optional>

namespace {

constexpr int32_t ScaleRows = 5;

} // namespace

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
            const QString limit = TypeModule::FormatNumberOrBlank(scaleRules_.limits[size_t(axis)], MissingValue, 0, 1,
                                                                  int16_t(scaleRules_.decimals[size_t(axis)]))
                                      .trimmed();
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
    // The hourglass while the preview samples.
    const WaitCursor wait;
    const int32_t columns = std::min<int32_t>(MatrixSizeOf(TextMatrixSize[0]->text()), Columns);
    const int32_t rows = std::min<int32_t>(MatrixSizeOf(TextMatrixSize[1]->text()), Rows);
    double start = NoDate;
    double end = NoDate;
    PreviewPeriod(start, end);
    SampleList.clear();
    for (int16_t col = 0; col < columns; ++col) {
        for (int16_t row = 0; row < rows; ++row) {
            std::array<CDataScatter, 2> series;
            std::array<int32_t, 2> steps{};
            for (int16_t axis = 0; axis < 2; ++axis) {
                const size_t a = size_t(axis);
                series[a] = PreviewSeries(axis, GetCellInstrument(axis, col, row), WorkSeries[a][size_t(col)][size_t(row)]);
                steps[a] = InputStep(series[a]);
            }
            const int32_t step = std::min(steps[0], steps[1]);
            if (step < 0)
                continue;
            // A cell showing a minute or second gauge's effective rainfall has no points.
            for (const CElementScatter& point : SamplePairs(step, series[0], series[1], start, end,
                                                            ScatterSpanSampling::FineGaugeEffectiveRain::NoPairs))
                SampleList.push_back(point.Copy());
        }
    }
    TakeValueRanges(SampleList);
}
