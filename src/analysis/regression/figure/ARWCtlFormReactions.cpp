// The reactions of the regression settings dialog's page "データ": the
// interval, the base and target kinds and instruments, the tilt components,
// the option groups and check boxes, and the buttons.
#include "analysis/regression/figure/ARWCtlForm.h"

#include "analysis/regression/figure/ARWCtlOverallPage.h"
#include "common/forms/FieldLeaveChecks.h"
#include "instruments/weather/GuideForm2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

constexpr int KindEntryCount = 9;

// Selects the entry without running the list's own reaction.
void SetListIndex(QComboBox& list, int index)
{
    const QSignalBlocker quiet(list);
    list.setCurrentIndex(index);
}

} // namespace

void ARWCtlForm::ConnectDataPage()
{
    for (size_t i = 0; i < OptionSpan.size(); ++i)
        connect(OptionSpan[i], &QRadioButton::clicked, this, [this, i] {
            // A click on the chosen interval changes nothing.
            if (mirror_.dateSpan != int16_t(i))
                SpanClicked(int16_t(i));
        });
    connect(OptionBaseRain, &QRadioButton::clicked, this, [this] { BaseRainClicked(); });
    connect(OptionBaseEtc, &QRadioButton::clicked, this, [this] { BaseEtcClicked(); });
    connect(ComboBaseKind, &QComboBox::currentIndexChanged, this, [this](int entry) { BaseKindChanged(entry); });
    connect(ComboTargetKind, &QComboBox::currentIndexChanged, this, [this](int entry) { TargetKindChanged(entry); });
    connect(ComboBaseData, &QComboBox::currentIndexChanged, this, [this] { BaseDataChanged(); });
    connect(ComboTargetData, &QComboBox::currentIndexChanged, this, [this] { TargetDataChanged(); });
    connect(ComboTiltBaseOption, &QComboBox::currentIndexChanged, this, [this](int entry) { TiltBaseChanged(entry); });
    connect(ComboTiltTargetOption, &QComboBox::currentIndexChanged, this,
            [this](int entry) { TiltTargetChanged(entry); });
    for (size_t i = 0; i < OptionNegative.size(); ++i)
        connect(OptionNegative[i], &QRadioButton::clicked, this, [this, i] { NegativeClicked(int16_t(i)); });
    for (size_t i = 0; i < 2; ++i) {
        connect(OptionAnalyzeTarget[i], &QRadioButton::clicked, this,
                [this, i] { mirror_.AnalyzeSamplingTarget = int16_t(i); });
        connect(OptionFormulaChoice[i], &QRadioButton::clicked, this,
                [this, i] { mirror_.FormulaChoice = int16_t(i); });
        connect(OptionAnalyzeDraw[i], &QRadioButton::clicked, this, [this, i] { mirror_.AnalyzeDraw = int16_t(i); });
        connect(CommandAnalyzeTerm[i], &QPushButton::clicked, this, [this, i] { PeriodClicked(false, int(i)); });
        connect(CommandSamplingTerm[i], &QPushButton::clicked, this, [this, i] { PeriodClicked(true, int(i)); });
    }
    connect(CheckPracticalFormula, &QCheckBox::clicked, this,
            [this](bool checked) { mirror_.JiPracticalFormulaType = checked ? 1 : 0; });
    for (const size_t slot : {size_t(0), size_t(2)})
        connect(CheckResultGraphSet[slot], &QCheckBox::clicked, this, [this, slot] { ResultGraphClicked(slot); });

    const std::array<QLineEdit*, 4> numberBoxes = {TextJ1, TextJ2, TextJ3, TextWaterDelay};
    for (size_t i = 0; i < numberBoxes.size(); ++i)
        checks_->Add(numberBoxes[i], [this, i] { return LeaveNumberBox(i); });
    checks_->Add(TextMarkSize, [this] {
        LeaveMarkSize();
        return true;
    });
    connect(UpDownMarkSizeUp, &QToolButton::clicked, this, [this] { StepMarkSize(0.1); });
    connect(UpDownMarkSizeDown, &QToolButton::clicked, this, [this] { StepMarkSize(-0.1); });

    connect(CommandCalcCorrelation, &QPushButton::clicked, this, [this] { RunCalculation(); });
    connect(CommandScanning, &QPushButton::clicked, this, [this] { ScanClicked(); });
    connect(CommandEstimate, &QPushButton::clicked, this, [this] { EstimateClicked(); });
    connect(CommandViewAllCorrelation, &QPushButton::clicked, this, [this] { ViewAllCorrelationClicked(); });
    connect(Command1, &QPushButton::clicked, this, [this] { FontClicked(display_.TiFont, true, true); });
    connect(CommandLegendFont, &QPushButton::clicked, this, [this] { FontClicked(display_.DeFont, false, false); });
    connect(CommandPracticalFormula, &QPushButton::clicked, this,
            [this] { GuideForm2::ShowForm(this, mirror_.dateSpan); });
}

void ARWCtlForm::SpanClicked(int16_t span)
{
    mirror_.dateSpan = span;
    // Both lists start again at "なし"; outside the opening this also drops
    // both instruments and, with them, both periods.
    FillInstrumentList(*ComboBaseData, mirror_.MinIndexCheck);
    FillInstrumentList(*ComboTargetData, mirror_.MaxIndexCheck);
    SelectLastBase();
    SelectLastTarget();
    UpdateEffectiveRainVisible();
    UpdateWaterDelayVisible();
}

void ARWCtlForm::BaseRainClicked()
{
    ComboBaseKind->setVisible(false);
    FillInstrumentList(*ComboBaseData, EffectiveRainKind);
    if (!loading_) {
        mirror_.MinIndexCheck = EffectiveRainKind;
        mirror_.AnalyzeSetting = QStringLiteral("なし");
        SelectLastBase();
    }
    UpdateKindControls();
}

void ARWCtlForm::BaseEtcClicked()
{
    FillInstrumentList(*ComboBaseData, WaterLevelKind);
    if (!loading_) {
        mirror_.MinIndexCheck = WaterLevelKind;
        SetListIndex(*ComboBaseKind, 0);
        mirror_.AnalyzeSetting = QStringLiteral("なし");
        SelectLastBase();
    }
    UpdateKindControls();
}

void ARWCtlForm::BaseKindChanged(int entry)
{
    if (entry < 0 || entry >= KindEntryCount)
        return;
    SetListIndex(*ComboBaseKind, entry);
    FillInstrumentList(*ComboBaseData, int16_t(entry + 1));
    mirror_.MinIndexCheck = int16_t(entry + 1);
    SelectLastBase();
    if (!loading_)
        UpdateKindControls();
}

void ARWCtlForm::TargetKindChanged(int entry)
{
    if (entry < 0 || entry >= KindEntryCount)
        return;
    SetListIndex(*ComboTargetKind, entry);
    FillInstrumentList(*ComboTargetData, int16_t(entry + 1));
    mirror_.MaxIndexCheck = int16_t(entry + 1);
    SelectLastTarget();
    if (!loading_)
        UpdateKindControls();
}

// After a refill the list stands on its last entry, "なし"; outside the
// opening that is a choice of instrument like the user's.
void ARWCtlForm::SelectLastBase()
{
    SetListIndex(*ComboBaseData, ComboBaseData->count() - 1);
    BaseDataChanged();
}

void ARWCtlForm::SelectLastTarget()
{
    SetListIndex(*ComboTargetData, ComboTargetData->count() - 1);
    TargetDataChanged();
}

void ARWCtlForm::BaseDataChanged()
{
    if (loading_)
        return;
    mirror_.AnalyzeSetting = ComboBaseData->currentText();
    OnInstrumentChanged();
}

void ARWCtlForm::TargetDataChanged()
{
    if (loading_)
        return;
    mirror_.AnalyzeSampling = ComboTargetData->currentText();
    OnInstrumentChanged();
}

void ARWCtlForm::OnInstrumentChanged()
{
    // A new instrument invalidates the result the estimate would show.
    CommandEstimate->setEnabled(false);
    // Both periods follow the instruments' data terms.
    ShowDataTerms(true);
    // The proposal also enables the scale frame when the target exists.
    overall_->CalcAutoScale();
    // An other series brings its own unit.
    overall_->UpdateTargetKind();
    ApplytoARWsystem();
}

void ARWCtlForm::TiltBaseChanged(int entry)
{
    if (loading_)
        return;
    mirror_.TiltBaseOption = int16_t(entry);
    UpdateKindControls();
}

void ARWCtlForm::TiltTargetChanged(int entry)
{
    if (loading_)
        return;
    if (entry != mirror_.TiltAnaTarget) {
        // Another component has another range: the scale is proposed afresh.
        mirror_.TiltAnaTarget = int16_t(entry);
        overall_->SetAllAutomatic();
    }
    UpdateKindControls();
}

void ARWCtlForm::NegativeClicked(int16_t rule)
{
    // A target kind without a rule stores nothing.
    mirror_.SetCorrelationAnaReverse(rule);
}

void ARWCtlForm::ResultGraphClicked(size_t slot)
{
    display_.LDraw[slot] = CheckResultGraphSet[slot]->isChecked();
    UpdateResultGraphEnabled(slot);
}
