/*
 * Edits a copy of the shared print header and writes it back on OK. Load fills the boxes and the
 * last accepted values from PrintModule each time the dialog is shown; leaving a box runs its
 * check, which either takes the entry over or puts the accepted one back. OK repeats the checks,
 * turns the two date labels into indexes of PrintDates, and stores only when all of this and
 * CheckMore succeed. Derived dialogs join in through LoadMore, PeriodRefusal, CheckMore and
 * StoreMore.
 */
#include "print/DetailPrintForm.h"

#include "common/FormModule.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "document/dates/DateForm.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "print/PrintModule.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int16_t TimeFormat = 70;
const QString ElevationRange = QStringLiteral("-999.999～9999.999");

QLabel* Named(QLabel* label, const QString& name)
{
    label->setObjectName(name);
    return label;
}

// Makes an entry box without a parent; it belongs to the dialog once the layout holding it is
// installed there. A maxChars of 0 keeps the length QLineEdit has by default.
QLineEdit* Box(const QString& name, int maxChars = 0)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    if (maxChars > 0)
        box->setMaxLength(maxChars);
    FormModule::UseEntryConvention(box);
    return box;
}

} // namespace

DetailPrintForm::DetailPrintForm(QWidget* parent, QWidget* section)
    : QDialog(parent), checks_(new FieldLeaveChecks(this))
{
    setObjectName(QStringLiteral("DetailPrintForm"));
    setWindowTitle(QStringLiteral("印刷の設定"));
    setModal(true);

    Text1 = Box(QStringLiteral("Text1"));
    Text2 = Box(QStringLiteral("Text2"));
    // The 80 counts characters and only caps typing. The binding limit is the byte count in
    // rules_, checked by LeaveText.
    Text5 = Box(QStringLiteral("Text5"), 80);
    Text6 = Box(QStringLiteral("Text6"), 80);
    Text3 = Box(QStringLiteral("Text3"), 80);
    Text8 = Box(QStringLiteral("Text8"), 80);
    Text4 = Box(QStringLiteral("Text4"));
    Text4->setAlignment(Qt::AlignRight);
    // 30 full-width characters show whole.
    const int textWidth = Text1->fontMetrics().horizontalAdvance(QString(31, QChar(0x3042))) + 12;
    for (QLineEdit* box : {Text1, Text2, Text5, Text6, Text3, Text8})
        box->setMinimumWidth(textWidth);
    Text4->setFixedWidth(Text4->fontMetrics().horizontalAdvance(QStringLiteral("-9999.999")) + 24);
    Label2 = Named(new QLabel(QStringLiteral("孔番号")), QStringLiteral("Label2"));
    Label5 = Named(new QLabel(QStringLiteral("孔口標高")), QStringLiteral("Label5"));
    Label13 = Named(new QLabel(QStringLiteral("設置位置")), QStringLiteral("Label13"));

    auto* fields = new QGridLayout;
    int row = 0;
    auto addRow = [&](QLabel* label, QWidget* box) {
        fields->addWidget(label, row, 0);
        fields->addWidget(box, row, 1);
        ++row;
    };
    addRow(new QLabel(QStringLiteral("現場名")), Text1);
    addRow(Label2, Text2);
    addRow(new QLabel(QStringLiteral("測線名")), Text5);
    addRow(new QLabel(QStringLiteral("ブロック名")), Text6);
    addRow(new QLabel(QStringLiteral("備考")), Text3);
    addRow(Label13, Text8);
    // An optional section takes a grid row of its own; without one the row number does not advance
    // and no gap is left.
    if (section)
        fields->addWidget(section, row++, 0, 1, 2);

    auto* period = new QGroupBox(QStringLiteral("印刷範囲"));
    auto* periodRow = new QHBoxLayout(period);
    const int dateWidth = fontMetrics().horizontalAdvance(QStringLiteral("平成30年12月31日 00:00")) + 16;
    for (int i = 0; i < 2; ++i) {
        LabelDate[size_t(i)] = Named(new QLabel, QStringLiteral("LabelDate_%1").arg(i));
        LabelDate[size_t(i)]->setFrameShape(QFrame::Panel);
        LabelDate[size_t(i)]->setFrameShadow(QFrame::Sunken);
        LabelDate[size_t(i)]->setMinimumWidth(dateWidth);
        CommandDate[size_t(i)] = new QPushButton(QStringLiteral("..."));
        CommandDate[size_t(i)]->setObjectName(QStringLiteral("CommandDate_%1").arg(i));
        CommandDate[size_t(i)]->setAutoDefault(false);
        CommandDate[size_t(i)]->setFixedWidth(CommandDate[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
        // i is captured by value because the loop variable is gone by the time the button is
        // clicked.
        connect(CommandDate[size_t(i)], &QPushButton::clicked, this, [this, i] { CommandDateClick(i); });
    }
    periodRow->addWidget(new QLabel(QStringLiteral("開始")));
    periodRow->addWidget(LabelDate[0]);
    periodRow->addWidget(CommandDate[0]);
    periodRow->addWidget(new QLabel(QStringLiteral("～")));
    periodRow->addWidget(new QLabel(QStringLiteral("終了")));
    periodRow->addWidget(LabelDate[1]);
    periodRow->addWidget(CommandDate[1]);
    fields->addWidget(period, row++, 0, 1, 2);

    auto* elevation = new QHBoxLayout;
    elevation->addWidget(Text4);
    elevation->addWidget(new QLabel(QStringLiteral("m")));
    elevation->addStretch(1);
    fields->addWidget(Label5, row, 0);
    fields->addLayout(elevation, row++, 1);

    auto* notes = new QLabel(QStringLiteral("※ ここで設定されたデータは計算書の印刷のみ反映されます\n"
                                            "※ 印刷範囲は設定期間内の実在データとなります"));
    notes->setObjectName(QStringLiteral("LabelNotes"));
    notes->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));

    Command3 = new QPushButton(QStringLiteral("OK"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4 = new QPushButton(QStringLiteral("キャンセル"));
    Command4->setObjectName(QStringLiteral("Command4"));
    // Enter goes through the entry convention, never to a default button.
    Command3->setAutoDefault(false);
    Command4->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(notes);
    layout->addLayout(buttons);
    // Keeps the dialog at its layout's size hint, so it shrinks when Load hides the position row,
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // setTabOrder needs both widgets in the same window, so this comes after the layouts have
    // brought them into the dialog. The date buttons come last, the end date before the start
    // date.
    QWidget* order[] = {Text1, Text2, Text5, Text6, Text3, Text8, Text4, Command3, Command4, CommandDate[1], CommandDate[0]};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // The order matters: CheckAllInputs takes the block as rules_[3] and the position as
    // rules_[5]. Each rule points at the member holding its box's last accepted text, so these
    // pointers are valid only within this dialog.
    rules_ = {{{Text1, 60, u"半角60文字", &site_},
               {Text2, 60, u"半角60文字", &item_},
               {Text5, 50, u"半角50文字", &line_},
               {Text6, 50, u"半角50文字", &block_},
               {Text3, 50, u"半角50文字", &remark_},
               {Text8, 30, u"半角30文字", &position_}}};
    // The lambda keeps a reference to the element, which holds because rules_ is a member and not
    // a local array; looping over copies would leave it dangling.
    for (const TextRule& rule : rules_)
        checks_->Add(rule.box, [this, &rule] { return LeaveText(rule); });
    checks_->Add(Text4, [this] { return LeaveElevation(); });
    checks_->SetNoCheckTarget(Command4);

    connect(Command3, &QPushButton::clicked, this, &DetailPrintForm::CommandOKClick);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
}

DetailPrintForm::~DetailPrintForm() = default;

void DetailPrintForm::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Loading on those would overwrite what the user has typed.
    if (!event->spontaneous())
        Load();
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormModule::CenterForm(this);
        Text1->setFocus();
    }
}

void DetailPrintForm::Load()
{
    static const char16_t* suffixes[] = {u"(孔内傾斜計)", u"(パイプ式歪計)", u"(多層移動量計)", u"(地盤傾斜計)",
                                         u"(地盤伸縮計)"};
    QString caption = QStringLiteral("印刷の設定");
    // Kinds 1 to 5 pick suffixes[0] to suffixes[4]; for another value the title stays without a
    // suffix.
    if (Kind >= 1 && Kind <= 5)
        caption += QString::fromUtf16(suffixes[Kind - 1]);
    setWindowTitle(caption);
    const bool surface = InstType == 1;
    Label2->setText(surface ? QStringLiteral("計器名") : QStringLiteral("孔番号"));
    Label5->setText(surface ? QStringLiteral("計器標高") : QStringLiteral("孔口標高"));
    Label13->setVisible(surface);
    Text8->setVisible(surface);

    // The accepted values are filled before the boxes, since the loop below reads them through
    // rule.accepted. They also serve as the fallback if the very first entry is refused.
    site_ = PrintModule::PrintGenbaName;
    item_ = PrintModule::PrintKeikiName;
    line_ = PrintModule::PrintSokusen;
    block_ = PrintModule::PrintBlockName;
    remark_ = PrintModule::PrintBikou;
    position_ = PrintModule::PrintSetPosition;
    elevation_ = PrintModule::PrintHyoukou;
    for (const TextRule& rule : rules_)
        rule.box->setText(*rule.accepted);
    Text4->setText(ElevationText(elevation_));
    LabelDate[0]->setText(FormatPrintDate(PrintModule::PrintStartIndex));
    LabelDate[1]->setText(FormatPrintDate(PrintModule::PrintEndIndex));
    // Runs last, so a derived dialog finds the shared boxes and labels already filled and may
    // adjust them.
    LoadMore();
}

QString DetailPrintForm::PeriodRefusal() const
{
    return QStringLiteral("設定期間が不正です。");
}

QString DetailPrintForm::ElevationText(double value) const
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 4, 9, 3);
}

// Gives an empty text for NoDate, and adds the time only when the input interval is finer than a
// day. The label text is later read back by FindPrintDateIndex and CommandDateClick, so it must
// stay in a form that TextToDateOr can parse.
QString DetailPrintForm::PeriodText(double date) const
{
    QString text = TypeModule::FormatDateOrBlank(date, NoDate, CurrentDateFormat);
    if (!text.isEmpty() && datetype > 0)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, TimeFormat);
    return text;
}

QString DetailPrintForm::FormatPrintDate(int32_t index) const
{
    const auto& dates = PrintModule::PrintDates;
    // The stored count and the list's real size may differ; the smaller one keeps the index inside
    // the list.
    const int32_t count = std::min<int64_t>(PrintModule::PrintDateCount, int64_t(dates.size()));
    if (index < 0 || index >= count)
        return {};
    return PeriodText(dates[size_t(index)]);
}

// Relies on PrintDates being in ascending order. With dates 10, 20 and 30, a text meaning 15 gives
// index 1 as a start and index 0 as an end. A period from 12 to 18, which holds no date, thus
// yields start 1 and end 0, and CommandOKClick refuses it because start lies after end.
int32_t DetailPrintForm::FindPrintDateIndex(const QString& text, bool last) const
{
    const double date = TypeModule::TextToDateOr(text, NoDate);
    if (date == NoDate)
        return -1;
    const auto& dates = PrintModule::PrintDates;
    const int32_t count = std::min<int64_t>(PrintModule::PrintDateCount, int64_t(dates.size()));
    if (!last) {
        for (int32_t i = 0; i < count; ++i) {
            if (dates[size_t(i)] >= date)
                return i;
        }
        return -1;
    }
    for (int32_t i = count - 1; i >= 0; --i) {
        const double d = dates[size_t(i)];
        // Entries without a date are stepped over, so the period cannot end on one.
        if (d != NoDate && d <= date)
            return i;
    }
    return -1;
}

// Measures the text in CP932 bytes, where a full-width character takes two: 30 of them fill a
// limit of 60, and a 31st makes 62 and is refused. An accepted text becomes the new fallback for
// its box.
bool DetailPrintForm::LeaveText(const TextRule& rule)
{
    if (Cp932::ByteLength(rule.box->text()) <= rule.maxBytes) {
        *rule.accepted = rule.box->text();
        Accepted(rule.box);
        return true;
    }
    // The old text is put back below, so the box itself no longer shows that an entry was refused.
    // This pointer keeps that fact for CheckAllInputs.
    refusedBox_ = rule.box;
    MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(2, QString::fromUtf16(rule.limitText)),
                       MessageBoxes::Icon::Warning);
    rule.box->setText(*rule.accepted);
    return false;
}

bool DetailPrintForm::LeaveElevation()
{
    const int16_t result = TypeModule::CheckNumericText(Text4->text(), -999.999, 9999.999, 4, 3);
    if (result != 0) {
        refusedBox_ = Text4;
        // The check's result also selects the message, so different kinds of bad input can be told
        // apart for the user.
        MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(result, ElevationRange), MessageBoxes::Icon::Warning);
        Text4->setText(ElevationText(elevation_));
        return false;
    }
    // The accepted value is kept as a number and the box rewritten from it, so the user sees the
    // entry in display form. Text that gives no number is held as MissingValue.
    elevation_ = TypeModule::TextToDoubleOr(Text4->text(), MissingValue);
    Text4->setText(ElevationText(elevation_));
    Accepted(Text4);
    return true;
}

void DetailPrintForm::Accepted(QLineEdit* box)
{
    // Only the refused box itself can lift the refusal; another box passing its check leaves it in
    // place.
    if (refusedBox_ == box)
        refusedBox_ = nullptr;
}

bool DetailPrintForm::CheckAllInputs()
{
    // Comes first because OK can be triggered while an entry box still has the focus, before its
    // check on leaving has run.
    if (!checks_->CheckFocusedBox())
        return false;
    // The click on OK took the focus from a box whose entry was refused: the
    // box gets it back and nothing is stored.
    if (refusedBox_) {
        // refusedBox_ stays set here; it is cleared through Accepted once this box takes an entry.
        FormModule::EnterAnew(*refusedBox_);
        return false;
    }
    // The survey line is checked only on leaving its box.
    for (QLineEdit* box : {Text1, Text2, Text3}) {
        // The search always finds a rule, as all three boxes are in rules_, so the iterator can be
        // dereferenced without a test.
        const auto rule = std::find_if(rules_.begin(), rules_.end(), [box](const TextRule& r) { return r.box == box; });
        if (!LeaveText(*rule)) {
            FormModule::EnterAnew(*box);
            return false;
        }
    }
    if (!LeaveElevation()) {
        FormModule::EnterAnew(*Text4);
        return false;
    }
    if (!LeaveText(rules_[3])) {
        FormModule::EnterAnew(*Text6);
        return false;
    }
    // The position box is visible only for surface instruments; elsewhere a refusal would send the
    // user to a hidden box.
    if (InstType == 1 && !LeaveText(rules_[5])) {
        FormModule::EnterAnew(*Text8);
        return false;
    }
    return true;
}

void DetailPrintForm::CommandDateClick(int index)
{
    QLabel* label = LabelDate[size_t(index)];
    double start = TypeModule::TextToDateOr(label->text(), NoDate);
    // An empty label gives the picker no date to start from, so it opens on today.
    if (start == NoDate)
        start = OleDate::Today();
    const double chosen = DateForm::Pick(this, start, std::min<int16_t>(datetype, 2), QStringLiteral("印刷期間の設定"));
    // NoDate from the picker means nothing was chosen, and the label keeps its text.
    if (chosen == NoDate)
        return;
    // Only the label changes; the shared indexes wait for OK. The chosen date need not occur in
    // PrintDates, because OK looks up the nearest one inside the period.
    label->setText(PeriodText(chosen));
}

void DetailPrintForm::CommandOKClick()
{
    if (!CheckAllInputs())
        return;
    const int32_t start = FindPrintDateIndex(LabelDate[0]->text(), false);
    const int32_t end = FindPrintDateIndex(LabelDate[1]->text(), true);
    // Covers a date that cannot be read, a bound with no survey on its side, and a period running
    // backwards or falling between two surveys.
    if (start < 0 || end < 0 || start > end) {
        MessageBoxes::Show(this, PeriodRefusal(), MessageBoxes::Icon::Warning);
        return;
    }
    // Must stay ahead of the first assignment: a refusal here has to leave the shared header as it
    // was.
    if (!CheckMore())
        return;
    PrintModule::PrintGenbaName = Text1->text();
    PrintModule::PrintKeikiName = Text2->text();
    PrintModule::PrintStartIndex = start;
    PrintModule::PrintEndIndex = end;
    PrintModule::PrintHyoukou = TypeModule::TextToDoubleOr(Text4->text(), MissingValue);
    PrintModule::PrintBikou = Text3->text();
    PrintModule::PrintBlockName = Text6->text();
    PrintModule::PrintSokusen = Text5->text();
    // Stored for borehole instruments too; their hidden box still holds the text Load put there.
    PrintModule::PrintSetPosition = Text8->text();
    // The header is complete before the dates are ticked, and StoreMore follows both, so a derived
    // dialog can build on the stored values and ticks before the dialog closes.
    PrintModule::CheckDateRowsInRange(Kind, start, end, ValueType);
    StoreMore();
    accept();
}
