/*
 * Binds the common direction diagram to the pipe strain gauge records. Kind finds a gauge by name
 * and gives its dates, input interval and change count by index, next to the texts and versions of
 * this diagram. The gauge is opened at the drawing depth, and the follow setting joins the values
 * the drawing is made from.
 */
#include "instruments/depthcharts/CFigCircleB.h"

#include "common/CommonTXModule.h"
#include "instruments/depthcharts/CircleBCtlForm.h"
#include "instruments/depthcharts/DepthChartKinds.h"
#include "instruments/depthcharts/DirectionDiagramGauge.h"

namespace {

// Unchecked access: the index must lie within DistGauges, as the lookup in Kind ensures for what
// it returns.
const DistGaugeRecord& DistAt(int32_t index) { return DistModule::DistGauges[size_t(index)]; }

} // namespace

const PolarFigureTraits CFigCircleB::Kind{
    CFigCircleB::TypeCode,
    u"パイプ式歪計(歪方向図)",
    u"パイプ式歪計深度別歪方向図",
    {u"X", u"X", u"Y", u"Y"},
    u"(μ   )",
    {0, 1, 2, 3},
    false,
    nullptr,
    "2.01.000",
    "2.30.000",
    "4.00.005",
    true,
    [](const QString& name, bool load) {
        // Both a failed lookup and an index beyond the list come out as -1.
        const int32_t i = DistModule::FindDistGauge(name, load);
        return i >= 0 && size_t(i) < DistModule::DistGauges.size() ? i : -1;
    },
    [](int32_t index, double& first, double& last) { DistModule::GetDistDataTerm(index, first, last); },
    [](int32_t index) { return DistAt(index).InputInterval; },
    [](int32_t index) { return DistAt(index).ChangeCount; },
    {u"N", u"R", u"N", u"R"},
    // The word fills the three blank cells that follow μ.
    u"    strain  ",
    true,
};

CFigCircleB::CFigCircleB()
    : CDirectionDiagram(Kind)
{
}

std::unique_ptr<DirectionDiagramGauge> CFigCircleB::OpenGauge(int32_t index) const
{
    // DrawStyle 0 asks for the strain at the depth, any other value for the accumulated strain.
    return OpenDirectionDiagramGauge<DistChartKind>(index, DrawDepth, DrawStyle == 0);
}

void CFigCircleB::AppendDrawnFrom(std::vector<double>& from, int32_t index) const
{
    // The common values come first, and the one specific to this gauge follows them.
    CDirectionDiagram::AppendDrawnFrom(from, index);
    // Set in the gauge's properties, which raise no change count.
    from.push_back(double(DistAt(index).UseFollow));
}

bool CFigCircleB::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog([this](QWidget* owner) {
        CircleBCtlForm form(owner);
        return form.ShowInDirect(*this);
    });
}
