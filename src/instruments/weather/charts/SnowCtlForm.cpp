/*
 * Adds a choice between bars and a line to the shared weather settings dialog. ShowInDirect copies
 * the chart into the form, runs the dialog and writes the fields back when DialogOK is set.
 * DrawStyle is the state in between: LoadKindPage shows it on the radio buttons, and a click
 * changes it through DrawStyleChosen, which also switches the hatch controls.
 */
#include "instruments/weather/charts/SnowCtlForm.h"

#include "instruments/weather/charts/CFigSnow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

WeatherChartSettingsForm::Kind SnowKind()
{
    WeatherChartSettingsForm::Kind kind;
    kind.caption = QStringLiteral("積雪量の詳細設定");
    kind.helpTopic = SnowCtlForm::HelpTopic;
    kind.gaugeKind = CWeatherChartFigure::SnowKind;
    kind.kindText = QStringLiteral("積雪量");
    kind.unit = QStringLiteral("cm");
    kind.gridFrame = QStringLiteral("目盛補助線");
    kind.withMissingRule = true;
    return kind;
}

} // namespace

SnowCtlForm::SnowCtlForm(QWidget* parent) : WeatherChartSettingsForm(SnowKind(), parent)
{
    setObjectName(QStringLiteral("SnowCtlForm"));
    auto* styleFrame = new QGroupBox(QStringLiteral("作図スタイル"), this);
    styleFrame->setObjectName(QStringLiteral("FrameDrawStyle"));
    auto* styleLayout = new QHBoxLayout(styleFrame);
    // Bars first, as the chart is mostly drawn.
    for (int16_t style : {BarGraph, LineGraph}) {
        auto* option = new QRadioButton(style == BarGraph ? QStringLiteral("棒グラフ") : QStringLiteral("折線グラフ"),
                                        styleFrame);
        option->setObjectName(QStringLiteral("Option4_%1").arg(style));
        styleLayout->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, style] { DrawStyleChosen(style); });
        // The style code doubles as the array index, so the two codes must stay 0 and 1.
        Option4[size_t(style)] = option;
    }
    styleLayout->addStretch(1);
    InsertWholePageGroup(1, 0, styleFrame);
    // Tabbing reaches the style where it stands: before the grid-line row.
    QWidget* grid = findChild<QCheckBox*>(QStringLiteral("Check5"));
    QWidget* before = grid->previousInFocusChain();
    // The focus chain is a ring, so reaching grid again ends the walk when no widget before it
    // takes Tab.
    while (before != grid && !(before->focusPolicy() & Qt::TabFocus))
        before = before->previousInFocusChain();
    QWidget::setTabOrder(before, Option4[size_t(BarGraph)]);
    QWidget::setTabOrder(Option4[size_t(BarGraph)], Option4[size_t(LineGraph)]);
    QWidget::setTabOrder(Option4[size_t(LineGraph)], grid);
}

SnowCtlForm::~SnowCtlForm() = default;

bool SnowCtlForm::ShowInDirect(CFigSnow& FigOrg)
{
    CopyWeatherIn(FigOrg);
    // Must be set before the dialog runs, because LoadKindPage picks the button from it.
    DrawStyle = FigOrg.DrawStyle;
    RunWeatherModal(FigOrg);
    if (!DialogOK)
        return false;
    WriteWeatherBack(FigOrg);
    FigOrg.DrawStyle = DrawStyle;
    return true;
}

void SnowCtlForm::LoadKindPage()
{
    // A style read from a file that names neither keeps its value and shows
    // no choice; the hatch is offered as for bars, which the chart draws then.
    if (DrawStyle == LineGraph || DrawStyle == BarGraph)
        Option4[size_t(DrawStyle)]->setChecked(true);
    // setChecked does not emit clicked, so the hatch controls are brought into line by this direct
    // call.
    DrawStyleChosen(DrawStyle);
}

void SnowCtlForm::DrawStyleChosen(int16_t style)
{
    DrawStyle = style;
    const bool bars = DrawStyle != LineGraph;
    HatchLabel()->setEnabled(bars);
    HatchCombo()->setEnabled(bars);
}
