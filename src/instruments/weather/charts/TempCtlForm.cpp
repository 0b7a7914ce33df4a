#include "instruments/weather/charts/TempCtlForm.h"

#include "instruments/weather/charts/CFigTemp.h"

#include <QLineEdit>

namespace {

constexpr double TempScaleLimit = 99.9;

WeatherChartSettingsForm::Kind TempKind()
{
    WeatherChartSettingsForm::Kind kind;
    kind.caption = QStringLiteral("気温の詳細設定");
    kind.helpTopic = TempCtlForm::HelpTopic;
    kind.gaugeKind = CWeatherChartFigure::TempKind;
    kind.kindText = QStringLiteral("気温");
    kind.unit = QStringLiteral("℃");
    kind.zeroLineCaption = QStringLiteral("0 ℃ 線を表示する");
    kind.withMinimum = true;
    kind.withHatch = false;
    kind.withMissingRule = true;
    kind.monthSlot = 3;
    kind.scaleLimit = TempScaleLimit;
    return kind;
}

} // namespace

TempCtlForm::TempCtlForm(QWidget* parent) : WeatherChartSettingsForm(TempKind(), parent)
{
    setObjectName(QStringLiteral("TempCtlForm"));
}

TempCtlForm::~TempCtlForm() = default;

bool TempCtlForm::ShowInDirect(CFigTemp& FigOrg)
{
    CopyWeatherIn(FigOrg);
    RunWeatherModal(FigOrg);
    if (!DialogOK)
        return false;
    WriteWeatherBack(FigOrg);
    return true;
}

void TempCtlForm::RecomputeRange()
{
    WeatherChartSettingsForm::RecomputeRange();
    // The counts start outside the gauge's limits and stay crossed when no
    // reading counted. Showing those seeds, or resetting a fixed scale to
    // them, would put values the scale boxes refuse into the chart.
    if (DataMax >= DataMin)
        return;
    DataMax = 0.0;
    DataMin = 0.0;
    for (const char* name : {"Text4", "Text5"}) {
        if (auto* box = findChild<QLineEdit*>(QLatin1String(name)))
            box->clear();
    }
}
