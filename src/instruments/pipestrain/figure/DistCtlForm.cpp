/*
 * Edits the settings of a pipe strain gauge figure by fitting the shared depth-profile dialog with
 * this kind's texts, limits and gauge access. The figure passes through EditFigure of the base,
 * while the overrides here decide which directions can be chosen. Whenever a gauge is shown, its
 * layout sets the direction options; without one they are all locked on the first.
 */
#include "instruments/pipestrain/figure/DistCtlForm.h"

#include "files/FileModule.h"
#include "files/LoadOnDemand.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/CFigDist.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

const DepthProfileCtlTraits DistCtlTraits{
    .Caption = u"パイプ式歪計(歪柱状図)の詳細設定",
    .ObjectName = u"DistCtlForm",
    .PagePrefix = u"DistPic",
    .HelpTopic = DistCtlForm::HelpTopic,
    .ScaleLabel = u"変動量の縮尺  =",
    .RateUnit = u"μstrain",
    .PaperOnTop = true,
    .PerMetreLabel = u"1m あたり",
    .DrawnInMmLabel = u"mmで作図",
    .BothLabel = u"X ,Y 両方",
    .CompositeLabel = u"X ,Y 方向の合成",
    .RateMinimum = 1,
    .RateMaximum = 99999,
    .RateIntDigits = 5,
    .RateDecimals = 0,
    .RateRange = u"1～99999",
    .ProposesDepthWithoutDrill = true,
};

} // namespace

DistCtlForm::DistCtlForm(QWidget* parent) : DepthProfileCtlGauges(DistCtlTraits, parent)
{
    // The pipe strain gauge dialogs have no help page.
    HELPButton->setEnabled(false);
    HELPButton->hide();
}

DistCtlForm::~DistCtlForm() = default;

bool DistCtlForm::ShowInDirect(CFigDist& figure)
{
    return EditFigure(figure);
}

// ---- the gauges ----

bool DistCtlStore::EnsureLoaded(int32_t gauge)
{
    // Without loading on demand there is nothing to fetch and the answer is true at once;
    // otherwise the result of the load decides.
    return !FileModule::LoadDynaActive || DistModule::EnsureDistLoaded(gauge);
}

QString DistCtlStore::HoleName(const QString& gaugeName)
{
    return FileModule::RefItemName(gaugeName);
}

// ---- directions ----

bool DistCtlForm::TwoDirections(int32_t gauge) const
{
    // The index may be -1, as from a combo box without a selection, so the range is tested before
    // the record is touched.
    return gauge >= 0 && gauge < GaugeCount() && RecordAt(gauge).GaugeLayout == 1;
}

void DistCtlForm::NoGaugeShown()
{
    // Button and DrawStyle are set together, so that the stored direction matches the one
    // displayed even though the options are then disabled.
    Option1[0]->setChecked(true);
    DrawStyle = 0;
    for (QRadioButton* option : Option1)
        option->setEnabled(false);
    Frame6->setEnabled(false);
}

void DistCtlForm::GaugeShown(int32_t gauge)
{
    const bool both = TwoDirections(gauge);
    // A direction chosen for an earlier gauge may not exist on this one, so the choice falls back
    // to X before the other options are disabled.
    if (!both) {
        Option1[0]->setChecked(true);
        DrawStyle = 0;
    }
    for (size_t k = 1; k < Option1.size(); ++k)
        Option1[k]->setEnabled(both);
    Option1[0]->setEnabled(true);
    Frame6->setEnabled(true);
    // Runs last, so that the rules of the pattern apply on top of the options enabled above.
    EnableForPattern();
}

bool DistCtlForm::CompositeOffered() const
{
    return TwoDirections(Combo1->currentIndex());
}

void DistCtlForm::EnableForPattern()
{
    // Without a readable gauge the controls keep the state of "no gauge".
    if (ChosenGauge() < 0)
        return;
    DepthProfileCtlForm::EnableForPattern();
}
