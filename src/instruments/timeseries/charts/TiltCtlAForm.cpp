/*
 * Edits the cumulative chart of one ground tiltmeter through working members that are copied from
 * the chart before the modal run and written back after OK. Choosing another tiltmeter proposes a
 * new scale, clears the list of undrawn dates and resets the reference date, while loading keeps
 * the chart's stored values. AppliedIndex remembers which tiltmeter those values belong to and
 * also decides whether the scale has data. The data range comes from a scratch chart filled with
 * the working state, and plot dates are edited in a second dialog on a copy of the chart.
 */
#include "instruments/timeseries/charts/TiltCtlAForm.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/DrawDCAxes.h"
#include "document/dates/DateForm.h"
#include "document/dates/PlotDateForm.h"
#include "drawing/DrawDefine.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/timeseries/charts/CFigTiltA.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr double NoRefDate = CTimeChartFigure::NoDateStd;
constexpr int16_t TimeFormat = 70;

TimeChartSettingsForm::ScaleSpec TiltScale()
{
    // RefreshScaleGroup cuts its proposed limits to spec.limit, so the limit, the six integer
    // digits and the range texts have to stay in agreement.
    TimeChartSettingsForm::ScaleSpec spec;
    spec.unit = QStringLiteral("秒");
    spec.scaleFrame = QStringLiteral("変動量の目盛");
    spec.zeroLineCaption = QStringLiteral("0 秒線を表示する");
    spec.limit = 999999.9;
    spec.intDigits = 6;
    spec.textWidth = 7;
    spec.valueRangeText = QStringLiteral("-999999.9～999999.9");
    spec.pitchRangeText = QStringLiteral("0～999999.9");
    return spec;
}

// The order is a rule used throughout the form: indexes 0 and 1 are bars, 2 and 3 are lines, and
// within each pair N-S comes before E-W. Tests such as i < 2 and i % 2 depend on it.
const char16_t* const SeriesCaptions[] = {u"N-S方向の日別変動量を作図", u"E-W方向の日別変動量を作図",
                                          u"N-S方向の累積変動量を作図", u"E-W方向の累積変動量を作図"};

// The style pickers are StylePicker, the other lists plain combo boxes.
template <class Box = QComboBox>
QComboBox* NewCombo(const QString& name, QWidget* parent)
{
    auto* combo = new Box(parent);
    combo->setObjectName(name);
    return combo;
}

QLabel* NewLabel(const QString& caption, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// Accepts the -1 of an empty selection and gives null for it, as for an index past the end, so
// callers can pass Chosen() unchecked. The pointer leads into TiltGauges itself, not to a copy.
const TiltGaugeRecord* GaugeAt(int32_t n)
{
    return n >= 0 && size_t(n) < TiltGauges.size() ? &TiltGauges[size_t(n)] : nullptr;
}

} // namespace

TiltCtlAForm::TiltCtlAForm(QWidget* parent)
    : TimeChartSettingsForm(QStringLiteral("地盤傾斜計(累積図)の詳細設定"), TiltScale(), HelpTopic, parent)
{
    setObjectName(QStringLiteral("TiltCtlAForm"));
    QWidget* page = DataPage();

    Label1 = NewLabel(QStringLiteral("作図データ"), QStringLiteral("Label1"), page);
    Combo1 = NewCombo(QStringLiteral("Combo1"), page);
    Combo1->setMinimumContentsLength(20);
    Combo1->setMaxVisibleItems(20);
    // activated fires only for a choice by the user, not for setCurrentIndex, so LoadDataPage
    // calls RefreshScaleGroup itself. It also fires when the same entry is picked again, which
    // RefreshScaleGroup has to recognise.
    connect(Combo1, &QComboBox::activated, this, [this] { RefreshScaleGroup(); });
    auto* instrumentRow = new QHBoxLayout;
    instrumentRow->addWidget(Label1);
    instrumentRow->addWidget(Combo1);
    instrumentRow->addStretch(1);

    QLayout* title = BuildTitleRow(true);

    Check8 = new QCheckBox(QStringLiteral("基準日から作図する"), page);
    Check8->setObjectName(QStringLiteral("Check8"));
    Label25 = NewLabel(QStringLiteral("基準日"), QStringLiteral("Label25"), page);
    LabelDate = NewLabel(QString(), QStringLiteral("LabelDate"), page);
    LabelDate->setFrameShape(QFrame::StyledPanel);
    LabelDate->setMinimumWidth(LabelDate->fontMetrics().horizontalAdvance(QStringLiteral("平成20年01月01日 00:00")) + 12);
    CommandDate = new QPushButton(QStringLiteral("..."), page);
    CommandDate->setObjectName(QStringLiteral("CommandDate"));
    CommandDate->setAutoDefault(false);
    CommandDate->setFixedWidth(CommandDate->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    CommandPick = new QPushButton(QStringLiteral("作図日設定..."), page);
    CommandPick->setObjectName(QStringLiteral("CommandPick"));
    CommandPick->setAutoDefault(false);
    connect(Check8, &QCheckBox::clicked, this, [this] {
        if (!IsLoading)
            SetDateStd();
    });
    connect(CommandDate, &QPushButton::clicked, this, [this] { PickReferenceReading(); });
    connect(CommandPick, &QPushButton::clicked, this, [this] { EditPlotDates(); });
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(Check8);
    dateRow->addSpacing(12);
    dateRow->addWidget(Label25);
    dateRow->addWidget(LabelDate);
    dateRow->addWidget(CommandDate);
    dateRow->addStretch(1);
    dateRow->addWidget(CommandPick);

    CheckShowNEWS = new QCheckBox(QStringLiteral("グラフのタイトル欄に主脚の方向 (N,E,W,S) をいれる"), page);
    CheckShowNEWS->setObjectName(QStringLiteral("CheckShowNEWS"));
    // Only a click writes 1 or 0. Loading ticks the box for every non-zero value without changing
    // the value itself.
    connect(CheckShowNEWS, &QCheckBox::clicked, this,
            [this](bool on) { ShowTextNEWS = on ? 1 : 0; });

    QGroupBox* frames[2] = {new QGroupBox(QStringLiteral("日別変動量 (棒グラフ)"), page),
                            new QGroupBox(QStringLiteral("累積変動量 (折線グラフ)"), page)};
    QGridLayout* grids[2] = {new QGridLayout(frames[0]), new QGridLayout(frames[1])};
    // Each series takes two grid rows, the tick box above its pickers. Series 3, for example, goes
    // into frame 1 at rows 2 and 3, and its third picker is ExCombo6[1], which writes
    // SeriesMark[1].
    for (int16_t i = 0; i < SeriesCount; ++i) {
        const bool bar = i < 2;
        QGroupBox* frame = frames[bar ? 0 : 1];
        QGridLayout* grid = grids[bar ? 0 : 1];
        const int row = (i % 2) * 2;
        Check7[size_t(i)] = new QCheckBox(QString::fromUtf16(SeriesCaptions[i]), frame);
        Check7[size_t(i)]->setObjectName(QStringLiteral("Check7_%1").arg(i));
        Label3[size_t(i)] = NewLabel(QStringLiteral("色"), QStringLiteral("Label3_%1").arg(i), frame);
        Label4[size_t(i)] = NewLabel(QStringLiteral("線種"), QStringLiteral("Label4_%1").arg(i), frame);
        Label5[size_t(i)] = NewLabel(bar ? QStringLiteral("ハッチング") : QStringLiteral("マーク"),
                                     QStringLiteral("Label5_%1").arg(i), frame);
        ExCombo3[size_t(i)] = NewCombo<StylePicker>(QStringLiteral("ExCombo3_%1").arg(i), frame);
        ExCombo4[size_t(i)] = NewCombo<StylePicker>(QStringLiteral("ExCombo4_%1").arg(i), frame);
        QComboBox* third = NewCombo<StylePicker>(bar ? QStringLiteral("ExCombo5_%1").arg(i) : QStringLiteral("ExCombo6_%1").arg(i - 2),
                                    frame);
        (bar ? ExCombo5 : ExCombo6)[size_t(i % 2)] = third;
        grid->addWidget(Check7[size_t(i)], row, 0, 1, 6);
        grid->addWidget(Label3[size_t(i)], row + 1, 0);
        grid->addWidget(ExCombo3[size_t(i)], row + 1, 1);
        grid->addWidget(Label4[size_t(i)], row + 1, 2);
        grid->addWidget(ExCombo4[size_t(i)], row + 1, 3);
        grid->addWidget(Label5[size_t(i)], row + 1, 4);
        grid->addWidget(third, row + 1, 5);
        grid->setColumnStretch(6, 1);
        connect(Check7[size_t(i)], &QCheckBox::clicked, this, [this, i] { SeriesClicked(i); });
        // The picker's row number is stored directly as the code, so the order of entries that
        // FillStyleCombo creates is part of the saved data.
        connect(ExCombo3[size_t(i)], &QComboBox::activated, this, [this, i](int k) { SeriesColor[size_t(i)] = int16_t(k); });
        connect(ExCombo4[size_t(i)], &QComboBox::activated, this, [this, i](int k) { SeriesStyle[size_t(i)] = int16_t(k); });
        if (bar)
            connect(third, &QComboBox::activated, this, [this, i](int k) { SeriesHatch[size_t(i)] = int16_t(k); });
        else
            connect(third, &QComboBox::activated, this, [this, i](int k) { SeriesMark[size_t(i - 2)] = int16_t(k); });
    }

    QGroupBox* markSize = BuildMarkSizeGroup(QStringLiteral("mm"));
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(instrumentRow);
    layout->addLayout(title);
    layout->addLayout(dateRow);
    layout->addWidget(CheckShowNEWS);
    layout->addWidget(frames[0]);
    layout->addWidget(frames[1]);
    auto* markRow = new QHBoxLayout;
    markRow->addWidget(markSize);
    markRow->addStretch(1);
    layout->addLayout(markRow);
    layout->addStretch(1);
}

TiltCtlAForm::~TiltCtlAForm() = default;

bool TiltCtlAForm::ShowInDirect(CFigTiltA& FigOrg)
{
    // EditPlotDates needs the chart to make its copy, so the pointer is set only for the modal run
    // and cleared after it; the form never keeps a pointer to a chart that may be gone later.
    figOrg_ = &FigOrg;
    CopyIn(FigOrg);
    RunModal();
    figOrg_ = nullptr;
    if (!DialogOK)
        return false;
    WriteBack(FigOrg);
    return true;
}

void TiltCtlAForm::CopyIn(const CFigTiltA& chart)
{
    CopyCommonIn(chart);
    fileName = chart.fileName;
    for (int16_t i = 0; i < SeriesCount; ++i) {
        SeriesDraw[size_t(i)] = chart.IsDraw(i);
        SeriesColor[size_t(i)] = chart.lColor(i);
        SeriesHatch[size_t(i)] = chart.HStyle(i);
        // The chart keeps thickness and pattern apart, but the picker offers one combined
        // line-style code. WriteBack splits the code again.
        SeriesStyle[size_t(i)] = DrawDefine::PenPartsToLineStyle(chart.LThick(i), chart.LStyle(i));
    }
    SeriesMark = {chart.LMark(0), chart.LMark(1)};
    ShowTextNEWS = chart.ShowTextNEWS;
    DrawFigFromDateStd = chart.DrawFigFromDateStd;
    // The form may empty its list before OK is pressed, so the list is taken through Copy() and
    // not by plain assignment; WriteBack does the same.
    LstDateUndraw = chart.LstDateUndraw.Copy();
}

void TiltCtlAForm::WriteBack(CFigTiltA& chart) const
{
    WriteCommonBack(chart);
    chart.fileName = fileName;
    for (int16_t i = 0; i < SeriesCount; ++i) {
        chart.SetIsDraw(i, SeriesDraw[size_t(i)]);
        chart.SetlColor(i, SeriesColor[size_t(i)]);
        chart.SetHStyle(i, SeriesHatch[size_t(i)]);
        int16_t thick = 0;
        int16_t pattern = 0;
        DrawDefine::LineStyleToPenParts(SeriesStyle[size_t(i)], thick, pattern);
        chart.SetLThick(i, thick);
        chart.SetLStyle(i, pattern);
    }
    chart.SetLMark(0, SeriesMark[0]);
    chart.SetLMark(1, SeriesMark[1]);
    chart.ShowTextNEWS = ShowTextNEWS;
    chart.DrawFigFromDateStd = DrawFigFromDateStd;
    chart.LstDateUndraw = LstDateUndraw.Copy();
}

// Combo1 is filled from TiltGauges in order, so its index is also the gauge index; -1 means
// nothing is selected. Sorting or filtering the combo would break this.
int32_t TiltCtlAForm::Chosen() const
{
    return Combo1->currentIndex();
}

void TiltCtlAForm::LoadDataPage()
{
    for (int16_t i = 0; i < SeriesCount; ++i) {
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo3[size_t(i)], SeriesColor[size_t(i)]);
        ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo4[size_t(i)],
                                         SeriesStyle[size_t(i)]);
    }
    for (size_t i = 0; i < 2; ++i) {
        ImageComboModule::FillStyleCombo(ImageComboModule::HatchCombo, *ExCombo5[i], SeriesHatch[i]);
        ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, *ExCombo6[i], SeriesMark[i]);
    }
    // Forgets the tiltmeter of an earlier run, so that RefreshScaleGroup below applies the loaded
    // one afresh.
    AppliedIndex = -1;
    LabelDate->clear();
    Combo1->clear();
    for (const TiltGaugeRecord& gauge : TiltGauges)
        Combo1->addItem(gauge.Header.Name);
    const int32_t found = fileName.isEmpty() ? -1 : TiltModule::FindTiltGauge(fileName, true);
    // Adding the first item to an empty combo box selects it, so -1 must be set explicitly when
    // the stored name is empty or unknown. Otherwise the first tiltmeter would appear to be
    // chosen.
    Combo1->setCurrentIndex(found >= 0 && found < Combo1->count() ? int(found) : -1);
    RefreshScaleGroup();
    CheckShowNEWS->setChecked(ShowTextNEWS != 0);
    // setChecked emits no clicked signal, so SeriesClicked is called for each box to enable or
    // disable its pickers. CopyIn has already filled the whole SeriesDraw array, so even the first
    // call computes the range over the right set of series.
    for (int16_t i = 0; i < SeriesCount; ++i) {
        Check7[size_t(i)]->setChecked(SeriesDraw[size_t(i)]);
        SeriesClicked(i);
    }
}

// The tick decides both whether the pickers can be used and which series count in the data range,
// so the range is recomputed after SeriesDraw has been updated.
void TiltCtlAForm::SeriesClicked(int16_t series)
{
    const bool ticked = Check7[size_t(series)]->isChecked();
    SeriesDraw[size_t(series)] = ticked;
    for (QWidget* w : std::initializer_list<QWidget*>{Label3[size_t(series)], ExCombo3[size_t(series)],
                                                      Label4[size_t(series)], ExCombo4[size_t(series)],
                                                      Label5[size_t(series)]})
        w->setEnabled(ticked);
    (series < 2 ? ExCombo5[size_t(series)] : ExCombo6[size_t(series - 2)])->setEnabled(ticked);
    RecomputeRange();
    ShowScaleValues(ScaleDataFlag());
}

// Leaves 0 and 0 when no tiltmeter is chosen. Otherwise the scratch chart receives just the name,
// the reference date and the four draw flags; a further setting that affects the range would have
// to be copied here too.
void TiltCtlAForm::RecomputeRange()
{
    DataMax = 0.0;
    DataMin = 0.0;
    const int32_t n = Chosen();
    if (!GaugeAt(n))
        return;
    // The chart's own rule on the working state.
    CFigTiltA scratch;
    scratch.fileName = Combo1->itemText(n);
    scratch.DateStd = DateStd;
    for (int16_t i = 0; i < SeriesCount; ++i)
        scratch.SetIsDraw(i, SeriesDraw[size_t(i)]);
    // The test below is written as a negated >= so that it also catches a NaN bound. A maximum of
    // 12.3 with a minimum of -4.5 is kept, while a maximum below the minimum becomes 0 and 0.
    scratch.GetDataRange(DataMax, DataMin);
    // Bars alone with no reading counted leave the range crossed: nothing to scale.
    if (!(DataMax >= DataMin)) {
        DataMax = 0.0;
        DataMin = 0.0;
    }
}

// Handles three cases: no tiltmeter disables the controls, the same one again returns early, and a
// new one gets proposed scale values. While loading, a tiltmeter is applied without proposals, so
// the limits, pitches and undrawn dates from the chart survive.
void TiltCtlAForm::RefreshScaleGroup()
{
    const int32_t n = Chosen();
    RecomputeRange();
    if (n < 0) {
        EnableScaleGroup(false);
        Check8->setEnabled(false);
        CommandPick->setEnabled(false);
    } else {
        // Without this return, picking the current tiltmeter again would overwrite limits the user
        // has typed and empty the undrawn dates.
        if (n == AppliedIndex && !IsLoading)
            return;
        fileName = Combo1->itemText(n);
        if (!IsLoading) {
            // The snapped bounds are cut to the permitted range, so a maximum snapped to 1000000
            // becomes 999999.9. The sub-pitch is a fifth of the pitch: 10 gives 2.
            const double limit = spec_.limit;
            DataYMax = std::min(limit, DrawDC::SnapToInterval(DataMax, true, 10.0));
            DataYMin = std::max(-limit, DrawDC::SnapToInterval(DataMin, false, 10.0));
            MePitch = DrawDC::NiceTickInterval(DataMax - DataMin, FigHeight, 0.1);
            MeSubPitch = MePitch / 5.0;
        }
        EnableScaleGroup(true);
        Check8->setEnabled(true);
        LabelDate->clear();
        CommandPick->setEnabled(true);
        // The undrawn dates were chosen among the previous tiltmeter's readings and mean nothing
        // for the new one.
        if (!IsLoading)
            LstDateUndraw.Reset();
    }
    // Must be set before ShowScaleValues, because ScaleDataFlag answers from AppliedIndex.
    // SetDateStd likewise has to come after Check8 was enabled or disabled above, since it tests
    // that state.
    AppliedIndex = int16_t(n);
    SetDateStd();
    ShowScaleValues(ScaleDataFlag());
}

// Sets DateStd from the tick box and the chosen tiltmeter. While loading it looks up the reading
// at the stored date; after a click or a change of tiltmeter it starts from the first reading.
void TiltCtlAForm::SetDateStd()
{
    const int32_t n = Chosen();
    const TiltGaugeRecord* gauge = GaugeAt(n);
    int32_t i = -1;
    const bool on = Check8->isEnabled() && Check8->isChecked() && gauge;
    Label25->setEnabled(on);
    LabelDate->setEnabled(on);
    CommandDate->setEnabled(on);
    LabelDate->clear();
    if (on && gauge->PointCount > 0) {
        i = IsLoading ? TiltModule::FindTiltPointAtDate(DateStd, n) : 0;
        LabelDate->setText(ReadingDateText(i));
    }
    // The label text doubles as the flag: Points is indexed only when a date is shown. With the
    // box unticked or a tiltmeter without readings, the label is empty and DateStd becomes
    // NoRefDate.
    DateStd = LabelDate->text().isEmpty() ? NoRefDate : gauge->Points[size_t(i)].Date;
}

QString TiltCtlAForm::ReadingDateText(int32_t i) const
{
    return TiltModule::FormatTiltPointDate(Chosen(), i);
}

// Gives -1 when no tiltmeter is chosen or the text is not a date; otherwise the answer of the
// nearest-date search in the wanted direction.
int32_t TiltCtlAForm::FindReadingFromText(const QString& text, bool backward) const
{
    const int32_t n = Chosen();
    if (n < 0)
        return -1;
    const double date = TypeModule::TextToDateOr(text, NoDate);
    if (date == NoDate)
        return -1;
    return TiltModule::FindTiltPointNearDate(n, date, backward);
}

void TiltCtlAForm::PickReferenceReading()
{
    const int32_t n = Chosen();
    const TiltGaugeRecord* gauge = GaugeAt(n);
    if (!gauge)
        return;
    const double shown = TypeModule::TextToDateOr(LabelDate->text(), NoDate);
    const double picked = DateForm::Pick(this, shown, gauge->InpType, QStringLiteral("観測基準年月日の設定"));
    // A date at or below NoRefDate could not be told from having no reference date, so it is
    // dropped like an abandoned choice.
    if (picked == NoDate || picked <= NoRefDate)
        return;
    // The text is built like the label's, with the time only when InpType is not 0, because it is
    // compared with the label further down to see whether the date was moved.
    QString t = TypeModule::FormatDateOrBlank(picked, NoDate, CurrentDateFormat);
    if (gauge->InpType != 0)
        t += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(picked, NoDate, TimeFormat);
    // A failed search leaves both the label and DateStd as they were.
    const int32_t i = FindReadingFromText(t, false);
    if (i < 0) {
        ShowWarning(QStringLiteral("基準日が観測期間から外れています。"));
        return;
    }
    LabelDate->setText(ReadingDateText(i));
    if (LabelDate->text() != t)
        MessageBoxes::Show(this, QStringLiteral("指定した日を観測日時に合わせました。"), MessageBoxes::Icon::Information);
    // The date is taken from the reading found, not from the one picked, so DateStd stays one of
    // the reading dates. The range depends on it and is recomputed next.
    DateStd = LabelDate->text().isEmpty() ? NoRefDate : gauge->Points[size_t(i)].Date;
    RecomputeRange();
    ShowScaleValues(ScaleDataFlag());
}

void TiltCtlAForm::EditPlotDates()
{
    const int32_t n = Chosen();
    const TiltGaugeRecord* gauge = GaugeAt(n);
    if (!gauge || !figOrg_)
        return;
    // The plot-date dialog sees the instrument chosen here on a copy of the
    // chart; the chart itself changes only on OK.
    std::unique_ptr<CFigure> target = figOrg_->Copy();
    // The cast relies on Copy() returning the same concrete type as figOrg_. The copy is declared
    // before the dialog, so it outlives the dialog that holds its raw pointer.
    static_cast<CFigTiltA&>(*target).fileName = Combo1->itemText(n);
    PlotDateForm dates(this);
    dates.SetTargetFigure(target.get());
    dates.SetName(gauge->Header.Name);
    dates.SetKind(TiltKind);
    dates.SetInpType(gauge->InpType);
    // Brings the interval into 1 to 999 for the dialog only: 0 is shown as 1 and 1500 as 999,
    // while the working value changes only on OK.
    dates.SetDrawFigFromDateStd(int16_t(std::clamp<int32_t>(DrawFigFromDateStd, 1, 999)));
    // With a reference date shown, the dialog counts from DateStd; otherwise it starts from the
    // first date of the tiltmeter's data term.
    if (!LabelDate->text().isEmpty()) {
        dates.SetMidasi(QStringLiteral("基準日"));
        dates.Hosoku = QStringLiteral("※ 「作図」にチェックが入っている場合でも、基準日からの作図になります。");
        dates.SetStandardDate(DateStd);
    } else {
        double first = NoDate;
        double last = NoDate;
        TiltModule::GetTiltDataTerm(n, first, last);
        dates.SetMidasi(QStringLiteral("作図開始日"));
        dates.Hosoku.clear();
        dates.SetStandardDate(first);
    }
    // Both bounds are needed in case PointCount and the stored points differ: a count of 12 with
    // 10 points adds 10 dates.
    for (int32_t i = 0; i < gauge->PointCount && size_t(i) < gauge->Points.size(); ++i)
        dates.AddDate(gauge->Points[size_t(i)].Date);
    dates.SetUndrawList(LstDateUndraw);
    dates.exec();
    if (dates.IsDialogOK) {
        DrawFigFromDateStd = dates.DrawFigFromDateStd();
        dates.GetUndrawList(LstDateUndraw);
    }
}

// The chosen name is stored once more here, so WriteBack carries the tiltmeter selected at the
// moment of confirmation.
bool TiltCtlAForm::ConfirmData()
{
    if (Chosen() < 0) {
        SelectTab(0);
        if (Combo1->isEnabled())
            Combo1->setFocus(Qt::OtherFocusReason);
        ShowWarning(QStringLiteral("作図データを設定してください。"));
        return false;
    }
    fileName = Combo1->itemText(Chosen());
    return true;
}
