/*
 * Runs the modal settings dialog of the ground extensometer chart. The chart is copied into the
 * form and its series list, edited there, and written back only after OK. Whenever an instrument
 * changes in the list, RefreshScaleGroup decides whether a plotted extensometer is left, gathers
 * the value range anew and enables or disables the scale controls to match.
 */
#include "instruments/timeseries/charts/ExpandCtlForm.h"

#include "document/timechart/TimeChartSeriesList.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/charts/CFigExpand.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

TimeChartSettingsForm::ScaleSpec ExpandScale()
{
    TimeChartSettingsForm::ScaleSpec spec;
    spec.unit = QStringLiteral("mm");
    spec.scaleFrame = QStringLiteral("変動量の目盛");
    spec.zeroLineCaption = QStringLiteral("0 mm 線を表示する");
    // The limit, the digit count and the two range texts state the same bound and have to change
    // together: five digits before the point and one after it give 99999.9.
    spec.limit = 99999.9;
    spec.intDigits = 5;
    spec.textWidth = 6;
    spec.valueRangeText = QStringLiteral("-99999.9～99999.9");
    spec.pitchRangeText = QStringLiteral("0.0～99999.9");
    return spec;
}

// An empty name answers -1 without a lookup, so an empty slot can never match a gauge.
int32_t FindPlotted(const QString& name)
{
    return name.isEmpty() ? -1 : ExpandModule::FindExpandGauge(name, true);
}

} // namespace

ExpandCtlForm::ExpandCtlForm(QWidget* parent)
    : TimeChartSettingsForm(QStringLiteral("地盤伸縮計の詳細設定"), ExpandScale(), HelpTopic, parent)
{
    setObjectName(QStringLiteral("ExpandCtlForm"));
    QWidget* page = DataPage();
    QLayout* title = BuildTitleRow(false);
    QLayout* reference = BuildReferenceDateBlock(QStringLiteral("基準日時から作図する"), true);
    series_ = new TimeChartSeriesList(page);
    // The list reports a changed instrument through this callback, which keeps the scale group in
    // step with the series.
    series_->InstrumentChanged = [this] { RefreshScaleGroup(); };
    QGroupBox* markSize = BuildMarkSizeGroup(QStringLiteral("mm"));

    auto* below = new QHBoxLayout;
    below->addWidget(LegendFontButton(), 0, Qt::AlignTop);
    below->addWidget(markSize);
    below->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(title);
    layout->addLayout(reference);
    layout->addWidget(series_, 1);
    layout->addLayout(below);
}

ExpandCtlForm::~ExpandCtlForm() = default;

bool ExpandCtlForm::ShowInDirect(CFigExpand& FigOrg)
{
    CopyIn(FigOrg);
    RunModal();
    if (!DialogOK)
        return false;
    WriteBack(FigOrg);
    return true;
}

void ExpandCtlForm::CopyIn(const CFigExpand& chart)
{
    CopyCommonIn(chart);
    DrawStyle = chart.DrawStyle;
    KijunZeroGraph = chart.KijunZeroGraph;
    series_->TakeSlotsFrom(chart);
}

void ExpandCtlForm::WriteBack(CFigExpand& chart) const
{
    WriteCommonBack(chart);
    chart.DrawStyle = DrawStyle;
    chart.KijunZeroGraph = KijunZeroGraph;
    series_->PutSlotsInto(chart);
}

void ExpandCtlForm::LoadDataPage()
{
    QStringList names;
    for (const ExpandGaugeRecord& gauge : ExpandGauges)
        names << gauge.Header.Name;
    series_->SetInstruments(names, FindPlotted);
    series_->Load();
}

// One name that is found is enough; names without a matching gauge are passed over.
bool ExpandCtlForm::HasPlottedInstrument() const
{
    for (const QString& name : series_->SeriesName) {
        if (FindPlotted(name) >= 0)
            return true;
    }
    return false;
}

// The range is gathered before ShowScaleValues, so that the values shown belong to the present
// series. Without a plotted extensometer the old range stays and the controls are disabled.
void ExpandCtlForm::RefreshScaleGroup()
{
    const bool hasData = HasPlottedInstrument();
    if (hasData)
        RecomputeRange();
    EnableScaleGroup(hasData);
    Check8->setEnabled(hasData);
    CheckKijunZero->setEnabled(hasData);
    DrawDateStd();
    ShowScaleValues(hasData);
}

// Only the reference date, the zero-at-reference flag and the series names go into the temporary
// chart. Any further setting that GetDataRange comes to depend on has to be copied here as well.
void ExpandCtlForm::RecomputeRange()
{
    // The chart's own rule on the working state.
    CFigExpand scratch;
    scratch.DateStd = DateStd;
    scratch.KijunZeroGraph = KijunZeroGraph;
    for (int16_t i = 0; i < CFigExpand::SlotCount; ++i)
        scratch.SetData(i, series_->SeriesName[size_t(i)]);
    scratch.GetDataRange(DataMax, DataMin);
}
