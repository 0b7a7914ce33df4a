/*
 * Turns a list of figures into the bytes of a finished template sheet, and makes the title row
 * that the builders add last to that list. Figures need their own heights before they reach
 * LandscapeA3, which lays them out and then serialises them.
 */
#include "templates/detail/ShippedSheets.h"

#include "document/CGraphInfo.h"
#include "document/CPaperInfo.h"
#include "document/ColFigure.h"
#include "document/elements/CFigTitle.h"
#include "document/templates/GraphTemplateFiles.h"

namespace ShippedTemplates::detail {

namespace {

constexpr int16_t A3 = 4;
constexpr int16_t Landscape = 2;
constexpr double TitleHeight = 20.0;

} // namespace

QByteArray LandscapeA3(const QString& remark, ColFigure& figures)
{
    CPaperInfo paper;
    paper.SetPaperSize(A3);
    paper.PaperView = Landscape;
    // The frame as a new sheet has it: 400 mm wide from the paper's left margin.
    const CGraphInfo frame;
    // Layout changes the caller's figures in place, hence the non-const reference. It must precede
    // TemplateBytes, which is handed the same list. The width comes from the very frame that is
    // written out, so figures and frame agree.
    figures.SetGraphWidth(frame.WidthTotal());
    figures.SetGraphsHeight();
    // One empty list stands in for the text, quote, dimension and bar lists.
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

std::unique_ptr<CFigTitle> TitleRow(const QString& text)
{
    auto title = std::make_unique<CFigTitle>();
    title->Title = text;
    title->TiFont.Size = 6.0;
    title->SetHeight(TitleHeight);
    return title;
}

} // namespace ShippedTemplates::detail
