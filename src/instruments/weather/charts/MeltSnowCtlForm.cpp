/*
 * Sets up the shared weather chart dialog for snow melt gauges and runs it on one chart. The base
 * class does the copying in, the editing and the writing back, as this kind adds no settings of
 * its own.
 */
#include "instruments/weather/charts/MeltSnowCtlForm.h"

#include "instruments/weather/charts/CFigMeltSnow.h"

namespace {

WeatherChartSettingsForm::Kind MeltSnowKind()
{
    WeatherChartSettingsForm::Kind kind;
    kind.caption = QStringLiteral("融雪量の詳細設定");
    kind.helpTopic = MeltSnowCtlForm::HelpTopic;
    kind.gaugeKind = CWeatherChartFigure::MeltSnowKind;
    kind.kindText = QStringLiteral("融雪量");
    kind.unit = QStringLiteral("mm");
    // The list drops down at the combo's own height.
    kind.dropRows = 0;
    return kind;
}

} // namespace

MeltSnowCtlForm::MeltSnowCtlForm(QWidget* parent) : WeatherChartSettingsForm(MeltSnowKind(), parent)
{
    setObjectName(QStringLiteral("MeltSnowCtlForm"));
}

MeltSnowCtlForm::~MeltSnowCtlForm() = default;

bool MeltSnowCtlForm::ShowInDirect(CFigMeltSnow& FigOrg)
{
    CopyWeatherIn(FigOrg);
    RunWeatherModal(FigOrg);
    if (!DialogOK)
        return false;
    // Reached after OK alone, so Cancel writes nothing here.
    WriteWeatherBack(FigOrg);
    return true;
}
