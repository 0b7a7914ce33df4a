/*
 * Builds the modal print settings dialog of the weather sheets and carries its values to and from
 * the shared WeatherPrintSetting. The constructor creates and lays out the widgets, then Load
 * fills them from that setting. The header boxes belong to WeatherHeaderFields, which checks each
 * one through the shared FieldLeaveChecks, while this form handles the period labels and the
 * accumulation unit itself. Picking a date changes a label only. OK checks the header boxes, turns
 * both labels into reading indexes, and writes the settings only when everything has passed, so
 * キャンセル leaves them as they were.
 */
#include "reports/weather/WeatherDtPrForm.h"

#include "reports/weather/WeatherHeaderFields.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "document/dates/DateForm.h"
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
#include <cmath>

namespace {

constexpr int HelpWeatherPrintSettings = 50303;

} // namespace

// checks_ has to exist before the body runs, because WeatherHeaderFields registers its leave
// checks with it while being built. Load comes near the end, since it sets the text and visibility
// of widgets created here.
WeatherDtPrForm::WeatherDtPrForm(int16_t datetype, bool isEffectRain, int16_t kind, SpreadGrid* dateGrid,
                                 QWidget* parent)
    : QDialog(parent), datetype_(datetype), isEffectRain_(isEffectRain), kind_(kind), dateGrid_(dateGrid),
      checks_(new FieldLeaveChecks(this))
{
    setObjectName(QStringLiteral("WeatherDtPrForm"));
    setWindowTitle(QStringLiteral("印刷の設定 (気象情報）"));
    setModal(true);

    // Owned by the dialog through its QObject parent. The pointers copied below are the same
    // boxes, so a text set through either name changes one widget.
    fields_ = new WeatherHeaderFields(this, *checks_);
    Text1 = fields_->Text1;
    Text2 = fields_->Text2;
    Text3 = fields_->Text3;
    Text9 = fields_->Text9;
    Text4 = fields_->Text4;
    Text10 = fields_->Text10;
    Text11 = fields_->Text11;
    Text6 = fields_->Text6;
    Text7 = fields_->Text7;

    auto* fields = new QGridLayout;
    int row = 0;
    // Caption and box share a row; the counter moves on only after the box. The wider frames below
    // continue with the same counter and span both columns.
    const auto addRow = [&](const QString& caption, QWidget* box) {
        fields->addWidget(new QLabel(caption), row, 0);
        fields->addWidget(box, row++, 1);
    };
    addRow(QStringLiteral("現場名"), Text1);
    addRow(QStringLiteral("計器名"), Text2);
    addRow(QStringLiteral("備考"), Text3);

    Frame1 = new QGroupBox(QStringLiteral("印刷範囲"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* periodRow = new QHBoxLayout(Frame1);
    // Two of the date formats, joined by a time, are too wide for one line. Such labels are
    // measured for the date alone and given the height of two lines; the others are measured for
    // date and time side by side.
    const bool tall = (CurrentDateFormat == 2 || CurrentDateFormat == 4) && datetype_ > 0;
    const int dateWidth = fontMetrics().horizontalAdvance(tall ? QStringLiteral("平成30年12月31日")
                                                               : QStringLiteral("2005/12/31 00:00")) + 16;
    for (int i = 0; i < 2; ++i) {
        // A reference to the array slot, so the assignment below fills LabelDate itself.
        // CommandDate is filled in the same way.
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
        button->setAutoDefault(false);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
        // i is captured by value because the loop variable is gone by the time the button is
        // clicked: 0 is the start, 1 the end.
        connect(button, &QPushButton::clicked, this, [this, i] { CommandDateClick(i); });
    }
    auto* startCaption = new QLabel(QStringLiteral("開始"));
    auto* endCaption = new QLabel(QStringLiteral("～ 終了"));
    periodRow->addWidget(startCaption);
    periodRow->addWidget(LabelDate[0]);
    periodRow->addWidget(CommandDate[0]);
    periodRow->addWidget(endCaption);
    periodRow->addWidget(LabelDate[1]);
    periodRow->addWidget(CommandDate[1]);
    fields->addWidget(Frame1, row++, 0, 1, 2);

    Frame2 = new QGroupBox(QStringLiteral("累積降水量"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* unitRow = new QHBoxLayout(Frame2);
    auto* unitGroup = new QButtonGroup(this);
    Option1[0] = new QRadioButton(QStringLiteral("月ごと"));
    Option1[1] = new QRadioButton(QStringLiteral("年ごと"));
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        unitGroup->addButton(Option1[size_t(i)], i);
        unitRow->addWidget(Option1[size_t(i)]);
    }
    unitRow->addStretch(1);
    fields->addWidget(Frame2, row++, 0, 1, 2);

    auto* place = new QGroupBox(QStringLiteral("観測場所"));
    place->setObjectName(QStringLiteral("Frame4"));
    auto* placeGrid = new QGridLayout(place);
    placeGrid->addWidget(new QLabel(QStringLiteral("観測地点名")), 0, 0);
    placeGrid->addWidget(Text9, 0, 1, 1, 2);
    placeGrid->addWidget(new QLabel(QStringLiteral("観測地点標高")), 1, 0);
    auto* elevation = new QHBoxLayout;
    elevation->addWidget(Text4);
    elevation->addWidget(new QLabel(QStringLiteral("m")));
    elevation->addStretch(1);
    placeGrid->addLayout(elevation, 1, 1, 1, 2);
    placeGrid->addWidget(new QLabel(QStringLiteral("観測地点座標")), 2, 0, Qt::AlignTop);
    // The plane coordinates and the angles occupy rows 2 and 3 of the same grid. Load shows one
    // panel and hides the other, so they look like a single entry area.
    Picture1[0] = new QWidget;
    Picture1[0]->setObjectName(QStringLiteral("Picture1_0"));
    auto* plane = new QGridLayout(Picture1[0]);
    plane->setContentsMargins(0, 0, 0, 0);
    plane->addWidget(new QLabel(QStringLiteral("X 座標")), 0, 0);
    plane->addWidget(Text10, 0, 1);
    plane->addWidget(new QLabel(QStringLiteral("m")), 0, 2);
    plane->addWidget(new QLabel(QStringLiteral("Y 座標")), 1, 0);
    plane->addWidget(Text11, 1, 1);
    plane->addWidget(new QLabel(QStringLiteral("m")), 1, 2);
    plane->setColumnStretch(3, 1);
    Picture1[1] = new QWidget;
    Picture1[1]->setObjectName(QStringLiteral("Picture1_1"));
    auto* angles = new QGridLayout(Picture1[1]);
    angles->setContentsMargins(0, 0, 0, 0);
    // Each box takes an odd column and its unit the even one after it: i = 0 gives columns 1 and
    // 2, i = 2 gives 5 and 6. Column 7 is therefore free to take the spare width.
    const auto addAngle = [&](int r, const QString& caption, std::array<QLineEdit*, 3>& boxes) {
        angles->addWidget(new QLabel(caption), r, 0);
        const QString units[] = {QStringLiteral("度"), QStringLiteral("分"), QStringLiteral("秒")};
        for (int i = 0; i < 3; ++i) {
            angles->addWidget(boxes[size_t(i)], r, 1 + 2 * i);
            angles->addWidget(new QLabel(units[i]), r, 2 + 2 * i);
        }
    };
    addAngle(0, QStringLiteral("緯度(北緯)"), Text6);
    addAngle(1, QStringLiteral("経度(東経)"), Text7);
    angles->setColumnStretch(7, 1);
    placeGrid->addWidget(Picture1[0], 2, 1, 1, 2);
    placeGrid->addWidget(Picture1[1], 3, 1, 1, 2);
    fields->addWidget(place, row++, 0, 1, 2);

    auto* note = new QLabel(QStringLiteral("※ ここで設定されたデータは計算書の印刷にのみ反映されます"));
    note->setObjectName(QStringLiteral("Label8"));
    note->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    Label7 = new QLabel(QStringLiteral("※ 印刷範囲は設定期間内の実在データとなります"));
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));

    Command3 = new QPushButton(QStringLiteral("OK"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4 = new QPushButton(QStringLiteral("キャンセル"));
    Command4->setObjectName(QStringLiteral("Command4"));
    Command5 = new QPushButton(QStringLiteral("ヘルプ"));
    Command5->setObjectName(QStringLiteral("Command5"));
    // Without this, Qt makes push buttons in a dialog auto-default, and Enter in a text box could
    // press one of them.
    for (QPushButton* b : {Command3, Command4, Command5})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command5);
    buttons->addStretch(1);
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);

    // Installing this layout on the dialog makes it the parent of the widgets that were created
    // without one. setTabOrder needs both widgets in the same window, so the tab chain can be set
    // only after this.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(note);
    layout->addWidget(Label7);
    layout->addLayout(buttons);
    // Ties the dialog to its size hint: it cannot be resized by hand, and it shrinks when Frame2,
    // Label7 or a coordinate panel is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* order[] = {Text1,    Text2,    Text3,    CommandDate[0], CommandDate[1], Option1[0], Option1[1],
                        Text9,    Text4,    Text10,   Text11,         Text6[0],       Text6[1],   Text6[2],
                        Text7[0], Text7[1], Text7[2], Command3,       Command4,       Command5};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    checks_->SetNoCheckTarget(Command4);

    // The effective-rainfall sheet sets its period in its own dialog.
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(startCaption),
                       static_cast<QWidget*>(endCaption), static_cast<QWidget*>(LabelDate[0]),
                       static_cast<QWidget*>(LabelDate[1]), static_cast<QWidget*>(CommandDate[0]),
                       static_cast<QWidget*>(CommandDate[1])})
        w->setEnabled(!isEffectRain_);
    Label7->setVisible(!isEffectRain_);
    // Only the weather sheet sums its readings; the effective-rainfall sheet reads no unit.
    const QString unitCaptions[] = {QStringLiteral("累積降水量"), QStringLiteral("累積積雪量"),
                                    QStringLiteral("累積融雪量")};
    // Also guards the caption lookup: kinds 7, 8 and 9 become indexes 0, 1 and 2, and kind 10
    // would run past the array. A hidden Frame2 still keeps its checked button, which OK reads
    // back into SumUnit.
    const bool summed = !isEffectRain_ && kind_ >= 7 && kind_ <= 9;
    Frame2->setVisible(summed);
    if (summed)
        Frame2->setTitle(unitCaptions[kind_ - 7]);

    // OK is not connected to accept directly, so a refused entry or period keeps the dialog open.
    connect(Command3, &QPushButton::clicked, this, &WeatherDtPrForm::CommandOKClick);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command5, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpWeatherPrintSettings); });
    Load();
    FormModule::CenterForm(this);
}

WeatherDtPrForm::~WeatherDtPrForm() = default;

void WeatherDtPrForm::Load()
{
    const WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
    fields_->Load(s);
    for (int i = 0; i < 2; ++i) {
        // The text is kept as well as shown, so that OK can tell an untouched label from a changed
        // one.
        shownDates_[size_t(i)] = DateIndexText(i == 0 ? s.StartIndex : s.EndIndex);
        LabelDate[size_t(i)]->setText(shownDates_[size_t(i)]);
    }
    const bool angles = s.CoordType == 1;
    Picture1[0]->setVisible(!angles);
    Picture1[1]->setVisible(angles);
    // The clamp keeps the array index valid: a stored 5 selects the second button, a stored -1 the
    // first.
    Option1[size_t(std::clamp<int>(s.SumUnit, 0, 1))]->setChecked(true);
}

// Returns an empty text for an index outside the readings, which leaves the label blank. The
// usable count is the smaller of DateCount and the list's real length, so a count of 10 over 8
// dates stops at index 7.
QString WeatherDtPrForm::DateIndexText(int32_t index) const
{
    const WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
    const int32_t count = int32_t(std::min<int64_t>(s.DateCount, int64_t(s.DateList.size())));
    if (index < 0 || index >= count)
        return {};
    const double date = s.DateList[size_t(index)];
    const QString text = TypeModule::FormatDateOrBlank(date, NoDate, CurrentDateFormat);
    if (text.isEmpty() || datetype_ <= 0)
        return text;
    // CommandDateClick composes its text in the same way. The two must stay alike, because OK
    // compares label texts to find out whether a date was changed.
    return text + QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
}

// Start and end search from opposite sides, so the result lies inside the period. With readings at
// 10:00, 12:00 and 14:00, a start of 11:00 and an end of 13:00 both give index 1. Undated readings
// are skipped.
int32_t WeatherDtPrForm::FindDateIndex(const QString& text, bool isEnd) const
{
    const double date = TypeModule::TextToDateOr(text, NoDate);
    if (date == NoDate)
        return -1;
    const WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
    const int32_t count = int32_t(std::min<int64_t>(s.DateCount, int64_t(s.DateList.size())));
    if (!isEnd) {
        for (int32_t i = 0; i < count; ++i)
            if (s.DateList[size_t(i)] != NoDate && s.DateList[size_t(i)] >= date)
                return i;
        return -1;
    }
    for (int32_t i = count - 1; i >= 0; --i)
        if (s.DateList[size_t(i)] != NoDate && s.DateList[size_t(i)] <= date)
            return i;
    return -1;
}

// Takes the box that holds the focus first, then one that was refused earlier. The second step
// matters because a refused box already shows its last accepted value again and no longer looks
// wrong.
bool WeatherDtPrForm::CheckAllInputs()
{
    if (!checks_->CheckFocusedBox())
        return false;
    if (QLineEdit* refused = fields_->RefusedBox()) {
        FormModule::EnterAnew(*refused);
        return false;
    }
    return true;
}

// Changes the label only; the index is worked out on OK. A label without a readable date opens the
// picker at today.
void WeatherDtPrForm::CommandDateClick(int index)
{
    QLabel* label = LabelDate[size_t(index)];
    double start = TypeModule::TextToDateOr(label->text(), NoDate);
    if (start == NoDate)
        start = OleDate::Today();
    // The picker gets the interval capped at 2, so a datetype_ of 3 is passed as 2.
    const double chosen =
        DateForm::Pick(this, start, std::min<int16_t>(datetype_, 2), QStringLiteral("印刷期間の設定"));
    if (chosen == NoDate)
        return;
    QString text = TypeModule::FormatDateOrBlank(chosen, NoDate, CurrentDateFormat);
    if (datetype_ > 0)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(chosen, NoDate, 70);
    label->setText(text);
}

void WeatherDtPrForm::CommandOKClick()
{
    if (!CheckAllInputs())
        return;
    WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
    // A label shows its reading to the minute: left as it was shown, it keeps
    // that reading, so a gauge timed to the second keeps its last readings.
    const auto indexOf = [&](int i, int32_t stored) {
        // A last reading at 10:15:30 is shown as 10:15; searching for that text would stop at the
        // reading before it. The stored index is usable here because DateIndexText gives a
        // non-empty text only for an index within the readings.
        if (LabelDate[size_t(i)]->text() == shownDates_[size_t(i)] && !shownDates_[size_t(i)].isEmpty())
            return stored;
        return FindDateIndex(LabelDate[size_t(i)]->text(), i == 1);
    };
    const int32_t start = indexOf(0, s.StartIndex);
    const int32_t end = indexOf(1, s.EndIndex);
    // Equal indexes are valid and print a single reading. A period that falls between two readings
    // is refused: with readings at 10:00 and 12:00, 10:30 to 11:30 gives start 1 and end 0.
    if (start < 0 || end < 0 || end < start) {
        MessageBoxes::Show(this, QStringLiteral("設定期間が不正です。"), MessageBoxes::Icon::Warning);
        return;
    }
    // First write to the shared setting. It follows every check, so a refused period leaves the
    // old header texts in place too.
    fields_->Store(s);
    s.StartIndex = start;
    s.EndIndex = end;
    s.SumUnit = Option1[1]->isChecked() ? 1 : 0;
    // The effective-rainfall case copies the finished setting after all fields are stored, and
    // leaves the grid alone. Otherwise the grid rows follow the new period, if a grid was given.
    if (isEffectRain_)
        PrintModule::RainPrintSetting = s;
    else if (dateGrid_)
        PrintModule::CheckDateRowsInRange(*dateGrid_, start, end, 1);
    accept();
}
