/*
 * Builds the scatter template and gathers it with the regression, threshold and collapse templates
 * into one list of file names and bytes. All() takes the names from the dialog classes' own
 * functions, so a shipped file and the dialog entry share one source. Each call builds every sheet
 * afresh, and an exception from any builder ends the whole list.
 */
#include "templates/ShippedTemplates.h"

#include "analysis/drainage/SelectWaterExclusionClass.h"
#include "analysis/regression/figure/SelectCorrelationForm.h"
#include "analysis/scatter/CFigScatterSpan.h"
#include "document/ColFigure.h"
#include "document/elements/CFigTitle.h"
#include "templates/detail/ShippedSheets.h"

#include <algorithm>
#include <memory>

namespace ShippedTemplates {

namespace {

constexpr double ScatterHeight = 240.0;
// Palette colours of the two periods: light blue and light red.
constexpr int16_t FirstPeriodColour = 9;
constexpr int16_t SecondPeriodColour = 12;

CScatterSpan FittedPeriod(const QString& name, int16_t colour)
{
    CScatterSpan period;
    period.SpanName = name;
    period.Color = colour;
    // Turns on the period's fitted line; members not set here keep the class defaults.
    period.KinjiFlg = FileTrue;
    return period;
}

} // namespace

QByteArray DrainageScatter()
{
    // The list runs from the frame's origin upwards: the title row on top.
    ColFigure figures;
    // The axes keep the figure's own: effective rainfall against the water level.
    auto scatter = std::make_unique<CFigScatterSpan>();
    scatter->HeadTitle = QStringLiteral("実効雨量－孔内水位");
    scatter->SetHeight(ScatterHeight);
    scatter->mColSpan.push_back(FittedPeriod(QStringLiteral("施工後初期"), FirstPeriodColour));
    scatter->mColSpan.push_back(FittedPeriod(QStringLiteral("近年"), SecondPeriodColour));
    // The move leaves scatter null, so its settings must all come before this.
    figures.Add(std::move(scatter));
    figures.Add(detail::TitleRow(QStringLiteral("散布図（排水ボーリング機能低下）")));
    return detail::LandscapeA3(
        QStringLiteral("排水ボーリングの機能低下を、期間ごとの実効雨量と孔内水位の回帰直線で判定します。"), figures);
}

std::vector<Template> All()
{
    std::vector<Template> all = {{QStringLiteral("A3-散布図(排水ボーリング機能低下).tpl"), DrainageScatter()}};
    // Combination ids start at 1 because RegressionFigure subtracts one: id 6 reads Pairs[5]. A
    // CombinationCount above 6 would throw there.
    for (int32_t id = 1; id <= SelectCorrelationForm::CombinationCount; ++id)
        all.push_back({SelectCorrelationForm::RegressionTemplateName(id) + QStringLiteral(".tpl"), RegressionFigure(id)});
    // These indexes start at 0 and go straight into the analysis table.
    for (int32_t index = 0; index < SelectWaterExclusionClass::ClassCount; ++index)
        all.push_back({SelectWaterExclusionClass::WaterExclusionTemplateName(index) + QStringLiteral(".tpl"),
                       ThresholdRainFigure(index)});
    // The failure-time prediction.
    all.push_back({QStringLiteral("A3-崩壊予測.tpl"), CollapseFigure()});
    // QString's < compares UTF-16 code units, so the order does not depend on the locale.
    std::sort(all.begin(), all.end(), [](const Template& a, const Template& b) { return a.fileName < b.fileName; });
    return all;
}

} // namespace ShippedTemplates
