/*
 * Adapts the shared depth-profile figure to pipe strain gauges. A constant set of traits goes to
 * the base constructor, and the overrides supply an empty figure of this kind, its settings dialog
 * and its date span. The date span finds the gauge by the figure's file name at the time of the
 * call.
 */
#include "instruments/pipestrain/figure/CFigDist.h"

#include "common/Values.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/DistCtlForm.h"
#include "instruments/water/charts/CFigWater.h"


namespace {

const DepthProfileTraits DistTraits{
    CFigDist::TypeCode,
    u"パイプ式歪計変動図",
    0.01,
    u"μstrain",
    10,
    u"(XY)",
    false,
    u"パイプ式歪計の図に含まれる孔内水位の図を読み込めません。",
    false,
    false,
};

} // namespace

CFigDist::CFigDist() : CDepthProfileFigure(DistTraits) {}

CFigDist::~CFigDist() = default;

CFigWater* CFigDist::WaterFigure() const
{
    // Null when no water figure is embedded or it is of another class, so callers test it first.
    return dynamic_cast<CFigWater*>(water_.get());
}

std::unique_ptr<CDepthProfileFigure> CFigDist::NewOfKind() const
{
    return std::make_unique<CFigDist>();
}

bool CFigDist::ShowProperty()
{
    return ShowSettingsDialog([this](QWidget* owner) {
        DistCtlForm form(owner);
        return form.ShowInDirect(*this);
    });
}

void CFigDist::GetDataTerm(double& StartDate, double& EndDate) const
{
    StartDate = NoDate;
    EndDate = NoDate;
    const int32_t gauge = DistModule::FindDistGauge(fileName, true);
    if (gauge < 0 || size_t(gauge) >= DistModule::DistGauges.size())
        return;
    double first = NoDate, last = NoDate;
    DistModule::GetDistDataTerm(gauge, first, last);
    if (first == NoDate)
        return;
    // One input interval is added on both sides: with a unit of 1 day, surveys from day 100 to day
    // 110 give 99 to 111. Without a first date the method has already returned with NoDate in both
    // ends.
    const double unit = IntervalDays(DistModule::DistGauges[size_t(gauge)].InputInterval);
    StartDate = first - unit;
    EndDate = last + unit;
}
