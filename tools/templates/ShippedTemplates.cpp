#include "templates/ShippedTemplates.h"

#include "analysis/scatter/CFigScatterSpan.h"
#include "document/CGraphInfo.h"
#include "document/CPaperInfo.h"
#include "document/ColFigure.h"
#include "document/elements/CFigTitle.h"
#include "document/templates/GraphTemplateFiles.h"

#include <memory>

namespace ShippedTemplates {

namespace {

constexpr int16_t A3 = 4;
constexpr int16_t Landscape = 2;
constexpr double TitleHeight = 20.0;
constexpr double ScatterHeight = 240.0;
// Palette colours of the two periods: light blue and light red.
constexpr int16_t FirstPeriodColour = 9;
constexpr int16_t SecondPeriodColour = 12;

CScatterSpan FittedPeriod(const QString& name, int16_t colour)
{
    CScatterSpan period;
    period.SpanName = name;
    period.Color = colour;
    period.KinjiFlg = FileTrue;
    return period;
}

} // namespace

QByteArray DrainageScatter()
{
    CPaperInfo paper;
    paper.SetPaperSize(A3);
    paper.PaperView = Landscape;
    // The frame as a new sheet has it: 400 mm wide from the paper's left margin.
    CGraphInfo frame;

    // The list runs from the frame's origin upwards: the title row on top.
    ColFigure figures;
    // The axes keep the figure's own: effective rainfall against the water level.
    auto scatter = std::make_unique<CFigScatterSpan>();
    scatter->HeadTitle = QStringLiteral("実効雨量－孔内水位");
    scatter->SetHeight(ScatterHeight);
    scatter->mColSpan.push_back(FittedPeriod(QStringLiteral("施工後初期"), FirstPeriodColour));
    scatter->mColSpan.push_back(FittedPeriod(QStringLiteral("近年"), SecondPeriodColour));
    figures.Add(std::move(scatter));
    auto title = std::make_unique<CFigTitle>();
    title->Title = QStringLiteral("散布図（排水ボーリング機能低下）");
    title->TiFont.Size = 6.0;
    title->SetHeight(TitleHeight);
    figures.Add(std::move(title));
    figures.SetGraphWidth(frame.WidthTotal());
    figures.SetGraphsHeight();

    const QString remark =
        QStringLiteral("排水ボーリングの機能低下を、期間ごとの実効雨量と孔内水位の回帰直線で判定します。");
    const ColFigure none;
    return GraphTemplateFiles::TemplateBytes({.Remark = remark,
                                              .Caption = QString(),
                                              .GraphInfo = frame,
                                              .PaperInfo = paper,
                                              .LstFigure = figures,
                                              .LstText = none,
                                              .LstQuote = none,
                                              .LstDimension = none,
                                              .lstbar = none,
                                              .AutoFinish = true});
}

std::vector<Template> All()
{
    return {{QStringLiteral("A3-散布図(排水ボーリング機能低下).tpl"), DrainageScatter()}};
}

} // namespace ShippedTemplates
