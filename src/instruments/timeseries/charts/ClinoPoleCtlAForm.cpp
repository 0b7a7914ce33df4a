/*
 * Edits a clinopole chart's settings on a working copy: CopyIn takes them into the form, the modal
 * run changes them there, and WriteBack puts them into the chart only after OK. The names in the
 * series list steer the scale side: a changed instrument calls RefreshScaleGroup, which looks for
 * a plotted clinopole among them and has RecomputeRange find the extent of their data. The draw
 * style selects the caption, the unit and the quantity whose range is taken.
 */
#include "instruments/timeseries/charts/ClinoPoleCtlAForm.h"

#include "common/TypeModule.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/charts/CFigClinoPoleA.h"
#include "instruments/timeseries/charts/detail/ClinoPoleChartData.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Bounds the data range on both sides of zero, so RecomputeRange uses it with either sign.
constexpr double ClinoDialogLimit = 99999.999;

} // namespace

ClinoPoleCtlAForm::ClinoPoleCtlAForm(QWidget* parent)
    : TimeChartSettingsForm(QStringLiteral("クリノポールの詳細設定"),
                            ScaleSpec::Thousandths(QStringLiteral("計測値の目盛"), QStringLiteral("m"), true), HelpTopic,
                            parent)
{
    setObjectName(QStringLiteral("ClinoPoleCtlAForm"));
    QWidget* page = DataPage();
    QLayout* title = BuildTitleRow(false);
    chkIsDrawFrameRange = new QCheckBox(QStringLiteral("枠の範囲内で作図する"), page);
    chkIsDrawFrameRange->setObjectName(QStringLiteral("chkIsDrawFrameRange"));
    // Qt emits clicked for the user's action but not for setChecked, so filling the box in
    // LoadDataPage does not run this.
    connect(chkIsDrawFrameRange, &QCheckBox::clicked, this,
            [this] { PBLnDrawFrameRange = chkIsDrawFrameRange->isChecked(); });
    series_ = new TimeChartSeriesList(page);
    series_->SetNameHeading(QStringLiteral("センサ名"));
    // Without this call the scale side would keep the state and range of the names chosen before.
    series_->InstrumentChanged = [this] { RefreshScaleGroup(); };
    QGroupBox* markSize = BuildMarkSizeGroup(QStringLiteral("mm"));

    auto* below = new QHBoxLayout;
    below->addWidget(LegendFontButton(), 0, Qt::AlignTop);
    below->addWidget(markSize);
    below->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(title);
    layout->addWidget(chkIsDrawFrameRange);
    layout->addWidget(series_, 1);
    layout->addLayout(below);
}

ClinoPoleCtlAForm::~ClinoPoleCtlAForm() = default;

// A style outside the five cases gives the plain caption with no suffix; StyleX gives
// クリノポール(X軸)の詳細設定.
QString ClinoPoleCtlAForm::CaptionOf(int16_t drawStyle)
{
    const char16_t* suffix = u"";
    switch (drawStyle) {
    case CFigClinoPoleA::StyleX: suffix = u"(X軸)"; break;
    case CFigClinoPoleA::StyleY: suffix = u"(Y軸)"; break;
    case CFigClinoPoleA::StyleComposite: suffix = u"(合成)"; break;
    case CFigClinoPoleA::StyleAngularVelocity: suffix = u"(角速度)"; break;
    case CFigClinoPoleA::StyleTemperature: suffix = u"(温度)"; break;
    default: break;
    }
    return QStringLiteral("クリノポール") + QString::fromUtf16(suffix) + QStringLiteral("の詳細設定");
}

// The fallback is the metre that the constructor also gives the scale; CopyIn then sets the unit
// of the chart's own style.
QString ClinoPoleCtlAForm::UnitOf(int16_t drawStyle)
{
    switch (drawStyle) {
    case CFigClinoPoleA::StyleX:
    case CFigClinoPoleA::StyleY:
    case CFigClinoPoleA::StyleComposite:
        return QStringLiteral("°");
    case CFigClinoPoleA::StyleAngularVelocity:
        return QStringLiteral("°/h");
    case CFigClinoPoleA::StyleTemperature:
        return QStringLiteral("℃");
    default:
        return QStringLiteral("m");
    }
}

bool ClinoPoleCtlAForm::ShowInDirect(CFigClinoPoleA& FigOrg)
{
    CopyIn(FigOrg);
    RunModal();
    if (!DialogOK)
        return false;
    WriteBack(FigOrg);
    return true;
}

void ClinoPoleCtlAForm::CopyIn(const CFigClinoPoleA& chart)
{
    // The zero line and the reference date are no settings of this chart;
    // they pass through as the chart holds them.
    CopyCommonIn(chart);
    // Starts off for each chart; RefreshScaleGroup or ScaleEdited turns it on, and
    // ScaleCheckedOnOk reads it.
    ScaleActive = false;
    DrawStyle = chart.DrawStyle;
    PBLnDrawFrameRange = chart.PBLnDrawFrameRange();
    IsSharedByT = chart.IsSharedByT;
    series_->TakeSlotsFrom(chart);
    // The caption and the unit depend on DrawStyle, so they follow its assignment above.
    setWindowTitle(CaptionOf(DrawStyle));
    SetUnitLabels(UnitOf(DrawStyle));
}

void ClinoPoleCtlAForm::WriteBack(CFigClinoPoleA& chart) const
{
    WriteCommonBack(chart);
    chart.SetPBLnDrawFrameRange(PBLnDrawFrameRange);
    series_->PutSlotsInto(chart);
}

void ClinoPoleCtlAForm::LoadDataPage()
{
    QStringList names;
    for (const ClinoPoleGaugeRecord& gauge : ClinoPoleModule::Gauges())
        names << gauge.Header.Name;
    series_->SetInstruments(names, ClinoPoleChartData::PlottedIndex);
    series_->Load();
    chkIsDrawFrameRange->setChecked(PBLnDrawFrameRange);
}

// One name that resolves to an index of 0 or more is enough; names without one are passed over.
bool ClinoPoleCtlAForm::HasPlottedClinoPole() const
{
    for (const QString& name : series_->SeriesName) {
        if (ClinoPoleChartData::PlottedIndex(name) >= 0)
            return true;
    }
    return false;
}

void ClinoPoleCtlAForm::RefreshScaleGroup()
{
    const bool found = HasPlottedClinoPole();
    const bool active = found && !IsSharedByT;
    if (active)
        RecomputeRange();
    EnableScaleGroup(active);
    // A scale taken from another chart stays locked while the dialog is open.
    if (IsSharedByT)
        EnableTickFrames(false);
    // Holds whether a clinopole was found, not whether the group is enabled. With a shared scale
    // and a plotted clinopole it is true while the group stays locked, and ScaleCheckedOnOk tests
    // IsSharedByT for itself.
    ScaleActive = found;
    ShowScaleValues(active);
}

void ClinoPoleCtlAForm::RecomputeRange()
{
    // Seeded at the boxes' limits, so that values anywhere in them count.
    DataMax = -ClinoDialogLimit;
    // The seeds are crossed, the maximum at the low limit and the minimum at the high one. If no
    // reading widens them, DataMax stays at -99999.999, below DataMin at 99999.999.
    DataMin = ClinoDialogLimit;
    for (const QString& name : series_->SeriesName) {
        const int32_t index = ClinoPoleChartData::PlottedIndex(name);
        if (index >= 0)
            ClinoPoleChartData::WidenRange(index, DrawStyle, DataMax, DataMin);
    }
    // Cuts what lies beyond the limits: a maximum of 120000 becomes 99999.999.
    DataMax = std::min(DataMax, ClinoDialogLimit);
    DataMin = std::max(DataMin, -ClinoDialogLimit);
}

void ClinoPoleCtlAForm::AcceptDataPage()
{
    // The chart takes the mark size as the box shows it.
    LSize = std::clamp(TypeModule::TextToDoubleOr(MarkSizeBox()->text(), LSize), 0.1, 2.0);
    PBLnDrawFrameRange = chkIsDrawFrameRange->isChecked();
}
