/*
 * Runs the modal settings dialog of a time chart and edits a working copy of the chart's settings.
 * CopyCommonIn fills the members, RunModal loads the controls from them and waits for the user,
 * and WriteCommonBack puts them into a chart. Most controls write their member as soon as they
 * change, while the title and the line colours and styles are read only on OK. The value scale is
 * shared state: the data range, the four automatic flags and the four stored values go through
 * ProposeScale whenever one of them is edited or switched to automatic. The data page starts
 * empty, and its builders create optional controls, which is why later methods test some pointers
 * before use.
 */
#include "document/timechart/TimeChartSettingsForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/MathModule.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "document/DrawDCAxes.h"
#include "document/dates/DateForm.h"
#include "document/dates/MonthLineOption.h"
#include "document/templates/CurrentGraphPeriod.h"
#include "document/timechart/CTimeChartFigure.h"
#include "drawing/DrawDefine.h"
#include "drawing/FontStyleForm.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"
#include "drawing/frmRefConnectLine.h"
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
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The marker for "no reference date". Any DateStd at or below it counts as unset, so tests use >
// and <= and not equality.
constexpr double NoRefDate = CTimeChartFigure::NoDateStd;
// The bounds hold for typed sizes and for the arrow buttons alike; both paths clamp to them.
constexpr double MarkSizeMin = 0.1;
constexpr double MarkSizeMax = 2.0;
constexpr int16_t TimeFormat = 70;

// The position in this list is the number stored in MeStyle and MeSubStyle, so reordering the
// captions would change the meaning of stored charts.
const char16_t* const TickCaptions[] = {u"なし", u"内向き", u"外向き", u"交差"};
const char16_t* const LabelPositionCaptions[] = {u"上側", u"中央", u"下側"};

QPushButton* NewButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter pressed in
    // an entry box could then click it.
    button->setAutoDefault(false);
    return button;
}

QLabel* NewLabel(const QString& caption, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* NewBox(const QString& name, int chars, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // Room for the given number of digits in the box's own font, plus 16 pixels for the frame and
    // margins.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 16);
    FormModule::UseEntryConvention(box);
    return box;
}

// A group of option buttons named name_0, name_1... in a row.
template <size_t N>
QGroupBox* OptionGroup(const QString& caption, const QString& name, const char16_t* const (&captions)[N],
                       std::array<QRadioButton*, N>& options, QWidget* parent)
{
    // N is deduced from both the captions and the options array, so a list of captions that does
    // not match its buttons fails to compile.
    auto* group = new QGroupBox(caption, parent);
    auto* layout = new QHBoxLayout(group);
    for (size_t i = 0; i < N; ++i) {
        // Radio buttons exclude each other among siblings. Having the group box as parent keeps
        // this set independent of the other sets on the page.
        options[i] = new QRadioButton(QString::fromUtf16(captions[i]), group);
        options[i]->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        layout->addWidget(options[i]);
    }
    layout->addStretch(1);
    return group;
}

template <size_t N>
void SelectOption(std::array<QRadioButton*, N>& options, int16_t index)
{
    // An index outside the set checks nothing. As the handlers store a value only when a button
    // turns on, the member then keeps its odd value until the user chooses.
    if (index >= 0 && size_t(index) < N)
        options[size_t(index)]->setChecked(true);
}

} // namespace

TimeChartSettingsForm::TimeChartSettingsForm(const QString& caption, ScaleSpec spec, int32_t helpTopic,
                                             QWidget* parent)
    : QDialog(parent), spec_(std::move(spec)), helpTopic_(helpTopic)
{
    // The spec must already be in spec_ and checks_ must exist before the two build calls below:
    // the whole page reads its captions, unit and widths from the spec and registers its boxes
    // with checks_.
    setWindowTitle(caption);
    setModal(true);
    checks_ = new FieldLeaveChecks(this);

    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    dataPage_ = new QWidget(TabStrip1);
    dataPage_->setObjectName(QStringLiteral("Picture1_0"));
    wholePage_ = new QWidget(TabStrip1);
    wholePage_->setObjectName(QStringLiteral("Picture1_1"));
    TabStrip1->addTab(dataPage_, QStringLiteral("データ"));
    TabStrip1->addTab(wholePage_, QStringLiteral("全体"));

    BuildWholePage();
    BuildButtons();
}

TimeChartSettingsForm::~TimeChartSettingsForm() = default;

// ---- the automatic scale ----

TimeChartSettingsForm::ScaleSpec TimeChartSettingsForm::ScaleSpec::Thousandths(const QString& scaleFrame,
                                                                                const QString& unit, bool stepOutward)
{
    // The limits and the range texts describe the same range twice, once for the check and once
    // for the warning, so they have to be changed together.
    ScaleSpec spec;
    spec.unit = unit;
    spec.scaleFrame = scaleFrame;
    spec.limit = 99999.999;
    spec.intDigits = 5;
    spec.textWidth = 6;
    spec.valueRangeText = QStringLiteral("-99999.999～99999.999");
    spec.pitchRangeText = QStringLiteral("0.0～99999.999");
    spec.decimals = 3;
    spec.minPitch = 0.001;
    // A fifth of 0.005 is 0.001, the finest step that three decimals can show. A pitch of 0.002
    // would give 0.0004, so it gets no sub-pitch.
    spec.subPitchFrom = 0.005;
    spec.stepOutward = stepOutward;
    return spec;
}

void TimeChartSettingsForm::ProposeScale(AutoScale& scale, double dataMax, double dataMin, double height, double limit,
                                         double minPitch, double subPitchFrom)
{
    // Only the three figures that matter to the caller are set. The rest of the spec keeps its
    // defaults, and the ends are not held at zero for bars.
    ScaleSpec spec;
    spec.limit = limit;
    spec.minPitch = minPitch;
    spec.subPitchFrom = subPitchFrom;
    ProposeScale(scale, dataMax, dataMin, height, spec, false);
}

// Works in a fixed order: pitch from the data range and height, sub-pitch from the pitch, then the
// ends moved to multiples of the pitch. Values whose flag is off are left untouched but still take
// part, so a pitch set by hand decides where automatic ends fall.
void TimeChartSettingsForm::ProposeScale(AutoScale& scale, double dataMax, double dataMin, double height,
                                         const ScaleSpec& spec, bool barsFromZero)
{
    const double limit = spec.limit;
    // A range with nothing counted comes in crossed; it proposes as an empty one.
    if (!(dataMax >= dataMin)) {
        // The test is written as a negated >= so that a NaN on either side also ends up here.
        dataMax = 0.0;
        dataMin = 0.0;
    }
    // Clamping before the pitch is computed keeps a stray huge reading from producing a range
    // wider than the boxes accept.
    dataMax = std::clamp(dataMax, -limit, limit);
    dataMin = std::clamp(dataMin, -limit, limit);
    if (scale.autoPitch)
        scale.pitch = std::min(DrawDC::NiceTickInterval(dataMax - dataMin, height, spec.minPitch), limit);
    // The sub-pitch is a fifth of the pitch, for example 0.5 gives 0.1. Below subPitchFrom it
    // becomes 0.0.
    if (scale.autoSubPitch)
        scale.subPitch = scale.pitch >= spec.subPitchFrom ? scale.pitch / 5.0 : 0.0;
    auto onPitch = [&](double value, bool up) {
        return spec.stepOutward ? DrawDC::StepToInterval(value, up, scale.pitch)
                                : DrawDC::SnapToInterval(value, up, scale.pitch);
    };
    // Bars grow from zero, so an end with no data beyond zero stays at 0. With data from 3 to 8
    // the minimum is 0 and only the maximum is moved to the pitch.
    if (scale.autoMax)
        scale.max = barsFromZero && !(dataMax > 0.0) ? 0.0 : MathModule::MinValue(onPitch(dataMax, true), limit);
    // The limit is applied after the move to the pitch, since that move can carry the end past it.
    // An end cut this way need not be a multiple of the pitch.
    if (scale.autoMin)
        scale.min = barsFromZero && !(dataMin < 0.0) ? 0.0 : MathModule::MaxValue(onPitch(dataMin, false), -limit);
    // Both ends cut at the same limit, or both bar ends at 0, would meet; keep
    // one pitch between them.
    if (scale.autoMax && scale.autoMin && scale.max <= scale.min) {
        // With both ends at 0 and a pitch of 1 the range becomes 0 to 1. With both ends at the
        // upper limit there is no room above, so the minimum goes one pitch down instead. minPitch
        // stands in for a pitch of zero, which would leave the ends equal.
        const double step = scale.pitch > 0.0 ? scale.pitch : spec.minPitch;
        if (scale.min + step <= limit)
            scale.max = scale.min + step;
        else
            scale.min = scale.max - step;
    }
}

double TimeChartSettingsForm::ProposedReferenceDate()
{
    // Day numbers of the accepted range, worked out once. The upper bound is the day after the
    // last one and is excluded, so any time of day on 2100-12-31 still passes.
    static const double first = double(OleDate::DayNumber(1900, 1, 1));
    static const double last = double(OleDate::DayNumber(2100, 12, 31)) + 1.0;
    const double start = CurrentGraphPeriod.start;
    // Before the wizard has run its start is day 0, which no date box accepts.
    if (start >= first && start < last)
        return start;
    // The fallback is a whole day number, which means midnight at the start of today.
    return std::floor(OleDate::Today());
}

// ---- copy in and write back ----

void TimeChartSettingsForm::CopyCommonIn(const CTimeChartFigure& chart)
{
    // DialogOK starts false, so closing the window by Escape or its close button, which bypasses
    // CancelClicked, also counts as cancelled.
    DialogOK = false;
    IsLoading = true;
    // The data range is not a chart setting. It restarts empty here and has to be computed again
    // before an automatic scale means anything.
    DataMax = 0.0;
    DataMin = 0.0;
    FigHeight = chart.Height();
    Title = chart.Title;
    // The font buttons hand these members to the font dialog for editing, so the form takes its
    // own copies and leaves the chart's fonts alone until write-back.
    TiFont = chart.TiFont.Copy();
    DeFont = chart.DeFont.Copy();
    MeFont = chart.MeFont.Copy();
    DateStd = chart.DateStd;
    LSize = chart.LSize;
    AutoDataYMax = chart.AutoDataYMax;
    AutoDataYMin = chart.AutoDataYMin;
    AutoMePitch = chart.AutoMePitch;
    AutoMeSubPitch = chart.AutoMeSubPitch;
    DataYMax = chart.DataYMax;
    DataYMin = chart.DataYMin;
    MeStyle = chart.MeStyle;
    MePitch = chart.MePitch;
    MeSubStyle = chart.MeSubStyle;
    MeSubPitch = chart.MeSubPitch;
    MeFontPos = chart.MeFontPos;
    DrawG0 = chart.DrawG0;
    DrawG1 = chart.DrawG1;
    DrawG2 = chart.DrawG2;
    // The slots run grid, zero, month, which is G1, G0, G2 and not numeric order. WriteCommonBack,
    // FormLoad and LineCheckClicked rely on the same order.
    GridColor = {chart.LColorG1, chart.LColorG0, chart.LColorG2};
    // A chart keeps thickness and pattern apart, while the line-style picker works with one code.
    // The pair is joined here and split again in WriteCommonBack.
    GridStyle = {DrawDefine::PenPartsToLineStyle(chart.LThickG1, chart.LStyleG1),
                 DrawDefine::PenPartsToLineStyle(chart.LThickG0, chart.LStyleG0),
                 DrawDefine::PenPartsToLineStyle(chart.LThickG2, chart.LStyleG2)};
    LPitchG2 = chart.LPitchG2;
    LStartG2 = chart.LStartG2;
    LineKessokuType = chart.LineKessokuType;
}

void TimeChartSettingsForm::WriteCommonBack(CTimeChartFigure& chart) const
{
    // The mirror of CopyCommonIn: a setting added to one must be added to the other, or edits to
    // it are lost. DialogOK is not consulted, so the decision whether to write back is the
    // caller's.
    chart.Title = Title;
    chart.TiFont = TiFont.Copy();
    chart.DeFont = DeFont.Copy();
    chart.MeFont = MeFont.Copy();
    chart.DateStd = DateStd;
    chart.LSize = LSize;
    chart.AutoDataYMax = AutoDataYMax;
    chart.AutoDataYMin = AutoDataYMin;
    chart.AutoMePitch = AutoMePitch;
    chart.AutoMeSubPitch = AutoMeSubPitch;
    chart.DataYMax = DataYMax;
    chart.DataYMin = DataYMin;
    chart.MeStyle = MeStyle;
    chart.MePitch = MePitch;
    chart.MeSubStyle = MeSubStyle;
    chart.MeSubPitch = MeSubPitch;
    chart.MeFontPos = MeFontPos;
    chart.DrawG0 = DrawG0;
    chart.DrawG1 = DrawG1;
    chart.DrawG2 = DrawG2;
    chart.LColorG1 = GridColor[0];
    chart.LColorG0 = GridColor[1];
    chart.LColorG2 = GridColor[2];
    DrawDefine::LineStyleToPenParts(GridStyle[0], chart.LThickG1, chart.LStyleG1);
    DrawDefine::LineStyleToPenParts(GridStyle[1], chart.LThickG0, chart.LStyleG0);
    DrawDefine::LineStyleToPenParts(GridStyle[2], chart.LThickG2, chart.LStyleG2);
    chart.LPitchG2 = LPitchG2;
    chart.LStartG2 = LStartG2;
    chart.LineKessokuType = LineKessokuType;
}

void TimeChartSettingsForm::RunModal()
{
    // The tab order is settled here and not in the constructor because the controls of the data
    // page are added after the base constructor has run.
    PutButtonsLastInTabOrder();
    FormLoad();
    FormModule::CenterForm(this);
    exec();
}

// ---- the page "全体" ----

void TimeChartSettingsForm::BuildWholePage()
{
    QWidget* page = wholePage_;

    scaleFrame_ = new QGroupBox(spec_.scaleFrame, page);
    scaleFrame_->setObjectName(QStringLiteral("FrameScale"));
    auto* scale = new QGridLayout(scaleFrame_);
    Label12 = NewLabel(QStringLiteral("自動"), QStringLiteral("Label12"), scaleFrame_);
    scale->addWidget(Label12, 0, 0);
    // This order of maximum, minimum, pitch and sub-pitch is the index used by every scale array
    // and by the pointer tables in LeaveScaleBox and AutoCheckClicked.
    const char16_t* const autoCaptions[] = {u"最大値", u"最小値", u"目盛間隔", u"補助目盛間隔"};
    for (int16_t i = 0; i < 4; ++i) {
        autoChecks_[size_t(i)] = new QCheckBox(QString::fromUtf16(autoCaptions[i]), scaleFrame_);
        autoChecks_[size_t(i)]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        scaleBoxes_[size_t(i)] = NewBox(QStringLiteral("Text%1").arg(i + 6), spec_.textWidth + 3, scaleFrame_);
        scaleBoxes_[size_t(i)]->setAlignment(Qt::AlignRight);
        unitLabels_[size_t(i)] = NewLabel(spec_.unit, QStringLiteral("Label%1").arg(i + 13), scaleFrame_);
        scale->addWidget(autoChecks_[size_t(i)], i + 1, 0);
        scale->addWidget(scaleBoxes_[size_t(i)], i + 1, 1);
        scale->addWidget(unitLabels_[size_t(i)], i + 1, 2);
        // The clicked signal fires for the user's clicks and not for setChecked. Code that ticks a
        // box therefore has to call the handler or set the flag itself.
        connect(autoChecks_[size_t(i)], &QCheckBox::clicked, this, [this, i] { AutoCheckClicked(i); });
        checks_->Add(scaleBoxes_[size_t(i)], [this, i] { return LeaveScaleBox(i); });
    }
    Command5 = NewButton(QStringLiteral("目盛数字の書式..."), QStringLiteral("Command5"), scaleFrame_);
    scale->addWidget(Command5, 5, 0, 1, 3);
    scale->setColumnStretch(3, 1);
    connect(Command5, &QPushButton::clicked, this, [this] { FontStyleForm::ShowInDirect(MeFont, false, true, this); });

    tickFrames_[0] = OptionGroup(QStringLiteral("目盛"), QStringLiteral("Option1"), TickCaptions, Option1, page);
    tickFrames_[1] =
        OptionGroup(QStringLiteral("補助目盛"), QStringLiteral("Option2"), TickCaptions, Option2, page);
    tickFrames_[2] =
        OptionGroup(QStringLiteral("目盛数字"), QStringLiteral("Option3"), LabelPositionCaptions, Option3, page);
    for (int16_t k = 0; k < 4; ++k) {
        // Changing the choice toggles two buttons, one off and one on; only the one turning on
        // stores its index. Unlike clicked, toggled also fires when FormLoad selects an option,
        // which merely stores the same value again.
        connect(Option1[size_t(k)], &QRadioButton::toggled, this, [this, k](bool on) { if (on) MeStyle = k; });
        connect(Option2[size_t(k)], &QRadioButton::toggled, this, [this, k](bool on) { if (on) MeSubStyle = k; });
    }
    for (int16_t k = 0; k < 3; ++k)
        connect(Option3[size_t(k)], &QRadioButton::toggled, this, [this, k](bool on) { if (on) MeFontPos = k; });

    // The three rows of chart lines: grid, zero, month.
    const QString lineCaptions[] = {QStringLiteral("目盛線を表示する"), spec_.zeroLineCaption,
                                    QStringLiteral("区切り線を表示する")};
    const QString checkNames[] = {QStringLiteral("Check5"), QStringLiteral("Check6"), QStringLiteral("CheckMonthLine")};
    auto* gridFrame = new QGroupBox(QStringLiteral("目盛線"), page);
    auto* gridLayout = new QGridLayout(gridFrame);
    auto* monthFrame = new QGroupBox(spec_.monthFrame, page);
    auto* monthLayout = new QGridLayout(monthFrame);
    for (int16_t slot = 0; slot < 3; ++slot) {
        QGroupBox* frame = slot == 2 ? monthFrame : gridFrame;
        QGridLayout* layout = slot == 2 ? monthLayout : gridLayout;
        // Each line takes two grid rows, the check box and then its pickers. Slot 0 uses rows 0
        // and 1 of the grid frame, slot 1 rows 2 and 3, and slot 2 rows 0 and 1 of the month
        // frame.
        const int row = slot == 1 ? 2 : 0;
        lineChecks_[size_t(slot)] = new QCheckBox(lineCaptions[slot], frame);
        lineChecks_[size_t(slot)]->setObjectName(checkNames[slot]);
        colorLabels_[size_t(slot)] = NewLabel(QStringLiteral("色"), QStringLiteral("LabelColor%1").arg(slot), frame);
        styleLabels_[size_t(slot)] = NewLabel(QStringLiteral("線種"), QStringLiteral("LabelStyle%1").arg(slot), frame);
        ExCombo1[size_t(slot)] = new StylePicker(frame);
        ExCombo1[size_t(slot)]->setObjectName(QStringLiteral("ExCombo1_%1").arg(slot));
        ExCombo2[size_t(slot)] = new StylePicker(frame);
        ExCombo2[size_t(slot)]->setObjectName(QStringLiteral("ExCombo2_%1").arg(slot));
        layout->addWidget(lineChecks_[size_t(slot)], row, 0, 1, 4);
        layout->addWidget(colorLabels_[size_t(slot)], row + 1, 0);
        layout->addWidget(ExCombo1[size_t(slot)], row + 1, 1);
        layout->addWidget(styleLabels_[size_t(slot)], row + 1, 2);
        layout->addWidget(ExCombo2[size_t(slot)], row + 1, 3);
        connect(lineChecks_[size_t(slot)], &QCheckBox::clicked, this, [this, slot] { LineCheckClicked(slot); });
        // An empty caption means the kind has no zero line. The controls are still created and
        // only hidden, so loading and OK can run over all three slots without null checks, and
        // DrawG0 passes through unchanged.
        if (slot == 1 && spec_.zeroLineCaption.isEmpty()) {
            for (QWidget* w : std::initializer_list<QWidget*>{lineChecks_[1], colorLabels_[1], styleLabels_[1],
                                                              ExCombo1[1], ExCombo2[1]})
                w->hide();
        }
    }
    gridLayout->setColumnStretch(4, 1);
    tickFrames_[3] = gridFrame;
    MonthLineOption1 = new MonthLineOption(monthFrame);
    MonthLineOption1->setObjectName(QStringLiteral("MonthLineOption1"));
    monthLayout->addWidget(MonthLineOption1, 2, 0, 1, 5);
    monthLayout->setColumnStretch(4, 1);

    const char16_t* const kessokuCaptions[] = {u"線をつなぐ", u"線をつながない"};
    QGroupBox* missing = OptionGroup(QStringLiteral("空白(欠測値)の描画"), QStringLiteral("OptKessokuType"),
                                     kessokuCaptions, OptKessokuType, page);
    missingFrame_ = missing;
    CmdRef = NewButton(QStringLiteral("解説"), QStringLiteral("CmdRef"), missing);
    // The cast relies on OptionGroup giving its box a QHBoxLayout. The button lands after the
    // stretch added there, at the right edge.
    static_cast<QHBoxLayout*>(missing->layout())->addWidget(CmdRef);
    for (int16_t k = 0; k < 2; ++k)
        connect(OptKessokuType[size_t(k)], &QRadioButton::toggled, this,
                [this, k](bool on) { if (on) LineKessokuType = k; });
    connect(CmdRef, &QPushButton::clicked, this, [this] {
        frmRefConnectLine explanation(this);
        explanation.exec();
    });

    wholeLeft_ = new QVBoxLayout;
    wholeLeft_->addWidget(scaleFrame_);
    for (size_t i = 0; i < 3; ++i)
        wholeLeft_->addWidget(tickFrames_[i]);
    // The closing stretch must remain the last item of each column, since InsertWholePageGroup
    // counts back from it.
    wholeLeft_->addStretch(1);
    wholeRight_ = new QVBoxLayout;
    wholeRight_->addWidget(gridFrame);
    wholeRight_->addWidget(monthFrame);
    wholeRight_->addWidget(missing);
    wholeRight_->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(wholeLeft_, 1);
    layout->addLayout(wholeRight_, 1);
}

void TimeChartSettingsForm::BuildButtons()
{
    OKButton = NewButton(QStringLiteral("OK"), QStringLiteral("OKButton"), this);
    CANCELButton = NewButton(QStringLiteral("キャンセル"), QStringLiteral("CANCELButton"), this);
    HELPButton = NewButton(QStringLiteral("ヘルプ"), QStringLiteral("HELPButton"), this);
    checks_->SetNoCheckTarget(CANCELButton);
    connect(OKButton, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(CANCELButton, &QPushButton::clicked, this, [this] { CancelClicked(); });
    connect(HELPButton, &QPushButton::clicked, this, [this] { HelpTopics::Show(helpTopic_); });
    // A kind without a help topic has no help button.
    HELPButton->setVisible(helpTopic_ != 0);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CANCELButton);
    buttons->addWidget(HELPButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1, 1);
    layout->addLayout(buttons);
}

void TimeChartSettingsForm::PutButtonsLastInTabOrder()
{
    // The buttons are made before the kind builds its pages, so the pages'
    // controls would follow them in the focus chain: Tab would reach OK first.
    const std::array<QPushButton*, 3> buttons = {OKButton, CANCELButton, HELPButton};
    // Finds the last control in the chain that can take the focus, belongs to this dialog and is
    // not one of the three buttons. The chain is a ring, so the walk ends when it returns to the
    // dialog.
    QWidget* last = nullptr;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        const bool button = std::find(buttons.begin(), buttons.end(), w) != buttons.end();
        if (!button && w->focusPolicy() != Qt::NoFocus && isAncestorOf(w))
            last = w;
    }
    if (!last)
        return;
    // setTabOrder places its second widget right after its first, so the links have to be made
    // from front to back.
    setTabOrder(last, OKButton);
    setTabOrder(OKButton, CANCELButton);
    setTabOrder(CANCELButton, HELPButton);
}

void TimeChartSettingsForm::InsertWholePageGroup(int column, int position, QWidget* group)
{
    // Column 0 is the left one and any other number the right. As built, the left column holds
    // four groups and the stretch, five items, so a negative position becomes 4, just above the
    // stretch.
    QVBoxLayout* layout = column == 0 ? wholeLeft_ : wholeRight_;
    // Below the column's groups, before its closing stretch.
    if (position < 0)
        position = layout->count() - 1;
    layout->insertWidget(position, group);
}

void TimeChartSettingsForm::AddScaleGroupRow(QWidget* label, QWidget* box)
{
    auto* scale = static_cast<QGridLayout*>(scaleFrame_->layout());
    // rowCount is the first free row. The heading, the four values and the font button fill rows 0
    // to 5, so the first added row is 6.
    const int row = scale->rowCount();
    scale->addWidget(label, row, 0, Qt::AlignRight);
    scale->addWidget(box, row, 1, 1, 2);
}

void TimeChartSettingsForm::SetUnitLabels(const QString& unit)
{
    for (QLabel* label : unitLabels_)
        label->setText(unit);
}

void TimeChartSettingsForm::EnableTickFrames(bool enabled)
{
    // Covers the three option groups and the grid-line frame, but neither the scale group nor the
    // month lines. Pickers that LineCheckClicked disabled stay disabled when their frame is
    // enabled again, because Qt remembers an explicit disable.
    for (QGroupBox* frame : tickFrames_)
        frame->setEnabled(enabled);
}

void TimeChartSettingsForm::HideMissingReadingRule()
{
    // Only the display goes; LineKessokuType is still loaded and written back as it came.
    missingFrame_->hide();
}

// ---- builders of the page "データ" ----

QLayout* TimeChartSettingsForm::BuildTitleRow(bool withLegendFontButton)
{
    Label2 = NewLabel(QStringLiteral("項目タイトル"), QStringLiteral("Label2"), dataPage_);
    Text1 = new QLineEdit(dataPage_);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Wide enough for 24 full-width characters, as titles are usually Japanese.
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QString(24, QChar(0x3042))));
    Command1 = NewButton(QStringLiteral("書式..."), QStringLiteral("Command1"), dataPage_);
    connect(Command1, &QPushButton::clicked, this, [this] { FontStyleForm::ShowInDirect(TiFont, true, true, this); });
    Command2 = NewButton(QStringLiteral("凡例文字の書式..."), QStringLiteral("Command2"), dataPage_);
    connect(Command2, &QPushButton::clicked, this, [this] { FontStyleForm::ShowInDirect(DeFont, false, false, this); });
    auto* row = new QHBoxLayout;
    row->addWidget(Label2);
    row->addWidget(Text1, 1);
    row->addWidget(Command1);
    if (withLegendFontButton)
        row->addWidget(Command2);
    return row;
}

QGroupBox* TimeChartSettingsForm::BuildMarkSizeGroup(const QString& unit)
{
    auto* group = new QGroupBox(QStringLiteral("マークサイズ"), dataPage_);
    group->setObjectName(QStringLiteral("FrameMarkSize"));
    TextMarkSize = NewBox(QStringLiteral("TextMarkSize"), 4, group);
    TextMarkSize->setAlignment(Qt::AlignRight);
    TextMarkSize->setText(QStringLiteral("0.0"));
    MarkSizeUp = new QToolButton(group);
    MarkSizeUp->setObjectName(QStringLiteral("UpDownMarkSizeUp"));
    MarkSizeUp->setArrowType(Qt::UpArrow);
    MarkSizeDown = new QToolButton(group);
    MarkSizeDown->setObjectName(QStringLiteral("UpDownMarkSizeDown"));
    MarkSizeDown->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {MarkSizeUp, MarkSizeDown}) {
        // Without focus of their own the arrows leave the cursor in the size box, so pressing one
        // does not set off its leave check.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(18, 12);
    }
    auto* updown = new QVBoxLayout;
    updown->setSpacing(0);
    updown->addWidget(MarkSizeUp);
    updown->addWidget(MarkSizeDown);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(TextMarkSize);
    layout->addLayout(updown);
    layout->addWidget(NewLabel(unit, QStringLiteral("LabelMarkUnit"), group));
    layout->addStretch(1);
    // Returns true in every case: an unusable size is corrected by LeaveMarkSize and never holds
    // the user in the box.
    checks_->Add(TextMarkSize, [this] {
        LeaveMarkSize();
        return true;
    });
    connect(MarkSizeUp, &QToolButton::clicked, this, [this] { StepMarkSize(0.1); });
    connect(MarkSizeDown, &QToolButton::clicked, this, [this] { StepMarkSize(-0.1); });
    return group;
}

QLayout* TimeChartSettingsForm::BuildReferenceDateBlock(const QString& checkCaption, bool withKijunZero,
                                                        const QString& note)
{
    Check8 = new QCheckBox(checkCaption, dataPage_);
    Check8->setObjectName(QStringLiteral("Check8"));
    Label25 = NewLabel(QStringLiteral("基準日"), QStringLiteral("Label25"), dataPage_);
    Text3 = NewBox(QStringLiteral("Text3"), 16, dataPage_);
    Command3 = NewButton(QStringLiteral("日付..."), QStringLiteral("Command3"), dataPage_);
    Label5 = NewLabel(QStringLiteral("時"), QStringLiteral("Label5"), dataPage_);
    Text4 = NewBox(QStringLiteral("Text4"), 6, dataPage_);
    checks_->Add(Text3, [this] { return LeaveDateBox(false); });
    checks_->Add(Text4, [this] { return LeaveDateBox(true); });
    connect(Check8, &QCheckBox::clicked, this, [this] { Check8Clicked(); });
    connect(Command3, &QPushButton::clicked, this, [this] { PickReferenceDate(); });

    auto* dateRow = new QHBoxLayout;
    dateRow->addSpacing(20);
    dateRow->addWidget(Label25);
    dateRow->addWidget(Text3);
    dateRow->addWidget(Command3);
    dateRow->addSpacing(12);
    dateRow->addWidget(Label5);
    dateRow->addWidget(Text4);
    // The note, like the zero check box further down, exists only on request; DrawDateStd tests
    // both pointers before touching them.
    if (!note.isEmpty()) {
        Label27 = NewLabel(note, QStringLiteral("Label27"), dataPage_);
        dateRow->addSpacing(12);
        dateRow->addWidget(Label27);
    }
    dateRow->addStretch(1);
    auto* block = new QVBoxLayout;
    block->addWidget(Check8);
    block->addLayout(dateRow);
    if (withKijunZero) {
        CheckKijunZero = new QCheckBox(
            QStringLiteral("基準日時の観測値を 0 として作図する (累積データのみ適用)"), dataPage_);
        CheckKijunZero->setObjectName(QStringLiteral("CheckKijunZero"));
        connect(CheckKijunZero, &QCheckBox::clicked, this, [this] { KijunZeroClicked(); });
        auto* zeroRow = new QHBoxLayout;
        zeroRow->addSpacing(20);
        zeroRow->addWidget(CheckKijunZero);
        zeroRow->addStretch(1);
        block->addLayout(zeroRow);
    }
    return block;
}

// ---- loading ----

void TimeChartSettingsForm::FormLoad()
{
    // Check8, the title and the mark size are shown before LoadDataPage runs, and the automatic
    // flags are applied after it, because they ask for the scale to be proposed from the data.
    IsLoading = true;
    for (size_t k = 0; k < 3; ++k) {
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo1[k], GridColor[k]);
        ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo2[k], GridStyle[k]);
    }
    if (Check8)
        Check8->setChecked(DateStd > NoRefDate);
    if (Text1)
        Text1->setText(Title);
    if (TextMarkSize)
        ShowMarkSize();
    LoadDataPage();
    // A ticked flag needs its handler called by hand, since setChecked does not emit clicked. An
    // unticked one needs nothing more, as its stored value stands.
    const std::array<bool, 4> autoFlags{AutoDataYMax, AutoDataYMin, AutoMePitch, AutoMeSubPitch};
    for (int16_t i = 0; i < 4; ++i) {
        autoChecks_[size_t(i)]->setChecked(autoFlags[size_t(i)]);
        if (autoFlags[size_t(i)])
            AutoCheckClicked(i);
    }
    lineChecks_[0]->setChecked(DrawG1);
    lineChecks_[1]->setChecked(DrawG0);
    lineChecks_[2]->setChecked(DrawG2);
    // Run for unticked lines too, so that their pickers start disabled.
    for (int16_t slot = 0; slot < 3; ++slot)
        LineCheckClicked(slot);
    if (CheckKijunZero)
        CheckKijunZero->setChecked(KijunZeroGraph);
    SelectOption(Option1, MeStyle);
    SelectOption(Option2, MeSubStyle);
    SelectOption(Option3, MeFontPos);
    RefreshScaleGroup();
    IsLoading = false;
    MonthLineOption1->SetMonthLineUnit(LPitchG2, LStartG2);
    SelectOption(OptKessokuType, LineKessokuType);
}

// ---- scale ----

void TimeChartSettingsForm::EnableScaleGroup(bool hasData)
{
    // The heading label and rows added through AddScaleGroupRow are not touched here.
    for (size_t i = 0; i < 4; ++i) {
        autoChecks_[i]->setEnabled(hasData);
        scaleBoxes_[i]->setEnabled(hasData);
        unitLabels_[i]->setEnabled(hasData);
    }
    Command5->setEnabled(hasData);
}

void TimeChartSettingsForm::ShowScaleValues(bool hasData)
{
    // Without data only the boxes go blank. The stored scale values stay and reappear once there
    // is data.
    if (!hasData) {
        for (QLineEdit* box : scaleBoxes_)
            box->clear();
        return;
    }
    // The braces fill AutoScale by position, so its field order matters here. The results are
    // stored back for all four, but those without the automatic flag come back from ProposeScale
    // as they went in.
    AutoScale scale{AutoDataYMax, AutoDataYMin, AutoMePitch, AutoMeSubPitch, DataYMax, DataYMin, MePitch, MeSubPitch};
    ProposeAutoScale(scale);
    DataYMax = scale.max;
    DataYMin = scale.min;
    MePitch = scale.pitch;
    MeSubPitch = scale.subPitch;
    ShowScaleTexts();
}

void TimeChartSettingsForm::ProposeAutoScale(AutoScale& scale) const
{
    // AdjustProposal runs last and so has the final word over the general proposal.
    ProposeScale(scale, DataMax, DataMin, FigHeight, spec_, ScaleBarsFromZero());
    AdjustProposal(scale);
}

void TimeChartSettingsForm::ShowScaleTexts()
{
    const std::array<double, 4> values{DataYMax, DataYMin, MePitch, MeSubPitch};
    for (int16_t i = 0; i < 4; ++i)
        scaleBoxes_[size_t(i)]->setText(ScaleText(i, values[size_t(i)]));
}

// Text and stored value may differ in sign: with a sign of -1 a stored 5 is shown as -5, and
// LeaveScaleBox turns the typed -5 back into 5. MissingValue skips the sign so that it still
// matches the blank test.
QString TimeChartSettingsForm::ScaleText(int16_t index, double value) const
{
    // Adding 0.0 keeps a negated zero from showing as "-0".
    const double shown = value == MissingValue ? value : ScaleBoxSign(index) * value + 0.0;
    return TypeModule::FormatNumberOrBlank(shown, MissingValue, 0, spec_.textWidth, spec_.decimals);
}

bool TimeChartSettingsForm::LeaveScaleBox(int16_t index)
{
    QLineEdit* box = scaleBoxes_[size_t(index)];
    double* stored[] = {&DataYMax, &DataYMin, &MePitch, &MeSubPitch};
    bool* autoFlag[] = {&AutoDataYMax, &AutoDataYMin, &AutoMePitch, &AutoMeSubPitch};
    const QString text = box->text().trimmed();
    const int16_t code = CheckScaleText(index, text);
    // An empty box is refused whatever the check returned. The stored value is put back into the
    // box, so a refused entry never reaches the scale.
    if (text.isEmpty() || code != 0) {
        SelectTab(1);
        ShowWarning(TypeModule::GetInputRangeMessage(text.isEmpty() ? int16_t(0) : code, ScaleRangeText(index)));
        box->setText(ScaleText(index, *stored[index]));
        return false;
    }
    const double x = TypeModule::TextToDoubleOr(text, 0.0);
    const double value = ScaleBoxSign(index) * x + 0.0;
    box->setText(ScaleText(index, value));
    // Only a real change ends the automatic choice; leaving the box with the stored number in it
    // keeps the flag on.
    if (value != *stored[index]) {
        autoChecks_[size_t(index)]->setChecked(false);
        *autoFlag[index] = false;
        *stored[index] = value;
        // One edited value can move the others: a typed pitch of 5 makes an automatic sub-pitch of
        // 1, where subPitchFrom allows it, and shifts automatic ends to multiples of 5.
        ScaleEdited();
        ShowScaleValues(ScaleDataFlag());
    }
    return true;
}

int16_t TimeChartSettingsForm::CheckScaleText(int16_t index, const QString& text) const
{
    // The first two boxes are the scale ends and may be negative; the two pitches start from zero.
    const bool isValue = index < 2;
    return TypeModule::CheckNumericText(text, isValue ? -spec_.limit : 0.0, spec_.limit, spec_.intDigits,
                                        spec_.decimals);
}

QString TimeChartSettingsForm::ScaleRangeText(int16_t index) const
{
    return index < 2 ? spec_.valueRangeText : spec_.pitchRangeText;
}

void TimeChartSettingsForm::AutoCheckClicked(int16_t index)
{
    bool* autoFlag[] = {&AutoDataYMax, &AutoDataYMin, &AutoMePitch, &AutoMeSubPitch};
    const bool ticked = autoChecks_[size_t(index)]->isChecked();
    *autoFlag[index] = ticked;
    // Unticking changes no number: the last proposed value stays in the box as the starting point
    // for an entry by hand.
    if (ticked) {
        ScaleEdited();
        ShowScaleValues(ScaleDataFlag());
    }
}

// ---- chart lines ----

void TimeChartSettingsForm::LineCheckClicked(int16_t slot)
{
    const bool ticked = lineChecks_[size_t(slot)]->isChecked();
    // The table follows the slot order grid, zero, month, hence G1 before G0.
    bool* flags[] = {&DrawG1, &DrawG0, &DrawG2};
    *flags[slot] = ticked;
    colorLabels_[size_t(slot)]->setEnabled(ticked);
    styleLabels_[size_t(slot)]->setEnabled(ticked);
    ExCombo1[size_t(slot)]->setEnabled(ticked);
    ExCombo2[size_t(slot)]->setEnabled(ticked);
    if (slot == 2)
        MonthLineOption1->SetControlsEnable(ticked);
}

// ---- reference date ----

bool TimeChartSettingsForm::ReferenceDateTicked() const
{
    // Reads as unticked on a form that never built the reference date block.
    return Check8 && Check8->isChecked();
}

void TimeChartSettingsForm::DrawDateStd()
{
    if (!Text3)
        return;
    // The check box decides and DateStd follows it. Ticking without a date proposes one, and
    // unticking discards the date, so ticking again brings the proposal and not the former date.
    const bool ticked = ReferenceDateTicked();
    for (QWidget* w : std::initializer_list<QWidget*>{Label25, Label5, Text3, Text4, Command3})
        w->setEnabled(ticked);
    if (Label27)
        Label27->setEnabled(ticked);
    if (ticked) {
        if (DateStd <= NoRefDate)
            DateStd = ProposedReferenceDate();
        Text3->setText(TypeModule::FormatDateOrBlank(DateStd, NoDate, CurrentDateFormat));
        Text4->setText(TypeModule::FormatDateOrBlank(DateStd, NoDate, TimeFormat));
    } else {
        DateStd = NoRefDate;
        Text3->clear();
        Text4->clear();
    }
    if (CheckKijunZero)
        CheckKijunZero->setEnabled(ticked);
}

void TimeChartSettingsForm::Check8Clicked()
{
    if (IsLoading)
        return;
    // DrawDateStd has to come first, because it settles DateStd before the range is computed
    // again.
    DrawDateStd();
    RecomputeRange();
    ShowScaleValues(ScaleDataFlag());
}

void TimeChartSettingsForm::KijunZeroClicked()
{
    if (IsLoading)
        return;
    KijunZeroGraph = CheckKijunZero->isChecked();
    if (KijunZeroGraph) {
        RecomputeRange();
        ShowScaleValues(ScaleDataFlag());
    }
}

bool TimeChartSettingsForm::LeaveDateBox(bool timeBox)
{
    QLineEdit* box = timeBox ? Text4 : Text3;
    const QString text = box->text().trimmed();
    const bool refused = text.isEmpty()
                         || (timeBox ? TypeModule::CheckTimeText(text) : TypeModule::CheckDateTimeText(text)) != 0;
    if (refused) {
        ShowWarning(timeBox ? QStringLiteral("時間の指定方法が違います。") : QStringLiteral("日付の指定方法が違います。"));
        // DateStd has not been changed yet, so redrawing replaces the refused text with the last
        // accepted date and time.
        DrawDateStd();
        SelectTab(0);
        return false;
    }
    // Date and time form a single value, so leaving either box reads both. The redraw that follows
    // shows them in the standard format.
    DateStd = TypeModule::TextToDateOr(Text3->text().trimmed() + QLatin1Char(' ') + Text4->text().trimmed(), NoDate);
    DrawDateStd();
    return true;
}

void TimeChartSettingsForm::PickReferenceDate()
{
    const double shown = TypeModule::TextToDateOr(Text3->text().trimmed(), NoDate);
    const double picked = DateForm::Pick(this, shown > NoRefDate ? shown : NoDate, 0);
    // A result without a date leaves the present reference date as it is.
    if (picked <= NoRefDate)
        return;
    // The picked day is turned into text and joined with the time box, so choosing another day
    // keeps the time already entered.
    DateStd = TypeModule::TextToDateOr(TypeModule::FormatDateOrBlank(picked, NoDate, CurrentDateFormat)
                                           + QLatin1Char(' ') + Text4->text().trimmed(),
                                       NoDate);
    DrawDateStd();
}

// ---- mark size ----

void TimeChartSettingsForm::ShowMarkSize()
{
    TextMarkSize->setText(QString::number(LSize, 'f', 1));
}

void TimeChartSettingsForm::LeaveMarkSize()
{
    // Blank or unreadable text counts as 0.0 and is raised to 0.1; an entry of 5 is lowered to
    // 2.0.
    LSize = std::clamp(TypeModule::TextToDoubleOr(TextMarkSize->text(), 0.0), MarkSizeMin, MarkSizeMax);
    ShowMarkSize();
}

void TimeChartSettingsForm::StepMarkSize(double step)
{
    // Stepping from a shown value: keep it on the tenths it is shown in.
    const double value = std::round((TypeModule::TextToDoubleOr(TextMarkSize->text(), 0.0) + step) * 10.0) / 10.0;
    // Starts from the text in the box and not from LSize, so a typed size counts even before the
    // box is left. At the ends nothing moves: 2.0 plus a step is 2.1 and is cut back to 2.0.
    LSize = std::clamp(value, MarkSizeMin, MarkSizeMax);
    ShowMarkSize();
}

// ---- closing ----

void TimeChartSettingsForm::SelectTab(int index)
{
    TabStrip1->setCurrentIndex(index);
}

void TimeChartSettingsForm::ShowWarning(const QString& text)
{
    MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning);
}

void TimeChartSettingsForm::OkClicked()
{
    // A click that did not take the focus from a box still checks it.
    if (!checks_->CheckFocusedBox())
        return;
    // The checks run in this order and the first refusal stops the rest. The form stays open, and
    // the title and line pickers have not been read yet.
    if (!ConfirmData() || !ConfirmScale() || !ConfirmAfterScale())
        return;
    if (Text1)
        Title = Text1->text();
    // The pickers do not report changes as they happen, so colours and styles are fetched here, in
    // the slot order used by CopyCommonIn.
    for (size_t k = 0; k < 3; ++k) {
        GridColor[k] = ImageComboModule::GetComboIndex(*ExCombo1[k]);
        GridStyle[k] = ImageComboModule::GetComboIndex(*ExCombo2[k]);
    }
    LPitchG2 = MonthLineOption1->GetMonthLineUnit();
    LStartG2 = MonthLineOption1->GetMonthLineStart();
    // No option chosen: the monthly lines the chart starts with, never a pitch of 0.
    if (LPitchG2 <= 0 || LStartG2 <= 0) {
        LPitchG2 = 1;
        LStartG2 = 1;
    }
    // The data page hands over its values before accept ends the modal loop, so they are complete
    // when RunModal returns.
    AcceptDataPage();
    DialogOK = true;
    accept();
}

bool TimeChartSettingsForm::ConfirmScale()
{
    // Equal ends are refused as well, since the scale would have no height.
    if (!ScaleCheckedOnOk() || DataYMax > DataYMin)
        return true;
    // The page is brought to the front first so that the box is visible when it receives the
    // focus. A disabled box is passed over, but the warning still appears.
    SelectTab(1);
    QLineEdit* top = scaleBoxes_[0];
    if (top->isEnabled())
        FormModule::EnterAnew(*top);
    ShowWarning(QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。"));
    return false;
}

void TimeChartSettingsForm::CancelClicked()
{
    // Members changed while the dialog was open are not rolled back; DialogOK is what tells the
    // caller to ignore them.
    DialogOK = false;
    reject();
}
