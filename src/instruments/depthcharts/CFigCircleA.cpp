/*
 * Binds the common direction diagram to the inclinometer records. Kind supplies the titles, axis
 * texts, versions and the lookups that turn a borehole name into a record index, and that index
 * then selects the record for the gauge, the interval and the revision. OpenGauge and
 * AppendDrawnFrom add what depends on this instrument.
 */
#include "instruments/depthcharts/CFigCircleA.h"

#include "common/CommonTXModule.h"
#include "instruments/depthcharts/CircleACtlForm.h"
#include "instruments/depthcharts/DepthChartKinds.h"
#include "instruments/depthcharts/DirectionDiagramGauge.h"

namespace {

// The index is not checked here; it has to be one that the lookup in Kind accepted.
const InclinoGaugeRecord& InclinoAt(int32_t index) { return InclinoModule::InclinoRecords[size_t(index)]; }

} // namespace

// The initialisers are positional, so their order must follow the members of PolarFigureTraits.
const PolarFigureTraits CFigCircleA::Kind{
    CFigCircleA::TypeCode,
    u"孔内傾斜計(変動方向図)",
    u"孔内傾斜計深度別変動方向図",
    {u"X", u"X", u"Y", u"Y"},
    u"（ｍｍ）",
    {0, 1, 2, 3},
    false,
    nullptr,
    "2.01.000",
    "2.02.901",
    "4.00.005",
    true,
    [](const QString& name, bool load) {
        // An index past the end of the records counts as not found, so callers have just -1 to
        // test for.
        const int32_t i = InclinoModule::FindInclinoGauge(name, load);
        return i >= 0 && size_t(i) < InclinoModule::InclinoRecords.size() ? i : -1;
    },
    [](int32_t index, double& first, double& last) { InclinoModule::GetInclinoDataTerm(index, first, last); },
    [](int32_t index) { return InclinoAt(index).InputInterval; },
    [](int32_t index) { return InclinoAt(index).Revision; },
    {u"0", u"180", u"0", u"180"},
    nullptr,
    true,
};

CFigCircleA::CFigCircleA()
    : CDirectionDiagram(Kind)
{
}

std::unique_ptr<DirectionDiagramGauge> CFigCircleA::OpenGauge(int32_t index) const
{
    // The flag is true for the variation at the depth itself and false for the sum from the hole
    // bottom.
    return OpenDirectionDiagramGauge<InclinoChartKind>(index, DrawDepth, DrawStyle == 0);
}

void CFigCircleA::AppendDrawnFrom(std::vector<double>& from, int32_t index) const
{
    CDirectionDiagram::AppendDrawnFrom(from, index);
    // Set in the inclinometer's properties, which raise no change count.
    const InclinoGaugeRecord& gauge = InclinoAt(index);
    from.insert(from.end(), {double(gauge.UsePreviousReading), double(gauge.CasingTiltCorrection)});
}

bool CFigCircleA::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog([this](QWidget* owner) {
        CircleACtlForm form(owner);
        return form.ShowInDirect(*this);
    });
}
