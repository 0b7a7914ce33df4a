// The checks of the numeric boxes of the depth-profile figure settings and the
// options that enable one another.

#include "document/depthprofile/DepthProfileCtlForm.h"

#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "document/DrawDCAxes.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MarkSizeMin = 0.1;
constexpr double MarkSizeMax = 2.0;
// Stricter than the range in the rule for Text3: 0.005 passes that range and is then refused by
// this limit.
constexpr double MinDepthScale = 0.01;

} // namespace

void DepthProfileCtlForm::SetUpChecks()
{
    for (QLineEdit* box : {Text5, Text7, TextMakeFig, TextPaperSize, txtMePitch, txtMeSubPitch})
        FormModule::SelectAllOnEntry(box);
    // The lambda takes box by value, since the loop variable is gone when the check runs. A box
    // added to this list also needs its own branch in CheckBox, whose final else treats an unknown
    // box as txtMeSubPitch.
    for (QLineEdit* box : {Text2, Text3, Text5, Text7, TextMakeFig, TextPaperSize, txtMePitch, txtMeSubPitch})
        checks_->Add(box, [this, box] { return CheckBox(box); });

    // Taken as the user leaves the box, not as the program is left.
    checks_->Add(TextMarkSize, [this] {
        // Returns true in every case because MarkSizeLeft corrects the value itself instead of
        // refusing it.
        MarkSizeLeft();
        return true;
    });
    connect(UpDownMarkSizeUp, &QToolButton::clicked, this, [this] { MarkSizeStep(0.1); });
    connect(UpDownMarkSizeDown, &QToolButton::clicked, this, [this] { MarkSizeStep(-0.1); });

    for (size_t k = 0; k < Option1.size(); ++k) {
        // Switching options emits toggled twice, for the button going off and the one going on;
        // the test lets the latter set the value.
        connect(Option1[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                DrawStyle = int16_t(k);
        });
    }
    for (size_t k = 0; k < OptXYDrawtype.size(); ++k) {
        connect(OptXYDrawtype[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                XYDrawType = int16_t(k);
        });
    }
    // Flags are stored as -1 for on and 0 for off, and the rest of the dialog tests them against
    // 0.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { Extend = on ? -1 : 0; });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { ShowDate = on ? -1 : 0; });
    connect(Check3, &QCheckBox::toggled, this, [this](bool on) { Check3Click(on); });
    connect(Check4, &QCheckBox::toggled, this, [this](bool on) { Check4Click(on); });
    connect(CheckYokoLine, &QCheckBox::toggled, this, [this](bool on) {
        isL5mLine = on ? -1 : 0;
        EnableScaleLineStyle(on);
    });
    connect(CheckTatesen, &QCheckBox::toggled, this, [this](bool on) {
        isLDrawSightDayLine = on ? -1 : 0;
        EnableSurveyDayLineStyle(on);
    });
    connect(CheckGeneralColor, &QCheckBox::toggled, this, [this](bool on) { EnableReferenceColour(on); });
    connect(ChkRuiseki, &QCheckBox::toggled, this, [this](bool on) {
        // FormLoad sets this box from the saved value; passing that on would tell the kind of a
        // change the user did not make.
        if (loading_)
            return;
        AccumFromBottom = on ? -1 : 0;
        AccumulationChanged(on);
    });
}

void DepthProfileCtlForm::Refuse(QLineEdit* box, int tab, const QString& message, const QString& restored)
{
    // The tab is brought forward first, so the box in question can be seen behind the message. The
    // restored text comes from the working copy, which a refused entry has not changed.
    TabStrip1->setCurrentIndex(tab);
    MessageBoxes::Show(this, message, MessageBoxes::Icon::Warning);
    box->setText(restored);
}

bool DepthProfileCtlForm::CheckBox(QLineEdit* box)
{
    struct Rule {
        double minimum, maximum;
        int16_t intDigits, decimals;
        QString range;
        int tab;
        QString restored;
    };
    // Taken from the working copy before anything is stored, so these describe the last accepted
    // state and serve as the text to restore.
    const double span = DepthSpan();
    const QString depthScale = DrawDepth > 0 && span > 0 ? Number(span / DrawDepth, 6, 4) : QString();
    Rule rule;
    if (box == Text2)
        rule = {0.1, 200, 3, 1, QStringLiteral("0.1～200.0"), 1, DrawDepth > 0 ? Number(DrawDepth, 6, 1) : QString()};
    else if (box == Text3)
        rule = {0.0001, 999.9999, 3, 4, QStringLiteral("0.0001～999.9999"), 1, depthScale};
    else if (box == Text5)
        rule = {traits_.RateMinimum, traits_.RateMaximum, traits_.RateIntDigits, traits_.RateDecimals,
                QString::fromUtf16(traits_.RateRange), 1, RateText()};
    else if (box == Text7)
        rule = {0.1, figureHeight_ - 10, 4, 1,
                QStringLiteral("0.1～") + TypeModule::FormatNumberOrBlank(figureHeight_ - 10, MissingValue, 0, 0, 1), 1,
                Number(SiHeight, 4, 1)};
    else if (box == TextMakeFig)
        rule = {1, 999, 3, 0, QStringLiteral("1～999"), 0,
                TypeModule::FormatIntOrBlank(DrawFigFromDateStd, -32768, 0, 3).trimmed()};
    else if (box == TextPaperSize)
        rule = {0.1, 50, 3, 1, QStringLiteral("0.1～50.0"), 1, Number(BaseMoveRate, 4, 1)};
    else if (box == txtMePitch)
        rule = {0, 10, 2, 2, QStringLiteral("0.00～10.00"), 1, Number(MePitch, 6, 2)};
    else
        rule = {0, 10, 2, 2, QStringLiteral("0.00～10.00"), 1, Number(MeSubPitch, 6, 2)};

    const QString text = box->text().trimmed();
    const int16_t code =
        TypeModule::CheckNumericText(text, rule.minimum, rule.maximum, rule.intDigits, rule.decimals);
    // An empty box is refused even if the numeric check accepts it, and is reported with code 0.
    if (text.isEmpty() || code != 0) {
        Refuse(box, rule.tab, TypeModule::GetInputRangeMessage(text.isEmpty() ? int16_t(0) : code, rule.range),
               rule.restored);
        return false;
    }
    const double value = TypeModule::TextToDoubleOr(text, 0.0);
    if (box == Text2) {
        DrawDepth = value;
        ShowDepthRange();
    } else if (box == Text3) {
        if (value < MinDepthScale) {
            Refuse(box, 1, QStringLiteral("0.01mm 以上に設定してください。"), rule.restored);
            return false;
        }
        // Inverse of the scale shown by ShowDepthRange: a span of 200 at a scale of 4 gives a
        // depth of 50. The call after it renews both boxes, since each depends on the other.
        DrawDepth = span / value;
        ShowDepthRange();
    } else if (box == Text5) {
        MoveRate = BaseMoveRate / value;
        box->setText(RateText());
    } else if (box == Text7) {
        SiHeight = value;
        ShowDepthRange();
    } else if (box == TextMakeFig) {
        DrawFigFromDateStd = TypeModule::TextToIntOr(text, -32768);
        box->setText(TypeModule::FormatIntOrBlank(DrawFigFromDateStd, -32768, 0, 3).trimmed());
    } else if (box == TextPaperSize) {
        BaseMoveRate = value;
        box->setText(Number(BaseMoveRate, 4, 1));
    } else if (box == txtMePitch) {
        // Brings an automatic pitch up to date before the comparison. It also rewrites the box,
        // which does no harm because value was parsed beforehand.
        ShowScalePitch();
        // A different number means the user wants a pitch of his own, so automatic mode ends: with
        // 2.5 computed and 4 typed, MePitch becomes 4. The flag must be 0 before the next
        // ShowScalePitch, which would otherwise compute over the typed value.
        if (MePitch != value) {
            Check3->setChecked(false);
            AutoMePitch = 0;
            MePitch = value;
            ShowScalePitch();
        }
    } else {
        // Same scheme as for the main pitch, compared here with a fifth of MePitch while automatic
        // mode is on.
        ShowSubScalePitch();
        if (MeSubPitch != value) {
            Check4->setChecked(false);
            AutoMeSubPitch = 0;
            MeSubPitch = value;
            ShowSubScalePitch();
        }
    }
    return true;
}

void DepthProfileCtlForm::MarkSizeLeft()
{
    // Text that is no number reads as 0 and ends at the lower bound, so 0 becomes 0.1 and 5
    // becomes 2.0.
    LSize = std::clamp(TypeModule::TextToDoubleOr(TextMarkSize->text(), 0.0), MarkSizeMin, MarkSizeMax);
    TextMarkSize->setText(QString::number(LSize, 'f', 1));
}

void DepthProfileCtlForm::MarkSizeStep(double step)
{
    // Whole tenths, so that repeated steps land on the bounds exactly.
    const double value = std::round((TypeModule::TextToDoubleOr(TextMarkSize->text(), 0.0) + step) * 10.0) / 10.0;
    LSize = step > 0 ? std::min(value, MarkSizeMax) : std::max(value, MarkSizeMin);
    TextMarkSize->setText(QString::number(LSize, 'f', 1));
}

void DepthProfileCtlForm::EnableScaleLineStyle(bool on)
{
    // Index 1 in these arrays is the scale lines; index 0, used in EnableSurveyDayLineStyle, is
    // the survey-day lines.
    LabelLineStyle[1]->setEnabled(on);
    LabelLineColor[1]->setEnabled(on);
    ExCombo4[1]->setEnabled(on);
    ExCombo5[1]->setEnabled(on);
}

void DepthProfileCtlForm::EnableSurveyDayLineStyle(bool on)
{
    // Survey-day lines can be styled under pattern 0 alone, so this has to be called again
    // whenever DrawPattern changes.
    const bool enabled = on && DrawPattern == 0;
    LabelLineStyle[0]->setEnabled(enabled);
    LabelLineColor[0]->setEnabled(enabled);
    ExCombo4[0]->setEnabled(enabled);
    ExCombo5[0]->setEnabled(enabled);
}

void DepthProfileCtlForm::EnableReferenceColour(bool on)
{
    LabelGeneralColor->setEnabled(on);
    ExComboSta->setEnabled(on);
}

void DepthProfileCtlForm::Check3Click(bool on)
{
    AutoMePitch = on ? -1 : 0;
    // Without a gauge, depth or span just the flag is kept, and ShowScalePitch computes the pitch
    // once they exist. Switching off leaves the last automatic pitch as the manual one.
    if (on && IsChosen() && DrawDepth > 0 && DepthSpan() > 0) {
        MePitch = DrawDC::AutoScalePitch(DepthSpan() / DrawDepth);
        txtMePitch->setText(Number(MePitch, 6, 2));
    }
}

void DepthProfileCtlForm::Check4Click(bool on)
{
    AutoMeSubPitch = on ? -1 : 0;
    if (on && IsChosen()) {
        // Uses MePitch as it stands, whether typed or automatic.
        MeSubPitch = MePitch / 5;
        txtMeSubPitch->setText(Number(MeSubPitch, 6, 2));
    }
}
