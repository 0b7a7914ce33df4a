/*
 * Configures the shared direction diagram dialog for inclinometers. CircleASpec gives the texts
 * and numeric limits of the form, and CircleAKind joins them with the functions that list, find
 * and read the gauges. The constructor passes that table to the base form, whose ShowDiagram does
 * the editing.
 */
#include "instruments/depthcharts/CircleACtlForm.h"

#include "instruments/depthcharts/CFigCircleA.h"
#include "instruments/depthcharts/DepthChartCtlGaugeKind.h"
#include "instruments/depthcharts/DirectionDiagramGauge.h"

#include <numeric>

namespace {

using CircleASurveys = DepthChartCtlGaugeKind<InclinoChartKind>;

PolarSettingsForm::KindSpec CircleASpec()
{
    PolarSettingsForm::KindSpec spec;
    spec.caption = QStringLiteral("孔内傾斜計(変動方向図)の詳細設定");
    spec.frameCaption = QStringLiteral("変動方向図");
    spec.unit = QStringLiteral("mm");
    spec.nameCaption = QStringLiteral("孔番号");
    spec.datesCaption = QStringLiteral("作図日設定...");
    spec.noInstrumentWarning = QStringLiteral("作図する孔番号を設定してください。");
    spec.axisRows = {QStringLiteral("X 0"), QStringLiteral("X 180"), QStringLiteral("Y 0"), QStringLiteral("Y 180")};
    // The limit, the decimals and the range text state the same bounds separately, so they have to
    // be changed together.
    spec.limit = 9999.9;
    spec.decimals = 1;
    spec.rangeText = QStringLiteral("0.0～9999.9");
    spec.minPitch = 0.1;
    spec.scaleFrameCaption = QStringLiteral("変動量の目盛");
    spec.scaleWidth = 6;
    spec.plotDateKind = 1;
    return spec;
}

// Expects an index within the records and does not test it.
const InclinoGaugeRecord& CircleAGauge(int32_t gauge) { return InclinoModule::InclinoRecords[size_t(gauge)]; }

// Designated initialisers must keep the declaration order of DirectionDiagramCtlKind. The two
// variation options stand in the order of DrawStyle: first the value at the depth, then the sum
// from the hole bottom.
const DirectionDiagramCtlKind CircleAKind{
    .Spec = CircleASpec,
    .VariationFrame = u"変動量種別",
    .VariationOptions = {u"作図深度の変動量", u"孔底からの累積変動量"},
    .ListNote = nullptr,
    .WholePitch = false,
    .VariationCap = 99999.9,
    .ListedGauges =
        [] {
            // Every inclinometer is offered, so the list is 0, 1, 2 and so on, and a position in
            // it equals the record index.
            std::vector<int32_t> all(InclinoModule::InclinoRecords.size());
            std::iota(all.begin(), all.end(), 0);
            return all;
        },
    .GaugeName = [](int32_t gauge) { return CircleAGauge(gauge).Header.Name; },
    .Find = InclinoModule::FindInclinoGauge,
    .SurveyCount = CircleASurveys::SurveyCount,
    .GetSurveyDate = InclinoModule::GetSurveyDate,
    .GetSurveyDateText = InclinoModule::GetSurveyDateText,
    .FindSurveyAtDate = InclinoModule::FindSurveyAtDate,
    .FindNearestSurvey = InclinoModule::FindNearestSurvey,
    .FindDepthRow = InclinoModule::FindDepthRow,
    .RowDepths = CircleASurveys::RowDepths,
    .InputInterval = [](int32_t gauge) { return CircleAGauge(gauge).InputInterval; },
    .OpenGauge = OpenDirectionDiagramGauge<InclinoChartKind>,
};

} // namespace

CircleACtlForm::CircleACtlForm(QWidget* parent) : DirectionDiagramCtlForm(CircleAKind, parent)
{
    setObjectName(QStringLiteral("CircleACtlForm"));
}

bool CircleACtlForm::ShowInDirect(CFigCircleA& rInclino)
{
    return ShowDiagram(rInclino);
}
