/*
 * Builds the settings dialog of the other time series on the shared time-chart form and edits one
 * chart through a working copy. ShowInDirect copies the chart's settings into members, runs the
 * dialog modally and writes them back only when DialogOK is set. A change of series, drawing style
 * or accumulation leads back to RecomputeRange, so the shown scale follows the working state and
 * not the stored chart. The unit is read from its box only at confirmation, and an empty one is
 * refused.
 */
#include "instruments/timeseries/charts/OtherCtlForm.h"

#include "common/FormModule.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "drawing/DrawDefine.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/charts/CFigOther.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

TimeChartSettingsForm::ScaleSpec OtherScale()
{
    // The limit, the digit counts and the two range texts describe one range and must change
    // together: 99999.999 has five digits before the point and three after it.
    TimeChartSettingsForm::ScaleSpec spec;
    spec.scaleFrame = QStringLiteral("観測値の目盛");
    spec.zeroLineCaption = QStringLiteral("0 線を表示する");
    spec.limit = 99999.999;
    spec.intDigits = 5;
    spec.textWidth = 6;
    spec.decimals = 3;
    spec.minPitch = 0.001;
    spec.subPitchFrom = 0.005;
    spec.valueRangeText = QStringLiteral("-99999.999～99999.999");
    spec.pitchRangeText = QStringLiteral("0.0～99999.999");
    return spec;
}

// Gives -1 for an empty name, an unknown one, or an index outside OtherGauges; with three gauges,
// 2 passes and 3 becomes -1. Callers need only test the sign.
int32_t FindPlottedOtherSeries(const QString& name)
{
    if (name.isEmpty())
        return -1;
    const int32_t index = OtherModule::FindOtherGauge(name, true);
    return index >= 0 && size_t(index) < OtherGauges.size() ? index : -1;
}

} // namespace

OtherCtlForm::OtherCtlForm(QWidget* parent)
    : TimeChartSettingsForm(QStringLiteral("その他時系列データの詳細設定"), OtherScale(), HelpTopic, parent)
{
    setObjectName(QStringLiteral("OtherCtlForm"));
    QWidget* page = DataPage();
    QLayout* title = BuildTitleRow(false);
    QLayout* reference = BuildReferenceDateBlock(QStringLiteral("基準日時から作図する"), false);
    series_ = new TimeChartSeriesList(page);
    series_->SetNameHeading(QStringLiteral("データ名"));
    series_->AddHatchColumn();
    series_->InstrumentChanged = [this] { RefreshScaleGroup(); };
    QGroupBox* markSize = BuildMarkSizeGroup(QStringLiteral("mm"));

    auto* below = new QHBoxLayout;
    below->addWidget(LegendFontButton(), 0, Qt::AlignTop);
    below->addWidget(markSize);
    below->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(title);
    layout->addLayout(reference);
    layout->addWidget(series_, 1);
    layout->addLayout(below);

    // "全体": the drawing style above the chart lines, the unit under the scale boxes.
    auto* style = new QGroupBox(QStringLiteral("作図スタイル"), this);
    style->setObjectName(QStringLiteral("FrameDrawStyle"));
    auto* styleLayout = new QGridLayout(style);
    const char16_t* const styleCaptions[] = {u"折線グラフ", u"棒グラフ"};
    // toggled fires for the button going off as well as the one going on, so the handler acts only
    // on the latter. It also fires on setChecked, which lets LoadDataPage apply the style through
    // the same path.
    for (int16_t k = 0; k < 2; ++k) {
        Option4[size_t(k)] = new QRadioButton(QString::fromUtf16(styleCaptions[k]), style);
        Option4[size_t(k)]->setObjectName(QStringLiteral("Option4_%1").arg(k));
        styleLayout->addWidget(Option4[size_t(k)], 0, k);
        connect(Option4[size_t(k)], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                DrawStyleChosen(k);
        });
    }
    Check7 = new QCheckBox(QStringLiteral("データを累積して作図する"), style);
    Check7->setObjectName(QStringLiteral("Check7"));
    styleLayout->addWidget(Check7, 1, 0, 1, 3);
    styleLayout->setColumnStretch(2, 1);
    connect(Check7, &QCheckBox::clicked, this, [this] { AccumClicked(); });
    InsertWholePageGroup(1, 0, style);

    Label1 = new QLabel(QStringLiteral("単位"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMinimumWidth(Text2->fontMetrics().horizontalAdvance(QString(10, QChar(0x3042))));
    FormModule::UseEntryConvention(Text2);
    AddScaleGroupRow(Label1, Text2);
    // The unit box is created after the inherited controls, so it is moved in the tab order to
    // follow the font button it sits near.
    if (auto* fontButton = findChild<QPushButton*>(QStringLiteral("Command5")))
        setTabOrder(fontButton, Text2);
}

OtherCtlForm::~OtherCtlForm() = default;

bool OtherCtlForm::ShowInDirect(CFigOther& FigOrg)
{
    CopyIn(FigOrg);
    RunModal();
    if (!DialogOK)
        return false;
    WriteBack(FigOrg);
    return true;
}

// CopyIn and WriteBack mirror each other; a setting added to one needs its counterpart in the
// other, or the edit is lost or starts from a default.
void OtherCtlForm::CopyIn(const CFigOther& chart)
{
    CopyCommonIn(chart);
    DrawStyle = chart.DrawStyle;
    IsAccum = chart.IsAccum;
    Unit = chart.Unit;
    series_->TakeSlotsFrom(chart);
}

void OtherCtlForm::WriteBack(CFigOther& chart) const
{
    WriteCommonBack(chart);
    chart.DrawStyle = DrawStyle;
    chart.IsAccum = IsAccum;
    chart.Unit = Unit;
    series_->PutSlotsInto(chart);
}

// A DrawStyle other than 0 or 1 checks no button, so no handler runs; the list is then put into
// bar style directly and the value stays as it was.
void OtherCtlForm::LoadDataPage()
{
    QStringList names;
    for (const OtherGaugeRecord& gauge : OtherGauges)
        names << gauge.Header.Name;
    series_->SetInstruments(names, FindPlottedOtherSeries);
    series_->Load();
    Text2->setText(Unit);
    // While loading, the style's handler only switches the hatch and mark columns.
    if (DrawStyle == 0 || DrawStyle == 1)
        Option4[size_t(DrawStyle)]->setChecked(true);
    else
        series_->SetBarStyle(true);
    // setChecked does not emit clicked, so the handler is called by hand. It reads the box back,
    // which is why the tick must come first.
    if (IsAccum) {
        Check7->setChecked(true);
        AccumClicked();
    }
}

bool OtherCtlForm::HasPlottedSeries() const
{
    for (const QString& name : series_->SeriesName) {
        if (FindPlottedOtherSeries(name) >= 0)
            return true;
    }
    return false;
}

// The range is recomputed only when at least one named series exists; otherwise the old DataMax
// and DataMin remain, and the false flag passed on tells ShowScaleValues there is no data.
void OtherCtlForm::RefreshScaleGroup()
{
    const bool hasData = HasPlottedSeries();
    if (hasData)
        RecomputeRange();
    EnableScaleGroup(hasData);
    Check8->setEnabled(hasData);
    DrawDateStd();
    ShowScaleValues(hasData);
}

void OtherCtlForm::RecomputeRange()
{
    // The chart's own rule on the working state.
    CFigOther scratch;
    scratch.DateStd = DateStd;
    scratch.IsAccum = IsAccum;
    scratch.DrawStyle = DrawStyle;
    for (int16_t i = 0; i < TimeChartSeriesList::SeriesCount; ++i)
        scratch.SetData(i, series_->SeriesName[size_t(i)]);
    // The maximum is the first argument and the minimum the second.
    scratch.GetDataRange(DataMax, DataMin);
}

// DrawStyle is stored before anything else because RecomputeRange copies it into the scratch
// chart. Whether the scale group is enabled depends on the series names alone, so it is not
// touched here.
void OtherCtlForm::DrawStyleChosen(int16_t style)
{
    DrawStyle = style;
    series_->SetBarStyle(style == 1);
    if (IsLoading)
        return;
    const bool hasData = HasPlottedSeries();
    if (hasData)
        RecomputeRange();
    ShowScaleValues(hasData);
}

void OtherCtlForm::AccumClicked()
{
    IsAccum = Check7->isChecked();
    RefreshScaleGroup();
}

// The tab is switched before the warning so that the empty box is in view, and the cursor goes
// there afterwards. Unit is only working state at this point; the chart receives it in WriteBack.
bool OtherCtlForm::ConfirmAfterScale()
{
    Unit = Text2->text();
    if (!Unit.isEmpty())
        return true;
    SelectTab(1);
    ShowWarning(QStringLiteral("観測値の単位を設定してください。"));
    if (Text2->isEnabled())
        FormModule::EnterAnew(*Text2);
    return false;
}
