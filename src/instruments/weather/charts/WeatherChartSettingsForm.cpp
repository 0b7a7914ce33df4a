/*
 * Builds the data page that the weather chart dialogs share and moves settings between a chart and
 * the form. A derived form calls CopyWeatherIn, then RunWeatherModal, then WriteWeatherBack if the
 * user accepted, so edits stay in the form's fields until the end. On the page, the gauge list
 * drives the rest: RefreshScaleGroup recomputes the observed range, and a newly chosen gauge also
 * resets the scale and the undrawn dates. Kind holds what differs between charts, such as the
 * unit, the scale limit and whether a minimum, a hatch or a missing-reading rule exists.
 */
#include "instruments/weather/charts/WeatherChartSettingsForm.h"

#include "common/ApiWindow.h"
#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FixedPitchFont.h"
#include "common/forms/TwipsScale.h"
#include "document/DrawDCAxes.h"
#include "document/dates/PlotDateForm.h"
#include "drawing/DrawDefine.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"
#include "files/GenbaRecord.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/charts/CWeatherChartFigure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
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
#include <limits>

namespace {

constexpr int16_t WeatherSlashDateFormat = 1; // "yyyy/mm/dd"
// Upper end of the interval handed to the plot-date dialog, which EditPlotDates holds between 1
// and this value.
constexpr int16_t WeatherEveryNthMax = 999;
// Smallest width of the dialog. There are 1440 twips to the inch, so this is 679 pixels at 96 dpi.
constexpr double WeatherDialogWidthTwips = 10185.0;

TimeChartSettingsForm::ScaleSpec WeatherScale(const WeatherChartSettingsForm::Kind& kind)
{
    TimeChartSettingsForm::ScaleSpec spec;
    spec.unit = kind.unit;
    spec.scaleFrame = kind.kindText + QStringLiteral("の目盛");
    spec.zeroLineCaption = kind.zeroLineCaption;
    spec.limit = kind.scaleLimit;
    // The digit count comes from the whole part of the limit: 99.9 is cut to 99, whose text has 2
    // characters.
    spec.intDigits = int16_t(QString::number(int64_t(kind.scaleLimit)).size());
    spec.textWidth = 6;
    spec.decimals = 1;
    spec.minPitch = 0.1;
    spec.subPitchFrom = 0.5;
    return spec;
}

QLabel* WeatherLabel(const QString& caption, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// A box the dialog writes and the user only reads.
QLineEdit* WeatherShowBox(const QString& name, const QString& widest, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    // Without a focus policy the box is skipped by Tab and by clicks, so the focus moves between
    // the controls that can be changed.
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(widest) + 16);
    return box;
}

// The style pickers are StylePicker, the other lists plain combo boxes.
template <class Box = QComboBox>
QComboBox* WeatherCombo(const QString& name, QWidget* parent)
{
    auto* combo = new Box(parent);
    combo->setObjectName(name);
    return combo;
}

void RenameWeatherChild(QWidget& form, const QString& from, const QString& to)
{
    // findChildren returns a finished list, so renaming while looping does not disturb the search.
    // Every child with the old name is renamed, however deep it sits.
    for (QWidget* w : form.findChildren<QWidget*>(from, Qt::FindChildrenRecursively))
        w->setObjectName(to);
}

// What a scale box of the gauge accepts.
struct WeatherScaleLimits {
    double low;
    double high;
    int16_t intDigits;
    int16_t decimals;
};

// Takes the four values from the gauge together or not at all. A null gauge, a missing value in
// one field or a minimum not below the maximum gives the kind's own limits: with a scaleLimit of
// 99.9 and a minimum, that is -99.9 to 99.9 with 2 whole digits and 1 decimal.
WeatherScaleLimits WeatherLimitsOf(const WeatherGaugeRecord* gauge, const WeatherChartSettingsForm::Kind& kind)
{
    WeatherScaleLimits limits{kind.withMinimum ? -kind.scaleLimit : 0.0, kind.scaleLimit,
                       int16_t(QString::number(int64_t(kind.scaleLimit)).size()), 1};
    // A gauge whose record never got its limits keeps those of a new gauge.
    if (gauge && gauge->ScaleMin != MissingValue && gauge->ScaleMax != MissingValue
        && gauge->ScaleMin < gauge->ScaleMax && gauge->IntDigits != MissingInt16 && gauge->DecDigits != MissingInt16) {
        limits = {gauge->ScaleMin, gauge->ScaleMax, gauge->IntDigits, gauge->DecDigits};
    }
    return limits;
}

} // namespace

// The base class is initialised before kind_, so kind is still whole when its caption, scale and
// help topic are read. After the move the body has to use kind_.
WeatherChartSettingsForm::WeatherChartSettingsForm(Kind kind, QWidget* parent)
    : TimeChartSettingsForm(kind.caption, WeatherScale(kind), kind.helpTopic, parent), kind_(std::move(kind))
{
    // Must come before BuildDataPage, which creates its own ExCombo1_0 and ExCombo2_0. Renamed
    // later, those would be taken for the grid's boxes and lose slot 0.
    NameLineSlots();
    // Rain, snow depth and snow melt have no minimum: their scale starts at 0.
    if (!kind_.withMinimum) {
        AutoCheck(1)->hide();
        ScaleBox(1)->hide();
        if (auto* unit = findChild<QLabel*>(QStringLiteral("Label14")))
            unit->hide();
        // The hidden minimum controls give up their old names, so a lookup of Check2 or Text7 no
        // longer finds them.
        RenameWeatherChild(*this, QStringLiteral("Check2"), QStringLiteral("CheckMinimum"));
        RenameWeatherChild(*this, QStringLiteral("Text7"), QStringLiteral("TextMinimum"));
    }
    // The values stand right-aligned in a fixed pitch, so that their columns match.
    const QFont fixed = FormModule::FixedPitchFont();
    // Room for nine digits plus 16 pixels for the frame and margins. Text4 on the data page uses
    // the same formula, so the columns are equally wide.
    const int valueWidth = QFontMetrics(fixed).horizontalAdvance(QString(9, QLatin1Char('0'))) + 16;
    for (int16_t i = 0; i < 4; ++i) {
        ScaleBox(i)->setFont(fixed);
        ScaleBox(i)->setFixedWidth(valueWidth);
    }
    if (auto* grid = qobject_cast<QGroupBox*>(findChild<QCheckBox*>(QStringLiteral("Check5"))->parentWidget()))
        grid->setTitle(kind_.gridFrame);
    if (!kind_.withMissingRule) {
        // Hiding the button's parent takes the whole rule group off the page, not just this one
        // choice.
        if (auto* rule = findChild<QRadioButton*>(QStringLiteral("OptKessokuType_0")))
            rule->parentWidget()->hide();
    }
    BuildDataPage();
}

WeatherChartSettingsForm::~WeatherChartSettingsForm() = default;

// The style slots take the kind's numbers: the series is slot 0 on the page
// "データ", the grid slot 1, the zero line (temperature) slot 2, the month
// lines the kind's own slot.
void WeatherChartSettingsForm::NameLineSlots()
{
    // The order matters, because each rename moves into a name that the one before has freed. With
    // a monthSlot of 3 and a zero line, 2 becomes 3, then 1 becomes 2, then 0 becomes 1. Run the
    // other way round, the grid's box would be caught again by the next rename and end up as the
    // month lines' box.
    for (const QString& combo : {QStringLiteral("ExCombo1_"), QStringLiteral("ExCombo2_")}) {
        if (kind_.monthSlot != 2)
            RenameWeatherChild(*this, combo + QLatin1Char('2'), combo + QString::number(kind_.monthSlot));
        // A kind without a zero line still has to clear slot 1 for the grid, so its unused boxes
        // get a name without a number.
        const QString zero = kind_.zeroLineCaption.isEmpty() ? combo + QStringLiteral("ZeroLine") : combo + QLatin1Char('2');
        RenameWeatherChild(*this, combo + QLatin1Char('1'), zero);
        RenameWeatherChild(*this, combo + QLatin1Char('0'), combo + QLatin1Char('1'));
    }
}

void WeatherChartSettingsForm::BuildDataPage()
{
    QWidget* page = DataPage();

    Label1 = WeatherLabel(QStringLiteral("作図データ"), QStringLiteral("Label1"), page);
    Combo1 = WeatherCombo(QStringLiteral("Combo1"), page);
    Combo1->setMinimumContentsLength(20);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // activated is emitted for a choice by the user and not for setCurrentIndex, so filling the
    // list in FillGaugeList does not start a refresh.
    connect(Combo1, &QComboBox::activated, this, [this] { RefreshScaleGroup(); });
    auto* gaugeRow = new QHBoxLayout;
    gaugeRow->addWidget(Label1);
    gaugeRow->addWidget(Combo1);
    gaugeRow->addStretch(1);
    QLayout* title = BuildTitleRow(false);
    // The weather charts have no legend.
    LegendFontButton()->hide();

    // Serves only to measure the width of the two date boxes; the text itself is not shown.
    const QString widestDate = QStringLiteral("平成20年12月31日 00:00");
    auto* period = new QGroupBox(QStringLiteral("観測期間"), page);
    period->setObjectName(QStringLiteral("FramePeriod"));
    Text2 = WeatherShowBox(QStringLiteral("Text2"), widestDate, period);
    Text3 = WeatherShowBox(QStringLiteral("Text3"), widestDate, period);
    CommandPick = new QPushButton(QStringLiteral("作図日設定..."), period);
    CommandPick->setObjectName(QStringLiteral("CommandPick"));
    // Keeps Enter from pressing this button when it has the focus in the dialog.
    CommandPick->setAutoDefault(false);
    connect(CommandPick, &QPushButton::clicked, this, [this] { EditPlotDates(); });
    auto* periodLayout = new QGridLayout(period);
    periodLayout->addWidget(WeatherLabel(QStringLiteral("開始"), QStringLiteral("Label3"), period), 0, 0);
    periodLayout->addWidget(Text2, 0, 1);
    periodLayout->addWidget(WeatherLabel(QStringLiteral("終了"), QStringLiteral("Label4"), period), 1, 0);
    periodLayout->addWidget(Text3, 1, 1);
    periodLayout->addWidget(CommandPick, 2, 0, 1, 2, Qt::AlignRight);
    periodLayout->setColumnStretch(2, 1);

    auto* observed = new QGroupBox(QStringLiteral("観測値"), page);
    observed->setObjectName(QStringLiteral("FrameObserved"));
    auto* observedLayout = new QGridLayout(observed);
    Text4 = WeatherShowBox(QStringLiteral("Text4"), QStringLiteral("-9999.99"), observed);
    Text4->setAlignment(Qt::AlignRight);
    Text4->setFont(FormModule::FixedPitchFont());
    Text4->setFixedWidth(QFontMetrics(Text4->font()).horizontalAdvance(QString(9, QLatin1Char('0'))) + 16);
    observedLayout->addWidget(WeatherLabel(QStringLiteral("最大"), QStringLiteral("Label6"), observed), 0, 0);
    observedLayout->addWidget(Text4, 0, 1);
    observedLayout->addWidget(WeatherLabel(kind_.unit, QStringLiteral("Label7"), observed), 0, 2);
    if (kind_.withMinimum) {
        // Text5 is created for kinds with a minimum only, so code shared by all kinds tests the
        // pointer before using it.
        Text5 = WeatherShowBox(QStringLiteral("Text5"), QStringLiteral("-9999.99"), observed);
        Text5->setAlignment(Qt::AlignRight);
        Text5->setFont(Text4->font());
        Text5->setFixedWidth(Text4->width());
        Label8Min = WeatherLabel(QStringLiteral("最小"), QStringLiteral("Label8"), observed);
        observedLayout->addWidget(Label8Min, 1, 0);
        observedLayout->addWidget(Text5, 1, 1);
        observedLayout->addWidget(WeatherLabel(kind_.unit, QStringLiteral("LabelMinUnit"), observed), 1, 2);
    }
    observedLayout->setColumnStretch(3, 1);

    seriesFrame_ = new QGroupBox(kind_.kindText, page);
    seriesFrame_->setObjectName(QStringLiteral("FrameSeries"));
    auto* seriesLayout = new QGridLayout(seriesFrame_);
    ExCombo1 = WeatherCombo<StylePicker>(QStringLiteral("ExCombo1_0"), seriesFrame_);
    ExCombo2 = WeatherCombo<StylePicker>(QStringLiteral("ExCombo2_0"), seriesFrame_);
    seriesLayout->addWidget(WeatherLabel(QStringLiteral("色"), QStringLiteral("Label9"), seriesFrame_), 0, 0);
    seriesLayout->addWidget(ExCombo1, 0, 1);
    seriesLayout->addWidget(WeatherLabel(QStringLiteral("線種"), QStringLiteral("Label10"), seriesFrame_), 1, 0);
    seriesLayout->addWidget(ExCombo2, 1, 1);
    if (kind_.withHatch) {
        LblHat = WeatherLabel(QStringLiteral("ハッチング"), QStringLiteral("LblHat"), seriesFrame_);
        ExCombo3 = WeatherCombo<StylePicker>(QStringLiteral("ExCombo3"), seriesFrame_);
        seriesLayout->addWidget(LblHat, 2, 0);
        seriesLayout->addWidget(ExCombo3, 2, 1);
    }
    seriesLayout->setColumnStretch(2, 1);

    // Both columns end with a stretch that keeps the frames at the top. InsertDataPageGroup relies
    // on it being the last item.
    dataLeft_ = new QVBoxLayout;
    dataLeft_->addWidget(period);
    dataLeft_->addWidget(observed);
    dataLeft_->addStretch(1);
    dataRight_ = new QVBoxLayout;
    dataRight_->addWidget(seriesFrame_);
    dataRight_->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(dataLeft_, 1);
    columns->addLayout(dataRight_, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(gaugeRow);
    layout->addLayout(title);
    layout->addLayout(columns, 1);
}

void WeatherChartSettingsForm::InsertDataPageGroup(int column, QWidget* group)
{
    // Column 0 is the left side and any other number the right. The left column starts with two
    // frames and the stretch, three items, so the first group added there goes in at index 2,
    // below both frames.
    QVBoxLayout* layout = column == 0 ? dataLeft_ : dataRight_;
    // Before the column's closing stretch.
    layout->insertWidget(layout->count() - 1, group);
}

// ---- copy in and write back ----

void WeatherChartSettingsForm::CopyWeatherIn(const CWeatherChartFigure& chart)
{
    // The common settings go in first, so that the month-line values below have the last word on
    // DrawG2 and on slot 2 of the grid arrays.
    CopyCommonIn(chart);
    fileName = chart.fileName();
    SeriesColor = chart.lColor;
    // The form keeps thickness and style as the single code its line-style list works with;
    // WriteWeatherBack splits it into the two pen parts again.
    SeriesStyle = DrawDefine::PenPartsToLineStyle(chart.LThick, chart.LStyle);
    HStyle = chart.HStyle;
    // The month lines stand in the time-series dialog's third line row.
    DrawG2 = chart.DrawMonthLine;
    GridColor[2] = chart.LColorMonthLine;
    GridStyle[2] = DrawDefine::PenPartsToLineStyle(chart.LThickMonthLine, chart.LStyleMonthLine);
    DrawFigFromDateStd = chart.DrawFigFromDateStd;
    LstDateUndraw = chart.LstDateUndraw().Copy();
    // -1 matches no list entry, so the next refresh treats the selected gauge as not yet applied.
    AppliedIndex = -1;
}

void WeatherChartSettingsForm::WriteWeatherBack(CWeatherChartFigure& chart) const
{
    // The series charts' second line group is no weather setting: it stays as it was.
    const bool drawG2 = chart.DrawG2;
    const int16_t colorG2 = chart.LColorG2;
    const int16_t thickG2 = chart.LThickG2;
    const int16_t styleG2 = chart.LStyleG2;
    // In this form DrawG2 and slot 2 hold the month lines. The chart's own second line group is
    // therefore saved before the common write and put back after it, and the month lines go to
    // their own fields.
    WriteCommonBack(chart);
    chart.DrawG2 = drawG2;
    chart.LColorG2 = colorG2;
    chart.LThickG2 = thickG2;
    chart.LStyleG2 = styleG2;

    chart.DrawMonthLine = DrawG2;
    chart.LColorMonthLine = GridColor[2];
    DrawDefine::LineStyleToPenParts(GridStyle[2], chart.LThickMonthLine, chart.LStyleMonthLine);
    chart.SetfileName(fileName);
    chart.lColor = SeriesColor;
    DrawDefine::LineStyleToPenParts(SeriesStyle, chart.LThick, chart.LStyle);
    chart.HStyle = HStyle;
    chart.DrawFigFromDateStd = DrawFigFromDateStd;
    chart.SetLstDateUndraw(LstDateUndraw.Copy());
}

void WeatherChartSettingsForm::RunWeatherModal(const CWeatherChartFigure& chart)
{
    // The chart is borrowed for the length of the modal run. EditPlotDates needs it and does
    // nothing while the pointer is null.
    figOrg_ = &chart;
    RunModal();
    figOrg_ = nullptr;
}

// ---- the gauge ----

void WeatherChartSettingsForm::LoadDataPage()
{
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo1, SeriesColor);
    ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo2, SeriesStyle);
    if (ExCombo3)
        ImageComboModule::FillStyleCombo(ImageComboModule::HatchCombo, *ExCombo3, HStyle);
    AppliedIndex = -1;
    FillGaugeList();
    if (kind_.dropRows > 0)
        ApiWindow::SetComboDropHeight(Combo1, kind_.dropRows);
    // Runs before the widths are measured, so that lists filled by the derived form are included
    // in the loop below.
    LoadKindPage();
    // The style lists, filled by now, show their names whole.
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        if (combo != Combo1)
            combo->setMinimumWidth(combo->sizeHint().width());
    }
    adjustSize();
    // adjustSize may leave the dialog narrower than the standard width, so the width is raised to
    // that minimum while the fitted height is kept.
    resize(std::max(width(), TwipsScale::ToPixels(WeatherDialogWidthTwips, logicalDpiX())), height());
}

void WeatherChartSettingsForm::FillGaugeList()
{
    Combo1->clear();
    firstRow_ = OpenGenba.WeatherBase(kind_.gaugeKind);
    const int32_t count = OpenGenba.Count(kind_.gaugeKind);
    const auto& records = WeatherModule::WeatherRecords;
    // Entries are added without gaps from firstRow_, so entry n stands for row firstRow_ + n.
    // GaugeOfEntry depends on this. The second test stops the loop if the count reaches beyond the
    // records.
    for (int32_t i = 0; i < count && size_t(firstRow_ + i) < records.size(); ++i)
        Combo1->addItem(records[size_t(firstRow_ + i)].Name);
    const int32_t row = fileName.isEmpty() ? -1 : WeatherModule::FindWeatherGauge(kind_.gaugeKind, fileName, true);
    // Turns a row of WeatherRecords into a list position: with firstRow_ at 10, row 12 is entry 2.
    // A gauge that is not found, or lies outside the list, leaves nothing selected.
    const int32_t entry = row - firstRow_;
    Combo1->setCurrentIndex(row >= 0 && entry >= 0 && entry < Combo1->count() ? int(entry) : -1);
}

int32_t WeatherChartSettingsForm::SelectedEntry() const
{
    return Combo1->currentIndex();
}

// Returns null for no selection, an entry out of range or a gauge that fails to load, so callers
// must test the result. The pointer leads into WeatherRecords and must not be kept across a change
// to that list.
const WeatherGaugeRecord* WeatherChartSettingsForm::GaugeOfEntry(int32_t n) const
{
    if (n < 0 || n >= Combo1->count())
        return nullptr;
    const int32_t row = firstRow_ + n;
    // The bounds test has to stand first, since the load is attempted only for a row that exists.
    if (size_t(row) >= WeatherModule::WeatherRecords.size() || !WeatherModule::EnsureWeatherLoaded(row))
        return nullptr;
    return &WeatherModule::WeatherRecords[size_t(row)];
}

void WeatherChartSettingsForm::SeedObservedRange(const WeatherGaugeRecord& gauge, double& max, double& min) const
{
    const WeatherScaleLimits limits = WeatherLimitsOf(&gauge, kind_);
    // Starts outside the limits so that a first reading within them replaces the seed. For -99.9
    // to 99.9 the maximum starts at -100.9 and the minimum at 100.9. Without a minimum the lower
    // end is simply 0.
    max = limits.low - 1.0;
    min = kind_.withMinimum ? limits.high + 1.0 : 0.0;
}

QString WeatherChartSettingsForm::FormatObservationDate(double date, int16_t /*inputInterval*/) const
{
    // The interval is ignored here and the date is shown alone; an override can use it to add the
    // time.
    return TypeModule::FormatDateOrBlank(date, NoDate, WeatherSlashDateFormat);
}

void WeatherChartSettingsForm::RecomputeRange()
{
    for (QLineEdit* box : {Text2, Text3, Text4, Text5}) {
        if (box)
            box->clear();
    }
    // Without readings the range is empty: another gauge's readings never
    // propose this one's scale.
    DataMax = 0.0;
    DataMin = 0.0;
    const int32_t n = SelectedEntry();
    const WeatherGaugeRecord* gauge = GaugeOfEntry(n);
    // Takes the smaller of the recorded count and the points really held. A negative PointCount is
    // raised to 0 first, because converted to size_t it would become a huge number.
    const size_t count = gauge ? std::min(size_t(std::max(gauge->PointCount, 0)), gauge->Points.size()) : 0;
    if (count == 0)
        return;
    double max = 0.0;
    double min = 0.0;
    SeedObservedRange(*gauge, max, min);
    for (size_t i = 0; i < count; ++i) {
        const double value = gauge->Points[i].value;
        // The negated comparison skips missing readings and also NaN, for which every comparison
        // is false. Positive infinity would pass it, hence the isfinite test.
        if (!(value > MissingValue) || !std::isfinite(value))
            continue;
        max = MathModule::MaxValue(max, value);
        if (kind_.withMinimum)
            min = MathModule::MinValue(min, value);
    }
    // The seeds remain if every reading was skipped. A derived form can correct that after calling
    // this method, as the temperature form does when the two ends are crossed.
    DataMax = max;
    DataMin = min;
    double first = NoDate;
    double last = NoDate;
    WeatherModule::GetWeatherDataTerm(firstRow_ + n, first, last);
    Text2->setText(FormatObservationDate(first, gauge->InputInterval));
    Text3->setText(FormatObservationDate(last, gauge->InputInterval));
    Text4->setText(TypeModule::FormatNumberOrBlank(max, MissingValue, 0, 6, 1));
    if (Text5)
        Text5->setText(TypeModule::FormatNumberOrBlank(min, MissingValue, 0, 6, 1));
}

void WeatherChartSettingsForm::RefreshScaleGroup()
{
    const int32_t n = SelectedEntry();
    // Must come first: ResetScaleToGauge below works from the DataMax and DataMin set here.
    RecomputeRange();
    // Without a selection the scale and the plot dates cannot be edited, and GaugeApplied gets
    // null so that a derived form can switch off what depends on a gauge.
    if (n < 0) {
        EnableScaleGroup(false);
        CommandPick->setEnabled(false);
        AppliedIndex = -1;
        GaugeApplied(nullptr);
        ShowScaleValues(false);
        return;
    }
    // Picking the same gauge again keeps an edited scale and the undrawn dates. During loading the
    // method goes on, so that the controls are enabled and filled, but the reset below is skipped
    // and the chart's saved scale survives.
    if (n == AppliedIndex && !IsLoading)
        return;
    fileName = Combo1->itemText(n);
    // Another gauge: its own scale, whatever was fixed, and no undrawn dates
    // of the one before.
    if (!IsLoading) {
        ResetScaleToGauge();
        LstDateUndraw.Reset();
    }
    EnableScaleGroup(true);
    CommandPick->setEnabled(true);
    AppliedIndex = n;
    GaugeApplied(GaugeOfEntry(n));
    ShowScaleValues(true);
}

void WeatherChartSettingsForm::ResetScaleToGauge()
{
    const double limit = kind_.scaleLimit;
    // The end is snapped first and limited afterwards, so it need not be a multiple of 10: with a
    // limit of 99.9, a snapped value of 100 becomes 99.9.
    DataYMax = MathModule::MinValue(limit, DrawDC::SnapToInterval(DataMax, true, 10.0));
    if (kind_.withMinimum)
        DataYMin = MathModule::MaxValue(-limit, DrawDC::SnapToInterval(DataMin, false, 10.0));
    // The pitch follows the span of the readings, not the snapped ends. Five sub-steps make one
    // step, so a pitch of 10 gives a sub-pitch of 2.
    MePitch = DrawDC::NiceTickInterval(DataMax - DataMin, FigHeight, 0.1);
    MeSubPitch = MePitch / 5.0;
}

// ---- the scale ----

QString WeatherChartSettingsForm::RangeNumberText(double value)
{
    // Six fixed decimals guarantee a decimal point, so trimming zeros stops there and cannot
    // shorten a whole number: 100.000000 becomes 100, and 99.900000 becomes 99.9. A tiny negative
    // value would end as -0 and is shown as 0.
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

void WeatherChartSettingsForm::ProposeWeatherScale(AutoScale& scale, double dataMax, double dataMin, double height,
                                                   double limit, bool withMinimum)
{
    // The pitch follows the readings as they are; only the automatic ends are
    // held within the limit.
    ScaleSpec spec;
    // The largest double keeps the limit out of ProposeScale; it is applied to the results below.
    spec.limit = std::numeric_limits<double>::max();
    if (withMinimum) {
        ProposeScale(scale, dataMax, dataMin, height, spec, true);
        // Only an automatic end is limited; one fixed by the user stays as typed. With a limit of
        // 99.9, a proposed minimum of -110 becomes -99.9.
        if (scale.autoMin)
            scale.min = MathModule::MaxValue(-limit, scale.min);
    } else {
        // The bars stand on 0: the minimum is the chart's and never proposed.
        const bool autoMin = scale.autoMin;
        // The flag is switched off just for the call and then restored, so the caller's setting is
        // not lost.
        scale.autoMin = false;
        ProposeScale(scale, dataMax, 0.0, height, spec, false);
        scale.autoMin = autoMin;
    }
    if (scale.autoMax)
        scale.max = MathModule::MinValue(limit, scale.max);
}

void WeatherChartSettingsForm::ProposeAutoScale(AutoScale& scale) const
{
    ProposeWeatherScale(scale, DataMax, DataMin, FigHeight, kind_.scaleLimit, kind_.withMinimum);
}

int16_t WeatherChartSettingsForm::CheckScaleText(int16_t index, const QString& text) const
{
    const WeatherScaleLimits limits = WeatherLimitsOf(AppliedGauge(), kind_);
    // Indexes 0 and 1 are the ends of the scale, which may reach down to the gauge's lower limit.
    // The other boxes hold pitches, whose lowest accepted value is 0.
    const bool isValue = index < 2;
    return TypeModule::CheckNumericText(text, isValue ? limits.low : 0.0, limits.high, limits.intDigits,
                                        limits.decimals);
}

QString WeatherChartSettingsForm::ScaleRangeText(int16_t index) const
{
    const WeatherScaleLimits limits = WeatherLimitsOf(AppliedGauge(), kind_);
    // Builds the range shown to the user, such as -99.9～99.9 for an end of a temperature scale and
    // 0.0～99.9 for its pitches.
    if (index < 2 && kind_.withMinimum)
        return RangeNumberText(limits.low) + QStringLiteral("～") + RangeNumberText(limits.high);
    return QStringLiteral("0.0～") + RangeNumberText(limits.high);
}

// ---- OK and the plot dates ----

bool WeatherChartSettingsForm::ConfirmData()
{
    const int32_t n = SelectedEntry();
    if (n < 0) {
        // The page is brought forward before the focus is set and the warning shown, so the user
        // sees the list that needs a choice.
        SelectTab(0);
        if (Combo1->isEnabled())
            Combo1->setFocus(Qt::OtherFocusReason);
        ShowWarning(QStringLiteral("作図データを設定してください。"));
        return false;
    }
    fileName = Combo1->itemText(n);
    return true;
}

void WeatherChartSettingsForm::AcceptDataPage()
{
    // These values go into the form's fields; the chart receives them in WriteWeatherBack.
    SeriesColor = ImageComboModule::GetComboIndex(*ExCombo1);
    SeriesStyle = ImageComboModule::GetComboIndex(*ExCombo2);
    if (ExCombo3)
        HStyle = ImageComboModule::GetComboIndex(*ExCombo3);
}

void WeatherChartSettingsForm::EditPlotDates()
{
    const int32_t n = SelectedEntry();
    if (n < 0 || !figOrg_)
        return;
    // A gauge that cannot be found or read gives the dialog nothing to list.
    const int32_t row = WeatherModule::FindWeatherGauge(kind_.gaugeKind, fileName, true);
    if (row < 0 || size_t(row) >= WeatherModule::WeatherRecords.size())
        return;
    const WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(row)];
    // The plot-date dialog compares other charts with a copy that shows the
    // gauge chosen here; the chart itself changes only on OK.
    std::unique_ptr<CFigure> target = figOrg_->Copy();
    if (auto* weather = dynamic_cast<CWeatherChartFigure*>(target.get()))
        weather->SetfileName(Combo1->itemText(n));
    // target is declared before dates and so destroyed after it, which keeps the raw pointer given
    // to the dialog valid for the dialog's whole life.
    PlotDateForm dates(this);
    dates.SetTargetFigure(target.get());
    dates.SetName(gauge.Name);
    dates.SetKind(int16_t(kind_.gaugeKind));
    dates.SetMidasi(QStringLiteral("観測開始日"));
    dates.SetInpType(gauge.InputInterval);
    // Clamped before narrowing to 16 bits, so a large value cannot wrap: 0 becomes 1 and 70000
    // becomes 999.
    dates.SetDrawFigFromDateStd(int16_t(std::clamp<int32_t>(DrawFigFromDateStd, 1, WeatherEveryNthMax)));
    dates.Hosoku = PlotDateNote();
    double first = NoDate;
    double last = NoDate;
    WeatherModule::GetWeatherDataTerm(row, first, last);
    dates.SetStandardDate(first);
    const size_t count = std::min(size_t(std::max(gauge.PointCount, 0)), gauge.Points.size());
    // Dates are added for points with missing readings too, since the value is not looked at here.
    for (size_t i = 0; i < count; ++i)
        dates.AddDate(gauge.Points[i].date);
    dates.SetUndrawList(LstDateUndraw);
    dates.exec();
    // Accepted dates change the form's fields only. Cancelling the settings dialog afterwards
    // still drops them, and cancelling the date dialog leaves the fields as they were.
    if (dates.IsDialogOK) {
        DrawFigFromDateStd = dates.DrawFigFromDateStd();
        dates.GetUndrawList(LstDateUndraw);
    }
}
