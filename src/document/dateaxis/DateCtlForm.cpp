/*
 * Edits the settings of a date scale in a modal dialog. The first show runs Form_Load, which
 * carries the caller's r-members into the widgets; after that the widgets' handlers write changes
 * straight back to those members. OK therefore only checks a still focused interval box and sets
 * ret, while Cancel leaves changed members as they are, so the caller must test ret before taking
 * them. The event filter runs Text1_LostFocus when the focus leaves the interval box, and it
 * checks the text against the form still held in rDateStyle.
 */
#include "document/dateaxis/DateCtlForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/LocaleDate.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/RefusedInput.h"
#include "drawing/FontStyleForm.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr double ReiwaFirstDay = 43586.0; // 2019-05-01

// The index is the display form itself, 0 to 6, so the order must match the stored DateStyle
// values.
const char16_t* const OptionCaptions[] = {u"年", u"年, 月", u"年, 月, 日", u"月, 日", u"日, 時", u"時, 分", u"分, 秒"};

// The interval of the tick row of a display form 2 to 6.
struct IntervalForm {
    const char16_t* caption;
    const char16_t* unit;
    double defaultPitch;
    int16_t maximum;
};

// Forms 2 and 3 share the day entry through the default. The hour, minute and second limits stay
// one below the size of the coarser unit. An interval of 30 days is allowed although February has
// no 30th: the day ticks then pass from January 30 to March 30.
IntervalForm IntervalOf(int16_t form)
{
    switch (form) {
    case 4: return {u"｢時｣の目盛間隔", u"時間", 12.0, 23};
    case 5: return {u"｢分｣の目盛間隔", u"分間", 30.0, 59};
    case 6: return {u"｢秒｣の目盛間隔", u"秒間", 30.0, 59};
    default: return {u"｢日｣の目盛間隔", u"日間", 10.0, 30};
    }
}

// Forms 0 and 1 have no tick row. An unknown form also answers false, which keeps Text1_LostFocus
// from checking the hidden box.
bool HasInterval(int16_t form)
{
    return form >= 2 && form <= 6;
}

bool IsDayTickForm(int16_t form)
{
    return form == 2 || form == 3;
}

QPushButton* NewButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // QDialog would otherwise let Enter press one of these buttons; in the interval box Enter goes
    // to NavigateByKey through the event filter.
    button->setAutoDefault(false);
    return button;
}

} // namespace

DateCtlForm::DateCtlForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DateCtlForm"));
    setWindowTitle(QStringLiteral("観測日時目盛の詳細設定"));
    setModal(true);

    Frame1 = new QGroupBox(QStringLiteral("表示形式"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QGridLayout(Frame1);
    for (int16_t i = 0; i < int16_t(Option1.size()); ++i) {
        auto* option = new QRadioButton(QString::fromUtf16(OptionCaptions[i]), Frame1);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // The forms with the year row on the first line, the time forms on the second.
        options->addWidget(option, i < 4 ? 0 : 1, i < 4 ? i : i - 4);
        // The clicked signal comes from the user's action and not from setChecked, so Form_Load
        // has to call the handler itself.
        connect(option, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        Option1[size_t(i)] = option;
    }
    // The options fill columns 0 to 3; the empty fifth column takes the spare width and keeps them
    // together at the left.
    options->setColumnStretch(4, 1);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignRight);
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1->setBuddy(Text1);

    Command4 = NewButton(QStringLiteral("タイトル文字の書式..."), "Command4", this);
    Command8 = NewButton(QStringLiteral("目盛数字の書式..."), "Command8", this);
    IsDisplayJpnYearCheckbox = new QCheckBox(this);
    IsDisplayJpnYearCheckbox->setObjectName(QStringLiteral("IsDisplayJpnYearCheckbox"));
    Command7 = NewButton(QStringLiteral("OK"), "Command7", this);
    Command6 = NewButton(QStringLiteral("キャンセル"), "Command6", this);
    Command5 = NewButton(QStringLiteral("ヘルプ"), "Command5", this);

    auto* intervalRow = new QHBoxLayout;
    intervalRow->addWidget(Label1);
    intervalRow->addWidget(Text1);
    intervalRow->addWidget(Label2);
    intervalRow->addStretch(1);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(Command4);
    fontRow->addWidget(Command8);
    fontRow->addStretch(1);
    auto* settings = new QVBoxLayout;
    settings->addWidget(Frame1);
    settings->addLayout(intervalRow);
    settings->addSpacing(6);
    settings->addLayout(fontRow);
    settings->addWidget(IsDisplayJpnYearCheckbox);
    settings->addStretch(1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command7);
    buttons->addWidget(Command6);
    buttons->addWidget(Command5);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(settings, 1);
    layout->addSpacing(12);
    layout->addLayout(buttons);

    // Each call links one pair, so the chain must be walked in order, starting from the last
    // option.
    QWidget* previous = Option1.back();
    for (QWidget* next : std::initializer_list<QWidget*>{Text1, Command4, Command8, IsDisplayJpnYearCheckbox,
                                                          Command7, Command6, Command5}) {
        setTabOrder(previous, next);
        previous = next;
    }

    Text1->installEventFilter(this);
    connect(Command4, &QPushButton::clicked, this, [this] { FontStyleForm::ShowInDirect(rFont, false, true, this); });
    connect(Command8, &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(rMeFont, false, true, this); });
    connect(IsDisplayJpnYearCheckbox, &QCheckBox::clicked, this,
            [this] { rIsDispalyJpnYear = IsDisplayJpnYearCheckbox->isChecked(); });
    connect(Command7, &QPushButton::clicked, this, [this] {
        // A click that did not take the focus from the box still checks it.
        if (Text1->hasFocus())
            Text1_LostFocus();
        // Also reached after a refused text: the check has by then put back the last accepted
        // interval, and the dialog closes with that one.
        ret = true;
        accept();
    });
    connect(Command6, &QPushButton::clicked, this, [this] {
        ret = false;
        reject();
    });
    connect(Command5, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
}

QString DateCtlForm::EraCheckCaption(double today)
{
    const auto parts = OleDate::ToParts(today);
    // A day that cannot be split into parts shows as year 0 instead of failing.
    const int year = parts ? parts->year : 0;
    // From the first day of Reiwa the era year is counted here: 2024 - 2018 = 6, padded to R06,
    // and 2019 gives R01. Earlier days are left to the locale's era format.
    const QString sample = today >= ReiwaFirstDay
                               ? QStringLiteral("R%1").arg(year - 2018, 2, 10, QLatin1Char('0'))
                               : LocaleDate::Format(today, QStringLiteral("gee"));
    return QStringLiteral("年表示に和暦を追加する。  　『表示例： ") + QString::number(year) + QLatin1Char('(') + sample
           + QStringLiteral(")』");
}

void DateCtlForm::showEvent(QShowEvent* event)
{
    // Loading waits for the first show because the caller sets the inputs after construction.
    // Later shows keep the current state and do not read the inputs again.
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored, and
    // must not move the dialog.
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

void DateCtlForm::Form_Load()
{
    ret = false;
    // While this is set, Option1_Click neither returns early nor replaces the caller's interval
    // with a default.
    loading_ = true;
    const int16_t form = rDateStyle;
    if (form >= 0 && form < int16_t(Option1.size())) {
        rDateStyle = -1;
        Option1[size_t(form)]->setChecked(true);
        Option1_Click(form);
    } else {
        // A form this program does not know selects no option and is kept.
        Label1->hide();
        Text1->hide();
        Label2->hide();
    }
    loading_ = false;
    IsDisplayJpnYearCheckbox->setChecked(rIsDispalyJpnYear);
    IsDisplayJpnYearCheckbox->setText(EraCheckCaption(OleDate::Today()));
}

void DateCtlForm::Option1_Click(int16_t index)
{
    // A click on the option already selected signals as well. Without this return, an interval of
    // 6 typed in form 4 would jump back to 12.
    if (index == rDateStyle && !loading_)
        return;
    if (!HasInterval(index)) {
        Label1->hide();
        Label2->hide();
        Text1->hide();
        // The interval keeps its value while hidden, but going on from form 1 to form 2 sets it to
        // 10, since form 1 is no day-tick form.
        rDateStyle = index;
        return;
    }
    const IntervalForm interval = IntervalOf(index);
    Label1->setText(QString::fromUtf16(interval.caption));
    Label2->setText(QString::fromUtf16(interval.unit));
    Label1->show();
    Text1->show();
    Label2->show();
    // Between the two day-tick forms the interval means the same and is kept;
    // while loading it is the caller's.
    if (!loading_ && !(IsDayTickForm(index) && IsDayTickForm(rDateStyle)))
        rMePitch = interval.defaultPitch;
    // Set after the test above, which needs the form being left: from 2 to 3 an interval of 5
    // stays, from 3 to 4 it becomes 12.
    rDateStyle = index;
    ShowPitch();
}

void DateCtlForm::ShowPitch()
{
    Text1->setText(TypeModule::FormatNumberOrBlank(rMePitch, MissingValue, 0, 4, 0));
}

void DateCtlForm::Text1_LostFocus()
{
    if (checking_ || !HasInterval(rDateStyle))
        return;
    checking_ = true;
    const int16_t maximum = IntervalOf(rDateStyle).maximum;
    const QString text = Text1->text();
    const int16_t result = TypeModule::CheckNumericText(text, 1, maximum, 2, 0);
    // Blank text is refused whatever the numeric check says of it. In form 4 the limit is 23, so
    // 24 is refused and the box shows the stored interval again.
    if (result != CheckValid || text.trimmed().isEmpty()) {
        RefusedInput::Tell(this, TypeModule::GetInputRangeMessage(result, QStringLiteral("1～%1").arg(maximum)));
        ShowPitch();
        if (Text1->isEnabled())
            FormModule::EnterAnew(*Text1);
    } else {
        rMePitch = TypeModule::TextToDoubleOr(text, rMePitch);
        // Written back from the stored number, so the box shows the standard format instead of the
        // typed spelling.
        ShowPitch();
    }
    // Both branches must reach this line; a return added before it would switch off the check for
    // as long as the dialog lives.
    checking_ = false;
}

bool DateCtlForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1) {
        if (event->type() == QEvent::FocusIn) {
            // Selects the text only when the focus really moved into the box, so returning from
            // another window leaves the user's selection alone.
            if (FormModule::FocusMoved(*event))
                FormModule::SelectAllOnFocus(Text1);
        } else if (event->type() == QEvent::FocusOut) {
            // Another window coming to the front or a menu is no move out of the box.
            if (FormModule::FocusMoved(*event))
                Text1_LostFocus();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // A true result ends the key here before the box sees it. Other keys, Tab included,
            // take the normal way.
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)
                return FormModule::NavigateByKey(this, key);
        }
    }
    // Focus events are only observed and still go on to the box, which needs them for its cursor.
    return QDialog::eventFilter(watched, event);
}
