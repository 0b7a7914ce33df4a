// The failure-time prediction template of the command 予測: the prediction
// figure under a title row, with its own failure-time axis (no date scale).
#include "templates/ShippedTemplates.h"

#include "analysis/collapse/CFigCollapse.h"
#include "document/ColFigure.h"
#include "document/elements/CFigTitle.h"
#include "templates/detail/ShippedSheets.h"

#include <memory>

namespace ShippedTemplates {

namespace {

constexpr double CollapseHeight = 240.0;

} // namespace

QByteArray CollapseFigure()
{
    // The list runs from the frame's origin upwards: the title row on top.
    ColFigure figures;
    auto figure = std::make_unique<CFigCollapse>();
    figure->SetHeight(CollapseHeight);
    figure->bMemoriFlag = true;
    figures.Add(std::move(figure));
    figures.Add(detail::TitleRow(QStringLiteral("崩壊予測")));
    return detail::LandscapeA3(
        QStringLiteral("地盤伸縮計などの変位から、斉藤式または福囿式で崩壊時刻を予測します。"), figures);
}

} // namespace ShippedTemplates
