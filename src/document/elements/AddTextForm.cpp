/*
 * Lets the user edit a text's strings, font, colour, size, direction and optional date anchor in a
 * modal dialog, and writes them back only after OK. The constructor copies the text's values into
 * members and fills the controls from them. While the dialog is open the controls hold most of the
 * edits; the OK handler reads them back into the members, and ShowInDirect then copies the members
 * into the text. The anchor is spread over a date box and two lists, which ShowDialogDate fills
 * from the date and DateOfControls joins again. A flag shared by the leaving check and the OK
 * handler keeps one bad date from being reported twice.
 */
#include "document/elements/AddTextForm.h"

#include "common/ApiWindow.h"
#include "common/FormModule.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/forms/DoubleInput.h"
#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/WaitCursor.h"
#include "document/dates/DateForm.h"
#include "document/elements/IFigText.h"
#include "drawing/ColorPalette.h"
#include "drawing/DrawDefine.h"
#include "drawing/FontsModule.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StyleImageLists.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <limits>

namespace {

// Kinds handed to FormatDateOrBlank, one for each control the date is split over: the date box,
// the hour list and the minute list.
constexpr int16_t SlashDateKind = 1;
constexpr int16_t HourKind = 80;
constexpr int16_t MinuteKind = 90;
// Formats every date, NoDate among them, as the box shows it.
constexpr double NeverBlank = std::numeric_limits<double>::quiet_NaN();

// Pads with a zero on the left, so 7 becomes "07". ShowDialogDate finds list entries by this text,
// so the padding has to agree with what the hour and minute kinds produce.
QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

bool AddTextForm::ShowInDirect(IFigText& rFig, QWidget* parent)
{
    // A fresh window for every use: the controls start again from the text.
    AddTextForm form(rFig, parent);
    // Cancel leaves here before the first setter, so the text stays exactly as it was. The form is
    // a local object, so its members can still be read after exec has returned.
    if (form.exec() != QDialog::Accepted)
        return false;
    rFig.SetStr(form.str_);
    rFig.SetStr2(form.str2_);
    rFig.Font().name = form.face_;
    rFig.Font().Size = form.size_;
    rFig.Font().Color = form.colour_;
    rFig.Font().Direction = form.direction_;
    rFig.SetSpecifyDate(form.anchored_);
    // The OK handler fills date_ even for a text that is not anchored, so the anchor flag decides
    // here whether that date is used.
    rFig.Setmdate(form.anchored_ ? form.date_ : NoDate);
    return true;
}

AddTextForm::AddTextForm(const IFigText& text, QWidget* parent)
    : QDialog(parent)
    , str_(text.str())
    , str2_(text.str2())
    , face_(text.Font().name)
    , size_(text.Font().Size)
    , colour_(text.Font().Color)
    , direction_(text.Font().Direction)
    , date_(text.mdate())
    , checks_(new FieldLeaveChecks(this))
    , Text{new QLineEdit(this), new QLineEdit(this)}
    , Combo1(new QComboBox(this))
    , sizeInput(new DoubleInput(this))
    , ExCombo1(new QComboBox(this))
    , Option1{new QRadioButton(QStringLiteral("縦書き"), this), new QRadioButton(QStringLiteral("横書き"), this)}
    , SpecifyDateCheck(new QCheckBox(QStringLiteral("始点位置を日時で指定"), this))
    , DateText(new QLineEdit(this))
    , CmbHStart(new QComboBox(this))
    , LblHstart(new QLabel(QStringLiteral("時"), this))
    , CmbMStart(new QComboBox(this))
    , LblMstart(new QLabel(QStringLiteral("分"), this))
    , CmdCalendarStart(new QPushButton(QStringLiteral("日付..."), this))
{
    const WaitCursor wait;
    setWindowTitle(QStringLiteral("文字列の追加"));
    setModal(true);
    Text[0]->setObjectName(QStringLiteral("Text_0"));
    Text[1]->setObjectName(QStringLiteral("Text_1"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    sizeInput->setObjectName(QStringLiteral("sizeInput"));
    ExCombo1->setObjectName(QStringLiteral("ExCombo1"));
    Option1[0]->setObjectName(QStringLiteral("Option1_0"));
    Option1[1]->setObjectName(QStringLiteral("Option1_1"));
    SpecifyDateCheck->setObjectName(QStringLiteral("SpecifyDateCheck"));
    DateText->setObjectName(QStringLiteral("DateText"));
    CmbHStart->setObjectName(QStringLiteral("CmbHStart"));
    LblHstart->setObjectName(QStringLiteral("LblHstart"));
    CmbMStart->setObjectName(QStringLiteral("CmbMStart"));
    LblMstart->setObjectName(QStringLiteral("LblMstart"));
    CmdCalendarStart->setObjectName(QStringLiteral("CmdCalendarStart"));
    auto* command2 = new QPushButton(QStringLiteral("OK"), this);
    auto* command3 = new QPushButton(QStringLiteral("キャンセル"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    command3->setObjectName(QStringLiteral("Command3"));
    // Enter belongs to OK. Dialog buttons are auto-default unless told otherwise and would take
    // Enter while they have the focus, so this is switched off for the cancel and calendar
    // buttons.
    command2->setDefault(true);
    command3->setAutoDefault(false);
    CmdCalendarStart->setAutoDefault(false);
    Text[0]->setMinimumWidth(280);
    Combo1->setMinimumWidth(200);
    sizeInput->setFixedWidth(70);
    // Measured from a sample date in the box's own font, so the width follows the font in use; the
    // 16 extra pixels leave room around the text.
    DateText->setFixedWidth(DateText->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) + 16);

    // Layout: strings, then font, colour and size beside the direction, then the anchor.
    auto* strings = new QGridLayout;
    strings->addWidget(new QLabel(QStringLiteral("文字列"), this), 0, 0);
    strings->addWidget(Text[0], 0, 1);
    strings->addWidget(Text[1], 1, 1);
    strings->setColumnStretch(1, 1);

    auto* format = new QGridLayout;
    format->addWidget(new QLabel(QStringLiteral("フォント"), this), 0, 0);
    format->addWidget(Combo1, 0, 1, 1, 3);
    format->addWidget(new QLabel(QStringLiteral("色"), this), 1, 0);
    format->addWidget(ExCombo1, 1, 1, 1, 3);
    format->addWidget(new QLabel(QStringLiteral("サイズ"), this), 2, 0);
    format->addWidget(sizeInput, 2, 1);
    format->addWidget(new QLabel(QStringLiteral("mm"), this), 2, 2);
    format->setColumnStretch(3, 1);
    auto* direction = new QGroupBox(QStringLiteral("作図方向"), this);
    auto* directionColumn = new QVBoxLayout(direction);
    directionColumn->addWidget(Option1[1]);
    directionColumn->addWidget(Option1[0]);
    directionColumn->addStretch(1);
    auto* formatRow = new QHBoxLayout;
    formatRow->addLayout(format, 1);
    formatRow->addWidget(direction);

    auto* anchor = new QHBoxLayout;
    anchor->addWidget(DateText);
    anchor->addWidget(CmbHStart);
    anchor->addWidget(LblHstart);
    anchor->addWidget(CmbMStart);
    anchor->addWidget(LblMstart);
    anchor->addWidget(CmdCalendarStart);
    anchor->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(command2);
    buttons->addWidget(command3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(strings);
    layout->addLayout(formatRow);
    layout->addWidget(SpecifyDateCheck, 0, Qt::AlignLeft);
    layout->addLayout(anchor);
    layout->addLayout(buttons);

    FillFontCombo(face_);
    FillColorCombo(colour_);
    sizeInput->DefaultSetting(1.0, 99.9, 2, 1, true, size_, false);
    (direction_ == 0 ? Option1[0] : Option1[1])->setChecked(true);
    // The position in Option1 is also the direction code: 0 vertical, 1 horizontal. The clicked
    // signal is not sent by setChecked, so the initial selection does not write direction_; a code
    // other than 0 or 1 shows as horizontal and is kept until a button is clicked.
    for (int index : {0, 1})
        connect(Option1[index], &QRadioButton::clicked, this, [this, index] { direction_ = int16_t(index); });

    Text[0]->setText(str_);
    Text[1]->setText(str2_);
    // The entries are added in order from zero, so an entry's index is its hour or minute.
    // DateOfControls and the calendar handler rely on this and use currentIndex as the number
    // itself.
    for (int hour = 0; hour < 24; ++hour)
        CmbHStart->addItem(TwoDigits(hour));
    for (int minute = 0; minute < 60; ++minute)
        CmbMStart->addItem(TwoDigits(minute));
    ShowDialogDate();
    // The dialog opens unanchored even for a text that has an anchor. As setChecked does not send
    // clicked, the handler is called directly to set anchored_ and disable the date controls.
    SpecifyDateCheck->setChecked(false);
    SpecifyDateCheckClick();

    for (QLineEdit* box : {Text[0], Text[1], DateText})
        FormModule::UseEntryConvention(box);
    // The box's check is registered here so that the OK handler can also run it through
    // CheckFocusedBox.
    checks_->Add(DateText, [this] { return LeaveDateText(); });
    checks_->SetNoCheckTarget(command3);

    QWidget* const tabOrder[] = {Text[0], Text[1], Combo1, Option1[0], ExCombo1, sizeInput, Option1[1], SpecifyDateCheck, DateText,
                 CmbHStart, CmbMStart, CmdCalendarStart, command2, command3};
    // setTabOrder links two widgets at a time, so the pairs must be set from first to last, each
    // starting where the one before ended.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(SpecifyDateCheck, &QCheckBox::clicked, this, &AddTextForm::SpecifyDateCheckClick);
    connect(CmdCalendarStart, &QPushButton::clicked, this, &AddTextForm::CmdCalendarStartClick);
    connect(command2, &QPushButton::clicked, this, &AddTextForm::Command2Click);
    connect(command3, &QPushButton::clicked, this, &QDialog::reject);
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. Skipping them keeps the dialog where the user moved it and leaves the focus alone.
void AddTextForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormModule::CenterForm(this);
        Text[0]->setFocus(Qt::OtherFocusReason);
    }
}

// Faces are added in the order of the font list, so the index from FontIndexOf can be used
// directly as the combo's index.
void AddTextForm::FillFontCombo(const QString& face)
{
    for (int16_t i = 0; i <= FontsModule::FontCount(); ++i)
        Combo1->addItem(FontsModule::FontFace(i));
    // A face missing from this machine's list selects nothing.
    Combo1->setCurrentIndex(FontsModule::FontIndexOf(face));
    ApiWindow::SetComboDropHeight(Combo1, ApiWindow::FontListDropRows);
}

// Name, image and position share one index, which is the colour code. That lets the code select
// its entry here and lets the OK handler read the chosen entry back as a code.
void AddTextForm::FillColorCombo(int16_t colour)
{
    ImageComboModule::SetImageList(*ExCombo1, &StyleImageLists::ColorList());
    const auto names = DrawDefine::GetColorNames();
    for (int16_t i = 0; i < int16_t(names.size()); ++i)
        ImageComboModule::AddComboItem(*ExCombo1, names[std::size_t(i)], i);
    ImageComboModule::SetComboIndex(*ExCombo1, colour);
}

// Splits date_ over the three controls without changing it. For nine o'clock the text "09" is
// found at index 9; a text that is not in the list gives -1, which is raised to 0 so that both
// lists have a selection.
void AddTextForm::ShowDialogDate()
{
    DateText->setText(TypeModule::FormatDateOrBlank(date_, NeverBlank, SlashDateKind));
    const QString hour = TypeModule::FormatDateOrBlank(date_, NeverBlank, HourKind);
    const QString minute = TypeModule::FormatDateOrBlank(date_, NeverBlank, MinuteKind);
    CmbHStart->setCurrentIndex(std::max(0, CmbHStart->findText(hour)));
    CmbMStart->setCurrentIndex(std::max(0, CmbMStart->findText(minute)));
}

// Disabling the controls leaves their contents in place, so a date already entered is there again
// when the box is ticked once more.
void AddTextForm::SpecifyDateCheckClick()
{
    anchored_ = SpecifyDateCheck->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(DateText), static_cast<QWidget*>(CmbHStart),
                             static_cast<QWidget*>(LblHstart), static_cast<QWidget*>(CmbMStart),
                             static_cast<QWidget*>(LblMstart), static_cast<QWidget*>(CmdCalendarStart)})
        control->setEnabled(anchored_);
}

// A box that is empty or holds only spaces is refused here, whatever CheckDateTimeText would say
// of it.
bool AddTextForm::DateTextIsValid() const
{
    const QString text = DateText->text();
    return !text.trimmed().isEmpty() && TypeModule::CheckDateTimeText(text) == CheckValid;
}

// Sets dateRefused_ anew each time it runs, so a valid date also clears an earlier refusal. An
// accepted date is rewritten in the box's own form.
bool AddTextForm::LeaveDateText()
{
    dateRefused_ = !DateTextIsValid();
    if (dateRefused_) {
        // The box keeps the text as typed.
        MessageBoxes::Show(this, QStringLiteral("日時の指定方法が違います。"), MessageBoxes::Icon::Warning);
        return false;
    }
    // A time typed here is dropped: the hour and minute come from the lists.
    const double typed = TypeModule::TextToDateOr(DateText->text(), NoDate);
    DateText->setText(TypeModule::FormatDateOrBlank(typed, NeverBlank, SlashDateKind));
    return true;
}

// Takes year, month and day from the box and the time from the lists: 2024/05/07 with hour index 9
// and minute index 30 gives 09:30 on that day. A date that cannot be split or joined again gives
// NoDate.
double AddTextForm::DateOfControls() const
{
    const auto parts = OleDate::ToParts(TypeModule::TextToDateOr(DateText->text(), NoDate));
    if (!parts)
        return NoDate;
    return OleDate::FromParts(parts->year, parts->month, parts->day, CmbHStart->currentIndex(),
                              CmbMStart->currentIndex())
        .value_or(NoDate);
}

void AddTextForm::CmdCalendarStartClick()
{
    // The calendar starts from the dialog date at the hour and minute of the
    // lists; with no dialog date it opens on today.
    double start = NoDate;
    // Years outside 1900 to 2100 leave start at NoDate, just as a date without parts does.
    if (const auto parts = OleDate::ToParts(date_); parts && parts->year >= 1900 && parts->year <= 2100)
        start = OleDate::FromParts(parts->year, parts->month, parts->day, CmbHStart->currentIndex(),
                                   CmbMStart->currentIndex())
                    .value_or(NoDate);
    const double picked = DateForm::Pick(this, start, 2);
    // NoDate means that nothing was picked; the date and the controls then stay as they are.
    if (picked == NoDate)
        return;
    // The date must be stored first, because ShowDialogDate reads it from the member. The new date
    // replaces whatever text was refused, so the refusal is cleared as well.
    date_ = picked;
    ShowDialogDate();
    dateRefused_ = false;
    DateText->setFocus(Qt::OtherFocusReason);
}

void AddTextForm::Command2Click()
{
    // Enter triggers OK without moving the focus out of the date box, so the check that normally
    // runs on leaving is run here. A refusal keeps the dialog open.
    if (!checks_->CheckFocusedBox())
        return;
    // An anchored text needs a date; a disabled date box is not read for one.
    if (anchored_ && !DateTextIsValid()) {
        // The leaving check may have reported this text already. The flag suppresses one repeat
        // and is then cleared, so pressing OK again with the same bad date does show the message.
        if (!dateRefused_)
            MessageBoxes::Show(this, QStringLiteral("日時の指定方法が違います。"), MessageBoxes::Icon::Warning);
        dateRefused_ = false;
        FormModule::EnterAnew(*DateText);
        return;
    }
    str_ = Text[0]->text();
    str2_ = Text[1]->text();
    size_ = sizeInput->getValue();
    // With no entry chosen (a face not installed here) the face is kept.
    if (Combo1->currentIndex() >= 0)
        face_ = Combo1->currentText();
    colour_ = ImageComboModule::GetComboIndex(*ExCombo1);
    anchored_ = SpecifyDateCheck->isChecked();
    date_ = DateOfControls();
    accept();
}
