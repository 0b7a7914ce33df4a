// The preview sampling steps of the scatter dialogs: a series built from an
// axis's controls, the sampling period, the sampled and paired points, and the
// value ranges the automatic scales follow.

#include "analysis/scatter/detail/ScatterDialogBase.h"

#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/scatter/ScatterFigureBase.h"
#include "analysis/scatter/ScatterScale.h"
#include "common/TypeModule.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

// Turns an axis's controls into the inputs of a preview and reduces the sampled points to value
// ranges. A series and its step are read per axis, the period comes from the date boxes, and the
// pairs are sampled from both series. TakeValueRanges leaves its result in AxisDataMin and
// AxisDataMax, which UpdateAutoScales reads, so it has to run on new points before the automatic
// scales are renewed.
CDataScatter ScatterDialogBase::PreviewSeries(int16_t axis, const QString& instrument,
                                              const CDataScatter& rain) const
{
    const size_t a = size_t(axis);
    CDataScatter s;
    s.FileKind = SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[a]->currentIndex()));
    s.fileName = instrument;
    // A borehole series is told by depth and sub-kind, any other by its kind alone; the fields of
    // the other branch keep the defaults of CDataScatter.
    if (IsBoreholeKind(s.FileKind)) {
        s.DataDepth = TypeModule::TextToDoubleOr(TextDep[a]->text(), MissingValue);
        s.DataSubKind = Combo4[a]->currentIndex();
    } else {
        s.DataKind = ComboKind[a]->currentIndex();
    }
    // The effective rain settings are not read from controls here, so the caller passes them in.
    if (s.FileKind == KindRain) {
        s.DataJiAlpha = rain.DataJiAlpha;
        s.DataJiRDays = rain.DataJiRDays;
        s.DataJiTodayNoadd = rain.DataJiTodayNoadd;
    }
    return s;
}

int32_t ScatterDialogBase::InputStep(const CDataScatter& series)
{
    // Without a file kind or an instrument there is nothing to look up, and the step is -1.
    return series.FileKind < 0 || series.fileName.isEmpty()
               ? -1
               : GenbaModule::GetInpType(series.FileKind, series.fileName);
}

void ScatterDialogBase::PreviewPeriod(double& start, double& end) const
{
    start = TypeModule::TextToDateOr(TextDate[0]->text().trimmed(), NoDate);
    // With the box ticked the end date's text is not read at all.
    end = CheckNoDateLimit->isChecked() ? ScatterFigureBase::OpenPeriodEnd
                                        : TypeModule::TextToDateOr(TextDate[1]->text().trimmed(), NoDate);
}

ColElementScatter ScatterDialogBase::SamplePairs(int32_t step, const CDataScatter& x, const CDataScatter& y,
                                                 double start, double end,
                                                 ScatterSpanSampling::FineGaugeEffectiveRain fineRain) const
{
    // The preview samples the series as they stand: no period of its own.
    ColElementScatter pairs;
    ScatterSpanSampling::SamplePairs(x, y, CScatterSpan{}, false, fineRain, step, PickupType, start, end, pairs);
    return pairs;
}

void ScatterDialogBase::TakeValueRanges(const ColElementScatter& points)
{
    for (int16_t a = 0; a < 2; ++a) {
        double lo = 0.0;
        double hi = 0.0;
        // Without bounds the range becomes 0 to 0, so that the range of earlier points does not
        // linger.
        if (!ScatterScale::ValueBounds(points, a == 1, lo, hi))
            lo = hi = 0.0;
        AxisDataMin[size_t(a)] = lo;
        AxisDataMax[size_t(a)] = hi;
    }
}
