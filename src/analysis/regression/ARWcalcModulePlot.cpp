/*
 * Turns a finished run into its x-y plot: settings and coefficients come from the CDataARW, the
 * sampled pairs from the run's context, and one RegressionPlot::Source carries both to Draw. The
 * two must belong to the same run, since nothing here checks that the coefficients were fitted to
 * those pairs.
 */
#include "analysis/regression/ARWcalcModulePlot.h"

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/CDataARW.h"
#include "analysis/regression/PlotPictureBox.h"

namespace ARWcalcModule {

namespace {

QString AxisTitleOf(const CDataARW& data, int16_t kind, const QString& name, bool isBase)
{
    // Only a tiltmeter has a component to name; base and target store theirs separately, so a
    // tilt-on-tilt plot can show a different one on each axis.
    const QString component = kind == GroundTiltKind ? data.GetTiltOptionText(isBase ? 1 : 0) : QString();
    return RegressionPlot::AxisTitle(data.GetKindText(kind, name), name, component,
                                     data.CorrelationUnitText(kind, name));
}

} // namespace

RegressionPlot::Source PlotSourceOf(const CDataARW& data, const ARWRunContext& run)
{
    RegressionPlot::Source source;
    source.baseKind = data.MinIndexCheck;
    source.targetKind = data.MaxIndexCheck;
    source.sampledX = run.ARWSampledX;
    source.sampledY = run.ARWSampledY;
    source.formulaChoice = data.FormulaChoice;
    // Both coefficient pairs are passed, but a fit fills only the pair that FormulaChoice selects;
    // the other can be MissingValue.
    source.corA = data.CorA;
    source.corB = data.CorB;
    source.corExpA = data.corExpA;
    source.corExpB = data.corExpB;
    source.finalActionSgn = data.FinalActionSgn;
    source.baseTitle = AxisTitleOf(data, data.MinIndexCheck, data.AnalyzeSetting, true);
    source.targetTitle = AxisTitleOf(data, data.MaxIndexCheck, data.AnalyzeSampling, false);
    source.titleLine = data.GetKindText(data.MinIndexCheck, data.AnalyzeSetting) + QStringLiteral("と") +
                       data.GetKindText(data.MaxIndexCheck, data.AnalyzeSampling) + QStringLiteral("の回帰分析");
    return source;
}

void DrawRegressionPlot(PlotPictureBox& box, const CDataARW& data, const ARWRunContext& run, bool succeeded)
{
    // Clearing, rather than just returning, keeps an earlier run's plot from standing as this
    // one's result.
    if (!succeeded) {
        box.Cls();
        return;
    }
    RegressionPlot::Draw(box, PlotSourceOf(data, run));
}

} // namespace ARWcalcModule
