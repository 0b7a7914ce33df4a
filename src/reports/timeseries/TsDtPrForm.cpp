/*
 * Lets the user edit the head texts, period, decimals and options of a time-series sheet and
 * writes them to the print header its kind points to. The constructor builds the boxes from the
 * kind, registers the leave checks and then has Load copy the header into the boxes. Nothing is
 * written back until OK has passed the entry checks and found a valid period, so Cancel leaves the
 * header alone. The period is held as text in the two date labels, which OK turns back into
 * reading indexes. The last accepted entries and the last refused box are kept between checks.
 */
#include "reports/timeseries/TsDtPrForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "document/dates/DateForm.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "print/PrintHeader.h"
#include "print/PrintModule.h"

#include <QButtonGroup>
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

// Only the wording for the message; the limits that are enforced stand as numbers in
// LeaveElevation and must be changed together with this text.
const QString ElevationRange = QStringLiteral("-999.999～9999.999");

// With maxChars 0 the box keeps QLineEdit's own default length. The limit counts characters, not
// bytes, so it does not replace the byte check in LeaveText.
QLineEdit* Box(const QString& name, int maxChars = 0)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    if (maxChars > 0)
        box->setMaxLength(maxChars);
    FormModule::UseEntryConvention(box);
    return box;
}

// A half-width character takes one byte in code page 932, so a byte limit can be told to the user
// as that many half-width characters: 60 gives "半角60文字".
QString LimitText(int bytes)
{
    return QStringLiteral("半角%1文字").arg(bytes);
}

} // namespace

// The kind is kept as a reference, not copied, so the caller's description must outlive the
// dialog. Its header pointer must be set, because Load and the OK handler dereference it without a
// test.
TsDtPrForm::TsDtPrForm(const TsDtPrKind& kind, int16_t datetype, QWidget* parent)
    : QDialog(parent), kind_(kind), datetype_(datetype), checks_(new FieldLeaveChecks(this))
{
    setObjectName(QStringLiteral("TsDtPrForm"));
    setWindowTitle(kind.caption);
    setModal(true);

    Text1 = Box(QStringLiteral("Text1"));
    Text2 = Box(QStringLiteral("Text2"));
    Text7 = Box(QStringLiteral("Text7"), 80);
    Text6 = Box(QStringLiteral("Text6"), 80);
    Text3 = Box(QStringLiteral("Text3"), 80);
    Text9 = Box(QStringLiteral("Text9"));
    Text4 = Box(QStringLiteral("Text4"));
    Text5 = Box(QStringLiteral("Text5"));
    Text8 = Box(QStringLiteral("Text8"));
    Text5->setAlignment(Qt::AlignRight);
    // Wide enough for 31 full-width characters. The longest limit in rules_, 60 bytes, is 30
    // characters of two bytes each, so a full entry shows without scrolling.
    const int textWidth = Text1->fontMetrics().horizontalAdvance(QString(31, QChar(0x3042))) + 12;
    for (QLineEdit* box : {Text1, Text2, Text7, Text6, Text3})
        box->setMinimumWidth(textWidth);
    // The same reckoning for the title word: its 30 bytes are 15 full-width characters, and the
    // width allows 16.
    const int shortWidth = Text4->fontMetrics().horizontalAdvance(QString(16, QChar(0x3042))) + 12;
    Text9->setMinimumWidth(shortWidth);
    for (QLineEdit* box : {Text4, Text8})
        box->setFixedWidth(Text4->fontMetrics().horizontalAdvance(QStringLiteral("mmmmmmmmmmmm")) + 12);
    Text5->setFixedWidth(Text5->fontMetrics().horizontalAdvance(QStringLiteral("-9999.999")) + 24);

    auto* fields = new QGridLayout;
    int row = 0;
    // Takes the next grid row and advances the shared counter, so the blocks added later with
    // row++ follow beneath. The box spans two columns, which makes the row as wide as the
    // three-column groups.
    const auto addRow = [&](const QString& caption, QWidget* box) {
        fields->addWidget(new QLabel(caption), row, 0);
        fields->addWidget(box, row++, 1, 1, 2);
    };
    addRow(QStringLiteral("現場名"), Text1);
    addRow(kind.nameCaption, Text2);
    addRow(QStringLiteral("測線名"), Text7);
    addRow(QStringLiteral("ブロック名"), Text6);
    addRow(QStringLiteral("備考"), Text3);

    auto* period = new QGroupBox(QStringLiteral("印刷範囲"));
    auto* periodRow = new QHBoxLayout(period);
    // Formats 2 and 4 give the longer dates, and with an interval above 0 a time follows the date.
    // Only then are the labels made two lines high; the width is measured for the date part alone.
    const bool tall = (CurrentDateFormat == 2 || CurrentDateFormat == 4) && datetype_ > 0;
    const int dateWidth = fontMetrics().horizontalAdvance(tall ? QStringLiteral("平成30年12月31日") :
                                                                 QStringLiteral("2005/12/31 00:00:00")) + 16;
    for (int i = 0; i < 2; ++i) {
        // References to the array slots, so the assignments below fill the LabelDate and
        // CommandDate members themselves.
        QLabel*& label = LabelDate[size_t(i)];
        label = new QLabel;
        label->setObjectName(QStringLiteral("LabelDate_%1").arg(i));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(dateWidth);
        // A long date with its time wraps onto a second line.
        label->setWordWrap(tall);
        label->setMinimumHeight(fontMetrics().height() * (tall ? 2 : 1) + 6);
        QPushButton*& button = CommandDate[size_t(i)];
        button = new QPushButton(QStringLiteral("..."));
        button->setObjectName(QStringLiteral("CommandDate_%1").arg(i));
        // A push button in a QDialog is auto-default unless told otherwise, and Return in a text
        // box could then open the calendar.
        button->setAutoDefault(false);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
        // The index is captured by value because the loop variable is gone by the time the button
        // is clicked.
        connect(button, &QPushButton::clicked, this, [this, i] { CommandDateClick(i); });
    }
    periodRow->addWidget(new QLabel(QStringLiteral("開始")));
    periodRow->addWidget(LabelDate[0]);
    periodRow->addWidget(CommandDate[0]);
    periodRow->addWidget(new QLabel(QStringLiteral("～ 終了")));
    periodRow->addWidget(LabelDate[1]);
    periodRow->addWidget(CommandDate[1]);
    fields->addWidget(period, row++, 0, 1, 3);

    auto* decimals = new QGroupBox(QStringLiteral("小数部桁数"));
    auto* decimalsRow = new QHBoxLayout(decimals);
    auto* decimalsGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        // Button i stands for i + firstDecimal places. With firstDecimal 2 and maxDecimals 3 the
        // visible buttons read 2, 3 and 4, and the fourth is created but hidden. Load and
        // CommandOKClick use the same offset.
        Option2[size_t(i)] = new QRadioButton(QStringLiteral("第 %1 位").arg(i + kind.firstDecimal));
        Option2[size_t(i)]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        decimalsGroup->addButton(Option2[size_t(i)], i);
        decimalsRow->addWidget(Option2[size_t(i)]);
        Option2[size_t(i)]->setVisible(i < kind.maxDecimals);
    }
    decimalsRow->addStretch(1);
    fields->addWidget(decimals, row++, 0, 1, 3);

    auto* left = new QGridLayout;
    auto* valueUnit = new QLabel(QStringLiteral("観測値単位"));
    valueUnit->setObjectName(QStringLiteral("Label5"));
    auto* titleLabel = new QLabel(QStringLiteral("観測値名"));
    left->addWidget(titleLabel, 0, 0);
    left->addWidget(Text9, 0, 1);
    left->addWidget(valueUnit, 1, 0);
    left->addWidget(Text4, 1, 1, Qt::AlignLeft);
    left->addWidget(new QLabel(kind.elevationCaption), 2, 0);
    auto* elevation = new QHBoxLayout;
    elevation->addWidget(Text5);
    elevation->addWidget(new QLabel(QStringLiteral("m")));
    elevation->addStretch(1);
    left->addLayout(elevation, 2, 1);

    FrameOutput = new QGroupBox(QStringLiteral("出力計算項目"));
    FrameOutput->setObjectName(QStringLiteral("FrameOutput"));
    auto* output = new QGridLayout(FrameOutput);
    auto* modeGroup = new QButtonGroup(this);
    Option1[0] = new QRadioButton(QStringLiteral("累積"));
    Option1[1] = new QRadioButton(QStringLiteral("前回差"));
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        modeGroup->addButton(Option1[size_t(i)], i);
        output->addWidget(Option1[size_t(i)], 0, i);
    }
    output->addWidget(new QLabel(QStringLiteral("単位")), 1, 0);
    output->addWidget(Text8, 1, 1);
    auto* options = new QHBoxLayout;
    options->addLayout(left);
    options->addWidget(FrameOutput, 0, Qt::AlignTop);
    options->addStretch(1);
    fields->addLayout(options, row++, 0, 1, 3);

    // Controls the kind does not use are hidden, not left out, so Load can fill every box without
    // asking for the kind. CheckAllInputs skips the hidden text boxes, and OK leaves their header
    // fields untouched.
    titleLabel->setVisible(kind.titleWord);
    Text9->setVisible(kind.titleWord);
    valueUnit->setVisible(kind.units);
    Text4->setVisible(kind.units);
    FrameOutput->setVisible(kind.units);

    auto* notes = new QLabel(kind.note + QStringLiteral("\n※ 印刷範囲は設定期間内の実在データとなります"));
    notes->setObjectName(QStringLiteral("Label8"));
    notes->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));

    Command3 = new QPushButton(QStringLiteral("OK"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4 = new QPushButton(QStringLiteral("キャンセル"));
    Command4->setObjectName(QStringLiteral("Command4"));
    Command5 = new QPushButton(QStringLiteral("ヘルプ"));
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setVisible(kind.helpTopic != 0);
    for (QPushButton* b : {Command3, Command4, Command5})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command5);
    buttons->addStretch(1);
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(notes);
    layout->addLayout(buttons);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Top to bottom, as the boxes stand.
    QWidget* order[] = {Text1,      Text2,      Text7,      Text6,      Text3,      CommandDate[0], CommandDate[1],
                        Option2[0], Option2[1], Option2[2], Option2[3], Text9,      Text4,          Text5,
                        Option1[0], Option1[1], Text8,      Command3,   Command4,   Command5};
    // Chains each control to the next, the hidden ones included; Qt passes over hidden widgets
    // when tabbing.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // The limits are bytes in code page 932. The order of the entries must match the texts array
    // in Load, which pairs the two by position.
    rules_ = {{Text1, 60, {}}, {Text2, 60, {}}, {Text7, 50, {}}, {Text6, 50, {}},
              {Text3, 50, {}}, {Text9, 30, {}}, {Text4, 10, {}}, {Text8, 10, {}}};
    // The check holds a reference to the element inside rules_, so the vector must not grow or be
    // reassigned after this loop, or the reference would dangle.
    for (TextRule& rule : rules_)
        checks_->Add(rule.box, [this, &rule] { return LeaveText(rule); });
    checks_->Add(Text5, [this] { return LeaveElevation(); });
    checks_->SetNoCheckTarget(Command4);

    connect(Command3, &QPushButton::clicked, this, &TsDtPrForm::CommandOKClick);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command5, &QPushButton::clicked, this, [this] { HelpTopics::Show(kind_.helpTopic); });
    // Comes after rules_ is filled, since Load reaches the text boxes only through it.
    Load();
    FormModule::CenterForm(this);
}

TsDtPrForm::~TsDtPrForm() = default;

// Fills the controls from the header. The texts also become the accepted values, so the first
// refused entry falls back to what the header held.
void TsDtPrForm::Load()
{
    const PrintHeader& h = *kind_.header;
    const QString texts[] = {h.GenbaName, h.KeikiName, h.Sokusen,   h.BlockName,
                             h.Bikou,     h.TitleWord, h.ValueUnit, h.ChangeUnit};
    for (size_t i = 0; i < rules_.size(); ++i) {
        rules_[i].accepted = texts[i];
        rules_[i].box->setText(texts[i]);
    }
    elevation_ = h.Hyoukou;
    Text5->setText(ElevationText(elevation_));
    LabelDate[0]->setText(ReadingDateText(h.StartIndex));
    LabelDate[1]->setText(ReadingDateText(h.EndIndex));
    // A change mode outside 0 and 1 is pulled to the nearer button, so one of the two is checked.
    Option1[size_t(std::clamp<int>(h.ChangeMode, 0, 1))]->setChecked(true);
    const int decimals = kind_.getDecimals ? kind_.getDecimals() : 1;
    // Inverse of the button labels: 3 decimals with firstDecimal 2 check button 1. Values out of
    // range go to the first or last visible button. The clamp needs a maxDecimals of at least 1,
    // or its upper bound would fall below 0.
    Option2[size_t(std::clamp(decimals - kind_.firstDecimal, 0, kind_.maxDecimals - 1))]->setChecked(true);
}

QString TsDtPrForm::ElevationText(double value) const
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 4, 9, 3);
}

// Gives an empty text for an index outside the readings, such as the -1 of an instrument without
// data. The time is added only if the date gave a text and the interval is finer than a day.
QString TsDtPrForm::ReadingDateText(int32_t index) const
{
    const PrintHeader& h = *kind_.header;
    // The smaller of the stated count and the real vector size, so a DateCount larger than Dates
    // cannot lead past its end.
    const int32_t count = std::min<int64_t>(h.DateCount, int64_t(h.Dates.size()));
    if (index < 0 || index >= count)
        return {};
    const double date = h.Dates[size_t(index)];
    const QString text = TypeModule::FormatDateOrBlank(date, NoDate, CurrentDateFormat);
    if (text.isEmpty() || datetype_ <= 0)
        return text;
    return text + QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, kind_.timeCode);
}

// Scans in index order and skips undated readings, so the result is the nearest reading only if
// the dates ascend. With readings on days 1, 3 and 5, a start of day 2 and an end of day 4 both
// give index 1.
int32_t TsDtPrForm::FindReadingIndex(const QString& text, bool last) const
{
    const double date = TypeModule::TextToDateOr(text, NoDate);
    if (date == NoDate)
        return -1;
    const PrintHeader& h = *kind_.header;
    const int32_t count = std::min<int64_t>(h.DateCount, int64_t(h.Dates.size()));
    if (!last) {
        for (int32_t i = 0; i < count; ++i) {
            const double d = h.Dates[size_t(i)];
            if (d != NoDate && d >= date)
                return i;
        }
        return -1;
    }
    for (int32_t i = count - 1; i >= 0; --i) {
        const double d = h.Dates[size_t(i)];
        if (d != NoDate && d <= date)
            return i;
    }
    return -1;
}

// Measures the entry in code page 932 bytes: 31 full-width characters are 62 bytes and fail a
// limit of 60. A refused text is replaced by the last accepted one, and the box is remembered
// until a later check of it passes.
bool TsDtPrForm::LeaveText(TextRule& rule)
{
    if (Cp932::ByteLength(rule.box->text()) <= rule.maxBytes) {
        rule.accepted = rule.box->text();
        if (refusedBox_ == rule.box)
            refusedBox_ = nullptr;
        return true;
    }
    refusedBox_ = rule.box;
    MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(2, LimitText(rule.maxBytes)), MessageBoxes::Icon::Warning);
    rule.box->setText(rule.accepted);
    return false;
}

// Works as LeaveText does, with elevation_ as the value to fall back on. An accepted entry is read
// into elevation_ and written back through ElevationText, so the box shows the uniform format.
bool TsDtPrForm::LeaveElevation()
{
    const int16_t result = TypeModule::CheckNumericText(Text5->text(), -999.999, 9999.999, 4, 3);
    if (result != 0) {
        refusedBox_ = Text5;
        MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(result, ElevationRange), MessageBoxes::Icon::Warning);
        Text5->setText(ElevationText(elevation_));
        return false;
    }
    elevation_ = TypeModule::TextToDoubleOr(Text5->text(), MissingValue);
    Text5->setText(ElevationText(elevation_));
    if (refusedBox_ == Text5)
        refusedBox_ = nullptr;
    return true;
}

bool TsDtPrForm::CheckAllInputs()
{
    if (!checks_->CheckFocusedBox())
        return false;
    // After a refusal the box already holds its old, valid text, which the loop below would pass.
    // The remembered box stops OK from saving that text in place of the entry the user just made,
    // and sends the user back to it.
    if (refusedBox_) {
        FormModule::EnterAnew(*refusedBox_);
        return false;
    }
    // Return reaches OK without the focus leaving a box: every box is checked again.
    for (TextRule& rule : rules_) {
        // Stops at the first failure, so one message appears at a time. Boxes hidden for this kind
        // are not checked.
        if (rule.box->isVisible() && !LeaveText(rule)) {
            FormModule::EnterAnew(*rule.box);
            return false;
        }
    }
    if (!LeaveElevation()) {
        FormModule::EnterAnew(*Text5);
        return false;
    }
    return true;
}

// Uses the label's text as the calendar's starting date, or today when it cannot be read as a
// date.
void TsDtPrForm::CommandDateClick(int index)
{
    QLabel* label = LabelDate[size_t(index)];
    double start = TypeModule::TextToDateOr(label->text(), NoDate);
    if (start == NoDate)
        start = OleDate::Today();
    const double chosen =
        DateForm::Pick(this, start, std::min<int16_t>(datetype_, 2), QStringLiteral("印刷期間の設定"));
    // A cancelled calendar leaves the label as it was, an empty one too.
    if (chosen == NoDate)
        return;
    // Must stay in the form ReadingDateText gives, a date and then a time for intervals above 0,
    // because OK parses this text again.
    QString text = TypeModule::FormatDateOrBlank(chosen, NoDate, CurrentDateFormat);
    if (datetype_ > 0)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(chosen, NoDate, kind_.timeCode);
    label->setText(text);
}

void TsDtPrForm::CommandOKClick()
{
    if (!CheckAllInputs())
        return;
    const int32_t start = FindReadingIndex(LabelDate[0]->text(), false);
    const int32_t end = FindReadingIndex(LabelDate[1]->text(), true);
    // A period that falls between two readings also ends here. With readings on days 1 and 5, a
    // period from day 2 to day 4 gives start index 1 and end index 0.
    if (start < 0 || end < 0 || end < start) {
        MessageBoxes::Show(this, QStringLiteral("設定期間が不正です。"), MessageBoxes::Icon::Warning);
        return;
    }
    // From here on nothing can refuse, so the header receives either all of the entries or none.
    PrintHeader& h = *kind_.header;
    h.GenbaName = Text1->text();
    h.KeikiName = Text2->text();
    h.StartIndex = start;
    h.EndIndex = end;
    h.Bikou = Text3->text();
    h.BlockName = Text6->text();
    h.Hyoukou = TypeModule::TextToDoubleOr(Text5->text(), MissingValue);
    h.Sokusen = Text7->text();
    // Kinds without these controls keep whatever the header already holds.
    if (kind_.titleWord)
        h.TitleWord = Text9->text();
    if (kind_.units) {
        h.ValueUnit = Text4->text();
        h.ChangeUnit = Text8->text();
        h.ChangeMode = Option1[1]->isChecked() ? 1 : 0;
    }
    int decimals = kind_.firstDecimal;
    // Turns the checked button back into a number of places: button 1 with firstDecimal 2 gives 3.
    for (int i = 0; i < 4; ++i)
        if (Option2[size_t(i)]->isChecked())
            decimals = i + kind_.firstDecimal;
    if (kind_.setDecimals)
        kind_.setDecimals(decimals);
    int16_t flag = 1;
    // Passes the same index range that was just stored in the header, so the ticked rows and the
    // period agree.
    PrintModule::CheckDateRowsInRange(kind_.kind, start, end, flag);
    accept();
}
