/*
 * Edits the settings of a flow-meter chart on working copies and writes them back only after OK.
 * ShowInDirect fills the members and the series list from the chart and runs the dialog; the
 * overridden methods then fill the data page, keep the scale group in step with the chosen flow
 * meters and take the inputs over. The data range is worked out from the names in the list, not
 * from the chart, so the proposed scale follows choices that are not yet accepted.
 */
#include "instruments/flowmeter/chart/FlowMeterCtlForm.h"

#include "document/DrawDCAxes.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/flowmeter/chart/CFigFlowMeter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Without a valid reading the range keeps its starting values, top below
// bottom: the pitch proposed for it is the power of ten above its width per
// twentieth of the height, as such charts have always been offered.
double CrossedRangePitch(double width, double height)
{
    // The starting values give a width of 19999.998; at a height of 100 that is 3999.9996 per
    // step, whose logarithm rounds down to 3, so the pitch is 10 to the 4th, 10000.
    const double perStep = height > 0.0 ? width / (height / 20.0) : 0.0;
    // Written as a negation so that NaN is caught as well; the logarithm below needs a positive,
    // finite value.
    if (!(perStep > 0.0) || !std::isfinite(perStep))
        return 0.001;
    return std::max(std::pow(10.0, std::floor(std::log10(perStep)) + 1.0), 0.001);
}

TimeChartSettingsForm::ScaleSpec FlowMeterScale()
{
    auto spec = TimeChartSettingsForm::ScaleSpec::Thousandths(QStringLiteral("流量計の目盛"), QString(), false);
    spec.monthFrame = QStringLiteral("月末の区切り線");
    return spec;
}

// Reads a waiting flow meter from disk; one that cannot be read counts as not found.
int32_t FindPlotted(const QString& name)
{
    return name.isEmpty() ? -1 : FlowMeterModule::FindFlowMeterGauge(name, true);
}

} // namespace

FlowMeterCtlForm::FlowMeterCtlForm(QWidget* parent)
    : TimeChartSettingsForm(QStringLiteral("流量計の詳細設定"), FlowMeterScale(), 0, parent)
{
    setObjectName(QStringLiteral("FlowMeterCtlForm"));
    QWidget* page = DataPage();
    QLayout* title = BuildTitleRow(false);
    chkIsDrawFrameRange = new QCheckBox(QStringLiteral("枠の範囲内で作図する"), page);
    chkIsDrawFrameRange->setObjectName(QStringLiteral("chkIsDrawFrameRange"));
    // The clicked signal comes from the user's click and not from setChecked, so filling the page
    // does not trigger it.
    connect(chkIsDrawFrameRange, &QCheckBox::clicked, this,
            [this] { PBLnDrawFrameRange = chkIsDrawFrameRange->isChecked(); });

    series_ = new TimeChartSeriesList(page);
    series_->setTitle(QStringLiteral("作図データ"));
    series_->SetNameHeading(QStringLiteral("孔番号"));
    // Another choice of flow meter can change both the range and whether there is one at all.
    series_->InstrumentChanged = [this] { RefreshScaleGroup(); };
    QGroupBox* markSize = BuildMarkSizeGroup(QStringLiteral("mm"));

    auto* top = new QHBoxLayout;
    top->addLayout(title, 1);
    top->addWidget(chkIsDrawFrameRange, 0, Qt::AlignTop);
    auto* side = new QVBoxLayout;
    side->addWidget(LegendFontButton());
    side->addWidget(markSize);
    side->addStretch(1);
    auto* data = new QHBoxLayout;
    data->addWidget(series_, 1);
    data->addLayout(side);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(data, 1);

    auto* unitLabel = new QLabel(QStringLiteral("単位"));
    unitLabel->setObjectName(QStringLiteral("lblFlowMeterUnitTitle"));
    txtFlowMeterUnit = new QLineEdit;
    txtFlowMeterUnit->setObjectName(QStringLiteral("txtFlowMeterUnit"));
    AddScaleGroupRow(unitLabel, txtFlowMeterUnit);
}

FlowMeterCtlForm::~FlowMeterCtlForm() = default;

// The members must be filled before RunModal, because LoadDataPage shows them from there.
// IsSharedByT is taken in but not written back.
bool FlowMeterCtlForm::ShowInDirect(CFigFlowMeter& FigOrg)
{
    CopyCommonIn(FigOrg);
    HasData = false;
    PBLnDrawFrameRange = FigOrg.PBLnDrawFrameRange;
    PSTrInstUnit = FigOrg.PSTrInstUnit;
    IsSharedByT = FigOrg.IsSharedByT;
    series_->TakeSlotsFrom(FigOrg);
    RunModal();
    if (!DialogOK)
        return false;
    WriteCommonBack(FigOrg);
    FigOrg.PBLnDrawFrameRange = PBLnDrawFrameRange;
    FigOrg.PSTrInstUnit = PSTrInstUnit;
    series_->PutSlotsInto(FigOrg);
    return true;
}

void FlowMeterCtlForm::LoadDataPage()
{
    QStringList names;
    const auto& table = FlowMeterModule::FlowMeterTable;
    // The table has a spare entry behind the last flow meter: with 3 flow meters it holds 4
    // entries, and the site's count keeps the spare out of the list.
    const size_t count = std::min(size_t(std::max(OpenGenba.Count(KindFlowMeter), 0)), table.size());
    for (size_t i = 0; i < count; ++i)
        names << table[i].Header.Name;
    series_->SetInstruments(names, FindPlotted);
    series_->Load();
    chkIsDrawFrameRange->setChecked(PBLnDrawFrameRange);
    txtFlowMeterUnit->setText(PSTrInstUnit);
}

void FlowMeterCtlForm::RefreshScaleGroup()
{
    // A flow meter found without any reading still counts as data; the range then stays crossed
    // and ProposeAutoScale handles that case.
    HasData = std::any_of(series_->SeriesName.begin(), series_->SeriesName.end(),
                          [](const QString& name) { return FindPlotted(name) >= 0; });
    const bool withScale = HasData && !IsSharedByT;
    // The range has to be fresh before the scale values are shown.
    if (withScale)
        RecomputeRange();
    EnableScaleGroup(withScale);
    EnableTickFrames(!IsSharedByT);
    ShowScaleValues(withScale);
}

void FlowMeterCtlForm::RecomputeRange()
{
    // The answer is not needed: a crossed range itself tells that there was no reading.
    CFigFlowMeter::DataRangeOf(series_->SeriesName, DataMax, DataMin);
}

// Only the parts set to automatic are replaced. The pitch comes first, as the sub-pitch and both
// ends are derived from it, whether it was proposed here or typed in.
void FlowMeterCtlForm::ProposeAutoScale(AutoScale& scale) const
{
    const double limit = CFigFlowMeter::RangeLimit;
    if (scale.autoPitch)
        scale.pitch = DataMax >= DataMin ? DrawDC::NiceTickInterval(DataMax - DataMin, FigHeight, 0.001)
                                         : CrossedRangePitch(DataMin - DataMax, FigHeight);
    // A fifth of 0.005 is 0.001, the finest step of this scale. A pitch of 10 gives 2; one of
    // 0.002 gives 0.
    if (scale.autoSubPitch)
        scale.subPitch = scale.pitch >= 0.005 ? scale.pitch / 5.0 : 0.0;
    // With no reading above 0 the top is 0: a largest reading of -3 gives 0. The limit is applied
    // after snapping, which could go past it.
    if (scale.autoMax)
        scale.max = DataMax > 0.0 ? std::min(DrawDC::SnapToInterval(DataMax, true, scale.pitch), limit) : 0.0;
    if (scale.autoMin)
        scale.min = std::max(DrawDC::SnapToInterval(DataMin, false, scale.pitch), -limit);
}

void FlowMeterCtlForm::AcceptDataPage()
{
    // The mark size as its box shows it, to one decimal.
    bool number = false;
    // Text that is not a number leaves the mark size as it was.
    const double shown = MarkSizeBox()->text().trimmed().toDouble(&number);
    if (number)
        LSize = shown;
    PBLnDrawFrameRange = chkIsDrawFrameRange->isChecked();
    PSTrInstUnit = txtFlowMeterUnit->text().trimmed();
}
