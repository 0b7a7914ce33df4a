/*
 * Asks for a start depth, a drilled depth and a pitch, and writes the resulting depth column into
 * one or all surveys of the target. Ask fills the inputs and calls exec, which resets the
 * controls, runs the modal loop and then calls SetDepth if OK was accepted. okFlg_ carries that
 * acceptance from the OK handler to exec. The boxes show metres, while the drilled depth is
 * checked and the column computed in whole centimetres.
 */
#include "site/entry/SetDepthForm.h"

#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/RefusedInput.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"
#include "site/entry/DepthGridLayout.h"
#include "site/entry/DepthGridTarget.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Indexed by pitchIndex_, so the order must match the captions and Option1.
constexpr int32_t PitchCm[] = {25, 50, 100, 200};
// The largest depth the 16-bit centimetres hold.
constexpr double DeepestDepth = 327.67;

QString DepthText(double value)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, 0, 2);
}

EditFormKind WindowKindOf(int16_t kind)
{
    // A kind other than these two is treated as the inclinometer window, so a new kind needs its
    // own branch or SetDepth would look in the wrong window table.
    return kind == KindDist ? EditFormKind::Dist : kind == KindStratum ? EditFormKind::Stratum : EditFormKind::Inclino;
}

} // namespace

SetDepthForm::SetDepthForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SetDepthForm"));
    setWindowTitle(QStringLiteral("深度の間隔"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit* box : {Text1, Text2}) {
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) + 14);
        FormModule::UseEntryConvention(box);
    }
    auto* values = new QGridLayout;
    values->addWidget(new QLabel(QStringLiteral("測定開始深度"), this), 0, 0);
    values->addWidget(Text1, 0, 1);
    values->addWidget(new QLabel(QStringLiteral("m"), this), 0, 2);
    values->addWidget(new QLabel(QStringLiteral("削孔深度"), this), 1, 0);
    values->addWidget(Text2, 1, 1);
    values->addWidget(new QLabel(QStringLiteral("m"), this), 1, 2);
    values->setColumnStretch(3, 1);

    auto* frame = new QGroupBox(QStringLiteral("測定ピッチ"), this);
    auto* pitches = new QVBoxLayout(frame);
    const QString captions[] = {QStringLiteral("0.25 m ピッチで測定"), QStringLiteral("0.50 m ピッチで測定"),
                                QStringLiteral("1.00 m ピッチで測定"), QStringLiteral("2.00 m ピッチで測定")};
    // Created and laid out from 3 down to 0, so 2.00 m stands at the top and the default tab
    // order, which follows creation, runs the same way. The index still counts from the finest
    // pitch.
    for (int i = 3; i >= 0; --i) {
        Option1[size_t(i)] = new QRadioButton(captions[i], frame);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // `clicked` is not emitted by setChecked, so the unticking in FormLoad does not come
        // through here and pitchIndex_ has to be reset there separately.
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { pitchIndex_ = int16_t(i); });
    }
    for (int i = 3; i >= 0; --i)
        pitches->addWidget(Option1[size_t(i)]);
    Check1 = new QCheckBox(QStringLiteral("全観測日の深度を更新する。"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    FormModule::UseEntryConvention(Check1);

    ComOK = new QPushButton(QStringLiteral("OK"), this);
    ComOK->setObjectName(QStringLiteral("ComOK"));
    ComCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    ComCancel->setObjectName(QStringLiteral("ComCancel"));
    ComHelp = new QPushButton(QStringLiteral("ヘルプ"), this);
    ComHelp->setObjectName(QStringLiteral("ComHelp"));
    ComHelp->setVisible(false);
    ComHelp->setEnabled(false);
    // Buttons in a QDialog are auto-default, so Return in a text box would otherwise press one of
    // them.
    for (QPushButton* b : {ComOK, ComCancel, ComHelp})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ComOK);
    buttons->addWidget(ComCancel);
    buttons->addWidget(ComHelp);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(values);
    outer->addWidget(frame);
    outer->addWidget(Check1);
    outer->addLayout(buttons);
    // Only the start depth is checked on leaving its box; the drilled depth waits for OK, because
    // its range depends on the start and the pitch.
    Text1->installEventFilter(this);
    connect(ComOK, &QPushButton::clicked, this, [this] {
        if (CheckInput()) {
            okFlg_ = true;
            accept();
        }
    });
    connect(ComCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SetDepthForm::Ask(QWidget* owner, int16_t kind, int32_t slot, DepthGridTarget& target)
{
    SetDepthForm dialog(owner);
    dialog.Kind = kind;
    // Kept as a plain pointer, which holds because the dialog is modal and ends inside this call.
    dialog.Target = &target;
    dialog.opText2 = target.DrillDepth();
    // The slot travels as text in a dynamic property; SetDepth reads it back with toInt.
    dialog.setProperty("Tag", QString::number(slot));
    dialog.exec();
}

int SetDepthForm::exec()
{
    // Must precede the modal loop, as it clears the okFlg_ and pitch left by an earlier showing.
    FormLoad();
    const int result = QDialog::exec();
    if (okFlg_)
        SetDepth();
    return result;
}

void SetDepthForm::FormLoad()
{
    okFlg_ = false;
    // No pitch is preselected; CheckInput refuses OK until one is clicked.
    pitchIndex_ = -1;
    for (QRadioButton* option : Option1) {
        // An exclusive group cannot untick its last ticked button.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    lastStart_ = 1.0;
    Text1->setText(DepthText(lastStart_));
    Text2->setText(DepthText(opText2));
    adjustSize();
    FormModule::CenterForm(this);
}

bool SetDepthForm::eventFilter(QObject* watched, QEvent* event)
{
    // The event goes on to the base class in either case, so the box still handles its own loss of
    // focus.
    if (watched == Text1 && event->type() == QEvent::FocusOut && FormModule::FocusMoved(*event))
        StartLeft();
    return QDialog::eventFilter(watched, event);
}

void SetDepthForm::StartLeft()
{
    // The upper limit is whatever the drilled depth box holds at this moment: with 30.00 there, a
    // start of 31 is refused.
    const double drilled = TypeModule::TextToDoubleOr(Text2->text(), MissingValue);
    const int16_t result = TypeModule::CheckNumericText(Text1->text(), -9.99, drilled, 3, 2);
    if (result != CheckValid) {
        RefusedInput::Tell(this,
                           TypeModule::GetInputRangeMessage(result, QStringLiteral("-9.99～") + Text2->text().trimmed()));
        // lastStart_ changes only on acceptance, so this brings back the last good value, 1.00 at
        // first.
        Text1->setText(DepthText(lastStart_));
        FormModule::EnterAnew(*Text1);
        return;
    }
    lastStart_ = TypeModule::TextToDoubleOr(Text1->text(), MissingValue);
    Text1->setText(DepthText(lastStart_));
}

bool SetDepthForm::CheckInput()
{
    if (Text1->text().trimmed().isEmpty()) {
        MessageBoxes::Show(this, QStringLiteral("開始深度が入力されていません。"), MessageBoxes::Icon::Warning);
        FormModule::EnterAnew(*Text1);
        return false;
    }
    // Must come before PitchCm is indexed below.
    if (pitchIndex_ < 0 || pitchIndex_ > 3) {
        MessageBoxes::Show(this, QStringLiteral("ピッチが選択されていません。"), MessageBoxes::Icon::Warning);
        Option1[0]->setFocus();
        return false;
    }
    const std::optional<int32_t> start = DepthGridLayout::Centimetres(TypeModule::TextToDoubleOr(Text1->text(), 0));
    int32_t drilled = 0;
    return start && DrilledDepthFits(*start, PitchCm[pitchIndex_], drilled);
}

// Works out the allowed range in centimetres and reports a refusal with that range. For start 100
// and pitch 50 the lowest drilled depth is 51, shown as 0.51; for start -999 and pitch 200 the sum
// gives -1198 and the floor of -999 applies.
bool SetDepthForm::DrilledDepthFits(int32_t start, int32_t pitch, int32_t& drilled)
{
    // At least one row (a drilled depth less than a pitch above the start) and
    // no more rows than the entry grid holds, within the 16-bit centimetres.
    const int32_t lowest = std::max(start - pitch + 1, -999);
    // RowLimit rows span only RowLimit - 1 pitches.
    const int32_t deepest = std::min<int32_t>(start + (DepthEntrySheet::RowLimit - 1) * pitch, 32767);
    const QString range = QString::number(lowest / 100.0, 'f', 2) + QStringLiteral("～")
        + QString::number(deepest / 100.0, 'f', 2);
    const QString text = Text2->text().trimmed();
    int16_t result = CheckOutOfRange; // an empty box too
    if (!text.isEmpty()) {
        // The first check covers the number's form and the fixed limits, the second the range that
        // depends on start and pitch.
        result = TypeModule::CheckNumericText(text, -9.99, DeepestDepth, 3, 2);
        const std::optional<int32_t> cm = DepthGridLayout::Centimetres(TypeModule::TextToDoubleOr(text, 0));
        // Testing cm for a value first guards the comparisons, and a result that is still
        // CheckValid afterwards guarantees that cm can be read below.
        if (result == CheckValid && (!cm || *cm < lowest || *cm > deepest))
            result = CheckOutOfRange;
        if (result == CheckValid)
            drilled = *cm;
    }
    if (result == CheckValid)
        return true;
    MessageBoxes::Show(this, QStringLiteral("削孔深度の") + TypeModule::GetInputRangeMessage(result, range),
                       MessageBoxes::Icon::Warning);
    FormModule::EnterAnew(*Text2);
    return false;
}

void SetDepthForm::SetDepth()
{
    // Public, so it can run without CheckInput; the inputs are tested again, and each early return
    // comes before the first write to the target.
    if (!Target || pitchIndex_ < 0 || pitchIndex_ > 3)
        return;
    const std::optional<int32_t> start = DepthGridLayout::Centimetres(TypeModule::TextToDoubleOr(Text1->text(), 0));
    const std::optional<int32_t> drilled = DepthGridLayout::Centimetres(TypeModule::TextToDoubleOr(Text2->text(), 0));
    if (!start || !drilled)
        return;
    const std::vector<double> depths = DepthGridLayout::Depths(*start, *drilled, PitchCm[pitchIndex_]);
    const int32_t current = Target->CurrentSurvey();
    if (depths.empty() || depths.size() > size_t(DepthEntrySheet::RowLimit) || current < 0)
        return;
    // Surveys count from 0 and both ends are included: with 5 surveys the ticked box gives 0 to 4,
    // and unticked with survey 2 current gives 2 to 2.
    const int32_t first = Check1->isChecked() ? 0 : current;
    const int32_t last = Check1->isChecked() ? Target->SurveyCount() - 1 : current;
    Target->LayDepths(first, last, depths);
    Target->MarkModified();
    const std::vector<EditFormSlot>& table = EditFormSlots::Table(WindowKindOf(Kind));
    const int32_t slot = property("Tag").toInt();
    const auto& refresh = EditFormSlots::Refresh(WindowKindOf(Kind));
    // Slots count from 1 and the table from 0, so slot 3 is table[2]. An unset Tag reads as 0 and
    // skips only the refresh; the depths stay written. Testing slot >= 1 first keeps a negative
    // number out of the unsigned cast.
    if (slot >= 1 && size_t(slot) <= table.size() && table[size_t(slot - 1)].Window && refresh)
        refresh(*table[size_t(slot - 1)].Window);
}
