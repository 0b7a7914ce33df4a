/*
 * Edits the settings of a water-level chart on a copy, which goes back into the chart only after
 * OK. ShowInDirect copies in, runs the dialog and writes back. In between, a change of instrument
 * or drawing style leads to RefreshScaleGroup, which settles the style that is possible,
 * recomputes the data range and refreshes the scale boxes. Plotted values grow upwards throughout,
 * so a depth is negative inside the form and ScaleBoxSign gives the sign for showing it as
 * positive.
 */
#include "instruments/water/charts/WaterCtlForm.h"

#include "common/FormModule.h"
#include "common/MathModule.h"
#include "common/Values.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "instruments/water/WaterModule.h"
#include "instruments/water/charts/CFigWater.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Bounds the scale boxes and also seeds and clamps the data range in RecomputeRange, so the two
// must stay the same number.
constexpr double ScaleLimit = 99999.999;

// The range texts repeat the numeric limit by hand, so a change of ScaleLimit must be made in both
// texts as well.
TimeChartSettingsForm::ScaleSpec WaterScale()
{
    TimeChartSettingsForm::ScaleSpec spec;
    spec.unit = QStringLiteral("m");
    spec.scaleFrame = QStringLiteral("水位の目盛");
    spec.zeroLineCaption = QStringLiteral("0m 線を表示する");
    spec.limit = ScaleLimit;
    spec.intDigits = 5;
    spec.textWidth = 6;
    spec.valueRangeText = QStringLiteral("-99999.999～99999.999");
    spec.pitchRangeText = QStringLiteral("0.0～99999.999");
    spec.decimals = 3;
    spec.minPitch = 0.001;
    spec.subPitchFrom = 0.005;
    return spec;
}

// Lookup handed to the series list: an empty name gives -1 without a search.
int32_t FindPlotted(const QString& name)
{
    return name.isEmpty() ? -1 : WaterModule::FindWaterGauge(name, true);
}

} // namespace

WaterCtlForm::WaterCtlForm(QWidget* parent)
    : TimeChartSettingsForm(QStringLiteral("孔内水位の詳細設定"), WaterScale(), HelpTopic, parent)
{
    setObjectName(QStringLiteral("WaterCtlForm"));
    QWidget* page = DataPage();
    QLayout* title = BuildTitleRow(false);

    auto* styleFrame = new QGroupBox(QStringLiteral("作図スタイル"), page);
    styleFrame->setObjectName(QStringLiteral("FrameDrawStyle"));
    auto* styleLayout = new QHBoxLayout(styleFrame);
    const char16_t* const styleCaptions[] = {u"地表からの深度で作図", u"標高で作図"};
    for (int16_t k = 0; k < 2; ++k) {
        Option4[size_t(k)] = new QRadioButton(QString::fromUtf16(styleCaptions[k]), styleFrame);
        Option4[size_t(k)]->setObjectName(QStringLiteral("Option4_%1").arg(k));
        styleLayout->addWidget(Option4[size_t(k)]);
        // clicked, unlike toggled, is not emitted by setChecked, so RefreshScaleGroup can select a
        // button itself without being called again through DrawStyleChosen.
        connect(Option4[size_t(k)], &QRadioButton::clicked, this, [this, k] { DrawStyleChosen(k); });
    }
    styleLayout->addStretch(1);
    chkIsDrawFrameRange = new QCheckBox(QStringLiteral("枠の範囲内で作図する"), page);
    chkIsDrawFrameRange->setObjectName(QStringLiteral("chkIsDrawFrameRange"));
    connect(chkIsDrawFrameRange, &QCheckBox::clicked, this,
            [this] { PBLnDrawFrameRange = chkIsDrawFrameRange->isChecked(); });

    series_ = new TimeChartSeriesList(page);
    series_->SetNameHeading(QStringLiteral("孔番号"));
    // Another choice of instrument can add or remove a missing elevation, so the permitted style
    // and the range are worked out afresh.
    series_->InstrumentChanged = [this] { RefreshScaleGroup(); };
    QGroupBox* markSize = BuildMarkSizeGroup(QStringLiteral("mm"));

    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(styleFrame);
    styleRow->addSpacing(12);
    styleRow->addWidget(chkIsDrawFrameRange);
    styleRow->addStretch(1);
    auto* below = new QHBoxLayout;
    below->addWidget(LegendFontButton(), 0, Qt::AlignTop);
    below->addWidget(markSize);
    below->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(title);
    layout->addLayout(styleRow);
    layout->addWidget(series_, 1);
    layout->addLayout(below);
}

WaterCtlForm::~WaterCtlForm() = default;

bool WaterCtlForm::ShowInDirect(CFigWater& FigOrg)
{
    CopyIn(FigOrg);
    RunModal();
    if (!DialogOK)
        return false;
    WriteBack(FigOrg);
    return true;
}

// HasData starts false and becomes true only when RefreshScaleGroup finds a named instrument.
void WaterCtlForm::CopyIn(const CFigWater& chart)
{
    CopyCommonIn(chart);
    HasData = false;
    DrawStyle = chart.DrawStyle;
    PBLnDrawFrameRange = chart.PBLnDrawFrameRange;
    IsSharedByT = chart.IsSharedByT;
    series_->TakeSlotsFrom(chart);
}

// IsSharedByT is not written back, since the dialog only reads it.
void WaterCtlForm::WriteBack(CFigWater& chart) const
{
    WriteCommonBack(chart);
    chart.DrawStyle = DrawStyle;
    chart.PBLnDrawFrameRange = PBLnDrawFrameRange;
    series_->PutSlotsInto(chart);
}

void WaterCtlForm::LoadDataPage()
{
    QStringList names;
    for (const WaterGaugeRecord& gauge : WaterModule::WaterRecords)
        names << gauge.Header.Name;
    // The list needs the names and the lookup before Load fills its rows.
    series_->SetInstruments(names, FindPlotted);
    series_->Load();
    chkIsDrawFrameRange->setChecked(PBLnDrawFrameRange);
    // The style indexes an array of two buttons, so a value such as 2 must not get through to it.
    if (DrawStyle == 0 || DrawStyle == 1)
        Option4[size_t(DrawStyle)]->setChecked(true);
}

// The style is stored first because the refresh reads it for captions and range.
void WaterCtlForm::DrawStyleChosen(int16_t style)
{
    DrawStyle = style;
    RefreshScaleGroup();
}

// Names that find no instrument are skipped. With three instruments of which one lacks an
// elevation, found is true and allElevations false, so the scale stays open but the style falls
// back to depth. With none found, allElevations remains true, and withScale is what keeps
// elevation closed.
void WaterCtlForm::RefreshScaleGroup()
{
    bool found = false;
    bool allElevations = true;
    for (const QString& name : series_->SeriesName) {
        const WaterGaugeRecord* gauge = CFigWater::PlottedGauge(name);
        if (!gauge)
            continue;
        found = true;
        if (gauge->Header.Position.Elevation == MissingValue) {
            allElevations = false;
            break;
        }
    }
    const bool withScale = found && !IsSharedByT;
    const bool canElevate = withScale && allElevations;
    // This must come before the captions and the range, which both depend on DrawStyle. A chart
    // shared by a depth figure also ends up here and is set to depth.
    if (!canElevate) {
        DrawStyle = 0;
        Option4[0]->setChecked(true);
    }
    Option4[1]->setEnabled(canElevate);
    SetScaleCaptions();
    if (withScale)
        RecomputeRange();
    EnableScaleGroup(withScale);
    EnableTickFrames(!IsSharedByT);
    // From here ScaleDataFlag gives the same answer as withScale.
    HasData = found;
    ShowScaleValues(withScale);
}

// Box 0 is the upper end of the scale and box 1 the lower. Levels 2 m and 15 m deep plot at -2 and
// -15, so the upper end carries the smallest depth and the captions change places against
// elevation.
void WaterCtlForm::SetScaleCaptions()
{
    if (DrawStyle == 0) {
        AutoCheck(0)->setText(QStringLiteral("最小深度"));
        AutoCheck(1)->setText(QStringLiteral("最大深度"));
    } else if (DrawStyle == 1) {
        AutoCheck(0)->setText(QStringLiteral("最大値"));
        AutoCheck(1)->setText(QStringLiteral("最小値"));
    }
}

// Finds the highest and lowest plotted value of all chosen instruments. With the ground at 50 and
// a depth of 3.2, the value is 46.8 as elevation and -3.2 as depth. Depth seeds of 0 keep the
// ground surface in the range; a level 0.5 above ground has depth -0.5 and raises the top to 0.5.
void WaterCtlForm::RecomputeRange()
{
    const bool elevation = DrawStyle != 0;
    // Seeds at the boxes' own limits, so that every reading they can show counts;
    // left crossed when nothing counted, which proposes as an empty range.
    double top = elevation ? -ScaleLimit : 0.0;
    double bottom = elevation ? ScaleLimit : 0.0;
    for (const QString& name : series_->SeriesName) {
        const WaterGaugeRecord* gauge = CFigWater::PlottedGauge(name);
        if (!gauge)
            continue;
        const double ground = gauge->Header.Position.Elevation;
        if (elevation && ground == MissingValue)
            continue;
        // PointCount may be negative or larger than the vector: -1 reads nothing, and 10 with 8
        // stored points reads 8.
        const size_t count = std::min(size_t(std::max(gauge->PointCount, 0)), gauge->Points.size());
        for (size_t i = 0; i < count; ++i) {
            const double value = gauge->Points[i].value;
            // The marker must be dropped before the adjustment, or it would be converted like a
            // real level and stretch the range.
            if (value == MissingValue)
                continue;
            const double depth = WaterModule::AdjustWaterLevel(gauge->PipeType, value, gauge->Header.PipeHeight);
            const double plotted = elevation ? ground - depth : -depth;
            top = MathModule::MaxValue(top, plotted);
            bottom = MathModule::MinValue(bottom, plotted);
        }
    }
    // Each end is clamped on its outer side only: a depth of 120000 gives -99999.999 as the
    // minimum. Crossed seeds pass through unchanged.
    DataMax = MathModule::MinValue(ScaleLimit, top);
    DataMin = MathModule::MaxValue(-ScaleLimit, bottom);
}

// Acts only on an automatic maximum, so a typed one is kept. As the depth range is seeded with 0,
// a recomputed DataMax is either exactly 0 here or positive because of a level above ground.
void WaterCtlForm::AdjustProposal(AutoScale& scale) const
{
    // With no level above the ground the depth scale starts at the ground surface.
    if (scale.autoMax && DrawStyle == 0 && DataMax <= 0.0)
        scale.max = 0.0;
}

// Only the two ends of the scale, index 0 and 1, change sign; a lower end of -15 reads 15.
double WaterCtlForm::ScaleBoxSign(int16_t index) const
{
    // Depths read as positive numbers.
    return index < 2 && DrawStyle == 0 ? -1.0 : 1.0;
}

// The comparison uses the signed values, so one test serves both styles: depths 0 to 15 are 0 >
// -15 and pass, while depths 10 to 5 are -10 > -5 and fail. Equal ends are refused too.
bool WaterCtlForm::ConfirmScale()
{
    // A chart with nothing to scale, or scaled by its depth figure, is not checked.
    if (!HasData || IsSharedByT || DataYMax > DataYMin)
        return true;
    SelectTab(1);
    const bool depth = DrawStyle == 0;
    // The box entered is the one the warning names first: the greatest depth, or the greatest
    // elevation. A disabled box cannot take the focus, so then only the warning appears.
    QLineEdit* box = ScaleBox(depth ? 1 : 0);
    if (box->isEnabled())
        FormModule::EnterAnew(*box);
    ShowWarning(depth ? QStringLiteral("目盛の最大深度は最小深度よりも大きく設定してください。")
                      : QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。"));
    return false;
}
