/*
 * Keeps the paired points of a scatter diagram and its two automatic scales up to date.
 * Recalculate samples both axis series at one common step, pairs them by date, stores the result
 * in samplingArray and lets CalcMemori derive the scales from it. The mark bRecalcNeed decides
 * whether that work is done at all.
 */
#include "analysis/scatter/CFigScatter.h"

#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule2ndPairing.h"
#include "analysis/correlation/SoukanAllModule3rd.h"
#include "analysis/scatter/ScatterCtlForm.h"
#include "analysis/scatter/ScatterScale.h"
#include "common/CommonTXModule.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"

#include <algorithm>

CFigScatter::CFigScatter() : ScatterFigureBase(QStringLiteral("横軸"), QStringLiteral("縦軸")) {}

CFigScatter::~CFigScatter() = default;

double CFigScatter::LastPointDate() const
{
    // Calling back() on an empty array is undefined, hence the test first.
    return samplingArray.empty() ? NoDate : samplingArray.back().PlotDate;
}

// ---- recalculation and automatic scales ----

void CFigScatter::CalcMemori()
{
    if (samplingArray.empty())
        return;
    for (int16_t j = 0; j < 2; ++j) {
        double lo = 0.0;
        double hi = 0.0;
        // Index 0 is the horizontal and 1 the vertical axis. An axis for which no bounds are found
        // keeps its scale.
        if (ScatterScale::ValueBounds(samplingArray, j == 1, lo, hi))
            ScatterScale::ProposeAutoScale(scatAxis_[size_t(j)], lo, hi, Height());
    }
}

void CFigScatter::Recalculate()
{
    if (bRecalcNeed == 0)
        return;
    const double end = isDateNoLimit != 0 ? OpenPeriodEnd : DateFigureEnd;
    const auto stepOf = [](const CDataScatter& series) {
        return series.FileKind < 0 ? -1 : GenbaModule::GetInpType(series.FileKind, series.fileName);
    };
    // An axis without an instrument yields -1, and the minimum lets it win over any valid step of
    // the other. The return that follows leaves the mark set, so a later call tries again.
    CalcStep = int16_t(std::min(stepOf(scatAxis_[0]), stepOf(scatAxis_[1])));
    if (CalcStep < 0)
        return;
    ColElementScatter x;
    ColElementScatter y;
    {
        // Both axes of one recalculation read the readings as they are now: an
        // effective-rain table checked for the first is trusted for the second.
        EffectiveRainCache::Batch batch;
        SoukanAllModule3rd::SampleSeriesByKind(CalcStep, PickupType, scatAxis_[0], DateFigureStart, end, x);
        SoukanAllModule3rd::SampleSeriesByKind(CalcStep, PickupType, scatAxis_[1], DateFigureStart, end, y);
    }
    ColElementScatter paired;
    SoukanAllModule2nd::PairSeriesByDate(paired, x, y);
    samplingArray = std::move(paired);
    // Must follow the move, since it reads samplingArray. If no dates matched, the scales stay,
    // yet the mark is still cleared.
    CalcMemori();
    bRecalcNeed = FileFalse;
}

void CFigScatter::RenewAutoScalesAfterSettings()
{
    // When the figure is already marked, neither branch does anything, because the coming
    // recalculation renews the scales itself.
    if (IsExistKeikiKind(KindInclino))
        bRecalcNeed = FileTrue;
    else if (bRecalcNeed == 0)
        CalcMemori();
}

// ---- copy and the CFigure members ----

std::unique_ptr<CFigure> CFigScatter::Copy() const
{
    auto copy = std::make_unique<CFigScatter>();
    copy->CopyBaseRecordFrom(*this);
    CopyCoreSettingsInto(*copy);
    // The points go along, so the copy holds them without sampling.
    copy->samplingArray = samplingArray;
    return copy;
}

bool CFigScatter::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog(
        [this](QWidget* owner) { return ScatterCtlForm::ShowInDirect(*this, owner) == -1; });
}
