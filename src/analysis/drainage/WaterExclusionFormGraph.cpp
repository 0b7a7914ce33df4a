// The graph settings page of the threshold effective-rainfall settings
// dialog: title, the effective-rainfall and threshold lines, the value scale
// with its automatic values, the tick and scale-number options, the scale
// lines and the month lines, all on the working copy of the figure.
#include "analysis/drainage/WaterExclusionForm.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/OptionChoice.h"
#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/NamedButton.h"
#include "common/forms/NamedControls.h"
#include "common/forms/QvEventHandlers.h"
#include "common/forms/RefusedInput.h"
#include "document/DrawDCAxes.h"
#include "document/dates/MonthLineOption.h"
#include "drawing/DrawDefine.h"
#include "drawing/FontStyleForm.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"
#include "files/InstrumentKind.h"
#include "instruments/weather/WeatherModule.h"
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
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The automatic tick interval never goes below this, and the automatic top
// never above the scale's largest value.
constexpr double SmallestAutoPitch = 0.1;
// Applied after snapping, so an automatic top cut to 9999.9 need not be a multiple of the tick
// interval.
constexpr double LargestAutoTop = 9999.9;
// The boxes show one decimal, the integer part right-aligned to six places.
constexpr int16_t ScaleBoxWidth = 6;
constexpr int16_t ScaleBoxDecimals = 1;

QString ScaleBoxText(double value)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, ScaleBoxWidth, ScaleBoxDecimals);
}

// A bound of a range message as plain decimal text, without trailing zeros.
QString PlainBound(double value)
{
    // Fixed notation with ten decimals gives the text a decimal point every time, which the
    // stripping below depends on: without one, 100 would lose its own zeros and become 1.
    QString text = QString::number(value, 'f', 10);
    // 100 goes from "100.0000000000" to "100." here, and the next step removes the point. 0.5
    // stops at "0.5".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A negative value too small for ten decimals, or a negative zero, would otherwise be shown
    // with a sign.
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// BuildGraphPage casts the layout of these frames to QBoxLayout to add options and a stretch, so
// the layout made here has to stay a box layout.
QGroupBox* OptionFrame(const QString& caption, const char* name)
{
    QGroupBox* frame = FormModule::NamedFrame(caption, name);
    new QHBoxLayout(frame);
    return frame;
}

// Handed out as a plain QComboBox, the type in which the line groups and ImageComboModule use the
// pickers.
QComboBox* NamedPicker(const char* name, const QString& tip = QString())
{
    auto* picker = new StylePicker;
    picker->setObjectName(QString::fromLatin1(name));
    picker->setToolTip(tip);
    return picker;
}

// The width is measured from a sample text in the box's own font, so it follows the font in use;
// the 16 extra pixels leave room around the text.
QLineEdit* ScaleBox(const char* name)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000.0")) + 16);
    return box;
}

// One line group: its colour and line-type pickers behind captions "色" and
// "線種", below the group's own switch when it has one.
QGroupBox* LineFrame(const QString& caption, const char* name, QComboBox* colour, QComboBox* lineType,
                     QCheckBox* draw = nullptr, QLabel* colourTitle = nullptr, QLabel* lineTypeTitle = nullptr)
{
    // Callers pass their own title labels when these have to be greyed together with the pickers;
    // otherwise plain labels are made here.
    QGroupBox* frame = FormModule::NamedFrame(caption, name);
    auto* grid = new QGridLayout(frame);
    // A group with a switch puts it in row 0 and moves the pickers down to rows 1 and 2.
    // BuildGraphPage counts on this when it places the month-line options in row 3.
    const int first = draw ? 1 : 0;
    if (draw)
        grid->addWidget(draw, 0, 0, 1, 3, Qt::AlignLeft);
    grid->addWidget(colourTitle ? colourTitle : new QLabel(QStringLiteral("色")), first, 0);
    grid->addWidget(colour, first, 1);
    grid->addWidget(lineTypeTitle ? lineTypeTitle : new QLabel(QStringLiteral("線種")), first + 1, 0);
    grid->addWidget(lineType, first + 1, 1);
    grid->setColumnStretch(2, 1);
    return frame;
}

} // namespace

// Creates the widgets of the page in two columns and sets the member pointers, but loads no
// values. WireGraphStyleEvents and LoadGraphStyle use those pointers without a null check, so the
// page must be built before either is called.
QWidget* WaterExclusionForm::BuildGraphPage()
{
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* title = new QHBoxLayout;
    title->addWidget(new QLabel(QStringLiteral("項目タイトル")));
    txtGraphTitle = new QLineEdit;
    txtGraphTitle->setObjectName(QStringLiteral("txtGraphTitle"));
    title->addWidget(txtGraphTitle, 1);
    cmdTitleFormat = FormModule::NamedButton(this, QStringLiteral("タイトル書式..."), "cmdTitleFormat");
    title->addWidget(cmdTitleFormat);
    left->addLayout(title);

    icmbEffectiveRainColor = NamedPicker("icmbEffectiveRainColor", QStringLiteral("実効雨量の線色を設定します。"));
    icmbEffectiveRainLineType =
        NamedPicker("icmbEffectiveRainLineType", QStringLiteral("実効雨量の線種を設定します。"));
    fraEffectiveRain = LineFrame(QStringLiteral("実効雨量"), "fraEffectiveRain", icmbEffectiveRainColor,
                                 icmbEffectiveRainLineType);
    left->addWidget(fraEffectiveRain);
    icmbThresholdRainColor =
        NamedPicker("icmbThresholdRainColor", QStringLiteral("しきい実効雨量の線色を設定します。"));
    icmbThresholdRainLineType =
        NamedPicker("icmbThresholdRainLineType", QStringLiteral("しきい実効雨量の線種を設定します。"));
    fraThresholdRain = LineFrame(QStringLiteral("しきい実行雨量"), "fraThresholdRain", icmbThresholdRainColor,
                                 icmbThresholdRainLineType);
    left->addWidget(fraThresholdRain);

    FrameCalcMemori = FormModule::NamedFrame(QStringLiteral("しきい実行雨量の目盛"), "FrameCalcMemori");
    {
        auto* grid = new QGridLayout(FrameCalcMemori);
        grid->addWidget(new QLabel(QStringLiteral("自動")), 0, 0);
        // The widget members are references to the form's own pointers, so the assignments in the
        // loop below set chkMaxValue, txtMaxValue and the rest directly.
        struct Row {
            QCheckBox*& check;
            const char* checkName;
            const char16_t* caption;
            QLineEdit*& box;
            const char* boxName;
            QLabel*& unit;
            const char* unitName;
        };
        const Row rows[] = {
            {chkMaxValue, "chkMaxValue", u"最大値", txtMaxValue, "txtMaxValue", lblMaxValueUnit, "lblMaxValueUnit"},
            {chkMinValue, "chkMinValue", u"最小値", txtMinValue, "txtMinValue", lblMinValueUnit, "lblMinValueUnit"},
            {chkScaleDistance, "chkScaleDistance", u"目盛間隔", txtScaleInterval, "txtScaleInterval",
             lblScaleIntervalUnit, "lblScaleIntervalUnit"},
            {chkSupportScaleDistance, "chkSupportScaleDistance", u"補助目盛間隔", txtSupportScaleInterval,
             "txtSupportScaleInterval", lblSupportScaleIntervalUnit, "lblSupportScaleIntervalUnit"},
        };
        // Row 0 holds the heading over the check boxes. The four scale rows take 1 to 4, which
        // leaves r at 5 for the format button.
        int r = 1;
        for (const Row& row : rows) {
            row.check = new QCheckBox(QString::fromUtf16(row.caption));
            row.check->setObjectName(QString::fromLatin1(row.checkName));
            row.box = ScaleBox(row.boxName);
            row.unit = FormModule::NamedLabel(row.unitName, QStringLiteral("mm"));
            grid->addWidget(row.check, r, 0);
            grid->addWidget(row.box, r, 1);
            grid->addWidget(row.unit, r, 2);
            ++r;
        }
        cmdScaleNumberFormat = FormModule::NamedButton(this, QStringLiteral("書式..."), "cmdScaleNumberFormat");
        grid->addWidget(cmdScaleNumberFormat, r, 1, 1, 2, Qt::AlignLeft);
        grid->setColumnStretch(3, 1);
    }
    left->addWidget(FrameCalcMemori);
    left->addStretch(1);

    // The order of these captions is stored data: the index of the chosen option is written to
    // MeStyle or MeSubStyle, so 0 is none, 1 inward, 2 outward and 3 crossing. Reordering them
    // would change the meaning of figures already set. The scale-number positions below work the
    // same way through MeFontPos.
    const std::array<const char16_t*, 4> directions{u"なし", u"内向き", u"外向き", u"交差"};
    QGroupBox* fraScale = OptionFrame(QStringLiteral("目盛"), "fraScale");
    FormModule::AddNamedOptions(optScale, "optScale", directions, static_cast<QBoxLayout*>(fraScale->layout()), this);
    QGroupBox* fraAssistScale = OptionFrame(QStringLiteral("補助目盛"), "fraAssistScale");
    FormModule::AddNamedOptions(optSupportScale, "optSupportScale", directions,
                                static_cast<QBoxLayout*>(fraAssistScale->layout()), this);
    QGroupBox* fraScaleNumber = OptionFrame(QStringLiteral("目盛数字"), "fraScaleNumber");
    FormModule::AddNamedOptions(optScaleNumber, "optScaleNumber", {u"上側", u"中央", u"下側"},
                                static_cast<QBoxLayout*>(fraScaleNumber->layout()), this);
    // The stretch goes in after the options so that they stay together on the left.
    for (QGroupBox* frame : {fraScale, fraAssistScale, fraScaleNumber}) {
        static_cast<QBoxLayout*>(frame->layout())->addStretch(1);
        right->addWidget(frame);
    }

    icmbScaleLineColor = NamedPicker("icmbScaleLineColor");
    icmbScaleLineType = NamedPicker("icmbScaleLineType");
    // These two labels are members because chkScaleLine_Click enables and disables them with the
    // pickers. The month-line labels further down are kept for the same reason.
    lblScaleLineColorTitle = FormModule::NamedLabel("lblScaleLineColorTitle", QStringLiteral("色"));
    lblScaleLineTypeTitle = FormModule::NamedLabel("lblScaleLineTypeTitle", QStringLiteral("線種"));
    chkScaleLine = new QCheckBox(QStringLiteral("目盛線を表示する"));
    chkScaleLine->setObjectName(QStringLiteral("chkScaleLine"));
    right->addWidget(LineFrame(QStringLiteral("目盛線"), "fraScaleLine", icmbScaleLineColor, icmbScaleLineType,
                               chkScaleLine, lblScaleLineColorTitle, lblScaleLineTypeTitle));

    icmbMonthLineColor = NamedPicker("icmbMonthLineColor");
    icmbMonthLineType = NamedPicker("icmbMonthLineType");
    lblMonthLineColorTitle = FormModule::NamedLabel("lblMonthLineColorTitle", QStringLiteral("色"));
    lblMonthLineTypeTitle = FormModule::NamedLabel("lblMonthLineTypeTitle", QStringLiteral("線種"));
    chkMonthLine = new QCheckBox(QStringLiteral("区切り線を入れる"));
    chkMonthLine->setObjectName(QStringLiteral("chkMonthLine"));
    QGroupBox* fraEndMonthSplitLine =
        LineFrame(QStringLiteral("区切り線"), "fraEndMonthSplitLine", icmbMonthLineColor, icmbMonthLineType,
                  chkMonthLine, lblMonthLineColorTitle, lblMonthLineTypeTitle);
    MonthLineOption1 = new MonthLineOption;
    MonthLineOption1->setObjectName(QStringLiteral("MonthLineOption1"));
    // Row 3 is the first free row, after the switch in row 0 and the pickers in rows 1 and 2.
    static_cast<QGridLayout*>(fraEndMonthSplitLine->layout())->addWidget(MonthLineOption1, 3, 0, 1, 3);
    right->addWidget(fraEndMonthSplitLine);
    right->addStretch(1);
    return page;
}

// Connects the page to the working figure. The radio buttons and check boxes use clicked and the
// pickers use activated, signals Qt sends for user actions but not for setChecked or
// setCurrentIndex, so loading values does not write them back. It should run once, after
// BuildGraphPage, as a second run would connect each handler twice.
void WaterExclusionForm::WireGraphStyleEvents()
{
    // The title is stored when editing ends, by Enter or by leaving the box, and not at each
    // keystroke.
    connect(txtGraphTitle, &QLineEdit::editingFinished, this, [this] {
        if (!IsBusy)
            Work().Title = txtGraphTitle->text();
    });
    connect(cmdTitleFormat, &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(Work().TiFont, false, true, this); });
    connect(cmdScaleNumberFormat, &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(Work().DeFont, false, true, this); });

    // The effective-rainfall and threshold lines write their fields as they
    // are chosen; the scale and month lines are read by OK alone.
    for (size_t index : {size_t(0), size_t(1)}) {
        const LineStyleGroup group = LineStyleGroups()[index];
        connect(group.colour, &QComboBox::activated, this, [this, index] {
            if (IsBusy)
                return;
            // The group is fetched again at the moment of the choice instead of being captured, so
            // the field pointers belong to the working figure as it is then.
            const LineStyleGroup line = LineStyleGroups()[index];
            *line.colourField = ImageComboModule::GetComboIndex(*line.colour);
        });
        connect(group.lineType, &QComboBox::activated, this, [this, index] {
            if (IsBusy)
                return;
            const LineStyleGroup line = LineStyleGroups()[index];
            // The picker shows one line type, while the figure stores a thickness and a pattern.
            // LoadLineGroup does the reverse with PenPartsToLineStyle, so the two conversions have
            // to agree.
            DrawDefine::LineStyleToPenParts(ImageComboModule::GetComboIndex(*line.lineType), *line.thickField,
                                            *line.patternField);
        });
    }

    for (QCheckBox* box : {chkMaxValue, chkMinValue, chkScaleDistance, chkSupportScaleDistance})
        connect(box, &QCheckBox::clicked, this, [this, box] { AutoScaleCheck_Click(box); });
    // Both arrays are wired in one loop over the size of optScale, which works because they are
    // filled from the same four captions.
    for (size_t i = 0; i < optScale.size(); ++i) {
        connect(optScale[i], &QRadioButton::clicked, this, [this, i] { Work().MeStyle = int16_t(i); });
        connect(optSupportScale[i], &QRadioButton::clicked, this, [this, i] { Work().MeSubStyle = int16_t(i); });
    }
    for (size_t i = 0; i < optScaleNumber.size(); ++i)
        connect(optScaleNumber[i], &QRadioButton::clicked, this, [this, i] { Work().MeFontPos = int16_t(i); });
    connect(chkScaleLine, &QCheckBox::clicked, this, &WaterExclusionForm::chkScaleLine_Click);
    connect(chkMonthLine, &QCheckBox::clicked, this, &WaterExclusionForm::chkMonthLine_Click);

    // One handler serves all four boxes; ScaleBox_LostFocus tells them apart by the sender.
    scaleBoxLostFocus_ = std::make_shared<QvEventHandler>();
    connect(scaleBoxLostFocus_.get(), &QvEventHandler::notifyEvent, this, &WaterExclusionForm::ScaleBox_LostFocus);
    for (QLineEdit* box : {txtMaxValue, txtMinValue, txtScaleInterval, txtSupportScaleInterval}) {
        // Got focus selects the text; Up, Down and Enter move along the tab order.
        FormModule::UseEntryConvention(box);
        auto decorator = std::make_unique<QvTextboxDecorator>();
        decorator->SetLostFocusEventHandler(scaleBoxLostFocus_);
        decorator->Init(box, QString());
        // The form keeps the decorators in this list, since a decorator held by the local pointer
        // alone would be destroyed at the end of each pass.
        scaleBoxDecorators_.push_back(std::move(decorator));
    }
}

// Fills both pickers of one group and selects the stored styles. The index is the position in
// LineStyleGroups: 0 effective rainfall, 1 threshold, 2 scale lines, 3 month lines.
void WaterExclusionForm::LoadLineGroup(size_t index)
{
    const LineStyleGroup group = LineStyleGroups()[index];
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *group.colour, *group.colourField);
    ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *group.lineType,
                                     DrawDefine::PenPartsToLineStyle(*group.thickField, *group.patternField));
}

// Copies one group of settings, or all of them, from the working figure to the controls. A call
// while IsBusy is up does nothing unless forced. The flag is down on return in any case that got
// past this check, so a caller that forces a load inside its own busy section has to raise it
// again.
void WaterExclusionForm::LoadGraphStyle(int32_t group, bool force)
{
    if (IsBusy && !force)
        return;
    IsBusy = true;
    const CFigWaterExclusion& work = Work();
    const bool all = group == GroupAll;
    if (all || group == GroupGraphTitle)
        txtGraphTitle->setText(work.Title);
    if (all || group == GroupEffectRainLine) {
        LoadLineGroup(0);
        // Setting a box is clicking it: an automatic value switched on is recomputed.
        const std::array<std::pair<QCheckBox*, bool>, 4> autos{{{chkMaxValue, work.AutoDataYMax},
                                                                {chkMinValue, work.AutoDataYMin},
                                                                {chkScaleDistance, work.AutoMePitch},
                                                                {chkSupportScaleDistance, work.AutoMeSubPitch}}};
        for (const auto& [box, on] : autos) {
            box->setChecked(on);
            // setChecked sends no clicked signal, so the handler is called by hand. The same holds
            // for chkMonthLine_Click and chkScaleLine_Click below, which bring the enabled state
            // of their controls into line.
            AutoScaleCheck_Click(box);
        }
        WaterExclusionOptions::SelectOption(optScale, work.MeStyle);
        WaterExclusionOptions::SelectOption(optSupportScale, work.MeSubStyle);
        WaterExclusionOptions::SelectOption(optScaleNumber, work.MeFontPos);
    }
    if (all || group == GroupThresholdRainLine)
        LoadLineGroup(1);
    if (all || group == GroupMonthLines) {
        // The month lines are group 3 and the scale lines group 2, so the order of loading here
        // differs from the order in LineStyleGroups.
        LoadLineGroup(3);
        chkMonthLine->setChecked(work.DrawMonthLine);
        chkMonthLine_Click();
        MonthLineOption1->SetMonthLineUnit(work.LPitchG2, work.LStartG2);
    }
    if (all || group == GroupScaleLines) {
        LoadLineGroup(2);
        chkScaleLine->setChecked(work.DrawMemoriLine);
        chkScaleLine_Click();
    }
    IsBusy = false;
}

// Shared by the four automatic switches. Switching one on recomputes all values that are
// automatic, not just its own, because they depend on each other. Switching one off leaves the
// last value in place as the starting point for a manual entry.
void WaterExclusionForm::AutoScaleCheck_Click(QCheckBox* box)
{
    CFigWaterExclusion& work = Work();
    // The last branch takes whatever is not one of the first three boxes, so a fifth switch would
    // need its own case here.
    bool& flag = box == chkMaxValue     ? work.AutoDataYMax
                 : box == chkMinValue   ? work.AutoDataYMin
                 : box == chkScaleDistance ? work.AutoMePitch
                                           : work.AutoMeSubPitch;
    flag = box->isChecked();
    if (flag)
        RefreshAutoScale();
}

// The switch is written to the working figure at once, while the pickers are merely greyed: their
// selection is kept and returns when the lines are switched on again.
void WaterExclusionForm::chkScaleLine_Click()
{
    const bool on = chkScaleLine->isChecked();
    Work().DrawMemoriLine = on;
    for (QWidget* control : std::initializer_list<QWidget*>{lblScaleLineColorTitle, lblScaleLineTypeTitle,
                                                            icmbScaleLineColor, icmbScaleLineType})
        control->setEnabled(on);
}

// Works like the scale-line switch, and in addition passes the state to the month-line option
// control, which manages its own inner widgets.
void WaterExclusionForm::chkMonthLine_Click()
{
    const bool on = chkMonthLine->isChecked();
    Work().DrawMonthLine = on;
    for (QWidget* control : std::initializer_list<QWidget*>{lblMonthLineColorTitle, lblMonthLineTypeTitle,
                                                            icmbMonthLineColor, icmbMonthLineType})
        control->setEnabled(on);
    MonthLineOption1->SetControlsEnable(on);
}

// Recomputes the values whose automatic flag is set, in order of dependence, and then shows all
// four. Values entered by hand are left alone but still take part: a fixed tick interval is what
// automatic ends snap to.
void WaterExclusionForm::RefreshAutoScale()
{
    CFigWaterExclusion& work = Work();
    // The kind of rainfall calculation decides which list holds the chosen gauge.
    // ScaleBox_LostFocus makes the same choice, and the two have to stay in step.
    const QComboBox& list = work.CalcEffectRainClass == 1 ? *cmbRainDataName : *cmbEffectRainDataName;
    // Without a chosen gauge, or one whose readings gave no range, there is
    // nothing to scale by: the boxes stay empty and the figure keeps its values.
    if (list.currentIndex() < 0 || !rainRangeKnown_) {
        for (QLineEdit* box : {txtMaxValue, txtMinValue, txtScaleInterval, txtSupportScaleInterval})
            box->clear();
        return;
    }
    // The tick interval first: the ends snap to it and the sub-ticks follow it.
    if (work.AutoMePitch)
        work.MePitch = DrawDC::NiceTickInterval(work.MaxData - work.MinData, work.GraphHeight, SmallestAutoPitch);
    // Five sub-ticks to a tick: an interval of 10 gives 2, and 0.5 gives 0.1, the smallest step
    // the boxes can show with one decimal. An interval of 0.2 would give 0.04, so the sub-interval
    // becomes 0.
    if (work.AutoMeSubPitch)
        work.MeSubPitch = work.MePitch >= 0.5 ? work.MePitch / 5.0 : 0.0;
    // The ends are limited after snapping: a snapped top of 10000 becomes 9999.9, and a snapped
    // bottom of -5 becomes 0.
    if (work.AutoDataYMax)
        work.DataYMax = std::min(DrawDC::SnapToInterval(work.MaxData, true, work.MePitch), LargestAutoTop);
    if (work.AutoDataYMin)
        work.DataYMin = std::max(DrawDC::SnapToInterval(work.MinData, false, work.MePitch), 0.0);
    ShowScaleBoxes();
}

// Shows the values of the figure, automatic or not. The texts are rounded to one decimal, while
// the figure keeps the full value.
void WaterExclusionForm::ShowScaleBoxes()
{
    const CFigWaterExclusion& work = Work();
    txtMaxValue->setText(ScaleBoxText(work.DataYMax));
    txtMinValue->setText(ScaleBoxText(work.DataYMin));
    txtScaleInterval->setText(ScaleBoxText(work.MePitch));
    txtSupportScaleInterval->setText(ScaleBoxText(work.MeSubPitch));
}

// Checks a scale box when it loses the focus, against the limits of the chosen gauge. A refused
// entry is reported and the old value put back; an accepted new one is stored as a manual value,
// and the remaining automatic ones are recomputed.
void WaterExclusionForm::ScaleBox_LostFocus(QWidget* sender)
{
    auto* box = qobject_cast<QLineEdit*>(sender);
    if (!box)
        return;
    CFigWaterExclusion& work = Work();
    const QComboBox& list = work.CalcEffectRainClass == 1 ? *cmbRainDataName : *cmbEffectRainDataName;
    // Without a matching gauge there are no limits to check by, so the entry is neither refused
    // nor stored.
    const int32_t index = WeatherModule::FindWeatherGauge(KindRain, list.currentText(), true);
    if (index < 0)
        return;
    const WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
    // Ties each box to its value in the working figure, its automatic flag and its switch, so that
    // the rest of the method is the same for all four.
    struct Field {
        QLineEdit* box;
        double* value;
        bool* automatic;
        QCheckBox* check;
    };
    const Field fields[] = {
        {txtMaxValue, &work.DataYMax, &work.AutoDataYMax, chkMaxValue},
        {txtMinValue, &work.DataYMin, &work.AutoDataYMin, chkMinValue},
        {txtScaleInterval, &work.MePitch, &work.AutoMePitch, chkScaleDistance},
        {txtSupportScaleInterval, &work.MeSubPitch, &work.AutoMeSubPitch, chkSupportScaleDistance},
    };
    const Field* field = std::find_if(std::begin(fields), std::end(fields), [box](const Field& f) { return f.box == box; });
    if (field == std::end(fields))
        return;
    // The ends lie within the gauge's scale; the intervals from 0 to its top.
    const bool end = box == txtMaxValue || box == txtMinValue;
    const double lowest = end ? gauge.ScaleMin : 0.0;
    const int16_t check = TypeModule::CheckNumericText(box->text(), lowest, gauge.ScaleMax, gauge.IntDigits,
                                                       gauge.DecDigits);
    // An empty box is refused whatever CheckNumericText says about it, since each of these
    // settings needs a number.
    if (box->text().trimmed().isEmpty() || check != CheckValid) {
        if (box == txtMinValue)
            tabDataState->setCurrentIndex(1);
        const QString range = box == txtMinValue ? PlainBound(gauge.ScaleMin) + QStringLiteral("～")
                                                       + PlainBound(gauge.ScaleMax)
                                                 : QStringLiteral("0.0～") + PlainBound(gauge.ScaleMax);
        RefusedInput::Tell(this, TypeModule::GetInputRangeMessage(check, range));
        // The old value is restored after the message and before the focus returns, so the user
        // starts again from a valid number. A disabled box cannot take the focus and is passed
        // over.
        box->setText(ScaleBoxText(*field->value));
        if (box->isEnabled())
            FormModule::EnterAnew(*box);
        return;
    }
    // The stored value is the fallback, so text that cannot be converted counts as unchanged.
    const double value = TypeModule::TextToDoubleOr(box->text(), *field->value);
    box->setText(ScaleBoxText(value));
    // Leaving a box with its value unchanged keeps it automatic; a differing value makes it
    // manual.
    if (value != *field->value) {
        // setChecked does not run AutoScaleCheck_Click, so the flag in the figure is cleared
        // separately. Value and flag must both be written before the refresh, or the entry would
        // be overwritten by the automatic one. Typing 10 as the tick interval, for example, keeps
        // 10 and turns an automatic sub-interval into 2.
        field->check->setChecked(false);
        *field->value = value;
        *field->automatic = false;
        RefreshAutoScale();
    }
}
