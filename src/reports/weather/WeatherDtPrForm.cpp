#include "reports/weather/WeatherDtPrForm.h"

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
#include <cmath>

namespace {

constexpr int HelpWeatherPrintSettings = 50303;

QLineEdit* WeatherBox(const QString& name, int maxChars = 0)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    if (maxChars > 0)
        box->setMaxLength(maxChars);
    FormModule::UseEntryConvention(box);
    return box;
}

QFont AlignedFont()
{
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(9);
    return font;
}

} // namespace

WeatherDtPrForm::WeatherDtPrForm(int16_t datetype, bool isEffectRain, int16_t kind, SpreadGrid* dateGrid,
                                 QWidget* parent)
    : QDialog(parent), datetype_(datetype), isEffectRain_(isEffectRain), kind_(kind), dateGrid_(dateGrid),
      checks_(new FieldLeaveChecks(this))
{
    setObjectName(QStringLiteral("WeatherDtPrForm"));
    setWindowTitle(QStringLiteral("印刷の設定 (気象情報）"));
    setModal(true);

    Text1 = WeatherBox(QStringLiteral("Text1"));
    Text2 = WeatherBox(QStringLiteral("Text2"));
    Text3 = WeatherBox(QStringLiteral("Text3"), 80);
    Text9 = WeatherBox(QStringLiteral("Text9"));
    Text4 = WeatherBox(QStringLiteral("Text4"));
    Text10 = WeatherBox(QStringLiteral("Text10"));
    Text11 = WeatherBox(QStringLiteral("Text11"));
    for (int i = 0; i < 3; ++i) {
        Text6[size_t(i)] = WeatherBox(QStringLiteral("Text6_%1").arg(i));
        Text7[size_t(i)] = WeatherBox(QStringLiteral("Text7_%1").arg(i));
    }
    const int textWidth = Text1->fontMetrics().horizontalAdvance(QString(31, QChar(0x3042))) + 12;
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->setMinimumWidth(textWidth);
    Text9->setMinimumWidth(Text9->fontMetrics().horizontalAdvance(QString(26, QChar(0x3042))) + 12);
    const QFont aligned = AlignedFont();
    const QFontMetrics am(aligned);
    for (QLineEdit* box : {Text4, Text10, Text11}) {
        box->setFont(aligned);
        box->setFixedWidth(am.horizontalAdvance(QStringLiteral("-9999999.999")) + 16);
    }
    for (size_t i = 0; i < 3; ++i)
        for (QLineEdit* box : {Text6[i], Text7[i]}) {
            box->setFont(aligned);
            box->setFixedWidth(am.horizontalAdvance(i == 2 ? QStringLiteral("00.00000") : QStringLiteral("0000")) + 16);
        }

    auto* fields = new QGridLayout;
    int row = 0;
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
    const bool tall = (CurrentDateFormat == 2 || CurrentDateFormat == 4) && datetype_ > 0;
    const int dateWidth = fontMetrics().horizontalAdvance(tall ? QStringLiteral("平成30年12月31日")
                                                               : QStringLiteral("2005/12/31 00:00")) + 16;
    for (int i = 0; i < 2; ++i) {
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
    for (QPushButton* b : {Command3, Command4, Command5})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command5);
    buttons->addStretch(1);
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(note);
    layout->addWidget(Label7);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* order[] = {Text1,    Text2,    Text3,    CommandDate[0], CommandDate[1], Option1[0], Option1[1],
                        Text9,    Text4,    Text10,   Text11,         Text6[0],       Text6[1],   Text6[2],
                        Text7[0], Text7[1], Text7[2], Command3,       Command4,       Command5};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    texts_ = {{Text1, 60, {}}, {Text2, 60, {}}, {Text3, 50, {}}, {Text9, 50, {}}};
    const QString degrees = QStringLiteral("0～90"), minutes = QStringLiteral("0～59");
    const QString seconds = QStringLiteral("0.0～59.9999");
    numbers_ = {
        {Text4, -999.999, 9999.999, 4, 3, QStringLiteral("-999.999～9999.999"), 4, 9, false, MissingValue},
        {Text10, -9999999.999, 9999999.999, 7, 3, QStringLiteral("-9999999.999～9999999.999"), 7, 9, false,
         MissingValue},
        {Text11, -9999999.999, 9999999.999, 7, 3, QStringLiteral("-9999999.999～9999999.999"), 7, 9, false,
         MissingValue},
        {Text6[0], 0, 90, 2, 0, degrees, 3, 4, true, MissingInt16},
        {Text6[1], 0, 59, 2, 0, minutes, 3, 4, true, MissingInt16},
        {Text6[2], 0, 59.9999, 2, 4, seconds, 3, 3, false, MissingInt16},
        {Text7[0], 0, 180, 3, 0, QStringLiteral("0～180"), 3, 4, true, MissingInt16},
        {Text7[1], 0, 59, 2, 0, minutes, 3, 4, true, MissingInt16},
        {Text7[2], 0, 59.9999, 2, 4, seconds, 3, 3, false, MissingInt16},
    };
    for (TextRule& rule : texts_)
        checks_->Add(rule.box, [this, &rule] { return LeaveText(rule); });
    for (NumberRule& rule : numbers_)
        checks_->Add(rule.box, [this, &rule] { return LeaveNumber(rule); });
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
    const bool summed = !isEffectRain_ && kind_ >= 7 && kind_ <= 9;
    Frame2->setVisible(summed);
    if (summed)
        Frame2->setTitle(unitCaptions[kind_ - 7]);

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
    const QString texts[] = {s.GenbaName, s.WeatherName, s.Bikou, s.KansokuName};
    for (size_t i = 0; i < texts_.size(); ++i) {
        texts_[i].accepted = texts[i];
        texts_[i].box->setText(texts[i]);
    }
    const double values[] = {s.KansokuH, s.CoordX, s.CoordY, double(s.LatDeg), double(s.LatMin),
                             s.LatSec,   double(s.LonDeg), double(s.LonMin), s.LonSec};
    for (size_t i = 0; i < numbers_.size(); ++i) {
        NumberRule& rule = numbers_[i];
        rule.value = values[i];
        const double none = rule.width == 9 ? MissingValue : double(MissingInt16);
        if (rule.integer)
            rule.box->setText(TypeModule::FormatIntOrBlank(int16_t(rule.value), MissingInt16, 0, 2));
        else if (rule.decimals == 4)
            rule.box->setText(TypeModule::FormatNumberOrBlank(rule.value, none, 2, 2, 4));
        else
            rule.box->setText(TypeModule::FormatNumberOrBlank(rule.value, none, 0, 0, 3));
    }
    for (int i = 0; i < 2; ++i) {
        shownDates_[size_t(i)] = DateIndexText(i == 0 ? s.StartIndex : s.EndIndex);
        LabelDate[size_t(i)]->setText(shownDates_[size_t(i)]);
    }
    const bool angles = s.CoordType == 1;
    Picture1[0]->setVisible(!angles);
    Picture1[1]->setVisible(angles);
    Option1[size_t(std::clamp<int>(s.SumUnit, 0, 1))]->setChecked(true);
}

QString WeatherDtPrForm::Shown(const NumberRule& rule) const
{
    if (rule.integer)
        return TypeModule::FormatIntOrBlank(int16_t(rule.value), MissingInt16, rule.minusColumn, rule.width);
    const double none = rule.width == 9 ? MissingValue : double(MissingInt16);
    return TypeModule::FormatNumberOrBlank(rule.value, none, rule.minusColumn, rule.width, rule.decimals);
}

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
    return text + QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
}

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

bool WeatherDtPrForm::LeaveText(TextRule& rule)
{
    if (Cp932::ByteLength(rule.box->text()) <= rule.maxBytes) {
        rule.accepted = rule.box->text();
        if (refusedBox_ == rule.box)
            refusedBox_ = nullptr;
        return true;
    }
    refusedBox_ = rule.box;
    MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(2, QStringLiteral("半角%1文字").arg(rule.maxBytes)),
                       MessageBoxes::Icon::Warning);
    rule.box->setText(rule.accepted);
    return false;
}

bool WeatherDtPrForm::LeaveNumber(NumberRule& rule)
{
    const int16_t result =
        TypeModule::CheckNumericText(rule.box->text(), rule.minimum, rule.maximum, rule.intDigits, rule.decimals);
    if (result != 0) {
        refusedBox_ = rule.box;
        MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(result, rule.range), MessageBoxes::Icon::Warning);
        rule.box->setText(Shown(rule));
        return false;
    }
    if (rule.integer)
        rule.value = TypeModule::TextToIntOr(rule.box->text(), MissingInt16);
    else
        rule.value = TypeModule::TextToDoubleOr(rule.box->text(), rule.width == 9 ? MissingValue : MissingInt16);
    rule.box->setText(Shown(rule));
    if (refusedBox_ == rule.box)
        refusedBox_ = nullptr;
    return true;
}

bool WeatherDtPrForm::CheckAllInputs()
{
    if (!checks_->CheckFocusedBox())
        return false;
    if (refusedBox_) {
        refusedBox_->setFocus();
        return false;
    }
    return true;
}

void WeatherDtPrForm::CommandDateClick(int index)
{
    QLabel* label = LabelDate[size_t(index)];
    double start = TypeModule::TextToDateOr(label->text(), NoDate);
    if (start == NoDate)
        start = OleDate::Today();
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
        if (LabelDate[size_t(i)]->text() == shownDates_[size_t(i)] && !shownDates_[size_t(i)].isEmpty())
            return stored;
        return FindDateIndex(LabelDate[size_t(i)]->text(), i == 1);
    };
    const int32_t start = indexOf(0, s.StartIndex);
    const int32_t end = indexOf(1, s.EndIndex);
    if (start < 0 || end < 0 || end < start) {
        MessageBoxes::Show(this, QStringLiteral("設定期間が不正です。"), MessageBoxes::Icon::Warning);
        return;
    }
    s.GenbaName = Text1->text();
    s.WeatherName = Text2->text();
    s.Bikou = Text3->text();
    s.KansokuName = Text9->text();
    s.StartIndex = start;
    s.EndIndex = end;
    s.KansokuH = numbers_[0].value;
    s.CoordX = numbers_[1].value;
    s.CoordY = numbers_[2].value;
    s.LatDeg = int16_t(numbers_[3].value);
    s.LatMin = int16_t(std::nearbyint(numbers_[4].value));
    s.LatSec = numbers_[5].value;
    s.LonDeg = int16_t(numbers_[6].value);
    s.LonMin = int16_t(std::nearbyint(numbers_[7].value));
    s.LonSec = numbers_[8].value;
    s.SumUnit = Option1[1]->isChecked() ? 1 : 0;
    if (isEffectRain_)
        PrintModule::RainPrintSetting = s;
    else if (dateGrid_)
        PrintModule::CheckDateRowsInRange(*dateGrid_, start, end, 1);
    accept();
}
