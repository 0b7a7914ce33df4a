// The live sampling of the scatter settings dialog: both axes are sampled and
// paired from the current controls with the figure's own procedures, and the
// pairs' value ranges are what the automatic scales follow.

#include "analysis/scatter/ScatterCtlCore.h"

#include <QComboBox>

#include <algorithm>

void ScatterCtlCore::ReadScaleGrid()
{
    for (int16_t a = 0; a < 2; ++a)
        StoreScale(a, ScaleNumbers(a), axis_[size_t(a)]);
}

void ScatterCtlCore::SampleDataRanges()
{
    const std::array<CDataScatter, 2> t = {PreviewSeries(0, Combo2[0]->currentText(), axis_[0]),
                                           PreviewSeries(1, Combo2[1]->currentText(), axis_[1])};
    double start = NoDate;
    double end = NoDate;
    PreviewPeriod(start, end);
    // The coarser input interval of the two instruments; none without both.
    const int32_t step = std::min(InputStep(t[0]), InputStep(t[1]));
    if (step < 0)
        return;
    TakeValueRanges(
        SamplePairs(step, t[0], t[1], start, end, ScatterSpanSampling::FineGaugeEffectiveRain::PlainRain));
}
