/*
 * Builds the settings page for the target's value scale, tick marks, gap drawing, scale lines and
 * month lines, and keeps the dialog's display settings in step with it. The page class forwards to
 * an Impl that holds the widgets and works on two borrowed objects: the display settings, which it
 * changes, and the regression, which it reads for the target kind and instrument name. Option
 * buttons, check boxes and scale boxes store their values at once, while line colours, line styles
 * and the month-line unit wait for Commit. Load has to come before Commit, and the regression must
 * already carry a new kind or name when CalcAutoScale or UpdateTargetKind runs.
 */
#include "analysis/regression/figure/ARWCtlOverallPage.h"

#include "analysis/regression/CDataARW.h"
#include "analysis/regression/RegressionDialogParts.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/figure/ARWCtlDisplaySettings.h"
#include "analysis/regression/figure/ARWTargetDataRange.h"
#include "analysis/regression/figure/CFigCorrelation.h"

#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/NamedButton.h"
#include "document/dates/MonthLineOption.h"
#include "document/timechart/TimeChartSettingsForm.h"
#include "drawing/FontStyleForm.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"
#include "drawing/frmRefConnectLine.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {

using ARWTargetDataRange::ScaleLimit;

// The scale boxes take five integer digits and one decimal, and show seven
// integer positions.
constexpr int16_t ScaleBoxIntDigits = 5;
constexpr int16_t ScaleBoxDecimals = 1;
constexpr int16_t ScaleBoxTextWidth = 7;
// Equals one step of the boxes' single decimal, so a pitch at this floor still shows as 0.1 and
// not as 0.0.
constexpr double AutoPitchFloor = 0.1;
constexpr double AutoSubTicksFrom = 0.5;


// The position in each of these lists is the number stored in the settings: MeStyle 2 means "外向き".
// Reordering the captions would change what stored settings mean.
constexpr std::array<const char16_t*, 4> TickStyleCaptions = {u"なし", u"内向き", u"外向き", u"交差"};
constexpr std::array<const char16_t*, 3> TickNumberCaptions = {u"上側", u"中央", u"下側"};
constexpr std::array<const char16_t*, 2> GapRuleCaptions = {u"線をつなぐ", u"線をつながない"};

// Gives the widgets of a group their object names: "CheckScale" with 2 becomes "CheckScale_2".
QString IndexedName(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// Hands the widget back with its own type, so that creating, naming and assigning fit in one
// expression.
template <class W>
W* WithObjectName(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// A row of option buttons named name_0, name_1... in a captioned frame.
template <size_t N>
QGroupBox* OptionRowFrame(const QString& caption, const char* name, const std::array<const char16_t*, N>& captions,
                          std::array<QRadioButton*, N>& options, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    // OptionRow fills the options array as well as giving the layout, so the buttons can be
    // connected as soon as this returns.
    frame->setLayout(
        RegressionDialogParts::OptionRow(options, QLatin1String(name) + QLatin1Char('_'), captions, frame));
    return frame;
}

// An index outside the row leaves the buttons as they are. The negative test comes first, because
// a negative number cast to size_t would become a huge one.
template <size_t N>
void SelectOptionAt(const std::array<QRadioButton*, N>& options, int16_t index)
{
    if (index >= 0 && size_t(index) < N)
        options[size_t(index)]->setChecked(true);
}

// The unit beside the scale boxes for a target kind; an other series that
// exists brings its own.
QString TargetKindUnit(const CDataARW& regression)
{
    // An other series is asked for by name because its unit belongs to the single instrument; the
    // default branch needs the kind alone. A flow meter shows no unit here.
    switch (regression.MaxIndexCheck) {
    case FlowMeterKind: return {};
    case OtherSeriesKind: return regression.CorrelationUnitText(OtherSeriesKind, regression.AnalyzeSampling);
    default: return regression.CorrelationUnitText(regression.MaxIndexCheck, QString());
    }
}

} // namespace

// The working part of the page. Its widgets belong to the page through Qt's parent links, so the
// pointers here own nothing, and both referenced objects must outlive the page.
class ARWCtlOverallPage::Impl {
public:
    // The curve slots whose line settings this page holds.
    static constexpr int16_t ScaleLines = CFigCorrelation::ScaleLineSlot;
    static constexpr int16_t MonthLines = CFigCorrelation::MonthLineSlot;

    Impl(ARWCtlOverallPage& page, ARWCtlDisplaySettings& display, const CDataARW& regression)
        : page_(page), display_(display), regression_(regression)
    {
        // Must exist before Build, because BuildScaleFrame registers the four scale boxes with it.
        checks_ = new FieldLeaveChecks(&page);
        Build();
    }

    void Build();
    void Load();
    void UpdateTargetKind();
    void SetScaleUnitLabels(const QString& unit);
    void SetTargetExists(bool exists);
    void CalcAutoScale();
    void SetAllAutomatic();
    void Commit();
    FieldLeaveChecks* Checks() const { return checks_; }

private:
    QGroupBox* BuildScaleFrame();
    QGroupBox* BuildLineFrame(const QString& caption, int16_t slot, QCheckBox*& check, QLabel*& colourLabel,
                              QLabel*& styleLabel, const QString& checkCaption, const QString& colourName,
                              const QString& styleName);

    // Asked afresh at each use, since the dialog can change the target kind while the page is
    // open.
    bool WaterTarget() const { return regression_.MaxIndexCheck == WaterLevelKind; }
    // Gives -1 when the regression's target instrument is not found, which includes the list entry
    // "なし" as long as no instrument bears that name.
    int32_t TargetIndex() const
    {
        return ARWReadings::Find(regression_.MaxIndexCheck, regression_.AnalyzeSampling);
    }
    // Box order for the whole scale frame: 0 maximum, 1 minimum, 2 pitch, 3 sub-pitch. AutoFlags,
    // the check boxes, the number boxes and the captions in BuildScaleFrame follow the same order
    // and must change together.
    std::array<double*, 4> StoredScale()
    {
        return {&display_.DataYMax, &display_.DataYMin, &display_.MePitch, &display_.MeSubPitch};
    }
    std::array<bool*, 4> AutoFlags()
    {
        return {&display_.AutoDataYMax, &display_.AutoDataYMin, &display_.AutoMePitch, &display_.AutoMeSubPitch};
    }
    // A water level's two ends are shown as depths: the values negated.
    double ShownSign(int16_t box) const { return box < 2 && WaterTarget() ? -1.0 : 1.0; }
    // Turns a stored value into box text, with the sign the user sees. For a water level, a stored
    // maximum of -3.2 is shown as a depth of 3.2, while a pitch of 0.5 stays 0.5.
    QString ScaleText(int16_t box, double value) const;
    void ShowScaleTexts();
    // Reads what the box shows, so for a water level the ends come back as depths. A text that is
    // no number counts as 0.
    double NumberInBox(int16_t box) const { return TypeModule::TextToDoubleOr(TextScale[size_t(box)]->text(), 0.0); }
    void ScaleBoxRange(int16_t box, double& lower, double& upper, QString& rangeText) const;
    bool LeaveScaleBox(int16_t box);
    void AutoCheckClicked(int16_t box);
    void ScaleLineClicked();
    void MonthLineClicked();

    ARWCtlOverallPage& page_;
    ARWCtlDisplaySettings& display_;
    const CDataARW& regression_;
    FieldLeaveChecks* checks_;
    // True during most of Load; it keeps AutoCheckClicked and SetAllAutomatic from starting a
    // proposal over the stored scale.
    bool loading_ = false;

    std::array<QRadioButton*, 2> OptKessokuType{};
    QPushButton* CmdRef = nullptr;
    QGroupBox* FrameCalcMemori = nullptr;
    QLabel* Label12 = nullptr;
    std::array<QCheckBox*, 4> CheckScale{};
    std::array<QLineEdit*, 4> TextScale{};
    std::array<QLabel*, 4> LabelScale{};
    QPushButton* Command5 = nullptr;
    // Option1 chooses the main tick style, Option2 the sub-tick style and Option3 where the tick
    // numbers stand.
    std::array<QRadioButton*, 4> Option1{};
    std::array<QRadioButton*, 4> Option2{};
    std::array<QRadioButton*, 3> Option3{};
    QCheckBox* CheckScaleLine = nullptr;
    // The captions of the colour list (0) and the line style list (1), greyed together with them.
    std::array<QLabel*, 2> LabelScaleLine{};
    QCheckBox* CheckMonthLine = nullptr;
    MonthLineOption* MonthLineOption1 = nullptr;
    // Label8 captions the month lines' colour list and Label5 their line style list.
    QLabel* Label8 = nullptr;
    QLabel* Label5 = nullptr;
    // By curve slot; only the scale-line (1) and month-line (3) slots are here.
    std::array<QComboBox*, 4> ExCombo1{};
    std::array<QComboBox*, 4> ExCombo2{};
};

// ---- building ----

void ARWCtlOverallPage::Impl::Build()
{
    QWidget* page = &page_;

    QGroupBox* scale = BuildScaleFrame();
    QGroupBox* ticks = OptionRowFrame(QStringLiteral("目盛"), "Option1", TickStyleCaptions, Option1, page);
    QGroupBox* subTicks = OptionRowFrame(QStringLiteral("補助目盛"), "Option2", TickStyleCaptions, Option2, page);
    QGroupBox* numbers = OptionRowFrame(QStringLiteral("目盛数字"), "Option3", TickNumberCaptions, Option3, page);
    for (int16_t k = 0; k < 4; ++k) {
        // toggled reaches both the button switched on and the one switched off, so only the "on"
        // call stores. It also fires for setChecked: Load then writes back the value it has just
        // read.
        QObject::connect(Option1[size_t(k)], &QRadioButton::toggled, page,
                         [this, k](bool on) { if (on) display_.MeStyle = k; });
        QObject::connect(Option2[size_t(k)], &QRadioButton::toggled, page,
                         [this, k](bool on) { if (on) display_.MeSubStyle = k; });
    }
    for (int16_t k = 0; k < 3; ++k)
        QObject::connect(Option3[size_t(k)], &QRadioButton::toggled, page,
                         [this, k](bool on) { if (on) display_.MeFontPos = k; });

    // The right column: made after the left one, so that Tab goes down the
    // left column first.
    QGroupBox* missing = OptionRowFrame(QStringLiteral("空白(欠測値)の描画"), "OptKessokuType", GapRuleCaptions,
                                     OptKessokuType, page);
    CmdRef = FormModule::NamedButton(missing, QStringLiteral("解説"), "CmdRef");
    // The cast is unchecked and relies on OptionRow laying the buttons out in a QHBoxLayout.
    static_cast<QHBoxLayout*>(missing->layout())->addWidget(CmdRef);
    for (int16_t k = 0; k < 2; ++k)
        QObject::connect(OptKessokuType[size_t(k)], &QRadioButton::toggled, page,
                         [this, k](bool on) { if (on) display_.LineKessokuType = k; });
    QObject::connect(CmdRef, &QPushButton::clicked, page, [page] {
        frmRefConnectLine explanation(page);
        explanation.exec();
    });

    QGroupBox* scaleLines =
        BuildLineFrame(QStringLiteral("目盛線"), ScaleLines, CheckScaleLine, LabelScaleLine[0], LabelScaleLine[1],
                       QStringLiteral("目盛線を表示する"), QStringLiteral("LabelScaleLine_0"),
                       QStringLiteral("LabelScaleLine_1"));
    // clicked answers the user, not setChecked, so Load has to call ScaleLineClicked itself after
    // setting the box. The month-line box works the same way.
    QObject::connect(CheckScaleLine, &QCheckBox::clicked, page, [this] { ScaleLineClicked(); });
    QGroupBox* monthLines =
        BuildLineFrame(QStringLiteral("区切り線"), MonthLines, CheckMonthLine, Label8, Label5,
                       QStringLiteral("区切り線を表示する"), QStringLiteral("Label8"), QStringLiteral("Label5"));
    MonthLineOption1 = WithObjectName(new MonthLineOption(monthLines), QStringLiteral("MonthLineOption1"));
    // BuildLineFrame has used rows 0 and 1 of this grid; the unit chooser takes row 2 across all
    // five columns, the stretching one included.
    static_cast<QGridLayout*>(monthLines->layout())->addWidget(MonthLineOption1, 2, 0, 1, 5);
    QObject::connect(CheckMonthLine, &QCheckBox::clicked, page, [this] { MonthLineClicked(); });

    auto* left = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(scale), static_cast<QWidget*>(ticks), static_cast<QWidget*>(subTicks),
                       static_cast<QWidget*>(numbers)})
        left->addWidget(w);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(missing);
    right->addWidget(scaleLines);
    right->addWidget(monthLines);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
}

QGroupBox* ARWCtlOverallPage::Impl::BuildScaleFrame()
{
    FrameCalcMemori =
        WithObjectName(new QGroupBox(QStringLiteral("変動量の目盛"), &page_), QStringLiteral("FrameCalcMemori"));
    auto* grid = new QGridLayout(FrameCalcMemori);
    Label12 = WithObjectName(new QLabel(QStringLiteral("自動"), FrameCalcMemori), QStringLiteral("Label12"));
    grid->addWidget(Label12, 0, 0);
    const char16_t* const captions[] = {u"最大値", u"最小値", u"目盛間隔", u"補助目盛間隔"};
    for (int16_t i = 0; i < 4; ++i) {
        const size_t k = size_t(i);
        CheckScale[k] = WithObjectName(new QCheckBox(QString::fromUtf16(captions[i]), FrameCalcMemori),
                                       IndexedName("CheckScale", i));
        TextScale[k] =
            RegressionDialogParts::NumberBox(IndexedName("TextScale", i), ScaleBoxTextWidth + 3, FrameCalcMemori);
        LabelScale[k] = WithObjectName(new QLabel(FrameCalcMemori), IndexedName("LabelScale", i));
        grid->addWidget(CheckScale[k], i + 1, 0);
        grid->addWidget(TextScale[k], i + 1, 1);
        grid->addWidget(LabelScale[k], i + 1, 2);
        QObject::connect(CheckScale[k], &QCheckBox::clicked, &page_, [this, i] { AutoCheckClicked(i); });
        // The index is captured by value because the check runs long after the loop has ended. A
        // false result means the entry was refused.
        checks_->Add(TextScale[k], [this, i] { return LeaveScaleBox(i); });
    }
    Command5 = FormModule::NamedButton(FrameCalcMemori, QStringLiteral("目盛数字の書式..."), "Command5");
    grid->addWidget(Command5, 5, 0, 1, 3);
    grid->setColumnStretch(3, 1);
    QObject::connect(Command5, &QPushButton::clicked, &page_,
                     [this] { FontStyleForm::ShowInDirect(display_.MeFont, false, true, &page_); });
    return FrameCalcMemori;
}

// Shared by the scale-line and month-line frames. The check box and labels go back through the
// reference parameters, and the two lists go into ExCombo1 and ExCombo2 at the curve slot.
QGroupBox* ARWCtlOverallPage::Impl::BuildLineFrame(const QString& caption, int16_t slot, QCheckBox*& check,
                                                   QLabel*& colourLabel, QLabel*& styleLabel,
                                                   const QString& checkCaption, const QString& colourName,
                                                   const QString& styleName)
{
    auto* frame = new QGroupBox(caption, &page_);
    auto* grid = new QGridLayout(frame);
    check = WithObjectName(new QCheckBox(checkCaption, frame),
                  slot == ScaleLines ? QStringLiteral("CheckScaleLine") : QStringLiteral("CheckMonthLine"));
    colourLabel = WithObjectName(new QLabel(QStringLiteral("色"), frame), colourName);
    styleLabel = WithObjectName(new QLabel(QStringLiteral("線種"), frame), styleName);
    // References to the array entries, so the assignments below fill the members themselves and
    // not local copies.
    QComboBox*& colour = ExCombo1[size_t(slot)];
    QComboBox*& style = ExCombo2[size_t(slot)];
    colour = WithObjectName(new StylePicker(frame), IndexedName("ExCombo1", slot));
    style = WithObjectName(new StylePicker(frame), IndexedName("ExCombo2", slot));
    grid->addWidget(check, 0, 0, 1, 4);
    grid->addWidget(colourLabel, 1, 0);
    grid->addWidget(colour, 1, 1);
    grid->addWidget(styleLabel, 1, 2);
    grid->addWidget(style, 1, 3);
    grid->setColumnStretch(4, 1);
    return frame;
}

// ---- loading ----

void ARWCtlOverallPage::Impl::Load()
{
    loading_ = true;
    for (int16_t slot : {ScaleLines, MonthLines}) {
        // The list takes over the stored colour here; later choices stay in the widget until
        // Commit reads them back.
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo1[size_t(slot)],
                                         display_.lColor[size_t(slot)]);
        ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo2[size_t(slot)],
                                         display_.LineStyle[size_t(slot)]);
    }
    SetTargetExists(TargetIndex() != -1);
    // The stored scale as it is: opening proposes nothing.
    ShowScaleTexts();
    const std::array<bool*, 4> flags = AutoFlags();
    // setChecked emits no clicked signal, so showing the stored flags does not run
    // AutoCheckClicked.
    for (size_t i = 0; i < 4; ++i)
        CheckScale[i]->setChecked(*flags[i]);
    CheckScaleLine->setChecked(display_.DrawMemoriLine);
    ScaleLineClicked();
    CheckMonthLine->setChecked(display_.DrawMonthLine);
    MonthLineClicked();
    SelectOptionAt(Option1, display_.MeStyle);
    SelectOptionAt(Option2, display_.MeSubStyle);
    SelectOptionAt(Option3, display_.MeFontPos);
    loading_ = false;
    MonthLineOption1->SetMonthLineUnit(display_.LPitchG2, display_.LStartG2);
    SelectOptionAt(OptKessokuType, display_.LineKessokuType);
}

// ---- kind, unit and enabling ----

void ARWCtlOverallPage::Impl::UpdateTargetKind()
{
    // Negating the values swaps the meaning of the ends: the stored maximum is the smallest depth.
    // Only captions and units change here; the numbers take the new sign when ShowScaleTexts next
    // runs.
    const bool water = WaterTarget();
    FrameCalcMemori->setTitle(water ? QStringLiteral("水位の目盛") : QStringLiteral("変動量の目盛"));
    CheckScale[0]->setText(water ? QStringLiteral("最小深度") : QStringLiteral("最大値"));
    CheckScale[1]->setText(water ? QStringLiteral("最大深度") : QStringLiteral("最小値"));
    SetScaleUnitLabels(TargetKindUnit(regression_));
}

void ARWCtlOverallPage::Impl::SetScaleUnitLabels(const QString& unit)
{
    for (QLabel* label : LabelScale)
        label->setText(unit);
}

void ARWCtlOverallPage::Impl::SetTargetExists(bool exists)
{
    // The frame carries its check boxes, number boxes, unit labels, the
    // column heading and the font button.
    FrameCalcMemori->setEnabled(exists);
}

void ARWCtlOverallPage::Impl::ScaleLineClicked()
{
    // Switching the lines off greys their lists but leaves the chosen colour and style in place
    // for when they are switched on again.
    const bool on = CheckScaleLine->isChecked();
    display_.DrawMemoriLine = on;
    for (QWidget* w : {static_cast<QWidget*>(LabelScaleLine[0]), static_cast<QWidget*>(LabelScaleLine[1]),
                       static_cast<QWidget*>(ExCombo1[ScaleLines]), static_cast<QWidget*>(ExCombo2[ScaleLines])})
        w->setEnabled(on);
}

void ARWCtlOverallPage::Impl::MonthLineClicked()
{
    const bool on = CheckMonthLine->isChecked();
    display_.DrawMonthLine = on;
    for (QWidget* w : {static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label5),
                       static_cast<QWidget*>(ExCombo1[MonthLines]), static_cast<QWidget*>(ExCombo2[MonthLines])})
        w->setEnabled(on);
    MonthLineOption1->SetControlsEnable(on);
}

// ---- the scale ----

QString ARWCtlOverallPage::Impl::ScaleText(int16_t box, double value) const
{
    // Adding 0.0 keeps a negated zero from showing as "-0.0".
    const double shown = value == MissingValue ? value : ShownSign(box) * value + 0.0;
    // The missing value is tested before the sign is applied; once negated it would no longer
    // match MissingValue and would appear as a number instead of a blank.
    return TypeModule::FormatNumberOrBlank(shown, MissingValue, 0, ScaleBoxTextWidth, ScaleBoxDecimals);
}

void ARWCtlOverallPage::Impl::ShowScaleTexts()
{
    const std::array<double*, 4> stored = StoredScale();
    for (int16_t i = 0; i < 4; ++i)
        TextScale[size_t(i)]->setText(ScaleText(i, *stored[size_t(i)]));
}

// Works in the signs the boxes show, because the typed text is checked before it is converted.
// With water depths 2.0 and 10.0, box 0 may run from -ScaleLimit to 10.0 and box 1 from 2.0 to
// ScaleLimit.
void ARWCtlOverallPage::Impl::ScaleBoxRange(int16_t box, double& lower, double& upper, QString& rangeText) const
{
    if (box >= 2) {
        // A pitch reaches at most across the scale the two ends span.
        lower = 0.0;
        // Depths put the smaller number in box 0, so the plain difference would be negative: 2.0 -
        // 10.0 gives a span of 8.0 only through fabs.
        upper = std::fabs(NumberInBox(0) - NumberInBox(1));
        rangeText = QStringLiteral("0～") + RegressionDialogParts::BoundText(upper);
        return;
    }
    // Each end is bounded by the other: a water level's shallower depth
    // (box 0) lies above its deeper one (box 1), another kind's maximum
    // (box 0) above its minimum (box 1).
    const double other = NumberInBox(box == 0 ? 1 : 0);
    // True for a water level's box 0 and for another kind's box 1, the two cases where this end
    // must be the smaller number.
    const bool belowOther = (box == 0) == WaterTarget();
    lower = belowOther ? -ScaleLimit : other;
    upper = belowOther ? other : ScaleLimit;
    rangeText = RegressionDialogParts::BoundText(lower) + QStringLiteral("～") + RegressionDialogParts::BoundText(upper);
}

// Checks one scale box when it is left. A refused entry puts the stored value back and returns
// false; an accepted one is stored, and if it differs from the old value the box stops being
// automatic.
bool ARWCtlOverallPage::Impl::LeaveScaleBox(int16_t box)
{
    QLineEdit* edit = TextScale[size_t(box)];
    double* stored = StoredScale()[size_t(box)];
    const QString text = edit->text().trimmed();
    double lower = 0.0;
    double upper = 0.0;
    QString rangeText;
    ScaleBoxRange(box, lower, upper, rangeText);
    const int16_t code = TypeModule::CheckNumericText(text, lower, upper, ScaleBoxIntDigits, ScaleBoxDecimals);
    // An empty text is refused whatever the code says, so a blank box cannot store the missing
    // value as a scale end or pitch.
    if (text.isEmpty() || code != 0) {
        MessageBoxes::Show(&page_, TypeModule::GetInputRangeMessage(code, rangeText), MessageBoxes::Icon::Warning);
        edit->setText(ScaleText(box, *stored));
        return false;
    }
    const double entry = TypeModule::TextToDoubleOr(text, MissingValue);
    // The sign that turned the value into a depth also turns it back: an entry of 3.2 for a water
    // level is stored as -3.2. Adding 0.0 stores a plain zero instead of a negative one.
    const double value = ShownSign(box) * entry + 0.0;
    edit->setText(ScaleText(box, value));
    // An entry equal to the stored value leaves the automatic flag alone.
    if (value != *stored) {
        *stored = value;
        *AutoFlags()[size_t(box)] = false;
        // This does not run AutoCheckClicked, hence the direct call below, which proposes the
        // scale again around the fixed value.
        CheckScale[size_t(box)]->setChecked(false);
        CalcAutoScale();
    }
    return true;
}

void ARWCtlOverallPage::Impl::AutoCheckClicked(int16_t box)
{
    if (loading_)
        return;
    const bool ticked = CheckScale[size_t(box)]->isChecked();
    *AutoFlags()[size_t(box)] = ticked;
    // Clearing the box keeps the value it shows.
    if (ticked)
        CalcAutoScale();
}

// Proposes the scale from the target's current readings, the four automatic flags and the figure
// height, then stores and shows the result. The flags must be up to date in the settings before
// the call.
void ARWCtlOverallPage::Impl::CalcAutoScale()
{
    const int16_t kind = regression_.MaxIndexCheck;
    const int32_t index = TargetIndex();
    // Every proposal starts afresh from the current readings.
    double largest = 0.0;
    double smallest = 0.0;
    ARWTargetDataRange::CalcTargetDataRange(regression_, index, kind, largest, smallest);
    // Enabling and clearing come before the early return, so a missing target leaves a greyed
    // frame with blank boxes, while the stored scale keeps its last values.
    SetTargetExists(index != -1);
    for (QLineEdit* box : TextScale)
        box->clear();
    if (index == -1)
        return;
    // Filled by position: the four flags first, then the four current values, each in box order.
    TimeChartSettingsForm::AutoScale scale{display_.AutoDataYMax, display_.AutoDataYMin, display_.AutoMePitch,
                                           display_.AutoMeSubPitch, display_.DataYMax,   display_.DataYMin,
                                           display_.MePitch,        display_.MeSubPitch};
    TimeChartSettingsForm::ProposeScale(scale, largest, smallest, display_.FigureHeight, ScaleLimit,
                                        AutoPitchFloor, AutoSubTicksFrom);
    // A water level's top is the ground unless a level lies above it.
    if (WaterTarget() && scale.autoMax && !(largest > 0.0))
        scale.max = 0.0;
    // Stored only now, after the water-level rule. With levels between -8.2 and -3.1 an automatic
    // top becomes 0 and shows as depth 0.0; a top the user fixed is left alone by that rule.
    display_.DataYMax = scale.max;
    display_.DataYMin = scale.min;
    display_.MePitch = scale.pitch;
    display_.MeSubPitch = scale.subPitch;
    ShowScaleTexts();
}

void ARWCtlOverallPage::Impl::SetAllAutomatic()
{
    // The flags are set directly because ticking the boxes below sends no clicked signal. One
    // proposal at the end then serves all four.
    for (bool* flag : AutoFlags())
        *flag = true;
    for (QCheckBox* box : CheckScale)
        box->setChecked(true);
    if (!loading_)
        CalcAutoScale();
}

void ARWCtlOverallPage::Impl::Commit()
{
    for (int16_t slot : {ScaleLines, MonthLines}) {
        display_.lColor[size_t(slot)] = ImageComboModule::GetComboIndex(*ExCombo1[size_t(slot)]);
        display_.LineStyle[size_t(slot)] = ImageComboModule::GetComboIndex(*ExCombo2[size_t(slot)]);
    }
    // Unit and start are replaced as a pair: a unit of 3 with a start of 0 becomes 1 and 1, not 3
    // and 1.
    display_.LPitchG2 = MonthLineOption1->GetMonthLineUnit();
    display_.LStartG2 = MonthLineOption1->GetMonthLineStart();
    // No option chosen: the monthly lines a chart starts with, never a pitch of 0.
    if (display_.LPitchG2 <= 0 || display_.LStartG2 <= 0) {
        display_.LPitchG2 = 1;
        display_.LStartG2 = 1;
    }
}

// ---- the page ----

ARWCtlOverallPage::ARWCtlOverallPage(ARWCtlDisplaySettings& display, const CDataARW& regression, QWidget* parent)
    : QWidget(parent), impl_(new Impl(*this, display, regression))
{
}

ARWCtlOverallPage::~ARWCtlOverallPage()
{
    // The boxes' leave checks reach into the working state; none may run
    // while the children go.
    delete impl_->Checks();
    // Goes after the checks, whose callbacks hold a pointer to it, and before the QWidget
    // destructor deletes the child widgets.
    delete impl_;
    impl_ = nullptr;
}

void ARWCtlOverallPage::Load()
{
    impl_->Load();
}
void ARWCtlOverallPage::UpdateTargetKind()
{
    impl_->UpdateTargetKind();
}
void ARWCtlOverallPage::SetScaleUnitLabels(const QString& unit)
{
    // Lasts until the next UpdateTargetKind, which writes the target kind's own unit over it.
    impl_->SetScaleUnitLabels(unit);
}
void ARWCtlOverallPage::SetTargetExists(bool exists)
{
    impl_->SetTargetExists(exists);
}
void ARWCtlOverallPage::CalcAutoScale()
{
    impl_->CalcAutoScale();
}
void ARWCtlOverallPage::SetAllAutomatic()
{
    impl_->SetAllAutomatic();
}
void ARWCtlOverallPage::Commit()
{
    // Before Load the lists have not been filled from the settings, so a Commit at that point
    // would overwrite the stored colours and styles.
    impl_->Commit();
}
bool ARWCtlOverallPage::CheckFocusedBox()
{
    // A typed scale number reaches the settings through its leave check, so a box still being
    // edited has to be checked before those settings are used.
    return impl_->Checks()->CheckFocusedBox();
}
