/*
 * Adds the previous-difference option and the casing-tilt correction to the shared depth-profile
 * dialog. The figure's own setting travels through CopyInKind, LoadKind and WriteBackKind, while
 * the correction belongs to the inclinometer's record. Depths confirmed in the correction dialog
 * wait in PendingDepths, tied to one inclinometer by PendingOwner, until Accepted lets
 * WriteCorrection put them into the record. ShowInDirect and Closing empty that store, so nothing
 * carries over from one editing session to the next.
 */
#include "instruments/inclinometer/figure/InclinoCtlForm.h"

#include "common/NotYetAvailable.h"
#include "common/Values.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/figure/InclinoCtlHooks.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"
#include "site/InstrumentHooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// RateRange is the text form of RateMinimum and RateMaximum, and the digit counts must have room
// for both, so these five values change together. Designated initialisers must also keep the order
// in which the members are declared.
const DepthProfileCtlTraits InclinoCtlTraits{
    .Caption = u"孔内傾斜計(変位柱状図)の詳細設定",
    .ObjectName = u"InclinoCtlForm",
    .PagePrefix = u"InclinoPic",
    .HelpTopic = InclinoCtlForm::HelpTopic,
    .ScaleLabel = u"変動量の縮尺 =",
    .RateUnit = u"mm",
    .PaperOnTop = false,
    .PerMetreLabel = u"1mあたり",
    .DrawnInMmLabel = u"mmで作図",
    .BothLabel = u"X , Y 両方",
    .CompositeLabel = u"X , Y 方向の合成",
    .RateMinimum = 0.1,
    .RateMaximum = 999.9,
    .RateIntDigits = 3,
    .RateDecimals = 1,
    .RateRange = u"0.1～999.9",
    .ProposesDepthWithoutDrill = false,
};

} // namespace

InclinoCtlForm::InclinoCtlForm(QWidget* parent) : DepthProfileCtlGauges(InclinoCtlTraits, parent)
{
    // The new controls go into the page and layouts that the base constructor has built. Their Qt
    // parent deletes them, so the destructor has nothing to free.
    QWidget* data = TabStrip1->widget(0);
    CheckHoseiKeisan = new QCheckBox(QStringLiteral("観測データから測定誤差補正を行う"), data);
    CheckHoseiKeisan->setObjectName(QStringLiteral("CheckHoseiKeisan"));
    CommandHoseiKeisan = new QPushButton(QStringLiteral("観測日別設定"), data);
    CommandHoseiKeisan->setObjectName(QStringLiteral("CommandHoseiKeisan"));
    // Push buttons in a dialog are auto-default in Qt; without this, Enter could open the
    // correction dialog.
    CommandHoseiKeisan->setAutoDefault(false);
    DateExtras->insertWidget(0, CheckHoseiKeisan);
    SoilColumnRow->insertWidget(0, CommandHoseiKeisan);
    ChkDeltaLastSurvey = new QCheckBox(QStringLiteral("前回差で作図"), data);
    ChkDeltaLastSurvey->setObjectName(QStringLiteral("ChkDeltaLastSurvey"));
    StyleExtras->addWidget(ChkDeltaLastSurvey);

    connect(CheckHoseiKeisan, &QCheckBox::toggled, this, [this](bool on) { CommandHoseiKeisan->setEnabled(on); });
    connect(ChkDeltaLastSurvey, &QCheckBox::toggled, this, [this](bool on) {
        // Filling the controls also fires toggled. Without this test, loading could replace the
        // stored value, for instance a 1 by -1.
        if (loading_)
            return;
        bDeltaLastSurvey = on ? -1 : 0;
        ChkRuiseki->setEnabled(!on);
    });
    connect(CommandHoseiKeisan, &QPushButton::clicked, this, [this] { CasingTiltCorrection(); });
}

InclinoCtlForm::~InclinoCtlForm() = default;

bool InclinoCtlForm::ShowInDirect(CFigInclino& figure)
{
    PendingOwner = -1;
    PendingDepths.clear();
    return EditFigure(figure);
}

// ---- the inclinometers ----

bool InclinoCtlStore::EnsureLoaded(int32_t gauge)
{
    // With loading on demand switched off there is nothing to fetch, and the call succeeds at
    // once.
    return !FileModule::LoadDynaActive || InclinoModule::EnsureInclinoLoaded(gauge);
}

QString InclinoCtlStore::HoleName(const QString& gaugeName)
{
    return FileModule::RefItemName(gaugeName);
}

// ---- what the inclinometer adds ----

void InclinoCtlForm::CopyInKind(const CDepthProfileFigure& figure)
{
    // The cast is unchecked and relies on ShowInDirect, which accepts only a CFigInclino.
    bDeltaLastSurvey = static_cast<const CFigInclino&>(figure).bDeltaLastSurvey;
}

void InclinoCtlForm::WriteBackKind(CDepthProfileFigure& figure)
{
    static_cast<CFigInclino&>(figure).bDeltaLastSurvey = bDeltaLastSurvey;
}

void InclinoCtlForm::LoadKind()
{
    ChkDeltaLastSurvey->setChecked(bDeltaLastSurvey != 0);
}

void InclinoCtlForm::NoGaugeShown()
{
    CheckHoseiKeisan->setChecked(false);
    // Setting the check box fires toggled only when its state changes, so the button is disabled
    // explicitly as well.
    CheckHoseiKeisan->setEnabled(false);
    CommandHoseiKeisan->setEnabled(false);
}

void InclinoCtlForm::GaugeShown(int32_t gauge)
{
    CheckHoseiKeisan->setEnabled(true);
    CheckHoseiKeisan->setChecked(RecordAt(gauge).CasingTiltCorrection != 0);
    CommandHoseiKeisan->setEnabled(CheckHoseiKeisan->isChecked());
}

void InclinoCtlForm::EnableAccumulation()
{
    if (DrawPattern == 2) {
        ChkRuiseki->setEnabled(false);
        ChkDeltaLastSurvey->setEnabled(false);
        return;
    }
    // Both boxes are enabled first so that an earlier lock does not linger. The two options
    // exclude each other, and the previous difference wins if both are set.
    ChkRuiseki->setEnabled(true);
    ChkDeltaLastSurvey->setEnabled(true);
    if (bDeltaLastSurvey != 0)
        ChkRuiseki->setEnabled(false);
    else if (AccumFromBottom != 0)
        ChkDeltaLastSurvey->setEnabled(false);
}

void InclinoCtlForm::AccumulationChanged(bool on)
{
    ChkDeltaLastSurvey->setEnabled(!on);
}

void InclinoCtlForm::Accepted(int32_t gauge)
{
    if (gauge >= 0)
        WriteCorrection(gauge);
}

void InclinoCtlForm::Closing()
{
    PendingDepths.clear();
    PendingOwner = -1;
}

// ---- casing-tilt correction ----

bool InclinoCtlForm::WriteCorrection(int32_t gauge)
{
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
    const int16_t flag = CheckHoseiKeisan->isChecked() ? -1 : 0;
    const int32_t count = SurveyCount(gauge);
    // Starting from the record's own depths means an inclinometer without pending depths keeps
    // what it has.
    std::vector<double> depths(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        depths[size_t(i)] = record.Surveys[size_t(i)].CorrectionDepth;
    if (flag == 0) {
        std::fill(depths.begin(), depths.end(), MissingValue);
    } else if (PendingOwner == gauge) {
        for (int32_t i = 0; i < count && size_t(i) < PendingDepths.size(); ++i)
            depths[size_t(i)] = PendingDepths[size_t(i)];
    }
    // A flag the user left as it was, with its depths, changes nothing in the
    // record: no save is asked for and no figure recalculates.
    const bool flagChanged = (record.CasingTiltCorrection != 0) != (flag != 0);
    bool depthsChanged = false;
    for (int32_t i = 0; i < count; ++i)
        depthsChanged = depthsChanged || record.Surveys[size_t(i)].CorrectionDepth != depths[size_t(i)];
    // With the flag on before and after, a depth going from 1.5 to 2.0 is written. With it off
    // both times, depths still stored in the record are left alone.
    if (!flagChanged && (!depthsChanged || flag == 0))
        return false;
    record.CasingTiltCorrection = flag;
    for (int32_t i = 0; i < count; ++i)
        record.Surveys[size_t(i)].CorrectionDepth = depths[size_t(i)];
    record.Unsaved = true;
    // Every figure of this inclinometer draws afresh.
    ++record.Revision;
    GenbaModule::SetGenbaChanged();
    // The hook may be unset. The name lookup relies on Combo1 listing the inclinometers in the
    // order of InclinoRecords.
    if (InstrumentHooks::SetRecalcNeedByKeiki)
        InstrumentHooks::SetRecalcNeedByKeiki(KindInclino, Combo1->itemText(gauge));
    return true;
}

void InclinoCtlForm::CasingTiltCorrection()
{
    const int32_t gauge = ChosenGauge();
    if (gauge < 0)
        return;
    // Reads the dates as they stand in the dialog now, so the test below covers edits not yet
    // accepted.
    ReadReferenceDates();
    if (ListDateStandard.count() == 0) {
        MessageBoxes::Show(this, QStringLiteral("基準日が設定されていません。") + QLatin1Char('\n'),
                           MessageBoxes::Icon::Warning);
        return;
    }
    if (!InclinoCtlHooks::ShowCasingTiltCorrection) {
        NotYetAvailable::Tell(this, QStringLiteral("観測日別の測定誤差補正"));
        return;
    }
    const InclinoGaugeRecord& record = RecordAt(gauge);
    // Reopening for the same inclinometer continues from the depths confirmed before; otherwise
    // they are loaded from the record. Only one inclinometer's depths are held, so opening it for
    // another drops the first one's.
    const bool ownedBefore = PendingOwner == gauge;
    if (!ownedBefore) {
        PendingDepths.assign(size_t(SurveyCount(gauge)), MissingValue);
        for (size_t i = 0; i < PendingDepths.size(); ++i)
            PendingDepths[i] = record.Surveys[i].CorrectionDepth;
    }
    // DrawPattern 2 takes precedence: it gives 9 even when AccumFromBottom is set.
    const int16_t method = DrawPattern == 2 ? 9 : AccumFromBottom != 0 ? 3 : 0;
    const ColDate references = ListDateStandard.Copy();
    const InclinoCtlHooks::CorrectionAnswer answer =
        InclinoCtlHooks::ShowCasingTiltCorrection(this, Combo1->itemText(gauge), method, references, PendingDepths);
    if (answer.confirmed) {
        PendingOwner = gauge;
        if (answer.readingsReplaced) {
            // With the box cleared, OK makes WriteCorrection switch the flag off and reset the
            // depths to MissingValue.
            CheckHoseiKeisan->setChecked(false);
            CommandHoseiKeisan->setEnabled(false);
        }
    } else if (!ownedBefore) {
        // Drops the copy just loaded from the record. Depths confirmed earlier for this
        // inclinometer do not come here and stay pending.
        PendingDepths.clear();
        PendingOwner = -1;
    }
}
