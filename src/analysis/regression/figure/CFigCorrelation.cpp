/*
 * Sets up a regression figure's defaults, guards access to its four curve slots, copies it and
 * ties it to the regression it owns. ARWSystemData is the shared state: the target lookup, the
 * data term, the half-day offset and the run all read it. RunRegression leaves its results in
 * run_, which a copy does not receive, so a copy needs its own run before LastRun() means
 * anything.
 */
#include "analysis/regression/figure/CFigCorrelation.h"

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWSteps.h"
#include "common/TypeModule.h"
#include "common/Values.h"

#include <stdexcept>

CFigCorrelation::CFigCorrelation()
{
    Title = QStringLiteral("回帰分析図");
    DataYMax = 100.0;
    DataYMin = 0.0;
    MePitch = 10.0;
    MeSubPitch = 2.0;
    // The other slots keep colour 0 from CurveSlot's initialisers.
    slots_[size_t(AnalysedSlot)].colour = 12;
    // The plain box is 50 mm high; this figure starts square.
    SetHeight(100.0);
}

CFigCorrelation::~CFigCorrelation() = default;

size_t CFigCorrelation::SlotIndex(int16_t slot)
{
    // Tested before the cast, since -1 as a size_t would be a huge index into slots_.
    if (slot < 0 || slot > LastSlot)
        throw std::out_of_range("curve slot");
    return size_t(slot);
}

bool CFigCorrelation::LDraw(int16_t slot) const { return slots_[SlotIndex(slot)].draw; }
void CFigCorrelation::SetLDraw(int16_t slot, bool value) { slots_[SlotIndex(slot)].draw = value; }
int16_t CFigCorrelation::LStyle(int16_t slot) const { return slots_[SlotIndex(slot)].style; }
void CFigCorrelation::SetLStyle(int16_t slot, int16_t value) { slots_[SlotIndex(slot)].style = value; }
int16_t CFigCorrelation::LThick(int16_t slot) const { return slots_[SlotIndex(slot)].thick; }
void CFigCorrelation::SetLThick(int16_t slot, int16_t value) { slots_[SlotIndex(slot)].thick = value; }
int16_t CFigCorrelation::lColor(int16_t slot) const { return slots_[SlotIndex(slot)].colour; }
void CFigCorrelation::SetlColor(int16_t slot, int16_t value) { slots_[SlotIndex(slot)].colour = value; }
int16_t CFigCorrelation::LMark(int16_t slot) const { return slots_[SlotIndex(slot)].mark; }
void CFigCorrelation::SetLMark(int16_t slot, int16_t value) { slots_[SlotIndex(slot)].mark = value; }

int32_t CFigCorrelation::FindTargetGauge() const
{
    // MaxIndexCheck holds the target's kind here, and the range test relies on the kind constants
    // being consecutive.
    const int16_t kind = ARWSystemData.MaxIndexCheck;
    if (kind < WaterLevelKind || kind > TemperatureKind)
        return -1;
    // The run's own lookup, so that the figure plots the instrument regressed:
    // a rain gauge and a thermometer of one name are different instruments.
    return ARWReadings::Find(kind, ARWSystemData.AnalyzeSampling);
}

// A setting added to this class must be added here too, or Copy() silently resets it to its
// default. run_ and pass_ stay out because they belong to one run and one drawing pass.
void CFigCorrelation::CopyOwnInto(CFigCorrelation& to) const
{
    to.IsSharedByT = IsSharedByT;
    to.slots_ = slots_;
    to.DrawMemoriLine = DrawMemoriLine;
    to.DrawMonthLine = DrawMonthLine;
    to.ARWSystemData.CopyData(ARWSystemData);
}

std::unique_ptr<CFigure> CFigCorrelation::Copy() const
{
    auto copy = std::make_unique<CFigCorrelation>();
    // Partner, box, sides, fonts, scale and line settings; the copy's drawing
    // cache stays empty.
    CopyChartInto(*copy);
    CopyOwnInto(*copy);
    return copy;
}

void CFigCorrelation::GetDataTerm(double& StartDate, double& EndDate) const
{
    StartDate = NoDate;
    EndDate = NoDate;
    if (ARWSystemData.DateAnaStart == NoDate)
        return;
    StartDate = ARWSystemData.DateAnaStart;
    EndDate = ARWSystemData.DateAnaEnd;
    const int16_t span = ARWSystemData.dateSpan;
    // A daily period from day 10 to day 10 becomes 10 to 11, so the term has a width.
    if (TypeModule::IsSameDate(StartDate, EndDate, span))
        EndDate = ARWSteps::Add(StartDate, 1, span != 0);
}

bool CFigCorrelation::RunRegression()
{
    return ARWcalcModule::SetBaseTarget(ARWSystemData, run_);
}

double CFigCorrelation::GetHalfDayOffset() const
{
    // With dateSpan 0, a reading dated 45000 is placed at 45000.5.
    return ARWSystemData.dateSpan == 0 ? 0.5 : 0.0;
}
