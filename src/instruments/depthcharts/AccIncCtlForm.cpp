/*
 * Supplies what the shared depth chart settings dialog needs to serve inclinometers: captions, a
 * scale in mm and the lookup functions for gauges, surveys and depths. The form itself only names
 * the widget and passes the chart on to ShowChart; the editing runs in DepthChartCtlForm through
 * the IncKind table.
 */
#include "instruments/depthcharts/AccIncCtlForm.h"

#include "instruments/depthcharts/CFigIncacc.h"
#include "instruments/depthcharts/DepthChartCtlGaugeKind.h"

namespace {

using IncGauges = DepthChartCtlGaugeKind<InclinoChartKind>;

// One decimal runs through all the values: the limit 99999.9, the smallest pitch 0.1 and the range
// texts, which repeat the limit and must change with it.
TimeChartSettingsForm::ScaleSpec IncScale()
{
    TimeChartSettingsForm::ScaleSpec spec;
    spec.unit = QStringLiteral("mm");
    spec.scaleFrame = QStringLiteral("変動量の目盛");
    spec.zeroLineCaption = QStringLiteral("0 mm 線を表示する");
    spec.limit = 99999.9;
    spec.intDigits = 5;
    spec.textWidth = 6;
    spec.valueRangeText = QStringLiteral("-99999.9～99999.9");
    spec.pitchRangeText = QStringLiteral("0.0～99999.9");
    spec.decimals = 1;
    spec.minPitch = 0.1;
    spec.subPitchFrom = 0.5;
    return spec;
}

// Designated initializers have to stay in the order in which DepthChartCtlKind declares its
// members.
const DepthChartCtlKind IncKind{
    .Family = &DepthChartFamilies::Inclino,
    .Caption = u"孔内傾斜計(深度別変動図)の詳細設定",
    .Scale = IncScale,
    .PlotDateKind = 1,
    .MarkHeadFollowsGrid = true,
    .GaugeNames = [] { return IncGauges::NamesOf(InclinoModule::InclinoRecords); },
    .SurveyCount = IncGauges::SurveyCount,
    .RowDepths = IncGauges::RowDepths,
    .FindNearestSurvey = InclinoModule::FindNearestSurvey,
    .GetSurveyDateText = InclinoModule::GetSurveyDateText,
    .FindDepthRow = InclinoModule::FindDepthRow,
    .GetSurveyDate = InclinoModule::GetSurveyDate,
    .OneDirection = nullptr,
    .Range = IncGauges::Range,
};

} // namespace

AccIncCtlForm::AccIncCtlForm(QWidget* parent) : DepthChartCtlForm(IncKind, parent)
{
    setObjectName(QStringLiteral("AccIncCtlForm"));
}

bool AccIncCtlForm::ShowInDirect(CFigIncacc& FigOrg)
{
    return ShowChart(FigOrg);
}
