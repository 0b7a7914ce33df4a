/*
 * Edits the settings of the multilayer displacement chart on members of the dialog; ShowInDirect
 * copies the chart in, runs the dialog and writes back only after OK. Choosing a gauge sets the
 * reference date, and from it follow the depth rows, the data range in DataMax and DataMin, and
 * the scale, in that order. The date label is itself state: its text is parsed back to find the
 * reference survey. While IsLoading is set, the same steps keep the chart's stored depths and
 * scale instead of starting afresh.
 */
#include "instruments/depthcharts/AccStraCtlForm.h"

#include "common/ApiWindow.h"
#include "common/CommonTXModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/basCommon.h"
#include "common/forms/NamedButton.h"
#include "document/dates/PlotDateForm.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "drawing/DrawDefine.h"
#include "instruments/depthcharts/CFigStraAcc.h"
#include "instruments/depthcharts/DepthChartDepthList.h"
#include "instruments/depthcharts/DepthChartGauge.h"
#include "instruments/depthcharts/DepthChartKinds.h"
#include "instruments/depthcharts/DepthChartRange.h"
#include "instruments/depthcharts/DepthChartRefDates.h"
#include "instruments/depthcharts/DepthChartScale.h"
#include "instruments/depthcharts/HistogramCommonForm.h"
#include "instruments/multilayer/StratumModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <new>

namespace {

using StratumGauge = DepthChartGauge<StratumChartKind>;

constexpr int GaugeDropRows = 20;
// Upper end of the every-nth setting that PickDates hands to the date dialog.
constexpr int32_t EveryNthMax = 999;
// The all-depth style dialog stands this far right of and below the drawing-method frame.
constexpr int TwipsPerPixel = 15;
// Kept in twips and divided by TwipsPerPixel as integers: 1000 gives 66 pixels to the right, 500
// gives 33 below.
constexpr int AllFigLeftTwips = 1000;
constexpr int AllFigBelowTwips = 500;

// Limit, decimals, smallest pitch and range texts belong together: one decimal goes with 0.1 steps
// and 99999.9, and the texts tell the user the same bounds.
TimeChartSettingsForm::ScaleSpec StratumScale()
{
    TimeChartSettingsForm::ScaleSpec spec;
    spec.unit = QStringLiteral("mm");
    spec.scaleFrame = QStringLiteral("変動量の目盛");
    spec.zeroLineCaption = QStringLiteral("0 mm 線を表示する");
    spec.limit = 99999.9;
    spec.intDigits = 5;
    spec.textWidth = 6;
    spec.valueRangeText = QStringLiteral("-99999.9～99999.9");
    spec.pitchRangeText = QStringLiteral("0.0～99999.9");
    spec.decimals = 1;
    spec.minPitch = 0.1;
    spec.subPitchFrom = 0.5;
    return spec;
}

// The object name is set on each label so that it can be found with findChild.
QLabel* StraLabel(const QString& caption, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

// Builds the data page only; the lists and values come later from LoadDataPage. Every depth slot
// starts as missing, which the rest of the form reads as "no depth chosen".
AccStraCtlForm::AccStraCtlForm(QWidget* parent)
    : TimeChartSettingsForm(QStringLiteral("多層移動量計(深度別変動図)の詳細設定"), StratumScale(), 0, parent)
{
    setObjectName(QStringLiteral("AccStraCtlForm"));
    SlotDepth.fill(MissingValue);
    QWidget* page = DataPage();

    auto* gaugeLabel = StraLabel(QStringLiteral("作図データ"), QStringLiteral("Label1"), page);
    Combo1 = new QComboBox(page);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(20);
    // activated fires for the user's choice only, not for setCurrentIndex, so code that sets the
    // entry has to call SelectGauge itself.
    connect(Combo1, &QComboBox::activated, this, [this] { SelectGauge(); });
    QLayout* title = BuildTitleRow(false);

    auto* dateHead = StraLabel(QStringLiteral("観測基準年月日"), QStringLiteral("Label3"), page);
    LabelDate = StraLabel(QString(), QStringLiteral("LabelDate"), page);
    // Reserves room for a full date in the current font, so the row keeps its width while the
    // label is empty.
    LabelDate->setMinimumWidth(LabelDate->fontMetrics().horizontalAdvance(QStringLiteral("0000年00月00日")) + 8);
    LabelDate->setFrameShape(QFrame::Panel);
    LabelDate->setFrameShadow(QFrame::Sunken);
    LblRefDateText = StraLabel(QStringLiteral("など"), QStringLiteral("LblRefDateText"), page);
    LblRefDateText->setVisible(false);
    CommandPick = FormModule::NamedButton(page, QStringLiteral("作図/基準日設定..."), "CommandPick");
    connect(CommandPick, &QPushButton::clicked, this, [this] { PickDates(); });

    series_ = new TimeChartSeriesList(page);
    series_->setObjectName(QStringLiteral("FrameDepths"));
    series_->setTitle(QStringLiteral("作図する深度"));
    series_->SetNameHeading(QStringLiteral("深度"));
    // Rows report by their place on screen, not by slot; DepthChosen adds the scroll position.
    // RowsShown refills the visible boxes from the slots.
    series_->InstrumentChosenInRow = [this](int16_t row) { DepthChosen(row); };
    series_->RowsShown = [this] { ShowRowDepths(); };

    FrameFigureStyle = new QGroupBox(QStringLiteral("作図方法"), page);
    FrameFigureStyle->setObjectName(QStringLiteral("FrameFigureStyle"));
    auto* styleLayout = new QGridLayout(FrameFigureStyle);
    const char16_t* const methods[] = {u"指定深度のみ作図", u"全深度を作図"};
    // The button's number is the value kept in DrawHistGram: 0 draws the chosen depths, 1 draws
    // all of them.
    for (int16_t k = 0; k < 2; ++k) {
        OptionFigStyle[size_t(k)] = new QRadioButton(QString::fromUtf16(methods[k]), FrameFigureStyle);
        OptionFigStyle[size_t(k)]->setObjectName(QStringLiteral("OptionFigStyle_%1").arg(k));
        styleLayout->addWidget(OptionFigStyle[size_t(k)], k, 0);
        // clicked is not sent by setChecked, so loading calls DrawingMethodChosen directly.
        connect(OptionFigStyle[size_t(k)], &QRadioButton::clicked, this, [this, k] { DrawingMethodChosen(k); });
    }
    CommandAllFig = FormModule::NamedButton(FrameFigureStyle, QStringLiteral("設定"), "CommandAllFig");
    styleLayout->addWidget(CommandAllFig, 1, 1);
    connect(CommandAllFig, &QPushButton::clicked, this, [this] { EditAllDepthStyle(); });
    QGroupBox* markSize = BuildMarkSizeGroup(QStringLiteral("mm"));

    auto* head = new QGridLayout;
    head->addWidget(gaugeLabel, 0, 0);
    head->addWidget(Combo1, 0, 1, 1, 3, Qt::AlignLeft);
    head->addLayout(title, 1, 0, 1, 5);
    head->addWidget(dateHead, 2, 0);
    head->addWidget(LabelDate, 2, 1);
    head->addWidget(LblRefDateText, 2, 2);
    head->addWidget(CommandPick, 2, 3, Qt::AlignLeft);
    head->setColumnStretch(4, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(FrameFigureStyle);
    side->addWidget(markSize);
    side->addWidget(LegendFontButton(), 0, Qt::AlignLeft);
    side->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(series_, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(head);
    layout->addLayout(body, 1);

    // The legend font follows the mark size, at the end of the page.
    setTabOrder(CommandAllFig, MarkSizeBox());
    setTabOrder(MarkSizeBox(), LegendFontButton());
    ApiWindow::SetComboDropHeight(Combo1, GaugeDropRows);
}

AccStraCtlForm::~AccStraCtlForm() = default;

// The chart must outlive the call, since PickDates copies it through chart_ while the dialog is
// open. Cancel leaves before WriteBack, so nothing of the edit reaches the chart.
bool AccStraCtlForm::ShowInDirect(CFigStraAcc& FigOrg)
{
    chart_ = &FigOrg;
    CopyIn(FigOrg);
    RunModal();
    if (!DialogOK)
        return false;
    WriteBack(FigOrg);
    return true;
}

// ---- copy in and write back ----

void AccStraCtlForm::CopyIn(const CFigStraAcc& chart)
{
    // Every field taken here has its counterpart in WriteBack; a setting added to one has to be
    // added to the other, or an OK loses it.
    CopyCommonIn(chart);
    fileName = chart.fileName;
    rDrawStyle = chart.DrawStyle;
    for (int16_t i = 0; i < SlotCount; ++i) {
        SlotDepth[size_t(i)] = chart.Depth(i);
        // The chart keeps pen thickness and pattern apart, the list shows them as one line style;
        // WriteBack splits them again.
        series_->SeriesStyle[size_t(i)] = DrawDefine::PenPartsToLineStyle(chart.LThick(i), chart.LStyle(i));
        series_->SeriesColor[size_t(i)] = chart.lColor(i);
        series_->SeriesMark[size_t(i)] = chart.LMark(i);
    }
    DrawHistGram = chart.DrawHistGram;
    DrawDepthText = chart.DrawDepthText;
    HistColor = chart.HistColor;
    HistMark = chart.HistMark;
    HistLineStyle = DrawDefine::PenPartsToLineStyle(chart.HistThick, chart.HistStyle);
    rDrawFigFromDateStd = chart.DrawFigFromDateStd;
    rLstDateUndraw = chart.LstDateUndraw.Copy();
    RefDateList = chart.CLSRefDateList.Copy();
}

void AccStraCtlForm::WriteBack(CFigStraAcc& chart) const
{
    WriteCommonBack(chart);
    chart.fileName = fileName;
    chart.DrawStyle = rDrawStyle;
    for (int16_t i = 0; i < SlotCount; ++i) {
        chart.SetDepth(i, SlotDepth[size_t(i)]);
        // Both parts start from the chart's present pen, so a part that LineStyleToPenParts does
        // not set goes back as it was.
        int16_t thick = chart.LThick(i);
        int16_t pattern = chart.LStyle(i);
        DrawDefine::LineStyleToPenParts(series_->SeriesStyle[size_t(i)], thick, pattern);
        chart.SetLThick(i, thick);
        chart.SetLStyle(i, pattern);
        chart.SetlColor(i, series_->SeriesColor[size_t(i)]);
        chart.SetLMark(i, series_->SeriesMark[size_t(i)]);
    }
    chart.DrawHistGram = DrawHistGram;
    chart.DrawDepthText = DrawDepthText;
    chart.HistColor = HistColor;
    chart.HistMark = HistMark;
    DrawDefine::LineStyleToPenParts(HistLineStyle, chart.HistThick, chart.HistStyle);
    chart.DrawFigFromDateStd = rDrawFigFromDateStd;
    chart.LstDateUndraw = rLstDateUndraw.Copy();
    chart.CLSRefDateList = RefDateList.Copy();
}

// ---- loading ----

void AccStraCtlForm::LoadDataPage()
{
    // Fills the page in dependency order: empty lists, gauge names, the chart's gauge, then the
    // drawing method. Exceptions end here in a message, as they must not travel on through Qt's
    // event handling.
    try {
        series_->SetInstruments({}, nullptr);
        series_->Load();
        // With -1 no gauge and no survey count as already shown.
        currentGauge_ = -1;
        builtSurvey_ = -1;
        LabelDate->clear();
        Combo1->clear();
        for (const StratumGaugeRecord& record : StratumModule::StratumRecords)
            Combo1->addItem(record.Header.Name);
        // An empty name is not looked up. Entries were added in record order, so the record index
        // found serves as the entry number; an unknown gauge leaves the box without a choice.
        const int32_t found = fileName.isEmpty() ? -1 : StratumModule::FindStratumGauge(fileName, true);
        Combo1->setCurrentIndex(found >= 0 && found < Combo1->count() ? int(found) : -1);
        SelectGauge();
        // Every value other than 0 counts as drawing all depths, so the index stays within the two
        // buttons.
        const int16_t method = DrawHistGram != 0 ? 1 : 0;
        OptionFigStyle[size_t(method)]->setChecked(true);
        DrawingMethodChosen(method);
        // Has to follow SelectGauge, which begins by hiding this mark.
        DepthChartRefDates::ShowMore(*LabelDate, *LblRefDateText, RefDateList);
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so its handler must stand first to be reached.
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString(), this);
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()), this);
    }
}

// ---- the gauge and its reference survey ----

int32_t AccStraCtlForm::ChosenGauge() const
{
    // Goes from the entry's text to the record index; -1 when nothing is chosen.
    const int entry = Combo1->currentIndex();
    return entry < 0 ? -1 : StratumModule::FindStratumGauge(Combo1->itemText(entry), true);
}

QString AccStraCtlForm::SurveyDateText(int32_t survey) const
{
    return StratumModule::GetSurveyDateText(ChosenGauge(), survey);
}

// Works from the label's text, so the survey follows whatever date is shown there. Answers -1
// without a gauge or when the text is no date, as with an empty label.
int32_t AccStraCtlForm::GetRefSurveyIndex() const
{
    const int32_t gauge = ChosenGauge();
    if (gauge < 0)
        return -1;
    const double date = TypeModule::TextToDateOr(LabelDate->text(), NoDate);
    if (date == NoDate)
        return -1;
    return StratumModule::FindNearestSurvey(gauge, date, false);
}

// Runs on the user's choice and once during loading. Loading looks for the survey of the chart's
// saved reference date and keeps the saved scale and undrawn dates; a new choice starts from
// survey 0 with a scale worked out from its own data.
void AccStraCtlForm::SelectGauge()
{
    DepthChartRefDates::HideMore(*LabelDate, *LblRefDateText);
    const int entry = Combo1->currentIndex();
    if (entry < 0) {
        LabelDate->clear();
        RefreshDepthLists();
        currentGauge_ = -1;
        RefreshScaleGroup();
        return;
    }
    // currentGauge_ holds the entry in the box, not the record index. Picking the same gauge again
    // must not throw away the depths and scale already edited.
    if (entry == currentGauge_ && !IsLoading)
        return;
    LabelDate->clear();
    const StratumGauge gauge(ChosenGauge());
    if (gauge.SurveyCount() > 0) {
        // Date lists count from 1, so Item(1) is the first reference date; an empty list gives
        // NoDate.
        const double first = RefDateList.count() > 0 ? RefDateList.Item(1) : NoDate;
        int32_t reference = IsLoading ? StratumModule::FindSurveyAtDate(first, gauge.Index()) : 0;
        // A saved date that no survey has falls back to the first survey.
        if (reference < 0)
            reference = 0;
        LabelDate->setText(SurveyDateText(reference));
        const double date = gauge.DateOf(reference);
        // Brings the first reference date in line with the survey shown and keeps the rest: a list
        // of A, B, C with survey 0 on date D becomes D, B, C, and an empty list becomes D alone.
        if (reference == 0 && date != first) {
            ColDate dates;
            dates.Add(date);
            for (int32_t i = 2; i <= RefDateList.count(); ++i)
                dates.Add(RefDateList.Item(i));
            RefDateList = std::move(dates);
        }
    }
    // Two gauges can both be on survey 0. Without this reset RefreshDepthLists would take 0 for
    // already built and keep the former gauge's depths.
    builtSurvey_ = -1;
    RefreshDepthLists();
    // Must come after RefreshDepthLists, which works out the data range the new scale is based on.
    // Dates left undrawn for the former gauge are dropped too.
    if (!IsLoading) {
        ResetScaleFromRange();
        rLstDateUndraw.Reset();
    }
    currentGauge_ = entry;
    RefreshScaleGroup();
}

// Works on a scratch chart with every automatic flag set, so the user's own flags stay as they
// are. The figure height goes in because the scale is worked out for a chart of that height.
void AccStraCtlForm::ResetScaleFromRange()
{
    // A new gauge's scale comes from its own data, whatever the automatic boxes say.
    CFigStraAcc scratch;
    scratch.SetHeight(FigHeight);
    scratch.AutoDataYMax = scratch.AutoDataYMin = scratch.AutoMePitch = scratch.AutoMeSubPitch = true;
    DepthChartScale::Apply(scratch, DataMax, DataMin, DepthChartScale::RuleOf(DepthChartFamilies::Stratum));
    MePitch = scratch.MePitch;
    // The fine pitch is always a fifth of the main one here: a pitch of 10 gives 2.
    MeSubPitch = scratch.MePitch / 5.0;
    DataYMax = scratch.DataYMax;
    DataYMin = scratch.DataYMin;
}

// ---- depth rows ----

void AccStraCtlForm::EnableDepthRows(bool enabled)
{
    series_->setEnabled(enabled);
    LegendFontButton()->setEnabled(enabled);
}

// Rebuilds the depth list for the survey shown, empties the slots unless loading, then refills the
// row boxes. An empty date label takes the other branch, which locks the rows and sets the range
// to 0.
void AccStraCtlForm::RefreshDepthLists()
{
    QStringList texts;
    if (!LabelDate->text().isEmpty()) {
        const int32_t s = GetRefSurveyIndex();
        // The same survey has the same depths, so a rebuild would only clear what the user chose.
        if (s == builtSurvey_ && !IsLoading)
            return;
        const StratumGauge gauge(ChosenGauge());
        depthList_.clear();
        // One entry per survey row, in row order: ShowRowDepths uses a row number directly as the
        // entry number.
        for (int32_t r = 0; r < gauge.Rows(s); ++r)
            depthList_.push_back(gauge.DepthAt(s, r));
        // Depths of another reference survey are no rows of this one: none stays hidden and drawn.
        if (!IsLoading)
            SlotDepth.fill(MissingValue);
        // Comes after the slots are settled, since the range of the chosen depths is taken from
        // them.
        RecomputeRange();
        texts = DepthChartDepthList::Texts(depthList_);
        EnableDepthRows(true);
        FrameFigureStyle->show();
        CommandPick->setEnabled(true);
    } else {
        depthList_.clear();
        if (!IsLoading)
            SlotDepth.fill(MissingValue);
        DataMax = 0.0;
        DataMin = 0.0;
        EnableDepthRows(false);
        FrameFigureStyle->hide();
        CommandPick->setEnabled(false);
    }
    series_->SetInstruments(texts, nullptr);
    for (int16_t r = 0; r < TimeChartSeriesList::Rows; ++r) {
        // The row boxes belong to the series list and are reached by object name; a row without
        // such a box is passed over.
        if (auto* list = series_->findChild<QComboBox*>(QStringLiteral("ExCombo3_%1").arg(r))) {
            DepthChartDepthList::Fill(*list, texts);
            if (texts.isEmpty())
                list->clear();
        }
    }
    // Must be set before ShowRowDepths, which looks the depths up in this survey. It becomes -1
    // when no date is shown.
    builtSurvey_ = GetRefSurveyIndex();
    ShowRowDepths();
}

// Shows the slots that are scrolled into view; also called by the list itself when its rows move.
void AccStraCtlForm::ShowRowDepths()
{
    const int32_t gauge = ChosenGauge();
    const int16_t top = series_->TopRow();
    for (int16_t r = 0; r < TimeChartSeriesList::Rows; ++r) {
        auto* list = series_->findChild<QComboBox*>(QStringLiteral("ExCombo3_%1").arg(r));
        if (!list)
            continue;
        // Screen row plus scroll position gives the slot: with top row 3, screen row 2 shows slot
        // 5.
        const double depth = SlotDepth[size_t(top + r)];
        const int32_t row = gauge >= 0 && builtSurvey_ >= 0 && depth != MissingValue
                                ? StratumModule::FindDepthRow(depth, gauge, builtSurvey_)
                                : -1;
        // A depth the reference survey lacks shows no entry and is kept.
        list->setCurrentIndex(row >= 0 && size_t(row) < depthList_.size() ? int(row) : -1);
        // Only a depth that was found goes on to DepthChosen. Passing an empty box would overwrite
        // the slot, and with it a depth that is meant to be kept.
        if (list->currentIndex() >= 0)
            DepthChosen(r);
    }
}

// Takes a screen row and stores its box's depth in the slot behind it. An entry outside the depth
// list is cleared first, and the slot then gets what DepthAt gives for no entry.
void AccStraCtlForm::DepthChosen(int16_t row)
{
    auto* list = series_->findChild<QComboBox*>(QStringLiteral("ExCombo3_%1").arg(row));
    if (!list)
        return;
    const int entry = list->currentIndex();
    if (entry < 0 || size_t(entry) >= depthList_.size())
        list->setCurrentIndex(-1);
    double& slot = SlotDepth[size_t(series_->TopRow() + row)];
    const double depth = DepthChartDepthList::DepthAt(depthList_, list->currentIndex());
    // Compared before the slot is overwritten; afterwards the two would always be equal.
    const bool changed = depth != slot;
    slot = depth;
    // A row shown again on its own depth changes nothing to work out.
    if (!IsLoading && changed) {
        // The scale group reads DataMax and DataMin, so the range has to be renewed first.
        RecomputeRange();
        RefreshScaleGroup();
    }
}

// ---- drawing method ----

void AccStraCtlForm::DrawingMethodChosen(int16_t method)
{
    // Set first, because RecomputeRange picks its rule by this member and the locks read it too.
    DrawHistGram = method;
    CommandAllFig->setEnabled(method == 1);
    if (!IsLoading) {
        // Returns early when the survey is unchanged, so the range is worked out separately below:
        // the two drawing methods can give different ranges for the same survey.
        RefreshDepthLists();
        RecomputeRange();
        RefreshScaleGroup();
    }
    ApplyDrawingMethodLocks();
}

void AccStraCtlForm::ApplyDrawingMethodLocks()
{
    // Every depth drawn has no grid lines: their box and its style stay locked.
    auto* check = findChild<QCheckBox*>(QStringLiteral("Check5"));
    // The box is built by the base dialog and found by name; without it there is nothing to lock.
    if (!check)
        return;
    const bool chosenDepths = DrawHistGram == 0;
    check->setEnabled(chosenDepths);
    // The line's colour and style open up only when both hold: chosen depths are drawn and the box
    // is ticked. Going back to chosen depths therefore does not unlock the style of a line that is
    // switched off.
    const bool rows = chosenDepths && check->isChecked();
    for (const char* name : {"LabelColor0", "LabelStyle0", "ExCombo1_0", "ExCombo2_0"}) {
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(name)))
            w->setEnabled(rows);
    }
}

// The style dialog works on values handed to it; the members here change only after its OK, and
// the chart only after this dialog's own OK.
void AccStraCtlForm::EditAllDepthStyle()
{
    HistogramCommonForm form(this);
    // The text flag crosses over as -1 for on and 0 for off; coming back, any value other than 0
    // counts as on.
    form.HistProperty(HistColor, HistLineStyle, HistMark, DrawDepthText ? int16_t(-1) : int16_t(0));
    form.move(FrameFigureStyle->mapToGlobal(
        QPoint(AllFigLeftTwips / TwipsPerPixel, FrameFigureStyle->height() + AllFigBelowTwips / TwipsPerPixel)));
    form.exec();
    if (!form.ReturnDialog)
        return;
    HistColor = form.HistColor;
    HistLineStyle = form.HistLineStyle;
    HistMark = form.HistMark;
    DrawDepthText = form.HistText != 0;
}

// ---- plot and reference dates ----

void AccStraCtlForm::PickDates()
{
    // Needs a valid gauge and the chart being edited; without either the button does nothing.
    const StratumGauge gauge(ChosenGauge());
    if (!gauge || !chart_)
        return;
    const QString name = Combo1->currentText();
    // The dialog compares other charts with a copy that shows the gauge chosen
    // here; the chart itself changes only on OK.
    std::unique_ptr<CFigure> target = chart_->Copy();
    // Copy answers a general figure, so the cast is needed to reach the gauge name of this chart
    // type.
    if (auto* copy = dynamic_cast<CFigStraAcc*>(target.get()))
        copy->fileName = name;
    // Declared after target and so destroyed before it: the dialog is given a plain pointer to
    // that copy, which has to stay alive as long as the dialog does.
    PlotDateForm dates(this);
    dates.SetPBLnRefDateMode(true);
    dates.SetTargetFigure(target.get());
    dates.SetName(name);
    dates.SetKind(3);
    dates.SetMidasi(QStringLiteral("基準日"));
    dates.SetInpType(0);
    // Brings a stored value into 1 to 999 before the dialog shows it: 0 becomes 1 and 1200 becomes
    // 999.
    dates.SetDrawFigFromDateStd(int16_t(std::clamp<int32_t>(rDrawFigFromDateStd, 1, EveryNthMax)));
    dates.Hosoku = QString();
    dates.SetStandardDate(TypeModule::TextToDateOr(LabelDate->text(), NoDate));
    // Offers every survey of the gauge, in survey order, as a date to choose from.
    for (int32_t k = 0; k < gauge.SurveyCount(); ++k)
        dates.AddDate(gauge.DateOf(k));
    dates.SetUndrawList(rLstDateUndraw);
    dates.FSUBSetRefDateList(RefDateList);
    dates.FSubChangeLayoutMode(true);
    dates.exec();
    if (!dates.IsDialogOK)
        return;
    rDrawFigFromDateStd = dates.DrawFigFromDateStd();
    dates.GetUndrawList(rLstDateUndraw);
    dates.FSUBGetRefDateList(RefDateList);
    DepthChartRefDates::ShowMore(*LabelDate, *LblRefDateText, RefDateList);
    LabelDate->setText(basCommon::FormatYmd(RefDateList.Item(1), 0));
}

// ---- range and scale ----

void AccStraCtlForm::RecomputeRange()
{
    ++rangeRuns_;
    // Zeroed before the checks, so each early return leaves an empty range, which ScaleDataFlag
    // reads as no data.
    DataMax = 0.0;
    DataMin = 0.0;
    if (LabelDate->text().isEmpty())
        return;
    const int32_t index = ChosenGauge();
    const int32_t reference = GetRefSurveyIndex();
    const StratumGauge gauge(index);
    if (reference < 0 || gauge.Rows(reference) == 0)
        return;
    // The chart's own rule, from the reference survey the dialog shows.
    DepthChartRange::Input input;
    input.DateStd = gauge.DateOf(reference);
    // All reference dates go in, not only the one on the label; the list counts from 1.
    for (int32_t i = 1; i <= RefDateList.count(); ++i)
        input.RefDates.push_back(RefDateList.Item(i));
    input.Depths = SlotDepth;
    input.DrawStyle = rDrawStyle;
    input.AccumFromBottom = false;
    if (DrawHistGram != 0) {
        // The call also fills an axis, which is not needed for the range and is dropped.
        DepthChartAxis::Axis axis;
        DepthChartRange::AllDepths<StratumChartKind>(index, input, DataMax, DataMin, axis);
    } else {
        DepthChartRange::ChosenDepths<StratumChartKind>(index, input, DataMax, DataMin);
    }
}

// The maximum must lie strictly above the minimum: readings that never vary, such as 0 and 0, give
// nothing to scale, and neither does a missing date or gauge.
bool AccStraCtlForm::ScaleDataFlag() const
{
    return DataMax > DataMin && !LabelDate->text().isEmpty() && Combo1->currentIndex() >= 0;
}

void AccStraCtlForm::RefreshScaleGroup()
{
    const bool hasData = ScaleDataFlag();
    EnableScaleGroup(hasData);
    ShowScaleValues(hasData);
    // The load's last step: the line boxes' own rule has run, the drawing method's lock follows it.
    if (IsLoading)
        ApplyDrawingMethodLocks();
}

// Runs the chart's own scale rule on a scratch chart loaded with the values and automatic flags
// passed in. The answers go back through scale alone; the dialog's members are not touched.
void AccStraCtlForm::ProposeAutoScale(AutoScale& scale) const
{
    CFigStraAcc scratch;
    scratch.SetHeight(FigHeight);
    scratch.AutoDataYMax = scale.autoMax;
    scratch.AutoDataYMin = scale.autoMin;
    scratch.AutoMePitch = scale.autoPitch;
    scratch.AutoMeSubPitch = scale.autoSubPitch;
    scratch.DataYMax = scale.max;
    scratch.DataYMin = scale.min;
    scratch.MePitch = scale.pitch;
    scratch.MeSubPitch = scale.subPitch;
    DepthChartScale::Apply(scratch, DataMax, DataMin, DepthChartScale::RuleOf(DepthChartFamilies::Stratum));
    scale.max = scratch.DataYMax;
    scale.min = scratch.DataYMin;
    scale.pitch = scratch.MePitch;
    scale.subPitch = scratch.MeSubPitch;
}

// ---- OK ----

bool AccStraCtlForm::ConfirmData()
{
    // Checks the gauge before the date, because the date's survey can only be found within a
    // gauge. The tab is switched first so that the box is visible when it gets the focus.
    if (Combo1->currentIndex() < 0) {
        SelectTab(0);
        if (Combo1->isEnabled())
            Combo1->setFocus(Qt::OtherFocusReason);
        ShowWarning(QStringLiteral("作図データを設定してください。"));
        return false;
    }
    // The gauge name is taken over only now; until OK the choice lives in the box alone.
    fileName = Combo1->currentText();
    const int32_t reference = GetRefSurveyIndex();
    if (reference < 0) {
        SelectTab(0);
        ShowWarning(QStringLiteral("観測基準年月日を設定してください。"));
        return false;
    }
    // Guarantees at least one reference date, the reference survey's own, so that Item(1) below
    // has a date to give.
    if (RefDateList.count() == 0)
        RefDateList.Add(StratumGauge(ChosenGauge()).DateOf(reference));
    DateStd = RefDateList.Item(1);
    return true;
}

bool AccStraCtlForm::ConfirmScale()
{
    // Locked boxes cannot be mended: nothing varies and the chart's own
    // automatic scale stands in where it is set.
    if (!ScaleDataFlag())
        return true;
    return TimeChartSettingsForm::ConfirmScale();
}
