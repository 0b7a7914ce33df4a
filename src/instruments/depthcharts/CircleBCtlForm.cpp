/*
 * Configures the shared direction diagram dialog for pipe strain gauges. CircleBSpec holds the
 * form's texts and limits, and CircleBKind adds the data functions and the filter that offers just
 * the gauges with a suitable layout. The base form receives the table in the constructor and does
 * the editing in ShowDiagram.
 */
#include "instruments/depthcharts/CircleBCtlForm.h"

#include "instruments/depthcharts/CFigCircleB.h"
#include "instruments/depthcharts/DepthChartCtlGaugeKind.h"
#include "instruments/depthcharts/DirectionDiagramGauge.h"

namespace {

using CircleBSurveys = DepthChartCtlGaugeKind<DistChartKind>;

// The gauge layout of two directions with four gauges: the one a direction
// can be drawn from.
constexpr int16_t CircleBTwoDirectionLayout = 1;

PolarSettingsForm::KindSpec CircleBSpec()
{
    PolarSettingsForm::KindSpec spec;
    spec.caption = QStringLiteral("パイプ式歪計(歪方向図)の詳細設定");
    spec.frameCaption = QStringLiteral("歪方向図");
    spec.unit = QStringLiteral("μstrain");
    spec.nameCaption = QStringLiteral("孔番号");
    spec.datesCaption = QStringLiteral("作図日設定...");
    spec.noInstrumentWarning = QStringLiteral("作図する孔番号を設定してください。");
    spec.axisRows = {QStringLiteral("XN"), QStringLiteral("XR"), QStringLiteral("YN"), QStringLiteral("YR")};
    // The range text repeats this limit for the user, in whole numbers to match zero decimals; a
    // change to one needs the others.
    spec.limit = 99999.0;
    spec.decimals = 0;
    spec.rangeText = QStringLiteral("0～99999");
    spec.minPitch = 0.0;
    spec.scaleFrameCaption = QStringLiteral("歪量の目盛");
    spec.scaleWidth = 7;
    spec.plotDateKind = 2;
    return spec;
}

// The index refers to DistGauges, not to a position in the filtered list.
const DistGaugeRecord& CircleBGauge(int32_t gauge) { return DistModule::DistGauges[size_t(gauge)]; }

// The members must stay in declaration order. WholePitch is set here, in line with a strain scale
// shown without decimals.
const DirectionDiagramCtlKind CircleBKind{
    .Spec = CircleBSpec,
    .VariationFrame = u"歪量種別",
    .VariationOptions = {u"作図深度の歪量", u"孔底からの累積歪量"},
    .ListNote = u"※ 2方向4ゲージ のみ作図できます",
    .WholePitch = true,
    .VariationCap = 99999.0,
    .ListedGauges =
        [] {
            // The layout is known only once a gauge kept for loading on demand is read.
            std::vector<int32_t> listed;
            // Positions in the result can differ from gauge indices: with layouts 1, 0, 1 the list
            // is 0, 2, so a chosen position has to be translated through it. Building the list
            // asks for each gauge to be loaded, not just the one that is charted.
            for (size_t g = 0; g < DistModule::DistGauges.size(); ++g) {
                DistModule::EnsureDistLoaded(int32_t(g));
                if (CircleBGauge(int32_t(g)).GaugeLayout == CircleBTwoDirectionLayout)
                    listed.push_back(int32_t(g));
            }
            return listed;
        },
    .GaugeName = [](int32_t gauge) { return CircleBGauge(gauge).Header.Name; },
    .Find = DistModule::FindDistGauge,
    .SurveyCount = CircleBSurveys::SurveyCount,
    .GetSurveyDate = DistModule::GetSurveyDate,
    .GetSurveyDateText = DistModule::GetSurveyDateText,
    .FindSurveyAtDate = DistModule::FindSurveyAtDate,
    .FindNearestSurvey = DistModule::FindNearestSurvey,
    .FindDepthRow = DistModule::FindDepthRow,
    .RowDepths = CircleBSurveys::RowDepths,
    .InputInterval = [](int32_t gauge) { return CircleBGauge(gauge).InputInterval; },
    .OpenGauge = OpenDirectionDiagramGauge<DistChartKind>,
};

} // namespace

CircleBCtlForm::CircleBCtlForm(QWidget* parent) : DirectionDiagramCtlForm(CircleBKind, parent)
{
    setObjectName(QStringLiteral("CircleBCtlForm"));
}

bool CircleBCtlForm::ShowInDirect(CFigCircleB& rdist)
{
    return ShowDiagram(rdist);
}
