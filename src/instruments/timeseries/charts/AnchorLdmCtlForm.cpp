/*
 * Lets the user edit the settings of an anchor load chart on a working copy and writes them back
 * when the dialog is accepted. ShowInDirect copies the chart into the form, runs the dialog, then
 * writes back or drops the edits. In between, the series list holds the plotted names while the
 * form holds six reference-load flags for each series, reached by kind through RefLoadFlags. A
 * change of instrument recomputes the data range on a scratch chart, and the automatic scale is
 * proposed from that range.
 */
#include "instruments/timeseries/charts/AnchorLdmCtlForm.h"

#include "common/MathModule.h"
#include "document/DrawDCAxes.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/charts/AnchorLdmRefValue.h"
#include "instruments/timeseries/charts/CFigAnchorLdm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The largest value that fits the boxes' five integer digits and three decimals.
constexpr double AnchorBoxLimit = 99999.999;
constexpr double AnchorMinPitch = 0.001;
// Below this pitch a fifth of it would be finer than AnchorMinPitch: 0.005 / 5 is just 0.001.
constexpr double AnchorSubPitchFrom = 0.005;

TimeChartSettingsForm::ScaleSpec AnchorScaleSpec()
{
    TimeChartSettingsForm::ScaleSpec spec;
    spec.unit = QStringLiteral("kN");
    spec.scaleFrame = QStringLiteral("アンカー荷重計の目盛");
    spec.limit = AnchorBoxLimit;
    spec.intDigits = 5;
    spec.textWidth = 6;
    spec.decimals = 3;
    spec.valueRangeText = QStringLiteral("-99999.999～99999.999");
    spec.pitchRangeText = QStringLiteral("0.0～99999.999");
    return spec;
}

int32_t FindPlottedAnchor(const QString& name)
{
    // An empty name stands for a slot with no instrument and gives -1 without a search.
    return name.isEmpty() ? -1 : AnchorLdmModule::FindAnchorLdmGauge(name, true);
}

QCheckBox* NewAnchorCheck(const QString& caption, const QString& name, QWidget* parent)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

} // namespace

AnchorLdmCtlForm::AnchorLdmCtlForm(QWidget* parent)
    : TimeChartSettingsForm(QStringLiteral("アンカー荷重計の詳細設定"), AnchorScaleSpec(), HelpTopic, parent)
{
    setObjectName(QStringLiteral("AnchorLdmCtlForm"));
    QWidget* page = DataPage();
    QLayout* title = BuildTitleRow(false);
    series_ = new TimeChartSeriesList(page);
    series_->SetNameHeading(QStringLiteral("孔番号"));
    series_->InstrumentChanged = [this] { RefreshScaleGroup(); };
    // The buttons belong to visible rows, not to series, so their captions are set again whenever
    // the list shows other rows.
    series_->RowsShown = [this] {
        for (int16_t r = 0; r < TimeChartSeriesList::Rows; ++r)
            UpdateRefValueButton(r, int16_t(series_->TopRow() + r));
    };

    auto* heading = new QLabel(QStringLiteral("基準値"), series_);
    heading->setObjectName(QStringLiteral("Label5"));
    std::array<QWidget*, TimeChartSeriesList::Rows> buttons{};
    for (int16_t r = 0; r < TimeChartSeriesList::Rows; ++r) {
        auto* button = new QPushButton(QStringLiteral("設定   "), series_);
        button->setObjectName(QStringLiteral("cmdRefValue_%1").arg(r));
        // Without this, Enter in the dialog could press one of these buttons instead of the
        // default one.
        button->setAutoDefault(false);
        // Measured with the longer caption, so the button has room for the mark when it appears.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("設定 ○")) + 20);
        // Captures the row; the series is worked out at the click, since the list may have
        // scrolled since.
        connect(button, &QPushButton::clicked, this, [this, r] { ChooseRefValues(r); });
        cmdRefValue[size_t(r)] = button;
        buttons[size_t(r)] = button;
    }
    series_->AddRowColumn(heading, buttons);

    chkShowRefValueLegend = NewAnchorCheck(QStringLiteral("基準値の凡例を表示"), QStringLiteral("chkShowRefValueLegend"), series_);
    fraRefLegendFrame = new QGroupBox(series_);
    fraRefLegendFrame->setObjectName(QStringLiteral("fraRefLegendFrame"));
    chkShowLegendName = NewAnchorCheck(QStringLiteral("名称を表記"), QStringLiteral("chkShowLegendName"), fraRefLegendFrame);
    chkShowLegendMark = NewAnchorCheck(QStringLiteral("記号を表記"), QStringLiteral("chkShowLegendMark"), fraRefLegendFrame);
    chkShowLegendLoadMtr =
        NewAnchorCheck(QStringLiteral("荷重を表記"), QStringLiteral("chkShowLegendLoadMtr"), fraRefLegendFrame);
    auto* parts = new QHBoxLayout(fraRefLegendFrame);
    parts->addWidget(chkShowLegendName);
    parts->addWidget(chkShowLegendMark);
    parts->addWidget(chkShowLegendLoadMtr);
    auto* legend = new QHBoxLayout;
    legend->addWidget(chkShowRefValueLegend);
    legend->addWidget(fraRefLegendFrame);
    legend->addStretch(1);
    series_->AddFooter(legend);
    // These use clicked rather than toggled: setChecked in LoadDataPage does not emit clicked, so
    // filling the boxes does not run the handlers.
    connect(chkShowRefValueLegend, &QCheckBox::clicked, this, [this] { ShowRefLegendClicked(); });
    connect(chkShowLegendName, &QCheckBox::clicked, this, [this](bool on) { BLnAncLdm_IsShowName = on; });
    connect(chkShowLegendMark, &QCheckBox::clicked, this, [this](bool on) { BLnAncLdm_IsShowMark = on; });
    connect(chkShowLegendLoadMtr, &QCheckBox::clicked, this, [this](bool on) { BLnAncLdm_IsShowLoadMtr = on; });

    chkIsDrawFrameRange = NewAnchorCheck(QStringLiteral("枠の範囲内で作図する"), QStringLiteral("chkIsDrawFrameRange"), page);
    connect(chkIsDrawFrameRange, &QCheckBox::clicked, this, [this](bool on) { PBLnDrawFrameRange = on; });
    QGroupBox* markSize = BuildMarkSizeGroup(QStringLiteral("mm"));

    auto* below = new QHBoxLayout;
    below->addWidget(LegendFontButton(), 0, Qt::AlignTop);
    below->addWidget(markSize);
    below->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(title);
    layout->addWidget(series_, 1);
    layout->addWidget(chkIsDrawFrameRange);
    layout->addLayout(below);
}

AnchorLdmCtlForm::~AnchorLdmCtlForm() = default;

// False means the dialog was not accepted and WriteBack was not run. figOrg_ is set only while the
// dialog runs, because ChooseRefValues hands it to the reference-value dialog; it must not outlive
// the chart reference.
bool AnchorLdmCtlForm::ShowInDirect(CFigAnchorLdm& FigOrg)
{
    figOrg_ = &FigOrg;
    CopyIn(FigOrg);
    RunModal();
    figOrg_ = nullptr;
    if (!DialogOK)
        return false;
    WriteBack(FigOrg);
    return true;
}

std::array<bool, AnchorLdmCtlForm::SeriesCount>& AnchorLdmCtlForm::RefLoadFlags(int kind)
{
    // The position in this list is the kind number used by CFigAnchorLdm's RefLoadFlag and
    // SetRefLoadFlag, and the same order applies to the Loads array read in ChooseRefValues.
    // Reordering one without the others would pair flags with the wrong loads. The kind is not
    // checked and must lie in 0 to RefLoadKinds - 1.
    std::array<bool, SeriesCount>* flags[RefLoadKinds] = {&PBLnDsgAnchorPwr,  &PBLnPermAnchorPwr,
                                                          &PBLnTendonUltLd,   &PBLnTendonYieldLd,
                                                          &PBLnTendonUltPullFrc, &PBLnFixingTnslFrc};
    return *flags[kind];
}

const std::array<bool, AnchorLdmCtlForm::SeriesCount>& AnchorLdmCtlForm::RefLoadFlags(int kind) const
{
    // The cast only shares the lookup; the result is const again, so callers cannot change the
    // flags through it.
    return const_cast<AnchorLdmCtlForm*>(this)->RefLoadFlags(kind);
}

void AnchorLdmCtlForm::CopyIn(const CFigAnchorLdm& chart)
{
    CopyCommonIn(chart);
    series_->TakeSlotsFrom(chart);
    for (int16_t i = 0; i < CFigAnchorLdm::SlotCount; ++i)
        for (int k = 0; k < RefLoadKinds; ++k)
            RefLoadFlags(k)[size_t(i)] = chart.RefLoadFlag(k, i);
    IsSharedByT = chart.IsSharedByT;
    PBLnDrawFrameRange = chart.PBLnDrawFrameRange();
    BLnAncLdm_IsShowRefLegend = chart.BLnAncLdm_IsShowRefLegend;
    BLnAncLdm_IsShowName = chart.BLnAncLdm_IsShowName;
    BLnAncLdm_IsShowMark = chart.BLnAncLdm_IsShowMark;
    BLnAncLdm_IsShowLoadMtr = chart.BLnAncLdm_IsShowLoadMtr;
    // Stays false until RefreshScaleGroup has looked for a plotted instrument.
    ScaleActive = false;
}

void AnchorLdmCtlForm::WriteBack(CFigAnchorLdm& chart) const
{
    // The reference date and the zero line are no settings of this chart: they stay as stored.
    const double dateStd = chart.DateStd;
    const bool drawG0 = chart.DrawG0;
    const int16_t colourG0 = chart.LColorG0;
    const int16_t thickG0 = chart.LThickG0;
    const int16_t styleG0 = chart.LStyleG0;
    WriteCommonBack(chart);
    // Restoring has to come after WriteCommonBack, or that call would have the last word on these
    // fields.
    chart.DateStd = dateStd;
    chart.DrawG0 = drawG0;
    chart.LColorG0 = colourG0;
    chart.LThickG0 = thickG0;
    chart.LStyleG0 = styleG0;
    series_->PutSlotsInto(chart);
    for (int16_t i = 0; i < CFigAnchorLdm::SlotCount; ++i)
        for (int k = 0; k < RefLoadKinds; ++k)
            chart.SetRefLoadFlag(k, i, RefLoadFlags(k)[size_t(i)]);
    chart.SetPBLnDrawFrameRange(PBLnDrawFrameRange);
    chart.BLnAncLdm_IsShowRefLegend = BLnAncLdm_IsShowRefLegend;
    chart.BLnAncLdm_IsShowName = BLnAncLdm_IsShowName;
    chart.BLnAncLdm_IsShowMark = BLnAncLdm_IsShowMark;
    chart.BLnAncLdm_IsShowLoadMtr = BLnAncLdm_IsShowLoadMtr;
}

void AnchorLdmCtlForm::LoadDataPage()
{
    QStringList names;
    for (const AnchorLdmGaugeRecord& gauge : AnchorLdmModule::Gauges())
        names << gauge.Header.Name;
    // The list needs the names and the lookup before Load fills its rows.
    series_->SetInstruments(names, FindPlottedAnchor);
    series_->Load();
    chkIsDrawFrameRange->setChecked(PBLnDrawFrameRange);
    // The part boxes stay enabled until the legend box is first changed.
    chkShowRefValueLegend->setChecked(BLnAncLdm_IsShowRefLegend);
    chkShowLegendName->setChecked(BLnAncLdm_IsShowName);
    chkShowLegendMark->setChecked(BLnAncLdm_IsShowMark);
    chkShowLegendLoadMtr->setChecked(BLnAncLdm_IsShowLoadMtr);
}

// Enables the scale controls when at least one series names an existing instrument and the scale
// belongs to this chart. The range is recomputed only in that case; otherwise DataMax and DataMin
// keep their former values.
void AnchorLdmCtlForm::RefreshScaleGroup()
{
    bool found = false;
    for (const QString& name : series_->SeriesName) {
        if (FindPlottedAnchor(name) >= 0) {
            found = true;
            break;
        }
    }
    const bool active = found && !IsSharedByT;
    if (active)
        RecomputeRange();
    EnableScaleGroup(active);
    // A shared scale is the host's: its side stays locked while the dialog is open.
    if (IsSharedByT)
        EnableTickFrames(false);
    // Records that something is plotted, not that the controls are open: with a shared scale and a
    // plotted instrument this is true while the group is disabled.
    ScaleActive = found;
    ShowScaleValues(active);
}

void AnchorLdmCtlForm::RecomputeRange()
{
    // The chart's own range on the working state; the chosen reference loads
    // count only while their labels are shown.
    CFigAnchorLdm scratch;
    for (int16_t i = 0; i < CFigAnchorLdm::SlotCount; ++i) {
        scratch.SetData(i, series_->SeriesName[size_t(i)]);
        for (int k = 0; k < RefLoadKinds; ++k)
            scratch.SetRefLoadFlag(k, i, BLnAncLdm_IsShowRefLegend && RefLoadFlags(k)[size_t(i)]);
    }
    // The maximum comes first. The two can come back crossed when nothing counts, which
    // ProposeAnchorScale handles.
    scratch.GetDataRange(DataMax, DataMin);
}

void AnchorLdmCtlForm::ProposeAutoScale(AutoScale& scale) const
{
    ProposeAnchorScale(scale, DataMax, DataMin, FigHeight);
}

// Fills only the parts marked automatic and leaves typed values alone. The order matters: the
// pitch is settled first, because the sub-pitch and both ends are derived from scale.pitch,
// whether proposed or typed.
void AnchorLdmCtlForm::ProposeAnchorScale(AutoScale& scale, double dataMax, double dataMin, double height)
{
    // Nothing counted leaves the range crossed; it proposes as an empty one.
    if (!(dataMax >= dataMin)) {
        // The negated comparison also catches NaN, for which every ordered comparison is false.
        dataMax = 0.0;
        dataMin = 0.0;
    }
    // Clamping both ends first keeps the span finite, at most 199999.998, before a pitch is chosen
    // from it.
    dataMax = std::clamp(dataMax, -AnchorBoxLimit, AnchorBoxLimit);
    dataMin = std::clamp(dataMin, -AnchorBoxLimit, AnchorBoxLimit);
    if (scale.autoPitch)
        scale.pitch = std::min(DrawDC::NiceTickInterval(dataMax - dataMin, height, AnchorMinPitch), AnchorBoxLimit);
    // A pitch of 10 gives a sub-pitch of 2; a pitch of 0.002 gives 0.0, as a fifth would be
    // 0.0004.
    if (scale.autoSubPitch)
        scale.subPitch = scale.pitch >= AnchorSubPitchFrom ? scale.pitch / 5.0 : 0.0;
    // The top never falls below zero: loads from -30 to -10 give a maximum of 0.
    if (scale.autoMax)
        scale.max =
            dataMax > 0.0 ? MathModule::MinValue(DrawDC::SnapToInterval(dataMax, true, scale.pitch), AnchorBoxLimit)
                          : 0.0;
    // The bottom has no such rule: for loads from 120 to 180 it is snapped from 120, not pulled
    // down to 0. The limit is applied after snapping, which may step past it.
    if (scale.autoMin)
        scale.min = MathModule::MaxValue(DrawDC::SnapToInterval(dataMin, false, scale.pitch), -AnchorBoxLimit);
    // Both ends cut at the same limit would meet; keep one pitch between them.
    if (scale.autoMax && scale.autoMin && scale.max <= scale.min) {
        // The top moves up if there is room, otherwise the bottom moves down. With a pitch of 20,
        // both ends at 0 become 0 to 20, while both at 99999.999 become 99979.999 to 99999.999. A
        // typed end is never moved, since this runs only when both are automatic.
        if (scale.min + scale.pitch <= AnchorBoxLimit)
            scale.max = scale.min + scale.pitch;
        else
            scale.min = scale.max - scale.pitch;
    }
}

bool AnchorLdmCtlForm::AnyRefLoad(int16_t series) const
{
    for (int k = 0; k < RefLoadKinds; ++k) {
        if (RefLoadFlags(k)[size_t(series)])
            return true;
    }
    return false;
}

void AnchorLdmCtlForm::UpdateRefValueButton(int16_t row, int16_t series)
{
    // The circle marks a series with at least one reference load chosen, whatever the legend box
    // says.
    cmdRefValue[size_t(row)]->setText(AnyRefLoad(series) ? QStringLiteral("設定 ○") : QStringLiteral("設定   "));
}

// Edits the flags of the series shown in the given row through a nested dialog. The flags travel
// by value in both directions, so cancelling leaves the form's own set as it was.
void AnchorLdmCtlForm::ChooseRefValues(int16_t row)
{
    // With the list scrolled to series 3, row 2 is series 5.
    const int16_t series = int16_t(series_->TopRow() + row);
    const int32_t n = FindPlottedAnchor(series_->SeriesName[size_t(series)]);
    auto& gauges = AnchorLdmModule::Gauges();
    // Covers an empty slot as well as a name that is no longer in the table.
    if (n < 0 || size_t(n) >= gauges.size()) {
        ShowWarning(QStringLiteral("孔番号が未選択です。"));
        return;
    }
    const auto& loads = gauges[size_t(n)].RefLoads.Loads;
    AnchorLdmRefValue choice(this);
    choice.setWindowTitle(QStringLiteral("アンカー荷重計の詳細設定"));
    choice.PLNgFileIndex = n;
    choice.PBLnDsgAnchorPwr = PBLnDsgAnchorPwr[size_t(series)];
    choice.PBLnPermAnchorPwr = PBLnPermAnchorPwr[size_t(series)];
    choice.PBLnTendonUltLd = PBLnTendonUltLd[size_t(series)];
    choice.PBLnTendonYieldLd = PBLnTendonYieldLd[size_t(series)];
    choice.PBLnTendonUltPullFrc = PBLnTendonUltPullFrc[size_t(series)];
    choice.PBLnFixingTnslFrc = PBLnFixingTnslFrc[size_t(series)];
    // The loads are passed beside the flags but not copied back; only the choice of which to show
    // returns.
    choice.PDBlDsgAnchorPwr = loads[0];
    choice.PDBlPermAnchorPwr = loads[1];
    choice.PDBlTendonUltLd = loads[2];
    choice.PDBlTendonYieldLd = loads[3];
    choice.PDBlTendonUltPullFrc = loads[4];
    choice.PDBlFixingTnslFrc = loads[5];
    choice.FBlnShowInDirect(figOrg_);
    if (choice.PBLnIsCancel)
        return;
    PBLnDsgAnchorPwr[size_t(series)] = choice.PBLnDsgAnchorPwr;
    PBLnPermAnchorPwr[size_t(series)] = choice.PBLnPermAnchorPwr;
    PBLnTendonUltLd[size_t(series)] = choice.PBLnTendonUltLd;
    PBLnTendonYieldLd[size_t(series)] = choice.PBLnTendonYieldLd;
    PBLnTendonUltPullFrc[size_t(series)] = choice.PBLnTendonUltPullFrc;
    PBLnFixingTnslFrc[size_t(series)] = choice.PBLnFixingTnslFrc;
    UpdateRefValueButton(row, series);
}

void AnchorLdmCtlForm::ShowRefLegendClicked()
{
    BLnAncLdm_IsShowRefLegend = chkShowRefValueLegend->isChecked();
    // Disabling leaves the check marks and their flags as they are, so switching the legend on
    // again brings back the earlier choice.
    for (QCheckBox* part : {chkShowLegendName, chkShowLegendMark, chkShowLegendLoadMtr})
        part->setEnabled(BLnAncLdm_IsShowRefLegend);
}
