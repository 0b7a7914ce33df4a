/*
 * Edits the settings of effective rainfall: the reduction coefficient, the number of accumulated
 * days and whether the current day's rain is left out. showEvent fills the controls from the
 * members, and each box writes its member back when it is left with a valid entry. The members
 * therefore change before OK is pressed, and Cancel does not restore them; IsDialogOK tells the
 * caller whether the values were confirmed.
 */
#include "instruments/weather/JikkouRainParamForm.h"

#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/forms/FieldLeaveChecks.h"
#include "instruments/weather/GuideForm2.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

// These bounds serve both the check and the range shown in the warning, so the two cannot
// disagree.
constexpr double AlphaMin = 0.001;
constexpr double AlphaMax = 1;
constexpr double DaysMin = 1;
constexpr double DaysMax = 999;

QLineEdit* NewNumberBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    // Wide enough for eight digits in the box's own font, plus 16 pixels for frame and margins.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
    return box;
}

// The bounds as plain numbers around the full-width tilde: 0.001～1.
QString RangeText(double minimum, double maximum)
{
    return QString::number(minimum) + QStringLiteral("～") + QString::number(maximum);
}

} // namespace

JikkouRainParamForm::JikkouRainParamForm(QWidget* parent)
    : QDialog(parent)
    , checks_(new FieldLeaveChecks(this))
{
    setObjectName(QStringLiteral("JikkouRainParamForm"));
    setWindowTitle(QStringLiteral("実効雨量の設定"));
    setModal(true);

    auto* frame = new QGroupBox(QStringLiteral("実効雨量係数の設定"), this);
    LabelJ1 = new QLabel(QStringLiteral("逓減係数α"), frame);
    LabelJ1->setObjectName(QStringLiteral("LabelJ1"));
    TextJ1 = NewNumberBox(frame, QStringLiteral("TextJ1"));
    CommandPracticalFormula = new QPushButton(QStringLiteral("実効雨量について"), frame);
    CommandPracticalFormula->setObjectName(QStringLiteral("CommandPracticalFormula"));
    FrameDay = new QGroupBox(QStringLiteral("日単位のみ"), frame);
    FrameDay->setObjectName(QStringLiteral("FrameDay"));
    LabelJ2 = new QLabel(QStringLiteral("累積日数 ｎ"), FrameDay);
    LabelJ2->setObjectName(QStringLiteral("LabelJ2"));
    TextJ2 = NewNumberBox(FrameDay, QStringLiteral("TextJ2"));
    CheckPracticalFormula = new QCheckBox(QStringLiteral("実効雨量算出時に当日雨量を加算しない"), FrameDay);
    CheckPracticalFormula->setObjectName(QStringLiteral("CheckPracticalFormula"));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CANCELButton = new QPushButton(QStringLiteral("キャンセル"), this);
    CANCELButton->setObjectName(QStringLiteral("CANCELButton"));
    // Push buttons in a QDialog are auto-default, which lets Enter in a text box press one of
    // them. Switching that off keeps Enter from opening the explanation or closing the dialog by
    // accident.
    for (QPushButton* b : {CommandPracticalFormula, OKButton, CANCELButton})
        b->setAutoDefault(false);

    auto* alpha = new QHBoxLayout;
    alpha->addWidget(LabelJ1);
    alpha->addWidget(TextJ1);
    alpha->addStretch(1);
    alpha->addWidget(CommandPracticalFormula);
    auto* day = new QGridLayout(FrameDay);
    day->addWidget(LabelJ2, 0, 0);
    day->addWidget(TextJ2, 0, 1, Qt::AlignLeft);
    day->addWidget(CheckPracticalFormula, 1, 0, 1, 2);
    day->setColumnStretch(1, 1);
    auto* inner = new QVBoxLayout(frame);
    inner->addLayout(alpha);
    inner->addWidget(FrameDay);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CANCELButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each call puts its second widget straight after its first, so the pairs must run in this
    // order to form one chain.
    setTabOrder(TextJ1, CommandPracticalFormula);
    setTabOrder(CommandPracticalFormula, TextJ2);
    setTabOrder(TextJ2, CheckPracticalFormula);
    setTabOrder(CheckPracticalFormula, OKButton);
    setTabOrder(OKButton, CANCELButton);

    // Each check returns false to refuse the entry. The same checks run again from OkClick through
    // CheckFocusedBox.
    checks_->Add(TextJ1, [this] { return LeaveAlpha(); });
    checks_->Add(TextJ2, [this] { return LeaveDays(); });
    // Cancel is exempt, so a user with an invalid entry can still give up without a warning first.
    checks_->SetNoCheckTarget(CANCELButton);
    FormModule::UseEntryConvention(TextJ1);
    FormModule::UseEntryConvention(TextJ2);

    // The flag follows the click directly; setCheckState in showEvent does not emit clicked and so
    // does not write it.
    connect(CheckPracticalFormula, &QCheckBox::clicked, this,
            [this] { bIsTodayDataNoadd = FormModule::CheckToBool(CheckPracticalFormula->checkState()); });
    // Opens in the mode remembered by GuideForm2; nothing is passed on about the unit in use here.
    connect(CommandPracticalFormula, &QPushButton::clicked, this, [this] { GuideForm2::Show(this); });
    connect(OKButton, &QPushButton::clicked, this, &JikkouRainParamForm::OkClick);
    connect(CANCELButton, &QPushButton::clicked, this, &QDialog::reject);
}

JikkouRainParamForm::~JikkouRainParamForm() = default;

// The children are switched along with their frame because Qt does not re-enable a child that was
// disabled in its own right when only its parent is enabled. The stored days and flag are
// untouched.
void JikkouRainParamForm::setDayParamControlEnable(bool enable)
{
    for (QWidget* control : {static_cast<QWidget*>(FrameDay), static_cast<QWidget*>(LabelJ2),
                             static_cast<QWidget*>(TextJ2), static_cast<QWidget*>(CheckPracticalFormula)})
        control->setEnabled(enable);
}

// Text for the box, taken from the stored value and blank when that is MissingValue. It fills the
// box on showing, restores it after a refused entry and tidies an accepted one.
QString JikkouRainParamForm::AlphaText() const
{
    return TypeModule::FormatNumberOrBlank(rAlpha, MissingValue, 0, 3, 3);
}

QString JikkouRainParamForm::DaysText() const
{
    return TypeModule::FormatNumberOrBlank(double(rRDays), MissingValue, 0, 4, 0);
}

void JikkouRainParamForm::showEvent(QShowEvent* event)
{
    // Without this test, restoring a minimised window would overwrite a half-typed entry with the
    // stored value.
    if (!event->spontaneous()) {
        // Cleared on each showing, so a form used again does not report the OK of an earlier run.
        IsDialogOK = false;
        TextJ1->setText(AlphaText());
        TextJ2->setText(DaysText());
        CheckPracticalFormula->setCheckState(FormModule::BoolToCheck(bIsTodayDataNoadd ? -1 : 0));
        QString caption = QStringLiteral("実効雨量の設定 ");
        // Names the axis whose data the settings belong to; values other than 0 and 1 add nothing.
        if (TextOption == 0)
            caption += QStringLiteral("(X軸データ側)");
        else if (TextOption == 1)
            caption += QStringLiteral("(Y軸データ側)");
        setWindowTitle(caption);
    }
    QDialog::showEvent(event);
}

// With 0.85 stored, typing 1.2 exceeds the maximum of 1: the warning appears, 0.85 returns to the
// box and the stored value stays as it was.
bool JikkouRainParamForm::LeaveAlpha()
{
    const QString text = TextJ1->text();
    const int16_t code = TypeModule::CheckNumericText(text, AlphaMin, AlphaMax, 1, 3);
    // A blank entry is refused whatever code the number check gives for it.
    if (text.trimmed().isEmpty() || code != CheckValid) {
        MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(code, RangeText(AlphaMin, AlphaMax)),
                           MessageBoxes::Icon::Warning);
        TextJ1->setText(AlphaText());
        return false;
    }
    rAlpha = TypeModule::TextToDoubleOr(text, MissingValue);
    TextJ1->setText(AlphaText());
    return true;
}

// Works like LeaveAlpha for whole days from 1 to 999, so 1000 is refused and the last accepted
// number returns to the box.
bool JikkouRainParamForm::LeaveDays()
{
    const QString text = TextJ2->text();
    const int16_t code = TypeModule::CheckNumericText(text, DaysMin, DaysMax, 4, 0);
    if (text.trimmed().isEmpty() || code != CheckValid) {
        MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(code, RangeText(DaysMin, DaysMax)),
                           MessageBoxes::Icon::Warning);
        TextJ2->setText(DaysText());
        return false;
    }
    // The cast alone cuts towards zero and would turn 6.9999999 into 6; rounding first gives 7.
    rRDays = int32_t(std::nearbyint(TypeModule::TextToDoubleOr(text, DaysMin)));
    TextJ2->setText(DaysText());
    return true;
}

// On a refused entry the dialog stays open and IsDialogOK remains false. Only the box with the
// focus needs checking here, as the other was checked when it was left.
void JikkouRainParamForm::OkClick()
{
    // OK reached with Enter leaves no box: the box in hand is checked first.
    if (!checks_->CheckFocusedBox())
        return;
    IsDialogOK = true;
    accept();
}
