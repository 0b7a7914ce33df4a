/*
 * Lets the user choose which water-level report to print and with which basis, time and averaging
 * method, then opens the matching print dialog. ShowFor drives it: it sets the gauge name, calls
 * Load for the presets, runs the dialog and reads back the chosen report. Button clicks keep the
 * op values in step with the radio buttons, and ApplyReportKind derives from them and from the
 * gauge's interval which controls can be used. OKClick validates first and only then writes to
 * WaterReports::AverageMethod and WaterYearRptModule, where the choices outlive the dialog. A
 * second small dialog draws the explanation of the time-weighted average.
 */
#include "reports/water/WaterPrSelectForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/forms/FieldLeaveChecks.h"
#include "instruments/water/WaterModule.h"
#include "platform/MessageBoxes.h"
#include "reports/water/WaterPrForm.h"
#include "reports/water/WaterReportState.h"
#include "reports/water/WaterYearPrForm.h"
#include "reports/water/WaterYearRptModule.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

// Makes one small arrow button, without a parent until a layout takes it in. It refuses the focus
// so that a click on it leaves the cursor in the box being edited.
QToolButton* Arrow(Qt::ArrowType type, const char* name)
{
    auto* b = new QToolButton;
    b->setObjectName(QLatin1String(name));
    b->setArrowType(type);
    b->setFixedSize(18, 12);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The whole value of a box, halves to even; none when it is not a number.
std::optional<int> WholeValue(const QLineEdit* box)
{
    bool ok = false;
    const double v = box->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    // The callers test their range after this rounding: 12.5 becomes 12 and is a valid hour, while
    // 23.5 becomes 24 and is refused.
    return int(std::nearbyint(v));
}

// The explanation of "Σ観測値期間積÷観測対象期間": the formulas and a sketch of
// two readings with the area between them.
class GuidePicture final : public QWidget {
public:
    GuidePicture() { setFixedSize(599, 278); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::black);
        // S(i) fills the days between two readings by linear interpolation. With 2 m on day 1 and
        // 4 m on day 4, S = (4 + 2) × (4 − 1 − 1) ÷ 2 = 6, the sum is 2 + 4 + 6 = 12, the period
        // is 4 days and the average is 3 m. Readings on consecutive days give S = 0.
        const QStringList lines = {
            QStringLiteral("t(i): 観測日 (日)    d(i): 観測値 (m)    i = 1～n"),
            QStringLiteral("S(i) = (d(i+1) + d(i)) × (t(i+1) − t(i) − 1) ÷ 2"),
            QStringLiteral("Σ観測値期間積 = Σd(i) + ΣS(i)"),
            QStringLiteral("観測対象期間 = t(n) − t(1) + 1"),
            QStringLiteral("平均水位 = Σ観測値期間積 ÷ 観測対象期間"),
        };
        int y = 30;
        for (const QString& line : lines) {
            p.drawText(12, y, line);
            y += 30;
        }
        p.drawText(12, 270, QStringLiteral("※ この計算方法は本システム独自の方式です。"));
        // The sketch: level against reading day.
        const int x0 = 400, yBase = 220;
        p.drawLine(x0, yBase, 590, yBase);
        p.drawLine(x0, yBase, x0, 30);
        p.drawText(x0 + 4, 44, QStringLiteral("水位(m)"));
        p.drawText(530, yBase + 34, QStringLiteral("時間(日)"));
        // Points are in widget pixels with y growing downwards, so b at 90 is the higher level.
        // Its bar is 220 − 90 = 130 pixels tall, against 100 for a.
        const QPoint a(440, 120), b(540, 90);
        p.fillRect(QRect(a.x(), a.y(), 8, yBase - a.y()), Qt::darkGray);
        p.fillRect(QRect(b.x(), b.y(), 8, yBase - b.y()), Qt::darkGray);
        // The area starts at the right edge of the first bar, 8 pixels in, and ends at the left
        // edge of the second, because the readings' own days are counted in Σd(i) and not in S(i).
        QPolygon area({QPoint(a.x() + 8, a.y()), QPoint(b.x(), b.y()), QPoint(b.x(), yBase), QPoint(a.x() + 8, yBase)});
        p.setBrush(QColor(200, 220, 255));
        p.drawPolygon(area);
        p.drawLine(a.x() + 4, a.y(), b.x() + 4, b.y());
        p.drawText((a.x() + b.x()) / 2 - 8, 180, QStringLiteral("S(i)"));
        p.drawText(a.x() - 8, yBase + 16, QStringLiteral("t(i)"));
        p.drawText(b.x() - 12, yBase + 16, QStringLiteral("t(i+1)"));
        // The dashed lines hint at further readings before and after the pair.
        QPen dash(Qt::black, 1, Qt::DashLine);
        p.setPen(dash);
        p.drawLine(x0 + 4, a.y() + 10, a.x(), a.y());
        p.drawLine(b.x() + 8, b.y(), 590, b.y() - 8);
    }
};

} // namespace

WaterPrSelectForm::WaterPrSelectForm(QWidget* parent) : QDialog(parent), checks_(new FieldLeaveChecks(this))
{
    setObjectName(QStringLiteral("WaterPrSelectForm"));
    setWindowTitle(QStringLiteral("孔内水位印刷タイプ選択"));
    setModal(true);

    PrintTypeFrame = new QGroupBox(QStringLiteral("報告書タイプ"));
    auto* typeLayout = new QVBoxLayout(PrintTypeFrame);
    auto* typeGroup = new QButtonGroup(this);
    // The position in this list becomes the button id and then opValue, so the order must follow
    // WaterReportKind.
    const QString types[] = {QStringLiteral("孔内水位計算書"), QStringLiteral("孔内水位年報"),
                             QStringLiteral("孔内水位月報")};
    for (int i = 0; i < 3; ++i) {
        PrintTypeRadio[size_t(i)] = new QRadioButton(types[i]);
        PrintTypeRadio[size_t(i)]->setObjectName(QStringLiteral("PrintTypeRadio_%1").arg(i));
        typeGroup->addButton(PrintTypeRadio[size_t(i)], i);
        typeLayout->addWidget(PrintTypeRadio[size_t(i)]);
    }

    CalcAveFrame = new QGroupBox(QStringLiteral("平均水位算出方法"));
    auto* aveLayout = new QVBoxLayout(CalcAveFrame);
    auto* aveGroup = new QButtonGroup(this);
    // Index 0 is the time-weighted method and 1 the plain mean, as in WaterAverageMethod; OKClick
    // relies on this order.
    const QString methods[] = {QStringLiteral("Σ観測値期間積÷観測対象期間"), QStringLiteral("Σ観測値÷観測回数")};
    for (int i = 0; i < 2; ++i) {
        OptionWaterAveCalc[size_t(i)] = new QRadioButton(methods[i]);
        OptionWaterAveCalc[size_t(i)]->setObjectName(QStringLiteral("OptionWaterAveCalc_%1").arg(i));
        aveGroup->addButton(OptionWaterAveCalc[size_t(i)], i);
        aveLayout->addWidget(OptionWaterAveCalc[size_t(i)]);
    }
    HelpButton = new QPushButton(QStringLiteral("平均水位算出方法について"));
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    // Push buttons in a QDialog are auto-default, so without this Enter in the hour or minute box
    // could press one of them. The three buttons at the bottom are treated the same way.
    HelpButton->setAutoDefault(false);

    OutPutBaseFrame = new QGroupBox(QStringLiteral("年報・月報の出力基準"));
    auto* baseLayout = new QGridLayout(OutPutBaseFrame);
    auto* baseGroup = new QButtonGroup(this);
    // The order follows WaterReportBasis, and the index is also the grid row.
    const QString bases[] = {QStringLiteral("平均水位"), QStringLiteral("最高水位"), QStringLiteral("最低水位"),
                             QStringLiteral("指定時刻")};
    for (int i = 0; i < 4; ++i) {
        BaseRadio[size_t(i)] = new QRadioButton(bases[i]);
        BaseRadio[size_t(i)]->setObjectName(QStringLiteral("BaseRadio_%1").arg(i));
        baseGroup->addButton(BaseRadio[size_t(i)], i);
        baseLayout->addWidget(BaseRadio[size_t(i)], i, 0);
    }
    LabelChoiceGuide = new QLabel;
    LabelChoiceGuide->setObjectName(QStringLiteral("LabelChoiceGuide"));
    // The width is reserved for a full guide text, so that filling the empty label later does not
    // shift the layout.
    LabelChoiceGuide->setMinimumWidth(LabelChoiceGuide->fontMetrics().horizontalAdvance(QStringLiteral("( 各時間帯ごと )")) + 8);
    baseLayout->addWidget(LabelChoiceGuide, 0, 1, 1, 2);

    const auto box = [](const char* name) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(name));
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        e->setAlignment(Qt::AlignRight);
        FormModule::UseEntryConvention(e);
        return e;
    };
    HourEdit = box("HourEdit");
    MinuteEdit = box("MinuteEdit");
    HourUp = Arrow(Qt::UpArrow, "HourUp");
    HourDown = Arrow(Qt::DownArrow, "HourDown");
    MinuteUp = Arrow(Qt::UpArrow, "MinuteUp");
    MinuteDown = Arrow(Qt::DownArrow, "MinuteDown");
    HourLabel = new QLabel(QStringLiteral("時"));
    HourLabel->setObjectName(QStringLiteral("HourLabel"));
    MinuteLabel = new QLabel(QStringLiteral("分"));
    MinuteLabel->setObjectName(QStringLiteral("MinuteLabel"));
    // Takes the place of the hour box for the monthly report, where only the minute is entered;
    // ApplyReportKind swaps the two.
    EveryHourLabel = new QLabel(QStringLiteral("毎時"));
    EveryHourLabel->setObjectName(QStringLiteral("EveryHourLabel"));
    const auto spin = [](QToolButton* up, QToolButton* down) {
        auto* column = new QVBoxLayout;
        column->setSpacing(0);
        column->addWidget(up);
        column->addWidget(down);
        return column;
    };
    auto* time = new QHBoxLayout;
    time->addWidget(EveryHourLabel);
    time->addWidget(HourEdit);
    time->addLayout(spin(HourUp, HourDown));
    time->addWidget(HourLabel);
    time->addSpacing(6);
    time->addWidget(MinuteEdit);
    time->addLayout(spin(MinuteUp, MinuteDown));
    time->addWidget(MinuteLabel);
    time->addStretch(1);
    // Row 3 puts the time beside the fourth basis button, the one that uses it.
    baseLayout->addLayout(time, 3, 1, 1, 2);

    FormHelpButton = new QPushButton(QStringLiteral("ヘルプ"));
    FormHelpButton->setObjectName(QStringLiteral("FormHelpButton"));
    OKButton = new QPushButton(QStringLiteral("OK"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = new QPushButton(QStringLiteral("キャンセル"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton* b : {FormHelpButton, OKButton, CancelButton})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FormHelpButton);
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PrintTypeFrame);
    layout->addWidget(CalcAveFrame);
    layout->addWidget(HelpButton, 0, Qt::AlignRight);
    layout->addWidget(OutPutBaseFrame);
    layout->addLayout(buttons);
    // The dialog follows its size hint, so it adapts when the hour controls are hidden or shown,
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The same two functions also guard the arrows and OK, which keeps the allowed ranges in one
    // place.
    checks_->Add(HourEdit, [this] { return CheckHour(); });
    checks_->Add(MinuteEdit, [this] { return CheckMinute(); });
    checks_->SetNoCheckTarget(CancelButton);

    // idClicked comes from clicks only, not from setChecked. Code that checks a button itself, as
    // Load does, must also set the op value and the dependent controls.
    connect(typeGroup, &QButtonGroup::idClicked, this, &WaterPrSelectForm::PrintTypeClick);
    connect(baseGroup, &QButtonGroup::idClicked, this, &WaterPrSelectForm::BaseClick);
    // The guide explains only method 0, so its button is off for the plain mean.
    connect(aveGroup, &QButtonGroup::idClicked, this, [this](int m) { HelpButton->setEnabled(m == 0); });
    connect(HelpButton, &QPushButton::clicked, this, &WaterPrSelectForm::ShowGuide);
    connect(HourUp, &QToolButton::clicked, this, [this] { StepHour(1); });
    connect(HourDown, &QToolButton::clicked, this, [this] { StepHour(-1); });
    connect(MinuteUp, &QToolButton::clicked, this, [this] { StepMinute(1); });
    connect(MinuteDown, &QToolButton::clicked, this, [this] { StepMinute(-1); });
    connect(FormHelpButton, &QPushButton::clicked, this, [] { HelpTopics::Show(50101); });
    connect(OKButton, &QPushButton::clicked, this, &WaterPrSelectForm::OKClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    EveryHourLabel->setVisible(false);
    // Until a gauge is loaded nothing is chosen and the time is off.
    for (QRadioButton* b : BaseRadio)
        b->setEnabled(false);
    LabelChoiceGuide->setEnabled(false);
    EnableTimeInput(false);
}

// fileName must be set before the call, since the gauge is found by it. When the gauge is not
// found, the function returns early and the controls stay as the constructor left them.
void WaterPrSelectForm::Load()
{
    LabelChoiceGuide->clear();
    const int32_t index = WaterModule::FindWaterGauge(fileName, true);
    if (index < 0 || size_t(index) >= WaterModule::WaterRecords.size())
        return;
    // The interval decides what is on offer. With 0 there is no monthly report and no specified
    // time; with 2 both are available; with other values the monthly report is offered without a
    // specified time.
    interval_ = WaterModule::WaterRecords[size_t(index)].InputInterval;
    PrintTypeRadio[2]->setEnabled(interval_ != 0);
    PrintTypeRadio[0]->setChecked(true);
    opValue = 0;
    BaseRadio[0]->setChecked(true);
    opBaseRadioValue = 0;
    // Runs after interval_, opValue and opBaseRadioValue are set because it reads all three. The
    // calculation sheet is preset, so the basis controls start disabled.
    ApplyReportKind(false);
    HourEdit->setText(QStringLiteral("12"));
    MinuteEdit->setText(QStringLiteral("00"));
    opWaterAveCalc = 0;
    OptionWaterAveCalc[0]->setChecked(true);
    HelpButton->setEnabled(true);
    // The size is settled first, so that centring works with the final one.
    adjustSize();
    FormModule::CenterForm(this);
}

void WaterPrSelectForm::PrintTypeClick(int k)
{
    // Stored before ApplyReportKind, which reads opValue to tell the annual from the monthly
    // report.
    opValue = int16_t(k);
    ApplyReportKind(k != 0);
    static const QString guides[] = {QString(), QStringLiteral("( 各日ごと )"), QStringLiteral("( 各時間帯ごと )")};
    static const QString captions[] = {QStringLiteral("年報・月報の出力基準"), QStringLiteral("年報の出力基準"),
                                       QStringLiteral("月報の出力基準")};
    // Both text tables have three entries, so the index is tested before it is used.
    if (k >= 0 && k < 3) {
        LabelChoiceGuide->setText(guides[k]);
        OutPutBaseFrame->setTitle(captions[k]);
    }
}

void WaterPrSelectForm::BaseClick(int b)
{
    opBaseRadioValue = int16_t(b);
    EnableTimeInput(b == WaterReports::BasisSpecifiedTime);
}

// Brings the basis and time controls in line with opValue, opBaseRadioValue and interval_. The
// argument only switches the basis group as a whole; the restrictions by report and interval
// follow from the members.
void WaterPrSelectForm::ApplyReportKind(bool enable)
{
    // All four buttons are switched first and the fourth may be disabled afterwards. In the
    // reverse order this loop would enable it again.
    for (QRadioButton* b : BaseRadio)
        b->setEnabled(enable);
    LabelChoiceGuide->setEnabled(enable);
    // The annual report takes one time of day, so hour and minute are both shown.
    if (opValue == WaterReports::ReportYear) {
        EveryHourLabel->setVisible(false);
        for (QWidget* w : {static_cast<QWidget*>(HourEdit), static_cast<QWidget*>(HourUp),
                           static_cast<QWidget*>(HourDown), static_cast<QWidget*>(HourLabel)})
            w->setVisible(true);
        if (interval_ == 0)
            BaseRadio[3]->setEnabled(false);
    } else if (opValue == WaterReports::ReportMonth) {
        // The monthly report takes a minute within every hour, so the label replaces the hour box
        // and its arrows. The hidden box keeps its text, which OK still checks and stores.
        EveryHourLabel->setVisible(true);
        for (QWidget* w : {static_cast<QWidget*>(HourEdit), static_cast<QWidget*>(HourUp),
                           static_cast<QWidget*>(HourDown), static_cast<QWidget*>(HourLabel)})
            w->setVisible(false);
        if (interval_ != 2)
            BaseRadio[3]->setEnabled(false);
    }
    // Comes last and covers the calculation sheet too, for which the time is off whatever basis
    // was chosen before.
    EnableTimeInput(opValue != 0 && opBaseRadioValue == WaterReports::BasisSpecifiedTime);
}

// Changes only the enabled state. Which of the hour controls are visible is up to ApplyReportKind,
// so hidden ones are switched here as well.
void WaterPrSelectForm::EnableTimeInput(bool enable)
{
    for (QWidget* w : {static_cast<QWidget*>(HourEdit), static_cast<QWidget*>(MinuteEdit),
                       static_cast<QWidget*>(HourLabel), static_cast<QWidget*>(MinuteLabel),
                       static_cast<QWidget*>(HourUp), static_cast<QWidget*>(HourDown),
                       static_cast<QWidget*>(MinuteUp), static_cast<QWidget*>(MinuteDown),
                       static_cast<QWidget*>(EveryHourLabel)})
        w->setEnabled(enable);
}

// Shows the message itself when the box fails, so callers just stop on false. A true result also
// guarantees that WholeValue holds a number, which StepHour and StoreBasisAndTime depend on.
bool WaterPrSelectForm::CheckHour()
{
    const std::optional<int> v = WholeValue(HourEdit);
    if (v && *v >= 0 && *v <= 23)
        return true;
    MessageBoxes::Show(this, QStringLiteral("時は、0～23の範囲で入力してください。"), MessageBoxes::Icon::None);
    // OK checks the box even while the time is off, and a disabled box cannot take the focus.
    if (HourEdit->isEnabled())
        FormModule::EnterAnew(*HourEdit);
    return false;
}

bool WaterPrSelectForm::CheckMinute()
{
    const std::optional<int> v = WholeValue(MinuteEdit);
    if (v && *v >= 0 && *v <= 59)
        return true;
    MessageBoxes::Show(this, QStringLiteral("分は、0～59の範囲で入力してください。"), MessageBoxes::Icon::None);
    if (MinuteEdit->isEnabled())
        FormModule::EnterAnew(*MinuteEdit);
    return false;
}

// Pads to two digits, so 5 becomes "05", in the style of the "00" that Load presets.
void WaterPrSelectForm::SetMinuteText(int minute)
{
    MinuteEdit->setText(QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')));
}

void WaterPrSelectForm::StepHour(int step)
{
    if (!CheckHour())
        return;
    // Dereferencing is valid only because CheckHour has just passed on the same text.
    const int v = *WholeValue(HourEdit);
    // Adding 24 keeps the sum from going negative: 0 − 1 + 24 gives 23, and 23 + 1 + 24 = 48 wraps
    // to 0.
    HourEdit->setText(QString::number((v + step + 24) % 24));
}

void WaterPrSelectForm::StepMinute(int step)
{
    if (!CheckMinute())
        return;
    const int v = *WholeValue(MinuteEdit);
    // Wraps within the hour and leaves the hour box alone: 59 + 1 + 60 = 120 gives "00", and 0 − 1
    // + 60 gives "59".
    SetMinuteText((v + step + 60) % 60);
}

// Call only after CheckHour and CheckMinute have both returned true: the values are dereferenced
// without a test, and an empty optional here would be undefined behaviour.
void WaterPrSelectForm::StoreBasisAndTime()
{
    WaterYearRptModule::SetReportBasis(opBaseRadioValue);
    WaterYearRptModule::SetSpecifiedTime(int16_t(*WholeValue(HourEdit)), int16_t(*WholeValue(MinuteEdit)));
}

void WaterPrSelectForm::OKClick()
{
    if (!checks_->CheckFocusedBox())
        return;
    const bool yearOrMonth = opValue == WaterReports::ReportYear || opValue == WaterReports::ReportMonth;
    // The time goes over whatever the basis; a box that would fail is answered first.
    if (yearOrMonth && (!CheckHour() || !CheckMinute()))
        return;
    // From here on nothing can stop OK, so the shared report state is written only after the
    // checks have passed. The averaging method is read from the button, as no click handler
    // records it in opWaterAveCalc.
    opWaterAveCalc = OptionWaterAveCalc[0]->isChecked() ? 0 : 1;
    WaterReports::AverageMethod = opWaterAveCalc;
    // Clears the table of the chosen report only; the calculation sheet clears neither.
    if (opValue == WaterReports::ReportYear)
        WaterYearRptModule::ClearYearTable();
    else if (opValue == WaterReports::ReportMonth)
        WaterYearRptModule::ClearMonthTable();
    if (yearOrMonth)
        StoreBasisAndTime();
    // Set for all three reports. WaterYearPrForm is not given the kind by ShowFor, so this is
    // where the choice between annual and monthly is handed over.
    WaterYearRptModule::SetReportKind(opValue);
    accept();
}

void WaterPrSelectForm::ShowGuide()
{
    GuideForm1 guide(this);
    // The constructor has already centred the guide; this keeps its x and moves its top to the
    // height of the help button.
    guide.move(guide.x(), y() + HelpButton->y());
    guide.exec();
}

// Blocks until the chosen report's dialog is closed, or returns at once when the chooser is
// cancelled.
void WaterPrSelectForm::ShowFor(QWidget* owner, const QString& name, int16_t kind)
{
    int16_t chosen = 0;
    {
        // The inner block destroys the chooser before the next dialog opens, so the choice is
        // copied out to chosen first.
        WaterPrSelectForm chooser(owner);
        chooser.fileName = name;
        chooser.iKind = kind;
        chooser.Load();
        if (chooser.exec() != QDialog::Accepted)
            return;
        chosen = chooser.opValue;
    }
    if (chosen == WaterReports::ReportCalcSheet) {
        WaterPrForm form(name, owner);
        form.exec();
        return;
    }
    // Serves both the annual and the monthly report.
    WaterYearPrForm form(name, owner);
    form.exec();
}

// The picture has a fixed size and the layout follows it. The window is sized before it is
// centred, and ShowGuide then adjusts its height on the screen.
GuideForm1::GuideForm1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GuideForm1"));
    setWindowTitle(QStringLiteral(" "));
    setModal(true);
    Picture1 = new GuidePicture;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    CommandClose = new QPushButton(QStringLiteral("閉じる"));
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Picture1);
    layout->addWidget(CommandClose, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);
    adjustSize();
    FormModule::CenterForm(this);
}
