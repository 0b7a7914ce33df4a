/*
 * Runs the modal settings dialog of the GPS chart. ShowInDirect copies the chart into the form's
 * fields and the series list, and writes them back only after OK. The series list keeps the point
 * and component of each slot, while the legend texts and the elevation choice are read from their
 * controls in AcceptDataPage. RefreshScaleGroup runs when an instrument changes; it gathers the
 * range and enables the scale only if some series names a known point and the chart is not shared.
 */
#include "instruments/timeseries/charts/GpsCtlAForm.h"

#include "common/SpreadConst.h"
#include "common/Values.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/charts/CFigGpsA.h"
#include "platform/grid/SpreadGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr double GpsPreviewLimit = 99999.999;

TimeChartSettingsForm::ScaleSpec GpsScale()
{
    TimeChartSettingsForm::ScaleSpec spec;
    spec.unit = QStringLiteral("m");
    spec.scaleFrame = QStringLiteral("目盛の値");
    spec.zeroLineCaption = QStringLiteral("0m 線を表示する");
    spec.limit = GpsPreviewLimit;
    spec.intDigits = 5;
    spec.textWidth = 6;
    // Three decimals make 0.001 the smallest step that can be typed, which is also the minimum
    // pitch below. The limit and the range texts carry the same three decimals.
    spec.decimals = 3;
    spec.valueRangeText = QStringLiteral("-99999.999～99999.999");
    spec.pitchRangeText = QStringLiteral("0.0～99999.999");
    spec.minPitch = 0.001;
    spec.subPitchFrom = 0.005;
    return spec;
}

int32_t FindPlottedPoint(const QString& name)
{
    return name.isEmpty() ? -1 : GpsModule::FindGpsGauge(name, true);
}

// The names come in code order, so a position in the list is the component code itself, from 0 to
// ComponentCount - 1.
QStringList GpsComponentNames()
{
    QStringList names;
    for (int32_t code = 0; code < GpsCtlAForm::ComponentCount; ++code)
        names << GpsModule::GetGpsComponentName(code);
    return names;
}

} // namespace

GpsCtlAForm::GpsCtlAForm(QWidget* parent)
    : TimeChartSettingsForm(QStringLiteral("ＧＰＳ") + QStringLiteral("の詳細設定"), GpsScale(), 0, parent)
{
    setObjectName(QStringLiteral("GpsCtlAForm"));
    QWidget* page = DataPage();
    QLayout* title = BuildTitleRow(false);
    QLayout* reference = BuildReferenceDateBlock(QStringLiteral("基準日時から作図する"), false,
                                                 QStringLiteral("(基準日時の観測値を0とする)"));

    auto* zFrame = new QGroupBox(QStringLiteral("標高Ｚの作画方法"), page);
    zFrame->setObjectName(QStringLiteral("FrameDrawZ"));
    optDrawZValAtAlti = new QRadioButton(QStringLiteral("標高値で作図する"), zFrame);
    optDrawZValAtAlti->setObjectName(QStringLiteral("optDrawZValAtAlti"));
    optDrawZValAtDiff = new QRadioButton(QStringLiteral("基準日からの差分で作図する"), zFrame);
    optDrawZValAtDiff->setObjectName(QStringLiteral("optDrawZValAtDiff"));
    // Gives the pair a definite state from the start; LoadDataPage then sets the button that the
    // chart's flag asks for.
    optDrawZValAtDiff->setChecked(true);
    auto* zLayout = new QVBoxLayout(zFrame);
    zLayout->addWidget(optDrawZValAtAlti);
    zLayout->addWidget(optDrawZValAtDiff);

    series_ = new TimeChartSeriesList(page);
    series_->AddValueColumn(QStringLiteral("作図値(変位量)"), GpsComponentNames(), QStringLiteral("LabelComponent"));
    series_->InstrumentChanged = [this] { RefreshScaleGroup(); };
    // The mark size is in millimetres, although the scale of this chart is in metres.
    QGroupBox* markSize = BuildMarkSizeGroup(QStringLiteral("mm"));

    auto* top = new QHBoxLayout;
    top->addLayout(reference, 1);
    top->addWidget(zFrame);
    auto* below = new QHBoxLayout;
    below->addWidget(markSize);
    below->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(title);
    layout->addLayout(top);
    layout->addWidget(series_);
    layout->addLayout(below);
    layout->addStretch(1);

    // The legend text of each component, with the legend font.
    auto* legendFrame = new QGroupBox(QStringLiteral("凡例文字"));
    legendFrame->setObjectName(QStringLiteral("FrameLegend"));
    vaSpreadLegend = new SpreadGrid(legendFrame);
    vaSpreadLegend->setObjectName(QStringLiteral("vaSpreadLegend"));
    vaSpreadLegend->SetMaxCols(1);
    vaSpreadLegend->SetMaxRows(ComponentCount);
    vaSpreadLegend->SetShadowColor(SpreadConst::HeadingColor);
    vaSpreadLegend->SetBlockSelection(false);
    // The column comes first and the row second. Row 0 and column 0 hold the headings, so
    // component i has its name at (0, i + 1) and its legend text at (1, i + 1).
    vaSpreadLegend->SetText(1, 0, QStringLiteral("凡例文字"));
    const QStringList components = GpsComponentNames();
    for (int32_t i = 0; i < ComponentCount; ++i)
        vaSpreadLegend->SetText(0, i + 1, components[i]);
    const QFontMetrics metrics(vaSpreadLegend->font());
    // Sized by a sample component name in the grid's own font, with 16 pixels to spare; the next
    // column gets room for ten full-width characters.
    vaSpreadLegend->SetColWidth(0, metrics.horizontalAdvance(QStringLiteral("全合成(XYZ)")) + 16);
    vaSpreadLegend->SetColWidth(1, metrics.horizontalAdvance(QString(10, QChar(0x3042))) + 16);
    vaSpreadLegend->SetFillCol(1);
    // The heading and the seven rows whole, without a scroll bar.
    vaSpreadLegend->setFixedHeight((ComponentCount + 1) * (metrics.height() + 6) + 10);
    auto* legendLayout = new QVBoxLayout(legendFrame);
    legendLayout->addWidget(vaSpreadLegend);
    auto* fontRow = new QHBoxLayout;
    fontRow->addStretch(1);
    fontRow->addWidget(LegendFontButton());
    legendLayout->addLayout(fontRow);
    InsertWholePageGroup(0, -1, legendFrame);
}

GpsCtlAForm::~GpsCtlAForm() = default;

bool GpsCtlAForm::ShowInDirect(CFigGpsA& FigOrg)
{
    CopyIn(FigOrg);
    RunModal();
    if (!DialogOK)
        return false;
    WriteBack(FigOrg);
    return true;
}

void GpsCtlAForm::CopyIn(const CFigGpsA& chart)
{
    CopyCommonIn(chart);
    // Stays false until RefreshScaleGroup has looked the points up, so that a result from an
    // earlier showing does not switch on the scale check in ScaleCheckedOnOk.
    HasData = false;
    IsSharedByT = chart.IsSharedByT;
    series_->TakeSlotsFrom(chart);
    for (int16_t i = 0; i < TimeChartSeriesList::SeriesCount; ++i)
        series_->SeriesValue[size_t(i)] = chart.GpsVal(i);
    for (int32_t i = 0; i < ComponentCount; ++i)
        LegendText[size_t(i)] = chart.LegendText(i);
    PBLnDrawZValAtAltiFlg = chart.PBLnDrawZValAtAltiFlg();
}

void GpsCtlAForm::WriteBack(CFigGpsA& chart) const
{
    WriteCommonBack(chart);
    series_->PutSlotsInto(chart);
    for (int16_t i = 0; i < TimeChartSeriesList::SeriesCount; ++i)
        chart.SetGpsVal(i, series_->SeriesValue[size_t(i)]);
    for (int32_t i = 0; i < ComponentCount; ++i)
        chart.SetLegendText(i, LegendText[size_t(i)]);
    chart.SetPBLnDrawZValAtAltiFlg(PBLnDrawZValAtAltiFlg);
}

void GpsCtlAForm::LoadDataPage()
{
    QStringList names;
    for (const GpsGaugeRecord& gauge : GpsGauges)
        names << gauge.Header.Name;
    series_->SetInstruments(names, FindPlottedPoint);
    series_->Load();
    for (int32_t i = 0; i < ComponentCount; ++i)
        vaSpreadLegend->SetText(1, i + 1, LegendText[size_t(i)]);
    (PBLnDrawZValAtAltiFlg ? optDrawZValAtAlti : optDrawZValAtDiff)->setChecked(true);
}

bool GpsCtlAForm::HasPlottedPoint() const
{
    return std::any_of(series_->SeriesName.begin(), series_->SeriesName.end(),
                       [](const QString& name) { return FindPlottedPoint(name) >= 0; });
}

// Two conditions meet here. A shared chart with known points sets HasData to true, yet gathers no
// range and has its scale group and tick frames disabled. An unshared chart without known points
// gets a disabled scale group as well, and its old range stays.
void GpsCtlAForm::RefreshScaleGroup()
{
    const bool hasData = HasPlottedPoint();
    if (hasData && !IsSharedByT)
        RecomputeRange();
    EnableScaleGroup(hasData && !IsSharedByT);
    if (IsSharedByT)
        EnableTickFrames(false);
    HasData = hasData;
    DrawDateStd();
    ShowScaleValues(hasData && !IsSharedByT);
}

void GpsCtlAForm::RecomputeRange()
{
    // Only the readings from the reference date on count, and the elevation
    // always as its change: the preview proposes a scale of movements.
    DataMax = -GpsPreviewLimit;
    // The bounds start the wrong way round so that the first value replaces both: readings of
    // 0.012 and -0.004 end as maximum 0.012 and minimum -0.004. If no value counts, they stay
    // reversed.
    DataMin = GpsPreviewLimit;
    // Without a reference date no reading is left out for its age.
    const bool dated = DateStd > CTimeChartFigure::NoDateStd;
    for (size_t s = 0; s < series_->SeriesName.size(); ++s) {
        const int32_t n = FindPlottedPoint(series_->SeriesName[s]);
        if (n < 0 || size_t(n) >= GpsGauges.size())
            continue;
        GpsObservationPoint reference;
        // Movements are differences from this position, so a point for which the lookup fails adds
        // nothing to the range.
        if (!GpsModule::GetGpsXyzAtDate(n, DateStd, reference.X, reference.Y, reference.Z))
            continue;
        const GpsGaugeRecord& gauge = GpsGauges[size_t(n)];
        // Bounds the stored count on both sides: -1 counts as 0, and 12 with only 10 stored points
        // counts as 10.
        const size_t count = std::min(size_t(std::max(gauge.PointCount, 0)), gauge.Points.size());
        for (size_t i = 0; i < count; ++i) {
            const GpsObservationPoint& reading = gauge.Points[i];
            // The comparison is strict, so a reading taken exactly at the reference date still
            // counts.
            if (dated && reading.Date < DateStd)
                continue;
            const double v =
                CFigGpsA::PlottedValue(series_->SeriesValue[s], reading, reference, false, gauge.Coef);
            // The marker for a missing value has to be dropped before the comparisons below, or it
            // would be taken for a measurement and could become a bound.
            if (v == MissingValue)
                continue;
            DataMax = std::max(DataMax, v);
            DataMin = std::min(DataMin, v);
        }
    }
    // Keeps the range within what the scale boxes accept: a maximum of 120000 becomes 99999.999.
    DataMax = std::min(DataMax, GpsPreviewLimit);
    DataMin = std::max(DataMin, -GpsPreviewLimit);
}

// The series are not read here, because WriteBack takes them straight from the list. Row i + 1
// matches component i, as in LoadDataPage.
void GpsCtlAForm::AcceptDataPage()
{
    for (int32_t i = 0; i < ComponentCount; ++i)
        vaSpreadLegend->GetText(1, i + 1, LegendText[size_t(i)]);
    PBLnDrawZValAtAltiFlg = optDrawZValAtAlti->isChecked();
}
