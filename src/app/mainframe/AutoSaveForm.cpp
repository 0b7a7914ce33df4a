/*
 * Edits the auto-save switch and interval on two member copies, which reach ProgramSettings
 * through OK and are dropped on Cancel. The constructor builds the widgets and then fills them
 * through Form_Load. The switch is copied at each click, but the interval only when the user
 * leaves Text1 or presses OK with the focus still in it: Text1_LostFocus then takes the typing
 * into interval_ or puts the last accepted value back. The event filter on Text1 starts that check
 * and handles the keys that move between the controls.
 */
#include "app/mainframe/AutoSaveForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/ProgramSettings.h"
#include "common/TypeModule.h"
#include "common/forms/RefusedInput.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t HelpTopic = 30700;
const QString RangeText = QStringLiteral("1～99");

} // namespace

AutoSaveForm::AutoSaveForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AutoSaveForm"));
    setWindowTitle(QStringLiteral("自動保存の設定"));
    setModal(true);

    Check1 = new QCheckBox(QStringLiteral("自動保存を行う"));
    Check1->setObjectName(QStringLiteral("Check1"));
    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignRight);
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    Label1 = new QLabel(QStringLiteral("分ごと"));
    Label1->setObjectName(QStringLiteral("Label1"));
    OKButton = new QPushButton(QStringLiteral("OK"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // With auto-default off on all three buttons the dialog has no default button, so Enter in a
    // control does not press OK by accident.
    OKButton->setAutoDefault(false);
    CancelButton = new QPushButton(QStringLiteral("キャンセル"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);
    Command1 = new QPushButton(QStringLiteral("ヘルプ"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);

    auto* intervalRow = new QHBoxLayout;
    intervalRow->addSpacing(24);
    intervalRow->addWidget(Text1);
    intervalRow->addWidget(Label1);
    intervalRow->addStretch(1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    auto* settings = new QVBoxLayout;
    settings->addWidget(Check1);
    settings->addLayout(intervalRow);
    settings->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(settings, 1);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    setTabOrder(Check1, Text1);
    setTabOrder(Text1, OKButton);
    setTabOrder(OKButton, CancelButton);
    setTabOrder(CancelButton, Command1);

    Text1->installEventFilter(this);
    // The clicked signal comes from the user's action and not from setChecked, so Form_Load does
    // not set off this handler and has to enable Text1 itself.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    connect(Command1, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
    Form_Load();
}

int16_t AutoSaveForm::UsableInterval(int16_t interval)
{
    // The result also serves as a truth value, as 0 lies outside the range: 99 gives 99, while 100
    // and NoInterval give 0.
    return interval >= MinInterval && interval <= MaxInterval ? interval : 0;
}

void AutoSaveForm::Form_Load()
{
    // Any non-zero stored switch, -1 for instance, is held as 1.
    autoSaveOn_ = ProgramSettings.AutoSaveOn != 0 ? 1 : 0;
    // A stored interval outside the range shows as none.
    interval_ = UsableInterval(ProgramSettings.AutoSaveInterval) ? ProgramSettings.AutoSaveInterval : NoInterval;
    Check1->setChecked(autoSaveOn_ != 0);
    Text1->setText(TypeModule::FormatIntOrBlank(interval_, NoInterval, 2, 2));
    Text1->setEnabled(Check1->isChecked());
}

void AutoSaveForm::Check1_Click()
{
    autoSaveOn_ = Check1->isChecked() ? 1 : 0;
    Text1->setEnabled(autoSaveOn_ != 0);
}

void AutoSaveForm::Text1_LostFocus()
{
    if (checking_)
        return;
    checking_ = true;
    const int16_t result = TypeModule::CheckNumericText(Text1->text(), MinInterval, MaxInterval, 2, 0);
    if (result != 0) {
        RefusedInput::Tell(this, TypeModule::GetInputRangeMessage(result, RangeText));
        // interval_ is untouched by refused typing: with 10 accepted and 100 typed, the box goes
        // back to 10.
        Text1->setText(TypeModule::FormatIntOrBlank(interval_, NoInterval, 2, 2));
        if (Text1->isEnabled())
            FormModule::EnterAnew(*Text1);
    } else {
        interval_ = TypeModule::TextToIntOr(Text1->text(), NoInterval);
        Text1->setText(TypeModule::FormatIntOrBlank(interval_, NoInterval, 2, 2));
    }
    // Cleared only after the focus has been given back and the text rewritten, so focus events
    // raised on the way do not start another check.
    checking_ = false;
}

void AutoSaveForm::OKButton_Click()
{
    // A click that did not take the focus from the box still checks it.
    if (Text1->hasFocus())
        Text1_LostFocus();
    // Without an interval the clock would never reach it: auto-save is off,
    // and the last usable interval stays for the next time it is switched on.
    if (UsableInterval(interval_)) {
        // The interval is stored with the switch off too: 15 entered now is there again when
        // auto-save is next turned on.
        ProgramSettings.AutoSaveInterval = interval_;
        ProgramSettings.AutoSaveOn = autoSaveOn_;
    } else {
        ProgramSettings.AutoSaveOn = 0;
        // With the box empty, a stored 15 stays 15, but a stored 0 is replaced by the default of a
        // fresh ProgramSettingsRecord; the switch ends up off in both cases.
        if (!UsableInterval(ProgramSettings.AutoSaveInterval))
            ProgramSettings.AutoSaveInterval = ProgramSettingsRecord{}.AutoSaveInterval;
    }
    accept();
}

void AutoSaveForm::CancelButton_Click()
{
    reject();
}

bool AutoSaveForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1) {
        if (event->type() == QEvent::FocusIn) {
            if (FormModule::FocusMoved(*event))
                FormModule::SelectAllOnFocus(Text1);
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the program, a menu or a box over the dialog leaves the
            // typing as it is: it is checked as the user leaves the box.
            if (FormModule::FocusMoved(*event))
                Text1_LostFocus();
        } else if (event->type() == QEvent::KeyPress) {
            // A true result from NavigateByKey ends the key here; on false Text1 still receives it
            // as an ordinary key.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)
                return FormModule::NavigateByKey(this, key);
        }
    }
    // Focus events are only watched: they must still reach Text1, which needs them for its cursor
    // and selection.
    return QDialog::eventFilter(watched, event);
}
