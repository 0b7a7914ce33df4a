/*
 * Supplies what the shared depth chart settings dialog needs to serve pipe strain gauges: texts,
 * scale limits and the functions that look up gauges, surveys and depths. The form adds only its
 * object name and a typed entry point; the editing itself runs in DepthChartCtlForm through the
 * DstKind table.
 */
#include "instruments/depthcharts/AccDstCtlForm.h"

#include "instruments/depthcharts/CFigDstAcc.h"
#include "instruments/depthcharts/DepthChartCtlGaugeKind.h"

namespace {

using DstGauges = DepthChartCtlGaugeKind<DistChartKind>;

// Strain is entered in whole numbers: no decimals and a smallest pitch of 1. The range texts spell
// out the limit and must change with it.
TimeChartSettingsForm::ScaleSpec DstScale()
{
    TimeChartSettingsForm::ScaleSpec spec;
    spec.unit = QStringLiteral("μstrain");
    spec.scaleFrame = QStringLiteral("歪量の目盛");
    spec.zeroLineCaption = QStringLiteral("0μstrain 線を表示する");
    spec.limit = 99999.0;
    spec.intDigits = 5;
    spec.textWidth = 7;
    spec.valueRangeText = QStringLiteral("-99999～99999");
    spec.pitchRangeText = QStringLiteral("0～99999");
    spec.decimals = 0;
    spec.minPitch = 1.0;
    spec.subPitchFrom = 5.0;
    return spec;
}

// Layout 0 marks a gauge of one direction. An index without a record answers false.
bool DstOneDirection(int32_t gauge)
{
    const DistGaugeRecord* record = DistChartKind::RecordAt(gauge);
    return record && record->GaugeLayout == 0;
}

const DepthChartCtlKind DstKind{
    .Family = &DepthChartFamilies::Dist,
    .Caption = u"パイプ式歪計(深度別歪量図)の詳細設定",
    .Scale = DstScale,
    .PlotDateKind = 2,
    .MarkHeadFollowsGrid = false,
    .GaugeNames = [] { return DstGauges::NamesOf(DistModule::DistGauges); },
    .SurveyCount = DstGauges::SurveyCount,
    .RowDepths = DstGauges::RowDepths,
    .FindNearestSurvey = DistModule::FindNearestSurvey,
    .GetSurveyDateText = DistModule::GetSurveyDateText,
    .FindDepthRow = DistModule::FindDepthRow,
    .GetSurveyDate = DistModule::GetSurveyDate,
    .OneDirection = DstOneDirection,
    .Range = DstGauges::Range,
};

} // namespace

AccDstCtlForm::AccDstCtlForm(QWidget* parent) : DepthChartCtlForm(DstKind, parent)
{
    setObjectName(QStringLiteral("AccDstCtlForm"));
}

bool AccDstCtlForm::ShowInDirect(CFigDstAcc& FigOrg)
{
    return ShowChart(FigOrg);
}
