// The rules the regression settings dialog applies to its page "データ":
// which instruments each list offers and how a stored name is found again,
// what is visible for a base kind, target kind and interval, and how the
// number boxes are checked and shown.
#include "analysis/regression/figure/ARWCtlForm.h"

#include "analysis/regression/RegressionDialogParts.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/figure/ARWCtlOverallPage.h"
#include "common/LocaleNumber.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MarkSizeMin = 0.1;
constexpr double MarkSizeMax = 2.0;

// The site's instrument kind of a regression kind; -1 for another value.
int InstrumentKindOf(int16_t kind)
{
    switch (kind) {
    case EffectiveRainKind: return KindRain;
    case WaterLevelKind: return KindWater;
    case GroundTiltKind: return KindTilt;
    case GroundExpandKind: return KindExpand;
    case AnchorLoadKind: return KindAnchorLdm;
    case FlowMeterKind: return KindFlowMeter;
    case OtherSeriesKind: return KindOther;
    case SnowDepthKind: return KindSnow;
    case SnowMeltKind: return KindMeltSnow;
    case TemperatureKind: return KindTemperat;
    default: return -1;
    }
}

// How one number box of the effective rain and water-level settings is
// checked and shown.
struct NumberBoxRule {
    double CDataARW::*member;
    double lower;
    double upper;
    int16_t intDigits;
    int16_t decimals;
    int16_t shownWidth;
};

const NumberBoxRule NumberBoxRules[] = {
    {&CDataARW::JiAlpha, 0.001, 1, 1, 3, 3},
    {&CDataARW::JiDays, 1, 999, 4, 0, 4},
    {&CDataARW::JiDelayDays, 0, 99, 3, 0, 3},
    {&CDataARW::WaterDelayDays, 0, 99, 3, 0, 3},
};

QString ShownNumber(const NumberBoxRule& rule, double value)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, rule.shownWidth, rule.decimals);
}

} // namespace

int32_t ARWCtlForm::FindInstrumentIndex(const QString& name, int16_t kind)
{
    if (kind < EffectiveRainKind || kind > TemperatureKind)
        return -1;
    // The run's own lookup: the dialog checks the instrument the regression
    // will read, loading it on the spot.
    return ARWReadings::Find(kind, name);
}

void ARWCtlForm::GetInstrumentDataTerm(int16_t kind, int32_t index, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    if (index < 0 || kind < EffectiveRainKind || kind > TemperatureKind)
        return;
    ARWReadings::DataTerm(kind, index, first, last);
}

void ARWCtlForm::FillInstrumentList(QComboBox& list, int16_t kind)
{
    const int instrumentKind = InstrumentKindOf(kind);
    if (instrumentKind < 0)
        return;
    const QSignalBlocker quiet(list);
    list.clear();
    // The site's list order; only instruments read at the regression's interval.
    for (const QString& name : OpenGenba.NameList[size_t(instrumentKind)])
        if (GenbaModule::GetInpType(instrumentKind, name) == mirror_.dateSpan)
            list.addItem(name);
    list.addItem(QStringLiteral("なし"));
}

void ARWCtlForm::SelectInstrumentInList(const QString& name, QComboBox& list, int16_t kind)
{
    const QSignalBlocker quiet(list);
    if (FindInstrumentIndex(name, kind) == -1) {
        list.setCurrentIndex(list.count() - 1);
        return;
    }
    // An instrument of another interval is not listed: the list stays as it is.
    const int entry = list.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0)
        list.setCurrentIndex(entry);
}

void ARWCtlForm::UpdateKindControls()
{
    const bool rainBase = OptionBaseRain->isChecked();
    LabelRain->setVisible(rainBase);
    ComboBaseKind->setVisible(!rainBase);
    ComboBaseKind->setEnabled(!rainBase);
    ComboTiltBaseOption->setVisible(mirror_.MinIndexCheck == GroundTiltKind);
    ComboTiltTargetOption->setVisible(mirror_.MaxIndexCheck == GroundTiltKind);
    // The scale frame's captions and the kind's unit.
    overall_->UpdateTargetKind();
    UpdateEffectiveRainVisible();
    UpdateWaterDelayVisible();
    const int16_t rule = mirror_.CorrelationAnaReverse();
    OptionNegative[size_t(rule < 0 || rule >= int16_t(OptionNegative.size()) ? 0 : rule)]->setChecked(true);
}

void ARWCtlForm::UpdateEffectiveRainVisible()
{
    FrameJikkoSetting->setVisible(mirror_.MinIndexCheck == EffectiveRainKind);
    // Hourly effective rain has only its decay coefficient.
    const bool daily = mirror_.dateSpan == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{LabelJ2, TextJ2, LabelJ3, TextJ3, LabelJ3Help,
                                                      CheckPracticalFormula})
        w->setVisible(daily);
}

void ARWCtlForm::UpdateWaterDelayVisible()
{
    FrameWaterSetting->setVisible(mirror_.dateSpan == 0 && mirror_.MinIndexCheck == WaterLevelKind);
}

void ARWCtlForm::UpdateResultGraphEnabled(size_t slot)
{
    const bool drawn = CheckResultGraphSet[slot]->isChecked();
    ExCombo1[slot]->setEnabled(drawn);
    ExCombo2[slot]->setEnabled(drawn);
    ExCombo4[slot]->setEnabled(drawn);
}

void ARWCtlForm::ShowNumberBoxes()
{
    const std::array<QLineEdit*, 4> boxes = {TextJ1, TextJ2, TextJ3, TextWaterDelay};
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(ShownNumber(NumberBoxRules[i], mirror_.*NumberBoxRules[i].member));
}

bool ARWCtlForm::LeaveNumberBox(size_t box)
{
    const std::array<QLineEdit*, 4> boxes = {TextJ1, TextJ2, TextJ3, TextWaterDelay};
    const NumberBoxRule& rule = NumberBoxRules[box];
    QLineEdit* edit = boxes[box];
    const QString text = edit->text().trimmed();
    const int16_t code = TypeModule::CheckNumericText(text, rule.lower, rule.upper, rule.intDigits, rule.decimals);
    if (text.isEmpty() || code != CheckValid) {
        MessageBoxes::Show(this,
                           TypeModule::GetInputRangeMessage(code,
                                                            RegressionDialogParts::BoundText(rule.lower) + QStringLiteral("～") +
                                                                RegressionDialogParts::BoundText(rule.upper)),
                           MessageBoxes::Icon::Warning);
        // The stored value stays; the focus goes back to the box.
        edit->setText(ShownNumber(rule, mirror_.*rule.member));
        return false;
    }
    const double value = TypeModule::TextToDoubleOr(text, MissingValue);
    edit->setText(ShownNumber(rule, value));
    mirror_.*rule.member = value;
    return true;
}

void ARWCtlForm::ShowMarkSize()
{
    TextMarkSize->setText(LocaleNumber::FormatFixed(display_.LSize, 1));
}

void ARWCtlForm::LeaveMarkSize()
{
    display_.LSize = std::clamp(TypeModule::TextToDoubleOr(TextMarkSize->text(), 0.0), MarkSizeMin, MarkSizeMax);
    ShowMarkSize();
}

void ARWCtlForm::StepMarkSize(double step)
{
    // From the shown value, on the tenths it is shown in; a text that is no
    // number steps from 0.
    const double value = std::round((TypeModule::TextToDoubleOr(TextMarkSize->text(), 0.0) + step) * 10.0) / 10.0;
    display_.LSize = std::clamp(value, MarkSizeMin, MarkSizeMax);
    ShowMarkSize();
}
