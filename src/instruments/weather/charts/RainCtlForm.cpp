/*
 * Adds the rain chart's own settings to the shared weather chart dialog: bar width, printed values
 * from a threshold on, effective rainfall and drawing within the frame. The form edits its own
 * copies of these settings: ShowInDirect copies them from the chart, runs the dialog and writes
 * them back after OK. Tick boxes and number boxes update the copies as the user works, while the
 * two effective rainfall pickers are read in AcceptDataPage. The gauge chosen decides whether
 * effective rainfall is offered and which of its inputs are open.
 */
#include "instruments/weather/charts/RainCtlForm.h"

#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "drawing/DrawDefine.h"
#include "drawing/FontStyleForm.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"
#include "instruments/weather/GuideForm2.h"
#include "instruments/weather/WeatherGaugeRecord.h"
#include "instruments/weather/charts/CFigRain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int16_t RainTimeFormat = 70; // "hh:nn"

WeatherChartSettingsForm::Kind RainDialogKind()
{
    WeatherChartSettingsForm::Kind kind;
    kind.caption = QStringLiteral("降水量の詳細設定");
    kind.helpTopic = RainCtlForm::HelpTopic;
    kind.gaugeKind = CWeatherChartFigure::RainKind;
    kind.kindText = QStringLiteral("降水量");
    kind.unit = QStringLiteral("mm");
    kind.monthSlot = 3;
    return kind;
}

QLabel* RainLabel(const QString& caption, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QCheckBox* RainCheck(const QString& caption, const QString& name, QWidget* parent)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

QPushButton* RainButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // In a QDialog, a push button is otherwise an auto-default one and would take the Enter key
    // while it has the focus.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* RainBox(const QString& name, int chars, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    // Wide enough for `chars` digits plus 16 pixels for the frame and margins; 5 gives the width
    // of "00000" plus 16.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 16);
    FormModule::UseEntryConvention(box);
    return box;
}

} // namespace

// The base constructor has to run first, since it provides the data page that the blocks below are
// built on. The number boxes are registered at the end, when the controls they point to exist.
RainCtlForm::RainCtlForm(QWidget* parent) : WeatherChartSettingsForm(RainDialogKind(), parent)
{
    setObjectName(QStringLiteral("RainCtlForm"));
    QWidget* page = DataPage();

    auto* bars = new QWidget(page);
    bars->setObjectName(QStringLiteral("BarWidthBlock"));
    CheckBarWidthUser = RainCheck(QStringLiteral("棒グラフ1本分の横幅を任意指定"), QStringLiteral("CheckBarWidthUser"), bars);
    LabelBarWidth0 = RainLabel(QStringLiteral("横幅"), QStringLiteral("LabelBarWidth_0"), bars);
    TextBarWidth = RainBox(QStringLiteral("TextBarWidth"), 5, bars);
    LabelBarWidth1 = RainLabel(QStringLiteral("日分"), QStringLiteral("LabelBarWidth_1"), bars);
    auto* barRow = new QHBoxLayout;
    // Indents the row so that it reads as belonging to the tick box above it.
    barRow->addSpacing(20);
    barRow->addWidget(LabelBarWidth0);
    barRow->addWidget(TextBarWidth);
    barRow->addWidget(LabelBarWidth1);
    barRow->addStretch(1);
    auto* barLayout = new QVBoxLayout(bars);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(CheckBarWidthUser);
    barLayout->addLayout(barRow);
    // QCheckBox::clicked is emitted for the user's clicks and not for setChecked. Code that ticks
    // a box itself must therefore also call the matching method, as LoadKindPage and GaugeApplied
    // do.
    connect(CheckBarWidthUser, &QCheckBox::clicked, this, [this] { EnableBarWidthControls(CheckBarWidthUser->isChecked()); });

    auto* over = new QWidget(page);
    over->setObjectName(QStringLiteral("OverRainBlock"));
    ChkOverRain = RainCheck(QStringLiteral("一定値以上の降水量の値を表示する"), QStringLiteral("ChkOverRain"), over);
    LblOverRain0 = RainLabel(QStringLiteral("降水量"), QStringLiteral("LblOverRain_0"), over);
    TxtOverRain = RainBox(QStringLiteral("TxtOverRain"), 7, over);
    LblOverRain1 = RainLabel(QStringLiteral("mm 以上"), QStringLiteral("LblOverRain_1"), over);
    CmdOverRainFont = RainButton(QStringLiteral("書式..."), QStringLiteral("CmdOverRainFont"), over);
    auto* overRow = new QHBoxLayout;
    overRow->addSpacing(20);
    overRow->addWidget(LblOverRain0);
    overRow->addWidget(TxtOverRain);
    overRow->addWidget(LblOverRain1);
    overRow->addWidget(CmdOverRainFont);
    overRow->addStretch(1);
    auto* overLayout = new QVBoxLayout(over);
    overLayout->setContentsMargins(0, 0, 0, 0);
    overLayout->addWidget(ChkOverRain);
    overLayout->addLayout(overRow);
    connect(ChkOverRain, &QCheckBox::clicked, this, [this] {
        // Stored here because EnableOverRainControls changes the controls and not the setting.
        CanDrawRainfallNumber = ChkOverRain->isChecked();
        EnableOverRainControls(CanDrawRainfallNumber);
    });
    // The font dialog works on the form's copy of the font, so a change made there reaches the
    // chart only through WriteBack after OK.
    connect(CmdOverRainFont, &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(RainfallFont, true, true, this); });

    Frame8 = new QGroupBox(QStringLiteral("実効雨量"), page);
    Frame8->setObjectName(QStringLiteral("Frame8"));
    Check2 = RainCheck(QStringLiteral("実効雨量を作図する"), QStringLiteral("Check2"), Frame8);
    LabelJ1 = RainLabel(QStringLiteral("逓減係数α"), QStringLiteral("LabelJ1"), Frame8);
    TextJ1 = RainBox(QStringLiteral("TextJ1"), 6, Frame8);
    LabelJ2 = RainLabel(QStringLiteral("累積日数ｎ"), QStringLiteral("LabelJ2"), Frame8);
    TextJ2 = RainBox(QStringLiteral("TextJ2"), 5, Frame8);
    CheckPracticalFormula = RainCheck(QStringLiteral("実効雨量算出時に当日雨量を加算しない"),
                                     QStringLiteral("CheckPracticalFormula"), Frame8);
    LabelD1 = RainLabel(QStringLiteral("色"), QStringLiteral("LabelD1"), Frame8);
    ExCombo1Effective = new StylePicker(Frame8);
    ExCombo1Effective->setObjectName(QStringLiteral("ExCombo1_2"));
    LabelD2 = RainLabel(QStringLiteral("線種"), QStringLiteral("LabelD2"), Frame8);
    ExCombo2Effective = new StylePicker(Frame8);
    ExCombo2Effective->setObjectName(QStringLiteral("ExCombo2_2"));
    CommandPracticalFormula = RainButton(QStringLiteral("実効雨量について"), QStringLiteral("CommandPracticalFormula"), Frame8);
    auto* effective = new QGridLayout(Frame8);
    effective->addWidget(Check2, 0, 0, 1, 4);
    effective->addWidget(LabelJ1, 1, 0);
    effective->addWidget(TextJ1, 1, 1);
    effective->addWidget(LabelJ2, 2, 0);
    effective->addWidget(TextJ2, 2, 1);
    effective->addWidget(CheckPracticalFormula, 3, 0, 1, 4);
    effective->addWidget(LabelD1, 4, 0);
    effective->addWidget(ExCombo1Effective, 4, 1, 1, 2);
    effective->addWidget(LabelD2, 5, 0);
    effective->addWidget(ExCombo2Effective, 5, 1, 1, 2);
    effective->addWidget(CommandPracticalFormula, 6, 0, 1, 4, Qt::AlignRight);
    // The last column takes the spare width, which keeps the labels and boxes together on the
    // left.
    effective->setColumnStretch(3, 1);
    connect(Check2, &QCheckBox::clicked, this, [this] { EffectiveRainClicked(); });
    // The type becomes 0 or 1 on a click. Until then the value copied from the chart stays as it
    // was, even if it is neither.
    connect(CheckPracticalFormula, &QCheckBox::clicked, this,
            [this] { PracticalFormulaType = CheckPracticalFormula->isChecked() ? 1 : 0; });
    connect(CommandPracticalFormula, &QPushButton::clicked, this, [this] { ShowExplanation(); });

    chkIsDrawFrameRange = RainCheck(QStringLiteral("枠の範囲内で作図する"), QStringLiteral("chkIsDrawFrameRange"), page);
    connect(chkIsDrawFrameRange, &QCheckBox::clicked, this,
            [this] { PBLnDrawFrameRange = chkIsDrawFrameRange->isChecked(); });

    InsertDataPageGroup(0, bars);
    InsertDataPageGroup(0, over);
    InsertDataPageGroup(1, Frame8);
    InsertDataPageGroup(1, chkIsDrawFrameRange);

    // Each entry ties a box to the form field it edits and to the smallest and largest value
    // accepted. The bar width runs from 1 to 3653 days, the reduction coefficient from 0.001 to 1,
    // the accumulated days from 1 to 999 and the threshold from 0.1 to 9999.9 mm. The fields
    // belong to this form, so the stored pointers stay valid as long as the boxes do.
    AddNumberBox({TextBarWidth, &BarWidthUser, 1.0, 3653.0, 4, 0, 4});
    AddNumberBox({TextJ1, &Alpha, 0.001, 1.0, 1, 3, 3});
    AddNumberBox({TextJ2, &RDays, 1.0, 999.0, 4, 0, 4});
    AddNumberBox({TxtOverRain, &HighBorderRainfall, 0.1, 9999.9, 4, 1, 4});
}

RainCtlForm::~RainCtlForm() = default;

// Both copies are made before the dialog runs, because LoadKindPage fills the controls from the
// form's fields and not from the chart.
bool RainCtlForm::ShowInDirect(CFigRain& FigOrg)
{
    CopyWeatherIn(FigOrg);
    CopyIn(FigOrg);
    RunWeatherModal(FigOrg);
    // The rain settings edited so far live in the form alone, so leaving here drops them.
    if (!DialogOK)
        return false;
    WriteWeatherBack(FigOrg);
    WriteBack(FigOrg);
    return true;
}

// Must list the same settings as WriteBack. One that is missing here would be written back after
// OK with the form's own value in place of the chart's.
void RainCtlForm::CopyIn(const CFigRain& chart)
{
    DrawJKRain = chart.DrawJKRain;
    Alpha = chart.Alpha;
    RDays = chart.RDays;
    PracticalFormulaType = chart.PracticalFormulaType;
    EffectiveColor = chart.LColorJK;
    // The chart keeps thickness and pattern apart, while the picker offers them as one choice.
    // WriteBack splits the choice again.
    EffectiveStyle = DrawDefine::PenPartsToLineStyle(chart.LThickJK, chart.LStyleJK);
    BarWidthUserCheck = chart.BarWidthUserCheck;
    BarWidthUser = chart.BarWidthUser;
    CanDrawRainfallNumber = chart.CanDrawRainfallNumber;
    HighBorderRainfall = chart.HighBorderRainfall;
    // A copy of its own, so that editing it in the font dialog leaves the chart's font alone.
    RainfallFont = chart.RainfallFont.Copy();
    PBLnDrawFrameRange = chart.PBLnDrawFrameRange;
}

void RainCtlForm::WriteBack(CFigRain& chart) const
{
    chart.DrawJKRain = DrawJKRain;
    chart.Alpha = Alpha;
    chart.RDays = RDays;
    chart.PracticalFormulaType = PracticalFormulaType;
    chart.LColorJK = EffectiveColor;
    DrawDefine::LineStyleToPenParts(EffectiveStyle, chart.LThickJK, chart.LStyleJK);
    chart.BarWidthUserCheck = BarWidthUserCheck;
    chart.BarWidthUser = BarWidthUser;
    chart.CanDrawRainfallNumber = CanDrawRainfallNumber;
    chart.HighBorderRainfall = HighBorderRainfall;
    chart.RainfallFont = RainfallFont.Copy();
    chart.PBLnDrawFrameRange = PBLnDrawFrameRange;
}

// ---- loading ----

void RainCtlForm::LoadKindPage()
{
    // The pickers are filled with the current colour and line style selected; AcceptDataPage reads
    // the selection back as the same kind of index.
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo1Effective, EffectiveColor);
    ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo2Effective, EffectiveStyle);
    // Shows the value of each registered box, so a box added through AddNumberBox needs no line of
    // its own here.
    for (const NumberBox& number : numbers_)
        number.box->setText(NumberText(number));
    // Must come before EffectiveRainClicked, which takes DrawJKRain from the box. In the other
    // order the unset box would overwrite the setting copied from the chart.
    Check2->setChecked(DrawJKRain);
    EffectiveRainClicked();
    CheckPracticalFormula->setChecked(PracticalFormulaType == 1);
    // Called directly since the setChecked below does not emit clicked. It stores the flag it is
    // given, which here leaves the value as it is.
    EnableBarWidthControls(BarWidthUserCheck);
    CheckBarWidthUser->setChecked(BarWidthUserCheck);
    ChkOverRain->setChecked(CanDrawRainfallNumber);
    EnableOverRainControls(CanDrawRainfallNumber);
    chkIsDrawFrameRange->setChecked(PBLnDrawFrameRange);
}

// ---- the gauge ----

void RainCtlForm::GaugeApplied(const WeatherGaugeRecord* gauge)
{
    // The effective rainfall is computed for days and hours only.
    const bool possible = gauge && (gauge->InputInterval == 0 || gauge->InputInterval == 1);
    // Disabling the group disables the controls inside it as well, whatever their own state.
    Frame8->setEnabled(possible);
    Check2->setEnabled(possible);
    // A gauge read by the minute (interval 2), or no gauge, clears the tick, and the call below
    // then sets DrawJKRain to false. Going back to a daily gauge enables the box again but does
    // not restore the tick.
    if (!possible)
        Check2->setChecked(false);
    // Also needed when the tick is unchanged: moving from a daily to an hourly gauge has to close
    // the accumulated days and the formula choice.
    EffectiveRainClicked();
}

// The gauge is not consulted, since the starting range is 0 to 0 whatever it holds.
void RainCtlForm::SeedObservedRange(const WeatherGaugeRecord&, double& max, double& min) const
{
    // The rain scale covers 0 to the largest reading.
    max = 0.0;
    min = 0.0;
}

QString RainCtlForm::FormatObservationDate(double date, int16_t inputInterval) const
{
    if (date == NoDate)
        return {};
    QString text = TypeModule::FormatDateOrBlank(date, NoDate, CurrentDateFormat);
    // Interval 0 shows the date alone; 1 and 2 add the time, as in "09:00" after the date. The
    // check for blank text keeps a time from standing without its date.
    if (!text.isEmpty() && inputInterval > 0)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, RainTimeFormat);
    return text;
}

QString RainCtlForm::PlotDateNote() const
{
    // Depends on whether effective rainfall can be drawn for the gauge, not on whether it is
    // ticked. The note says that the plot-date settings do not apply to the effective rainfall.
    return Check2->isEnabled() ? QStringLiteral("※ 実効雨量の作図には適用されません。") : QString();
}

// ---- the page's controls ----

void RainCtlForm::EffectiveRainClicked()
{
    // The tick box decides and the field follows, so callers set the box first and then call this.
    DrawJKRain = Check2->isChecked();
    if (DrawJKRain) {
        for (QWidget* w : std::initializer_list<QWidget*>{LabelJ1, TextJ1, LabelD1, ExCombo1Effective, LabelD2,
                                                          ExCombo2Effective, CommandPracticalFormula})
            w->setEnabled(true);
        // Closed first, so that they stay closed when no gauge is selected; the block below opens
        // them for a daily one.
        LabelJ2->setEnabled(false);
        TextJ2->setEnabled(false);
        // The accumulated days and the formula are those of the daily effective rainfall.
        if (SelectedEntry() >= 0) {
            const WeatherGaugeRecord* gauge = GaugeOfEntry(SelectedEntry());
            // With an hourly gauge the coefficient, colour and line style stay open, while the
            // accumulated days and the formula choice are closed.
            const bool daily = gauge && gauge->InputInterval == 0;
            LabelJ2->setEnabled(daily);
            TextJ2->setEnabled(daily);
            CheckPracticalFormula->setEnabled(daily);
        }
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{LabelJ1, LabelJ2, TextJ1, TextJ2, LabelD1, LabelD2,
                                                          ExCombo1Effective, ExCombo2Effective, CheckPracticalFormula,
                                                          CommandPracticalFormula})
            w->setEnabled(false);
    }
    // Reached with the tick set or cleared, so the scale values are shown anew after either
    // change.
    ShowScaleValues(ScaleDataFlag());
}

void RainCtlForm::EnableBarWidthControls(bool enable)
{
    LabelBarWidth0->setEnabled(enable);
    LabelBarWidth1->setEnabled(enable);
    TextBarWidth->setEnabled(enable);
    // Keeps the setting in step with the controls for both callers, the click and LoadKindPage.
    BarWidthUserCheck = enable;
}

// Changes the controls alone; the caller keeps CanDrawRainfallNumber itself.
void RainCtlForm::EnableOverRainControls(bool enable)
{
    for (QWidget* w : std::initializer_list<QWidget*>{TxtOverRain, LblOverRain0, LblOverRain1, CmdOverRainFont})
        w->setEnabled(enable);
}

void RainCtlForm::ShowExplanation()
{
    const WeatherGaugeRecord* gauge = GaugeOfEntry(SelectedEntry());
    // Without a gauge the explanation opens for interval 0, the daily case.
    GuideForm2::ShowForm(this, gauge ? gauge->InputInterval : int16_t(0));
}

// ---- numeric boxes ----

void RainCtlForm::AddNumberBox(const NumberBox& number)
{
    numbers_.push_back(number);
    // The check holds its own copy of the entry, so it does not depend on numbers_, whose elements
    // may move as more are added.
    checks_->Add(number.box, [this, number] { return LeaveNumberBox(number); });
}

QString RainCtlForm::NumberText(const NumberBox& number)
{
    // A field holding MissingValue is shown as an empty box.
    return TypeModule::FormatNumberOrBlank(*number.field, MissingValue, 0, number.shownWidth, number.decimals);
}

// Takes over the typed value when the user leaves the box, or refuses it and returns false. On
// refusal the field keeps its last accepted value and the box shows that again: with a threshold
// of 30, typing 12000 brings the warning with the range 0.1～9999.9, and the box goes back to 30.
bool RainCtlForm::LeaveNumberBox(const NumberBox& number)
{
    const QString text = number.box->text().trimmed();
    const int16_t code =
        TypeModule::CheckNumericText(text, number.low, number.high, number.intDigits, number.decimals);
    // An empty box is refused whatever the check returns, because these settings need a number.
    // Its message is requested with code 0.
    if (text.isEmpty() || code != 0) {
        ShowWarning(TypeModule::GetInputRangeMessage(text.isEmpty() ? int16_t(0) : code,
                                                     RangeNumberText(number.low) + QStringLiteral("～")
                                                         + RangeNumberText(number.high)));
        number.box->setText(NumberText(number));
        return false;
    }
    *number.field = TypeModule::TextToDoubleOr(text, MissingValue);
    // Written back from the field, so the box shows the number in its standard form and not as it
    // was typed.
    number.box->setText(NumberText(number));
    return true;
}

// ---- OK ----

void RainCtlForm::AcceptDataPage()
{
    // The shared settings are taken first, then the rain settings that the controls still hold.
    // The pickers have no handler in this form, so their choice would be lost without the two
    // lines below. Number boxes are not read here, as LeaveNumberBox has already stored their
    // values.
    WeatherChartSettingsForm::AcceptDataPage();
    EffectiveColor = ImageComboModule::GetComboIndex(*ExCombo1Effective);
    EffectiveStyle = ImageComboModule::GetComboIndex(*ExCombo2Effective);
    PBLnDrawFrameRange = chkIsDrawFrameRange->isChecked();
}
