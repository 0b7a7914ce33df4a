/*
 * Runs the settings dialog shared by the depth charts, with the instrument's differences supplied
 * by kind_. ShowChart copies the chart into the form, runs the dialog and writes back after OK
 * alone. Choosing a gauge sets the base date, which fills the depth lists; a change of gauge,
 * depth, component or mode then leads to CalcDataRange and ApplyAutoScale, in that order. While
 * IsLoading is set those two do nothing, and RefreshScaleGroup runs them once at the end. The base
 * survey is found again from the date label's text whenever it is needed.
 */
#include "instruments/depthcharts/DepthChartCtlForm.h"

#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/basCommon.h"
#include "document/DrawDCAxes.h"
#include "document/dates/PlotDateForm.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "drawing/DrawDefine.h"
#include "instruments/depthcharts/CDepthChartFigure.h"
#include "instruments/depthcharts/DepthChartDepthList.h"
#include "instruments/depthcharts/DepthChartRefDates.h"
#include "instruments/depthcharts/DepthChartScale.h"
#include "instruments/depthcharts/DepthChartTraits.h"
#include "instruments/depthcharts/HistogramCommonForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <limits>
#include <memory>
#include <new>

namespace {

// Where the all-depth style dialog opens, below and right of the drawing-mode frame.
constexpr int AllDepthDialogBelow = 33;
constexpr int AllDepthDialogRight = 67;

QLabel* CtlLabel(const QString& caption, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// Auto-default is switched off so that Enter elsewhere in the dialog does not press this button.
QPushButton* CtlButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

DepthChartCtlForm::DepthChartCtlForm(const DepthChartCtlKind& kind, QWidget* parent)
    : TimeChartSettingsForm(QString::fromUtf16(kind.Caption), kind.Scale(), 0, parent), kind_(kind)
{
    // Marks each line as having no depth, since 0 would be a real one.
    Depth.fill(MissingValue);
    BuildDataPage();
}

DepthChartCtlForm::~DepthChartCtlForm() = default;

void DepthChartCtlForm::BuildDataPage()
{
    QWidget* page = DataPage();

    Combo1 = new QComboBox(page);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMaxVisibleItems(20);
    Combo1->setMinimumContentsLength(16);
    Combo3 = new QComboBox(page);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->addItems({QStringLiteral("X 方向"), QStringLiteral("Y 方向"), QStringLiteral("X,Y 方向の合成")});
    // The activated signal comes from the user's choice and not from setCurrentIndex, so loading
    // can set both lists without running the handlers.
    connect(Combo1, &QComboBox::activated, this, [this] { GaugeChosen(); });
    connect(Combo3, &QComboBox::activated, this, [this] { ComponentChosen(); });

    // Built in the order the keyboard walks the page.
    QLayout* title = BuildTitleRow(false);
    auto* gaugeRow = new QHBoxLayout;
    gaugeRow->addWidget(CtlLabel(QStringLiteral("作図データ"), QStringLiteral("Label1"), page));
    gaugeRow->addWidget(Combo1, 1);
    gaugeRow->addSpacing(16);
    gaugeRow->addWidget(CtlLabel(QStringLiteral("作図スタイル"), QStringLiteral("Label3"), page));
    gaugeRow->addWidget(Combo3);

    LabelDate = CtlLabel(QString(), QStringLiteral("LabelDate"), page);
    LabelDate->setFrameShape(QFrame::Panel);
    LabelDate->setFrameShadow(QFrame::Sunken);
    // Wide enough for a full date with time, so the row does not shift when the text changes.
    LabelDate->setMinimumWidth(LabelDate->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00 00:00")) + 12);
    LblRefDateText = CtlLabel(QStringLiteral("など"), QStringLiteral("LblRefDateText"), page);
    LblRefDateText->hide();
    CommandPick = CtlButton(QStringLiteral("作図/基準日設定..."), QStringLiteral("CommandPick"), page);
    connect(CommandPick, &QPushButton::clicked, this, [this] { PickDates(); });
    ChkRuiseki = new QCheckBox(QStringLiteral("孔底から累積して作図"), page);
    ChkRuiseki->setObjectName(QStringLiteral("ChkRuiseki"));
    // Like the radio buttons below, this listens to clicked, which setChecked does not emit.
    connect(ChkRuiseki, &QCheckBox::clicked, this, [this] { AccumulationClicked(); });
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(CtlLabel(QStringLiteral("観測基準年月日"), QStringLiteral("Label7"), page));
    dateRow->addWidget(LabelDate);
    dateRow->addWidget(LblRefDateText);
    dateRow->addWidget(CommandPick);
    dateRow->addSpacing(16);
    dateRow->addWidget(ChkRuiseki);
    dateRow->addStretch(1);

    lines_ = new TimeChartSeriesList(page);
    lines_->setTitle(QStringLiteral("作図する深度"));
    lines_->SetNameHeading(QStringLiteral("深度"));
    lines_->SetFirstColumnOwnedByKind();
    // The row passed here counts from the top of the visible page; DepthChosen adds the page's
    // first line.
    lines_->InstrumentChosenInRow = [this](int16_t row) { DepthChosen(row); };
    lines_->RowsShown = [this] { ShowRowDepths(); };

    FrameFigureStyle = new QGroupBox(QStringLiteral("作図方法"), lines_);
    FrameFigureStyle->setObjectName(QStringLiteral("FrameFigureStyle"));
    auto* styleLayout = new QHBoxLayout(FrameFigureStyle);
    const char16_t* const styleCaptions[] = {u"指定深度のみ作図", u"全深度を作図"};
    // The button number is stored as DrawHistGram: 0 draws the chosen depths, 1 draws them all.
    for (int16_t k = 0; k < 2; ++k) {
        OptionFigStyle[size_t(k)] = new QRadioButton(QString::fromUtf16(styleCaptions[k]), FrameFigureStyle);
        OptionFigStyle[size_t(k)]->setObjectName(QStringLiteral("OptionFigStyle_%1").arg(k));
        styleLayout->addWidget(OptionFigStyle[size_t(k)]);
        connect(OptionFigStyle[size_t(k)], &QRadioButton::clicked, this, [this, k] { FigureStyleChosen(k); });
    }
    CommandAllFig = CtlButton(QStringLiteral("設定"), QStringLiteral("CommandAllFig"), FrameFigureStyle);
    styleLayout->addWidget(CommandAllFig);
    connect(CommandAllFig, &QPushButton::clicked, this, [this] { AllDepthStyleClicked(); });
    QGroupBox* markSize = BuildMarkSizeGroup(QStringLiteral("mm"));
    // Puts the legend font button straight after the mark size box in the tab order.
    setTabOrder(MarkSizeBox(), LegendFontButton());
    auto* footer = new QHBoxLayout;
    footer->addWidget(FrameFigureStyle);
    footer->addWidget(markSize);
    footer->addWidget(LegendFontButton(), 0, Qt::AlignBottom);
    footer->addStretch(1);
    lines_->AddFooter(footer);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(gaugeRow);
    layout->addLayout(title);
    layout->addLayout(dateRow);
    layout->addWidget(lines_, 1);
}

// ---- copy in and write back ----

bool DepthChartCtlForm::ShowChart(CDepthChartFigure& FigOrg)
{
    // Kept for PickDates, which copies the figure; the chart must therefore outlive the modal run.
    figure_ = &FigOrg;
    CopyIn(FigOrg);
    RunModal();
    if (!DialogOK)
        return false;
    WriteBack(FigOrg);
    return true;
}

// Everything is edited in the form's own members, so Cancel needs no undo. WriteBack is the
// counterpart: a setting added to one has to be added to the other.
void DepthChartCtlForm::CopyIn(const CDepthChartFigure& chart)
{
    CopyCommonIn(chart);
    fileName = chart.fileName;
    DrawStyle = chart.DrawStyle;
    for (int16_t i = 0; i < LineCount; ++i) {
        Depth[size_t(i)] = chart.Depth(i);
        // Thickness and pattern are merged into one style code for the list, and WriteBack splits
        // them again.
        lines_->SeriesStyle[size_t(i)] = DrawDefine::PenPartsToLineStyle(chart.LThick(i), chart.LStyle(i));
        lines_->SeriesColor[size_t(i)] = chart.lColor(i);
        lines_->SeriesMark[size_t(i)] = chart.LMark(i);
    }
    DrawHistGram = chart.DrawHistGram;
    DrawDepthText = chart.DrawDepthText;
    HistColor = chart.HistColor;
    HistMark = chart.HistMark;
    HistLineStyleCode = DrawDefine::PenPartsToLineStyle(chart.HistThick, chart.HistStyle);
    DrawFigFromDateStd = chart.DrawFigFromDateStd;
    // PickDates changes this list and the reference dates before OK is pressed, so the form works
    // on copies.
    LstDateUndraw = chart.LstDateUndraw.Copy();
    AccumFromBottom = chart.AccumFromBottom;
    CLSRefDateList = chart.CLSRefDateList.Copy();
}

void DepthChartCtlForm::WriteBack(CDepthChartFigure& chart) const
{
    WriteCommonBack(chart);
    chart.fileName = fileName;
    chart.DrawStyle = DrawStyle;
    for (int16_t i = 0; i < LineCount; ++i) {
        int16_t thick = 0;
        int16_t pattern = 0;
        DrawDefine::LineStyleToPenParts(lines_->SeriesStyle[size_t(i)], thick, pattern);
        chart.SetDepth(i, Depth[size_t(i)]);
        chart.SetLThick(i, thick);
        chart.SetLStyle(i, pattern);
        chart.SetlColor(i, lines_->SeriesColor[size_t(i)]);
        chart.SetLMark(i, lines_->SeriesMark[size_t(i)]);
    }
    chart.DrawHistGram = DrawHistGram;
    chart.DrawDepthText = DrawDepthText;
    chart.HistColor = HistColor;
    chart.HistMark = HistMark;
    DrawDefine::LineStyleToPenParts(HistLineStyleCode, chart.HistThick, chart.HistStyle);
    chart.DrawFigFromDateStd = DrawFigFromDateStd;
    chart.LstDateUndraw = LstDateUndraw.Copy();
    chart.AccumFromBottom = AccumFromBottom;
    chart.CLSRefDateList = CLSRefDateList.Copy();
}

// ---- loading ----

void DepthChartCtlForm::LoadDataPage()
{
    try {
        // Forgets the gauge and survey of an earlier run, so that neither is taken as already
        // loaded.
        LoadedGauge = -1;
        FilledSurvey = -1;
        LabelDate->clear();
        Combo1->clear();
        Combo1->addItems(kind_.GaugeNames());
        lines_->Load();
        // Each control set here takes its value as its handler would store it;
        // the range and the scale are worked out once, when loading ends.
        const int32_t gauge = fileName.isEmpty() ? -1 : kind_.Family->Find(fileName, true);
        // A name that is not found, or an index outside the list, leaves nothing selected. The
        // selection has to be made before LoadGaugeData, which reads it through Gauge().
        Combo1->setCurrentIndex(gauge >= 0 && gauge < Combo1->count() ? int(gauge) : -1);
        LoadGaugeData();
        LoadedGauge = Gauge();
        // Comes after LoadGaugeData, which may have reset DrawStyle to 0 for a gauge with one
        // direction.
        if (DrawStyle >= 0 && DrawStyle < Combo3->count())
            Combo3->setCurrentIndex(DrawStyle);
        ChkRuiseki->setChecked(AccumFromBottom);
        // Any non-zero stored value is brought to 1, so that it matches the second radio button.
        const int16_t style = DrawHistGram != 0 ? 1 : 0;
        OptionFigStyle[size_t(style)]->setChecked(true);
        DrawHistGram = style;
        CommandAllFig->setEnabled(style == 1);
        DepthChartRefDates::ShowMore(*LabelDate, *LblRefDateText, CLSRefDateList);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString(), this);
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()), this);
    }
}

void DepthChartCtlForm::RefreshScaleGroup()
{
    // The end of loading: the drawing mode's hold on the scale lines, which
    // the common lines' loading has just set by their boxes, then the range.
    IsLoading = false;
    if (DrawHistGram != 0)
        EnableScaleLineChoices();
    // Works only because IsLoading has been cleared above: both calls return at once while it is
    // set.
    CalcDataRange();
    ApplyAutoScale();
}

// The position in Combo1 is the gauge index itself, so GaugeNames must list the gauges in index
// order. Without a selection it is -1.
int32_t DepthChartCtlForm::Gauge() const
{
    return Combo1->currentIndex();
}

// ---- the data side ----

int32_t DepthChartCtlForm::NearestSurveyOfDateText(const QString& text) const
{
    // No gauge, or a text that yields no date, gives -1. Otherwise the nearest survey is taken, so
    // the shown date need not match a survey exactly.
    const int32_t gauge = Gauge();
    if (gauge < 0)
        return -1;
    const double date = TypeModule::TextToDateOr(text, NoDate);
    if (date == NoDate)
        return -1;
    return kind_.FindNearestSurvey(gauge, date, false);
}

QString DepthChartCtlForm::SurveyDateText(int32_t survey) const
{
    return kind_.GetSurveyDateText(Gauge(), survey, true);
}

void DepthChartCtlForm::LockDirection()
{
    // A kind without this function leaves the direction list as it is.
    if (!kind_.OneDirection)
        return;
    const int32_t gauge = Gauge();
    // Having no gauge counts as one direction: the list goes to X and is disabled until a gauge
    // that allows a choice is loaded.
    const bool oneDirection = gauge < 0 || kind_.OneDirection(gauge);
    if (oneDirection) {
        Combo3->setCurrentIndex(0);
        DrawStyle = 0;
    }
    Combo3->setEnabled(!oneDirection);
}

void DepthChartCtlForm::LoadGaugeData()
{
    DepthChartRefDates::HideMore(*LabelDate, *LblRefDateText);
    int32_t gauge = Gauge();
    // A gauge whose data cannot be read is no gauge to chart.
    if (gauge >= 0 && kind_.Family->Find(Combo1->itemText(gauge), true) != gauge) {
        // From here on the case is handled like an empty selection, with the date cleared and the
        // depth lists closed.
        Combo1->setCurrentIndex(-1);
        gauge = -1;
    }
    if (gauge < 0) {
        LabelDate->clear();
        LockDirection();
        FillDepthLists();
    } else {
        // Choosing the loaded gauge again keeps its depths, dates and scale; during loading the
        // work is done in any case.
        if (gauge == LoadedGauge && !IsLoading)
            return;
        LabelDate->clear();
        // For a gauge without surveys the label stays empty, and FillDepthLists then closes the
        // depth lists.
        if (kind_.SurveyCount(gauge) > 0) {
            // A newly chosen gauge starts from its first survey. While loading, the survey of the
            // stored first reference date is used, and a failed search (-1) becomes survey 0.
            int32_t r = 0;
            if (IsLoading)
                r = std::max(0, kind_.Family->SurveyAtDate(CLSRefDateList.Get1stDate(), gauge));
            LabelDate->setText(SurveyDateText(r));
            if (r == 0) {
                const double first = kind_.GetSurveyDate(gauge, 0);
                if (CLSRefDateList.count() == 0) {
                    CLSRefDateList.Add(first);
                } else if (CLSRefDateList.Get1stDate() != first) {
                    // Only the first reference date is replaced by that of survey 0. Items count
                    // from 1, so copying from item 2 keeps the others: A, B, C with a first survey
                    // F is rebuilt from F, B, C.
                    ColDate dates;
                    dates.Add(first);
                    for (int32_t i = 2; i <= CLSRefDateList.count(); ++i)
                        dates.Add(CLSRefDateList.Item(i));
                    CLSRefDateList = std::move(dates);
                }
            }
        }
        // The range of a one-direction gauge is its X range from the start.
        LockDirection();
        // Survey numbers repeat between gauges: without this reset a new gauge that also starts at
        // survey 0 would look already filled and keep the old gauge's depths.
        FilledSurvey = -1;
        FillDepthLists();
        if (!IsLoading) {
            // A new gauge's own scale, whatever the automatic flags say.
            const DepthChartScale::Rule rule = DepthChartScale::RuleOf(*kind_.Family);
            // FillDepthLists has just worked out DataMax and DataMin, on which the pitch and both
            // ends depend.
            MePitch = DrawDC::NiceTickInterval(DataMax - DataMin, FigHeight, rule.MinPitch);
            MeSubPitch = MePitch / 5.0;
            // The clamp is applied after snapping, so an end held by it may lie off the pitch.
            DataYMax = std::min(rule.Clamp, DrawDC::SnapToInterval(DataMax, true, MePitch));
            DataYMin = std::max(-rule.Clamp, DrawDC::SnapToInterval(DataMin, false, MePitch));
            // The dates left out were picked from the surveys of the former gauge.
            LstDateUndraw.Reset();
        }
    }
    LoadedGauge = gauge;
    ApplyAutoScale();
}

// Returns true when the range was worked out here, so that the caller need not do it again. An
// empty date label closes the lists, the font button, the drawing mode frame and the date button.
bool DepthChartCtlForm::FillDepthLists()
{
    bool computed = false;
    const int32_t gauge = Gauge();
    if (!LabelDate->text().isEmpty()) {
        const int32_t s = NearestSurveyOfDateText(LabelDate->text());
        // Outside loading, lists already filled from this survey are left alone, and with them the
        // depths chosen so far.
        if (s == FilledSurvey && !IsLoading)
            return false;
        SurveyDepths = s >= 0 ? kind_.RowDepths(gauge, s) : std::vector<double>();
        SurveyDepthLast = int32_t(SurveyDepths.size()) - 1;
        CalcDataRange();
        // During loading CalcDataRange returned without a result, so nothing is reported as
        // computed.
        computed = !IsLoading;
        LegendFontButton()->setEnabled(true);
        lines_->EnableRows(true, kind_.MarkHeadFollowsGrid);
        // Another survey's rows: no line keeps a depth chosen from the old one,
        // on any page.
        if (!IsLoading)
            Depth.fill(MissingValue);
        // List positions are used as row indices into SurveyDepths, so the texts must keep its
        // order and number.
        const QStringList texts = DepthChartDepthList::Texts(SurveyDepths);
        for (int16_t i = 0; i < TimeChartSeriesList::Rows; ++i)
            DepthChartDepthList::Fill(*lines_->FirstColumn(i), texts);
        FrameFigureStyle->show();
        CommandPick->setEnabled(true);
    } else {
        SurveyDepths.clear();
        SurveyDepthLast = -1;
        LegendFontButton()->setEnabled(false);
        lines_->EnableRows(false, kind_.MarkHeadFollowsGrid);
        for (int16_t i = 0; i < TimeChartSeriesList::Rows; ++i)
            lines_->FirstColumn(i)->setCurrentIndex(-1);
        FrameFigureStyle->hide();
        CommandPick->setEnabled(false);
    }
    // Remembered for the test at the top of the next call; with an empty label there is no survey
    // to remember.
    FilledSurvey = NearestSurveyOfDateText(LabelDate->text());
    if (IsLoading) {
        // Lines 0 to 9 take the exact depth of the row they select.
        for (int16_t i = 0; i < TimeChartSeriesList::Rows; ++i) {
            // A matched depth is replaced by the row's own value. One without a match stays in
            // Depth while its list shows nothing, so opening the dialog and pressing OK does not
            // drop it.
            double& depth = Depth[size_t(i)];
            const int32_t k = depth == MissingValue ? -1 : kind_.FindDepthRow(depth, gauge, FilledSurvey);
            lines_->FirstColumn(i)->setCurrentIndex(k >= 0 && k <= SurveyDepthLast ? int(k) : -1);
            if (k >= 0 && k <= SurveyDepthLast)
                depth = SurveyDepths[size_t(k)];
        }
    }
    return computed;
}

void DepthChartCtlForm::CalcDataRange()
{
    // Loading works the range out once, at its end.
    if (IsLoading)
        return;
    ++rangeComputations_;
    // Cleared first, so that each early return below leaves an empty range, which ScaleDataFlag
    // takes as no data.
    DataMax = 0.0;
    DataMin = 0.0;
    const int32_t gauge = Gauge();
    if (LabelDate->text().isEmpty() || gauge < 0)
        return;
    DepthChartRange::Input input;
    input.DateStd = DateStd;
    // The list counts its items from 1.
    for (int32_t i = 1; i <= CLSRefDateList.count(); ++i)
        input.RefDates.push_back(CLSRefDateList.Item(i));
    input.Depths = Depth;
    input.DrawStyle = DrawStyle;
    input.AccumFromBottom = AccumFromBottom;
    input.NeedSurveyAtDateStd = false;
    const bool allDepths = DrawHistGram != 0;
    // Drawing all depths takes its rows from the base survey, so without one the range stays
    // empty. The chosen depths do not need it.
    if (allDepths) {
        input.BaseSurvey = NearestSurveyOfDateText(LabelDate->text());
        if (input.BaseSurvey < 0)
            return;
    }
    kind_.Range(gauge, input, allDepths, DataMax, DataMin);
}

bool DepthChartCtlForm::ScaleDataFlag() const
{
    // The comparison is strict: a range of 0 to 0 offers nothing to scale and keeps the boxes
    // closed.
    return DataMax > DataMin && !LabelDate->text().isEmpty() && Gauge() >= 0;
}

void DepthChartCtlForm::ApplyAutoScale()
{
    if (IsLoading)
        return;
    // Relies on a current DataMax and DataMin, so callers work out the range first.
    const bool open = ScaleDataFlag();
    EnableScaleGroup(open);
    ShowScaleValues(open);
}

void DepthChartCtlForm::ProposeAutoScale(AutoScale& scale) const
{
    // The initialisers are positional: four automatic flags, then the four values in the same
    // order. The flags are handed in and not taken back.
    DepthChartScale::Values values{scale.autoMax, scale.autoMin, scale.autoPitch, scale.autoSubPitch,
                                   scale.max,     scale.min,     scale.pitch,     scale.subPitch};
    DepthChartScale::Apply(values, DataMax, DataMin, FigHeight, DepthChartScale::RuleOf(*kind_.Family));
    scale.max = values.Max;
    scale.min = values.Min;
    scale.pitch = values.Pitch;
    scale.subPitch = values.SubPitch;
}

// ---- OK ----

bool DepthChartCtlForm::ConfirmData()
{
    const int32_t gauge = Gauge();
    if (gauge < 0) {
        // The page is brought to the front before the focus moves and the warning appears, so the
        // user sees the list that is meant.
        SelectTab(0);
        if (Combo1->isEnabled())
            Combo1->setFocus(Qt::OtherFocusReason);
        ShowWarning(QStringLiteral("作図データを設定してください。"));
        return false;
    }
    // The name follows the selection here rather than when a gauge is chosen.
    fileName = Combo1->itemText(gauge);
    const int32_t base = NearestSurveyOfDateText(LabelDate->text());
    if (base < 0) {
        SelectTab(0);
        ShowWarning(QStringLiteral("観測基準年月日を設定してください。"));
        return false;
    }
    // Past this point the reference list holds at least one date. An existing first date becomes
    // DateStd; otherwise the base survey's date serves as both.
    if (CLSRefDateList.count() > 0) {
        DateStd = CLSRefDateList.Get1stDate();
    } else {
        DateStd = kind_.GetSurveyDate(gauge, base);
        CLSRefDateList.Reset();
        CLSRefDateList.Add(DateStd);
    }
    return true;
}

bool DepthChartCtlForm::ScaleCheckedOnOk() const
{
    // Boxes closed for want of data cannot be mended: the chart keeps its scale.
    return ScaleBox(0)->isEnabled();
}

void DepthChartCtlForm::AcceptDataPage()
{
    // With nothing selected, DrawStyle stays as it was.
    if (Combo3->currentIndex() >= 0)
        DrawStyle = int16_t(Combo3->currentIndex());
}

// ---- handlers ----

void DepthChartCtlForm::GaugeChosen()
{
    LoadGaugeData();
}

void DepthChartCtlForm::ComponentChosen()
{
    // The list position is the stored value: 0 for X, 1 for Y, 2 for the resultant. The range
    // differs between them, hence the recalculation.
    DrawStyle = int16_t(Combo3->currentIndex());
    CalcDataRange();
    ApplyAutoScale();
}

void DepthChartCtlForm::EnableScaleLineChoices()
{
    // These widgets are found by object name, so a renamed one is no longer reached. Check5 has to
    // exist, while a missing one among the four below is passed over.
    auto* check5 = findChild<QCheckBox*>(QStringLiteral("Check5"));
    const bool chosenDepths = DrawHistGram == 0;
    check5->setEnabled(chosenDepths);
    // When all depths are drawn DrawG1 is left untouched, and going back to chosen depths takes it
    // from the box again.
    if (chosenDepths)
        DrawG1 = check5->isChecked();
    const bool on = chosenDepths && DrawG1;
    for (const char* name : {"LabelColor0", "LabelStyle0", "ExCombo1_0", "ExCombo2_0"}) {
        if (auto* w = findChild<QWidget*>(QLatin1String(name)))
            w->setEnabled(on);
    }
}

void DepthChartCtlForm::FigureStyleChosen(int16_t index)
{
    // Stored first because CalcDataRange reads the mode to decide which depths count.
    DrawHistGram = index;
    CommandAllFig->setEnabled(index == 1);
    // FillDepthLists returns true if it has already worked out the range; this way it is done once
    // in either case.
    if (!FillDepthLists())
        CalcDataRange();
    ApplyAutoScale();
    EnableScaleLineChoices();
}

void DepthChartCtlForm::AllDepthStyleClicked()
{
    HistogramCommonForm form(this);
    // The depth text flag travels as -1 or 0, and any non-zero value coming back means on.
    form.HistProperty(HistColor, HistLineStyleCode, HistMark, DrawDepthText ? -1 : 0);
    const QPoint below = FrameFigureStyle->mapToGlobal(QPoint(0, FrameFigureStyle->height()));
    form.move(below + QPoint(AllDepthDialogRight, AllDepthDialogBelow));
    form.exec();
    if (!form.ReturnDialog)
        return;
    // These settings affect the look and not the values, so the range and the scale are left
    // alone.
    HistColor = form.HistColor;
    HistLineStyleCode = form.HistLineStyle;
    HistMark = form.HistMark;
    DrawDepthText = form.HistText != 0;
}

void DepthChartCtlForm::DepthChosen(int16_t row)
{
    QComboBox* list = lines_->FirstColumn(row);
    const int k = list->currentIndex();
    double& depth = Depth[size_t(lines_->TopRow() + row)];
    if (k >= 0 && k <= SurveyDepthLast) {
        depth = SurveyDepths[size_t(k)];
    } else {
        // A position outside the survey's rows clears both the list and the stored depth, so the
        // two agree.
        list->setCurrentIndex(-1);
        depth = MissingValue;
    }
    if (IsLoading)
        return;
    CalcDataRange();
    ApplyAutoScale();
}

void DepthChartCtlForm::ShowRowDepths()
{
    // Before the first fill the lists hold nothing to select.
    if (SurveyDepthLast < 0 && FilledSurvey < 0)
        return;
    const int32_t gauge = Gauge();
    const int32_t survey = NearestSurveyOfDateText(LabelDate->text());
    for (int16_t i = 0; i < TimeChartSeriesList::Rows; ++i) {
        // Reads Depth without writing to it, so turning pages cannot change a chosen depth.
        const double depth = Depth[size_t(lines_->TopRow() + i)];
        const int32_t k = depth == MissingValue || survey < 0 ? -1 : kind_.FindDepthRow(depth, gauge, survey);
        // Paging shows the lines: each keeps its depth, matched or not.
        lines_->FirstColumn(i)->setCurrentIndex(k >= 0 && k <= SurveyDepthLast ? int(k) : -1);
    }
}

void DepthChartCtlForm::AccumulationClicked()
{
    // Stored even while loading; just the range and the scale wait.
    AccumFromBottom = ChkRuiseki->isChecked();
    if (IsLoading)
        return;
    CalcDataRange();
    ApplyAutoScale();
}

void DepthChartCtlForm::PickDates()
{
    const int32_t gauge = Gauge();
    if (gauge < 0)
        return;
    PlotDateForm dates(this);
    dates.SetPBLnRefDateMode(true);
    // The dialog matches other figures by the chosen gauge; the chart itself
    // keeps its own until OK.
    std::unique_ptr<CFigure> target = figure_ ? figure_->Copy() : nullptr;
    // The cast gives null when there is no figure to copy, and the dialog then gets a null target.
    // The new name goes into the copy alone.
    if (auto* scratch = dynamic_cast<CDepthChartFigure*>(target.get()))
        scratch->fileName = Combo1->itemText(gauge);
    dates.SetTargetFigure(target.get());
    const int16_t interval = kind_.Family->InputInterval(gauge);
    dates.SetName(Combo1->itemText(gauge));
    dates.SetKind(kind_.PlotDateKind);
    dates.SetMidasi(QStringLiteral("基準日"));
    dates.SetInpType(interval);
    // The setter takes 16 bits, so a larger value is held at the limit instead of wrapping: 40000
    // becomes 32767.
    dates.SetDrawFigFromDateStd(int16_t(std::clamp<int32_t>(DrawFigFromDateStd, std::numeric_limits<int16_t>::min(),
                                                            std::numeric_limits<int16_t>::max())));
    dates.Hosoku = QString();
    dates.SetStandardDate(TypeModule::TextToDateOr(LabelDate->text(), NoDate));
    const int32_t surveys = kind_.SurveyCount(gauge);
    // Dates are added in survey order, from the first to the last.
    for (int32_t k = 0; k < surveys; ++k)
        dates.AddDate(kind_.GetSurveyDate(gauge, k));
    dates.SetUndrawList(LstDateUndraw);
    dates.FSUBSetRefDateList(CLSRefDateList);
    dates.FSubChangeLayoutMode(true);
    dates.exec();
    // Cancel leaves the form's dates, undrawn list and label as they were.
    if (!dates.IsDialogOK)
        return;
    DrawFigFromDateStd = dates.DrawFigFromDateStd();
    dates.GetUndrawList(LstDateUndraw);
    dates.FSUBGetRefDateList(CLSRefDateList);
    DepthChartRefDates::ShowMore(*LabelDate, *LblRefDateText, CLSRefDateList);
    // Set after ShowMore so that the label ends with the first reference date in the gauge's own
    // format. Later lookups parse this text to find the base survey, so it must remain a readable
    // date.
    LabelDate->setText(basCommon::FormatYmd(CLSRefDateList.Get1stDate(), interval));
}
